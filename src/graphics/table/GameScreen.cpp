// The table core: construction, the names the calls travel under, the road
// of a call, accessors, messages, keys and the table's music.
#include "graphics/table/GameScreen.h"
#include "graphics/table/MatchmakingOverlay.h"

#include <algorithm>
#include <cctype>

#include "connection/DIVUShared.h"
#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/RewardVideoButton.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/LastGamesPlayedManager.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "savegame/SaveGame.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Random.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// The cast to unsigned char matters: toupper is undefined for negative values, which bytes of
// accented UTF-8 letters can be where char is signed.
std::string upperText(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string lowerText(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// ================================================================ construction

GameScreen::GameScreen(const std::string& gt, const std::string& rt, const std::string& pid,
                       const pf::Value& extraArg, bool bot)
    : gameType(gt), roomType(upperText(rt)), playerId(pid), extraArgs(extraArg), autoBot(bot) {
    setName(typeName());
    // Without an event loop there is no clock to read, and the start time is 0.
    startTime = pf::EventLoop::currentOrNull() ? pf::EventLoop::current().now() : 0;
    // Queued animations run on the table's own timeline, bounded both in number of steps and in
    // seconds of backlog.
    animTimeline = pf::Timeline::create(
        {.owner = owner(), .maxSteps = MAX_QUEUED_ANIMATIONS, .maxBacklog = MAX_ANIMATION_BACKLOG_S});
    end_.rankedProInvalidMatch = false;
    adsEnabled = hasAds();
    // A negative cache means no coin count is known, and the user's own figure is then left alone.
    if (auto user = DIVUUser::getInstance(); user && UserCredit::userCoinsCache >= 0)
        user->coins = static_cast<int64_t>(UserCredit::userCoinsCache);
}

GameScreen::~GameScreen() = default;

// Runs once. The flag is set before any work, so a nested call returns as well. The order matters:
// the clip must exist and show its frame before initStuff looks up pieces in it, and buildTable
// comes last, when layers, scoreboard and menu are in place.
void GameScreen::build() {
    if (built_) return;
    built_ = true;
    // An offline training table has no endpoint: its class sets its local system in buildTable.
    if (roomType == "TREINO" && Entry::hasOfflineMode(gameType))
        SaveGame::registerClasses();
    else
        createShared();
    landscapeGame = isLandscape();
    gameScreen = getGameScreen();
    if (landscapeGame) ExtensionManager::getAds().destroyAd();
    // The frame is chosen before initStuff so that the pieces found there belong to the frame for
    // this orientation. Clips with a single frame stay as they are.
    if (gameScreen && gameScreen->totalFrames() > 1 && gameTraits().tableClipFollowsOrientation) {
        gameScreen->gotoAndStop(getOrientationString());
        ultraWidePortraitAdjustChildY();
    }
    initStuff();
    if (background)
        if (auto divider = background->getChildByName("divisao_central"))
            start().translateGameLogoText(divider);
    if (watchVideo) watchVideo->closeWatch();
    if (gameScreen) gameLayer->addChild(gameScreen);
    // The order of adding is the order of drawing: animations pass over the game clip, and the
    // interface lies over both.
    addChild(gameLayer);
    addChild(animationLayer);
    addChild(guiLayer);
    // The table clip's and the scoreboard's swipes (the chat and the board).
    looks_.attachSwipes();
    playBackgroundMusic();
    if (roomType == "RANKEADAPRO") bots_.checkStartWithFakeHumans();
    // A training table never sends this limit, even when it has no offline mode and so got an
    // endpoint above. If the remote setting is missing, 3 is sent.
    if (roomType != "TREINO")
        propagateMethod("setMaxAutomaticPlays",
                        pf::List::make({pf::Value(RemoteConfigFirebase::getInt("MAX_AUTOMATIC_PLAYS", 3))}));
    LastGamesPlayedManager::registerLastGamesPlayed(gameType);
    if (auto* entry = Entry::getInstance(); entry && entry->checkingConnectionAlert) {
        // The alert is taken off its parent while the entry still holds it; the reset then drops
        // that reference.
        if (auto* p = entry->checkingConnectionAlert->parent())
            p->removeChild(entry->checkingConnectionAlert.get());
        entry->checkingConnectionAlert.reset();
    }
    buildTable();
}

// Finds the named pieces of the table clip and sets them up. Without a clip only the missions are
// asked for, so table, errorMsg and scoreboard are not set here and other code must test them
// before use.
void GameScreen::initStuff() {
    // Only the exact text "true" turns the new table on; a missing setting reads as "false".
    looks_.isNewTable = RemoteConfigFirebase::getString("SHOW_NEW_TABLE", "false") == "true";
    if (!gameScreen) {
        ScreenHooks::hooks().getMyMissions();
        return;
    }
    const GameTraits& traits = gameTraits();
    // A felt named by the game's traits wins over the new-table switch. If that child is not in
    // the clip, table is null; there is no second try with the plain names.
    if (!traits.feltChild.empty())
        table = getObj(traits.feltChild);
    else if (looks_.isNewTable && looks_.gameHasNewTable())
        table = getObj("table_new");
    else
        table = getObj("table");
    if (table) {
        // Size and position are noted as soon as the felt is found, before the later steps of the
        // set-up.
        tableInitSize = {table->width(), table->height()};
        tableInitPosition = {table->x(), table->y()};
    }
    errorMsg = getObj("errorMessage");
    showLogoAndWaitingPlayersText();
    invites_.addInviteButtons();
    if (errorMsg) {
        if (!traits.keepsMessageStrip) errorMsg->setVisible(false);
        // The strip's resting place is recorded even when it is hidden.
        oldErrorX = errorMsg->x();
        oldErrorY = errorMsg->y();
        if (auto clip = std::dynamic_pointer_cast<pf::MovieClip>(errorMsg)) setToastClip(clip);
    }
    drawModernMenu();
    if (auto board = getObj("scoreboard")) {
        // Turns and scoreboard: a clip's BuracoScoreboard is the table's scoreboard.
        if (auto sb = std::dynamic_pointer_cast<BuracoScoreboard>(board)) scoreboard = sb;
        // The board goes to the interface layer and the message strip after it, so messages are
        // drawn over the scoreboard.
        guiLayer->addChild(board);
        if (errorMsg) guiLayer->addChild(errorMsg);
        // The chip is searched for inside the board. If the board is not a container the cast
        // gives null, and getObj then searches the table clip instead.
        if (auto chip = getObj("pro_ficha", dynamic_cast<pf::DisplayObjectContainer*>(board.get()))) {
            auto user = DIVUUser::getInstance();
            // The chip is hidden only for a known underage user; with no user it stays visible.
            chip->setVisible(!(user && user->isUnderage));
        }
    }
    setTableType("");
    ScreenHooks::hooks().getMyMissions();
}

void GameScreen::init() {
    Screen::init();
    if (auto felt = std::dynamic_pointer_cast<pf::Sprite>(table)) felt->setButtonMode(false);
}

// The old endpoint is closed and released before the base class makes another, so a second call
// does not leave the first one open.
void GameScreen::createShared() {
    if (shared) shared->close();
    shared.reset();
    Screen::createShared();
}

void GameScreen::setServerInstanceId(int64_t id) {
    // A table without an endpoint, such as an offline training table, ignores the id.
    if (shared) shared->setServerInstanceId(static_cast<int32_t>(id));
}

void GameScreen::onStageChanged(pf::Stage* stage) {
    Screen::onStageChanged(stage);
    // Only the first arrival on a stage counts. Removing the table and adding it again does not
    // rescale it or add a second pair of key listeners.
    if (!stage || addedOnStage_) return;
    addedOnStage_ = true;
    onAddedOnStage();
}

void GameScreen::onAddedOnStage() {
    scaleGameScreen();
    showBannerAd();
    // The overlay's tips start once it can be seen.
    if (bots_.matchmakingScreen) initMatchmakingTags({});
    auto* stage = getStage();
    if (!stage) return;
    // Both listeners capture this, so they must not outlive the table; their handles are kept in
    // members and they are registered under owner().
    keyDownListener_ = stage->on<pf::KeyboardEvent>(
        pf::KeyboardEvent::KEY_DOWN, [this](pf::KeyboardEvent& e) { onKeyPressed(e); }, owner());
    keyUpListener_ = stage->on<pf::KeyboardEvent>(
        pf::KeyboardEvent::KEY_UP, [this](pf::KeyboardEvent& e) { onKeyUp(e); }, owner());
}

void GameScreen::onKeyPressed(pf::KeyboardEvent& e) {
    // The table only hears the keys while it is the screen on top.
    if (activeScreen() != this) return;
    onKeyDown(e);
}

// ================================================================ names

std::string GameScreen::getGameName() const {
    // Built on first use and then kept: "TRUCO" or "truco" becomes "Truco". The empty test also
    // protects substr(1), which throws on an empty string. Other names here are made from this
    // one, so its spelling must match them exactly.
    if (gameName.empty() && !gameType.empty())
        gameName = upperText(gameType.substr(0, 1)) + lowerText(gameType.substr(1));
    return gameName;
}

bool GameScreen::hasClassAvailableForInvocation(const std::string& className) const {
    // For the type "TRUCO" only "TrucoScreenUserInterface" is accepted, case included.
    return className == getGameName() + "ScreenUserInterface";
}

std::string GameScreen::getRemoteClassName() const {
    return getGameName() + "Controller";
}

std::string GameScreen::getAnalitycsScreenName() const {
    // An empty type falls back to the base name, and must do so before substr(1) below. Otherwise
    // a name set in the traits wins, and the rest are built, as in "TrucoGameScreen".
    if (gameType.empty()) return Screen::getAnalitycsScreenName();
    const std::string g = upperText(gameType);
    if (const std::string& own = gameTraits().analyticsScreenName; !own.empty()) return own;
    return upperText(g.substr(0, 1)) + lowerText(g.substr(1)) + "GameScreen";
}

std::string GameScreen::getRealName() const {
    // The bundle's key for the game's display name is the type in lower case.
    return ResourceBundle::get(lowerText(gameType));
}

// ================================================================ calls

void GameScreen::propagateMethod(const std::string& method, pf::ListPtr param, ResultCallback callback,
                                 ResultCallback errorCallBack) {
    // Each outgoing call first goes through autoSaveStep, before the request is sent.
    autoSaveStep();
    // An answer that arrives after the table has closed reaches nothing.
    Screen::propagateMethod(method, std::move(param), whileOpen(std::move(callback)),
                            whileOpen(std::move(errorCallBack)));
}

// Runs a method that arrives by name. A closed table, an unknown method and a std::exception
// thrown inside one all end in an empty value, so the caller cannot tell them apart from a method
// that returns nothing; the last two are also logged.
pf::Value GameScreen::call(const std::string& method, const pf::List& args) {
    // A closed table takes no more calls: a system's last steps after the user left reach nothing.
    if (closed || tornDown_) return pf::Value();
    const pf::MethodTable& table = methodTable();
    if (!table.has(method)) {
        DIVUSharedController::log("Method not found: " + getGameName() + "ScreenUserInterface." + method,
                                  DIVUSharedController::ERROR);
        return pf::Value();
    }
    try {
        return table.invoke(*this, method, args);
    } catch (const std::exception& e) {
        DIVUSharedController::log("Error in " + getGameName() + "ScreenUserInterface." + method + "(" +
                                      args.join(",") + "):" + e.what(),
                                  DIVUSharedController::ERROR);
    }
    return pf::Value();
}

const pf::MethodTable& GameScreen::tableMethods() {
    // One table is built on first use and shared by every GameScreen, so its entries must take the
    // screen as an argument and never hold on to a particular one.
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<GameScreen>();
        t.extend(Screen::baseMethodTable());
        addCoreMethods(t);
        addSeatMethods(t);
        addStartMethods(t);
        addTurnMethods(t);
        addBotMethods(t);
        addEndMethods(t);
        addVoteMethods(t);
        addLeaveMethods(t);
        addStakeMethods(t);
        addChatMethods(t);
        addToolMethods(t);
        addLookMethods(t);
        addInviteMethods(t);
        return t;
    }();
    return table;
}

// The names are what callers send, so changing one breaks the calls that use it. Raw entries check
// the argument count themselves, because they index into the list directly.
void GameScreen::addCoreMethods(pf::MethodTable& t) {
    t.add("setTableNumber", &GameScreen::setTableNumber)
        .add("setRankingMatchValue", &GameScreen::setRankingMatchValue)
        .add("setGameBegan", &GameScreen::setGameBegan)
        .addRaw<GameScreen>("errorMessage",
                            [](GameScreen& s, const pf::List& a) {
                                if (a.empty()) throw pf::ArgumentError("errorMessage takes a message");
                                s.errorMessage(a[0].toText());
                                return pf::Value();
                            })
        .addRaw<GameScreen>("errorMessageWithDuration",
                            [](GameScreen& s, const pf::List& a) {
                                if (a.size() < 2) throw pf::ArgumentError("errorMessageWithDuration takes 2");
                                s.errorMessageWithDuration(a[0].toText(), a[1].toNumber());
                                return pf::Value();
                            })
        .add("distribute", &GameScreen::distribute)
        .add("clearHand", &GameScreen::clearHand)
        .add("getGameType", &GameScreen::getGameType)
        .addRaw<GameScreen>("getString", [](GameScreen&, const pf::List& a) {
            if (a.empty()) throw pf::ArgumentError("getString takes a key");
            std::vector<std::string> args;
            // Arguments after the key fill the text's gaps: a key followed by "Ana" and "3" passes
            // {"Ana", "3"}.
            for (size_t i = 1; i < a.size(); ++i) args.push_back(a[i].toText());
            return pf::Value(getString(a[0].toText(), args));
        });
}

// ================================================================ accessors

pf::DisplayObjectPtr GameScreen::getObj(const std::string& frameID,
                                        pf::DisplayObjectContainer* parent) const {
    if (frameID.empty()) return nullptr;
    // Without a parent the search starts at the table clip. The name is lowered first, so
    // "errorMessage" and "ERRORMESSAGE" find the same child; nothing found, or no clip at all,
    // gives null.
    pf::DisplayObjectContainer* holder = parent ? parent : gameScreen.get();
    if (!holder) return nullptr;
    return holder->getChildByLowerName(lowerText(frameID));
}

std::string GameScreen::getPosition(const std::string& nick) const {
    // players maps nick to seat, and playerByPosition, used by getNick, maps seat to nick. An
    // unknown key gives an empty string in both.
    return players->hasValue(nick) ? players->get(nick).toText() : std::string();
}

std::string GameScreen::getNick(const std::string& position) const {
    return playerByPosition->hasValue(position) ? playerByPosition->get(position).toText() : std::string();
}

std::string GameScreen::getNickByPosition(const std::string& pos) const {
    // Searches players itself instead of the reverse map, so it answers even where
    // playerByPosition has no entry. If two nicks share a seat, the first key listed wins.
    for (const auto& nick : players->getKeys())
        if (players->get(nick).toText() == pos) return nick;
    return {};
}

std::string GameScreen::getMyPosition() const {
    // The user's own seat has a fixed name, whatever the number of players: "A" where seats are
    // lettered, "SOUTH" elsewhere.
    return gameTraits().letteredSeats ? "A" : "SOUTH";
}

void GameScreen::setGameBegan(bool began) {
    gameBegan = began;
}

void GameScreen::setTableNumber(int number) {
    // The number is kept as well as passed on, since a table may have no scoreboard to show it.
    tableNumber = number;
    if (scoreboard) scoreboard->setTableNumber(number);
}

void GameScreen::setRankingMatchValue(int points) {
    rankingMatchValue = points;
    if (scoreboard) scoreboard->setRankingMatchValue(points);
}

bool GameScreen::hasPortraitGame() const {
    return !isLandscape();
}

std::string GameScreen::getString(const std::string& key, const std::vector<std::string>& args) {
    std::vector<pf::Value> values;
    for (const auto& a : args) values.emplace_back(a);
    return ResourceBundle::getMessages()->getString(key, values);
}

std::string GameScreen::getOrientationString() const {
    if (isLandscape()) return "landscape";
    // The limit is 1247: with ads, a height of 1247 gives "portrait_ads" and 1248 gives
    // "portrait". Without ads the height does not matter. The result is a frame label of the table
    // clip, used by build().
    return hasAds() && getMaxH() <= 1137 + 110 ? "portrait_ads" : "portrait";
}

std::string GameScreen::getRandomElement(const std::vector<std::string>& list) {
    // An empty list returns early, so nextIndex is never asked for an index below zero entries.
    if (list.empty()) return {};
    Random r(0);
    return list[static_cast<size_t>(r.nextIndex(static_cast<int>(list.size())))];
}

// ================================================================ messages, keys, music

namespace {

/// The key's text, or the message itself when the bundle has no text for it.
std::string messageText(const std::string& msg) {
    const std::string text = ResourceBundle::get(msg);
    // Callers may pass a bundle key or finished text. An empty result or the bundle's NO_HAVS
    // marker means there is no such key, and the message is then shown as it came.
    return text.empty() || text == ResourceBundle::NO_HAVS ? msg : text;
}

}  // namespace

// The loading icon goes first, since an error ends the wait it stood for. Unlike the version with
// a duration, this one also removes the menu's anul screen.
void GameScreen::errorMessage(const std::string& msg, pf::TimelinePtr timeline) {
    hideLoadingIcon();
    showMessage(messageText(msg), std::move(timeline));
    GameMenu::removeAnulScreen();
    TableSound::play(GameSoundsFiles::ERROR_SFX);
}

void GameScreen::errorMessageWithDuration(const std::string& msg, double dur, pf::TimelinePtr timeline) {
    hideLoadingIcon();
    showMessageWithDuration(messageText(msg), dur, std::move(timeline));
    TableSound::play(GameSoundsFiles::ERROR_SFX);
}

void GameScreen::showMenu() {
    // The same call opens and closes the menu; before drawModernMenu has made one, it does
    // nothing.
    if (menuModern) menuModern->openOrCloseMenu();
}

// Reached from onKeyPressed, so the table is the active screen by then. Keys other than this one
// are ignored here.
void GameScreen::onKeyDown(pf::KeyboardEvent& e) {
    if (e.keyCode == 27) goBack();
}

void GameScreen::languageChanged() {
    Screen::languageChanged();
    // The matchmaking overlay is translated separately, and only while there is one.
    if (auto* overlay = bots_.matchmakingOverlay()) overlay->translateAll();
}

void GameScreen::playBackgroundMusic() {
    TableSound::playLoop(GameSoundsFiles::FINAL_SCREEN_SOUND);
}

}  // namespace zt
