// The Truco table's set-up and state: construction for each game type, seat
// count and orientation, the local engine, the Spanish answer dialog, the
// envido and flor results and the manilha panel's title.
#include "truco/TrucoGameScreen.h"

#include "graphics/component/BotDificultyDialog.h"

#include <cctype>
#include <cmath>

#include "avatar/Avatar.h"
#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/GameType.h"
#include "graphics/cards/Card.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableEngineLink.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "truco/TrucoClips.h"
#include "truco/offline/TrucoFacts.h"
#include "truco/offline/TrucoGame.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// The same switch gives the stored hints setting its first default in buildTable and decides the
// play_help frame in setUpPanelsAndHints.
constexpr const char* kHelpSwitch = "SHOW_PLAY_AND_HIDE_HELP";
// The height the table's y positions are laid out for. ultraWidePortraitAdjustChildY measures the
// real height against it.
constexpr double kDesignH = 1137;
// The wait from accepting a call to its results. With the 7 seconds the results then stay up, the
// turn resumes 9 seconds after the acceptance.
constexpr double kResultsDelayS = 2;
constexpr double kResultsShownS = 7;
constexpr double kDialogSlideS = 0.266;
// How far below its resting place the answer dialog starts when it slides in and ends when it
// slides out.
constexpr double kDialogSlideY = 200;
constexpr int kTurnRestartMs = 20000;

Logger& trucoLog() {
    static Logger& l = Logger::getLogger("truco::TrucoGameScreen");
    return l;
}

// A null parent or a missing field is skipped without a word, so callers may pass clips that lack
// some of the texts.
void setText(const std::shared_ptr<pf::DisplayObjectContainer>& parent, const std::string& name,
             const std::string& text) {
    if (!parent) return;
    if (auto t = parent->getChild<pf::TextField>(name)) t->setText(text);
}

/// The call's character steps out: its sign shows the call and it plays its entrance once.
void playGaucho(pf::MovieClip& avatar, const std::string& call) {
    // Both lookups may fail: without "gaucho" nothing happens, and without "obj" the entrance
    // still plays but no sign is chosen.
    auto gaucho = avatar.getChild<pf::MovieClip>("gaucho");
    if (!gaucho) return;
    if (auto obj = gaucho->getChild<pf::MovieClip>("obj")) obj->gotoAndStop(call);
    AnimationPlayer::play(gaucho, 2, -1, 30);
}

}  // namespace

// The load flag is only stored here. buildTable reads it later to choose between restoring a saved
// engine and starting a new one.
TrucoGameScreen::TrucoGameScreen(const std::string& gameType, const std::string& roomType,
                                 const std::string& playerId, const pf::Value& extraArg, bool autoBot,
                                 bool load)
    : GameScreen(gameType, roomType, playerId, extraArg, autoBot), loadGame(load) {
    setName("TrucoGameScreen");
}

TrucoGameScreen::~TrucoGameScreen() = default;

const pf::MethodTable& TrucoGameScreen::trucoMethods() {
    // Built once, on the first call, and shared by every table afterwards. Each add…Methods helper
    // puts in the names of one area on top of those from GameScreen.
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<TrucoGameScreen>();
        t.extend(GameScreen::tableMethods());
        addSetUpMethods(t);
        addButtonMethods(t);
        addCardMethods(t);
        addCallMethods(t);
        addTurnMethods(t);
        addTutorialMethods(t);
        return t;
    }();
    return table;
}

const std::vector<std::string>& TrucoGameScreen::engineOnlyMethods() {
    // The engine's direct hold on the table's fields and dialog layer, which no server reaches.
    static const std::vector<std::string> names = {"setCanSave",
                                                   "setTrucoButtonBlockedForTutorial",
                                                   "setEnvidoAlreadyPlayed",
                                                   "setOpponentAskTruco",
                                                   "setScoreboardStart",
                                                   "ignoreBotLevelSelection",
                                                   "addBotDificultyDialog",
                                                   "getMapByPositionOfOfflineBotsIndex"};
    return names;
}

const pf::MethodTable& TrucoGameScreen::serverMethodTable() const {
    // The server's table is the full one minus the names in engineOnlyMethods. A method newly
    // registered in addSetUpMethods can therefore be called by the server unless its name is also
    // put in that list, spelled the same way.
    static const pf::MethodTable table = trucoMethods().without(engineOnlyMethods());
    return table;
}

