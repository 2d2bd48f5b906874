/*
 * Draws the stage into an opaque bitmap at the given scale and returns it as PNG bytes.
 */
#include "graphics/util/StagePicture.h"

#include <algorithm>
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"

namespace zt {

pf::ByteArray StagePicture::png(pf::Stage& stage, double scale) {
    // Fractions are cut off, and at least one pixel remains: 1137 at 0.5 gives 568.
    const int w = std::max(1, static_cast<int>(stage.stageWidth() * scale));
    const int h = std::max(1, static_cast<int>(stage.stageHeight() * scale));
    auto picture = std::make_shared<pf::BitmapData>(w, h, false, 0xFF000000);
    picture->draw(stage, pf::Matrix(scale, 0, 0, scale, 0, 0));
    return picture->encode(pf::Rectangle(0, 0, w, h), "png");
}

}  // namespace zt
