// The clips of the table's menu: the menu, chat and cosmetics buttons, the
// side menu's panel with its entries and footer, and the exit button of
// guided tutorials.
#include <cmath>
#include <numbers>
#include <set>

#include "graphics/table/TableClips.h"
#include "graphics/table/TableMenuLayout.h"
#include "graphics/util/Backdrop.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t MENU_WHITE = 0xFFFFFF;
constexpr double PI = std::numbers::pi;

// With move left true the arc starts a stroke of its own. With false it carries on the outline
// already begun, as the bowl of the trophy does.
void arc(Graphics& g, double cx, double cy, double r, double from, double to, bool move = true) {
    ClipArt::arc(g, cx, cy, r, from, to, move);
}

// Leaves the pen at x2, y2, so a lineTo straight after it continues the same stroke. The arrow
// heads and other bent strokes below rely on this.
void line(Graphics& g, double x1, double y1, double x2, double y2) {
    g.moveTo(x1, y1);
    g.lineTo(x2, y2);
}

/// The white glyph of an entry kind, drawn in a box of side 1 scaled to s, centred on the origin.
void drawGlyph(Graphics& g, const std::string& kind, double s) {
    // The stroke grows with the glyph but never gets thinner than 2. A glyph of 44 gets 3.74,
    // while one of 20 would get 1.7 and is raised to 2.
    const double t = std::max(2.0, s * 0.085);
    g.lineStyle(t, MENU_WHITE, 1, false, "normal", "round", "round");
    // Turns a fraction of the box into units, so with s at 44 a value of 0.25 becomes 11. Negative
    // y is up, and the box runs from -0.5 to 0.5 on both axes.
    auto P = [s](double v) { return v * s; };
    if (kind == "rise") {
        line(g, 0, P(0.3), 0, P(-0.28));
        line(g, P(-0.22), P(-0.06), 0, P(-0.3));
        g.lineTo(P(0.22), P(-0.06));
    } else if (kind == "anular") {
        arc(g, 0, 0, P(0.3), 0, 2 * PI);
        line(g, P(-0.21), P(0.21), P(0.21), P(-0.21));
    } else if (kind == "chat") {
        g.drawRoundRect(P(-0.32), P(-0.26), P(0.64), P(0.42), P(0.2));
        line(g, P(-0.12), P(0.16), P(-0.2), P(0.32));
        g.lineTo(P(0.04), P(0.16));
    } else if (kind == "trofeu") {
        g.moveTo(P(-0.2), P(-0.28));
        g.lineTo(P(0.2), P(-0.28));
        g.lineTo(P(0.16), P(0.0));
        // Angle 0 of this arc is the point 0.16, 0 where the pen already stands, and PI ends at
        // -0.16, 0. The bowl therefore joins both sides of the cup without a gap.
        arc(g, 0, P(0.0), P(0.16), 0, PI, false);
        g.lineTo(P(-0.2), P(-0.28));
        // The two handles start at the top, at -90 degrees, and sweep outwards in opposite
        // directions through 162 degrees each, ending just short of the cup's side.
        arc(g, P(-0.22), P(-0.14), P(0.1), -PI / 2, -3 * PI / 2 + PI * 0.1, true);
        arc(g, P(0.22), P(-0.14), P(0.1), -PI / 2, PI / 2 - PI * 0.1, true);
        line(g, 0, P(0.16), 0, P(0.28));
        line(g, P(-0.14), P(0.3), P(0.14), P(0.3));
    } else if (kind == "search") {
        arc(g, P(-0.06), P(-0.06), P(0.2), 0, 2 * PI);
        line(g, P(0.09), P(0.09), P(0.28), P(0.28));
    } else if (kind == "edit") {
        line(g, P(-0.24), P(0.24), P(0.2), P(-0.2));
        line(g, P(0.12), P(-0.28), P(0.28), P(-0.12));
        line(g, P(-0.3), P(0.3), P(-0.2), P(0.1));
    } else if (kind == "config") {
        arc(g, 0, 0, P(0.14), 0, 2 * PI);
        for (int i = 0; i < 8; ++i) {
            const double a = i * PI / 4;
            line(g, P(0.22) * std::cos(a), P(0.22) * std::sin(a), P(0.32) * std::cos(a),
                 P(0.32) * std::sin(a));
        }
        arc(g, 0, 0, P(0.24), 0, 2 * PI);
    } else if (kind == "gameConfig") {
        g.drawRoundRect(P(-0.28), P(-0.22), P(0.34), P(0.48), P(0.08));
        g.drawRoundRect(P(-0.04), P(-0.3), P(0.34), P(0.48), P(0.08));
    } else if (kind == "restart" || kind == "repeatMatch") {
        // Runs from -63 to 261 degrees, a sweep of 324, which leaves a gap of 36 degrees near the
        // top. The arrow head is set on the starting end, at angle a.
        arc(g, 0, 0, P(0.26), -PI * 0.35, PI * 1.45);
        const double a = -PI * 0.35;
        const double hx = P(0.26) * std::cos(a), hy = P(0.26) * std::sin(a);
        line(g, hx - P(0.14), hy - P(0.02), hx, hy);
        g.lineTo(hx + P(0.02), hy + P(0.14));
        if (kind == "repeatMatch") {
            // The stroke is switched off before the fill, or the dot would get an outline and look
            // larger than its radius.
            g.lineStyle();
            g.beginFill(MENU_WHITE);
            g.drawCircle(0, 0, P(0.07));
            g.endFill();
        }
    } else if (kind == "hintsOn" || kind == "hintsOff") {
        // The bulb is open at the bottom, from 135 round to 405 degrees. Its ends lie 0.2 * cos 45
        // = 0.1414 to either side and at -0.08 + 0.1414 = 0.061 down, which is why the last lineTo
        // below goes to -0.1414, 0.061 to close the outline. Changing the radius or the centre
        // means changing that point too.
        arc(g, 0, P(-0.08), P(0.2), PI * 0.75, PI * 2.25);
        g.lineTo(P(0.08), P(0.18));
        g.lineTo(P(-0.08), P(0.18));
        g.lineTo(P(-0.1414), P(0.061));
        line(g, P(-0.08), P(0.28), P(0.08), P(0.28));
        if (kind == "hintsOff") line(g, P(-0.3), P(0.3), P(0.3), P(-0.3));
    } else if (kind == "rules" || kind == "termos") {
        g.drawRoundRect(P(-0.22), P(-0.3), P(0.44), P(0.6), P(0.08));
        for (double y : {-0.14, 0.0, 0.14}) line(g, P(-0.12), P(y), P(0.12), P(y));
    } else if (kind == "achiev") {
        // A medal on its ribbon.
        arc(g, 0, P(0.08), P(0.17), 0, 2 * PI);
        line(g, P(-0.1), P(-0.08), P(-0.18), P(-0.3));
        line(g, P(0.1), P(-0.08), P(0.18), P(-0.3));
    } else if (kind == "desempenho") {
        // A ring chart with a slice out.
        arc(g, 0, 0, P(0.26), -PI / 2, PI);
        line(g, 0, 0, 0, P(-0.3));
        line(g, 0, 0, P(0.3), 0);
    } else if (kind == "completeRules") {
        // An open book.
        g.moveTo(0, P(-0.2));
        g.lineTo(P(-0.3), P(-0.26));
        g.lineTo(P(-0.3), P(0.22));
        g.lineTo(0, P(0.28));
        g.lineTo(P(0.3), P(0.22));
        g.lineTo(P(0.3), P(-0.26));
        g.lineTo(0, P(-0.2));
        line(g, 0, P(-0.2), 0, P(0.28));
    } else if (kind == "bug") {
        g.drawEllipse(P(-0.15), P(-0.16), P(0.3), P(0.42));
        line(g, 0, P(-0.06), 0, P(0.24));
        for (double y : {-0.04, 0.08, 0.2}) {
            line(g, P(-0.15), P(y), P(-0.29), P(y - 0.06));
            line(g, P(0.15), P(y), P(0.29), P(y - 0.06));
        }
        arc(g, 0, P(-0.2), P(0.09), PI, 2 * PI);
    } else if (kind == "tutorial") {
        // This glyph is a filled triangle, so the stroke set at the top is dropped first.
        g.lineStyle();
        g.beginFill(MENU_WHITE);
        g.moveTo(P(-0.14), P(-0.24));
        g.lineTo(P(0.26), 0);
        g.lineTo(P(-0.14), P(0.24));
        g.lineTo(P(-0.14), P(-0.24));
        g.endFill();
    } else if (kind == "privacy") {
        g.drawRoundRect(P(-0.22), P(-0.04), P(0.44), P(0.34), P(0.08));
        arc(g, 0, P(-0.06), P(0.14), PI, 2 * PI);
        line(g, P(-0.14), P(-0.06), P(-0.14), P(-0.02));
        line(g, P(0.14), P(-0.06), P(0.14), P(-0.02));
    } else if (kind == "disconnect") {
        // The ring leaves 72 degrees open, centred on the top, and the upright stroke passes
        // through that opening.
        arc(g, 0, P(0.02), P(0.24), -PI * 0.3, PI * 1.3);
        line(g, 0, P(-0.3), 0, P(0.0));
    } else if (kind == "closeGame") {
        g.moveTo(P(0.02), P(-0.3));
        g.lineTo(P(-0.26), P(-0.3));
        g.lineTo(P(-0.26), P(0.3));
        g.lineTo(P(0.02), P(0.3));
        line(g, P(-0.08), 0, P(0.3), 0);
        line(g, P(0.18), P(-0.12), P(0.3), 0);
        g.lineTo(P(0.18), P(0.12));
    } else if (kind == "avatar") {
        arc(g, 0, P(-0.1), P(0.13), 0, 2 * PI);
        arc(g, 0, P(0.32), P(0.26), PI * 1.15, PI * 1.85);
    } else if (kind == "galeria") {
        g.drawRoundRect(P(-0.3), P(-0.24), P(0.6), P(0.48), P(0.08));
        g.moveTo(P(-0.24), P(0.16));
        g.lineTo(P(-0.06), P(-0.04));
        g.lineTo(P(0.06), P(0.08));
        g.lineTo(P(0.14), P(0.0));
        g.lineTo(P(0.24), P(0.16));
        arc(g, P(0.12), P(-0.12), P(0.04), 0, 2 * PI);
    } else if (kind == "camera") {
        g.drawRoundRect(P(-0.3), P(-0.16), P(0.6), P(0.42), P(0.1));
        arc(g, 0, P(0.05), P(0.12), 0, 2 * PI);
        line(g, P(-0.1), P(-0.16), P(-0.04), P(-0.26));
        g.lineTo(P(0.1), P(-0.26));
        g.lineTo(P(0.14), P(-0.16));
    } else if (kind == "excluir") {
        line(g, P(-0.26), P(-0.2), P(0.26), P(-0.2));
        line(g, P(-0.08), P(-0.2), P(-0.06), P(-0.28));
        g.lineTo(P(0.06), P(-0.28));
        g.lineTo(P(0.08), P(-0.2));
        g.moveTo(P(-0.18), P(-0.2));
        g.lineTo(P(-0.14), P(0.28));
        g.lineTo(P(0.14), P(0.28));
        g.lineTo(P(0.18), P(-0.2));
    } else if (kind == "falatrix") {
        g.drawRoundRect(P(-0.3), P(-0.24), P(0.6), P(0.4), P(0.14));
        line(g, P(-0.12), P(0.16), P(-0.2), P(0.3));
        g.lineTo(P(0.02), P(0.16));
    } else if (kind == "help") {
        // The hook runs from 180 to 414 degrees, so it stays open at the lower left, and the next
        // line leads from it down into the stem.
        arc(g, 0, P(-0.1), P(0.14), PI, PI * 2.3);
        line(g, P(0.04), P(0.02), 0, P(0.1));
        // A stroke only 0.02 long, but its round caps make it show as the dot of the question
        // mark.
        line(g, 0, P(0.26), 0, P(0.28));
    } else if (kind == "extrato") {
        arc(g, 0, 0, P(0.28), 0, 2 * PI);
        line(g, 0, P(-0.16), 0, P(0.16));
        line(g, P(-0.1), P(-0.08), P(0.1), P(-0.08));
        line(g, P(-0.1), P(0.08), P(0.1), P(0.08));
    } else if (kind == "video") {
        g.drawRoundRect(P(-0.3), P(-0.22), P(0.6), P(0.44), P(0.1));
        g.moveTo(P(-0.06), P(-0.1));
        g.lineTo(P(0.1), 0);
        g.lineTo(P(-0.06), P(0.1));
        g.lineTo(P(-0.06), P(-0.1));
    } else if (kind == "desafio") {
        // A target with its bull's eye: the daily challenges.
        arc(g, 0, 0, P(0.3), 0, 2 * PI);
        arc(g, 0, 0, P(0.16), 0, 2 * PI);
        g.lineStyle();
        g.beginFill(MENU_WHITE);
        g.drawCircle(0, 0, P(0.06));
        g.endFill();
    } else if (kind == "retrospectiva") {
        // A calendar leaf: the year looked back on.
        g.drawRoundRect(P(-0.28), P(-0.22), P(0.56), P(0.5), P(0.08));
        line(g, P(-0.28), P(-0.06), P(0.28), P(-0.06));
        line(g, P(-0.12), P(-0.3), P(-0.12), P(-0.16));
        line(g, P(0.12), P(-0.3), P(0.12), P(-0.16));
        g.lineStyle();
        g.beginFill(MENU_WHITE);
        g.drawCircle(P(0.1), P(0.12), P(0.06));
        g.endFill();
    } else if (kind == "streak") {
        // A flame: the days played in a row.
        g.moveTo(0, P(0.3));
        g.curveTo(P(-0.26), P(0.28), P(-0.2), P(0.02));
        g.curveTo(P(-0.14), P(-0.12), 0, P(-0.3));
        g.curveTo(P(0.06), P(-0.1), P(0.16), P(-0.06));
        g.curveTo(P(0.28), P(0.26), 0, P(0.3));
        arc(g, 0, P(0.16), P(0.08), PI, 2 * PI);
    } else if (kind == "foto") {
        arc(g, 0, P(-0.06), P(0.14), 0, 2 * PI);
        arc(g, 0, P(0.36), P(0.3), PI * 1.2, PI * 1.8);
        arc(g, 0, 0, P(0.34), 0, 2 * PI);
    }
    // Leaves the graphics without a stroke, so a caller that draws more into them must set its own
    // line style first. A kind that matches no branch arrives here with nothing drawn, which
    // leaves its disc plain.
    g.lineStyle();
}

