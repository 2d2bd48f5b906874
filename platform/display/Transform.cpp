/*
 * Forwards reads and writes of an object's matrix and colour transform to the object itself, and
 * keeps no copy. Getters return values, so a change to a returned matrix takes effect only after
 * it is set again.
 */
#include "platform/display/Transform.h"

#include <cmath>

#include "platform/display/DisplayObject.h"

namespace pf {

Matrix Transform::matrix() const {
    return object_->matrix();
}
void Transform::setMatrix(const Matrix& m) {
    object_->setMatrix(m);
}
ColorTransform Transform::colorTransform() const {
    return object_->colorTransform();
}
void Transform::setColorTransform(const ColorTransform& ct) {
    object_->setColorTransform(ct);
}
Matrix Transform::concatenatedMatrix() const {
    return object_->concatenatedMatrix();
}
ColorTransform Transform::concatenatedColorTransform() const {
    return object_->concatenatedColorTransform();
}
Rectangle Transform::pixelBounds() const {
    // Rounds the edges outward, not the width: x 10.6 with width 20.6 covers 10 to 32, which is 22
    // pixels, where rounding the width up would give 21.
    Rectangle r = object_->getBounds(object_->root());
    double l = std::floor(r.x), t = std::floor(r.y);
    return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

}  // namespace pf
