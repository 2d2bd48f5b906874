#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The breaking glass over the table when the other team plays the zap: the
/// cracks spread from the middle of the landscape design area (1137 × 640,
/// origin at the top left) over frames 1 to 5; frames 6 to 8 let the shards
/// fall. On reaching frame 5 the clip stops there and sends STOP, a plain
/// event, to its listeners; it shows that frame until it is taken away. The
/// table makes one and restarts it (gotoAndPlay(1)) for every break.
class GlassBreakMovie : public pf::MovieClip {
  public:
    static constexpr const char* SYMBOL = "GlassBreakMovie";
    /// The end signal.
    static constexpr const char* STOP = "stop";
    /// The frame the clip stops on.
    static constexpr int STOP_FRAME = 5;
    static constexpr int FRAMES = 8;

    GlassBreakMovie();
    std::string typeName() const override { return SYMBOL; }
};

}  // namespace zt