// Gives the colour of the disc behind the glyph, as the glyph itself is white. Kinds not named
// here, such as "config" or "rules", share the blue at the end, so a new kind works without an
// entry.
uint32_t glyphColour(const std::string& kind) {
    if (kind == "rise") return ClipArt::GOLD;
    if (kind == "anular" || kind == "bug" || kind == "excluir") return Palette::DANGER;
    if (kind == "chat" || kind == "search" || kind == "galeria") return Palette::PRIMARY;
    if (kind == "trofeu" || kind == "hintsOn" || kind == "streak") return 0xE2A72E;
    if (kind == "hintsOff") return Palette::DISABLED;
    if (kind == "gameConfig" || kind == "avatar") return 0x9B51E0;
    if (kind == "restart" || kind == "repeatMatch" || kind == "tutorial" || kind == "camera" ||
        kind == "desafio")
        return Palette::SUCCESS;
    if (kind == "closeGame" || kind == "disconnect") return 0x4F5B6E;
    return 0x2D9CDB;
}

/// A clip with one labelled frame per kind, each a coloured disc with its glyph, drawn when first shown.
class IconClip : public SymbolClip {
  public:
    // Frames count from 1 and the list from 0, so kinds[0] is frame 1 and kinds[i] is frame i + 1.
    // A user can go to a frame by the kind's name through its label.
    IconClip(const std::vector<std::string>& kinds, double size) : SymbolClip("SideMenuIcon"), size_(size) {
        setName("icon");
        kinds_ = kinds;
        setTotalFrames(static_cast<int>(kinds.size()));
        for (size_t i = 0; i < kinds.size(); ++i) {
            const int frame = static_cast<int>(i) + 1;
            addLabel(kinds[i], frame);
            // The script belongs to this clip, so the plain this pointer it captures is used only
            // while the clip exists.
            addFrameScript(frame, [this, frame] { build(frame); });
        }
        // The first frame is drawn here rather than left to its script, so the icon has a picture
        // as soon as it is made. The list must therefore hold at least one kind.
        build(1);
        gotoAndStop(1);
        setMouseEnabled(false);
        setMouseChildren(false);
    }

