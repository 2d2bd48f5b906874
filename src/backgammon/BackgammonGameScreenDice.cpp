// The two dice: the roll-off, the throws and their animation, the use counters, the doubles message,
// throwing by tap or drag, and the dice of a restored match.
#include <memory>
#include <vector>

#include "backgammon/BackgammonGameScreen.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {
// Length of a short slide of a die, used as tween duration: 0.5 at gameSpeed 1 and 0.25 at every
// other setting.
double roundSpeed(int gameSpeed) {
    return gameSpeed == 1 ? 0.5 : 0.25;
}
}  // namespace

// Looks the clip up by name on each call, so nothing is cached. Callers test the result and skip a
// die that is not there.
BackgammonGameScreen::Clip BackgammonGameScreen::dice(int n) const {
    return getObjAs<pf::MovieClip>("dado" + std::to_string(n));
}

// Resting place of die n for three kinds of layout. "used" is measured from the centre reference
// and ignores side; "restore" puts the dice 100 apart on one line; any other kind, such as
// "prepared", gives the slanted pair waiting to be thrown. A missing reference clip counts as (0,
// 0). With the centre at (500, 300), used die 1 goes to (490, 325) and used die 2 to (510, 275).
pf::Point BackgammonGameScreen::diceSpot(const std::string& side, int n, const std::string& kind) const {
    if (kind == "used") {
        auto centre = getObj("dado_ref");
        const pf::Point c = centre ? pf::Point{centre->x(), centre->y()} : pf::Point{};
        return n == 1 ? pf::Point{c.x - 10, c.y + 25} : pf::Point{c.x + 10, c.y - 25};
    }
    auto ref = getObj("dado_ref_" + TableText::lowerKey(side));
    const pf::Point r = ref ? pf::Point{ref->x(), ref->y()} : pf::Point{};
    if (kind == "restore") return n == 1 ? pf::Point{r.x - 50, r.y} : pf::Point{r.x + 50, r.y};
    // On both sides die 2 stands 40 to the right of die 1 and 50 above it. The frame listener in
    // mouseDownHandlerDice keeps the same gap while dragging, so change the two together.
    if (side == "SOUTH") return n == 1 ? pf::Point{r.x - 15, r.y + 10} : pf::Point{r.x + 25, r.y - 40};
    return n == 1 ? pf::Point{r.x - 15, r.y + 40} : pf::Point{r.x + 25, r.y - 10};
}

// ---------------------------------------------------------------------- the roll-off

void BackgammonGameScreen::sweepstakePlayer(const std::string& pos) {
    // In the roll-off each colour throws one die: white has die 1, the other colour die 2.
    // diceClickedNoEvent and playerSweepstaked rely on the same pairing.
    const int n = getColorByPosition(pos) == "WHITE" ? 1 : 2;
    auto die = dice(n);
    auto ref = getObj("dado_ref_" + TableText::lowerKey(pos));
    if (!die || !ref) return;
    // The callbacks run later, when the screen may already be gone. Each one that uses the screen
    // tests this reference before it touches a member, and the tween is tied to the same owner.
    pf::OwnerRef alive = owner();
    animTimeline->append(pf::Tween::to(*die, roundSpeed(gameSpeed), {{"x", ref->x()}, {"y", ref->y()}},
                                       {.delay = 2,
                                        .onStart =
                                            [this, alive, die] {
                                                if (!alive.alive()) return;
                                                moveToTop(die);
                                                showPanel("backgammonSorteio");
                                            },
                                        .onComplete =
                                            [this, alive, die, pos] {
                                                // The die can be thrown only once it has arrived,
                                                // and only on the SOUTH side; the other side's die
                                                // is moved by rollDiceSweepstake.
                                                if (!alive.alive() || pos != "SOUTH") return;
                                                enableDice(die);
                                            },
                                        .owner = alive}));
}

