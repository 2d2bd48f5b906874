// The game choice: the game list of the edition, the players online, the selection and the landing.
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/SearchScreen.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/account/AskProfileScreen.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/lobby/FastGameConfigScreen.h"
#include "graphics/lobby/LobbyText.h"
#include "graphics/lobby/PlayNowOverlay.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/SideMenu.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/news/NewsLoader.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellHooks.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/loop/EventLoop.h"
#include "platform/native/AccessibilityKit.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

Logger& gameChoiceLog() {
    static Logger& l = Logger::getLogger("GameChoiceScreen");
    return l;
}

}  // namespace

// The order counts: updateGameList rebuilds GameType::allGamesList, which the rest of the
// constructor copies into fullList_ and gameTypes. fullList_ is the unfiltered list that reinit
// returns to; gameTypes is the one drawn.
GameChoiceScreen::GameChoiceScreen() {
    setName("GameChoiceScreen");
    curClassName = "GameChoiceScreen";
    createShared();
    // Compared as text, so any remote value other than exactly "true" hides the counts.
    hidePlayerQuantity = RemoteConfigFirebase::getString("SHOW_ONLINE_USERS", "true") != "true";
    updateGameList();
    if (isSingle()) {
        // The edition's game leads the catalogue's list, and is the one game drawn.
        swapListFirstElement(AppShell::getAppGameType(), GameType::allGamesList);
        fullList_ = GameType::allGamesList;
        // Only the copy is cut. With games a, b, c and the edition's game c, the swap gives c, a,
        // b and fullList_ keeps c, while GameType::allGamesList still holds all three. The size
        // check keeps an empty list from growing to one blank name.
        if (fullList_.size() > 1) fullList_.resize(1);
        if (!Entry::splashOnScreen) showSimpleLoading();
    } else {
        fullList_ = GameType::allGamesList;
        // The banner and an interstitial for later, once the home screen has settled.
        owner().delayedCall(2.5, [] {
            // Checked when the delay has run out, not when the call is planned, so extensions that
            // start up in between still count.
            if (!ExtensionManager::hasInitialized()) return;
            auto& ads = ExtensionManager::getAds();
            ads.showAd();
            ads.loadInterstititalToUseLater();
        });
    }
    gameTypes = fullList_;
    // Lowers the single-column limit from its default of 7, so that a filtered list of, say, four
    // games still stands as a grid.
    if (filterFlagOn()) gamesToShow = 2;
}

// On by default outside production. The list is measured at each call and needs nine games or
// more, so the answer can change after updateGameList.
bool GameChoiceScreen::filterFlagOn() {
    return RemoteConfigFirebase::isConfEnabled("COUPLES_OR_SOLO_GAME_FILTER_ENABLED",
                                               Entry::getEnviroment() != "prod") &&
           GameType::allGamesList.size() > 8;
}

GameChoiceScreen::~GameChoiceScreen() {
    if (shared) shared->close();
}

const pf::MethodTable& GameChoiceScreen::methodTable() const {
    // Built on the first call and shared by every instance. setUsersOnline is reached through its
    // text name here, so that name must stay the same even if the method is renamed.
    static const pf::MethodTable t = pf::MethodTable::of<GameChoiceScreen>()
                                         .add("setUsersOnline", &GameChoiceScreen::setUsersOnline)
                                         .extend(baseMethodTable());
    return t;
}

bool GameChoiceScreen::hasClassAvailableForInvocation(const std::string& className) const {
    return className == "GameChoiceScreen";
}

// Worked out once, on the first call. The names are lower case, so a game must be lowered before
// it is looked up here.
const std::vector<std::string>& GameChoiceScreen::newGameWithFlag() {
    static const std::vector<std::string> games = [] {
        std::vector<std::string> out;
        for (const auto& key : GameType::ALL())
            if (GameTraits::ofExactKey(key).newFlag) out.push_back(LobbyText::lower(key));
        return out;
    }();
    return games;
}

// ------------------------------------------------------------------ the game list

