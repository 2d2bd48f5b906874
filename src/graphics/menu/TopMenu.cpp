/*
 * Builds the lobby bar for the active screen and fits it to the user. Each init() draws new clips,
 * drops the open side menus, shows or hides the controls by sign-in state and screen kind, then
 * asks for the balance. Balance and notifications arrive through callbacks that hold the bar
 * weakly, so an answer that comes after the bar is gone does nothing. The balance lives in
 * `score`, which a tween moves by property name while showScore() writes it out. Each side menu is
 * made, adopted, placed and opened in that order, and reports its own removal so that the bar lets
 * go of it.
 */
#include "graphics/menu/TopMenu.h"

#include <algorithm>

#include "graphics/menu/MenuTap.h"

#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/menu/MenuNotifications.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/menu/SideMenuCredits.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/menu/SideMenuProfile.h"
#include "graphics/screen/EnvPassDialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/SeasonalEvent.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/table/GameMenu.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "utils/InternetChecker.h"
#include "utils/NotificationManager.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

/// Whether the bar stands inside the photo-crop clip, where its back button cancels the photo.
bool insidePhotoScreen(const pf::DisplayObject& bar) {
    // The search starts at the parent, so the bar's own name does not matter.
    for (auto* p = bar.parent(); p; p = p->parent())
        if (p->name() == "PhotoScreen") return true;
    return false;
}

}  // namespace

std::shared_ptr<TopMenu> TopMenu::create() {
    // init() needs shared_from_this(), which works only once a shared_ptr owns the object, so it
    // cannot run from the constructor.
    auto menu = std::make_shared<TopMenu>();
    menu->init();
    return menu;
}

void TopMenu::placeOn(pf::DisplayObjectContainer& host, std::shared_ptr<TopMenu>& bar) {
    if (!bar)
        bar = create();
    else
        bar->reinit();
    host.addChild(bar);
}

TopMenu::TopMenu() {
    addLabel("land", 1);
    addLabel("port", 1);
    stop();
}

TopMenu::~TopMenu() = default;

double TopMenu::barHeight() {
    return Screen::isLandscape() ? BAR_H_LANDSCAPE : BAR_H_PORTRAIT;
}

// buildBar() replaces `top` and all its children, so it comes first: the later steps look those
// children up by name, and checkifIsLogedin() wires the new ones to their taps.
void TopMenu::init() {
    buildBar(Screen::isLandscape());
    closeAllMenus();
    checkifIsLogedin();
    updateCoins();
}

void TopMenu::checkifIsLogedin() {
    Screen* active = Screen::activeScreen();
    // The bar registers before the test on `top`, so the screen knows it even when there is
    // nothing drawn yet.
    if (active) active->setTopMenu(std::static_pointer_cast<TopMenu>(shared_from_this()));
    if (!top) return;
    auto user = DIVUUser::getInstance();
    const bool signedIn = DIVUUser::isLogged();
    auto enter = top->getChild<pf::MovieClip>("enter");
    auto credits = top->getChild<pf::MovieClip>("credits");
    auto perfil = top->getChild<pf::MovieClip>("perfil");
    auto back = top->getChildByName("back");
    auto logo = top->getChild<pf::MovieClip>("logo");
    if (signedIn) {
        hasPassport = user->passportUser();
        if (enter) enter->setVisible(false);
        if (credits) credits->setVisible(true);
        if (perfil) {
            perfil->setVisible(true);
            auto avatar = perfil->getChild<pf::MovieClip>("avatar");
            auto image = avatar ? avatar->getChild<pf::MovieClip>("avatarImage") : nullptr;
            // Child 0 is the plain face drawn by buildBar(). It stays as the placeholder, and only
            // pictures added above it by an earlier call are removed.
            if (image) {
                while (image->numChildren() > 1) image->removeChildAt(image->numChildren() - 1);
                DIVUUser::getUserAvatar(user->alias, image);
            }
        }
        // The cached balance at once; the refresh that follows counts to the server's.
        if (scoreTween_) scoreTween_->kill();
        // The counting had to be killed first, or its next step would write an older value over
        // this one.
        score = UserCredit::userCoinsCache;
        showScore();
        std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
        NotificationManager::getNotifications([weak](const pf::Value& list) {
            if (auto me = std::static_pointer_cast<TopMenu>(weak.lock())) me->onGotNotifications(list);
        });
    } else {
        // Not the final word on the back button: the test on the screen kind further down sets it
        // again in both branches.
        if (back) back->setVisible(false);
        if (credits) credits->setVisible(false);
        if (perfil) perfil->setVisible(false);
        if (enter) {
            enter->setVisible(true);
            if (auto l = enter->getChild<pf::TextField>("label")) l->setText(ResourceBundle::get("enter"));
        }
    }
    // hasPassport is written only while someone is signed in, so it may still hold an earlier
    // user's value. Testing signedIn as well keeps the VIP look off a visitor's bar.
    showLook(signedIn && hasPassport);
    const bool land = Screen::isLandscape();
    if (active && active->is(ScreenKind::GameChoice)) {
        if (back) back->setVisible(false);
        if (logo) {
            logo->setVisible(true);
            // With the back button hidden the logo moves left into its place.
            logo->setX(land ? 32 : 28);
        }
    } else {
        // A single-game edition opens on its play-now screen, or on its rooms when the play-now
        // screen is not shown first: that first screen has nothing to go back to.
        const bool firstOfEdition = Screen::isSingle() && active &&
                                    (active->is(ScreenKind::PlayNow) ||
                                     (active->is(ScreenKind::RoomChoice) &&
                                      !MenuSeams::hooks().playNowComesFirst(Entry::getAppGameType())));
        // Signed in or not, the button is hidden only on the first screen of an edition. With no
        // active screen firstOfEdition is false and the button shows.
        if (back && signedIn) back->setVisible(!firstOfEdition);
        if (back && !signedIn) back->setVisible(!firstOfEdition);
        if (logo) {
            // Clear of the back button, which starts at 14 and is drawn at size 46 in portrait, so
            // it ends near 60.
            logo->setX(77.95);
            // Landscape shows the logo to everybody. Portrait shows it to passport users, or in a
            // single-game edition when there is no user object.
            logo->setVisible(hasPassport || (Screen::isSingle() && !user) || land);
        }
    }
    // Wired on each call, since init() may just have replaced the clips.
    wire();
}

