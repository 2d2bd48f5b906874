// The turn side of the Buraco table: the current seat, the turn timer and
// avatar glow, and the helps that guide the local player through a turn
// (hint balloons on a per-device delay ladder, the blinking counters).
#include <algorithm>
#include <cctype>

#include "avatar/Avatar.h"
#include "buraco/BuracoClips.h"
#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoScoreClips.h"
#include "game/GameType.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "savegame/SaveGame.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

constexpr const char* BUY_TIME = "BURACO_HINT_BUY_TIME";
constexpr const char* MELD_TIME = "BURACO_HINT_MELD_TIME";
constexpr const char* DISCARD_TIME = "BURACO_HINT_DISCARD_TIME";

Register& store() {
    return Register::getInstance();
}

/// A stored delay as an integer; a missing one reads as 0.
int storedDelay(const char* key) {
    return static_cast<int>(store().getNumber(key, 0));
}

void storeDelay(const char* key, int value) {
    store().setValue(key, value);
    store().save();
}

std::string hintsKey(const std::string& gameType) {
    return TableText::lowerKey(gameType) + "_hintsOn";
}

/// A hint balloon: a rounded panel with a pointer, its message and the animated child "tip".
pf::MovieClipPtr hintBalloon(const std::string& name, const std::string& textKey) {
    auto b = std::make_shared<pf::MovieClip>();
    b->setName(name);
    b->addChild(ClipArt::roundRect(260, 86, 20, 0xFFFFFF, 0.97, 3, ClipArt::GOLD));
    auto text = ClipArt::text("lbl_" + textKey, "", 18, pf::Palette::TEXT, true, "center", 220, 70, true);
    text->setX(20);
    text->setY(12);
    b->addChild(text);
    auto tip = std::make_shared<pf::MovieClip>();
    tip->setName("tip");
    tip->setTotalFrames(12);
    // The pointing hand nods: a dot that grows and shrinks over the frames.
    for (int f = 1; f <= 12; ++f) {
        const double r = 7 + (f <= 6 ? f : 12 - f);
        auto dot = std::make_shared<pf::Shape>();
        dot->graphics().beginFill(ClipArt::GOLD);
        dot->graphics().drawCircle(0, 0, r);
        dot->graphics().endFill();
        tip->placeChild(dot, f, f);
    }
    tip->setX(245);
    tip->setY(10);
    tip->stop();
    b->addChild(tip);
    b->setButtonMode(true);
    b->setMouseChildren(false);
    b->setVisible(false);
    return b;
}

}  // namespace

// ================================================================ turn change

void BuracoGameScreen::setCurrentPlayer(const std::string& position) {
    if (position.empty()) return;
    boughtThisTurn = false;
    boughtThisTurnDiscard = false;
    animTimeline->append(
        pf::Tween::delayedCall(0.1,
                               [this, position] {
                                   for (const auto& seat : getDirections()) {
                                       if (seat == position) continue;
                                       if (auto light = getObj("current_player_" + TableText::lowerKey(seat)))
                                           light->setVisible(false);
                                       if (auto a = getSeatAvatar(seat))
                                           if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
                                   }
                                   myTurn = position == "SOUTH";
                                   currentPlayerPosition = position;
                                   if (!isAutomaticPlayEnabled()) {
                                       auto avatar = getSeatAvatar(position);
                                       if (avatar)
                                           if (auto glow = avatar->getChildByName("glow"))
                                               glow->setVisible(true);
                                       if (myTurn) {
                                           if (avatar) newCurrentPlayerAnim(avatar, -1, position, false);
                                           checkCurrentPlayerTutorialLogic();
                                           if (store().hasKey(BUY_TIME) && storedDelay(BUY_TIME) > -1)
                                               scheduleHintBuy();
                                       } else {
                                           killDelayedCallsToHelps();
                                       }
                                   }
                                   if (myTurn) owner().delayedCall(0.1, [this] { vibrateAndSound(); });
                               },
                               {.owner = owner()}));
    if (position == "SOUTH") {
        if (deckSize > 0)
            animTimeline->append(pf::Tween::delayedCall(0.1,
                                                        [this] {
                                                            countColorCall.cancel();
                                                            countColorCall = owner().delayedCall(
                                                                4, [this] { changeCountColor(tweenColor); });
                                                        },
                                                        {.owner = owner()}));
        removeGameLogo();
    }
    if (roomType == "TREINO" && SaveGame::isSaveGameEnabled(gameType) && canSave && engine_)
        SaveGame::saveSystem(savableSystem(), gameType);
}

