/*
 * Resets what the next rewarded video is for.
 */
#include "extension/WatchVideoButton.h"

namespace zt {

double WatchVideoButton::forceNextRewardValue = 0;

void WatchVideoButton::clearPurposes() {
    isChoosePhotoVideo = false;
    isLoadGameReward = false;
    isSubscriptionReward = false;
    rankeadaProPlayGame = 0;
    isTreinoPremiado = false;
    isMissionReplace = false;
    isNeedLoginToPlay = false;
    // Static, so clearing it through one button clears it for all buttons.
    forceNextRewardValue = 0;
}

}  // namespace zt
