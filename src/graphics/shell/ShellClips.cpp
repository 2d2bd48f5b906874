/*
 * Builds the shell's clips in code out of ShellClipKit pieces: each builder lays children on
 * numbered frames, sets keyframes where things move, and returns a finished clip. Small builders
 * feed larger ones, so newSplashScreen takes its animation from splashHolder, which takes it from
 * mobileAnimation. The loading bar runs across two clips: preloaderArt draws its first half on
 * frames 2 to 15 and newSplashScreen its second half on frames 15 to 30. registerAll binds the
 * builders to the symbol names in ClipLibrary.
 */
#include "graphics/shell/ShellClips.h"

#include <algorithm>
#include <cmath>

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;
using RB = ResourceBundle;

namespace {

// Cubic ease-out for t from 0 to 1; callers clamp t first. It starts fast and settles slowly: t =
// 0.5 already gives 0.875.
double easeOut(double t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

/// A progress text with the layouts "till1000" (`digit1` to `digit3`) and
/// "till10000" (`digit1` to `digit4`); the last digit clip shows the sign.
MovieClipPtr progressText(double size, uint32_t color) {
    // Both layouts hold their own digit clips under the same names, so a digit set on one frame
    // does not carry over to the other.
    auto mc = K::labelled({"till1000", "till10000"});
    mc->setName("progressText");
    const double step = size * 0.62;
    for (int layout = 1; layout <= 2; ++layout) {
        const int count = layout == 1 ? 3 : 4;
        for (int i = 1; i <= count; ++i) {
            auto d = ShellClips::digit("digit" + std::to_string(i), size, color);
            d->setX((i - 1) * step);
            mc->placeChild(d, layout, layout);
        }
    }
    mc->gotoAndStop(1);
    return mc;
}

/// A bar whose frames first..last show it growing from the share `from` of
/// its length to the share `to`, with its text.
MovieClipPtr progressBar(int first, int last, double from, double to, double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("progressBar");
    mc->setTotalFrames(last);
    mc->placeChild(K::roundRect(w, h, h / 2, 0x000000, 0.25), 1, -1);
    for (int f = first; f <= last; ++f) {
        // The share is linear in the frame: with 2, 15, 0 and 0.5, frame 2 gives 0 and frame 15
        // gives 0.5. last must be greater than first, since their difference is the divisor.
        const double share = from + (to - from) * (f - first) / (last - first);
        // A fill narrower than its height could not keep its round ends, so it starts as a dot: at
        // 320 by 14, frame 3 asks for 12.3 and still gets 14.
        auto fill = K::roundRect(std::max(h, w * share), h, h / 2, K::GOLD);
        mc->placeChild(fill, f, f);
    }
    auto text = progressText(h * 1.3, K::WHITE);
    // Three digits at 0.62 of the text size take about 1.86 sizes, so going back 0.9 of a size
    // roughly centres the three-digit layout under the bar.
    text->setX(w / 2 - h * 1.3 * 0.9);
    text->setY(h + 10);
    mc->placeChild(text, 1, -1);
    // Frames before first hold the track and the text but no fill, so the bar rests on first, not
    // on frame 1.
    mc->gotoAndStop(first);
    return mc;
}

/// The branded animation: the emblem grows in, the word mark fades in.
MovieClipPtr mobileAnimation(bool land) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("mobileAnimation");
    const int frames = ShellClips::ANIMATION_FRAMES;
    mc->setTotalFrames(frames);
    const double size = land ? 180 : 200;
    auto emblem = K::emblem("emblem", size);
    auto holder = std::make_shared<Sprite>();
    // The emblem is shifted back by half its size and the keyframes move the holder, so scale and
    // rotation work about the emblem's middle, not its corner.
    emblem->setX(-size / 2);
    emblem->setY(-size / 2);
    holder->addChild(emblem);
    mc->placeChild(holder, 1, -1);
    auto appName = K::brandClip("appName", land ? 64 : 68, K::WHITE);
    const double nameW = appName->width();
    mc->placeChild(appName, 1, -1);
    for (int f = 1; f <= frames; ++f) {
        // t reaches 1 on frame 21 and the emblem then stands still up to frame 36. Its alpha runs
        // 1.6 times faster and is full from frame 14.
        const double t = std::min(1.0, (f - 1) / 20.0);
        MovieClip::KeyProps p;
        p.scaleX = p.scaleY = 0.4 + 0.6 * easeOut(t);
        p.alpha = std::min(1.0, t * 1.6);
        p.rotation = (1 - easeOut(t)) * -25;
        p.x = 0;
        p.y = 0;
        mc->setKeyframe(holder.get(), f, p);
        MovieClip::KeyProps q;
        // The word mark waits until frame 14, when the emblem is opaque, and ends on frame 30.
        // Halfway, on frame 22, it is half visible and only 3 units below its final place.
        const double u = std::clamp((f - 14) / 16.0, 0.0, 1.0);
        q.alpha = u;
        q.x = -nameW / 2;
        q.y = size / 2 + 30 + (1 - easeOut(u)) * 24;
        mc->setKeyframe(appName.get(), f, q);
    }
    mc->gotoAndStop(1);
    return mc;
}

/// Three cards that bob in turn: the waiting part of the splash (frames from IDLE_FROM on).
void placeIdleCards(MovieClip& mc, double cx, double cy) {
    const uint32_t colors[3] = {0xFFFFFF, K::GOLD, 0xFFFFFF};
    for (int i = 0; i < 3; ++i) {
        auto card = K::roundRect(26, 36, 5, colors[i], 0.9);
        mc.placeChild(card, ShellClips::IDLE_FROM, -1);
        for (int f = ShellClips::IDLE_FROM; f <= ShellClips::SPLASH_FRAMES; ++f) {
            // Each card rises and falls in 12 frames, then rests for 12, because the negative half
            // of the sine is cut off below. The first card peaks on frame 78, 16 units up; each
            // next card follows about 3.4 frames later.
            const double phase = (f - ShellClips::IDLE_FROM) / 12.0 * M_PI - i * 0.9;
            MovieClip::KeyProps p;
            p.x = cx - 60 + i * 44;
            p.y = cy - std::max(0.0, std::sin(phase)) * 16;
            mc.setKeyframe(card.get(), f, p);
        }
    }
}

/// The animation holder `splash` of one orientation.
MovieClipPtr splashHolder(bool land) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("splash");
    mc->setTotalFrames(ShellClips::SPLASH_FRAMES);
    // Upright swaps the two sides of the design space: 640 wide and 1137 high.
    const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
    auto anim = mobileAnimation(land);
    anim->setX(w / 2);
    anim->setY(land ? 230 : 430);
    mc->placeChild(anim, 1, -1);
    auto brandLogo = K::brandClip("brandLogo", 22, K::GOLD);
    brandLogo->setX(w / 2 - brandLogo->width() / 2);
    brandLogo->setY(h - 70);
    mc->placeChild(brandLogo, 1, -1);
    // Lying, the cards run on the timeline of their own clip `splashAnim`; upright, they sit on
    // the holder's timeline and move with its frames.
    if (land) {
        auto idle = std::make_shared<MovieClip>();
        idle->setName("splashAnim");
        idle->setTotalFrames(ShellClips::SPLASH_FRAMES);
        placeIdleCards(*idle, w / 2, h - 150);
        idle->gotoAndStop(1);
        mc->placeChild(idle, 1, -1);
    } else {
        placeIdleCards(*mc, w / 2, h - 260);
    }
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

MovieClipPtr ShellClips::digit(const std::string& name, double size, uint32_t color) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(12);
    for (int d = 0; d <= 9; ++d)
        mc->placeChild(K::text("d", std::to_string(d), size, color, true), d + 1, d + 1);
    // Frame 11 gets no child, so it shows an empty place between the 9 on frame 10 and the sign.
    mc->placeChild(K::text("d", "%", size, color, true), 12, 12);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr ShellClips::preloaderArt() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("PreloaderMain");
    auto logo = K::emblem("logo", 64);
    mc->addChild(logo);
    auto bar = progressBar(2, 15, 0.0, 0.5, 320, 14);
    mc->addChild(bar);
    return mc;
}

