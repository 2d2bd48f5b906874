// The match options dialog's own drawings: a dim overlay, a centred white panel and, per layout,
// the buttons, hit areas and switches the tables and the bingo hall look up by name.
#include "graphics/component/ConfigsDialogArt.h"

#include <cmath>

#include "graphics/util/ClipArt.h"
#include "platform/display/Palette.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {

using pf::MovieClip;
using pf::MovieClipPtr;

// Draws everything in stage coordinates, 1137 by 640 or the reverse, on one frame per layout and
// orientation. `timeline` goes first and numbers the frames; then one of `matchChoices`,
// `modeChoice` or `bingo` draws on the single frame it is given. Texts are created empty or with a
// stand-by caption and filled later through `setText`. The names given to children are what other
// code finds them by, so renaming one cuts that link silently. The order of this list fixes the
// frame numbers.
constexpr const char* kLayouts[] = {"domino", "scopa", "buraco", "chess", "bingo", "scopa_treino"};
constexpr uint32_t kChoice = 0x2D6CDF;
constexpr uint32_t kStart = 0x27AE60;
constexpr uint32_t kQuiet = 0x8C96A8;
constexpr uint32_t kOption = 0x3A4A63;

double stageW(bool landscape) {
    return landscape ? 1137 : 640;
}
double stageH(bool landscape) {
    return landscape ? 640 : 1137;
}

std::shared_ptr<pf::TextField> label(const std::string& name, const std::string& text, double size, double x,
                                     double y, double w, uint32_t color = 0xFFFFFF) {
    auto t = ClipArt::text(name, text, size, color, true, "center", w, size * 1.5);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

/// A choice button whose label lets taps through to it.
MovieClipPtr choiceButton(const std::string& name, double w, double h, uint32_t color, double textSize = 20) {
    auto b = ClipArt::button(name, w, h, color);
    // Centres the text line, taken as one and a half times the text size: for a height of 56 and
    // size 22, (56 - 33) / 2 = 11.5 from the top.
    b->addChild(label("buttonText", "", textSize, 0, (h - textSize * 1.5) / 2, w));
    return b;
}

struct Panel {
    double x, y, w, h;
};

/// The centred panel and its title on the layout's frame.
Panel panel(MovieClip& dialog, int frame, bool landscape, double w, double h, double titleSize = 26) {
    // Rounded to whole units: a panel 520 wide on a landscape stage would start at 308.5 and is
    // put at 309.
    const Panel p{std::round((stageW(landscape) - w) / 2), std::round((stageH(landscape) - h) / 2), w, h};
    auto bg = ClipArt::panel(w, h);
    bg->setName("panel");
    bg->setX(p.x);
    bg->setY(p.y);
    dialog.placeChild(bg, frame, frame);
    dialog.placeChild(label("title", "", titleSize, p.x + 20, p.y + 20, w - 40, ClipArt::HEADER), frame,
                      frame);
    return p;
}

void place(MovieClip& dialog, int frame, const pf::DisplayObjectPtr& child, double x, double y) {
    child->setX(x);
    child->setY(y);
    dialog.placeChild(child, frame, frame);
}

/// A switch of 18 frames: its knob slides from the left (frame 1) to the right (frame 10) and back
/// (frame 18), over a track that is green while on; its face `bt` carries the state's word.
MovieClipPtr bingoSwitch() {
    auto toggle = std::make_shared<MovieClip>();
    toggle->setName("toggle");
    toggle->setTotalFrames(ConfigsDialogArt::SWITCH_OFF2);
    toggle->addLabel("off", ConfigsDialogArt::SWITCH_OFF);
    toggle->addLabel("on", ConfigsDialogArt::SWITCH_ON);
    toggle->addLabel("off2", ConfigsDialogArt::SWITCH_OFF2);
    constexpr double trackW = 84, trackH = 40, knob = 16;
    // The track, its face and the gap between them all take the tap.
    toggle->addChild(ClipArt::hitbox(trackW + 14 + 96, trackH));
    // Track and knob are drawn afresh for each frame and live on that frame alone, so playing the
    // clip is what moves the knob.
    for (int f = 1; f <= ConfigsDialogArt::SWITCH_OFF2; ++f) {
        // The knob's way as a share from 0 to 1: nine steps out (frame 1 gives 0, frame 10 gives
        // 1), eight back (frame 14 gives 0.5, frame 18 gives 0). Other switch frames would need
        // other divisors.
        const double share =
            f <= ConfigsDialogArt::SWITCH_ON ? (f - 1) / 9.0 : (ConfigsDialogArt::SWITCH_OFF2 - f) / 8.0;
        auto track = ClipArt::roundRect(trackW, trackH, trackH / 2,
                                        f == ConfigsDialogArt::SWITCH_ON ? kStart : 0xC9CED8);
        toggle->placeChild(track, f, f);
        auto dot = std::make_shared<pf::Sprite>();
        dot->graphics().beginFill(0xFFFFFF);
        dot->graphics().drawCircle(0, 0, knob);
        dot->graphics().endFill();
        // The centre runs from 20 to 64 on the track of 84, half the track's height from either
        // end; frame 14 puts it at 42.
        dot->setX(trackH / 2 + share * (trackW - trackH));
        dot->setY(trackH / 2);
        dot->setMouseEnabled(false);
        toggle->placeChild(dot, f, f);
    }
    auto face = std::make_shared<MovieClip>();
    face->setName("bt");
    face->setTotalFrames(2);
    face->placeChild(ClipArt::roundRect(96, 34, 17, 0xE8F6EE), 1, 1);
    face->placeChild(ClipArt::roundRect(96, 34, 17, 0xEEF0F4), 2, 2);
    // Added without a frame range, unlike the two backgrounds, so one text serves both looks of
    // the face.
    face->addChild(label("txt", "", 16, 0, 7, 96, ClipArt::HEADER));
    face->setX(trackW + 14);
    face->setY(3);
    face->setMouseChildren(false);
    face->gotoAndStop(1);
    toggle->addChild(face);
    toggle->setButtonMode(true);
    // Makes the switch itself the target of a tap, wherever on it the tap lands; the click handler
    // is attached there.
    toggle->setMouseChildren(false);
    toggle->gotoAndStop(ConfigsDialogArt::SWITCH_OFF);
    return toggle;
}

}  // namespace

