/*
 * Takes a training game from set-up through its turns to the end report, and redraws a saved one.
 * gameSetUp makes a board with unnamed seats, the chosen level comes in by onFillWithBots, and
 * colourSetUp names the seats and lets a white bot open. After that nextPlayer either ends the
 * game or passes the turn, to the bot through a delayed playBot or to the user by showing his
 * captures. currentColor and currentPosition have to change together.
 */
#include "damas/system/DamasSystem.h"
#include "utils/Logger.h"

namespace zt {

using damas::Checkers;
using damas::Coordinate;

// ---------------------------------------------------------------------- set-up

int DamasSystem::depthOfLevel(int level) {
    switch (level) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 3:
            return 4;
        // Zero marks an unknown level; onFillWithBots then keeps the depth it has.
        default:
            return 0;
    }
}

void DamasSystem::gameSetUp(bool userIsWhite, bool vsBot) {
    // Steps still waiting from the last game, such as a bot move or an end report, would otherwise
    // run on the new board.
    cancelSteps();
    myPlayerIsWhite = userIsWhite;
    againstBot = vsBot;
    ended_ = false;
    currentColor = "WHITE";
    currentPosition = "SOUTH";
    lastPosition = -1;
    // White opens, so the engine starts with player 1 when the user is white and with player 2,
    // the bot, when he is black.
    game = std::make_shared<Checkers>(userIsWhite ? Checkers::PLAYER_ONE : Checkers::PLAYER_TWO);
    nickPerColor.clear();
    // Empty nicks make begun() false until colourSetUp names the seats, and an empty nickPerColor
    // tells it that the bot is still to be seated.
    nickPerPosition.clear();
}

void DamasSystem::onBeginConfirmation(bool userIsWhite, bool vsBot) {
    // The set-up comes before the question, because it clears the seats that the answer fills in.
    gameSetUp(userIsWhite, vsBot);
    // The training set-up asks for the level itself.
    facts_.askBotLevel(forThisSetUp([this](int level) { onFillWithBots(level); }));
}

void DamasSystem::onFillWithBots(int level) {
    const int depth = depthOfLevel(level);
    if (depth > 0)
        searchDepth = depth;
    else
        log().warn("onFillWithBots: unknown level {}, the depth stays {}", level, searchDepth);
    if (!game) gameSetUp(myPlayerIsWhite, true);
    colourSetUp(myPlayerIsWhite, againstBot);
    tell("setColor", {pf::Value(myPlayerIsWhite)});
}

void DamasSystem::selectBotLevel(int) {
    tell("hideBotsButton");
}

void DamasSystem::colourSetUp(bool userIsWhite, bool vsBot) {
    nickPerPosition["SOUTH"] = facts_.alias();
    if (userIsWhite)
        tell("enterPlayer", {pf::Value("SOUTH"), pf::Value(facts_.alias()), pf::Value(facts_.avatar())});
    // A new bot for every game, drawn by the table for the seats.
    botsToUse = drawSeatBots(1);
    // Read before the colours are filled in below, so that choosing a level again without a new
    // gameSetUp does not seat the bot twice.
    const bool first = nickPerColor.empty();
    currentPosition = userIsWhite ? "SOUTH" : "NORTH";
    // The draw above has to come first, since setBotColour names the bot from botsToUse.
    if (vsBot) setBotColour(userIsWhite ? "BLACK" : "WHITE");
    if (first)
        tell("enterPlayer",
             {pf::Value("NORTH"), pf::Value(botNick()), pf::Value(facts_.botPicture(botsToUse["NORTH"]))});
    tell("setCurrentPlayer", {pf::Value(currentPosition)});
    nickPerColor[userColour()] = facts_.alias();
    nickPerColor[otherColor(userColour())] = botNick();
}

void DamasSystem::setBotColour(const std::string& colour) {
    botColor = colour;
    checkersBot = std::make_shared<damas::CheckersBot>();
    nickPerPosition["NORTH"] = botNick();
    if (colour == "WHITE") playBot();  // the bot opens the game
}

