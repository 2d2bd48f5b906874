// End of game and match: counters and achievements, training prizes and
// statistics, the hand-over to the end-of-match screen and what follows it.
#include "graphics/table/GameScreen.h"

namespace zt {

void GameScreen::addEndMethods(pf::MethodTable& t) {
    t.add("endGame", &GameScreen::endGame)
        .add("iWon", &GameScreen::iWon, {true, 0, pf::Value::null()})
        .add("iLost", &GameScreen::iLost, {true})
        .add("setDontPayTutorial", &GameScreen::setDontPayTutorial)
        .add("setFinalScreenRankingData", &GameScreen::setFinalScreenRankingData)
        .add("setPlayAgain", &GameScreen::setPlayAgain)
        .add("onSetPlayAgain", &GameScreen::onSetPlayAgain)
        .add("onSetCancelPlayAgain", &GameScreen::onSetCancelPlayAgain)
        .add("showLoserKickedOutScreenAndForceClose", &GameScreen::showLoserKickedOutScreenAndForceClose)
        .add("warnsInvalidRankedMatch", &GameScreen::warnsInvalidRankedMatch)
        .add("onStreakProgress", &GameScreen::onStreakProgress);
}

void GameScreen::endGame(const pf::MapPtr&) {
    gameBegan = false;
}

void GameScreen::iWon(bool, int, const pf::MapPtr&) {}
void GameScreen::iLost(bool) {}

void GameScreen::setFinalScreenRankingData(const pf::MapPtr& map, const std::string& points) {
    rankingData = map;
    myPoints = points;
}

void GameScreen::setCancelPlayAgain() {
    playAgain = false;
}

void GameScreen::onStreakProgress(const pf::Value& userStreak) {
    userStreakToShow = userStreak;
}

void GameScreen::onAchievementComplete(const std::string& name, const std::string& desc,
                                       const pf::ByteArrayPtr& img, const std::string& url, int amount) {
    Screen::onAchievementComplete(name, desc, img, url, amount);
}

void GameScreen::onGameEnded() {
    gameBegan = false;
    canSave = false;
    propagateMethod("onEndGame");
}

void GameScreen::onMatchEnded() {
    propagateMethod("onEndMatch");
}

bool GameScreen::showStreak() {
    return false;
}

void GameScreen::exitTutorial(pf::Event*) {}
void GameScreen::sendInitTutorialEvent() {}
void GameScreen::sendSkipTutorialEvent() {}
void GameScreen::sendCompleteTutorialEvent() {}
void GameScreen::sendTrainingStatsToServer(const std::string&) {}
void GameScreen::onServerCallback(const pf::Value&) {}

bool GameScreen::haveEndGameScreen(const std::string& g) {
    return g != "pokertexas" && g != "poker" && g != "sketch" && g != "maumau";
}

void GameScreen::incrementPlayedGames() {}

void GameScreen::notifyServerGameEnded() {
    propagateMethod("onPropagableAction", pf::List::make({pf::Value("quit"), pf::Value::null()}));
}

void GameScreen::rankeadaProCoinsAnimation(const pf::MapPtr&, bool, bool) {}

}  // namespace zt
