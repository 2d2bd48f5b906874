/*
 * Builds in code the vector shapes, clips and text fields that screens are put together from. The
 * functions keep no state between calls: some return a new object under shared ownership, the
 * others draw into a Graphics or adjust a TextField that the caller hands in. Larger pieces are
 * made of smaller ones, as button() is of roundRect(), shade(), text() and centerText(). The
 * fitting helpers measure a field as it stands, so its words and font have to be set before they
 * are called.
 */
#include "graphics/util/ClipArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/display/DropShadowFilter.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

void ClipArt::dominoPips(pf::Graphics& g, int n, double x, double y, double s, uint32_t color) {
    const double a = s * 0.25, b = s * 0.5, c = s * 0.75, r = s * 0.09;
    std::vector<std::pair<double, double>> at;
    // The groups add up instead of one pattern being stored per number: 5 is odd, so it gets the
    // centre, then the first diagonal and the second, 1 + 2 + 2 pips. 0 passes no test and draws
    // nothing.
    if (n % 2) at.push_back({b, b});
    if (n >= 2) at.insert(at.end(), {{a, a}, {c, c}});
    if (n >= 4) at.insert(at.end(), {{c, a}, {a, c}});
    if (n == 6) at.insert(at.end(), {{a, b}, {c, b}});
    g.beginFill(color);
    for (auto [px, py] : at) g.drawCircle(x + px, y + py, r);
    g.endFill();
}

