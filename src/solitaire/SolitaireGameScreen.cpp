/*
 * Runs the solitaire table around a rules engine. buildTable clears the table, then initAutobot
 * either restores a saved engine or makes a new one, which opens the guided deal or the mode
 * lobby. A chosen mode goes through startChosenMode to startNewGame, which hands the deal to the
 * engine, and beginDistribution brings the hidden elements up. Methods that can be called by name
 * are listed in one method table. Leaving goes through goBack, and restartMatch makes the whole
 * screen anew. The engine is shared, so the destructor cuts its link to the table and deInit stops
 * its clock and bot.
 */
#include "solitaire/SolitaireGameScreen.h"

#include "avatar/Avatar.h"
#include "connection/DIVUSharedController.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/TableEngineLink.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "savegame/SaveGame.h"
#include "solitaire/SolitaireClips.h"
#include "solitaire/SolitaireDuelText.h"
#include "solitaire/system/SolitaireLockWorker.h"
#include "solitaire/system/SolitaireSystem.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ScreenServices.h"

namespace zt {

namespace {

Logger& tableLog() {
    static Logger& log = Logger::getLogger("solitaire::SolitaireGameScreen");
    return log;
}

void sendToServer(const std::string& method, pf::List args = {}) {
    // Without a controller the call is dropped silently, so callers need no check of their own but
    // also learn nothing of it.
    if (auto* c = DIVUSharedController::getInstance()) c->propagateMethod(method, std::move(args));
}

}  // namespace

// The load flag is only kept here; it takes effect when buildTable passes it to initAutobot.
SolitaireGameScreen::SolitaireGameScreen(const std::string& gameType, const std::string& roomType,
                                         const std::string& playerId, const pf::Value& extraArg, bool autoBot,
                                         bool load)
    : GameScreen(gameType, roomType, playerId, extraArg, autoBot), loadGame_(load) {
    setName("SolitaireGameScreen");
}

SolitaireGameScreen::~SolitaireGameScreen() {
    // The engine is held by a shared pointer and may outlive the table, so it must not keep a link
    // to it.
    if (engine_) engine_->setGui({});
}

// Built on the first call and then shared by all tables of this class: the base table's methods
// first, then the solitaire ones.
const pf::MethodTable& SolitaireGameScreen::solitaireMethods() {
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<SolitaireGameScreen>();
        t.extend(GameScreen::tableMethods());
        addSolitaireMethods(t);
        return t;
    }();
    return table;
}

