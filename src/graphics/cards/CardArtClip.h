#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

/// A library clip whose frames are drawn by code when they are shown: each
/// time the playhead enters a frame the painter redraws the clip's own
/// graphics (and any helper children it keeps), so a clip with hundreds of
/// frames costs one drawing at a time. The clip stands still on frame 1.
class CardArtClip : public pf::MovieClip {
  public:
    using Painter = std::function<void(CardArtClip& clip, int frame)>;

    CardArtClip(int totalFrames, const std::vector<pf::FrameLabel>& labels, Painter painter);
    std::string typeName() const override { return "MovieClip"; }

    /// The label placed exactly on the frame; "" when none.
    std::string labelOf(int frame) const;

  private:
    void paint();

    Painter painter_;
};

using CardArtClipPtr = std::shared_ptr<CardArtClip>;

}  // namespace zt
