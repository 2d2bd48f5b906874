/*
 * Paints card faces as vector shapes around the origin at the middle of the card. A deck and a
 * position within its suit's run decide everything: the deck is translated into a set of suit
 * signs, and the position into either a court emblem or a number of pips. The full drawing lays
 * down the card base and the corner signs first, then the court panel or the pips over them. It
 * writes no index text; the text and its colour are handed out separately for the caller to place.
 * Nothing is remembered between calls except a constant table of pip places.
 */
#include "graphics/cards/CardFaceArt.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "graphics/cards/CardArt.h"
#include "graphics/cards/CardSuitArt.h"

namespace zt {

namespace {

using Set = CardSuitArt::Set;

// The return after the switch serves a value outside the enumerators. Leaving out a default case
// lets a compiler warn when a new deck is not handled here.
Set setOf(CardFaceArt::Deck deck) {
    switch (deck) {
        case CardFaceArt::Deck::CardMakerFrench:
            return Set::French;
        case CardFaceArt::Deck::CardMakerSpanish:
            return Set::Spanish;
        case CardFaceArt::Deck::Napolitan:
            return Set::Napolitan;
    }
    return Set::French;
}

// Pip places in columns of -1, 0, 1 and rows of -1 to 1.
const std::vector<std::pair<double, double>>& layout(int n) {
    // Entry n holds n places, with an empty entry for 0, so the count is also the index. The table
    // is static, which keeps the returned reference valid after the call.
    static const std::vector<std::vector<std::pair<double, double>>> all = {
        {},
        {{0, 0}},
        {{0, -1}, {0, 1}},
        {{0, -1}, {0, 0}, {0, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, -0.5}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, -0.5}, {-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}},
        {{-1, -1},
         {1, -1},
         {-1, -1.0 / 3},
         {1, -1.0 / 3},
         {0, 0},
         {-1, 1.0 / 3},
         {1, 1.0 / 3},
         {-1, 1},
         {1, 1}},
        {{-1, -1},
         {1, -1},
         {0, -2.0 / 3},
         {-1, -1.0 / 3},
         {1, -1.0 / 3},
         {-1, 1.0 / 3},
         {1, 1.0 / 3},
         {0, 2.0 / 3},
         {-1, 1},
         {1, 1}},
    };
    // Counts below 0 give the empty layout and counts above 10 the layout of ten.
    return all[std::clamp(n, 0, 10)];
}

// Which court a position shows: -1 none, else the emblem kind.
int courtOf(CardFaceArt::Deck deck, int position) {
    // The numbers returned are the kinds courtEmblem switches on: 0 cap, 1 horseshoe, 2 tiara, 3
    // crown. The Napolitan courts follow directly after the seven, so they sit at 8 to 10 instead
    // of 11 to 13.
    if (deck == CardFaceArt::Deck::Napolitan)
        return position == 8 ? 0 : position == 9 ? 1 : position == 10 ? 3 : -1;
    if (deck == CardFaceArt::Deck::CardMakerSpanish)
        return position == 11 ? 0 : position == 12 ? 1 : position == 13 ? 3 : -1;
    return position == 11 ? 0 : position == 12 ? 2 : position == 13 ? 3 : -1;
}

}  // namespace

// Position is the place in the run, not always the printed number: the last Spanish card, position
// 13, prints "12", while the French one prints "K".
std::string CardFaceArt::index(Deck deck, int position) {
    if (deck == Deck::CardMakerFrench) {
        if (position == 1) return "A";
        if (position == 11) return "J";
        if (position == 12) return "Q";
        if (position == 13) return "K";
        return std::to_string(position);
    }
    if (deck == Deck::CardMakerSpanish) {
        if (position == 11) return "10";
        if (position == 12) return "11";
        if (position == 13) return "12";
        return std::to_string(position);
    }
    return std::to_string(position);
}

uint32_t CardFaceArt::indexColor(Deck deck, const std::string& suit) {
    return CardSuitArt::color(setOf(deck), suit);
}

