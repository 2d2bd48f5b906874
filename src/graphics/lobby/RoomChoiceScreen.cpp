// The room choice: its life cycle, layout, the room list and the players online.
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/lobby/LobbyParts.h"

#include <algorithm>
#include <cctype>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/RemoveBannerButton.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/lobby/GuidedTutorial.h"
#include "graphics/lobby/LobbyClips.h"
#include "graphics/lobby/LobbyText.h"
#include "graphics/lobby/PlayNowOverlay.h"
#include "graphics/lobby/RewardBtn.h"
#include "graphics/lobby/SearchScreen.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/news/NewsLoader.h"
#include "graphics/ranking/RankingPanel.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellHooks.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/table/GameMenu.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

// One hour, given to shared->get with the room list request. While roomListCache is set,
// requestRooms does not get as far as that request.
constexpr int ROOM_LIST_CACHE_MS = 3600000;
/// The first-timer window: a user created within it who never finished a match is new.
constexpr int64_t FIRST_TIMER_MS = 60LL * 60 * 60 * 24;

Logger& roomChoiceLog() {
    static Logger& l = Logger::getLogger("RoomChoiceScreen");
    return l;
}

/// The level of a "LEVEL_n" room: 1 to 99, else 0 (a row the server got wrong).
int roomLevelOf(const std::string& room) {
    // Skips the six characters of "LEVEL_", so the caller must have matched that prefix first: a
    // shorter string would make substr throw. "LEVEL_12" gives 12, while "LEVEL_", "LEVEL_100" and
    // "LEVEL_x" give 0.
    const std::string digits = room.substr(6);
    if (digits.empty() || digits.size() > 2 ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return 0;
    // At most two digits reach this point, so stoi can neither throw nor overflow.
    return std::stoi(digits);
}

// The order matters: row i of the room list is drawn on the i-th name, whatever room it holds. A
// list that starts with GALERA shows it on "treinoButton". The length must agree with the limit of
// 5 used in button, onGotAvaibleRooms and applyOnlineCounts.
const char* const SLOTS[] = {"treinoButton", "rankeadaProButton", "torneioButton", "galeraButton",
                             "rankeadaButton"};

}  // namespace

// gameType is kept in lower case and raised again where an upper-case key is wanted. curClassName
// is set before the connection is made, so that hasClassAvailableForInvocation already recognises
// this screen.
RoomChoiceScreen::RoomChoiceScreen(const std::string& game) : gameType(LobbyText::lower(game)) {
    setName("RoomChoiceScreen");
    haveRankeadaPro = GameType::hasRankeadaPro(LobbyText::upper(gameType));
    GameType::setCurrentGame(game);
    curClassName = "RoomChoiceScreen";
    createShared();
    isGameWithAchievement = GameType::hasAchievements(gameType);
}

// A game marked Kept keeps the old ranked room for everybody, and one marked KeptForPassport keeps
// it for a signed-in passport user. For the rest the remote setting decides, with hiding as its
// default.
bool RoomChoiceScreen::hidesOldRankedRoom(const std::string& game) {
    auto user = DIVUUser::getInstance();
    const bool pass = user && DIVUUser::isLogged() && user->passportUser();
    const auto kept = GameTraits::of(game).oldRankedRoom;
    const bool keepOld = kept == GameTraits::OldRankedRoom::Kept ||
                         (pass && kept == GameTraits::OldRankedRoom::KeptForPassport);
    return !keepOld && RemoteConfigFirebase::isConfEnabled("HIDE_OLD_RANKEADA_ROOM", true);
}

RoomChoiceScreen::~RoomChoiceScreen() {
    // Covers a screen that is destroyed without close having been called.
    if (shared) shared->close();
}

// Lists the methods that can be invoked by name, built once and shared by the instances of this
// class. Renaming an entry's string breaks its callers, even if the C++ method keeps its name.
// showCoinFeedback ignores its arguments and does nothing before a layout exists.
const pf::MethodTable& RoomChoiceScreen::methodTable() const {
    static const pf::MethodTable t =
        pf::MethodTable::of<RoomChoiceScreen>()
            .add("setUsersOnline", &RoomChoiceScreen::setUsersOnline)
            .addRaw<RoomChoiceScreen>("showCoinFeedback",
                                      [](RoomChoiceScreen& s, const pf::List&) {
                                          if (s.content) s.onNotHaveCoins(lobbyPart(s.content, "tableCoin"));
                                          return pf::Value();
                                      })
            .extend(baseMethodTable());
    return t;
}

bool RoomChoiceScreen::hasClassAvailableForInvocation(const std::string& className) const {
    return className == curClassName;
}

void RoomChoiceScreen::setSelectedRoom(const std::string& room) {
    LobbySelection::selectedRoomType = room;
}

std::string RoomChoiceScreen::selectedRoomType() {
    return LobbySelection::selectedRoomType.value_or("");
}

// True for a user to be treated as new. The register key ends that state for good; without it, a
// signed-in user whose creationDate lies further back than FIRST_TIMER_MS is not new either. A
// signed-out user counts as new until the key is there.
bool RoomChoiceScreen::computeFirstTimePlayed(int64_t nowMs) {
    if (Register::getInstance().hasKey("firstTimePlayedAGame")) return false;
    auto user = DIVUUser::getInstance();
    if (user && DIVUUser::isLogged() && user->creationDate < static_cast<double>(nowMs - FIRST_TIMER_MS))
        return false;
    return true;
}

