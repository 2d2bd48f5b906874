#pragma once

#include <memory>
#include <string>

namespace pf {

/// Base of the filters a display object may carry. Filters work in stage
/// pixels: their blur and distance are not scaled by the object's transform.
class BitmapFilter {
  public:
    virtual ~BitmapFilter() = default;
    virtual std::shared_ptr<BitmapFilter> clone() const = 0;
    virtual std::string typeName() const = 0;
    /// How far the filter draws outside the object's own pixels, per side.
    virtual double extentX() const = 0;
    virtual double extentY() const = 0;
};

using BitmapFilterPtr = std::shared_ptr<BitmapFilter>;

}  // namespace pf
