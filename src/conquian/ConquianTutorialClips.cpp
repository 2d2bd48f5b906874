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
/// From the step after the exchange on, no card waits on the opponents' play areas; from the forcing
/// steps on, the opponents have melds on their boards.
constexpr int AFTER_EXCHANGE = 5;
constexpr int FORCING_FIRST = 10;

/// Where a layout's panel stands: clear of the user's hand, the button row, the deck and the pile.
struct PanelPlace {
    double x, y, w, h;
};

/// While the exchange runs, the cards passed on wait on the opponents' play areas: the panel keeps
/// clear of them. In landscape it stands between them all the first steps long; upright, where the
/// band between them is too low for the panel, it covers the top seat's picture instead.
PanelPlace exchangePlace(int block) {
    return block == 0 ? PanelPlace{370, 150, 480, 214} : PanelPlace{100, 118, 460, 214};
}

/// From the draw on: below the top seat's name and left of the right seat's picture, upright.
PanelPlace placeOf(int block) {
    return block == 0 ? exchangePlace(block) : PanelPlace{30, 290, 460, 214};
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

/// Where the panel stands from the forcing steps on (10 to 14), when the opponents have melds: in the
/// felt's top band, clear of the melds, the top seat's picture and the chat and menu buttons. The
/// upright layout without the pass keeps the forcing step's arrow, which stands higher there, clear.
PanelPlace forcingPlace(int block) {
    if (block == 0) return PanelPlace{98, 0, 420, 118};
    return block == 4 ? PanelPlace{100, 0, 370, 130} : PanelPlace{100, 10, 370, 150};
}

/// One panel with its texts, next button and close control, shown on the frames from..to.
void addPanel(MovieClip& mc, const PanelPlace& p, int from, int to) {
    mc.placeChild(coachPanel(p), from, to);
    // The first text is the step's lead; the others follow it, smaller, each below the one before
    // (the table stacks them by their heights once they are filled).
    for (int i = 1; i <= 4; ++i) {
        const bool lead = i == 1;
        auto t = ClipArt::text("msg" + std::to_string(i), "",
                               lead ? ConquianTutorialClips::LEAD_SIZE : ConquianTutorialClips::TEXT_SIZE,
                               kPanelInk, lead, "left", p.w - 36, lead ? 50 : 44, true);
        t->setX(p.x + 18);
        t->setY(p.y + 6);
        t->setMouseEnabled(false);
        mc.placeChild(t, from, to);
    }
    auto next = nextButton();
    next->setX(p.x + p.w - 146);
    next->setY(p.y + p.h - 46);
    mc.placeChild(next, from, to);
    auto caption = ClipArt::text("btnText", "", 18, 0xFFFFFF, true, "center", 130, 26);
    caption->setX(next->x());
    caption->setY(next->y() + 8);
    caption->setMouseEnabled(false);
    mc.placeChild(caption, from, to);
    auto exit = TableTutorialClips::exitControl(ResourceBundle::get("conquianTutorialExit"), 150);
    exit->setName("exit");
    exit->setX(p.x + 16);
    exit->setY(p.y + p.h - 46);
    mc.placeChild(exit, from, to);
}

void addBlock(MovieClip& mc, int block) {
    const int first = block * ConquianTutorialClips::STEPS + 1;
    const int last = first + ConquianTutorialClips::STEPS - 1;
    addPanel(mc, exchangePlace(block), first, first + AFTER_EXCHANGE - 2);
    addPanel(mc, placeOf(block), first + AFTER_EXCHANGE - 1, first + FORCING_FIRST - 2);
    addPanel(mc, forcingPlace(block), first + FORCING_FIRST - 1, last);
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