// Needs a non-null `top`, which the caller has checked. The bar's look depends on event and VIP
// state, the logo's frame on the event alone.
void TopMenu::showLook(bool vip) {
    auto logo = top->getChild<pf::MovieClip>("logo");
    const std::string plain = vip ? "vexaVip" : "vexaNoVip";
    std::string look = plain, logoFrame = "vexa";
    if (const auto event = SeasonalEvent::getEventByDate()) {
        // An event the bar has no look for keeps the brand's look and logo.
        const std::string wanted = *event + (vip ? "Vip" : "");
        // A label that exists has a frame of 1 or more, so this tests whether buildBar() made a
        // look for the event. Look and logo frame are checked apart: one may change while the
        // other stays with the brand.
        if (top->frameOfLabel(wanted) > 0) {
            look = wanted;
            if (logo && logo->frameOfLabel(*event) > 0) logoFrame = *event;
        }
    }
    top->gotoAndStop(look);
    if (!logo) return;
    logo->gotoAndStop(logoFrame);
    if (auto lettering = logo->getChild<pf::MovieClip>("vexaLogo"))
        lettering->gotoAndStop(ResourceBundle::getLocaleFrame());
}

void TopMenu::wire() {
    // Drops the listeners of the previous call. Without this a second call on the same clips would
    // make one tap act twice.
    barOwner_.cancelAll();
    if (!top) return;
    menuTap(top->getChildByName("credits"), barOwner_, [this] { onCredits(); });
    menuTap(top->getChildByName("perfil"), barOwner_, [this] { onPerfil(); });
    menuTap(top->getChildByName("vipPerfil"), barOwner_, [this] { onPerfil(); });
    menuTap(top->getChildByName("menu"), barOwner_, [this] { onMenu(); });
    menuTap(top->getChildByName("back"), barOwner_, [this] { goBack(); });
    menuTap(top->getChildByName("enter"), barOwner_, [] {
        if (Entry::offlineMode) {
            // Read before check() runs, so the choice of message rests on the state known at the
            // tap and not on anything check() may change.
            const bool reached = InternetChecker::internetOk;
            const std::string previous = InternetChecker::check();
            Screen::showOverlay(reached ? previous : ResourceBundle::get("youNeedInternetToLogin"));
            return;
        }
        Screen* a = Screen::activeScreen();
        // The login instance is fetched in the if's initializer, thus even when there is no active
        // screen to add it to.
        if (auto login = LoginScreen::getInstance(true, true); a && login) a->addScreen(login);
    });
    // The logo listens for the press itself, not for a menu tap, because onLogoClicked() counts
    // presses.
    if (auto logo = top->getChildByName("logo"))
        logo->addEventListener(
            pf::MouseEvent::MOUSE_DOWN, [this](pf::Event&) { onLogoClicked(); }, barOwner_);
}

