/*
 * Works out where a value takes a piece, judges whether it may go there and makes the move. A
 * request reaches requestMove, which asks earlyRefusal (built on checkMove) and laterRefusal,
 * compares the requested tile with destination and then calls movePiece. mayMove runs the same
 * refusals without telling the table. The checks change no state, so a refused request leaves the
 * value waiting; movePiece updates the tile per piece and the ids per tile together, and passes
 * the turn except for a penalty.
 */
#include <algorithm>

#include "parchis/system/ParchisLog.h"
#include "parchis/system/ParchisSystem.h"

namespace zt {

std::optional<int> ParchisSystem::destination(int player, int piece, int value) const {
    const ParchisBoard& b = board();
    const int t = tileOf(player, piece);
    if (t == ParchisBoard::HOME)
        return value == b.exitNumber() ? std::optional<int>(b.startTile(player)) : std::nullopt;
    const int index = b.pathIndex(player, t);
    const auto& path = b.path(player);
    // The end of the path must not be overrun: on a path of 20 tiles a piece at index 16 may go 3,
    // to index 19, but not 4. An index below 0 means the piece is not on its own path.
    if (index < 0 || value < 1 || index + value >= static_cast<int>(path.size())) return std::nullopt;
    return path[static_cast<size_t>(index + value)];
}

int ParchisSystem::playerOfPiece(const std::string& id) const {
    const auto piece = ParchisBoard::parsePiece(id);
    // -1 equals no player, so an id that names no piece never counts as the mover's own.
    return piece ? piece->first : -1;
}

// Looks for two of the player's pieces on one tile; pairs at home or in the goal do not count. The
// first pair in piece order wins: pieces on 12, 30, 30 and 12 give 12.
std::optional<int> ParchisSystem::barrierTile(int player) const {
    const int goal = board().goalTile(player);
    const auto& tiles = pieceTiles(player);
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i] <= 0 || tiles[i] >= goal) continue;
        for (size_t j = i + 1; j < tiles.size(); ++j)
            if (tiles[j] == tiles[i]) return tiles[i];
    }
    return std::nullopt;
}

bool ParchisSystem::blockingPair(int tile, int mover) const {
    const auto& list = boardTiles[static_cast<size_t>(tile)];
    // Only two pieces of one other player block the way. A mixed pair, or the mover's own pair,
    // can be passed.
    if (list.size() != 2) return false;
    const int owner = playerOfPiece(list[0]);
    return owner == playerOfPiece(list[1]) && owner != mover;
}

// Pieces of every colour count towards the two. Ludo has no such limit, and the goal is exempt
// because all of a player's pieces must fit there.
bool ParchisSystem::fullTile(int tile, int mover) const {
    return board().isParchis() && tile != board().goalTile(mover) &&
           boardTiles[static_cast<size_t>(tile)].size() >= 2;
}

bool ParchisSystem::capturingExit(int player, int piece, int tile) const {
    if (tileOf(player, piece) != ParchisBoard::HOME || tile != board().startTile(player)) return false;
    const auto& list = boardTiles[static_cast<size_t>(tile)];
    return list.size() == 2 && !(playerOfPiece(list[0]) == player && playerOfPiece(list[1]) == player);
}

std::string ParchisSystem::checkMove(int piece) const {
    const ParchisBoard& b = board();
    const int p = currentPlayerIndex;
    const int v = currentDiceRoll;
    if (p < 0 || piece < 0 || piece >= ParchisBoard::PIECES) return UNKNOWN_FAILURE;
    const int t = tileOf(p, piece);
    // This comes before the other checks, so on a 6 or 7 every piece outside the barrier gets this
    // answer, whatever else would stop it.
    if (b.isParchis() && (v == 6 || v == 7)) {
        const auto barrier = barrierTile(p);
        if (barrier && t != *barrier) return MUST_BREAK_BARRIER;
    }
    // Tested before destination, which also gives none for a piece stuck at home. SIZE_DIFFERS is
    // thereby left to pieces on the board, and the user is not told about the final row for a
    // piece that has not come out.
    if (t == ParchisBoard::HOME && v != b.exitNumber()) return UNKNOWN_FAILURE;
    const auto dest = destination(p, piece, v);
    if (!dest) return SIZE_DIFFERS;
    if (b.isParchis() && t != ParchisBoard::HOME) {
        // The destination found above guarantees that from + v lies within the path. The target
        // tile is tested too: from index 10 a 3 looks at 11, 12 and 13.
        const int from = b.pathIndex(p, t);
        for (int k = from + 1; k <= from + v; ++k)
            if (blockingPair(b.path(p)[static_cast<size_t>(k)], p)) return BARRIER_IN_THE_WAY;
    }
    // A full start tile counts as occupied here even where a request may still come out onto it
    // and capture: so a player whose only move is that exit passes, and the bots never make it.
    if (fullTile(*dest, p)) return OCCUPIED_HOUSE;
    return OK;
}

