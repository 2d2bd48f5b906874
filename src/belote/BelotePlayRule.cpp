/*
 * Decides which cards South may lay and how the cards rank. The check goes through the turn, the
 * led suit and the duty to trump in that order, asking highestOnBoard who holds the trick. That
 * ranking rests on getCardPoints, so changing a point value can also change which plays are
 * allowed.
 */
#include "belote/BelotePlayRule.h"

#include "sueca/trick/TrickCardOrder.h"

namespace zt {

int BelotePlayRule::getCardPoints(const std::string& code, const std::string& trump) {
    const bool isTrump = !trump.empty() && TrickCardOrder::suitOf(code) == trump;
    switch (getCardNumber(code)) {
        case 11:
            return isTrump ? 20 : 2;
        case 9:
            return isTrump ? 14 : 0;
        case 1:
            return 11;
        case 10:
            return 10;
        case 13:
            return 4;
        case 12:
            return 3;
        default:
            return 0;
    }
}

int BelotePlayRule::getCardNumber(const std::string& code) {
    return TrickCardOrder::numberOf(code);
}

bool BelotePlayRule::isCardHigherThan(const std::string& a, const std::string& b, const std::string& trump,
                                      const std::string& led) {
    // The points are taken under the given trump, so a jack ranks with 20 in trump and with 2
    // elsewhere.
    return TrickCardOrder::isHigher(a, b, trump, led,
                                    [&trump](const std::string& c) { return getCardPoints(c, trump); });
}

std::pair<std::string, std::string> BelotePlayRule::highestOnBoard(const TrickView& view) {
    std::pair<std::string, std::string> best;
    for (const auto& [seat, card] : view.table)
        if (!card.empty() && isCardHigherThan(card, best.second, view.trump, view.firstSuit))
            best = {seat, card};
    return best;
}

bool BelotePlayRule::checkIfItsHigherTrumpYouCanPlay(const TrickView& view, const std::string& card) {
    const std::string best = highestOnBoard(view).second;
    if (TrickCardOrder::suitOf(best) != view.trump) return true;
    if (isCardHigherThan(card, best, view.trump, view.firstSuit)) return true;
    // With the trump nine (14) as the best card, the king (4) is refused while the hand also holds
    // the jack (20), but allowed when no trump in hand beats the nine.
    for (const auto& other : view.southHand)
        if (other != card && TrickCardOrder::suitOf(other) == view.trump &&
            isCardHigherThan(other, best, view.trump, view.firstSuit))
            return false;
    return true;
}

PlayCheck BelotePlayRule::check(const TrickView& view, const std::string& card) const {
    // This refusal has no message, and isPlayableCard reads an empty message as playable, so it
    // sets myTurn before asking.
    if (!view.myTurn) return refuse("");
    if (view.firstSuit.empty()) return allow();
    const std::string suit = TrickCardOrder::suitOf(card);
    const bool isTrump = !view.trump.empty() && suit == view.trump;
    if (suit != view.firstSuit) {
        if (checkIfHasSuitOnHand(view, view.firstSuit)) return refuse("mustPlaySuit");
        if (!checkIfHasSuitOnHand(view, view.trump)) return allow();
        // North holding the trick lifts the duty to trump, but a trump laid anyway still faces the
        // higher-trump test below.
        if (highestOnBoard(view).first != "NORTH" && !isTrump) return refuse("mustPlayAnyTrump");
    }
    if (isTrump) return checkIfItsHigherTrumpYouCanPlay(view, card) ? allow() : refuse("mustPlayHigherTrump");
    return allow();
}

}  // namespace zt
