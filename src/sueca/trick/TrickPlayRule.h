#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zt {

/// What a trick table knows when South wants to play a card: South's hand, the sizes of the four
/// hands, the trick on the table, the led suit and the trump, and the game's own flags.
struct TrickView {
    bool myTurn = false;
    std::vector<std::string> southHand;
    /// The number of cards in each of the four hands (any seat order).
    std::vector<int> handSizes;
    /// The cards on the table with their seats, in the order SOUTH, NORTH, EAST, WEST (seats without a
    /// card left out).
    std::vector<std::pair<std::string, std::string>> table;
    /// The suit letter of the trick's first card; empty while none is known.
    std::string firstSuit;
    /// The trump suit letter; empty in the games without one or while none is set.
    std::string trump;
    /// Hearts: the hand's first card must be the two of clubs.
    bool firstCardPlay = false;
    /// Hearts: a heart has been played this hand. Spades: a spade has.
    bool suitBroken = false;
};

/// The outcome of the local check of a play: allowed, or refused with the message key that tells why
/// (empty when no message is shown, as out of turn).
struct PlayCheck {
    bool allowed = false;
    std::string message;
};

/// The local check of South's plays at a trick table, before the play is sent. The base is the follow-suit
/// rule that Sueca's table uses: out of turn nothing; a lead, an unknown led suit, the led suit or a hand
/// void in it passes; anything else is refused with "firstsuit". Each game overrides `check` with its own
/// rules and reuses the helpers.
class TrickPlayRule {
  public:
    static constexpr const char* FOLLOW_SUIT = "firstsuit";

    virtual ~TrickPlayRule() = default;
    virtual PlayCheck check(const TrickView& view, const std::string& card) const;
    bool isValidPlay(const TrickView& view, const std::string& card) const {
        return check(view, card).allowed;
    }
    /// How many of South's cards pass the check.
    int countPlayableCards(const TrickView& view) const;

    /// South leads: the four hands hold the same number of cards.
    static bool checkIfFirstPlay(const TrickView& view);
    /// The trick's fourth card: exactly one hand holds more cards than each of the other three.
    static bool checkIfLastPlay(const TrickView& view);
    /// South's hand holds a card of the suit.
    static bool haveSuitOnSouthHand(const TrickView& view, const std::string& suit);
    static bool holdsSuit(const std::vector<std::string>& hand, const std::string& suit);
    static bool holdsOnly(const std::vector<std::string>& hand, const std::string& suit);
    static PlayCheck allow() { return {true, ""}; }
    static PlayCheck refuse(std::string message) { return {false, std::move(message)}; }

  protected:
    /// The follow-suit rule after the game's own: the lead, the led suit or a void passes.
    static PlayCheck followSuit(const TrickView& view, const std::string& card);
};

}  // namespace zt
