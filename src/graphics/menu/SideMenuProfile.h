#pragma once

#include <string>

#include "graphics/menu/SideMenu.h"

namespace zt {

/// The signed-in user's own menu: the user's nick and picture with the VIP
/// frame above a list that leads to a new picture, the profile editing, the
/// ranking page of the site and sign-out (not while a table is open).
class SideMenuProfile : public SideMenu {
  public:
    static constexpr const char* RANKING_LINK = "MobileLoginHandler.getGameScoreReportLink";
    static constexpr int HOUR_MS = 60 * 60 * 1000;

    SideMenuProfile();
    std::string typeName() const override { return "SideMenuProfile"; }
    /// The game whose ranking page the ranking row asks for: the selected one, or "APP" with none
    /// selected and on the home screen.
    static std::string rankingGame();
};

}  // namespace zt