void TrucoGameScreen::addSetUpMethods(pf::MethodTable& t) {
    t.add("createLocalSystem", &TrucoGameScreen::createLocalSystem)
        .add("setCanSave", &TrucoGameScreen::setCanSave)
        .add("setTrucoButtonBlockedForTutorial", &TrucoGameScreen::setTrucoButtonBlockedForTutorial)
        .add("setEnvidoAlreadyPlayed", &TrucoGameScreen::setEnvidoAlreadyPlayed)
        .add("setOpponentAskTruco", &TrucoGameScreen::setOpponentAskTruco)
        .add("setScoreboardStart", &TrucoGameScreen::setScoreboardStart)
        .add("ignoreBotLevelSelection", &TrucoGameScreen::ignoreBotLevelSelection)
        .add("addBotDificultyDialog", &TrucoGameScreen::addBotDificultyDialog)
        .addRaw<TrucoGameScreen>(
            "getMapByPositionOfOfflineBotsIndex",
            [](TrucoGameScreen& t, const pf::List&) {
                // Registered raw because it belongs to TableSeats and not to this class. The
                // caller's arguments are ignored and the table's own game type is used.
                return pf::Value(TableSeats::getMapByPositionOfOfflineBotsIndex(t.gameType));
            })
        .add("acceptEnvidoOrFlor", &TrucoGameScreen::acceptEnvidoOrFlor)
        .add("runawayEnvidoOrFlor", &TrucoGameScreen::runawayEnvidoOrFlor)
        .add("showPlayResults", &TrucoGameScreen::showPlayResults)
        .add("showScoreBalloons", &TrucoGameScreen::showScoreBalloons)
        .add("showWaitingPlayDialog", &TrucoGameScreen::showWaitingPlayDialog)
        .add("hideErrorMessage", &TrucoGameScreen::hideErrorMessage);
}

pf::MovieClipPtr TrucoGameScreen::getGameScreen() {
    return TrucoClips::trucoScreen(isTwoPlayers(), isLandscape());
}

void TrucoGameScreen::buildTable() {
    // Set before the parts are built, because setUpTableParts compares it with "portrait_ads" to
    // decide on the ad.
    orientationString = getOrientationString();
    // The hints switch is stored with the remote default the first time a table of the game opens.
    const std::string hintsKey = TableText::lowerKey(gameType) + "_hintsOn";
    // A value already in the register wins over the remote switch, so a later change of the switch
    // does not alter a player's stored choice.
    helpEnabled =
        Register::getInstance()
            .getOrSetIfNotFound(hintsKey, pf::Value(RemoteConfigFirebase::isConfEnabled(kHelpSwitch, true)))
            .toBoolean();
    // These keys are looked up once per table. trucoEspanholText reads them from this map and asks
    // the bundle for keys not found in it.
    for (const char* key : {"trucar", "retruco", "valeQuatro", "flor", "contraFlor", "contraFlorResto",
                            "aceito", "recuso", "envido", "realEnvido", "faltaEnvido"})
        trucoEspanholTexts[key] = ResourceBundle::get(key);
    // The order matters: setUpTableParts finds playerHand, and both the signs panel and the SOUTH
    // seat are then looked up inside it.
    setUpTableParts();
    setUpSignsPanel();
    setUpSeats();
    // Two-player tables use just these two seats. showScoreBalloons walks this list, so WEST and
    // EAST get no score balloon there.
    if (isTwoPlayers()) directions = {"NORTH", "SOUTH"};
    // The engine seats the user at once, before the rest of the table is laid out.
    if (isTreino() && !(loadGame && restoreLocalSystem())) createLocalSystem();
    // Runs after setUpTableParts, whose enlarged deck is measured here to place hide_help.
    setUpPanelsAndHints();
    needShowIronHandTutorial = isTreino() && TrucoGame::needShowIronHandTutorial();
}

void TrucoGameScreen::setUpPanelsAndHints() {
    // The two-player portrait table shows several parts 1.2 times larger. The factor multiplies
    // the scale the clip already has, so a part at 0.5 becomes 0.6, and running this twice on one
    // clip would enlarge it twice.
    const bool twoPortrait = isTwoPlayers() && !isLandscape();
    if (auto manilhas = getObjAs<pf::MovieClip>("manilhas_panel")) {
        manilhas->setVisible(false);
        manilhas->gotoAndStop(isLandscape() ? 1 : 2);
        if (twoPortrait) {
            manilhas->setScale(manilhas->scaleX() * 1.2);
            manilhas->setX(manilhas->x() - 50);
        }
    }
    auto hideHelp = getObj("hide_help");
    auto playHelp = getObjAs<pf::MovieClip>("play_help");
    if (hideHelp) {
        hideHelp->setVisible(false);
        if (!isLandscape()) {
            // Placed half a deck's height above the deck's own y: a deck at y 600 with height 120
            // puts it at 540.
            if (auto deck = getObj("deck")) hideHelp->setY(deck->y() - deck->height() / 2);
            if (twoPortrait) {
                hideHelp->setScale(hideHelp->scaleX() * 1.2);
                hideHelp->setX(hideHelp->x() - 6);
            }
        }
    }
    if (playHelp) {
        playHelp->setVisible(false);
        // With the switch off, or in portrait, the clip stays on the frame it already has.
        if (RemoteConfigFirebase::isConfEnabled(kHelpSwitch, true) && isLandscape())
            playHelp->gotoAndStop("landscape_help");
    }
}

