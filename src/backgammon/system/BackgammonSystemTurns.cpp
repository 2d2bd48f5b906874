/*
 * Runs the match from seating the players to the final score. A new game starts with a roll-off,
 * whose two dice become the winner's first roll; after that a move goes through playMove to
 * nextCurrentPlayer, which ends the game, passes the turn or lets the same side go on. The dice
 * lists also tell the phase: both empty before the roll-off, one entry in lastPlayedDices while
 * the bot's die is due, and availableDices filled from then until the game ends. The referee's
 * state and the screen's messages must change together, with a safe point after the state is
 * complete.
 */
#include <algorithm>
#include <cstdlib>

#include "backgammon/system/BackGammonLogger.h"
#include "backgammon/system/BackgammonError.h"
#include "backgammon/system/BackgammonSystem.h"
#include "game/DIVUUser.h"
#include "utils/Logger.h"

namespace zt {

namespace {
Logger& turnsLog() {
    static Logger& l = Logger::getLogger("backgammon::BackgammonSystem");
    return l;
}
constexpr const char* SOUTH = BackgammonTable::SOUTH;
constexpr const char* NORTH = BackgammonTable::NORTH;
}  // namespace

void BackgammonSystem::onBeginConfirmation() {
    tell("createBotDifficultyDialog");
}

void BackgammonSystem::onFillWithBots(int level) {
    if (level < 1 || level > 3) {
        turnsLog().warn("BackgammonSystem: bot level " + std::to_string(level) +
                        " is none of 1..3; 1 is played");
        level = 1;
    }
    // A new match: nothing of the last one may land on it.
    cancelSteps();
    // cancelSteps stops the timers but leaves the recorded step in place, so the record is cleared
    // separately.
    pendingStep.clear();
    pendingMove.clear();
    botLevel = level;
    startPlayersConfig(level);
    doStartGame();
}

void BackgammonSystem::startPlayersConfig(int level) {
    botsToUse = {{NORTH, facts_.bot()}};
    players.clear();
    // Seats follow the order of positions, South first, which is why currentPlayer is 0 for South
    // and 1 for North elsewhere.
    for (const auto& side : positions) {
        BackgammonPlayerPtr seat;
        if (side == SOUTH) {
            // The user record seats the user; without one, the app's facts do.
            const std::string alias = user ? user->alias : facts_.alias();
            const std::string avatar = user ? user->avatar : facts_.avatar();
            seat = std::make_shared<BackgammonPlayer>(this, false, side, alias, avatar, level);
        } else {
            const int index = botsToUse[side];
            seat = std::make_shared<BackgammonPlayer>(this, true, side, facts_.nick(index),
                                                      facts_.botPicture(index), level);
        }
        players.push_back(seat);
        tell("enterPlayer", {side, seat->nick, seat->avatar});
    }
}

void BackgammonSystem::doStartGame() {
    table = std::make_shared<BackgammonTable>(false, true);
    table->setHasGameBegun(true);
    // Both dice lists must be empty here, since rollSweepstakeDice accepts the user's die on no
    // other condition than an open game, South to move and two empty lists.
    lastPlayedDices.clear();
    availableDices.clear();
    currentMatchTurn = 0;
    currentPlayer = 0;
    for (const auto& piece : table->getPieces())
        tell("createPiece", {BackgammonTable::getColorWithPosition(piece->position), piece->posIdx, myColor});
    tell("sweepstakePlayer", {SOUTH});
    tell("clearHighlights");
    tell("setCurrentPlayer", {SOUTH});
    table->setCurrentPosition(std::string(SOUTH));
    tell("showBoardNumbers", {true});
    tell("beginDistribution2");
}

// ---------------------------------------------------------------------- roll-off

void BackgammonSystem::rollSweepstakeDice() {
    // After the user's die lastPlayedDices is no longer empty, and after the roll-off
    // availableDices stays filled even when its dice are used, so a second roll-off die in the
    // same game is refused.
    if (!gameInProgress() || sideToMove() != SOUTH || !availableDices.empty() || !lastPlayedDices.empty())
        return refuse("a roll-off die out of turn");
    beginGameRollDice();
}

void BackgammonSystem::beginGameRollDice() {
    const int value = randomDice();
    lastPlayedDices = {value};
    tell("rollDiceSweepstake", {value, 1, BackgammonTable::WHITE, true});
    tell("sweepstakePlayer", {NORTH});
    tell("clearHighlights");
    tell("setCurrentPlayer", {NORTH});
    // The side changes before the safe point, so the save holds one die with North to move, the
    // state from which resumeBot schedules the bot's die again.
    table->setCurrentPosition(std::string(NORTH));
    safePoint();
    botStep("sweepstake", SWEEPSTAKE_DELAY_MS);
}

void BackgammonSystem::botSweepstake() {
    if (!gameInProgress() || sideToMove() != NORTH || lastPlayedDices.size() != 1) return;
    const int value = randomDice();
    lastPlayedDices.push_back(value);
    tell("rollDiceSweepstake", {value, 2, BackgammonTable::BLACK, true});
    const int user = lastPlayedDices[0];
    // A tie, such as 4 and 4, clears both dice and gives the throw back to South. The lists are
    // then as doStartGame left them, and the roll-off can be repeated.
    if (user == value) {
        lastPlayedDices.clear();
        tell("sweepstakePlayer", {SOUTH});
        tell("clearHighlights");
        tell("setCurrentPlayer", {SOUTH});
        table->setCurrentPosition(std::string(SOUTH));
        safePoint();
        return;
    }
    const std::string winner = user > value ? SOUTH : NORTH;
    // The roll-off dice are played as the winner's first roll: with 5 for the user and 3 for the
    // bot, South starts with a 5 and a 3. Ties have left above, so a game does not open with
    // doubles.
    registerAvailabeDices();
    tell("setCurrentPlayer", {winner});
    table->setCurrentPosition(winner);
    tell("playerSweepstaked", {winner});
    currentPlayer = winner == SOUTH ? 0 : 1;
    tell("clearHighlights");
    safePoint();
    // When South wins nothing is scheduled; the referee waits for the move the screen sends.
    if (winner == NORTH) callAI();
}

// ---------------------------------------------------------------------- rolls

void BackgammonSystem::registerAvailabeDices() {
    availableDices.clear();
    if (lastPlayedDices.size() != 2) throw BackgammonError("registerAvailabeDices: no roll");
    const int a = lastPlayedDices[0];
    const int b = lastPlayedDices[1];
    // Doubles give four dice: 3-3 becomes four 3s with ids 1, 1, 2, 2, while 5-2 becomes a 5 with
    // id 1 and a 2 with id 2. The id tells the screen which of the two dice it shows was used.
    if (a == b) {
        for (int id : {1, 1, 2, 2}) availableDices.push_back(std::make_shared<BackgammonDice>(a, id));
    } else {
        availableDices.push_back(std::make_shared<BackgammonDice>(a, 1));
        availableDices.push_back(std::make_shared<BackgammonDice>(b, 2));
    }
}

bool BackgammonSystem::isEveryDiceEqual() const {
    // Judges the throw and not what is left of it, so it stays true while doubles are being
    // played. lastPlayedDices must therefore keep its values until the next throw.
    return lastPlayedDices.size() == 2 && lastPlayedDices[0] == lastPlayedDices[1];
}

void BackgammonSystem::rollDices() {
    // The roll-off is not over, or dice of this roll are still to be played: nothing to throw.
    if (!gameInProgress() || sideToMove() != SOUTH || availableDices.empty() || getNumAvailableDices() > 0)
        return refuse("a roll out of turn");
    const int a = randomDice();
    const int b = randomDice();
    tell("rollBothDices", {a, b, BackgammonTable::getColorWithPosition(SOUTH)});
    lastPlayedDices = {a, b};
    // Reads lastPlayedDices, so the throw has to be stored first.
    registerAvailabeDices();
    currentMatchTurn = 0;
    safePoint();
    // A throw without a legal move would leave the user stuck with unused dice, which also block
    // the next roll; nextCurrentPlayer passes the turn instead.
    if (!sideHasMove()) nextCurrentPlayer();
}

void BackgammonSystem::rollBothDices(int, int, const std::string&) {
    // The referee throws the dice itself and tells the table; the table never sends this back.
    throw BackgammonError("Quando esta chegando aqui???");
}

// ---------------------------------------------------------------------- moves

void BackgammonSystem::onMoveMobile(int source, int target) {
    // The screen moves only the user's pieces; a move while the bot plays is stale.
    if (gameInProgress() && sideToMove() != SOUTH) return refuse("a move out of turn");
    playMove(source, target, false);
}

void BackgammonSystem::onBearOffPieceMobile(int source, int target) {
    if (gameInProgress() && sideToMove() != SOUTH) return refuse("a bear-off out of turn");
    playMove(source, target, true);
}

// Finds the die the move needs, lets the table judge it, and only then changes the board, marks
// the die, tells the screen and moves the game on. A bear-off from outside the home points throws,
// while the other rejected moves return false.
bool BackgammonSystem::playMove(int source, int target, bool bearOff) {
    if (!gameInProgress()) return false;
    const std::string side = sideToMove();
    // North bears off from 19 upwards and South from 6 downwards.
    if (bearOff && ((side == NORTH && source < 19) || (side == SOUTH && source > 6)))
        throw BackgammonError("wrong bear off piece pos: " + std::to_string(source) + ", position: " + side);
    if (availableDices.empty()) {
        refuse("a move before the roll-off ended");
        return false;
    }
    // The die the move names: from the bar the entry point, otherwise the distance.
    const int die =
        source == BackgammonTable::BAR ? (side == NORTH ? target : 25 - target) : std::abs(target - source);
    auto dieIt = std::find_if(availableDices.begin(), availableDices.end(),
                              [die](const auto& d) { return !d->isPlayed() && d->number == die; });
    if (dieIt == availableDices.end()) {
        refuse("no unused die of " + std::to_string(die) + " for " + std::to_string(source) + " to " +
               std::to_string(target));
        return false;
    }
    // The screen names the user's bar 25.
    const int from = (source == 25 && side == SOUTH) ? BackgammonTable::BAR : source;
    BackgammonMovePtr move;
    // The index and die ranges are checked before the table is asked. A BackgammonError from
    // playPiece counts as a refusal; other exceptions go on to the caller.
    if (from >= BackgammonTable::BAR && from <= BackgammonTable::NORTH_OFF && die >= 1 && die <= 6) {
        try {
            move = table->playPiece(side, from, target);
        } catch (const BackgammonError& e) {
            BackGammonLogger::log(std::string("playPiece refused: ") + e.what());
        }
    }
    if (!move) {
        refuse("a move the rules refuse: " + std::to_string(source) + " to " + std::to_string(target));
        return false;
    }
    // The board checks everything before it changes, so a move it throws on leaves all as it was.
    table->doMove(move);
    (*dieIt)->playedTurn = currentMatchTurn;
    const auto last = getLastUsedDice();
    const int dieId = last ? last->id : (*dieIt)->id;
    const std::string color = BackgammonTable::getColorWithPosition(side);
    // The capture is announced before the move that causes it. A piece that captures while
    // entering from the bar sends both capturePiece and rescuePiece.
    if (move->isCapture()) tell("capturePiece", {target});
    if (move->isRescue())
        tell("rescuePiece", {color, target, dieId});
    else if (move->to == BackgammonTable::SOUTH_OFF || move->to == BackgammonTable::NORTH_OFF)
        tell("bearOffPiece", {color, from, dieId});
    else
        tell("movePiece", {from, target, dieId});
    // Saved before the game goes on, because nextCurrentPlayer may end the game and drop the
    // table.
    safePoint();
    nextCurrentPlayer();
    return true;
}

// ---------------------------------------------------------------------- turns

bool BackgammonSystem::sideHasMove() const {
    // Dice are tried one by one, and a single playable die is enough. Doubles need one try, as the
    // values are equal.
    auto values = getAvailableDiceNumbers();
    if (values.empty() || !table) return false;
    if (isEveryDiceEqual()) values.resize(1);
    const std::string side = sideToMove();
    return std::any_of(values.begin(), values.end(),
                       [&](int v) { return !table->getPossibleMoves(side, v).empty(); });
}

void BackgammonSystem::nextCurrentPlayer() {
    // The counter is the order mark written into playedTurn. With 5-2 the first die played gets 0;
    // if the other cannot be played, passTurn marks it 1 and sets the counter back to 0.
    ++currentMatchTurn;
    // Checked before the dice and the screen, so a winning move ends the game even with dice left.
    // endGame drops the table, so nothing may use it afterwards.
    if (table && table->isGameEnded()) {
        endGame();
        currentMatchTurn = 0;
        return;
    }
    // With the screen gone the game stops at this point: no turn is passed and no bot step is
    // scheduled.
    if (screen_.expired() || !table) return;
    if (!sideHasMove()) return passTurn();
    if (sideToMove() == NORTH) callAI();
}

void BackgammonSystem::passTurn() {
    // Dice left now are forfeited: they count as used, so no one plays them later.
    for (const auto& die : availableDices)
        if (!die->isPlayed()) die->playedTurn = currentMatchTurn;
    currentMatchTurn = 0;
    // Worked out from the table's side to move, so it must come before setCurrentPosition changes
    // that side.
    const std::string next = BackgammonTable::otherSide(sideToMove());
    currentPlayer = next == SOUTH ? 0 : 1;
    tell("clearHighlights");
    tell("setCurrentPlayer", {next});
    table->setCurrentPosition(next);
    safePoint();
    if (next == NORTH) return scheduleBotRoll(botLevel == 3 ? BOT_ROLL_DELAY_HARD_MS : BOT_ROLL_DELAY_MS);
    // Asked before South throws: if South has no possible play, the turn goes back to the bot
    // without a roll.
    if (!table->southHasPossiblePlays()) {
        tell("noLegalMoves", {SOUTH});
        passPlayAgain();
    }
}

// Hands the turn straight back to the bot. No dice need forfeiting, since passTurn has just marked
// the leftovers as used.
void BackgammonSystem::passPlayAgain() {
    currentMatchTurn = 0;
    currentPlayer = 1;
    tell("clearHighlights");
    tell("setCurrentPlayer", {NORTH});
    table->setCurrentPosition(std::string(NORTH));
    safePoint();
    scheduleBotRoll(BOT_ROLL_DELAY_MS);
}

// ---------------------------------------------------------------------- the end

void BackgammonSystem::endGame() {
    // The points are read first because resetSystem drops the table.
    const int south = table->getPointsSouth();
    const int north = table->getPointsNorth();
    // This message is still sent after resetSystem, which clears the recorded bot step but cancels
    // no timer. The callback uses nothing of the finished game.
    later(END_GAME_DELAY_MS, [this] { tell("endGame", {pf::Value::null()}); });
    tell("endGameBackgammon", {south, north});
    // Equal points count as a loss for the user.
    tell(south > north ? "iWon" : "iLost");
    resetSystem();
}

void BackgammonSystem::resetSystem() {
    pendingStep.clear();
    pendingMove.clear();
    players.clear();
    table.reset();
    positions = {SOUTH, NORTH};
    currentPlayer = 0;
    myColor = BackgammonTable::WHITE;
    lastPlayedDices.clear();
    availableDices.clear();
    currentMatchTurn = 0;
}

void BackgammonSystem::onEndGame() {
    tell("drawBotsButton");
}

void BackgammonSystem::onEndMatch() {
    // A draw of 0.5 gives 5.5 and goes on, while 0.7 gives 7.7 and stops. The random source is not
    // touched when no game is on or the user has the pass.
    if (!gameInProgress() || facts_.hasPass() || draw() * 11 >= 7) return;
    later(INTERSTITIAL_DELAY_MS, [this] {
        // Looked up when the timer fires, and skipped if no handler is set by then.
        if (facts_.showInterstitial) facts_.showInterstitial([] {});
    });
}

void BackgammonSystem::onPropagableAction(const std::string& action, const pf::Value&) {
    // The table sends "quit" as it closes: no step of this referee may reach the next table. The
    // pending bot step stays recorded, so the match saved on leaving resumes it.
    if (action != "quit") return;
    cancelSteps();
}

void BackgammonSystem::onUserMessage(const std::string& text, bool) {
    // The referee's user record speaks, as the server names the sender (a restore may bring a new one).
    const std::string alias = user ? user->alias : facts_.alias();
    tell("userMessage", {alias, text, SOUTH});
}

void BackgammonSystem::quit() {
    cancelSteps();
    // Sent before the links are dropped, as the message needs the screen.
    tell("close");
    screen_.reset();
    ownedScreen_.reset();
}

void BackgammonSystem::refuse(const std::string& why) {
    turnsLog().warn("BackgammonSystem refused " + why);
    tell("errorMessage", {INVALID_PLAY});
    // An error while redrawing is logged and kept here, so refusing a move does not itself fail in
    // the caller. Without a table redraw sends nothing.
    try {
        redraw();
    } catch (const std::exception& e) {
        turnsLog().exception(LogMessage("BackgammonSystem could not redraw the table"), e);
    }
}

}  // namespace zt