uint32_t ClipArt::textColourOn(uint32_t fill, uint32_t dark, uint32_t light) {
    // Relative luminance of the sRGB colour: above about 0.3 dark text has the better contrast
    // (oranges, yellows, light greens), below it white.
    const auto channel = [](uint32_t v) {
        // Undoes the sRGB gamma, since the weights below hold for linear light only.
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * channel((fill >> 16) & 0xFF) + 0.7152 * channel((fill >> 8) & 0xFF) +
                     0.0722 * channel(fill & 0xFF);
    // Gold 0xF2C94C comes to about 0.61 and gets the dark colour; blue 0x2F80ED comes to about
    // 0.22 and gets the light one.
    return l > 0.3 ? dark : light;
}

// Scales the three channels apart from each other; bits above the lower 24 come back as zero. A
// factor below 1 darkens, one above 1 lightens.
uint32_t ClipArt::shade(uint32_t rgb, double f) {
    auto ch = [&](int shift) {
        double v = ((rgb >> shift) & 0xFF) * f;
        // The clamp keeps a channel inside its own byte: 200 at factor 2 would be 400 and spill
        // into the next colour, so it stops at 255. At factor 0.5 it gives 100.
        return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

void ClipArt::chevron(Graphics& g, double thickness, uint32_t color, double x1, double y1, double x2,
                      double y2, double x3, double y3) {
    // This style stays on the graphics after the call, so a caller that goes on drawing there has
    // to reset it first.
    g.lineStyle(thickness, color, 1, false, "normal", "round", "round");
    g.moveTo(x1, y1);
    g.lineTo(x2, y2);
    g.lineTo(x3, y3);
}

std::shared_ptr<Shape> ClipArt::chevron(double thickness, uint32_t color, double x1, double y1, double x2,
                                        double y2, double x3, double y3) {
    auto s = std::make_shared<Shape>();
    chevron(s->graphics(), thickness, color, x1, y1, x2, y2, x3, y3);
    return s;
}

std::shared_ptr<Shape> ClipArt::playTriangle(double w, double h, uint32_t color) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color);
    s->graphics().moveTo(0, 0);
    s->graphics().lineTo(w, h / 2);
    s->graphics().lineTo(0, h);
    // Two sides are drawn; the fill closes the third, from (0, h) back to the start.
    s->graphics().endFill();
    return s;
}

std::shared_ptr<Shape> ClipArt::roundRect(double w, double h, double radius, uint32_t fill, double alpha,
                                          double border, uint32_t borderColor) {
    auto s = std::make_shared<Shape>();
    if (border > 0) s->graphics().lineStyle(border, borderColor, 1);
    s->graphics().beginFill(fill, alpha);
    // drawRoundRect takes the full width of the corner ellipse, hence twice the radius.
    s->graphics().drawRoundRect(0, 0, w, h, radius * 2);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<Sprite> ClipArt::panel(double w, double h, uint32_t color, double radius) {
    auto p = std::make_shared<Sprite>();
    p->setName("bg");
    p->graphics().lineStyle(2, Palette::PANEL_EDGE, 1);
    p->graphics().beginFill(color);
    p->graphics().drawRoundRect(0, 0, w, h, radius * 2);
    p->graphics().endFill();
    // Distance 6 at 90 degrees: the shadow falls straight down.
    p->setFilters({std::make_shared<DropShadowFilter>(6, 90, 0x000000, 0.28, 18, 18, 1, 2)});
    return p;
}

std::shared_ptr<Backdrop> ClipArt::backdrop(double w, double h, double alpha) {
    return std::make_shared<Backdrop>(w, h, alpha);
}

// Starts from the field's default format, so size, colour and alignment carry over. It is set
// twice because the default reaches only text assigned later, while setTextFormat reaches the text
// already there.
void ClipArt::setFont(TextField& field, const std::string& font) {
    TextFormat f = field.defaultTextFormat();
    f.font = font;
    field.setDefaultTextFormat(f);
    field.setTextFormat(f);
}

std::shared_ptr<TextField> ClipArt::text(const std::string& name, const std::string& content, double size,
                                         uint32_t color, bool bold, const std::string& align, double width,
                                         double height, bool multiline) {
    auto tf = std::make_shared<TextField>();
    tf->setName(name);
    TextFormat f;
    f.size = size;
    f.color = color;
    f.bold = bold;
    f.align = align;
    // Set before the text, which takes the default format at the moment it is assigned.
    tf->setDefaultTextFormat(f);
    tf->setSelectable(false);
    tf->setEmbedFonts(true);
    if (width > 0) {
        tf->setAutoSize("none");
        tf->setWordWrap(multiline);
        tf->setMultiline(multiline);
        tf->setWidth(width);
        // A box without a given height gets room for one line: size 22 gives ceil(31.9) + 4 = 36.
        // Multiline text therefore needs a height of its own.
        tf->setHeight(height > 0 ? height : std::ceil(size * 1.45) + 4);
    } else {
        // Without a width there is nothing to wrap at, so multiline has no effect here. An
        // alignment other than center or right grows from the left.
        tf->setAutoSize(align == "center" ? "center" : align == "right" ? "right" : "left");
    }
    tf->setText(content);
    return tf;
}

std::shared_ptr<TextField> ClipArt::input(const std::string& name, double w, double h, double size,
                                          bool multiline) {
    auto tf = std::make_shared<TextField>();
    tf->setName(name);
    TextFormat f;
    f.size = size;
    f.color = Palette::TEXT;
    tf->setDefaultTextFormat(f);
    tf->setType("input");
    tf->setBorder(true);
    tf->setBorderColor(Palette::PANEL_EDGE);
    tf->setBackground(true);
    tf->setBackgroundColor(0xF5F6F8);
    tf->setMultiline(multiline);
    tf->setWordWrap(multiline);
    tf->setWidth(w);
    tf->setHeight(h);
    tf->setNeedsSoftKeyboard(true);
    return tf;
}

MovieClipPtr ClipArt::button(const std::string& name, double w, double h, uint32_t color,
                             const std::string& caption, double captionSize) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    // Fully round ends up to a height of 44, then a fixed corner: h = 30 gives 15, h = 64 gives
    // 22.
    const double r = std::min(h / 2, 22.0);
    auto shadow = roundRect(w, h, r, shade(color, 0.72));
    // The darker copy sticks out 4 below the face as a lower edge, so the clip is 4 taller than h.
    // It is added first to lie underneath.
    shadow->setY(4);
    mc->addChild(shadow);
    auto face = roundRect(w, h, r, color);
    face->setName("face");
    mc->addChild(face);
    if (!caption.empty()) {
        auto tf = text("caption", caption, captionSize > 0 ? captionSize : h * 0.42, Palette::TEXT_ON_COLOR,
                       true, "center");
        tf->setMouseEnabled(false);
        centerText(*tf, w / 2, (h - tf->height()) / 2);
        mc->addChild(tf);
    }
    mc->setButtonMode(true);
    // The clip itself becomes the target of a tap, so a listener sees the button's name and not
    // that of its face or caption.
    mc->setMouseChildren(false);
    mc->stop();
    return mc;
}

MovieClipPtr ClipArt::closeCross(const std::string& name, double radius) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    auto& g = mc->graphics();
    g.beginFill(0xFFFFFF);
    // A white disc 3 wider than the red one leaves a ring that sets the cross off from whatever is
    // behind it.
    g.drawCircle(0, 0, radius + 3);
    g.endFill();
    g.beginFill(Palette::DANGER);
    g.drawCircle(0, 0, radius);
    g.endFill();
    const double a = radius * 0.38;
    g.lineStyle(radius * 0.2, Palette::TEXT_ON_COLOR, 1, false, "normal", "round");
    g.moveTo(-a, -a);
    g.lineTo(a, a);
    g.moveTo(a, -a);
    g.lineTo(-a, a);
    // Ends the stroke, so that anything drawn later on this clip has no outline.
    g.lineStyle();
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->stop();
    return mc;
}

