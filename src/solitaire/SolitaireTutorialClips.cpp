/*
 * Builds the drawings of the Klondike tutorial from shapes and registers a builder for each under
 * its symbol name. The overlay is filled frame by frame: the panel goes in first, then the texts,
 * the button row and the cross, so that these lie over it. The upright frame of a step and its
 * lying twin show the same children under the same names and differ only in the box they are laid
 * out in. The arrow and the highlight ignore the mouse, so neither takes a tap meant for what it
 * marks.
 */
#include "solitaire/SolitaireTutorialClips.h"

#include <cmath>

#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {

using pf::MovieClip;
using pf::MovieClipPtr;

constexpr uint32_t kArrow = 0xF2C94C;
constexpr uint32_t kGlow = 0x80D8FF;
constexpr int kArrowFrames = 24;

struct PanelBox {
    double x, y, w, h;
};

// All positions in addFrame derive from this box, so a panel can be moved or resized here alone.
// The upright box ends at y 650 + 250 = 900, the lying one at 400 + 210 = 610.
PanelBox panelBox(bool landscape) {
    return landscape ? PanelBox{350, 400, 600, 210} : PanelBox{30, 650, 580, 250};
}

/// A pill button and its caption, both on the frame (the caption lies over the button and never
/// takes the tap).
void captioned(MovieClip& mc, int frame, const std::string& name, const std::string& label, uint32_t color,
               double x, double y) {
    // The 26 high caption sits 10 below the top of the 46 high button, which centres it. A change
    // of the button's size has to be repeated in the caption's width and offset.
    auto b = ClipArt::button(name, 180, 46, color);
    b->setX(x);
    b->setY(y);
    mc.placeChild(b, frame, frame);
    auto caption = ClipArt::text(label, "", 18, 0xFFFFFF, true, "center", 180, 26);
    caption->setX(x);
    caption->setY(y + 10);
    caption->setMouseEnabled(false);
    mc.placeChild(caption, frame, frame);
}

void addFrame(MovieClip& mc, int frame, int step, bool landscape) {
    const PanelBox p = panelBox(landscape);
    auto bg = ClipArt::panel(p.w, p.h);
    bg->setName("bg");
    bg->setX(p.x);
    bg->setY(p.y);
    mc.placeChild(bg, frame, frame);
    // These are the steps with a button row, and the list must agree with the branches further
    // down: a step missing here would have its message run under its button.
    const bool buttons = step == 1 || step == 2 || step == 13;
    double top = p.y + 18;
    if (step == 1) {
        auto title = ClipArt::text("msgtitle", "", 24, ClipArt::HEADER, true, "center", p.w - 80, 32);
        title->setX(p.x + 40);
        title->setY(top);
        title->setMouseEnabled(false);
        mc.placeChild(title, frame, frame);
        top += 36;
    }
    // The message takes what the title, the button row and the second text leave over. Upright,
    // step 1 gets 250 - 54 - 76 = 120, so it ends at 704 + 120 = 824, above the buttons at 838.
    // Step 3 gets 250 - 18 - 18 - 40 = 174.
    const double msgHeight = p.h - (top - p.y) - (buttons ? 76 : 18) - (step == 3 ? 40 : 0);
    auto msg = ClipArt::text("msg", "", 19, ClipArt::HEADER, false, "center", p.w - 80, msgHeight, true);
    msg->setX(p.x + 40);
    msg->setY(top);
    msg->setMouseEnabled(false);
    mc.placeChild(msg, frame, frame);
    if (step == 3) {
        auto second = ClipArt::text("msgb", "", 17, 0x4A5670, false, "center", p.w - 80, 36, true);
        second->setX(p.x + 40);
        // The 40 kept free for step 3 are used up here: a gap of 4 and the text's height of 36.
        second->setY(top + msgHeight + 4);
        second->setMouseEnabled(false);
        mc.placeChild(second, frame, frame);
    }
    // A 46 high button placed 62 above the panel's bottom leaves a margin of 16.
    const double by = p.y + p.h - 62;
    const double cx = p.x + p.w / 2;
    if (step == 1) {
        // With buttons 180 wide, offsets of -200 and +20 leave 20 on either side of the centre. A
        // single button starts at -90 to be centred.
        captioned(mc, frame, "cancel", "labelNo", ClipArt::NEGATIVE, cx - 200, by);
        captioned(mc, frame, "confirm", "labelYes", ClipArt::POSITIVE, cx + 20, by);
    } else if (step == 2) {
        captioned(mc, frame, "confirm", "labelYes", ClipArt::POSITIVE, cx - 90, by);
    } else if (step == 13) {
        auto next = ClipArt::button("next", 180, 46, ClipArt::POSITIVE, "›", 26);
        next->setX(cx - 90);
        next->setY(by);
        mc.placeChild(next, frame, frame);
    }
    auto exit = ClipArt::closeCross("exit", 18);
    exit->setX(p.x + p.w - 24);
    exit->setY(p.y + 24);
    mc.placeChild(exit, frame, frame);
}

}  // namespace