// ------------------------------------------------------------------ life cycle

void RoomChoiceScreen::init() {
    Screen::init();
    // Must come before buildLayout, because layoutLabel picks the frame from this flag and the
    // scrolling is switched off by it.
    isFirstTimePlayed = computeFirstTimePlayed(pf::EventLoop::current().wallNow());
    // Worked out afresh with each layout: a sign-in or a pass granted since changes it.
    withoutRankeadaRoom = hidesOldRankedRoom(gameType);
    buildLayout();
    // A screen closed earlier has a closed connection, so it gets a new one, and playerDataLoaded
    // is cleared so that the player's panels are loaded again.
    if (!shared || shared->isClosed()) {
        createShared();
        playerDataLoaded = false;
    }
    prepareRoomList();
    // Offline the defaults stand, also on a screen that drew an online list before (the play-now
    // screen's held rooms shown again); they become the list kept, which the request would draw again.
    if (Entry::offlineMode) {
        auto rows = pf::List::make();
        for (const auto& r : defaultRooms()) rows->push(r);
        onGotAvaibleRooms(pf::Value(rows));
        return;
    }
    requestRooms();
}

// Called by init and reinit after buildLayout. The new background has just been added on top, so
// the advert's close button has to be raised above it again. The reward clip stays hidden here
// until the list is handled.
void RoomChoiceScreen::prepareRoomList() {
    if (ExtensionManager::hasInitialized()) ExtensionManager::getAds().loadInterstititalToUseLater();
    if (content)
        if (auto reward = lobbyPart(content, "rewardVideo")) reward->setVisible(false);
    if (auto& close = AdvertsExtension::closeButton) {
        close->visible = true;
        close->bringToFront();
    }
}

// Draws the kept list at once if there is one, and asks the server otherwise. With neither a kept
// list nor a connection it returns without drawing, so the slots stay as hideRoomSlots left them.
void RoomChoiceScreen::requestRooms() {
    if (roomListCache) {
        onGotAvaibleRooms(pf::Value(roomListCache));
        return;
    }
    if (!shared) return;
    showSimpleLoading();
    // The answer may come after the screen has gone; the weak reference then drops it. For a
    // living screen, onGotAvaibleRooms takes the spinner away.
    std::weak_ptr<Screen> weak = self();
    shared->get(
        "MobileLoginHandler.getAvaibleRooms",
        [weak](const pf::Value& rows) {
            if (auto me = std::dynamic_pointer_cast<RoomChoiceScreen>(weak.lock()))
                me->onGotAvaibleRooms(rows);
        },
        ROOM_LIST_CACHE_MS, pf::List::make({pf::Value(gameType)}));
}

// Brings a covered screen back. Both flags that layoutLabel depends on are worked out before
// buildLayout, and the connection is renewed if close had shut it. The rooms are drawn before
// postLogin, which may open another screen over them.
void RoomChoiceScreen::reinit() {
    isFirstTimePlayed = computeFirstTimePlayed(pf::EventLoop::current().wallNow());
    playerDataLoaded = false;
    setVisible(true);
    if (co && co->parent()) co->parent()->removeChild(co.get());
    if (auto* root = Entry::getInstance(); root && root->checkingConnectionAlert) {
        if (auto* holder = root->checkingConnectionAlert->parent())
            holder->removeChild(root->checkingConnectionAlert.get());
    }
    ShellHooks::hooks().closeDailyBonus();
    ShellHooks::hooks().closeDailyMissions();
    updateGotCoinsDialog();
    withoutRankeadaRoom = hidesOldRankedRoom(gameType);
    buildLayout();
    if (!shared || shared->isClosed()) createShared();
    prepareRoomList();
    requestRooms();
    // A new user gets neither the online counts nor the player panels from here.
    if (!isFirstTimePlayed) {
        updateOnlineUsers();
        initPlayerData(false);
    }
    postLogin();
    // An open saved-game dialog or notice waits for its answer over the screen that came back; left
    // where it was, the returning screen covers it and its buttons can be neither seen nor tapped
    // (LobbyRoadTest ASavedTrainingMatchIsOfferedAndANewGameDeletesIt).
    if (saveDialog && saveDialog->parent()) saveDialog->parent()->addChild(saveDialog);
}

void RoomChoiceScreen::close(bool showParent) {
    // Delayed calls are cancelled first, so that none of them runs on a screen whose connection is
    // already closed.
    layoutOwner_.cancelAll();
    if (shared) shared->close();
    Screen::close(showParent);
}

void RoomChoiceScreen::languageChanged() {
    Screen::languageChanged();
    if (content) translateTexts(content.get());
}

void RoomChoiceScreen::afterLogin() {
    onLoginComplete();
}

// The layout is not rebuilt here: the top bar is refreshed, the list drawn again and the panels
// reloaded. For a new user it ends before the reload.
void RoomChoiceScreen::onLoginComplete(pf::Event*) {
    if (topBar) topBar->checkifIsLogedin();
    requestRooms();
    if (isFirstTimePlayed) return;
    // The signed-in player's panels, whatever was loaded before the sign-in.
    playerDataLoaded = false;
    initPlayerData(true);
}