// Serves both halves of a roll-off throw: the local throw, which passes -2 because its number is
// not known yet, and the result that comes in later. Any diceId other than 1 or 2 is ignored.
void BackgammonGameScreen::rollDiceSweepstake(int numberRolled, int diceId, const std::string& color,
                                              bool fromServer) {
    if (diceId != 1 && diceId != 2) return;
    (diceId == 1 ? rolledDice1 : rolledDice2) = numberRolled;
    const std::string side = getPositionByColor(color);
    if (fromServer && side == "SOUTH") {
        (diceId == 1 ? serverRolled1 : serverRolled2) = numberRolled;
        // The die is still in the air. The number stored just above is picked up by the landing
        // callback in animateDice, so a second animation must not start here.
        if (diceAnimationStarted) return;
        // The die has landed and waits under the loading icon, so its number is shown where it
        // lies: its own position is the start and the flight offset is zero.
        if (diceAnimationWaiting) {
            diceAnimationWaiting = false;
            hideLoadingIcon();
            auto die = dice(diceId);
            if (die)
                showDiceResult(numberRolled, side, die, false, diceId, true, {die->x(), die->y()}, {0, 0});
            return;
        }
    }
    // The -1 in place of a second value is what tells animateDice that this is a roll-off with a
    // single die.
    animateDice(side, diceId, numberRolled, -1);
}

// Brings the two roll-off dice together as the first throw of the match. The loser's die slides
// next to the winner's, which stays where it landed. This needs the landing positions that
// animateDice stored, so both roll-off throws must have been queued before.
void BackgammonGameScreen::playerSweepstaked(const std::string& pos) {
    const bool whiteWon = getColorByPosition(pos) == "WHITE";
    auto mover = dice(whiteWon ? 2 : 1);
    auto other = dice(whiteWon ? 1 : 2);
    auto centre = getObj("dado_ref");
    if (!mover || !other) return;
    // If white won and die 1 landed at x 400, die 2 slides to 480. If white lost and die 2 landed
    // at 400, die 1 slides to 320.
    const double x = whiteWon ? futureDicePositionX1 + 80 : futureDicePositionX2 - 80;
    auto moverUses = getObjAs<pf::MovieClip>(whiteWon ? "dice_uses_2" : "dice_uses_1");
    auto otherUses = getObjAs<pf::MovieClip>(whiteWon ? "dice_uses_1" : "dice_uses_2");
    const double usesY = (centre ? centre->y() : 0) + 21;
    if (moverUses) {
        // A use counter sits 24 to the right of its die and 21 below it; showDiceResult and
        // refreshDices use the same offsets.
        moverUses->setX(x + 24);
        moverUses->setY(usesY);
    }
    if (otherUses) otherUses->setY(usesY);
    pf::OwnerRef alive = owner();
    auto slide = pf::Tween::to(*mover, roundSpeed(gameSpeed), {{"x", x}},
                               {.delay = 0.5,
                                .onStart =
                                    [this, alive, mover, pos] {
                                        if (!alive.alive()) return;
                                        showPanel(pos == "SOUTH" ? "youFirst" : "oppFirst");
                                        // Cleared when the slide starts, not when it is queued, so
                                        // roll-off steps still ahead of it on the timeline see the
                                        // roll-off as running. From here on enableDice adds the
                                        // tap listener and showDiceResult suggests pieces.
                                        playersOnSweepstake = 0;
                                        moveToTop(mover);
                                    },
                                .onComplete =
                                    [this, alive, pos, other, moverUses, otherUses] {
                                        if (!alive.alive()) return;
                                        if (pos == "SOUTH") {
                                            turns().myTurn = true;
                                            suggestPiece();
                                        }
                                        for (const auto& uses : {moverUses, otherUses})
                                            if (uses) {
                                                moveToTop(uses);
                                                uses->gotoAndPlay("in1");
                                                uses->setVisible(true);
                                            }
                                        // Read at the end of the slide, because the other die's
                                        // own throw may still be on the timeline when this method
                                        // is called and its x would be the old one.
                                        if (otherUses) otherUses->setX(other->x() + 24);
                                    },
                                .owner = alive});
    auto hide = pf::Tween::delayedCall(3,
                                       [this, alive] {
                                           if (!alive.alive()) return;
                                           if (sorteioMsg) sorteioMsg->setVisible(false);
                                       },
                                       {.owner = alive});
    animTimeline->appendMultiple({slide, hide});
    // Set at once, not in a callback. While it is true, diceClickedNoEvent takes its roll-off
    // branch even when playersOnSweepstake is 0.
    afterSweepstake = true;
}

