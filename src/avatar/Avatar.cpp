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

std::shared_ptr<TextField> bankText(const std::string& name, double size, uint32_t color, double w) {
    auto t = ClipArt::text(name, "", size, color, true, "center", w, size + 10);
    t->setX(-w / 2);
    t->setY(-(size + 10) / 2);
    t->setMouseEnabled(false);
    return t;
}

std::shared_ptr<Sprite> bankPill(double w, double h) {
    auto pill = ClipArt::roundRect(w, h, h / 2, 0x14202F, 0.9);
    pill->setX(-w / 2);
    pill->setY(-h / 2);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(pill);
    return holder;
}

/// A small hourglass centred on its origin, one frame per colour of the balance (green, orange, red).
MovieClipPtr hourglass() {
    auto h = std::make_shared<MovieClip>();
    h->setName("hourglass");
    h->setTotalFrames(3);
    const uint32_t colors[] = {0x00CC00, 0xFF871B, 0xFF0000};
    for (int f = 1; f <= 3; ++f) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        g.beginFill(colors[f - 1]);
        g.moveTo(-7, -10);
        g.lineTo(7, -10);
        g.lineTo(0, 0);
        g.lineTo(7, 10);
        g.lineTo(-7, 10);
        g.lineTo(0, 0);
        g.lineTo(-7, -10);
        g.endFill();
        h->placeChild(s, f, f);
    }
    h->gotoAndStop(1);
    return h;
}

/// The time-bank display beside the avatar: the counter of the turn's last seconds
/// ("startTimer"), the change of the balance ("bonus") and the new balance ("timeBankResult").
/// Each part rests at the display's origin; the table slides it in and out from there.
MovieClipPtr timeBankDisplay() {
    auto timeBank = std::make_shared<MovieClip>();
    timeBank->setName("timeBank");
    timeBank->setTotalFrames(3);
    timeBank->addLabel("startTimer", 1);
    timeBank->addLabel("bonus", 2);
    timeBank->addLabel("timeBankResult", 3);

    auto counter = bankPill(64, 36);
    counter->setName("time_bank_counter");
    counter->addChild(bankText("time_bank_counter_txt", 20, 0xFFA200, 60));
    timeBank->placeChild(counter, 1, 1);

    auto calc = bankPill(84, 40);
    calc->setName("time_bank_calc");
    calc->addChild(bankText("time_bank_calc_txt", 24, 0x00CC00, 90));
    timeBank->placeChild(calc, 2, 2);

    auto result = bankPill(84, 36);
    result->setName("time_bank_result");
    auto glass = hourglass();
    glass->setX(-24);
    result->addChild(glass);
    auto resultText = bankText("time_bank_result_txt", 20, 0x00CC00, 50);
    resultText->setX(resultText->x() + 12);
    result->addChild(resultText);
    timeBank->placeChild(result, 3, 3);

    timeBank->gotoAndStop(1);
    timeBank->setX(RADIUS + 52);
    timeBank->setY(-RADIUS + 10);
    timeBank->setVisible(false);
    timeBank->setMouseEnabled(false);
    timeBank->setMouseChildren(false);
    return timeBank;
}

}  // namespace

Avatar::Avatar() {
    setName(SYMBOL);
    setTotalFrames(3);
    addLabel("inGame", 1);
    addLabel("placeHolder", 2);
    addLabel("userBlock", 3);

    // The turn glow: frame 1 normal, 2 yellow, 3 red.
    auto glow = std::make_shared<MovieClip>();
    glow->setName("glow");
    glow->setTotalFrames(3);
    const uint32_t glowColors[] = {0x3DDC84, 0xFFC107, 0xFF3B30};
    for (int f = 1; f <= 3; ++f) glow->placeChild(ring(RADIUS + 6, 6, glowColors[f - 1]), f, f);
    glow->gotoAndStop(1);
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

    // The shade of the bad-connection mark; the table fades it to its opacity.
    auto overlay = disc(RADIUS, 0x000000);
    overlay->setName("overlay");
    overlay->setVisible(false);
    addChild(overlay);

    addChild(timeBankDisplay());

    gotoAndStop("placeHolder");
}

void Avatar::loadAvatar(const std::string&, const pf::Value&, const std::string&) {}

}  // namespace zt
