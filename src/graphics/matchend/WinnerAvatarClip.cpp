/*
 * Builds a ringed avatar with a glow and rays, and animates it from frame scripts. Every frame
 * runs the same drawing method, which derives the pose from the frame number alone. The last frame
 * also counts the loop and stops the clip after the fifth, so a new run must begin through
 * start().
 */
#include "graphics/matchend/WinnerAvatarClip.h"

#include <cmath>
#include <numbers>

#include "avatar/Avatar.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Shape.h"

namespace zt {

using namespace pf;

namespace {

constexpr double R = Avatar::RADIUS;
constexpr int RAYS = 12;

}  // namespace

WinnerAvatarClip::WinnerAvatarClip() {
    setName("avatarWinner");
    setTotalFrames(FRAMES);
    glow_ = std::make_shared<Sprite>();
    // The faint discs overlap, so the glow is densest inside R + 8 and thins out in steps to R +
    // 20.
    for (int i = 0; i < 4; ++i) {
        glow_->graphics().beginFill(ClipArt::GOLD, 0.09);
        glow_->graphics().drawCircle(0, 0, R + 8 + i * 4);
        glow_->graphics().endFill();
    }
    addChild(glow_);
    // Rays of light between two rings, turned a little on every frame.
    rays_ = std::make_shared<Sprite>();
    auto& g = rays_->graphics();
    for (int i = 0; i < RAYS; ++i) {
        // Rays stand 30 degrees apart; w is about 6.8 degrees to each side, so a base fills less
        // than half of its share.
        const double a = 2 * std::numbers::pi * i / RAYS, w = std::numbers::pi / RAYS / 2.2;
        g.beginFill(ClipArt::GOLD, 0.85);
        g.moveTo(std::cos(a - w) * (R + 6), std::sin(a - w) * (R + 6));
        g.lineTo(std::cos(a) * (R + 17), std::sin(a) * (R + 17));
        g.lineTo(std::cos(a + w) * (R + 6), std::sin(a + w) * (R + 6));
        g.lineTo(std::cos(a - w) * (R + 6), std::sin(a - w) * (R + 6));
        g.endFill();
    }
    addChild(rays_);
    auto ring = std::make_shared<Shape>();
    ring->graphics().lineStyle(5, ClipArt::GOLD);
    // The line reaches from R + 1.5 to R + 6.5 and covers the ray bases at R + 6.
    ring->graphics().drawCircle(0, 0, R + 4);
    addChild(ring);
    avatar_ = std::make_shared<Avatar>();
    avatar_->setName("avatar");
    avatar_->setMouseEnabled(false);
    avatar_->setMouseChildren(false);
    addChild(avatar_);
    setMouseChildren(false);
    for (int f = 1; f <= FRAMES; ++f) addFrameScript(f, [this, f] { drawFrame(f); });
    gotoAndStop(1);
}

void WinnerAvatarClip::start() {
    // Without this, a start after five loops would stop again at the end of its first pass.
    loops = 0;
    gotoAndPlay(1);
}

void WinnerAvatarClip::drawFrame(int frame) {
    // One turn of the rays per loop, so the loop joins without a jump; the glow breathes twice.
    rays_->setRotation(360.0 * (frame - 1) / FRAMES);
    // Runs between 0 and 1, giving an alpha of 0.55 to 1 and a scale of 0.96 to 1.04; frame 1
    // starts midway, at scale 1.
    const double breath = 0.5 + 0.5 * std::sin(4 * std::numbers::pi * (frame - 1) / FRAMES);
    glow_->setAlpha(0.55 + 0.45 * breath);
    glow_->setScaleX(0.96 + 0.08 * breath);
    glow_->setScaleY(0.96 + 0.08 * breath);
    if (frame != FRAMES) return;
    if (++loops >= LOOPS) stop();
}

}  // namespace zt