  private:
    void build(int frame) {
        // Comes before the early return because a frame that is already drawn must still halt the
        // clip when it is shown again.
        stop();
        // insert reports false in second when the frame is already in the set, so revisiting a
        // frame never stacks a second disc on the first.
        if (!builtFrames_.insert(frame).second) return;
        const std::string& kind = kinds_[static_cast<size_t>(frame) - 1];
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(glyphColour(kind));
        s->graphics().drawCircle(0, 0, size_ / 2);
        s->graphics().endFill();
        // The glyph's box is 0.8 of the disc's diameter. In landscape a disc of 40 holds a glyph
        // scaled to 32, whose strokes mostly end within 0.3 * 32 = 9.6 of the centre on each axis,
        // inside the radius of 20.
        drawGlyph(s->graphics(), kind, size_ * 0.8);
        // The same frame as first and last keeps this picture to its own frame.
        placeChild(s, frame, frame);
    }
    // Kept as a copy because build reads it long after the constructor's argument may be gone.
    std::vector<std::string> kinds_;
    // The frames whose picture has been placed, numbered from 1.
    std::set<int> builtFrames_;
    // The disc's diameter.
    double size_;
};

// The order here sets the frame numbers, with "rise" at 1 and "streak" at 28, and the first entry
// is what an icon shows until it is sent elsewhere. Code that goes by label is not affected by
// reordering. drawGlyph knows further kinds, such as "camera" and "foto", which come in only
// through a list given to TableClips::iconClip.
const std::vector<std::string>& menuIconKinds() {
    static const std::vector<std::string> k = {
        "rise",       "anular",  "chat",        "trofeu",        "search",    "edit",          "config",
        "gameConfig", "restart", "repeatMatch", "hintsOn",       "hintsOff",  "rules",         "bug",
        "tutorial",   "termos",  "privacy",     "disconnect",    "closeGame", "falatrix",      "help",
        "extrato",    "video",   "avatar",      "completeRules", "desafio",   "retrospectiva", "streak"};
    return k;
}

