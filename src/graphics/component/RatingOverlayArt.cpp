// The prompt's frames as drawn: a dimmed backdrop and a white card with the
// title, the description, five stars over a shine, the feedback field with its
// send button, the thanks mark and one close control.
#include <cmath>
#include <numbers>

#include "graphics/component/RatingOverlay.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Palette.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t STAR_GOLD = 0xF5B731;
constexpr uint32_t STAR_EDGE = 0xD9931B;
constexpr uint32_t STAR_EMPTY = 0xE6E9EF;
constexpr uint32_t STAR_EMPTY_EDGE = 0xC3CAD6;
constexpr double STAR_R = 40;
constexpr int PULSE_FRAMES = 30;

void starPath(Graphics& g, double r) {
    for (int i = 0; i <= 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        if (i == 0)
            g.moveTo(rr * std::cos(a), rr * std::sin(a));
        else
            g.lineTo(rr * std::cos(a), rr * std::sin(a));
    }
}

ShapePtr starShape(double r, uint32_t fill, uint32_t edge, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(3, edge, alpha);
    s->graphics().beginFill(fill, alpha);
    starPath(s->graphics(), r);
    s->graphics().endFill();
    return s;
}

/// A star: frame 1 filled, frame 2 empty, then an empty star that fills with a
/// soft gold pulse and empties again (the invitation to tap it).
MovieClipPtr star(const std::string& name) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(1 + PULSE_FRAMES);
    mc->placeChild(starShape(STAR_R, STAR_GOLD, STAR_EDGE), 1, 1);
    mc->placeChild(starShape(STAR_R, STAR_EMPTY, STAR_EMPTY_EDGE), 2, 1 + PULSE_FRAMES);
    for (int f = 3; f <= 1 + PULSE_FRAMES; ++f) {
        const double t = static_cast<double>(f - 2) / PULSE_FRAMES;
        mc->placeChild(starShape(STAR_R * (0.6 + 0.4 * std::sin(std::numbers::pi * t)), STAR_GOLD, STAR_EDGE,
                                 0.7 * std::sin(std::numbers::pi * t)),
                       f, f);
    }
    // The whole star takes the tap, not only its points.
    auto hit = ClipArt::hitbox(2 * STAR_R + 8, 2 * STAR_R + 8);
    hit->setX(-STAR_R - 4);
    hit->setY(-STAR_R - 4);
    mc->placeChild(hit, 1, -1);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(2);
    return mc;
}

/// Soft rays turning behind the stars, one twelfth of a turn per pass.
MovieClipPtr shine(double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("starsShine");
    mc->setTotalFrames(PULSE_FRAMES);
    for (int f = 1; f <= PULSE_FRAMES; ++f) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        g.beginFill(0xFFF4CF, 0.9);
        g.drawEllipse(-w / 2, -h / 2, w, h);
        g.endFill();
        const double turn = (f - 1) * (std::numbers::pi / 6) / PULSE_FRAMES;
        for (int i = 0; i < 12; ++i) {
            const double a = turn + i * std::numbers::pi / 6;
            g.beginFill(STAR_GOLD, 0.16);
            g.moveTo(0, 0);
            g.lineTo(w * 0.48 * std::cos(a - 0.07), h * 0.62 * std::sin(a - 0.07));
            g.lineTo(w * 0.48 * std::cos(a + 0.07), h * 0.62 * std::sin(a + 0.07));
            g.endFill();
        }
        mc->placeChild(s, f, f);
    }
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    mc->stop();
    return mc;
}

/// The green round tick of the thanks frame.
SpritePtr thanksMark() {
    auto s = std::make_shared<Sprite>();
    s->setName("thanksMark");
    s->graphics().beginFill(Palette::SUCCESS);
    s->graphics().drawCircle(0, 0, 46);
    s->graphics().endFill();
    s->addChild(ClipArt::chevron(10, 0xFFFFFF, -20, 2, -5, 17, 22, -14));
    s->setMouseEnabled(false);
    return s;
}

void put(MovieClip& mc, const DisplayObjectPtr& child, double x, double y, int from, int to) {
    child->setX(x);
    child->setY(y);
    mc.placeChild(child, from, to);
}

/// One orientation's three frames (first, first + 1, first + 2) on a card of w × h.
void drawOrientation(MovieClip& mc, int first, double stageW, double stageH, double w, double h) {
    const int stars = first, form = first + 1, thanks = first + 2;
    const double x0 = (stageW - w) / 2, y0 = (stageH - h) / 2, cx = stageW / 2;
    // The dim covers the tallest phones too.
    auto dim = ClipArt::backdrop(stageW, stageH + (stageW < stageH ? 400 : 0), 0.62);
    dim->setName("overlay");
    put(mc, dim, 0, 0, first, thanks);
    put(mc, ClipArt::panel(w, h, Palette::PANEL, 30), x0, y0, first, thanks);
    auto band = ClipArt::roundRect(w - 24, 10, 5, STAR_GOLD);
    put(mc, band, x0 + 12, y0 + 12, first, thanks);

    auto title = ClipArt::text("title", "", 32, Palette::TEXT, true, "center", w - 150);
    put(mc, title, x0 + 75, y0 + 50, first, thanks);
    auto desc = ClipArt::text("desc", "", 23, Palette::TEXT_MUTED, false, "center", w - 100, 96, true);
    desc->setWordWrap(true);
    put(mc, desc, x0 + 50, y0 + 104, stars, stars);
    auto thanksDesc = ClipArt::text("desc", "", 24, Palette::TEXT_MUTED, false, "center", w - 100, 110, true);
    thanksDesc->setWordWrap(true);
    put(mc, thanksDesc, x0 + 50, y0 + 250, thanks, thanks);

    // Stars over their shine.
    const double rowY = y0 + h - 115, step = 100;
    put(mc, shine(w - 80, 150), cx, rowY, stars, stars);
    for (int i = 1; i <= 5; ++i)
        put(mc, star("star" + std::to_string(i)), cx + (i - 3) * step, rowY, stars, stars);

    // The feedback form.
    auto opinion = ClipArt::input("opinion", w - 100, h - 270, 22, true);
    opinion->setMaxChars(1000);
    put(mc, opinion, x0 + 50, y0 + 112, form, form);
    auto send = ClipArt::button("send", 280, 68, Palette::PRIMARY);
    auto sendTxt = ClipArt::text("sendTxt", "", 26, Palette::TEXT_ON_COLOR, true, "center", 280);
    sendTxt->setY((68 - sendTxt->height()) / 2);
    sendTxt->setMouseEnabled(false);
    send->addChild(sendTxt);
    put(mc, send, cx - 140, y0 + h - 108, form, form);

    put(mc, thanksMark(), cx, y0 + 180, thanks, thanks);

    put(mc, ClipArt::closeCross("close", 22), x0 + w - 44, y0 + 52, first, thanks);
}

}  // namespace

void RatingOverlay::drawFrames() {
    setTotalFrames(6);
    drawOrientation(*this, 1, 640, 1137, 580, 450);
    drawOrientation(*this, 4, 1137, 640, 680, 450);
    gotoAndStop(1);
}

}  // namespace zt
