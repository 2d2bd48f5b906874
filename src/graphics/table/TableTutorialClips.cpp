/*
 * Draws lesson overlay parts in code, from vector shapes and a text field, with no library symbol
 * involved. The pointer and the exit control come back as new clips that the caller places and
 * owns, while the coach panel is drawn straight into the caller's graphics.
 */
#include "graphics/table/TableTutorialClips.h"

#include <cmath>
#include <numbers>

#include "graphics/util/ClipArt.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {

constexpr uint32_t kLessonInk = 0x1B2233;
constexpr uint32_t kLessonWhite = 0xFFFFFF;
constexpr uint32_t kPointerGold = 0xF2C94C;

}  // namespace

pf::MovieClipPtr TableTutorialClips::pointer(const std::string& name, bool up, double tipY, double scale) {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(POINTER_FRAMES);
    auto a = std::make_shared<pf::Shape>();
    auto& g = a->graphics();
    const double d = up ? -1 : 1;  // pointing down, the body is above the tip
    // The tip is the first point, at the origin, and y grows downwards: with d = 1 the shaft ends
    // at y = -62, above the tip, and with d = -1 at y = 62, below it.
    const pf::Point pts[7] = {{0, 0},        {-24, -30 * d}, {-10, -30 * d}, {-10, -62 * d},
                              {10, -62 * d}, {10, -30 * d},  {24, -30 * d}};
    g.lineStyle(5, kLessonInk, 0.35, false, "normal", "round", "round");
    g.beginFill(kPointerGold);
    g.moveTo(pts[0].x, pts[0].y);
    for (int i = 1; i < 7; ++i) g.lineTo(pts[i].x, pts[i].y);
    g.lineTo(pts[0].x, pts[0].y);
    g.endFill();
    mc->placeChild(a);
    // Towards the tip and back.
    for (int f = 1; f <= POINTER_FRAMES; ++f) {
        pf::MovieClip::KeyProps k;
        // The cosine term runs from 1 to 0 and back. Pointing down with tipY 0 and scale 1, frame
        // 1 gives y = -10 and frame 13 gives y = 0, the tip's resting place. Frame 24 stops one
        // step short of frame 1's value, so the loop doesn't hold a repeated frame.
        k.y = tipY - d * 10 * scale * (0.5 + 0.5 * std::cos((f - 1) * 2 * std::numbers::pi / POINTER_FRAMES));
        if (scale != 1) {
            k.scaleX = scale;
            k.scaleY = scale;
        }
        // The keys move the shape inside the clip, leaving the clip's own position free for the
        // caller.
        mc->setKeyframe(a.get(), f, k);
    }
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    mc->gotoAndPlay(1);
    return mc;
}

void TableTutorialClips::drawCoachPanel(pf::Graphics& g, double x, double y, double w, double h,
                                        double radius) {
    // The shadow is filled first so that the panel covers all but its offset, which reaches 4 past
    // the right edge and 6 past the bottom.
    g.beginFill(0x000000, 0.28);
    g.drawRoundRect(x + 4, y + 6, w, h, radius);
    g.endFill();
    g.lineStyle(3, kPointerGold, 1);
    g.beginFill(kLessonWhite, 0.97);
    g.drawRoundRect(x, y, w, h, radius);
    g.endFill();
}

pf::MovieClipPtr TableTutorialClips::exitControl(const std::string& label, double width) {
    auto b = std::make_shared<pf::MovieClip>();
    b->setName("exit");
    auto s = std::make_shared<pf::Shape>();
    auto& g = s->graphics();
    g.beginFill(0x000000, 0.62);
    g.drawRoundRect(0, 0, width, EXIT_HEIGHT, EXIT_HEIGHT);
    g.endFill();
    g.beginFill(kLessonWhite);
    g.drawCircle(22, 20, 12);
    g.endFill();
    // Set after both fills, so the pill and the disc get no outline. The strokes cross at (22,
    // 20), the disc's centre.
    g.lineStyle(3, kLessonInk, 1, false, "normal", "round", "round");
    g.moveTo(17, 15);
    g.lineTo(27, 25);
    g.moveTo(27, 15);
    g.lineTo(17, 25);
    b->addChild(s);
    auto text = ClipArt::text("exitText", label, 15, kLessonWhite, true, "left", 150, 22);
    // The disc ends at x = 34, so the label starts clear of it; its field is 150 wide whatever the
    // pill's width.
    text->setX(40);
    text->setY(10);
    text->setMouseEnabled(false);
    b->addChild(text);
    b->setButtonMode(true);
    b->setMouseChildren(false);
    return b;
}

}  // namespace zt