void ParchisSystem::onPlayMobile(const std::string& pieceId, const pf::Value& tile) {
    if (!waitingForMove() || currentPlayerIndex != 0) {
        parchisLog().warn("Ignored a move of " + pieceId + ": the user has no value to move");
        return;
    }
    const auto piece = ParchisBoard::parsePiece(pieceId);
    if (!piece || piece->first != 0) {
        parchisLog().warn("Refused a move of a piece the user has not got: " + pieceId);
        tellError("invalidPlay");
        return;
    }
    requestMove(pieceId, tile.isNullish() ? std::string() : tile.toText());
}

void ParchisSystem::tellError(const std::string& key, const std::vector<std::string>& args) {
    tell("errorMessage", {facts_.text(key, args)});
}

std::optional<ParchisSystem::Refusal> ParchisSystem::earlyRefusal(int piece) const {
    // The remaining failure codes are dropped on purpose: laterRefusal tests those cases again
    // with its own messages, and lets a capturing exit through that checkMove calls occupied.
    const std::string code = checkMove(piece);
    if (code == SIZE_DIFFERS) return Refusal{"parchisCantMoveFinalHouse", {}};
    if (code == MUST_BREAK_BARRIER) return Refusal{"parchisMoveBarrier", {}};
    return std::nullopt;
}

std::optional<ParchisSystem::Refusal> ParchisSystem::laterRefusal(int i, int requested) const {
    const ParchisBoard& b = board();
    const int p = currentPlayerIndex;
    const int v = currentDiceRoll;
    const int from = tileOf(p, i);
    const auto dest = destination(p, i, v);
    if (b.isParchis() && v == b.exitNumber()) {
        // The rule looks at the requested tile, not at the piece. Once two pieces fill the start
        // tile it no longer applies, and another piece may use the value.
        const auto& tiles = pieceTiles(p);
        const bool anyHome = std::find(tiles.begin(), tiles.end(), ParchisBoard::HOME) != tiles.end();
        // A 5 brings a piece out while the start tile has room.
        if (anyHome && requested != b.startTile(p) && !fullTile(b.startTile(p), p))
            return Refusal{"parchisMoveInitialHouse", {}};
    }
    if (from == ParchisBoard::HOME && v != b.exitNumber())
        return Refusal{"parchisCantMoveInitial", {std::to_string(b.exitNumber())}};
    if (!dest || *dest == from) return Refusal{"invalidPlay", {}};
    if (b.isParchis() && from != ParchisBoard::HOME) {
        const int index = b.pathIndex(p, from);
        for (int k = index + 1; k <= index + v; ++k)
            if (blockingPair(b.path(p)[static_cast<size_t>(k)], p))
                return Refusal{"parchisBarrierChooseAnother", {}};
    }
    // With one own and one foreign piece on the start tile the exit is still allowed, because
    // movePiece captures the foreign one and the tile is left with two again.
    if (fullTile(*dest, p) && !capturingExit(p, i, *dest)) return Refusal{"parchisAlreadyHave2Pieces", {}};
    return std::nullopt;
}

bool ParchisSystem::mayMove(int piece) const {
    if (!waitingForMove() || piece < 0 || piece >= ParchisBoard::PIECES) return false;
    if (earlyRefusal(piece)) return false;
    const auto dest = destination(currentPlayerIndex, piece, currentDiceRoll);
    // Without a destination -1 is requested, and laterRefusal refuses that in every case.
    return !laterRefusal(piece, dest.value_or(-1));
}

