/*
 * Runs the backgammon table on screen for the user at SOUTH against NORTH, and picks who referees
 * an offline match: a BackgammonSystem on this thread or one on the worker. Calls to the referee
 * pass through propagateMethod(), which routes them by workerMode(); the referee's calls come back
 * through the published method table. Turn changes and the end of a match are queued on
 * animTimeline, so they wait for the animations before them. The flags isRefreshing,
 * afterSweepstake, playersOnSweepstake and endPending_ carry state between those calls, and
 * several steps depend on the order in which they are read and cleared.
 */
#include "backgammon/BackgammonGameScreen.h"

#include "avatar/Avatar.h"
#include "backgammon/BackgammonClips.h"
#include "backgammon/BackgammonWorker.h"
#include "backgammon/system/BackGammonLogger.h"
#include "backgammon/system/BackgammonSystem.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/TableEngineLink.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "savegame/SaveGame.h"
#include "savegame/SimpleWorker.h"
#include "sound/GameSoundsFiles.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {
// The user's own seat is SOUTH throughout this screen, so the turn checks compare with that name.
const std::vector<std::string> SEATS = {"SOUTH", "NORTH"};
}  // namespace

// The load flag is only remembered here; chooseReferee() acts on it once the table has been built.
BackgammonGameScreen::BackgammonGameScreen(const std::string& gameTypeP, const std::string& roomTypeP,
                                           const std::string& playerIdP, const pf::Value& extraArg,
                                           bool autoBotP, bool load)
    : GameScreen(gameTypeP, roomTypeP, playerIdP, extraArg, autoBotP), loadGame_(load) {
    setName("BackgammonGameScreen");
}

// deInit() stops the referee as well; this covers a table destroyed without it. `referee` is null
// when the match runs on the worker or no local referee was made.
BackgammonGameScreen::~BackgammonGameScreen() {
    if (referee) referee->stop();
}

// ---------------------------------------------------------------------- the published calls

const pf::MethodTable& BackgammonGameScreen::backgammonMethods() {
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<BackgammonGameScreen>();
        t.extend(GameScreen::tableMethods());
        addBackgammonMethods(t);
        return t;
    }();
    return table;
}

void BackgammonGameScreen::addBackgammonMethods(pf::MethodTable& t) {
    const pf::Value yes(true), none("");
    t.add("createBotDifficultyDialog", &BackgammonGameScreen::createBotDifficultyDialog)
        .add("enterMyPlayer", &BackgammonGameScreen::enterMyPlayer)
        .add("beginDistribution2", &BackgammonGameScreen::beginDistribution2)
        .add("refreshCurrentPlayer", &BackgammonGameScreen::refreshCurrentPlayer)
        .add("showNewPlayTimeBackgammon", &BackgammonGameScreen::showNewPlayTimeBackgammon)
        .add("refreshStuff", &BackgammonGameScreen::refreshStuff, {pf::Value(false)})
        .add("endGameBackgammon", &BackgammonGameScreen::endGameBackgammon)
        .add("showBoardNumbers", &BackgammonGameScreen::showBoardNumbers, {yes})
        .add("createPiece", &BackgammonGameScreen::createPiece)
        .add("movePiece", &BackgammonGameScreen::movePiece, {none, yes})
        .add("bearOffPiece", &BackgammonGameScreen::bearOffPiece, {yes})
        .add("rescuePiece", &BackgammonGameScreen::rescuePiece)
        .add("capturePiece", &BackgammonGameScreen::capturePiece)
        .add("noLegalMoves", &BackgammonGameScreen::noLegalMoves, {none})
        .add("finishLoading", &BackgammonGameScreen::finishLoading, {pf::Value(false)})
        .add("clearHighlights", &BackgammonGameScreen::clearHighlights)
        .add("sweepstakePlayer", &BackgammonGameScreen::sweepstakePlayer)
        .add("rollDiceSweepstake", &BackgammonGameScreen::rollDiceSweepstake, {yes})
        .add("playerSweepstaked", &BackgammonGameScreen::playerSweepstaked)
        .add("rollBothDices", &BackgammonGameScreen::rollBothDices, {yes})
        .add("refreshDices", &BackgammonGameScreen::refreshDices, {pf::Value(false)})
        .add("onRefereeInterstitial", &BackgammonGameScreen::onRefereeInterstitial);
}

// The same calls without onRefereeInterstitial, which therefore cannot be reached by name through
// this table.
const pf::MethodTable& BackgammonGameScreen::serverMethodTable() const {
    static const pf::MethodTable table = backgammonMethods().without({"onRefereeInterstitial"});
    return table;
}

