#include "parchis/system/ParchisBot.h"
#include "parchis/system/ParchisLog.h"
#include "parchis/system/ParchisSystem.h"

namespace zt {

void ParchisSystem::startIA() {
    std::weak_ptr<ParchisSystem> weak = std::static_pointer_cast<ParchisSystem>(shared_from_this());
    auto step = [weak] {
        // A step that falls due after the referee or its table has gone does nothing.
        if (auto self = weak.lock()) self->playBot();
    };
    if (stepQueue_)
        stepQueue_(std::move(step));
    else if (timers_)
        timers_->schedule(BOT_STEP_MS, std::move(step));
}

void ParchisSystem::playBot() {
    if (quit_ || !started() || gameOver || !botToMove()) return;
    if (mustRoll) {
        roll();
        return;
    }
    std::optional<ParchisBot::Move> choice;
    auto decide = [&] { choice = ParchisBot::choose(*this, botLevel, [this](int n) { return draw(n); }); };
    if (meter_)
        meter_(decide);
    else
        decide();
    if (choice && requestMove(choice->pieceId, std::to_string(choice->tile))) return;
    // A bot that finds no move it may make still ends its turn, so no seat waits for ever.
    parchisLog().warn("The bot of seat " + seatOf(currentPlayerIndex) + " found no move for " +
                      std::to_string(currentDiceRoll) + ": the turn passes");
    passTurn(false, false);
}

}  // namespace zt
