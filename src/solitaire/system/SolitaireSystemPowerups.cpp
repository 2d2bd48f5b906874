// The power-ups of the Klondike engine (undo, tip, unlock) and the bookkeeping every move
// shares with them: the points and the turn of an uncovered card.
#include <algorithm>

#include "solitaire/system/SolitaireCards.h"
#include "solitaire/system/SolitaireSystem.h"
#include "utils/Logger.h"

namespace zt {

namespace {

using C = SolitaireCards;

Logger& powerupsLog() {
    static Logger& l = Logger::getLogger("solitaire::SolitaireSystem");
    return l;
}

}  // namespace

// The balance never goes below zero: 3 points less 10 leaves 0. The second number told is non-zero
// only for a deduction whose amount differs from bleedTime, so gains and the bleedTime deduction
// reach the table as 0. It carries the full amount asked, here 10, even when the balance could not
// cover it.
void SolitaireSystem::changePoints(int qtt, bool sum) {
    points = sum ? points + qtt : points - qtt;
    if (points < 0) points = 0;
    const int shown = !sum && qtt != bleedTime ? qtt : 0;
    tell("setPoints", points, shown);
}

// Must run while the card is still in its column, because the test is its index there. Only the
// first face-up card uncovers another: with 3 cards face down, the card at index 3 passes, the
// count drops to 2 and index 2 becomes face up. A card further up the run, a card not in the
// column or a column with nothing face down returns false and changes nothing.
bool SolitaireSystem::checkFlipCard(int col, int card) {
    const int flipped = flippedQuantity[static_cast<size_t>(col - 1)];
    const auto& list = column(col).list;
    auto it = std::find(list.begin(), list.end(), card);
    if (flipped <= 0 || it == list.end() || it - list.begin() != flipped) return false;
    flippedQuantity[static_cast<size_t>(col - 1)] -= 1;
    if (isOnlineDuel()) sendDuelPlay();
    return true;
}

// ---------------------------------------------------------------------- tips

SolitaireTipMove SolitaireSystem::findTipMove() const {
    using K = SolitaireTipMove;
    // The order of the searches is the priority of the tip, since the first hit returns. Each
    // later search is reached only when the earlier ones found nothing.
    const auto& waste = discard->list;
    if (!waste.empty() && canMoveToFoundation(waste.back()))
        return {K::WASTE_TO_FOUNDATION, waste.back(), 0, 0};
    for (int i = 1; i <= 7; ++i) {
        const auto& col = column(i).list;
        if (!col.empty() && canMoveToFoundation(col.back()))
            return {K::COLUMN_TO_FOUNDATION, col.back(), i, 0};
    }
    for (int i = 7; i >= 1; --i) {
        const auto& col = column(i).list;
        const int down = flippedQuantity[static_cast<size_t>(i - 1)];
        // Starts at the first face-up card. Besides kings, a card is tried when it is that first
        // one, so that moving it uncovers something or empties the column, or when the card just
        // beneath it could then go to its foundation. Other splits of a run are passed over, as
        // they would only shift cards about.
        for (int p = down; p < static_cast<int>(col.size()); ++p) {
            const int card = col[static_cast<size_t>(p)];
            const bool king = C::value(card) == 13;
            const bool candidate =
                king || p == down || (p > 0 && canMoveToFoundation(col[static_cast<size_t>(p - 1)]));
            if (!candidate) continue;
            for (int t = 1; t <= 7; ++t) {
                if (t == i || !C::canPlay(card, column(t).list)) continue;
                // A king from a column without face-down cards gains nothing by moving to an empty
                // column, and offering it would let the tip send the same king back and forth.
                if (king && column(t).list.empty() && down == 0) continue;
                return {K::COLUMN_TO_COLUMN, card, i, t};
            }
        }
    }
    if (!waste.empty())
        for (int t = 1; t <= 7; ++t)
            if (C::canPlay(waste.back(), column(t).list)) return {K::WASTE_TO_COLUMN, waste.back(), 0, t};
    return {};
}

// The tip is counted and charged before any search, so it costs bleedTip whatever it finds. While
// the unlock is on offer it points at that button instead of a move. With no move found it points
// at the deck, provided the deck or the waste still holds a card.
void SolitaireSystem::getTip() {
    tips += 1;
    changePoints(bleedTip, false);
    tell("tipCdAnimation");
    if (unlockEnabled) {
        tell("highlightTipUnlock");
        return;
    }
    const SolitaireTipMove m = findTipMove();
    switch (m.kind) {
        case SolitaireTipMove::WASTE_TO_FOUNDATION:
        case SolitaireTipMove::COLUMN_TO_FOUNDATION:
            tell("highlightTipToFoundation", C::id(m.card), m.from);
            return;
        case SolitaireTipMove::COLUMN_TO_COLUMN:
        case SolitaireTipMove::WASTE_TO_COLUMN:
            tell("highlightTipToColumn", C::id(m.card), m.from, m.to);
            return;
        case SolitaireTipMove::NONE:
            break;
    }
    if (!discard->list.empty() || !deck->list.empty()) tell("highlightTipDeck");
}

// ---------------------------------------------------------------------- undo

void SolitaireSystem::refillUndos() {
    undosAvailable = startingUndos;
    tell("toSetUndo", startingUndos);
    tell("setUndoMark", startingUndos);
}

void SolitaireSystem::undoMove() {
    // While an unlock still pulls cards its own pulls are the last moves: taking one back would lay a
    // card turned down again under the run it opened. The table holds the button then; so does this.
    if (blocked) {
        powerupsLog().info("undoMove refused: an unlock is still pulling cards");
        return;
    }
    if (playHistory.empty()) {
        tell("errorMessage", "cantUndo");
        return;
    }
    // Passport holders and duels have no undo limit; the same condition guards the decrement
    // further down, so the two must change together. For others, running out leads to one offer,
    // tried in order: the offline message, the purchase, the rewarded video, then a free refill.
    // Each ends in the return, so the move itself is taken back only by another call.
    if (undosAvailable <= 0 && !facts_.passport() && !isDuel) {
        if (facts_.offline()) {
            tell("buyPowerOffline");
        } else if (tell("shouldBuyPowerup", undoCost).toBoolean()) {
            tell("buyUndo");
        } else if (facts_.rewardedVideoReady && facts_.rewardedVideoReady() && facts_.showRewardedVideo) {
            // The video may end after this object is gone. The callback holds a raw this, so it
            // checks the weak pointer before touching any member.
            std::weak_ptr<bool> alive = alive_;
            facts_.showRewardedVideo("solitaire_undo", [this, alive] {
                if (!alive.expired()) refillUndos();
            });
        } else {
            tell("errorMessage", "noAdsAvaibleSmall");
            refillUndos();
        }
        return;
    }
    tell("undoCdAnimation");
    undoQtt += 1;
    if (!facts_.passport() && !isDuel) {
        undosAvailable -= 1;
        tell("setUndoMark", undosAvailable);
    }
    const SolitaireMovePtr move = playHistory.back();
    playHistory.pop_back();
    const std::vector<int> cards = move->cards ? move->cards->list : std::vector<int>();
    const int card = cards.empty() ? -1 : cards.front();
    // Drawn cards go back last one first: for cards a, b, c the deck is given c, then b, then a,
    // which restores the order they were drawn from.
    if (move->moveType == SolitaireMove::DECK) {
        for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
            discard->removeCardAsInt(*it);
            deck->addCardAsInt(*it);
        }
        tell("unbuyCards", codes(cards));
    } else if (move->moveType == SolitaireMove::STOCK) {
        // The reversed copy has to be made before clear() empties the list it reads. Turning the
        // waste over had reversed it, so reversing the deck again gives back the former waste.
        std::vector<int> back(deck->list.rbegin(), deck->list.rend());
        deck->clear();
        for (int c : back) discard->addCardAsInt(c);
        tell("buyCards", codes(discard->list));
    } else if (move->moveType == SolitaireMove::COLUMN && card >= 0) {
        // The source pile decides where the card returns: 0 is the waste, 1 to 7 a column, and
        // anything else a foundation. Only a return to a column moves the whole run; the other two
        // cases use the first card alone.
        if (move->from == 0) {
            column(move->to).removeCardAsInt(card);
            discard->addCardAsInt(card);
            tell("moveToDiscard", move->to, C::id(card));
        } else if (move->from >= 1 && move->from <= 7) {
            // If the move had turned a card up, that card goes face down again: a count of 2
            // becomes 3. Without this the card under the returned run would stay face up.
            if (move->flippedFrom) flippedQuantity[static_cast<size_t>(move->from - 1)] += 1;
            for (int c : cards) {
                column(move->to).removeCardAsInt(c);
                column(move->from).addCardAsInt(c);
            }
            tell("moveToColumn", move->from, codes(cards), move->to, move->flippedFrom);
        } else {
            column(move->to).removeCardAsInt(card);
            getSuitFoundation(C::suit(card)).addCardAsInt(card);
            tell("moveToFoundation", move->to, C::id(card));
        }
    } else if (move->moveType == SolitaireMove::FOUNDATION && card >= 0) {
        getSuitFoundation(C::suit(card)).removeCardAsInt(card);
        if (move->from == 0) {
            discard->addCardAsInt(card);
            tell("moveToDiscard", FOUNDATION_PILE, C::id(card));
        } else {
            // Any source other than 0 is used as a column number here, so the record must hold 1
            // to 7.
            if (move->flippedFrom) flippedQuantity[static_cast<size_t>(move->from - 1)] += 1;
            column(move->from).addCardAsInt(card);
            tell("moveToColumn", move->from, codes({card}), FOUNDATION_PILE, move->flippedFrom);
        }
    } else {
        powerupsLog().warn("undoMove: a record of kind {} cannot be undone", move->moveType);
    }
    tell("animateUndoText");
    addMove();
}