// The symbol is registered first, but the clip is built directly, in the orientation the screen
// has at this moment.
pf::MovieClipPtr BackgammonGameScreen::getGameScreen() {
    BackgammonClips::registerAll();
    return BackgammonClips::backgammonScreen(isLandscape());
}

// Asked afresh for each call: usingWorker records the choice made in chooseReferee(), while the
// other two conditions can change later. If the worker stops, calls fall back to the base class's
// route.
bool BackgammonGameScreen::workerMode() const {
    return usingWorker && localSystem && SimpleWorker::workerRunning();
}

void BackgammonGameScreen::propagateMethod(const std::string& method, pf::ListPtr param,
                                           ResultCallback callback, ResultCallback errorCallBack) {
    if (!workerMode()) {
        GameScreen::propagateMethod(method, std::move(param), std::move(callback), std::move(errorCallBack));
        return;
    }
    // A null parameter list reaches the worker as an empty one. The worker answers with a list, of
    // which the callback gets the first value, or an empty Value when there is none.
    const pf::List args = param ? *param : pf::List{};
    WorkerCallback answer;
    if (callback)
        answer = [callback](const pf::List& result) { callback(result.empty() ? pf::Value() : result[0]); };
    // An error of the worker's referee is only logged by the worker's bridge: the table waits for
    // the referee's next call, as it does for an error of the referee on this thread.
    SimpleWorker::callInstanceMethod(BackgammonSystem::ALIAS, method, args, answer);
}

void BackgammonGameScreen::deInit() {
    // Read before the base class tears the table down, so that the answer does not depend on what
    // that leaves of localSystem.
    const bool onWorker = workerMode();
    GameScreen::deInit();
    // No step of this match may land on the next table: the referee stops once the match is saved.
    if (onWorker)
        SimpleWorker::callInstanceMethod(BackgammonSystem::ALIAS, "onPropagableAction",
                                         {pf::Value("quit"), pf::Value::null()});
    if (referee) referee->stop();
}

// ---------------------------------------------------------------------- set-up

void BackgammonGameScreen::buildTable() {
    // The screen must be ready first: choosing the referee can start or resume a match at once,
    // and its calls move clips and write texts that initScreen() resets.
    initScreen();
    chooseReferee();
}

