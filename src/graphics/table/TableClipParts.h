#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

/// The small parts that game tables drawn in code are laid out with: named markers whose place,
/// scale and rotation the table reads, fixed texts, and decorations that must not take the touches
/// meant for the cards beneath them.
class TableClipParts {
  public:
    /// An empty marker that takes no touches.
    static std::shared_ptr<pf::Sprite> spot(const std::string& name, pf::Point p, double scale = 1,
                                            double rotation = 0);
    /// A one-line text that takes no touches, in a box `w` wide and 1.5 times its size high whose top
    /// left corner is at (x, y).
    static std::shared_ptr<pf::TextField> text(const std::string& name, const std::string& content,
                                               double size, double x, double y, double w,
                                               uint32_t color = 0xFFFFFF, const std::string& align = "center",
                                               bool bold = true);
    /// Puts a decoration at p; neither it nor its children take touches.
    static void placeStill(pf::DisplayObjectContainer& part, pf::Point p);
    /// A counter bubble with its text `points` ("0"), centred on p.
    static pf::MovieClipPtr counter(const std::string& name, pf::Point p);
};

}  // namespace zt
