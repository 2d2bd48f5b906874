#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The rewarded-video button of a lobby screen: a clip with the frames
/// "jogar_portrait" (2) and "jogar_landscape" (21) and the reward in its
/// texts `txt1` to `txt4`. It shows only for a signed-in user while a video
/// is ready.
class RewardBtn {
  public:
    static constexpr int PORTRAIT_FRAME = 2;
    static constexpr int LANDSCAPE_FRAME = 21;

    /// The button's clip ("rewardVideo"), hidden.
    static pf::MovieClipPtr clip();
    /// Shows the button at the orientation's frame with the coins of one video when a user is signed
    /// in and a video is ready, else hides it; true when it shows.
    static bool setRewardCoins(pf::MovieClip& button, int coins, int landscapeFrame, int portraitFrame);
};

}  // namespace zt