// Brings every part of the clip to its resting state, restores the stored colour and speed, and
// wires the buttons. Parts are looked up by name and skipped when absent.
void BackgammonGameScreen::initScreen() {
    if (auto* stage = getStage()) stage->setFrameRate(30);
    hideLoadingIcon();
    if (scoreboard) {
        scoreboard->init(gameType, this);
        scoreboard->closeScoreboard();
        scoreboard->setGameLogo(getGameLogo(), gameType);
        scoreboard->setVisible(false);
    }
    if (errorMsg) errorMsg->setVisible(false);
    directions = SEATS;
    for (const auto& seat : SEATS) {
        const std::string s = TableText::lowerKey(seat);
        for (const std::string& name : {"avatar_game_" + s, "avatar_hide_" + s + "2", "current_player_" + s,
                                        "dado_ref_" + s, "dado_ref_" + s + "2"})
            if (auto o = getObj(name)) o->setVisible(false);
        if (auto avatar = getObjAs<pf::MovieClip>("avatar_hide_" + s)) avatar->gotoAndStop("placeHolder");
        if (auto nick = getObjAs<pf::TextField>("player_name_" + s)) nick->setText("");
    }
    for (const char* name : {"selected", "icon_south", "icon_north"})
        if (auto o = getObj(name)) o->setVisible(false);
    auto& store = Register::getInstance();
    // An unexpected stored value falls back to the default: the colour is 0 unless 1 was stored,
    // the speed 1 unless 2 was stored. Both must stay in these ranges because they choose button
    // frames.
    if (store.hasKey(COLOR_KEY)) pieceColors = store.getNumber(COLOR_KEY) == 1 ? 1 : 0;
    if (store.hasKey(SPEED_KEY)) gameSpeed = store.getNumber(SPEED_KEY) == 2 ? 2 : 1;
    // The tenth anchor is the portrait board's only.
    for (int n = 1; n <= (isLandscapeGame() ? 9 : 10); ++n)
        if (auto ref = getObj("piece" + std::to_string(n) + "ref")) ref->setVisible(false);
    // Added again in turns, the checkers stand above the board.
    for (int n = 1; n <= 15; ++n)
        for (const char* side : {"peca_south", "peca_north"})
            if (auto piece = getObj(side + std::to_string(n)); piece && gameScreen)
                gameScreen->addChild(piece);
    for (int k = 1; k <= 25; ++k)
        if (auto zone = getObj("clique" + std::to_string(k))) {
            // The drop zones are drawn solid white, so zero opacity keeps them unseen even while
            // they are made visible for a move.
            zone->setAlpha(0);
            zone->setVisible(false);
        }
    for (int n = 1; n <= 4; ++n)
        if (auto m = getObj("highlight" + std::to_string(n))) m->setVisible(false);
    for (const char* name :
         {"dado1", "dado2", "dice_uses_1", "dice_uses_2", "dado_ref", "numbers", "equal_dice_message"})
        if (auto o = getObj(name)) o->setVisible(false);
    if (auto stars = getObjAs<pf::MovieClip>("stars")) stars->gotoAndStop("invisible");
    pf::OwnerRef alive = owner();
    // Sets a button's frame and ties its click to this screen's lifetime: the handler checks the
    // owner token before it runs a lambda that holds a bare `this`. A button the clip lacks is
    // passed over.
    auto button = [this, alive](const char* name, int frame, std::function<void()> onClick) {
        auto b = getObjAs<pf::MovieClip>(name);
        if (!b) return;
        b->gotoAndStop(frame);
        b->addEventListener(
            pf::MouseEvent::CLICK,
            [alive, onClick](pf::Event&) {
                if (alive.alive()) onClick();
            },
            owner());
        addFeedback(b.get());
    };
    // Frames count from 1 and colours from 0, hence the added 1; gameSpeed is already 1 or 2 and
    // serves as the frame itself.
    button("botao_cor", pieceColors + 1, [this] { buttonColorClicked(); });
    button("botao_speed", gameSpeed, [this] { buttonSpeedClicked(); });
    if (auto speed = getObjAs<pf::MovieClip>("botao_speed"))
        if (auto hit = std::dynamic_pointer_cast<pf::Sprite>(speed->getChildByName("hitarea")))
            speed->setHitArea(hit);
    // The message panel moves from the table clip to guiLayer and stays hidden until a message is
    // written.
    if ((sorteioMsg = getObjAs<pf::MovieClip>("sorteio_msg"))) {
        guiLayer->addChild(sorteioMsg);
        sorteioMsg->setVisible(false);
    }
    // A locale without a label of its own leaves the mark on the frame it has.
    const std::string locale = ResourceBundle::getLocaleFrame();
    for (const char* name : {"marca_south", "marca_north"})
        if (auto mark = getObjAs<pf::MovieClip>(name); mark && mark->frameOfLabel(locale) > 0)
            mark->gotoAndStop(locale);
    // The checkers added again above lie under the scoreboard.
    if (scoreboard && scoreboard->parent()) scoreboard->parent()->addChild(scoreboard);
    prepareSounds();
    // Must come before the hint button is set up: it stores the default when the setting has no
    // value yet, and the next lines read that setting to choose the button's frame.
    checkHints();
    button("hint_button",
           Register::getInstance().getBoolean(TableText::lowerKey(gameType) + "_hintsOn") ? 1 : 2,
           [this] { hintsClicked(); });
    // Listened for on the stage, not on a checker, so that letting go of a dragged checker is
    // noticed wherever the pointer is.
    if (auto* stage = getStage())
        stageUp_ = stage->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_UP,
            [this, alive](pf::MouseEvent& e) {
                if (alive.alive()) onStageMouseUp(e);
            },
            owner());
    initPiecesOnBoardMap();
}

