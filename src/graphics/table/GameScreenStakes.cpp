// Stakes at ranked-pro tables: the ante, the stake options and bet slider,
// raises put to a vote, and the coins flying to the bets and the winners.
#include "graphics/table/GameScreen.h"

namespace zt {

void GameScreen::addStakeMethods(pf::MethodTable& t) {
    t.add("updateBetConfig", &GameScreen::updateBetConfig)
        .add("showInitialBetDialog", &GameScreen::showInitialBetDialog)
        .add("onBetPropose", &GameScreen::onBetPropose)
        .add("onBetProposeFinished", &GameScreen::onBetProposeFinished)
        .add("setPlayerCash", &GameScreen::setPlayerCash, {0})
        .add("onBet", &GameScreen::onBet)
        .add("rankeadaProWon", &GameScreen::rankeadaProWon)
        .add("rankeadaProLost", &GameScreen::rankeadaProLost)
        .add("dontHaveMoney", &GameScreen::dontHaveMoney);
}

void GameScreen::updateBetConfig(double pingo, double max) {
    minBet = pingo;
    maxBet = max;
}

void GameScreen::showInitialBetDialog(double, double) {}
void GameScreen::onBetPropose(const std::string&, const pf::MapPtr&, const std::string&, int) {}
void GameScreen::onBetProposeFinished(bool) {}
void GameScreen::setPlayerCash(const std::string&, double, double, double) {}
void GameScreen::onBet(const std::string&, double, double) {}
void GameScreen::rankeadaProWon() {}
void GameScreen::rankeadaProLost() {}
void GameScreen::dontHaveMoney() {}
void GameScreen::canRaiseBet(bool) {}
void GameScreen::onShowRankeadaProOptions(pf::Event*, bool) {}

}  // namespace zt
