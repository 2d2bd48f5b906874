#pragma once

#include <memory>
#include <string>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"

namespace zt {

/// The light marks a table's clip lays on the felt for the code to find by name: card-shaped spots
/// (a pile, a hand, a played card) and rounded zones (tap and drop areas).
class TableMarks {
  public:
    /// How a card mark is drawn: a white rounded rectangle centred on the mark's origin.
    struct CardShape {
        double width, height, radius, alpha;
    };

    /// A card mark at the place, scale and rotation a card takes there; it takes no touches.
    static std::shared_ptr<pf::Sprite> card(const std::string& name, pf::Point at, double scale,
                                            double rotation, const CardShape& shape);
    /// A white rounded zone w × h with its top left corner at x, y.
    static std::shared_ptr<pf::Sprite> zone(const std::string& name, double x, double y, double w, double h,
                                            double alpha, double radius);
};

}  // namespace zt
