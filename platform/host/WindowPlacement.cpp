/*
 * Fits a window into the usable area in two steps: one scale factor shrinks both sides until
 * content and borders fit, then the position is clamped so that nothing sticks out.
 */
#include "platform/host/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace pf {

WindowPlacement::Rect WindowPlacement::place(int w, int h, const Rect& usable, const Borders& borders,
                                             const Rect* current) {
    const int roomW = std::max(1, usable.w - borders.left - borders.right);
    const int roomH = std::max(1, usable.h - borders.top - borders.bottom);
    w = std::max(1, w);
    h = std::max(1, h);
    if (w > roomW || h > roomH) {
        // Asked 2000x1000 with room for 1000x800: k = min(0.5, 0.8) = 0.5, giving 1000x500.
        const double k = std::min(static_cast<double>(roomW) / w, static_cast<double>(roomH) / h);
        w = std::max(1, static_cast<int>(std::floor(w * k)));
        h = std::max(1, static_cast<int>(std::floor(h * k)));
    }
    // The rect excludes the borders, so its origin starts past them. With w and h cut to the room,
    // max is never below min, as std::clamp requires.
    const int minX = usable.x + borders.left, minY = usable.y + borders.top;
    const int maxX = minX + roomW - w, maxY = minY + roomH - h;
    Rect r{minX + (roomW - w) / 2, minY + (roomH - h) / 2, w, h};
    if (current) {
        // A window that turns keeps its middle where it stood, so a centred one stays centred.
        r.x = std::clamp(current->x + (current->w - w) / 2, minX, maxX);
        r.y = std::clamp(current->y + (current->h - h) / 2, minY, maxY);
    }
    return r;
}

WindowPlacement::Rect WindowPlacement::place(int w, int h, const Rect& usable) {
    return place(w, h, usable, Borders{});
}

}  // namespace pf
