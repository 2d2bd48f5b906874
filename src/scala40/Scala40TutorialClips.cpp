#include "scala40/Scala40TutorialClips.h"

#include <array>
#include <string>

#include "graphics/table/TableTutorialClips.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

/// The coach panel's ink and button colours, and the button's size.
struct CoachLook {
    uint32_t ink, green;
    double buttonW, buttonH;
};
constexpr CoachLook COACH = {0x1B2233, 0x27AE60, 170, 50};

/// Where a layout's panel stands: clear of the user's hand, the piles and the side seats, and below the
/// board's first rows, where the melds the lesson has the user lay down land.
struct TutorialLayout {
    const char* label;
    double x, y, w, h;
};

constexpr std::array<TutorialLayout, Scala40TutorialClips::LAYOUTS> TUTORIAL_LAYOUTS = {{
    {"land1", 300, 306, 540, 144},
    {"port1", 100, 540, 440, 230},
    {"portUltraVip1", 100, 600, 440, 230},
    {"portAds1", 100, 540, 440, 230},
}};

/// The steps' texts are the bundle's "scala40Tutorial" + step number, in the user's language.
constexpr const char* MESSAGE_KEY = "scala40Tutorial";

std::shared_ptr<pf::Sprite> coachPanel(const TutorialLayout& l) {
    auto p = std::make_shared<pf::Sprite>();
    p->setName("background");
    TableTutorialClips::drawCoachPanel(p->graphics(), l.x, l.y, l.w, l.h, 28);
    p->setMouseEnabled(false);
    return p;
}

std::shared_ptr<pf::Sprite> buttonPlace(const TutorialLayout& l, int step) {
    auto bg = std::make_shared<pf::Sprite>();
    bg->setName("bg");
    bg->graphics().beginFill(COACH.green);
    bg->graphics().drawRoundRect(0, 0, COACH.buttonW, COACH.buttonH, COACH.buttonH);
    bg->graphics().endFill();
    // The button stands at the panel's right, or at its middle on the last step.
    bg->setX(step == Scala40TutorialClips::STEPS ? l.x + (l.w - COACH.buttonW) / 2
                                                 : l.x + l.w - COACH.buttonW - 20);
    bg->setY(l.y + l.h - COACH.buttonH - 16);
    bg->setMouseEnabled(false);
    return bg;
}

pf::MovieClipPtr touchArea() {
    auto b = std::make_shared<pf::MovieClip>();
    b->setName("realButton");
    // The button the user sees and presses; the table sets it on each step's place holder.
    auto face = std::make_shared<pf::Sprite>();
    face->graphics().beginFill(COACH.green);
    face->graphics().drawRoundRect(0, 0, COACH.buttonW, COACH.buttonH, COACH.buttonH);
    face->graphics().endFill();
    b->addChild(face);
    b->addChild(ClipArt::hitbox(COACH.buttonW, COACH.buttonH, "area"));
    b->setButtonMode(true);
    b->setMouseChildren(false);
    return b;
}

int firstFrameOf(size_t index) {
    return static_cast<int>(index) * Scala40TutorialClips::STEPS + 1;
}

/// The layout's panel and close control, under the button.
void addLayoutFrame(pf::MovieClip& mc, size_t index) {
    const TutorialLayout& l = TUTORIAL_LAYOUTS[index];
    const int first = firstFrameOf(index);
    const int last = first + Scala40TutorialClips::STEPS - 1;
    mc.addLabel(l.label, first);
    mc.placeChild(coachPanel(l), first, last);
    auto exit = TableTutorialClips::exitControl(ResourceBundle::get("scala40TutorialExit"), 110);
    exit->setX(l.x + 20);
    exit->setY(l.y + l.h - TableTutorialClips::EXIT_HEIGHT - 21);
    mc.placeChild(exit, first, last);
}

/// Each step's message, the button's place holder and its label, over the button.
void addLayoutSteps(pf::MovieClip& mc, size_t index) {
    const TutorialLayout& l = TUTORIAL_LAYOUTS[index];
    const int first = firstFrameOf(index);
    for (int step = 1; step <= Scala40TutorialClips::STEPS; ++step) {
        const int frame = first + step - 1;
        const bool touchable = step == Scala40TutorialClips::TOUCHABLE_STEP;
        auto msg = ClipArt::text("msg", Scala40TutorialClips::message(step), 20, COACH.ink, false, "left",
                                 l.w - 48, l.h - COACH.buttonH - 40, true);
        msg->setX(l.x + 24);
        msg->setY(l.y + 18);
        msg->setMouseEnabled(touchable);
        mc.placeChild(msg, frame, frame);
        auto bg = buttonPlace(l, step);
        mc.placeChild(bg, frame, frame);
        auto caption = ClipArt::text("btnText", Scala40TutorialClips::buttonLabel(step), 20, 0xFFFFFF, true,
                                     "center", COACH.buttonW, 28);
        caption->setX(bg->x());
        caption->setY(bg->y() + 11);
        caption->setMouseEnabled(touchable);
        mc.placeChild(caption, frame, frame);
    }
}

}  // namespace

void Scala40TutorialClips::registerAll() {
    static const bool done = [] {
        pf::ClipLibrary::registerSymbol("TutorialScala40", [] { return tutorial(); });
        return true;
    }();
    (void)done;
}

std::string Scala40TutorialClips::message(int step) {
    return step >= 1 && step <= STEPS ? ResourceBundle::get(MESSAGE_KEY + std::to_string(step)) : "";
}

std::string Scala40TutorialClips::buttonLabel(int step) {
    return ResourceBundle::get(step == STEPS ? "scala40TutorialDone" : "scala40TutorialNext");
}

pf::MovieClipPtr Scala40TutorialClips::tutorial() {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName("TutorialScala40");
    mc->setTotalFrames(STEPS * LAYOUTS);
    for (size_t i = 0; i < TUTORIAL_LAYOUTS.size(); ++i) addLayoutFrame(*mc, i);
    // One button for every step, over the panel and under the label: the table moves it onto the
    // step's place holder.
    mc->placeChild(touchArea(), 1, STEPS * LAYOUTS);
    for (size_t i = 0; i < TUTORIAL_LAYOUTS.size(); ++i) addLayoutSteps(*mc, i);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
