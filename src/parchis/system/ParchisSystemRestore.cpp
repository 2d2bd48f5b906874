/*
 * Describes how a Parchis or Ludo game is saved and brings a loaded one back into play. type()
 * lists the saved members by name; once a record has been read, refresh() asks restorable()
 * whether those members agree with each other and with the board. A game that passes is either
 * finished, which leads to the confirmation of a new one, or is announced step by step through
 * tell() and carried on from the throw or move that was pending. The random generator is kept
 * apart from the record and goes through generatorState() and resumeGenerator().
 */
#include <algorithm>

#include "parchis/system/ParchisLog.h"
#include "parchis/system/ParchisSystem.h"
#include "savegame/SaveGame.h"

namespace zt {

const pf::RecordType& ParchisSystem::type() {
    // Built once, on the first call, and shared afterwards. The strings are independent of the C++
    // names, so a renamed member can keep the string it was saved under.
    static const pf::RecordType t = [] {
        auto r = pf::RecordType::of<ParchisSystem>(ALIAS);
        r.field("gameType", &ParchisSystem::gameType)
            .field("elapsedTime", &ParchisSystem::elapsedTime)
            .field("botLevel", &ParchisSystem::botLevel)
            .field("boardTiles", &ParchisSystem::boardTiles)
            .field("doubleTiles", &ParchisSystem::doubleTiles)
            .field("p1PieceTiles", &ParchisSystem::p1PieceTiles)
            .field("p2PieceTiles", &ParchisSystem::p2PieceTiles)
            .field("p3PieceTiles", &ParchisSystem::p3PieceTiles)
            .field("p4PieceTiles", &ParchisSystem::p4PieceTiles)
            .field("p1Path", &ParchisSystem::p1Path)
            .field("p2Path", &ParchisSystem::p2Path)
            .field("p3Path", &ParchisSystem::p3Path)
            .field("p4Path", &ParchisSystem::p4Path)
            .field("piecesArray", &ParchisSystem::piecesArray)
            .field("currentPlayerIndex", &ParchisSystem::currentPlayerIndex)
            .field("currentDiceRoll", &ParchisSystem::currentDiceRoll)
            .field("mustRoll", &ParchisSystem::mustRoll)
            .field("dice6count", &ParchisSystem::dice6count)
            .field("cheatDices", &ParchisSystem::cheatDices)
            .field("turnsStuck", &ParchisSystem::turnsStuck)
            .field("extraPlays", &ParchisSystem::extraPlays)
            .field("extraPlaysIds", &ParchisSystem::extraPlaysIds)
            .field("turnsPlayed", &ParchisSystem::turnsPlayed)
            .field("playersNicks", &ParchisSystem::playersNicks)
            .field("autoUserSeat", &ParchisSystem::autoUserSeat);
        // -1 for a player that has not moved yet; saves that wrote "" there still read.
        r.field(
            "lastMovedPieces",
            [](const pf::Record& rec) {
                // Entries are told apart by position alone, so a player without a move still has
                // to fill a slot.
                auto l = pf::List::make();
                for (const auto& id : static_cast<const ParchisSystem&>(rec).lastMovedPieces)
                    l->push(id.empty() ? pf::Value(-1) : pf::Value(id));
                return pf::Value(l);
            },
            [](pf::Record& rec, const pf::Value& v) {
                auto& last = static_cast<ParchisSystem&>(rec).lastMovedPieces;
                // Cleared before the value is checked: anything but a list leaves no entries, and
                // restorable() then refuses the game because it wants exactly four.
                last.clear();
                if (!v.isList() || !v.list()) return;
                // An item that is not text, such as the -1 written above, becomes an empty string
                // and keeps its slot.
                for (const auto& item : *v.list())
                    last.push_back(item.isText() ? item.toText() : std::string());
            });
        return r;
    }();
    return t;
}

// No value means that no generator exists yet, which is different from a state of 0.
std::optional<uint32_t> ParchisSystem::generatorState() const {
    return parchisRandom_ ? std::optional<uint32_t>(parchisRandom_->getSeed()) : std::nullopt;
}

// Replaces any generator already in use. The state is one that generatorState() returned.
void ParchisSystem::resumeGenerator(uint32_t state) {
    parchisRandom_ = Random(state);
}

void ParchisSystem::registerSaveClasses() {
    SaveGame::addClass(type());
}

// Overwrites the paths read from the save with the board's own, so that play follows the tiles of
// the current board.
void ParchisSystem::linkBoard() {
    const ParchisBoard& b = board();
    p1Path = b.path(0);
    p2Path = b.path(1);
    p3Path = b.path(2);
    p4Path = b.path(3);
}

// Ranges and sizes are checked first because later steps use the same values as indexes. It alters
// no member, so refresh() can call it more than once.
bool ParchisSystem::restorable() const {
    if (gameType != ParchisBoard::PARCHIS && gameType != ParchisBoard::LUDO) return false;
    const ParchisBoard& b = board();
    if (botLevel < 1 || botLevel > 3 || currentPlayerIndex < 0 || currentPlayerIndex > 3) return false;
    if (boardTiles.size() != static_cast<size_t>(b.maxTile() + 1) || !boardTiles[0].empty()) return false;
    // Both lists are indexed by player during play, so each needs four entries.
    if (lastMovedPieces.size() != 4 || turnsStuck.size() != 4 || dice6count < 0)
        return false;
    // When no throw is due, the current value is waiting to be played and must be one the turn
    // code can produce: 1 to 6, 7 for a Parchis six with no piece at HOME, or the Parchis bonuses
    // 10 and 20.
    if (!mustRoll) {
        const int v = currentDiceRoll;
        if (!((v >= 1 && v <= 7) || (b.isParchis() && (v == 10 || v == 20)))) return false;
    }
    // An empty list passes. rollValue() returns these numbers unchanged, so each must be a face of
    // a die.
    if (std::any_of(cheatDices.begin(), cheatDices.end(), [](int d) { return d < 1 || d > 6; })) return false;
    // The total of the tile lists is compared with the pieces found off HOME, which catches
    // entries that belong to no piece: with five pieces out, a sixth entry gives 6 against 5 and
    // the game is refused.
    size_t listed = 0;
    for (const auto& list : boardTiles) listed += list.size();
    size_t onBoard = 0;
    for (int p = 0; p < ParchisBoard::PLAYERS; ++p) {
        const auto& tiles = pieceTiles(p);
        if (tiles.size() != ParchisBoard::PIECES) return false;
        for (int i = 0; i < ParchisBoard::PIECES; ++i) {
            const int t = tiles[static_cast<size_t>(i)];
            if (t == ParchisBoard::HOME) continue;
            // Each piece on its own path, listed once on its tile.
            if (b.pathIndex(p, t) < 0) return false;
            const auto& list = boardTiles[static_cast<size_t>(t)];
            if (std::count(list.begin(), list.end(), ParchisBoard::pieceId(p, i)) != 1) return false;
            ++onBoard;
        }
    }
    return listed == onBoard;
}

bool ParchisSystem::refresh() {
    // The save keeps no end flag: a game whose player has all four pieces on its goal is over.
    gameOver = false;
    if (restorable())
        for (int p = 0; p < ParchisBoard::PLAYERS; ++p)
            gameOver = gameOver || std::all_of(pieceTiles(p).begin(), pieceTiles(p).end(),
                                               [&](int t) { return t == board().goalTile(p); });
    if (!restorable()) {
        // A game saved before its first turn, or after its end, asks for the level of a new one.
        if ((!started() || gameOver) &&
            (gameType == ParchisBoard::PARCHIS || gameType == ParchisBoard::LUDO)) {
            gameOver = false;
            // A negative index makes passTurn() draw the starting player at random.
            currentPlayerIndex = -1;
            onBeginConfirmation();
            return true;
        }
        parchisLog().warn("A saved game that cannot be played on was not restored");
        return false;
    }
    // A finished game is not shown again; the player goes straight to the confirmation of a new
    // one.
    if (gameOver) {
        onBeginConfirmation();
        return true;
    }
    // Paths and safe tiles are taken from the board before anything is announced, so what follows
    // does not depend on the saved copies.
    linkBoard();
    doubleTiles = board().safeTiles();
    const std::string seat = seatOf(currentPlayerIndex);
    tell("setGameBegan", {true});
    seatPlayers();
    tell("onCreateDice", {1});
    tell("updateBoard", {pf::Value(boardStatus()), true});
    if (mustRoll) tell("mustRollRefresh", {seat});
    tell("refreshCurrentPlayer", {seat});
    tell("setCurrentPlayer", {seat});
    tell("showParchisPlayTime", {-1, seat});
    // Extra plays are counted by kind only in Ludo; Parchis pays its bonuses as moves of 10 or 20.
    if (!board().isParchis()) {
        auto kinds = pf::List::make();
        for (const auto& k : extraPlaysIds) kinds->push(pf::Value(k));
        tell("updateExtraDice", {pf::Value(kinds), turnsPlayed});
    }
    // A throw that was made but not played is shown again, not drawn anew.
    if (!mustRoll) tell("refreshRolledDice", {currentDiceRoll});
    // The computer starts only after the whole state has been announced.
    if (botToMove())
        startIA();
    else
        turnsPlayed += 2;
    return true;
}

}  // namespace zt