void ConfigsDialogArt::timeline(MovieClip& dialog, bool landscape) {
    // Frame 1 stays unlabelled and empty. Six layouts in two orientations take frames 2 to 13:
    // `domino_landscape` is 2, `domino_portrait` 3, `scopa_landscape` 4.
    int frame = 1;
    for (const char* layout : kLayouts)
        for (const char* side : {"_landscape", "_portrait"})
            dialog.addLabel(std::string(layout) + side, ++frame);
    dialog.setTotalFrames(frame);
    // The overlay's frame 1 covers a portrait screen, frame 2 a landscape one.
    auto overlay = std::make_shared<MovieClip>();
    overlay->setName("bgOverlay");
    overlay->setTotalFrames(2);
    overlay->placeChild(ClipArt::backdrop(stageW(false), stageH(false), 0.55), 1, 1);
    overlay->placeChild(ClipArt::backdrop(stageW(true), stageH(true), 0.55), 2, 2);
    overlay->gotoAndStop(landscape ? 2 : 1);
    // Starts at frame 2, so the empty first frame does not dim the table behind it.
    dialog.placeChild(overlay, 2, frame);
    dialog.stop();
}

void ConfigsDialogArt::matchChoices(MovieClip& dialog, int frame, bool landscape,
                                    const ConfigsDialog::Layout& layout) {
    const size_t n = layout.choices.size();
    // Each panel ends a margin below its buttons: the countdown stands under the panel, over the
    // overlay, so that no blank band waits in the panel for its first second.
    Panel p{};
    if (layout.name == "chess") {
        // Two buttons of 200 with 40 before, between and after them fill the 520. They end at 78 +
        // 150 = 228, leaving 24 of the 252 below.
        p = panel(dialog, frame, landscape, 520, 252);
        double x = p.x + 40;
        for (const auto& c : layout.choices) {
            auto b = choiceButton(c.button, 200, 150, c.button == "option1" ? 0x3A4A5C : 0x8D6E63, 18);
            // Moves the caption from the middle to the foot of the tall button: 118 plus a line of
            // 27 ends at 145 of 150.
            if (auto t = b->getChild<pf::TextField>("buttonText")) t->setY(118);
            place(dialog, frame, b, x, p.y + 78);
            x += 240;
        }
    } else if (layout.name == "scopa") {
        // Three buttons of 150 with gaps of 15 and side margins of 20 make 520. The layout has
        // room for exactly three.
        p = panel(dialog, frame, landscape, 520, 176);
        double x = p.x + 20;
        for (const auto& c : layout.choices) {
            place(dialog, frame, choiceButton(c.button, 150, 70, kChoice), x, p.y + 84);
            x += 165;
        }
    } else {
        // Domino and Buraco: one wide button per choice, one under the other.
        p = panel(dialog, frame, landscape, 460, 88 + static_cast<double>(n) * 68);
        // The height grows by 68 per choice: two give 224 and three 292. The last button ends 22
        // above the panel's foot in both cases.
        double y = p.y + 78;
        for (const auto& c : layout.choices) {
            place(dialog, frame, choiceButton(c.button, 300, 56, kChoice, 22), p.x + 80, y);
            y += 68;
        }
    }
    dialog.placeChild(
        label("secondsLeft", "", 18, std::round((stageW(landscape) - 460) / 2), p.y + p.h + 14, 460), frame,
        frame);
}