/// A side-menu entry: the icon, the label `itemText` and the always-hidden badge `promo`.
DisplayObjectPtr sideMenuItem(bool landscape) {
    // The same flag picks the measures and the symbol name, so the two stay in step. A row is 400
    // by 62 in landscape and 470 by 100 in portrait.
    const auto& m = TableMenuLayout::of(landscape);
    auto mc = std::make_shared<SymbolClip>(landscape ? "SideMenuItensLand" : "SideMenuItensPort");
    auto bg = std::make_shared<Sprite>();
    bg->setName("itemBg");
    bg->graphics().beginFill(Palette::PANEL);
    bg->graphics().drawRect(0, 0, m.width, m.itemHeight);
    bg->graphics().endFill();
    bg->graphics().beginFill(Palette::PANEL_EDGE);
    // A hairline along the row's foot that starts under the label, not under the icon, and stops
    // 16 short of the right edge. In landscape it runs from 78 to 384 at y 61.
    bg->graphics().drawRect(m.textX, m.itemHeight - 1, m.width - m.textX - 16, 1);
    bg->graphics().endFill();
    mc->addChild(bg);
    auto icon = std::make_shared<IconClip>(menuIconKinds(), m.iconSize);
    icon->setX(m.iconX);
    // The icon's origin is the centre of its disc, so half the row's height centres it, at 31 in
    // landscape.
    icon->setY(m.itemHeight / 2);
    mc->addChild(icon);
    auto label = ClipArt::text("itemText", "", m.fontSize, Palette::TEXT, true, "left", m.textWidth,
                               m.itemHeight, true);
    label->setX(m.textX);
    label->setY(m.labelY);
    label->setMouseEnabled(false);
    mc->addChild(label);
    // The badge: frame "novidade" marks a new entry, frame "notifications" carries a count.
    auto promo = std::make_shared<MovieClip>();
    promo->setName("promo");
    promo->setTotalFrames(2);
    promo->addLabel("novidade", 1);
    promo->addLabel("notifications", 2);
    // The red pill spans both frames, while the "new" text below is placed on frame 1 alone. Frame
    // 2 therefore shows the pill without that text.
    promo->placeChild(ClipArt::roundRect(56, 24, 12, Palette::DANGER), 1, 2);
    auto fresh =
        ClipArt::text("newText", ResourceBundle::get("newFlag"), 13, 0xFFFFFF, true, "center", 56, 24);
    fresh->setY(3);
    fresh->setMouseEnabled(false);
    promo->placeChild(fresh, 1, 1);
    promo->gotoAndStop(1);
    // The pill is 56 wide, so 76 from the edge leaves 20 free on its right: in landscape it spans
    // 324 to 380. Taking 12, half its height, off the middle centres it in the row.
    promo->setX(m.width - 76);
    promo->setY(m.itemHeight / 2 - 12);
    promo->setVisible(false);
    mc->addChild(promo);
    // With the children out of the way, a press on the icon, label or background counts as a press
    // on the entry itself.
    mc->setMouseChildren(false);
    mc->setButtonMode(true);
    return mc;
}