void TrucoGameScreen::setUpTableParts() {
    const bool twoPortrait = isTwoPlayers() && !isLandscape();
    auto deck = getObj("deck");
    if (deck) {
        deck->setVisible(false);
        if (twoPortrait) deck->setScale(deck->scaleX() * 1.2);
    }
    // The clip's "flop" may be a real Card or a plain placeholder. Both are hidden, but only a
    // Card can be told the game type.
    if (auto flop = getObjAs<Card>("flop")) {
        flop->setVisible(false);
        flop->setGameType(gameType);
    } else if (auto place = getObj("flop")) {
        place->setVisible(false);
    }
    if (auto playArea = getObj("playArea")) {
        playArea->setAlpha(0);
        moveToTop(playArea);
    }
    if (scoreboard) {
        scoreboard->setVisible(false);
        scoreboard->init(gameType, this);
        scoreboard->updateScore(0, 0);
        scoreboard->closeScoreboard();
        // With one player on each side, the two team captions are replaced by the texts for "me"
        // and "him".
        if (isTwoPlayers()) {
            if (auto nos = scoreboard->bottomText("nos")) nos->setText(getString("me"));
            if (auto eles = scoreboard->bottomText("eles")) eles->setText(getString("him"));
        }
        scoreboard->setGameLogo(getGameLogo(), gameType);
    }
    playerHand = getObjAs<pf::MovieClip>("player_hand");
    if (playerHand) {
        // The truco button's place at construction, out of view, is where unused buttons wait.
        if (!isEspanhol())
            if (auto truco = getObj("real_truco_button", playerHand.get())) {
                // Read before changePlayerHandFrameTo below, because the frame change may move the
                // button and this place must be the original one. Spanish tables skip it and leave
                // both values as they were.
                realButtonsX = truco->x();
                realButtonsY = truco->y();
            }
        changePlayerHandFrameTo("1", false);
        playerHand->setVisible(false);
    }
    if (auto ad = getObj("default_ad")) {
        // The controller may not exist yet, so it is tested before it is asked about the
        // connection.
        const bool connected =
            DIVUSharedController::getInstance() && DIVUSharedController::getInstance()->isConnected();
        // The built-in ad shows only when three things hold together: the portrait layout with
        // ads, a live connection, and no banner size reported by the ads extension.
        ad->setVisible(orientationString == "portrait_ads" && connected &&
                       !ExtensionManager::getAds().getBannerDimension());
    }
}

void TrucoGameScreen::setUpSignsPanel() {
    for (const char* seat : {"NORTH", "SOUTH", "WEST", "EAST"})
        if (auto bubble = getObj(std::string("smile_") + seat)) bubble->setVisible(false);
    // The panel lives in the hand, so without playerHand there is none to look for. The smile
    // bubbles above belong to the table and are hidden either way.
    auto panel = playerHand ? getSmilePanel() : nullptr;
    if (!panel) return;
    panel->gotoAndStop(isLandscape() ? "landscape" : "portrait");
    wireSignsPanelClose(panel);
    // Taken before the panel is moved below. Reading it after the landscape move would store the
    // closed place as the open one.
    smilePanelInitPos = {panel->x(), panel->y()};
    auto close = getObj("close", panel.get());
    const double closeW = close ? close->width() : 0;
    const double closeH = close ? close->height() : 0;
    // The closed place leaves just the close button's width in view. A panel at x 100, 300 wide,
    // with a button 40 wide closes at 100 - 300 + 40 = -160. The vertical place follows the same
    // idea downwards: y 500, height 200 and a button 30 high give 670. A missing button counts as
    // 0.
    smilePanelClosedPosX = panel->x() - panel->width() + closeW;
    smilePanelClosedPosY = panel->y() + panel->height() - closeH;
    if (isLandscape()) {
        // Landscape tables start with the panel tucked away; the first deal opens it.
        smilePanelOpen = false;
        panel->setX(smilePanelClosedPosX);
        if (auto c = std::dynamic_pointer_cast<pf::MovieClip>(close)) c->gotoAndStop(2);
    } else if (auto ad = getObj("default_ad")) {
        moveToTop(ad);
    }
    for (int i = 0; i < 4; ++i)
        if (auto sign = getObjAs<pf::DisplayObjectContainer>("panel_" + std::to_string(i), panel.get()))
            if (auto suit = getObjAs<pf::MovieClip>("suit", sign.get())) suit->stop();
    if (isTwoPlayers()) panel->setVisible(false);
}

// Called at set-up and again from reinit, because a frame change can bring a different "close"
// object into the panel.
void TrucoGameScreen::wireSignsPanelClose(const pf::MovieClipPtr& panel) {
    // The earlier listener goes first. If the button is still the same one, two listeners would
    // report a single tap to smilePanelClicked twice. If the old button no longer exists there is
    // nothing to remove, and the id is just reset.
    if (auto old = signsCloseButton_.lock(); old && signsCloseTap_) old->removeEventListener(signsCloseTap_);
    signsCloseTap_ = 0;
    auto close = getObj("close", panel.get());
    if (!close) return;
    // Held weakly because the listener is stored in the button itself; a strong pointer there
    // would keep the button alive through its own listener.
    std::weak_ptr<pf::DisplayObject> weak = close;
    signsCloseButton_ = close;
    signsCloseTap_ = close->addEventListener(
        pf::MouseEvent::CLICK,
        [this, weak](pf::Event&) {
            if (auto c = weak.lock()) smilePanelClicked(c);
        },
        owner());
}