void TopMenu::onCredits(pf::Event*) {
    openMenuCredits();
}

void TopMenu::onPerfil(pf::Event*) {
    openMenuPerfil();
}

void TopMenu::onMenu(pf::Event*) {
    openMenuConfigurations();
}

void TopMenu::onLogoClicked() {
    ++clickCount;
    // Each press restarts the one-second countdown that clears the count: six presses 0.9 s apart
    // reach the dialog, while a gap of 1.1 s starts again from one. The countdown has its own
    // owner, so a wire() in between does not cancel it.
    logoOwner_.cancelAll();
    logoOwner_.delayedCall(1.0, [this] { clickCount = 0; });
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    if (clickCount >= 6)
        EnvPassDialog::showPassDialog([weak] {
            if (auto me = std::static_pointer_cast<TopMenu>(weak.lock())) me->showCheat();
        });
}

// ---------------------------------------------------------------- coins

void TopMenu::updateCoins() {
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    CoinsManager::getCoins(
        [weak](const pf::Value& v) {
            if (auto me = std::static_pointer_cast<TopMenu>(weak.lock())) me->onGotUserCoins(v);
        },
        false);
}

void TopMenu::onGotUserCoins(const pf::Value& value) {
    // A missing balance is folded into -1, the same mark the service's own "none" and the initial
    // `score` use.
    const double v = value.isNullish() ? -1 : value.toNumber();
    // No balance, or no user to own one: any counting stops first, so that it cannot move `score`
    // away from -1 again.
    if (v == -1 || !DIVUUser::getInstance()) {
        if (scoreTween_) scoreTween_->kill();
        score = -1;
        showScore();
        return;
    }
    // A balance equal to the one shown, such as the cached value confirmed by the server, causes
    // no counting and no sound.
    if (v != score) {
        if (visible() && stage()) {
            // Taken before the tween starts, while `score` still holds the old balance: from 500
            // to 800 is rising, from 800 to 500 is not.
            const bool rising = v > score;
            if (scoreTween_) scoreTween_->kill();
            pf::TweenVars vars;
            vars.ease = pf::Ease::linear;
            vars.owner = owner();
            vars.onUpdate = [this] { showScore(); };
            // The tween reaches `score` through getNumber() and setNumber() below, and onUpdate
            // redraws the text at each step.
            scoreTween_ = pf::Tween::to(*this, firstLoad ? 0.3 : 2.0, {{"score", v}}, vars);
            if (!firstLoad && SoundMananger::enabled)
                AudiosDownloader::getIntance().playSound(rising ? GameSoundsFiles::COINS_UP_SFX
                                                                : GameSoundsFiles::COINS_DOWN_SFX);
            // Cleared only here, so a balance set while the bar is off view leaves the short,
            // silent first count still to come.
            firstLoad = false;
        } else {
            score = v;
        }
    }
    showScore();
}

void TopMenu::showScore() {
    auto credits = top ? top->getChild<pf::MovieClip>("credits") : nullptr;
    auto coins = credits ? credits->getChild<pf::TextField>("coins") : nullptr;
    // Only exactly -1 reads as no balance; a balance of 0 is shown as a number.
    if (coins) coins->setText(score == -1 ? NO_BALANCE : ZTStringUtils::formatInt(score));
}

// Makes `score` visible to the tween by name. Other properties must go on to MovieClip, or tweens
// of position and the like would stop working on the bar.
bool TopMenu::getNumber(std::string_view prop, double& out) const {
    if (prop != "score") return pf::MovieClip::getNumber(prop, out);
    out = score;
    return true;
}

// Stores the value without redrawing; whoever sets `score` calls showScore() afterwards.
bool TopMenu::setNumber(std::string_view prop, double v) {
    if (prop != "score") return pf::MovieClip::setNumber(prop, v);
    score = v;
    return true;
}

// Reads the text back from the clip, which is how openMenuCredits() learns that the counter shows
// no balance.
std::string TopMenu::coinsText() const {
    auto credits = top ? top->getChild<pf::MovieClip>("credits") : nullptr;
    auto coins = credits ? credits->getChild<pf::TextField>("coins") : nullptr;
    return coins ? coins->text() : std::string();
}

// ---------------------------------------------------------------- notifications