void BuracoGameScreen::showNewPlayTimeBurraco(int playTime, const std::string& pos) {
    owner().delayedCall(0.1, [this] {
        for (const auto& seat : getDirections())
            if (auto a = getSeatAvatar(seat))
                if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
    });
    showNewPlayTime(playTime, pos, getObjAs<Avatar>("avatar_hide_" + TableText::lowerKey(pos)));
}

void BuracoGameScreen::hideTimerAndGlow() {
    for (const auto& seat : getDirections()) {
        if (auto light = getObj("current_player_" + TableText::lowerKey(seat))) light->setVisible(false);
        if (auto a = getObjAs<Avatar>("avatar_hide_" + TableText::lowerKey(seat)))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
    }
}

// ================================================================ hint settings and the ladder

int BuracoGameScreen::nextHintDelay(int t) {
    for (int step : {0, 2, 4, 8})
        if (step > t) return step;
    return -1;
}

void BuracoGameScreen::buildHints() {
    if (!hints.empty()) return;
    static const std::pair<const char*, const char*> kinds[] = {
        {"tip_draw_deck", "buracoTipDrawDeck"},
        {"tip_play_meld", "buracoTipPlayMeld"},
        {"tip_discard", "buracoTipDiscard"},
        {"tip_draw_both", "buracoTipDrawBoth"},
        {"tip_draw_deck_tranca", "buracoTipDrawDeckTranca"}};
    for (int i = 0; i < 5; ++i) {
        auto b = gameScreen ? gameScreen->getChild<pf::MovieClip>(kinds[i].first) : nullptr;
        if (!b) b = hintBalloon(kinds[i].first, kinds[i].second);
        BuracoScoreClips::translate(*b, [](const std::string& key) { return ResourceBundle::get(key); });
        b->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK,
            [this, i](pf::MouseEvent&) {
                if (i == 1 || i == 2) {
                    storeDelay(i == 1 ? MELD_TIME : DISCARD_TIME, -1);
                    hideHintsAll(true);
                } else {
                    storeDelay(BUY_TIME, -1);
                    hideHintsAll(true);
                }
            },
            owner());
        hints.push_back(b);
    }
}

void BuracoGameScreen::checkHints() {
    buildHints();
    const std::string key = hintsKey(gameType);
    if (!store().hasKey(key)) {
        hintsOn = RemoteConfigFirebase::getString("BURACO_HINTS_DEFAULT", "true") == "true";
        store().setValue(key, hintsOn);
    } else {
        hintsOn = store().getBoolean(key);
    }
    for (const char* k : {BUY_TIME, MELD_TIME, DISCARD_TIME})
        if (!store().hasKey(k)) store().setValue(k, 2);
    store().save();
    updateHints();
}

void BuracoGameScreen::toggleHints(bool on) {
    hintsOn = on;
    store().setValue(hintsKey(gameType), on);
    store().save();
    updateHints();
}

void BuracoGameScreen::updateHints() {
    auto area = getObj("your_area");
    if (!hintsOn) {
        hideHintsAll(true);
        if (area) area->setVisible(false);
        return;
    }
    // A selection that could be laid down as a meld of its own gets the new-meld marker.
    if (isMyTurn() && boughtThisTurn && !selectedCards.empty() && checkIfCardsAreMeld(selectedCards)) {
        showNewMeldHelp();
        return;
    }
    if (!tutorial && area) area->setVisible(false);
}