// Gives the table a local referee only for a bot match of a game type that can be played offline;
// otherwise it leaves without one. A local referee runs on the worker when the worker is running
// for this game type, else on this thread, and either way a saved match is tried before a new one.
void BackgammonGameScreen::chooseReferee() {
    if (!autoBot || !GameType::hasOffline(gameType)) return;
    auto user = DIVUUser::getInstance();
    const pf::Value userValue =
        user ? pf::Value(std::static_pointer_cast<pf::Record>(user)) : pf::Value::null();
    // The place is chosen once: a worker that answers later changes nothing for this table.
    // A worker started for other games only is not used: leaving the table saves through the worker
    // only for the game types of the remote worker list, so a referee there would leave the empty
    // placeholder to be saved and the match left would be lost
    // (TableOnWorkerTest AWorkerStartedForOtherGamesLeavesTheRefereeOnTheTableSoTheLeftMatchIsSaved).
    if (SimpleWorker::workerRunning() && isWorkerGameType(gameType)) {
        // The shared_ptr shares ownership with the screen while pointing at its Invocable base, so
        // the worker's calls find the screen under SCREEN_CLASS without a second owner count.
        SimpleWorker::registerInstance(
            BackgammonWorker::SCREEN_CLASS,
            std::shared_ptr<pf::Invocable>(self(), static_cast<SharedListener*>(this)));
        // The match itself is played by the worker's instance. This one is not passed to
        // attachReferee(), so it gets no timers or facts from here, and `referee` stays null.
        setTableSystem(std::make_shared<BackgammonSystem>());
        usingWorker = true;
        workerSystemClass = BackgammonSystem::ALIAS;
        // Resuming is tried only for a table opened to load. A false result means nothing was sent
        // to the worker, so a new match starts at once; a later refusal starts one from within
        // resumeOnWorker().
        if (!loadGame_ || !resumeOnWorker(userValue)) startOnWorker(userValue);
        return;
    }
    usingWorker = false;
    // Used for a restored and a new referee alike, so both are kept in `referee` and given the
    // same timers, user and facts.
    auto attach = [this](const std::shared_ptr<BackgammonSystem>& made) {
        referee = made;
        attachReferee(*made);
    };
    // A restored match is already under way, so it skips onBeginConfirmation() and may be saved at
    // once. When nothing can be restored, control falls through to a new match.
    if (loadGame_ && TableEngineLink::restore<BackgammonSystem>(*this, attach)) {
        gameBegan = true;
        canSave = true;
        return;
    }
    TableEngineLink::create<BackgammonSystem>(
        *this,
        [this](std::weak_ptr<SystemTable> link) {
            return std::make_shared<BackgammonSystem>(gameType, std::move(link));
        },
        attach);
    // Relies on create() having run `attach` before it returned, as that is what sets `referee`.
    referee->onBeginConfirmation();
}

// Returns true once the saved match has been handed over, not once the worker has accepted it. The
// worker's verdict comes later, in the reply to "refresh".
bool BackgammonGameScreen::resumeOnWorker(const pf::Value& user) {
    // Read here, so that a save that cannot be read is kept aside and told as on the UI thread.
    const auto saved = TableEngineLink::readSaved<BackgammonSystem>(*this);
    if (!saved) return false;
    // The saved game must be in place under the alias before "refresh" is called on it below.
    SimpleWorker::reuseInstance(BackgammonSystem::ALIAS, gameType,
                                pf::Value(std::static_pointer_cast<pf::Record>(saved)));
    // Set ahead of the reply, on the assumption that the match goes on; `refused` takes both back
    // before it starts a new match.
    gameBegan = true;
    canSave = true;
    // A referee that refuses its saved game leaves the table to a new match, never idle.
    pf::OwnerRef alive = owner();
    // Shared by the two ways a resume can fail: an empty or false reply, and an error thrown by
    // the worker. It does nothing when the table is gone by then.
    auto refused = [this, alive, user](const std::string& reason) {
        if (!alive.alive()) return;
        TableEngineLink::refused(*this, reason);
        gameBegan = false;
        canSave = false;
        startOnWorker(user);
    };
    SimpleWorker::callInstanceMethod(
        BackgammonSystem::ALIAS, "refresh", {user},
        [refused](const pf::List& reply) {
            if (reply.empty() || !reply[0].toBoolean()) refused("its game cannot be played on");
        },
        std::nullopt, [refused](const std::string& error) { refused("it threw as it was redrawn: " + error); });
    return true;
}

// The second call finds its referee by the alias, so the instance has to be created first.
void BackgammonGameScreen::startOnWorker(const pf::Value& user) {
    SimpleWorker::createInstance(BackgammonSystem::ALIAS, {pf::Value(gameType), user});
    SimpleWorker::callInstanceMethod(BackgammonSystem::ALIAS, "onBeginConfirmation");
}

