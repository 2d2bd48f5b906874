/*
 * Draws the settings screen, its rows and the vibration icon in code and registers them as library
 * symbols. Variants of a clip are its frames: art is placed on one frame each, and label lists and
 * art are walked together, so entry i always belongs to frame i + 1. Row sizes come from rowWidth
 * and rowHeight, which the screen also uses to place its row area. Clips are stopped on frame 1
 * when built, and text fields start empty.
 */
#include "graphics/settings/ConfigClips.h"

#include <cmath>
#include <numbers>

#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

constexpr double PI = std::numbers::pi;
constexpr uint32_t PANEL_BG = 0xF2F5FA;
constexpr uint32_t SWITCH_OFF = 0xB8BECB;

// One frame of the settings screen. Its place in kFrames gives the frame number, and a width
// greater than the height makes screen() use the landscape measures.
struct FrameGeometry {
    const char* label;
    double screenW, screenH;  // the design space of the frame
    double panelW, panelH;
};

// Landscape frames fill the 1137 × 640 design; the portrait frame is drawn tall enough for long screens.
const FrameGeometry kFrames[] = {
    {"configLand", K::LAND_W, K::LAND_H, 760, 540},
    {"configIngameLand", K::LAND_W, K::LAND_H, 760, 540},
    {"configIngamePort", K::LAND_H, 1386, 600, 1100},
};

void arc(Graphics& g, double cx, double cy, double r, double from, double to) {
    ClipArt::arc(g, cx, cy, r, from, to);
}

// Leaves the pen at the second point, so a lineTo after it carries the same stroke on.
void line(Graphics& g, double x1, double y1, double x2, double y2) {
    g.moveTo(x1, y1);
    g.lineTo(x2, y2);
}

