// Bots and owner: the fill-with-bots button and its countdown, the bot
// level at training tables, fake humans at stake tables, the owner, kicks.
#include "graphics/table/GameScreen.h"

namespace zt {

void GameScreen::addBotMethods(pf::MethodTable& t) {
    t.add("drawBotsButton", &GameScreen::drawBotsButton, {true})
        .add("hideBotsButton", &GameScreen::hideBotsButton)
        .add("onSetOwner", &GameScreen::onSetOwner)
        .add("onPlayerKicked", &GameScreen::onPlayerKicked, {"onPlayerKicked"})
        .add("scheduleBotsButtonTimer", &GameScreen::scheduleBotsButtonTimer);
}

void GameScreen::drawBotsButton(bool) {}
void GameScreen::hideBotsButton() {}

void GameScreen::onSetOwner(const std::string& o) {
    tableOwner = o;
}

void GameScreen::onPlayerKicked(const std::string&, const std::string&) {}
void GameScreen::setBotsButtonPosition() {}
void GameScreen::addBotsButton() {}
void GameScreen::restartBotsButtonTimerToPlayAgain() {}
void GameScreen::onBeginWithBots() {}

void GameScreen::onSelectBotLevel(int level) {
    propagateMethod("onFillWithBots", pf::List::make({pf::Value(level)}));
}

void GameScreen::checkStartWithFakeHumans() {}

bool GameScreen::checkFakeHumanEnabled() const {
    return false;
}

void GameScreen::removeMatchmakingScreen() {}

}  // namespace zt
