#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

namespace pf {

class DisplayObject;

/// The runtime's `transform` accessor of a display object: its matrix and
/// colour transform, and the ones it has on the stage.
class Transform {
  public:
    explicit Transform(DisplayObject& object) : object_(&object) {}

    Matrix matrix() const;
    void setMatrix(const Matrix& m);
    ColorTransform colorTransform() const;
    void setColorTransform(const ColorTransform& ct);
    Matrix concatenatedMatrix() const;
    ColorTransform concatenatedColorTransform() const;
    /// The object's bounds on the stage, in whole pixels.
    Rectangle pixelBounds() const;

  private:
    DisplayObject* object_;
};

}  // namespace pf
