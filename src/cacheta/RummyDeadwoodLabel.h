#pragma once

#include <memory>
#include <string_view>

#include "graphics/util/SymbolClip.h"

namespace zt {

/// The points label of a deadwood box: frames 2 to 19 make it appear, frames 20 to 94 show how much
/// of it the other box's label cancels. Besides the clip's own numbers, tweens can run the count it
/// shows (`myPoints`) and its place along a flight (`animePos`, 0 to 1).
class RummyDeadwoodLabel : public SymbolClip {
  public:
    RummyDeadwoodLabel() : SymbolClip("CachetaDeadwoodLabel") {}

    /// Keeps the place and scales it has now, as set in the table clip.
    void recordOriginal();
    /// Back to the recorded place and scales.
    void restoreOriginal();

    bool getNumber(std::string_view prop, double& out) const override;
    bool setNumber(std::string_view prop, double value) override;

    double myPoints = 0;
    double animePos = 0;
    double originalX = 0, originalY = 0, originalScaleX = 1, originalScaleY = 1;
};

using RummyDeadwoodLabelPtr = std::shared_ptr<RummyDeadwoodLabel>;

}  // namespace zt