// One press of back undoes one thing: the branches run in a fixed order, and the first that finds
// something open closes it and returns. A new overlay needs a place in this order, or back will
// close the screen beneath it. The screen itself closes when no branch has taken the press.
void RoomChoiceScreen::goBack() {
    // A choice opened from the profile menu goes back to that menu.
    if (GameMenu::choice && !sideMenuProfile) {
        if (topBar) topBar->openMenuPerfil(false);
        GameMenu::closeChoiceOverlay();
        return;
    }
    if (guidedTutorial) {
        guidedTutorial->onCloseAndUpdateRegister();
        guidedTutorial.reset();
        return;
    }
    // This covers the white-door notice too, as it is held in the same field.
    if (saveDialog && saveDialog->parent()) {
        onCancelSaveDialog();
        return;
    }
    if (BottomBar::getCurrentWebViewer()) {
        BottomBar::closeWebViewer();
        return;
    }
    // While the loading banner is up the press is swallowed, so the screen cannot be left in the
    // middle of loading.
    if (hasLoadingBanner()) return;
    if (ScreenHooks::hooks().closeBugReportScreenLayer()) return;
    if (optionDialogMc && optionDialogMc->parent()) {
        optionDialogMc->parent()->removeChild(optionDialogMc.get());
        optionDialogMc.reset();
        return;
    }
    // A player search over the screen goes first, then the home menu's rules or search, then the menus.
    if (auto* search = SearchScreen::currentInstance; search && search->parent()) {
        // The home menu's own search goes through the menu, which forgets it as it closes it.
        auto home = topBar ? topBar->homeMenu() : nullptr;
        if (home && home->searchScreen.get() == search)
            home->closeSearchScreen();
        else
            search->onClose();
        return;
    }
    if (closeSideMenuOnBack()) return;
    if (content)
        if (auto alert = lobbyPart<pf::MovieClip>(content, "anniversaryTournamentAlert"))
            playAlert(*alert, false);
    // In an edition of one game this is the home screen: back asks whether to leave the app.
    if (isSingle() && !dynamic_cast<PlayNowOverlay*>(parentScreen())) {
        std::weak_ptr<Screen> weak = self();
        // Held weakly because the question may outlast the screen; a yes after that does nothing.
        showOptionDialog(ResourceBundle::get("areYouSureExit"), [weak](pf::Event& e) {
            if (auto me = weak.lock()) me->exit(&e);
        });
        return;
    }
    close();
}

// ------------------------------------------------------------------ layout

std::string RoomChoiceScreen::layoutLabel() const {
    // Builds the frame name from the state at this moment, first match first: offline or new user,
    // the game's own frames, signed out, then signed in. Signed in with a video ready,
    // achievements and the old ranked room hidden, it gives
    // "online_logado_com_video_without_rankeada". A game's own frames take no such suffix and do
    // not depend on the sign-in.
    const std::string suffix = withoutRankeadaRoom ? "_without_rankeada" : "";
    const std::string& ownFrames = GameTraits::of(gameType).roomChoiceFrames;
    if (Entry::offlineMode || isFirstTimePlayed) return "offline" + suffix;
    const bool video = ScreenHooks::hooks().isRewardedVideoReady();
    if (!ownFrames.empty()) return ownFrames + (video ? "_com_video" : "_sem_video");
    if (!DIVUUser::isLogged()) return "online_deslogado" + suffix;
    if (video)
        return (isGameWithAchievement ? "online_logado_com_video" : "online_logado_com_video_sem_conquista") +
               suffix;
    return (isGameWithAchievement ? "online_logado_sem_video" : "online_logado_sem_video_e_conquista") +
           suffix;
}

// Clears the slots before rows are drawn, so a row that drawRoom refuses leaves no stale button
// behind.
void RoomChoiceScreen::hideRoomSlots() {
    if (!content) return;
    const std::string& ownFrames = GameTraits::of(gameType).roomChoiceFrames;
    // True when the frame shown starts with the game's own frame name. Then the fourth and fifth
    // slots are left as they are. On the "offline" frame of the same game the name does not match,
    // and those two are hidden as well.
    const bool ownLayout = !ownFrames.empty() && content->currentLabel().rfind(ownFrames, 0) == 0;
    for (const auto* name : SLOTS) {
        const std::string slot = name;
        if (ownLayout && (slot == "galeraButton" || slot == "rankeadaButton")) continue;
        if (auto b = lobbyPart(content, name)) b->setVisible(false);
    }
}

