// The Buraco family table's reset and tear-down, its variant predicates, the
// match-length chooser and the new hand order.
#include <algorithm>

#include "buraco/BuracoClips.h"
#include "buraco/BuracoDurationChooser.h"
#include "buraco/BuracoGameScreen.h"
#include "buraco/system/BuracoSystem.h"
#include "game/GameType.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/Timer.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

Logger& setUpLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

constexpr const char* kDurationKey = "currentDuration_buraco";
constexpr const char* kDurationWithDifficulty = "BURACO_DURATION_WITH_DIFFICULTY";
constexpr int kChooserSeconds = 10;
/// The length a training table plays when none was ever confirmed: one hand.
constexpr int kDefaultMatchLength = 1;

void hide(const pf::DisplayObjectPtr& o) {
    if (o) o->setVisible(false);
}

void untouchable(const pf::DisplayObjectPtr& o) {
    if (auto i = std::dynamic_pointer_cast<pf::InteractiveObject>(o)) i->setMouseEnabled(false);
}

}  // namespace

void BuracoGameScreen::addChooserMethods(pf::MethodTable& t) {
    t.add("beginConfirmation", &BuracoGameScreen::beginConfirmation)
        .add("handSorted", &BuracoGameScreen::handSorted)
        .add("updateOpponentHands", &BuracoGameScreen::updateOpponentHands, {pf::Value::null()});
}

// ================================================================ variant predicates

bool BuracoGameScreen::isBuracoFechadoSemTrinca() const {
    return gameType == GameType::BURACOFECHADOSEMTRINCA || gameType == GameType::BURACOFECHADOSEMTRINCAMANO;
}

bool BuracoGameScreen::isVexaBuraco() const {
    return gameType == GameType::VEXABURACO || gameType == GameType::VEXABURACOMANO;
}

bool BuracoGameScreen::hasBigJoker() const {
    return isBuracoFechadoSemTrinca() || isVexaBuraco();
}

bool BuracoGameScreen::hasCanasta1000() const {
    return !isVexaBuraco() && !isTranca();
}

bool BuracoGameScreen::isMeldsVertical() const {
    return isVexaBuraco() && isLandscape();
}

bool BuracoGameScreen::hasLocalSystemAchievements() const {
    return engine_ != nullptr && gameType == GameType::BURACO;
}

bool BuracoGameScreen::isMyTeam(const std::string& pos) const {
    return pos == "SOUTH" || (isFourPlayers() && pos == "NORTH");
}

bool BuracoGameScreen::cardIsOnMelds(const CardPtr& card) const {
    if (!card) return false;
    for (const auto* side : {&southSide, &northSide})
        for (const auto& meld : side->melds)
            if (std::find(meld.begin(), meld.end(), card) != meld.end()) return true;
    return false;
}

void BuracoGameScreen::ballonFade(const pf::MovieClipPtr& ballon, const std::string& pos) {
    if (ballon) {
        ballon->setVisible(false);
        ballon->setAlpha(1);
    }
    if (auto it = fadeAnimMap.find(pos); it != fadeAnimMap.end()) {
        if (it->second) it->second->kill();
        fadeAnimMap.erase(it);
    }
}

std::vector<std::string> BuracoGameScreen::getCardsOnHand(const std::string& pos) const {
    if (pos == "WEST") return westHand;
    if (pos == "NORTH") return northHand;
    if (pos == "EAST") return eastHand;
    return {};
}

void BuracoGameScreen::updateOpponentHands(const pf::Value& west, const pf::Value& north,
                                           const pf::Value& east) {
    auto ids = [](const pf::Value& v) {
        std::vector<std::string> out;
        if (v.isList())
            for (const auto& id : *v.list()) out.push_back(id.toText());
        return out;
    };
    northHand = ids(north);
    if (!west.isNullish()) westHand = ids(west);
    if (!east.isNullish()) eastHand = ids(east);
}

// ================================================================ reset and tear-down

