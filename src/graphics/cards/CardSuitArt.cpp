/*
 * Draws one suit sign as filled vector shapes, in whichever of four sign sets is asked for.
 * CardSuitArt::draw wraps the target graphics, centre, size, turn and tint in a Pen, then picks
 * the shape function for the set and letter. Those functions work in unit coordinates and leave
 * scaling, turning and tinting to the Pen, so parts painted later cover earlier ones. The colour
 * lookup also stands alone, for texts that must match a sign.
 */
#include "graphics/cards/CardSuitArt.h"

#include <algorithm>
#include <cmath>

#include "graphics/cards/CardArt.h"

namespace zt {

namespace {

/// Draws in unit coordinates (the sign spans about -0.5..0.5) around a centre.
struct Pen {
    pf::Graphics& g;
    double cx, cy, s;
    bool turned;
    std::optional<uint32_t> tint;
    // Turning negates u here and v in Y, which is a half turn and not a mirror image. With cx = 50
    // and s = 20, u = 0.5 lands at 60 upright and at 40 turned.
    double X(double u) const { return cx + (turned ? -u : u) * s; }
    double Y(double v) const { return cy + (turned ? -v : v) * s; }
    void move(double u, double v) { g.moveTo(X(u), Y(v)); }
    void line(double u, double v) { g.lineTo(X(u), Y(v)); }
    void cubic(double u1, double v1, double u2, double v2, double u, double v) {
        g.cubicCurveTo(X(u1), Y(v1), X(u2), Y(v2), X(u), Y(v));
    }
    void circle(double u, double v, double r) { g.drawCircle(X(u), Y(v), r * s); }
    void ellipse(double u, double v, double w, double h) {
        // u and v are the centre, while drawEllipse wants the top left corner. An ellipse looks
        // the same after a half turn, so only its centre goes through X and Y.
        g.drawEllipse(X(u) - w * s / 2, Y(v) - h * s / 2, w * s, h * s);
    }
    void rect(double u, double v, double w, double h) {
        // Corners turn with the sign.
        double x1 = X(u), y1 = Y(v), x2 = X(u + w), y2 = Y(v + h);
        // When turned, the first corner ends up right of and below the second, so min and abs
        // restore a top left corner with positive sizes. About centre 0 with s = 100, rect(-0.055,
        // 0.08, 0.11, 0.26) turned becomes x -5.5, y -34, 11 wide and 26 high.
        g.drawRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    }
    void roundRect(double u, double v, double w, double h, double r) {
        double x1 = X(u), y1 = Y(v), x2 = X(u + w), y2 = Y(v + h);
        // r is a corner radius in units; drawRoundRect takes the corner's full width, hence the
        // factor 2.
        g.drawRoundRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1), 2 * r * s);
    }
    // The tint replaces the colour but not the alpha. Anything drawn on g without passing through
    // here keeps its own colour, so such parts must check the tint themselves.
    void fill(uint32_t c, double a = 1) { g.beginFill(tint ? *tint : c, a); }
    void end() { g.endFill(); }
};

// One closed path from the bottom tip up the left lobe, through the cleft at v = -0.28 and down
// the mirrored right lobe. An edit to one half needs the same edit with the sign of u changed in
// the other.
void heart(Pen& p, uint32_t c) {
    p.fill(c);
    p.move(0, 0.46);
    p.cubic(-0.16, 0.30, -0.50, 0.10, -0.50, -0.14);
    p.cubic(-0.50, -0.36, -0.36, -0.47, -0.24, -0.47);
    p.cubic(-0.12, -0.47, -0.03, -0.40, 0, -0.28);
    p.cubic(0.03, -0.40, 0.12, -0.47, 0.24, -0.47);
    p.cubic(0.36, -0.47, 0.50, -0.36, 0.50, -0.14);
    p.cubic(0.50, 0.10, 0.16, 0.30, 0, 0.46);
    p.end();
}