void TopMenu::onGotNotifications(const pf::Value& list) {
    const auto entries = MenuNotifications::withLocal(list);
    auto perfil = top ? top->getChild<pf::MovieClip>("perfil") : nullptr;
    auto badge = perfil ? perfil->getChild<pf::MovieClip>("notification") : nullptr;
    if (!badge) return;
    const size_t n = entries.size();
    badge->setVisible(n > 0);
    // Frame 1 holds a badge 24 wide for one digit, frame 2 one 34 wide for more: 9 gives frame 1,
    // 10 gives frame 2.
    badge->gotoAndStop(n > 9 ? 2 : 1);
    if (auto t = badge->getChild<pf::TextField>("valueText")) {
        t->setText(std::to_string(n));
        // The text field is 34 wide and centred. On the 24-wide badge it must start at (24 - 34) /
        // 2 = -5 to stay in the middle; on the 34-wide one it starts at 0.
        t->setX(n > 9 ? 0 : -5);
    }
}

std::string TopMenu::notificationText() const {
    auto perfil = top ? top->getChild<pf::MovieClip>("perfil") : nullptr;
    auto badge = perfil ? perfil->getChild<pf::MovieClip>("notification") : nullptr;
    // The visibility test matters because a hidden badge still carries the text "0".
    if (!badge || !badge->visible()) return "";
    auto t = badge->getChild<pf::TextField>("valueText");
    return t ? t->text() : std::string();
}

// ---------------------------------------------------------------- side menus

std::shared_ptr<ScreenSideMenu> TopMenu::sideMenuHome() const {
    return home_;
}
std::shared_ptr<ScreenSideMenu> TopMenu::sideMenuProfile() const {
    return profile_;
}
std::shared_ptr<ScreenSideMenu> TopMenu::sideMenuCredits() const {
    return credits_;
}

// Goes by each menu's `open` flag: a menu can still be held here after it has closed.
bool TopMenu::menuIsOpen() const {
    return (credits_ && credits_->open) || (profile_ && profile_->open) || (home_ && home_->open);
}

void TopMenu::place(SideMenu& menu) {
    Screen* a = Screen::activeScreen();
    if (!a) return;
    a->addChild(menu.shared_from_this());
    // On a screen that is itself scaled the menu takes its parent's scale, and scaling it again
    // would apply the factor twice.
    if (a->scaleX() == 1) Screen::scaleObj(&menu);
    // 1137 and 640 are the design widths buildBar() uses. Landscape adds the width to the x the
    // menu already has, portrait replaces that x.
    if (Screen::isLandscape())
        menu.setX(menu.x() + 1137 * menu.scaleX());
    else
        menu.setX(640 * menu.scaleX());
}

// Called before the menu is placed or opened, so that no removal or switch goes unheard. The bar
// owns the menu, so the callbacks hold the bar weakly; a strong pointer would keep both alive for
// good.
void TopMenu::adopt(const std::shared_ptr<SideMenu>& menu) {
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    menu->onGone = [weak](SideMenu& gone) {
        if (auto me = std::static_pointer_cast<TopMenu>(weak.lock())) me->forget(gone);
    };
    menu->onSwitch = [weak](SideMenu::Kind to) {
        auto me = std::static_pointer_cast<TopMenu>(weak.lock());
        if (!me) return;
        if (to == SideMenu::Kind::Home) me->switchToHome();
        if (to == SideMenu::Kind::Profile) me->switchToProfile();
        if (to == SideMenu::Kind::Credits) me->switchToCredits();
    };
}

// Compares addresses, not kinds: if a newer menu has taken the field, the late removal of the
// older one leaves it alone.
void TopMenu::forget(SideMenu& menu) {
    if (home_.get() == &menu) home_.reset();
    if (profile_.get() == &menu) profile_.reset();
    if (credits_.get() == &menu) credits_.reset();
}

void TopMenu::forgetSideMenus() {
    home_.reset();
    profile_.reset();
    credits_.reset();
}

void TopMenu::forgetSideMenu(const ScreenSideMenu& menu) {
    if (home_.get() == &menu) home_.reset();
    if (profile_.get() == &menu) profile_.reset();
    if (credits_.get() == &menu) credits_.reset();
}

void TopMenu::openMenuCredits(bool slide) {
    auto menu = std::make_shared<SideMenuCredits>();
    adopt(menu);
    credits_ = menu;
    place(*menu);
    menu->updateUserCoins(UserCredit::userCoinsCache);
    menu->updateUserPassport();
    menu->toggle(slide);
    // The menu opens all the same, and the overlay then explains the "..." on the counter.
    if (coinsText() == NO_BALANCE) Screen::showOverlay(ResourceBundle::get("creditsServiceOut"));
}

