/*
 * Runs the turns of a game, from the throw to the choice of the next player. roll() fixes the
 * value and afterRoll() either leaves the player to move or, when nothing can move, goes on to
 * passTurn(). passTurn() ends the game, keeps the player or moves to the next seat, then asks for
 * a throw or, for a Parchis bonus, returns to afterRoll() without one. The steps share
 * currentDiceRoll, dice6count and the extra-play counters, so their order matters.
 */
#include "parchis/system/ParchisLog.h"
#include "parchis/system/ParchisSystem.h"

namespace zt {

// Seat 0 is the user; the other seats never throw through this method.
void ParchisSystem::diceClicked() {
    if (!started() || gameOver || !mustRoll || currentPlayerIndex != 0) {
        parchisLog().warn("Ignored a dice click: the user does not have to roll");
        return;
    }
    roll();
}

void ParchisSystem::roll() {
    const int player = currentPlayerIndex;
    int value = rollValue();
    if (value == 6) {
        ++dice6count;
        // Only the first and second six in a row earn a Ludo extra play; the third leads to the
        // penalty.
        if (!board().isParchis() && dice6count < 3) addExtraPlay("DICE_6");
        if (board().isParchis()) {
            bool anyHome = false;
            for (int t : pieceTiles(player)) anyHome = anyHome || t == ParchisBoard::HOME;
            // In Parchis a six counts as 7 once the player has no piece at HOME. passTurn()
            // therefore treats 6 and 7 alike.
            if (!anyHome) value = 7;
        }
    } else {
        dice6count = 0;
    }
    currentDiceRoll = value;
    tell("onDiceRoll", {value, seatOf(player)});
    afterRoll();
}

// Prepared throws are used up first, from the front, and leave turnsStuck untouched.
int ParchisSystem::rollValue() {
    const auto p = static_cast<size_t>(currentPlayerIndex);
    if (!cheatDices.empty()) {
        const int v = cheatDices.front();
        cheatDices.erase(cheatDices.begin());
        return v;
    }
    bool allHome = true;
    for (int t : pieceTiles(currentPlayerIndex)) allHome = allHome && t == ParchisBoard::HOME;
    if (!allHome) {
        turnsStuck[p] = 0;
        return draw(6) + 1;
    }
    // A player stuck at home gets ever wider dice, and at last the exit number itself.
    static constexpr int LADDER[] = {6, 8, 10, 15, 32};
    // The chance to leave grows with each failed throw. With k = 0 one of 6 results exits, with k
    // = 1 three of 8, with k = 2 five of 10; from k = 5 on the exit number is given outright.
    const int k = turnsStuck[p];
    int v = k >= 5 ? board().exitNumber() : draw(LADDER[k]) + 1;
    // Results above 6 exist only to widen the chance and are turned into the exit number below. In
    // Parchis a plain 6 does not exit, so it is returned as a six.
    const bool exits = board().isParchis() ? (v > 6 || v == 5) : v >= 6;
    if (exits) {
        v = board().exitNumber();
        turnsStuck[p] = 0;
    } else {
        ++turnsStuck[p];
    }
    return v;
}

// Also entered from passTurn() with a bonus value that nobody threw. mustRoll is cleared first
// because the value now has to be played.
void ParchisSystem::afterRoll() {
    mustRoll = false;
    if (canMove()) {
        tell("showParchisPlayTime", {-1, seatOf(currentPlayerIndex)});
        if (botToMove()) startIA();
    } else {
        passTurn(false, false);
    }
}

// Stops at the first piece that can move. Otherwise the user, and only the user, is told one
// reason: a barrier wins over a size mismatch, and that over an occupied house.
bool ParchisSystem::canMove() {
    // A third six in a row gives no move and no message.
    if (dice6count >= 3) return false;
    std::vector<std::string> codes;
    for (int i = 0; i < ParchisBoard::PIECES; ++i) {
        codes.push_back(checkMove(i));
        if (codes.back() == OK) return true;
    }
    if (currentPlayerIndex == 0) {
        std::string reason = UNKNOWN_FAILURE;
        for (const char* r : {BARRIER_IN_THE_WAY, SIZE_DIFFERS, OCCUPIED_HOUSE})
            if (std::find(codes.begin(), codes.end(), r) != codes.end()) {
                reason = r;
                break;
            }
        tell("onNoMoves", {pf::Value(pf::List::make({pf::Value(reason)}))});
    }
    return false;
}

void ParchisSystem::passTurn(bool captured, bool reachedGoal) {
    const ParchisBoard& b = board();
    // The first turn of a game: no one has played, so the starter is drawn.
    if (currentPlayerIndex < 0) {
        currentPlayerIndex = draw(4);
    } else {
        // Checked before the index changes, because endGame() takes the current player as the
        // winner.
        bool finished = true;
        for (int t : pieceTiles(currentPlayerIndex))
            finished = finished && t == b.goalTile(currentPlayerIndex);
        if (finished) {
            endGame();
            return;
        }
        const bool sixAgain = (currentDiceRoll == 6 || currentDiceRoll == 7) && dice6count < 3;
        // In Ludo turnsPlayed runs after extraPlays. A six gives 0 < 1, so the player stays and
        // turnsPlayed becomes 1; a plain throw next gives 1 < 1, and the turn passes.
        const bool same = captured || reachedGoal || sixAgain || turnsPlayed < extraPlays;
        if (same) {
            if (!b.isParchis()) {
                ++turnsPlayed;
                if (captured)
                    addExtraPlay("CAPTURE");
                else if (reachedGoal)
                    addExtraPlay("LAST_HOUSE");
            }
        } else {
            turnsPlayed = 0;
            extraPlays = 0;
            extraPlaysIds.clear();
            // Only the penalty or a throw other than a six clears the count: a six followed by a
            // bonus move leaves it for the next player's throws.
            if (dice6count >= 3) threeSixesPenalty();
            // Parchis goes round the seats as 0, 3, 2, 1 and Ludo as 0, 1, 2, 3. The penalty comes
            // before this line because it acts on the current player.
            currentPlayerIndex = b.isParchis() ? (currentPlayerIndex + 3) % 4 : (currentPlayerIndex + 1) % 4;
        }
    }
    const std::string seat = seatOf(currentPlayerIndex);
    tell("setCurrentPlayer", {seat});
    tell("showParchisPlayTime", {-1, seat});
    // A bonus is played at once, with no throw. If no piece can use it, afterRoll() calls back
    // with both flags false, and 20 or 10 is not a six, so the turn moves on.
    if (b.isParchis() && captured) {
        currentDiceRoll = 20;
        afterRoll();
    } else if (b.isParchis() && reachedGoal) {
        currentDiceRoll = 10;
        tell("onDiceRoll", {10, seat});
        afterRoll();
    } else {
        mustRoll = true;
        tell("mustRoll", {seat});
        if (botToMove()) startIA();
    }
}

// The count and the list of kinds grow together here and are emptied together when the turn
// passes.
void ParchisSystem::addExtraPlay(const std::string& kind) {
    ++extraPlays;
    extraPlaysIds.push_back(kind);
    tell("onExtraPlay", {kind, seatOf(currentPlayerIndex), extraPlays});
}

// The count is cleared before any early return, so the next player starts from zero even when no
// piece is sent back.
void ParchisSystem::threeSixesPenalty() {
    dice6count = 0;
    const int p = currentPlayerIndex;
    if (!board().isParchis()) {
        if (p == 0) tellError("parchisThreeSixes");
        return;
    }
    const auto piece = ParchisBoard::parsePiece(lastMovedPieces[static_cast<size_t>(p)]);
    // Nothing happens when no last move is recorded or the id belongs to another player.
    if (!piece || piece->first != p) return;
    const int t = tileOf(p, piece->second);
    // A piece in its final row, or one already sent home, stays where it is.
    if (t == ParchisBoard::HOME || board().inFinalRow(p, t)) return;
    movePiece(p, piece->second, ParchisBoard::HOME, true);
}

// Clearing mustRoll along with setting gameOver makes diceClicked() refuse further throws.
void ParchisSystem::endGame() {
    gameOver = true;
    mustRoll = false;
    const auto pts = points();
    tell("endGameParchis", {pts[0], pts[1], pts[2], pts[3]});
    tell(currentPlayerIndex == 0 ? "iWon" : "iLost");
}

}  // namespace zt