/// The footer: `versionCode` and the brand line `since`.
DisplayObjectPtr sideMenuVersion(bool landscape) {
    const auto& m = TableMenuLayout::of(landscape);
    auto mc = std::make_shared<SymbolClip>(landscape ? "SideMenuVersionLand" : "SideMenuVersionPort");
    auto bg = std::make_shared<Sprite>();
    bg->graphics().beginFill(0xF3F4F7);
    bg->graphics().drawRect(0, 0, m.width, m.footerHeight);
    bg->graphics().endFill();
    mc->addChild(bg);
    auto version = ClipArt::text("versionCode", "", m.fontSize * 0.7, Palette::TEXT_MUTED, true, "center",
                                 m.width, m.fontSize);
    // Both lines are placed by shares of the footer's height, so they keep their spacing in either
    // orientation. In landscape, with a footer of 70, they start at 12.6 and 36.4.
    version->setY(m.footerHeight * 0.18);
    mc->addChild(version);
    auto since = ClipArt::text("since", "", m.fontSize * 0.62, Palette::TEXT_MUTED, false, "center", m.width,
                               m.fontSize);
    since->setY(m.footerHeight * 0.52);
    mc->addChild(since);
    mc->setMouseChildren(false);
    mc->setButtonMode(true);
    return mc;
}

/// A round dark button of the table's top bar, centred on its origin, with its hit box.
SymbolClipPtr topButton(const std::string& symbol, int frames) {
    auto mc = std::make_shared<SymbolClip>(symbol);
    // Only the dark disc and its ring are made here. The caller adds its glyphs on top, then calls
    // addHitbox and picks the starting frame. The disc is added without a frame range, unlike
    // pictures that differ from frame to frame.
    mc->setTotalFrames(frames);
    auto bg = std::make_shared<Shape>();
    bg->graphics().beginFill(0x000000, 0.42);
    bg->graphics().drawCircle(0, 0, 31);
    bg->graphics().endFill();
    bg->graphics().lineStyle(2, MENU_WHITE, 0.25);
    bg->graphics().drawCircle(0, 0, 31);
    mc->addChild(bg);
    return mc;
}