// The names are texts that callers use, so renaming a method in C++ must leave its text here
// alone. The list after a method gives the values of its last parameters when a call leaves them
// out: moveToColumn takes false for its last three, returnToOriginalPosition 0.3 and false.
void SolitaireGameScreen::addSolitaireMethods(pf::MethodTable& t) {
    using S = SolitaireGameScreen;
    const pf::Value no(false);
    t.add("enterPlayer", &S::enterPlayer)
        .add("beginDistribution", &S::beginDistribution)
        .add("addPowerupListeners", &S::addPowerupListeners)
        .add("createDeck", &S::createDeck)
        .add("distributeColumns", &S::distributeColumns, {no, pf::Value::null()})
        .add("refreshFoundations", &S::refreshFoundations)
        .add("removeCards", &S::removeCards)
        .add("setGameModeRefresh", &S::setGameModeRefresh)
        .add("setPreventPause", &S::setPreventPause)
        .add("setReward", &S::setReward)
        .add("buyCards", &S::buyCards)
        .add("unbuyCards", &S::unbuyCards)
        .add("discardToDeck", &S::discardToDeck)
        .add("moveToColumn", &S::moveToColumn, {no, no, no})
        .add("moveToFoundation", &S::moveToFoundation, {no, no, no, no})
        .add("moveToDiscard", &S::moveToDiscard)
        .add("returnToOriginalPosition", &S::returnToOriginalPosition, {pf::Value(0.3), no})
        .add("enableCard", &S::enableCard, {no})
        .add("playCompleteSound", &S::playCompleteSound)
        .add("stopLoop", &S::stopLoop)
        .add("setTime", &S::setTime)
        .add("setMoves", &S::setMoves)
        .add("setRedMoves", &S::setRedMoves)
        .add("setPoints", &S::setPoints, {pf::Value(0)})
        .add("setMistakes", &S::setMistakes)
        .add("setUndoMark", &S::setUndoMark)
        .add("toSetUndo", &S::toSetUndo)
        .add("animateUndoText", &S::animateUndoText)
        .add("animateElementsVisibility", &S::animateElementsVisibility, {pf::Value(true), no})
        .add("enableUnlock", &S::enableUnlock)
        .add("blockUnlockButton", &S::blockUnlockButton)
        .add("unblockUnlockButton", &S::unblockUnlockButton)
        .add("powerupCdAnimation", &S::powerupCdAnimation)
        .add("undoCdAnimation", &S::undoCdAnimation)
        .add("tipCdAnimation", &S::tipCdAnimation)
        .add("highlightTipToFoundation", &S::highlightTipToFoundation)
        .add("highlightTipToColumn", &S::highlightTipToColumn)
        .add("highlightTipDeck", &S::highlightTipDeck)
        .add("highlightTipUnlock", &S::highlightTipUnlock)
        .add("shouldBuyPowerup", &S::shouldBuyPowerup)
        .add("buyUndo", &S::buyUndo)
        .add("buyPowerOffline", &S::buyPowerOffline)
        .add("activateFinishButton", &S::activateFinishButton)
        .add("disableFinishButton", &S::disableFinishButton)
        .add("endGame", &S::endGame)
        .add("refreshRanking", &S::refreshRanking)
        .add("onServerCallback", &S::onServerCallback)
        .add("sendDuelPlay", &S::sendDuelPlay)
        .add("propagateReaction", &S::propagateReaction)
        .add("sendRequestInfo", &S::sendRequestInfo)
        .add("duelMyWin", &S::duelMyWin)
        .add("endDuelGame", &S::endDuelGame, {no})
        .add("callInitEndScreen", &S::callInitEndScreen, {no})
        .add("updateDuelFoundation", &S::updateDuelFoundation)
        .add("updateProgressBar", &S::updateProgressBar, {no})
        // The server's calls of a duel.
        .add("showDuelScreen", &S::showDuelScreen)
        .add("onSolitaireGameAction", &S::onSolitaireGameAction)
        .add("startDuelWithBot", &S::startDuelWithBot)
        .add("serverUpdateMessage", &S::serverUpdateMessage);
}

pf::MovieClipPtr SolitaireGameScreen::getGameScreen() {
    return SolitaireClips::solitaireScreen(isLandscape());
}

void SolitaireGameScreen::buildTable() {
    // One player and no match score: the table's figures are in its own info bar.
    if (scoreboard) scoreboard->setVisible(false);
    // The table is reset before the engine comes, as initAutobot may start the guided deal at once
    // and would otherwise have its state cleared after it.
    initScreen();
    initAutobot(loadGame_);
    // Holds until deInit unlocks it; the table is laid out for the orientation found in
    // initScreen.
    Entry::lockOrientationChange();
}

// ---------------------------------------------------------------------- building the table

