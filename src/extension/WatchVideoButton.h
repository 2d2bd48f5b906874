#pragma once

namespace zt {

/// What the advert service needs of the floating rewarded-video button:
/// the purpose of the next video, set by the screen that asked for it, and
/// the button's own crediting. The rewards screens derive their button
/// from it.
class WatchVideoButton {
  public:
    virtual ~WatchVideoButton() = default;

    bool isChoosePhotoVideo = false;
    bool isLoadGameReward = false;
    bool isSubscriptionReward = false;
    int rankeadaProPlayGame = 0;
    bool isTreinoPremiado = false;
    /// The next video swaps the mission chosen on the open missions screen.
    bool isMissionReplace = false;
    /// The next video grants more training matches to a user who is not signed in.
    bool isNeedLoginToPlay = false;

    /// The coin value forced for the next rewarded video; 0 for none.
    static double forceNextRewardValue;

    /// A rewarded video became ready.
    virtual void onAdPlayable() = 0;
    /// A video was watched: credit the reward (or the button's own purpose).
    virtual void onVideoWatched(double reward, bool fromRewardedInterstitial = false) = 0;
    /// Shows or hides the button (a video going on screen hides it).
    virtual void setVisible(bool) {}

    /// Forgets every pending purpose, so that a video asked for to pay coins is not taken by a purpose
    /// that an earlier request left.
    void clearPurposes();
};

}  // namespace zt
