/*
 * Draws the signs of the rule icons as vector shapes in an 88-unit square. The key selects the
 * sign: a hand size is tried first, then the fixed names, and small helpers draw the cards, star
 * and people into one shared shape. That shape reaches the clip only after a key has matched, so
 * an unknown key leaves the clip untouched.
 */
#include "graphics/lobby/RuleIconArt.h"

#include <cctype>
#include <cmath>
#include <memory>

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t kGold = 0xF2C94C;
constexpr uint32_t kStrike = 0xD0343A;

// Takes the top-left corner. The white outline keeps overlapping cards apart, and it is switched
// off at the end so that shapes drawn next, such as the star, get none.
void card(Graphics& g, double x, double y, double w, double h, uint32_t ink) {
    g.lineStyle(2, 0xFFFFFF);
    g.beginFill(ink);
    g.drawRoundRect(x, y, w, h, 7);
    g.endFill();
    g.lineStyle();
}

// Walks ten points 36 degrees apart from the top, alternating outer and inner radius. With outer
// 12 around (44, 44) the inner radius is 5.4 and the first point is (44, 32).
void star(Graphics& g, double cx, double cy, double outer, uint32_t colour) {
    const double inner = outer * 0.45;
    g.beginFill(colour);
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / 5;
        if (i == 0)
            g.moveTo(cx + r * std::cos(a), cy + r * std::sin(a));
        else
            g.lineTo(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    g.endFill();
}

// The centre given lies between head and body: size 20 at (44, 38) puts the head at y 18 to 38 and
// the body at y 41 to 61, x 29 to 59.
void person(Graphics& g, double cx, double cy, double size, uint32_t ink) {
    g.beginFill(ink);
    g.drawCircle(cx, cy - size * 0.5, size * 0.5);
    g.drawRoundRect(cx - size * 0.75, cy + size * 0.15, size * 1.5, size, size * 0.7);
    g.endFill();
}

/// "13cards", "9cards" ...: the hand's size, or 0.
int handSize(const std::string& key) {
    // The key must be digits followed by "cards" and nothing else: "13cards" gives 13, while
    // "cards" or "x9cards" gives 0.
    const auto at = key.find("cards");
    if (at == std::string::npos || at == 0 || at + 5 != key.size()) return 0;
    for (size_t i = 0; i < at; ++i)
        if (!std::isdigit(static_cast<unsigned char>(key[i]))) return 0;
    return std::stoi(key.substr(0, at));
}

}  // namespace

bool RuleIconArt::draw(MovieClip& clip, int frame, const std::string& key, uint32_t ink) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(ShellClipKit::WHITE, 0.95);
    g.drawCircle(44, 44, 44);
    g.endFill();
    std::shared_ptr<TextField> label;
    // Zero means no hand size, so "0cards" falls through the named keys too and ends in false.
    if (const int n = handSize(key)) {
        // A fan of cards with the hand's size on the front one.
        card(g, 18, 28, 30, 42, ink);
        card(g, 28, 22, 30, 42, ink);
        card(g, 38, 16, 32, 46, ink);
        label = ShellClipKit::text("count", std::to_string(n), 17, ShellClipKit::WHITE, true, "center", 32);
        label->setX(38);
        label->setY(27);
    } else if (key == "joker" || key == "no_joker") {
        card(g, 28, 20, 32, 48, ink);
        star(g, 44, 44, 12, kGold);
        if (key == "no_joker") {
            g.lineStyle(6, kStrike);
            g.moveTo(20, 68);
            g.lineTo(68, 20);
            g.lineStyle();
        }
    } else if (key == "individual") {
        person(g, 44, 38, 20, ink);
    } else if (key == "mano") {
        // One against one: two players apart, a line between them.
        person(g, 26, 40, 14, ink);
        person(g, 62, 40, 14, ink);
        g.lineStyle(3, kStrike);
        g.moveTo(44, 26);
        g.lineTo(44, 62);
        g.lineStyle();
    } else if (key == "duo") {
        person(g, 34, 40, 14, ink);
        person(g, 54, 40, 14, ink);
    } else if (key == "trio" || key == "sequence") {
        // Three cards of one value side by side, or a run going up.
        for (int i = 0; i < 3; ++i) {
            const double x = 17 + i * 19, y = key == "trio" ? 28 : 40 - i * 8;
            card(g, x, y, 20, 30, ink);
            g.beginFill(ShellClipKit::WHITE);
            // A run shows one, two and three pips on cards rising from y 40 to 32 to 24; a set
            // shows one pip on each.
            for (int p = 0; p <= (key == "trio" ? 0 : i); ++p) g.drawCircle(x + 10, y + 8 + p * 7, 3);
            g.endFill();
        }
    } else {
        return false;
    }
    clip.placeChild(s, frame, frame);
    if (label) {
        label->setMouseEnabled(false);
        clip.placeChild(label, frame, frame);
    }
    return true;
}

}  // namespace zt