void GameChoiceScreen::updateGameList() {
    // Until the remote configuration is ready the method changes nothing: unlockedGames stays as
    // it is and the lists are not rebuilt.
    if (!RemoteConfigFirebase::firebaseInitialized) {
        gameChoiceLog().info("skip updateGameList due firebase not initialized");
        return;
    }
    std::string lang = ResourceBundle::getUserPreferredLocale();
    // Drops the first character, then the next line keeps what stands before the following
    // underscore: "_pt_BR" becomes "pt_BR" and then "PT". The check is needed because substr(1)
    // throws on an empty string.
    if (!lang.empty()) lang = lang.substr(1);
    lang = LobbyText::upper(lang.substr(0, lang.find('_')));
    const std::string env = Entry::getEnviroment();
    if (isSinglePRO()) {
        // The current list is also the fallback, so a language without a remote key keeps the
        // games it had. A single-game edition that is not PRO skips both lookups, as do the dev
        // and local environments of the other editions.
        ResourceBundle::unlockedGames = RemoteConfigFirebase::getString(
            "GAME_LIST_" + LobbyText::upper(AppShell::getAppGameType()) + "_" + lang,
            ResourceBundle::unlockedGames);
    } else if (!isSingle() && env != "dev" && env != "local") {
        ResourceBundle::unlockedGames =
            RemoteConfigFirebase::getString("GAME_LIST_" + lang, ResourceBundle::unlockedGames);
    }
    auto user = DIVUUser::getInstance();
    // Runs after the remote lookup, so a remote list cannot bring adult games back for an underage
    // user.
    if (user && user->isUnderage) {
        std::vector<std::string> kept;
        for (const auto& g : LobbyText::splitList(ResourceBundle::unlockedGames))
            if (!GameTraits::of(g).adultsOnly) kept.push_back(g);
        ResourceBundle::unlockedGames = LobbyText::join(kept);
    }
    // Has to come last, so that the rebuilt lists follow both the language's list and the age
    // rule.
    GameType::refreshAllGamesLists();
}

void GameChoiceScreen::swapListFirstElement(const std::string& game, std::vector<std::string>& list) {
    // An empty list stays empty: the game is not inserted, although it is when a filled list lacks
    // it.
    if (list.empty()) return;
    auto it = std::find(list.begin(), list.end(), game);
    if (it != list.end()) list.erase(it);
    list.insert(list.begin(), game);
}

int GameChoiceScreen::isAdGame(const std::string& game) {
    if (game.empty() || Entry::isGooglePlayPC()) return 0;
    const std::string env = Entry::getEnviroment();
    if (Entry::offlineMode || env == "dev" || env == "local") return 0;
    const std::string id = Entry::getAppId();
    const bool allGames = id.find("zentaro") != std::string::npos;
    // The app id is matched by substring; an edition matching none of the three words shows no
    // adverts.
    if (!allGames && id.find("cardgames") == std::string::npos && id.find("boardgames") == std::string::npos)
        return 0;
    const GameTraits::ListAdvert advert = GameTraits::of(game).listAdvert;
    // Decided before the remote switch is read, so the switch has no effect on these games.
    if (advert == GameTraits::ListAdvert::Always) return 2;
    // The remote switch is read once and kept for the run.
    static const bool pokerAsAdvert = RemoteConfigFirebase::isConfEnabled("SHOW_POKERS_AS_BANNER", true);
    // The conditions bind together before the question mark: kind 1 needs a WhenSwitchOn game and
    // the all-games edition. The card and board game editions therefore get 0 here, though they
    // can still get 2 above.
    if (pokerAsAdvert) return advert == GameTraits::ListAdvert::WhenSwitchOn && allGames ? 1 : 0;
    return 0;
}

