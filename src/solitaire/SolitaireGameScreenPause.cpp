// The solitaire table around its deals: the pause overlay and the app going to the background, the
// felt, the info bar and the card style, the connection coming or going, the menu icon, and the
// streak screen after the table is made again.
#include "game/DIVUUser.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "solitaire/SolitaireClips.h"
#include "solitaire/SolitaireGameScreen.h"
#include "solitaire/system/SolitaireSystem.h"
#include "sound/SoundMananger.h"

namespace zt {

namespace {

void writeOn(const pf::DisplayObjectPtr& parent, const std::string& name, const std::string& text) {
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
    if (auto t = c ? std::dynamic_pointer_cast<pf::TextField>(c->getChildByName(name)) : nullptr)
        t->setText(text);
}

}  // namespace

// ---------------------------------------------------------------------- pause

void SolitaireGameScreen::pauseGame() {
    // No pause over the lobby, the tutorial, a duel, before the first move or on a result.
    if (pauseMc || lobby_.shown() || enableTutorial || preventPause || isDuel) return;
    clearTipHighlight();
    if (engine_) engine_->pauseGame();
    pauseMc = SolitaireClips::pauseOverlay(isLandscape());
    showFeltFrame(pauseMc->getChildByName("table_big"));
    writeOn(pauseMc, "title", getString("gamePaused"));
    writeOn(pauseMc, "desc", getString("clickToContinue"));
    writeOn(pauseMc->getChildByName("play"), "playText", getString("continueCaps"));
    onTap(pauseMc, owner(), [this] { unpauseGame(); });
    if (guiLayer) guiLayer->addChild(pauseMc);
    // The menu stays usable over the overlay.
    if (menuIcon && menuIcon->parent()) moveToTop(menuIcon);
    if (menuModern && menuModern->parent()) moveToTop(menuModern);
    GameScreen::pauseGame();
}

void SolitaireGameScreen::unpauseGame(pf::Event* e) {
    if (engine_ && engine_->paused) engine_->unpauseGame();
    if (pauseMc && pauseMc->parent()) pauseMc->parent()->removeChild(pauseMc.get());
    pauseMc.reset();
    GameScreen::unpauseGame(e);
}

void SolitaireGameScreen::onHandleDeactivate(pf::Event* e) {
    GameScreen::onHandleDeactivate(e);
    pauseGame();
}

void SolitaireGameScreen::onHandleActivate(pf::Event* e) {
    // The pause ends only by a tap on its overlay.
    GameScreen::onHandleActivate(e);
    Entry::lockOrientationChange();
    // Back in front on the lobby: its music, unless a loop already plays.
    if (lobby_.shown() && !SoundMananger::loopChannel) playSong();
}

void SolitaireGameScreen::fastScreenshot(pf::DisplayObject* overlay,
                                         std::function<void(pf::ByteArrayPtr)> onComplete) {
    // The ticket's picture shows the deal, not the overlay that hides it.
    const bool hidden = pauseMc && pauseMc->visible();
    if (hidden) pauseMc->setVisible(false);
    GameScreen::fastScreenshot(overlay, std::move(onComplete));
    if (hidden && pauseMc) pauseMc->setVisible(true);
}

// ---------------------------------------------------------------------- felt

void SolitaireGameScreen::showFeltFrame(const pf::DisplayObjectPtr& felt) const {
    auto clip = std::dynamic_pointer_cast<pf::MovieClip>(felt);
    if (!clip) return;
    const std::string frame = getTableFrameName(looks().getFeltType(), looks().getFeltColor());
    if (clip->frameOfLabel(frame) > 0) clip->gotoAndStop(frame);
}

void SolitaireGameScreen::setTableType(const std::string& tableType, bool useTypeForColor) {
    const std::string colour = TableText::lowerKey(CosmeticChoices::getTableColor(gameType));
    if (auto bar = getObjAs<pf::MovieClip>("bar"))
        bar->gotoAndStop(colour == "blue" ? 2 : colour == "red" ? 3 : colour == "black" ? 4 : 1);
    setTexts();
    refreshBarData();
    forceUpdateCoins();
    if (auto lobby = lobby_.clip()) showFeltFrame(lobby->getChildByName("table_big"));
    GameScreen::setTableType(tableType, useTypeForColor);
}

void SolitaireGameScreen::refreshBarData() {
    if (isDuel) return;
    auto bar = getObjAs<pf::DisplayObjectContainer>("bar");
    writeOn(bar, "mistakes", std::to_string(mistakesBar));
    writeOn(bar, "timer", timeBar);
    writeOn(bar, "moves", std::to_string(movesBar));
    writeOn(bar, "pts", std::to_string(pointsBar));
}

std::string SolitaireGameScreen::getCardType() const {
    const std::string chosen = CosmeticChoices::getCardType(gameType);
    return chosen.empty() ? "SOLITAIRE1" : chosen;
}

void SolitaireGameScreen::changeCardType(const std::string& style) {
    auto restyle = [&style](const std::vector<CardPtr>& list) {
        for (const auto& card : list)
            if (card) card->changeCardType(style);
    };
    restyle(deckList);
    restyle(discardList);
    for (const auto& [column, list] : cardsOnColumns) restyle(list);
    for (const auto& [suit, list] : foundations) restyle(list);
}

// ---------------------------------------------------------------------- the connection came or went

void SolitaireGameScreen::reinit() {
    if (dialog) showOnStage(dialog);
    if (lobby_.shown()) lobby_.createLobby(true);
    if (matchmaking_.panel()) matchmaking_.initMatchmakingScreen();
    if (auto user = DIVUUser::getInstance()) {
        enterPlayer("SOUTH", user->alias, user->avatar);
        // A VIP player's undo has no price, no advert and no counter.
        if (user->passportUser()) hideMarks("undo", {"ad_mark", "cash_bg", "counter"});
    }
    checkCredsVisibility();
    forceUpdateCoins();
    if (!menuModern) return;
    if (menuModern->parent()) moveToTop(menuModern);
    // What the chooser offers hangs on the sign-in, which the connection change may have changed.
    if (menuModern->customGame) {
        GameMenuSeams::hooks().closeCustomGameOverlay(menuModern->customGame);
        menuModern->customGame.reset();
    }
}

void SolitaireGameScreen::languageChanged() {
    GameScreen::languageChanged();
    if (lobby_.shown()) lobby_.languageChanged();
    setTexts();
}

void SolitaireGameScreen::drawModernMenu(bool drawChat, bool reAddMenu) {
    // Drawn again without adding the menu, the icon on the screen stays the one the table works with.
    const auto shown = menuIcon && menuIcon->parent() ? menuIcon : nullptr;
    // The chat buttons drawn before make way for the new ones.
    if (drawChat)
        for (auto* icon : {&chat().emojiIcon, &chat().chatIcon})
            if (*icon && (*icon)->parent()) (*icon)->parent()->removeChild(icon->get());
    GameScreen::drawModernMenu(drawChat, reAddMenu);
    if (!reAddMenu && shown) menuIcon = shown;
    // The icon's hit area takes touches without being seen.
    if (auto hit = menuIcon ? menuIcon->getChildByName("hitbox") : nullptr) {
        hit->setVisible(true);
        hit->setAlpha(0.01);
    }
}

// ---------------------------------------------------------------------- a fresh table

void SolitaireGameScreen::restartGame() {
    const bool botDuel = isDuel && isLocalDuel;
    const pf::Value streak = matchEnd().userStreakToShow;
    // The pending streak goes with the fresh table, not with the closing one.
    matchEnd().userStreakToShow = pf::Value::null();
    GameScreen::restartGame();
    if (botDuel || streak.isNullish()) return;
    if (auto* fresh = dynamic_cast<SolitaireGameScreen*>(Screen::activeScreen())) {
        fresh->matchEnd().userStreakToShow = streak;
        fresh->showStreak();
    }
}

bool SolitaireGameScreen::showStreak() {
    if (matchEnd().userStreakToShow.isNullish()) return false;
    std::weak_ptr<Screen> weak = self();
    owner().delayedCall(0, [weak] {
        // One turn of the loop later, over whatever screen is up then, if it still waits.
        auto s = std::static_pointer_cast<SolitaireGameScreen>(weak.lock());
        if (s && s->parentScreen()) s->GameScreen::showStreak();
    });
    return true;
}

}  // namespace zt
