/*
 * Draws a complete card back as vector shapes, choosing colours, background pattern and centre
 * picture by style key and deck. The drawing call looks up a Look, paints the card and its panel,
 * lays the pattern, covers the pattern's ragged ends with the border and puts the medallion on
 * top, so the order of these steps matters. No state is kept between calls: the scattered patterns
 * take their random numbers from a seed computed from the style and deck, so a redraw gives the
 * same picture. Medallion text is not drawn here; its wording and colour are handed to the caller.
 */
#include "graphics/cards/CardBackArt.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "graphics/cards/CardArt.h"
#include "graphics/cards/CardSuitArt.h"

namespace zt {

namespace {

// How the panel is filled. Scatter is the one pattern that reads Look::motif and the seed; the
// others are fixed by geometry and the light colour.
enum class Pattern { Lattice, Dots, Stripes, Checks, Rings, Waves, Chevrons, Scatter };
// The small figure repeated by Pattern::Scatter. Bat also serves the Bats emblem, which calls
// motif() with it directly.
enum class Motif { Star, Dot, Heart, Snow, Confetti, Diamond, Bat };
// The centre picture. None leaves out the medallion too, while Label draws the empty medallion and
// leaves room for the text from CardBackArt::label, so a style using Label needs an entry there.
enum class Emblem {
    None,
    Suits,
    Pumpkin,
    Bats,
    Web,
    Ghost,
    Moon,
    Tree,
    Snowflake,
    Gift,
    Egg,
    Bunny,
    Flower,
    Flags,
    Mask,
    Chip,
    Sun,
    Rhombus,
    Coin,
    Heart,
    Label,
};

// One back's design, filled by position in lookOf, so the order of the fields is part of the
// contract: moving or inserting one silently shifts the four colours in each entry.
struct Look {
    uint32_t base;    // the panel
    uint32_t light;   // pattern lines
    uint32_t accent;  // medallion ring, details
    uint32_t medal;   // medallion fill
    Pattern pattern;
    Emblem emblem;
    // Needed only with Pattern::Scatter, but an entry that sets its own border must still spell it
    // out, because the border comes after it.
    Motif motif = Motif::Star;
    // Used twice by draw: for the whole card under the panel and for the frame laid over the
    // pattern's edges.
    uint32_t border = 0xFFFFFF;
};

// Panel inside the white border.
constexpr double PX = -68, PY = -102, PW = 136, PH = 204, PR = 8;

// Finds the design by exact, case-sensitive comparison with the key, and b selects the second of
// its two colour sets. The two sets of a style share pattern, emblem and motif, and differ in
// colours. A key without a branch here falls through to the last return, so a new style shows the
// classic back until it gets its own branch.
Look lookOf(const std::string& s, bool b) {
    // Both looks are built by value and one is returned, so the first braces are deck a and the
    // second deck b.
    auto pick = [b](Look a, Look bb) { return b ? bb : a; };
    if (s == "POKER")
        return pick({0x1D6B45, 0x2E8B5C, 0xF2C94C, 0x14502F, Pattern::Checks, Emblem::Chip},
                    {0x1C1C24, 0x34343F, 0xE0B43C, 0x2A2A33, Pattern::Checks, Emblem::Chip});
    if (s == "CONQUIAN")
        return pick({0xB5502A, 0xD06A3E, 0xF6D365, 0x8E3A1B, Pattern::Chevrons, Emblem::Sun},
                    {0x16717A, 0x238C96, 0xF6D365, 0x0F565D, Pattern::Chevrons, Emblem::Sun});
    // Motif::Star has no effect with a lattice; it stands there so that the cream border can
    // follow it.
    if (s == "TARVO_139")
        return pick({0x6E1423, 0x8E2A38, 0xE3C16F, 0x4F0D18, Pattern::Lattice, Emblem::Rhombus, Motif::Star,
                     0xF5ECD6},
                    {0x14264A, 0x233B6B, 0xE3C16F, 0x0C1A36, Pattern::Lattice, Emblem::Rhombus, Motif::Star,
                     0xF5ECD6});
    if (s == "TARVO_ESPANHOL")
        return pick(
            {0x5B1A4A, 0x7A2C66, 0xE3C16F, 0x420F35, Pattern::Lattice, Emblem::Coin, Motif::Star, 0xF5ECD6},
            {0x1E4D2B, 0x2D6B3E, 0xE3C16F, 0x12361C, Pattern::Lattice, Emblem::Coin, Motif::Star, 0xF5ECD6});
    if (s == "VEXA_20")
        return pick({0x4B2A8C, 0x6440B0, 0xF2C94C, 0x32186A, Pattern::Rings, Emblem::Label},
                    {0x0E5C8A, 0x1B78AD, 0xF2C94C, 0x08405F, Pattern::Rings, Emblem::Label});
    if (s == "VEXA_COPAS")
        return pick({0xB3122E, 0xD0344F, 0xFFD3DC, 0x8A0C22, Pattern::Scatter, Emblem::Heart, Motif::Heart},
                    {0x7A1F5C, 0x9A3678, 0xFFD3EC, 0x5A1243, Pattern::Scatter, Emblem::Heart, Motif::Heart});
    if (s == "HALLOWEEN")
        return pick({0xE06A12, 0xF28A33, 0x2B1B0E, 0xB04E08, Pattern::Dots, Emblem::Pumpkin},
                    {0x2A2233, 0x40354C, 0xF28A33, 0x1A1522, Pattern::Dots, Emblem::Pumpkin});
    if (s == "HALLOWEEN2")
        return pick({0x3B1F5C, 0x55307F, 0xFFD36A, 0x26123F, Pattern::Scatter, Emblem::Bats, Motif::Star},
                    {0x12202E, 0x223649, 0xFFD36A, 0x0A141E, Pattern::Scatter, Emblem::Bats, Motif::Star});
    if (s == "HALLOWEEN3")
        return pick({0x202024, 0x3A3A42, 0xB7B7C4, 0x121215, Pattern::Rings, Emblem::Web},
                    {0x4E1A6B, 0x68288C, 0xD9C3E8, 0x36104B, Pattern::Rings, Emblem::Web});
    if (s == "HALLOWEEN4")
        return pick({0x24344D, 0x33496A, 0xE8F0FA, 0x162235, Pattern::Waves, Emblem::Ghost},
                    {0x5B2A0F, 0x7C3E1A, 0xF5E6D3, 0x401C08, Pattern::Waves, Emblem::Ghost});
    if (s == "HALLOWEEN5")
        return pick({0x0F3B2E, 0x1A5644, 0xF7E27A, 0x082A20, Pattern::Scatter, Emblem::Moon, Motif::Bat},
                    {0x4A0E17, 0x6A1A25, 0xF7E27A, 0x33080E, Pattern::Scatter, Emblem::Moon, Motif::Bat});
    if (s == "CHRISTMAS1")
        return pick({0xB3202A, 0xCF3C45, 0xF3D98B, 0x8C141C, Pattern::Stripes, Emblem::Tree},
                    {0x1E6B3A, 0x2C8A4D, 0xF3D98B, 0x124D28, Pattern::Stripes, Emblem::Tree});
    if (s == "CHRISTMAS2")
        return pick(
            {0x1D4E89, 0x3466A4, 0xFFFFFF, 0x133866, Pattern::Scatter, Emblem::Snowflake, Motif::Snow},
            {0x7A1C2C, 0x982C3E, 0xFFFFFF, 0x5A1220, Pattern::Scatter, Emblem::Snowflake, Motif::Snow});
    if (s == "CHRISTMAS3")
        return pick({0x0F5132, 0x1B6E47, 0xF2C94C, 0x083A23, Pattern::Checks, Emblem::Gift},
                    {0x8E1B25, 0xAA2F39, 0xF2C94C, 0x6A0F18, Pattern::Checks, Emblem::Gift});
    if (s == "EASTER1")
        return pick({0x8FC9E8, 0xB3DDF2, 0xF7A8C4, 0x5FA8CF, Pattern::Dots, Emblem::Egg},
                    {0xF3B5C9, 0xF8CFDC, 0x8FC9E8, 0xE38AA9, Pattern::Dots, Emblem::Egg});
    if (s == "EASTER2")
        return pick({0xB7DB8E, 0xCDE8AE, 0xF9F3E6, 0x8CC15E, Pattern::Waves, Emblem::Bunny},
                    {0xCDB4EA, 0xDDCBF1, 0xF9F3E6, 0xA98BD6, Pattern::Waves, Emblem::Bunny});
    if (s == "EASTER3")
        return pick({0xF6D07A, 0xF9E0A6, 0xF08FB0, 0xE8B84B, Pattern::Scatter, Emblem::Flower, Motif::Dot},
                    {0x9ED9C8, 0xBDE7DA, 0xF08FB0, 0x6EC0A9, Pattern::Scatter, Emblem::Flower, Motif::Dot});
    if (s == "SOLITAIRE1")
        return pick({0x1F5FA8, 0x3777C0, 0xFFFFFF, 0x164784, Pattern::Lattice, Emblem::Suits},
                    {0xB2302A, 0xCA4841, 0xFFFFFF, 0x8C2320, Pattern::Lattice, Emblem::Suits});
    if (s == "SOLITAIRE2")
        return pick({0x17806D, 0x239C86, 0xE8F7F3, 0x0F5E50, Pattern::Rings, Emblem::Suits},
                    {0x6B3FA0, 0x8459BA, 0xF1EAFA, 0x4F2B7A, Pattern::Rings, Emblem::Suits});
    if (s == "SOLITAIRE3")
        return pick({0x2D3142, 0x474C63, 0xF2994A, 0x1C1F2B, Pattern::Chevrons, Emblem::Suits},
                    {0x9C4A1A, 0xB8622E, 0xFCE2C8, 0x753511, Pattern::Chevrons, Emblem::Suits});
    if (s == "FESTAJUNINE")
        return pick({0xE8772E, 0xF19A55, 0xFFE066, 0xC05A17, Pattern::Checks, Emblem::Flags},
                    {0x2F6FB5, 0x4B8BD1, 0xFFE066, 0x1F5391, Pattern::Checks, Emblem::Flags});
    if (s == "ANNIVERSARY2025")
        return pick(
            {0x1A1A1F, 0x303038, 0xE5C15D, 0x101013, Pattern::Scatter, Emblem::Label, Motif::Diamond},
            {0x5C1A8C, 0x7430AA, 0xE5C15D, 0x430F68, Pattern::Scatter, Emblem::Label, Motif::Diamond});
    if (s == "CARNAVAL2026")
        return pick(
            {0x6C2BD9, 0x8449E8, 0xFFD23F, 0x5019AE, Pattern::Scatter, Emblem::Mask, Motif::Confetti},
            {0x0E9F8E, 0x18BAA8, 0xFF5DA2, 0x08786B, Pattern::Scatter, Emblem::Mask, Motif::Confetti});
    // The classic back: blue for deck a, red for deck b.
    return pick({0x2456B5, 0x3D6FCB, 0xFFFFFF, 0x1A418C, Pattern::Lattice, Emblem::Suits},
                {0xB8242E, 0xCF3C46, 0xFFFFFF, 0x8E1922, Pattern::Lattice, Emblem::Suits});
}

// A small reproducible scatter for the patterns (the same back always looks the same).
struct Scatter {
    // The running state. Each call to next() changes it, so results depend on how many numbers
    // were taken before.
    uint32_t s;
    // Steps a linear congruential generator and returns a value from 0 up to but not including 1.
    double next() {
        // Unsigned overflow wraps modulo 2^32, which is the modulus this generator relies on; a
        // signed type would make it undefined.
        s = s * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones in such a generator, and divides the other
        // 24 by 2^24. The largest result is 16777215 / 16777216, just below 1.
        return (s >> 8) / 16777216.0;
    }
};

// Seed for the scatter: a base-31 polynomial over the key's bytes, wrapping at 32 bits. Deck a
// starts from 3 and deck b from 7, so the two decks of a style get different arrangements. For "A"
// in deck a it gives 3 * 31 + 65 = 158. The unsigned char keeps bytes above 127 from turning
// negative and changing the result.
uint32_t hashOf(const std::string& s, bool b) {
    uint32_t h = b ? 7u : 3u;
    for (unsigned char c : s) h = h * 31u + c;
    return h;
}

// Draws one figure centred on (x, y) with r as its rough radius. Confetti ignores the colour
// passed in and takes two numbers from rnd; the other motifs take none. Each case leaves fill and
// line style closed, so the next figure starts without an outline.
void motif(pf::Graphics& g, Motif m, double x, double y, double r, uint32_t color, Scatter& rnd) {
    switch (m) {
        case Motif::Star:
            g.beginFill(color, 0.75);
            CardArt::star(g, x, y, r, r * 0.45, 5);
            g.endFill();
            return;
        case Motif::Dot:
            g.beginFill(color, 0.8);
            g.drawCircle(x, y, r * 0.6);
            g.endFill();
            return;
        case Motif::Heart:
            // The suit drawing takes a full size, hence r * 2.
            CardSuitArt::draw(g, CardSuitArt::Set::French, "c", x, y, r * 2, false, color);
            return;
        case Motif::Snow:
            g.lineStyle(std::max(1.0, r * 0.22), color, 0.8);
            // Three strokes through the centre, 60 degrees apart, give six arms.
            for (int i = 0; i < 3; ++i) {
                const double a = i * M_PI / 3;
                g.moveTo(x - r * std::cos(a), y - r * std::sin(a));
                g.lineTo(x + r * std::cos(a), y + r * std::sin(a));
            }
            g.lineStyle();
            return;
        case Motif::Confetti: {
            static const uint32_t colors[5] = {0xFFD23F, 0xFF5DA2, 0x3DDC97, 0x4CC9F0, 0xFFFFFF};
            // next() stays below 1, so the product stays below 5: 0.5 gives 2.5 and picks index 2.
            // The remainder keeps the index inside the array in any case.
            g.beginFill(colors[static_cast<int>(rnd.next() * 5) % 5], 0.9);
            // Half a turn covers every orientation, since a rectangle looks the same after 180
            // degrees.
            const double a = rnd.next() * M_PI;
            const double w = r * 1.4, h = r * 0.55;
            std::vector<std::pair<double, double>> pts;
            // Walks the corners in order around the rectangle as signs, scales them by half the
            // width and height, then rotates them by a about the centre. Another order would cross
            // the outline.
            for (auto [u, v] : {std::pair{-1.0, -1.0}, {1.0, -1.0}, {1.0, 1.0}, {-1.0, 1.0}})
                pts.push_back({x + u * w / 2 * std::cos(a) - v * h / 2 * std::sin(a),
                               y + u * w / 2 * std::sin(a) + v * h / 2 * std::cos(a)});
            CardArt::polygon(g, pts);
            g.endFill();
            return;
        }
        case Motif::Diamond:
            g.beginFill(color, 0.7);
            CardArt::polygon(g, {{x, y - r}, {x + r * 0.6, y}, {x, y + r}, {x - r * 0.6, y}});
            g.endFill();
            return;
        case Motif::Bat:
            g.beginFill(color, 0.8);
            // Traces the right wing from the top of the head to the tail, then the left wing as
            // its mirror image back to the start. The wings reach 1.2 * r to each side, so the
            // figure is wider than 2 * r.
            g.moveTo(x, y - r * 0.2);
            g.curveTo(x + r * 0.5, y - r * 0.9, x + r * 1.2, y - r * 0.3);
            g.curveTo(x + r * 0.7, y - r * 0.2, x + r * 0.5, y + r * 0.3);
            g.curveTo(x + r * 0.25, y, x, y + r * 0.4);
            g.curveTo(x - r * 0.25, y, x - r * 0.5, y + r * 0.3);
            g.curveTo(x - r * 0.7, y - r * 0.2, x - r * 1.2, y - r * 0.3);
            g.curveTo(x - r * 0.5, y - r * 0.9, x, y - r * 0.2);
            g.endFill();
            return;
    }
}

// Fills the panel from (-68, -102) to (68, 102). Shapes may run slightly past these edges, because
// the border frame is painted over them afterwards; anything reaching beyond the frame's outer
// edge at 79 across or 113 down would show.
void pattern(pf::Graphics& g, const Look& look, uint32_t seed) {
    const double l = PX, t = PY, r = PX + PW, bt = PY + PH;
    switch (look.pattern) {
        case Pattern::Lattice:
            g.lineStyle(1.6, look.light, 0.9);
            // Each pass draws two mirrored diagonals. They move PH sideways over a height of PH,
            // so they run at 45 degrees, and d has to go as far as PW + PH for the last ones to
            // cross the far corner. clippedLine cuts them to the panel.
            for (double d = -PH; d < PW + PH; d += 17) {
                CardArt::clippedLine(g, l + d, t, l + d - PH, bt, l, t, r, bt);
                CardArt::clippedLine(g, l + d - PH, t, l + d, bt, l, t, r, bt);
            }
            g.lineStyle();
            return;
        case Pattern::Dots:
            // Rows and columns are 14 apart and odd rows are shifted by half a step. The fifteenth
            // row has its centres at y = 101, so its dots reach 103.6 and the border trims them.
            for (int row = 0; row * 14 < PH; ++row)
                for (int col = 0; col * 14 < PW + 14; ++col) {
                    const double x = l + 7 + col * 14 + (row % 2 ? 7 : 0), y = t + 7 + row * 14;
                    // Skips dots too close to the right edge: even rows keep a last one at x = 65,
                    // while the shifted rows stop at 58.
                    if (x > r - 3) continue;
                    g.beginFill(look.light, 0.9);
                    g.drawCircle(x, y, 2.6);
                    g.endFill();
                }
            return;
        case Pattern::Stripes:
            // Cap style "none" keeps the thick strokes from sticking out past their clipped ends.
            g.lineStyle(6, look.light, 0.7, false, "normal", "none");
            // The same diagonals as in the lattice, in one direction only.
            for (double d = -PH; d < PW + PH; d += 16)
                CardArt::clippedLine(g, l + d, t, l + d - PH, bt, l, t, r, bt);
            g.lineStyle();
            return;
        case Pattern::Checks:
            for (int row = 0; row * 12 < PH; ++row)
                for (int col = 0; col * 12 < PW; ++col) {
                    // Skipping odd sums leaves every second square in the base colour.
                    if ((row + col) % 2) continue;
                    g.beginFill(look.light, 0.85);
                    // The panel height holds 17 full rows, but 136 is not a multiple of 12, so the
                    // twelfth column is cut to 4 units wide.
                    g.drawRect(l + col * 12, t + row * 12, std::min(12.0, r - (l + col * 12)),
                               std::min(12.0, bt - (t + row * 12)));
                    g.endFill();
                }
            return;
        case Pattern::Rings:
            g.lineStyle(2, look.light, 0.9);
            // Six nested rectangles, at insets 8 to 58. The corner size shrinks slowly inwards,
            // from 26.4 to 16.4, and is doubled because drawRoundRect takes the full corner width
            // and not a radius.
            for (double i = 8; i < PW / 2; i += 10)
                g.drawRoundRect(l + i, t + i, PW - 2 * i, PH - 2 * i, std::max(4.0, 2 * (PR + 6 - i * 0.1)));
            g.lineStyle();
            return;
        case Pattern::Waves:
            g.lineStyle(2.2, look.light, 0.9);
            for (double y = t + 10; y < bt; y += 14) {
                g.moveTo(l, y);
                // Eight arcs of 17 units fill the 136 of the panel exactly. The control points
                // alternate 6 above and 6 below the line; a quadratic curve reaches half of that,
                // so the waves are 3 units high.
                for (double x = l; x < r; x += 17)
                    g.curveTo(x + 8.5, y + ((int((x - l) / 17) % 2) ? 6 : -6), x + 17, y);
            }
            g.lineStyle();
            return;
        case Pattern::Chevrons:
            g.lineStyle(3, look.light, 0.9, false, "normal", "none", "miter");
            for (double y = t + 6; y < bt + 10; y += 14) {
                bool up = true;
                double x = l;
                g.moveTo(x, y);
                // Each step moves 12 across and switches between the line and 7 above it. The loop
                // tests x before stepping, so the last point lands at 76, past the panel edge at
                // 68 and under the border.
                while (x < r) {
                    x += 12;
                    g.lineTo(x, up ? y - 7 : y);
                    up = !up;
                }
            }
            g.lineStyle();
            return;
        case Pattern::Scatter: {
            // A fresh generator per drawing is what makes the result repeatable.
            Scatter rnd{seed};
            // A grid of 54 cells, each figure moved up to 5 units from its place so that the grid
            // does not show but figures stay evenly spread.
            for (int row = 0; row < 9; ++row)
                for (int col = 0; col < 6; ++col) {
                    const double x = l + 12 + col * 22.5 + (rnd.next() - 0.5) * 10;
                    const double y = t + 12 + row * 23 + (rnd.next() - 0.5) * 10;
                    // Each figure takes its x, y and radius (4.5 to 7) from rnd in this order, and
                    // confetti two more. Adding or removing a draw rearranges all figures after
                    // it.
                    motif(g, look.motif, x, y, 4.5 + rnd.next() * 2.5, look.light, rnd);
                }
            return;
        }
    }
}

// The medallion and what stands on it.
constexpr double MR = 36;

// Paints the medallion at the card's centre and the picture on it. Pictures get holes by painting
// look.medal over a finished shape, so they depend on the medallion having that plain fill.
void emblem(pf::Graphics& g, const Look& look, const std::string& style) {
    const uint32_t a = look.accent;
    if (look.emblem == Emblem::None) return;
    // Medallion.
    g.beginFill(look.medal);
    g.drawCircle(0, 0, MR);
    g.endFill();
    // The thick ring is centred on the medallion's edge and the thin one lies at radius 31, which
    // leaves the pictures roughly that much room.
    g.lineStyle(3, a, 1);
    g.drawCircle(0, 0, MR);
    g.lineStyle(1.2, a, 0.6);
    g.drawCircle(0, 0, MR - 5);
    g.lineStyle();
    using S = CardSuitArt;
    switch (look.emblem) {
        case Emblem::None:
        case Emblem::Label:
            return;
        case Emblem::Suits: {
            // Four small suit signs in a ring, in the accent colour.
            const char* suits[4] = {"e", "c", "p", "o"};
            for (int i = 0; i < 4; ++i) {
                // Starts at the top and goes clockwise, as y grows downwards: spades at (0, -15),
                // hearts at (15, 0), clubs below and diamonds on the left.
                const double ang = -M_PI / 2 + i * M_PI / 2;
                S::draw(g, S::Set::French, suits[i], 15 * std::cos(ang), 15 * std::sin(ang), 16, false, a);
            }
            return;
        }
        case Emblem::Pumpkin:
            // The side lobes come first so that the lighter middle one overlaps them. Each has its
            // own fill, because overlapping shapes within one even-odd fill would cut each other
            // out.
            for (double dx : {-11.0, 11.0, 0.0}) {
                g.beginFill(dx == 0 ? 0xF28A33 : 0xE06A12);
                g.drawEllipse(dx - 12, -12, 24, 28);
                g.endFill();
            }
            g.beginFill(0x3E7D2B);
            g.drawRoundRect(-2.5, -22, 5, 10, 3);
            g.endFill();
            g.beginFill(0x2B1B0E);
            CardArt::polygon(g, {{-11, -4}, {-5, -4}, {-8, -10}});
            CardArt::polygon(g, {{11, -4}, {5, -4}, {8, -10}});
            g.moveTo(-12, 5);
            g.lineTo(12, 5);
            g.curveTo(0, 16, -12, 5);
            g.endFill();
            return;
        case Emblem::Bats: {
            // motif() requires a generator, but a bat takes no numbers from it, so the seed does
            // not matter.
            Scatter none{1};
            motif(g, Motif::Bat, 0, -2, 22, a, none);
            motif(g, Motif::Bat, -12, 18, 8, a, none);
            motif(g, Motif::Bat, 14, -20, 7, a, none);
            return;
        }
        case Emblem::Web:
            g.lineStyle(1.6, a, 0.95);
            for (int i = 0; i < 8; ++i) {
                const double ang = i * M_PI / 4;
                g.moveTo(0, 0);
                g.lineTo(28 * std::cos(ang), 28 * std::sin(ang));
            }
            // Each thread runs from spoke to spoke, with its control point halfway between them at
            // 0.8 of the radius. This pulls it inwards: the outer thread dips to about 24 between
            // spokes, where a straight one would be at 26. The last radius equals the spoke
            // length.
            for (double rr : {8.0, 15.0, 22.0, 28.0}) {
                g.moveTo(rr, 0);
                for (int i = 1; i <= 8; ++i) {
                    const double ang = i * M_PI / 4, mid = ang - M_PI / 8;
                    g.curveTo(rr * 0.8 * std::cos(mid), rr * 0.8 * std::sin(mid), rr * std::cos(ang),
                              rr * std::sin(ang));
                }
            }
            g.lineStyle();
            g.beginFill(a);
            g.drawCircle(6, 10, 4);
            g.endFill();
            return;
        case Emblem::Ghost:
            g.beginFill(a);
            g.moveTo(-16, 22);
            g.lineTo(-16, -4);
            // The cubic curve does not touch its control points: the head peaks at y = -22, not
            // -28.
            g.cubicCurveTo(-16, -28, 16, -28, 16, -4);
            g.lineTo(16, 22);
            g.lineTo(10.7, 16);
            g.lineTo(5.3, 22);
            g.lineTo(0, 16);
            g.lineTo(-5.3, 22);
            g.lineTo(-10.7, 16);
            g.lineTo(-16, 22);
            g.endFill();
            // Eyes in the medallion colour look like holes.
            g.beginFill(look.medal);
            g.drawEllipse(-9, -10, 6, 9);
            g.drawEllipse(3, -10, 6, 9);
            g.endFill();
            return;
        case Emblem::Moon:
            g.beginFill(a);
            g.drawCircle(0, 0, 24);
            g.endFill();
            // A second disc in the medallion colour, shifted up and right, bites the crescent out
            // of the first.
            g.beginFill(look.medal);
            g.drawCircle(10, -6, 21);
            g.endFill();
            g.beginFill(a);
            CardArt::star(g, 14, 12, 6, 2.5, 5);
            g.endFill();
            return;
        case Emblem::Tree:
            g.beginFill(0x3FA362);
            CardArt::polygon(g, {{0, -26}, {16, -4}, {8, -4}, {20, 14}, {-20, 14}, {-8, -4}, {-16, -4}});
            g.endFill();
            g.beginFill(0x7A4A1E);
            g.drawRect(-4, 14, 8, 9);
            g.endFill();
            g.beginFill(a);
            CardArt::star(g, 0, -27, 7, 3, 5);
            g.endFill();
            for (auto [x, y, c] :
                 {std::tuple{-7.0, 2.0, 0xE63946u}, {6.0, -8.0, 0xF2C94Cu}, {9.0, 8.0, 0x4CC9F0u}}) {
                g.beginFill(c);
                g.drawCircle(x, y, 2.6);
                g.endFill();
            }
            return;
        case Emblem::Snowflake:
            g.lineStyle(3, a, 1);
            for (int i = 0; i < 6; ++i) {
                const double ang = i * M_PI / 3;
                const double cx = std::cos(ang), sy = std::sin(ang);
                g.moveTo(0, 0);
                g.lineTo(26 * cx, 26 * sy);
                // Two pairs of twigs per arm, 45 degrees to either side, longer at distance 14
                // than at 20 so that the arm tapers.
                for (double at : {14.0, 20.0}) {
                    const double bx = at * cx, by = at * sy, len = at == 14 ? 7 : 5;
                    for (double side : {-1.0, 1.0}) {
                        const double ba = ang + side * M_PI / 4;
                        g.moveTo(bx, by);
                        g.lineTo(bx + len * std::cos(ba), by + len * std::sin(ba));
                    }
                }
            }
            g.lineStyle();
            return;
        case Emblem::Gift:
            g.beginFill(0xE63946);
            g.drawRoundRect(-18, -8, 36, 28, 5);
            g.endFill();
            g.beginFill(a);
            g.drawRect(-3.5, -8, 7, 28);
            g.drawRect(-20, -12, 40, 7);
            g.endFill();
            g.lineStyle(3.5, a, 1);
            g.moveTo(0, -12);
            g.curveTo(-14, -28, -12, -14);
            g.moveTo(0, -12);
            g.curveTo(14, -28, 12, -14);
            g.lineStyle();
            return;
        case Emblem::Egg:
            g.beginFill(0xFFFFFF);
            g.moveTo(0, -26);
            g.cubicCurveTo(16, -26, 20, 6, 18, 10);
            g.cubicCurveTo(16, 24, -16, 24, -18, 10);
            g.cubicCurveTo(-20, 6, -16, -26, 0, -26);
            g.endFill();
            g.lineStyle(3, a, 1);
            g.moveTo(-17, -2);
            // Six points at the middles of six equal steps, alternating between y = -8 and y = -2:
            // from (-14.2, -8) to (14.2, -2).
            for (int i = 0; i < 6; ++i) g.lineTo(-17 + (i + 0.5) * 34 / 6, i % 2 ? -2 : -8);
            g.lineStyle(3, look.light, 1);
            g.moveTo(-18, 8);
            g.lineTo(18, 8);
            g.lineStyle();
            return;
        case Emblem::Bunny:
            // The ears come before the head, whose top at y = -9 hides their lower ends at -2.
            g.beginFill(0xFFFFFF);
            g.drawEllipse(-14, -30, 10, 28);
            g.drawEllipse(4, -30, 10, 28);
            g.endFill();
            g.beginFill(a);
            g.drawEllipse(-11.5, -26, 5, 20);
            g.drawEllipse(6.5, -26, 5, 20);
            g.endFill();
            g.beginFill(0xFFFFFF);
            g.drawCircle(0, 8, 17);
            g.endFill();
            g.beginFill(0x3B3B45);
            g.drawCircle(-6, 5, 2.4);
            g.drawCircle(6, 5, 2.4);
            g.endFill();
            g.beginFill(a);
            g.drawCircle(0, 11, 2.6);
            g.endFill();
            return;
        case Emblem::Flower:
            // Neighbouring petals overlap, so each gets its own fill; the centre disc then covers
            // the place where they meet.
            for (int i = 0; i < 6; ++i) {
                const double ang = i * M_PI / 3;
                g.beginFill(a);
                g.drawCircle(14 * std::cos(ang), 14 * std::sin(ang), 10);
                g.endFill();
            }
            g.beginFill(0xFFE066);
            g.drawCircle(0, 0, 9);
            g.endFill();
            return;
        case Emblem::Flags: {
            // Bunting over a small bonfire.
            g.lineStyle(1.5, 0x5B3A1A, 1);
            g.moveTo(-30, -16);
            g.curveTo(0, -4, 30, -16);
            g.lineStyle();
            const uint32_t colors[5] = {0xE63946, 0xFFE066, 0x3DDC97, 0x4CC9F0, 0xFF5DA2};
            for (int i = 0; i < 5; ++i) {
                // The offsets follow the sag of the string: -15, -11, -9, -11, -15 from left to
                // right.
                const double x = -24 + i * 12, y = -14 + (i == 0 || i == 4 ? -1 : (i == 2 ? 5 : 3));
                g.beginFill(colors[i]);
                CardArt::polygon(g, {{x - 5, y - 2}, {x + 5, y - 2}, {x, y + 9}});
                g.endFill();
            }
            g.beginFill(0x7A4A1E);
            CardArt::polygon(g, {{-14, 22}, {14, 14}, {15, 18}, {-13, 26}});
            CardArt::polygon(g, {{14, 22}, {-14, 14}, {-15, 18}, {13, 26}});
            g.endFill();
            g.beginFill(0xF77F00);
            g.moveTo(0, -4);
            g.cubicCurveTo(10, 6, 12, 14, 0, 19);
            g.cubicCurveTo(-12, 14, -10, 6, 0, -4);
            g.endFill();
            g.beginFill(0xFFE066);
            g.moveTo(0, 5);
            g.cubicCurveTo(5, 10, 6, 14, 0, 18);
            g.cubicCurveTo(-6, 14, -5, 10, 0, 5);
            g.endFill();
            return;
        }
        case Emblem::Mask:
            g.beginFill(a);
            g.moveTo(-28, -8);
            g.cubicCurveTo(-20, -18, -6, -14, 0, -8);
            g.cubicCurveTo(6, -14, 20, -18, 28, -8);
            g.cubicCurveTo(26, 8, 12, 14, 0, 6);
            g.cubicCurveTo(-12, 14, -26, 8, -28, -8);
            g.endFill();
            // The eye openings are painted, not cut, and come after the mask's own fill is closed.
            g.beginFill(look.medal);
            g.drawEllipse(-18, -8, 12, 8);
            g.drawEllipse(6, -8, 12, 8);
            g.endFill();
            g.lineStyle(2.5, 0xFF5DA2, 1);
            g.moveTo(22, -12);
            g.curveTo(30, -30, 18, -32);
            g.lineStyle(2.5, 0x3DDC97, 1);
            g.moveTo(24, -10);
            g.curveTo(36, -22, 30, -30);
            g.lineStyle();
            return;
        case Emblem::Chip:
            g.beginFill(0xFFFFFF);
            g.drawCircle(0, 0, 26);
            g.endFill();
            // Eight edge spots at distance 22 with radius 4 end exactly on the chip's rim at 26
            // and stay clear of the centre disc at 15.
            for (int i = 0; i < 8; ++i) {
                const double ang = i * M_PI / 4;
                g.beginFill(a);
                g.drawCircle(22 * std::cos(ang), 22 * std::sin(ang), 4);
                g.endFill();
            }
            g.beginFill(look.base);
            g.drawCircle(0, 0, 15);
            g.endFill();
            S::draw(g, S::Set::French, "e", 0, 0, 16, false, a);
            return;
        case Emblem::Sun:
            g.beginFill(a);
            // The inner radius of 17 leaves a band of accent colour around the disc of radius 14
            // drawn next.
            CardArt::star(g, 0, 0, 28, 17, 12, -90);
            g.endFill();
            g.beginFill(look.medal);
            g.drawCircle(0, 0, 14);
            g.endFill();
            g.beginFill(a);
            g.drawCircle(0, 0, 9);
            g.endFill();
            return;
        case Emblem::Rhombus:
            // Three nested rhombuses in alternating colours leave a frame with a small stone in
            // it, which works only from the largest to the smallest.
            g.beginFill(a);
            CardArt::polygon(g, {{0, -28}, {18, 0}, {0, 28}, {-18, 0}});
            g.endFill();
            g.beginFill(look.medal);
            CardArt::polygon(g, {{0, -19}, {11, 0}, {0, 19}, {-11, 0}});
            g.endFill();
            g.beginFill(a);
            CardArt::polygon(g, {{0, -10}, {5.5, 0}, {0, 10}, {-5.5, 0}});
            g.endFill();
            return;
        case Emblem::Coin:
            // No colour is passed here, unlike the French signs above, which are tinted with the
            // accent.
            S::draw(g, S::Set::Spanish, "o", 0, 0, 50);
            return;
        case Emblem::Heart:
            S::draw(g, S::Set::French, "c", 0, 2, 42, false, a);
            return;
    }
    (void)style;
}

}  // namespace

// Has to agree with lookOf: the two keys answered here are the ones whose emblem is Emblem::Label.
// A text for another style would be written over its picture.
std::string CardBackArt::label(const std::string& style) {
    if (style == "VEXA_20") return "20";
    if (style == "ANNIVERSARY2025") return "2025";
    return "";
}

// The text takes the medallion ring's colour. It is defined for every style, also for those whose
// label is empty.
uint32_t CardBackArt::labelColor(const std::string& style, bool deckB) {
    return lookOf(style, deckB).accent;
}

// Adds to whatever g already holds; clearing it first is the caller's job.
void CardBackArt::draw(pf::Graphics& g, const std::string& style, bool deckB) {
    const Look look = lookOf(style, deckB);
    // The card in the border colour, the panel, its pattern, and the border again over the pattern's ends.
    CardArt::face(g, look.border, 0xBDB6A8, 1.2);
    g.beginFill(look.base);
    g.drawRoundRect(PX, PY, PW, PH, 2 * PR);
    g.endFill();
    pattern(g, look, hashOf(style, deckB));
    // The frame starts 1 unit inside the card and is 11 thick, so its inner edge falls at -79 + 11
    // = -68 and -113 + 11 = -102, exactly the panel's corner. A change to the panel's position has
    // to be matched here.
    CardArt::frame(g, look.border, 1, CardArt::LEFT + 1, CardArt::TOP + 1, CardArt::W - 2, CardArt::H - 2,
                   CardArt::RADIUS - 1, 11);
    // A thin line inside the border.
    g.lineStyle(1.5, look.base, 0.9);
    g.drawRoundRect(PX - 4, PY - 4, PW + 8, PH + 8, 2 * (PR + 3));
    g.lineStyle();
    emblem(g, look, style);
    // The outer edge.
    CardArt::outline(g, 0xBDB6A8, 1, 1.2, 0);
}

}  // namespace zt
