#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/screen/ScreenSideMenu.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/value/Value.h"

namespace zt {

class DragableObject;
class Screen;

/// What the three side menus of the top bar share: the panel that slides
/// in from the right edge over the active screen (background `bg`, the
/// transparent `overlay` that closes it, the header `topo` with its close
/// button and the tabs to the other two menus, and the list of rows in
/// `sc`), the toggle with its slide, and its registration on the active
/// screen while it is open.
class SideMenu : public pf::MovieClip, public ScreenSideMenu {
  public:
    enum class Kind { Home, Profile, Credits };
    static constexpr double SLIDE_SECONDS = 0.3;
    /// The home list area's height on a tall portrait phone.
    static constexpr double TALL_LIST_HEIGHT = 1386;
    static constexpr double REMOVE_DELAY = 0.5;

    ~SideMenu() override;

    /// Toggles the menu: slides it in when closed, out when open (or jumps, without the slide).
    void openMenu() override { toggle(true); }
    virtual void toggle(bool slideAnimationEnabled);
    bool isOpen() const override { return open; }
    bool onDisplay() const override;
    pf::DisplayObject* display() override { return this; }
    /// Hides it, takes it off its parent and clears the references to it at once.
    void removeNow();
    Kind kind() const { return kind_; }
    /// Built for the lying stage (its look is laid out once, when it is made).
    bool builtLandscape() const { return landscape_; }
    /// The row of the label key, or null.
    pf::MovieClipPtr row(const std::string& labelKey) const;
    /// The label keys of the rows, in order.
    const std::vector<std::string>& rowKeys() const { return rowKeys_; }
    /// The panel's width on the stage: the slide distance.
    double slideDistance() const;

    bool open = false;
    bool animating = false;
    /// The top bar's hook: the menu has gone (closed or switched away).
    std::function<void(SideMenu&)> onGone;
    /// The top bar's hook: the header's tab to another menu was tapped.
    std::function<void(Kind)> onSwitch;

  protected:
    SideMenu(Kind kind, const std::string& headerFrame);
    /// Appends a row with its icon frame and label (the message of the key, upper case).
    pf::MovieClipPtr addRow(const std::string& labelKey, const std::string& icon, std::function<void()> tap);
    /// Appends a clip of its own (not a row of the library) as the next entry, in a row's height.
    void addEntry(const std::string& name, const pf::DisplayObjectPtr& clip, std::function<void()> tap);
    /// Asks the server (through its cached get) for the address of a page of the platform's site and
    /// opens it in the in-app web view, closing one already open. Only a web address opens: any other
    /// answer is logged and opens nothing.
    static void openServerPage(const std::string& method, const std::vector<pf::Value>& args, int cacheMs,
                               std::function<std::string(const std::string&)> address = nullptr);
    /// The sign-out question ("sideMenuDisconnectText", no / yes); yes signs out through the active screen.
    static void askSignOut();
    /// The version row and the list's measures; the last step of a menu's building.
    void finishRows();
    /// A row's label takes a taller box when it runs to two lines.
    void fitLabel(pf::TextField& label) const;
    /// The header's card: its title text (`cardTxt` of its `cardTxt`).
    void setCardText(const std::string& text);
    pf::SpritePtr topo() const { return topo_; }
    pf::MovieClipPtr card() const { return card_; }
    /// A picture holder `avatar` with `avatarImage` inside a clip of the frames "vip" and "noVip"
    /// (a gold ring for VIP), showing the signed-in user's picture.
    static pf::MovieClipPtr userPicture(const std::string& name, double size);

  public:
    /// The header's look: "home" or "notLogged", "profile", "credits".
    const std::string& topoFrame() const { return topoFrame_; }

  protected:
    pf::SpritePtr panelChild(const std::string& name) const;
    /// The y where the list begins under the menu's own block.
    void setListTop(double y);
    virtual void beforeToggle(bool opening) { (void)opening; }
    /// In landscape the banner stays hidden while the menu closes (the home menu's chat row).
    virtual bool keepsBannerHidden() const { return false; }

    bool landscape_ = false;
    double height_ = 0;
    /// The list's scrolling bounds (its window for the drag), in design units.
    double boundsH_ = 0;
    /// Where the scroll indicator's track begins in the panel; below 0, at the list's top.
    double scrollTrack_ = -1;
    /// The rows' height against the art's: the home menu's list on a tall phone stretches and its
    /// rows shrink.
    double rowScale_ = 1;

  private:
    void buildTabs(const std::string& headerFrame);
    void registerOn(Screen& screen, bool set);
    /// The header's tab to another menu: the card plays from its frame, the switch follows.
    void switchTo(Kind to);
    /// Puts an entry under the ones before it, one row's height each, taking taps.
    void stack(const std::string& key, const pf::MovieClipPtr& entry, std::function<void()> tap);
    /// Places the indicator from the list's position (at the start of a drag).
    void updateScroll();
    double trackTop() const;

    Kind kind_;
    std::weak_ptr<Screen> host_;
    pf::SpritePtr topo_;
    std::string topoFrame_;
    pf::MovieClipPtr card_;
    pf::SpritePtr list_;
    std::unique_ptr<DragableObject> drag_;
    std::vector<std::string> rowKeys_;
    std::vector<pf::MovieClipPtr> rows_;
    double rowsY_ = 0;
    double listTop_ = 0;
    double dragTotalHeight_ = 0;
    double bgHeight_ = 0;
};

}  // namespace zt
