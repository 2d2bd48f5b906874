/*
 * Throws a single emoji clip up from an avatar. The code picks the clip's frame, chance picks how
 * far it rises and where across the avatar it starts, and the position is then kept inside the
 * design area. The parent is chosen next, and two tweens chained by callbacks lift the clip, fade
 * it and take it off the display list.
 */
#include "graphics/table/FloatingEmoji.h"

#include <cmath>

#include "graphics/screen/ScreenInternal.h"
#include "graphics/table/ChatVocabulary.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/tween/Tween.h"
#include "utils/Random.h"

namespace zt {

namespace {

// Exponential ease-out: p = 0.1 already gives 1 - 2^-1 = 0.5, half the way. At p = 1 the formula
// would stop at about 0.999, so the end is returned as exactly 1.
double emojiRiseEase(double p) {
    return p >= 1 ? 1 : 1 - std::pow(2, -10 * p);
}

}  // namespace

void FloatingEmoji::show(const std::string& code, const pf::DisplayObjectPtr& avatar,
                         pf::DisplayObjectContainer& container, bool anchorCentered, GameScreen* table) {
    auto emoji = ExternalMovieClipsLoader::getEmojiMovieClip();
    if (!emoji || !avatar) return;
    emoji->setVisible(false);
    emoji->setAlpha(0);
    // A code without a picture gives 0, and the clip then stays on the frame it was loaded with.
    const int frame = ChatVocabulary::emojiFrame(code);
    if (frame > 0 && frame <= emoji->totalFrames()) emoji->gotoAndStop(frame);

    // The platform's unseeded source: a seed replays a deal, not where emojis float.
    Random random(0);
    const double aw = avatar->width(), ah = avatar->height();
    double startY = std::trunc(avatar->y());
    if (!anchorCentered) startY = std::trunc(startY + ah / 2);
    const double rise = std::trunc(random.getNext() * ah + 25);
    // The emoji's middle falls somewhere within the avatar's width. With a centred avatar at 300,
    // 100 wide, an emoji 40 wide and a draw of 0.25, x is 300 + 25 - 50 - 20 = 255, so the middle
    // is at 275.
    double x = std::trunc(avatar->x() + random.getNext() * aw - aw / 2 - emoji->width() / 2);
    if (!anchorCentered) x = std::trunc(x + aw / 2);
    const double designW = Screen::isLandscape() ? 1137 : 640;
    if (x < 0)
        x = 0;
    else if (x + emoji->width() > designW)
        x = std::trunc(designW - emoji->width());
    // Moves the start down so that the rise ends at 0 and not above the top: start 60 with rise 90
    // becomes start 90.
    if (startY - rise < 0) startY = rise;

    auto* avatarParent = avatar->parent();
    pf::DisplayObjectContainer* parent = &container;
    if (table) {
        if (avatar->name().find("north") != std::string::npos || !avatarParent) {
            // Above the scoreboard, at the scale of the avatar's layer.
            if (avatarParent) {
                emoji->setScaleX(avatarParent->scaleX());
                emoji->setScaleY(avatarParent->scaleY());
            }
            parent = table;
        } else {
            parent = avatarParent;
        }
    }
    emoji->setX(x);
    emoji->setY(startY);
    parent->addChild(emoji);

    const double endY = emoji->y() - rise;
    // The callbacks hold the clip weakly, so they do nothing once it is gone.
    std::weak_ptr<pf::MovieClip> weak = emoji;
    const pf::OwnerRef owner = table ? table->owner().ref() : pf::OwnerRef{};
    pf::Tween::to(*emoji, 0.6, {{"y", endY}, {"alpha", 1}},
                  {.ease = emojiRiseEase,
                   .onStart =
                       [weak] {
                           if (auto e = weak.lock()) {
                               e->setVisible(true);
                               if (auto badge = e->getChildByName("vip2")) badge->setVisible(false);
                           }
                       },
                   .onComplete =
                       [weak, owner] {
                           auto e = weak.lock();
                           if (!e) return;
                           // Starts only when the rise is over: 0.6 s up, 0.5 s standing, 0.4 s
                           // fading.
                           pf::Tween::to(*e, 0.4, {{"alpha", 0}},
                                         {.delay = 0.5,
                                          .onComplete = [weak] { detail::screen::removeFromParent(weak.lock()); },
                                          .owner = owner});
                       },
                   .owner = owner});
}

}  // namespace zt