void BackgammonGameScreen::attachReferee(BackgammonSystem& made) {
    made.setGameType(gameType);
    // The current user, for a new referee and a restored one alike.
    if (auto current = DIVUUser::getInstance()) made.user = current;
    made.setTimers(TableEngineLink::timersOf(*this));
    // The dice are the referee's own ordinary draws, never the card games' seeded generator.
    made.setRandomSource(nullptr);
    // Starts from the app's own facts and replaces two of them: which bot sits at NORTH, and how
    // an interstitial is shown.
    BackgammonFacts facts = BackgammonFacts::fromApp();
    facts.drawBot = [] {
        return TableSeats::getMapByPositionOfOfflineBotsIndex("BACKGAMMON")->get("NORTH").toInt();
    };
    pf::OwnerRef alive = owner();
    // The continuation passed in is not used; the caller learns from the returned value whether
    // something was shown. A table already gone answers false.
    facts.showInterstitial = [this, alive](std::function<void()>) {
        if (!alive.alive()) return false;
        return onRefereeInterstitial();
    };
    made.setFacts(std::move(facts));
}

bool BackgammonGameScreen::onRefereeInterstitial() {
    // The hook may be unset, which counts as nothing shown.
    auto& show = ScreenHooks::hooks().showAdInterestitial;
    return show && show(true);
}

// ---------------------------------------------------------------------- players

void BackgammonGameScreen::createBotDifficultyDialog() {
    auto dialog = std::make_shared<BotDificultyDialog>();
    // The dialog can outlast the table, so its answer is dropped when the owner is gone. A choice
    // first releases the stored dialog, then goes to the referee.
    pf::OwnerRef alive = owner();
    dialog->init([this, alive](int level) {
        if (!alive.alive()) return;
        bots().botDificultyDialog.reset();
        // The choice reaches the referee at once, not 10 ms later.
        if (workerMode())
            SimpleWorker::callInstanceMethod(BackgammonSystem::ALIAS, "onFillWithBots", {pf::Value(level)});
        else if (localSystem)
            localSystem->methodTable().invoke(*localSystem, "onFillWithBots", {pf::Value(level)});
    });
    bots().botDificultyDialog = dialog;
    guiLayer->addChild(dialog);
}

// Unlike the dialog's answer, this goes through propagateMethod(), so without a worker it takes
// the base class's route.
void BackgammonGameScreen::onSelectBotLevel(int level) {
    propagateMethod("onFillWithBots", pf::List::make({pf::Value(level)}));
}

void BackgammonGameScreen::enterPlayer(const std::string& seat, const std::string& nick,
                                       const std::string& avatar) {
    // The lookup may replace seat, nick and avatar. An entry missing from its result keeps the
    // value passed in, so a result holding just a seat changes the seat alone.
    const auto handled = seats().handleBotAndAvatarNicks(seat, nick, avatar);
    const std::string s = handled.size() > 0 ? handled[0] : seat;
    const std::string n = handled.size() > 1 ? handled[1] : nick;
    const std::string a = handled.size() > 2 ? handled[2] : avatar;
    // The scoreboard keeps the user's side under EAST, not SOUTH. hideHand() must use the same
    // mapping, or the player would not leave the row entered here.
    if (scoreboard) scoreboard->enterPlayerCacheta(s == "SOUTH" ? "EAST" : "NORTH", n);
    if (auto text = getObjAs<pf::TextField>("player_name_" + TableText::lowerKey(s))) text->setText(n);
    GameScreen::enterPlayer(s, n, a);
}

// Without a user record the seat is still entered, with an empty nick and avatar.
void BackgammonGameScreen::enterMyPlayer() {
    auto user = DIVUUser::getInstance();
    enterPlayer("SOUTH", user ? user->alias : "", user ? user->avatar : "");
}

void BackgammonGameScreen::setUserVip(const std::string& seat, bool isVip) {
    GameScreen::setUserVip(seat, isVip);
    // This table also shows the VIP state on the avatar's bottom_left badge; hideHand() hides it
    // again when the seat empties.
    if (auto avatar = getSeatAvatar(seat))
        if (auto badge = avatar->getChildByName("bottom_left")) badge->setVisible(isVip);
}

void BackgammonGameScreen::hideHand(const std::string& seat) {
    if (auto text = getObjAs<pf::TextField>("player_name_" + TableText::lowerKey(seat))) text->setText("");
    if (scoreboard) scoreboard->exitPlayerCacheta(seat == "SOUTH" ? "EAST" : "NORTH");
    if (auto avatar = getSeatAvatar(seat))
        if (auto badge = avatar->getChildByName("bottom_left")) badge->setVisible(false);
    GameScreen::hideHand(seat);
}

// ---------------------------------------------------------------------- the match and its turns

