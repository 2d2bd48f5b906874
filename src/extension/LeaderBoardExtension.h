#pragma once

namespace zt {

/// The coin leaderboard: the do-nothing base.
class LeaderBoardExtension {
  public:
    virtual ~LeaderBoardExtension() = default;
    virtual bool isSupported();
    virtual void submitScore(long long score);
    virtual void showLeaderboard();
};

}  // namespace zt
