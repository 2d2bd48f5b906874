/*
 * Takes a game from its set-up through its turns to its end, and brings a saved one back. The
 * set-up asks for the level, then offers the colours, and the chosen colour creates the board.
 * From there nextPlayer closes each turn: it charges the time, tests for the end and hands over to
 * the other side. currentColor and currentPosition have to change together, since refresh refuses
 * a save in which they disagree. The end reaches the table as a map made by endRecord.
 */
#include <cctype>

#include "chess/system/ChessBotCodec.h"
#include "chess/system/ChessSystem.h"
#include "utils/Logger.h"
#include "utils/Random.h"

namespace zt {

// ---------------------------------------------------------------------- set-up

void ChessSystem::onBeginConfirmation() {
    cancelSteps();
    timerPerPlayer = {{"WHITE", 0.0}, {"BLACK", 0.0}};
    notations.clear();
    currentSelectedPosition_ = -1;
    pendingPlay_.reset();
    // The training set-up asks for the level; the bot reads the recorded level when it thinks.
    const uint64_t setUp = ++setUps_;
    std::weak_ptr<Record> weak = weak_from_this();
    // If the set-up starts twice before a level is chosen, setUps_ is 2 while the first callback
    // still holds 1, so only the second one goes on.
    facts_.askBotLevel([this, weak, setUp](int) {
        auto keep = weak.lock();
        if (keep && setUp == setUps_) onLevelChosen();
    });
}

void ChessSystem::onLevelChosen() {
    if (table_.expired()) return;
    tell("hideBotsButton");
    tell("beginConfirmation");
}

void ChessSystem::initGameWithColorPiecesChoosed(bool choosedWhitePieces, bool) {
    // A controller made by the saved-game reader has no random source until setRandom is called,
    // and the new board needs one.
    if (!random_) return;
    // A bot move still waiting from the previous board must not be played on the new one.
    cancelSteps();
    // A new board starts its own notation, whatever came before it.
    notations.clear();
    board = std::make_shared<Board>();
    board->initBoard(choosedWhitePieces, *random_);
    board->gen();
    currentSelectedPosition_ = -1;
    colourSetUp(choosedWhitePieces, true);
    tell("setColor", {pf::Value(choosedWhitePieces)});
    // White opens, so with the user on black the first move is the bot's.
    if (!choosedWhitePieces) after(FIRST_BOT_MOVE_DELAY_MS, [this] { playBot(); });
}

int ChessSystem::northBot() const {
    const auto it = botsToUse.find("NORTH");
    return it == botsToUse.end() ? BOT_INDEX : it->second;
}

// Asks the table which bot sits where. A seat missing from the answer gets no entry, and an answer
// that is not a map leaves the set empty.
void ChessSystem::drawBotsToUse() {
    botsToUse.clear();
    const pf::Value drawn = tell("getMapByPositionOfOfflineBotsIndex");
    if (const auto map = drawn.map())
        for (const char* seat : {"WEST", "NORTH", "EAST"})
            if (map->contains(seat)) botsToUse[seat] = map->get(seat).toInt();
}

void ChessSystem::colourSetUp(bool userWhite, bool announce, bool drawBots) {
    // Has to be read before the names are filled in at the end of this method: an empty map marks
    // the first set-up of this controller.
    const bool first = nickPerColor.empty();
    if (first) {
        nickPerPosition["SOUTH"] = facts_.alias();
        tell("enterPlayer", {pf::Value("SOUTH"), pf::Value(facts_.alias()), pf::Value(facts_.avatar())});
    }
    if (drawBots) drawBotsToUse();
    // A restored later game keeps the bot nick its colours were given.
    const std::string savedBot = userWhite ? "BLACK" : "WHITE";
    if (!drawBots && nick_.empty() && nickPerColor.count(savedBot)) nick_ = nickPerColor[savedBot];
    // The bot of the first game keeps its nick and picture at this table.
    if (gamePlayed == 0 || nick_.empty()) {
        nick_ = facts_.nick(northBot());
        avatar_ = facts_.botPicture(northBot());
    }
    currentColor = "WHITE";
    currentPosition = userWhite ? "SOUTH" : "NORTH";
    botColor = userWhite ? "BLACK" : "WHITE";
    nickPerPosition["NORTH"] = facts_.nick(northBot());
    if (first && gamePlayed == 0)
        tell("enterPlayer", {pf::Value("NORTH"), pf::Value(nick_), pf::Value(avatar_)});
    if (announce) tell("setCurrentPlayer2", {pf::Value(currentPosition), pf::Value(PLAYER_MAX_TIME)});
    // Both colours are written at each set-up, so the names follow when the user changes colour
    // between games.
    nickPerColor[otherColor(botColor)] = facts_.alias();
    nickPerColor[botColor] = nick_;
}

void ChessSystem::playerInitTime() {
    // Marks the start of the turn. nextPlayer charges the time since this mark to the colour in
    // turn.
    initPlayTime_ = timers_ ? double(timers_->now()) : 0;
}

void ChessSystem::enterPlayer(const std::string& seat, const std::string& nick, const pf::Value&) {
    // Names for other seats are dropped, as chess uses only these two.
    if (seat == "SOUTH" || seat == "NORTH") nickPerPosition[seat] = nick;
}

void ChessSystem::onUserMessage(const std::string& text, bool) {
    tell("userMessage", {pf::Value(facts_.alias()), pf::Value(text), pf::Value("SOUTH")});
}

// ---------------------------------------------------------------------- turns

double ChessSystem::remaining(const std::string& colour) const {
    const auto it = timerPerPlayer.find(colour);
    const double used = it == timerPerPlayer.end() ? 0 : it->second;
    // A colour without an entry has used nothing. With 600000 used, 1200000 remain; a colour over
    // the limit gets 0, never a negative time.
    return used >= PLAYER_MAX_TIME ? 0 : PLAYER_MAX_TIME - used;
}

// Closes the turn of the move just made. The time is charged before the end test because endRecord
// reports what remains. Colour and seat change only when the game goes on, so after a final move
// currentColor is still the side that made it.
void ChessSystem::nextPlayer() {
    const double now = timers_ ? double(timers_->now()) : 0;
    timerPerPlayer[currentColor] += now - initPlayTime_;
    if (checkEndGame()) return;
    if (board->in_check(board->side)) tell("check", {pf::Value(false)});
    currentColor = otherColor(currentColor);
    currentPosition = currentPosition == "SOUTH" ? "NORTH" : "SOUTH";
    tell("setCurrentPlayer2", {pf::Value(currentPosition), pf::Value(remaining(currentColor))});
    // The next turn starts at the very instant that closed this one, so no time falls between the
    // two.
    initPlayTime_ = now;
    if (currentColor == botColor) after(BOT_MOVE_DELAY_MS, [this] { playBot(); });
}

// ---------------------------------------------------------------------- the end

pf::MapPtr ChessSystem::endRecord(const std::string& type, const std::string& winner,
                                  const std::string& looser, const std::string* cause) {
    auto r = pf::Map::make();
    r->put("END_TYPE", pf::Value(type));
    r->put("WINNER", pf::Value(winner));
    if (type != "MATE") r->put("LOOSER", pf::Value(looser));
    // A null cause leaves the key out, while an empty cause is sent as an empty text.
    if (cause) r->put("CAUSE", pf::Value(*cause));
    r->put("BLACK_TIME", pf::Value(remaining("BLACK")));
    r->put("WHITE_TIME", pf::Value(remaining("WHITE")));
    return r;
}

// Describes the end of the game, or gives null while it goes on. Both the end test and
// onNeedEndGame ask it, so the two agree on the result.
pf::MapPtr ChessSystem::getStatus() {
    const std::string none;
    if (forceDraw_) {
        // The flag counts once; left set, it would turn the next game into a draw as well.
        forceDraw_ = false;
        return endRecord("DRAW", "", "", &none);
    }
    if (!board) return nullptr;
    const std::string status = board->getStatus();
    if (status.empty()) return nullptr;
    // In a status like "0-1 {abc}" the brace is found at 3, so the cause starts at 5 and is 9 - 3
    // - 3 = 3 characters long. Without braces the whole text is the result and the cause is empty.
    const size_t brace = status.find(" {");
    const std::string result = status.substr(0, brace);
    const std::string cause =
        brace == std::string::npos ? std::string() : status.substr(brace + 2, status.size() - brace - 3);
    if (result == "0-1" || result == "1-0") {
        // Set for a decided game only; checkEndGame clears it before asking and reads it
        // afterwards to tell a win from a loss.
        winnerColor_ = result == "0-1" ? "BLACK" : "WHITE";
        return endRecord("MATE", nickPerColor[winnerColor_], "", nullptr);
    }
    return endRecord("DRAW", "", "", &cause);
}

pf::MapPtr ChessSystem::abandonRecord() {
    const std::string cause = "abandon";
    // The colour in turn counts as the one who gives up, and the other colour wins.
    return endRecord("ABANDON", nickPerColor[otherColor(currentColor)], nickPerColor[currentColor], &cause);
}

bool ChessSystem::checkEndGame() {
    // Back at ply 0, gen replaces the move list of the position before the move with that of the
    // position now on the board.
    board->ply = 0;
    board->gen();
    winnerColor_.clear();
    const pf::MapPtr record = getStatus();
    if (!record) return false;
    // The user's result goes by colour, never by name: a user whose nick is the bot's
    // (or has "bot" in it) wins and loses as himself.
    const bool userWon = !winnerColor_.empty() && winnerColor_ != botColor;
    // A draw is told through iLost too, with false; a lost game sends true.
    if (userWon)
        tell("iWon");
    else
        tell("iLost", {pf::Value(record->get("END_TYPE").toText() != "DRAW")});
    tell("setEndedMatch", {pf::Value(true)});
    // Being a step, the panel is dropped when cancelSteps runs before it shows.
    after(END_PANEL_DELAY_MS, [this, record] { tell("endMatch", {pf::Value(record)}); });
    return true;
}

// Closes the match. A result on the board or an agreed draw comes first; a game still undecided
// counts as abandoned. gamePlayed rises here, and from then on colourSetUp keeps the bot's nick.
void ChessSystem::onNeedEndGame() {
    pf::MapPtr record = getStatus();
    if (!record) record = abandonRecord();
    ++gamePlayed;
    tell("setEndedMatch", {pf::Value(false)});
    tell("endGame", {pf::Value(record)});
}

void ChessSystem::fallenKing() {
    if (!board) return;
    // Stops a bot move still on its way from being played after the end.
    cancelSteps();
    const pf::MapPtr record = abandonRecord();
    tell("iLost", {pf::Value(true)});
    tell("endMatch", {pf::Value(record)});
}

void ChessSystem::offerDraw() {
    if (!board) return;
    // Here the offer is refused in the name of the other colour and the game goes on untouched; in
    // other environments the draw is taken at once.
    if (facts_.env() == "prod") {
        const std::string nick = nickPerColor[otherColor(currentColor)];
        const pf::Value text = tell("getString", {pf::Value("drawRejected"), pf::Value(nick)});
        // Without a usable text from the table the key itself is shown.
        const std::string shown = text.isText() && !text.text().empty() ? text.text() : "drawRejected";
        tell("errorMessage", {pf::Value(shown)});
        return;
    }
    cancelSteps();
    // The record is shown now; the flag reports the draw again when the panel closes.
    forceDraw_ = true;
    const std::string none;
    tell("iLost", {pf::Value(false)});
    tell("endMatch", {pf::Value(endRecord("DRAW", "", "", &none))});
}

void ChessSystem::onEndGame() {
    onBeginConfirmation();
}

void ChessSystem::onPropagableAction(const std::string& action, const pf::Value&) {
    if (action == "quit") {
        cancelSteps();
        // From here begun() is false, and playBot and makeBotMove return at once.
        board.reset();
    } else if (action == "onEndGame") {
        onBeginConfirmation();
    }
}

// ---------------------------------------------------------------------- resuming

bool ChessSystem::refresh() {
    // The seat in turn is the one of the colour in turn, and the moves lead to the board shown.
    const bool colours = (botColor == "WHITE" || botColor == "BLACK") &&
                         (currentColor == "WHITE" || currentColor == "BLACK") &&
                         currentPosition == (currentColor == botColor ? "NORTH" : "SOUTH");
    // The null and soundness tests come before the replay, which reads the board's moves. As for
    // the colours, with the bot on black and white in turn the seat must be "SOUTH".
    if (!board || !board->isSound() || !colours || !ChessBotCodec::replaysTo(*board)) {
        log().warn("The saved chess game cannot be played on");
        return false;
    }
    // colourSetUp below gives the turn to white, so the saved turn is kept here and put back
    // afterwards.
    const std::string position = currentPosition;
    const std::string colour = currentColor;
    tell("setGameBegan", {pf::Value(true)});
    tell("enterPlayer",
         {pf::Value("SOUTH"), pf::Value(nickPerPosition["SOUTH"]), pf::Value(facts_.avatar())});
    // The saved seats' bots sit again (a save of older shape has none: its bot index stands in).
    const std::string northNick =
        nickPerPosition.count("NORTH") ? nickPerPosition["NORTH"] : facts_.nick(northBot());
    tell("enterPlayer", {pf::Value("NORTH"), pf::Value(northNick), pf::Value(facts_.botPicture(northBot()))});
    tell("allPlayersLoaded");
    colourSetUp(userIsWhite(), false, false);
    tell("setColor", {pf::Value(userIsWhite())});
    // The start is moved into the past: at 100000 with 30000 elapsed, the match counts as started
    // at 70000.
    tell("setMatchStartTime", {pf::Value((timers_ ? double(timers_->now()) : 0) - elapsedTime)});

    tell("cleanPieces");
    // Each piece on the board strikes the first entry of its letter from its colour's full set;
    // what is left was taken, and goes to the captured rows in the set's order.
    std::string whites = "PPPPPPPPRNBQKBNR";
    std::string blacks = "pppppppprnbqkbnr";
    for (int s = 0; s < 64; ++s) {
        const std::string letter = board->getPieceAt(s);
        if (letter.empty()) continue;
        tell("refreshBoard", {pf::Value(letter), pf::Value(s)});
        // Upper case is white. The cast is needed because isupper is undefined for negative char
        // values.
        std::string& set = std::isupper(static_cast<unsigned char>(letter[0])) ? whites : blacks;
        const size_t at = set.find(letter[0]);
        // Blanking the entry makes the next find go further: the first white rook strikes index 8,
        // the second index 15. A letter with no entry left strikes nothing.
        if (at != std::string::npos) set[at] = ' ';
    }
    for (const std::string& set : {whites, blacks})
        for (char c : set)
            if (c != ' ') tell("refreshCaptured", {pf::Value(std::string(1, c))});

    currentPosition = position;
    currentColor = colour;
    for (const std::string& n : notations) tell("onMoveNotation", {pf::Value(n)});
    board->ply = 0;
    board->gen();
    // A game saved after its last move ends again: its end panel was still to come.
    if (!board->getStatus().empty()) {
        checkEndGame();
        // Still a success: the table has been redrawn, and the end panel follows as a delayed
        // step.
        return true;
    }
    tell("setCurrentPlayer2", {pf::Value(currentPosition), pf::Value(PLAYER_MAX_TIME)});
    if (currentPosition == "NORTH") after(RESTORED_BOT_MOVE_DELAY_MS, [this] { playBot(); });
    return true;
}

}  // namespace zt