// Throws the old layout away and builds a new one from the current flags, orientation and sign-in;
// init and reinit both rely on it. The rooms themselves are not drawn here: the slots end up
// hidden and wait for onGotAvaibleRooms.
void RoomChoiceScreen::buildLayout() {
    // Cancelled before the clips are replaced, so that no delayed call of the old layout runs
    // against the new one.
    layoutOwner_.cancelAll();
    dragObj_.reset();
    if (background && background->parent()) background->parent()->removeChild(background.get());
    const bool land = isLandscape();
    background = pf::ClipLibrary::createAs<pf::MovieClip>("RoomChoiceScreenBg");
    background->gotoAndStop(land ? "landscape" : "portrait");
    background->setName("background");
    // Built behind the splash, the rooms stay under whatever stands on the screen until it goes.
    if (Entry::splashOnScreen)
        addChildAt(background, 0);
    else
        addChild(background);
    if (auto bg = lobbyPart<pf::MovieClip>(background, "bg")) {
        bg->gotoAndStop("pattern");
        // A game without a colour keeps the backdrop's own.
        if (auto c = lobbyPart(bg, "bg_color"); c && GameType::getStringGameColor(gameType))
            LobbyClips::tint(*c, GameType::getIntGameColor(gameType));
    }
    if (auto box = lobbyPart<pf::Sprite>(background, "logoBox")) {
        if (auto logo = getGameLogoMovieClip(gameType)) {
            if (auto io = std::dynamic_pointer_cast<pf::InteractiveObject>(logo)) io->setMouseEnabled(false);
            // Upright, offline, the logo stands lower, clear of the status bar under the top bar.
            // Height 170 in proportion, then no wider than 220 (a wide logo is narrowed, not shrunk).
            const double w = logo->width(), h = logo->height();
            // Guards the division by h. A logo of 100 by 100 becomes 170 by 170, while one of 400
            // by 100 would come out 680 wide and is held to 220.
            if (w > 0 && h > 0) {
                logo->setHeight(170);
                logo->setWidth(std::min(220.0, 170 * w / h));
            }
            adjustLogo(*logo, logo->width(), logo->height(), nullptr, land ? 170 : 320,
                       land ? 300 : 170 + statusBarRoom() / 2);
            box->addChild(logo);
        }
    }
    if (auto title = lobbyPart<pf::TextField>(background, "gameTitle"))
        title->setText(ResourceBundle::get(gameType));
    // The top bar's back button takes the place of the screen's own.
    if (auto back = background->getChildByName("back")) back->setVisible(false);
    content = pf::ClipLibrary::createAs<pf::MovieClip>(land ? "RoomChoiceContentHoriz" : "RoomChoiceContent");
    content->setName("content");
    // The frame has to be chosen before the parts are looked up, since the parts found belong to
    // the frame shown.
    content->gotoAndStop(layoutLabel());
    // On these frames the clip's `hitbox` is where it takes presses; the other layouts take them on
    // their own parts.
    const int frame = content->currentFrame();
    const bool boxed = frame == 1 || frame == 7 || frame == 8 || frame == 9;
    content->setHitArea(boxed ? lobbyPart<pf::Sprite>(content, "hitbox") : nullptr);
    hideRoomSlots();
    holder_ = lobbyPart<pf::Sprite>(background, "sc");
    if (holder_) {
        // In landscape the list starts under the top bar and, offline, under the status bar; upright it
        // takes the whole screen, its backdrop and logo scrolling with the rooms.
        if (land) holder_->setY(holder_->y() + TopMenu::BAR_H_LANDSCAPE + statusBarRoom());
        // In landscape the list gets what is left of 640 below the top bar and the offline bar.
        // Upright it is at least 1137 high and grows with a taller screen.
        const double w = land ? 797 : 640,
                     h = land ? 640 - TopMenu::BAR_H_LANDSCAPE - statusBarRoom() : std::max(1137, getMaxH());
        // The fill has an alpha of 0: it shows nothing, yet gives the holder an area of w by h
        // instead of just that of its children.
        holder_->graphics().beginFill(LobbyClips::PAGE, 0);
        holder_->graphics().drawRect(0, 0, w, h);
        holder_->graphics().endFill();
        std::weak_ptr<Screen> weak = self();
        auto enable = [weak](pf::Event*) {
            auto me = std::dynamic_pointer_cast<RoomChoiceScreen>(weak.lock());
            if (!me) return;
            // Clicks come back 0.1 after enable runs rather than at once. Until then
            // commonRoomStart and playBingo turn presses away, so the release that ends a drag is
            // not taken as a choice of room.
            me->layoutOwner_.delayedCall(0.1, [weak] {
                if (auto s = std::dynamic_pointer_cast<RoomChoiceScreen>(weak.lock())) s->clickEnabled = true;
            });
        };
        auto disable = [weak](pf::Event*) {
            auto me = std::dynamic_pointer_cast<RoomChoiceScreen>(weak.lock());
            if (!me) return;
            me->clickEnabled = false;
            // Player data not loaded so far is fetched at this point, unless the game is offline.
            if (!Entry::offlineMode && !me->playerDataLoaded) me->initPlayerData(true);
        };
        dragObj_ = std::make_unique<DragableObject>(
            holder_, [] {}, [] {}, enable, disable, false, false, pf::Rectangle(0, 0, w, h), -1, true);
        // Until the list is drawn the rooms scroll freely.
        dragObj_->scrollExtent = INITIAL_SCROLL_EXTENT;
        content->setX(land ? 15 : 16);
        content->setY(land ? 8 : 10);
        // Upright, the backdrop and the logo move into the scrolled container. The backdrop is
        // looked up before the move, because its place is still needed to put the rooms 10 below
        // its foot: at y 0 and 300 high, the rooms start at 310.
        if (!land) {
            auto backdrop = lobbyPart(background, "bg");
            for (const char* name : {"bg", "logoBox"})
                if (auto part = lobbyPart(background, name)) dragObj_->_container->addChild(part);
            if (backdrop) content->setY(backdrop->y() + backdrop->height() + 10);
        }
        // Added after the backdrop and the logo, so the rooms are drawn over them.
        dragObj_->_container->addChild(content);
        // A new user's list does not scroll until enableScroll is called.
        if (isFirstTimePlayed) dragObj_->enabled = false;
    }
    rankingPanel = lobbyPart<RankingPanel>(content, "ranking");
    if (auto more = lobbyPart(lobbyPart(content, "stats"), "seePerformance")) {
        ShellLayout::onClick(more, layoutOwner_, [this] {
            auto user = DIVUUser::getInstance();
            // The performance screen needs a signed-in user and an installed hook; without them
            // the press does nothing.
            if (!clickEnabled || !DIVUUser::isLogged() || !user) return;
            if (auto& open = MenuSeams::hooks().newPerformanceScreen)
                if (auto screen = open(user->alias)) addScreen(screen);
        });
        addFeedback(more.get());
    }
    // The four panels start hidden, so that no empty panel shows before there is data for it.
    for (const char* panel : {"stats", "achievs", "winners", "ranking"})
        if (auto p = lobbyPart(content, panel)) p->setVisible(false);
    // Hidden and stopped here; onGotAvaibleRooms decides whether it is shown.
    if (auto alert = lobbyPart<pf::MovieClip>(content, "anniversaryTournamentAlert")) {
        alert->setVisible(false);
        playAlert(*alert, false);
    }
    // The banner comes after the scroll area is built and the content placed, because
    // drawNewsBanner needs dragObj_ and moves the content down from where it stands.
    drawTopStatus();
    drawNewsBanner();
    initBackground();
    translateTexts(background.get());
    // On the background, over the rooms' panel it holds.
    TopMenu::placeOn(*background, topBar);
    // The new layout stands alone: no overlay of before over it, no sign-in screen left on top.
    if (co && co->parent()) co->parent()->removeChild(co.get());
    showRatingOverlay();
    if (auto* news = NewsLoader::get()) news->showFullOverlay();
    Entry::removeSplash();
    // The sign-in screen is hidden, not closed, so its instance remains.
    if (auto login = LoginScreen::getInstance(false)) login->setVisible(false);
}

