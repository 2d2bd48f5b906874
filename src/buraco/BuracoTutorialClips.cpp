// The Buraco family table's tutorial overlay: for each of the five screen
// layouts (landscape; portrait; portrait with an advert strip; and both
// portrait forms on a short screen) 24 frames, one per step, each a coach
// panel with the step's text, its next button and the skip control. The
// table fills the texts, moves the next button onto its drawn place and
// places the pointers; the clip itself only stops on its first frame and
// keeps the button's label from taking taps.
#include "buraco/BuracoTutorialClips.h"

#include <algorithm>
#include <cmath>

#include "buraco/BuracoTutorialPictures.h"

#include "graphics/table/TableTutorialClips.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t kInk = 0x1B2233;
constexpr uint32_t kTutorialWhite = 0xFFFFFF;
constexpr uint32_t kTutorialGold = 0xF2C94C;
constexpr uint32_t kGreen = 0x27AE60;
constexpr uint32_t kCoach = 0x0E3B1C;

/// Where a layout's panel stands and how wide it is.
struct Block {
    std::string label;  // the frame labels' prefix; the step number follows
    double w, h;        // the design space
    double panelX, panelY, panelW, panelH;
};

Block blockOf(int b) {
    switch (b) {
        case 0:
            return {"land", 1137, 640, 218, 150, 700, 196};
        case 1:
            return {"port", 640, 1137, 30, 330, 580, 236};
        case 2:
            return {"portAds", 640, 1137, 30, 300, 580, 236};
        case 3:
            return {"portport", 640, 1137, 30, 280, 580, 226};
        default:
            return {"portAdsport", 640, 1137, 30, 260, 580, 226};
    }
}

void inert(InteractiveObject& o) {
    o.setMouseEnabled(false);
}

std::shared_ptr<Sprite> coachPanel(const Block& k) {
    auto p = std::make_shared<Sprite>();
    p->setName("panel");
    auto& g = p->graphics();
    g.beginFill(0x000000, 0.28);
    g.drawRoundRect(k.panelX + 4, k.panelY + 6, k.panelW, k.panelH, 28);
    g.endFill();
    g.lineStyle(3, kTutorialGold, 1);
    g.beginFill(kTutorialWhite, 0.97);
    g.drawRoundRect(k.panelX, k.panelY, k.panelW, k.panelH, 28);
    g.endFill();
    g.lineStyle(0, 0, 0);
    // The coach's badge at the panel's top left corner: a little fan of cards on a green disc.
    const double cx = k.panelX + 8, cy = k.panelY + 8;
    g.beginFill(kTutorialWhite);
    g.drawCircle(cx, cy, 34);
    g.endFill();
    g.beginFill(kCoach);
    g.drawCircle(cx, cy, 30);
    g.endFill();
    for (int i = -1; i <= 1; ++i) {
        g.beginFill(i == 0 ? 0xCC0E00 : kTutorialWhite);
        g.drawRoundRect(cx - 8 + i * 10, cy - 14 + std::abs(i) * 3, 16, 24, 4);
        g.endFill();
    }
    inert(*p);
    return p;
}

MovieClipPtr tutorialNextButton() {
    auto b = std::make_shared<MovieClip>();
    b->setName("realButton");
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(0x000000, 0.2);
    g.drawRoundRect(2, 4, 170, 50, 50);
    g.endFill();
    g.beginFill(kGreen);
    g.drawRoundRect(0, 0, 170, 50, 50);
    g.endFill();
    b->addChild(s);
    b->setButtonMode(true);
    return b;
}

