// The bar of shortcut buttons for the bottom edge of a landscape lobby screen: its buttons for the
// screen and user, and its place above the advert banner.
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/BottomBarClips.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/util/StageMetrics.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Stage.h"
#include "utils/Logger.h"
#include "utils/Register.h"

namespace zt {

namespace {

Logger& barClipLog() {
    static Logger& log = Logger::getLogger("BottomBar");
    return log;
}

// False when there is no active screen, so a negated test, as for the rules button, then shows its
// button.
bool activeIs(std::initializer_list<ScreenKind> kinds) {
    Screen* a = Screen::activeScreen();
    if (!a) return false;
    for (ScreenKind k : kinds)
        if (a->is(k)) return true;
    return false;
}

// Compares the exact typeName, for screens that are told apart by name and not by ScreenKind.
bool activeNamed(std::initializer_list<const char*> names) {
    Screen* a = Screen::activeScreen();
    if (!a) return false;
    const std::string type = a->typeName();
    for (const char* n : names)
        if (type == n) return true;
    return false;
}

}  // namespace

// A bar has to be owned by a shared_ptr, as here: setBarY calls shared_from_this and
// toggleBugReport calls weak_from_this.
std::shared_ptr<BottomBar> BottomBar::create() {
    auto b = std::make_shared<BottomBar>();
    b->checkPassport();
    return b;
}

BottomBar::BottomBar() {
    setName("bottomBar");
    bar = std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create(BottomBarClips::SYMBOL));
    // Without the clip, bar stays null, initY stays 0 and no button is wired; later methods test
    // bar before they use it.
    if (!bar) {
        barClipLog().warn("No clip {}; the bar stays empty", BottomBarClips::SYMBOL);
        return;
    }
    // Frame 1 is the portrait layout.
    if (Screen::isLandscape()) bar->gotoAndStop(2);
    addChild(bar);
    // With a height of 640 and a bar of 60, initY is 581, so the bar reaches one unit past the
    // edge. setBarY counts on this extra unit.
    initY = Screen::getMaxH() - barH() + 1;
    // The background takes no touches: a tap between buttons reaches the screen.
    if (auto bg = bar->getChild<pf::MovieClip>("bg")) bg->setMouseEnabled(false);
    wire();
}

BottomBar::~BottomBar() = default;

double BottomBar::barH() const {
    return BottomBarClips::BAR_H;
}

// Needs a non-null bar, which the constructor has checked before calling.
void BottomBar::wire() {
    auto button = [this](const char* name) { return bar->getChildByName(name); };
    menuTap(button("mainMenu"), owner_, [] { gotoMainMenu(); });
    menuTap(button("rules"), owner_, [] { openRules(); });
    menuTap(button("extract"), owner_, [] { openCoinExtract(); });
    menuTap(button("matchReport"), owner_, [] { openMatchReport(); });
    menuTap(button("performance"), owner_, [this] { onPerformance(); });
    menuTap(button("bug"), owner_, [this] { toggleBugReport(); });
    menuTap(button("chat"), owner_, [] {
        if (Screen* a = Screen::activeScreen()) a->openChat();
    });
    menuTap(button("falatrix"), owner_, [this] { onMessaging(); });
    menuTap(button("search"), owner_, [this] { onSearch(); });
}

void BottomBar::checkPassport() {
    // Takes back any lift that setBarY gave the bar.
    setY(initY);
    auto user = DIVUUser::getInstance();
    if (user && user->passportUser()) ExtensionManager::getAds().destroyAd();
    setButtons();
    ExtensionManager::getAds().showAd();
    // Either source is enough; without a user record the stored flag decides alone.
    havePassport = Register::getInstance().getBoolean("havePassport") || (user && user->passportUser());
}

void BottomBar::setButtons() {
    if (!bar) return;
    const bool user = DIVUUser::getInstance() != nullptr;
    const bool onGames = activeIs({ScreenKind::GameChoice});
    const bool onRooms = activeIs({ScreenKind::RoomChoice});
    const bool onFriends = activeNamed({"FriendListScreen"});
    auto show = [this](const char* name, bool on) {
        if (auto b = bar->getChildByName(name)) b->setVisible(on);
    };
    // The button is hidden where gotoMainMenu would lead: the game choice, or the room choice in a
    // single-game edition.
    show("mainMenu", !onGames && !(onRooms && Screen::isSingle()));
    show("rules", !onGames && !onFriends && !activeIs({ScreenKind::Store, ScreenKind::Message}));
    show("extract", user);
    show("matchReport", user && !onGames);
    show("performance", user);
    show("bug", user);
    show("chat", user && !onGames && !onRooms && !onFriends &&
                     !activeIs({ScreenKind::Message, ScreenKind::TournamentChoice, ScreenKind::Store}));
    show("falatrix", user);
    show("search", user);
    // Runs after the visibilities are set; frame 2 is the landscape layout.
    BottomBarClips::layOut(*bar, bar->currentFrame() == 2);
}

