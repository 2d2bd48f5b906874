/*
 * Declares the display object that shows a BitmapData. Since several bitmaps can share the data,
 * each one remembers the version it last saw and keeps its own tinted copy, which drawContent()
 * refreshes although it is const.
 */
#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace pf {

/// Shows a BitmapData (which several bitmaps may share).
class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(BitmapDataPtr data = nullptr, std::string pixelSnapping = "auto", bool smoothing = false);
    std::string typeName() const override { return "Bitmap"; }

    const BitmapDataPtr& bitmapData() const { return data_; }
    void setBitmapData(BitmapDataPtr data);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v);
    const std::string& pixelSnapping() const { return pixelSnapping_; }
    void setPixelSnapping(std::string v) { pixelSnapping_ = std::move(v); }

    Rectangle contentBounds() const override;
    void drawContent(const RenderContext& ctx) const override;
    // The cast is unchecked, so the caller must pass another Bitmap. Data is compared by pointer:
    // equal pixels in two BitmapData objects count as different.
    bool drawsLike(const DisplayObject& other) const override {
        const auto& b = static_cast<const Bitmap&>(other);
        return data_ == b.data_ && smoothing_ == b.smoothing_ && pixelSnapping_ == b.pixelSnapping_;
    }
    void syncBeforeRender() override;

  private:
    BitmapDataPtr data_;
    std::string pixelSnapping_;
    bool smoothing_;
    // 0 stands for no data, as versions start at 1.
    uint64_t seenVersion_ = 0;
    // A colour-transformed copy, kept while the pixels and the transform stay the same.
    mutable BitmapDataPtr tinted_;
    // Together with tintedWith_ this is the key of tinted_, and means nothing while tinted_ is
    // null.
    mutable uint64_t tintedVersion_ = 0;
    mutable ColorTransform tintedWith_;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace pf
