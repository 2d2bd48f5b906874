#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/util/SymbolClip.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

/// Where a seat's parts stand on a rummy table clip: the avatar, the hand's anchor (with the scale and
/// rotation its cards take) and the points badge.
struct RummySeatLayout {
    pf::Point avatar, hand, points;
    double handScale = 1, handRotation = 0;
};

/// The parts the rummy tables' clips (the family's own and Scala 40's) draw alike, in the design space.
class RummyTableClips {
  public:
    using SeatLayoutOf = std::function<RummySeatLayout(const std::string& seat)>;

    /// A table clip named after its symbol, with the standard table and each seat's avatar where the
    /// layout puts it.
    static std::shared_ptr<SymbolClip> table(const std::string& symbol, const std::vector<std::string>& seats,
                                             bool landscape, const SeatLayoutOf& layout);
    /// A card-shaped mark: the place, scale and rotation a card takes there.
    static std::shared_ptr<pf::Sprite> cardPlace(const std::string& name, pf::Point p, double scale,
                                                 double rotation = 0, double alpha = 0.18);
    /// A bold text that takes no touches.
    static std::shared_ptr<pf::TextField> label(const std::string& name, const std::string& content,
                                                double size, uint32_t colour, double x, double y, double w,
                                                const std::string& align = "center");
    /// The seat's on-good balloon (`na_boa_ballon_` + seat in lower case), a white panel with the text.
    static pf::MovieClipPtr balloon(const std::string& lowerSeat, const std::string& text, pf::Point at);
};

}  // namespace zt
