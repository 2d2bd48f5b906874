/*
 * Builds two-frame playing card clips from vector shapes and one text label. card() lays out a
 * white face with two suit signs and the value, then a striped back, and leaves the clip stopped
 * on the face; drawSuit() adds a sign to whatever Graphics it is handed. Coordinates are relative
 * to the card's centre, so a clip that is placed, rotated or squeezed does so about its middle.
 */
#include "DemoCards.h"

#include "platform/display/Shape.h"
#include "platform/display/SharedClips.h"
#include "platform/display/TextField.h"

namespace zt::demo {

namespace {
constexpr uint32_t kRed = 0xD62839;
constexpr uint32_t kBlack = 0x1F2430;
constexpr uint32_t kBack = 0x2B4C9B;
}  // namespace

void DemoCards::drawSuit(pf::Graphics& g, char suit, double cx, double cy, double s) {
    // card() repeats this test for the colour of the value text, so the two must change together.
    // A letter outside the four falls through to the black club.
    const bool red = suit == 'c' || suit == 'o';
    g.beginFill(red ? kRed : kBlack);
    const double h = s / 2;
    switch (suit) {
        case 'o':  // diamond
            g.moveTo(cx, cy - h);
            g.lineTo(cx + h * 0.72, cy);
            g.lineTo(cx, cy + h);
            g.lineTo(cx - h * 0.72, cy);
            g.lineTo(cx, cy - h);
            break;
        case 'c':  // heart
            g.moveTo(cx, cy + h);
            g.cubicCurveTo(cx - h * 1.35, cy - h * 0.05, cx - h * 0.75, cy - h * 1.15, cx, cy - h * 0.45);
            g.cubicCurveTo(cx + h * 0.75, cy - h * 1.15, cx + h * 1.35, cy - h * 0.05, cx, cy + h);
            break;
        case 'e':  // spade
            g.moveTo(cx, cy - h);
            g.cubicCurveTo(cx + h * 1.35, cy + h * 0.05, cx + h * 0.75, cy + h * 0.95, cx, cy + h * 0.35);
            g.cubicCurveTo(cx - h * 0.75, cy + h * 0.95, cx - h * 1.35, cy + h * 0.05, cx, cy - h);
            // The stem starts at 0.1h, inside the bowl that reaches down to 0.35h, so it gets a
            // fill of its own instead of overlapping within one path.
            g.endFill();
            g.beginFill(kBlack);
            g.moveTo(cx, cy + h * 0.1);
            g.lineTo(cx + h * 0.3, cy + h);
            g.lineTo(cx - h * 0.3, cy + h);
            g.lineTo(cx, cy + h * 0.1);
            break;
        default:  // club
            g.drawCircle(cx, cy - h * 0.45, h * 0.42);
            g.drawCircle(cx - h * 0.45, cy + h * 0.1, h * 0.42);
            g.drawCircle(cx + h * 0.45, cy + h * 0.1, h * 0.42);
            g.endFill();
            g.beginFill(kBlack);
            // The three leaves leave the middle bare: their centres lie 0.45h and about 0.46h
            // away, but their radius is 0.42h. This disc plugs the hole.
            g.drawCircle(cx, cy, h * 0.2);
            g.endFill();
            g.beginFill(kBlack);
            g.moveTo(cx, cy);
            g.lineTo(cx + h * 0.3, cy + h);
            g.lineTo(cx - h * 0.3, cy + h);
            g.lineTo(cx, cy);
            break;
    }
    g.endFill();
}

pf::MovieClipPtr DemoCards::card(char suit, const std::string& value) {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setTotalFrames(2);
    mc->addLabel("face", 1);
    mc->addLabel("back", 2);
    const bool red = suit == 'c' || suit == 'o';

    auto face = std::make_shared<pf::Shape>();
    face->setName("body");
    auto& g = face->graphics();
    g.lineStyle(1.5, 0xC9C4B8);
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, 20);
    g.endFill();
    // Clears the card's grey outline so that the suit signs are drawn as bare fills.
    g.lineStyle();
    drawSuit(g, suit, 0, 8, 52);
    drawSuit(g, suit, -WIDTH / 2 + 17, -HEIGHT / 2 + 46, 16);
    mc->placeChild(face, 1, 1);
    auto corner = pf::SharedClips::label(value, 22, red ? kRed : kBlack, true, "center");
    corner->setName("value");
    // Centres the text on x = -33, the axis of the small sign below it, whatever its width: a
    // label 20 wide starts at -43.
    corner->setX(-WIDTH / 2 + 17 - corner->width() / 2);
    corner->setY(-HEIGHT / 2 + 4);
    mc->placeChild(corner, 1, 1);

    auto back = std::make_shared<pf::Shape>();
    back->setName("body");
    auto& b = back->graphics();
    b.lineStyle(1.5, 0xC9C4B8);
    b.beginFill(0xFFFFFF);
    b.drawRoundRect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, 20);
    b.endFill();
    b.lineStyle();
    b.beginFill(kBack);
    b.drawRoundRect(-WIDTH / 2 + 7, -HEIGHT / 2 + 7, WIDTH - 14, HEIGHT - 14, 12);
    b.endFill();
    b.lineStyle(2, 0x5D7FD1, 0.9);
    for (double d = -HEIGHT; d < WIDTH + HEIGHT; d += 14) {
        // Diagonal stripes inside the inner panel.
        double x0 = -WIDTH / 2 + 12, y0 = -HEIGHT / 2 + 12, w = WIDTH - 24, hh = HEIGHT - 24;
        // Each stripe falls to the left at 45 degrees and is cut at the panel's sides, moving y by
        // as much as x. For d = 84 the start (46, -58) becomes (38, -50) and the end (-70, 58)
        // becomes (-38, 26).
        double ax = x0 + d, ay = y0, bx = x0 + d - hh, by = y0 + hh;
        if (ax > x0 + w) {
            ay += ax - (x0 + w);
            ax = x0 + w;
        }
        if (bx < x0) {
            by -= x0 - bx;
            bx = x0;
        }
        // Stripes that miss the panel end up with their start level with or beyond their end. Here
        // d = 14 to 182 are drawn and the rest of the range is skipped.
        if (ay >= by) continue;
        b.moveTo(ax, ay);
        b.lineTo(bx, by);
    }
    mc->placeChild(back, 2, 2);
    mc->gotoAndStop("face");
    return mc;
}

}  // namespace zt::demo
