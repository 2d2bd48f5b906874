// The moves of the Klondike engine: drawing, columns, foundations, the tap, the auto-finish,
// errors and the common tail of every move.
#include <algorithm>

#include "solitaire/system/SolitaireCards.h"
#include "solitaire/system/SolitaireLockCheck.h"
#include "solitaire/system/SolitaireSystem.h"
#include "utils/Logger.h"

namespace zt {

namespace {

using C = SolitaireCards;

Logger& movesLog() {
    static Logger& l = Logger::getLogger("solitaire::SolitaireSystem");
    return l;
}

int indexOf(const std::vector<int>& pile, int card) {
    auto it = std::find(pile.begin(), pile.end(), card);
    return it == pile.end() ? -1 : static_cast<int>(it - pile.begin());
}

}  // namespace

// Pile 0 is the stock, 1 to 7 are the columns, and any other number means a foundation. There the
// card's suit picks the pile, not the number.
SysContainer2& SolitaireSystem::sourcePile(int pile, bool fromDeck, int card) {
    if (pile == 0) return fromDeck ? *deck : *discard;
    if (pile >= 1 && pile <= 7) return column(pile);
    return getSuitFoundation(C::suit(card));
}

bool SolitaireSystem::noFlippedCards() const {
    return std::all_of(flippedQuantity.begin(), flippedQuantity.end(), [](int f) { return f == 0; });
}

bool SolitaireSystem::canMoveToFoundation(int card) const {
    return C::canMoveToStaticFoundation(card, getSuitFoundation(C::suit(card)).list);
}

// The face-down cards are the first ones of a column: with a count of 2, indexes 0 and 1 are face
// down and index 2 is the first face-up card. A card that is not in the column gives false.
bool SolitaireSystem::isFlipped(int card, int col) const {
    if (col < 1 || col > 7) return false;
    const int i = indexOf(column(col).list, card);
    return i >= 0 && i < flippedQuantity[static_cast<size_t>(col - 1)];
}

// ---------------------------------------------------------------------- the stock

void SolitaireSystem::onBuy() {
    if (deck->list.empty() && discard->list.empty()) return;
    if (deck->list.empty()) {
        // Copied in reverse before the discard is cleared. A discard of a, b, c, with c drawn
        // last, goes back as c, b, a, so that the next round draws a first again.
        std::vector<int> turned(discard->list.rbegin(), discard->list.rend());
        discard->clear();
        for (int c : turned) deck->addCardAsInt(c);
        tell("discardToDeck");
        // Turning the pile over is recorded and counted like any other move.
        auto move = std::make_shared<SolitaireMove>(SolitaireMove::STOCK);
        move->addCard(deck->list);
        addMove(move);
        return;
    }
    auto move = std::make_shared<SolitaireMove>(SolitaireMove::DECK);
    std::vector<int> drawn;
    // The last draw may be short: with 2 cards left and a quantity of 3, two are drawn.
    for (int i = 0; i < buyQuantity && !deck->list.empty(); ++i) {
        const int c = deck->removeTopCardAsInt();
        discard->addCardAsInt(c);
        drawn.push_back(c);
    }
    move->addCard(drawn);
    checkCreateTimer();
    tell("buyCards", codes(drawn));
    addMove(move);
}

// ---------------------------------------------------------------------- the common tail

void SolitaireSystem::addMove(const SolitaireMovePtr& move) {
    // A null move is still counted but leaves nothing in the history.
    if (move) playHistory.push_back(move);
    moves += 1;
    tell("setMoves", moves);
    // With no stock and no face-down card left, the rest can be finished automatically. The
    // condition is tested after every move because a move may also end it, such as taking a card
    // back out of the history's reach of the columns.
    if (deck->list.empty() && discard->list.empty() && noFlippedCards()) {
        tell("activateFinishButton");
        buttonActivated = true;
    } else if (buttonActivated) {
        tell("disableFinishButton");
        buttonActivated = false;
    }
    scheduleLockCheck();
    if (isDuel) updateMyProgress();
}

void SolitaireSystem::scheduleLockCheck() {
    // Held weakly so that an answer arriving late can tell whether the engine still exists.
    std::weak_ptr<bool> alive = alive_;
    later(500, [this, alive] {
        auto answer = [this, alive](bool locked) {
            // lockRunner_ may answer after the engine is gone, so this test must come before any
            // member is touched.
            if (alive.expired()) return;
            unlockEnabled = locked;
            tell("enableUnlock", locked);
        };
        // Taken when the timer fires, not when the move was made, so the check sees the piles as
        // they are by then.
        const SolitaireDeal deal = snapshot();
        if (lockRunner_)
            lockRunner_(deal, buyQuantity, answer);
        else
            answer(checkLocked(deal, buyQuantity));
    });
}

// ---------------------------------------------------------------------- columns

void SolitaireSystem::playOnColumn(int target, const std::vector<std::string>& cards, int selectedColumn,
                                   bool unlocking, bool dragPlay, bool fromDeck) {
    // Tested before column(target) is used, and run.front() below needs at least one card. Every
    // refusal sends the cards back to where the table took them from.
    if (target < 1 || target > 7 || cards.empty()) {
        movesLog().warn("playOnColumn refused: column {} with {} cards", target, cards.size());
        tell("returnToOriginalPosition", pf::toValue(cards), selectedColumn);
        return;
    }
    std::vector<int> run;
    for (const auto& id : cards) {
        const int c = C::fromId(id);
        if (c < 0) {
            movesLog().warn("playOnColumn refused: unknown card {}", id);
            tell("returnToOriginalPosition", pf::toValue(cards), selectedColumn);
            return;
        }
        run.push_back(c);
    }
    SysContainer2& source = sourcePile(selectedColumn, fromDeck, run.front());
    // The run must lie where the table says: a card that is not there would be made twice.
    const int at = indexOf(source.list, run.front());
    const bool fromColumn = selectedColumn >= 1 && selectedColumn <= 7;
    bool inPlace = at >= 0 && selectedColumn != target;
    // A normal column move must name every card from the first one to the end of the column, all
    // face up. In a column of 6 with 2 face down, a run from index 3 has to list exactly 3 cards.
    // An unlock skips this, since it may take a covered card.
    if (inPlace && fromColumn && !unlocking) {
        inPlace = at >= flippedQuantity[static_cast<size_t>(selectedColumn - 1)] &&
                  std::vector<int>(source.list.begin() + at, source.list.end()) == run;
    } else if (inPlace && !fromColumn && !unlocking) {
        // From the discard or a foundation only the top card may leave. back() is valid here
        // because the card was found, so the pile is not empty.
        inPlace = source.list.back() == run.front();
    }
    if (!inPlace) {
        movesLog().warn("playOnColumn refused: {} is not a card of pile {}", cards.front(), selectedColumn);
        tell("returnToOriginalPosition", pf::toValue(cards), selectedColumn);
        return;
    }
    if (!C::canPlay(run.front(), column(target).list)) {
        // Only a drag is charged as an error here. The tap in checkPossiblePlay looks for a
        // fitting column first and counts its own error when there is none.
        if (dragPlay) {
            checkCreateTimer();
            countError(run.front());
        }
        tell("returnToOriginalPosition", pf::toValue(cards), selectedColumn);
        return;
    }
    auto move = std::make_shared<SolitaireMove>(SolitaireMove::COLUMN);
    move->from = selectedColumn;
    move->to = target;
    if (fromColumn && unlocking && isFlipped(run.front(), selectedColumn)) {
        // A face-down card pulled out by the unlock: one face-down card fewer.
        flippedQuantity[static_cast<size_t>(selectedColumn - 1)] -= 1;
    } else if (fromColumn) {
        // Called while the run still lies in its column. The result is kept in the move beside its
        // source and target.
        move->flippedFrom = checkFlipCard(selectedColumn, run.front());
    }
    // Only an ordinary column move carries several cards. Anything from another pile, and any
    // unlocked card, travels alone.
    if (!fromColumn || unlocking) run.resize(1);
    for (int c : run) {
        source.removeCardAsInt(c);
        column(target).addCardAsInt(c);
    }
    move->addCard(run);
    checkCreateTimer();
    tell("moveToColumn", target, codes(run), selectedColumn, false, unlocking, fromDeck);
    // No checkEndGame follows, because a move onto a column never adds a card to a foundation.
    addMove(move);
}

// Repeating the same wrong card in a row costs only once: the cards A, A, B, A give 3 errors, the
// second A being skipped.
void SolitaireSystem::countError(int card) {
    const std::string code = C::id(card);
    if (code == lastError) return;
    errors += 1;
    tell("setMistakes", errors);
    lastError = code;
    changePoints(bleedError, false);
}

// ---------------------------------------------------------------------- foundations

void SolitaireSystem::playToFoundation(int originalColumn, int card, bool fromDeck, bool unlocking,
                                       bool completing) {
    // The rules are not tested here. Callers make sure beforehand that the card is the next of its
    // suit and may leave its pile.
    auto move = std::make_shared<SolitaireMove>(SolitaireMove::FOUNDATION);
    SysContainer2& foundation = getSuitFoundation(C::suit(card));
    if (originalColumn == 0) {
        (fromDeck ? *deck : *discard).removeCardAsInt(card);
    } else {
        SysContainer2& col = column(originalColumn);
        if (unlocking && isFlipped(card, originalColumn)) {
            // A face-down card pulled out by the unlock: one face-down card fewer.
            flippedQuantity[static_cast<size_t>(originalColumn - 1)] -= 1;
        } else {
            // Must run before the card is removed below, while its place in the column can still
            // be found.
            move->flippedFrom = checkFlipCard(originalColumn, card);
        }
        col.removeCardAsInt(card);
    }
    foundation.addCardAsInt(card);
    checkCreateTimer();
    // Counted after the card was added, so the 52nd card itself is already included.
    const bool lastCard = getTotalFoundationCards() == 52;
    tell("moveToFoundation", originalColumn, C::id(card), fromDeck, unlocking, completing, lastCard);
    if (isOnlineDuel()) sendDuelPlay();
    move->addCard({card});
    move->from = originalColumn;
    addMove(move);
    // Stays behind addMove, so that the winning move is in the count by which winDeal divides its
    // bonus.
    checkEndGame();
}

void SolitaireSystem::foundationPlayCheck(const std::string& cardId, int originalColumn) {
    const int card = C::fromId(cardId);
    bool may = false;
    // Stricter than the tap: only the top of the discard or the face-up last card of a column may
    // go home. Any other pile number leaves may false, and the card returns.
    if (card >= 0 && originalColumn == 0) {
        may = !discard->list.empty() && discard->list.back() == card;
    } else if (card >= 0 && originalColumn >= 1 && originalColumn <= 7) {
        const auto& col = column(originalColumn).list;
        may = !col.empty() && col.back() == card && !isFlipped(card, originalColumn);
    }
    if (may && canMoveToFoundation(card)) {
        playToFoundation(originalColumn, card);
        return;
    }
    tell("returnToOriginalPosition", pf::toValue(std::vector<std::string>{cardId}), originalColumn);
}

bool SolitaireSystem::canMoveScreenCardToFoundation(const std::string& cardId) {
    const int card = C::fromId(cardId);
    if (card < 0) return false;
    // A query that changes nothing. It accepts a card anywhere in the discard or a column, even a
    // covered one, but not one still in the deck.
    bool found = indexOf(discard->list, card) >= 0;
    for (int i = 1; i <= 7 && !found; ++i) found = indexOf(column(i).list, card) >= 0;
    return found && canMoveToFoundation(card);
}

// ---------------------------------------------------------------------- the tap

bool SolitaireSystem::checkPossiblePlay(int originalColumn, const std::string& cardId, bool doMakePlay,
                                        bool fromDeck, bool checkingUnlock, const pf::Value& checkedCard) {
    // With doMakePlay false this only answers whether a play exists; with true it also makes it.
    // The foundation is tried first, then the columns from left to right, and the first fit wins.
    const int card = C::fromId(cardId);
    if (card < 0 || originalColumn < 0) {
        movesLog().warn("checkPossiblePlay refused: card {} of pile {}", cardId, originalColumn);
        return false;
    }
    const bool fromColumn = originalColumn >= 1 && originalColumn <= 7;
    bool mayFoundation = false;
    int pos = -1;
    if (fromColumn) {
        const auto& col = column(originalColumn).list;
        pos = indexOf(col, card);
        if (pos < 0 || (!checkingUnlock && isFlipped(card, originalColumn))) {
            movesLog().warn("checkPossiblePlay refused: {} is not a face-up card of column {}", cardId,
                            originalColumn);
            return false;
        }
        // A card with others on it cannot go home: at index 3 of 5 it may not, at index 4 it may.
        // An unlock lifts that limit.
        mayFoundation = checkingUnlock || static_cast<size_t>(pos) + 1 == col.size();
    } else if (originalColumn == 0) {
        const auto& pile = fromDeck ? deck->list : discard->list;
        if (indexOf(pile, card) < 0 || (!checkingUnlock && pile.back() != card)) {
            movesLog().warn("checkPossiblePlay refused: {} is not on top of pile 0", cardId);
            return false;
        }
        mayFoundation = true;
    } else {
        // A card already home can only go back to a column, so mayFoundation stays false and just
        // the top card is accepted.
        const auto& f = getSuitFoundation(C::suit(card)).list;
        if (f.empty() || f.back() != card) return false;
    }
    if (mayFoundation && canMoveToFoundation(card)) {
        if (doMakePlay) playToFoundation(originalColumn, card, fromDeck, checkingUnlock);
        return true;
    }
    int target = 0;
    const SolitaireDeal deal = snapshot();
    for (int t = 1; t <= 7 && target == 0; ++t) {
        if (t == originalColumn || !C::canPlay(card, column(t).list)) continue;
        // Applies only to the query: a column move that usefulColumnMove rejects does not count as
        // a play there, yet a real tap still makes it. The lock check numbers columns from 0,
        // hence the subtractions.
        if (!doMakePlay && fromColumn &&
            !SolitaireLockCheck::usefulColumnMove(deal, originalColumn - 1, pos, t - 1))
            continue;
        target = t;
    }
    if (target > 0) {
        if (doMakePlay) {
            std::vector<int> run = {card};
            // The tapped card takes along everything lying on it; an unlocked card leaves the rest
            // behind.
            if (fromColumn && !checkingUnlock) {
                const auto& col = column(originalColumn).list;
                run.assign(col.begin() + pos, col.end());
            }
            playOnColumn(target, C::ids(run), originalColumn, checkingUnlock, false, fromDeck);
        }
        return true;
    }
    if (doMakePlay) {
        tell("returnToOriginalPosition", pf::toValue(std::vector<std::string>{cardId}), originalColumn, 0.1,
             true);
        if (!checkedCard.isNullish()) tell("enableCard", checkedCard);
        checkCreateTimer();
        countError(card);
    }
    return false;
}

// ---------------------------------------------------------------------- the auto-finish

int SolitaireSystem::lowerFoundationSuit() const {
    // Ties keep the earlier suit because the comparison is strict: lengths of 5, 3, 3 and 4 in
    // this order select diamonds.
    int best = C::CLUBS;
    for (int s : {C::CLUBS, C::DIAMONDS, C::HEARTS, C::SPADES})
        if (getSuitFoundation(s).lenght() < getSuitFoundation(best).lenght()) best = s;
    return best;
}

void SolitaireSystem::finishGame(bool recursiveCall) {
    if (!recursiveCall) {
        // A second press while the finish is running would start a second chain of timers.
        if (finished) return;
        finished = true;
        tell("playCompleteSound");
    }
    continueFinish();
}

void SolitaireSystem::continueFinish() {
    if (getTotalFoundationCards() == 52) {
        tell("stopLoop");
        return;
    }
    const int suit = lowerFoundationSuit();
    // The next card of the shortest foundation: 3 cards home means the four is wanted. In a column
    // of falling values only lower cards could cover it, and with this foundation the shortest,
    // those are all home already.
    const int wanted = C::make(suit, getSuitFoundation(suit).lenght() + 1);
    int from = 0;
    for (int i = 1; i <= 7 && from == 0; ++i)
        if (!column(i).list.empty() && column(i).list.back() == wanted) from = i;
    if (from == 0) {
        // Pressed in a state that does not lead home: stop rather than search for ever.
        movesLog().warn("finishGame: {} is on no column's top; the finish stops", C::id(wanted));
        // Cleared so that the button can start the finish again later.
        finished = false;
        tell("stopLoop");
        return;
    }
    playToFoundation(from, wanted, false, false, true);
    // playToFoundation has already run checkEndGame for the last card, so only the loop is left to
    // stop.
    if (getTotalFoundationCards() == 52) {
        tell("stopLoop");
        return;
    }
    // One card per timer step; the piles are read afresh each time, so nothing is carried over
    // from one step to the next.
    later(100, [this] { continueFinish(); });
}

// ---------------------------------------------------------------------- duel progress

int SolitaireSystem::getFlippedTotalQuantity() const {
    int n = 0;
    for (int f : flippedQuantity) n += f;
    return n;
}

int SolitaireSystem::getTotalFoundationCards() const {
    int n = 0;
    for (int s = 0; s < 4; ++s) n += getSuitFoundation(s).lenght();
    return n;
}

int SolitaireSystem::getMyProgress() const {
    // Uses the same 73 steps as updateDuelFoundation, so both bars can be compared. A fresh deal
    // has 21 face down and none home, which gives 0.
    const int progress = std::min(21 - getFlippedTotalQuantity() + getTotalFoundationCards(), 73);
    return std::min(100, progress * 100 / 73);
}

void SolitaireSystem::updateMyProgress() {
    // The extra true sets the player's own progress apart from the opponent's, which
    // updateDuelFoundation sends without it.
    tell("updateProgressBar", getMyProgress(), true);
}

void SolitaireSystem::setRedMoves(int botMoves) {
    tell("setRedMoves", botMoves);
}

}  // namespace zt
