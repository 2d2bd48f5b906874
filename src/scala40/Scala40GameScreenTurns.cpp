// The turn passing from seat to seat on the Scala 40 table: what belonged to the last turn is reset, the
// seat in turn is shown by its light, its avatar and its points badge, the piles take the user's touches
// on the user's turn, and the count badges remind a user who has not drawn.
#include <algorithm>

#include "graphics/table/TableText.h"
#include "graphics/table/TableTurns.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Timer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/Scala40TurnRing.h"

namespace zt {

// The counts and flags change at once, while lights, badges and touches wait for the queued
// setCurrentPlayerTimeline. A seat holding 13 cards is counted here as 14.
void Scala40GameScreen::setCurrentPlayer(const std::string& position) {
    totalOfPlayerCards = static_cast<int>(getHandList(position).size()) + 1;
    // The flag stays as it was while the turn belongs to the round's first player and drops as
    // soon as another seat is named.
    if (position != firstPlayerOfTheRound) isFirstBuy = false;
    chooseSuitQueue.clear();
    // Every turn begins with a draw; only the turn a deal or a rebuild names keeps the deal's word.
    if (!dealNamesTurn_) buying = true;
    // The deal's word holds for one call: with the flag cleared here, the following turn starts
    // with a draw again.
    dealNamesTurn_ = false;
    // The seat is captured by value because the step runs after this call has returned, when the
    // caller's string may be gone.
    queue(0.1, [this, position] { setCurrentPlayerTimeline(position); });
}

void Scala40GameScreen::setCurrentPlayerTimeline(const std::string& position) {
    // An empty seat leaves everything as it is, previousPlayer included.
    if (position.empty()) return;
    // previousPlayer still names the seat that is losing the turn, so this test has to come before
    // it is overwritten below.
    if (previousPlayer == myPlayerPos)
        if (auto light = getObj("current_player_south")) pf::Tween::killTweensOf(*light);
    if (suitDialogVisible()) {
        closeSuitDialog();
        chooseSuitQueue.clear();
    }
    // The highlight has to come off before the reference is dropped, since the card is reached
    // through it.
    if (lastBoughtCard) lastBoughtCard->setHighlight5(false);
    lastBoughtCard.reset();
    // A negative index means that no meld is highlighted.
    if (currentHighlightMeldInd >= 0) removeCardHighlight(nullptr);
    // The old seat is copied before previousPlayer is overwritten, because the queued badge step
    // still needs it.
    const std::string before = previousPlayer;
    previousPlayer = position;
    GameScreen::setCurrentPlayer(position);
    // Every light goes at once; the new seat's fades in from the queue.
    for (const auto& seat : directions)
        if (auto light = getObj("current_player_" + TableText::lowerKey(seat))) light->setVisible(false);
    if (position == myPlayerPos)
        if (auto avatar = getObj("avatar_hide_south")) {
            // The avatar's own scale is read first, so the pulse ends at the size it started from:
            // a clip at 0.5 grows to 2 and returns to 0.5, taking 0.2 s each way.
            const double sx = avatar->scaleX(), sy = avatar->scaleY();
            animTimeline->append(
                pf::Tween::to(*avatar, 0.2, {{"scaleX", 2}, {"scaleY", 2}}, {.owner = owner()}));
            animTimeline->append(
                pf::Tween::to(*avatar, 0.2, {{"scaleX", sx}, {"scaleY", sy}}, {.owner = owner()}));
        }
    queue(0.1, [this, before, position] {
        // The old seat's badge goes back to its resting look before the new one is lit. A seat
        // that keeps the turn is drawn once, and a seat without recorded points shows 0 without
        // being added to playersPoints.
        if (!before.empty() && before != position)
            updatePointsBadge(before, playersPoints.count(before) ? playersPoints[before] : 0, false);
        updatePointsBadge(position, playersPoints.count(position) ? playersPoints[position] : 0, true);
    });
    // The button is looked up once for both branches: the user's turn shows it from the queue,
    // another seat's turn hides it at once.
    auto open = getObj("scala40_open");
    if (position == myPlayerPos) {
        // The deck's top card takes touches straight away, while the discard waits for the queued
        // step below and is left alone if it already takes them.
        if (auto top = topDeckCard()) {
            top->setVisible(true);
            enableCardToPlay(top, true);
        }
        queue(0.1, [this, open] {
            if (!discardList.empty() && !discardList.back()->mouseEnabled())
                enableCardToPlay(discardList.back(), true);
            if (open) open->setVisible(true);
            showTutorial();
            if (auto avatar = getObj("avatar_hide_south"))
                if (auto mini = getObj("avatar_mini_south")) {
                    // A pulse still running would overwrite the scale copied from the small
                    // avatar, so its tweens are stopped first.
                    pf::Tween::killTweensOf(*avatar);
                    avatar->setX(mini->x());
                    avatar->setY(mini->y());
                    avatar->setScaleX(mini->scaleX());
                    avatar->setScaleY(mini->scaleY());
                }
            // The number marks this turn's reminder. When the 4 s are over it starts only if
            // countSerial is unchanged, so a later turn of the user or a resetCountColor silences
            // it.
            const uint64_t serial = ++countSerial;
            pf::Tween::delayedCall(4,
                                   [this, serial] {
                                       if (serial == countSerial) changeCountColor(TWEEN_COLOR);
                                   },
                                   {.owner = owner()});
        });
    } else {
        // On another seat's turn the opening button is hidden and the top card of both piles stops
        // taking touches.
        if (open) open->setVisible(false);
        if (!deckList.empty()) disableCardToPlay(topDeckCard());
        if (!discardList.empty()) disableCardToPlay(discardList.back());
        // A guide not yet made may also appear while another seat plays; one already made waits
        // for the user's turn.
        if (enableTutorial && !tutorial_.created()) showTutorial();
    }
    updateScoreboardIndex();
}

// All four seats are cleared before one is lit, so a light left from the last turn cannot stay
// beside the new one. The user's light is not rewound here, as displayTimer does that.
void Scala40GameScreen::showScale40PlayTime(const std::string& position) {
    for (const char* seat : {"NORTH", "SOUTH", "WEST", "EAST"}) turns().removePlayerLight(seat);
    auto light = turns().getPlayerLight(position);
    if (!light) return;
    if (position != myPlayerPos) light->gotoAndStop(1);
    // The light starts fully transparent, so it does not flash at full strength before showLight
    // takes over.
    light->setAlpha(0);
    turns().showLight(light, position);
}

void Scala40GameScreen::displayTimer(int playTimeMillis, Handler) {
    auto light = turns().getPlayerLight(myPlayerPos);
    if (!light) return;
    light->gotoAndStop(1);
    auto bar = light->getChildByName("bar");
    if (!bar) return;
    pf::Tween::killTweensOf(*bar);
    // The bar is emptied now, not in the queued step, so that the last turn's fill is not seen
    // during the wait.
    bar->setScaleX(0);
    const double calledAt = static_cast<double>(pf::EventLoop::current().now());
    // The queued step holds a weak reference, so a waiting step does not keep the bar alive and
    // does nothing once it is gone.
    std::weak_ptr<pf::DisplayObject> weak = bar;
    // The bar fills over what is left of the play time once its step comes; a full bar only shows it.
    queue(0.1, [this, weak, calledAt, playTimeMillis] {
        auto b = weak.lock();
        if (!b) return;
        const double waited = static_cast<double>(pf::EventLoop::current().now()) - calledAt;
        // With 20000 ms to play and 500 ms spent in the queue, the fill takes 19.3 s, ending 0.2 s
        // before the time is up. A negative result is raised to 0 below and fills the bar at once.
        const double seconds = (playTimeMillis - waited) / 1000 - 0.2;
        // Grown by its scale, which takes it to its laid-out width of timerBarWidth.
        pf::Tween::to(*b, std::max(0.0, seconds), {{"scaleX", timerBarScaleX}},
                      {.ease = pf::Ease::linear, .owner = owner()});
    });
}

// The seat passed in is ignored: the light hidden is the user's. Its tweens are stopped before
// removal so that none goes on changing it.
void Scala40GameScreen::hidePlayTime(const std::string&) {
    auto light = turns().getPlayerLight(myPlayerPos);
    if (!light || !light->visible()) return;
    pf::Tween::killTweensOf(*light);
    turns().removePlayerLight(myPlayerPos);
}

// ---------------------------------------------------------------------- points badges

void Scala40GameScreen::updatePointsBadge(const std::string& seat, int points, bool current) {
    // The badge is found by the seat's lower-case name, so "SOUTH" leads to "south_points".
    auto badge = getObjAs<pf::MovieClip>(TableText::lowerKey(seat) + "_points");
    if (!badge) return;
    badge->setVisible(true);
    const bool east = TableText::lowerKey(seat) == "east";
    auto field = [&badge](const char* name) {
        return std::dynamic_pointer_cast<pf::TextField>(badge->getChildByName(name));
    };
    // East writes its points in "pointsLeft" and the other seats in "points"; the field not in use
    // is hidden.
    auto shown = field(east ? "pointsLeft" : "points");
    auto other = field(east ? "points" : "pointsLeft");
    if (shown) shown->setText(std::to_string(points));
    if (other) other->setVisible(false);
    if (shown) shown->setVisible(true);
    // The points colour the background of the seat in turn, under white text. A waiting seat rests
    // on frame 5 and has its text coloured by the points instead.
    badge->gotoAndStop(current ? colorFrame(points, maxPoints) : 5);
    const uint32_t colour = current ? 0xFFFFFF : colorFont(points, maxPoints);
    for (const auto& f : {shown, other})
        if (f) f->setTextColor(colour);
    if (east)
        if (auto shadow = std::dynamic_pointer_cast<pf::MovieClip>(badge->getChildByName("shadow")))
            shadow->gotoAndStop(2);
}

void Scala40GameScreen::showPointsBadge(const std::string& seat, int points) {
    auto badge = getObjAs<pf::MovieClip>(TableText::lowerKey(seat) + "_points");
    if (!badge) return;
    badge->setVisible(true);
    const bool east = TableText::lowerKey(seat) == "east";
    auto shown =
        std::dynamic_pointer_cast<pf::TextField>(badge->getChildByName(east ? "pointsLeft" : "points"));
    // A badge already showing these points keeps its look (the seat with the turn stays lit).
    const std::string before = shown ? shown->text() : "";
    // The text on the badge is the state compared: "35" with 35 points returns here, while "0" is
    // redrawn even when the points are still 0.
    if (before == std::to_string(points) && before != "0") return;
    updatePointsBadge(seat, points, false);
}

// ---------------------------------------------------------------------- count reminders

void Scala40GameScreen::blinkBadge(const std::string& name, uint32_t color, uint64_t serial,
                                   bool discardOnly) {
    // The blink is a chain: each half-second tween calls this method again with the other colour,
    // and these tests end it when the serial is outdated, the turn is over or, for the draw
    // reminder, the card has been drawn.
    if (serial != countSerial || !gameScreen || !isMyTurn()) return;
    if (!discardOnly && !buying) return;
    auto badge = getObj(name);
    if (!badge) return;
    const uint32_t next = color == TWEEN_COLOR ? DEFAULT_COLOR : TWEEN_COLOR;
    pf::Tween::to(*badge, 0.5, {{"tint", static_cast<double>(color)}},
                  {.onComplete = [this, name, next, serial,
                                  discardOnly] { blinkBadge(name, next, serial, discardOnly); },
                   .owner = owner()});
    // The discard badge blinks along while the hand is short of HAND_SIZE and the pile has a card.
    // Its tween has no completion step, because the chain above drives both badges.
    if (!discardOnly && southHandList.size() < static_cast<size_t>(HAND_SIZE) && !discardList.empty())
        if (auto discard = getObj("count_discard_back"))
            pf::Tween::to(*discard, 0.5, {{"tint", static_cast<double>(color)}}, {.owner = owner()});
}

void Scala40GameScreen::changeCountColor(uint32_t color) {
    blinkBadge("count_back", color, countSerial, false);
}

void Scala40GameScreen::changeDiscardCountColor(uint32_t color) {
    // The discard reminder needs exactly one selected card. Passing discardOnly as true lets it
    // blink after the draw, when buying is false.
    const bool single = std::count_if(southHandList.begin(), southHandList.end(),
                                      [](const CardPtr& c) { return c->selected(); }) == 1;
    if (single) blinkBadge("count_discard_back", color, countSerial, true);
}

void Scala40GameScreen::resetCountColor() {
    // Raising the serial breaks a chain or delayed start still pending; the tweens are then
    // stopped and the tint set back with a zero-length tween.
    ++countSerial;
    for (const char* name : {"count_back", "count_discard_back"})
        if (auto badge = getObj(name)) {
            pf::Tween::killTweensOf(*badge);
            pf::Tween::to(*badge, 0, {{"tint", static_cast<double>(DEFAULT_COLOR)}}, {.owner = owner()});
        }
}

// ---------------------------------------------------------------------- the other seats' turn rings

void Scala40GameScreen::currentPlayerStarted(const std::string& dir, const pf::MovieClipPtr& light) {
    // Step 0 draws the whole ring, so a turn opens with a full ring before the first tick cuts it
    // to a narrow arc.
    if (auto ring = std::dynamic_pointer_cast<Scala40TurnRing>(turns().otherPlayersLight))
        ring->setCurPieStep(0);
    GameScreen::currentPlayerStarted(dir, light);
}

void Scala40GameScreen::createOtherPlayersTimer() {
    auto ring = std::dynamic_pointer_cast<Scala40TurnRing>(turns().otherPlayersLight);
    if (!ring) {
        GameScreen::createOtherPlayersTimer();
        return;
    }
    // The ring fills in the default play time, whatever time the server gives the user.
    const double tick = 1000.0 / ring->pieMaxStep * getDefaultPlaytime();
    auto& timer = turns().otherPlayersLightTimer;
    // Assigning to the slot destroys the timer of an earlier turn, so two timers cannot drive the
    // ring together.
    timer = std::make_unique<pf::Timer>(tick, ring->pieMaxStep, owner());
    timer->addEventListener(
        pf::TimerEvent::TIMER, [this](pf::Event&) { playLightTime(); }, owner());
    // A training table's rings keep their step.
    if (!isTreino()) timer->start();
}

void Scala40GameScreen::playLightTime() {
    auto ring = std::dynamic_pointer_cast<Scala40TurnRing>(turns().otherPlayersLight);
    if (!ring) {
        GameScreen::playLightTime();
        return;
    }
    // The step rises to pieMaxStep and stays there; a tick that finds the ring full stops the
    // timer.
    if (ring->curPieStep() < ring->pieMaxStep) {
        ring->setCurPieStep(ring->curPieStep() + 1);
        return;
    }
    if (turns().otherPlayersLightTimer) turns().otherPlayersLightTimer->stop();
}

}  // namespace zt
