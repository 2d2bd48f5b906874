/*
 * Computes where each card of a hand lies, from marks, index and hand size alone, without touching
 * any card. The own row is spaced evenly around its centre; other hands are interpolated along
 * three marks, and `shorterTurn` then picks the angle to tween to.
 */
#include "maumau/MauMauHandLayout.h"

#include <algorithm>
#include <cmath>

namespace zt {

namespace {

MauMauHandLayout::Mark between(const MauMauHandLayout::Mark& a, const MauMauHandLayout::Mark& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.rotation + (b.rotation - a.rotation) * t,
            a.scale};
}

/// Towards the last mark, a last mark turned -150 degrees counts as 210, which decides the way round.
MauMauHandLayout::Mark towardsLast(MauMauHandLayout::Mark last) {
    // With a middle mark at 180, halfway to the last is then 195 instead of 15.
    if (last.rotation == -150) last.rotation = 210;
    return last;
}

}  // namespace

// Twelve cards stand 770 / 11 = 70 apart, or about 31 with a span of 344. A single card skips the
// division, which would be by zero.
double MauMauHandLayout::handSpace(int handSize, double maxSpan) {
    const double space = handSize <= 10 ? 77 : FULL_SPAN / (handSize - 1);
    return handSize > 1 ? std::min(space, maxSpan / (handSize - 1)) : space;
}

MauMauHandLayout::Mark MauMauHandLayout::ownSlot(const Mark& centre, int index, int handSize, bool chosen,
                                                 double maxSpan) {
    const double s = handSpace(handSize, maxSpan);
    return {centre.x + index * s - s * (handSize - 1) / 2, centre.y - (chosen ? CHOSEN_LIFT : 0),
            centre.rotation, centre.scale};
}

MauMauHandLayout::Mark MauMauHandLayout::otherSlot(const Mark& first, const Mark& middle, const Mark& last,
                                                   int index, int handSize) {
    // A single card stays on the middle mark.
    Mark at = middle;
    const int n = handSize;
    if (n == 2) {
        at = index == 0 ? between(first, middle, 0.5) : between(last, middle, 0.5);
    } else if (n >= 3 && index == 0) {
        at = first;
    } else if (n >= 3 && index == n - 1) {
        at = last;
    } else if (n >= 3 && n % 2 == 1) {
        const int m = (n - 1) / 2;
        if (index < m) at = between(first, middle, double(index) / m);
        if (index > m) at = between(middle, towardsLast(last), double(index - m) / m);
    } else if (n >= 4) {
        // Doubling avoids half indices, as an even hand has no middle card. Of four, card 1 lies
        // 2/3 of the way from first to middle, card 2 lies 1/3 from middle to last.
        const int twice = 2 * index;
        if (twice < n - 1) at = between(first, middle, double(twice) / (n - 1));
        if (twice > n - 1) at = between(middle, towardsLast(last), double(twice - (n - 1)) / (n - 1));
    }
    at.scale = middle.scale;
    return at;
}

double MauMauHandLayout::shorterTurn(double from, double to) {
    // `fmod` keeps the sign, so one correction by 360 is enough: from 0 to 270 gives -90.
    double d = std::fmod(to - from, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d;
}

}  // namespace zt
