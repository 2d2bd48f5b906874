// The turn time on the rummy table: the bar of the seat whose turn it is slides from full to empty in
// the turn's time, the user's after their avatar has pulsed; the referee decides what a timed-out
// turn does.
#include "avatar/Avatar.h"
#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaGameScreen.h"
#include "graphics/table/TableText.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"

namespace zt {

void CachetaGameScreen::showPlayTime(int playTime) {
    if (lastCurrentPlayerAlreadyReceived.empty()) lastCurrentPlayerAlreadyReceived = currentPlayerPosition;
    if (!lastCurrentPlayerAlreadyReceived.empty())
        showNewPlayTimeCacheta(playTime, lastCurrentPlayerAlreadyReceived);
}

void CachetaGameScreen::showNewPlayTimeCacheta(int playTime, const std::string& position,
                                               bool forceSouthPlayTime) {
    // The user's seat, however the caller spells it, first has the avatar pulse.
    if (TableText::upperKey(position) == "SOUTH" && !forceSouthPlayTime) {
        auto light = getObj("current_player_south");
        if (!light || !light->visible()) {
            newCurrentPlayerAnim(getSeatAvatar(position), playTime, position);
            return;
        }
    }
    if (auto& running = turns().playTimeTween) {
        running->kill();
        running.reset();
    }
    if (!animTimeline) return;
    // The seat is lit and timed however the caller spells it, as the pulse above.
    queue(0.1, [this, playTime, position = TableText::upperKey(position)] {
        for (const auto& seat : directions)
            if (auto light = getObj("current_player_" + TableText::lowerKey(seat)))
                light->setVisible(seat == position);
        if (playTime <= 0) return;
        auto light = getObjAs<pf::DisplayObjectContainer>("current_player_" + TableText::lowerKey(position));
        auto bar = light ? std::dynamic_pointer_cast<pf::MovieClip>(light->getChildByName("bar")) : nullptr;
        if (!bar) return;
        const bool longBar = !Screen::isLandscape() && position == "SOUTH";
        bar->setX(longBar ? CachetaClips::LONG_BAR_FULL : CachetaClips::SHORT_BAR_FULL);
        const double empty = longBar ? CachetaClips::LONG_BAR_EMPTY : CachetaClips::SHORT_BAR_EMPTY;
        pf::TweenVars vars{.ease = pf::Ease::linear, .owner = owner()};
        if (position == "SOUTH") {
            bar->gotoAndStop(1);
            const double start = static_cast<double>(pf::EventLoop::current().now());
            std::weak_ptr<Avatar> avatar = getSeatAvatar(position);
            // The warning colours as the time runs out.
            vars.onUpdate = [this, start, playTime, avatar] {
                turns().onTimerUpdate(start, playTime, avatar.lock());
            };
        }
        turns().playTimeTween = pf::Tween::to(*bar, playTime / 1000.0, {{"x", empty}}, vars);
    });
}

void CachetaGameScreen::newCurrentPlayerAnim(const std::shared_ptr<Avatar>& avatar, int playTime,
                                             const std::string& pos, bool showTimer) {
    auto startBar = [this, playTime, pos, showTimer] {
        if (showTimer) showNewPlayTimeCacheta(playTime, pos, true);
    };
    if (!avatar || !animTimeline) {
        startBar();
        return;
    }
    const double restX = avatar->scaleX(), restY = avatar->scaleY();
    std::weak_ptr<Avatar> weak = avatar;
    animTimeline->append(pf::Tween::to(*avatar, 0.2, {{"scale", 2}},
                                       {.onComplete =
                                            [this, weak, restX, restY, startBar] {
                                                auto a = weak.lock();
                                                if (!a) return;
                                                pf::Tween::to(*a, 0.2, {{"scaleX", restX}, {"scaleY", restY}},
                                                              {.onComplete = startBar, .owner = owner()});
                                            },
                                        .owner = owner()}));
}

}  // namespace zt
