// The points labels of the deadwood boxes on the rummy table: each counts its box, then the two meet.
// In Gin Rummy the smaller count cancels part of the larger, and the label that keeps points flies to
// the winner's points; in Chinchón each label flies to its own seat's points. Then the table clears.
#include <algorithm>
#include <cmath>

#include "cacheta/CachetaGameScreen.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/tween/Tween.h"

namespace zt {

// Drives the labels through a chain of callbacks in which each step starts the next. A label
// counts up in countLabel, and the one played with last set goes on to meetLabels.
// onCompletePointsConfrotationAnime then splits the work into one animeLabelDeduction per label,
// and exactly one of the two also starts the clearing of the table. The steps share the label's
// myPoints and animePos, which the tweens write by name. The count and flight callbacks hold the
// label weakly, so a label destroyed midway simply ends its chain.
void CachetaGameScreen::playLabelAnimation(const RummyDeadwoodLabelPtr& label, int points, int oppPoints,
                                           bool last) {
    // A knocker without deadwood shows no label (the Chinchón −10 aside).
    if (points == 0 && !last) {
        label->setVisible(false);
        return;
    }
    // The last label is shown and counted even at 0 points, because the end of its count is what
    // starts the meeting.
    label->setVisible(true);
    moveToTop(label);
    AnimationPlayer::play(label, 2, 19, 30);
    label->myPoints = 0;
    // A tween left from an earlier showing would go on writing to the label beside the new count.
    pf::Tween::killTweensOf(*label);
    countLabel(label, 17.0 / 30, 7.0 / 30, pf::Ease::quadOut, points,
               [this, points, oppPoints, last](const RummyDeadwoodLabelPtr& l) {
                   if (last) meetLabels(l, points, oppPoints);
               });
}

// Tweens myPoints from its present value to the target, so the same method counts up from 0 and
// later down from the full count. done runs only if the label still exists at the end.
void CachetaGameScreen::countLabel(const RummyDeadwoodLabelPtr& label, double duration, double delay,
                                   pf::EaseFunction ease, int to,
                                   std::function<void(const RummyDeadwoodLabelPtr&)> done) {
    std::weak_ptr<RummyDeadwoodLabel> weak = label;
    pf::Tween::to(*label, duration, {{"myPoints", to}},
                  {.delay = delay,
                   .ease = std::move(ease),
                   .onUpdate =
                       [this, weak] {
                           if (auto l = weak.lock()) updateDigits(l, static_cast<int>(l->myPoints));
                       },
                   .onComplete =
                       [this, weak, to, done = std::move(done)] {
                           auto l = weak.lock();
                           if (!l) return;
                           // The updates cut the tweened value down to a whole number, so the
                           // exact target is written once more before done runs.
                           l->myPoints = to;
                           updateDigits(l, to);
                           done(l);
                       },
                   .owner = owner()});
}

void CachetaGameScreen::meetLabels(const RummyDeadwoodLabelPtr& label, int points, int oppPoints) {
    std::weak_ptr<RummyDeadwoodLabel> weak = label;
    auto meet = [this, weak, points, oppPoints] {
        if (auto l = weak.lock()) onCompletePointsConfrotationAnime(points, oppPoints, l);
    };
    // In Gin Rummy both labels must exist, or nothing further starts. The other games have no
    // approach and only wait the same 23/30 of a second.
    if (isGinRummy()) {
        auto south = southDeadwoodBox_.label, north = northDeadwoodBox_.label;
        if (!south || !north) return;
        std::vector<pf::AnimationPtr> group;
        group.push_back(pf::Tween::to(*south, 6.0 / 30, {{"y", south->y() - 40 * south->scaleY()}},
                                      {.delay = 23.0 / 30, .ease = pf::Ease::quadIn, .owner = owner()}));
        // Both moves have the same delay and length, so hanging meet on this one alone runs it
        // once, when both labels have arrived.
        group.push_back(pf::Tween::to(
            *north, 6.0 / 30, {{"y", north->y() + 40 * north->scaleY()}},
            {.delay = 23.0 / 30, .ease = pf::Ease::quadIn, .onComplete = meet, .owner = owner()}));
        queueGroup(group);
    } else {
        queue(23.0 / 30, meet);
    }
}

void CachetaGameScreen::onCompletePointsConfrotationAnime(int points, int oppPoints,
                                                          const RummyDeadwoodLabelPtr& label) {
    // The other label is found by elimination: points belong to the label passed in, oppPoints to
    // this one.
    auto knockers = label == southDeadwoodBox_.label ? northDeadwoodBox_.label : southDeadwoodBox_.label;
    if (!knockers) return;
    constexpr int FIRST = 20, LAST = 94;
    const int p = points, q = oppPoints;
    if (p > q) {
        // The larger count plays only the share of the frames that the smaller one cancels. With
        // 30 against 12, 12/30 of 74 frames is 29, so it stops at frame 49 with 18 points left,
        // while the other label runs to frame 94 and 0.
        animeLabelDeduction(label, FIRST,
                            FIRST + static_cast<int>(static_cast<double>(q) / p * (LAST - FIRST)), p - q,
                            false);
        animeLabelDeduction(knockers, FIRST, LAST, 0, true);
    } else {
        // The check for 0 avoids a division by zero. With equal counts above 0 the range reaches
        // frame 94 and the points left are 0, so both labels are used up.
        const int end =
            q == 0 ? FIRST : FIRST + static_cast<int>(static_cast<double>(p) / q * (LAST - FIRST));
        animeLabelDeduction(knockers, FIRST, end, q - p, false);
        animeLabelDeduction(label, FIRST, LAST, 0, true);
    }
    // Even counts leave no label to carry the points over: they are shown once the labels are gone.
    if (p == q && isGinRummy())
        pf::Tween::delayedCall(0.5,
                               [this] {
                                   if (playersPoints) updatePoints(playersPoints, false, false);
                               },
                               {.owner = owner()});
}

void CachetaGameScreen::animeLabelDeduction(const RummyDeadwoodLabelPtr& label, int initFrame, int target,
                                            int targetPoints, bool lastAnime) {
    std::weak_ptr<RummyDeadwoodLabel> weak = label;
    const bool north = label == northDeadwoodBox_.label;
    // Reads playersPoints on arrival rather than now, so the label gives way to the latest points
    // stored by updatePoints.
    auto showPoints = [this, weak] {
        if (auto l = weak.lock()) l->setVisible(false);
        if (playersPoints) updatePoints(playersPoints, false, false);
    };
    if (isGinRummy()) {
        // The range takes half a second whatever its length.
        if (target > initFrame) AnimationPlayer::play(label, initFrame, target, (target - initFrame) * 2);
        countLabel(
            label, 11.0 / 30, 5.0 / 30, pf::Ease::linear, targetPoints,
            [this, weak, targetPoints, north, showPoints](const RummyDeadwoodLabelPtr& l) {
                if (targetPoints > 0) {
                    // The points left on a label go to the opposite seat, so north's label flies
                    // to south's points.
                    auto dest = getPointsClip(north ? "south" : "north");
                    if (!dest) return;
                    const pf::Point start{l->x(), l->y()};
                    // Used for both control points: the path leaves vertically and bends sideways
                    // towards the target's height.
                    const pf::Point control{l->x(), dest->y()};
                    l->animePos = 0;
                    pf::Tween::to(*l, 0.5, {{"animePos", 1}},
                                  {.delay = 25.0 / 30,
                                   .onUpdate =
                                       [this, weak, start, control, dest] {
                                           if (auto f = weak.lock())
                                               forceBezierCurve(*f, start, control, control, dest);
                                       },
                                   .onComplete = showPoints,
                                   .owner = owner()});
                    return;
                }
                // Moving by half the size while the scale falls to 0 makes the label shrink into
                // its middle instead of its corner.
                pf::Tween::to(
                    *l, 0.25,
                    {{"scaleX", 0},
                     {"scaleY", 0},
                     {"x", l->x() + l->width() / 2},
                     {"y", l->y() + l->height() / 2}},
                    {.ease = pf::Ease::quartIn, .onComplete = setInvisibleOnComplete(l), .owner = owner()});
            });
    } else {
        auto dest = getPointsClip(north ? "north" : "south");
        if (dest) {
            const pf::Point start{label->x(), label->y()};
            // The first control point lies 70% of the way to the target's height, straight above
            // or below the label. The second lies at the target's height, pushed sideways by 70%
            // of the height difference, with opposite signs for the two seats. From (300, 200) to
            // (100, 100), they are (300, 130) and, for south, (170, 100).
            const pf::Point first{label->x(), label->y() + 0.7 * (dest->y() - label->y())};
            const pf::Point second{
                dest->x() + 0.7 * (north ? dest->y() - label->y() : label->y() - dest->y()), dest->y()};
            label->animePos = 0;
            pf::Tween::to(*label, 11.0 / 30, {{"animePos", 1}},
                          {.ease = pf::Ease::quadOut,
                           .onUpdate =
                               [this, weak, start, first, second, dest] {
                                   if (auto l = weak.lock()) forceBezierCurve(*l, start, first, second, dest);
                               },
                           .onComplete = showPoints,
                           .owner = owner()});
        }
    }
    // The cards fade and the boxes close; the lists stay until the next deal.
    if (lastAnime) clearLists(isChinchon() ? 3 : 3.2);
}

// Cubic Bézier: t = 0 gives p0 and t = 1 gives p3, and halfway the four points weigh 1/8, 3/8, 3/8
// and 1/8.
pf::Point CachetaGameScreen::getBezierPoint(double t, pf::Point p0, pf::Point p1, pf::Point p2,
                                            pf::Point p3) {
    const double u = 1 - t;
    auto at = [&](double a, double b, double c, double d) {
        return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
    };
    return {at(p0.x, p1.x, p2.x, p3.x), at(p0.y, p1.y, p2.y, p3.y)};
}

// Called on each update of the animePos tween, which runs from 0 to 1 and serves as the curve's
// parameter.
void CachetaGameScreen::forceBezierCurve(pf::DisplayObject& obj, pf::Point startPoint,
                                         pf::Point controlPoint1, pf::Point controlPoint2,
                                         const pf::DisplayObjectPtr& dest) {
    double t = 0;
    obj.getNumber("animePos", t);
    // The target is read as it stands now: it may be moving too.
    const pf::Point at = getBezierPoint(t, startPoint, controlPoint1, controlPoint2, {dest->x(), dest->y()});
    obj.setX(at.x);
    obj.setY(at.y);
}

}  // namespace zt
