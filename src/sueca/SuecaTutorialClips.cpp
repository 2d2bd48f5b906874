/*
 * Draws the lesson's clips in code and registers them by name with the clip library. The lesson
 * clip is a row of frame blocks, one block per layout and one frame per step: panel, text and
 * buttons span a whole block, while a character or card stands on its own step's frame. Those
 * small clips carry their motion as one drawing per frame and are built stopped, so something else
 * has to drive them.
 */
#include "sueca/SuecaTutorialClips.h"

#include <cmath>
#include <memory>
#include <string>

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

constexpr uint32_t SUECA_LESSON_INK = 0x1B2233;
constexpr uint32_t SUECA_LESSON_GOLD = 0xF2C94C;
constexpr int SUECA_CHARACTER_FRAMES = 24;

/// Where a layout's panel stands: clear of the trick in the middle and of the user's hand.
struct SuecaLessonPlace {
    double x, y, w, h;
};

// Layout 0 is landscape; the four upright layouts share one place and differ only in their frames.
SuecaLessonPlace suecaLessonPlace(int layout) {
    if (layout == 0) return {712, 150, 320, 236};
    // Upright: between the trick and the user's hand, right of the user's picture.
    return {130, 726, 484, 164};
}

/// A character that bobs and blinks over its frames, its feet at its origin.
MovieClipPtr suecaCharacter(const std::string& name, uint32_t shirt) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(SUECA_CHARACTER_FRAMES);
    for (int f = 1; f <= SUECA_CHARACTER_FRAMES; ++f) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        // One full sine over the 24 frames: 3 down at frame 7, 3 up at frame 19. Frame 25 would
        // equal frame 1, so the loop has no jump.
        const double bob = 3 * std::sin(2 * M_PI * (f - 1) / SUECA_CHARACTER_FRAMES);
        g.beginFill(shirt, 1);
        g.drawRoundRect(-30, -58 + bob, 60, 58, 24);
        g.endFill();
        g.beginFill(0xF1C27D, 1);
        g.drawCircle(0, -82 + bob, 26);
        g.endFill();
        const bool blink = f == SUECA_CHARACTER_FRAMES / 2;
        g.beginFill(0x1B2233, 1);
        g.drawRect(-11, -88 + bob, 6, blink ? 2 : 7);
        g.drawRect(5, -88 + bob, 6, blink ? 2 : 7);
        g.endFill();
        mc->placeChild(s, f, f);
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// A card that swells and settles: the strength of the ace (`power`) or of the cards that count.
MovieClipPtr suecaCardPulse(const std::string& name, const std::string& label, int frames) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(frames);
    for (int f = 1; f <= frames; ++f) {
        auto card = std::make_shared<Sprite>();
        // Half a sine wave: size 1 on the first and last frames and about 1.12 midway, so passes
        // join smoothly. `frames` must be above 1, as the division is by `frames - 1`.
        const double grow = 1 + 0.12 * std::sin(M_PI * (f - 1) / (frames - 1));
        auto face = ClipArt::roundRect(56 * grow, 80 * grow, 8, 0xFFFFFF, 1);
        // Size and offset grow by the same factor, which keeps the card centred on its origin as
        // it swells.
        face->setX(-28 * grow);
        face->setY(-40 * grow);
        card->addChild(face);
        auto t = ClipArt::text("", label, 20 * grow, 0x1B1B1B, true, "center", 56 * grow, 30 * grow);
        t->setX(-28 * grow);
        t->setY(-16 * grow);
        card->addChild(t);
        mc->placeChild(card, f, f);
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

void addSuecaLessonLayout(MovieClip& mc, int layout) {
    const SuecaLessonPlace p = suecaLessonPlace(layout);
    // Layout 3 spans frames 58 to 76: 3 * 19 + 1, then 18 more. These blocks must agree with the
    // offsets the lesson adds to its step.
    const int first = layout * SuecaTutorialClips::STEPS + 1;
    const int last = first + SuecaTutorialClips::STEPS - 1;
    auto panel = std::make_shared<Sprite>();
    auto& g = panel->graphics();
    g.beginFill(0x000000, 0.25);
    g.drawRoundRect(p.x + 4, p.y + 6, p.w, p.h, 26);
    g.endFill();
    g.lineStyle(3, SUECA_LESSON_GOLD, 1);
    g.beginFill(0xFFFFFF, 0.97);
    g.drawRoundRect(p.x, p.y, p.w, p.h, 26);
    g.endFill();
    panel->setMouseEnabled(false);
    mc.placeChild(panel, first, last);
    // Room on the left for the character of the steps that have one.
    const double textX = p.x + 96, textW = p.w - 112;
    // In landscape the text is 320 - 112 = 208 wide and ends 16 short of the panel's right edge.
    // The 70 taken off the height keeps it above the row of buttons.
    auto msg = ClipArt::text("msg", "", 16, SUECA_LESSON_INK, true, "left", textW, p.h - 70, true);
    msg->setX(textX);
    msg->setY(p.y + 14);
    msg->setMouseEnabled(false);
    mc.placeChild(msg, first, last);
    // An empty sprite that only marks a position: 146 in from the right leaves the 130-wide button
    // a margin of 16. The button itself is not placed here; the lesson moves it to this mark.
    auto bg = std::make_shared<Sprite>();
    bg->setName("bg");
    bg->setX(p.x + p.w - 146);
    bg->setY(p.y + p.h - 50);
    mc.placeChild(bg, first, last);
    auto next = std::make_shared<MovieClip>();
    next->setName("realButton");
    next->addChild(ClipArt::roundRect(130, 40, 20, 0x27AE60, 1));
    next->setButtonMode(true);
    mc.placeChild(next, first, last);
    auto caption = ClipArt::text("btnText", "", 18, 0xFFFFFF, true, "center", 130, 26);
    caption->setX(bg->x());
    caption->setY(bg->y() + 8);
    mc.placeChild(caption, first, last);
    // The label is read while the clip is being built, so it has the language in force at that
    // moment.
    auto exit = TableTutorialClips::exitControl(ResourceBundle::get("suecaTutorialExit"), 150);
    exit->setName("exit");
    exit->setX(p.x + 16);
    exit->setY(p.y + p.h - 50);
    mc.placeChild(exit, first, last);
    const double cx = p.x + 50, feet = p.y + 120;
    // Places a clip on one step's frame alone. For layout 2 and step 6 that is 39 + 6 - 1 = 44.
    auto put = [&](const MovieClipPtr& clip, int step, double x, double y) {
        clip->setX(x);
        clip->setY(y);
        mc.placeChild(clip, first + step - 1, first + step - 1);
    };
    put(suecaCharacter("character", 0x2F80ED), 1, cx, feet);
    put(suecaCharacter("character2", 0x27AE60), 2, cx, feet);
    put(suecaCharacter("character3", 0xEB5757), 19, cx, feet);
    put(suecaCardPulse("power", "A", 30), 6, cx, p.y + 70);
    put(SuecaTutorialClips::strongCard(), 7, cx, p.y + 70);
}

}  // namespace

