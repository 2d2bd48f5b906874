#include "graphics/util/PassCountedLoop.h"

namespace zt {

PassCountedLoop::PassCountedLoop(int countFrame, int stopAtPass, bool stopWhenHidden)
    : countFrame_(countFrame), stopAtPass_(stopAtPass), stopWhenHidden_(stopWhenHidden) {}

void PassCountedLoop::start() {
    passes_ = 0;
    // The script goes on once the frames are drawn: a clip of fewer frames never counts.
    if (countFrame_ <= totalFrames()) addFrameScript(countFrame_, [this] { onCountFrame(); });
    gotoAndPlay(1);
}

void PassCountedLoop::onCountFrame() {
    ++passes_;
    if ((stopWhenHidden_ && !visible()) || passes_ >= stopAtPass_) stop();
}

}  // namespace zt
