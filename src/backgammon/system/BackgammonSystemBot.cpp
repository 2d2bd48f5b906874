/*
 * Plays the bot's side as a chain of timed steps. A roll throws the dice and goes straight on to
 * choosing a move by match level; the choice is recorded and played after a pause through
 * playMove, which leads back here while the bot still has a legal move. The waiting step lives in
 * pendingStep and pendingMove, which are read when the timer fires. Steps check again that the
 * game is on and North is to move, since the state may change during a pause.
 */
#include <algorithm>

#include "backgammon/system/BackGammonLogger.h"
#include "backgammon/system/BackgammonError.h"
#include "backgammon/system/BackgammonSystem.h"
#include "utils/Logger.h"

namespace zt {

namespace {
Logger& botLog() {
    static Logger& l = Logger::getLogger("backgammon::BackgammonSystem");
    return l;
}
}  // namespace

std::vector<BackgammonMovePtr> BackgammonSystem::getPossibleRandomMoves() {
    std::vector<BackgammonMovePtr> candidates;
    if (!gameInProgress()) return candidates;
    auto values = getAvailableDiceNumbers();
    if (values.empty()) return candidates;
    // With doubles the dice left are equal, so one search is enough: after one die of 3-3, the
    // values 3, 3, 3 shrink to 3. A die without a legal move adds nothing, so the result may be
    // shorter than the dice, or empty.
    if (isEveryDiceEqual()) values.resize(1);
    const std::string side = sideToMove();
    for (int value : values)
        if (auto move = table->getRandomMove(side, value, draw()))
            candidates.push_back(std::move(move));
    return candidates;
}

BackgammonMovePtr BackgammonSystem::chooseBotMove() {
    const auto candidates = getPossibleRandomMoves();
    // No candidate means no legal move, the null that callAI answers through nextCurrentPlayer.
    // This test comes before the level is looked at, so a null from the searches below contradicts
    // it and is thrown as an error.
    if (candidates.empty()) return nullptr;
    if (botLevel <= 1)
        return candidates[static_cast<size_t>(Random::toIndex(draw(), static_cast<int>(candidates.size())))];
    const auto values = getAvailableDiceNumbers();
    if (botLevel == 2) {
        auto move = table->getBestMoveBasedOnMove(values);
        if (!move)
            throw BackgammonError(
                "Nao pode ter choosenMove null pois ja verificou que tem um movimento possivel antes... 0");
        return move;
    }
    auto move = table->getBestMoveBasedOnTable(values);
    if (!move)
        throw BackgammonError(
            "Nao pode ter choosenMove null pois ja verificou que tem um movimento possivel antes... 1");
    return move;
}

void BackgammonSystem::callAI() {
    if (!gameInProgress() || sideToMove() != BackgammonTable::NORTH) return;
    BackgammonMovePtr move;
    try {
        move = chooseBotMove();
    } catch (const std::exception& e) {
        // A failed search still answers: the bot plays a random legal move instead.
        botLog().exception(LogMessage("BackgammonSystem: the bot's search failed"), e);
        try {
            const auto candidates = getPossibleRandomMoves();
            if (!candidates.empty()) move = candidates.front();
        } catch (const std::exception& again) {
            // Not even the throw's moves can be judged on this board: the bot's turn ends.
            botLog().exception(LogMessage("BackgammonSystem: the bot has no move it can judge"), again);
            // Passing directly avoids nextCurrentPlayer, which would search the same board for
            // moves again.
            return passTurn();
        }
    }
    if (!move) return nextCurrentPlayer();
    BackGammonLogger::detail([&] { return "bot plays " + move->toString(); });
    const int source = move->from;
    // playMove works out the die from source and target, so a bear-off hands over bearOffTo
    // instead of move->to.
    const int target = move->isBearOff() ? *move->bearOffTo : move->to;
    const bool bearOff = move->isBearOff();
    pendingMove = {source, target, bearOff ? 1 : 0};
    botStep("move", BOT_MOVE_DELAY_MS);
}

void BackgammonSystem::botPlays(int source, int target, bool bearOff) {
    if (!gameInProgress() || sideToMove() != BackgammonTable::NORTH) return;
    bool played = false;
    try {
        played = playMove(source, target, bearOff);
    } catch (const std::exception& e) {
        botLog().exception(LogMessage("BackgammonSystem: the bot's move failed"), e);
    }
    // The bot never keeps the table waiting: a move that did not go through ends its turn.
    if (!played && gameInProgress() && sideToMove() == BackgammonTable::NORTH) passTurn();
}

void BackgammonSystem::scheduleBotRoll(int64_t ms) {
    botStep("roll", ms);
}

void BackgammonSystem::botStep(const std::string& kind, int64_t ms) {
    pendingStep = kind;
    later(ms, [this] { runBotStep(); });
}

void BackgammonSystem::runBotStep() {
    // Copied and cleared before the step runs, because the step may record the next one in the
    // same fields: botRoll ends in callAI, which fills pendingMove. Clearing afterwards would wipe
    // that new step.
    const std::string kind = pendingStep;
    const auto move = pendingMove;
    pendingStep.clear();
    pendingMove.clear();
    if (kind == "sweepstake") return botSweepstake();
    if (kind == "roll") return botRoll();
    if (kind == "move" && move.size() == 3) return botPlays(move[0], move[1], move[2] != 0);
    botLog().error("BackgammonSystem: an unknown bot step \"" + kind + "\"; the bot thinks again");
    callAI();
}

void BackgammonSystem::botRoll() {
    if (!gameInProgress() || sideToMove() != BackgammonTable::NORTH) return;
    const int a = randomDice();
    const int b = randomDice();
    lastPlayedDices = {a, b};
    tell("rollBothDices", {a, b, BackgammonTable::BLACK});
    registerAvailabeDices();
    currentMatchTurn = 0;
    // Saved with the dice thrown and unused; the move chosen next is not part of the save, and
    // resumeBot chooses again from these dice.
    safePoint();
    callAI();
}

}  // namespace zt