// ---------------------------------------------------------------------- unlock

void SolitaireSystem::blockUnlock() {
    if (!blocked) tell("blockUnlockButton");
    blocked = true;
}

void SolitaireSystem::unblockUnlock() {
    unblock_ = 0;
    tell("unblockUnlockButton");
    blocked = false;
}

// The charge, the count and the cleared unlockPulled_ must all come before getUnlock(), which may
// find nothing at once and then gives back the charge and the count on the strength of
// unlockPulled_ being 0.
void SolitaireSystem::unlockGame() {
    changePoints(bleedUnlock, false);
    unlocks += 1;
    unlockPulled_ = 0;
    getUnlock();
    tell("powerupCdAnimation");
}

// For each column with both face-down and face-up cards, names the two cards that could take its
// first face-up card: a red 6 gives the 7 of clubs and the 7 of spades. Kings are skipped, as no
// card ranks above them.
std::vector<std::string> SolitaireSystem::searchToUnlockCard() const {
    std::vector<std::string> out;
    for (int i = 1; i <= 7; ++i) {
        const int down = flippedQuantity[static_cast<size_t>(i - 1)];
        const auto& col = column(i).list;
        if (down <= 0 || down >= static_cast<int>(col.size())) continue;
        const int card = col[static_cast<size_t>(down)];
        if (C::value(card) == 13) continue;
        const int v = C::value(card) + 1;
        const auto suits =
            C::isRed(card) ? std::pair{C::CLUBS, C::SPADES} : std::pair{C::DIAMONDS, C::HEARTS};
        out.push_back(C::id(C::make(suits.first, v)));
        out.push_back(C::id(C::make(suits.second, v)));
    }
    return out;
}