// Only for an edition of one game, and not while the guided tutorial is still due, which takes the
// screen first. It adds to the content's y, so it must run once per layout; a second run would
// push the rooms down again.
void RoomChoiceScreen::drawNewsBanner() {
    if (!isSingle() || !dragObj_ || !content) return;
    const bool tutorialDue = GameTraits::of(gameType).showsGuidedTutorial &&
                             !Register::getInstance().getBoolean(GuidedTutorial::DONE_KEY);
    auto* loader = NewsLoader::get();
    if (tutorialDue || !loader) return;
    auto item = loader->getCurrentNews();
    if (!item) return;
    const bool land = isLandscape();
    // Under the top bar (and the offline bar), right of the logo in landscape; the panel starts lower
    // on the screen, so the place is taken into the panel's own units.
    const double x = (land ? 380 : 0) - (holder_ ? holder_->x() : 0);
    const double y = (land ? 82 : 115) + statusBarRoom() - (holder_ ? holder_->y() : 0);
    // The value returned by drawNews, less the y it was given, is the distance the rooms move
    // down. A banner begun at 115 with a result of 315 moves them by 200.
    const double shift = NewsLoader::drawNews(*item, x, y, *dragObj_, 640, land, item->full ? 0 : 16) - y;
    if (shift <= 0) return;
    // The rooms make room for the banner; the backdrop and the logo keep their place.
    content->setY(content->y() + shift);
}

// Reached whenever a room list is drawn. A tutorial already up is closed and replaced by one made
// from the current rows, so two never stand together. Scrolling is locked beneath it.
void RoomChoiceScreen::showTutorial() {
    if (!GameTraits::of(gameType).showsGuidedTutorial ||
        Register::getInstance().getBoolean(GuidedTutorial::DONE_KEY))
        return;
    // 1137 + 65 is 1202: on a screen lower than that the advert is removed first, to give the
    // overlay the height.
    if (getMaxH() < 1137 + 65) ScreenHooks::hooks().destroyAd(false);
    if (guidedTutorial) guidedTutorial->onClose();
    std::vector<std::string> rows;
    // The kept list is read here, not the rows just drawn. After an answer without a list the
    // default rooms are drawn but not kept, so the tutorial may get no rows.
    if (roomListCache)
        for (size_t i = 0; i < roomListCache->size(); ++i) rows.push_back((*roomListCache)[i].toText());
    guidedTutorial = std::make_shared<GuidedTutorial>(rows);
    addChild(guidedTutorial);
    scaleObj(guidedTutorial);
    disableScroll();
}

