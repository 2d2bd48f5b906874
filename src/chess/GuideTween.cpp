/*
 * Moves clips onto invisible-in-code guides by copying the guide's placement into a tween. seatsIn
 * applies the same move to both avatars and returns the animations it started.
 */
#include "chess/GuideTween.h"

#include "graphics/table/GameScreen.h"
#include "platform/tween/Tween.h"

namespace zt {

pf::AnimationPtr GuideTween::to(GameScreen& table, pf::DisplayObject& o, const pf::DisplayObject& guide,
                                std::function<void()> done) {
    // The guide's values are read now, so moving the guide later does not redirect a running
    // tween.
    return pf::Tween::to(o, 1,
                         {{"x", guide.x()},
                          {"y", guide.y()},
                          {"rotation", guide.rotation()},
                          {"alpha", guide.alpha()},
                          {"scaleX", guide.scaleX()},
                          {"scaleY", guide.scaleY()}},
                         {.onComplete = std::move(done), .owner = table.owner()});
}

std::vector<pf::AnimationPtr> GuideTween::seatsIn(GameScreen& table, std::function<void()> southArrived) {
    std::vector<pf::AnimationPtr> arrivals;
    for (const std::string seat : {"north", "south"}) {
        auto avatar = table.getObj("avatar_hide_" + seat);
        auto guide = table.getObj("avatar_" + seat + "_in");
        // A seat lacking its avatar or guide is skipped: the result may hold fewer than two
        // animations, and without the south pair southArrived is never passed on.
        if (!avatar || !guide) continue;
        pf::Tween::killTweensOf(*avatar);
        arrivals.push_back(
            to(table, *avatar, *guide, seat == "south" ? southArrived : std::function<void()>{}));
    }
    return arrivals;
}

}  // namespace zt