// The initialiser of the static runs once, so repeated calls register nothing again. The check for
// an existing arrow is therefore also made only on the first call.
void SolitaireTutorialClips::registerAll() {
    static const bool done = [] {
        pf::ClipLibrary::registerSymbol("TutorialSolitaire", [] { return overlay(); });
        pf::ClipLibrary::registerSymbol("TutorialHighlight", [] { return highlight(); });
        // Other tables draw an arrow of their own under the same name; any of them points alike.
        if (!pf::ClipLibrary::has("TutorialArrow"))
            pf::ClipLibrary::registerSymbol("TutorialArrow", [] { return arrow(); });
        return true;
    }();
    (void)done;
}

MovieClipPtr SolitaireTutorialClips::overlay() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("TutorialSolitaire");
    mc->setTotalFrames(2 * STEPS);
    // Step 3, for example, is frame 3 upright and frame 3 + 14 = 17 lying.
    for (int step = 1; step <= STEPS; ++step) {
        addFrame(*mc, step, step, false);
        addFrame(*mc, step + STEPS, step, true);
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr SolitaireTutorialClips::arrow() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("TutorialArrow");
    mc->setTotalFrames(kArrowFrames);
    // A bobbing pointer: a thick shaft ending in a wide tip, its point at the origin's side.
    for (int f = 1; f <= kArrowFrames; ++f) {
        auto shape = std::make_shared<pf::Shape>();
        auto& g = shape->graphics();
        // One full sine wave over the 24 frames: the offset is 0 on frame 1, +8 on frame 7 and -8
        // on frame 19. Frame 24 stops one step short of the start, so the loop closes without
        // showing a position twice.
        const double bob = std::sin((f - 1) / static_cast<double>(kArrowFrames) * 2 * M_PI) * 8;
        ClipArt::chevron(g, 14, kArrow, -34, bob - 8, 0, bob + 26, 34, bob - 8);
        g.lineStyle(14, kArrow);
        g.moveTo(0, bob - 58);
        g.lineTo(0, bob + 18);
        mc->placeChild(shape, f, f);
    }
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    mc->play();
    return mc;
}

MovieClipPtr SolitaireTutorialClips::highlight() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("TutorialHighlight");
    auto s = std::make_shared<pf::Shape>();
    // A card's outline at the table's card size of either orientation: the table scales it.
    const double w = 160, h = 228;
    s->graphics().lineStyle(12, kGlow, 0.95);
    // The outline is centred on the origin, so it is placed by the middle of a card. With 8 added
    // on each side it measures 176 by 244.
    s->graphics().drawRoundRect(-w / 2 - 8, -h / 2 - 8, w + 16, h + 16, 20);
    mc->addChild(s);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace zt
