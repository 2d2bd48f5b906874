#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace zt::test {

/// Where a seat's turn ring still shows its bright sweep: the ring drawn alone, centred in a
/// picture, looked at on its circle at an angle.
struct TurnRingSweep {
    /// A point of the ring and whether the sweep still covers it a quarter and three quarters into
    /// a turn, for a sweep that wears away clockwise from the top.
    struct Point {
        double degrees;  // screen angles: 0 right, 90 down
        bool quarter, threeQuarters;
    };
    static const std::vector<Point>& points() {
        static const std::vector<Point> p = {
            {-45, false, false},  // top right
            {45, true, false},    // bottom right
            {135, true, false},   // bottom left
            {225, true, true},    // top left
        };
        return p;
    }
    /// Whether the colour that `bright` accepts shows at `degrees` on the ring of `radius`.
    static bool litAt(const pf::DisplayObject& ring, double radius, double degrees,
                      const std::function<bool(uint32_t argb)>& bright) {
        const int side = static_cast<int>(2 * radius + 40);
        const double c = side / 2.0;
        pf::BitmapData picture(side, side, true, 0);
        picture.draw(ring, pf::Matrix(1, 0, 0, 1, c, c));
        const double a = degrees * 3.14159265358979 / 180;
        return bright(picture.getPixel32(int(c + radius * std::cos(a)), int(c + radius * std::sin(a))));
    }
};

}  // namespace zt::test