// The set arrives as a plain int and must be the value of a CardSuitArt::Set, as draw passes it. A
// single pip skips the layout and is drawn large.
void CardFaceArt::pips(pf::Graphics& g, int set, const std::string& suit, int n, double cx, double cy) {
    const Set s = static_cast<Set>(set);
    if (n == 1) {
        CardSuitArt::draw(g, s, suit, cx, cy, 92);
        return;
    }
    // The Spanish and Italian signs are slimmer than the French: they stand larger
    // and upright as on their decks. The side columns keep clear of the corner
    // index and its sign (which reach 47 units in from the middle on "10").
    const bool french = s == Set::French;
    // For eight pips this gives 30 on a French card and 36 on the others. More pips mean smaller
    // signs, as the rows move closer together.
    const double size = (n <= 3 ? 38 : n <= 8 ? 30 : 27) * (french ? 1.0 : 1.2);
    const double dx = french ? 24 : 25;
    // The unit places are stretched to dx sideways and 76 up and down. On a French five the lower
    // two signs land at y 76 with the last argument true, while the middle one at v 0 keeps it
    // false.
    for (auto [u, v] : layout(n))
        CardSuitArt::draw(g, s, suit, cx + u * dx, cy + v * 76, size, french && v > 0.01);
}

void CardFaceArt::courtEmblem(pf::Graphics& g, int kind, double cx, double cy, double size, uint32_t color) {
    const double s = size / 2;
    // Turns emblem units, where -1 to 1 spans the given size, into card units. With size 64 at (0,
    // -36), s is 32 and P(0.9, 0.35) becomes (28.8, -24.8).
    auto P = [&](double u, double v) { return std::pair{cx + u * s, cy + v * s}; };
    // Each case starts with this fill open and leaves its own last fill open for the endFill after
    // the switch. A new case has to keep to that pairing.
    g.beginFill(color);
    switch (kind) {
        case 0: {  // cap with a feather
            auto [x0, y0] = P(-0.9, 0.35);
            g.moveTo(x0, y0);
            auto [c1x, c1y] = P(-0.9, -0.55);
            auto [c2x, c2y] = P(0.9, -0.55);
            auto [x1, y1] = P(0.9, 0.35);
            g.cubicCurveTo(c1x, c1y, c2x, c2y, x1, y1);
            auto [x2, y2] = P(-0.9, 0.35);
            g.lineTo(x2, y2);
            g.endFill();
            // Every change of colour needs its own fill, so the cap is closed before its darker
            // band and lighter feather are drawn over it.
            g.beginFill(CardArt::mix(color, 0x000000, 0.25));
            g.drawRect(cx - 0.95 * s, cy + 0.3 * s, 1.9 * s, 0.22 * s);
            g.endFill();
            g.beginFill(CardArt::mix(color, 0xFFFFFF, 0.35));
            auto [f0x, f0y] = P(0.2, -0.2);
            g.moveTo(f0x, f0y);
            auto [f1x, f1y] = P(1.1, -1.0);
            auto [f2x, f2y] = P(0.5, 0.0);
            g.curveTo(f1x, f1y, f2x, f2y);
            g.lineTo(f0x, f0y);
            break;
        }
        case 1: {  // horseshoe
            // The horseshoe is a thick stroke rather than a filled outline, so the fill opened
            // above is closed first.
            g.endFill();
            g.lineStyle(0.36 * s, color, 1, false, "normal", "none");
            auto [a0x, a0y] = P(-0.62, 0.75);
            g.moveTo(a0x, a0y);
            auto [b1x, b1y] = P(-0.7, -0.95);
            auto [b2x, b2y] = P(0.7, -0.95);
            auto [b3x, b3y] = P(0.62, 0.75);
            g.cubicCurveTo(b1x, b1y, b2x, b2y, b3x, b3y);
            // Clears the stroke; otherwise the white nail holes would get a thick outline in the
            // emblem's colour.
            g.lineStyle();
            g.beginFill(0xFFFFFF);
            for (auto [u, v] : {std::pair{-0.62, 0.3}, {-0.55, -0.25}, {0.62, 0.3}, {0.55, -0.25}}) {
                auto [hx, hy] = P(u, v);
                g.drawCircle(hx, hy, 0.06 * s);
            }
            break;
        }
        case 2: {  // tiara
            std::vector<std::pair<double, double>> pts = {P(-0.9, 0.5), P(-0.9, -0.1), P(-0.45, 0.15),
                                                          P(0, -0.6),   P(0.45, 0.15), P(0.9, -0.1),
                                                          P(0.9, 0.5)};
            CardArt::polygon(g, pts);
            g.endFill();
            g.beginFill(0xFFFFFF);
            auto [gx, gy] = P(0, 0.12);
            g.drawCircle(gx, gy, 0.14 * s);
            g.endFill();
            g.beginFill(color);
            for (double u : {-0.9, 0.0, 0.9}) {
                // The middle peak is higher than the outer two, so its ball sits at -0.72 and
                // theirs at -0.2, each just above its point.
                auto [bx, by] = P(u, u == 0 ? -0.72 : -0.2);
                g.drawCircle(bx, by, 0.12 * s);
            }
            break;
        }
        // Takes kind 3 and any other number not handled above.
        default: {  // crown
            std::vector<std::pair<double, double>> pts = {P(-0.95, 0.55), P(-0.95, -0.45), P(-0.5, -0.05),
                                                          P(0, -0.7),     P(0.5, -0.05),   P(0.95, -0.45),
                                                          P(0.95, 0.55)};
            CardArt::polygon(g, pts);
            g.endFill();
            g.beginFill(CardArt::mix(color, 0x000000, 0.25));
            g.drawRect(cx - 0.95 * s, cy + 0.38 * s, 1.9 * s, 0.2 * s);
            g.endFill();
            g.beginFill(0xFFFFFF);
            for (double u : {-0.5, 0.0, 0.5}) {
                auto [jx, jy] = P(u, 0.2);
                g.drawCircle(jx, jy, 0.1 * s);
            }
            break;
        }
    }
    g.endFill();
}