void RoomChoiceScreen::drawTopStatus() {
    // Online this does nothing, so buildLayout can call it without a check.
    if (!Entry::offlineMode || !background) return;
    // Just below the top bar: the foot of the screen is the advert's.
    placeOfflineStatusBar(*background, isLandscape(), TopMenu::barHeight(isLandscape()), layoutOwner_);
}

// Zero while online, which lets the layout sums add it without a condition.
double RoomChoiceScreen::statusBarRoom() {
    return Entry::offlineMode ? OFFLINE_STATUS_BAR_H : 0;
}

void RoomChoiceScreen::enableScroll() {
    if (!dragObj_) return;
    dragObj_->enabled = true;
    if (Entry::offlineMode) drawTopStatus();
}

void RoomChoiceScreen::disableScroll() {
    if (dragObj_) dragObj_->enabled = false;
}

bool RoomChoiceScreen::scrollEnabled() const {
    return dragObj_ && dragObj_->enabled;
}

// The button of a list position, or null when the position is past the fifth, no layout exists, or
// the frame has no such part. Callers have to expect null.
pf::MovieClipPtr RoomChoiceScreen::button(size_t slot) const {
    if (slot >= 5 || !content) return nullptr;
    return lobbyPart<pf::MovieClip>(content, SLOTS[slot]);
}

// Any value other than exactly "true" hides the player counts; a missing setting shows them.
bool RoomChoiceScreen::hidePlayerQuantity() const {
    return RemoteConfigFirebase::getString("SHOW_ONLINE_USERS", "true") != "true";
}

// Chooses between the two ways into the stake room: the level screen when true, the unseen lobby
// of playStakeRoomUnseen when false. Both playRankeadaPro and jogarClicked ask it.
bool RoomChoiceScreen::rankedProSelectionEnabled() const {
    return RemoteConfigFirebase::getString("SHOW_RANKPRO_LEVEL_SCREEN", "true") == "true";
}

// ------------------------------------------------------------------ the room list

std::vector<std::string> RoomChoiceScreen::defaultRooms() const {
    // A game with levels of its own uses those alone, and the usual rooms are not added.
    if (const auto& levels = GameTraits::of(gameType).roomLevels; !levels.empty()) return levels;
    std::vector<std::string> rooms = {"TREINO", "RANKEADAPRO", "TORNEIO", "GALERA"};
    // RANKEADA is left out only when it is hidden and the game is offline. Online it stays in the
    // list and drawRoom skips it, which leaves its slot empty.
    if (!withoutRankeadaRoom || !Entry::offlineMode) rooms.push_back("RANKEADA");
    return rooms;
}

// Draws the rooms from the server's answer, the kept list or the offline defaults. A null answer
// or one that is no list falls back to defaultRooms without being kept, so the next request asks
// the server again. An empty list is also not kept, but it draws no rooms.
void RoomChoiceScreen::onGotAvaibleRooms(const pf::Value& answer) {
    removeSimpleLoading();
    pf::ListPtr rows = answer.isList() ? answer.list() : nullptr;
    if (!answer.isNullish() && !answer.isList())
        roomChoiceLog().warn("Room list of {} is not a list: {}", gameType, answer.toText());
    // Kept before the check for content, so a list that arrives while there is no layout is still
    // there for the next one.
    if (rows && rows->size() > 0) roomListCache = rows;
    if (!rows) {
        rows = pf::List::make();
        for (const auto& r : defaultRooms()) rows->push(r);
    }
    if (!content) return;
    hideRoomSlots();
    drawnRooms.clear();
    for (size_t i = 0; i < rows->size() && i < 5; ++i) {
        const std::string row = (*rows)[i].toText();
        // The row is recorded even if drawRoom then refuses it. Positions in drawnRooms thus stay
        // equal to slot numbers, which applyOnlineCounts depends on.
        drawnRooms.push_back(row);
        drawRoom(i, row);
    }
    // The press is connected only when setRewardCoins returns true for this clip.
    if (auto reward = lobbyPart<pf::MovieClip>(content, "rewardVideo"))
        if (RewardBtn::setRewardCoins(*reward, static_cast<int>(rewardVideoValue()),
                                      RewardBtn::LANDSCAPE_FRAME, RewardBtn::PORTRAIT_FRAME))
            ShellLayout::onClick(reward, layoutOwner_,
                                 [] { ScreenHooks::hooks().showRewardedVideo("room_choice"); });
    if (hidePlayerQuantity())
        for (size_t i = 0; i < 5; ++i)
            if (auto b = button(i))
                if (auto p = lobbyPart(b, "players_icon")) p->setVisible(false);
    // Comes after the drawing because the tutorial lies over the rooms and takes the kept list.
    showTutorial();
    if (!Entry::offlineMode) {
        // The layout's scroll height, yet never short of the rooms and panels themselves: a shorter one
        // would leave the panels at the foot out of reach (LobbyRoadTest
        // SignedOutTheRoomsStillScrollToTheirLastPanel: 1200 against a panel foot at 2066).
        if (dragObj_) {
            // Measured in the container's own units, so the scroll position does not enter into
            // it. The foot counts as well as the height: content at y 40 and 2026 high ends at
            // 2066.
            const auto b = dragObj_->_container->getBounds(dragObj_->_container.get());
            dragObj_->scrollExtent =
                std::max({scrollExtentOf(content->currentFrame(), isLandscape()), b.height, b.y + b.height});
        }
        updateOnlineUsers();
        initPlayerData(true);
        // The sign-in may have changed while the list was on its way.
        if (topBar) topBar->checkifIsLogedin();
    }
    // The list may come under an open daily bonus popup: the popup goes back on top.
    ShellHooks::hooks().raiseDailyBonus();
    // Special tournament alert.
    if (auto alert = lobbyPart<pf::MovieClip>(content, "anniversaryTournamentAlert")) {
        // The alert needs an active special tournament for this game and is left out on the
        // play-now screen.
        const bool on =
            GameType::isGameWithSpecialTournamentActive(LobbyText::upper(gameType)) && !isPlayNowScreen;
        alert->setVisible(on);
        playAlert(*alert, on);
        if (on) ShellLayout::onClick(alert, layoutOwner_, [this] { playTorneio(); });
    }
    // The news overlay is raised late in the method, over what has been drawn before it.
    NewsLoader::moveFullOverlayToTop();
    addButtonFeedback(content.get());
    // A redraw leaves the counters without numbers, so counts received earlier are written again.
    // The training key of this game is the sign that the kept map belongs to it.
    if (onlineUsers && onlineUsers->hasValue("treino_" + gameType)) applyOnlineCounts();
}