// The game's own trait decides first, then what is known of the user, and only then the remote
// switch, which is on for a game without a key of its own.
bool GameChoiceScreen::mustShowPlayNowOverlay(const std::string& game) {
    const std::string key = LobbyText::lower(game);
    const GameTraits::PlayNow playNow = GameTraits::of(key).playNow;
    if (playNow == GameTraits::PlayNow::Never) return false;
    if (playNow == GameTraits::PlayNow::Always) return true;
    if (Register::getInstance().hasKey("oldUser")) return false;
    // The local player a training match leaves behind counts as known too: its rooms offer training.
    auto user = DIVUUser::getInstance();
    // No user at all is treated like a new one and goes on to the remote switch.
    if (user && !user->isNewUser()) return false;
    return RemoteConfigFirebase::isConfEnabled("PLAYNOW_SCREEN_ENABLED_" + LobbyText::upper(key), true);
}

pf::DisplayObjectPtr GameChoiceScreen::getBitmapFromMC(const pf::DisplayObject& obj, int width, int height,
                                                       bool transparent) {
    // A picture needs a pixel at least.
    auto data = pf::BitmapData::create(std::max(1, width), std::max(1, height), transparent,
                                       transparent ? 0x00000000 : 0xFFFFFFFF);
    data->draw(obj, pf::Matrix(), nullptr, "", nullptr, true);
    return std::make_shared<pf::Bitmap>(data, "auto", true);
}

// The worker starts on a later turn of the event loop, so the screen is made without waiting for
// it. Where no loop runs, it is not started.
ScreenPtr GameChoiceScreen::createRoomChoiceOrPlayNow(const std::string& game) {
    if (startsWorker(LobbyText::upper(game)))
        if (auto* loop = pf::EventLoop::currentOrNull())
            loop->schedule(0, [] { ScreenHooks::hooks().startWorker(); });
    if (mustShowPlayNowOverlay(game)) return std::make_shared<PlayNowOverlay>();
    return std::make_shared<RoomChoiceScreen>(game);
}

void GameChoiceScreen::selectGame(const std::string& game) {
    // Set before any screen is made: PlayNowOverlay is constructed without being told the game.
    LobbySelection::selectedGameType = game;
    if (GameTraits::of(game).opensStraightToTraining) {
        // The table opens at once, from a room choice that is never shown.
        auto rooms = std::make_shared<RoomChoiceScreen>(game);
        rooms->playTreino();
        return;
    }
    addScreen(createRoomChoiceOrPlayNow(game));
}

std::vector<std::string> GameChoiceScreen::shownGames() const {
    std::vector<std::string> out;
    for (const auto& g : listToDraw())
        if (isAdGame(g) == 0 && (!Entry::offlineMode || Entry::hasOfflineMode(g))) out.push_back(g);
    return out;
}

void GameChoiceScreen::updateGameOrder() {
    // Measured against what the grid shows: under a filter the full list is drawn again.
    if (LobbyText::join(GameType::allGamesList) == LobbyText::join(gameTypes)) return;
    // The list and both filter flags change together, because the flags describe what gameTypes
    // holds.
    fullList_ = GameType::allGamesList;
    gameTypes = fullList_;
    isSoloGamesSelected = isCouplesGamesSelected = false;
    // Before the first drawing there is no background, and the new order simply waits for that
    // drawing.
    if (background) loadGames();
}

void GameChoiceScreen::setUsersOnline(const pf::MapPtr& map) {
    // Counted afresh for each answer, not added to the last one. If the grid draws two games with
    // 3 and 4 players, the total is 7, whatever else the map holds; a null map leaves 0.
    totalPlayersOnline = 0;
    onlineMap = map;
    hidePlayerQuantity = RemoteConfigFirebase::getString("SHOW_ONLINE_USERS", "true") != "true";
    // The total covers the games the grid draws: games the pass hides count nothing.
    if (map)
        for (const auto& g : listToDraw())
            totalPlayersOnline =
                WireNumber::addCount(totalPlayersOnline, map->get(g), "the users online of " + g);
    updateOnlineUsers();
}

void GameChoiceScreen::openSignIn() {
    // The method is static, so the sign-in opens over whichever screen is active; without one the
    // call does nothing.
    Screen* a = activeScreen();
    if (!a) return;
    if (Register::getInstance().hasKey("nonGuestAlreadyUsed"))
        a->addScreen(LoginScreen::getInstance(true, true));
    else
        a->addScreen(std::make_shared<AskProfileScreen>());
}

