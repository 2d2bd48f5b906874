#pragma once

#include <string>
#include <vector>

namespace zt {

/// What the Buraco table reads from a meld's card ids to show it: the card
/// that acts as a wildcard, the wild 2 of a set moved to its end, whether a
/// play made a canastra, the state its label shows and its points, the quick
/// meld test of the board markers, and the own set a selection may join.
/// The referee decides what is valid; these only describe and hint.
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
    /// Points of one card as the meld labels count them.
    static int cardPoints(const std::string& id, bool tranca);
    /// The points a meld's label shows: canastra bonus, card points, 100 a three in Tranca.
    static int meldPoints(const std::vector<std::string>& ids, bool hasWild, bool tranca);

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
