/*
 * Delays painting a picture until its data or its drawing is asked for, then keeps the resulting
 * bitmap.
 */
#include "graphics/chat/ChatSnapshot.h"

#include <algorithm>

namespace zt {

using namespace pf;

// Sizes below 1 are raised to 1.
ChatSnapshot::ChatSnapshot(Draw draw, int width, int height)
    : draw_(std::move(draw)), width_(std::max(1, width)), height_(std::max(1, height)) {}

const BitmapDataPtr& ChatSnapshot::bitmapData() const {
    if (!shown_) {
        auto data = BitmapData::create(width_, height_, true, 0x00000000);
        if (draw_) draw_(*data);
        // What the picture was drawn from is no longer needed.
        draw_ = nullptr;
        // From here on shown_ marks the picture as done, so draw_ is not needed again.
        shown_ = std::make_shared<Bitmap>(data, "auto", true);
    }
    return shown_->bitmapData();
}

Rectangle ChatSnapshot::contentBounds() const {
    return {0, 0, static_cast<double>(width_), static_cast<double>(height_)};
}

void ChatSnapshot::drawContent(const RenderContext& ctx) const {
    // Called for its effect: it makes sure shown_ exists.
    bitmapData();
    shown_->drawContent(ctx);
}

}  // namespace zt
