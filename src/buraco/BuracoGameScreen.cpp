// The Buraco family table's set-up and state: construction for each game
// type, seat count and orientation, the names toward the server, the score
// panel, the helpers the parts share and the local engine.
#include "buraco/BuracoGameScreen.h"

#include <algorithm>
#include <cctype>

#include "buraco/BuracoClips.h"
#include "buraco/bot/BuracoBotSeams.h"
#include "buraco/system/BuracoSystem.h"
#include "connection/DIVUSharedController.h"
#include "game/GameType.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/table/TableEngineLink.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"

namespace zt {

namespace {

/// How far the scoreboard sits below its place in the table clip, with the game's logo on it.
constexpr double kScoreboardDrop = 5;

Logger& buracoLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

// A null parent or a missing field is passed over quietly, so callers hand in the score panel
// without checking that the clip has one.
void setText(const std::shared_ptr<pf::DisplayObjectContainer>& parent, const std::string& name,
             const std::string& text) {
    if (!parent) return;
    if (auto t = parent->getChild<pf::TextField>(name)) t->setText(text);
}

}  // namespace

std::vector<std::string> BuracoGameScreen::cheats;

BuracoGameScreen::BuracoGameScreen(const std::string& gameType, const std::string& roomType,
                                   const std::string& playerId, const pf::Value& extraArg, bool autoBot,
                                   bool load)
    : GameScreen(gameType, roomType, playerId, extraArg, autoBot), loadGame(load) {
    setName("BuracoGameScreen");
}

// engine() hands out shared pointers, so the engine may outlive the table; it is given an empty
// gui before the table goes.
BuracoGameScreen::~BuracoGameScreen() {
    if (engine_) engine_->setGui({});
}

// Built on the first call and shared by all tables of this class. The framework's methods go in
// first, then each group adds its own; a new callable method needs an entry in one of these
// groups.
const pf::MethodTable& BuracoGameScreen::buracoMethods() {
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<BuracoGameScreen>();
        t.extend(GameScreen::tableMethods());
        addSetUpMethods(t);
        addDealMethods(t);
        addChooserMethods(t);
        addMeldMethods(t);
        addScoreMethods(t);
        addTutorialMethods(t);
        return t;
    }();
    return table;
}

void BuracoGameScreen::addSetUpMethods(pf::MethodTable& t) {
    t.add("showPoints", &BuracoGameScreen::showPoints).add("setScores", &BuracoGameScreen::setScores);
}

void BuracoGameScreen::addTutorialMethods(pf::MethodTable& t) {
    t.add("setShowTutorial", &BuracoGameScreen::setShowTutorial)
        .add("checkShowTutorial", &BuracoGameScreen::checkShowTutorial);
}

void BuracoGameScreen::exitTutorial(pf::Event* e) {
    tutorial_.exitTutorial(e);
    GameScreen::exitTutorial(e);
}

void BuracoGameScreen::endGame(const pf::MapPtr& info) {
    handEnd_.endGame(info);
}

void BuracoGameScreen::setFinalScreenRankingData(const pf::MapPtr& map, const std::string& points) {
    handEnd_.setFinalScreenRankingData(map, points);
}

void BuracoGameScreen::onMatchEnded() {
    handEnd_.onMatchEnded();
}

void BuracoGameScreen::onGameEnded() {
    handEnd_.onGameEnded();
}

pf::MovieClipPtr BuracoGameScreen::getGameScreen() {
    return BuracoClips::buracoScreen(isLandscape());
}

void BuracoGameScreen::createShared() {
    // A training table never talks to the server.
    if (!autoBot) GameScreen::createShared();
}

// These five types are the two-seat ones; whatever is not listed counts as four seats, since
// isFourPlayers is the plain negation. Seats, touch strips and the panel's captions all follow
// this answer.
bool BuracoGameScreen::isTwoPlayers() const {
    return gameType == GameType::BURACOMANO || gameType == GameType::BURACOJUSTIFICADOMANO ||
           gameType == GameType::BURACOFECHADOSEMTRINCAMANO || gameType == GameType::VEXABURACOMANO ||
           gameType == GameType::TRANCAMANO;
}