/// One layout's parts, placed on the frames first..first + 23.
void addBlock(MovieClip& mc, int b) {
    const Block k = blockOf(b);
    const int first = b * BuracoTutorialClips::STEPS + 1, last = first + BuracoTutorialClips::STEPS - 1;
    mc.placeChild(coachPanel(k), first, last);
    // The steps with a picture keep its box at the panel's top right clear of their texts.
    const double pictureX = k.panelX + k.panelW - BuracoTutorialPictures::WIDTH - 20,
                 pictureY = k.panelY + 14;
    for (int step = 1; step <= BuracoTutorialClips::STEPS;) {
        const bool pictured = !BuracoTutorialPictures::symbolOfStep(step).empty();
        int end = step;
        while (end < BuracoTutorialClips::STEPS &&
               BuracoTutorialPictures::symbolOfStep(end + 1).empty() == !pictured)
            ++end;
        const double textW = k.panelW - 80 - (pictured ? BuracoTutorialPictures::WIDTH + 10 : 0);
        auto msg =
            ClipArt::text("msg", "", k.w > 1000 ? 19 : 21, kInk, false, "left", textW, k.panelH - 96, true);
        msg->setX(k.panelX + 50);
        msg->setY(k.panelY + 22);
        inert(*msg);
        mc.placeChild(msg, first + step - 1, first + end - 1);
        // The hint line of the steps about runs.
        const int hintFrom = std::max(step, 10), hintTo = std::min(end, 11);
        if (hintFrom <= hintTo) {
            auto hint = ClipArt::text("hint", "", 15, 0x5A6B86, false, "left", textW, 40, true);
            hint->setX(k.panelX + 50);
            hint->setY(k.panelY + k.panelH - 98);
            inert(*hint);
            mc.placeChild(hint, first + hintFrom - 1, first + hintTo - 1);
        }
        step = end + 1;
    }
    for (int step = 1; step <= BuracoTutorialClips::STEPS; ++step) {
        const std::string symbol = BuracoTutorialPictures::symbolOfStep(step);
        if (symbol.empty()) continue;
        auto picture = BuracoTutorialPictures::picture(symbol);
        picture->setX(pictureX);
        picture->setY(pictureY);
        mc.placeChild(picture, first + step - 1, first + step - 1);
    }
    // The next button's drawn place, and the button the table moves onto it.
    auto bg = std::make_shared<Sprite>();
    bg->setName("bg");
    bg->graphics().beginFill(kGreen, 0.35);
    bg->graphics().drawRoundRect(0, 0, 170, 50, 50);
    bg->graphics().endFill();
    bg->setX(k.panelX + k.panelW - 190);
    bg->setY(k.panelY + k.panelH - 66);
    mc.placeChild(bg, first, last);
    auto button = tutorialNextButton();
    button->setX(bg->x());
    button->setY(bg->y());
    mc.placeChild(button, first, last);
    auto caption = ClipArt::text("btnText", "", 20, kTutorialWhite, true, "center", 170, 28);
    caption->setX(bg->x());
    caption->setY(bg->y() + 11);
    mc.placeChild(caption, first, last);
    auto exit = TableTutorialClips::exitControl(ResourceBundle::get("buracoTutorialExit"), 176);
    // Inside the panel, at the bottom left beside the next button: clear of the table's own controls.
    exit->setX(k.panelX + 50);
    exit->setY(k.panelY + k.panelH - 61);
    mc.placeChild(exit, first, last);
    for (const char* name : {"arrow", "arrow2"}) {
        auto a = BuracoTutorialClips::arrow(name);
        a->setVisible(false);
        mc.placeChild(a, first, last);
        if (std::string(name) != "arrow2") continue;
        // The second arrow shows on the step that selects the cards of a meld, where the table places it.
        mc.setKeyframe(a.get(), first, {.visible = false});
        mc.setKeyframe(a.get(), first + 5, {.visible = true});
        mc.setKeyframe(a.get(), first + 6, {.visible = false});
    }
    for (int step = 1; step <= BuracoTutorialClips::STEPS; ++step)
        mc.addLabel(k.label + std::to_string(step), first + step - 1);
}

}  // namespace

void BuracoTutorialClips::registerAll() {
    static const bool done = [] {
        ClipLibrary::registerSymbol("TutorialBuracoFamily", [] { return tutorial(); });
        ClipLibrary::registerSymbol("TutorialArrow", [] { return arrow(); });
        ClipLibrary::registerSymbol("MeldEventBox", [] { return meldEventBox(); });
        BuracoTutorialPictures::registerAll();
        return true;
    }();
    (void)done;
}

MovieClipPtr BuracoTutorialClips::tutorial() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("TutorialBuracoFamily");
    mc->setTotalFrames(STEPS * LAYOUTS);
    for (int b = 0; b < LAYOUTS; ++b) addBlock(*mc, b);
    MovieClip* self = mc.get();
    for (int f = 1; f <= STEPS * LAYOUTS; ++f)
        mc->addFrameScript(f, [self, f] {
            if (f == 1) self->stop();
            // A tap on the button's label goes to the button beneath it.
            if (auto t = self->getChild<TextField>("btnText")) t->setMouseEnabled(false);
        });
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr BuracoTutorialClips::arrow(const std::string& name) {
    return TableTutorialClips::pointer(name);
}

MovieClipPtr BuracoTutorialClips::meldEventBox(double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("MeldEventBox");
    auto hitbox = ClipArt::hitbox(w, h, "hitbox");
    mc->addChild(hitbox);
    MovieClip* self = mc.get();
    // Only the shape of the hit box takes touches.
    mc->addFrameScript(1, [self] {
        if (auto box = self->getChild<Sprite>("hitbox")) {
            box->setMouseEnabled(false);
            self->setHitArea(box);
        }
    });
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
