#include "sueca/system/SuecaSystem.h"
#include "sueca/system/SuecaSystemLog.h"
#include "utils/Logger.h"

namespace zt {

namespace s = detail::sueca;

void SuecaSystem::onUserMessage(const std::string& text, bool) {
    staffCommand(text);
    tell("userMessage", {facts_.alias(), text, myPlayer});
}

bool SuecaSystem::staffCommand(const std::string& text) {
    // Staff commands only where the environment's staff check allows them.
    if (!facts_.cheats()) return false;
    if (text.find(STAFF_DEAL_WORD) != std::string::npos) {
        if (!botSystem) return false;  // no match has started yet
        fixedDeal_ = true;
        for (int i = 0; i < 4; ++i) tell("hideCards", {seatOf(i)});
        tell("hideDiscards");
        tell("hideScreen");
        // The hand in progress goes; the match's game points stay.
        clearHand();
        botSystem->endTurn();
        isStartedGame = awaitingEndMatch_ = false;
        startGame(botLevel);
        return true;
    }
    return false;
}

void SuecaSystem::onPropagableAction(const std::string& action, const pf::Value&) {
    // The user left: no table call from now on, pending steps included.
    if (action == "quit") setGui({});
}

}  // namespace zt