std::shared_ptr<Sprite> ClipArt::hitbox(double w, double h, const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    // Alpha 0 hides the rectangle, but it is still a filled shape and so still takes hits.
    s->graphics().beginFill(0xFFFFFF, 0);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

MovieClipPtr ClipArt::checkBox(const std::string& name, double side) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(2);
    for (int f = 1; f <= 2; ++f) {
        auto box = std::make_shared<Shape>();
        auto& g = box->graphics();
        g.lineStyle(3, f == 2 ? Palette::SUCCESS : Palette::TEXT_MUTED, 1);
        g.beginFill(f == 2 ? Palette::SUCCESS : 0xFFFFFF);
        g.drawRoundRect(0, 0, side, side, 10);
        g.endFill();
        if (f == 2) {
            // Drawn last in the frame, because chevron() leaves its thick white line style on the
            // graphics.
            chevron(g, side * 0.13, 0xFFFFFF, side * 0.24, side * 0.52, side * 0.43, side * 0.72, side * 0.78,
                    side * 0.3);
        }
        // First and last frame are the same, so the empty and the ticked box never show together.
        // The hitbox below is added as a plain child and serves both frames.
        mc->placeChild(box, f, f);
    }
    mc->addChild(hitbox(side, side));
    mc->setButtonMode(true);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr ClipArt::radio(const std::string& name, double radius) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(2);
    for (int f = 1; f <= 2; ++f) {
        auto dot = std::make_shared<Shape>();
        auto& g = dot->graphics();
        g.lineStyle(3, f == 2 ? Palette::PRIMARY : Palette::TEXT_MUTED, 1);
        g.beginFill(0xFFFFFF);
        // Centred on (radius, radius), so the clip's origin is the top left of its box, unlike
        // closeCross() and coin().
        g.drawCircle(radius, radius, radius);
        g.endFill();
        if (f == 2) {
            // Drops the 3 wide outline, which would otherwise also go round the inner dot and make
            // it larger.
            g.lineStyle();
            g.beginFill(Palette::PRIMARY);
            g.drawCircle(radius, radius, radius * 0.55);
            g.endFill();
        }
        mc->placeChild(dot, f, f);
    }
    mc->setButtonMode(true);
    mc->gotoAndStop(1);
    return mc;
}

std::shared_ptr<Sprite> ClipArt::coin(double radius) {
    auto s = std::make_shared<Sprite>();
    auto& g = s->graphics();
    // The layers go from back to front: a darker disc slightly lower as the rim, the gold face, an
    // inner ring and a pale highlight. Another order would cover the details.
    g.beginFill(0xC99A1E);
    g.drawCircle(0, radius * 0.08, radius);
    g.endFill();
    g.beginFill(GOLD);
    g.drawCircle(0, 0, radius);
    g.endFill();
    g.lineStyle(radius * 0.12, 0xE0A91B, 1);
    g.drawCircle(0, 0, radius * 0.7);
    g.lineStyle();
    g.beginFill(0xFFF1B8, 0.8);
    g.drawEllipse(-radius * 0.45, -radius * 0.62, radius * 0.5, radius * 0.28);
    g.endFill();
    return s;
}

std::shared_ptr<Sprite> ClipArt::spinner(double radius, uint32_t color) {
    auto s = std::make_shared<Sprite>();
    auto& g = s->graphics();
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        double a = i * 2 * std::numbers::pi / n;
        // Dividing by n - 1 makes the last spoke fully opaque: alpha runs from 0.15 at i = 0 to 1
        // at i = 11. The fade gives the ring its direction of turning.
        double alpha = 0.15 + 0.85 * i / (n - 1);
        g.lineStyle(radius * 0.16, color, alpha, false, "normal", "round");
        g.moveTo(std::cos(a) * radius * 0.55, std::sin(a) * radius * 0.55);
        g.lineTo(std::cos(a) * radius, std::sin(a) * radius);
    }
    g.lineStyle();
    return s;
}

