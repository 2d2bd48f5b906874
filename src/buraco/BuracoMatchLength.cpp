// The Buraco family table's match-length chooser: the choice a training or
// friends' table offers before the first hand, its countdown, and the stored
// length a training table plays without asking.
#include "buraco/BuracoMatchLength.h"

#include <algorithm>

#include "buraco/BuracoGameScreen.h"
#include "buraco/system/BuracoSystem.h"
#include "graphics/component/ConfigsDialog.h"
#include "platform/tween/Tween.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

// Settles how many hands a match has and passes the number to the table as "onMatchesChoice". Some
// tables send it without asking; others show a dialog that fades in, counts down and fades out. A
// click and the countdown's end both lead to gameModeSelected, where durationSelected lets the
// first one through.
constexpr const char* kDurationKey = "currentDuration_buraco";
constexpr const char* kDurationWithDifficulty = "BURACO_DURATION_WITH_DIFFICULTY";

}  // namespace

BuracoMatchLength::BuracoMatchLength(BuracoGameScreen& table) : table_(table) {}

BuracoMatchLength::~BuracoMatchLength() = default;

int BuracoMatchLength::storedMatchLength() const {
    // A missing length reads as 0, which the referee plays as one hand.
    const pf::Value v = Register::getInstance().get(kDurationKey);
    // Negative stored values are raised to 0.
    return v.isNullish() ? 0 : std::max(0, v.toInt());
}

// Other room types take the base screen's confirmation. A training table sends the stored length
// when the remote setting allows, or 1 when the engine skips bots; the rest get the chooser.
void BuracoMatchLength::beginConfirmation() {
    if (table_.roomType != "GALERA" && table_.roomType != "TREINO" && table_.roomType != "FACEBOOK") {
        table_.GameScreen::beginConfirmation();
        table_.closeShareDialog();
        return;
    }
    removeDurationChooser();
    if (table_.roomType == "TREINO" &&
        RemoteConfigFirebase::getString(kDurationWithDifficulty, "true") == "true") {
        sendMatchesChoice(storedMatchLength());
        return;
    }
    if (table_.roomType == "TREINO" && table_.engine() && table_.engine()->botSkip) {
        sendMatchesChoice(1);
        return;
    }
    // Must be cleared before the new dialog can answer, or gameModeSelected would ignore the
    // choice.
    durationSelected = false;
    gameDurationSelect = ConfigsDialog::make(false, table_.gameType);
    gameDurationSelect->listenChoices([this](const std::string&, int mode) { gameModeSelected(mode); },
                                      table_.owner());
    gameDurationSelect->setAlpha(0);
    if (table_.gameScreen) table_.gameScreen->addChild(gameDurationSelect);
    // The countdown waits for the fade-in, so the fade does not use up choosing time.
    auto fadeIn = pf::Tween::to(*gameDurationSelect, 0.5, {{"alpha", 1}},
                                {.onComplete = [this] { startCountdown(); }, .owner = table_.owner()});
    if (table_.animTimeline) table_.animTimeline->append(fadeIn);
    table_.closeShareDialog();
}

void BuracoMatchLength::startCountdown() {
    // The player may have chosen during the fade-in, and then no countdown may start.
    if (!gameDurationSelect || durationSelected) return;
    // Running out of time counts as choosing 1.
    countdown_.start(gameDurationSelect, table_.owner(), [this] { gameModeSelected(1); });
}

void BuracoMatchLength::stopDurationTimer() {
    countdown_.stop();
}

// Works with no chooser open as well, so beginConfirmation can call it first each time.
void BuracoMatchLength::removeDurationChooser() {
    stopDurationTimer();
    if (gameDurationSelect && gameDurationSelect->parent())
        gameDurationSelect->parent()->removeChild(gameDurationSelect);
    gameDurationSelect.reset();
}

void BuracoMatchLength::gameModeSelected(int mode) {
    if (durationSelected || !gameDurationSelect) return;
    durationSelected = true;
    countdown_.stop();
    sendMatchesChoice(mode);
    // The callback keeps its own hold on this dialog, so it removes the right one and clears the
    // field only if no newer chooser has replaced it.
    auto chooser = gameDurationSelect;
    auto fadeOut = pf::Tween::to(*chooser, 0.5, {{"alpha", 0}},
                                 {.onComplete =
                                      [this, chooser] {
                                          if (chooser->parent()) chooser->parent()->removeChild(chooser);
                                          if (gameDurationSelect == chooser) gameDurationSelect.reset();
                                      },
                                  .owner = table_.owner()});
    if (table_.animTimeline) table_.animTimeline->append(fadeOut);
}

void BuracoMatchLength::sendMatchesChoice(int mode) {
    table_.propagateMethod("onMatchesChoice", pf::List::make({pf::Value(mode)}));
}

}  // namespace zt
