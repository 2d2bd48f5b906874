/*
 * Takes the table's calls, sets up a game and answers questions about positions and points.
 * startGame lays out the board, seats the players, seeds the generator and tells the table about
 * each step before passTurn opens play. Positions are held twice, as a tile per piece and as a
 * list of piece ids per tile, and both must change together. Once "quit" has arrived, quit_ cuts
 * both directions: calls by name get an empty value and tell sends nothing.
 */
#include "parchis/system/ParchisSystem.h"

#include <set>

#include "parchis/system/ParchisLog.h"
#include "system/LocalEngineCalls.h"
#include "system/SysContainer2.h"

namespace zt {

namespace {

const pf::MethodTable& parchisCalls() {
    static const pf::MethodTable table =
        pf::MethodTable::of<ParchisSystem>()
            .add("onBeginConfirmation", &ParchisSystem::onBeginConfirmation)
            .add("onReadyToPlay", &ParchisSystem::onReadyToPlay)
            .add("diceClicked", &ParchisSystem::diceClicked)
            .add("onPlayMobile", &ParchisSystem::onPlayMobile)
            .add("onUserMessage", &ParchisSystem::onUserMessage, {pf::Value(false)})
            .add("onPropagableAction", &ParchisSystem::onPropagableAction, {pf::Value::null()})
            .add("onEndGame", &ParchisSystem::onEndGame);
    return table;
}

}  // namespace

Logger& parchisLog() {
    static Logger& l = Logger::getLogger("parchis::ParchisSystem");
    return l;
}

const pf::MethodTable& ParchisSystem::methodTable() const {
    // The table is built once and shared by all referees, so the wrapper must work on the engine
    // it is handed and capture nothing.
    static const pf::MethodTable table = LocalEngineCalls::published<ParchisSystem>(
        parchisCalls(), [](ParchisSystem& e, const std::string& name, const pf::List& args) {
            // A call that arrives after the table was taken down finds no game to play on.
            if (e.quit_) {
                parchisLog().info("Ignored " + name + " after the table quit");
                return pf::Value();
            }
            return LocalEngineCalls::answer(e, parchisCalls(), name, args, parchisLog(), "ParchisSystem",
                                            pf::Value());
        });
    return table;
}

// Whatever key comes in, gameType holds one of the two known boards afterwards.
void ParchisSystem::setGameType(const std::string& key) {
    if (key != ParchisBoard::PARCHIS && key != ParchisBoard::LUDO)
        parchisLog().warn("Unknown board " + key + ": Ludo is played");
    gameType = key == ParchisBoard::PARCHIS ? key : ParchisBoard::LUDO;
}

pf::Value ParchisSystem::tell(const std::string& method, pf::List args) {
    // After "quit" the table is gone for good, whatever link is left.
    if (quit_) return {};
    return LocalEngineCalls::tell(gui_, method, args, parchisLog());
}

void ParchisSystem::onBeginConfirmation() {
    if (quit_) return;
    if (!levelDialog_) {
        tell("drawBotsButton");
        return;
    }
    // The dialog may stay open longer than the referee lives, so its callback holds a weak pointer
    // and checks quit_ again when the choice arrives. shared_from_this() needs the referee to be
    // owned by a shared_ptr already.
    std::weak_ptr<ParchisSystem> weak = std::static_pointer_cast<ParchisSystem>(shared_from_this());
    levelDialog_([weak](int level) {
        if (auto self = weak.lock(); self && !self->quit_) self->onFillWithBots(level);
    });
}

void ParchisSystem::onFillWithBots(int level) {
    if (level < 1 || level > 3) {
        parchisLog().warn("Ignored a bot level out of range: " + std::to_string(level));
        return;
    }
    // started() alone is not enough, since a finished game may still have its player index set;
    // gameOver is what allows the next start.
    if (started() && !gameOver) {
        parchisLog().warn("Ignored onFillWithBots during a game");
        return;
    }
    startGame(level);
}

void ParchisSystem::onEndGame() {
    if (started() && !gameOver) {
        parchisLog().warn("Ignored onEndGame during a game");
        return;
    }
    // With the bot on the user's seat the next game begins at once on the same level, without a
    // dialog. startGame leaves autoUserSeat as it is.
    if (autoUserSeat)
        startGame(botLevel);
    else
        onBeginConfirmation();
}

void ParchisSystem::onPropagableAction(const std::string& action, const pf::Value&) {
    if (action != "quit") return;
    quit_ = true;
    gui_.reset();
}

void ParchisSystem::startGame(int level) {
    botLevel = level;
    resetBoard();
    seatPlayers();
    // With -1 started() is false, so a move the table requests from inside one of the calls below
    // is refused until passTurn has chosen a player.
    currentPlayerIndex = -1;
    currentDiceRoll = -1;
    mustRoll = false;
    gameOver = false;
    dice6count = 0;
    cheatDices.clear();
    turnsStuck.assign(4, 0);
    turnsPlayed = 0;
    extraPlays = 0;
    extraPlaysIds.clear();
    lastMovedPieces.assign(4, "");
    tell("setGameBegan", {true});
    tell("onCreateDice", {1});
    // The generator comes before the seed text, which shows its seed, and before passTurn, so that
    // the game's draws follow that seed.
    newGenerator();
    tell("setSeedText", {std::to_string(seed)});
    tell("updateBoard", {pf::Value(boardStatus()), false});
    if (board().isParchis())
        for (int p = 0; p < ParchisBoard::PLAYERS; ++p)
            tell("updatePiecesInHouse", {pf::Value(pf::List::make({pf::Value(ParchisBoard::pieceId(p, 0))})),
                                         std::to_string(board().startTile(p))});
    passTurn(false, false);
}

void ParchisSystem::resetBoard() {
    const ParchisBoard& b = board();
    // The index is the tile number, hence one entry more than maxTile. Entry 0 stands for home and
    // stays empty: pieces at home are known only from the tile per piece.
    boardTiles.assign(static_cast<size_t>(b.maxTile() + 1), {});
    doubleTiles = b.safeTiles();
    piecesArray.clear();
    for (int p = 0; p < ParchisBoard::PLAYERS; ++p) {
        pieceTiles(p).assign(4, ParchisBoard::HOME);
        std::vector<std::string> ids;
        for (int i = 0; i < ParchisBoard::PIECES; ++i) ids.push_back(ParchisBoard::pieceId(p, i));
        piecesArray.push_back(ids);
    }
    linkBoard();
    if (!b.isParchis()) return;
    // Parchís starts with each colour's first piece on its start tile.
    for (int p = 0; p < ParchisBoard::PLAYERS; ++p) {
        // The first piece leaves home in both records at once; otherwise later checks of the start
        // tile would miss it.
        pieceTiles(p)[0] = b.startTile(p);
        boardTiles[static_cast<size_t>(b.startTile(p))].push_back(ParchisBoard::pieceId(p, 0));
    }
}

void ParchisSystem::seatPlayers() {
    // The table is asked which bots it drew; a missing map or side counts as -1. Answers of 2 for
    // WEST, 2 for NORTH and none for EAST give 2, 0 and 1: the repeated 2 takes the lowest free
    // index, 0, and the missing one the next, 1. In this order they belong to players 1, 2 and 3.
    const pf::Value drawn = tell("getMapByPositionOfOfflineBotsIndex");
    std::set<int> used;
    std::vector<int> index;
    for (const char* side : {"WEST", "NORTH", "EAST"}) {
        int i = drawn.isMap() && drawn.map()->contains(side) ? drawn.map()->get(side).toInt() : -1;
        // No two bots alike, and none from an index that names nobody.
        if (i < 0 || used.count(i)) {
            i = 0;
            while (used.count(i)) ++i;
        }
        used.insert(i);
        index.push_back(i);
    }
    // Names already there are kept, so a further game on the same referee does not rename its
    // players.
    if (!playersNicks) {
        playersNicks = pf::Map::make();
        playersNicks->put("A", facts_.alias());
        for (int p = 1; p < ParchisBoard::PLAYERS; ++p)
            playersNicks->put(seatOf(p), facts_.nick(index[static_cast<size_t>(p - 1)]));
    }
    tell("enterPlayer", {"A", facts_.alias(), facts_.avatar()});
    for (int p = 1; p < ParchisBoard::PLAYERS; ++p)
        tell("enterPlayer", {seatOf(p), playersNicks->get(seatOf(p)).toText(),
                             facts_.botPicture(index[static_cast<size_t>(p - 1)])});
    tell("setMyPlayerColor", {"P1"});
}

void ParchisSystem::newGenerator() {
    const double scale = facts_.env() == "prod" ? 2147483647.0 : 1000.0;
    // The fraction is cut off: a random 0.5 gives seed 1073741823 in "prod" and 500 elsewhere,
    // where seeds stay within 0 to 999.
    seed = static_cast<uint32_t>(facts_.random() * scale);
    parchisRandom_ = Random(seed);
    // The shared generator of the local games follows the game's, so the seed shown replays it.
    SysContainer2::rd() = Random(seed);
}

int ParchisSystem::draw(int outcomes) {
    // A restored referee has no generator yet: its first draw makes one, and shows its seed.
    if (!parchisRandom_) {
        newGenerator();
        tell("setSeedText", {std::to_string(seed)});
    }
    return parchisRandom_->nextIndex(outcomes);
}

// The index is not checked: everything but 0, 1 and 2 yields P4's list, -1 included, so callers
// must rule out "no current player" first.
std::vector<int>& ParchisSystem::pieceTiles(int player) {
    switch (player) {
        case 0:
            return p1PieceTiles;
        case 1:
            return p2PieceTiles;
        case 2:
            return p3PieceTiles;
        default:
            return p4PieceTiles;
    }
}

const std::vector<int>& ParchisSystem::pieceTiles(int player) const {
    // The cast does no harm because the other overload only picks a member and changes nothing.
    return const_cast<ParchisSystem*>(this)->pieceTiles(player);
}

int ParchisSystem::tileOf(int player, int piece) const {
    const auto& tiles = pieceTiles(player);
    // A piece index out of range, or a list not yet filled before the first game, reads as 0, the
    // same as home.
    return piece >= 0 && piece < static_cast<int>(tiles.size()) ? tiles[static_cast<size_t>(piece)] : 0;
}

pf::ListPtr ParchisSystem::boardStatus() const {
    auto list = pf::List::make();
    for (int p = 0; p < ParchisBoard::PLAYERS; ++p)
        for (int i = 0; i < ParchisBoard::PIECES; ++i) {
            // Piece i of player p lands at entry p * 4 + i, so P2's third piece is entry 6.
            const int t = tileOf(p, i);
            list->push(t == ParchisBoard::HOME ? pf::Value(ParchisBoard::playerId(p)) : pf::Value(t));
        }
    return list;
}

std::vector<int> ParchisSystem::points() const {
    const ParchisBoard& b = board();
    std::vector<int> out;
    for (int p = 0; p < ParchisBoard::PLAYERS; ++p) {
        int sum = 0;
        for (int i = 0; i < ParchisBoard::PIECES; ++i) {
            const int t = tileOf(p, i);
            // A piece in the goal earns the fixed goal points, one on the way its path index plus
            // one, one at home nothing. Pieces at indexes 0 and 9, one at home and one in the goal
            // make 1 + 10 + 0 + goalPoints().
            if (t == b.goalTile(p))
                sum += b.goalPoints();
            else if (t != ParchisBoard::HOME)
                sum += b.pathIndex(p, t) + 1;
        }
        out.push_back(sum);
    }
    return out;
}

}  // namespace zt