// ---------------------------------------------------------------------- a turn's dice

void BackgammonGameScreen::prepareDicesForPlay(const std::string& position) {
    pf::OwnerRef alive = owner();
    for (int n = 1; n <= 2; ++n) {
        auto die = dice(n);
        if (!die) continue;
        const pf::Point spot = diceSpot(position, n, "prepared");
        // These tweens are not appended to animTimeline, so they do not wait for steps queued
        // there, and both dice move together.
        pf::Tween::to(*die, roundSpeed(gameSpeed), {{"x", spot.x}, {"y", spot.y}},
                      {.onStart =
                           [this, alive, die] {
                               if (!alive.alive()) return;
                               moveToTop(die);
                               // The counters belong to the previous throw, so both are hidden as
                               // soon as a die starts back to its waiting place.
                               for (const char* uses : {"dice_uses_1", "dice_uses_2"})
                                   if (auto u = getObj(uses)) u->setVisible(false);
                           },
                       .onComplete =
                           [this, alive, die, position] {
                               // SOUTH gets throwable dice only if a captured piece could enter
                               // the board; otherwise the dice lie at their place without
                               // listeners or glow.
                               if (!alive.alive() || position != "SOUTH" || !southHasPossibleMovements())
                                   return;
                               enableDice(die);
                               moveToTop(die);
                           },
                       .owner = alive});
    }
}

bool BackgammonGameScreen::southHasPossibleMovements() const {
    const int bar = getCaptureTileByPosition("SOUTH");
    // Only captured pieces can block the throw here. With none on the bar the answer is true,
    // without a look at the rest of the board.
    if (piecesOnBoard[static_cast<size_t>(bar)].empty()) return true;
    const bool down = bar == 25;
    for (int i = 0; i < 6; ++i) {
        // The six entry columns depend on which bar is SOUTH's: with bar 25 they run from 24 down
        // to 19, otherwise from 1 up to 6.
        const int column = down ? 24 - i : 1 + i;
        if (piecesOnBoard[static_cast<size_t>(column)].size() < 2) return true;
    }
    return false;
}

// ---------------------------------------------------------------------- throwing by touch

void BackgammonGameScreen::enableDice(const Clip& die) {
    if (!die) return;
    // Old listeners go first, since this method is called again for the same die each turn and one
    // tap would otherwise be handled several times.
    disableDice(die);
    die->setVisible(true);
    die->setMouseEnabled(true);
    die->setMouseChildren(false);
    pf::OwnerRef alive = owner();
    die->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN,
        [this, alive](pf::MouseEvent& e) {
            if (alive.alive()) mouseDownHandlerDice(e);
        },
        alive);
    // A release with the pointer off the die must end the drag too, or the die would stay stuck to
    // the pointer.
    for (const char* type : {pf::MouseEvent::MOUSE_UP, pf::MouseEvent::RELEASE_OUTSIDE})
        die->on<pf::MouseEvent>(
            type,
            [this, alive](pf::MouseEvent& e) {
                if (alive.alive()) mouseUpHandlerDice(e);
            },
            alive);
    // The choice is made when the die is enabled, not when it is tapped, so playersOnSweepstake
    // must be up to date before this call. During a roll-off a tap does not reach diceClicked.
    if (playersOnSweepstake == 0)
        die->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK,
            [this, alive](pf::MouseEvent&) {
                if (alive.alive()) diceClicked();
            },
            alive);
    if (auto glow = std::dynamic_pointer_cast<pf::MovieClip>(die->getChildByName("highlight"))) {
        glow->gotoAndPlay(1);
        glow->setVisible(true);
    }
}

// Removes every listener of these four types from the die, whoever added it, so unrelated handlers
// of the same types cannot be kept on a die.
void BackgammonGameScreen::disableDice(const Clip& die) {
    if (!die) return;
    for (const char* type : {pf::MouseEvent::MOUSE_DOWN, pf::MouseEvent::MOUSE_UP,
                             pf::MouseEvent::RELEASE_OUTSIDE, pf::MouseEvent::CLICK})
        die->removeEventListeners(type);
    die->setMouseEnabled(false);
    // The glow says the die may be thrown: it goes with that.
    if (auto glow = std::dynamic_pointer_cast<pf::MovieClip>(die->getChildByName("highlight"))) {
        glow->stop();
        glow->setVisible(false);
    }
}

