/*
 * Draws a shared BitmapData through Cairo and notices when its pixels change. syncBeforeRender()
 * compares version numbers and invalidates the object; drawContent() then paints the surface, or a
 * tinted copy when the colour transform touches more than alpha.
 */
#include "platform/display/Bitmap.h"

#include <algorithm>

#include "platform/display/RenderContext.h"

namespace pf {

Bitmap::Bitmap(BitmapDataPtr data, std::string pixelSnapping, bool smoothing)
    : data_(std::move(data)), pixelSnapping_(std::move(pixelSnapping)), smoothing_(smoothing) {
    if (data_) seenVersion_ = data_->version();
}

void Bitmap::setBitmapData(BitmapDataPtr data) {
    data_ = std::move(data);
    seenVersion_ = data_ ? data_->version() : 0;
    // The copy must go with the old data: versions count separately in each BitmapData, so the new
    // one could have the same number and let the stale copy pass as current.
    tinted_.reset();
    invalidate();
}

void Bitmap::setSmoothing(bool v) {
    if (v == smoothing_) return;
    smoothing_ = v;
    invalidate();
}

Rectangle Bitmap::contentBounds() const {
    if (!data_ || data_->disposed()) return {};
    return data_->rect();
}

void Bitmap::syncBeforeRender() {
    uint64_t v = data_ ? data_->version() : 0;
    if (v != seenVersion_) {
        seenVersion_ = v;
        invalidate();
    }
}

void Bitmap::drawContent(const RenderContext& ctx) const {
    if (!data_ || data_->disposed()) return;
    cairo_surface_t* src = data_->surface();
    // The offset is on a 0..255 scale and Cairo wants 0..1: multiplier 0.5 with offset 51 gives
    // 0.7.
    double alpha = std::clamp(ctx.color.alphaMultiplier + ctx.color.alphaOffset / 255, 0.0, 1.0);
    if (!ctx.color.isAlphaOnly()) {
        if (!tinted_ || tintedVersion_ != data_->version() || tintedWith_ != ctx.color) {
            tinted_ = data_->clone();
            ColorTransform ct = ctx.color;
            tinted_->colorTransform(tinted_->rect(), ct);
            tintedVersion_ = data_->version();
            tintedWith_ = ctx.color;
        }
        src = tinted_->surface();
        // The tinted copy already carries the alpha change, which would otherwise apply twice.
        alpha = 1;
    }
    if (alpha <= 0) return;
    cairo_t* cr = ctx.cr;
    cairo_save(cr);
    ctx.applyMatrix();
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             smoothing_ && ctx.smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, data_->width(), data_->height());
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace pf
