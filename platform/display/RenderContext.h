#pragma once

#include <cairo.h>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"

namespace pf {

class Stage;

/// What a display object needs to draw its own content: the Cairo context,
/// the transform from its local space to device pixels and the colour
/// transform it inherits.
struct RenderContext {
    cairo_t* cr = nullptr;
    Matrix matrix;
    ColorTransform color;
    /// The stage whose frame is drawn, or null (drawing into a bitmap).
    const Stage* stage = nullptr;
    bool smoothing = true;
    /// Drawing into a kept picture, which keeps the pixels itself: costly drawings keep no raster.
    bool intoPicture = false;

    /// Sets the Cairo matrix to this context's matrix.
    void applyMatrix() const {
        cairo_matrix_t m;
        cairo_matrix_init(&m, matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty);
        cairo_set_matrix(cr, &m);
    }
    /// Sets the source to an RGB colour with alpha, through the colour transform.
    void setSourceColor(uint32_t rgb, double alpha) const {
        double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
        double a = alpha;
        color.apply(r, g, b, a);
        cairo_set_source_rgba(cr, r, g, b, a);
    }
};

}  // namespace pf