std::string DamasSystem::botNick() const {
    const auto it = botsToUse.find("NORTH");
    return facts_.nick(it == botsToUse.end() ? 1 : it->second);
}

std::string DamasSystem::userNick() const {
    const auto it = nickPerPosition.find("SOUTH");
    return it == nickPerPosition.end() ? facts_.alias() : it->second;
}

// Other seats are ignored. A nick for SOUTH changes what userNick gives as the winner, while
// botNick goes on reading the drawn bot.
void DamasSystem::enterPlayer(const std::string& seat, const std::string& nick, const pf::Value&) {
    if (seat == "SOUTH" || seat == "NORTH") nickPerPosition[seat] = nick;
}

void DamasSystem::onUserMessage(const std::string& text, bool) {
    tell("userMessage", {pf::Value(facts_.alias()), pf::Value(text), pf::Value("SOUTH")});
}

void DamasSystem::offerDraw() {
    // The bot declines every offer.
    const std::string nick = nickPerColor[otherColor(currentColor)];
    const pf::Value text = tell("getString", {pf::Value("drawRejected"), pf::Value(nick)});
    tell("errorMessage", {pf::Value(text.isText() && !text.text().empty() ? text.text() : "drawRejected")});
}

// ---------------------------------------------------------------------- turns

void DamasSystem::nextPlayer() {
    // The end test comes first, so a finished game keeps the seat and colour of its last mover and
    // no bot turn is scheduled.
    if (checkEndGame()) return;
    currentColor = otherColor(currentColor);
    currentPosition = currentPosition == "SOUTH" ? "NORTH" : "SOUTH";
    tell("setCurrentPlayer", {pf::Value(currentPosition)});
    if (currentPosition == "NORTH")
        after(BOT_TURN_DELAY_MS, [this] { playBot(); });
    else
        showUserCaptures(false);
}

void DamasSystem::showUserCaptures(bool continuing) {
    if (!game) return;
    // The opening of a turn asks a copy made for player 1; a running sequence asks the live game,
    // which holds the piece that must go on jumping.
    const auto table =
        continuing
            ? game->getCaptureMoves(1, Coordinate::createEmptyTable(), true)
            : game->deepCopy(Checkers::PLAYER_ONE).getCaptureMoves(1, Coordinate::createEmptyTable(), false);
    tell("showCaptureMoves2", {captureTableValue(table)});
}

// ---------------------------------------------------------------------- the end

pf::MapPtr DamasSystem::getStatus() {
    // A null result means the game is not over; checkEndGame and onNeedEndGame both rely on that.
    if (!game) return nullptr;
    const auto over = game->checkGameOver();
    if (!over) return nullptr;
    auto r = pf::Map::make();
    if (over->draw || !over->victor) {
        r->put("winner", pf::Value(""));
        r->put("END_TYPE", pf::Value("DRAW"));
    } else {
        // The winner goes by side, never by name: a user whose nick has "bot" in it wins as himself.
        r->put("winner", pf::Value(*over->victor == Checkers::PLAYER_ONE ? userNick() : botNick()));
        r->put("END_TYPE", pf::Value("MATE"));
    }
    return r;
}

// Takes the side on turn as the one that left: with currentColor "WHITE", the black nick goes
// under WINNER and the white one under LOOSER.
pf::MapPtr DamasSystem::abandonRecord() {
    auto r = pf::Map::make();
    r->put("WINNER", pf::Value(nickPerColor[otherColor(currentColor)]));
    r->put("END_TYPE", pf::Value("ABANDON"));
    r->put("CAUSE", pf::Value("abandon"));
    r->put("LOOSER", pf::Value(nickPerColor[currentColor]));
    return r;
}

