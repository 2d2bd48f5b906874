#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zt {

/// The stateless rules of Scala 40 melds: what a meld is, the search by points
/// with a card that must be used, the points of a meld and of a hand. They read
/// only their arguments, so the background worker may run them too.
class Scala40MeldsUtils {
  public:
    using Ids = std::vector<std::string>;
    using Meld = Ids;
    using Melds = std::vector<Meld>;

    /// Scala 40 always searches sets of 3 to 4 suits, by face value.
    static constexpr int TOK_MIN = 3;
    static constexpr int TOK_MAX = 4;

    static bool isJoker(const std::string& card) {
        return !card.empty() && (card[0] == 'x' || card[0] == 'y');
    }
    static bool isNotAJoker(const std::string& card) { return !isJoker(card); }
    static bool isAce(const std::string& card);
    /// The value digits of a code (0 for a joker or a code too short to hold them).
    static int valueOf(const std::string& card);
    /// A set (3 or 4 suits, at most one joker) or a sequence of one suit (the
    /// ace below the two or above the king, at most one joker).
    static bool isMeld(const Meld& meld);

    /// The points a meld counts towards the 40-point opening.
    static int calcMeldPoints(const Meld& meld);
    /// The points the cards left in a hand are charged with at the end of a game.
    static int sumPointsInHand(const Ids& hand);
    static int sumMeldsPoints(const Melds& melds);

    /// The combination with the most meld points among those in which a meld of
    /// 3 or more cards holds the required card (the first of equal points wins);
    /// empty when none does. A meld limit of 0 means 3.
    static Melds getBestMelds(const Ids& naturalCards, const Ids& jokers, const std::string& required,
                              int meldLimit);
};

}  // namespace zt
