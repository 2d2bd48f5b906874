#pragma once

#include "graphics/util/AsyncImageEncoder.h"
#include "platform/loop/Owner.h"

namespace zt {

/// The desktop's stand-in for the device's image encoder: the bitmap is
/// encoded on a later turn of the loop, so the caller's step ends first.
class PostedJPEGEncoder : public AsyncImageEncoder {
  public:
    bool encodeJPEG(std::shared_ptr<pf::BitmapData> bitmap, double quality, Done onComplete,
                    Failed onError) override;

  private:
    pf::Owner owner_;
};

}  // namespace zt
