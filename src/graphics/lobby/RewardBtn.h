#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The rewarded-video button of a lobby screen: a clip with the frames
/// "jogar_portrait" (2) and "jogar_landscape" (21) and the reward in its
/// texts `txt1` to `txt4`. It shows only for a signed-in user while a video
/// is ready. The newer art (remote flag "NEW_REWARD_BUTTON") stands on
/// frames 10 to 12 (portrait) and 24 and 25 (landscape), its reward in the
/// texts `value0` to `value3` of `viewCoinsMc`.
class RewardBtn {
  public:
    static constexpr int PORTRAIT_FRAME = 2;
    static constexpr int LANDSCAPE_FRAME = 21;
    static constexpr int LAST_FRAME = 25;

    /// The newer art's frame for a frame of the older art (a frame without a counterpart is kept).
    static int newArtFrame(int frame);

    /// The button's clip ("rewardVideo"), hidden.
    static pf::MovieClipPtr clip();
    /// Shows the button at the orientation's frame with the coins of one video when a user is signed
    /// in and a video is ready, else hides it; true when it shows.
    static bool setRewardCoins(pf::MovieClip& button, int coinsReward, int landScapeFrame, int portraitFrame);
};

}  // namespace zt
