// The tweens every table moves its clips with, all on the table's queue or
// tied to its owner, and the raise of a clip to the top of its holder.
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableText.h"
#include "graphics/table/TableWaitingInternal.h"
#include "platform/tween/Ease.h"

namespace zt {

using detail::waiting::placeOf;

// Adding a clip again to the holder it is already in puts it last among the children, and so in
// front of them. A null clip, or one without a holder, is left alone.
void GameScreen::moveToTop(const pf::DisplayObjectPtr& obj) {
    if (obj && obj->parent()) obj->parent()->addChild(obj);
}

// Pairs each seat's "avatar_hide_" picture with its "avatar_game_" spot and collects one tween per
// pair, so the queue gets the moves as one group. A seat missing either clip is skipped and the
// others still move.
void GameScreen::moveAvatarsToGamePlaces(const std::vector<std::string>& seats, double duration, double delay,
                                         bool opaqueAtStart) {
    std::vector<pf::AnimationPtr> moves;
    for (const auto& seat : seats) {
        const std::string s = TableText::lowerKey(seat);
        auto picture = getObj("avatar_hide_" + s);
        auto spot = getObj("avatar_game_" + s);
        if (!picture || !spot) continue;
        // The old tweens stop now, although the new move may wait in the queue. Left running, they
        // would pull at the same position and scale.
        pf::Tween::killTweensOf(*picture);
        // The start callback can sit in the queue for long, so it holds the picture weakly and
        // does not keep it alive.
        std::weak_ptr<pf::DisplayObject> weak = picture;
        pf::TweenProps to = {
            {"x", spot->x()}, {"y", spot->y()}, {"scaleX", spot->scaleX()}, {"scaleY", spot->scaleY()}};
        // Without opaqueAtStart the picture fades in on the way; with it, the start callback sets
        // full alpha at once and alpha is not tweened.
        if (!opaqueAtStart) to.push_back({"alpha", 1});
        moves.push_back(pf::Tween::to(*picture, duration, to,
                                      {.delay = delay,
                                       .onStart =
                                           [weak, opaqueAtStart] {
                                               // The picture may be gone by the time the queue
                                               // reaches this move, and then there is nothing to
                                               // show.
                                               auto p = weak.lock();
                                               if (!p) return;
                                               p->setVisible(true);
                                               if (opaqueAtStart) p->setAlpha(1);
                                           },
                                       .owner = owner()}));
    }
    // With no pair found the queue is not touched.
    if (!moves.empty()) animTimeline->appendMultiple(moves);
}

// Takes its target by name and leaves the rest to goToObject. A name that finds no clip ends there
// without a tween, and neither callback runs.
void GameScreen::goTo(const pf::DisplayObjectPtr& object, const std::string& frameID, double duration,
                      double delay, TweenCallback started, TweenCallback completed) {
    goToObject(object, getObj(frameID), duration, delay, std::move(started), std::move(completed));
}

// The target's place is read now, not when the tween starts, so moving the target afterwards does
// not change where the object lands. With either clip null, completed is not called, so no needed
// follow-up step should depend on it alone.
void GameScreen::goToObject(const pf::DisplayObjectPtr& object, const pf::DisplayObjectPtr& to,
                            double duration, double delay, TweenCallback started, TweenCallback completed) {
    if (!object || !to) return;
    animTimeline->append(pf::Tween::to(*object, duration, placeOf(*to),
                                       {.delay = delay,
                                        .onStart = std::move(started),
                                        .onComplete = std::move(completed),
                                        .owner = owner()}));
}

// Builds the same tween as goToObject, but places it with insert instead of adding it behind the
// queue's last entry.
void GameScreen::goToObjectInsert(const pf::DisplayObjectPtr& object, const pf::DisplayObjectPtr& to,
                                  double duration, double delay, TweenCallback started,
                                  TweenCallback completed) {
    if (!object || !to) return;
    animTimeline->insert(pf::Tween::to(*object, duration, placeOf(*to),
                                       {.delay = delay,
                                        .onStart = std::move(started),
                                        .onComplete = std::move(completed),
                                        .owner = owner()}));
}

// Position comes from x and y, while rotation and scale come from the target. An alpha of -1 means
// the target's own alpha: for a target at 0.5, -1 ends at 0.5 and 0 ends invisible. Returns null,
// without calling back, when either clip is missing.
pf::TweenPtr GameScreen::goToPosition(const pf::DisplayObjectPtr& object, const pf::DisplayObjectPtr& to,
                                      double duration, double x, double y, double delay,
                                      TweenCallback started, TweenCallback completed, bool insert,
                                      double alpha) {
    if (!object || !to) return nullptr;
    auto tween = pf::Tween::to(*object, duration,
                               {{"x", x},
                                {"y", y},
                                {"rotation", to->rotation()},
                                {"scaleX", to->scaleX()},
                                {"scaleY", to->scaleY()},
                                {"alpha", alpha == -1 ? to->alpha() : alpha}},
                               {.delay = delay,
                                .ease = pf::Ease::cubicOut,
                                .onStart = std::move(started),
                                .onComplete = std::move(completed),
                                .owner = owner()});
    // The returned tween is already on the queue here, so a caller must not add it again.
    if (insert)
        animTimeline->insert(tween);
    else
        animTimeline->append(tween);
    return tween;
}

// Unlike goToPosition this leaves the tween off the queue, for the caller to place, and sets no
// ease. With relative set, x and y are not used and the target's own position is taken.
// addRotation is added to the target's angle: 90 with 15 ends at 105. The unnamed flag has no
// effect.
pf::TweenPtr GameScreen::createTween(const pf::DisplayObjectPtr& object, const pf::DisplayObjectPtr& to,
                                     double duration, double x, double y, double delay, TweenCallback started,
                                     TweenCallback completed, bool, bool relative, double alpha,
                                     double addRotation) {
    if (!object || !to) return nullptr;
    return pf::Tween::to(*object, duration,
                         {{"x", relative ? to->x() : x},
                          {"y", relative ? to->y() : y},
                          {"rotation", to->rotation() + addRotation},
                          {"scaleX", to->scaleX()},
                          {"scaleY", to->scaleY()},
                          {"alpha", alpha == -1 ? to->alpha() : alpha}},
                         {.delay = delay,
                          .onStart = std::move(started),
                          .onComplete = std::move(completed),
                          .owner = owner()});
}

}  // namespace zt