void BackgammonGameScreen::mouseDownHandlerDice(pf::MouseEvent& e) {
    auto* object = dynamic_cast<pf::DisplayObject*>(e.currentTarget());
    // The event gives a plain pointer; movingDice needs shared ownership so that the die lives as
    // long as the drag refers to it.
    auto die = object ? std::dynamic_pointer_cast<pf::MovieClip>(object->shared_from_this()) : nullptr;
    if (!die) return;
    movingDice = die;
    hideErrorMessage();
    for (int n = 1; n <= 2; ++n) moveToTop(dice(n));
    const double w = getStage() ? getStage()->stageWidth() : 1137,
                 h = getStage() ? getStage()->stageHeight() : 640;
    // The drag area reaches half a stage beyond each edge. At 1137 by 640 that is x from -568.5 to
    // 1705.5 and y from -320 to 960.
    die->startDrag(false, pf::Rectangle(-w / 2, -h / 2, 2 * w, 2 * h));
    // Arms the throw: diceClickedNoEvent does nothing unless this flag is set.
    startedDraggingDice = true;
    // A roll-off throws one die, so there is no second die to pull along.
    if (playersOnSweepstake != 0) return;
    if (auto* stage = getStage()) {
        // A second press without a release in between would otherwise leave the first frame
        // listener on the stage with its id lost.
        if (diceFrame_) stage->removeEventListener(diceFrame_);
        pf::OwnerRef alive = owner();
        diceFrame_ = stage->addEventListener(
            pf::Event::ENTER_FRAME,
            [this, alive](pf::Event&) {
                if (!alive.alive() || !movingDice) return;
                // The other die follows the dragged one.
                const bool first = movingDice == dice(1);
                if (auto follower = dice(first ? 2 : 1)) {
                    // With die 1 dragged to (300, 400), die 2 goes to (340, 350). Dragging die 2
                    // applies the same gap the other way round.
                    follower->setX(movingDice->x() + (first ? 40 : -40));
                    follower->setY(movingDice->y() + (first ? -50 : 50));
                }
            },
            alive);
    }
}

void BackgammonGameScreen::mouseUpHandlerDice(pf::MouseEvent&) {
    // Letting go ends only the drag. startedDraggingDice stays set, so a throw can still follow
    // through diceClicked or diceClickedNoEvent.
    stopDiceFollowing();
}

// Also called by animateDice when no drag may be running, so each step first checks that there is
// something to stop. Clearing the id keeps a later call from removing a listener twice.
void BackgammonGameScreen::stopDiceFollowing() {
    if (movingDice) movingDice->stopDrag();
    movingDice.reset();
    if (auto* stage = getStage(); stage && diceFrame_) stage->removeEventListener(diceFrame_);
    diceFrame_ = 0;
}

void BackgammonGameScreen::diceClickedNoEvent() {
    // Clearing the flag on the next line makes each press good for one throw at most.
    if (!startedDraggingDice) return;
    startedDraggingDice = false;
    // Numbers left from the last throw would be taken by the landing callback as the result of
    // this one.
    serverRolled1 = serverRolled2 = 0;
    if (playersOnSweepstake == 0 && !afterSweepstake) {
        // -2 stands for a number not known yet. The animation starts before the throw is
        // propagated, so a result for it finds diceAnimationStarted already set and is stored for
        // the landing.
        rollBothDices(-2, -2, myColor, false);
        propagateMethod("rollDices");
    } else {
        rollDiceSweepstake(-2, myColor == "WHITE" ? 1 : 2, myColor, false);
        propagateMethod("rollSweepstakeDice");
    }
}

void BackgammonGameScreen::diceClicked() {
    if (diceAnimationStarted) return;
    // A tap counts as a very short drag: the flag must be set or the call below would return at
    // once.
    startedDraggingDice = true;
    diceClickedNoEvent();
}