// Puts the four seats in their empty state and collects the places cards are dealt to. It needs
// playerHand for SOUTH, whose places are in the hand panel and not on the table.
void TrucoGameScreen::setUpSeats() {
    const bool twoPortrait = isTwoPlayers() && !isLandscape();
    for (const std::string seat : {"NORTH", "SOUTH", "WEST", "EAST"}) {
        for (const std::string& name :
             {"avatar_mini_" + seat, "avatar_show_" + seat, "avatar_hide_" + seat + "2"})
            if (auto o = getObj(name)) o->setVisible(false);
        if (auto avatar = getObjAs<pf::MovieClip>("avatar_hide_" + seat)) {
            avatar->gotoAndStop("placeHolder");
            // WEST and EAST are not used with two players, so even their empty placeholder is
            // hidden.
            if (isTwoPlayers() && (seat == "WEST" || seat == "EAST")) avatar->setVisible(false);
        }
        if (auto discard = getObj("discard_" + seat)) {
            discard->setVisible(false);
            if (twoPortrait) discard->setScale(discard->scaleX() * 1.2);
        }
        hands[seat] = {};
        std::vector<pf::DisplayObjectPtr> marks;
        for (int i = 0; i < 3; ++i) {
            pf::DisplayObjectPtr mark;
            if (seat == "SOUTH") {
                // The hand panel's places serve as deal targets on the table clip.
                mark = playerHand ? getObj("card_" + std::to_string(i), playerHand.get()) : nullptr;
                // Adds the panel's offset to turn a place inside the panel into one on the table:
                // x 40 in a panel at x 200 becomes 240. The mark itself is moved, so a second run
                // over the same clip would add the offset again.
                if (mark) {
                    mark->setX(mark->x() + playerHand->x());
                    mark->setY(mark->y() + playerHand->y());
                }
            } else {
                mark = getObj("hand_" + seat + "_" + std::to_string(i));
            }
            // Marks are only positions, so they are hidden even when the seat turns out to have
            // fewer than three.
            if (mark) mark->setVisible(false);
            if (mark) marks.push_back(mark);
        }
        // A seat whose places the clip lacks gets no deal targets.
        if (marks.size() == 3) handsMark[seat] = marks;
    }
    for (const char* seat : {"NORTH", "SOUTH", "WEST", "EAST"}) {
        if (auto balloon = getObjAs<pf::MovieClip>(std::string("ballon_") + seat)) {
            balloon->setVisible(false);
            balloon->stop();
        }
        if (auto shown = getObj(std::string("avatar_show_") + seat)) shown->setVisible(false);
    }
}

void TrucoGameScreen::init() {
    GameScreen::init();
}

void TrucoGameScreen::reinit() {
    GameScreen::reinit();
    // Two-player tables keep the signs panel hidden, so there is nothing to set again for them.
    if (isTwoPlayers() || !playerHand) return;
    if (auto panel = getSmilePanel()) {
        // The frame is changed before the close button is wired, so that the listener lands on the
        // button of the new frame.
        panel->gotoAndStop(Screen::isLandscape() ? "landscape" : "portrait");
        wireSignsPanelClose(panel);
    }
}

// Stretches the layout to a taller screen. At a height of 1364.4 the ratio is 1364.4 / 1137 = 1.2,
// so a child at y 500 moves to 600, while the hand panel at 900 moves by the extra 227.4 to
// 1127.4.
void TrucoGameScreen::ultraWidePortraitAdjustChildY() {
    if (!gameScreen || !needsUltraWideAdjust()) return;
    const double maxH = getMaxH();
    const double ratio = maxH / kDesignH;
    for (const auto& child : gameScreen->children()) {
        // Children placed above the top edge stay where they are, and so does the table
        // background, which is not a part to spread out.
        if (child->y() < 0 || child->name() == "table_big") continue;
        // The hand panel keeps its size at the foot of the screen; the rest spreads out.
        if (child->name() == "player_hand")
            child->setY(child->y() + (maxH - kDesignH));
        else
            child->setY(child->y() * ratio);
    }
}

// The second argument is ignored: the base class is given false whatever the caller passed.
void TrucoGameScreen::setTableType(const std::string& tableType, bool) {
    GameScreen::setTableType(tableType, false);
}

void TrucoGameScreen::sendTicket(const std::string& text, const std::optional<std::string>& eventData,
                                 TicketCallback onOk, TicketCallback onError, pf::DisplayObject* overlay) {
    // The local engine's seed goes to the log before the ticket is sent, so the hand can be
    // matched to the report. A table without a local engine logs nothing.
    if (engine) trucoLog().info("Seed: {}", engine->currentSeed);
    GameScreen::sendTicket(text, eventData, std::move(onOk), std::move(onError), overlay);
}

void TrucoGameScreen::onEndFriendlyPropose(const std::string& pid, const pf::MapPtr& aliases,
                                           const std::string& myPid, const std::string& nick) {
    GameScreen::onEndFriendlyPropose(pid, aliases, myPid, nick);
    if (isEspanhol()) updateSpanishDialog(false);
}