void BuracoGameScreen::scheduleHintBuy() {
    if (tutorialHoldsHints()) return;
    killDelayedCallsToHelps();
    helpCalls.push_back(owner().delayedCall(storedDelay(BUY_TIME), [this] { showHintBuy(); }));
}

void BuracoGameScreen::scheduleNextHint() {
    killDelayedCallsToHelps();
    if (!boughtThisTurn || tutorialHoldsHints()) return;
    const int d = storedDelay(DISCARD_TIME), m = storedDelay(MELD_TIME);
    if (d < m) {
        if (d > -1) helpCalls.push_back(owner().delayedCall(d, [this] { showHintDiscard(); }));
    } else if (m > -1) {
        helpCalls.push_back(owner().delayedCall(m, [this] { showHintMeld(); }));
    }
}

void BuracoGameScreen::showHintBuy() {
    if (boughtThisTurn) return;
    auto lock = scoreboardLayer->getChildByName("tranca_lock");
    if (isTranca() && lock && lock->visible())
        showHint(4);
    else
        showHint(graphicDiscard.empty() ? 0 : 3);
    storeDelay(BUY_TIME, nextHintDelay(storedDelay(BUY_TIME)));
}

void BuracoGameScreen::showHintMeld() {
    buildHints();
    if (hints[1]->visible()) return;
    showHint(1);
    storeDelay(MELD_TIME, nextHintDelay(storedDelay(MELD_TIME)));
}

void BuracoGameScreen::showHintDiscard() {
    buildHints();
    if (hints[2]->visible()) return;
    showHint(2);
    storeDelay(DISCARD_TIME, nextHintDelay(storedDelay(DISCARD_TIME)));
}

void BuracoGameScreen::showHint(int index) {
    buildHints();
    if (index < 0 || index >= static_cast<int>(hints.size())) return;
    auto b = hints[index];
    scoreboardLayer->addChild(b);
    b->setVisible(true);
    auto tip = b->getChild<pf::MovieClip>("tip");
    if (tip) tip->setVisible(true);
    double sx, ex, y;
    if (isLandscape()) {
        y = index == 1 ? 250 : 370;
        sx = index == 1 ? 1275 : -220;
        // The meld balloon is drawn from its left edge: it stops short of the east seat's hand column.
        ex = index == 1 ? 770 : 180;
    } else {
        auto divider = getObj("divisao_central_new");
        auto discard = scoreboardLayer->getChildByName("discard_area");
        if (!discard) discard = getObj("discard_area");
        // The divider's line is drawn inside its clip, so its place is where its drawing lies.
        const double dividerY = divider ? divider->getBounds(scoreboardLayer.get()).top() : 560;
        y = index == 1 ? dividerY + 110 : (discard ? discard->y() : 560) - 25;
        sx = index == 1 ? 840 : -300;
        // Drawn from its left edge, the meld balloon ends before the east seat's hand column.
        ex = index == 1 ? 300 : 100;
    }
    b->setX(sx);
    b->setY(y);
    std::weak_ptr<pf::MovieClip> weak = b;
    pf::Tween::to(*b, 0.3, {{"x", ex}},
                  {.ease = pf::Ease::quartOut,
                   .onStart =
                       [this, weak, tip] {
                           auto balloon = weak.lock();
                           if (!balloon) return;
                           if (!hintsOn) {
                               balloon->setVisible(false);
                               return;
                           }
                           if (tip && tip->parent())
                               AnimationPlayer::play(tip, {.playInLoop = true, .clearNotVisible = true});
                       },
                   .owner = owner()});
}

void BuracoGameScreen::hideHintsAll(bool includeBoardHints) {
    for (auto& b : hints) {
        b->setVisible(false);
        if (auto tip = b->getChildByName("tip")) tip->setVisible(false);
    }
    if (includeBoardHints) showMeldHelp(false);
}