// ---------------------------------------------------------------------- throws

void BackgammonGameScreen::rollBothDices(int numberRolled1, int numberRolled2, const std::string& color,
                                         bool fromServer) {
    hideLoadingIcon();
    const std::string side = getPositionByColor(color);
    rolledDice1 = numberRolled1;
    rolledDice2 = numberRolled2;
    // A new throw has every use left, whatever a restore said of the dice before it.
    usedDice1 = usedDice2 = halfUsedDice1 = halfUsedDice2 = false;
    // The other side's throw arrives with its numbers and a local throw with -2; both simply start
    // the animation. Only a server result for SOUTH has to be matched with a throw that may
    // already be under way.
    if (!(fromServer && side == "SOUTH")) {
        animateDice(side, 1, numberRolled1, numberRolled2);
        return;
    }
    // Stored before the state is checked. If the dice are still flying nothing else happens here,
    // and the landing callback in animateDice reads these fields.
    serverRolled1 = numberRolled1;
    serverRolled2 = numberRolled2;
    if (!diceAnimationStarted) {
        if (diceAnimationWaiting) {
            diceAnimationWaiting = false;
            const bool doubles = numberRolled1 == numberRolled2;
            for (int n = 1; n <= 2; ++n)
                if (auto die = dice(n))
                    showDiceResult(n == 1 ? numberRolled1 : numberRolled2, side, die, doubles, n, false,
                                   {die->x(), die->y()}, {0, 0});
        } else {
            // No local throw is flying or waiting, so the result plays the whole animation itself,
            // with its numbers known from the start.
            animateDice(side, 1, numberRolled1, numberRolled2);
        }
    }
    // refreshDices sets this flag for a loaded match. The first SOUTH result after it selects the
    // suggested piece, once.
    if (loaded) {
        loaded = false;
        if (auto piece = getSuggestedPieceForSelection()) selectPiece(piece);
    }
}

double BackgammonGameScreen::getRandomDiceVariation(const std::string& side, int index, bool sweepstake) {
    const bool south = side == "SOUTH";
    if (sweepstake) {
        const double span = south ? 100 : 180;
        // Only the roll-off has a random landing. For a random value of 0.5 the offset is -10 for
        // SOUTH and 30 for NORTH, cut to a whole number.
        return static_cast<int>(-60 + random_.getNext() * span);
    }
    const bool land = isLandscapeGame();
    // Normal throws land at fixed offsets, mirrored between the sides. animateDice adds another
    // 200 to the second die.
    if (index == 1) return south ? (land ? -120 : -80) : (land ? 120 : 80);
    return south ? (land ? 80 : 120) : (land ? -80 : -120);
}

