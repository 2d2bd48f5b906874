#pragma once

#include <optional>
#include <string>
#include <vector>

#include "system/BuracoVariant.h"

namespace zt {

/// What the Buraco table reads from a meld's card ids to show it: the card
/// that acts as a wildcard, the wild 2 of a set moved to its end, whether a
/// play made a canastra, the state its label shows and its points, the quick
/// meld test of the board markers, and the own set a selection may join.
/// The referee decides what is valid; these only describe and hint. Points and
/// canastra states are the engine's own rules over the same cards, so that what
/// the table shows is what the hand's score counts, online and offline.
/// Ids are the six-character card codes ("c05a05"; jokers "x00a00").
class BuracoMeldRules {
  public:
    /// The two digits of a card id as a number (jokers 0); -1 for a short or bad id.
    static int valueOf(const std::string& id);
    static char suitOf(const std::string& id) { return id.empty() ? '\0' : id[0]; }
    static bool isJoker(const std::string& id);
    /// Jokers and every 2.
    static bool isWild(const std::string& id);

    /// Index of the card acting as a wildcard, or -1 for a clean meld. vertical: the column
    /// layout, whose cards run from the high end down.
    static int jokerIndex(const std::vector<std::string>& ids, bool vertical);
    /// A set with a 2 that is not last gets the 2 moved to its end; anything else is unchanged.
    static std::vector<std::string> send2ToEndOfMeld(std::vector<std::string> ids);
    /// Whether the play turned the meld into a canastra (or a 500/1000 one): oldSize and
    /// oldJoker describe the meld before the play (0 and -1 for a new meld).
    static bool becameCanastra(int oldSize, int oldJoker, int newSize, int newJoker, bool hasCanasta1000);
    /// A Tranca red-three meld: its first card is the three of hearts or diamonds.
    static bool isRed3Meld(const std::vector<std::string>& ids);
    /// The engine's integer code of a card id, the table's joker form ("x00a00") included; none
    /// for an id that names no card.
    static std::optional<int> codeOf(const std::string& id);
    /// Points of one card as the hand's score counts them; 0 for an id that names no card.
    static int cardPoints(const BuracoVariant& rules, const std::string& id);
    /// The meld's state as the score classifies it (the engine's meld states). Ids that name no
    /// card are left out; a meld the rules cannot read (two suits where sets are not played) is
    /// taken as a dirty one and logged.
    static int meldState(const BuracoVariant& rules, const std::vector<std::string>& ids);
    /// The canastra bonus the score gives the meld: 200 clean, 500 and 1000 clean of 13 and 14
    /// cards, 100 dirty.
    static int canastraBonus(const BuracoVariant& rules, const std::vector<std::string>& ids);
    /// Card points and canastra bonus of one meld (Tranca's red threes aside, which count by the
    /// side's canastras).
    static int meldPoints(const BuracoVariant& rules, const std::vector<std::string>& ids);
    /// The red threes of a meld (three of hearts or diamonds).
    static int countRedThrees(const std::vector<std::string>& ids);

    /// The quick test of the board markers: the cards could form one meld.
    /// withSets: the variant allows sets of one value; tranca: threes never meld.
    static bool cardsFormMeld(const std::vector<std::string>& ids, bool withSets, bool tranca);
    /// The own meld a selection of one value joins instead of opening a second set, or -1.
    /// anyWilds: the variant lets a set hold more than one wildcard.
    static int mergeTrincaTarget(const std::vector<std::string>& selection,
                                 const std::vector<std::vector<std::string>>& ownMelds, bool tranca,
                                 bool anyWilds);
};

}  // namespace zt
