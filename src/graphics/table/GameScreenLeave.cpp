// Leaving, saving and resuming: the leave dialogs, closing, the tear-down,
// the training game's saves and the resume record.
#include "graphics/table/GameScreen.h"

namespace zt {

void GameScreen::addLeaveMethods(pf::MethodTable& t) {
    t.add("registerGameStart", &GameScreen::registerGameStart, {0})
        .add("forceClose", &GameScreen::forceClose, {false})
        .add("trySave", &GameScreen::trySave)
        .add("close", &GameScreen::close, {true});
}

void GameScreen::autoSaveStep() {}

void GameScreen::goBack() {
    onExit();
}

void GameScreen::onExit(pf::Event*) {
    forceClose();
}

void GameScreen::onCancel(pf::Event*) {}

void GameScreen::forceClose(bool) {
    if (closed) return;
    closed = true;
    close();
}

void GameScreen::close(bool showParent) {
    Screen::close(showParent);
}

void GameScreen::deInit() {
    notifyServerGameEnded();
    if (animTimeline) animTimeline->kill();
    if (shared) shared->close();
}

void GameScreen::trySave() {}

void GameScreen::pauseUnpause() {
    if (paused)
        unpauseGame();
    else
        pauseGame();
}

void GameScreen::registerGameStart(const std::string&, const std::string&, int, int, const std::string&,
                                   const std::string&, int) {}

}  // namespace zt