// Builds the whole throw as one group of steps and appends it to animTimeline. For each die these
// are the rolling clip with its sound, the flight, and a landing check that shows the number or
// starts waiting for it. A value2 of -1 means a roll-off with only die index; otherwise both dice
// are thrown.
void BackgammonGameScreen::animateDice(const std::string& side, int index, int value1, int value2) {
    // A die still held by the pointer would be pulled back to it on each move and spoil the
    // flight.
    for (int n = 1; n <= 2; ++n)
        if (auto die = dice(n)) die->stopDrag();
    stopDiceFollowing();
    diceAnimationStarted = true;
    const bool sweepstake = value2 == -1;
    const double sideDelay = side == "NORTH" ? 0.7 : 0;
    const std::vector<int> order = sweepstake ? std::vector<int>{index} : std::vector<int>{1, 2};
    auto ref = getObj("dado_ref_" + TableText::lowerKey(side));
    const pf::Point refP = ref ? pf::Point{ref->x(), ref->y()} : pf::Point{};
    pf::OwnerRef alive = owner();
    std::vector<pf::AnimationPtr> items;
    for (size_t i = 0; i < order.size(); ++i) {
        const int n = order[i];
        auto die = dice(n);
        if (!die) continue;
        // The second die leaves 0.2 after the first, and NORTH throws start 0.7 later. With a
        // flight of 0.8, SOUTH's dice land at 0.9 and 1.1, NORTH's at 1.6 and 1.8.
        const double t = (i == 0 ? 0.1 : 0.3) + sideDelay;
        disableDice(die);
        startedDraggingDice = false;
        items.push_back(pf::Tween::delayedCall(t + 0.1,
                                               [this, alive, die] {
                                                   if (!alive.alive()) return;
                                                   die->gotoAndPlay("animation");
                                                   playDadoSound();
                                               },
                                               {.owner = alive}));
        pf::Point start{die->x(), die->y()};
        // SOUTH's dice fly from where the player left them; NORTH's start from a fixed place,
        // whatever their clips' current position.
        if (side == "NORTH") start = sweepstake ? refP : diceSpot("NORTH", n, "prepared");
        double offset = getRandomDiceVariation(side, n, sweepstake);
        // In landscape with the SOUTH reference at x 500, die 1 lands at 500 - 120 = 380 and die 2
        // at 500 + 80 + 200 = 780.
        if (!sweepstake && i == 1) offset += side == "NORTH" ? -200 : 200;
        const pf::Point landing{refP.x + offset, refP.y};
        (n == 1 ? futureDicePositionX1 : futureDicePositionX2) = landing.x;
        const pf::Point flight{landing.x - start.x, landing.y - start.y};
        // The update callback needs the progress of the tween it belongs to, which does not exist
        // yet. The box is filled after creation, and it holds a weak pointer because a strong one
        // would make the tween keep itself alive.
        auto tween = std::make_shared<std::weak_ptr<pf::Tween>>();
        // The position is set in onUpdate from start and flight, not by tweened properties, so the
        // path does not depend on where the clip is when the step begins.
        auto fly = pf::Tween::to(*die, 0.8, {{"alpha", 1}},
                                 {.delay = t,
                                  .ease = pf::Ease::linear,
                                  .onStart =
                                      [this, alive, die, start, i] {
                                          if (!alive.alive()) return;
                                          die->setX(start.x);
                                          die->setY(start.y);
                                          die->setVisible(true);
                                          if (i == 0) moveToTop(die);
                                      },
                                  .onUpdate =
                                      [die, tween, start, flight] {
                                          if (auto self = tween->lock()) {
                                              die->setX(start.x + flight.x * self->progress());
                                              die->setY(start.y + flight.y * self->progress());
                                          }
                                      },
                                  .owner = alive});
        *tween = fly;
        items.push_back(fly);
        items.push_back(pf::Tween::delayedCall(
            t + 0.8,
            [this, alive, die, n, side, value1, value2, sweepstake, start, flight, i] {
                if (!alive.alive()) return;
                const int stored = n == 1 ? serverRolled1 : serverRolled2;
                const int passed = i == 0 ? value1 : value2;
                // A local throw passes -2, so its number must come from the stored server result.
                // If that has not arrived the value stays negative and the die goes into waiting
                // below.
                const int value = stored > 0 ? stored : passed;
                // The tests for above zero keep two unknown numbers, -2 and -2, or two empty
                // server fields from counting as doubles.
                const bool doubles =
                    (value1 == value2 && value1 > 0) || (serverRolled1 == serverRolled2 && serverRolled1 > 0);
                diceAnimationStarted = false;
                if (value >= 0) {
                    showDiceResult(value, side, die, doubles && !sweepstake, n, sweepstake, start, flight);
                    return;
                }
                // From here rollBothDices or rollDiceSweepstake finishes the throw when the number
                // comes in.
                diceAnimationWaiting = true;
                if (sweepstake) {
                    // In a normal throw the icon appears only after the second die has landed,
                    // halfway between the two: for 380 and 780 at x 580.
                    showLoadingIcon(nullptr, die->x(), die->y());
                } else if (i == 1) {
                    auto first = dice(1);
                    showLoadingIcon(nullptr, first ? (first->x() + die->x()) / 2 : die->x(), die->y());
                }
            },
            {.owner = alive}));
        // -2 and -2 also pass this test, so a local throw queues the hiding of the doubles message
        // before its numbers are known. It runs about two seconds after the second landing.
        if (side == "SOUTH" && i == 1 && value1 == value2)
            if (auto message = getObj("equal_dice_message"))
                items.push_back(pf::Tween::to(*message, 0.3,
                                              {{"scale", 0}, {"alpha", 0}, {"x", 104.75}, {"y", 316}},
                                              {.delay = t + 3, .owner = alive}));
    }
    animTimeline->appendMultiple(items);
}

