#pragma once

#include <string>

#include "graphics/menu/SideMenu.h"

namespace zt {

/// The signed-in user's own menu: the user's nick and picture with the VIP
/// frame above a list that leads to the profile editing and to sign-out.
class SideMenuProfile : public SideMenu {
  public:
    SideMenuProfile();
    std::string typeName() const override { return "SideMenuProfile"; }
};

}  // namespace zt
