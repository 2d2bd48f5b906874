#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graphics/menu/SideMenu.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"
#include "platform/tween/Tween.h"
#include "platform/value/Value.h"

namespace zt {

class ComboBox;
class SideMenuHome;
class SideMenuProfile;
class SideMenuCredits;

/// The top bar of the lobby screens: the brand logo, a back button, the
/// coin balance counting to each new one, the user's picture with the count
/// of notifications, the button of the home side menu and, for a visitor,
/// the enter button. It opens the three side menus and holds each while it
/// is on screen; six quick presses on the logo lead to the staff password.
class TopMenu : public pf::MovieClip, public ScreenTopMenu {
  public:
    static constexpr double BAR_H_PORTRAIT = 72;
    static constexpr double BAR_H_LANDSCAPE = 56;
    /// What the counter reads while the coin service gives no balance.
    static constexpr const char* NO_BALANCE = "...";

    /// Made and laid out for the active screen (the constructor itself runs no hook).
    static std::shared_ptr<TopMenu> create();
    TopMenu();
    ~TopMenu() override;
    std::string typeName() const override { return "TopMenu"; }

    /// Puts the host's bar on top of it: made the first time, re-laid (orientation, user, coins) after.
    static void placeOn(pf::DisplayObjectContainer& host, std::shared_ptr<TopMenu>& bar);
    void init();
    void reinit() { init(); }
    /// Registers with the active screen and draws the bar for the current user.
    void checkifIsLogedin() override;
    /// Asks for the balance, one up to 60 s old allowed.
    void updateCoins() override;
    /// Shows a balance (-1 for none): counted to while the bar is on view, else set at once.
    void onGotUserCoins(const pf::Value& value);
    void onGotNotifications(const pf::Value& list);
    bool menuIsOpen() const override;
    void closeAllMenus() override;
    void openMenuPerfil(bool slideAnimationEnabled = true) override;
    void openMenuCredits(bool slideAnimationEnabled = true);
    void openMenuConfigurations(bool slideAnimationEnabled = true);
    /// The taps on the counter, on the profile button and on the menu button (the event may be none):
    /// each opens its side menu with the slide.
    void onCredits(pf::Event* e = nullptr);
    void onPerfil(pf::Event* e = nullptr);
    void onMenu(pf::Event* e = nullptr);
    void switchToCredits();
    void switchToProfile();
    void switchToHome();
    /// The bar's back button.
    void goBack();
    /// A press on the logo: six in a row, each within a second of the last, ask for the staff password.
    void onLogoClicked();

    // ------------------------------------------------------------ staff menu (TopMenuStaff.cpp)
    /// The staff list, on top of the stage; what the password dialog opens.
    void showCheat();
    /// An entry of the staff list, of the server list (its "N - name" label) and of the event list.
    void onItemSelected(const std::string& item);
    void onServerChoose(const std::string& label);
    void onEventChoose(const std::string& label);
    /// Stores the environment, server and event chosen and ends the app; they hold from its next start.
    void restartApp();
    /// The restart itself: every screen removed, the user signed out, the connection and its cache
    /// dropped, the staff choices stored for the next start, and the app ended.
    static void restartWithStaffChoices();
    /// The entries of the staff list, in order.
    static const std::vector<std::string>& staffEntries();
    /// The staff endpoints of the game servers (display name, address): the staff setting
    /// "staff_servers", entries "name|address" separated by ";".
    static std::vector<std::pair<std::string, std::string>> getServers();
    /// The seasonal events the staff may force; the first is none.
    static const std::vector<std::string>& getEvents();
    /// The open staff list, or of its server or event list (the one on top).
    std::shared_ptr<ComboBox> cb;
    std::shared_ptr<ComboBox> subList;
    pf::DisplayObject* display() override { return this; }
    std::shared_ptr<ScreenSideMenu> sideMenuHome() const override;
    std::shared_ptr<ScreenSideMenu> sideMenuProfile() const override;
    std::shared_ptr<ScreenSideMenu> sideMenuCredits() const override;
    std::shared_ptr<SideMenuHome> homeMenu() const { return home_; }
    std::shared_ptr<SideMenuProfile> profileMenu() const { return profile_; }
    std::shared_ptr<SideMenuCredits> creditsMenu() const { return credits_; }
    /// Lets go of the three side menus without closing them (the screen that shows them is leaving).
    void forgetSideMenus();
    /// Lets go of this side menu when the bar holds it, without closing it.
    void forgetSideMenu(const ScreenSideMenu& menu);

    /// The bar's height in the current orientation, or in the one given (design units).
    static double barHeight();
    static double barHeight(bool landscape) { return landscape ? BAR_H_LANDSCAPE : BAR_H_PORTRAIT; }
    /// The counter's text now.
    std::string coinsText() const;
    /// The badge's count text, "" when the badge is hidden.
    std::string notificationText() const;

    pf::MovieClipPtr top;
    /// The balance shown (-1: none, shown as "..."), the property the counting moves.
    double score = -1;
    /// No counting has run on this bar yet: the first is short and silent.
    bool firstLoad = true;
    bool hasPassport = false;
    int clickCount = 0;

    bool getNumber(std::string_view prop, double& out) const override;
    bool setNumber(std::string_view prop, double value) override;

  private:
    void buildBar(bool landscape);
    /// The look and logo frame for the seasonal event of the day, plain or VIP.
    void showLook(bool vip);
    void showScore();
    /// A list popup of the labels on top of the stage, each calling fn with its label.
    std::shared_ptr<ComboBox> staffList(const std::vector<std::string>& labels,
                                        void (TopMenu::*fn)(const std::string&));
    void closeStaffLists();
    void wire();
    /// Adds a new side menu to the active screen just beyond the right edge.
    void place(SideMenu& menu);
    void adopt(const std::shared_ptr<SideMenu>& menu);
    void forget(SideMenu& menu);

    std::shared_ptr<SideMenuHome> home_;
    std::shared_ptr<SideMenuProfile> profile_;
    std::shared_ptr<SideMenuCredits> credits_;
    std::shared_ptr<pf::Tween> scoreTween_;
    pf::Owner barOwner_;
    pf::Owner logoOwner_;
    bool builtLandscape_ = false;
};

}  // namespace zt
