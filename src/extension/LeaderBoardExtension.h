#pragma once

namespace zt {

/// The coin leaderboard: the do-nothing base.
class LeaderBoardExtension {
  public:
    virtual ~LeaderBoardExtension() = default;
    virtual bool isSupported();
    virtual void submitScore(long long score);
    virtual void showLeaderboard();
    /// The locator has put another wrapper in this one's place. The object stays valid for
    /// whoever still holds it, but lets go of the native services' events, so that only the
    /// wrapper in the slot answers them.
    virtual void retire() {}
};

}  // namespace zt
