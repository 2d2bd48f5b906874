// The training set-up: its statics (level, prizes, skip rule, match lengths),
// selecting a level and a length, and starting the match.
#include "graphics/component/BotDificultyDialog.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "game/GameTraits.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/component/BotDificultyDialogArt.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/table/TableWaitingInternal.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "sound/GameSoundsFiles.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using detail::waiting::lower;
using detail::waiting::upper;

namespace {

Register& botDialogStore() {
    return Register::getInstance();
}

constexpr const char* LEVEL_BUTTONS[] = {"easy", "medium", "hard"};

/// The game of the set-up: the lobby's choice, else the table on screen.
std::string selectedGame() {
    if (LobbySelection::selectedGameType && !LobbySelection::selectedGameType->empty())
        return lower(*LobbySelection::selectedGameType);
    if (auto* t = dynamic_cast<GameScreen*>(GameFactory::currentGame.get())) return lower(t->getGameType());
    return {};
}

bool remoteOn(const std::string& key, bool def) {
    return RemoteConfigFirebase::isConfEnabled(key, def);
}

}  // namespace

// ================================================================ statics

int BotDificultyDialog::currentDificulty() {
    // 0 asks for the stored level; a run starts at easy.
    if (levelInMemory_ == 0) levelInMemory_ = static_cast<int>(botDialogStore().getNumber(STORE_KEY, EASY));
    return levelInMemory_;
}

void BotDificultyDialog::setCurrentDificulty(int level) {
    levelInMemory_ = level;
    botDialogStore().setValue(STORE_KEY, Value(level));
    botDialogStore().save();
}

std::string BotDificultyDialog::currentDificultyName() {
    switch (currentDificulty()) {
        case EASY:
            return "easy_bot";
        case MEDIUM:
            return "medium_bot";
        case HARD:
            return "hard_bot";
        default:
            return "unknown_bot";
    }
}

namespace {

/// The level as an index into the prize tables; a level out of range counts as easy.
size_t prizeIndex() {
    const int level = BotDificultyDialog::currentDificulty();
    return static_cast<size_t>(level >= 1 && level <= 3 ? level - 1 : 0);
}

}  // namespace

int BotDificultyDialog::getCurrentPrize() {
    auto user = DIVUUser::getInstance();
    return user && user->passportUser() ? prizeValuesWithPassport[prizeIndex()] : prizeValues[prizeIndex()];
}

std::pair<int, int> BotDificultyDialog::getRakeInfo() {
    return {prizeValues[prizeIndex()], prizeValuesWithPassport[prizeIndex()]};
}

std::string BotDificultyDialog::selectedGameType() {
    return selectedGame();
}

bool BotDificultyDialog::ignoreSelection() {
    const std::string game = selectedGame();
    const std::string key = "skipBotSelection" + game;
    if (GameTraits::of(game).botSetUpSkippedOnce && botDialogStore().getBoolean(key)) {
        // Where the table sets the flag, a true flag skips one set-up.
        botDialogStore().setValue(key, false);
        botDialogStore().save();
        return true;
    }
    if (remoteOn("SKIP_FIRST_BOT_MATCH", true) && !botDialogStore().hasKey(key)) {
        // The first training match of a game is played at easy without the set-up.
        setCurrentDificulty(EASY);
        botDialogStore().setValue(key, true);
        botDialogStore().save();
        return true;
    }
    return false;
}

std::string BotDificultyDialog::getDurationSufix(const std::string& game) {
    const GameTraits& traits = GameTraits::of(game);
    if (traits.durationFrames.empty()) return "";
    // The remote switch of the game's lengths is on unless configured off.
    if (!traits.durationConfigKey.empty() && !remoteOn(traits.durationConfigKey, true)) return "";
    return traits.durationFrames;
}

std::string BotDificultyDialog::getDurationKey(const std::string& game) {
    const std::string g = lower(game);
    if (GameTraits::of(g).durationKeyOfItsOwn) return "currentDuration_" + g;
    return "currentDuration" + getDurationSufix(g);
}

// ================================================================ the dialog

BotDificultyDialog::BotDificultyDialog() {
    setName("BotDificultyDialog");
    BotDificultyDialogArt::addFrames(*this);
    gotoAndStop(1);
}

BotDificultyDialog::~BotDificultyDialog() {
    if (connectionCheck_) connectionCheck_->stop();
}

