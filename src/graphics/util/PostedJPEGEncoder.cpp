/*
 * Encodes a bitmap as JPEG in a step posted to the event loop and reports through one of two
 * callbacks.
 */
#include "graphics/util/PostedJPEGEncoder.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/EventLoop.h"

namespace zt {

bool PostedJPEGEncoder::encodeJPEG(std::shared_ptr<pf::BitmapData> bitmap, double quality, Done onComplete,
                                   Failed onError) {
    auto* loop = pf::EventLoop::currentOrNull();
    // False means nothing was posted, so neither callback will run.
    if (!loop || !bitmap) return false;
    // Turns a fraction into a percentage: 0.8 gives 80, 0 gives 1 and 1.5 gives 100.
    const int q = std::clamp(static_cast<int>(std::lround(quality * 100)), 1, 100);
    loop->post(
        [bitmap, q, onComplete = std::move(onComplete), onError = std::move(onError)] {
            auto bytes = std::make_shared<pf::ByteArray>(bitmap->encode(bitmap->rect(), "jpeg", q));
            if (bytes->length() == 0) {
                if (onError) onError("JPEG encoding failed");
                return;
            }
            if (onComplete) onComplete(bytes);
        },
        owner_);
    return true;
}

}  // namespace zt