void ClipArt::centerText(TextField& tf, double cx, double y) {
    // Reads the current width, so an auto-sized field needs its text first. The y is the top of
    // the field, not its middle.
    tf.setX(cx - tf.width() / 2);
    tf.setY(y);
}

void ClipArt::balanceLines(pf::TextField& field, double maxWidth) {
    if (!field.wordWrap() || maxWidth <= 0) return;
    const double centre = field.x() + field.width() / 2, full = maxWidth;
    // The line count to be kept is the one at full width, so the field is widened before it is
    // counted. A text of one line leaves the method at that width, already centred.
    field.setWidth(full);
    field.setX(centre - full / 2);
    const int lines = field.numLines();
    if (lines < 2) return;
    // Bisect on the width: the narrowest that keeps the same number of lines.
    double lo = full / lines, hi = full;
    // hi moves only to a width that kept the line count, lo only to one that broke it. At 400 wide
    // with two lines the search starts between 200 and 400 and tries 300 first. It stops within
    // one unit or after 12 halvings.
    for (int i = 0; i < 12 && hi - lo > 1; ++i) {
        const double mid = (lo + hi) / 2;
        field.setWidth(mid);
        (field.numLines() > lines ? lo : hi) = mid;
    }
    // Rounded up from hi, not lo: a slightly wider box cannot add a line, a narrower one could.
    field.setWidth(std::ceil(hi));
    field.setX(centre - field.width() / 2);
}

void ClipArt::fitToWidth(pf::TextField& field) {
    // A smaller size, not a scale: the box stays put and the text stays sharp.
    const double box = field.width(), cy = field.y() + field.height() / 2;
    double size = field.getTextFormat().size.value_or(12);
    // The 4 stands for the gutter of 2 on either side of the text inside its box. The line count
    // catches text that wrapped and so measures narrow.
    while (size > 9 && (field.textWidth() + 4 > box || field.numLines() > 1)) {
        size -= 1;
        // Only the size is filled in, so colour, weight and font of the text stay as they are.
        pf::TextFormat smaller;
        smaller.size = size;
        field.setTextFormat(smaller);
        field.setDefaultTextFormat([&] {
            auto f = field.defaultTextFormat();
            f.size = size;
            return f;
        }());
    }
    // The height may have shrunk with the text, so the field is moved back onto its old middle
    // line.
    field.setY(cy - field.height() / 2);
}

void ClipArt::cutToWidth(pf::TextField& field, std::string text, double margin) {
    // Drops the last UTF-8 character.
    auto pop = [&text] {
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
        // The loop above took off the continuation bytes, this takes the lead byte: for "é" (C3
        // A9) the loop drops A9 and this line C3. Half a character would be invalid UTF-8.
        if (!text.empty()) text.pop_back();
    };
    field.setText(text);
    // Shortens the plain string and adds the ellipsis anew on each pass, so dots never pile up:
    // "abc", "ab…", "a…". If nothing fits, the ellipsis alone remains.
    while (!text.empty() && field.textWidth() > field.width() - margin) {
        pop();
        field.setText(text + "…");
    }
}

void ClipArt::fitOrCut(pf::TextField& field) {
    fitToWidth(field);
    // Uses the same allowance of 4 as fitToWidth(), so a text that one accepts is not cut by the
    // other.
    if (field.textWidth() + 4 > field.width()) cutToWidth(field, field.text(), 4);
}

void ClipArt::arc(pf::Graphics& g, double cx, double cy, double r, double from, double to, bool move) {
    // One segment for each full 10 degrees, but at least 4, so that short arcs still bend: 1
    // radian gives 5 segments. With to below from, the arc runs the other way round.
    const int steps = std::max(4, static_cast<int>(std::abs(to - from) / (std::numbers::pi / 18)));
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0 && move)
            g.moveTo(x, y);
        else
            g.lineTo(x, y);
    }
}

std::string ClipArt::artText(const std::string& key) {
    auto base = ResourceBundle::getMessages(true);
    return base ? base->getString(key) : std::string();
}

}  // namespace zt