// Picks the next card of the shortest foundation, and an empty suit asks for its ace at once. Ties
// stay with the suit met first: with diamonds 3, spades 2, clubs 5 and hearts 2 the answer is the
// 3 of spades. The result is empty only when the shortest pile already has 13.
std::vector<std::string> SolitaireSystem::searchToUnlockToFoundation() const {
    int best = -1;
    for (int s : {C::DIAMONDS, C::SPADES, C::CLUBS, C::HEARTS}) {
        const int n = getSuitFoundation(s).lenght();
        if (n == 0) return {C::id(C::make(s, 1))};
        if (best < 0 || n < getSuitFoundation(best).lenght()) best = s;
    }
    const int next = getSuitFoundation(best).lenght() + 1;
    if (next > 13) return {};
    return {C::id(C::make(best, next))};
}

// Tries the cards that would free a column first, then calls itself once with toFoundation set.
// Pending timers are cancelled up front so that an earlier step cannot fire in the middle of this
// one.
void SolitaireSystem::getUnlock(bool toFoundation) {
    blockUnlock();
    cancel(unblock_);
    cancel(unlockRepeat_);
    if (unlockStep(toFoundation)) return;
    if (!toFoundation) {
        getUnlock(true);
        return;
    }
    // Nothing to pull although the deal was offered as locked (it changed since): give back what
    // this press was charged and free the buttons, rather than keep them blocked.
    powerupsLog().warn("The unlock found no card to pull");
    // The charge is returned only if this press pulled no card at all; a chain that stops after
    // one or more pulls keeps it.
    if (unlockPulled_ == 0 && unlocks > 0) {
        unlocks -= 1;
        changePoints(bleedUnlock);
        tell("errorMessage", "gameNotLocked");
    }
    unblockUnlock();
    unlockEnabled = false;
    tell("enableUnlock", false);
}