void SolitaireGameScreen::initScreen() {
    if (isLandscape()) {
        offsetY = 34;
    } else {
        if (table) tableInitSize = {table->width(), table->height()};
        offsetYFlipped = 20;
    }
    if (errorMsg) errorMsg->setVisible(false);
    discardList.clear();
    cardsOnColumns.clear();
    for (const char* name : {"posdiscard", "posdeck", "deckmark"})
        if (auto o = getObj(name)) o->setVisible(false);
    if (auto mark = getObjAs<pf::InteractiveObject>("deckmark")) mark->setMouseEnabled(false);
    if (auto bar = getObjAs<pf::DisplayObjectContainer>("bar"))
        for (const char* name : {"pts_anim1", "pts_anim2", "moves_anim"})
            if (auto o = bar->getChildByName(name)) o->setAlpha(0);
    hideMarks("undo", {"ad_mark", "cash_bg", "vip"});
    hideMarks("unlock", {"ad_mark", "cash_bg", "vip", "counter"});
    hideMarks("dica", {"ad_mark", "counter"});
    if (auto unlock = getObjAs<pf::DisplayObjectContainer>("unlock"))
        if (auto help = unlock->getChildByName("help_unlock")) help->setVisible(false);
    auto writeCost = [this](const std::string& button, int cost) {
        if (auto b = getObjAs<pf::DisplayObjectContainer>(button))
            if (auto cash =
                    std::dynamic_pointer_cast<pf::DisplayObjectContainer>(b->getChildByName("cash_bg")))
                if (auto coins = std::dynamic_pointer_cast<pf::TextField>(cash->getChildByName("coins")))
                    coins->setText("-" + std::to_string(cost));
    };
    writeCost("undo", undoCost);
    writeCost("unlock", unlockCost);
    if (auto user = DIVUUser::getInstance(); user && user->passportUser()) hideMarks("undo", {"counter"});
    for (int c = 1; c <= 7; ++c) {
        // Columns are keyed from 1 to 7, and each gets an empty entry here, as does each suit's
        // foundation below, so that lookups find a list before the first card lies there.
        cardsOnColumns[c] = {};
        if (auto o = getObj("pos" + std::to_string(c))) o->setVisible(false);
    }
    for (const auto& s : suits) {
        foundations[s] = {};
        for (const char* mark : {"pos", "help", "tutorial"})
            if (auto o = getObj(mark + s)) o->setVisible(false);
    }
    for (const char* name : {"column_help", "help_deck"})
        if (auto o = getObjAs<pf::InteractiveObject>(name)) {
            o->setVisible(false);
            o->setMouseEnabled(false);
        }
    // From here the elements stand at alpha 0 until beginDistribution calls
    // animateElementsVisibility.
    elementsInvisible();
    if (auto complete = getObj("complete")) complete->setAlpha(0);
    setTexts();
    setMistakes(0);
    // Runs after the marks were hidden; it only measures them, so they can still serve as the
    // reference for the positions.
    if (needsUltraWideAdjust()) ultraWideAdjust();
    if (!isDuel) {
        checkCredsVisibility();
        forceUpdateCoins();
    }
}

void SolitaireGameScreen::ultraWideAdjust() {
    // The stretch moved every element by its own y; the slots and glows must sit on their marks again.
    const auto centre = [this](const std::string& name, const std::string& on, bool bothAxes) {
        auto o = getObj(name);
        auto mark = getObj(on);
        if (!o || !mark || !o->parent()) return;
        // Both bounds are taken in the parent's coordinates, so their difference can be added
        // straight to x and y, wherever the origin of either clip lies. A slot centred at 280
        // whose mark is centred at 300 moves by 20.
        const auto a = o->getBounds(o->parent());
        const auto b = mark->getBounds(o->parent());
        if (bothAxes) o->setX(o->x() + (b.x + b.width / 2) - (a.x + a.width / 2));
        o->setY(o->y() + (b.y + b.height / 2) - (a.y + a.height / 2));
    };
    // Columns are put back on both axes; the foundations' parts below only in height, which leaves
    // their x as it is.
    for (int c = 1; c <= 7; ++c) centre("column" + std::to_string(c), "pos" + std::to_string(c), true);
    for (const auto& s : suits)
        for (const char* name : {"house", "help", "tutorial"}) centre(name + s, "pos" + s, false);
    if (auto avatar = getObj("avatar_img"))
        if (auto bar = getObj("bar"); bar && avatar->parent()) {
            const auto b = bar->getBounds(avatar->parent());
            // Here y is set and not shifted by a difference, which relies on the avatar's origin
            // lying in its middle.
            avatar->setY(b.y + b.height / 2);
        }
}

// A missing button or mark is passed over, so one list can serve layouts that do not have them
// all.
void SolitaireGameScreen::hideMarks(const std::string& button, const std::vector<std::string>& marks) {
    auto b = getObjAs<pf::DisplayObjectContainer>(button);
    if (!b) return;
    for (const auto& m : marks)
        if (auto o = b->getChildByName(m)) o->setVisible(false);
}

// A caption sits at button, "content", "text"; if one of these is missing, the button keeps the
// text it was drawn with. That also lets this run over buttons the current layout lacks.
void SolitaireGameScreen::setTexts() {
    auto write = [this](const std::string& button, const std::string& key) {
        auto b = getObjAs<pf::DisplayObjectContainer>(button);
        if (!b) return;
        if (auto content =
                std::dynamic_pointer_cast<pf::DisplayObjectContainer>(b->getChildByName("content")))
            if (auto text = std::dynamic_pointer_cast<pf::TextField>(content->getChildByName("text")))
                text->setText(TableText::lowerKey(getString(key)));
    };
    write("unlock", "unlock");
    write("dica", "tipButton");
    write("undo", "undo");
    write("restart", "restart");
    write("complete", "complete");
    write("surrender", "surrender");
    auto bar = getObjAs<pf::DisplayObjectContainer>("bar");
    if (bar && !isDuel) {
        const std::pair<const char*, const char*> captions[] = {
            {"mistakes_txt", "mistakes"}, {"time_txt", "time"}, {"play_txt", "plays"}};
        // Each caption may exist twice, as with "time_txt" and "time_txt_dark", and both get the
        // same text so that either can be on show.
        for (const auto& [name, key] : captions)
            for (const std::string suffix : {"", "_dark"})
                if (auto t = std::dynamic_pointer_cast<pf::TextField>(bar->getChildByName(name + suffix)))
                    t->setText(TableText::lowerKey(getString(key)));
    }
}