void diamond(Pen& p, uint32_t c) {
    p.fill(c);
    p.move(0, -0.5);
    p.cubic(0.12, -0.30, 0.26, -0.14, 0.40, 0);
    p.cubic(0.26, 0.14, 0.12, 0.30, 0, 0.5);
    p.cubic(-0.12, 0.30, -0.26, 0.14, -0.40, 0);
    p.cubic(-0.26, -0.14, -0.12, -0.30, 0, -0.5);
    p.end();
}

// Shared foot of spade and club. Its tip at v = 0.10 lies inside both bodies (the spade's notch is
// at 0.22, the club's middle disc reaches 0.14), so no gap shows at the join.
void stem(Pen& p, uint32_t c) {
    p.fill(c);
    p.move(0, 0.10);
    p.cubic(0.02, 0.30, 0.08, 0.44, 0.20, 0.50);
    p.line(-0.20, 0.50);
    p.cubic(-0.08, 0.44, -0.02, 0.30, 0, 0.10);
    p.end();
}

void spade(Pen& p, uint32_t c) {
    p.fill(c);
    p.move(0, -0.50);
    p.cubic(0.14, -0.30, 0.50, -0.14, 0.50, 0.10);
    p.cubic(0.50, 0.28, 0.38, 0.38, 0.25, 0.38);
    p.cubic(0.13, 0.38, 0.05, 0.31, 0, 0.22);
    p.cubic(-0.05, 0.31, -0.13, 0.38, -0.25, 0.38);
    p.cubic(-0.38, 0.38, -0.50, 0.28, -0.50, 0.10);
    p.cubic(-0.50, -0.14, -0.14, -0.30, 0, -0.50);
    p.end();
    stem(p, c);
}

void club(Pen& p, uint32_t c) {
    const double r = 0.215;
    // The lobes leave a small hole in the middle: the side ones come no nearer to the centre than
    // about 0.05, the top one 0.055. The 0.14 disc drawn after the loop closes it.
    for (auto [u, v] : {std::pair{0.0, -0.27}, {-0.255, 0.07}, {0.255, 0.07}}) {
        p.fill(c);
        p.circle(u, v, r);
        p.end();
    }
    p.fill(c);
    p.circle(0, 0.0, 0.14);
    p.end();
    stem(p, c);
}

// Spanish and Italian signs.
void coin(Pen& p, uint32_t outer, uint32_t ring, uint32_t inner, uint32_t centre) {
    // Discs are painted from large to small, so each leaves a rim of the one below: 0.47 - 0.38 =
    // 0.09 of the outer colour, then 0.07 of the ring. Under a tint they merge into one flat disc.
    p.fill(outer);
    p.circle(0, 0, 0.47);
    p.end();
    p.fill(ring);
    p.circle(0, 0, 0.38);
    p.end();
    p.fill(inner);
    p.circle(0, 0, 0.31);
    p.end();
    p.fill(centre);
    // The star is drawn by CardArt and not by the Pen, so the centre and both radii have to be
    // converted from units here.
    CardArt::star(p.g, p.X(0), p.Y(0), 0.2 * p.s, 0.09 * p.s, 8, -90);
    p.end();
}

void cup(Pen& p, uint32_t bowl, uint32_t rim, uint32_t foot) {
    p.fill(bowl);
    p.move(-0.36, -0.36);
    p.line(0.36, -0.36);
    p.cubic(0.36, -0.02, 0.16, 0.10, 0, 0.10);
    p.cubic(-0.16, 0.10, -0.36, -0.02, -0.36, -0.36);
    p.end();
    p.fill(rim);
    // Slightly wider than the bowl's mouth (0.76 against 0.72) and painted after it, so it covers
    // the straight top edge.
    p.ellipse(0, -0.37, 0.76, 0.16);
    p.end();
    p.fill(foot);
    p.rect(-0.055, 0.08, 0.11, 0.26);
    p.end();
    p.fill(foot);
    p.circle(0, 0.24, 0.08);
    p.end();
    p.fill(bowl);
    p.roundRect(-0.28, 0.36, 0.56, 0.12, 0.05);
    p.end();
}

