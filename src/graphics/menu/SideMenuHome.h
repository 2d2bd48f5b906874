#pragma once

#include <memory>
#include <string>

#include "graphics/menu/SideMenu.h"
#include "utils/WebViewer.h"
#include "platform/value/Value.h"

namespace zt {

/// The general menu of the lobby: the table chat (on the table lists), the
/// private messages and the player search, the game rules, help, the
/// problem report, the terms and privacy pages, sign-out and the version
/// row. A new one is made for every opening and shows the state of that
/// moment.
class Screen;

class SideMenuHome : public SideMenu {
  public:
    SideMenuHome();
    std::string typeName() const override { return "SideMenuHome"; }

    /// With isOpeningConfigScreen the landscape banner stays hidden even as the menu closes.
    void openMenu(bool isOpeningConfigScreen, bool slideAnimationEnabled);
    bool closeGameRulesScreen() override;
    bool closeSearchScreen() override;
    /// Counts the user-message entries on the messaging row's badge.
    void onGotNotificationsProfile(const pf::Value& notifications);

    /// The player search opened from the menu, or null.
    pf::DisplayObjectPtr searchScreen;
    /// The settings screen opened from the menu.
    std::shared_ptr<Screen> configScreen;
    /// The compact rules opened from the menu.
    std::shared_ptr<Screen> gameRulesScreen;
    /// The in-app web view of the rules page opened from the menu.
    std::shared_ptr<WebViewer> webViewer;

    /// The address of the rules page of the game, the terms and the privacy page.
    static std::string rulesAddress(const std::string& game);
    static std::string termsAddress();
    static std::string privacyAddress();

  private:
    bool keepsBannerHidden() const override { return keepBannerHidden_; }
    void beforeToggle(bool opening) override;
    void buildRows();
    void onChat();
    void onMessaging();
    void onSearch();
    void onConfig(bool gameSelected);
    void onRules(bool miniRules);
    /// The game whose rules the row shows: the edition's in a single-game edition, else the selected one.
    static std::string rulesGame();
    void onHelp();
    void onDisconnect();

    bool keepBannerHidden_ = false;
    bool askedNotifications_ = false;
    pf::MovieClipPtr messagingBadge_;
};

}  // namespace zt
