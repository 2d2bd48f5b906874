#include "graphics/table/BuracoScoreboard.h"

namespace zt {

BuracoScoreboard::BuracoScoreboard() {
    setName("scoreboard");
}

void BuracoScoreboard::init(const std::string& gameType, GameScreen* gameScreen) {
    gameType_ = gameType;
    gameScreen_ = gameScreen;
}

void BuracoScoreboard::setTableNumber(int) {}
void BuracoScoreboard::setRankingMatchValue(int) {}
void BuracoScoreboard::closeScoreboard() {}

}  // namespace zt
