#pragma once

namespace pf {
class DisplayObject;
}

namespace zt {

/// What the screen stack asks of a side menu of the top menu (home,
/// profile or coins): whether it shows, toggling it, and the rules and
/// search screens the home menu may have opened.
class ScreenSideMenu {
  public:
    virtual ~ScreenSideMenu() = default;
    /// Slides the menu in, or out when it is open (closing unregisters it).
    virtual void openMenu() = 0;
    virtual bool isOpen() const = 0;
    /// On the display list and visible.
    virtual bool onDisplay() const = 0;
    /// The menu's clip, for hiding it from screenshots; null when it has none.
    virtual pf::DisplayObject* display() { return nullptr; }
    /// Closes the game-rules screen opened from the menu; false when none is open.
    virtual bool closeGameRulesScreen() { return false; }
    /// Closes the search screen opened from the menu; false when none is open.
    virtual bool closeSearchScreen() { return false; }
};

}  // namespace zt
