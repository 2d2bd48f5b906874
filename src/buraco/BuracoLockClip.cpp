// The padlock of a locked pile, drawn as a body and a shackle that drops shut
// and rises open over the clip's frames.
#include "buraco/BuracoLockClip.h"

#include <array>

#include "platform/display/Sprite.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t kLockGold = 0xFFCE26;
constexpr uint32_t kDark = 0x5A4300;

}  // namespace

MovieClipPtr BuracoLockClip::make() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("tranca_lock");
    mc->setTotalFrames(FRAMES);
    auto shackle = std::make_shared<Sprite>();
    shackle->setName("shackle");
    auto& s = shackle->graphics();
    s.lineStyle(6, kDark);
    s.moveTo(-11, 0);
    s.lineTo(-11, -12);
    s.curveTo(-11, -24, 0, -24);
    s.curveTo(11, -24, 11, -12);
    s.lineTo(11, 0);
    auto body = std::make_shared<Sprite>();
    body->setName("body");
    auto& b = body->graphics();
    b.beginFill(kDark);
    b.drawRoundRect(-18, -4, 36, 30, 8);
    b.endFill();
    b.beginFill(kLockGold);
    b.drawRoundRect(-16, -2, 32, 26, 6);
    b.endFill();
    b.beginFill(kDark);
    b.drawCircle(0, 8, 4);
    b.drawRect(-1.5, 8, 3, 9);
    b.endFill();
    mc->placeChild(shackle);
    mc->placeChild(body);
    // The shackle's lift above the body: open (12) to shut (0) while locking, and back.
    const std::array<double, FRAMES> lift = {12, 10, 8, 6, 4, 2, 0, 0, 2, 4, 6, 8, 10, 12};
    for (int f = 1; f <= FRAMES; ++f) mc->setKeyframe(shackle.get(), f, {.y = -lift[f - 1]});
    mc->gotoAndStop(7);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace zt
