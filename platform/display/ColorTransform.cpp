/*
 * Does the arithmetic of colour transforms: composing two into one, applying one to a colour, and
 * building tints. Multipliers and offsets stay unclamped doubles while transforms are combined,
 * and clamping happens only when a colour or a byte is produced. Offsets are in 0..255 units
 * throughout, so the 0..1 form of apply() divides them by 255.
 */
#include "platform/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {
// Rounds, then clamps before narrowing: 300 becomes 255, where a bare cast would wrap to 44.
uint8_t clampByte(double v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

uint32_t ColorTransform::color() const {
    return (static_cast<uint32_t>(clampByte(redOffset)) << 16) |
           (static_cast<uint32_t>(clampByte(greenOffset)) << 8) | clampByte(blueOffset);
}

// Zero multipliers drop the source colour, so only the offsets remain. Both alpha fields are left
// as they were.
void ColorTransform::setColor(uint32_t rgb) {
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

// Substitutes the child's result into this transform. With child 0.5 and +20 inside parent 2 and
// +10, the multiplier is 1 and the offset 20 * 2 + 10 = 50: 100 becomes 70, then 150. The child's
// offset has to be scaled by the parent's multiplier, so the order of the two matters.
ColorTransform ColorTransform::then(const ColorTransform& child) const {
    // The child's transform runs first, then this (the parent's) one.
    ColorTransform r;
    r.redMultiplier = child.redMultiplier * redMultiplier;
    r.greenMultiplier = child.greenMultiplier * greenMultiplier;
    r.blueMultiplier = child.blueMultiplier * blueMultiplier;
    r.alphaMultiplier = child.alphaMultiplier * alphaMultiplier;
    r.redOffset = child.redOffset * redMultiplier + redOffset;
    r.greenOffset = child.greenOffset * greenMultiplier + greenOffset;
    r.blueOffset = child.blueOffset * blueMultiplier + blueOffset;
    r.alphaOffset = child.alphaOffset * alphaMultiplier + alphaOffset;
    return r;
}

void ColorTransform::concat(const ColorTransform& t) {
    *this = t.then(*this);
}

bool ColorTransform::isIdentity() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
}

// The alpha multiplier isn't looked at, so the identity passes too; an alpha offset does not.
bool ColorTransform::isAlphaOnly() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 &&
           greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
}

uint32_t ColorTransform::apply(uint32_t argb) const {
    double a = (argb >> 24) & 0xFF, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return (static_cast<uint32_t>(clampByte(a * alphaMultiplier + alphaOffset)) << 24) |
           (static_cast<uint32_t>(clampByte(r * redMultiplier + redOffset)) << 16) |
           (static_cast<uint32_t>(clampByte(g * greenMultiplier + greenOffset)) << 8) |
           clampByte(b * blueMultiplier + blueOffset);
}

// Changes the four components in place, without rounding to bytes.
void ColorTransform::apply(double& r, double& g, double& b, double& a) const {
    r = std::clamp(r * redMultiplier + redOffset / 255.0, 0.0, 1.0);
    g = std::clamp(g * greenMultiplier + greenOffset / 255.0, 0.0, 1.0);
    b = std::clamp(b * blueMultiplier + blueOffset / 255.0, 0.0, 1.0);
    a = std::clamp(a * alphaMultiplier + alphaOffset / 255.0, 0.0, 1.0);
}

// Mixes linearly: 0xFF0000 at 0.25 keeps 0.75 of each channel and adds 63.75 to red, so black
// turns to red 64 and white keeps its red of 255. Alpha is untouched.
ColorTransform ColorTransform::tint(uint32_t rgb, double amount) {
    double keep = 1 - amount;
    return ColorTransform(keep, keep, keep, 1, ((rgb >> 16) & 0xFF) * amount, ((rgb >> 8) & 0xFF) * amount,
                          (rgb & 0xFF) * amount, 0);
}

bool ColorTransform::operator==(const ColorTransform& o) const {
    return redMultiplier == o.redMultiplier && greenMultiplier == o.greenMultiplier &&
           blueMultiplier == o.blueMultiplier && alphaMultiplier == o.alphaMultiplier &&
           redOffset == o.redOffset && greenOffset == o.greenOffset && blueOffset == o.blueOffset &&
           alphaOffset == o.alphaOffset;
}

}  // namespace pf