void BackgammonGameScreen::beginDistribution2() {
    if (scoreboard) scoreboard->setVisible(true);
    // A flag left from the previous match would make endGame() ignore the end of this one.
    endPending_ = false;
    beginDistribution();
    canSave = false;
    const auto ref = getObj("piece1ref");
    // Gathers the checkers in the column of piece1ref, from where the distribution places them.
    // Their height is left as it was.
    for (const auto& piece : checkers()) {
        if (ref) piece->setX(ref->x());
        // Straight to the side view: a checker left in the top view by the last match on this table
        // is not turned over (no flip, no sound).
        piece->gotoAndStop(getPieceColor(sideOf(piece)) + "_lado");
        piece->setVisible(true);
    }
    // The two dice rest staggered around dado_ref: with the spot at 960, 342 the first lies at
    // 950, 367 and the second at 970, 317.
    if (auto ref0 = getObj("dado_ref")) {
        if (auto d = dice(1)) {
            d->setX(ref0->x() - 10);
            d->setY(ref0->y() + 25);
            d->setVisible(true);
        }
        if (auto d = dice(2)) {
            d->setX(ref0->x() + 10);
            d->setY(ref0->y() - 25);
            d->setVisible(true);
        }
    }
    // Both seats still have to roll for the start. While this is not 0, setCurrentPlayer() does
    // not prepare the dice for a turn.
    playersOnSweepstake = 2;
}

// turnCalled changes at once, while the turn itself changes in a queued step, after the animations
// already waiting. Until that step runs, turnCalled and currentPlayerPosition can name different
// seats.
void BackgammonGameScreen::setCurrentPlayer(const std::string& seat) {
    if (auto ring = getObj("selected")) ring->setVisible(false);
    turnCalled = seat;
    // Captured now because afterSweepstake may have changed by the time the queued step runs.
    const bool carried = afterSweepstake;
    pf::OwnerRef alive = owner();
    animTimeline->append(pf::Tween::delayedCall(
        0.1,
        [this, seat, carried] {
            hideLoadingIcon();
            propagateMethod("onReadyToPlay");
            const bool mine = seat == "SOUTH";
            turns().myTurn = mine;
            currentPlayerPosition = seat;
            // The lights and glows go out only when the turn passes to the other seat; a repeated
            // call for the same seat leaves them on.
            if (!oldCurrentPlayer.empty() && oldCurrentPlayer != seat)
                for (const auto& s : SEATS) {
                    if (auto light = getObj("current_player_" + TableText::lowerKey(s)))
                        light->setVisible(false);
                    if (auto avatar = getSeatAvatar(s))
                        if (auto glow = avatar->getChildByName("glow")) glow->setVisible(false);
                }
            oldCurrentPlayer = seat;
            if (turns().isPlayingWithBots() || isTreino())
                if (auto avatar = getSeatAvatar(seat)) {
                    if (auto glow = avatar->getChildByName("glow")) glow->setVisible(true);
                    if (mine) newCurrentPlayerAnim(avatar, -1, seat);
                }
            if (mine) {
                animTimeline->append(
                    pf::Tween::delayedCall(0.1, [this] { vibrateAndSound(); }, {.owner = owner()}));
            } else {
                clearHighlights();
                if (auto ring = getObj("selected")) ring->setVisible(false);
                // A checker the user still holds when the turn passes is let go and sent back to
                // its place.
                for (const auto& piece : piecesSouth) {
                    piece->stopDrag();
                    returnPieceToPlace(piece);
                }
            }
            serverRolled1 = serverRolled2 = 0;
            // Checkers are locked first, then one of three cases applies. An ordinary turn
            // prepares the dice. A turn of the user's that follows the roll-off or a resync has
            // its dice already, so the checkers are unlocked directly. Otherwise only the
            // selection ring is hidden.
            disableSouthPieces();
            if (playersOnSweepstake == 0 && !isRefreshing && !carried)
                prepareDicesForPlay(seat);
            else if (mine && (carried || isRefreshing))
                enableSouthPieces();
            else if (auto ring = getObj("selected"))
                ring->setVisible(false);
            // After a resync the marks of dice already used must survive, or a half-played turn
            // would get its dice back. This test has to stand before isRefreshing is cleared on
            // the next line.
            if (!isRefreshing) usedDice1 = usedDice2 = halfUsedDice1 = halfUsedDice2 = false;
            isRefreshing = false;
        },
        {.owner = alive}));
}

// Corrects whose turn it is without touching lights, dice or checkers. It is queued like
// setCurrentPlayer(), so the two take effect in the order they were called.
void BackgammonGameScreen::refreshCurrentPlayer(const std::string& seat) {
    turnCalled = seat;
    animTimeline->append(pf::Tween::delayedCall(0.1,
                                                [this, seat] {
                                                    turns().myTurn = seat == "SOUTH";
                                                    currentPlayerPosition = seat;
                                                },
                                                {.owner = owner()}));
}