// The least scroll height by frame number, to be kept in step with the frames of the clip. Frame 3
// gives 1200 in landscape and 1050 upright; frame 5 gives 2100 and 3500. An unlisted frame gives
// 2100 and 1900.
double RoomChoiceScreen::scrollExtentOf(int frame, bool landscape) {
    const bool shortLayout = frame == 1 || frame == 3 || frame == 9 || frame == 11;
    if (landscape) return shortLayout ? 1200 : 2100;
    if (shortLayout) return 1050;
    const bool longLayout = frame == 5 || frame == 6 || frame == 13 || frame == 14;
    return longLayout ? 3500 : 1900;
}

// The inner balloon has its own timeline, so it is started and stopped apart from the alert.
void RoomChoiceScreen::playAlert(pf::MovieClip& alert, bool on) {
    if (auto ballon = lobbyPart<pf::MovieClip>(alert.shared_from_this(), "ballon")) {
        if (on)
            ballon->gotoAndPlay(1);
        else
            ballon->stop();
    }
    if (on) {
        alert.gotoAndPlay(1);
        // The title is drawn per locale; the German texts use the English one.
        std::string locale = ResourceBundle::getUserPreferredLocale().substr(1);
        if (locale == "de_DE") locale = "en_US";
        if (auto title = lobbyPart<pf::MovieClip>(alert.shared_from_this(), "title"))
            title->gotoAndStop(locale);
    } else {
        alert.stop();
    }
}

// Draws one row on its slot and connects its press. The slot was hidden beforehand, so each early
// return leaves it unseen: a hidden ranked room, a bad level or an unknown name.
void RoomChoiceScreen::drawRoom(size_t slot, const std::string& row) {
    auto b = button(slot);
    if (!b) return;
    const std::string room = row.substr(0, row.find(':'));
    // A row is a name, or a name and an argument parted by the first colon: "GALERA:20" gives the
    // room GALERA and the argument "20". Without a colon the argument is empty.
    const std::string arg = row.find(':') == std::string::npos ? "" : row.substr(row.find(':') + 1);
    if (room == "RANKEADA" && withoutRankeadaRoom) return;
    const bool bingoLevel = room.rfind("LEVEL_", 0) == 0;
    const int level = bingoLevel ? roomLevelOf(room) : 0;
    if (bingoLevel && level <= 0) {
        roomChoiceLog().warn("Room of no level: {}", row);
        return;
    }
    // Turns the room into the frame of its button. With the old ranked room hidden, RANKEADAPRO
    // takes over the "rankeada" face. ABONADOS and RALE borrow the faces of the stake and GALERA
    // rooms, and an empty result marks an unknown name.
    std::string icon = room == "TREINO"        ? "treino"
                       : room == "RANKEADAPRO" ? (withoutRankeadaRoom ? "rankeada" : "rankeadapro")
                       : room == "RANKEADA"    ? "rankeada"
                       : room == "TORNEIO"     ? "torneio"
                       : room == "GALERA"      ? "galera"
                       : room == "ABONADOS"    ? "rankeadapro"
                       : room == "RALE"        ? "galera"
                       : bingoLevel            ? LobbyText::lower(room)
                                               : "";
    if (icon.empty()) {
        roomChoiceLog().warn("Unknown room: {}", row);
        return;
    }
    // Training and bingo levels keep their normal frame offline; the other rooms switch to an
    // "_offline" one.
    if (Entry::offlineMode && icon != "treino" && !bingoLevel) icon += "_offline";
    b->setVisible(true);
    if (room == "RANKEADAPRO") haveRankeadaPro = true;
    // Before the lookups below, as the icon and the texts are parts of the frame chosen here.
    b->gotoAndStop(icon);
    if (auto i = lobbyPart<pf::MovieClip>(b, "icon")) i->gotoAndStop(icon);
    auto msg = lobbyPart<pf::TextField>(b, "msg");
    auto desc = lobbyPart<pf::TextField>(b, "desc");
    if (msg) msg->setText(LobbyText::lower(LobbyText::messageOr(room + "_NEW_NAME", room)));
    if (desc) {
        // A game with level amounts puts a value into the description: for a bingo level the
        // amount of its slot, for another room the row's argument. A slot past the end uses the
        // last amount, so with three amounts slot 4 takes index 2.
        if (const auto& amounts = GameTraits::of(gameType).levelAmounts; !amounts.empty()) {
            desc->setText(bingoLevel
                              ? ResourceBundle::get(room + "Desc",
                                                    amounts[std::min<size_t>(slot, amounts.size() - 1)])
                              : ResourceBundle::get(room + "Desc", arg));
        } else {
            desc->setText(ResourceBundle::get(room + "Desc"));
        }
        // A longer description lifts the title and itself, so that both stay on the button.
        if (const int lines = desc->numLines(); lines > 1) {
            const double up = desc->textHeight() * (lines - 1) / lines / 2;
            desc->setY(desc->y() - up);
            if (msg) msg->setY(msg->y() - up);
        }
    }
    // Presses then land on the button itself and not on the texts or the icon inside it.
    b->setMouseChildren(false);
    // Offline, training is open only in a game that has an offline mode. The other rooms answer a
    // press with showUnavailableRoom, and their texts are greyed except on bingo levels.
    const bool offlineTraining = room == "TREINO" && Entry::hasOfflineMode(gameType);
    if (Entry::offlineMode && !offlineTraining) {
        if (!bingoLevel) {
            for (auto& t : {msg, desc})
                if (t) LobbyClips::tint(*t, 0x818181);
        }
        ShellLayout::onClick(b, layoutOwner_, [this] { showUnavailableRoom(); });
        return;
    }
    // The room and level are copied into the handler, because the row's strings are gone by the
    // time of the press.
    ShellLayout::onClick(b, layoutOwner_, [this, room, level] { onRoomClicked(room, level); });
}

