#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zt {

/// The rules of Conquián on card codes, with no state: the deck, the seats, what a meld is and how
/// a seat's melds on the table may be rebuilt, the forcing test and the user's button set.
class ConquianRules {
  public:
    using Ids = std::vector<std::string>;
    using Melds = std::vector<Ids>;
    using OptionalId = std::optional<std::string>;

    static constexpr int CARDS_PER_PLAYER = 8;
    static constexpr int DECK_SIZE = 40;
    /// A seat goes out when this many of its cards lie in melds.
    static constexpr int CARDS_TO_GO_OUT = 9;
    static constexpr int WINNER_POINTS = 10;

    /// "SOUTH", "EAST", "NORTH": the order of dealing and of play.
    static const Ids& seats();
    static std::string nextSeat(const std::string& seat);
    static bool isSeat(const std::string& seat);
    /// The 40 codes of a new deck: suits o, e, c, p; numbers 1-7, 11-13 weighing 1 to 10.
    static const Ids& deckCodes();
    static bool isCard(const std::string& code);

    /// Three or more cards: a set (one number, each suit once, at most four) or a run by weight.
    static bool isValid(const Ids& meld);
    /// The non-overlapping melds of the pool with the most cards (the first found on a tie), one of
    /// them holding `card` when one is given; empty when there is none.
    static Melds bestArrangement(const Ids& pool, const OptionalId& card = std::nullopt);
    static Ids cardsOf(const Melds& melds);
    static bool contains(const Ids& cards, const std::string& code);
    /// Both hold the same cards, whatever their order.
    static bool sameCards(const Ids& a, const Ids& b);
    /// Every card of `part` is in `whole`.
    static bool holdsAll(const Ids& whole, const Ids& part);

    /// A seat's new complete melds from the selection S (see the engine's meld play): extension,
    /// splits, a rebuild, then the fallback to all of the seat's cards; empty when none is allowed.
    /// `seatCards` are the seat's hand, the offered card and its meld cards.
    static Melds newMeldsFromSelection(const Melds& current, const Ids& selection, const Ids& seatCards);
    /// Whether taking the arrangement's cards out of the current melds leaves them valid.
    static bool takeOutAllowed(const Melds& current, const Melds& arrangement);

    /// The first meld (in stored order) that `card` lengthens into a valid meld, or -1.
    static int fittingMeld(const Melds& melds, const std::string& card);

    /// The user's button set and the meld that goes with a quiero set.
    struct Buttons {
        std::string set;
        Ids meldToSelect;
    };
    struct ButtonFacts {
        Ids hand;
        OptionalId offered;
        Melds melds;
        bool needDiscard = false;
        bool alreadyQuiero = false;
        /// The offered card fits a meld of a bot seat.
        bool offeredForceable = false;
    };
    static Buttons buttonSet(const ButtonFacts& facts);
};

}  // namespace zt
