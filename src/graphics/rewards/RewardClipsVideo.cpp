// The art of the floating free-coins button.
#include <cmath>
#include <numbers>

#include "graphics/rewards/RewardClips.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Shape.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

constexpr double VIDEO_BTN_R = 62;
// WatchVideo derives the ring's playing speed from this count: 60 frames over the default 12
// seconds make 5 frames a second.
constexpr int TIMER_FRAMES = 60;
constexpr uint32_t VIDEO_VIOLET = 0x7B4BD8;

/// The ring that empties over the countdown, one frame a step.
MovieClipPtr countdownRing() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("timer");
    mc->setTotalFrames(TIMER_FRAMES);
    for (int f = 1; f <= TIMER_FRAMES; ++f) {
        auto s = std::make_shared<Shape>();
        // Frame 1 shows the full ring and frame 60 still a sixtieth of it, so the ring is never
        // quite empty on the timeline.
        const double left = 1.0 - static_cast<double>(f - 1) / TIMER_FRAMES;
        // A quarter turn back from the x axis starts the arc at the top; with y pointing down,
        // growing angles run clockwise.
        const double from = -std::numbers::pi / 2;
        s->graphics().lineStyle(7, K::GOLD);
        // With a radius of 57 and a line of 7 the ring reaches to 60.5, staying within the face's
        // 62.
        ClipArt::arc(s->graphics(), 0, 0, VIDEO_BTN_R - 5, from, from + 2 * std::numbers::pi * left);
        mc->placeChild(s, f, f);
    }
    // The ring lies over the face, so it must let taps through.
    mc->setMouseEnabled(false);
    mc->gotoAndStop(1);
    return mc;
}

/// One look of the button: a round face with the play sign, a coin and the call to watch.
SpritePtr videoFace(const std::string& name, uint32_t color) {
    auto face = std::make_shared<Sprite>();
    face->setName(name);
    auto disc = std::make_shared<Shape>();
    // The darker disc is drawn first and 3 units lower, so only its bottom edge shows, as a rim
    // under the face.
    disc->graphics().beginFill(ClipArt::shade(color, 0.7));
    disc->graphics().drawCircle(0, 3, VIDEO_BTN_R);
    disc->graphics().endFill();
    disc->graphics().beginFill(color);
    disc->graphics().drawCircle(0, 0, VIDEO_BTN_R);
    disc->graphics().endFill();
    face->addChild(disc);
    auto play = ClipArt::playTriangle(30, 34);
    play->setX(-9);
    play->setY(-30);
    face->addChild(play);
    auto coin = ClipArt::coin(15);
    coin->setX(34);
    coin->setY(-36);
    face->addChild(coin);
    auto label = K::text("label", ResourceBundle::get("freeCoinsButton"), 17, K::WHITE, true, "center", 110);
    label->setX(-55);
    label->setY(16);
    label->setMouseEnabled(false);
    face->addChild(label);
    return face;
}

}  // namespace

// `playBtn` stays on all frames and `old` exists on frame 2 only, where both are present;
// WatchVideo chooses between them by visibility.
MovieClipPtr RewardClips::watchVideoButton() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("wbtn");
    mc->setTotalFrames(3);
    // The button's origin is its top left corner, the faces centred inside.
    constexpr double C = VIDEO_BTN_R + 4;
    auto playBtn = std::make_shared<MovieClip>();
    playBtn->setName("playBtn");
    playBtn->addChild(videoFace("newBtn", VIDEO_VIOLET));
    playBtn->addChild(countdownRing());
    mc->placeChild(playBtn, 1, -1);
    auto old = videoFace("old", K::GREEN);
    mc->placeChild(old, 2, 2);
    auto close = ClipArt::closeCross("close", 17);
    // Placed last, the close cross lies over the faces.
    mc->placeChild(close, 1, -1);
    for (int f = 1; f <= 3; ++f) {
        mc->setKeyframe(playBtn.get(), f, {.x = C, .y = C});
        // The centre C is 66, which puts the cross at 120, 12, on the upper right of the round
        // face.
        mc->setKeyframe(close.get(), f, {.x = C + VIDEO_BTN_R - 8, .y = C - VIDEO_BTN_R + 8});
    }
    mc->setKeyframe(old.get(), 2, {.x = C, .y = C});
    mc->setButtonMode(true);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