// Gives a button centred on its origin a square touch area. A side of 70 reaches from -35 to 35
// and so goes beyond the disc's radius of 31, which makes the button easier to hit.
void addHitbox(MovieClip& mc, double side) {
    auto hit = ClipArt::hitbox(side, side);
    hit->setX(-side / 2);
    hit->setY(-side / 2);
    // The square is there to define the area and is not meant to be seen.
    hit->setVisible(false);
    mc.addChild(hit);
    mc.setHitArea(hit);
    mc.setMouseChildren(false);
    mc.setButtonMode(true);
}

// Three bars 10 apart, each 26 long between its end points. The round caps of the stroke of 5 add
// 2.5 at each end, so they show as 31 wide.
DisplayObjectPtr menuIcon() {
    auto mc = topButton("MenuIcon", 1);
    auto bars = std::make_shared<Shape>();
    bars->graphics().lineStyle(5, MENU_WHITE, 1, false, "normal", "round", "round");
    for (double y : {-10.0, 0.0, 10.0}) line(bars->graphics(), -13, y, 13, y);
    mc->addChild(bars);
    addHitbox(*mc, 70);
    mc->gotoAndStop(1);
    return mc;
}

/// Frame 1 chat on, 2 chat off, 3 a line arrived while the panel was closed (the `notification` mark).
DisplayObjectPtr chatIcon() {
    auto mc = topButton("ChatIcon", 3);
    for (int f = 1; f <= 3; ++f) {
        auto s = std::make_shared<Shape>();
        // Each frame gets a shape of its own with the same bubble, because the slash is drawn into
        // the shape of frame 2 and must not show on the others.
        drawGlyph(s->graphics(), "chat", 44);
        if (f == 2) {
            // drawGlyph ends by clearing the stroke, so the slash needs its own style.
            s->graphics().lineStyle(4, Palette::DANGER, 1, false, "normal", "round", "round");
            line(s->graphics(), -16, 16, 16, -16);
        }
        mc->placeChild(s, f, f);
    }
    auto mark = std::make_shared<Shape>();
    mark->setName("notification");
    mark->graphics().lineStyle(3, 0x1B1E2B, 1);
    mark->graphics().beginFill(Palette::DANGER);
    mark->graphics().drawCircle(0, 0, 9);
    mark->graphics().endFill();
    // At 20, -20 the mark's centre is about 28 from the button's, so with its radius of 9 it sits
    // across the disc's upper right rim at 31.
    mark->setX(20);
    mark->setY(-20);
    mc->placeChild(mark, 3, 3);
    // Added after the pictures of all frames, so the hit box is the last child.
    addHitbox(*mc, 70);
    mc->gotoAndStop(1);
    return mc;
}

// The two labelled frames let the icon show either the cards glyph or a domino tile, and it starts
// on the cards.
DisplayObjectPtr itemSelectionIcon() {
    auto mc = topButton("ItemSelectionIcon", 2);
    mc->addLabel("cards", 1);
    mc->addLabel("domino", 2);
    auto cards = std::make_shared<Shape>();
    drawGlyph(cards->graphics(), "gameConfig", 44);
    mc->placeChild(cards, 1, 1);
    auto domino = std::make_shared<Shape>();
    auto& g = domino->graphics();
    g.lineStyle(3, MENU_WHITE, 1);
    // The tile is 18 by 32 about the origin, so the bar at y 0 halves it and the pips at -8 and 8
    // fall in the middle of each half.
    g.drawRoundRect(-9, -16, 18, 32, 6);
    line(g, -9, 0, 9, 0);
    // Without this the pips would be outlined as well as filled, and would grow from a radius of
    // 2.5 to 4.
    g.lineStyle();
    g.beginFill(MENU_WHITE);
    for (double y : {-8.0, 8.0}) g.drawCircle(0, y, 2.5);
    g.endFill();
    mc->placeChild(domino, 2, 2);
    addHitbox(*mc, 70);
    mc->gotoAndStop(1);
    return mc;
}