void BackgammonGameScreen::showNewPlayTimeBackgammon(int playTime, const std::string& seat) {
    // Runs on the owner's delay, not on animTimeline, so the clock does not wait for queued moves.
    // Both glows go out before the new time is shown on one seat.
    owner().delayedCall(0.1, [this, playTime, seat] {
        for (const auto& s : SEATS)
            if (auto avatar = getSeatAvatar(s))
                if (auto glow = avatar->getChildByName("glow")) glow->setVisible(false);
        showNewPlayTime(playTime, seat, getSeatAvatar(seat));
    });
}

// Prepares for a full redraw by the referee. isRefreshing stays set until the next
// setCurrentPlayer() step, which uses it to keep the dice as they were restored. A resync during
// the roll-off restores the count of 2 players still to roll.
void BackgammonGameScreen::refreshStuff(bool sweepstake) {
    playersOnSweepstake = sweepstake ? 2 : 0;
    initPiecesOnBoardMap();
    isRefreshing = true;
    afterSweepstake = false;
    // A resync answers every awaited echo: the whole board comes again, each checker handed out anew.
    waitingMovements = 0;
    // Only the lists are emptied; the checker clips stay on the table.
    piecesSouth.clear();
    piecesNorth.clear();
    lastMovedPiece.reset();
    selectedPiece.reset();
}

// ---------------------------------------------------------------------- buttons

void BackgammonGameScreen::checkHints() {
    auto& store = Register::getInstance();
    const std::string key = TableText::lowerKey(gameType) + "_hintsOn";
    // Hints are on until the user turns them off, and the default is written so that later reads
    // of the key find it.
    if (!store.hasKey(key)) store.setValue(key, true);
    const bool on = store.getBoolean(key);
    // The markers are dimmed by opacity, which leaves their visibility to the move logic.
    // Switching hints while a marker is up therefore shows or hides it at once.
    for (int n = 1; n <= 4; ++n)
        for (const char* kind : {"captura", "highlight", "invalido"})
            if (auto m = getObj(kind + std::to_string(n))) m->setAlpha(on ? 1 : 0);
    if (auto b = getObjAs<pf::MovieClip>("hint_button")) b->gotoAndStop(on ? 1 : 2);
}

// The argument is ignored in favour of the stored setting, so the setting must be written before
// this is called.
void BackgammonGameScreen::toggleHints(bool) {
    checkHints();
}

void BackgammonGameScreen::hintsClicked() {
    auto& store = Register::getInstance();
    const std::string key = TableText::lowerKey(gameType) + "_hintsOn";
    // The menu holds the setting: it flips and saves it, shows it on its item and tells the table.
    if (menuModern) {
        menuModern->toggleHints();
    } else {
        store.setValue(key, !store.getBoolean(key));
        store.save();
        toggleHints(store.getBoolean(key));
    }
    checkHints();
    // Read after the switch, so the message tells the new state.
    const bool on = store.getBoolean(key);
    errorMessage(on ? "userMessageHintsOn" : "userMessageHintsOff");
}

// Swaps the palette and redraws each checker in the view it already has. The old palette index is
// kept because the view has to be read before the frame changes.
void BackgammonGameScreen::buttonColorClicked() {
    TableSound::play(GameSoundsFiles::POKER_BUTTON_SFX);
    const int before = pieceColors;
    pieceColors = 1 - pieceColors;
    for (const auto& piece : checkers()) {
        // The old palette names the flip child the orientation is read from.
        const std::string oldColour = colourOf(sideOf(piece), before);
        // Frames 1 to 4 are side views and later ones are seen from above. Where a checker has a
        // flip child, it counts as seen from above only while that child is on its frame 1.
        bool top = piece->currentFrame() > 4;
        if (top)
            if (auto flip =
                    std::dynamic_pointer_cast<pf::MovieClip>(piece->getChildByName("peca_" + oldColour)))
                top = flip->currentFrame() == 1;
        updatePieceFrame(piece, sideOf(piece), top, true);
    }
    // The letter at index 5 tells the two icons apart: 's' in icon_south, 'n' in icon_north.
    for (const char* icon : {"icon_south", "icon_north"})
        if (auto clip = getObjAs<pf::MovieClip>(icon))
            clip->gotoAndStop(getPieceColor(icon[5] == 's' ? "SOUTH" : "NORTH") + "_cima");
    if (auto b = getObjAs<pf::MovieClip>("botao_cor")) b->gotoAndStop(pieceColors + 1);
    Register::getInstance().setValue(COLOR_KEY, pieceColors);
}

