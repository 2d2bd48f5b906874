#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"
#include "platform/value/Value.h"

namespace zt {

class ComboBox;
class MenuTop;
class SideMenu;
class SideMenuHome;
class SideMenuProfile;
class TopProfileHeaderAchievements;
class TopProfileHeaderData;
class TopProfileHeaderStats;
class TopProfileHeaderTrophies;
class UserCredit;

/// The profile header of the portrait layouts: a bar with the back and menu buttons, the logo, the
/// coins, the user's picture and nick and the count of notifications, over the panels of its further
/// frames (2 the user panel). It lists the notifications in a drop-down box whose entries lead into
/// the app or to the site, opens the home and profile side menus and the older top menu, and closes
/// what it opened one step per back press. `TopProfileHeaderHoriz` is its landscape twin.
class TopProfileHeader : public pf::MovieClip {
  public:
    static constexpr int FRAME_BAR = 1;
    static constexpr int FRAME_USER = 2;
    static constexpr const char* LOGED_LINK = "MobileLoginHandler.getLogedLink";
    /// Entries of the header's own staff list, in order.
    static const std::vector<std::string>& staffEntries();

    /// The portrait header, its bar drawn for the current user.
    static std::shared_ptr<TopProfileHeader> create();
    TopProfileHeader();
    ~TopProfileHeader() override;
    std::string typeName() const override { return "TopProfileHeader"; }
    bool landscape() const { return landscape_; }

    /// Wires the bar and refreshes it; may run any number of times.
    void initUser();
    void checkifIsLogedin();
    /// The counter asks the server for the balance, past its cache.
    void updateCoins();

    // ------------------------------------------------------------ notifications
    void onGotNotifications(const pf::Value& list);
    /// Opens the drop-down box, or closes the open one; the event (when given) goes no further.
    void openNotificationBox(pf::Event* e = nullptr);
    void closeNotifications();
    /// A tap on an entry of the box; the tap's event goes on to what the entry opens.
    void onNotificationClicked(size_t index, pf::Event* e = nullptr);

    // ------------------------------------------------------------ menus, panels, back chain
    void openMenu();
    void openProfile();
    void openMenuTop(pf::DisplayObjectContainer& container);
    void closeMenuTop();
    void onCloseMenu();
    void onLogout();
    /// Back to the resting frame (the bar alone, or the user panel its host keeps); true when a panel
    /// was open.
    bool closeProfile();
    /// The host keeps the user panel under the bar: frame 2 becomes the resting frame.
    void showUserPanel();
    /// One step of the back chain; true when a step acted.
    bool goBack(pf::Event* e = nullptr, bool backIcon = true);
    bool getEditAvatarOverlay() const { return editAvatarOverlay; }
    void setUserToTop();
    /// The header's frame: FRAME_BAR, FRAME_USER, or a panel's.
    int frame() const;
    void gotoFrame(int frame);

    // ------------------------------------------------------------ staff menu (TopProfileHeaderStaff.cpp)
    void onLogoClicked();
    void showCheat();
    void onItemSelected(const std::string& item);

    // ------------------------------------------------------------ user panel (TopProfileHeaderUser.cpp)
    void onGotMyLevel(const pf::Value& level);
    void onGotMyLevelProgress(const pf::Value& fraction);
    void checkEmailConfirm(bool confirmed);
    void onGotTotalAchievsAndTrophies(const pf::Value& counts);
    void onGotNotificationsProfile(const pf::Value& list);
    void openMobileLeaderboards();
    void openMobileAchievements();
    void editAvatar();
    void openDailyChallenge();

    // ------------------------------------------------------------ profile form (frame 3)
    /// Opens the profile form; the event is not used and may be none.
    void openProfileData(pf::Event* e = nullptr);
    static bool checkDate(const std::string& text);
    TopProfileHeaderData& dataPanel() { return *data_; }

    // ------------------------------------------------------------ performance panel (frame 6)
    /// Opens the performance panel; the event is not used and may be none.
    void openPerformance(pf::Event* e = nullptr);
    static void populatePerformancePanel(const pf::Value& data, pf::MovieClip& body,
                                         const std::string& header);
    TopProfileHeaderStats& statsPanel() { return *stats_; }

    // ------------------------------------------------------------ trophies panel (frame 4)
    /// Opens the trophies panel; the event is not used and may be none.
    void openTrophy(pf::Event* e = nullptr);
    /// The page bar's call on the trophies panel.
    void changeSession(int page, int previousPage);
    TopProfileHeaderTrophies& trophiesPanel() { return *trophies_; }
    // ------------------------------------------------------------ achievements panel (frame 5)
    /// Opens the achievements panel on its list view; the event is not used and may be none.
    void openAchievements(pf::Event* e = nullptr);
    TopProfileHeaderAchievements& achievementsPanel() { return *achiev_; }
    /// The last list popup a panel opened.
    std::shared_ptr<ComboBox> comboBox;

    pf::MovieClipPtr clip() const { return clip_; }
    pf::MovieClipPtr userTop() const;
    /// The user panel while frame 2 shows it.
    pf::MovieClipPtr user() const;
    const std::shared_ptr<UserCredit>& counter() const { return counter_; }

    bool hasPassport = false;
    std::vector<std::string> notificationData;
    pf::SpritePtr notificationContainer;
    std::shared_ptr<MenuTop> menuTop;
    std::shared_ptr<SideMenuHome> sideMenuHome;
    std::shared_ptr<SideMenuProfile> sideMenuProfile;
    bool editAvatarOverlay = false;
    int clickCount = 0;
    std::shared_ptr<ComboBox> cb;
    std::string currentLand;

  protected:
    explicit TopProfileHeader(bool landscape);
    /// Builds the clip and draws the bar; what create() runs after construction.
    void start();
    /// Wires the panel's messaging status switch (only the landscape panel has one).
    virtual void wireStatusSwitch() {}
    /// Attaches the handler to the control once, however often the bar is drawn.
    void wireOnce(const pf::DisplayObjectPtr& control, const std::string& key, const char* type,
                  std::function<void(pf::Event&)> fn);

  private:
    void showSignedOut();
    void showSignedIn();
    /// The server's records (copied) with the app's own entries.
    std::vector<std::string> merged(const pf::Value& list) const;
    void removeRecord(const std::string& record);
    void openPrivateMessage(const std::string& sender);
    void placeSideMenu(SideMenu& menu);
    void adopt(const std::shared_ptr<SideMenu>& menu);
    void closeStaffList();
    pf::DisplayObjectPtr topChild(const std::string& name) const;
    std::weak_ptr<TopProfileHeader> weakSelf();

    bool landscape_ = false;
    int restFrame_ = FRAME_BAR;
    pf::MovieClipPtr clip_;
    std::shared_ptr<UserCredit> counter_;
    std::vector<std::string> wired_;
    pf::Owner owner_;
    pf::Owner logoOwner_;
    pf::DisplayObjectPtr levelBadge_;
    std::unique_ptr<TopProfileHeaderData> data_;
    std::unique_ptr<TopProfileHeaderStats> stats_;
    std::unique_ptr<TopProfileHeaderTrophies> trophies_;
    std::unique_ptr<TopProfileHeaderAchievements> achiev_;
};

}  // namespace zt