// ------------------------------------------------------------------ life cycle

void GameChoiceScreen::init() {
    Screen::init();
    // The game choice starting closes an open daily bonus popup, with its usual closing steps.
    ShellHooks::hooks().closeDailyBonus();
    GameType::refreshGamesWithSpecialTournamentList();
    // reinit runs this method again, and by then the shared connection may have been closed.
    if (!shared || shared->isClosed()) createShared();
    if (!Entry::offlineMode && shared) {
        auto games = pf::List::make();
        for (const auto& g : GameType::allGamesList) games->push(g);
        // The whole game list is asked for, not just the filtered one, so the counts also cover
        // games that a change of filter brings back.
        shared->propagateMethod("MobileLoginHandler.requestUsersOnline", {pf::Value(games)});
    }
    landing();
    checkTutorial();
}

void GameChoiceScreen::landing() {
    auto& store = Register::getInstance();
    const bool carousel = RemoteConfigFirebase::isConfEnabled(
        "FAST_GAME_CONFIG_" + LobbyText::upper(AppShell::getAppGameType()), false);
    // The carousel comes before the single-game check, so it can open in either kind of edition.
    // It needs the remote switch, a first access not yet marked as done, and no earlier non-guest
    // account.
    if (carousel && store.get("first_access_fast_game_config_enable", true).toBoolean() &&
        !store.hasKey("nonGuestAlreadyUsed")) {
        addScreen(std::make_shared<FastGameConfigScreen>(gameTypes));
        // This way out draws no tiles for the splash to wait for, so it is taken down here.
        Entry::removeSplash();
        return;
    }
    if (isSingle()) {
        // With an empty list nothing opens, but the loading sign below is still removed.
        if (!gameTypes.empty()) selectGame(gameTypes.front());
        removeSimpleLoading();
        return;
    }
    removeSimpleLoading();
    build();
    showRatingOverlay();
    refreshAccessibility();
}

void GameChoiceScreen::refreshAccessibility() {
    if (auto& reader = pf::AccessibilityKit::instance(); reader.isActive()) reader.updateProperties();
}

void GameChoiceScreen::reinit() {
    gameTypes = fullList_;
    isSoloGamesSelected = isCouplesGamesSelected = false;
    currentNews.reset();
    setVisible(true);
    if (Screen::topBarStatus && Screen::topBarStatus->parent() && !Entry::offlineMode)
        Screen::topBarStatus->parent()->removeChild(Screen::topBarStatus.get());
    // init ends in landing, which in a single-game edition would open the game again as soon as
    // the user came back from it.
    if (!isSingle()) init();
    // A single-game edition never drew the games, so its top menu is made here the first time.
    TopMenu::placeOn(*this, topBar);
    ShellHooks::hooks().closeDailyBonus();
    ShellHooks::hooks().closeDailyMissions();
    scaleObj(topBar.get());
    addChild(topBar);
    addButtonFeedback(topBar.get());
    removeSimpleLoading();
    ScreenHooks::hooks().showAd();
    // Must follow init, which may have built a new panel. A panel scrolled down has a negative y,
    // so a saved -340 is put back and 0 needs nothing. Clearing the value afterwards makes it
    // serve one return only.
    if (dragObj_ && scrollPos < 0) dragObj_->_container->setY(scrollPos);
    scrollPos = 0;
    // Added after the top bar, so that an open tutorial stays above it.
    if (tutorial && tutorial->parent() == this) addChild(tutorial);
}

