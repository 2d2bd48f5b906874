// The Spanish table's dialogs: the answer dialog on the hand panel with its
// button layouts, the envido and flor results and waiting dialog, and the
// gaucho who presents a call in both.
#include <cmath>

#include "platform/display/Shape.h"
#include "truco/TrucoClipArt.h"
#include "truco/TrucoClips.h"

namespace zt {

using namespace pf;
using namespace detail::trucoclips;

namespace {

// ------------------------------------------------------------------ the gaucho

/// The calls the gaucho shows, with the words on his sign.
struct Call {
    // Label of this call's frame in `obj`; selecting a call means going to this label.
    const char* frame;
    // A newline here splits the sign over two lines and makes callSign choose the smaller letters.
    const char* words;
    uint32_t color;
};

// The position in this list is the frame number in callSign, so "truco" is frame 1 and
// "contraFlorResto" frame 9. The list is built at the first call and lives until the program ends,
// so references into it stay valid.
const std::vector<Call>& calls() {
    static const std::vector<Call> c = {{"truco", "TRUCO", ORANGE},
                                        {"retruco", "RETRUCO", ORANGE},
                                        {"vale4", "VALE 4", ORANGE},
                                        {"envido", "ENVIDO", TURQUOISE},
                                        {"realEnvido", "REAL\nENVIDO", GREEN3},
                                        {"faltaEnvido", "FALTA\nENVIDO", GREEN2},
                                        {"flor", "FLOR", MAGENTA},
                                        {"contraFlor", "CONTRA\nFLOR", MAGENTA2},
                                        {"contraFlorResto", "AL\nRESTO", MAGENTA3}};
    return c;
}

/// The man: a wide flat hat, a big moustache and a red scarf, inside a circle of radius r.
void drawGaucho(Graphics& g, double r) {
    // Lengths here are fractions of r around the origin, so the figure scales with the avatar.
    // Later fills cover earlier ones, which makes the order of the parts matter.
    const double hy = -r * 0.05;  // the head's centre
    // Shoulders and poncho.
    g.beginFill(0x7A4A2A);
    // The poncho spans from 0.42r down to 1.32r, past the edge of the circle. Nothing is cut here:
    // gauchoAvatar masks the man with a disc of radius r.
    g.drawEllipse(-r * 0.72, r * 0.42, r * 1.44, r * 0.9);
    g.endFill();
    g.beginFill(0xC0392B);
    g.moveTo(-r * 0.3, r * 0.42);
    g.lineTo(r * 0.3, r * 0.42);
    g.lineTo(0, r * 0.78);
    g.lineTo(-r * 0.3, r * 0.42);
    g.endFill();
    // Head.
    g.beginFill(SKIN);
    g.drawEllipse(-r * 0.34, hy - r * 0.36, r * 0.68, r * 0.82);
    g.endFill();
    // Eyes and moustache.
    g.beginFill(INK);
    g.drawCircle(-r * 0.13, hy - r * 0.02, r * 0.05);
    g.drawCircle(r * 0.13, hy - r * 0.02, r * 0.05);
    g.endFill();
    g.beginFill(0x3B2416);
    // The outline runs along the top of the right half to its tip at 0.34r, back underneath to the
    // middle, then mirrors the same points on the left and closes where it began.
    g.moveTo(0, hy + r * 0.16);
    g.cubicCurveTo(r * 0.12, hy + r * 0.1, r * 0.3, hy + r * 0.16, r * 0.34, hy + r * 0.32);
    g.cubicCurveTo(r * 0.2, hy + r * 0.26, r * 0.1, hy + r * 0.3, 0, hy + r * 0.26);
    g.cubicCurveTo(-r * 0.1, hy + r * 0.3, -r * 0.2, hy + r * 0.26, -r * 0.34, hy + r * 0.32);
    g.cubicCurveTo(-r * 0.3, hy + r * 0.16, -r * 0.12, hy + r * 0.1, 0, hy + r * 0.16);
    g.endFill();
    // Hat: brim and crown.
    g.beginFill(0x1F1A17);
    // Drawn after the head because the brim, from -0.47r to -0.25r, has to cover the top of the
    // head at -0.41r. The red band goes last, over the foot of the crown.
    g.drawEllipse(-r * 0.7, hy - r * 0.42, r * 1.4, r * 0.22);
    g.drawRoundRect(-r * 0.34, hy - r * 0.72, r * 0.68, r * 0.38, r * 0.16);
    g.endFill();
    g.beginFill(0xC0392B);
    g.drawRect(-r * 0.34, hy - r * 0.44, r * 0.68, r * 0.08);
    g.endFill();
}

/// The sign the gaucho raises: one frame per call.
MovieClipPtr callSign(double r) {
    // One sprite per call, each placed on its own frame alone, so changing the frame swaps colour
    // and words together with no redrawing.
    auto obj = clip("obj", static_cast<int>(calls().size()));
    // The sign is centred on its origin so that the scaling and turning of the entrance happen
    // around its middle. With r = 48 it is 72 wide and about 30 high.
    const double w = r * 1.5, h = r * 0.62;
    for (size_t i = 0; i < calls().size(); ++i) {
        const Call& c = calls()[i];
        const int f = static_cast<int>(i) + 1;
        obj->addLabel(c.frame, f);
        auto s = std::make_shared<Sprite>();
        auto& g = s->graphics();
        raised(g, -w / 2, -h / 2, w, h, h * 0.25, c.color, 1, 2.5, WHITE, 3);
        const std::string words = c.words;
        // Two-line words get letters of 0.34h and start close to the top edge; a single line gets
        // 0.5h and starts 0.12h lower. For r = 48 that is about 10 against 15.
        const bool two = words.find('\n') != std::string::npos;
        const double size = two ? h * 0.34 : h * 0.5;
        auto t = text("words", words, size, WHITE, true, "center", -w / 2, -h / 2 + (two ? 1 : h * 0.12), w,
                      h, two);
        s->addChild(t);
        obj->placeChild(s, f, f);
    }
    obj->gotoAndStop(1);
    inert(*obj);
    return obj;
}

// ------------------------------------------------------------------ the answer dialog's buttons

const std::vector<std::pair<const char*, uint32_t>>& backgrounds() {
    // The names are the frame labels of a button's `bg_color`, in frame order; "laranja" comes
    // first and is therefore what a new button shows.
    static const std::vector<std::pair<const char*, uint32_t>> b = {
        {"laranja", ORANGE},    {"verde", GREEN},      {"vermelho", RED},    {"turquesa", TURQUOISE},
        {"verde3", GREEN3},     {"verde2", GREEN2},    {"magenta", MAGENTA}, {"magenta2", MAGENTA2},
        {"magenta3", MAGENTA3}, {"disabled", DISABLED}};
    return b;
}

// Frame labels of a button's `icon`, in frame order. A name added here also needs a drawing: "3+"
// and "4+" are written as text by iconAnim, the others are drawn by drawIconGlyph.
const std::vector<std::string>& icons() {
    static const std::vector<std::string> i = {"trucar",
                                               "3+",
                                               "4+",
                                               "aceito",
                                               "recuso",
                                               "envido",
                                               "realenvido",
                                               "faltaenvido",
                                               "flor",
                                               "contraflor",
                                               "contraflor_e_o_resto"};
    return i;
}

/// Two little cards, fanned: the envido's sign.
void cardsGlyph(Graphics& g, double cx, double cy, double s) {
    for (int k = 0; k < 2; ++k) {
        // The second card shifts right by 0.24s and down by 0.08s. For s = 24 the first starts at
        // x = -7.68 and the second at -1.92, so the pair stays roughly centred on cx.
        const double x = cx - s * 0.32 + k * s * 0.24, y = cy - s * 0.36 + k * s * 0.08;
        g.lineStyle(s * 0.08, WHITE, 1);
        g.beginFill(k == 0 ? 0xFFFFFF : 0xFFFFFF, k == 0 ? 0.25 : 0.55);
        g.drawRoundRect(x, y, s * 0.42, s * 0.6, s * 0.12);
        g.endFill();
    }
    // Clears the outline so that shapes drawn afterwards with the same Graphics do not inherit it.
    g.lineStyle();
}

// Draws around (0, 0), in a box of about s on each side, so that iconAnim can scale the glyph
// about its middle. A name without a branch draws nothing, without any error.
void drawIconGlyph(Graphics& g, const std::string& icon, double s) {
    if (icon == "trucar") {
        burst(g, 0, 0, s * 0.5, s * 0.5, 9, 0.28, WHITE, -90);
        g.beginFill(INK);
        g.drawRoundRect(-s * 0.06, -s * 0.26, s * 0.12, s * 0.3, s * 0.1);
        g.drawCircle(0, s * 0.16, s * 0.07);
        g.endFill();
    } else if (icon == "aceito") {
        check(g, 0, 0, s, WHITE);
    } else if (icon == "recuso") {
        cross(g, 0, 0, s * 0.9, WHITE);
    } else if (icon == "envido") {
        cardsGlyph(g, 0, 0, s);
    } else if (icon == "realenvido") {
        // A crown.
        g.beginFill(WHITE);
        g.moveTo(-s * 0.42, s * 0.26);
        g.lineTo(-s * 0.42, -s * 0.2);
        g.lineTo(-s * 0.2, 0);
        g.lineTo(0, -s * 0.34);
        g.lineTo(s * 0.2, 0);
        g.lineTo(s * 0.42, -s * 0.2);
        g.lineTo(s * 0.42, s * 0.26);
        g.lineTo(-s * 0.42, s * 0.26);
        g.endFill();
    } else if (icon == "faltaenvido") {
        // A bolt: everything at stake.
        g.beginFill(WHITE);
        g.moveTo(s * 0.1, -s * 0.46);
        g.lineTo(-s * 0.26, s * 0.06);
        g.lineTo(-s * 0.02, s * 0.06);
        g.lineTo(-s * 0.12, s * 0.46);
        g.lineTo(s * 0.26, -s * 0.08);
        g.lineTo(s * 0.02, -s * 0.08);
        g.lineTo(s * 0.1, -s * 0.46);
        g.endFill();
    } else if (icon == "flor") {
        flower(g, 0, 0, s * 0.46, WHITE);
    } else if (icon == "contraflor") {
        flower(g, -s * 0.16, -s * 0.12, s * 0.3, WHITE);
        flower(g, s * 0.2, s * 0.16, s * 0.3, WHITE);
    } else if (icon == "contraflor_e_o_resto") {
        flower(g, -s * 0.12, 0, s * 0.36, WHITE);
        // The two strokes cross at (0.32s, 0) and form the plus sign beside the flower.
        stroke(g, s * 0.12, WHITE, {{s * 0.32, -s * 0.2}, {s * 0.32, s * 0.2}});
        stroke(g, s * 0.12, WHITE, {{s * 0.12, 0}, {s * 0.52, 0}});
    }
}

/// One icon: `icon_anim` bounces once when played from its first frame to its last.
MovieClipPtr iconAnim(const std::string& icon, double s) {
    // The glyph sits in a sprite of its own because the bounce scales that sprite, leaving the
    // scale of `icon_anim` itself free.
    auto mc = clip("icon_anim", 8);
    auto glyph = std::make_shared<Sprite>();
    if (icon == "3+" || icon == "4+")
        glyph->addChild(text("n", icon, s * 0.62, WHITE, true, "center", -s * 0.7, -s * 0.48, s * 1.4, s));
    else
        drawIconGlyph(glyph->graphics(), icon, s);
    mc->placeChild(glyph);
    animate(*mc, glyph.get(), 1, 8, [](double t) {
        MovieClip::KeyProps k;
        // Half a sine wave: the scale is 1 at t = 0, 1.35 at t = 0.5 and back to 1 at t = 1, so
        // the first and last frames look alike and the bounce ends without a jump.
        k.scaleX = k.scaleY = 1 + 0.35 * std::sin(t * 3.14159265);
        return k;
    });
    mc->gotoAndStop(1);
    return mc;
}

// Builds one button with its origin at the top left corner, which is why the dialog places buttons
// by their left edge. Colour, icon and words are independent: the first two are frames of
// `bg_color` and `icon`, while the button's own eight frames only carry the press flash.
MovieClipPtr spanishButton(const std::string& name, double w, double h) {
    auto mc = clip(name, 8);
    auto bg = clip("bg_color", static_cast<int>(backgrounds().size()));
    for (size_t i = 0; i < backgrounds().size(); ++i) {
        bg->addLabel(backgrounds()[i].first, static_cast<int>(i) + 1);
        auto s = std::make_shared<Shape>();
        pill(s->graphics(), 0, 0, w, h, 18, backgrounds()[i].second);
        bg->placeChild(s, static_cast<int>(i) + 1, static_cast<int>(i) + 1);
    }
    bg->gotoAndStop(1);
    mc->placeChild(bg);
    const double iconSize = 24;
    auto icon = clip("icon", static_cast<int>(icons().size()));
    for (size_t i = 0; i < icons().size(); ++i) {
        icon->addLabel(icons()[i], static_cast<int>(i) + 1);
        // Every icon frame holds a separate clip, all under the name "icon_anim", so the bounce is
        // played on the one belonging to the frame in view.
        icon->placeChild(iconAnim(icons()[i], iconSize), static_cast<int>(i) + 1, static_cast<int>(i) + 1);
    }
    icon->gotoAndStop(1);
    // The icon on top, the words under it on the whole width.
    icon->setX(w / 2);
    icon->setY(19);
    mc->placeChild(icon);
    // The two texts occupy overlapping areas, y 36 to 62 and y 33 to 69, and both are present on
    // every frame. Fill one and keep the other empty, or the words print over each other.
    mc->placeChild(text("text_single", "", 16, WHITE, true, "center", 3, 36, w - 6, 26));
    mc->placeChild(text("text_dual", "", 12.5, WHITE, true, "center", 3, 33, w - 6, 36, true));
    auto flash = rounded(0, 0, w, h, 18, WHITE);
    // Placed last to lie above the icon and words, and from frame 2 on, so the button at rest on
    // frame 1 has no flash. It starts at an alpha of 0.45 and fades to 0 by frame 8.
    mc->placeChild(flash, 2, 8);
    animate(*mc, flash.get(), 2, 8, [](double t) {
        MovieClip::KeyProps k;
        k.alpha = 0.45 * (1 - t);
        return k;
    });
    mc->gotoAndStop(1);
    mc->setButtonMode(true);
    // With the children out of mouse handling, the button itself is the target of a click,
    // whichever part of it is under the pointer.
    mc->setMouseChildren(false);
    return mc;
}

// ------------------------------------------------------------------ the answer dialog

struct DialogGeometry {
    // geometry() fills these fields by position and they are all doubles, so two swapped values
    // would still compile. Keep the order here and in both of its lists the same.
    double w, h;  // the whole dialog
    double avatarX, avatarY, avatarR;
    double textX, textW;  // the column of the texts
    double titleY, titleSize, callY, callSize, valueY, valueSize;
    double buttonsY, buttonW, buttonH, gap;
};

// The width must hold four buttons and three gaps: 4 * 108 + 3 * 6 = 450 of 462 in landscape, 4 *
// 140 + 3 * 8 = 584 of 600 in portrait. Below the buttons 8 remain in both, matching the margin
// the panel keeps above them.
DialogGeometry geometry(bool landscape) {
    // Landscape: narrow enough to stand between the user's third card and the user's seat, whose
    // avatar and timer bar must stay in view; the four calls still fit on one row.
    if (landscape) return {462, 206, 58, 62, 48, 116, 338, 10, 16, 32, 28, 76, 17, 128, 108, 70, 6};
    return {600, 178, 52, 50, 44, 108, 480, 4, 15, 26, 26, 64, 16, 100, 140, 70, 8};
}

struct ButtonLayout {
    const char* frame;
    // How many of the four button clips are in use, counted from `button_1`; spanishDialog creates
    // exactly four, so 4 is the upper limit.
    int buttons;
    // True when the layout answers a call: the avatar and the three texts show and the panel takes
    // the whole dialog. Otherwise the panel shrinks to the row of buttons.
    bool answer;
};

// The order gives the dialog's frame numbers, and the size of the list gives its frame count.
const std::vector<ButtonLayout>& layouts() {
    static const std::vector<ButtonLayout> l = {{"1_button", 1, false},        {"2_buttons", 2, false},
                                                {"4_buttons", 4, false},       {"2_buttons_answer", 2, true},
                                                {"3_buttons_answer", 3, true}, {"4_buttons_answer", 4, true}};
    return l;
}

}  // namespace

// The frame of the avatar sets only the disc's colour, one per family of calls. The exact call is
// the frame of `obj` inside `gaucho`, so the two are set separately: "realEnvido" on the sign goes
// with "envido" on the disc.
MovieClipPtr TrucoClips::gauchoAvatar(double r) {
    auto mc = clip("avatar", 3);
    const std::pair<const char*, uint32_t> kinds[3] = {
        {"truco", ORANGE}, {"envido", TURQUOISE}, {"flor", MAGENTA}};
    for (int f = 1; f <= 3; ++f) {
        mc->addLabel(kinds[f - 1].first, f);
        auto disc = std::make_shared<Shape>();
        auto& g = disc->graphics();
        g.beginFill(WHITE);
        // The extra 3 form a white ring that stays visible, since the man is masked at r.
        g.drawCircle(0, 0, r + 3);
        g.endFill();
        g.beginFill(kinds[f - 1].second);
        g.drawCircle(0, 0, r);
        g.endFill();
        g.beginFill(WHITE, 0.14);
        g.drawCircle(-r * 0.2, -r * 0.25, r * 0.62);
        g.endFill();
        mc->placeChild(disc, f, f);
    }
    // The man comes up and raises his sign: frame 1 at rest, 2 to 14 the entrance.
    constexpr int FRAMES = 14;
    auto gaucho = clip("gaucho", FRAMES);
    auto man = std::make_shared<Shape>();
    drawGaucho(man->graphics(), r);
    auto maskDisc = std::make_shared<Shape>();
    maskDisc->graphics().beginFill(WHITE);
    maskDisc->graphics().drawCircle(0, 0, r);
    maskDisc->graphics().endFill();
    // He rises inside the disc: the disc masks him.
    gaucho->placeChild(maskDisc);
    gaucho->placeChild(man);
    // Only the man is masked. The sign, centred at 0.74r and 0.62r high, reaches down to 1.05r and
    // is meant to stand out over the rim.
    man->setMask(maskDisc);
    auto obj = callSign(r);
    obj->setY(r * 0.74);
    gaucho->placeChild(obj);
    animate(*gaucho, man.get(), 2, FRAMES, [r](double t) {
        MovieClip::KeyProps k;
        // The man starts 0.9r below his place and, because t is multiplied by 1.5, arrives after
        // two thirds of the entrance. The easing overshoots, so he rises slightly too high before
        // he settles.
        k.y = (1 - easeOutBack(std::min(1.0, t * 1.5))) * r * 0.9;
        return k;
    });
    // Pins the rest pose on frame 1, so a clip stopped there shows the man in place and not at the
    // low start of the entrance. The last frame reaches the same pose.
    gaucho->setKeyframe(man.get(), 1, {.y = 0.0});
    animate(*gaucho, obj.get(), 2, FRAMES, [](double t) {
        MovieClip::KeyProps k;
        // The sign waits for the first 35% of the entrance while the man rises. At t = 0.675, u is
        // 0.5 and the tilt has gone from -20 to -10 degrees; at t = 1 the sign is upright at full
        // size.
        const double u = std::clamp((t - 0.35) / 0.65, 0.0, 1.0);
        k.scaleX = k.scaleY = 0.2 + 0.8 * easeOutBack(u);
        k.rotation = (1 - u) * -20;
        return k;
    });
    gaucho->setKeyframe(obj.get(), 1, {.scaleX = 1.0, .scaleY = 1.0, .rotation = 0.0});
    gaucho->gotoAndStop(1);
    // Spans all three frames, so changing the disc's colour keeps the same man and does not
    // replace his clip.
    mc->placeChild(gaucho, 1, 3);
    mc->gotoAndStop(1);
    inert(*mc);
    return mc;
}

// Works in two passes. The first labels the frames and lays a background on each; the shared parts
// are then placed above them, and the second pass sets their visibility and positions per frame.
// Placing the parts before the backgrounds would put them underneath.
MovieClipPtr TrucoClips::spanishDialog(bool landscape) {
    const DialogGeometry g = geometry(landscape);
    auto mc = symbol("TrucoSpanishDialog", static_cast<int>(layouts().size()));
    mc->setName("spanish_dialog");
    // Every part stays across the layouts (the table writes into them); the layouts move and show them.
    auto title = text("play_title", "", g.titleSize, MUTED, false, "left", g.textX, g.titleY, g.textW, 26);
    auto call =
        text("play_text", "", g.callSize, WHITE, true, "left", g.textX, g.callY, g.textW, g.callSize * 1.5);
    auto value = text("play_value", "", g.valueSize, GOLD, true, "left", g.textX, g.valueY, g.textW, 28);
    auto avatar = gauchoAvatar(g.avatarR);
    avatar->setX(g.avatarX);
    avatar->setY(g.avatarY);
    std::vector<MovieClipPtr> buttons;
    for (int i = 1; i <= 4; ++i)
        buttons.push_back(spanishButton("button_" + std::to_string(i), g.buttonW, g.buttonH));

    const int n = static_cast<int>(layouts().size());
    for (int f = 1; f <= n; ++f) {
        const ButtonLayout& l = layouts()[f - 1];
        mc->addLabel(l.frame, f);
        const double row = l.buttons * g.buttonW + (l.buttons - 1) * g.gap;
        const double x0 = (g.w - row) / 2;
        auto bg = std::make_shared<Shape>();
        auto& gr = bg->graphics();
        // Without an answer the panel hugs the row with a margin of 8. For "1_button" in
        // landscape, x0 = (462 - 108) / 2 = 177, so it starts at x = 169, y = 120 and measures 124
        // by 86.
        const double top = l.answer ? 0 : g.buttonsY - 8;
        const double left = l.answer ? 0 : x0 - 8, width = l.answer ? g.w : row + 16;
        raised(gr, left, top, width, g.h - top, 22, BOARD, 0.96, 2, BOARD_EDGE);
        mc->placeChild(bg, f, f);
    }
    mc->placeChild(avatar, 1, n);
    mc->placeChild(title, 1, n);
    mc->placeChild(call, 1, n);
    mc->placeChild(value, 1, n);
    for (auto& b : buttons) mc->placeChild(b, 1, n);
    // Each frame gets explicit values for every part, so jumping between layouts in any order
    // gives the same picture.
    for (int f = 1; f <= n; ++f) {
        const ButtonLayout& l = layouts()[f - 1];
        for (DisplayObject* part :
             {static_cast<DisplayObject*>(avatar.get()), static_cast<DisplayObject*>(title.get()),
              static_cast<DisplayObject*>(call.get()), static_cast<DisplayObject*>(value.get())})
            mc->setKeyframe(part, f, {.visible = l.answer});
        const double row = l.buttons * g.buttonW + (l.buttons - 1) * g.gap;
        const double x0 = (g.w - row) / 2;
        const double x4 = (g.w - 4 * g.buttonW - 3 * g.gap) / 2;  // where a button out of use waits
        for (int i = 0; i < 4; ++i) {
            MovieClip::KeyProps k;
            // In landscape with three buttons the row is 336 wide and x0 is 63, so they stand at
            // 63, 177 and 291. The fourth is hidden at 348, its place in the full row.
            k.x = i < l.buttons ? x0 + i * (g.buttonW + g.gap) : x4 + i * (g.buttonW + g.gap);
            k.y = g.buttonsY;
            k.visible = i < l.buttons;
            mc->setKeyframe(buttons[i].get(), f, k);
        }
    }
    mc->gotoAndStop(1);
    return mc;
}

// The origin is the middle of the panel, so positions are written as offsets from -W / 2 and -H /
// 2. The frame picks the strip's colour and the extras; avatar and texts are shared by the three
// frames.
MovieClipPtr TrucoClips::resultsDialog() {
    constexpr double W = 430, H = 156;
    auto mc = symbol("TrucoResultsDialog", 3);
    mc->setName("results_dialog");
    const std::pair<const char*, uint32_t> frames[3] = {
        {"win", GREEN}, {"lose", RED}, {"waiting", TURQUOISE}};
    for (int f = 1; f <= 3; ++f) {
        mc->addLabel(frames[f - 1].first, f);
        auto bg = std::make_shared<Sprite>();
        auto& g = bg->graphics();
        raised(g, -W / 2, -H / 2, W, H, 24, BOARD, 0.97, 2, BOARD_EDGE, 6);
        g.beginFill(frames[f - 1].second);
        g.drawRoundRectComplex(-W / 2, -H / 2, W, 12, 24, 24, 0, 0);
        g.endFill();
        if (f == 1) {
            // A few stars for the winners.
            const double sx[3] = {-W / 2 + 26, -W / 2 + 118, -W / 2 + 110};
            const double sy[3] = {-H / 2 + 26, -H / 2 + 30, H / 2 - 28};
            // The stars shrink from 11 to 9 to 7 and sit around the avatar, whose disc and ring
            // reach 53 from their centre, without touching that disc.
            for (int i = 0; i < 3; ++i) burst(g, sx[i], sy[i], 11 - i * 2, 11 - i * 2, 5, 0.55, GOLD, -90);
        }
        mc->placeChild(bg, f, f);
        if (f == 3) {
            // Three dots that pulse while the answers are awaited.
            auto dots = clip("dots", 24);
            for (int i = 0; i < 3; ++i) {
                auto d = std::make_shared<Shape>();
                d->graphics().beginFill(WHITE);
                d->graphics().drawCircle(0, 0, 5);
                d->graphics().endFill();
                d->setX(i * 18);
                dots->placeChild(d);
                animate(*dots, d.get(), 1, 24, [i](double t) {
                    MovieClip::KeyProps k;
                    // Each dot runs a sixth of the cycle, 4 of 24 frames, behind the one before
                    // it. Adding 1 keeps the argument of fmod positive: for i = 2 at t = 0 it is
                    // 0.667, not -0.333, which would give a negative phase and a dim dot.
                    const double phase = std::fmod(t + 1 - i / 6.0, 1.0);
                    k.alpha = 0.3 + 0.7 * std::max(0.0, std::sin(phase * 3.14159265));
                    return k;
                });
            }
            dots->setX(-W / 2 + 150);
            dots->setY(H / 2 - 26);
            // The dots run on their own timeline, so they go on pulsing while the dialog itself
            // stands still on "waiting".
            dots->gotoAndPlay(1);
            mc->placeChild(dots, 3, 3);
        }
    }
    auto avatar = gauchoAvatar(50);
    avatar->setX(-W / 2 + 70);
    avatar->setY(0);
    mc->placeChild(avatar, 1, 3);
    // The column starts 136 from the left edge, clear of the avatar, which ends at 123. Its width
    // of W - 156 leaves 20 free on the right.
    mc->placeChild(text("play_title", "", 24, WHITE, true, "left", -W / 2 + 136, -H / 2 + 24, W - 156, 36), 1,
                   3);
    mc->placeChild(
        text("play_text", "", 19, GOLD, true, "left", -W / 2 + 136, -H / 2 + 66, W - 156, 56, true), 1, 3);
    mc->gotoAndStop(1);
    // Starts hidden; whoever uses the dialog has to choose the frame, fill the texts and make it
    // visible.
    mc->setVisible(false);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace zt