// The static openPerformance does not check for a user itself, so the sign-in test has to come
// first here.
void BottomBar::onPerformance() {
    if (signInFirst()) return;
    if (top_)
        top_->openPerformance();
    else
        openPerformance();
}

void BottomBar::openAchievementsClicked() {
    if (signInFirst()) return;
    if (top_)
        top_->openAchievements();
    else
        openAchievementsLink();
}

void BottomBar::onMessaging() {
    ExtensionManager::getAds().destroyAd();
    Screen* a = Screen::activeScreen();
    // A second tap on the messaging screen goes back instead of opening it again. An unset hook
    // does nothing.
    if (a && a->typeName() == "FalatrixScreen")
        a->goBack();
    else if (auto& open = ScreenHooks::hooks().openMessaging)
        open("");
}

void BottomBar::onSearch() {
    auto* stage = Screen::getStage();
    auto search = MenuSeams::hooks().newSearchScreen();
    if (search && stage) stage->addChild(search);
}

void BottomBar::toggleBugReport() {
    // If a report is on the stage, this tap just closes it. One that has already left the stage is
    // dropped and a new one starts.
    if (closeBugReport()) return;
    auto* stage = Screen::getStage();
    bugDialog = MenuSeams::hooks().startBugReport();
    if (!bugDialog || !stage) return;
    // The bar holds the dialog, so a strong pointer in the dialog's listener would make the two
    // keep each other alive.
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    // The ticket went: the report goes.
    bugDialog->addEventListener(
        pf::Event::COMPLETE,
        [weak](pf::Event&) {
            if (auto me = std::static_pointer_cast<BottomBar>(weak.lock())) me->closeBugReport();
        },
        owner_);
    stage->addChild(bugDialog);
    Screen::scaleObj(bugDialog.get());
}

bool BottomBar::closeBugReport() {
    // The member is emptied before the removal, so a nested call finds nothing to close. The local
    // pointer keeps the dialog alive until the removal is done, even when its own COMPLETE event
    // led here.
    auto dialog = std::move(bugDialog);
    bugDialog.reset();
    if (!dialog || !dialog->stage() || !dialog->parent()) return false;
    dialog->parent()->removeChild(dialog.get());
    return true;
}

void BottomBar::removeGrayLine() {
    if (grayline && grayline->parent()) grayline->parent()->removeChild(grayline.get());
    grayline.reset();
}

void BottomBar::ajustBottomBar(bool adMob) {
    if (!Screen::isLandscape()) {
        setVisible(false);
        removeGrayLine();
        return;
    }
    setVisible(!activeIs({ScreenKind::Message}) && !activeNamed({"FriendListScreen"}));
    // With adMob false the bar returns to its resting place whatever the user's passport.
    if (adMob && AdvertsExtension::dontHavePassport()) {
        setBarY();
        return;
    }
    removeGrayLine();
    setY(initY);
}

void BottomBar::setBarY() {
    // Converts the banner's height to stage units: in landscape, with absolutH 1280, the scale is
    // 0.5 and a banner of 100 gives a strip of 50. The max avoids a division by zero.
    const double scale = (Screen::isLandscape() ? 640.0 : 960.0) / std::max(1, StageMetrics::absolutH);
    // The old strip must go before grayline is replaced, or it would stay on the parent with
    // nothing here pointing to it.
    removeGrayLine();
    double strip = 0;
    auto& ads = ExtensionManager::getAds();
    if (auto banner = ads.getBannerDimension(); banner && ads.isBannerVisible() && banner->height > 0)
        strip = banner->height * scale;
    grayline = BottomBarClips::grayLine(BottomBarClips::width(bar && bar->currentFrame() == 2), strip);
    setY(initY - strip);
    // The strip starts one unit above the bar's lower end, so no gap shows. With initY 581, a bar
    // of 60 and a strip of 50, the bar sits at 531 and the strip runs from 590 to 640, the edge of
    // the screen.
    grayline->setY(y() + barH() - 1);
    if (auto* p = parent()) {
        auto me = shared_from_this();
        p->addChild(grayline);
        // Added again, so that the bar stays in front of its strip.
        p->addChild(me);
    }
}

}  // namespace zt