void GameChoiceScreen::scale() {
    Screen::scale();
    if (tutorial) scaleObj(tutorial.get());
    if (auto top = getTopMenu()) {
        // Menus not yet held are fetched from the top bar first, so that the loop below can also
        // close those opened without this screen's knowledge.
        if (!sideMenuHome) sideMenuHome = top->sideMenuHome();
        if (!sideMenuProfile) sideMenuProfile = top->sideMenuProfile();
        if (!sideMenuCredits) sideMenuCredits = top->sideMenuCredits();
    }
    if (sideMenuHome) sideMenuHome->closeSearchScreen();
    ScreenHooks::hooks().closeGameMenuChoice();
    // Open side menus close without their slide: their panels were laid out for the old size.
    for (auto* menu : {&sideMenuProfile, &sideMenuCredits, &sideMenuHome}) {
        auto side = std::dynamic_pointer_cast<SideMenu>(*menu);
        if (side && side->isOpen()) side->toggle(false);
        // The loop goes over pointers to the members, so this clears the members themselves;
        // goBack and the next scale fetch them from the top bar again.
        menu->reset();
    }
}

void GameChoiceScreen::goBack() {
    // From here on each press closes one layer and returns, and the exit question comes only when
    // nothing is left to close. While the loading banner shows, the press is swallowed.
    if (hasLoadingBanner()) return;
    if (BottomBar::getCurrentWebViewer()) {
        BottomBar::closeWebViewer();
        return;
    }
    if (ScreenHooks::hooks().closeBugReportScreenLayer()) return;
    if (optionDialogMc && optionDialogMc->parent()) {
        optionDialogMc->parent()->removeChild(optionDialogMc.get());
        optionDialogMc.reset();
        return;
    }
    if (auto top = getTopMenu(); top && !sideMenuHome) sideMenuHome = top->sideMenuHome();
    if (sideMenuHome && sideMenuHome->closeSearchScreen()) return;
    if (ScreenHooks::hooks().closeGameMenuChoice()) return;
    // The top bar's side menus (and the home menu's rules and player search) close one per press.
    if (closeSideMenuOnBack()) return;
    // The player search over the home screen closes before the exit question.
    if (auto* search = SearchScreen::currentInstance; search && search->parent()) {
        search->onClose();
        return;
    }
    // The dialog's handler holds the screen weakly, so an open question does not keep it alive; if
    // the screen is gone, the answer does nothing.
    std::weak_ptr<Screen> weak = self();
    showOptionDialog(ResourceBundle::get("areYouSureExit"), [weak](pf::Event& e) {
        if (auto me = weak.lock()) {
            if (auto* c = DIVUSharedController::getInstance()) c->closeConnection();
            me->exit(&e);
        }
    });
}

void GameChoiceScreen::afterLogin() {
    checkPassport();
}

void GameChoiceScreen::drawNewsWithoutReloading() {
    auto content = panelContent();
    if (!content || !dragObj_) return;
    const bool land = isLandscape();
    double y = land ? 68 : 100;
    if (Entry::offlineMode) {
        drawStatusBar(y);
        y += 46;
    }
    auto* loader = NewsLoader::get();
    // An item already chosen is kept, so a redraw shows the same news until reinit clears it.
    if (!currentNews && loader) currentNews = loader->getCurrentNews();
    if (!currentNews) return;
    // A strip drawn before the sign-in already made its room: it is only drawn again.
    if (auto old = content->getChildByName(NewsLoader::BANNER_NAME)) {
        content->removeChild(old.get());
    } else {
        // Online this is 68 + 90 = 158 in landscape and 100 + 65 = 165 in portrait. The children
        // move before the strip is drawn, so the strip itself is not shifted.
        const double shift = y + (land ? 90 : 65);
        for (const auto& child : content->children()) child->setY(child->y() + shift);
    }
    NewsLoader::drawNews(*currentNews, 0, y, *dragObj_, land ? 1137 : 640, land, 0, newsAsBitmap());
}

bool GameChoiceScreen::newsAsBitmap() const {
    // Measured on the full list, so a filter does not change how the strip is drawn; eleven games
    // are the fewest that qualify.
    return GameType::allGamesList.size() > 10 &&
           RemoteConfigFirebase::getString("ENABLE_BITMAP_BACKGROUND", "true") == "true" &&
           !Entry::isGooglePlayPC();
}

}  // namespace zt
