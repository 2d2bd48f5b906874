#include "avatar/Avatar.h"

#include "graphics/util/ClipArt.h"

namespace zt {

using namespace pf;

namespace {

constexpr double RADIUS = 46;

std::shared_ptr<Shape> disc(double r, uint32_t fill, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(fill, alpha);
    s->graphics().drawCircle(0, 0, r);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<Shape> ring(double r, double thickness, uint32_t color) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(thickness, color);
    s->graphics().drawCircle(0, 0, r);
    return s;
}

}  // namespace

Avatar::Avatar() {
    setName(SYMBOL);
    setTotalFrames(3);
    addLabel("inGame", 1);
    addLabel("placeHolder", 2);
    addLabel("userBlock", 3);

    auto glow = std::make_shared<MovieClip>();
    glow->setName("glow");
    glow->setTotalFrames(3);
    glow->addChild(ring(RADIUS + 6, 6, 0x3DDC84));
    glow->setVisible(false);
    addChild(glow);

    auto white = disc(RADIUS, 0xFFFFFF);
    white->setName("avatarWhite");
    addChild(white);

    auto image = std::make_shared<Sprite>();
    image->setName("avatarImage");
    addChild(image);

    auto mask = disc(RADIUS - 3, 0x000000);
    mask->setName("avatarMask");
    addChild(mask);
    image->setMask(mask);

    auto border = ring(RADIUS, 4, 0xF2C94C);
    border->setName("border");
    addChild(border);

    auto off = disc(RADIUS, 0x000000, 0.25);
    off->setName("avatarOff");
    addChild(off);

    auto overlay = disc(RADIUS, 0x000000, 0.8);
    overlay->setName("overlay");
    overlay->setVisible(false);
    addChild(overlay);

    auto timeBank = std::make_shared<MovieClip>();
    timeBank->setName("timeBank");
    timeBank->setTotalFrames(3);
    timeBank->addLabel("startTimer", 1);
    timeBank->addLabel("bonus", 2);
    timeBank->addLabel("timeBankResult", 3);
    timeBank->setVisible(false);
    addChild(timeBank);

    gotoAndStop("placeHolder");
}

void Avatar::loadAvatar(const std::string&, const pf::Value&, const std::string&) {}

}  // namespace zt
