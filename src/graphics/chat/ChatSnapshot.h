#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace zt {

/// A flat picture of one part of a chat bubble (its frame, its text, an emoji), of a size known when
/// the bubble is laid out but drawn from its source only when it is first shown: a history lays out
/// every line it receives and draws only those scrolled into view.
class ChatSnapshot : public pf::DisplayObject {
  public:
    /// `draw` paints the part into a picture of `width` by `height`; it runs once, on first need.
    using Draw = std::function<void(pf::BitmapData&)>;
    ChatSnapshot(Draw draw, int width, int height);
    std::string typeName() const override { return "ChatSnapshot"; }

    /// The picture, drawn now if it was not yet.
    const pf::BitmapDataPtr& bitmapData() const;
    /// Whether the picture has been drawn.
    bool drawn() const { return shown_ != nullptr; }
    int pictureWidth() const { return width_; }
    int pictureHeight() const { return height_; }

    pf::Rectangle contentBounds() const override;
    void drawContent(const pf::RenderContext& ctx) const override;

  private:
    mutable Draw draw_;
    int width_, height_;
    mutable std::shared_ptr<pf::Bitmap> shown_;
};

}  // namespace zt