void sword(Pen& p, uint32_t blade, uint32_t guard, uint32_t grip) {
    p.fill(blade);
    p.move(0, -0.50);
    p.line(0.09, -0.36);
    p.line(0.09, 0.16);
    p.line(-0.09, 0.16);
    p.line(-0.09, -0.36);
    p.line(0, -0.50);
    p.end();
    // Under a tint this lighter strip would take the blade's own colour and vanish, so it is left
    // out.
    if (!p.tint) {
        p.fill(CardArt::mix(blade, 0xFFFFFF, 0.45));
        p.rect(-0.012, -0.40, 0.024, 0.52);
        p.end();
    }
    p.fill(guard);
    // Spans v 0.13 to 0.225, hiding the blade's square end at 0.16 and the top of the grip at
    // 0.22.
    p.roundRect(-0.29, 0.13, 0.58, 0.095, 0.045);
    p.end();
    p.fill(grip);
    p.rect(-0.05, 0.22, 0.1, 0.19);
    p.end();
    p.fill(guard);
    p.circle(0, 0.45, 0.06);
    p.end();
}

void baton(Pen& p, uint32_t wood, uint32_t knot) {
    // A rough club: a round head, a tapering shaft and its knots.
    p.fill(wood);
    p.circle(0, -0.29, 0.2);
    p.end();
    p.fill(wood);
    p.circle(0, 0.4, 0.1);
    p.end();
    p.fill(wood);
    // The shaft is as wide as the round ends where it meets them: half width 0.2 at the head's
    // centre and 0.1 at the foot's. Change a radius and its pair of corners together, or the
    // outline shows a step.
    p.move(-0.2, -0.29);
    p.line(0.2, -0.29);
    p.line(0.1, 0.4);
    p.line(-0.1, 0.4);
    p.line(-0.2, -0.29);
    p.end();
    for (auto [u, v] : {std::pair{0.06, -0.32}, {-0.05, -0.08}, {0.04, 0.14}, {-0.02, 0.32}}) {
        p.fill(knot);
        p.ellipse(u, v, 0.09, 0.055);
        p.end();
    }
}

// Mau-Mau signs.
void bell(Pen& p) {
    const uint32_t body = 0xE9A21B, dark = 0xA86A0C;
    p.fill(body);
    p.circle(0, 0.02, 0.36);
    p.end();
    p.fill(dark);
    p.circle(0, -0.40, 0.07);
    p.end();
    p.fill(dark);
    p.roundRect(-0.33, -0.09, 0.66, 0.08, 0.03);
    p.end();
    p.fill(dark);
    p.roundRect(-0.18, 0.17, 0.36, 0.055, 0.025);
    p.end();
    p.fill(dark);
    p.circle(0, 0.27, 0.05);
    p.end();
}

void acorn(Pen& p) {
    const uint32_t nut = 0xC07F3A, cap = 0x6B4322;
    p.fill(nut);
    p.ellipse(0, 0.13, 0.46, 0.62);
    p.end();
    p.fill(cap);
    // The cap goes over the nut's top. Its curve peaks at 0.25 * -0.06 + 0.75 * -0.30 = -0.24,
    // just where the stalk drawn below ends (-0.46 + 0.22).
    p.move(-0.30, -0.06);
    p.cubic(-0.30, -0.30, 0.30, -0.30, 0.30, -0.06);
    p.cubic(0.20, 0.02, -0.20, 0.02, -0.30, -0.06);
    p.end();
    p.fill(cap);
    p.roundRect(-0.035, -0.46, 0.07, 0.22, 0.03);
    p.end();
}

