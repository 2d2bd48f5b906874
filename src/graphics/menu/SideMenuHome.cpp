#include "graphics/menu/SideMenuHome.h"

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "game/GameType.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/MenuNotifications.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/TableMenuLayout.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/Palette.h"
#include "utils/Logger.h"
#include "utils/NotificationManager.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/WebViewer.h"

namespace zt {

namespace {

bool underage() {
    auto u = DIVUUser::getInstance();
    return u && u->isUnderage;
}

std::string activeType() {
    Screen* a = Screen::activeScreen();
    return a ? a->typeName() : std::string();
}

/// The user's locale label without its leading underscore ("pt_BR").
std::string bare(std::string locale) {
    if (!locale.empty() && locale[0] == '_') locale.erase(0, 1);
    return locale;
}

/// The platform's site of the current environment (a configuration value, not a message).
std::string siteAddress() {
    return ResourceBundle::getSite();
}

/// The messaging row's badge: frame 1 plain, frame 2 a red disc with `notificationNumber`.
pf::MovieClipPtr messagingBadge(bool land) {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName("iconFalatrix");
    mc->setTotalFrames(2);
    auto disc = ClipArt::roundRect(land ? 30 : 36, land ? 30 : 36, land ? 15 : 18, pf::Palette::DANGER);
    mc->placeChild(disc, 2, 2);
    auto n = ClipArt::text("notificationNumber", "", land ? 16 : 19, 0xFFFFFF, true, "center", land ? 30 : 36,
                           land ? 24 : 28);
    n->setY(land ? 2 : 3);
    mc->placeChild(n, 2, 2);
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace

SideMenuHome::SideMenuHome() : SideMenu(Kind::Home, DIVUUser::isLogged() ? "home" : "notLogged") {
    setCardText(ResourceBundle::get("sideMenuHomeTitle"));
    // The list starts under the header; the scroll indicator's track at 100.
    setListTop(TableMenuLayout::of(landscape_).headerHeight);
    scrollTrack_ = 100;
    buildRows();
}

void SideMenuHome::buildRows() {
    const bool signedIn = DIVUUser::isLogged();
    const bool hasRecord = DIVUUser::getInstance() != nullptr;
    const std::string type = activeType();
    const bool chatScreen = type == "MobileRoomScreen" || type == "RankeadaProScreen" ||
                            type == "TournamentPreScreen" || type == "TournamentRoundScreen" ||
                            type == "TournamentFinalScreen";
    if (chatScreen && hasRecord && !underage()) addRow("sideMenuChat", "chat", [this] { onChat(); });
    if (signedIn && !underage()) {
        if (auto r = addRow("sideMenuFalatrix", "falatrix", [this] { onMessaging(); })) {
            const auto& m = TableMenuLayout::of(landscape_);
            messagingBadge_ = messagingBadge(landscape_);
            messagingBadge_->setX(m.iconX + m.iconSize * 0.2);
            messagingBadge_->setY(m.itemHeight / 2 - m.iconSize * 0.75);
            r->addChild(messagingBadge_);
        }
        addRow("gameMenuModernSearchPlayer", "search", [this] { onSearch(); });
    }
    const bool gameSelected =
        LobbySelection::selectedGameType.has_value() && !LobbySelection::selectedGameType->empty();
    addRow("txtConfig", "config", [this, gameSelected] { onConfig(gameSelected); });
    if (type != "GameChoiceScreen" && type != "AvatarMakerScreen" && gameSelected)
        addRow("gameMenuModernGameRules", "rules",
               [this, mini = GameType::hasMiniRules(rulesGame())] { onRules(mini); });
    if (signedIn) {
        addRow("sideMenuHelp", "help", [this] { onHelp(); });
        addRow("gameMenuModernBugReport", "bug", [] {
            auto dialog = MenuSeams::hooks().startBugReport();
            auto* stage = Screen::getStage();
            if (!dialog || !stage) return;
            stage->addChild(dialog);
            Screen::scaleObj(dialog.get());
        });
    }
    addRow("privacyPolitics", "termos", [] { BottomBar::openWebViewer(termsAddress()); });
    addRow("sideMenuPrivacy", "privacy", [] { BottomBar::openWebViewer(privacyAddress()); });
    if (signedIn && !GameFactory::currentGame)
        addRow("sideMenuDisconnect", "disconnect", [this] { onDisconnect(); });
    finishRows();
}

void SideMenuHome::openMenu(bool isOpeningConfigScreen, bool slideAnimationEnabled) {
    keepBannerHidden_ = isOpeningConfigScreen;
    toggle(slideAnimationEnabled);
}

void SideMenuHome::beforeToggle(bool opening) {
    // The badge's count is asked as the menu first opens, which follows its making at once (the menu
    // is held by then, so the answer finds it; it may come at once, from the cache).
    if (!opening || !messagingBadge_ || askedNotifications_) return;
    askedNotifications_ = true;
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    NotificationManager::getNotifications([weak](const pf::Value& list) {
        if (auto me = std::static_pointer_cast<SideMenuHome>(weak.lock()))
            me->onGotNotificationsProfile(list);
    });
}

bool SideMenuHome::closeSearchScreen() {
    if (!searchScreen) return false;
    auto search = std::move(searchScreen);
    searchScreen.reset();
    // A search that already left the screen is only forgotten: the press goes on to the next step.
    const bool shown = search->parent() != nullptr;
    MenuSeams::hooks().closeSearchScreen(*search);
    return shown;
}

void SideMenuHome::onGotNotificationsProfile(const pf::Value& notifications) {
    auto user = DIVUUser::getInstance();
    int count = 0;
    if (notifications.isList())
        for (const auto& n : *notifications.list())
            if (n.toText().find("app//user_message") != std::string::npos) ++count;
    // The app's own entries: the profile reminder (never a message) and the stored notices of
    // senders the user has not silenced.
    for (const auto& e : MenuNotifications::localEntries(false, false)) {
        if (user &&
            Register::getInstance().get("silence_" + user->alias + "-" + e[3], pf::Value(false)).toBoolean())
            continue;
        // The whole entry counts, as the server's texts do: text, colour, link and sender.
        if ((e[0] + ";" + e[1] + ";" + e[2] + ";" + e[3]).find("app//user_message") != std::string::npos)
            ++count;
    }
    if (!messagingBadge_) return;
    messagingBadge_->gotoAndStop(count > 0 ? 2 : 1);
    if (auto t = messagingBadge_->getChild<pf::TextField>("notificationNumber"))
        t->setText(count > 0 ? std::to_string(count) : std::string());
}

void SideMenuHome::onChat() {
    openMenu(landscape_, true);
    if (Screen* a = Screen::activeScreen()) a->openChat();
}

void SideMenuHome::onMessaging() {
    toggle(true);
    Screen* a = Screen::activeScreen();
    if (a && a->typeName() == "FalatrixScreen")
        a->close();
    else
        ScreenHooks::hooks().openMessaging("");
}

void SideMenuHome::onSearch() {
    closeSearchScreen();
    auto search = MenuSeams::hooks().newSearchScreen();
    if (!search) return;
    if (auto* stage = Screen::getStage()) stage->addChild(search);
    searchScreen = search;
}

void SideMenuHome::onConfig(bool gameSelected) {
    Screen* a = Screen::activeScreen();
    std::string game = gameSelected ? *LobbySelection::selectedGameType : std::string();
    for (char& ch : game) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    auto screen = MenuSeams::hooks().newConfigScreen(game);
    if (!a || !screen) return;
    configScreen = screen;
    // The menu stays open beneath, and the lobby on view.
    a->addScreen(screen, true);
}

std::string SideMenuHome::rulesAddress(const std::string& given) {
    std::string game = given;
    if (game == "solitaire") game = "solitaire1";
    std::string locale = bare(ResourceBundle::getUserPreferredLocale());
    if (locale == "de_DE") locale = "en_US";
    return siteAddress() + "game/minimalGameRules.jsp?game=" + game + "&hl=" + locale;
}

std::string SideMenuHome::termsAddress() {
    // The site's address as configured, then the path, slash and all.
    return siteAddress() + "/download/term" + ResourceBundle::getUserPreferredLocale() + ".jsp?app=true";
}

std::string SideMenuHome::privacyAddress() {
    return siteAddress() + "/download/privacy" + ResourceBundle::getLocaleFrame() + ".jsp?app=true";
}

std::string SideMenuHome::rulesGame() {
    std::string game =
        Screen::isSingle() ? Entry::getAppGameType() : LobbySelection::selectedGameType.value_or("");
    for (char& ch : game) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return game;
}

bool SideMenuHome::closeGameRulesScreen() {
    auto rules = gameRulesScreen;
    gameRulesScreen.reset();
    if (!rules || !rules->stage()) return false;
    rules->goBack();
    return true;
}

void SideMenuHome::onRules(bool miniRules) {
    if (miniRules) {
        Screen* a = Screen::activeScreen();
        auto rules = MenuSeams::hooks().newGameRulesScreen(LobbySelection::selectedGameType.value_or(""));
        if (a && rules) {
            gameRulesScreen = rules;
            // A layer of the lobby above this menu, not a screen of its own: the lobby stays the
            // active screen (rotation, back key, top menu) while the rules are open.
            a->addChild(rules);
            rules->init();
            Screen::translateTexts(rules.get(), true);
            // The lobby's own scale already applies to its children.
            if (a->scaleX() != 1) {
                rules->setScaleX(1);
                rules->setScaleY(1);
            }
            return;
        }
    }
    BottomBar::closeWebViewer();
    WebViewer::closeWebView();
    std::string game = LobbySelection::selectedGameType.value_or("");
    if (game.empty()) game = Entry::getAppGameType();
    webViewer = WebViewer::open(rulesAddress(game));
}

void SideMenuHome::onHelp() {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    c->propagateMethodCallback("MobileLoginHandler.getSupportLink", [](const pf::Value& answer) {
        const std::string link = answer.isText() ? answer.toText() : std::string();
        if (link.empty()) {
            Logger::getLogger("SideMenuHome").warn("Support link: no address in the answer");
            return;
        }
        BottomBar::openWebViewer(link);
    });
}

void SideMenuHome::onDisconnect() {
    toggle(true);
    askSignOut();
}

}  // namespace zt
