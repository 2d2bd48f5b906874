#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/value/ByteArray.h"

namespace zt {

/// The device's image encoder: makes a JPEG asynchronously and reports the
/// bytes (possibly none) or an error later, on the UI thread.
class AsyncImageEncoder {
  public:
    using Done = std::function<void(pf::ByteArrayPtr data)>;
    using Failed = std::function<void(const std::string& error)>;

    virtual ~AsyncImageEncoder() = default;
    /// Starts encoding at a quality between 0 and 1; false when it did not start.
    virtual bool encodeJPEG(std::shared_ptr<pf::BitmapData> bitmap, double quality, Done onComplete,
                            Failed onError) = 0;
};

}  // namespace zt