/// A row icon: a brand disc with a white sign, side d.
ShapePtr iconArt(const std::string& kind, double d) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(kind == "config" ? K::GOLD : K::BRAND);
    g.drawCircle(d / 2, d / 2, d / 2);
    g.endFill();
    const double c = d / 2;
    // Turns a fraction of the side into units, so one set of coordinates serves every icon size:
    // P(0.5) is 27 on a side of 54 and 32 on a side of 64.
    auto P = [d](double v) { return v * d; };
    // The stroke grows with the icon, about 3.8 units at a side of 54, and does not fall below 2.
    g.lineStyle(std::max(2.0, d * 0.07), K::WHITE, 1, false, "normal", "round", "round");
    // A kind that matches none of the branches leaves the bare disc.
    if (kind == "sound") {
        g.endFill();
        g.beginFill(K::WHITE);
        g.moveTo(P(0.24), P(0.42));
        g.lineTo(P(0.36), P(0.42));
        g.lineTo(P(0.5), P(0.3));
        g.lineTo(P(0.5), P(0.7));
        g.lineTo(P(0.36), P(0.58));
        g.lineTo(P(0.24), P(0.58));
        g.lineTo(P(0.24), P(0.42));
        g.endFill();
        arc(g, P(0.5), c, P(0.12), -PI / 4, PI / 4);
        arc(g, P(0.5), c, P(0.22), -PI / 4, PI / 4);
    } else if (kind == "music") {
        // One stroke runs up the left stem, along the beam and down the right stem; the two filled
        // heads then sit at the feet.
        line(g, P(0.42), P(0.68), P(0.42), P(0.26));
        g.lineTo(P(0.68), P(0.22));
        g.lineTo(P(0.68), P(0.62));
        g.beginFill(K::WHITE);
        g.drawCircle(P(0.36), P(0.68), P(0.07));
        g.drawCircle(P(0.62), P(0.62), P(0.07));
        g.endFill();
    } else if (kind == "vibration") {
        g.drawRoundRect(P(0.38), P(0.24), P(0.24), P(0.52), P(0.06));
        line(g, P(0.28), P(0.36), P(0.28), P(0.64));
        line(g, P(0.72), P(0.36), P(0.72), P(0.64));
        line(g, P(0.2), P(0.42), P(0.2), P(0.58));
        line(g, P(0.8), P(0.42), P(0.8), P(0.58));
    } else if (kind == "canNotification") {
        // With y pointing down, the angles from PI to 2 PI make the upper half of the circle. It
        // spans 0.5 ± 0.16, so its ends at 0.34 and 0.66 meet the sides of the bell.
        arc(g, c, P(0.46), P(0.16), PI, 2 * PI);
        line(g, P(0.34), P(0.46), P(0.3), P(0.64));
        g.lineTo(P(0.7), P(0.64));
        g.lineTo(P(0.66), P(0.46));
        g.beginFill(K::WHITE);
        g.drawCircle(c, P(0.72), P(0.05));
        g.endFill();
    } else if (kind == "conected") {
        g.drawRoundRect(P(0.3), P(0.38), P(0.4), P(0.26), P(0.08));
        line(g, P(0.4), P(0.38), P(0.4), P(0.26));
        line(g, P(0.6), P(0.38), P(0.6), P(0.26));
        line(g, c, P(0.64), c, P(0.78));
    } else if (kind == "pokerLog") {
        for (int i = 0; i < 4; ++i) line(g, P(0.3), P(0.3 + i * 0.13), P(0.7), P(0.3 + i * 0.13));
    } else if (kind == "extraAnimation") {
        g.beginFill(K::WHITE);
        // Ten steps of 36 degrees starting at the top, with outer points on even steps and inner
        // ones on odd steps. Step 10 falls on the first point again and closes the star.
        for (int i = 0; i <= 10; ++i) {
            const double a = -PI / 2 + i * PI / 5;
            const double r = (i % 2 == 0) ? P(0.26) : P(0.11);
            if (i == 0)
                g.moveTo(c + r * std::cos(a), c + r * std::sin(a));
            else
                g.lineTo(c + r * std::cos(a), c + r * std::sin(a));
        }
        g.endFill();
    } else if (kind == "rotation") {
        // The arc covers 1.65 PI, about 297 degrees, and the gap leaves room for the arrow head at
        // its start.
        arc(g, c, c, P(0.22), -PI * 0.2, PI * 1.45);
        line(g, P(0.68), P(0.3), P(0.7), P(0.44));
        g.lineTo(P(0.56), P(0.42));
    } else if (kind == "timePool") {
        arc(g, c, c, P(0.25), 0, 2 * PI);
        line(g, c, c, c, P(0.32));
        line(g, c, c, P(0.64), P(0.58));
    } else if (kind == "language") {
        arc(g, c, c, P(0.26), 0, 2 * PI);
        line(g, P(0.24), c, P(0.76), c);
        line(g, c, P(0.24), c, P(0.76));
        g.drawEllipse(P(0.38), P(0.24), P(0.24), P(0.52));
    } else if (kind == "config") {
        arc(g, c, c, P(0.14), 0, 2 * PI);
        // Eight teeth, 45 degrees apart, that begin outside the ring: it has radius 0.14 and they
        // run from 0.22 to 0.32.
        for (int i = 0; i < 8; ++i) {
            const double a = i * PI / 4;
            line(g, c + P(0.22) * std::cos(a), c + P(0.22) * std::sin(a), c + P(0.32) * std::cos(a),
                 c + P(0.32) * std::sin(a));
        }
    }
    return s;
}

