/*
 * Rebuilds the board screen from the referee's state. refresh relinks the seats, turns away a
 * state that cannot be played on, redraws the table message by message and sets the bot going
 * again. redraw changes no referee state, so refuse also uses it to resync the screen in mid-game,
 * and a pending bot step is left alone there.
 */
#include "backgammon/system/BackgammonSystem.h"
#include "game/DIVUUser.h"
#include "utils/Logger.h"

namespace zt {

namespace {
Logger& restoreLog() {
    static Logger& l = Logger::getLogger("backgammon::BackgammonSystem");
    return l;
}
}  // namespace

void BackgammonSystem::relinkSeats() {
    for (const auto& seat : players)
        if (seat) seat->setSystem(this);
}

bool BackgammonSystem::refresh(const pf::Value& userRecord) {
    // Without a user record the referee keeps the user it holds.
    if (auto given = userRecord.recordAs<DIVUUser>()) user = given;
    relinkSeats();
    if (!restorable()) {
        const std::string fault = table ? table->integrityFault() : std::string();
        restoreLog().error("BackgammonSystem: the saved game cannot be played on" +
                           (fault.empty() ? std::string() : ": " + fault));
        return false;
    }
    // A restorable state without a table lies between games, so the user is asked for the bot
    // level instead of being shown a board.
    if (!table) {
        onBeginConfirmation();
        return true;
    }
    // The saved index is replaced by the one that follows from the side to move, so the two agree.
    currentPlayer = sideToMove() == BackgammonTable::SOUTH ? 0 : 1;
    redraw();
    resumeBot();
    return true;
}

void BackgammonSystem::redraw() {
    if (!table) return;
    for (const auto& seat : players) {
        if (!seat) continue;
        if (seat->position == BackgammonTable::NORTH)
            tell("enterPlayer", {seat->position, seat->nick, seat->avatar});
        else
            tell("enterMyPlayer");
    }
    tell("showBoardNumbers", {true});
    tell("refreshStuff", {false});
    tell("allPlayersLoaded");
    tell("beginDistribution");
    for (const auto& piece : table->getPieces()) {
        // Board indexes become screen tiles: points keep their number, a piece on the bar goes to
        // 0 for North and 25 for South, and both trays become 30.
        int tile = piece->posIdx;
        if (tile == BackgammonTable::BAR)
            tile = piece->position == BackgammonTable::NORTH ? 0 : 25;
        else if (tile == BackgammonTable::SOUTH_OFF || tile == BackgammonTable::NORTH_OFF)
            tile = 30;
        tell("createPiece", {BackgammonTable::getColorWithPosition(piece->position), tile, myColor});
    }
    const std::string side = sideToMove();
    tell("refreshCurrentPlayer", {side});
    tell("setCurrentPlayer", {side});
    const bool thrown = getNumAvailableDices() > 0;
    const auto used = [this](size_t i) { return availableDices[i]->isPlayed(); };
    const std::string color = BackgammonTable::getColorWithPosition(side);
    // Doubles are held with ids 1, 1, 2, 2, so entries 0 and 1 belong to the first die and 2 and 3
    // to the second. During the roll-off there are no dice and this message is left out.
    if (availableDices.size() == 4)
        tell("refreshDices", {thrown, availableDices[0]->number, availableDices[2]->number, used(2), used(3),
                              used(0), used(1), color, true});
    else if (availableDices.size() == 2)
        tell("refreshDices", {thrown, availableDices[0]->number, availableDices[1]->number, used(0), used(1),
                              used(0), used(1), color, true});
    tell("finishLoading", {!thrown});
}

void BackgammonSystem::resumeBot() {
    // What the bot was about to do is not saved: it thinks again from the board.
    pendingStep.clear();
    pendingMove.clear();
    if (sideToMove() != BackgammonTable::NORTH) return;
    if (availableDices.empty()) {
        // One thrown die means the user has rolled off and the bot still owes its own; any other
        // count leaves nothing to resume.
        if (lastPlayedDices.size() == 1) botStep("sweepstake", SWEEPSTAKE_DELAY_MS);
        return;
    }
    if (getNumAvailableDices() > 0) return callAI();
    // Its dice are spent: the bot's roll is due, which passing the turn would skip.
    scheduleBotRoll(botLevel == 3 ? BOT_ROLL_DELAY_HARD_MS : BOT_ROLL_DELAY_MS);
}

}  // namespace zt