void TopMenu::openMenuPerfil(bool slide) {
    // A profile menu still on display goes at once, so two never overlap.
    if (profile_ && profile_->onDisplay()) profile_->removeNow();
    auto menu = std::make_shared<SideMenuProfile>();
    adopt(menu);
    profile_ = menu;
    place(*menu);
    menu->toggle(slide);
}

void TopMenu::openMenuConfigurations(bool slide) {
    // A second tap while the home menu is open does nothing.
    if (home_ && home_->open) return;
    auto menu = std::make_shared<SideMenuHome>();
    adopt(menu);
    home_ = menu;
    place(*menu);
    menu->openMenu(false, slide);
}

// The new menu is in place, without a slide, before the others go.
void TopMenu::switchToCredits() {
    openMenuCredits(false);
    if (home_) home_->removeNow();
    if (profile_) profile_->removeNow();
}

void TopMenu::switchToProfile() {
    // Local copies keep the old menus alive through the swap, whatever their onGone callbacks do
    // to the fields meanwhile.
    auto keepHome = home_;
    auto keepCredits = credits_;
    openMenuPerfil(false);
    if (keepHome) keepHome->removeNow();
    if (keepCredits) keepCredits->removeNow();
}

void TopMenu::switchToHome() {
    auto keepProfile = profile_;
    auto keepCredits = credits_;
    // The old home menu has to go first here, because openMenuConfigurations() returns early while
    // home_ is open.
    if (home_) home_->removeNow();
    openMenuConfigurations(false);
    if (keepProfile) keepProfile->removeNow();
    if (keepCredits) keepCredits->removeNow();
}

void TopMenu::closeAllMenus() {
    // The list holds its own shared pointers: removeNow() may lead to forget(), which empties the
    // field while the menu is still running its own code.
    for (auto menu : {std::shared_ptr<SideMenu>(home_), std::shared_ptr<SideMenu>(profile_),
                      std::shared_ptr<SideMenu>(credits_)})
        if (menu && menu->onDisplay()) menu->removeNow();
    home_.reset();
    profile_.reset();
    credits_.reset();
    if (Screen* a = Screen::activeScreen()) a->closeAllMenus();
}

void TopMenu::goBack() {
    // Leaving the screen may release the last outside pointer to this bar, and the code below
    // still uses it.
    auto keep = shared_from_this();
    Screen* before = Screen::activeScreen();
    // Noted before anything closes, since `before` may no longer be valid after the navigation.
    const bool fromAvatarMaker = before && before->is(ScreenKind::AvatarMaker);
    ExtensionManager::getAds().showAd();
    // The in-game avatar chooser first, then a credits menu a coin widget opened.
    if (GameMenu::choice && GameMenu::choice->parent()) GameMenu::closeChoiceOverlay();
    if (auto widgetMenu = std::dynamic_pointer_cast<SideMenu>(UserCredit::sideMenu)) {
        if (widgetMenu->open) widgetMenu->toggle(true);
        UserCredit::sideMenu.reset();
    }
    if (home_) {
        home_->closeSearchScreen();
        if (home_->open) home_->toggle(true);
    }
    if (profile_) {
        profile_->closeDailyMissions();
        if (profile_->open) profile_->toggle(true);
    }
    // Asked for again, as the closing steps above may have changed the active screen.
    Screen* a = Screen::activeScreen();
    if (!a) return;
    // Tested first: within the photo clip the button only cancels the photo, and the screen
    // underneath must neither go back nor offer to exit.
    if (insidePhotoScreen(*this))
        GameMenu::cancelPhoto();
    else if (a->is(ScreenKind::GameChoice))
        a->showOptionDialog(ResourceBundle::get("areYouSureExit"), [a](pf::Event& e) { a->exit(&e); });
    else
        a->goBack();
    // Leaving the avatar maker may uncover the loading screen it came through: that goes too, and the
    // profile menu opens on the screen then on view.
    Screen* now = Screen::activeScreen();
    // Only the way from the avatar maker to a loading screen goes further; every other back press
    // ends here.
    if (!fromAvatarMaker || !now || !now->is(ScreenKind::Loading)) return;
    now->close();
    Screen* after = Screen::activeScreen();
    // The bar used is the one of the screen now showing, which need not be this one.
    if (auto bar = after ? std::dynamic_pointer_cast<TopMenu>(after->getTopMenu()) : nullptr) bar->onPerfil();
}

}  // namespace zt
