/*
 * Computes where the tiles of one hand sit, as offsets from an anchor. The "SOUTH" seat goes
 * through its own routine with growing, squeezed and two-line forms; other seats use plain
 * arithmetic on the slot index. Nothing is remembered between calls except the squeezed width, so
 * a two-line result can depend on an earlier squeezed one.
 */
#include "domino/DominoHandLayout.h"

#include <cmath>

namespace zt {

// An empty hand or an unlisted seat yields a default slot at the anchor.
DominoHandLayout::Slot DominoHandLayout::slot(const std::string& seat, int i, int n, double entryScale) {
    Slot out;
    if (n <= 0) return out;
    if (seat == "SOUTH") return userSlot(i, n, entryScale);
    const double d = (7.0 - n) / 2;
    const double h = OTHER_HANDS_SCALE * geometry_.tileWidth * geometry_.tablePieceScale;
    if (seat == "NORTH") {
        // Up to seven tiles keep full pitch, shifted by half the missing ones: five tiles give d =
        // 1, so slot 0 starts one tile in. Beyond seven, the pitch shrinks to fit the width.
        out.x = n <= 7 ? i * h + d * h : i * (geometry_.northHandWidth - h) / n;
    } else if (seat == "EAST" || seat == "WEST") {
        out.x = seat == "EAST" ? 90 : -90;
        out.y = std::trunc(n <= 7 ? i * h + d * h : i * (geometry_.sideHandWidth - h) / n);
    }
    return out;
}

DominoHandLayout::Slot DominoHandLayout::userSlot(int i, int n, double entryScale) {
    const bool landscape = geometry_.landscape;
    const double B = landscape ? 600 : 480;
    const int lines = landscape ? 13 : 11;  // from this size on the hand takes two lines
    const double f = landscape ? 0.69 : 0.9;
    const double g = landscape ? -10 : 5;
    const double d = (7.0 - n) / 2;
    const double w0 = geometry_.tileWidth * entryScale;
    Slot out;
    out.scale = geometry_.scaleOnMyHand;
    const double w = geometry_.tileWidth * out.scale;
    out.x = i * (w + 10) + d * (w0 + 10);
    // The spare gap per tile: from 10 up the normal pitch stays, below that the hand tightens.
    const double s = B / (n + d) - w;
    bool squeezed = false;
    const int m = (n + 1) / 2;
    if (s < 10) {
        if (s > 5) {
            out.x = i * (w + 10) + d * (w + 10);
        } else if (n < lines) {
            squeezedWidth = B / (n + d) - 5;
            const double c = squeezedWidth;
            out.x = i * (c + g) + d * (c + g);
            out.scale *= f;
            squeezed = true;
        } else {
            out.scale *= f;
            const double e = (7.0 - m) / 2;
            // A hand rebuilt at this size has no squeezed line behind it: take the width one line of m would
            // have.
            if (squeezedWidth <= 0) squeezedWidth = B / (m + e) - 5;
            const double c = squeezedWidth;
            // The first line takes the odd tile: 13 tiles split into 7 and 6, the shorter line
            // moving half a step to stay centred.
            out.x = (i < m ? i : i - m) * (c + g) + (i >= m && n % 2 == 1 ? (c + g) / 2 : 0) + e * (c + g);
        }
    }
    if (landscape && (n >= lines || squeezed)) out.x += 80;
    if (n >= lines) {
        // Uses the scale already reduced above, so the lines stay 5 apart.
        if (i >= m) out.y = -(geometry_.tileHeight * out.scale + 5);
        if (landscape) out.y += 25;
    }
    out.y = std::trunc(out.y);
    return out;
}

}  // namespace zt