void BotDificultyDialog::init(std::function<void(int level)> callback) {
    callback_ = std::move(callback);
    game_ = selectedGame();
    sufix_ = getDurationSufix(game_);
    if (!sufix_.empty()) {
        lengths_.clear();
        for (const auto& length : GameTraits::of(game_).durationLengths)
            lengths_.push_back({length.value, length.label});
    }
    offered_ = remoteOn("REWARD_TRAINING_BTN", false) && ScreenHooks::hooks().isRewardedVideoReady() &&
               LoginScreen::loggedIn;
    const bool landscape = Screen::isLandscape();
    const std::string label =
        (landscape ? (offered_ ? "landscape_ads" : "landscape_noads") : std::string("portrait")) + sufix_;
    gotoAndStop(label);
    layOut(label);
    if (treinoPremiado) treinoPremiado->setVisible(offered_);
    if (offered_) offerRewardedTraining();

    if (auto close = std::dynamic_pointer_cast<MovieClip>(getChildByName("close"))) {
        close->gotoAndStop(2);
        BotDificultyDialogArt::setText(*close, "label", ResourceBundle::get("back"));
        close->addEventListener(
            MouseEvent::CLICK, [this](Event&) { goBackFromTable(); }, owner());
        Screen::addFeedback(close.get());
    }

    const bool allOpen = remoteOn("ALL_DIFICULT_UNCLOCKED", true) || AppShell::getEnviroment() != "prod";
    BotDificultyDialogArt::setText(
        *this, "desc", ResourceBundle::get(allOpen ? "chooseBotDifDescUnlocked" : "chooseBotDifDesc"));
    for (int level = EASY; level <= HARD; ++level) {
        auto button = std::dynamic_pointer_cast<MovieClip>(getChildByName(LEVEL_BUTTONS[level - 1]));
        if (!button) continue;
        const bool open = levelOpen(level);
        frameLevel(*button, open ? "unselected" : "disabled");
        button->setMouseEnabled(open);
        if (!open) continue;
        button->addEventListener(
            MouseEvent::CLICK, [this, level](Event&) { selectLevel(level); }, owner());
        Screen::addFeedback(button.get());
    }
    if (auto play = getChildByName("playButton")) {
        play->addEventListener(
            MouseEvent::CLICK, [this](Event&) { onPlay(); }, owner());
        Screen::addFeedback(play.get());
    }

    // The stored level is preselected, also when it is locked now.
    int stored =
        botDialogStore().hasKey(STORE_KEY) ? static_cast<int>(botDialogStore().getNumber(STORE_KEY, 0)) : 0;
    if (stored < EASY || stored > HARD) stored = EASY;
    // The level in memory follows at once: bots and prizes read it while the dialog is up.
    setCurrentDificulty(stored);
    selectLevel(stored);

    if (ignoreSelection()) {
        setVisible(false);
        ignoredDialog = true;
    }
    owner().delayedCall(2, [this] {
        if (ignoredDialog)
            onPlayEasy();
        else if (visible() && stage())
            TableSound::play(GameSoundsFiles::ERROR_SFX);
    });

    if (!lengths_.empty()) {
        for (size_t i = 0; i < lengths_.size(); ++i) {
            auto button =
                std::dynamic_pointer_cast<MovieClip>(getChildByName("duration" + std::to_string(i + 1)));
            if (!button) continue;
            button->gotoAndStop("unselected");
            BotDificultyDialogArt::setText(*button, "txt", ResourceBundle::get(lengths_[i].key));
            const int value = lengths_[i].value;
            button->addEventListener(
                MouseEvent::CLICK, [this, value](Event&) { selectDuration(value); }, owner());
            Screen::addFeedback(button.get());
        }
        const std::string key = getDurationKey(game_);
        const int own = GameTraits::of(game_).defaultDuration;
        const int def = own != 0 ? own : lengths_.front().value;
        int value = static_cast<int>(botDialogStore().getNumber(key, def));
        // A stored length this game does not offer falls back to the default.
        if (std::none_of(lengths_.begin(), lengths_.end(),
                         [value](const Length& l) { return l.value == value; }))
            value = def;
        currentDuration = value;
        BotDificultyDialogArt::setText(*this, "desc", "");
        selectDuration(value);
    }
}

bool BotDificultyDialog::levelOpen(int level) const {
    if (remoteOn("ALL_DIFICULT_UNCLOCKED", true) || AppShell::getEnviroment() != "prod") return true;
    if (level == MEDIUM) return botDialogStore().getBoolean("bot_easy_" + game_);
    if (level == HARD) return botDialogStore().getBoolean("bot_medium_" + game_);
    return true;
}

void BotDificultyDialog::frameLevel(MovieClip& button, const std::string& frame) {
    button.gotoAndStop(frame + sufix_);
    BotDificultyDialogArt::colourLevel(button, frame);
}