void ConfigsDialogArt::modeChoice(MovieClip& dialog, int frame, bool landscape) {
    const Panel p = panel(dialog, frame, landscape, 520, 420, 28);
    auto options = std::make_shared<MovieClip>();
    options->setName("options");
    // `x` and `y` are the centre of the button, hence the 70 and 28 taken off, half of 140 by 56.
    // The caption is a separate child that ignores the mouse, so taps reach the button.
    const auto option = [&](const std::string& name, const std::string& caption, double x, double y) {
        auto b = ClipArt::button(name, 140, 56, kOption);
        b->setX(x - 70);
        b->setY(y - 28);
        options->addChild(b);
        options->addChild(label(name + "Icon", caption, 18, x - 70, y - 13, 140));
    };
    option("mano", "1 x 1", 170, 120);
    option("duplas", "2 x 2", 350, 120);
    // The bar marks the chosen option. It starts centred under "mano": 110 plus half of 120 is
    // 170, and 154 is 6 below the button's edge.
    auto slidePlayers = ClipArt::roundRect(120, 6, 3, ClipArt::GOLD);
    slidePlayers->setName("slidePlayers");
    slidePlayers->setX(110);
    slidePlayers->setY(154);
    options->addChild(slidePlayers);
    constexpr double rowY = 230;
    // Each value yields a pair of names, such as `hitbox11` for the tap and `button11Txt` for the
    // caption. The bare "1" only stands until `translateModeTexts` puts the word for a match after
    // it.
    for (const auto& [value, x] : {std::pair<std::string, double>{"1", 110}, {"11", 260}, {"16", 410}}) {
        auto b = ClipArt::button("hitbox" + value, 130, 56, kOption);
        b->setX(x - 65);
        b->setY(rowY - 28);
        options->addChild(b);
        options->addChild(
            label("button" + value + "Txt", value == "1" ? "1" : value + " pts", 18, x - 65, rowY - 13, 130));
    }
    // Starts under the "1" option, whose centre is 110, again 6 below the button.
    auto slideMode = ClipArt::roundRect(110, 6, 3, ClipArt::GOLD);
    slideMode->setName("slideMode");
    slideMode->setX(55);
    slideMode->setY(rowY + 34);
    options->addChild(slideMode);
    place(dialog, frame, options, p.x, p.y);
    // Start and back differ in height, 60 and 44, but share a centre line at 360 of the panel's
    // 420.
    place(dialog, frame, choiceButton("gameStart", 240, 60, kStart), p.x + p.w - 264, p.y + p.h - 90);
    place(dialog, frame, choiceButton("back", 120, 44, kQuiet, 18), p.x + 24, p.y + p.h - 82);
}

void ConfigsDialogArt::bingo(MovieClip& dialog, int frame, bool landscape) {
    const Panel p = panel(dialog, frame, landscape, 520, 400);
    double y = p.y + 84;
    // These names are the keys `ConfigsBingoVoice` uses for its rows, and each row must hold a
    // `txt` and a `toggle`.
    for (const char* name : {"bingoVoice", "voiceType", "joke"}) {
        auto row = std::make_shared<pf::Sprite>();
        row->setName(name);
        auto txt = ClipArt::text("txt", "", 20, ClipArt::HEADER, true, "left", 260, 30);
        txt->setY(6);
        txt->setMouseEnabled(false);
        row->addChild(txt);
        auto toggle = bingoSwitch();
        // Clears the 260 wide text by 10. With the row at 30 and a switch 194 wide, the right edge
        // comes to 494 of 520.
        toggle->setX(270);
        row->addChild(toggle);
        place(dialog, frame, row, p.x + 30, y);
        y += 70;
    }
    place(dialog, frame, ClipArt::closeCross("close"), p.x + p.w - 24, p.y + 24);
    place(dialog, frame, choiceButton("save", 220, 56, kStart, 22), p.x + (p.w - 220) / 2, p.y + p.h - 86);
}

void ConfigsDialogArt::setText(pf::DisplayObjectContainer& parent, const std::string& name,
                               const std::string& text) {
    // A missing field is passed over silently, so callers can set texts that a given layout does
    // not have.
    if (auto t = parent.getChild<pf::TextField>(name)) t->setText(text);
}

}  // namespace zt