/// The switch: frame 1 on (green, knob right), frame 2 off (grey, knob left).
MovieClipPtr switchClip(double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("itemSwitch");
    for (int f = 1; f <= 2; ++f) {
        const bool on = f == 1;
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        g.beginFill(on ? K::GREEN : SWITCH_OFF);
        // Corners as wide and high as the switch itself give it half-round ends.
        g.drawRoundRect(0, 0, w, h, h, h);
        g.endFill();
        g.beginFill(K::WHITE);
        // The knob keeps 4 units of track around it. On an 84 by 42 switch its radius is 17 and
        // its centre is at x 63 when on and 21 when off.
        g.drawCircle(on ? w - h / 2 : h / 2, h / 2, h / 2 - 4);
        g.endFill();
        mc->placeChild(s, f, f);
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    return mc;
}

/// The orientation mark: frame 1 a portrait phone, frame 2 a landscape one.
MovieClipPtr orientationClip(double side) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("orientation");
    for (int f = 1; f <= 2; ++f) {
        const bool portrait = f == 1;
        // Both shapes are centred in the same square, so changing the frame turns the phone in
        // place. A side of 56 gives 30.8 by 56 upright.
        const double w = portrait ? side * 0.55 : side, h = portrait ? side : side * 0.55;
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        g.lineStyle(4, K::BRAND);
        g.beginFill(K::WHITE);
        g.drawRoundRect((side - w) / 2, (side - h) / 2, w, h, 10, 10);
        g.endFill();
        // Ends the outline, so the dot drawn next has no border.
        g.lineStyle();
        g.beginFill(K::BRAND);
        // The dot sits 8 units inside the bottom edge of the upright phone, or inside the right
        // edge of the lying one.
        if (portrait)
            g.drawCircle(side / 2, (side + h) / 2 - 8, 3.5);
        else
            g.drawCircle((side + w) / 2 - 8, side / 2, 3.5);
        g.endFill();
        mc->placeChild(s, f, f);
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    return mc;
}

/// A flag per locale code, drawn in stripes (w × h).
ShapePtr flagArt(const std::string& locale, double w, double h) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    auto box = [&g](double x, double y, double bw, double bh, uint32_t c) {
        g.beginFill(c);
        g.drawRect(x, y, bw, bh);
        g.endFill();
    };
    if (locale == "_pt_BR") {
        box(0, 0, w, h, 0x009C3B);
        g.beginFill(0xFFDF00);
        g.moveTo(w / 2, h * 0.12);
        g.lineTo(w * 0.9, h / 2);
        g.lineTo(w / 2, h * 0.88);
        g.lineTo(w * 0.1, h / 2);
        g.endFill();
        g.beginFill(0x002776);
        g.drawCircle(w / 2, h / 2, h * 0.22);
        g.endFill();
    } else if (locale == "_it_IT" || locale == "_fr_FR") {
        const bool it = locale == "_it_IT";
        box(0, 0, w / 3, h, it ? 0x009246 : 0x0055A4);
        box(w / 3, 0, w / 3, h, K::WHITE);
        // The extra half unit covers a rounding gap at the right edge, as it does at the foot of
        // the flag with three bands.
        box(2 * w / 3, 0, w / 3 + 0.5, h, it ? 0xCE2B37 : 0xEF4135);
    } else if (locale == "_es_ES") {
        box(0, 0, w, h, 0xAA151B);
        box(0, h / 4, w, h / 2, 0xF1BF00);
    } else if (locale == "_de_DE") {
        box(0, 0, w, h / 3, 0x000000);
        box(0, h / 3, w, h / 3, 0xDD0000);
        box(0, 2 * h / 3, w, h / 3 + 0.5, 0xFFCE00);
    } else {
        // Serves every locale without a branch above. Each stripe reaches half a unit into the
        // next, which is painted over it, so no seam shows; the corner field covers the first four
        // of the seven stripes.
        for (int i = 0; i < 7; ++i) box(0, i * h / 7, w, h / 7 + 0.5, i % 2 == 0 ? 0xB22234 : K::WHITE);
        box(0, 0, w * 0.42, h * 4 / 7, 0x3C3B6E);
    }
    // The thin frame comes last, over the colours, and sets white areas off from the white row.
    g.lineStyle(1.5, K::LINE);
    g.drawRect(0, 0, w, h);
    return s;
}

MovieClipPtr flagClip(double w, double h) {
    auto mc = K::labelled(K::localeFrames());
    mc->setName("flag");
    const auto& frames = K::localeFrames();
    // Labels and art come from the same list, so going to a locale's label shows its flag. A
    // locale added to the list without a branch in flagArt gets the striped fallback.
    for (size_t i = 0; i < frames.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        mc->placeChild(flagArt(frames[i], w, h), f, f);
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    return mc;
}

}  // namespace

// The names serve both as frame labels and as the kinds iconArt draws, so a new name also needs a
// branch there. The first one is what a fresh row shows.
const std::vector<std::string>& ConfigClips::iconFrames() {
    static const std::vector<std::string> frames = {
        "sound",          "music",    "vibration", "canNotification", "conected", "pokerLog",
        "extraAnimation", "rotation", "timePool",  "language",        "config"};
    return frames;
}

// Ten upright rows take 840 of the 900 units that screen() gives their area; in landscape five
// rows of 80 fill its 400. Symbols other than the upright one get the landscape height.
double ConfigClips::rowHeight(const std::string& symbol) {
    // Upright, ten rows stand between the panel's header and the advert strip at the foot.
    return symbol == "configItemIngamePort" ? 84 : 80;
}

// Keep it below the panel width, as screen() centres the row area in the panel: 560 in 600 leaves
// 20 at each side, 700 in 760 leaves 30.
double ConfigClips::rowWidth(const std::string& symbol) {
    return symbol == "configItemIngamePort" ? 560 : 700;
}

