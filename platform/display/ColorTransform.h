#pragma once

#include <cstdint>

namespace pf {

/// Colour adjustment of a display object: each channel becomes
/// channel × multiplier + offset (offsets in 0..255 units), as the runtime does.
class ColorTransform {
  public:
    ColorTransform() = default;
    ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0,
                   double ao = 0)
        : redMultiplier(rm),
          greenMultiplier(gm),
          blueMultiplier(bm),
          alphaMultiplier(am),
          redOffset(ro),
          greenOffset(go),
          blueOffset(bo),
          alphaOffset(ao) {}

    /// The RGB colour of the offsets; setting it makes every pixel that colour.
    uint32_t color() const;
    void setColor(uint32_t rgb);
    /// Applies t after this transform (this = t applied to the result of this).
    void concat(const ColorTransform& t);
    /// The transform of a child whose own transform is `child` inside this one.
    ColorTransform then(const ColorTransform& child) const;
    bool isIdentity() const;
    /// Only the alpha multiplier differs from the identity.
    bool isAlphaOnly() const;
    /// Transforms an unpremultiplied 0xAARRGGBB colour.
    uint32_t apply(uint32_t argb) const;
    /// Transforms a colour with components in 0..1.
    void apply(double& r, double& g, double& b, double& a) const;

    /// A tint towards rgb by amount (0: none, 1: the flat colour).
    static ColorTransform tint(uint32_t rgb, double amount = 1);
    /// The colour component pair for a tinted brightness or a fade.
    static ColorTransform alphaOnly(double alpha) { return ColorTransform(1, 1, 1, alpha); }

    bool operator==(const ColorTransform& o) const;
    bool operator!=(const ColorTransform& o) const { return !(*this == o); }

    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;
};

}  // namespace pf
