// Match start: the waiting display, the begin confirmation and its
// countdown, pay to play, the entry-fee animation and the start of dealing.
#include "graphics/table/GameScreen.h"

namespace zt {

void GameScreen::addStartMethods(pf::MethodTable& t) {
    t.add("beginConfirmation", &GameScreen::beginConfirmation)
        .add("wannaPayForPlay", &GameScreen::wannaPayForPlay)
        .add("onPay", &GameScreen::onPay, {"", 100, 100})
        .add("beginDistribution", &GameScreen::beginDistribution)
        .add("onRequestRankingPolicyPlay", &GameScreen::onRequestRankingPolicyPlay);
}

void GameScreen::beginConfirmation() {
    if (autoBot) begin();
}

void GameScreen::wannaPayForPlay() {
    if (autoBot) begin();
}

void GameScreen::onPay(const std::string&, int, double) {}

void GameScreen::beginDistribution() {
    gameBegan = true;
    canSave = true;
    playAgain = false;
}

void GameScreen::showLogoAndWaitingPlayersText() {}

void GameScreen::removeGameLogo() {}

pf::DisplayObjectPtr GameScreen::getGameLogo() const {
    return getGameLogoMovieClip(gameType);
}

void GameScreen::translateGameLogoText(const pf::DisplayObjectPtr&) {}

void GameScreen::begin(const pf::DisplayObjectPtr&) {
    propagateMethod("onBeginConfirmation");
}

}  // namespace zt
