/*
 * Drives the table's four buttons, the turn ring at each seat and the badge of the chosen suit.
 * Changes that follow the game go through queueStep onto animTimeline, so they play in line with
 * whatever is queued there, while state such as currentPlayerPosition and chosenSuit changes at
 * once. A tap goes from the press feedback to onButtonTap, which either re-sorts the player's hand
 * or passes the play on through propagateMethod. The buttons' frame labels double as state: an
 * inactive label is what blocks a tap. The ring's countdown is held in two tweens, which are
 * stopped before another ring starts.
 */
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/table/TableTurns.h"
#include "maumau/MauMauCard.h"
#include "maumau/MauMauGameScreen.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Ease.h"
#include "platform/value/Convert.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

constexpr double SWITCH_STEP_S = 0.1;
constexpr double RING_STEP_S = 0.4;

// Tests the prefix, because the maumau button's label can carry a language suffix: "inactive" and
// "inactive_fr" both count.
bool inactiveLabel(const std::string& label) {
    return label.rfind("inactive", 0) == 0;
}

}  // namespace

// The call is appended to the end of animTimeline, so its wait begins after the steps queued
// before it. A step queued from inside a running step lands behind whatever was queued in the
// meantime.
void MauMauGameScreen::queueStep(double seconds, std::function<void()> fn) {
    animTimeline->append(pf::Tween::delayedCall(seconds, std::move(fn), {.owner = owner()}));
}

// In the French locale "normal" becomes "normal_fr". Labels of maumau_button must pass through
// here both when set and when compared, or they would not match.
std::string MauMauGameScreen::getMauMauButtonLabel(const std::string& label) {
    return ResourceBundle::getUserPreferredLocale() == "_fr_FR" ? label + "_fr" : label;
}

// ---------------------------------------------------------------------- the four buttons

void MauMauGameScreen::addButtonFeedback(const std::string& name) {
    auto b = clip(name);
    if (!b) return;
    // Old listeners go first, because the deal and showButtons both call this for the same clips.
    // With two CLICK listeners one tap would toggle the sort mode twice, back to where it was.
    for (const char* type : {pf::MouseEvent::MOUSE_DOWN, pf::MouseEvent::MOUSE_UP, pf::MouseEvent::MOUSE_OUT,
                             pf::MouseEvent::CLICK})
        b->removeEventListeners(type);
    const bool sort = name == "sort_button", call = name == "maumau_button";
    auto label = [call](const std::string& l) { return call ? getMauMauButtonLabel(l) : l; };
    // The clip stores these listeners, so a strong pointer inside them would form a cycle and keep
    // the clip alive.
    std::weak_ptr<pf::MovieClip> weak = b;
    b->addEventListener(
        pf::MouseEvent::MOUSE_DOWN,
        [weak, sort, label](pf::Event&) {
            auto c = weak.lock();
            if (!c) return;
            const std::string now = c->currentLabel();
            // The sort button has two label pairs, one for each sort mode: "normal" goes to "down"
            // and "normal2" to "down2", so a press keeps the mode. Any other label, such as
            // "inactive", is left alone.
            if (sort) {
                if (now == "normal" || now == "normal2") c->gotoAndStop(now == "normal" ? "down" : "down2");
            } else if (now != label("inactive")) {
                c->gotoAndStop(label("down"));
            }
        },
        owner());
    // Sliding off the button restores it just as a release does; otherwise it would stay on its
    // pressed frame.
    for (const char* type : {pf::MouseEvent::MOUSE_UP, pf::MouseEvent::MOUSE_OUT})
        b->addEventListener(
            type,
            [weak, sort, label](pf::Event&) {
                auto c = weak.lock();
                if (!c) return;
                const std::string now = c->currentLabel();
                if (sort) {
                    if (now == "down" || now == "down2") c->gotoAndStop(now == "down" ? "normal" : "normal2");
                } else if (now != label("inactive")) {
                    c->gotoAndStop(label("normal"));
                }
            },
            owner());
    b->addEventListener(
        pf::MouseEvent::CLICK, [this, name](pf::Event&) { onButtonTap(name); }, owner());
}

void MauMauGameScreen::onButtonTap(const std::string& name) {
    auto b = clip(name);
    if (!b) return;
    // Sorting is handled before the checks below, so it works before the game has begun and out of
    // turn.
    if (name == "sort_button") {
        toggleSortMode();
        return;
    }
    // The press feedback has put the button back on "normal" unless it is inactive.
    const bool inactive = inactiveLabel(b->currentLabel());
    if (!gameBegan || inactive) return;
    if (name == "pass_button") {
        if (!isMyTurn()) return;
        propagateMethod("onPlayMobile", pf::List::make({pf::Value("pass"), pf::Value::null()}));
        removeCardHighlights();
    } else if (name == "maumau_button") {
        propagateMethod("onPlayMobile", pf::List::make({pf::Value("maumau")}));
    } else if (name == "acusate_button") {
        // Set to inactive before sending, so a second tap stops at the check above.
        b->gotoAndStop("inactive");
        propagateMethod("onPlayMobile",
                        pf::List::make({pf::Value("dedurate"), pf::Value(currentPlayerPosition)}));
    }
}

void MauMauGameScreen::toggleSortMode() {
    auto b = clip("sort_button");
    if (!b || inactiveLabel(b->currentLabel())) return;
    // The mode and the frame change together: "normal2" stands for sorted by suit. The hand is
    // laid out last because it depends on the new mode.
    sortedBySuit = !sortedBySuit;
    b->gotoAndStop(sortedBySuit ? "normal2" : "normal");
    sortMyHand();
}