void BackgammonGameScreen::buttonSpeedClicked() {
    TableSound::play(GameSoundsFiles::POKER_BUTTON_SFX);
    // Toggles between 1 and 2; the same number picks the button's frame and is stored for the next
    // table.
    gameSpeed = gameSpeed == 1 ? 2 : 1;
    if (auto b = getObjAs<pf::MovieClip>("botao_speed")) b->gotoAndStop(gameSpeed);
    Register::getInstance().setValue(SPEED_KEY, gameSpeed);
}

// ---------------------------------------------------------------------- the end of a match

void BackgammonGameScreen::endGameBackgammon(int pointsSouth, int pointsNorth) {
    // From here until the final screen opens, endGame() ignores the referee's own end call.
    endPending_ = true;
    double delay = 0.1;
    // The coin animation gets 2.1 seconds before the end continues; without it the pause is 0.1.
    if (roomType == "RANKEADAPRO" && TableLooks::getExtraAnimation()) {
        stakes().rankeadaProCoinsAnimation(
            pf::Map::make({{"SOUTH", pf::Value(pointsSouth)}, {"NORTH", pf::Value(pointsNorth)}}));
        delay = 2.1;
    }
    // Queued on the timeline, so the last move is seen to finish before the end begins.
    animTimeline->append(pf::Tween::delayedCall(
        delay, [this, pointsSouth, pointsNorth] { initFinalScreen(pointsSouth, pointsNorth); },
        {.owner = owner()}));
}

void BackgammonGameScreen::initFinalScreen(int pointsSouth, int pointsNorth) {
    if (scoreboard) scoreboard->setVisible(false);
    // The match's time is taken now: the wait for the end screen is no part of it.
    const double matchTime = matchEnd().scoreboardMatchTime();
    setMatchTime(matchTime);
    // The user waits 3 seconds after a win and 6 after a loss or equal points. Even the shortest
    // path, 0.1 plus 3, is longer than the 2 seconds after which the referee's end call comes, so
    // endPending_ is still set when it arrives.
    owner().delayedCall(pointsSouth > pointsNorth ? 3 : 6, [this, pointsSouth, pointsNorth, matchTime] {
        // The end reads the scoreboard's clock again: it is set back to the time taken.
        if (scoreboard && scoreboard->start > 0) {
            scoreboard->start = 0;
            scoreboard->refreshMatchTimer(matchTime);
        }
        hideLoadingIcon();
        clearHighlights();
        auto info = matchEnd().teamsFinalInfo({"SOUTH"}, {"NORTH"}, {pointsSouth, pointsNorth});
        endPending_ = false;
        openFinalScreen(info);
        // Named with its class, so the call goes straight to the base and past the check in this
        // class's endGame().
        GameScreen::endGame(info);
        restartScreen();
    });
}

void BackgammonGameScreen::endGame(const pf::MapPtr& gameInfo) {
    // The referee's end comes 2 s after its points; the final screen follows the points (above).
    if (endPending_) {
        BackGammonLogger::log("endGame: the final screen follows endGameBackgammon");
        return;
    }
    // Reached when no points are waiting for their final screen, so the base class ends the match
    // with the referee's own data.
    GameScreen::endGame(gameInfo);
}

void BackgammonGameScreen::restartScreen() {
    for (const auto& s : SEATS)
        if (auto light = getObj("current_player_" + TableText::lowerKey(s))) light->setVisible(false);
    for (const char* name :
         {"selected", "dado1", "dado2", "dice_uses_1", "dice_uses_2", "icon_south", "icon_north"})
        if (auto o = getObj(name)) o->setVisible(false);
    // The checkers are locked and hidden, not removed: beginDistribution2() makes them visible
    // again for the next match.
    for (const auto& piece : checkers()) {
        disablePiece(piece);
        piece->setVisible(false);
    }
    initPiecesOnBoardMap();
    piecesSouth.clear();
    piecesNorth.clear();
}

// Both members are set before the base class runs, so they already hold this ranking while it
// handles the data.
void BackgammonGameScreen::setFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints) {
    mapData = map;
    myPointsData = myPoints;
    GameScreen::setFinalScreenRankingData(map, myPoints);
}

}  // namespace zt