// Builds a row for any symbol name; only the upright one changes the measures. The switch, the
// orientation mark and the flag are all added and all visible, in the same place at the right end.
MovieClipPtr ConfigClips::row(const std::string& symbol) {
    const double w = rowWidth(symbol), h = rowHeight(symbol);
    const bool tall = symbol == "configItemIngamePort";
    const double d = tall ? 64 : 54;
    auto mc = std::make_shared<MovieClip>();
    mc->setName(symbol);
    auto bg = std::make_shared<MovieClip>();
    bg->setName("bg");
    bg->addChild(K::rect(w, h, K::WHITE));
    bg->addChild(K::rect(w - 24, 1, K::LINE));
    // Index 1 is the separator only because it was added second; another child put before it would
    // be moved instead.
    bg->getChildAt(1)->setX(12);
    bg->getChildAt(1)->setY(h - 1);
    // The background is the part that takes the press: the icon, the text and the marks on top of
    // it have their mouse input off.
    bg->setButtonMode(true);
    mc->addChild(bg);
    auto icon = K::labelled(iconFrames());
    icon->setName("icon");
    for (size_t i = 0; i < iconFrames().size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        icon->placeChild(iconArt(iconFrames()[i], d), f, f);
    }
    icon->gotoAndStop(1);
    icon->setX(18);
    icon->setY((h - d) / 2);
    icon->setMouseEnabled(false);
    mc->addChild(icon);
    // The width leaves the right end to the marks. In landscape the text starts at 90 and is 700 -
    // 54 - 200 = 446 wide, so it ends at 536, before the switch at 592.
    auto text = K::text("itemText", "", tall ? 25 : 24, K::INK, true, "left", w - d - (tall ? 150 : 200));
    text->setX(d + 36);
    text->setY((h - (tall ? 38 : 32)) / 2);
    text->setMouseEnabled(false);
    mc->addChild(text);
    // The margins of 24, 36 and 30 differ because the marks differ in width; in landscape they put
    // the three centres 66, 64 and 63 units from the right edge.
    const double sw = tall ? 96 : 84, sh = tall ? 48 : 42;
    auto sw_ = switchClip(sw, sh);
    sw_->setX(w - sw - 24);
    sw_->setY((h - sh) / 2);
    mc->addChild(sw_);
    const double side = tall ? 64 : 56;
    auto ori = orientationClip(side);
    ori->setX(w - side - 36);
    ori->setY((h - side) / 2);
    mc->addChild(ori);
    const double fw = tall ? 78 : 66, fh = fw * 0.64;
    auto flag = flagClip(fw, fh);
    flag->setX(w - fw - 30);
    flag->setY((h - fh) / 2);
    mc->addChild(flag);
    return mc;
}

