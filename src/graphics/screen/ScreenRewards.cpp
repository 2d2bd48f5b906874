// Screen: coins, the top and side menus, rewards, achievements and bonuses.
#include "graphics/screen/Screen.h"

#include <algorithm>

#include "game/DIVUUser.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/RewardVideoButton.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/screen/ScreenSideMenu.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "utils/CoreServices.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

using detail::screen::hooks;
using detail::screen::missingText;
using detail::screen::removeFromParent;

// ------------------------------------------------------------------ coins, top menu, rewards

void Screen::forceUpdateCoins() {
    hooks().forceCoinsUpdate();
    updateCoins();
}

void Screen::updateCoins() {
    if (topMenu_) topMenu_->updateCoins();
}

void Screen::setTopMenu(const std::shared_ptr<ScreenTopMenu>& top) {
    // The first top menu set stays for the screen's life as far as this setter goes; later calls
    // are ignored.
    if (!topMenu_) topMenu_ = top;
}

// Shows the award dialog for c coins and runs func once it is closed. Zero or negative amounts
// show nothing, and func is not called for them.
void Screen::onGotCoins(double c, std::function<void()> func) {
    if (c <= 0) return;
    // One award dialog shows at a time. An earlier one still on the stage is taken down without
    // running its func.
    if (gotCoinScreen && gotCoinScreen->stage()) {
        gotCoinScreen->owner().cancelAll();
        removeFromParent(gotCoinScreen);
    }
    auto dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop(isLandscape() ? "got_coin_landscape" : "got_coin_portrait");
    dialog->setText("you_win_text", ResourceBundle::get("youWonCoins", pf::numberToText(c)));
    dialog->setText("congrats", ResourceBundle::get("congratulations") + "!");
    // The label gives up mouse input so that it does not take the click meant for the button.
    if (auto yes = dialog->element<pf::InteractiveObject>("labelYes")) yes->setMouseEnabled(false);
    // Amount and callback are kept on the dialog, which lets updateGotCoinsDialog() build it again
    // and closeAwardCoinScreen() run the callback.
    dialog->coins = c;
    dialog->func = std::move(func);
    std::weak_ptr<Screen> opener = self();
    dialog->addEventListener(
        pf::MouseEvent::CLICK,
        [opener](pf::Event&) {
            // The opener may have gone while the dialog was up. The active screen then closes it,
            // and with neither left the dialog is just removed, without running its func.
            if (auto s = opener.lock())
                s->closeAwardCoinScreen();
            else if (auto* a = activeScreen())
                a->closeAwardCoinScreen();
            else
                removeFromParent(gotCoinScreen), gotCoinScreen.reset();
        },
        dialog->owner());
    if (auto* stage = getStage()) stage->addChild(dialog);
    scaleObj(dialog);
    AnimationPlayer::dialogAnimation(*dialog);
    gotCoinScreen = dialog;
    addButtonFeedback(dialog->element("close").get());
    addButtonFeedback(dialog->element("ok").get());
    hooks().forceCoinsUpdate();
}

void Screen::closeAwardCoinScreen() {
    // The local reference keeps the dialog and its func usable after the shared one is reset.
    auto dialog = gotCoinScreen;
    if (!dialog) return;
    dialog->owner().cancelAll();
    removeFromParent(dialog);
    hooks().forceCoinsUpdate();
    // Reset before func runs, so a callback that awards coins again can open a new dialog without
    // having it cleared here.
    gotCoinScreen.reset();
    if (dialog->func) dialog->func();
    if (background && topMenu_) topMenu_->updateCoins();
    if (Screen* a = activeScreen(); a && a->is(ScreenKind::Store)) a->forceUpdateCoins();
}

void Screen::updateGotCoinsDialog() {
    // Builds the dialog anew, which picks the frame for the current orientation. Coins and func
    // are passed by value, so they survive the removal of the old dialog.
    if (gotCoinScreen && gotCoinScreen->stage()) onGotCoins(gotCoinScreen->coins, gotCoinScreen->func);
}

void Screen::addNotification(const pf::DisplayObjectPtr& container) {
    if (!container) return;
    notificationContainer = container;
    addChild(container);
    scaleObj(container);
}