void BuracoGameScreen::initScreen() {
    if (!gameScreen || !gameScreen->getChildByName("deck1")) return;
    auto obj = [this](const std::string& name) { return gameScreen->getChildByName(name); };
    const bool landscape = isLandscape();
    for (const char* name : {"deck1", "deck2", "foot1", "foot2", "divisao_central", "divisao_central_new",
                             "count_back", "count_discard_back", "meld_north_base", "meld_south_base",
                             "errorMessage", "discard_help", "sort_button"})
        hide(obj(name));
    hide(getObj("trash"));
    for (const auto& seat : BuracoClips::seatNames())
        for (const char* n : {"1", "2"}) hide(obj("foot_" + TableText::lowerKey(seat) + n));
    if (landscape) {
        hide(obj("meld_north_base_vertical"));
        if (auto placar = gameScreen->getChild<pf::MovieClip>("placar")) placar->gotoAndStop("land");
    } else {
        hide(obj("meld_north_base_small"));
        hide(obj("meld_south_base_small"));
    }
    if (auto help = obj("new_meld_help")) {
        help->setVisible(false);
        untouchable(help);
        help->setScaleX(0.4129);
        help->setScaleY(0.4129);
    }
    hide(scoreboardLayer->getChildByName("tranca_lock"));
    if (auto strip = obj("hand_south_event")) strip->setAlpha(0);
    hide(obj("hand_south_fundo"));
    for (auto& [seat, cards] : hands) cards.clear();
    for (const auto& seat : getDirections()) hands[seat];
    for (const auto& seat : BuracoClips::seatNames()) {
        const std::string s = TableText::lowerKey(seat);
        hide(obj("card_" + s + "_base"));
        hide(obj("avatar_off_" + s));
        if (auto name = obj("fundo_nome_" + s)) {
            name->setVisible(false);
            untouchable(name);
        }
        hide(obj("pontuacao_final_" + s));
        hide(obj("pontuacao_final_bar_" + s));
    }
    if (isTwoPlayers())
        for (const char* s : {"west", "east"}) hide(obj(std::string("avatar_hide_") + s));
    for (const char* name : {"animacao_batida", "animacao_morto", "anim_morto_monte1", "anim_morto_monte2",
                             "anim_canastra_suja", "anim_canastra_limpa", "anim_canastra_1000"})
        hide(obj(name));
    if (auto area = obj("your_area")) {
        area->setVisible(false);
        untouchable(area);
    }
    if (!landscape) secondLineLimit = 17;
    recordFootPlacesOnce();
    setUpShowPointsButton();
}

void BuracoGameScreen::recordFootPlacesOnce() {
    // Portrait tables with the sort button lift the feet above it; the designed places are kept
    // from the first reset so that later resets do not lift them again.
    if (isLandscape() || !hasSortButton() || !gameScreen) return;
    const char* names[5] = {"foot1", "foot2", "anim_morto_monte1", "anim_morto_monte2", "animacao_morto"};
    auto button = gameScreen->getChildByName("sort_button");
    const double lift = button ? button->height() : 0;
    for (int i = 0; i < 5; ++i) {
        auto o = gameScreen->getChildByName(names[i]);
        if (!o) continue;
        if (footPlaces[i] == 0) footPlaces[i] = o->y();
        o->setY(footPlaces[i] - lift);
    }
}

void BuracoGameScreen::deInit() {
    try {
        if (countTimeline) countTimeline->clear();
        stopDurationTimer();
        if (animTimeline) animTimeline->clear();
        if (gameDurationSelect && gameDurationSelect->parent())
            gameDurationSelect->parent()->removeChild(gameDurationSelect);
        gameDurationSelect.reset();
        for (const auto& layer : {scoreboardLayer, labelsLayer, cardsOnMeldsLayer})
            if (layer && layer->parent()) layer->parent()->removeChild(layer);
        // Nothing planned for the table may fire after it: balloons, the counter blink, the sheet's fallback.
        clearCards();
        countColorCall.cancel();
        resetCountColor();
        sheetFallback.cancel();
        killDelayedCallsToHelps();
    } catch (const std::exception& e) {
        setUpLog().exception("Error in BuracoGameScreen.deInit", e);
    }
    GameScreen::deInit();
}

// ================================================================ the match-length chooser

int BuracoGameScreen::storedMatchLength() const {
    const pf::Value v = Register::getInstance().get(kDurationKey);
    const int mode = v.isNullish() ? 0 : v.toInt();
    if (mode == 1 || mode == 2000 || mode == 3000) return mode;
    // Sending 0 would end the match after one hand without anybody having chosen that.
    setUpLog().info("no valid match length stored under " + std::string(kDurationKey) + " (" +
                    (v.isNullish() ? std::string("missing") : v.toText(40)) + "); playing the default of " +
                    std::to_string(kDefaultMatchLength));
    return kDefaultMatchLength;
}

