#include "graphics/profile/AchievementBox.h"

#include "graphics/profile/TopProfileHeaderClips.h"
#include "graphics/shell/ShellClipKit.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {

using K = ShellClipKit;

/// The achievement image: a round plate `bg` behind the picture, hidden on frame 1.
pf::MovieClipPtr achievementImage() {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName("image");
    mc->setTotalFrames(2);
    auto plate = K::roundRect(AchievementBox::IMAGE_SIDE, AchievementBox::IMAGE_SIDE, 24, 0x2A5288);
    plate->setName("bg");
    mc->placeChild(plate, 2, 2);
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    return mc;
}

}  // namespace

std::shared_ptr<AchievementBox> AchievementBox::create() {
    return std::make_shared<AchievementBox>();
}

AchievementBox::AchievementBox() {
    setName("AchievementBox");
    setTotalFrames(2);
    // The box's extent is the same on both frames, so that it centres the same.
    // Everything is placed on frames: children added outside the frames would stand over them.
    placeChild(K::rect(W, H, K::WHITE, 0), 1, 2);
    // The list stands on the panel's dark ground: light texts on both frames.
    auto card = K::roundRect(W - 32, H - 8, 18, 0x2A5288, 1, 1, 0x3C6AA8);
    card->setX(16);
    placeChild(card, 1, 1);
    auto divider = K::rect(W - 48, 1, 0x3C6AA8);
    divider->setX(24);
    divider->setY(H - 2);
    placeChild(divider, 2, 2);
    auto image = achievementImage();
    image->setX(IMAGE_X);
    image->setY(IMAGE_Y);
    placeChild(image, 1, 2);
    const double x = IMAGE_X + IMAGE_SIDE + 20;
    auto title = K::text("title", "", 22, K::WHITE, true, "left", W - x - 40);
    title->setX(x);
    title->setY(14);
    title->setWordWrap(false);
    placeChild(title, 1, 2);
    auto desc = K::text("desc", "", 16, 0xC9D6EA, false, "left", W - x - 40);
    desc->setX(x);
    desc->setY(46);
    desc->setMultiline(true);
    placeChild(desc, 1, 2);
    auto track = TopProfileHeaderClips::progressTrack("progressBar", 280, 14, 0x35598C);
    track->setX(x);
    track->setY(104);
    placeChild(track, 1, 2);
    auto progress = K::text("progress", "", 18, K::GOLD, true, "right", 150);
    progress->setX(W - 40 - 150);
    progress->setY(98);
    progress->setWordWrap(false);
    placeChild(progress, 1, 2);
    for (const char* name : {"title", "desc", "progress"})
        if (auto t = getChild<pf::TextField>(name)) t->setMouseEnabled(false);
    gotoAndStop(1);
}

}  // namespace zt
