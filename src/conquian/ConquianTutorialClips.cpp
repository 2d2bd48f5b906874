#include "conquian/ConquianTutorialClips.h"

#include <vector>

#include "graphics/table/TableTutorialClips.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t kPanelInk = 0x1B2233;
constexpr uint32_t kPanelGold = 0xF2C94C;
constexpr uint32_t kNextGreen = 0x27AE60;
/// The forcing steps.
constexpr int FORCING_FIRST = 10, FORCING_LAST = 12;

/// Where a layout's panel stands: clear of the user's hand, the button row, the deck and the pile.
struct PanelPlace {
    double x, y, w, h;
};

PanelPlace placeOf(int block) {
    switch (block) {
        case 0:
            return {565, 150, 420, 236};
        default:
            // Below the top seat's name and left of the right seat's picture.
            return {30, 290, 460, 214};
    }
}

std::shared_ptr<Sprite> coachPanel(const PanelPlace& p) {
    auto s = std::make_shared<Sprite>();
    s->setName("panel");
    auto& g = s->graphics();
    g.beginFill(0x000000, 0.25);
    g.drawRoundRect(p.x + 4, p.y + 6, p.w, p.h, 26);
    g.endFill();
    g.lineStyle(3, kPanelGold, 1);
    g.beginFill(0xFFFFFF, 0.97);
    g.drawRoundRect(p.x, p.y, p.w, p.h, 26);
    g.endFill();
    s->setMouseEnabled(false);
    return s;
}

MovieClipPtr nextButton() {
    auto b = std::make_shared<MovieClip>();
    b->setName("nextBtn");
    auto bg = ClipArt::roundRect(130, 40, 20, kNextGreen, 1);
    b->addChild(bg);
    b->setButtonMode(true);
    return b;
}

/// How far the panel moves for the forcing steps (10 to 12), so that the opponents' melds they speak
/// of stay in view.
Point forcingShift(int block) {
    return block == 0 ? Point{135, -136} : Point{0, -250};
}

void addBlock(MovieClip& mc, int block) {
    const PanelPlace p = placeOf(block);
    const int first = block * ConquianTutorialClips::STEPS + 1;
    const int last = first + ConquianTutorialClips::STEPS - 1;
    const Point shift = forcingShift(block);
    // Every part of the panel is placed on the block's frames and moves aside for the forcing steps.
    auto place = [&](const DisplayObjectPtr& o) {
        mc.placeChild(o, first, last);
        const double x = o->x(), y = o->y();
        mc.setKeyframe(o.get(), first, {.x = x, .y = y});
        mc.setKeyframe(o.get(), first + FORCING_FIRST - 1, {.x = x + shift.x, .y = y + shift.y});
        mc.setKeyframe(o.get(), first + FORCING_LAST, {.x = x, .y = y});
    };
    place(coachPanel(p));
    // The first text is the step's lead; the others follow it, smaller, each below the one before
    // (the table stacks them by their heights once they are filled).
    for (int i = 1; i <= 4; ++i) {
        const bool lead = i == 1;
        auto t = ClipArt::text("msg" + std::to_string(i), "", lead ? 17 : 14, kPanelInk, lead, "left",
                               p.w - 36, lead ? 50 : 44, true);
        t->setX(p.x + 18);
        t->setY(p.y + 10);
        t->setMouseEnabled(false);
        place(t);
    }
    auto next = nextButton();
    next->setX(p.x + p.w - 146);
    next->setY(p.y + p.h - 50);
    place(next);
    auto caption = ClipArt::text("btnText", "", 18, 0xFFFFFF, true, "center", 130, 26);
    caption->setX(next->x());
    caption->setY(next->y() + 8);
    caption->setMouseEnabled(false);
    place(caption);
    auto exit = TableTutorialClips::exitControl(ResourceBundle::get("conquianTutorialExit"), 150);
    exit->setName("exit");
    exit->setX(p.x + 16);
    exit->setY(p.y + p.h - 50);
    place(exit);
    mc.addLabel(ConquianTutorialClips::blockLabel(block), first);
}

}  // namespace

const std::string& ConquianTutorialClips::blockLabel(int block) {
    static const std::vector<std::string> labels = {"tutorial_landscape", "tutorial_vip_ultrawide",
                                                    "tutorial_no_vip_ultrawide", "tutorial_vip",
                                                    "tutorial_no_vip"};
    return labels.at(static_cast<size_t>(block < 0 || block >= BLOCKS ? 0 : block));
}

void ConquianTutorialClips::registerAll() {
    static const bool done = [] {
        ClipLibrary::registerSymbol("TutorialConquian", [] { return panel(); });
        return true;
    }();
    (void)done;
}

MovieClipPtr ConquianTutorialClips::panel() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("TutorialConquian");
    mc->setTotalFrames(STEPS * BLOCKS);
    for (int b = 0; b < BLOCKS; ++b) addBlock(*mc, b);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
