// The meld area's geometry: melds flowing into rows that shrink their
// spacing, then turn into compact stacks, when they need too many rows; and
// the Vexa layout of melds standing in columns on both sides of a divider.
#include "buraco/BuracoMeldLayout.h"

#include <algorithm>
#include <cmath>

#include "buraco/BuracoMeldRules.h"

namespace zt {

namespace {

constexpr double kMeldGap = 95;
constexpr double kMeldGapMaxLines = 60;
// In calculateAllXYs a spacing above this still shrinks by 5 a pass, so 50 goes 45, 40 and so on
// down to 20. At 20 the layout must change something else, such as going compact.
constexpr double kMinSpacing = 20;
/// Far more passes than the spacing steps and row changes can take; a guard, never reached.
constexpr int kMaxPasses = 64;
// The test reads a meld's first x. With an anchor left of 150, a meld too long for one row would
// otherwise break again and again without gaining room; it stays and is squeezed at the end
// instead.
constexpr double kPortraitNeverBreakX = 150;
// The squeezed step is this width divided by the card count, so 14 cards stand about 27.3 apart
// and the last lies about 354.7 right of the anchor.
constexpr double kPortraitSqueezeWidth = 382;
constexpr double kDesignWidth = 975;
constexpr double kDefaultVerticalWidth = 131.5 * 0.52;

// The exact comparisons work because the spacing moves in whole steps of 5 from 50 or 40. A
// spacing under 35 that is not one of these steps gets 41.
double arrowOffset(double d) {
    if (d >= 35) return 40;
    if (d == 30) return 39;
    if (d == 25) return 38;
    if (d == 20) return 37;
    return 41;
}

/// Slot (in card spacings) and extra offset of each card of a compact row meld, with the arrows'
/// x before the offset; natural slots when none of the rules applies.
void compactRowSlots(int len, int j, double d, double r, std::vector<double>& xs, std::vector<double>& arrows,
                     double x0) {
    // Writes over the natural place already stored in xs, so a card that no branch touches keeps
    // slot i.
    auto at = [&](int i, double slot, double extra) { xs[static_cast<size_t>(i)] = x0 + slot * d + extra; };
    if (j == -1 && len > 2) {
        // No wildcard: the first two cards stay apart and the rest share one place. With d = 40
        // and r = 15 the cards lie at 0, 40, 55, 55 and so on from x0, and the arrow belongs to
        // the pile at 55.
        for (int i = 2; i < len; ++i) at(i, 1, r);
        arrows = {x0 + d + r};
    } else if ((j == 0 || j == 1) && len > 3) {
        // A wildcard among the first two cards: three cards stay readable, the middle ones hide at
        // the third card's place, and the last peeks out by r.
        for (int i = 3; i < len - 1; ++i) at(i, 2, 0);
        at(len - 1, 2, r);
        arrows = {x0 + 2 * d + r};
    } else if (j == 2 && len > 4) {
        // The wildcard is third, so one more card keeps its own slot and the pile starts on the
        // fourth.
        for (int i = 4; i < len - 1; ++i) at(i, 3, 0);
        at(len - 1, 3, r);
        arrows = {x0 + 3 * d + r};
    } else if (j >= 3 && len > 4) {
        // A wildcard further in splits the meld into a pile before it and a pile after it. Seven
        // cards with j = 4, d = 40 and r = 15 lie at 0, 40, 40, 55, 95, 135 and 150, with arrows
        // at 55 and 150.
        for (int i = 2; i <= j - 2; ++i) at(i, 1, 0);
        at(j - 1, 1, r);
        at(j, 2, r);
        if (j == len - 2) {
            // A single card follows the wildcard, so there is no second pile and no second arrow.
            at(len - 1, 3, r);
            arrows = {x0 + d + r};
        } else if (j <= len - 3) {
            for (int i = j + 1; i < len - 1; ++i) at(i, 3, r);
            at(len - 1, 3, 2 * r);
            arrows = {x0 + d + r, x0 + 3 * d + 2 * r};
        } else {
            // The wildcard ends the meld, and the last card was already placed as card j.
            arrows = {x0 + d + r};
        }
    }
}

double rowStep(const BuracoMeldLayout::Rows& s, int b, int lines, bool reachedMaxLines) {
    (void)b;
    // Landscape: 110 a row (past two rows only when the restarts gave up, so never on the first).
    if (s.landscape) return 110;
    // The tighter step belongs to the largest row count a screen may use: 4 rows with adverts, 5
    // without, 6 on a tall screen. These counts must match limit + 2 in calculateAllXYs.
    if (s.hasAds) return lines == 4 || reachedMaxLines ? 90 : 111;
    if (!s.canReach6Lines) return lines == 5 || reachedMaxLines ? 86 : 111;
    return lines == 6 || reachedMaxLines ? 87 : 111;
}

}  // namespace

bool BuracoMeldLayout::isReducedCards(bool landscape, bool hasAds, int lines) {
    return !landscape && lines == (hasAds ? 4 : 5);
}

double BuracoMeldLayout::getMeldX(const std::vector<std::vector<double>>& meldsXs, int m, double baseCardX,
                                  bool reachedMaxLines) {
    // Melds must be placed in ascending order, since each start is read from the meld before.
    // After an empty meld the next one starts at the anchor again. A previous last card at 300
    // gives 395, or 360 with the narrow gap.
    if (m <= 0 || m > static_cast<int>(meldsXs.size()) || meldsXs[static_cast<size_t>(m - 1)].empty())
        return baseCardX;
    return meldsXs[static_cast<size_t>(m - 1)].back() + (reachedMaxLines ? kMeldGapMaxLines : kMeldGap);
}

// Each pass computes all places from scratch, first as one endless line, then cut into rows, then
// judged by the number of breaks. A rejected pass changes only d, lines and the flags. The flags
// belong to the caller, so a later call starts with what this one had to turn on.
int BuracoMeldLayout::calculateAllXYs(const Rows& s, const std::vector<std::vector<std::string>>& melds,
                                      Flags& flags, BuracoMeldPlaces& out, double d, int lines) {
    out.passes = 0;
    for (;;) {
        ++out.passes;
        // d may already hold the next pass's spacing when the loop ends at the pass limit; the
        // reported spacing has to be the one the places were made with.
        const double passSpacing = d;
        const Point base = isReducedCards(s.landscape, s.hasAds, lines) ? s.baseSmall : s.base;
        const bool compact = s.forceCompact || flags.compact;
        const double r = 3 * d / 8, a = arrowOffset(d);
        const size_t n = melds.size();
        std::vector<std::vector<double>> xs(n), ys(n), arrowXs(n), arrowYs(n);
        // Card places, each meld starting after the previous one's last card.
        for (size_t m = 0; m < n; ++m) {
            const int len = static_cast<int>(melds[m].size());
            const double x0 = getMeldX(xs, static_cast<int>(m), base.x, flags.reachedMaxLines);
            xs[m].resize(static_cast<size_t>(len));
            for (int i = 0; i < len; ++i) xs[m][static_cast<size_t>(i)] = x0 + i * d;
            std::vector<double> arrows;
            if (compact)
                compactRowSlots(len, BuracoMeldRules::jokerIndex(melds[m], false), d, r, xs[m], arrows, x0);
            // -1 marks an unused arrow. The pair has a fixed size, so readers can index both
            // entries without a length check.
            arrowXs[m] = {-1, -1};
            for (size_t k = 0; k < arrows.size() && k < 2; ++k) arrowXs[m][k] = arrows[k] - a;
        }
        // Line breaks: a meld that runs past the right limit starts the next row.
        double shift = 0;
        // Counts breaks, not rows: 0 means that all melds fit on the first row.
        int b = 0;
        for (size_t m = 0; m < n; ++m) {
            if (!xs[m].empty()) {
                // xs is still unshifted here, so this holds for melds near the start of the
                // endless line, not for ones that begin a later row.
                const bool neverBreaks = !s.landscape && xs[m].front() < kPortraitNeverBreakX;
                if (!neverBreaks) {
                    for (double x : xs[m]) {
                        if (x - shift > s.meldLimitHorizontal) {
                            // The shift is measured on the endless line, so it replaces the old
                            // one instead of adding to it. With the anchor at 100, a meld starting
                            // at 900 gives 800, and a following meld at 1195 lands at 395 in the
                            // same row.
                            shift = xs[m].front() - base.x;
                            ++b;
                            break;
                        }
                    }
                }
            }
            double y = base.y;
            if (b > 0) {
                for (double& x : xs[m]) x -= shift;
                // The -1 marker must not be shifted, or a missing arrow would turn into a real
                // position.
                for (double& x : arrowXs[m])
                    if (x != -1) x -= shift;
                y = base.y + rowStep(s, b, lines, flags.reachedMaxLines) * b;
            }
            ys[m] = {y};
            arrowYs[m] = {y - 15};
        }
        // Too many rows: a smaller spacing, then compact stacks, then (portrait) more rows. The
        // restarts stop once compact at the smallest spacing: those rows are kept as they are.
        bool restart = false;
        if (s.landscape) {
            // Landscape takes two rows. From 50 it tries seven loose spacings down to 20, then the
            // same seven compact, so it ends after at most 14 passes, even with more rows than
            // wanted.
            if (b >= 2 && !(compact && d <= kMinSpacing)) {
                restart = true;
                if (d > kMinSpacing && d <= 50) {
                    d -= 5;
                } else {
                    d = 50;
                    flags.compact = true;
                }
            }
        } else {
            // The most breaks accepted, so 3, 4 or 5 rows, and one row more once reachedMaxLines
            // is on.
            const int limit = s.hasAds ? 2 : s.canReach6Lines ? 4 : 3;
            const bool tooMany = b > limit + (flags.reachedMaxLines ? 1 : 0);
            // Being compact at 20 is not enough to stop in portrait: the extra row, narrow gap and
            // tight row step that come with reachedMaxLines must have been tried too.
            if (tooMany && !(compact && d <= kMinSpacing && flags.reachedMaxLines)) {
                restart = true;
                // Compact at the smallest spacing and still too many: the last row's small
                // cards are the one thing left to try.
                const bool lastTry = compact && d <= kMinSpacing;
                if (d > kMinSpacing) {
                    d -= 5;
                } else {
                    // Compact stacks are short, so the spacing can start wide again. On the last
                    // try this runs a second time and the compact steps from 40 to 20 are repeated
                    // with the extra row.
                    d = 40;
                    flags.compact = true;
                }
                // Feeds the next pass: lines chooses the anchor and the row step, so it must be
                // set before the restart.
                lines = limit + 1;
                // Two rows too many at once skips the step of limit + 1 and goes straight to the
                // largest layout.
                if (b >= limit + 2 || flags.reachedMaxLines || lastTry) {
                    lines = limit + 2;
                    flags.reachedMaxLines = true;
                }
            }
        }
        if (restart && out.passes < kMaxPasses) continue;
        // A portrait meld that never breaks is squeezed into the row's width.
        if (!s.landscape) {
            for (size_t m = 0; m < n; ++m) {
                const size_t len = xs[m].size();
                // Here xs is already shifted, so a long meld that begins a later row at the anchor
                // is squeezed as well. Melds that fit, or have one card, keep their places.
                if (len < 2 || xs[m].front() >= kPortraitNeverBreakX || xs[m].back() <= s.meldLimitHorizontal)
                    continue;
                for (size_t i = 1; i < len; ++i)
                    xs[m][i] =
                        base.x + static_cast<double>(i) * kPortraitSqueezeWidth / static_cast<double>(len);
            }
        }
        // The places are handed over only from the accepted pass; until then the caller's struct
        // has just its pass count changed.
        out.meldsXs = std::move(xs);
        out.meldsYs = std::move(ys);
        out.meldArrowsXs = std::move(arrowXs);
        out.meldArrowsYs = std::move(arrowYs);
        out.distanceCards = passSpacing;
        // The rows really taken, which can differ from the working value in lines.
        out.lines = b + 1;
        return b;
    }
}

// On entry p and o are the teams' meld counts, on return their columns. Counts 3 and 8 with 6 and
// 12 give 4 and 8; 10 and 7 are halved to 5 and 4, then filled up to 6 and 6.
void BuracoMeldLayout::balanceColumns(int& p, int& o, int perSide, int total) {
    auto balanceP = [&] {
        // A side short of its share is widened, never narrowed, and takes only what a wider other
        // side leaves free.
        if (p >= perSide) return;
        if (o > perSide) {
            if (total - o >= p) p = total - o;
        } else {
            p = perSide;
        }
    };
    auto balanceO = [&] {
        if (o >= perSide) return;
        if (p > perSide) {
            if (total - p >= o) o = total - p;
        } else {
            o = perSide;
        }
    };
    balanceP();
    balanceO();
    // Too many melds for one row: both sides go to two rows. Rounding up keeps the columns at no
    // less than half the melds, so two rows hold them all.
    if (p + o > total) {
        p = (p + 1) / 2;
        o = (o + 1) / 2;
    }
    balanceP();
    balanceO();
}

void BuracoMeldLayout::firstRowColumns(int& p, int& o) { balanceColumns(p, o, 6, 12); }

void BuracoMeldLayout::compactTestColumns(int& p, int& o) {
    balanceColumns(p, o, 5, 10);
}

namespace {

struct ColumnGeometry {
    double w = 0, left = 0;
    int p = 0, o = 0;
    BuracoMeldLayout::Divider divider{};
};

ColumnGeometry columnGeometry(const BuracoMeldLayout::Columns& c, int ownMelds, int otherMelds) {
    ColumnGeometry g;
    g.w = c.baseWidth * 0.52;
    // With the default width the bracket is zero and the first column starts at 77; a narrower
    // card moves the start left by half the difference.
    g.left = 77 - (kDefaultVerticalWidth - g.w) / 2;
    g.p = ownMelds;
    g.o = otherMelds;
    BuracoMeldLayout::firstRowColumns(g.p, g.o);
    const int cols = g.p + g.o;
    // The gap between the teams is 30 at 12 columns and loses 3 for each further column, down to
    // 10.
    const double gap = std::max(10.0, 30.0 - 3.0 * (cols - 12));
    // Leaving out the middle gap, p + o columns have p + o - 2 spaces between them. Twelve default
    // columns give (975 - 820.56 - 30) / 10, about 12.44.
    const double s = cols > 2 ? (kDesignWidth - cols * g.w - gap) / (cols - 2) : 0;
    g.divider.spaceCardsVertical = s;
    // The last own column's right edge plus half the gap, then fixed offsets. Six default columns
    // a side give 427.
    g.divider.divisaoCentralX =
        g.left + (s + g.w) * (g.p - 1) + g.w + gap / 2 + 4 + (kDefaultVerticalWidth - g.w) / 2 - 141.5;
    return g;
}

}  // namespace

BuracoMeldLayout::Divider BuracoMeldLayout::updateDivisaoCentral(const Columns& c, int ownMelds,
                                                                 int otherMelds) {
    return columnGeometry(c, ownMelds, otherMelds).divider;
}

double BuracoMeldLayout::stripInView(const std::vector<double>& ys, int j, double cardHeight) {
    if (j < 0 || j >= static_cast<int>(ys.size())) return 0;
    const double top = ys[static_cast<size_t>(j)];
    double strip = cardHeight;
    for (size_t k = static_cast<size_t>(j) + 1; k < ys.size(); ++k) {
        const double below = ys[k] - top;
        // A later card that starts higher, by less than a card's height, lies over this card's
        // top, whatever the others do.
        if (below < 0 && below > -cardHeight) return 0;
        if (below >= 0) strip = std::min(strip, below);
    }
    return strip;
}

bool BuracoMeldLayout::isMeldCompact(int index, const std::vector<std::vector<std::string>>& sideMelds,
                                     int columns) {
    if (index < 0 || index >= static_cast<int>(sideMelds.size())) return false;
    if (sideMelds[static_cast<size_t>(index)].size() < 5) return false;
    // A meld is in the second row, or has one under it. With 8 melds in 6 columns these are 6 and
    // 7, and 0 and 1. The size is cast to int because the difference may be negative.
    return index >= columns || index < static_cast<int>(sideMelds.size()) - columns;
}

namespace {

/// Card slots of one column meld in units of the spacing d, and its arrows' slots (−1: none).
struct ColumnSlots {
    std::vector<double> slot;
    double arrow0 = -1, arrow1 = -1;
};

// Slots start natural and are then overwritten. The compact branches count on at least five cards,
// which isMeldCompact ensures.
ColumnSlots columnSlots(const std::vector<std::string>& meld, bool compact) {
    ColumnSlots out;
    const int len = static_cast<int>(meld.size());
    const int j = BuracoMeldRules::jokerIndex(meld, true);
    out.slot.resize(static_cast<size_t>(len));
    for (int i = 0; i < len; ++i) out.slot[static_cast<size_t>(i)] = i;
    auto at = [&](int i, double n) {
        if (i >= 0 && i < len) out.slot[static_cast<size_t>(i)] = n;
    };
    if (compact) {
        at(len - 1, 3.5);
        if (j == 2) {
            for (int i = 3; i < len - 1; ++i) at(i, 3);
            out.arrow1 = 3;
        } else if (j >= 3 && j <= len - 3) {
            at(j - 1, 1.25);
            at(j, 2.25);
            for (int i = j + 1; i < len - 1; ++i) at(i, 3.25);
            out.arrow0 = 1;
            out.arrow1 = 3.25;
        } else if (j >= 3 && j == len - 2) {
            // The wildcard is second to last: seven cards get slots 0, 1, 1, 1, 1.5, 2.5 and 3.5.
            for (int i = 2; i <= j - 2; ++i) at(i, 1);
            at(j - 1, 1.5);
            at(j, 2.5);
            out.arrow0 = 1;
        } else {
            // No wildcard, or one in the first two places or at the end: seven cards get 0, 1, 2,
            // 2, 2, 2.5 and 3.5.
            for (int i = 3; i <= len - 3; ++i) at(i, 2);
            at(len - 2, 2.5);
            out.arrow0 = 2;
        }
    } else if (len > 10) {
        // A long loose meld hides its middle, so 11 and 14 cards both end at slot 9.5. With 14,
        // cards 6 to 9 share slot 5.5.
        for (int i = 6; i <= len - 5; ++i) at(i, 5.5);
        for (int k = 0; k < 4; ++k) at(len - 4 + k, 6.5 + k);
        out.arrow0 = 5;
    }
    return out;
}

/// The second row of columns stands this far below the first.
constexpr double kDefaultRowDrop = 232;

}  // namespace

void BuracoMeldLayout::calculateAllXYsVertical(const Columns& c,
                                               const std::vector<std::vector<std::string>>& own,
                                               const std::vector<std::vector<std::string>>& other, bool mine,
                                               BuracoMeldPlaces& out, double d) {
    const ColumnGeometry g = columnGeometry(c, static_cast<int>(own.size()), static_cast<int>(other.size()));
    const double s = g.divider.spaceCardsVertical;
    // Set so that the other team's last column ends 975 right of the first column's left edge.
    const double right = g.left + kDesignWidth - g.o * g.w - s * (g.o - 1);
    auto slotsOf = [](const std::vector<std::vector<std::string>>& melds, int columns) {
        std::vector<ColumnSlots> all;
        for (size_t m = 0; m < melds.size(); ++m)
            all.push_back(columnSlots(melds[m], isMeldCompact(static_cast<int>(m), melds, columns)));
        return all;
    };
    const auto ownSlots = slotsOf(own, g.p), otherSlots = slotsOf(other, g.o);
    const double rowDrop = kDefaultRowDrop;
    const auto& melds = mine ? ownSlots : otherSlots;
    const int columns = mine ? g.p : g.o;
    const size_t n = melds.size();
    out.meldsXs.assign(n, {});
    out.meldsYs.assign(n, {});
    out.meldArrowsXs.assign(n, {});
    out.meldArrowsYs.assign(n, {});
    for (size_t m = 0; m < n; ++m) {
        const int mi = static_cast<int>(m);
        const bool secondRow = mi >= columns;
        const int col = secondRow ? mi - columns : mi;
        const double x = (mine ? g.left : right) + (s + g.w) * col + 37;
        const double drop = secondRow ? rowDrop : 0;
        out.meldsXs[m] = {x};
        out.meldArrowsXs[m] = {x};
        for (double k : melds[m].slot) out.meldsYs[m].push_back(c.baseY + k * d + drop);
        // The arrows sit 46 above their card's centre, and 3 lower in the second row.
        const double lift = secondRow ? drop + 3 : 0;
        // The marker is tested on the slot, before scaling, because a real y could be any number.
        auto arrowY = [&](double k) { return k < 0 ? -1 : c.baseY + k * d - 46 + lift; };
        out.meldArrowsYs[m] = {arrowY(melds[m].arrow0), arrowY(melds[m].arrow1)};
    }
}

}  // namespace zt