void Screen::removeNotification() {
    if (!notificationContainer) return;
    removeFromParent(notificationContainer);
    notificationContainer.reset();
}

void Screen::onVideoRewardClicked(const std::string& buttonLocation) {
    // These placements pay coins: a purpose left from an earlier request must not take their video.
    if (watchVideo) watchVideo->forgetPurposes();
    if (hooks().isRewardedVideoReady())
        hooks().showRewardedVideo(buttonLocation);
    else
        showOverlay(ResourceBundle::get("yourAdFailed"), false, true);
}

void Screen::onAchievementComplete(const std::string& name, const std::string& desc, const pf::ByteArrayPtr&,
                                   const std::string& url, int achievValueAmount) {
    const std::string type = achievValueAmount > 0 ? "achiev_coin" : "achiev";
    auto step = hooks().achievementPopup(name, desc, type, url, achievValueAmount, achievValueAmount > 0);
    // The timeline is made on first use and shared by later achievements. Appending places each
    // popup after those still queued, so several earned together show one after another.
    if (!notifyTimeLine) notifyTimeLine = pf::Timeline::create({.autoRemoveChildren = true});
    if (step) notifyTimeLine->append(step);
}

void Screen::closeAllMenus() {
    for (auto* menu : {&sideMenuHome, &sideMenuProfile, &sideMenuCredits}) {
        // openMenu() toggles, so it is called only for menus that are open; calling it on a closed
        // one would slide it in.
        if (*menu && (*menu)->onDisplay() && (*menu)->isOpen()) {
            auto m = *menu;
            m->openMenu();
        }
    }
    sideMenuHome.reset();
    sideMenuProfile.reset();
    sideMenuCredits.reset();
}

void Screen::changedScreenLanguage() {
    const auto& labels = ResourceBundle::availableLangsLabel();
    // Steps to the next language and wraps round: with three labels, index 2 goes to 0. The list
    // must not be empty, since its size is the divisor.
    currentIndexLanguage = (currentIndexLanguage + 1) % static_cast<int>(labels.size());
    ResourceBundle::setUserPreferredLocale(labels[static_cast<size_t>(currentIndexLanguage)]);
    languageChanged();
}

void Screen::showDailyBonus(int value, int streak, const pf::Value& next, bool haveNewBonus) {
    auto user = DIVUUser::getInstance();
    auto* loop = pf::EventLoop::currentOrNull();
    const double now = loop ? static_cast<double>(loop->wallNow()) : 0;
    // A user created less than 30000 clock units ago gets no bonus popup.
    if (user && now - user->creationDate < 30000) return;
    // The popup waits one second. The lambda captures values and not this, so it does not depend
    // on the screen still existing by then.
    pf::Tween::delayedCall(1, [value, streak, next, haveNewBonus] {
        auto& h = ScreenHooks::hooks();
        if (h.soundEnabled() && CoreServices::remoteString("ENABLE_DIALOG_SFX", "true") == "true")
            h.playErrorSound();
        auto popup = h.newDailyBonusPopUp(value, streak, next, haveNewBonus);
        if (auto* stage = getStage(); stage && popup) {
            if (h.splashOnScreen())
                stage->addChildAt(popup, std::max(0, stage->numChildren() - (isSingle() ? 1 : 2)));
            else
                stage->addChild(popup);
        }
        h.moveNewsOverlayToTop();
        h.forceCoinsUpdate();
    });
}

void Screen::showAncorageBonus(const std::string& game, double bonus, const pf::Value& tableType) {
    // The panel is skipped once the register notes a high table as played, and also when the
    // bundle has no description text for it.
    if (Register::getInstance().getBoolean("playedHighTable")) return;
    if (missingText(ResourceBundle::get("ancorageBonusDesc"))) return;
    auto panel = hooks().newAncorageBonus(game, bonus, tableType);
    if (!panel) return;
    if (auto* stage = getStage()) stage->addChild(panel);
    scaleObj(panel);
}

void Screen::onHandleDeactivate(pf::Event*) {
    // Open menus are closed when the deactivate event arrives; a screen without a top menu ignores
    // it.
    if (topMenu_ && topMenu_->menuIsOpen()) topMenu_->closeAllMenus();
}

}  // namespace zt
