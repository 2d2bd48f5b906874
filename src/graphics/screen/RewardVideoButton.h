#pragma once

namespace zt {

/// The floating rewarded-video button that all screens share.
class RewardVideoButton {
  public:
    virtual ~RewardVideoButton() = default;
    virtual bool visible() const = 0;
    virtual void setVisible(bool v) = 0;
    /// The user watched a video to continue a saved game.
    virtual bool isLoadGameReward() const = 0;
    virtual void setLoadGameReward(bool v) = 0;
    /// Decides again whether the button shows.
    virtual void checkIfCanShow() = 0;
    /// Hides it, stamps its close time and closes an open two-choice dialog.
    virtual void closeWatch() = 0;
    /// Brings the button to the top of the stage.
    virtual void moveToTop() = 0;
    /// Forgets the purposes noted for a video: a coins placement asks for none.
    virtual void forgetPurposes() {}
    /// A rewarded video became ready.
    virtual void onAdPlayable() {}
};

}  // namespace zt