void TrucoGameScreen::onEndFriendlyFinished(bool sucess) {
    GameScreen::onEndFriendlyFinished(sucess);
    // The answer dialog comes back with its buttons for the user only if the turn is at SOUTH, the
    // user's own seat.
    if (isEspanhol()) updateSpanishDialog(currentPlayerPosition == "SOUTH");
}

void TrucoGameScreen::createLocalSystem() {
    // An engine being replaced is cut off from the table first, so that it no longer drives the
    // screen beside its successor.
    if (engine) engine->setGui({});
    TableEngineLink::create<TrucoGame>(
        *this,
        [this](std::weak_ptr<SystemTable> link) {
            // The engine knows the game by a word and a seat count: TRUCOMINEIROMANO becomes
            // "mineiro" with 2 players, TRUCOESPANHOL "espanhol" with 4.
            return std::make_shared<TrucoGame>(std::move(link), variationWord(), isTwoPlayers() ? 2 : 4);
        },
        [this](const std::shared_ptr<TrucoGame>& made) {
            engine = made;
            attachEngine();
        });
    // Started last, once attachEngine has given the engine its timers and facts. The engine field
    // must already have been filled by the callback above, as it is used here without a check.
    engine->onBeginConfirmation();
}

// Returns false when no saved engine comes back, and buildTable then creates a new one. A restored
// engine is not sent onBeginConfirmation from here.
bool TrucoGameScreen::restoreLocalSystem() {
    return TableEngineLink::restore<TrucoGame>(*this, [this](const std::shared_ptr<TrucoGame>& saved) {
               engine = saved;
               attachEngine();
               engine->setVariation(variationWord(), true);
           }) != nullptr;
}

std::weak_ptr<SystemTable> TrucoGameScreen::tableLink() {
    return TableEngineLink::tableOf(*this);
}

// Shared by the new and the restored engine. It reads the engine field, so that must be set before
// the call.
void TrucoGameScreen::attachEngine() {
    engine->setTimers(TableEngineLink::timersOf(*this));
    TrucoFacts facts = TrucoFacts::fromApp();
    // Given as a function and not as a value, so the engine gets the current answer whenever it
    // asks.
    facts.cheatAllowed = [] { return Entry::isCheatAllowed(); };
    engine->setFacts(std::move(facts));
}

// Only the paulista and mineiro games have a two-player type here. A Spanish table therefore
// counts as a four-player one.
bool TrucoGameScreen::isTwoPlayers() const {
    return gameType == GameType::TRUCOMANO || gameType == GameType::TRUCOMINEIROMANO;
}

bool TrucoGameScreen::isPaulista() const {
    return gameType == GameType::TRUCO || gameType == GameType::TRUCOMANO;
}

bool TrucoGameScreen::isMineiro() const {
    return gameType == GameType::TRUCOMINEIRO || gameType == GameType::TRUCOMINEIROMANO;
}

bool TrucoGameScreen::isEspanhol() const {
    return gameType == GameType::TRUCOESPANHOL;
}

// A game type that is neither Spanish nor mineiro falls through to "paulista".
std::string TrucoGameScreen::variationWord() const {
    return isEspanhol() ? "espanhol" : isMineiro() ? "mineiro" : "paulista";
}

// ---------------------------------------------------------------- envido and flor results

void TrucoGameScreen::acceptEnvidoOrFlor(const pf::MapPtr& scores, int teamWinner, int playLevel,
                                         bool haveIWon, int points) {
    // The call flags are settled before the dialog is updated, and the false passed next means the
    // user is not offered a turn while the results are pending.
    envidoAlreadyPlayed = true;
    opponentAskFlor = false;
    updateSpanishDialog(false);
    // The acceptance is shown as the user's side's; its end only removes the clip.
    trucoAcceptAnim(false, [this] { clearAcceptAnim(); });
    // The results wait so that the acceptance can be seen first. The lambda keeps its own copies
    // of the arguments, since this method has long returned when it runs.
    owner().delayedCall(kResultsDelayS, [this, scores, teamWinner, playLevel, haveIWon, points] {
        showPlayResults(scores, teamWinner, playLevel, haveIWon, points);
    });
}

void TrucoGameScreen::runawayEnvidoOrFlor() {
    envidoAlreadyPlayed = true;
    opponentAskFlor = false;
    opponentAskEnvido = false;
    // SOUTH is the user's seat, so only when the turn is there do the dialog's buttons and the
    // user's cards come back.
    const bool mine = currentPlayerPosition == "SOUTH";
    updateSpanishDialog(mine);
    if (mine) enableUserCards();
    hideWaitingPlayDialog();
    trucoRunAnim(false);
    // In practice games the turn clock is started again here, with 20000 ms for the seat whose
    // turn it is.
    if (isTreino()) showNewPlayTimeTruco(kTurnRestartMs, currentPlayerPosition);
}