MovieClipPtr ShellClips::newSplashScreen() {
    std::vector<std::string> labels = {"splashLandscape",  "splashPortrait",    "worldcupLandscape",
                                       "worldcupPortrait", "carnavalLandscape", "carnavalPortrait"};
    auto mc = K::labelled(labels);
    // Entry 0 is never drawn, as the first pair of frames gets no tint; i / 2 picks the entry for
    // the others, so frames 3 and 4 share entry 1.
    const uint32_t tints[3] = {0, 0x1B7F3A, 0x8E2A8C};
    for (int i = 0; i < 6; ++i) {
        const int frame = i + 1;
        // The labels must keep alternating, landscape first: the parity of i alone decides the
        // layout of a frame.
        const bool land = i % 2 == 0;
        const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
        mc->placeChild(K::backdrop(w, h), frame, frame);
        if (i >= 2) mc->placeChild(K::rect(w, h, tints[i / 2], 0.35), frame, frame);
        // Holder, bar and version text are made anew for each frame, so a value written to one
        // frame's children is not seen on another.
        mc->placeChild(splashHolder(land), frame, frame);
        auto bar = progressBar(15, 30, 0.5, 1.0, land ? 420 : 400, 14);
        bar->setX((w - (land ? 420 : 400)) / 2);
        bar->setY(land ? 470 : 860);
        mc->placeChild(bar, frame, frame);
        auto version = K::text("version", "", 16, 0xDCE8F8, false, "right", 220);
        version->setX(w - 240);
        version->setY(h - 34);
        mc->placeChild(version, frame, frame);
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr ShellClips::alertMsg() {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(2);
    mc->placeChild(K::roundRect(620, 58, 18, 0x2D3142, 0.92), 1, 1);
    mc->placeChild(K::roundRect(620, 92, 18, 0x2D3142, 0.92), 2, 2);
    auto msg = K::text("msg", "", 20, K::WHITE, true, "center", 580);
    msg->setX(20);
    msg->setY(14);
    // One text serves both heights, so the message survives a change between the one-line and the
    // taller frame.
    mc->placeChild(msg, 1, 2);
    mc->gotoAndStop(1);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr ShellClips::topBarStatus() {
    // Frame 1 portrait, frame 2 landscape.
    auto mc = K::labelled({"portrait", "landscape"});
    for (int frame = 1; frame <= 2; ++frame) {
        const double w = frame == 1 ? K::LAND_H : K::LAND_W;
        mc->placeChild(K::rect(w, 46, 0xE07B25), frame, frame);
        // Unlike in alertMsg, each frame has its own `msg`, because size and width differ; after a
        // change of frame the text has to be set on that frame's label.
        auto msg = K::text("msg", "", frame == 1 ? STATUS_TEXT_SIZE_UPRIGHT : STATUS_TEXT_SIZE, K::WHITE,
                           true, "center", w - 40);
        msg->setX(20);
        msg->setY(10);
        mc->placeChild(msg, frame, frame);
    }
    mc->gotoAndStop(1);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

// The lambdas build a new clip on each call, so two users of a symbol do not share frames or
// texts.
void ShellClips::registerAll() {
    ClipLibrary::registerSymbol("PreloaderMain", [] { return preloaderArt(); });
    ClipLibrary::registerSymbol("NewSplashScreen", [] { return newSplashScreen(); });
    ClipLibrary::registerSymbol("AlertMsg", [] { return alertMsg(); });
    ClipLibrary::registerSymbol("TopBarStatus", [] { return topBarStatus(); });
}

}  // namespace zt
