#pragma once

#include <string>

#include "graphics/menu/SideMenu.h"

namespace zt {

/// The coins panel of the lobby: the balance and the VIP status above a
/// list with the rewarded video.
class SideMenuCredits : public SideMenu {
  public:
    SideMenuCredits();
    std::string typeName() const override { return "SideMenuCredits"; }

    /// The balance, grouped in the user's locale; "..." for -1 (no balance known).
    void updateUserCoins(double balance);
    /// The VIP badge and status line from the user record.
    void updateUserPassport();
};

}  // namespace zt