void TrucoGameScreen::showPlayResults(const pf::MapPtr& scores, int teamWinner, int playLevel, bool haveIWon,
                                      int points) {
    // The dialog is optional: without it the balloons still appear and the turn is still handed
    // back after the delay.
    if (auto dialog = getObjAs<pf::MovieClip>("results_dialog")) {
        runGauchoAnim(playLevel, dialog);
        dialog->gotoAndStop(haveIWon ? "win" : "lose");
        setText(dialog, "play_title", getString(haveIWon ? "teamWin" : "opponentWin"));
        setText(dialog, "play_text", getString("pointsForTeam", {std::to_string(points)}));
        moveToTop(dialog);
        dialog->setVisible(true);
    }
    showScoreBalloons(scores, teamWinner);
    // The hand goes back to the turn whatever happened to the dialog meanwhile.
    owner().delayedCall(kResultsShownS, [this] {
        hidePlayResults();
        handlePlayerTurn();
    });
}

void TrucoGameScreen::hidePlayResults() {
    if (auto dialog = getObj("results_dialog")) dialog->setVisible(false);
    // Clears what the dialog, the card marks and the balloons left on the table. All four seats
    // are tried, which does no harm where a balloon is missing.
    hideCardMarks();
    for (const char* seat : {"NORTH", "SOUTH", "WEST", "EAST"})
        if (auto balloon = getObj(std::string("score_balloon_") + seat)) balloon->setVisible(false);
}

void TrucoGameScreen::showScoreBalloons(const pf::MapPtr& scores, int teamWinner) {
    for (const auto& seat : directions) {
        auto balloon = getObjAs<pf::MovieClip>("score_balloon_" + seat);
        if (!balloon) continue;
        // Each seat has its own balloon frame: NORTH 2, EAST 3, SOUTH 4 in landscape or 1 in
        // portrait. WEST keeps the starting value 1.
        int frame = 1;
        if (seat == "NORTH") frame = 2;
        if (seat == "SOUTH") frame = isLandscape() ? 4 : 1;
        if (seat == "EAST") frame = 3;
        balloon->gotoAndStop(frame);
        // Scores are keyed by seat name, with a "team" and a "score" in each record. With no map
        // or no record for the seat, the balloon shows an empty score on the "lose" frame.
        const pf::MapPtr record = scores ? scores->get(seat).map() : nullptr;
        const bool won = record && record->get("team").strictEquals(pf::Value(teamWinner));
        if (auto number = getObjAs<pf::MovieClip>("balloon_number", balloon.get()))
            number->gotoAndStop(won ? "win" : "lose");
        setText(balloon, "score", record ? record->get("score").toText() : std::string());
        moveToTop(balloon);
        balloon->setVisible(true);
    }
}

// Uses the same "results_dialog" clip as showPlayResults, on another frame, so the two can never
// be on screen together. Level 5, for example, becomes "realEnvido" and its translated name goes
// into the title.
void TrucoGameScreen::showWaitingPlayDialog(int playLevel) {
    auto dialog = getObjAs<pf::MovieClip>("results_dialog");
    if (!dialog) return;
    runGauchoAnim(playLevel, dialog);
    dialog->gotoAndStop("waiting");
    setText(dialog, "play_title", getString("teamRequested", {trucoEspanholText(getPlayName(playLevel))}));
    setText(dialog, "play_text", getString("waitingOtherPlayers"));
    moveToTop(dialog);
    dialog->setVisible(true);
}

// Hides only the dialog. Card marks and score balloons stay, unlike in hidePlayResults.
void TrucoGameScreen::hideWaitingPlayDialog() {
    if (auto dialog = getObj("results_dialog")) dialog->setVisible(false);
}

void TrucoGameScreen::runGauchoAnim(int playLevel, const pf::MovieClipPtr& dialog) {
    auto avatar = getObjAs<pf::MovieClip>("avatar", dialog.get());
    if (!avatar) return;
    // The frame picks the family of the call, then playGaucho shows the exact one: level 8 has the
    // sign "contraFlor".
    avatar->gotoAndStop(playLevel >= TrucoGame::FLOR ? "flor" : "envido");
    playGaucho(*avatar, getPlayName(playLevel));
}

// ---------------------------------------------------------------- the Spanish answer dialog

void TrucoGameScreen::setupSpanishDialog(const std::string& frame, const std::string& message,
                                         const std::string& avatarFrame, const std::string& playerName,
                                         const std::string& avatarObject) {
    // The old presses are dropped before the dialog is changed, so a button left over from the
    // last question cannot answer the new one.
    clearButtonCallbacks();
    if (!spanishDialog) return;
    spanishDialog->gotoAndStop(frame);
    // An empty message or player name means that its field keeps the text it has.
    if (!message.empty()) setText(spanishDialog, "play_text", message);
    if (!playerName.empty()) setText(spanishDialog, "play_title", getString("playerAsked", {playerName}));
    // Without an avatar frame only the texts and buttons matter, so the value, the card mark and
    // the character are left alone.
    if (avatarFrame.empty()) return;
    // Emptied first because a truco call sets no value below and would otherwise show the points
    // of an earlier envido or flor.
    setText(spanishDialog, "play_value", "");
    auto avatar = getObjAs<pf::MovieClip>("avatar", spanishDialog.get());
    if (avatar) avatar->gotoAndStop(avatarFrame);
    if (avatarFrame != "truco") {
        // The points are the user's stored hand value for that family of calls. With the frame
        // "envido", the object "realEnvido" and an envido value of 28, the line is built from the
        // translated "realEnvido" and "28".
        const unsigned points = avatarFrame == "envido" ? envidoHandValue
                                : avatarFrame == "flor" ? florHandValue
                                                        : 0;
        setText(spanishDialog, "play_value",
                getString("playValue", {trucoEspanholText(avatarObject), std::to_string(points)}));
        setupCardMark();
    }
    if (avatar) playGaucho(*avatar, avatarObject);
}