// Sets alpha and not visibility, so the elements stay in place and can be faded in later.
void SolitaireGameScreen::elementsInvisible() {
    for (const std::string name :
         {"bar", "btncards", "undo", "restart", "surrender", "dica", "unlock", "avatar_img"})
        if (auto o = getObj(name)) o->setAlpha(0);
    for (const auto& s : suits)
        if (auto o = getObj("house" + s)) o->setAlpha(0);
}

// ---------------------------------------------------------------------- the engine

void SolitaireGameScreen::initAutobot(bool loadGame) {
    if (loadGame) {
        // The restored engine passes through attachEngine just like a new one. When nothing could
        // be restored, the code falls through and makes a new engine, so a failed load still ends
        // in a playable table.
        auto saved = TableEngineLink::restore<SolitaireSystem>(
            *this, [this](const std::shared_ptr<SolitaireSystem>& e) { attachEngine(e); });
        if (saved) return;
    }
    TableEngineLink::create<SolitaireSystem>(
        *this, [](std::weak_ptr<SystemTable>) { return std::make_shared<SolitaireSystem>(); },
        [this](const std::shared_ptr<SolitaireSystem>& e) { attachEngine(e); });
    // engine_ is already set here, because the create call above ran attachEngine.
    engine_->setGui(TableEngineLink::tableOf(*this));
    // A new engine holds no deal yet; saving stays off until beginDistribution turns it on.
    canSave = false;
    if (engine_->needShowTutorial()) {
        // The first table ever opened plays the guided deal in draw one, with no lobby; it starts as
        // every deal does, so the standing before it is asked for too.
        enableTutorial = true;
        // Both modes are needed: startNewGame deals by gameMode, while the play event in
        // beginDistribution is named after selectedMode.
        gameMode = 1;
        selectedMode = 1;
        startNewGame();
        return;
    }
    enableTutorial = false;
    lobby_.createLobby();
}

// Called for new and restored engines alike, so whatever every engine needs belongs here. The
// facts are functions through which the engine reaches the app: they start as the app's defaults,
// and some are replaced by the table's own before the engine gets them.
void SolitaireGameScreen::attachEngine(const std::shared_ptr<SolitaireSystem>& engine) {
    engine_ = engine;
    engine_->setTimers(TableEngineLink::timersOf(*this));
    SolitaireFacts facts = SolitaireFacts::fromApp();
    // Offline, power-ups cannot be bought: out of undos, the user is told to get online.
    facts.offlineMode = [] { return ScreenHooks::hooks().offlineMode(); };
    // A power-up's video only ever refills on its reward: the buttons' cool-down never waits on a
    // video, so a video closed without a reward leaves nothing blocked.
    facts.rewardedVideoReady = [] {
        // The hook may be unset, and calling an empty function would throw; no hook counts as no
        // video ready.
        const auto& ready = ScreenHooks::hooks().isRewardedVideoReady;
        return ready && ready();
    };
    facts.showRewardedVideo = [](const std::string& placement, std::function<void()> onReward) {
        // Without the hook nothing is shown and onReward is never called, so no reward is given.
        if (const auto& show = ScreenHooks::hooks().showRewardedVideoThen)
            show(placement, std::move(onReward));
    };
    // A deal completed again after its win pays its extra coins through the coins service.
    facts.creditCoins = [](int coins) {
        CoinsManager::incrementUserCash(nullptr, coins, pf::Value("SOLITAIRE"), pf::Value("TREINO"));
    };
    // The end of a duel against the bot goes to the server; its answer (a streak record) to the table.
    std::weak_ptr<Screen> weak = self();
    // The engine keeps this function and the server's answer comes later, so the table is held
    // only weakly: a strong pointer would keep a closed table alive.
    facts.duelEndWithBot = [weak](bool won, double ms, std::function<void(const pf::Value&)> answer) {
        auto* c = DIVUSharedController::getInstance();
        // Nothing is sent in this case and answer is never called, so the engine cannot count on
        // hearing back.
        if (!c || weak.expired()) return;
        c->propagateMethodCallback(
            "MobileLoginHandler.sendDualEndGameWithBot",
            [weak, answer](const pf::Value& v) {
                // The table may have closed while the server was answering; the answer is then
                // dropped. The locked pointer lasts through the call, so the table cannot vanish
                // in the middle of it.
                if (weak.lock() && answer) answer(v);
            },
            pf::List{pf::Value(won), pf::Value(ms)});
    };
    // The facts are moved away here, so every replacement has to stand above this line.
    engine_->setFacts(std::move(facts));
    engine_->setLockRunner(SolitaireLockWorker::runner());
}

