/*
 * Drives a match from the level dialog through its turns, and brings a saved one back.
 * startMatch() resets the state and announces the first turn; announceTurn() schedules playBot()
 * when the seat is not the user's. The bot's turn then passes through botAnswered() and
 * applyBotPlay() to onPlayMobile(), or to automaticPlay() when the answer gives no accepted play.
 * These steps run from callbacks, so playBot() and applyBotPlay() first check that the match and
 * the turn still stand. refresh() joins the same cycle with a restored state.
 */
#include <algorithm>

#include "trilha/system/TrilhaBoard.h"
#include "trilha/system/TrilhaSystem.h"
#include "utils/Logger.h"

namespace zt {

// ---------------------------------------------------------------------- the start of a match

void TrilhaSystem::onBeginConfirmation() {
    facts_.askBotLevel(forThisSetUp([this](int level) { startMatch(level); }));
}

void TrilhaSystem::onEndGame() {
    onBeginConfirmation();
}

// The order matters: the bots are drawn before their nick and picture are looked up, and
// announceTurn() comes last because it reads the seat and phase set above it and may schedule the
// bot.
void TrilhaSystem::startMatch(int level) {
    cancelSteps();
    reopen();
    ended_ = false;
    tell("hideBotsButton");
    botsToUse = drawSeatBots(1);
    botLevel = level;
    for (const std::string& seat : positions) {
        const bool user = seat == myPlayer;
        const std::string nick = user ? facts_.alias() : facts_.nick(botsToUse["NORTH"]);
        const std::string avatar = user ? facts_.avatar() : facts_.botPicture(botsToUse["NORTH"]);
        tell("enterPlayer", {pf::Value(seat), pf::Value(nick), pf::Value(avatar)});
        // Filling this map is what makes begun() true.
        nickPerPosition[seat] = nick;
    }
    resetBoard();
    currentPlayerIndex = facts_.southStarts() ? 0 : 1;
    currentPlayer = positions[static_cast<size_t>(currentPlayerIndex)];
    tell("showPiecesOnDrawer", {pf::Value(true)});
    announceTurn();
}

// Clears only what belongs to one match's play. Seats, level, current player and ended_ are left
// to the caller. In boardInfo 0 is a free cell, 1 a SOUTH piece and 2 a NORTH piece.
void TrilhaSystem::resetBoard() {
    boardInfo.fill(0);
    piecesOnBoard.fill(false);
    playerPieces = {{"SOUTH", {}}, {"NORTH", {}}};
    playerRemovedPieces = {{"SOUTH", {}}, {"NORTH", {}}};
    numberOfPlays = 0;
    enableDrawCounter = false;
    drawMatchCounter = 0;
    pieceSelected.reset();
    removing = false;
    currentTrilhaMode = lastTrilhaMode = TrilhaGameMode::PLACE_PIECES;
}

// Only records the nick: other positions are ignored, the avatar is unused and the table is not
// told.
void TrilhaSystem::enterPlayer(const std::string& position, const std::string& nick, const pf::Value&) {
    if (position == "SOUTH" || position == "NORTH") nickPerPosition[position] = nick;
}

void TrilhaSystem::onUserMessage(const std::string& text, bool) {
    tell("userMessage", {pf::Value(facts_.alias()), pf::Value(text), pf::Value("SOUTH")});
}

void TrilhaSystem::onPropagableAction(const std::string& action, const pf::Value&) {
    if (action != "quit") return;
    quitTable();
}

// ---------------------------------------------------------------------- turns

void TrilhaSystem::announceTurn() {
    tell("setCurrentPlayer", {pf::Value(currentPlayer)});
    tell("showNewPlayTimeTrilha", {pf::Value(-1), pf::Value(currentPlayer)});
    // A removal gets 2500 ms instead of 1000 before the bot acts. For the user's seat nothing is
    // scheduled; the match waits for a call from the table.
    if (currentPlayer != myPlayer)
        after(currentTrilhaMode == TrilhaGameMode::REMOVE_PIECES ? BOT_REMOVAL_DELAY_MS : BOT_TURN_DELAY_MS,
              [this] { playBot(); });
}

// Index and name change together, since both are saved and read separately. With two seats the
// index goes 0, 1, 0.
void TrilhaSystem::passTurn() {
    currentPlayerIndex = (currentPlayerIndex + 1) % static_cast<int>(positions.size());
    currentPlayer = positions[static_cast<size_t>(currentPlayerIndex)];
    announceTurn();
}

// ---------------------------------------------------------------------- the bot

int TrilhaSystem::depthOfLevel(int level) {
    switch (level) {
        case 1:
            return 1;
        case 2:
            return 3;
        case 3:
            return 5;
        default:
            return 0;  // no depth limit: the node budget and the time limit bound the search
    }
}

void TrilhaSystem::playBot() {
    // The timer may fire after the match ended, the table was left or the turn went back to the
    // user.
    if (ended_ || quitted() || currentPlayer == myPlayer) return;
    auto board = pf::List::make();
    for (int v : boardInfo) board->push(pf::Value(v));
    // The entries are positional, so their order must match what the search reads. The board goes
    // out in search-index order, as stored. seed() may advance the shared generator, so it is
    // called once per search; a double holds any 32-bit seed exactly.
    const pf::List request = {pf::Value(board),
                              pf::Value(TrilhaGameModes::text(currentTrilhaMode)),
                              pf::Value(depthOfLevel(botLevel)),
                              pf::Value(2),
                              pf::Value(numberOfPlays),
                              pf::Value(static_cast<double>(facts_.seed())),
                              pf::Value(facts_.searchesOnRealTime())};
    const int64_t started = now();
    searchBotTurn(
        [this](const pf::List& args, Answer done, Failed failed) {
            facts_.runSearch(args, std::move(done), std::move(failed));
        },
        request,
        [this, started](const pf::Value& answer, uint64_t turn) { botAnswered(answer, turn, started); });
}

void TrilhaSystem::botAnswered(const pf::Value& answer, uint64_t turn, int64_t started) {
    // The play waits about as long again as the search took.
    const int64_t took = now() - started;
    // A search of 400 ms is followed by a wait of 500 ms. The turn number travels along because
    // the turn can end during that wait.
    after(took + BOT_PLAY_EXTRA_MS, [this, answer, turn] { applyBotPlay(answer, turn); });
}

void TrilhaSystem::applyBotPlay(const pf::Value& answer, uint64_t turn) {
    if (!isBotTurn(turn) || ended_) return;
    endBotTurn();
    auto l = answer.list();
    const auto& translation = TrilhaBoard::translation();
    // Turns a search index of the answer into a point number: 0 gives point 7, 5 gives point 2,
    // and an index outside 0 to 23 gives -1. It dereferences l, so call it only once l is known to
    // be a list.
    auto pointOf = [&](size_t i) {
        const int index = l->at(i).toInt();
        return index >= 0 && index < 24 ? translation[static_cast<size_t>(index)] : -1;
    };
    bool played = false;
    if (l && l->size() == 2) {
        const int orig = pointOf(0), dest = pointOf(1);
        // Only a move needs the origin, which must be selected first because onPlayMobile() takes
        // just the destination. Placing and removing use the second entry alone.
        if (currentTrilhaMode == TrilhaGameMode::MOVE_PIECES) {
            if (setCurrentSelected(orig, currentPlayer))
                played = onPlayMobile(std::to_string(dest), currentPlayer);
        } else {
            played = onPlayMobile(std::to_string(dest), currentPlayer);
        }
    } else {
        log().info("No play found at {}", TrilhaGameModes::text(currentTrilhaMode));
    }
    if (!played) automaticPlay();
}

// Fallback without a search: it tries points in search-index order, ring by ring from the left
// midpoint (7, 1, 5, ...), and lets onPlayMobile() referee.
void TrilhaSystem::automaticPlay() {
    const std::string bot = currentPlayer;
    const auto& order = TrilhaBoard::translation();
    switch (currentTrilhaMode) {
        case TrilhaGameMode::PLACE_PIECES:
            for (int p : order)
                if (!isPieceOnBorad(p)) {
                    onPlayMobile(std::to_string(p), bot);
                    return;
                }
            break;
        case TrilhaGameMode::REMOVE_PIECES:
            // No test of the owner or of mills here: a refused point returns false and the loop
            // goes on to the next.
            for (int p : order)
                if (onPlayMobile(std::to_string(p), bot)) return;
            break;
        case TrilhaGameMode::MOVE_PIECES: {
            const std::vector<int> mine = playerPieces[bot];
            // With exactly three pieces left a piece may go to any free point; otherwise only to a
            // neighbour, so from point 1 just 5 and 7 are tried.
            const bool flying = mine.size() == 3;
            for (int from : mine)
                for (int p : order) {
                    if (isPieceOnBorad(p) || (!flying && !TrilhaBoard::areNeighbours(from, p))) continue;
                    setCurrentSelected(from, bot);
                    if (onPlayMobile(std::to_string(p), bot)) return;
                }
            break;
        }
    }
    log().warn("The Trilha bot has no play at {}", TrilhaGameModes::text(currentTrilhaMode));
}

// ---------------------------------------------------------------------- resuming

bool TrilhaSystem::refresh() {
    const auto& charPos = TrilhaBoard::charPos();
    bool sound = (currentPlayer == "SOUTH" || currentPlayer == "NORTH") && numberOfPlays >= 0 &&
                 positions == std::vector<std::string>{"SOUTH", "NORTH"};
    int onBoard = 0;
    for (int v : boardInfo) {
        sound = sound && v >= 0 && v <= 2;
        onBoard += v != 0 ? 1 : 0;
    }
    int listed = 0, placed = 0;
    for (const std::string seat : {"SOUTH", "NORTH"}) {
        for (int p : playerPieces[seat]) {
            // isPoint must come first, as p - 1 indexes charPos. Each listed piece has to lie on a
            // cell holding its seat's value.
            sound = sound && TrilhaBoard::isPoint(p) &&
                    boardInfo[static_cast<size_t>(charPos[size_t(p - 1)])] == valueOf(seat);
            ++listed;
        }
        sound = sound && playerPieces[seat].size() + playerRemovedPieces[seat].size() <= 9;
        placed += static_cast<int>(playerPieces[seat].size() + playerRemovedPieces[seat].size());
    }
    // Every play of the first eighteen placed a piece, on the board still or taken off it.
    if (!sound || listed != onBoard || placed != std::min(numberOfPlays, 18)) {
        log().warn("The saved Trilha game cannot be played on");
        return false;
    }
    reopen();
    ended_ = false;
    // Derived from the seat's name, whatever index was saved, so that passTurn() continues from
    // the right seat.
    currentPlayerIndex = currentPlayer == "SOUTH" ? 0 : 1;
    tellResumedSeats(nickPerPosition["SOUTH"], facts_.avatar(), nickPerPosition["NORTH"], facts_.botPicture(1));
    // Moves the start back by the time already played: an elapsedTime of 60000 puts it 60000 ms
    // before now.
    tell("setMatchStartTime", {pf::Value((double(now())) - elapsedTime)});
    // Play 18 is the last placement, so 17 plays resume in placing and 18 in moving. A pending
    // removal below replaces only currentTrilhaMode; lastTrilhaMode keeps the phase beneath it.
    currentTrilhaMode = lastTrilhaMode =
        numberOfPlays >= 18 ? TrilhaGameMode::MOVE_PIECES : TrilhaGameMode::PLACE_PIECES;
    tell("showPiecesOnDrawer", {pf::Value(true), pf::Value(true)});
    auto listOf = [](const std::vector<int>& v) {
        auto l = pf::List::make();
        for (int n : v) l->push(pf::Value(n));
        return pf::Value(l);
    };
    tell("refreshPiecesOnBoard",
         {listOf(playerPieces["SOUTH"]), listOf(playerPieces["NORTH"]), listOf(playerRemovedPieces["SOUTH"]),
          listOf(playerRemovedPieces["NORTH"])});
    // piecesOnBoard is indexed by point number minus one, boardInfo by search index: entry 0,
    // point 1, reads cell 1, and entry 1, point 2, reads cell 5.
    for (int i = 0; i < 24; ++i)
        piecesOnBoard[static_cast<size_t>(i)] = boardInfo[static_cast<size_t>(charPos[size_t(i)])] != 0;
    if (removing) {
        currentTrilhaMode = TrilhaGameMode::REMOVE_PIECES;
        tell(currentPlayer == myPlayer ? "playerCanRemovePiece" : "opponentMill");
    }
    tell("refreshCurrentPlayer", {pf::Value(currentPlayer)});
    tell("showNewPlayTimeTrilha", {pf::Value(-1), pf::Value(currentPlayer)});
    // announceTurn() is not used here, as its shorter delay would let the bot play before the
    // table has redrawn the match.
    if (currentPlayer != myPlayer) after(RESUMED_BOT_DELAY_MS, [this] { playBot(); });
    return true;
}

}  // namespace zt