bool BuracoGameScreen::isTranca() const {
    return gameType == GameType::TRANCA || gameType == GameType::TRANCAMANO;
}

// Order matters here. The scoreboard is initialised before it gets a score, and the local engine
// starts only once scoreboard, seats and touch strips are set up, because it calls back into the
// table.
void BuracoGameScreen::buildTable() {
    if (gameScreen)
        if (auto lock = gameScreen->getChildByName("tranca_lock")) {
            gameScreen->removeChild(lock);
            scoreboardLayer->addChild(lock);
        }
    handView_.setUpSeats();
    initScreen();
    if (scoreboard) {
        scoreboard->init(gameType, this);
        scoreboard->updateScore(0, 0);
        scoreboard->closeScoreboard();
    }
    if (auto surface = getObj("table"))
        surface->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent& e) { onTableTap(&e); }, owner());
    setUpSeats();
    setUpTouchStrips();
    if (scoreboard) {
        scoreboard->setGameLogo(getGameLogo(), gameType);
        scoreboard->setY(scoreboard->y() + kScoreboardDrop);
    }
    if (errorMsg) scoreboardLayer->addChild(errorMsg);
    updateDeckAndFootCardBack();
    checkCreateLocalBot(loadGame);
    hideLoadingIcon();
    setUpScorePanel();
    setUpScoreDialog();
    hints_.checkHints();
}

// Clears the table clip of players: turn lights off, avatars on their placeholder. The call of the
// same name on handView_ in buildTable is a separate step.
void BuracoGameScreen::setUpSeats() {
    if (!gameScreen) return;
    if (isMeldsVertical()) BuracoClips::placeSeatsBesideColumns(*gameScreen);
    for (const auto& seat : BuracoClips::seatNames())
        if (auto light = gameScreen->getChildByName("current_player_" + TableText::lowerKey(seat)))
            light->setVisible(false);
    const auto placeHolder = [this](const std::string& s) {
        if (auto avatar = gameScreen->getChild<pf::MovieClip>("avatar_hide_" + s))
            avatar->gotoAndStop("placeHolder");
    };
    if (isTwoPlayers()) {
        // directions is narrowed to two seats, so the loop further down handles north and south
        // only; west and east are dealt with completely here.
        directions = {"NORTH", "SOUTH"};
        for (const char* s : {"west", "east"}) {
            // Four prefixes and two suffixes give eight names a seat, such as "avatar_mini_west2";
            // those the clip lacks are skipped.
            for (const std::string prefix : {"avatar_show_", "avatar_off_", "avatar_hide_", "avatar_mini_"})
                for (const std::string suffix : {"", "2"})
                    if (auto o = gameScreen->getChildByName(prefix + s + suffix)) o->setVisible(false);
            placeHolder(s);
        }
    }
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        for (const std::string& name : {"avatar_show_" + s, "avatar_hide_" + s + "2", "avatar_off_" + s})
            if (auto o = gameScreen->getChildByName(name)) o->setVisible(false);
        placeHolder(s);
    }
}

void BuracoGameScreen::setUpTouchStrips() {
    if (!gameScreen) return;
    const double reach = isLandscape() ? 180 : 230;
    for (const char* s : {"north", "west", "east"}) {
        auto strip = gameScreen->getChildByName(std::string("hand_") + s + "_event");
        if (!strip) continue;
        gameScreen->removeChild(strip);
        guiLayer->addChild(strip);
        // Alpha 0 keeps the strip touchable while unseen; an object that is not visible gets no
        // mouse events, which is how west and east are switched off on two-seat tables. Otherwise
        // north gets the reach as its width and the sides as their height.
        strip->setAlpha(0);
        if (std::string(s) == "north")
            strip->setWidth(reach);
        else if (isTwoPlayers())
            strip->setVisible(false);
        else
            strip->setHeight(reach);
    }
}

