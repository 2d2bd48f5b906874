#pragma once

#include <memory>
#include <string>

#include "extension/WatchVideoButton.h"
#include "graphics/screen/RewardVideoButton.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Owner.h"

namespace pf {
class Event;
class MouseEvent;
}  // namespace pf

namespace zt {

class AnimationPlayer;

/// The one floating free-coins button over the lobby screens: it offers a rewarded video while one
/// is ready and the day's limit allows it, closes itself after a countdown, can be dragged and
/// snoozed, and turns a finished video into the server's coin credit or the purpose the asking
/// screen noted beforehand.
class WatchVideo : public WatchVideoButton,
                   public RewardVideoButton,
                   public std::enable_shared_from_this<WatchVideo> {
  public:
    static constexpr const char* DONT_SHOW = "dontShowWatchVideo";
    static constexpr const char* DONT_SHOW_UNTIL = "dontShowWatchVideoUntil";
    static constexpr const char* AD_VIEWED = "MobileLoginHandler.onAdViwed";
    /// The old design stays away this long after a close, on the wall clock.
    static constexpr double OLD_CLOSE_PAUSE_MS = 60000;
    /// A click this far from its press, or nearer, in each direction, is a tap.
    static constexpr double TAP_SLOP = 4;

    /// Builds the one button, puts it where every screen finds it and answers it; a failure to
    /// build it is thrown to the caller.
    static std::shared_ptr<WatchVideo> install();

    WatchVideo();
    ~WatchVideo() override;

    // --- the screens' side
    bool visible() const override;
    void setVisible(bool v) override;
    bool isLoadGameReward() const override { return WatchVideoButton::isLoadGameReward; }
    void setLoadGameReward(bool v) override { WatchVideoButton::isLoadGameReward = v; }
    void checkIfCanShow() override;
    void closeWatch() override { closeWatch(false); }
    void moveToTop() override;
    void forgetPurposes() override { clearPurposes(); }

    // --- the advert service's side
    void onAdPlayable() override;
    void onVideoWatched(double reward, bool fromRewardedInterstitial = false) override;

    /// Plays a video for the button (the earn-more dialog's yes); ends any snooze.
    void onPlayVideo();
    /// Hides the button and stamps the close; a tap also takes it off the stage.
    void closeWatch(bool fromTap);
    /// The close control: snoozes the new design, asks first in the old one.
    void onCloseControl();
    /// Snoozes the button for the delay of the user's kind, on the wall clock.
    void snooze();

    /// The new design (frame 1 or 3) or the old one (frame 2).
    bool newDesign() const;
    /// The snooze's end in wall-clock ms, or 0 when none is stored.
    static double snoozeEnd();

    pf::MovieClipPtr wbtn;
    /// Wall-clock ms of the last close.
    double closeTime = 0;

  private:
    void build();
    void applyDesign();
    void place();
    bool mayShow() const;
    void showWithCountdown();
    void stopCountdown();
    void creditCoins(double reward);
    void onCoinsCredited(double coins);
    void onPress(pf::MouseEvent& e);
    void onRelease();
    void onClick(pf::MouseEvent& e);
    static double wallNow();

    std::shared_ptr<AnimationPlayer> countdown_;
    pf::TaskHandle fadeTask_;
    double pressX_ = -1, pressY_ = -1;
    /// Bumped at every show, so a late limit answer only hides the showing it was asked for.
    int showing_ = 0;
    bool designApplied_ = false;
    pf::Owner owner_;
};

}  // namespace zt
