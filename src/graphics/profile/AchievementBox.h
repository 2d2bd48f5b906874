#pragma once

#include <memory>

#include "platform/display/MovieClip.h"

namespace zt {

/// One achievement in the header's list: frame 1 on a background of its own, frame 2 without; the
/// picture holder `image` (an achievement image: its plate `bg` hidden on frame 1), the texts `title`,
/// `desc` and `progress`, and the bar `progressBar` (`bar` over `total`).
class AchievementBox : public pf::MovieClip {
  public:
    static constexpr double W = 640, H = 144;
    /// Where the picture stands in the box, and its side.
    static constexpr double IMAGE_X = 24, IMAGE_Y = 12, IMAGE_SIDE = 120;

    static std::shared_ptr<AchievementBox> create();
    AchievementBox();
    std::string typeName() const override { return "AchievementBox"; }
};

}  // namespace zt