void BackgammonGameScreen::showDiceResult(int value, const std::string& side, const Clip& die, bool doubles,
                                          int index, bool sweepstake, pf::Point start, pf::Point offset) {
    // Any other value leaves the die on its current frame.
    if (value >= 1 && value <= 6) die->gotoAndStop("d" + std::to_string(value));
    hideLoadingIcon();
    if (side == "SOUTH" && playersOnSweepstake == 0) suggestPiece();
    if (sweepstake) return;
    if (auto uses = getObjAs<pf::MovieClip>("dice_uses_" + std::to_string(index))) {
        // Start plus offset is the landing point. Callers whose die already lies still pass its
        // position and a zero offset.
        uses->setX(start.x + offset.x + 24);
        uses->setY(start.y + offset.y + 21);
        uses->setVisible(true);
        // With doubles each die counts for two moves, so its counter opens with two uses instead
        // of one.
        uses->gotoAndPlay(doubles ? "in2" : "in1");
        moveToTop(uses);
    }
    bool targetShown = false;
    for (int n = 1; n <= 4; ++n)
        for (const char* kind : {"highlight", "captura"})
            if (auto m = getObj(kind + std::to_string(n)); m && m->visible()) targetShown = true;
    // The doubles message needs a visible target marker, so it does not appear when no move is on
    // show. Waiting for die 2 makes it appear once per throw, after both dice are down.
    if (!(targetShown && doubles && side == "SOUTH" && index == 2)) return;
    auto message = getObjAs<pf::MovieClip>("equal_dice_message");
    if (!message) return;
    for (const char* small : {"dadinho1", "dadinho2"})
        if (auto d = std::dynamic_pointer_cast<pf::MovieClip>(message->getChildByName(small)))
            d->gotoAndStop(value);
    const std::string locale = ResourceBundle::getLocaleFrame();
    // A text without a label for the current language stays on the frame it has.
    for (const char* text : {"texto1", "texto2"})
        if (auto t = std::dynamic_pointer_cast<pf::MovieClip>(message->getChildByName(text));
            t && t->frameOfLabel(locale) > 0)
            t->gotoAndStop(locale);
    message->gotoAndPlay(2);
    message->setX(isLandscapeGame() ? 8 : 234);
    message->setY(isLandscapeGame() ? 186 : 5);
    moveToTop(message);
    // animateDice shrinks and fades this same clip to zero, so both values must be restored before
    // it is shown again.
    message->setScale(1);
    message->setAlpha(1);
    message->setVisible(true);
    playSound("andarMais");
}

void BackgammonGameScreen::playDadoSound() {
    // One missing when the table was built plays nothing, and the player then mutes every sound for
    // a second.
    const auto pick = static_cast<size_t>(random_.nextIndex(3));
    SoundMananger::playSound(pick < dadoSounds.size() ? dadoSounds[pick] : nullptr);
}

// ---------------------------------------------------------------------- the dice of a restored match

