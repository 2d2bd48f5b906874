#pragma once

#include "platform/value/ByteArray.h"

namespace pf {
class Stage;
}

namespace zt {

/// A picture of the whole stage for sharing: drawn at a scale on an opaque black background and
/// encoded as PNG.
class StagePicture {
  public:
    static pf::ByteArray png(pf::Stage& stage, double scale);
};

}  // namespace zt
