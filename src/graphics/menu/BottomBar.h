#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"
#include "platform/value/Value.h"

namespace zt {

class WebViewer;

/// What a bar's top clip opens its own way (the profile header over the bar).
class BottomBarTop {
  public:
    virtual ~BottomBarTop() = default;
    virtual void openPerformance() = 0;
    virtual void openAchievements() = 0;
};

/// The app's opener of the platform's web pages: it asks the game server
/// for a page's address (most are personal, handed out signed in) and shows
/// it in the in-app web viewer, which it holds, or in the device's browser;
/// and the way back to the lobby. Only web addresses open: any other answer
/// is logged and opens nothing.
///
/// An instance is the bar of shortcut buttons for the bottom edge of a
/// landscape lobby screen, which the advert rules lift above the banner.
class BottomBar : public pf::MovieClip {
  public:
    static constexpr int LINK_CACHE_MS = 60000;
    static constexpr int REPORT_CACHE_MS = 3600000;

    /// The in-app viewer last opened here, or by a caller that keeps its own here.
    static std::shared_ptr<WebViewer> webViewer;
    /// The stored sign-in flag "havePassport", or the user record's VIP flag.
    static bool havePassport;

    static void openUrl(const std::string& url);
    /// Closes the held viewer, then opens the address with "app=true" in a new one. A page of the site
    /// goes over https whenever the site is configured with it.
    static void openWebViewer(const std::string& url);
    static std::shared_ptr<WebViewer> getCurrentWebViewer();
    static void closeWebViewer();
    /// The rules page of the selected game (or of the edition's), in the viewer.
    static void openRules();
    static std::string rulesAddress(const std::string& game);
    static void openCoinExtract();
    static void openCreditsReportWebView() { openCoinExtract(); }
    /// Without a user record the sign-in screen; else the match report of the selected game.
    static void openMatchReport();
    static void openMatchReportWebView();
    static void openPerformance();
    static void openEditAvatarPage();
    static void openLastWinners();
    static void openGameRanking();
    static void openAchievementsLink();
    static void openTournamentLandingPage();
    /// Back to the lobby's home screen (a single-game edition's room choice); from a tournament round
    /// only after the user confirms.
    static void gotoMainMenu();

    /// The server's page address: cached for cacheMs (0: asked every time), then opened by open.
    static void askPage(const std::string& method, const std::vector<pf::Value>& args, int cacheMs,
                        std::function<void(const std::string&)> open);
    /// The game chosen in the lobby, else the edition's.
    static std::string selectedGame();

    // ------------------------------------------------------------ the bar (BottomBarClip.cpp)

    /// Made in the current orientation and refreshed.
    static std::shared_ptr<BottomBar> create();
    BottomBar();
    ~BottomBar() override;
    std::string typeName() const override { return "BottomBar"; }

    /// Resting y, buttons for the active screen and user, the banner asked for, havePassport.
    void checkPassport();
    /// Re-lays the bar around the advert banner (asked after a banner came or went).
    void ajustBottomBar(bool adMob = true);
    /// Lifts the bar above the banner on a grey strip of the banner's height.
    void setBarY();
    /// Without a user record the sign-in screen; else the top clip's achievements or the site's page.
    void openAchievementsClicked();
    void setTop(std::shared_ptr<BottomBarTop> top) { top_ = std::move(top); }
    const std::shared_ptr<BottomBarTop>& getTop() const { return top_; }
    /// Removes the problem report's dialog from the stage; false when it was not on the stage.
    bool closeBugReport();

    pf::MovieClipPtr bar;
    pf::DisplayObjectPtr grayline;
    double initY = 0;
    pf::DisplayObjectPtr bugDialog;

  private:
    /// Without a user record, the sign-in screen over the active one (a visitor's tap on a personal
    /// page) and true.
    static bool signInFirst();
    void wire();
    void setButtons();
    void onPerformance();
    void onMessaging();
    void onSearch();
    void toggleBugReport();
    void removeGrayLine();
    double barH() const;

    std::shared_ptr<BottomBarTop> top_;
    pf::Owner owner_;
};

}  // namespace zt