void leaf(Pen& p) {
    const uint32_t green = 0x2F9443;
    p.fill(green);
    p.move(0, -0.50);
    p.cubic(0.46, -0.30, 0.44, 0.18, 0, 0.36);
    p.cubic(-0.44, 0.18, -0.46, -0.30, 0, -0.50);
    p.end();
    p.fill(green);
    p.rect(-0.028, 0.28, 0.056, 0.22);
    p.end();
    // The veins are strokes set directly on the graphics, which the tint would not reach, so a
    // tinted leaf stops at its outline shape.
    if (p.tint) return;
    // The stroke grows with the sign but never goes under 1: size 20 gives 0.6, raised to 1, and
    // size 50 gives 1.5.
    p.g.lineStyle(std::max(1.0, 0.03 * p.s), 0xBFE8C4);
    p.move(0, -0.38);
    p.line(0, 0.28);
    for (double v : {-0.18, 0.0, 0.16}) {
        p.move(0, v + 0.08);
        p.line(0.17, v - 0.04);
        p.move(0, v + 0.08);
        p.line(-0.17, v - 0.04);
    }
    // Ends the stroke so that shapes drawn later on the same graphics get no outline.
    p.g.lineStyle();
}

}  // namespace

std::string CardSuitArt::letterAt(int index) {
    static const char* letters[4] = {"o", "p", "c", "e"};
    // An index outside 0 to 3 gives an empty letter, for which draw paints nothing.
    return index >= 0 && index < 4 ? letters[index] : "";
}

uint32_t CardSuitArt::color(Set set, const std::string& suit) {
    // In the three sets other than French, a letter that is not o, c or e gets the colour of p.
    switch (set) {
        case Set::French:
            return CardArt::isRed(suit) ? CardArt::PIP_RED : CardArt::PIP_BLACK;
        case Set::Spanish:
            if (suit == "o") return 0xC98A0B;
            if (suit == "c") return 0xC62E28;
            if (suit == "e") return 0x2B5BA6;
            return 0x5F7F1F;
        case Set::Napolitan:
            if (suit == "o") return 0xC98A0B;
            if (suit == "c") return 0xB0281F;
            if (suit == "e") return 0x3F5670;
            return 0x5E7F1E;
        case Set::MauMau:
            if (suit == "o") return 0xD88A0E;
            if (suit == "c") return 0xD0231A;
            if (suit == "e") return 0x2F9443;
            return 0x7A4B24;
    }
    return CardArt::PIP_BLACK;
}

void CardSuitArt::draw(pf::Graphics& g, Set set, const std::string& suit, double cx, double cy, double size,
                       bool turned, std::optional<uint32_t> tint) {
    // The Pen only borrows the graphics and lives for this one call.
    Pen p{g, cx, cy, size, turned, tint};
    // Not every sign uses this colour: coins, bell, acorn, leaf and the whole Napolitan set carry
    // their own. Changing color() for those alters the matching texts but not the sign. A letter
    // outside c, o, e and p, such as a joker's x, draws nothing in any set.
    const uint32_t c = color(set, suit);
    switch (set) {
        case Set::French:
            if (suit == "c")
                heart(p, c);
            else if (suit == "o")
                diamond(p, c);
            else if (suit == "e")
                spade(p, c);
            else if (suit == "p")
                club(p, c);
            return;
        case Set::Spanish:
            if (suit == "o")
                coin(p, 0xE0A526, 0xB27A12, 0xF4C75A, 0xB27A12);
            else if (suit == "c")
                cup(p, c, 0xE66A5C, 0xE0A526);
            else if (suit == "e")
                sword(p, c, 0xE0A526, 0x7A4A1E);
            else if (suit == "p")
                baton(p, c, 0x3F5A12);
            return;
        case Set::Napolitan:
            if (suit == "o")
                coin(p, 0xD89B1E, 0xB0281F, 0xF0C050, 0xB0281F);
            else if (suit == "c")
                cup(p, 0xD89B1E, 0xB0281F, 0xB0281F);
            else if (suit == "e")
                sword(p, 0x7C8DA3, 0xD89B1E, 0xB0281F);
            else if (suit == "p")
                baton(p, 0x8A6A2E, 0x5E7F1E);
            return;
        case Set::MauMau:
            if (suit == "c")
                heart(p, c);
            else if (suit == "o")
                bell(p);
            else if (suit == "p")
                acorn(p);
            else if (suit == "e")
                leaf(p);
            return;
    }
}

}  // namespace zt
