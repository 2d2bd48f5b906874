/*
 * Connects the menus, the in-game menu, the screens and the shell to the screens and dialogs they
 * open or close. Two ways of installing are mixed: the menu and shell hooks are gathered in a
 * local struct and handed over whole, while the others are assigned straight into a shared set by
 * reference. Hooks that return a bool report whether they handled the request. Hooks named new
 * build an object and leave it to the caller to put it on view.
 */
#include "app/MenuAppSeams.h"

#include "graphics/achievements/AchievementScreen.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/chat/messaging/FalatrixScreen.h"
#include "graphics/chat/messaging/PrivateMessages.h"
#include "graphics/chat/messaging/UserInteractionScreen.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/lobby/SearchScreen.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/menu/MenuTop.h"
#include "graphics/performance/DesemprenhoScreen.h"
#include "graphics/profile/ProfileDataScreen.h"
#include "graphics/recap/YearRecapScreen.h"
#include "graphics/report/BugReport.h"
#include "graphics/report/BugReportScreen.h"
#include "graphics/rules/GameRulesScreen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/settings/ConfigScreen.h"
#include "graphics/shell/ShellHooks.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/trophies/TrophyScreen.h"
#include "utils/ScreenServices.h"
#include "utils/WebViewer.h"

namespace zt {

void MenuAppSeams::install() {
    MenuSeams::Hooks h;
    h.newSearchScreen = []() -> pf::DisplayObjectPtr {
        auto panel = std::make_shared<SearchScreen>();
        // Scaled here but not added to any parent; placing the panel is up to the caller.
        panel->scale();
        return panel;
    };
    // A search panel closes itself through its own handler, called without an event. Any other
    // object is just taken off its parent, and one without a parent is left as it is.
    h.closeSearchScreen = [](pf::DisplayObject& search) {
        if (auto* panel = dynamic_cast<SearchScreen*>(&search))
            panel->onClose(nullptr);
        else if (search.parent())
            search.parent()->removeChild(&search);
    };
    // Until the map is filled again, the lobby's online count reads 0 for each game.
    h.forgetOnlineCounts = [] { GameChoiceScreen::onlineMap.reset(); };
    h.removeMessageNotices = [](const std::string& sender) { Falatrix::removeNotifications(sender); };
    // True only when the messaging screen is the active one and a sender is given. On false
    // nothing has changed, so the caller can show the message another way.
    h.showConversationOnView = [](const std::string& sender) {
        auto* messaging = dynamic_cast<FalatrixScreen*>(Screen::activeScreen());
        if (!messaging || sender.empty()) return false;
        messaging->initChatWith(sender);
        return true;
    };
    h.openCardMessage = [](const std::string& sender) {
        auto card = UserInteractionScreen::open(sender);
        if (!card) return false;
        card->sendMessage();
        return true;
    };
    h.messageNotices = [] {
        // Read through the service: it owns the key, which escapes the alias.
        std::vector<std::vector<std::string>> out;
        auto messages = Falatrix::messagesOfUser();
        if (!messages) return out;
        // A notice becomes a row of five strings that readers must take by position: text, colour,
        // link, sender, category. The colour is written in decimal, so 0xFF0000 arrives as
        // "16711680". With no messages for the user the list is empty.
        for (const auto& n : messages->notifications())
            out.push_back({n.text, std::to_string(n.colour), n.link, n.sender, n.category});
        return out;
    };
    h.confirmFriend = [](const std::string& sender) { Falatrix::showConfirmFriendDialog(sender); };
    h.newConfigScreen = [](const std::string& game) -> ScreenPtr {
        return std::make_shared<ConfigScreen>(game);
    };
    h.startBugReport = []() -> pf::DisplayObjectPtr { return BugReportScreen::start()->dialog; };
    h.closeBugReportLists = [] {
        if (BugReportScreen::currentInstance) BugReportScreen::currentInstance->closeCombos();
    };
    // Acts only while the room choice is the active screen; on other screens the request is
    // dropped.
    h.roomChoiceScroll = [](bool enabled) {
        auto* rooms = dynamic_cast<RoomChoiceScreen*>(Screen::activeScreen());
        if (!rooms) return;
        if (enabled)
            rooms->enableScroll();
        else
            rooms->disableScroll();
    };
    h.newGameRulesScreen = [](const std::string& game) -> ScreenPtr {
        return std::make_shared<GameRulesScreen>(game);
    };
    h.newPerformanceScreen = [](const std::string& nick) -> ScreenPtr {
        return std::make_shared<DesemprenhoScreen>(nick);
    };
    h.newTrophyScreen = []() -> ScreenPtr { return std::make_shared<TrophyScreen>(); };
    h.newAchievementScreen = [](const std::string& game) -> ScreenPtr {
        return std::make_shared<AchievementScreen>(game);
    };
    h.openYearRecap = [] {
        if (Screen* a = Screen::activeScreen()) a->addScreen(std::make_shared<YearRecapScreen>());
    };
    // The screens get a copy of the same function. This has to happen before h is moved into
    // MenuSeams below, after which its members can't be relied on.
    ScreenHooks::hooks().openYearRecap = h.openYearRecap;
    h.recapAvailable = [](bool checkAlreadyShown) {
        return YearRecapScreen::isRecapAvailable(checkAlreadyShown);
    };
    h.closeShownBugReport = [] {
        auto report = BugReportScreen::currentInstance;
        // A report counts as shown only when its dialog has a parent. One that exists but is off
        // the display gives false and is not touched.
        if (!report || !report->dialog || !report->dialog->parent()) return false;
        report->closeCombos();
        report->closeOverlay();
        return true;
    };
    h.closeShownSearchScreen = [] {
        auto* search = SearchScreen::currentInstance;
        if (!search || !search->parent()) return false;
        // Cleared before the removal, because the parent may hold the last reference: the panel
        // could be destroyed by removeChild and leave the static pointing at freed memory.
        SearchScreen::currentInstance = nullptr;
        search->parent()->removeChild(search);
        return true;
    };
    // This hook and the next share one static text in the messaging service, so what one menu sets
    // the others read.
    h.messagingStatus = [] { return Falatrix::status; };
    h.setMessagingStatus = [](const std::string& status) { Falatrix::status = status; };
    h.playNowComesFirst = [](const std::string& game) {
        return GameChoiceScreen::mustShowPlayNowOverlay(game);
    };
    MenuSeams::set(std::move(h));
    // The web pages of the in-game menu and of the share sheet open through the lobby's page opener.
    auto& menu = GameMenuSeams::hooks();
    // The page opener gives no result, so true here means the request was passed on, not that the
    // page has loaded.
    menu.openWebViewer = [](const std::string& url) {
        BottomBar::openWebViewer(url);
        return true;
    };
    menu.newConfigScreen = [](const std::string& game) -> ScreenPtr {
        return std::make_shared<ConfigScreen>(game);
    };
    menu.newBugReportScreen = [](std::function<void()> onDone) -> pf::DisplayObjectPtr {
        auto report = BugReportScreen::start();
        // Without a dialog there is nothing to show or to listen to, so the caller gets null and
        // onDone is never called.
        if (!report->dialog) return nullptr;
        // onDone is copied into the listener, so it outlives this call; it runs when the dialog
        // reports COMPLETE. An empty function is not attached, since calling it would throw.
        if (onDone) report->dialog->addEventListener(pf::Event::COMPLETE, [onDone](pf::Event&) { onDone(); });
        return report->dialog;
    };
    ScreenHooks::hooks().closeBugReportScreenLayer = [] { return BugReportScreen::closeOnBack(); };
    ScreenHooks::hooks().newBugReport = [](Screen& screen) -> std::shared_ptr<BugReportPanel> {
        return std::make_shared<BugReport>(screen);
    };
    menu.newGameRulesScreen = [](const std::string& game, bool onGame) -> ScreenPtr {
        return std::make_shared<GameRulesScreen>(game, onGame);
    };
    // Reading the flag does not clear it. The tutorial stays forced until clearTutorialForced is
    // called, so the two belong together.
    menu.tutorialForced = [] { return GameRulesScreen::forceTutorial; };
    menu.clearTutorialForced = [] { GameRulesScreen::forceTutorial = false; };
    menu.openRules = [] {
        BottomBar::openRules();
        return true;
    };
    ScreenServices::hooks().openWebViewer = [](const std::string& url) { BottomBar::openWebViewer(url); };
    ScreenServices::hooks().openWebViewerAsGiven = [](const std::string& url) {
        // The old viewer is closed first, because the assignment below replaces the handle the
        // bottom bar holds. Keeping the new viewer in that same handle lets the bar's own
        // functions find it, although it was opened past them.
        BottomBar::closeWebViewer();
        BottomBar::webViewer = WebViewer::open(url);
    };
    ShellHooks::Hooks shell;
    shell.closeBugReportScreen = [] { return BugReportScreen::closeAllOnBack(); };
    // The answer is a text for the caller: "null" when no viewer is open, otherwise "[object
    // WebViewer]" after the viewer has been set up again.
    shell.reinitWebViewer = [] {
        auto viewer = BottomBar::getCurrentWebViewer();
        if (!viewer) return std::string("null");
        viewer->reInit();
        return std::string("[object WebViewer]");
    };
    ShellHooks::set(std::move(shell));
    // No advert while the older top menu's settings are on view.
    ScreenServices::hooks().configScreenVisible = [] { return MenuTop::isConfigScreenVisible(); };
    // Counterpart of the visibility hook above: both act on the older top menu's settings, not on
    // the ConfigScreen the other hooks create.
    ScreenHooks::hooks().removeMenuTopConfigScreen = [] { MenuTop::closeConfigScreen(); };
    ScreenHooks::hooks().newProfileDataScreen = []() -> ScreenPtr {
        return std::make_shared<ProfileDataScreen>();
    };
}

}  // namespace zt