bool DamasSystem::checkEndGame() {
    const pf::MapPtr record = getStatus();
    if (!record) return false;
    // From here on onPlay and playBot refuse to act, during the wait for the report as well.
    ended_ = true;
    // A draw goes out through iLost too, with false; a loss sends true.
    const bool userWon = game->gameOver && game->gameOver->victor == Checkers::PLAYER_ONE;
    if (userWon)
        tell("iWon");
    else
        tell("iLost", {pf::Value(record->get("END_TYPE").toText() != "DRAW")});
    after(END_REPORT_DELAY_MS, [this] {
        tell("endMatch");
        onNeedEndGame();
    });
    return true;
}

void DamasSystem::onNeedEndGame() {
    pf::MapPtr record = getStatus();
    if (!record) record = abandonRecord();
    movesStringList.clear();
    tell("endGame", {pf::Value(record)});
}

void DamasSystem::onEndGame() {
    // The next game swaps the colours.
    gameSetUp(!myPlayerIsWhite, true);
    tell("drawBotsButton");
}

void DamasSystem::onPropagableAction(const std::string& action, const pf::Value&) {
    if (action == "quit") {
        quitTable();
    } else if (action == "onEndGame") {
        // The user gets black here whatever he had before, and the level is asked for again.
        onBeginConfirmation(false, true);
    }
}

// ---------------------------------------------------------------------- resuming

bool DamasSystem::refresh() {
    if (!game || !game->isSound() || botColor.empty() || !checkersBot) {
        log().warn("The saved checkers game cannot be played on");
        return false;
    }
    reopen();
    ended_ = false;
    // A resumed table seats its bot with the first bot picture, whichever bot was drawn.
    tellResumedSeats(nickPerPosition["SOUTH"], facts_.avatar(), nickPerPosition["NORTH"], facts_.botPicture(1));
    tell("setColor", {pf::Value(myPlayerIsWhite)});

    const std::vector<int> mine = game->getPiecesPositionRefresh(true, false);
    const std::vector<int> bots = game->getPiecesPositionRefresh(false, false);
    const std::vector<int>& white = myPlayerIsWhite ? mine : bots;
    const std::vector<int>& black = myPlayerIsWhite ? bots : mine;
    auto listOf = [](const std::vector<int>& v) {
        auto l = pf::List::make();
        for (int n : v) l->push(pf::Value(n));
        return pf::Value(l);
    };
    // Fills the list of captured pieces with -1 up to 12 a side: 9 pieces left give 3 entries.
    auto removed = [](size_t left) {
        auto l = pf::List::make();
        for (size_t i = left; i < 12; ++i) l->push(pf::Value(-1));
        return pf::Value(l);
    };
    tell("setBoardPiecesPositions",
         {listOf(white), listOf(black), removed(white.size()), removed(black.size())});
    // Dark squares have a row and column of the same parity: row 0 starts at column 0, row 1 at
    // column 1.
    for (int r = 0; r < Checkers::NUM_ROWS; ++r)
        for (int c = r % 2; c < Checkers::NUM_COLS; c += 2)
            if (game->getCell(r, c).player != Checkers::EMPTY && game->getCell(r, c).king)
                tell("crownPiece", {pf::Value(Coordinate(r, c).boardNumber())});

    // A game saved after its last step ends again: its end report was still to come.
    if (game->checkGameOver()) {
        checkEndGame();
        return true;
    }
    if (game->player == Checkers::PLAYER_ONE) {
        currentPosition = "SOUTH";
        currentColor = userColour();
        tell("setCurrentPlayer", {pf::Value("SOUTH")});
        const bool continuing = game->hadJumpFor(Checkers::PLAYER_ONE) && game->pieceMustPerformJump;
        // In mid-capture the next onPlay brings only the landing square, so the start square has
        // to be restored here.
        if (continuing) lastPosition = game->pieceMustPerformJump->boardNumber();
        showUserCaptures(continuing);
    } else {
        currentPosition = "NORTH";
        currentColor = botColor;
        tell("setCurrentPlayer", {pf::Value("NORTH")});
        after(RESTORED_BOT_DELAY_MS, [this] { playBot(); });
    }
    return true;
}

}  // namespace zt