void MauMauGameScreen::setPassButtonVisible(bool visible) {
    queueStep(SWITCH_STEP_S, [this, visible] {
        if (auto b = clip("pass_button")) {
            b->gotoAndStop(visible ? "normal" : "inactive");
            translateTexts(b.get());
        }
    });
}

void MauMauGameScreen::setDedurateButtonVisible(bool visible) {
    queueStep(SWITCH_STEP_S, [this, visible] {
        if (auto b = clip("acusate_button")) b->gotoAndStop(visible ? "normal" : "inactive");
    });
}

void MauMauGameScreen::setMauMauButtonVisible(const std::string& pos, bool visible) {
    // Calls for seats other than "A" queue nothing and leave the button as it is.
    if (pos != "A") return;
    queueStep(SWITCH_STEP_S, [this, visible] {
        if (auto b = clip("maumau_button"))
            b->gotoAndStop(getMauMauButtonLabel(visible ? "normal" : "inactive"));
    });
}

void MauMauGameScreen::setSortButtonVisible(const std::string&, bool visible) {
    queueStep(SWITCH_STEP_S, [this, visible] {
        if (auto b = clip("sort_button")) b->gotoAndStop(visible ? "normal" : "inactive");
    });
}

// ---------------------------------------------------------------------- turns and rings

void MauMauGameScreen::setCurrentPlayer(const std::string& position) {
    turns().resetPlayerBadConnection();
    removeGameLogo();
    currentPlayerPosition = position;
    turns().myTurn = position == myPlayerPos;
    // A play time of -1 shows the ring without a running countdown.
    if (turns().isPlayingWithBots()) showNewPlayTimeMauMau(-1, position);
    const bool mine = position == myPlayerPos;
    queueStep(SWITCH_STEP_S, [this, mine] {
        if (!mine) return;
        // Queued from within a step, so the alert comes after the sort button's change, which is
        // queued below before this step runs.
        queueStep(SWITCH_STEP_S, [this] { vibrateAndSound(); });
        setCardsSelectable(isCardsSelectable);
    });
    setSortButtonVisible(position, mine);
}

void MauMauGameScreen::showNewPlayTimeMauMau(int playTime, const std::string& currentPos) {
    // A repeated call for the same seat must not restart its ring, and the seat recorded for the
    // last seven is skipped too.
    if (currentPos == justPlayedSeven || currentPos == lastPlayerToPlay) return;
    lastPlayerToPlay = currentPos;
    // Taken now, not in the step, so that time spent waiting in the queue is deducted from the
    // countdown.
    const int64_t timeCalled = pf::EventLoop::current().now();
    const std::string s = TableText::lowerKey(currentPos);
    queueStep(RING_STEP_S, [this, s, playTime, timeCalled] {
        auto ring = clip("current_player_" + s);
        if (!ring) return;
        ring->gotoAndStop("green");
        // Old tweens must end before the masks are reset, or they would go on turning them.
        stopTimers();
        if (!ring->visible()) {
            ring->gotoAndStop(1);
            hide("bola_" + s);
        }
        hideAllTimers();
        const double elapsed = static_cast<double>(pf::EventLoop::current().now() - timeCalled);
        auto right = ring->getChildByName("mask_right");
        auto left = ring->getChildByName("mask_left");
        if (right) right->setRotation(0);
        if (left) left->setRotation(180);
        ring->setVisible(true);
        if (playTime > -1 && right && left) {
            // Half the remaining time, turned from milliseconds into seconds, since each mask
            // covers half of the ring. With a playTime of 20000 and 400 elapsed, d is 9.8 for each
            // half. A time already used up gives 0 instead of a negative duration.
            const double d = std::max(0.0, (playTime - elapsed) / 2000);
            std::weak_ptr<pf::DisplayObject> weakLeft = left;
            playTimeTween1 = pf::Tween::to(*right, d, {{"rotation", 180}},
                                           {.ease = pf::Ease::linear,
                                            .onStart =
                                                [weakLeft] {
                                                    if (auto l = weakLeft.lock()) l->setRotation(180);
                                                },
                                            .owner = owner()});
            // The left half waits for d, so it starts as the right one ends, and stops just short
            // of 360, which is the same angle as 0.
            playTimeTween2 = pf::Tween::to(*left, d, {{"rotation", 359.99}},
                                           {.delay = d, .ease = pf::Ease::linear, .owner = owner()});
        } else {
            playTimeTween1 = pf::Tween::delayedCall(1, [] {}, {.owner = owner()});
        }
    });
}

void MauMauGameScreen::stopTimers() {
    // Goes through pointers to the members, so that the handles themselves are emptied and a
    // second call finds nothing to kill.
    for (auto* t : {&playTimeTween1, &playTimeTween2}) {
        if (*t) (*t)->kill();
        t->reset();
    }
}

void MauMauGameScreen::hideAllTimers() {
    for (const auto& seat : directions) hide("current_player_" + TableText::lowerKey(seat));
}

// ---------------------------------------------------------------------- the chosen suit

void MauMauGameScreen::showChosenSuit(const std::string& suit) {
    if (showingSuitButtons) endAnimationJ();
    chosenSuit = suit;
    // "z" is stored as the chosen suit but leaves the badge as it stands; other values that are no
    // suit hide it below.
    if (suit == "z") return;
    queueStep(SWITCH_STEP_S, [this, suit] {
        auto badge = clip("chosenSuit");
        if (!badge) return;
        if (!MauMauCard::isSuit(suit)) {
            badge->setVisible(false);
            return;
        }
        badge->setVisible(true);
        badge->gotoAndStop(1);
        if (auto naipe = badge->getChild<pf::MovieClip>("naipe")) naipe->gotoAndStop(suit);
        badge->gotoAndPlay("in");
    });
}

}  // namespace zt