void BuracoGameScreen::showMeldHelp(bool show) {
    if (auto marker = getObj("new_meld_help")) marker->setVisible(show);
}

void BuracoGameScreen::killDelayedCallsToHelps() {
    for (auto& call : helpCalls) call.cancel();
    helpCalls.clear();
}

bool BuracoGameScreen::tutorialHoldsHints() const {
    // The table tutorial keeps the balloons back until its own steps have shown them.
    if (!tutorial) return false;
    if (gameType == GameType::BURACO) return tutorialLogicFrame < 11;
    if (gameType == GameType::TRANCA) return tutorialLogicFrame < 23;
    return false;
}

void BuracoGameScreen::onSouthTook(bool automaticRedThree) {
    hideHintsAll(true);
    killDelayedCallsToHelps();
    resetCountColor();
    if (!automaticRedThree) scheduleNextHint();
}

void BuracoGameScreen::onCardLeavesForTable() {
    hideHintsAll(true);
    killDelayedCallsToHelps();
}

// ================================================================ counter blink

namespace {

uint32_t tintOf(const pf::DisplayObject& o) {
    const auto& ct = o.colorTransform();
    const auto r = static_cast<uint32_t>(ct.redOffset), g = static_cast<uint32_t>(ct.greenOffset),
               b = static_cast<uint32_t>(ct.blueOffset);
    return (r << 16) | (g << 8) | b;
}

}  // namespace

void BuracoGameScreen::changeCountColor(uint32_t color) {
    if (!myTurn || boughtThisTurn) return;
    auto counter = getObjAs<pf::DisplayObjectContainer>("count_back");
    auto back = counter ? counter->getChildByName("back") : nullptr;
    if (!back) return;
    uint32_t nextColor = tintOf(*back);
    if (nextColor == 0) nextColor = defaultColor;
    if (!countTimeline) countTimeline = pf::Timeline::create({.owner = owner()});
    std::vector<pf::AnimationPtr> steps;
    steps.push_back(
        pf::Tween::to(*back, 0.5, {{"tint", static_cast<double>(color)}},
                      {.onComplete = [this, nextColor] { changeCountColor(nextColor); }, .owner = owner()}));
    auto lock = scoreboardLayer->getChildByName("tranca_lock");
    if (!(lock && lock->visible()) && getDiscardSize() > 0)
        if (auto pile = getObjAs<pf::DisplayObjectContainer>("count_discard_back"))
            if (auto pileBack = pile->getChildByName("back"))
                steps.push_back(pf::Tween::to(*pileBack, 0.5, {{"tint", static_cast<double>(color)}},
                                              {.owner = owner()}));
    countTimeline->appendMultiple(steps);
    countTimeline->play();
}

void BuracoGameScreen::changeDiscardCountColor(uint32_t color) {
    if (!myTurn || selectedCards.size() != 1) return;
    auto pile = getObjAs<pf::DisplayObjectContainer>("count_discard_back");
    auto back = pile ? pile->getChildByName("back") : nullptr;
    if (!back) return;
    uint32_t nextColor = tintOf(*back);
    if (nextColor == 0) nextColor = defaultColor;
    if (!countTimeline) countTimeline = pf::Timeline::create({.owner = owner()});
    countTimeline->append(pf::Tween::to(
        *back, 0.5, {{"tint", static_cast<double>(color)}},
        {.onComplete = [this, nextColor] { changeDiscardCountColor(nextColor); }, .owner = owner()}));
    countTimeline->play();
}

void BuracoGameScreen::resetCountColor() {
    if (countTimeline) {
        countTimeline->pause();
        countTimeline->clear();
        countTimeline->kill();
        countTimeline.reset();
    }
    countColorCall.cancel();
    for (const char* name : {"count_back", "count_discard_back"})
        if (auto c = getObjAs<pf::DisplayObjectContainer>(name))
            if (auto back = c->getChildByName("back"))
                back->setColorTransform(pf::ColorTransform::tint(defaultColor));
}

}  // namespace zt