void BuracoGameScreen::setUpScorePanel() {
    auto placar = gameScreen ? gameScreen->getChild<pf::MovieClip>("placar") : nullptr;
    setText(placar, "eles_txt", getString(isTwoPlayers() ? "him" : "they"));
    setText(placar, "nos_txt", getString(isTwoPlayers() ? "me" : "we"));
    showPoints(false);
    setScores(0, 0);
    if (gameScreen)
        if (auto base = gameScreen->getChildByName("card_south_base"))
            handView_.setSouthCardDefaultY(base->y());
    eraseNameTexts();
}

// Touches visibility only, while setScores writes only the numbers, so either may be called first.
void BuracoGameScreen::showPoints(bool show) {
    auto placar = gameScreen ? gameScreen->getChild<pf::MovieClip>("placar") : nullptr;
    if (!placar) return;
    for (const char* name : {"eles_txt", "nos_txt", "eles_pts", "nos_pts"})
        if (auto t = placar->getChildByName(name)) t->setVisible(show);
}

// The local side comes first: setScores(120, 45) stores {120, 45}, puts 120 in nos_pts and 45 in
// eles_pts, and passes both to the scoreboard. The stored pair is kept even when the clip has no
// panel.
void BuracoGameScreen::setScores(int own, int other) {
    scores = {own, other};
    auto placar = gameScreen ? gameScreen->getChild<pf::MovieClip>("placar") : nullptr;
    setText(placar, "nos_pts", std::to_string(own));
    setText(placar, "eles_pts", std::to_string(other));
    if (scoreboard) scoreboard->updateScore(own, other);
}

void BuracoGameScreen::playCardSound() {
    TableSound::play(GameSoundsFiles::PLAY_CARD_SFX);
}

// Null tweens are taken out first, so {a, null, b} is queued as two moves. A group left empty adds
// nothing, and without a timeline the group is dropped.
void BuracoGameScreen::appendGroup(const Tweens& group) {
    std::vector<pf::AnimationPtr> steps(group.begin(), group.end());
    steps.erase(std::remove(steps.begin(), steps.end(), nullptr), steps.end());
    if (!steps.empty() && animTimeline) animTimeline->appendMultiple(steps);
}

void BuracoGameScreen::onStageChanged(pf::Stage* stage) {
    GameScreen::onStageChanged(stage);
    // The stage is null when the table is taken off it. The flag makes the set-up run only for the
    // first arrival, and is set beforehand so that a nested call cannot repeat it.
    if (!stage || addedToStage) return;
    addedToStage = true;
    onAddedToStage();
}

void BuracoGameScreen::onAddedToStage() {
    melds_.raiseLayers();
    guiLayer->addChild(scoreboardLayer);
    // Adding a child again moves it to the top, so a difficulty dialog already open stays above
    // the scoreboard layer just added.
    if (bots().botDificultyDialog && bots().botDificultyDialog->parent() == guiLayer.get())
        guiLayer->addChild(bots().botDificultyDialog);
    if (scoreboard) {
        // The board is drawn where it stands in the GUI layer, so its holder adds no offset of its own
        // but the VEXABURACO table's, whose board stands 8 higher.
        auto holder = std::make_shared<pf::Sprite>();
        holder->setName("scoreboard_holder");
        if (gameType == GameType::VEXABURACO) holder->setY(-8);
        holder->addChild(scoreboard);
        scoreboardLayer->addChild(holder);
    }
}

// ================================================================ the local engine

