#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Rectangle.h"

namespace pf {

class BitmapData;

/// JPEG through libjpeg-turbo. Damaged data answers null with a log line.
class JPEGCodec {
  public:
    static bool isJPEG(const uint8_t* data, size_t size);
    /// quality 1..100; transparent pixels are flattened onto white.
    static std::vector<uint8_t> encode(const BitmapData& bitmap, const Rectangle& rect, int quality);
    static std::shared_ptr<BitmapData> decode(const uint8_t* data, size_t size);
};

}  // namespace pf