void TrucoGameScreen::clearButtonCallbacks() {
    // Entries hold their button weakly. One that is already gone took its listener with it, so
    // only its entry has to go.
    for (auto& [key, entry] : buttonEspanholCallbackMap)
        if (auto button = entry.first.lock()) button->removeEventListener(entry.second);
    buttonEspanholCallbackMap.clear();
}

void TrucoGameScreen::setupButton(const pf::MovieClipPtr& button, const std::string& text,
                                  const std::string& textType, const std::string& bgColor,
                                  const std::string& icon,
                                  std::function<void(const pf::MovieClipPtr&)> callback) {
    if (!button) return;
    // Both text fields are emptied and hidden before one is chosen, so a button that changes from
    // one layout to the other does not show two labels. The type "dual" then selects "text_dual".
    for (const char* field : {"text_single", "text_dual"})
        if (auto t = getObjAs<pf::TextField>(field, button.get())) {
            t->setText("");
            t->setVisible(false);
        }
    if (auto t = getObjAs<pf::TextField>("text_" + textType, button.get())) {
        t->setText(text);
        t->setVisible(true);
    }
    if (auto bg = getObjAs<pf::MovieClip>("bg_color", button.get())) bg->gotoAndStop(bgColor);
    if (auto i = getObjAs<pf::MovieClip>("icon", button.get())) i->gotoAndStop(icon);
    // A dimmed button is shown and cannot be pressed.
    const bool disabled = bgColor == "disabled";
    button->setColorTransform(disabled ? pf::ColorTransform(0.5, 0.5, 0.5, 1) : pf::ColorTransform());
    button->setMouseEnabled(!disabled);
    // A button holds at most one press callback. Without this removal, setting up the same button
    // again would make one press run the old answer and the new one.
    if (auto it = buttonEspanholCallbackMap.find(button.get()); it != buttonEspanholCallbackMap.end()) {
        button->removeEventListener(it->second.second);
        buttonEspanholCallbackMap.erase(it);
    }
    // With no callback the button keeps its new look but does nothing when pressed.
    if (!callback) return;
    // The callback is stored in the button, so it holds the button weakly and does not keep it
    // alive.
    std::weak_ptr<pf::MovieClip> weak = button;
    const auto id = button->addEventListener(
        pf::MouseEvent::CLICK,
        [weak, callback = std::move(callback)](pf::Event&) {
            if (auto b = weak.lock()) callback(b);
        },
        owner());
    buttonEspanholCallbackMap[button.get()] = {button, id};
}

void TrucoGameScreen::setupButtonGroup(const std::vector<SpanishButton>& buttons) {
    if (!spanishDialog) return;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const SpanishButton& b = buttons[i];
        // The clip's buttons count from 1 and the list from 0, so the first entry goes to
        // "button_1". Clip buttons beyond the end of the list are not touched.
        setupButton(getObjAs<pf::MovieClip>("button_" + std::to_string(i + 1), spanishDialog.get()),
                    trucoEspanholText(b.label), b.textType, b.bgColor, b.icon, b.press);
    }
}

void TrucoGameScreen::hideSpanishDialog() {
    if (!spanishDialog) return;
    // Stops a slide already under way, so two tweens do not pull at the same y.
    pf::Tween::killTweensOf(*spanishDialog);
    if (!spanishDialog->visible()) return;
    std::weak_ptr<pf::MovieClip> weak = spanishDialog;
    // The dialog is put back at its resting y after it is hidden. With a rest of 800 it slides to
    // 1000, disappears and returns to 800 unseen, ready for the next showSpanishDialog.
    const double rest = spanishDialogOriginalY;
    pf::Tween::to(*spanishDialog, kDialogSlideS, {{"y", spanishDialog->y() + kDialogSlideY}},
                  {.ease = pf::Ease::quartIn,
                   .onComplete =
                       [weak, rest] {
                           if (auto d = weak.lock()) {
                               d->setVisible(false);
                               d->setY(rest);
                           }
                       },
                   .owner = owner()});
}

void TrucoGameScreen::showSpanishDialog() {
    if (!spanishDialog) return;
    // A hide still under way must be stopped first, since its ending would make the dialog
    // invisible again after it was asked to show.
    pf::Tween::killTweensOf(*spanishDialog);
    raiseHandPanel();
    // A dialog already visible at its resting place is not animated again. Otherwise it starts 200
    // lower and slides up: from a rest of 800 it is set to 1000 and moves back to 800.
    if (!spanishDialog->visible() || spanishDialog->y() != spanishDialogOriginalY) {
        spanishDialog->setVisible(true);
        spanishDialog->setY(spanishDialog->y() + kDialogSlideY);
        pf::Tween::to(*spanishDialog, kDialogSlideS, {{"y", spanishDialogOriginalY}},
                      {.ease = pf::Ease::quartOut, .owner = owner()});
    }
    // Presses are allowed again even when no slide was needed, but not when the table has no
    // dialog, as the method has then already returned.
    isPlayButtonBlocked = false;
}

