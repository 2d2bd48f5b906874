#pragma once

namespace pf {

/// Where a window goes on the screen: it always fits the screen's usable area (the desktop
/// less its panels), scaled down with its shape kept when the asked size does not fit, and it
/// stays where it is when it still fits there (a turn between landscape and portrait).
class WindowPlacement {
  public:
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Rect&) const = default;
    };
    /// What the window manager draws around a window.
    struct Borders {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    /// The asked size on the usable area, its borders included. With a current place the
    /// window keeps its middle there when the new size fits, else it moves back onto the area;
    /// without one it is centred.
    static Rect place(int w, int h, const Rect& usable, const Borders& borders,
                      const Rect* current = nullptr);
    static Rect place(int w, int h, const Rect& usable);
};

}  // namespace pf
