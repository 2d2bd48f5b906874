#include "solitaire/system/SolitaireLockCheck.h"

#include "solitaire/system/SolitaireCards.h"

namespace zt {

namespace {

using C = SolitaireCards;

bool fitsFoundation(int card, const SolitaireDeal& deal) {
    return C::canMoveToStaticFoundation(card, deal.foundations[static_cast<size_t>(C::suit(card))]);
}

// Draw three reaches, in one pass, every third card of a sequence and its last card.
bool anyReachable(const std::vector<int>& sequence, const SolitaireDeal& deal) {
    const size_t n = sequence.size();
    for (size_t i = 2; i < n; i += 3)
        if (SolitaireLockCheck::checkDiscPossiblePlay(sequence[i], deal)) return true;
    return n > 0 && SolitaireLockCheck::checkDiscPossiblePlay(sequence[n - 1], deal);
}

}  // namespace

bool SolitaireLockCheck::checkDiscPossiblePlay(int card, const SolitaireDeal& deal) {
    if (fitsFoundation(card, deal)) return true;
    for (const auto& col : deal.columns)
        if (C::canPlay(card, col)) return true;
    return false;
}

bool SolitaireLockCheck::usefulColumnMove(const SolitaireDeal& deal, int col, int pos, int target) {
    const auto& column = deal.columns[static_cast<size_t>(col)];
    const auto& other = deal.columns[static_cast<size_t>(target)];
    const int card = column[static_cast<size_t>(pos)];
    if (target == col || !C::canPlay(card, other)) return false;
    if (pos > 0 && !other.empty()) {
        // Moving between two equal cards of one colour changes nothing.
        const bool belowDown = pos - 1 < deal.flipped[static_cast<size_t>(col)];
        return belowDown || C::value(column[static_cast<size_t>(pos - 1)]) != C::value(other.back());
    }
    // A king alone in its column gains nothing from an empty column.
    return !(pos == 0 && C::value(card) == 13);
}

bool SolitaireLockCheck::checkColPossiblePlay(const SolitaireDeal& deal, int col, int pos) {
    const auto& column = deal.columns[static_cast<size_t>(col)];
    const int card = column[static_cast<size_t>(pos)];
    if (static_cast<size_t>(pos) + 1 == column.size() && fitsFoundation(card, deal)) return true;
    for (int t = 0; t < 7; ++t)
        if (usefulColumnMove(deal, col, pos, t)) return true;
    if (pos == 0) return false;
    const bool kingOnTop = C::value(card) == 13 && deal.flipped[static_cast<size_t>(col)] == 0;
    if (kingOnTop || !fitsFoundation(column[static_cast<size_t>(pos - 1)], deal)) return false;
    // Moving the card away frees the one below for its foundation.
    for (int t = 0; t < 7; ++t)
        if (t != col && C::canPlay(card, deal.columns[static_cast<size_t>(t)])) return true;
    return false;
}

bool SolitaireLockCheck::checkLocked(const SolitaireDeal& deal, int buyQtd) {
    if (deal.cleared()) return false;
    const bool drawThree = buyQtd == 3;
    // The waste, bottom up.
    for (size_t i = 0; i < deal.waste.size(); ++i) {
        const bool tried = !drawThree || i + 1 == deal.waste.size() || (i + 1) % 3 == 0;
        if (tried && checkDiscPossiblePlay(deal.waste[i], deal)) return false;
    }
    // The stock, top down.
    std::vector<int> fromTop(deal.stock.rbegin(), deal.stock.rend());
    if (drawThree) {
        if (anyReachable(fromTop, deal)) return false;
        // The next pass: the waste turned over, then the rest of the stock.
        std::vector<int> next = deal.waste;
        next.insert(next.end(), fromTop.begin(), fromTop.end());
        if (anyReachable(next, deal)) return false;
    } else {
        for (int card : fromTop)
            if (checkDiscPossiblePlay(card, deal)) return false;
    }
    for (int c = 0; c < 7; ++c) {
        const auto& column = deal.columns[static_cast<size_t>(c)];
        for (int p = deal.flipped[static_cast<size_t>(c)]; p < static_cast<int>(column.size()); ++p)
            if (checkColPossiblePlay(deal, c, p)) return false;
    }
    return true;
}

}  // namespace zt
