#include "truco/FlipCardButton.h"

#include <cmath>
#include <numbers>

#include "truco/TrucoClipArt.h"

namespace zt {

using namespace pf;
using namespace detail::trucoclips;

namespace {

constexpr double DEG = std::numbers::pi / 180;
constexpr double PART_W = 87, PART_H = 131.9;

/// Part one's keys: its turn, and on the first four frames its narrowing and shift.
constexpr double TURN_ONE[8] = {0, 17.9286, 35.8571, 53.7857, 71.7143, 89.6429, 107.571, 125.5};
constexpr double NARROW_ONE[4] = {1, 0.803787, 0.607575, 0.411362};
constexpr double SHIFT_ONE[4] = {0, -1.06667, -2.13333, -3.2};
constexpr double TURN_TWO[8] = {17, 14.5714, 12.1429, 9.71429, 7.28571, 4.85714, 2.42857, 0};

/// The card face with the turning arrows.
void drawFace(Graphics& g) {
    raised(g, 0, 0, PART_W, PART_H, 11, WHITE, 1, 3, 0x2F80ED, 4);
    const double cx = PART_W / 2, cy = PART_H / 2, r = 24;
    // Two arrows chasing each other round: the card turns over.
    for (int k = 0; k < 2; ++k) {
        const double a0 = k * std::numbers::pi + 0.35, a1 = a0 + std::numbers::pi - 0.7;
        std::vector<Point> arc;
        for (int i = 0; i <= 12; ++i) {
            const double a = a0 + (a1 - a0) * i / 12;
            arc.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
        }
        stroke(g, 7, 0x2F80ED, arc);
        const double ax = cx + std::cos(a1) * r, ay = cy + std::sin(a1) * r;
        const double tx = -std::sin(a1), ty = std::cos(a1);  // the way the arc runs at its end
        g.beginFill(0x2F80ED);
        g.moveTo(ax + tx * 12, ay + ty * 12);
        g.lineTo(ax - ty * 10, ay + tx * 10);
        g.lineTo(ax + ty * 10, ay - tx * 10);
        g.lineTo(ax + tx * 12, ay + ty * 12);
        g.endFill();
    }
}

/// The card's back: once the button has turned, the card will be played face down.
void drawBack(Graphics& g) {
    raised(g, 0, 0, PART_W, PART_H, 11, 0x2F5FA8, 1, 3, WHITE, 4);
    g.lineStyle(3, WHITE, 0.25);
    for (double k = -PART_H; k < PART_W; k += 14) {
        const double x0 = std::max(6.0, k), y0 = x0 - k;
        const double x1 = std::min(PART_W - 6, k + PART_H), y1 = x1 - k;
        if (y0 > PART_H - 6 || y1 < 6) continue;
        g.moveTo(x0, std::clamp(y0, 6.0, PART_H - 6));
        g.lineTo(x1, std::clamp(y1, 6.0, PART_H - 6));
    }
    g.lineStyle();
    g.beginFill(WHITE);
    g.drawCircle(PART_W / 2, PART_H / 2, 16);
    g.endFill();
    g.beginFill(0x2F5FA8);
    g.drawCircle(PART_W / 2, PART_H / 2, 9);
    g.endFill();
}

SpritePtr part(const std::string& name, void (*draw)(Graphics&)) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    draw(s->graphics());
    s->setVisible(true);
    s->setBlendMode("normal");
    s->setCacheAsBitmap(false);
    s->setMouseEnabled(false);
    return s;
}

}  // namespace

FlipCardButton::FlipCardButton() {
    setName(SYMBOL);
    setTotalFrames(FRAMES);
    // The button's box: the table's 152 × 219 makes it three quarters of this, so the card
    // stays unstretched and lands on the corner of the card it marks.
    auto frame = std::make_shared<Sprite>();
    frame->setName("frame");
    frame->graphics().beginFill(WHITE, 0);
    frame->graphics().drawRect(-10, 180, 152 / 0.75, 219 / 0.75);
    frame->graphics().endFill();
    frame->setVisible(false);
    addChild(frame);

    partOne_ = part("partOne", drawFace);
    placeChild(partOne_, 1, 8);
    for (int f = 1; f <= 8; ++f) {
        const int key = std::min(f, 4) - 1;  // the narrowing and shift hold after their fourth key
        const double sx = NARROW_ONE[key];
        const double turn = TURN_ONE[f - 1];
        // The turn is about the pivot: the drawing's corner moves with the part's width.
        KeyProps k;
        k.rotationY = turn;
        k.scaleX = sx;
        k.scaleY = 1;
        k.x = PART_ONE_X + SHIFT_ONE[key] - PART_ONE_PIVOT_X * sx * std::cos(turn * DEG);
        k.y = PART_ONE_Y - PART_ONE_PIVOT_Y;
        k.visible = true;
        setKeyframe(partOne_.get(), f, k);
    }

    partTwo_ = part("partTwo", drawBack);
    placeChild(partTwo_, 9, 17);
    for (int f = 9; f <= 16; ++f) {
        const double turn = TURN_TWO[f - 9];
        KeyProps k;
        k.rotationY = turn;
        k.scaleX = 1;
        k.scaleY = 1;
        k.x = PART_TWO_X - PART_TWO_PIVOT_X * std::cos(turn * DEG);
        k.y = PART_TWO_Y - PART_TWO_PIVOT_Y;
        k.visible = true;
        setKeyframe(partTwo_.get(), f, k);
    }
    setKeyframe(partTwo_.get(), 17,
                {.x = REST_X,
                 .y = REST_Y,
                 .scaleX = 1.0,
                 .scaleY = 1.0,
                 .rotation = 0.0,
                 .rotationY = 0.0,
                 .visible = true});
    addFrameScript(FRAMES, [this] { stop(); });
    gotoAndPlay(1);
}

}  // namespace zt