// ---------------------------------------------------------------------- the start of a deal

void SolitaireGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                      const std::string& avatar) {
    // In a duel the avatar widget is left alone, and only the base class hears of the player.
    if (!isDuel)
        if (auto widget = getObjAs<Avatar>("avatar_img")) {
            widget->setClickFeedback(false);
            auto user = DIVUUser::getInstance();
            // When the nick is the user's own alias, the avatar kept with the user is taken
            // instead of the text passed in; for other nicks the passed one is used.
            widget->loadAvatar(nick, user && user->alias == nick ? user->avatar : pf::Value(avatar));
            widget->playerName = nick;
            if (auto corner = widget->getChildByName("bottom_left"))
                corner->setVisible(user && user->passportUser());
        }
    GameScreen::enterPlayer(position, nick, avatar);
}

// Brings a table that is already open into line with the newly signed-in user, without touching
// the deal: menu, unlock price, avatars and lobby.
void SolitaireGameScreen::afterLogin() {
    // The cosmetics chooser opened before the login is closed: the menu is drawn anew.
    if (menuModern && menuModern->customGame) {
        // The chooser is taken off its parent before the pointer is dropped; the display list
        // would otherwise go on showing it.
        if (auto* parent = menuModern->customGame->parent())
            parent->removeChild(menuModern->customGame.get());
        menuModern->customGame.reset();
    }
    drawModernMenu(true, false);
    // These are hidden after the menu is drawn; beginDistribution decides again whether the emoji
    // icon shows.
    for (auto* icon : {&chat().emojiIcon, &chat().chatIcon})
        if (*icon) (*icon)->setVisible(false);
    // A standing unlock offer shows its price for the signed-in player.
    if (unlockEnabled) enableUnlock(true);
    setTableType("");
    if (finalScreenSolitaire)
        if (auto join = finalScreenSolitaire->getChildByName("join_bt")) join->setVisible(false);
    updatePlayerAvatar();
    // An open lobby is closed and built again at once, so that its contents are made with the new
    // user; a closed one is not opened.
    if (lobby_.shown()) {
        lobby_.close(false);
        lobby_.createLobby();
    }
}

void SolitaireGameScreen::openWebViewer(const std::string& url) {
    // The table's pages open as addressed; only an iOS build would move them to https.
    ScreenServices::run(ScreenServices::hooks().openWebViewerAsGiven, url);
}

// Does nothing while there is no user. A missing widget is skipped, and the lobby's ranking banner
// is reloaded only while it is visible.
void SolitaireGameScreen::updatePlayerAvatar() {
    auto user = DIVUUser::getInstance();
    if (!user) return;
    auto reload = [&user](const std::shared_ptr<Avatar>& widget) {
        if (!widget) return;
        widget->loadAvatar(user->alias, user->avatar);
        widget->playerName = user->alias;
    };
    reload(getObjAs<Avatar>("avatar_img"));
    if (auto lobby = lobby_.clip())
        if (auto banner =
                std::dynamic_pointer_cast<pf::DisplayObjectContainer>(lobby->getChildByName("rankingBanner"));
            banner && banner->visible())
            reload(std::dynamic_pointer_cast<Avatar>(banner->getChildByName("avatar_img")));
}

