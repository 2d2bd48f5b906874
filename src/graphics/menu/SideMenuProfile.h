#pragma once

#include <memory>
#include <string>

#include "graphics/menu/SideMenu.h"
#include "platform/display/TextField.h"
#include "platform/net/URLLoader.h"
#include "platform/value/List.h"
#include "platform/value/Value.h"

namespace zt {

/// The signed-in user's own menu: the user's nick and picture with the VIP
/// frame, level and counts above a list that leads to a new picture, the
/// profile editing, missions, recap, streak, notifications, achievements,
/// trophies, performance, the ranking page and sign-out (not while a table
/// is open).
class SideMenuProfile : public SideMenu {
  public:
    static constexpr const char* RANKING_LINK = "MobileLoginHandler.getGameScoreReportLink";
    static constexpr int HOUR_MS = 60 * 60 * 1000;

    SideMenuProfile();
    std::string typeName() const override { return "SideMenuProfile"; }
    /// The game whose ranking page the ranking row asks for: the selected one, or "APP" with none
    /// selected and on the home screen.
    static std::string rankingGame();

    /// The server's answers: the user's level (its text and gem picture), the part of it done (the
    /// bar), and the player data, whose trophy and achievement counts show once they come.
    void onGotMyLevel(const pf::Value& level);
    void onGotMyLevelProgress(const pf::Value& progress);
    void onGotData(const pf::Value& data);
    /// The counts' texts now ("" while hidden) and the progress bar's width.
    std::string trophiesText() const;
    std::string achievementsText() const;
    std::string levelText() const;
    double progressWidth() const;
    static constexpr double PROGRESS_W = 196;

    /// The server's notifications and the app's own, counted on the notifications row's badge; the
    /// list the notification screen gets.
    void onGotNotificationsProfile(const pf::Value& notifications);
    /// Opens the notification screen above every screen, with the list last assembled.
    void openNotificationBox();
    /// The badge's text now ("" while hidden).
    std::string notificationCountText() const;
    pf::ListPtr notificationData = pf::List::make();
    /// The daily missions overlay opened from the menu, which stays open beneath it.
    pf::DisplayObjectPtr dailyMissionScreen;
    /// Closes the missions overlay opened from the menu and forgets it; false when none is on view.
    bool closeDailyMissions();

  private:
    void beforeToggle(bool opening) override;
    /// Row 1, the large picture and its button: the menu closes and the chooser of a new picture opens.
    void changeAvatar();
    void openAchievements();
    void openTrophies();
    /// Shows the row's badge with its "new" mark.
    void markNew(const pf::MovieClipPtr& row);
    /// The level line under the VIP status: the gem, "level N" and the progress bar.
    void buildLevelBlock(double x, double y);
    /// The strip of the trophy and achievement counts at y; gives the y below it.
    double buildCounters(double y);
    void setCounterLabels();
    void askLevel();
    /// The level's gem into its box, as a smoothed picture once it has loaded; nothing when it fails.
    void loadGem(const std::string& address, const pf::SpritePtr& holder);
    void askData();
    void askNotifications();
    pf::TextFieldPtr field(const std::string& name) const;

    pf::SpritePtr levelInfo_;
    std::unique_ptr<pf::URLLoader> gemLoader_;
    pf::SpritePtr bar_;
    bool askedLevel_ = false;
    bool gotNotifications_ = false;
    pf::MovieClipPtr notification_;
};

}  // namespace zt
