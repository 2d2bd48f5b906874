// Table looks and layout: the felt, the version and seed line, the advert
// strip, the fitting of the table clip, tall portrait screens, the
// orientation icon, the swipes and the extra-animations switch.
#include "game/DIVUUser.h"
#include "graphics/table/GameScreen.h"

namespace zt {

void GameScreen::addLookMethods(pf::MethodTable& t) {
    t.add("setTableType", &GameScreen::setTableType, {true})
        .add("setSeedText", &GameScreen::setSeedText)
        .add("clearScoreboard", &GameScreen::clearScoreboard);
}

void GameScreen::setTableType(const std::string&, bool) {}

std::string GameScreen::getTableFrameName(const std::string&, const std::string& color) const {
    return (color.empty() ? std::string("green") : color) + (isLandscape() ? "_landscape" : "_portrait");
}

void GameScreen::drawVersionAndSeed() {}

void GameScreen::setSeedText(const std::string& seed) {
    seedText = seed;
}

void GameScreen::showBannerAd() {}

bool GameScreen::hasAds() const {
    auto user = DIVUUser::getInstance();
    return !user || !user->passportUser();
}

void GameScreen::scaleGameScreen() {
    if (gameScreen) scaleObj(gameScreen);
    scaleObj(guiLayer);
}

void GameScreen::ultraWidePortraitAdjustChildY() {}

bool GameScreen::needsUltraWideAdjust() const {
    return !isLandscape() && !hasAds() && getMaxH() > 1137;
}

void GameScreen::showOrientationChangeIcon() {}
void GameScreen::clearScoreboard() {}

bool GameScreen::getExtraAnimation() {
    return false;
}

}  // namespace zt
