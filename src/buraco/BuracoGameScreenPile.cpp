// The Buraco family table's stock and new-meld taps and its handling of
// refused plays (the justification tip is BuracoHints').
#include <array>

#include "buraco/BuracoGameScreen.h"
#include "game/GameType.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/value/Value.h"

namespace zt {

namespace {

/// The surface's lower rail: taps below it are not meant for the melds.
constexpr double kTableTapLimitY = 1500;

}  // namespace

bool BuracoGameScreen::isClosedPile(const std::string& t) {
    return t == GameType::TRANCA || t == GameType::TRANCAMANO || t == GameType::BURACOFECHADO ||
           t == GameType::BURACOFECHADOSUJO || t == GameType::BURACOFECHADOSEMTRINCA ||
           t == GameType::BURACOFECHADOSEMTRINCAMANO || t == GameType::BURACOJUSTIFICADOMANO;
}

bool BuracoGameScreen::allowsTrincas(const std::string& t) {
    return t == GameType::TRANCA || t == GameType::TRANCAMANO || t == GameType::BURACOFECHADO ||
           t == GameType::BURACOFECHADOSUJO || t == GameType::VEXABURACO || t == GameType::VEXABURACOMANO;
}

void BuracoGameScreen::armStockAndPile() {
    if (stockArmed || !gameScreen) return;
    stockArmed = true;
    if (auto deck = std::dynamic_pointer_cast<pf::Sprite>(gameScreen->getChildByName("deck_area"))) {
        deck->setButtonMode(true);
        deck->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent& e) { onStockTap(&e); }, owner());
    }
    if (auto pile = gameScreen->getChildByName("discard_area")) {
        // Above every card view, so the pile's gestures are never covered.
        gameScreen->removeChild(pile);
        scoreboardLayer->addChild(pile);
        if (auto s = std::dynamic_pointer_cast<pf::Sprite>(pile)) s->setButtonMode(true);
        pileGestures_.armPileGestures(pile);
    }
}

void BuracoGameScreen::onStockTap(pf::MouseEvent* e) {
    if (!isMyTurn()) {
        errorMessage(getString("notyourturn"));
        return;
    }
    showLoadingIcon(e, e ? e->stageX : 0, e ? e->stageY : 0);
    propagateMethod("onPlay", pf::List::make({pf::Value("BUY")}));
    pileGestures_.cancelHowToBuyMessage();
}

void BuracoGameScreen::onTableTap(pf::MouseEvent* e) {
    if (!hasGameBegan()) return;
    if (e && e->localY > kTableTapLimitY) return;
    showLoadingIcon(e, e ? e->stageX : 0, e ? e->stageY : 0);
    onPlayCard();
}

void BuracoGameScreen::errorMessage(const std::string& msg, pf::TimelinePtr timeline) {
    (void)timeline;
    bool handled = false;
    const std::string tip = hints_.justificationTip(msg, handled);
    if (handled) return;
    if (!tip.empty()) {
        GameScreen::errorMessage(tip);
        hints_.colourJustificationTip(tip);
        return;
    }
    GameScreen::errorMessage(msg);
    pileGestures_.cancelHowToBuyMessage();
}

}  // namespace zt