// The step from an engine with cards to a table in play: saving goes on, the elements come up, the
// figures are written, and the dealing itself is started last.
void SolitaireGameScreen::beginDistribution() {
    canSave = true;
    animateElementsVisibility();
    // The figures are written from the values the table holds and not from 0, so a resumed deal
    // shows where it stood.
    setMistakes(mistakesBar);
    setTime(timeBar);
    setMoves(movesBar);
    setPoints(pointsBar, 0);
    showCoinField();
    // The emoji icon serves duels only; the table has no chat.
    if (auto& icon = chat().emojiIcon) icon->setVisible(isDuel);
    if (auto& icon = chat().chatIcon) icon->setVisible(false);
    addPowerupListeners();
    // Suffix 0 until a mode was chosen: the table's opening and a resumed game count as such.
    try {
        // With selectedMode 3 the event name ends in "3", and in a duel it ends in "_DUEL"
        // whatever the mode is.
        const std::string suffix = isDuel ? "_DUEL" : std::to_string(selectedMode);
        EventAnalytics event("play_" + TableText::upperKey(gameType) + suffix);
        ExtensionManager::getAnalytics().trackEventObject(event);
    } catch (const std::exception& e) {
        // The failure is only logged, since an event that cannot be sent must not keep the cards
        // from being dealt below.
        tableLog().warn("The play event was not sent: {}", e.what());
    }
    start().beginDistribution();
}

// After this call gameMode is 1 or 3 and nothing else: a mode of 0 or 2 becomes 1.
void SolitaireGameScreen::setGameModeRefresh(int mode) {
    gameMode = mode == 3 ? 3 : 1;
}

// The common way into a deal, for the guided one, a chosen mode and a duel. It expects gameMode
// and the duel flags to be set already, and does nothing without an engine.
void SolitaireGameScreen::startNewGame(double dealSeed) {
    if (!engine_) return;
    TableSound::play(GameSoundsFiles::SOLITAIRE_CLICK);
    // The lobby's music stops with the deal.
    TableSound::stopLoop();
    // Only a duel played on this device needs the bot, and it is started before the deal it takes
    // part in.
    if (isDuel && isLocalDuel) engine_->startBotSystem();
    engine_->startGame(gameMode, false, isDuel, isLocalDuel, dealSeed);
    // The lobby and the save prompt are closed here, so callers need not know which of them led to
    // the deal.
    lobby_.close();
    closeSaveDialogConfig();
    askRanking(&SolitaireGameScreen::gotPreRanking);
}

void SolitaireGameScreen::startChosenMode() {
    // The saved deal is offered only if it is of the chosen mode: with one of mode 3 saved and
    // mode 1 chosen, a new deal starts without a question. The guided deal is never interrupted by
    // the offer.
    const bool offer = SaveGame::hasGameSaved(gameType) && SaveGame::isSaveGameEnabled(gameType) &&
                       Register::getInstance().getValue(SaveGame::SOLITAIRE_MODE).toInt() == selectedMode &&
                       !(engine_ && engine_->needShowTutorial());
    if (offer)
        askSaveGame();
    else
        startNewGame();
}

void SolitaireGameScreen::closeSaveDialogConfig() {
    // A prompt already fading out is left to its fade.
    if (!saveDialog || !saveDialog->mouseChildren()) return;
    auto prompt = saveDialog;
    // This does two jobs: it stops further taps on the buttons and marks the prompt as fading,
    // which the check at the top reads to avoid a second fade.
    prompt->setMouseChildren(false);
    // The fade's end holds the prompt weakly, so a prompt dropped elsewhere is not kept alive by
    // its own tween.
    std::weak_ptr<pf::MovieClip> weak = prompt;
    pf::Tween::to(*prompt, 0.5, {{"alpha", 0}},
                  {.onComplete =
                       [this, weak] {
                           auto p = weak.lock();
                           if (!p) return;
                           if (p->parent()) p->parent()->removeChild(p.get());
                           // The prompt counts as shown until it is gone.
                           if (saveDialog == p) saveDialog.reset();
                       },
                   .owner = owner()});
}

// The bot is stopped and the restart dialog closed first; restartGame comes last because it
// replaces the very screen this runs on.
void SolitaireGameScreen::restartMatch() {
    TableSound::play(GameSoundsFiles::SOLITAIRE_CLICK);
    if (isDuel) sendToServer("SolitaireManager.close");
    closeRestartDialog(false);
    // The advert may come; the table is made again whatever it answers.
    if (const auto& ask = ScreenHooks::hooks().showAdInterestitial) ask(true);
    if (engine_) engine_->killBot();
    // The whole screen is made again: it opens on the mode lobby, the left deal saved.
    restartGame();
}

