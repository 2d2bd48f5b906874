#pragma once

#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace zt {

/// The waiting overlay as the table drives it while its seats fill. No table opens
/// one (a waiting table shows its logo and waiting line); when one is set in the
/// table's bots part (TableBots::matchmakingScreen), the table passes its seats, tags,
/// stake level, language and adverts on through these operations.
class MatchmakingOverlay {
  public:
    virtual ~MatchmakingOverlay() = default;
    virtual void initTips(const std::vector<std::string>& hashtags) = 0;
    virtual void enterPlayer(const std::string& pos, const std::string& alias) = 0;
    virtual void removePlayer(const std::string& pos) = 0;
    virtual void updatePlayersForRevanche() = 0;
    virtual void setTableType(const std::string& tableType) = 0;
    virtual void translateAll() = 0;
    virtual void addAds() = 0;
    /// Places the table's fill-with-bots button on the overlay for its layout.
    virtual void showBotsButton(const pf::DisplayObjectPtr& botsButton) = 0;
};

}  // namespace zt
