#pragma once

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

/// The looping pictures of the Buraco family tutorial's steps: small scenes of
/// cards that play over and over, counting each pass on their last frame, and
/// rest there after a fixed number of passes (two start each later pass at a
/// later frame). Each is drawn in a box of WIDTH × HEIGHT from its top left.
class BuracoTutorialPictures {
  public:
    static constexpr double WIDTH = 180;
    static constexpr double HEIGHT = 110;

    /// How a picture loops.
    struct Loop {
        std::string symbol;
        int lastFrame;     // the frame where a pass is counted
        int passes;        // it rests on its last frame after so many
        int restartFrame;  // where each pass after the first starts
    };
    static const std::vector<Loop>& loops();
    /// The picture a step shows (by its logic frame); "" for a step without one.
    static std::string symbolOfStep(int logicFrame);
    /// Registers the pictures' symbols (idempotent).
    static void registerAll();
    /// A new picture; null for a symbol of no picture.
    static pf::MovieClipPtr picture(const std::string& symbol);
};

}  // namespace zt
