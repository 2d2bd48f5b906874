#pragma once

#include <memory>

#include "graphics/screen/ScreenSideMenu.h"
#include "platform/display/DisplayObject.h"

namespace zt {

/// What a screen asks of its lobby top bar.
class ScreenTopMenu {
  public:
    virtual ~ScreenTopMenu() = default;
    /// The bar's clip, for fitting and for the screenshot's hiding of the home menu.
    virtual pf::DisplayObject* display() = 0;
    /// Fetches the balance (not forced) and counts the coin counter to it.
    virtual void updateCoins() = 0;
    virtual bool menuIsOpen() const = 0;
    /// Takes the three side menus off and clears them.
    virtual void closeAllMenus() = 0;
    /// Opens a new profile side menu over the active screen.
    virtual void openMenuPerfil(bool slideAnimationEnabled = true) = 0;
    /// Registers with the active screen and draws the bar for the current user.
    virtual void checkifIsLogedin() {}
    virtual std::shared_ptr<ScreenSideMenu> sideMenuHome() const { return nullptr; }
    virtual std::shared_ptr<ScreenSideMenu> sideMenuProfile() const { return nullptr; }
    virtual std::shared_ptr<ScreenSideMenu> sideMenuCredits() const { return nullptr; }
};

}  // namespace zt