void BotDificultyDialog::setLevelTexts() {
    for (int level = EASY; level <= HARD; ++level) {
        auto button = std::dynamic_pointer_cast<MovieClip>(getChildByName(LEVEL_BUTTONS[level - 1]));
        if (!button) continue;
        BotDificultyDialogArt::setText(*button, "levelText",
                                       TableText::upperLabel(ResourceBundle::get(LEVEL_BUTTONS[level - 1])));
        BotDificultyDialogArt::setText(*button, "win", TableText::upperLabel(ResourceBundle::get("win")));
    }
    if (auto play = std::dynamic_pointer_cast<DisplayObjectContainer>(getChildByName("playButton")))
        BotDificultyDialogArt::setText(*play, "playText", ResourceBundle::get("playCaps"));
}

void BotDificultyDialog::selectLevel(int level) {
    if (level < EASY || level > HARD) return;
    for (int l = EASY; l <= HARD; ++l) {
        auto button = std::dynamic_pointer_cast<MovieClip>(getChildByName(LEVEL_BUTTONS[l - 1]));
        if (!button) continue;
        // A locked button keeps its look unless it is the one chosen.
        if (l == level)
            frameLevel(*button, "selected");
        else if (levelOpen(l))
            frameLevel(*button, "unselected");
        BotDificultyDialogArt::setText(*button, "coins", std::to_string(prizeValues[l - 1]));
        BotDificultyDialogArt::setText(*button, "vipCoins", std::to_string(prizeValuesWithPassport[l - 1]));
    }
    setLevelTexts();
    picked_ = level;
}

void BotDificultyDialog::selectDuration(int value) {
    for (size_t i = 0; i < lengths_.size(); ++i) {
        auto button =
            std::dynamic_pointer_cast<MovieClip>(getChildByName("duration" + std::to_string(i + 1)));
        if (button) button->gotoAndStop(lengths_[i].value == value ? "selected" : "unselected");
    }
    currentDuration = value;
}

void BotDificultyDialog::onPlay() {
    if (started_) return;
    TableSound::play(GameSoundsFiles::CLICK_SFX);
    if (auto* t = table()) t->gameBegan = true;
    if (picked_) setCurrentDificulty(picked_);
    if (!lengths_.empty()) {
        botDialogStore().setValue(getDurationKey(game_), Value(currentDuration));
        botDialogStore().save();
    }
    const int level = currentDificulty();
    auto* c = DIVUSharedController::getInstance();
    const bool connected = c && c->isConnected();
    if (!connected && (level == MEDIUM || level == HARD) && remoteOn("NEED_WIFI_TO_PLAY", true)) {
        if (remoteOn("NEED_WIFI_DIFICULT_MEDIUM", false) || level == HARD) {
            // The set-up stays: another level can be picked, or the check may find the internet.
            openNeedWifi();
            return;
        }
    }
    start(level);
}

void BotDificultyDialog::start(int level) {
    started_ = true;
    auto keep = std::static_pointer_cast<DisplayObject>(shared_from_this());
    // The level goes to the table first; then the choice is remembered and the set-up leaves.
    if (callback_) {
        auto callback = std::move(callback_);
        callback_ = nullptr;
        callback(level);
    }
    if (!GameTraits::of(game_).botSetUpSkippedOnce) {
        botDialogStore().setValue("skipBotSelection" + game_, true);
        botDialogStore().save();
    }
    try {
        EventAnalytics event("select_bot_level", Map({{"bot_level", Value(currentDificultyName())}}));
        ExtensionManager::getAnalytics().trackEventObject(event);
    } catch (const std::exception& e) {
        Logger::getLogger("graphics::BotDificultyDialog").exception("select_bot_level", e);
    }
    if (parent()) parent()->removeChild(this);
    stopConnectionCheck();
}

void BotDificultyDialog::onPlayEasy() {
    if (started_) return;
    // A table closed within the wait starts nothing.
    if (auto* t = table(); t && t->deleted) return;
    started_ = true;
    setCurrentDificulty(EASY);
    if (auto* t = table()) t->gameBegan = true;
    stopConnectionCheck();
    auto keep = std::static_pointer_cast<DisplayObject>(shared_from_this());
    // The hidden set-up leaves the table with the match.
    if (parent()) parent()->removeChild(this);
    if (callback_) {
        auto callback = std::move(callback_);
        callback_ = nullptr;
        callback(EASY);
    }
}

void BotDificultyDialog::goBackFromTable() {
    stopConnectionCheck();
    if (auto* t = table()) t->goBack();
}

GameScreen* BotDificultyDialog::table() const {
    if (auto t = table_.lock()) return dynamic_cast<GameScreen*>(t.get());
    for (auto* p = parent(); p; p = p->parent())
        if (auto* t = dynamic_cast<GameScreen*>(p)) return t;
    return dynamic_cast<GameScreen*>(GameFactory::currentGame.get());
}

void BotDificultyDialog::onStageChanged(Stage* stage) {
    MovieClip::onStageChanged(stage);
    if (!stage || addedOnce_) return;
    addedOnce_ = true;
    onAddedToStage();
}

}  // namespace zt
