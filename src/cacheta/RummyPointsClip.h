#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "graphics/util/SymbolClip.h"

namespace zt {

/// A seat's points clip on the rummy table: a gauge over its frames and the digits of `number_label`.
/// It keeps the points its digits show (`myPoints`, run by the counting tween), the points it is
/// counting towards (`targetPoints`) and the place and scales it returns to after it grew to count.
class RummyPointsClip : public SymbolClip {
  public:
    RummyPointsClip() : SymbolClip("CachetaPointsClip") {}

    void recordOriginal();
    bool getNumber(std::string_view prop, double& out) const override;
    bool setNumber(std::string_view prop, double value) override;

    /// Whether any points were shown yet: the first ones are shown at once, later ones counted.
    bool hasPoints = false;
    double myPoints = 0;
    /// None until a count starts.
    std::optional<int> targetPoints;
    /// The magnitude the digits show, -1 before any.
    int shownValue = -1;
    double originalX = 0, originalY = 0, originalScaleX = 1, originalScaleY = 1;
};

using RummyPointsClipPtr = std::shared_ptr<RummyPointsClip>;

}  // namespace zt