void BuracoGameScreen::beginConfirmation() {
    if (roomType != "GALERA" && roomType != "TREINO" && roomType != "FACEBOOK") {
        GameScreen::beginConfirmation();
        closeShareDialog();
        return;
    }
    removeDurationChooser();
    if (roomType == "TREINO" && RemoteConfigFirebase::getString(kDurationWithDifficulty, "true") == "true") {
        sendMatchesChoice(storedMatchLength());
        return;
    }
    if (roomType == "TREINO" && engine_ && engine_->botSkip) {
        sendMatchesChoice(1);
        return;
    }
    durationSelected = false;
    gameDurationSelect =
        BuracoDurationChooser::make(isLandscape(), [this](int mode) { gameModeSelected(mode); });
    gameDurationSelect->setAlpha(0);
    if (gameScreen) gameScreen->addChild(gameDurationSelect);
    auto fadeIn = pf::Tween::to(*gameDurationSelect, 0.5, {{"alpha", 1}},
                                {.onComplete = [this] { startDurationCountdown(); }, .owner = owner()});
    if (animTimeline) animTimeline->append(fadeIn);
    closeShareDialog();
}

void BuracoGameScreen::startDurationCountdown() {
    stopDurationTimer();
    durationTimer = std::make_unique<pf::Timer>(1000, kChooserSeconds, owner());
    durationTimer->addEventListener(
        pf::TimerEvent::TIMER,
        [this](pf::Event&) {
            if (!gameDurationSelect || !durationTimer) return;
            const int left = kChooserSeconds - durationTimer->currentCount();
            gameDurationSelect->setSecondsText(getString("youHaveToSelect", {std::to_string(left)}));
        },
        owner());
    durationTimer->addEventListener(
        pf::TimerEvent::TIMER_COMPLETE, [this](pf::Event&) { gameModeSelected(1); }, owner());
    durationTimer->start();
}

void BuracoGameScreen::stopDurationTimer() {
    if (!durationTimer) return;
    durationTimer->stop();
    durationTimer.reset();
}

void BuracoGameScreen::removeDurationChooser() {
    stopDurationTimer();
    if (gameDurationSelect && gameDurationSelect->parent())
        gameDurationSelect->parent()->removeChild(gameDurationSelect);
    gameDurationSelect.reset();
}

void BuracoGameScreen::gameModeSelected(int mode) {
    if (durationSelected || !gameDurationSelect) return;
    durationSelected = true;
    // The timer is dropped later, outside its own event.
    if (durationTimer) durationTimer->stop();
    sendMatchesChoice(mode);
    auto chooser = gameDurationSelect;
    auto fadeOut = pf::Tween::to(*chooser, 0.5, {{"alpha", 0}},
                                 {.onComplete =
                                      [this, chooser] {
                                          if (chooser->parent()) chooser->parent()->removeChild(chooser);
                                          if (gameDurationSelect == chooser) {
                                              gameDurationSelect.reset();
                                              durationTimer.reset();
                                          }
                                      },
                                  .owner = owner()});
    if (animTimeline) animTimeline->append(fadeOut);
}

void BuracoGameScreen::sendMatchesChoice(int mode) {
    propagateMethod("onMatchesChoice", pf::List::make({pf::Value(mode)}));
}

// ================================================================ the new hand order

void BuracoGameScreen::handSorted(const std::string& pos, const std::vector<std::string>& hand) {
    if (!waitingForHandSort) return;
    if (pos == "SOUTH") southHandSystem = hand;
    Tweens moves;
    adjustCardsOnHand(pos, hand, true, &moves);
    // Behind the cards still flying into the hand; otherwise at once.
    if (southHandLocks == 0) {
        sortCardLayers(pos, hand);
        waitingForHandSort = false;
        return;
    }
    appendGroup(moves);
    pf::OwnerRef alive = owner();
    animTimeline->append(pf::Tween::delayedCall(0,
                                                [this, alive, pos, hand] {
                                                    if (!alive.alive()) return;
                                                    sortCardLayers(pos, hand);
                                                    waitingForHandSort = false;
                                                },
                                                {.owner = owner()}));
}

}  // namespace zt