void BuracoGameScreen::checkCreateLocalBot(bool load) {
    if (!autoBot) return;
    try {
        // Both paths, new and resumed, store the engine through this callback; engine_ must be set
        // before attachEngine, which uses it unchecked.
        const TableEngineLink::Attach<BuracoSystem> attach = [this](const std::shared_ptr<BuracoSystem>& e) {
            engine_ = e;
            attachEngine();
        };
        if (load) {
            // restore is passed no game type, unlike the factory below, which gives it to the
            // constructor, so it is set on the class first.
            BuracoSystem::setGameType(gameType);
            // A resumed game returns here; init and onBeginConfirmation below are for a new one
            // only.
            if (TableEngineLink::restore<BuracoSystem>(*this, attach)) return;
            // No save to resume, or a damaged one set aside: the table stays as it is, with neither
            // engine nor endpoint, and nothing is dealt; the user leaves it.
            engine_.reset();
            buracoLog().warn("no saved " + gameType + " game to resume; the table stays empty");
            return;
        }
        TableEngineLink::create<BuracoSystem>(
            *this,
            [this](std::weak_ptr<SystemTable> link) {
                return std::make_shared<BuracoSystem>(std::move(link), gameType);
            },
            attach);
        engine_->init();
        engine_->onBeginConfirmation();
    } catch (const std::exception& e) {
        // Through the controller's error log, which also files the crash report.
        DIVUSharedController::logError(e);
    }
}

void BuracoGameScreen::initLocalSystem() {
    // Without an engine, as online or after a failed resume, the choice has no effect.
    if (engine_) engine_->init(BotDificultyDialog::currentDificulty());
}

// Gives the engine what it may ask of the app and the table. The app's own facts come first, then
// the entries set below replace theirs.
void BuracoGameScreen::attachEngine() {
    engine_->setTimers(TableEngineLink::timersOf(*this));
    engine_->setBot(BuracoBotSeams::makeTableBot());
    BuracoFacts facts = BuracoFacts::fromApp();
    facts.forceTutorial = [] { return GameMenuSeams::hooks().tutorialForced(); };
    facts.clearForceTutorial = [] { GameMenuSeams::hooks().clearTutorialForced(); };
    // The callbacks below may run after the table is gone; each one that captures this asks alive
    // before touching it.
    pf::OwnerRef alive = owner();
    facts.chooseDifficulty = [this, alive](bool skip, int level, std::function<void(int)> done) {
        if (!alive.alive()) return;
        if (skip) {
            done(level);
            return;
        }
        // At most one dialog stays up: an earlier one still on display is taken down first.
        if (bots().botDificultyDialog && bots().botDificultyDialog->parent())
            bots().botDificultyDialog->parent()->removeChild(bots().botDificultyDialog);
        auto dialog = std::make_shared<BotDificultyDialog>();
        dialog->init([this, alive, done](int chosen) {
            if (!alive.alive()) return;
            // The member is cleared before done runs, so done meets a table with no open choice.
            // Once the table is gone, done is not called.
            bots().botDificultyDialog.reset();
            done(chosen);
        });
        bots().botDificultyDialog = dialog;
        guiLayer->addChild(dialog);
    };
    facts.staffMarkers = [] { return BuracoGameScreen::cheats; };
    facts.tutorialStep = [this, alive] { return alive.alive() ? tutorial_.getTutorialLogicFrame() : 0; };
    facts.restoreMatchClock = [this, alive](double elapsedMs) {
        if (!alive.alive() || !scoreboard) return;
        scoreboard->start = 0;
        scoreboard->refreshMatchTimer(elapsedMs);
    };
    // The engine's pacing asks for an in-game advert; the advert service applies its own switches
    // and interval. Its close may come after the table left: it then reaches nothing.
    facts.showInterstitial = [alive](std::function<void()> onClose) {
        // False tells the engine that no advert was shown, and then onClose is not called; after
        // true it comes when the advert closes.
        if (!alive.alive()) return false;
        auto& hooks = ScreenHooks::hooks();
        // Set before the advert is requested, so a close cannot arrive unhandled.
        hooks.interestialOnCloseCallBack([alive, onClose] {
            if (alive.alive() && onClose) onClose();
        });
        if (hooks.showAdInterestitial(true)) return true;
        // The advert was refused; clearing the callback keeps the close of some later advert from
        // running this onClose.
        hooks.interestialOnCloseCallBack({});
        return false;
    };
    engine_->setFacts(std::move(facts));
}

std::weak_ptr<SystemTable> BuracoGameScreen::tableLink() {
    return TableEngineLink::tableOf(*this);
}

}  // namespace zt
