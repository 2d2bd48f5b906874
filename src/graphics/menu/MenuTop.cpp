/*
 * Runs the top menu: it builds the clip, wires its buttons and keeps the search, problem report
 * and settings overlays from standing open together. Opening one first closes the others, then
 * puts the menu clip back on top and shows the matching frame; a second tap on the same button
 * closes it. In landscape away from a table, the menu instead puts a settings screen straight on
 * the stage and wires no buttons. The settings screen is recorded for all menus together, while
 * the other two overlays belong to the menu that opened them.
 */
#include "graphics/menu/MenuTop.h"

#include <cctype>

#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/menu/MenuTopClips.h"
#include "graphics/menu/SessionLinks.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/util/LobbySelection.h"
#include "platform/loop/Event.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"
#include "utils/WebViewer.h"

namespace zt {

namespace {

Logger& menuTopLog() {
    static Logger& log = Logger::getLogger("MenuTop");
    return log;
}

/// The settings screen a menu opened; held weakly: the screen stack owns it.
std::weak_ptr<Screen>& recordedConfig() {
    // One record shared by all menus, so a menu can close settings that another one opened.
    static std::weak_ptr<Screen> screen;
    return screen;
}

bool menuTopOnDisplay(const pf::DisplayObjectPtr& o) {
    return o && o->parent();
}

// Only takes the object off the display; the caller's pointer stays set, so test with
// menuTopOnDisplay() rather than for null.
void menuTopRemove(const pf::DisplayObjectPtr& o) {
    if (o && o->parent()) o->parent()->removeChild(o.get());
}

/// The active screen's kinds on which the room chat may open.
bool menuTopChatScreen(const Screen& s) {
    if (s.isGameTable()) return true;
    const std::string type = s.typeName();
    return type == "TournamentRoundScreen" || type == "TournamentFinalScreen" ||
           type == "TournamentPreScreen" || type == "RankeadaProScreen" || type == "MobileRoomScreen";
}

}  // namespace

std::shared_ptr<MenuTop> MenuTop::create() {
    // init() runs only once a shared_ptr owns the menu. openBugReport() relies on that owner,
    // since weak_from_this() would otherwise give an empty pointer.
    auto menu = std::make_shared<MenuTop>();
    menu->init();
    return menu;
}

// The language at hand is noted so that reinitIfLanguageChanged() can later tell whether the
// settings changed it; openConfigs() notes it anew.
MenuTop::MenuTop() : currentLand(ResourceBundle::getUserPreferredLocale()) {
    setName("MenuTop");
}

std::shared_ptr<Screen> MenuTop::configScreen() {
    return recordedConfig().lock();
}

bool MenuTop::isConfigScreenVisible() {
    auto s = configScreen();
    return s && s->parent();
}

void MenuTop::closeConfigScreen() {
    auto s = configScreen();
    // The record is cleared before the screen closes, so code run by the closing already finds no
    // settings screen. The local pointer keeps the screen alive until the end.
    recordedConfig().reset();
    if (!s || !s->parent()) return;
    // Put straight on the stage, the screen has no screen beneath it to take it off the display.
    const bool onStageOnly = !s->parentScreen();
    s->close(false);
    if (onStageOnly && s->parent()) s->parent()->removeChild(s.get());
}

void MenuTop::init() {
    // The clip is built in either case, but added as a child only further down. In the settings
    // form it has no parent, which raiseMenu() checks for.
    menuTopMc = MenuTopClips::menuTopMc(Screen::isLandscape());
    if (Screen::isLandscapeAndNotInGame()) {
        // Away from a table the landscape menu is the settings screen itself.
        std::string game = LobbySelection::selectedGameType.value_or("");
        for (char& ch : game) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        auto screen = MenuSeams::hooks().newConfigScreen(game);
        auto* stage = Screen::getStage();
        // Without a settings screen or a stage the menu stays empty, with no buttons wired.
        if (!screen || !stage) return;
        recordedConfig() = screen;
        // On the stage, not on the screen stack: the screen beneath stays the active one.
        stage->addChild(screen);
        screen->init();
        return;
    }
    addChild(menuTopMc);
    auto user = DIVUUser::getInstance();
    if (auto arrow = menuTopMc->getChild<pf::MovieClip>("arrow")) {
        if (user && user->passportUser())
            arrow->gotoAndStop("vip");
        else
            arrow->gotoAndStop(1);
    }
    wire();
    // Comes last, as it hides buttons and lays out the rest.
    setVisibility();
}

void MenuTop::wire() {
    auto button = [this](const char* name) { return menuTopMc->getChildByName(name); };
    menuTap(button("config"), wiring_, [this] { openConfigs(); });
    menuTap(button("bug"), wiring_, [this] { openBugReport(); });
    menuTap(button("search"), wiring_, [this] { openSearch(); });
    menuTap(button("extract"), wiring_, [] {
        // The handler carries no pointer to this menu, so it does not depend on the menu still
        // being there when the address comes.
        BottomBar::askPage("MobileLoginHandler.getCreditsReportLink", {}, BottomBar::LINK_CACHE_MS,
                           &MenuTop::openWebViewer);
    });
    menuTap(button("matchReport"), wiring_, [this] {
        // The user is looked up at the tap, not when the button is wired, because someone may sign
        // in or out in between.
        if (DIVUUser::getInstance()) {
            openMatchReportWebView();
            return;
        }
        Screen* a = Screen::activeScreen();
        if (auto login = LoginScreen::getInstance(true, true); a && login) a->addScreen(login);
    });
    menuTap(button("rules"), wiring_, [] {
        // The game chosen in the lobby as it stands, none included: no stand-in of the edition's.
        BottomBar::closeWebViewer();
        BottomBar::webViewer =
            WebViewer::open(BottomBar::rulesAddress(LobbySelection::selectedGameType.value_or("")));
    });
    menuTap(button("chat"), wiring_, [] {
        if (Screen* a = Screen::activeScreen()) a->openChat();
    });
    menuTap(button("falatrix"), wiring_, [this] {
        dispatchClose();
        // Read after the close event, whose listeners may change which screen is active. The
        // button then works as a switch: it closes a FalatrixScreen on top, or else opens
        // messaging.
        Screen* a = Screen::activeScreen();
        if (a && a->typeName() == "FalatrixScreen")
            a->close();
        else
            ScreenHooks::hooks().openMessaging("");
    });
}

// Signed out, just the config button is left untouched and the seven others are hidden. Signed in,
// only matchReport, rules and chat are set, so bug, search, extract and falatrix keep the
// visibility they had. Without an active screen the first two show and chat is hidden.
void MenuTop::setVisibility() {
    auto show = [this](const char* name, bool on) {
        if (auto b = menuTopMc->getChildByName(name)) b->setVisible(on);
    };
    Screen* a = Screen::activeScreen();
    if (!DIVUUser::getInstance()) {
        for (const char* name : {"bug", "search", "extract", "matchReport", "rules", "chat", "falatrix"})
            show(name, false);
    } else {
        const bool onChoice = a && a->is(ScreenKind::GameChoice);
        show("matchReport", !onChoice);
        show("rules", !onChoice);
        show("chat", a && menuTopChatScreen(*a));
    }
    // Has to follow the visibility changes, so that the layout sees their result.
    MenuTopClips::layOut(*menuTopMc);
}

// Leaves extract, matchReport and rules as they are. A later setVisibility() may show chat again,
// but not the other four.
void MenuTop::setButtonsInvisible() {
    for (const char* name : {"falatrix", "search", "chat", "config", "bug"})
        if (auto b = menuTopMc ? menuTopMc->getChildByName(name) : nullptr) b->setVisible(false);
    if (menuTopMc) MenuTopClips::layOut(*menuTopMc);
}

void MenuTop::showFrame(int frame) {
    if (menuTopMc) menuTopMc->gotoAndStop(frame);
}

void MenuTop::raiseMenu() {
    // A newly added overlay lands above the clip, so the clip is moved to the last index to keep
    // its buttons in reach. The parent test matters because only a child of this menu can be given
    // an index.
    if (menuTopMc && menuTopMc->parent() == this) setChildIndex(menuTopMc.get(), numChildren() - 1);
}

void MenuTop::dispatchClose() {
    dispatchEvent(pf::Event::CLOSE);
}

void MenuTop::reinitIfLanguageChanged() {
    Screen* a = Screen::activeScreen();
    // Compares with the language noted when the settings were opened. A game table is left as it
    // is even if the language changed.
    if (ResourceBundle::getUserPreferredLocale() != currentLand && a && !a->isGameTable()) a->reinit();
}

void MenuTop::closeConfig() {
    if (Screen::isLandscape()) dispatchClose();
    ExtensionManager::getAds().showAd();
}

// search_ and bugDialog_ keep pointing at the removed objects. The open methods test for a parent,
// so the next tap builds a new overlay instead of taking the old one for open.
void MenuTop::closeOverlays() {
    menuTopRemove(search_);
    menuTopRemove(bugDialog_);
    if (isConfigScreenVisible()) closeConfigScreen();
}

// Takes away at most one overlay per call, in the order search, problem report, settings. False
// means none was open, so a caller can let the back action do something else.
bool MenuTop::removeOverlay() {
    if (menuTopOnDisplay(search_)) {
        menuTopRemove(search_);
    } else if (menuTopOnDisplay(bugDialog_)) {
        // The lists close while their dialog is still on display.
        MenuSeams::hooks().closeBugReportLists();
        menuTopRemove(bugDialog_);
    } else if (isConfigScreenVisible()) {
        closeConfigScreen();
    } else {
        return false;
    }
    showFrame(FRAME_NONE);
    return true;
}

void MenuTop::goBack() {
    showFrame(FRAME_NONE);
    closeOverlays();
    // Comes after the overlays are gone, since it may rebuild the active screen.
    reinitIfLanguageChanged();
}

void MenuTop::openConfigs() {
    if (isConfigScreenVisible()) {
        closeConfigScreen();
        showFrame(FRAME_NONE);
        reinitIfLanguageChanged();
        ExtensionManager::getAds().showAd();
        return;
    }
    // Noted before the settings can change it: if it is "pt" here and "en" at closing, the active
    // screen is rebuilt.
    currentLand = ResourceBundle::getUserPreferredLocale();
    closeOverlays();
    std::string game = LobbySelection::selectedGameType.value_or("");
    for (char& ch : game) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    auto screen = MenuSeams::hooks().newConfigScreen(game);
    Screen* a = Screen::activeScreen();
    if (!screen || !a) {
        menuTopLog().warn("No settings screen to open");
        return;
    }
    // Recorded before the screen is added, so isConfigScreenVisible() is right as soon as it has a
    // parent.
    recordedConfig() = screen;
    // The screen beneath stays on view: the menu's own closing only takes the settings away, which
    // would leave a screen taken off the stage off it for good.
    a->addScreen(screen, true);
    raiseMenu();
    showFrame(FRAME_CONFIG);
}

void MenuTop::openSearch() {
    const bool onRooms = [] {
        Screen* a = Screen::activeScreen();
        return a && a->is(ScreenKind::RoomChoice);
    }();
    auto& hooks = MenuSeams::hooks();
    if (menuTopOnDisplay(search_)) {
        menuTopRemove(search_);
        search_.reset();
        showFrame(FRAME_NONE);
        // Gives back the scrolling that was held when the search opened over the room choice.
        if (onRooms) hooks.roomChoiceScroll(true);
        return;
    }
    closeOverlays();
    search_ = hooks.newSearchScreen();
    // Without a search screen neither the frame nor the room scrolling changes, so nothing has to
    // be undone.
    if (!search_) return;
    search_->setY(SEARCH_Y);
    addChild(search_);
    raiseMenu();
    showFrame(FRAME_SEARCH);
    if (onRooms) hooks.roomChoiceScroll(false);
}

void MenuTop::openBugReport() {
    if (menuTopOnDisplay(bugDialog_)) {
        menuTopRemove(bugDialog_);
        bugDialog_.reset();
        showFrame(FRAME_NONE);
        return;
    }
    closeOverlays();
    bugDialog_ = MenuSeams::hooks().startBugReport();
    if (!bugDialog_) return;
    // The menu holds the dialog and the dialog holds this listener, so a strong pointer here would
    // close a circle and keep both alive. If the menu is gone when the event comes, the listener
    // does nothing.
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    bugDialog_->addEventListener(
        pf::Event::COMPLETE,
        [weak](pf::Event&) {
            // The ticket went: the dialog goes, the frame stays.
            auto me = std::static_pointer_cast<MenuTop>(weak.lock());
            if (!me) return;
            menuTopRemove(me->bugDialog_);
            me->bugDialog_.reset();
        },
        wiring_);
    addChild(bugDialog_);
    raiseMenu();
    showFrame(FRAME_BUG);
}

void MenuTop::openMatchReportWebView() {
    // With no game chosen in the lobby the request carries an empty string, not a missing
    // argument.
    BottomBar::askPage("MobileLoginHandler.getGameScoreReportLink", {pf::Value(LobbySelection::selectedGameType.value_or(""))},
                       BottomBar::REPORT_CACHE_MS, &MenuTop::openWebViewer);
}

void MenuTop::openWebViewer(const std::string& url) {
    // The old viewer closes before the address is checked, so a refused address leaves no page
    // open. An accepted one goes through SessionLinks::secure() before it is opened.
    BottomBar::closeWebViewer();
    if (!SessionLinks::isWebAddress(url)) {
        menuTopLog().warn("Not a web address; nothing opens");
        return;
    }
    BottomBar::webViewer = WebViewer::open(SessionLinks::secure(url));
}

void MenuTop::openUrl(const std::string& url) {
    BottomBar::openUrl(url);
}

}  // namespace zt