// Nests a labelled clip inside another with the same labels. The parts of each layout are built
// anew for its frame, so the same child names occur once per frame.
MovieClipPtr ConfigClips::screen() {
    std::vector<std::string> labels;
    for (const auto& f : kFrames) labels.push_back(f.label);
    auto mc = K::labelled(labels);
    mc->setName("ConfigScreen");
    auto config = K::labelled(labels);
    config->setName("configScreen");
    for (size_t i = 0; i < labels.size(); ++i) {
        const FrameGeometry& fg = kFrames[i];
        const int f = static_cast<int>(i) + 1;
        const bool land = fg.screenW > fg.screenH;
        auto overlay = std::make_shared<MovieClip>();
        overlay->setName("overlay");
        overlay->addChild(ClipArt::backdrop(fg.screenW, fg.screenH, 0.55));
        K::place(*config, overlay, 0, 0, f, f);
        // The panel is centred, except that the upright one starts 60 from the top. In landscape
        // this gives x 188.5 and y 50, upright x 20.
        const double px = (fg.screenW - fg.panelW) / 2, py = land ? (fg.screenH - fg.panelH) / 2 : 60;
        K::place(*config, K::roundRect(fg.panelW, fg.panelH, 24, PANEL_BG), px, py, f, f);
        const double bar = land ? 84 : 100;
        auto topo = std::make_shared<MovieClip>();
        topo->setName("topo");
        topo->addChild(K::roundRect(fg.panelW, bar, 24, K::BRAND));
        // Squares off the lower corners of the bar, so that only its top follows the round panel.
        topo->addChild(K::rect(fg.panelW, bar / 2, K::BRAND));
        topo->getChildAt(1)->setY(bar / 2);
        auto icon = K::labelled({"config"});
        icon->setName("icon");
        icon->placeChild(iconArt("config", 52), 1, 1);
        icon->setX(96);
        icon->setY((bar - 52) / 2);
        topo->addChild(icon);
        // Starting at 150 and 300 narrower than the panel, the field is centred in the bar and
        // begins just after the icon, which ends at 148.
        auto title = K::text("title", "", land ? 32 : 32, K::WHITE, true, "center", fg.panelW - 300);
        title->setX(150);
        title->setY((bar - (land ? 44 : 50)) / 2);
        topo->addChild(title);
        // Presses on the bar are reported for the bar itself, not for its icon or title.
        topo->setMouseChildren(false);
        K::place(*config, topo, px, py, f, f);
        // In landscape a button of 56 in a bar of 84 has 14 units above and below, the same as its
        // side margin.
        const double b = land ? 56 : 64;
        K::place(*config, K::iconButton("back", "back", b, K::BRAND_DARK), px + 14, py + (bar - b) / 2, f, f);
        K::place(*config, K::iconButton("closeConfig", "close", b, K::RED), px + fg.panelW - b - 14,
                 py + (bar - b) / 2, f, f);
        const std::string rowSymbol = land ? "configItemLand" : "configItemIngamePort";
        auto sc = std::make_shared<MovieClip>();
        sc->setName("sc");
        // A transparent area that gives the row holder its size before rows are added.
        sc->addChild(K::rect(rowWidth(rowSymbol), land ? 400 : 900, PANEL_BG, 0));
        K::place(*config, sc, px + (fg.panelW - rowWidth(rowSymbol)) / 2, py + bar + 20, f, f);
    }
    config->gotoAndStop(1);
    // The inner clip spans all frames of the outer one, so it stays the same object whichever
    // frame the outer shows. Each has its own current frame.
    K::place(*mc, config, 0, 0, 1, static_cast<int>(labels.size()));
    mc->gotoAndStop(1);
    return mc;
}

// The loop script sits on the clip it replays and holds it by raw pointer, since a shared one
// would make the clip keep itself alive.
MovieClipPtr ConfigClips::vibrationIcon() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("VibrationIcon");
    auto vib = std::make_shared<MovieClip>();
    vib->setName("vib");
    // Frame 1 off; frames 2 to 5 the on state, the phone shaking from side to side.
    for (int f = 1; f <= 5; ++f) {
        auto s = iconArt("vibration", 56);
        if (f == 1) s->setAlpha(0.45);
        // Even frames sit 2 units to the left and odd ones 2 to the right, so frames 2 to 5 swing
        // twice.
        if (f > 1) s->setX((f % 2 == 0) ? -2 : 2);
        vib->placeChild(s, f, f);
    }
    // The on state loops within its own frames.
    vib->addFrameScript(5, [raw = vib.get()] { raw->gotoAndPlay(2); });
    vib->gotoAndStop(1);
    mc->addChild(vib);
    auto hit = std::make_shared<MovieClip>();
    hit->setName("hitbox");
    // An unseen press area of 72 around the icon of 56, moved by -8 to reach 8 units past each
    // side.
    hit->addChild(K::rect(72, 72, 0xFFFFFF, 0));
    hit->setX(-8);
    hit->setY(-8);
    mc->addChild(hit);
    auto label = K::text("vibTxt", "", 18, K::INK, false, "center", 120);
    // Centres the label under the icon: 120 wide from -32, its middle is at 28, half of 56.
    label->setX(-32);
    label->setY(60);
    mc->addChild(label);
    return mc;
}

void ConfigClips::registerAll() {
    ClipLibrary::registerSymbol("ConfigScreen", [] { return screen(); });
    for (const char* symbol : {"configItemLand", "configItemIngameLand", "configItemIngamePort"}) {
        // The factory keeps its own copy of the name, as it runs long after this loop has ended,
        // and row() takes its measures from that name.
        const std::string name = symbol;
        ClipLibrary::registerSymbol(name, [name] { return row(name); });
    }
    ClipLibrary::registerSymbol("VibrationIcon", [] { return vibrationIcon(); });
}

}  // namespace zt