void SolitaireGameScreen::goBack() {
    if (isDuel) sendToServer("SolitaireManager.close");
    // The lobby is tested before the duel and the plain deal, since with the lobby open there is
    // no deal to ask about. Otherwise a duel gets a yes or no question and a plain deal the dialog
    // that offers to go on.
    if (lobby_.shown()) {
        // The stand-alone edition has nowhere to go back to: the lobby comes again.
        if (Screen::isSingle())
            restartMatch();
        else
            GameScreen::goBack();
        return;
    }
    if (isDuel) {
        askLeaveDuel();
        return;
    }
    initSaveDialog();
}

void SolitaireGameScreen::askLeaveDuel() {
    // A second press while the question is open changes nothing, so questions do not pile up.
    if (quitOverlay) return;
    quitOverlay = Screen::showChoiceOverlay(
        getString("areYouSureExit"), std::string("no"), "yes", [this](pf::Event&) { closeQuitOverlay(); },
        [this](pf::Event&) {
            // The overlay goes first, while the table that owns it is still in place.
            closeQuitOverlay();
            restartMatch();
        });
}

// Unlike askLeaveDuel, this closes a dialog that is already open and puts up a new one, so there
// is still at most one.
void SolitaireGameScreen::initSaveDialog() {
    closeQuitOverlay();
    auto prompt = saveGameDialog();
    // The table's leave dialog, with its own ends: the deal goes on, or is left for the lobby (saved).
    prompt->removeEventListeners(pf::MouseEvent::CLICK);
    // The prompt itself listens for clicks too. Without stopping the event, a click on a button
    // would rise to the prompt and run a second handler: after the leave button, the one that
    // keeps the deal going.
    auto keepPlaying = [this](pf::MouseEvent& e) {
        e.stopPropagation();
        closeQuitOverlay();
    };
    for (const char* name : {"continueButton", "close"})
        if (auto b = prompt->getChildByName(name)) {
            // The listeners that came with the dialog are removed first, or they would run along
            // with the table's own.
            b->removeEventListeners(pf::MouseEvent::CLICK);
            b->on<pf::MouseEvent>(pf::MouseEvent::CLICK, keepPlaying, owner());
        }
    if (auto b = prompt->getChildByName("sairButton")) {
        b->removeEventListeners(pf::MouseEvent::CLICK);
        b->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK,
            [this](pf::MouseEvent& e) {
                e.stopPropagation();
                closeQuitOverlay();
                restartMatch();
            },
            owner());
    }
    // A click anywhere else on the prompt counts as going on with the deal.
    prompt->on<pf::MouseEvent>(pf::MouseEvent::CLICK, keepPlaying, owner());
    quitOverlay = prompt;
    guiLayer->addChild(prompt);
    AnimationPlayer::dialogAnimation(*prompt);
    TableSound::play(GameSoundsFiles::ERROR_SFX);
}

void SolitaireGameScreen::closeQuitOverlay() {
    if (!quitOverlay) return;
    // The choice overlay is shared by all screens through Screen::co, so it is closed by its own
    // function; the save prompt is simply taken off its parent below.
    if (quitOverlay == Screen::co) Screen::closeChoiceOverlay();
    // Both pointers are tested again because closing the choice overlay may already have taken it
    // off the display list.
    if (quitOverlay && quitOverlay->parent()) quitOverlay->parent()->removeChild(quitOverlay.get());
    quitOverlay.reset();
}

// The engine's clock and bot are stopped before the rest is taken down, so neither acts on a table
// half gone. The base class comes last, as the steps above still use what it holds.
void SolitaireGameScreen::deInit() {
    // Mode 3 is reported as "SOLITAIRE3" and any other, also when no deal was started, as
    // "SOLITAIRE1".
    sendToServer("MobileLoginHandler.unregisterUserPlayingOffline",
                 {pf::Value(gameMode == 3 ? "SOLITAIRE3" : "SOLITAIRE1")});
    if (engine_) {
        engine_->stopClock();
        engine_->killBot();
    }
    removeAnims();
    if (dialog && dialog->parent()) dialog->parent()->removeChild(dialog.get());
    // The counterpart of the lock in buildTable; without it the app would stay in the table's
    // orientation.
    Entry::unlockOrientationChange();
    GameScreen::deInit();
}

}  // namespace zt