/// The exit button of guided tutorials: two frames (normal, pressed), `label` and `hitbox`.
DisplayObjectPtr exitTutorialButton() {
    auto mc = std::make_shared<SymbolClip>("ExitTutorialButton");
    mc->setTotalFrames(2);
    for (int f = 1; f <= 2; ++f)
        mc->placeChild(ClipArt::roundRect(200, 56, 28, f == 1 ? 0x000000 : 0x333333, 0.55, 2, MENU_WHITE), f,
                       f);
    auto label = ClipArt::text("label", "", 22, MENU_WHITE, true, "center", 200, 32);
    // The text box is 32 high in a button of 56, so 12 above leaves 12 below.
    label->setY(12);
    label->setMouseEnabled(false);
    mc->addChild(label);
    // Needs no shift, as this button starts at its top left corner while the round ones are
    // centred.
    auto hit = ClipArt::hitbox(200, 56);
    hit->setVisible(false);
    mc->addChild(hit);
    mc->setHitArea(hit);
    mc->setMouseChildren(false);
    mc->setButtonMode(true);
    // Both frames stop, so the button rests on whichever one it is sent to. The scripts hold a raw
    // pointer because a shared one, kept inside the clip it points to, would stop the clip from
    // ever being freed.
    mc->addFrameScript(1, [raw = mc.get()] { raw->stop(); });
    mc->addFrameScript(2, [raw = mc.get()] { raw->stop(); });
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

// Offers the same lazily drawn icon to other screens with their own kinds and disc diameter. The
// kinds' order gives the frame order, and the list must not be empty.
MovieClipPtr TableClips::iconClip(const std::vector<std::string>& kinds, double size) {
    return std::make_shared<IconClip>(kinds, size);
}

// Fills the menu clip from back to front: overlay, bg, sc, the listFade of a short panel, top and
// scroll. Later children cover earlier ones, so entries put into sc pass under the header when
// they scroll up. The panel's left edge is x 0, and the dimming to its left has negative x. The
// names set here are how the parts can be found again.
void TableClips::buildSideMenu(MovieClip& menu, bool landscape, double height, double baseW, double tallHeight) {
    constexpr double CORNER = TableMenuLayout::SHORT_PANEL_CORNER;
    const auto& m = TableMenuLayout::of(landscape);
    // The dim layer over the table left of the open panel (its alpha fades it in and out).
    auto overlay = std::make_shared<Backdrop>(1.0);
    overlay->setName("overlay");
    // The width left to dim beside the panel. With a baseW of 1000 in landscape it is 605, so the
    // rectangle below runs from -605 to 0.
    const double left = baseW + 5 - m.width;
    overlay->graphics().beginFill(0x000000, 1);
    // The dimming goes down to at least 2000 whatever the panel's height. A panel of 900 gets a
    // further 1100 dimmed below its foot, and one of 2000 or more gets an empty strip there.
    const double tall = std::max(height, 2000.0);
    overlay->graphics().drawRect(-left, 0, left, tall);
    // Under a panel shorter than the table too.
    overlay->graphics().drawRect(0, height, m.width + 30, tall - height);
    // A panel that stops short of the table's foot ends in a rounded corner, a sheet over the table;
    // the dimming reaches into the corner.
    const bool short_ = !landscape && height < 1000;
    // For a panel 900 high this covers 0 to 28 across and 872 to 900 down. The panel lies over it,
    // so just the sliver outside the rounded corner is seen.
    if (short_) overlay->graphics().drawRect(0, height - CORNER, CORNER, CORNER);
    overlay->graphics().endFill();
    menu.addChild(overlay);
    auto bg = ClipArt::panel(m.width + 30, height, Palette::PANEL, 0);
    bg->setName("bg");
    if (short_) {
        // The square panel has to be wiped first, or its corner would still show behind the
        // rounded one. Of the four radii only the lower left one is set.
        bg->graphics().clear();
        bg->graphics().lineStyle(2, Palette::PANEL_EDGE, 1);
        bg->graphics().beginFill(Palette::PANEL);
        bg->graphics().drawRoundRectComplex(0, 0, m.width + 30, height, 0, 0, CORNER, 0);
        bg->graphics().endFill();
    }
    std::shared_ptr<Sprite> sc;
    // Two frames are made only when a second height is given and the panel is not a short one. A
    // tallHeight of 0 means one fixed size.
    if (tallHeight > 0 && !short_) {
        // One frame for the design height, one for a taller phone.
        auto framedBg = std::make_shared<MovieClip>();
        auto framedSc = std::make_shared<MovieClip>();
        framedBg->setTotalFrames(2);
        framedSc->setTotalFrames(2);
        // bg and sc get matching frames, so they must be switched together or the list area will
        // not fit the background. Frame 1 uses height and frame 2 uses tallHeight.
        for (int frame = 1; frame <= 2; ++frame) {
            const double h = frame == 1 ? height : tallHeight;
            framedBg->placeChild(ClipArt::panel(m.width + 30, h, Palette::PANEL, 0), frame, frame);
            auto area = std::make_shared<Shape>();
            area->graphics().beginFill(Palette::PANEL, 0);
            // Filled with an alpha of 0, so it cannot be seen but gives the list area its size. A
            // height of 1200 less the header of 100 leaves 1100.
            area->graphics().drawRect(0, 0, m.width, h - m.headerHeight);
            area->graphics().endFill();
            framedSc->placeChild(area, frame, frame);
        }
        framedBg->gotoAndStop(1);
        framedSc->gotoAndStop(1);
        // Takes the same name as the plain background, so a lookup of "bg" works with either kind.
        framedBg->setName("bg");
        menu.addChild(framedBg);
        sc = framedSc;
    } else {
        menu.addChild(bg);
        sc = std::make_shared<Sprite>();
        sc->graphics().beginFill(Palette::PANEL, 0);
        sc->graphics().drawRect(0, 0, m.width, height - m.headerHeight);
        sc->graphics().endFill();
    }
    sc->setName("sc");
    // The list starts right under the header, which is why the header's height was taken off its
    // area above.
    sc->setY(m.headerHeight);
    menu.addChild(sc);
    if (short_) {
        // The entries below the fold fade out under the panel's edge: the list goes on.
        constexpr double FADE = 56;
        // Drawn only: the entries under it take the taps.
        auto fade = std::make_shared<Sprite>();
        fade->setName("listFade");
        fade->setMouseEnabled(false);
        fade->setMouseChildren(false);
        Matrix box;
        // A gradient runs from left to right by default, and the quarter turn makes it run
        // downwards. For a panel 900 high it goes from 842, fully clear, to 898, fully the panel's
        // colour. The last 2 units are left for the border line.
        box.createGradientBox(m.width, FADE, std::numbers::pi / 2, 0, height - FADE - 2);
        fade->graphics().beginGradientFill("linear", {Palette::PANEL, Palette::PANEL}, {0, 1}, {0, 255}, box);
        // The corner is 2 smaller than the panel's, 26 against 28, so the fade follows the inside
        // of the border.
        fade->graphics().drawRoundRectComplex(0, height - FADE - 2, m.width, FADE, 0, 0, CORNER - 2, 0);
        fade->graphics().endFill();
        menu.addChild(fade);
    }
    auto top = std::make_shared<Sprite>();
    top->setName("top");
    top->graphics().beginFill(ClipArt::HEADER);
    top->graphics().drawRect(0, 0, m.width + 30, m.headerHeight);
    top->graphics().endFill();
    // The width stops the title short of the arrow: in landscape it runs from 28 to 308, and the
    // arrow starts at 338.
    auto title = ClipArt::text("title", "Menu", m.fontSize * 1.15, MENU_WHITE, true, "left", m.width - 120,
                               m.fontSize * 1.6);
    title->setX(28);
    // Centres the text box in the header. In landscape the box is 21 * 1.6 = 33.6 high, so it
    // starts at 33.2.
    title->setY((m.headerHeight - m.fontSize * 1.6) / 2);
    title->setMouseEnabled(false);
    top->addChild(title);
    // Points to the right and is centred on the header's height. In landscape it goes from 338, 36
    // to the tip at 354, 50 and back to 338, 64.
    auto chevron = ClipArt::chevron(5, MENU_WHITE, m.width - 62, m.headerHeight / 2 - 14, m.width - 46,
                                    m.headerHeight / 2, m.width - 62, m.headerHeight / 2 + 14);
    chevron->setName("closeArrow");
    top->addChild(chevron);
    // The button is the whole header, not just the arrow.
    top->setButtonMode(true);
    menu.addChild(top);
    auto scroll = std::make_shared<Sprite>();
    scroll->setName("scroll");
    // Dark enough to read as the list's scroll bar beside the entries' light rows.
    scroll->graphics().beginFill(0x000000, 0.4);
    scroll->graphics().drawRoundRect(0, 0, 6, 100, 6);
    scroll->graphics().endFill();
    // The bar is 6 wide, so it ends 4 short of the panel's width.
    scroll->setX(m.width - 10);
    scroll->setY(m.headerHeight);
    // Lies over the right end of the entries, so it must let their taps through.
    scroll->setMouseEnabled(false);
    menu.addChild(scroll);
}

// Has to run before a clip is asked for by one of these names. Each builder makes a new clip on
// every call, so users do not share one. The orientation is fixed by the name, and the names must
// match those the builders give their clips.
void TableClips::registerMenuClips() {
    ClipLibrary::registerSymbol("MenuIcon", [] { return menuIcon(); });
    ClipLibrary::registerSymbol("ChatIcon", [] { return chatIcon(); });
    ClipLibrary::registerSymbol("ItemSelectionIcon", [] { return itemSelectionIcon(); });
    ClipLibrary::registerSymbol("ExitTutorialButton", [] { return exitTutorialButton(); });
    ClipLibrary::registerSymbol("SideMenuItensLand", [] { return sideMenuItem(true); });
    ClipLibrary::registerSymbol("SideMenuItensPort", [] { return sideMenuItem(false); });
    ClipLibrary::registerSymbol("SideMenuVersionLand", [] { return sideMenuVersion(true); });
    ClipLibrary::registerSymbol("SideMenuVersionPort", [] { return sideMenuVersion(false); });
}

}  // namespace zt