void CardFaceArt::jokerEmblem(pf::Graphics& g, double cx, double cy, double size, bool second) {
    // Only the two star colours tell the jokers apart; the yellow of the centre and the dots is
    // shared.
    const uint32_t a = second ? 0x2F80ED : 0x9B51E0, b = second ? 0x27AE60 : 0xEB5757, c = 0xF2C94C;
    const double s = size / 2;
    g.beginFill(a);
    CardArt::star(g, cx, cy, s, s * 0.5, 5);
    g.endFill();
    g.beginFill(b);
    CardArt::star(g, cx, cy, s * 0.62, s * 0.31, 5);
    g.endFill();
    g.beginFill(c);
    g.drawCircle(cx, cy, s * 0.2);
    g.endFill();
    for (int i = 0; i < 5; ++i) {
        // The angle starts at the top, as y grows downwards, and advances by 72 degrees. The dots
        // reach 1.11 times s from the middle, so the emblem is slightly larger than size.
        const double ang = -M_PI / 2 + i * 2 * M_PI / 5;
        g.beginFill(c);
        g.drawCircle(cx + s * 1.02 * std::cos(ang), cy + s * 1.02 * std::sin(ang), s * 0.09);
        g.endFill();
    }
}

void CardFaceArt::drawJoker(pf::Graphics& g, bool second) {
    CardArt::face(g, 0xFFFFFF);
    CardArt::frame(g, 0xE3C16F, 1, -68, -102, 136, 204, 8, 2);
    // Size 104 makes s 52, so the first dot is centred at y 12 - 53.04, or -41.04.
    jokerEmblem(g, 0, 12, 104, second);
}

void CardFaceArt::draw(pf::Graphics& g, Deck deck, const std::string& suit, int position) {
    const Set set = setOf(deck);
    const uint32_t color = CardSuitArt::color(set, suit);
    const bool napolitan = deck == Deck::Napolitan;
    CardArt::face(g, napolitan ? 0xFBF4E2 : 0xFFFFFF, napolitan ? 0xC8B893 : CardArt::EDGE);
    // Small signs under the corner indices.
    CardSuitArt::draw(g, set, suit, -62, -66, 20);
    // The second corner sign mirrors the first through the middle of the card, with the flag that
    // pips also sets for the lower half.
    CardSuitArt::draw(g, set, suit, 62, 66, 20, true);
    const int court = courtOf(deck, position);
    // A court gets panel, frame, emblem and one large sign, in that order because later shapes
    // cover earlier ones. The return keeps pips from being drawn over them.
    if (court >= 0) {
        const uint32_t panel = CardArt::mix(color, 0xFFFFFF, 0.86);
        g.beginFill(panel);
        g.drawRoundRect(-44, -86, 88, 172, 16);
        g.endFill();
        CardArt::frame(g, color, 1, -44, -86, 88, 172, 8, 2.5);
        courtEmblem(g, court, 0, -36, 64, color);
        CardSuitArt::draw(g, set, suit, 0, 40, 54);
        return;
    }
    // A position past the courts, such as 14, is drawn with ten pips; 0 leaves only the base and
    // the corner signs.
    pips(g, static_cast<int>(set), suit, std::min(position, 10), 0, 0);
}

}  // namespace zt
