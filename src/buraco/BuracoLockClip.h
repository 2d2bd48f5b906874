#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// "tranca_lock": the padlock over a pile that a three locks. Frames 1-7 close its shackle,
/// frames 8-14 open it again.
class BuracoLockClip {
  public:
    static constexpr int FRAMES = 14;
    static pf::MovieClipPtr make();
};

}  // namespace zt