bool SolitaireSystem::unlockStep(bool toFoundation) {
    const std::vector<std::string> targets =
        toFoundation ? searchToUnlockToFoundation() : searchToUnlockCard();
    if (toFoundation && targets.empty()) return false;
    // An empty target list accepts any card. That happens only in the column search, since the
    // foundation search has already returned on an empty list.
    auto wanted = [&targets](int card) {
        return targets.empty() || std::find(targets.begin(), targets.end(), C::id(card)) != targets.end();
    };
    int from = -1;
    int card = -1;
    bool fromDeck = false;
    // Looks through face-down cards only, from column 7 to column 1 and from the bottom of each
    // pile. The search passes false as the third argument of checkPossiblePlay(), and only the
    // chosen card is passed again with true.
    for (int i = 7; i >= 1 && from < 0; --i) {
        const auto& col = column(i).list;
        const int down = flippedQuantity[static_cast<size_t>(i - 1)];
        for (int p = 0; p < down && p < static_cast<int>(col.size()) && from < 0; ++p) {
            const int c = col[static_cast<size_t>(p)];
            if (wanted(c) && checkPossiblePlay(i, C::id(c), false, false, true)) {
                from = i;
                card = c;
            }
        }
    }
    // The waste and then the stock are searched only when three cards are drawn at a time, and
    // only if no column had a match.
    if (from < 0 && buyQuantity == 3) {
        for (bool stock : {false, true}) {
            for (int c : stock ? deck->list : discard->list) {
                if (from >= 0) break;
                if (wanted(c) && checkPossiblePlay(0, C::id(c), false, stock, true)) {
                    from = 0;
                    card = c;
                    fromDeck = stock;
                }
            }
        }
    }
    if (from < 0) return false;
    checkPossiblePlay(from, C::id(card), true, fromDeck, true);
    unlockPulled_ += 1;
    moves += 1;
    tell("setMoves", moves);
    // The position is tested again after every pull. Still locked, the next pull follows in 300 ms
    // and starts over with the column search; otherwise the buttons come free after 200 ms and the
    // history is emptied, so undo cannot reach back to moves made before the unlock.
    if (checkLocked(snapshot(), buyQuantity)) {
        unlockRepeat_ = later(300, [this] {
            unlockRepeat_ = 0;
            getUnlock();
        });
    } else {
        unblock_ = later(200, [this] { unblockUnlock(); });
        unlockEnabled = false;
        tell("enableUnlock", false);
        playHistory.clear();
    }
    return true;
}

}  // namespace zt
