#pragma once

#include "extension/LeaderBoardExtension.h"
#include "platform/loop/Owner.h"

namespace zt {

/// The coin leaderboard of the edition's game-services project.
class NatixLeaderBoardExtension : public LeaderBoardExtension {
  public:
    NatixLeaderBoardExtension();
    bool isSupported() override;
    void submitScore(long long score) override;
    void showLeaderboard() override;
    void retire() override { owner_.cancelAll(); }

  private:
    pf::Owner owner_;
};

}  // namespace zt