// The level matters only for a name that matches none of the rooms; above zero it opens that bingo
// level. The null event with a positive level makes playBingo store it.
void RoomChoiceScreen::onRoomClicked(const std::string& room, int level) {
    if (room == "TREINO")
        playTreino();
    else if (room == "RANKEADAPRO")
        playRankeadaPro();
    else if (room == "RANKEADA")
        playRankeada();
    else if (room == "TORNEIO")
        playTorneio();
    else if (room == "GALERA")
        playGalera();
    else if (room == "ABONADOS")
        playAbonados();
    else if (room == "RALE")
        playRale();
    else if (level > 0)
        playBingo(nullptr, level);
}

// ------------------------------------------------------------------ players online

void RoomChoiceScreen::updateOnlineUsers() {
    // Offline too: the connection keeps the request for when it is back.
    if (shared) shared->propagateMethod("MobileLoginHandler.requestUsersOnline", {pf::Value(gameType)});
}

// Invoked by name through methodTable. The map is kept, so that a later redraw can fill in the
// counts without another request. The play-now overlay and the tournament choice are told as well,
// if one of them is the active screen.
void RoomChoiceScreen::setUsersOnline(const pf::MapPtr& map) {
    onlineUsers = map;
    applyOnlineCounts();
    Screen* active = activeScreen();
    if (auto* playNow = dynamic_cast<PlayNowOverlay*>(active)) playNow->setUsersOnline();
    if (active && active->is(ScreenKind::TournamentChoice) && tournamentCountsChanged)
        tournamentCountsChanged(*active);
}

// Writes a count on each drawn room, and returns early while either the map or the layout is
// absent. It may run more than once, as the texts are replaced and not added to.
void RoomChoiceScreen::applyOnlineCounts() {
    if (!onlineUsers || !content) return;
    auto count = [&](const std::string& key) {
        return WireNumber::count(onlineUsers->get(key), "the users online " + key);
    };
    for (size_t i = 0; i < drawnRooms.size() && i < 5; ++i) {
        const std::string room = drawnRooms[i].substr(0, drawnRooms[i].find(':'));
        int n = 0;
        if (room == "TORNEIO") {
            // The tournament button shows the sum of four levels: counts of 3, 5, 0 and 2 show as
            // 10.
            for (const char* lv : {"_Level0", "_Level1", "_Level30", "_Level50"})
                n = WireNumber::addCount(n, onlineUsers->get("torneio_" + gameType + lv),
                                         "the users online torneio_" + gameType + lv);
            if (n <= 0) n = count("torneio_" + gameType + "_Level1");
        } else if (room.rfind("LEVEL_", 0) == 0) {
            // Bingo counts carry no game name: "LEVEL_2" reads "bingo_level_2". The other rooms
            // put the game last, so GALERA reads "galera_" followed by gameType.
            n = count("bingo_level_" + room.substr(6));
        } else {
            n = count(LobbyText::lower(room) + "_" + gameType);
        }
        if (auto b = button(i))
            if (auto t = lobbyPart<pf::TextField>(lobbyPart(b, "players_icon"), "players"))
                t->setText(std::to_string(n));
    }
}

}  // namespace zt
