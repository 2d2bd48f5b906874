#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The messaging screen's library symbols, drawn in code: the screen
/// ("FalatrixScreen": list views on frames 1, 3 and 5, the conversation on 2,
/// 4 and 6, and 7 for a tall stage with side bars; portrait, landscape, tall
/// portrait), its rows ("FalatrixFriendMessage", "FalatrixFriendNoMessage";
/// frame 1 portrait, 2 landscape), the day bar ("ChatDay") and the sent
/// friend request ("AddedFriendAlert").
class FalatrixClips {
  public:
    FalatrixClips() = delete;
    static void registerAll();

    /// The design height of a tall portrait stage's frames.
    static constexpr double TALL_H = 1312;
    /// How much taller than that the stage is now (0 unless a tall portrait stage is taller still): the
    /// conversation area grows by it, so the message bar stays at the foot of the screen.
    static double tallExtra();

    static pf::MovieClipPtr screen();
    static pf::MovieClipPtr friendMessage();
    static pf::MovieClipPtr friendNoMessage();
    static pf::MovieClipPtr chatDay();
    static pf::MovieClipPtr addedFriendAlert();
};

}  // namespace zt
