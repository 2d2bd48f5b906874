#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Rectangle.h"

namespace pf {

class BitmapData;

/// PNG through libpng. Decoding refuses images over the bitmap size limit
/// and answers null for damaged data, with a log line.
class PNGCodec {
  public:
    static bool isPNG(const uint8_t* data, size_t size);
    static std::vector<uint8_t> encode(const BitmapData& bitmap, const Rectangle& rect);
    static std::shared_ptr<BitmapData> decode(const uint8_t* data, size_t size);
};

}  // namespace pf