bool ParchisSystem::requestMove(const std::string& pieceId, const std::string& tileText) {
    const ParchisBoard& b = board();
    const int p = currentPlayerIndex;
    const int v = currentDiceRoll;
    const auto piece = ParchisBoard::parsePiece(pieceId);
    if (!waitingForMove() || !piece || piece->first != p) {
        parchisLog().warn("Refused a move of " + pieceId + " out of turn");
        return false;
    }
    const int i = piece->second;
    // Both refusals tell the user first and then return false through the comma operator; the turn
    // does not pass here.
    if (const auto early = earlyRefusal(i)) return tellError(early->key, early->args), false;
    // A tile id that names no tile is a request for no destination: ignored below.
    const int requested = b.readTile(tileText).value_or(-1);
    if (const auto later = laterRefusal(i, requested)) return tellError(later->key, later->args), false;
    const auto dest = destination(p, i, v);
    if (!dest || requested != *dest) {
        // A stale or altered request: ignored without a message; the user's move is still due.
        parchisLog().warn("Ignored a move of " + pieceId + " to " + tileText + ": the value takes it to " +
                          (dest ? std::to_string(*dest) : std::string("no tile")));
        return false;
    }
    movePiece(p, i, *dest, false);
    return true;
}

pf::Value ParchisSystem::tileContent(int tile) const {
    auto l = pf::List::make();
    // Home answers an empty list, so callers may pass a piece's old or new tile without checking
    // for it.
    if (tile != ParchisBoard::HOME)
        for (const auto& pid : boardTiles[static_cast<size_t>(tile)]) l->push(pf::Value(pid));
    return pf::Value(l);
}

void ParchisSystem::movePiece(int player, int piece, int to, bool penalty) {
    const ParchisBoard& b = board();
    const std::string id = ParchisBoard::pieceId(player, piece);
    // Read before the position is overwritten, since the old tile's list and the last table call
    // below still need it.
    const int from = tileOf(player, piece);
    if (from != ParchisBoard::HOME) {
        auto& old = boardTiles[static_cast<size_t>(from)];
        old.erase(std::remove(old.begin(), old.end(), id), old.end());
    }
    pieceTiles(player)[static_cast<size_t>(piece)] = to;
    bool captured = false;
    if (to != ParchisBoard::HOME) {
        auto& list = boardTiles[static_cast<size_t>(to)];
        // A capture happens in two ways: a single foreign piece on a tile that is not safe, or in
        // Parchís a foreign piece on the mover's own full start tile. There the first foreign one
        // in the list goes: own then foreign gives index 1, two foreign pieces give index 0 and
        // the second stays.
        std::optional<size_t> victim;
        if (list.size() == 1 && playerOfPiece(list[0]) != player && !b.isSafe(to))
            victim = 0;
        else if (b.isParchis() && list.size() == 2 && to == b.startTile(player))
            victim = playerOfPiece(list[0]) != player   ? std::optional<size_t>(0)
                     : playerOfPiece(list[1]) != player ? std::optional<size_t>(1)
                                                        : std::nullopt;
        if (victim) {
            // The id is read before the erase below removes it from the list. The caught piece
            // goes home in both records, and home needs no list entry.
            const auto caught = ParchisBoard::parsePiece(list[*victim]);
            pieceTiles(caught->first)[static_cast<size_t>(caught->second)] = ParchisBoard::HOME;
            list.erase(list.begin() + static_cast<long>(*victim));
            captured = true;
        }
        list.push_back(id);
    }
    // The table is told only after both records agree, so the positions and the tile contents it
    // receives match.
    tell("updateBoard", {pf::Value(boardStatus()), false});
    tell("updatePiecesInHouse", {tileContent(to), std::to_string(to)});
    tell("updatePiecesInHouse", {tileContent(from), std::to_string(from)});
    // A penalty neither counts as the player's last move nor passes the turn from here.
    if (penalty) return;
    // Noted before passTurn, which takes the game on to its next turn.
    lastMovedPieces[static_cast<size_t>(player)] = id;
    passTurn(captured, to == b.goalTile(player));
}

}  // namespace zt