void SuecaTutorialClips::registerAll() {
    // The static's initialiser runs once, so further calls register nothing. What is registered
    // are builders, and each call of one makes a new clip.
    static const bool done = [] {
        ClipLibrary::registerSymbol("TutorialSueca", [] { return tutorial(); });
        ClipLibrary::registerSymbol("TutorialBlueArrow", [] { return arrow(); });
        return true;
    }();
    (void)done;
}

MovieClipPtr SuecaTutorialClips::tutorial() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("TutorialSueca");
    mc->setTotalFrames(STEPS * LAYOUTS);
    for (int layout = 0; layout < LAYOUTS; ++layout) addSuecaLessonLayout(*mc, layout);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr SuecaTutorialClips::strongCard() {
    auto mc = suecaCardPulse("stronger", "7", STRONG_FRAMES);
    // Shared by the two scripts below, and kept alive by them after this function returns.
    auto passes = std::make_shared<int>(0);
    // The scripts belong to the clip, so they may hold it by a plain pointer.
    MovieClip* self = mc.get();
    mc->addFrameScript(1, [self, passes] {
        *passes = 0;
        self->stop();
    });
    mc->addFrameScript(STRONG_FRAMES, [self, passes] {
        // A clip stopped on this frame is being driven from outside; jumping back here would take
        // the frame out of the driver's hands.
        if (!self->isPlaying()) return;
        if (++*passes >= STRONG_PASSES) {
            self->stop();
            return;
        }
        // A looped pass runs frames 14 to 80, which leaves out the first 13 frames.
        self->gotoAndPlay(STRONG_LOOP_FROM);
    });
    return mc;
}

MovieClipPtr SuecaTutorialClips::arrow() {
    auto mc = TableTutorialClips::pointer("TutorialBlueArrow");
    mc->setName("TutorialBlueArrow");
    return mc;
}

}  // namespace zt