// The returned words serve both as text keys and as frame labels of the character's sign, so
// changing one affects both. Levels outside 5 to 9 give "envido".
std::string TrucoGameScreen::getPlayName(int playLevel) {
    switch (playLevel) {
        case 5:
            return "realEnvido";
        case 6:
            return "faltaEnvido";
        case 7:
            return "flor";
        case 8:
            return "contraFlor";
        case 9:
            return "contraFlorResto";
        default:
            return "envido";
    }
}

std::string TrucoGameScreen::trucoEspanholText(const std::string& key) const {
    const auto it = trucoEspanholTexts.find(key);
    return it != trucoEspanholTexts.end() ? it->second : ResourceBundle::get(key);
}

void TrucoGameScreen::setTrucoPanelText() {
    auto panel = getObjAs<pf::DisplayObjectContainer>("manilhas_panel");
    if (!panel) return;
    setText(panel, "title", getString("manilhaTruco"));
    // French decks name the court cards valet, dame and roi.
    const bool french = ResourceBundle::getUserPreferredLocale() == "_fr_FR";
    // The letters are swapped in both directions, so a panel already shown in French can return to
    // J, Q and K. The two sets share no letter, so a text changed by one pair is not changed again
    // by the next, and number cards stay as they are.
    static const std::pair<const char*, const char*> letters[] = {{"J", "V"}, {"Q", "D"}, {"K", "R"}};
    for (int i = 1; i <= 4; ++i) {
        auto t = getObjAs<pf::TextField>("manilha" + std::to_string(i) + "_text", panel.get());
        if (!t) continue;
        for (const auto& [common, fr] : letters) {
            if (french && t->text() == common) t->setText(fr);
            if (!french && t->text() == fr) t->setText(common);
        }
    }
}

// ---------------------------------------------------------------- the hand panel's frames

bool TrucoGameScreen::isPlayerHandLandscapeFrame() const {
    // Looks for the word anywhere in the label, so frames with something before or after it also
    // count. Without a hand panel the answer is false.
    return playerHand && playerHand->currentLabel().find("landscape") != std::string::npos;
}

bool TrucoGameScreen::isPlayerHandPortraitAdFrame() const {
    return playerHand && playerHand->currentLabel().find("portrait_ads") != std::string::npos;
}

// The range test is written as a negation so that NaN, which fails every comparison, is turned
// away too. Converting NaN or a number too large for the integer type would be undefined.
void TrucoGameScreen::setScoreboardStart(double startMs) {
    // A time from a saved game is checked before it is made an integer.
    if (!(std::fabs(startMs) < 1e15)) return;
    if (scoreboard) scoreboard->start = static_cast<int64_t>(startMs);
}

void TrucoGameScreen::addBotDificultyDialog() {
    // The chosen level goes straight to the engine that asked, as long as it is still the table's.
    std::weak_ptr<TrucoGame> asked = engine;
    // The engine is held weakly and compared with the current one when the choice arrives. If
    // createLocalSystem has replaced it while the dialog was open, the old dialog's choice is
    // dropped and does not fill the new game.
    bots().openBotLevelDialog([this, asked](int level) {
        if (auto e = asked.lock(); e && e == engine) e->onFillWithBots(level);
    });
}

void TrucoGameScreen::ignoreBotLevelSelection() {
    // The tutorial plays against easy bots without the level dialog; nothing waits for a choice,
    // but the first-match bookkeeping of the set-up is kept.
    BotDificultyDialog::ignoreSelection();
}

const std::vector<std::string>& TrucoGameScreen::trucoSigns() {
    static const std::vector<std::string> s = {"MANILHA_PAUS", "MANILHA_COPAS", "MANILHA_ESPADA",
                                               "MANILHA_OURO"};
    return s;
}

const std::vector<std::string>& TrucoGameScreen::trucoVoices() {
    using S = GameSoundsFiles;
    // The order is not by value: the 10 comes last, at index 4, after the 12 at index 3. Sorting
    // the list would change which sound an index gives.
    static const std::vector<std::string> s = {S::TRUCO_3_SFX, S::TRUCO_6_SFX, S::TRUCO_9_SFX,
                                               S::TRUCO_12_SFX, S::TRUCO_10_SFX};
    return s;
}

const std::vector<std::string>& TrucoGameScreen::cardSounds() {
    using S = GameSoundsFiles;
    static const std::vector<std::string> s = {S::PLAY_CARD_SFX, S::TRUCO_CARD_2_SFX, S::TRUCO_CARD_3_SFX,
                                               S::TRUCO_CARD_4_SFX, S::TRUCO_CARD_5_SFX};
    return s;
}

}  // namespace zt