void BackgammonGameScreen::refreshDices(bool thrownDices, int diceValue1, int diceValue2, bool halfUsed1,
                                        bool halfUsed2, bool used1, bool used2,
                                        const std::string& currentColor, bool load) {
    rolledDice1 = diceValue1;
    rolledDice2 = diceValue2;
    halfUsedDice1 = halfUsed1;
    halfUsedDice2 = halfUsed2;
    usedDice1 = used1;
    usedDice2 = used2;
    for (int n = 1; n <= 2; ++n) {
        const int v = n == 1 ? diceValue1 : diceValue2;
        // The faces are set even when the dice have not been thrown; values outside 1 to 6 change
        // nothing.
        if (auto die = dice(n); die && v >= 1 && v <= 6) die->gotoAndStop("d" + std::to_string(v));
    }
    const std::string side = getPositionByColor(currentColor);
    if (thrownDices) {
        const bool doubles = diceValue1 == diceValue2;
        for (int n = 1; n <= 2; ++n) {
            auto die = dice(n);
            if (!die) continue;
            const bool used = n == 1 ? used1 : used2;
            // A used die goes to the centre, where consumeDie would have sent it; an unused one
            // lies beside its owner's reference.
            const pf::Point spot = diceSpot(side, n, used ? "used" : "restore");
            die->setX(spot.x);
            die->setY(spot.y);
            if (auto uses = getObjAs<pf::MovieClip>("dice_uses_" + std::to_string(n))) {
                uses->setX(spot.x + 24);
                uses->setY(spot.y + 21);
                uses->setVisible(!used);
                // For 4 and 4 with die 1 half used, die 1 shows one use and die 2 shows two, so
                // three moves are left.
                if (!used) uses->gotoAndPlay(doubles && !(n == 1 ? halfUsed1 : halfUsed2) ? "in2" : "in1");
            }
        }
        if (auto piece = getSuggestedPieceForSelection()) selectPiece(piece);
    } else {
        for (int n = 1; n <= 2; ++n) {
            auto die = dice(n);
            if (!die) continue;
            const pf::Point spot = diceSpot(side, n, "prepared");
            die->setX(spot.x);
            die->setY(spot.y);
            if (side == "SOUTH") enableDice(die);
        }
    }
    if (load) {
        loaded = true;
        // The interface is raised first and the dice after it; the other way round it would cover
        // them.
        moveInterfaceToTop();
        for (int n = 1; n <= 2; ++n) moveToTop(dice(n));
    }
}

// If the turn has not been played, both dice go to SOUTH's waiting place and can be thrown.
// Otherwise they are only shown and raised where they are.
void BackgammonGameScreen::finishLoading(bool notPlayed) {
    for (int n = 1; n <= 2; ++n) {
        auto die = dice(n);
        if (!die) continue;
        if (notPlayed) {
            const pf::Point spot = diceSpot("SOUTH", n, "prepared");
            die->setX(spot.x);
            die->setY(spot.y);
            enableDice(die);
        }
        die->setVisible(true);
        moveToTop(die);
    }
}

// ---------------------------------------------------------------------- a die used by a move

void BackgammonGameScreen::consumeDie(int diceId, std::vector<pf::AnimationPtr>& steps, double delay) {
    // Marks one use of a die and adds the matching animation to steps. The flags change at once
    // while the steps play later, so code that runs right after the call already sees the die as
    // spent.
    if (diceId != 1 && diceId != 2) return;
    auto die = dice(diceId);
    auto uses = getObjAs<pf::MovieClip>("dice_uses_" + std::to_string(diceId));
    bool& used = diceId == 1 ? usedDice1 : usedDice2;
    bool& half = diceId == 1 ? halfUsedDice1 : halfUsedDice2;
    const double duration = gameSpeed == 1 ? 0.75 : 0.25;
    pf::OwnerRef alive = owner();
    // The first use of a die in doubles. For 3 and 3, the first call for die 1 sets only half and
    // the second falls through, marks it used and sends it to the centre. A throw without doubles
    // falls through on the first call.
    if (rolledDice1 == rolledDice2 && !half) {
        half = true;
        if (!die) return;
        // The die stays; its counter goes from two uses to one, in a step as long as a die's flight.
        steps.push_back(pf::Tween::to(*die, duration, {},
                                      {.delay = delay,
                                       .onStart =
                                           [alive, uses] {
                                               if (alive.alive() && uses) uses->gotoAndPlay("out2");
                                           },
                                       .owner = alive}));
        return;
    }
    used = true;
    half = true;
    if (!die) return;
    // The side is left empty because the "used" spots do not depend on it.
    const pf::Point spot = diceSpot("", diceId, "used");
    steps.push_back(pf::Tween::to(*die, duration, {{"x", spot.x}, {"y", spot.y}},
                                  {.delay = delay,
                                   .onStart =
                                       [this, alive, die, uses] {
                                           if (!alive.alive()) return;
                                           moveToTop(die);
                                           if (uses) uses->gotoAndPlay("out1");
                                       },
                                   .owner = alive}));
}

}  // namespace zt
