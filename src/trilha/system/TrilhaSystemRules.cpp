/*
 * Applies a Trilha play to the game state and decides what follows: a removal, the next turn or
 * the end. onMoveMobile and onRemoveMobile both lead to onPlayMobile, which checks the play
 * against the current phase, changes the board through setPieceOnBoard, movePiece or
 * removePieceOnBorad, and looks for a closed line before it looks for the end. The position is
 * held three times, in piecesOnBoard by point, in boardInfo by search index and in playerPieces by
 * seat, and those three methods must keep all of them in step.
 */
#include <algorithm>
#include <charconv>

#include "trilha/system/TrilhaBoard.h"
#include "trilha/system/TrilhaSystem.h"
#include "trilha/system/bot/TrilhaPlayTreeNode.h"
#include "utils/Logger.h"

namespace zt {

namespace {

// The whole text must be one number: "12a" parses as 12 but leaves ptr at the "a", so it gives
// nullopt, as do an empty text, a number too large for int and one that isPoint rejects.
std::optional<int> trilhaPointOf(const std::string& tile) {
    int n = 0;
    const auto [ptr, ec] = std::from_chars(tile.data(), tile.data() + tile.size(), n);
    if (ec != std::errc() || ptr != tile.data() + tile.size() || tile.empty() || !TrilhaBoard::isPoint(n))
        return std::nullopt;
    return n;
}

bool trilhaHas(const std::vector<int>& list, int point) {
    return std::find(list.begin(), list.end(), point) != list.end();
}

}  // namespace

// ---------------------------------------------------------------------- tests of the board

bool TrilhaSystem::isPieceOnBorad(int point) const {
    // Points count from 1 and the array from 0. isPoint is tested first, so that a number off the
    // board answers false instead of becoming an index.
    return TrilhaBoard::isPoint(point) && piecesOnBoard[static_cast<size_t>(point - 1)];
}

// Gives the first empty neighbour, or -1 when the piece is shut in, which is the value
// checkEndMatch looks for.
int TrilhaSystem::checkValidMove(int point) const {
    for (int n : TrilhaBoard::neighbours(point))
        if (!isPieceOnBorad(n)) return n;
    return -1;
}

int TrilhaSystem::piecesOf(const std::string& seat) const {
    const auto it = playerPieces.find(seat);
    return it == playerPieces.end() ? 0 : static_cast<int>(it->second.size());
}

// The point itself is skipped in both of its lines, so for an empty point the answer is whether a
// piece of the owner put there would close a line. inMill adds the test that the owner really
// stands on it.
bool TrilhaSystem::checkMills(int point, const std::string& owner) const {
    const auto it = playerPieces.find(owner);
    if (it == playerPieces.end()) return false;
    for (const auto* line : {&TrilhaBoard::horizontalOf(point), &TrilhaBoard::verticalOf(point)}) {
        bool closed = true;
        for (int p : *line)
            if (p != point && !(isPieceOnBorad(p) && trilhaHas(it->second, p))) closed = false;
        if (closed) return true;
    }
    return false;
}

bool TrilhaSystem::inMill(int point, const std::string& owner) const {
    // at() throws for a seat without an entry. onPlayMobile has by then read the opponent's list
    // with [], which creates a missing one.
    return trilhaHas(playerPieces.at(owner), point) && checkMills(point, owner);
}

bool TrilhaSystem::setCurrentSelected(int point, const std::string& mover) {
    // Only the mover's own piece can be selected: any other point selects nothing.
    const auto it = playerPieces.find(mover);
    if (!TrilhaBoard::isPoint(point) || it == playerPieces.end() || !trilhaHas(it->second, point)) {
        log().warn("setCurrentSelected refused: point {} holds no piece of {}", point, mover);
        // A refused choice also drops the earlier selection, so that a play cannot go on with a
        // piece chosen before.
        pieceSelected.reset();
        return false;
    }
    pieceSelected = point;
    return true;
}

// ---------------------------------------------------------------------- a play

bool TrilhaSystem::refuse(const std::string& key) {
    log().info("errorMessage: {} {}", key, currentPlayer);
    // The refusal is logged in every case but told only while it is myPlayer's turn. The constant
    // false lets callers refuse and return in one statement.
    if (currentPlayer == myPlayer) tell("errorMessage", {pf::Value(key)});
    return false;
}

bool TrilhaSystem::onPlayMobile(const std::string& tile, const std::string& player) {
    log().info("onPlayMobile: {} > {} PLAYER: {}", TrilhaGameModes::text(currentTrilhaMode), tile, player);
    if (ended_ || player != currentPlayer) return refuse("notyourturn");
    const auto point = trilhaPointOf(tile);
    if (!point) {
        log().warn("onPlayMobile refused: {} is not a point", tile);
        return refuse("invalidPlay");
    }
    // This is a reference to the field, not a copy, so it follows any change of currentPlayer. It
    // is read only before passTurn.
    const std::string& mover = currentPlayer;
    const std::string opponent = opponentOf(mover);
    switch (currentTrilhaMode) {
        case TrilhaGameMode::PLACE_PIECES:
            if (isPieceOnBorad(*point)) return refuse("invalidPlay");
            setPieceOnBoard(*point, mover);
            break;
        case TrilhaGameMode::MOVE_PIECES: {
            if (!pieceSelected) return refuse("noPieceSelected");
            if (isPieceOnBorad(*point)) return refuse("invalidPlay");
            // A side with exactly three pieces may go to any empty point, the others only to a
            // neighbour of the selected one.
            const bool flying = piecesOf(mover) == 3;
            if (!flying && !TrilhaBoard::areNeighbours(*pieceSelected, *point)) return refuse("invalidPlay");
            movePiece(*pieceSelected, *point, mover);
            break;
        }
        case TrilhaGameMode::REMOVE_PIECES: {
            if (trilhaHas(playerPieces[mover], *point)) return refuse("cantRemovePiece");
            if (!trilhaHas(playerPieces[opponent], *point)) return refuse("emptyPlace");
            // A piece in a closed line is protected while its owner has another piece outside one.
            // With five pieces, three of them in a line, only the other two can go; with just
            // those three, any of them can.
            if (inMill(*point, opponent)) {
                const auto& theirs = playerPieces[opponent];
                const bool anyFree = std::any_of(theirs.begin(), theirs.end(),
                                                 [&](int p) { return !checkMills(p, opponent); });
                if (anyFree) return refuse("cantRemovePiece");
            }
            removePieceOnBorad(*point, opponent);
            // A removal returns from here: the line test below is about a piece just put on the
            // point, and this point is now empty.
            if (!checkEndMatch()) passTurn();
            log().debug("\n" + printBoard());
            return true;
        }
    }
    // A line closed by the play gives one removal, whatever the number of lines.
    if (checkMills(*point, mover))
        setToRemovePiece();
    else if (!checkEndMatch())
        passTurn();
    log().debug("\n" + printBoard());
    return true;
}

bool TrilhaSystem::onMoveMobile(const std::string& tile1, const std::string& tile2) {
    if (currentPlayer != myPlayer) return refuse("notyourturn");
    const auto from = trilhaPointOf(tile1);
    // The selection must come first, since the moving phase of onPlayMobile reads its origin from
    // pieceSelected. It stays set if the destination is then refused.
    if (!from || !setCurrentSelected(*from, currentPlayer)) return refuse("noPieceSelected");
    return onPlayMobile(tile2, currentPlayer);
}

bool TrilhaSystem::onRemoveMobile(const std::string& tile, const std::string&) {
    if (currentPlayer != myPlayer) return refuse("notyourturn");
    return onPlayMobile(tile, currentPlayer);
}

void TrilhaSystem::setPieceOnBoard(int point, const std::string& mover) {
    piecesOnBoard[static_cast<size_t>(point - 1)] = true;
    // charPos turns the point into the search index, the order in which
    // TrilhaPlayTreeNode::printBoard reads boardInfo.
    boardInfo[static_cast<size_t>(TrilhaBoard::charPos()[static_cast<size_t>(point - 1)])] = valueOf(mover);
    playerPieces[mover].push_back(point);
    tell("onPutPieceOnPanel", {pf::Value(mover), pf::Value(std::to_string(point))});
    ++numberOfPlays;
    // The 18th placement ends the placing phase. The switch comes before onPlayMobile looks for a
    // closed line, so that if this last piece closes one, setToRemovePiece saves MOVE_PIECES as
    // the phase to return to.
    if (numberOfPlays >= 18) {
        currentTrilhaMode = TrilhaGameMode::MOVE_PIECES;
        checkDrawCounter();
    }
}

void TrilhaSystem::movePiece(int from, int to, const std::string& mover) {
    piecesOnBoard[static_cast<size_t>(from - 1)] = false;
    boardInfo[static_cast<size_t>(TrilhaBoard::charPos()[static_cast<size_t>(from - 1)])] = 0;
    piecesOnBoard[static_cast<size_t>(to - 1)] = true;
    boardInfo[static_cast<size_t>(TrilhaBoard::charPos()[static_cast<size_t>(to - 1)])] = valueOf(mover);
    auto& mine = playerPieces[mover];
    mine.erase(std::remove(mine.begin(), mine.end(), from), mine.end());
    mine.push_back(to);
    // Moves of both sides count towards the limit, but only from the time checkDrawCounter has
    // raised the flag.
    if (enableDrawCounter) ++drawMatchCounter;
    tell("movePiece", {pf::Value(std::to_string(from)), pf::Value(std::to_string(to)), pf::Value(mover)});
}

void TrilhaSystem::removePieceOnBorad(int point, const std::string& owner) {
    piecesOnBoard[static_cast<size_t>(point - 1)] = false;
    boardInfo[static_cast<size_t>(TrilhaBoard::charPos()[static_cast<size_t>(point - 1)])] = 0;
    pieceSelected.reset();
    auto& theirs = playerPieces[owner];
    theirs.erase(std::remove(theirs.begin(), theirs.end(), point), theirs.end());
    playerRemovedPieces[owner].push_back(point);
    // The piece has left its list by now, so a removal that brings both sides to three is seen
    // here. The saved phase must be back before onPlayMobile calls checkEndMatch, which finds no
    // winner outside MOVE_PIECES.
    checkDrawCounter();
    currentTrilhaMode = lastTrilhaMode;
    removing = false;
    tell("removePieceFromBoard", {pf::Value(std::to_string(point))});
}

void TrilhaSystem::setToRemovePiece() {
    // The phase is saved before it is overwritten, for removePieceOnBorad to restore. The turn
    // does not pass: the player who closed the line acts again.
    lastTrilhaMode = currentTrilhaMode;
    currentTrilhaMode = TrilhaGameMode::REMOVE_PIECES;
    removing = true;
    if (currentPlayer == myPlayer)
        tell("playerCanRemovePiece");
    else
        tell("opponentMill");
    announceTurn();
}

// ---------------------------------------------------------------------- the end and the move limit

void TrilhaSystem::checkDrawCounter() {
    if (!enableDrawCounter && piecesOf("SOUTH") == 3 && piecesOf("NORTH") == 3) enableDrawCounter = true;
}

bool TrilhaSystem::checkEndMatch() {
    if (enableDrawCounter && drawMatchCounter >= DRAW_MOVES) {
        endGame(true);
        return true;
    }
    // Few pieces are normal while the sides are still placing, so a win is looked for only in the
    // moving phase.
    if (currentTrilhaMode != TrilhaGameMode::MOVE_PIECES) return false;
    const std::string opponent = opponentOf(currentPlayer);
    const auto& theirs = playerPieces[opponent];
    // Three pieces can fly, so having no empty neighbour does not block that side.
    const bool blocked = piecesOf(opponent) != 3 && std::all_of(theirs.begin(), theirs.end(), [this](int p) {
                             return checkValidMove(p) == -1;
                         });
    if (blocked || piecesOf(opponent) <= 2) {
        endGame(false);
        return true;
    }
    return false;
}

void TrilhaSystem::endGame(bool byLimit) {
    ended_ = true;
    cancelSteps();
    // A side's score is what the other lacks of its nine pieces: NORTH left with 2 gives SOUTH 7.
    const int south = 9 - piecesOf("NORTH");
    const int north = 9 - piecesOf("SOUTH");
    tell("endGameTrilha", {pf::Value(south), pf::Value(north)});
    if (!byLimit) {
        // checkEndMatch examines only the opponent of the player who has just played, so without
        // the limit the winner is currentPlayer. This must therefore run before the turn passes.
        if (currentPlayer == myPlayer)
            tell("iWon");
        else
            tell("iLost");
        return;
    }
    if (south == north)
        tell("iLost", {pf::Value(false)});
    else if (south > north)
        tell("iWon");
    else
        tell("iLost");
}

std::string TrilhaSystem::printBoard() const {
    return TrilhaPlayTreeNode::printBoard(boardInfo);
}

}  // namespace zt
