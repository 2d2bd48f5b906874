#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"

namespace zt {

class Screen;

/// The older drop-down menu that the profile header opens under its bar: settings, problem report
/// and player search as overlays of its own, the coin statement, match report and rules as pages in
/// the in-app viewer, and the room chat and private messages handed to the active screen. In
/// landscape away from a table it shows no buttons and opens the settings on the stage at once.
/// It also records the settings screen it opened, which the adverts and the table opening consult.
class MenuTop : public pf::MovieClip {
  public:
    /// Frames of `menuTopMc`: the overlay open.
    static constexpr int FRAME_NONE = 1;
    static constexpr int FRAME_CONFIG = 2;
    static constexpr int FRAME_BUG = 3;
    static constexpr int FRAME_SEARCH = 4;
    /// Where the player search stands inside the menu.
    static constexpr double SEARCH_Y = 79;

    /// Made for the active screen (as the constructor of the menu would).
    static std::shared_ptr<MenuTop> create();
    MenuTop();
    std::string typeName() const override { return "MenuTop"; }

    /// The settings screen a menu opened, while it is on display.
    static bool isConfigScreenVisible();
    /// The recorded settings screen, or none.
    static std::shared_ptr<Screen> configScreen();
    /// Takes the recorded settings screen off the display, if it is there, and forgets it.
    static void closeConfigScreen();

    /// In landscape the close event; in every orientation the banner advert back.
    void closeConfig();
    /// Closes the first overlay on display (search, report, settings); true when one was closed.
    bool removeOverlay();
    /// Frame 1, every overlay closed, and the active screen rebuilt after a change of language.
    void goBack();
    /// Hides the messages, search, chat, settings and report buttons.
    void setButtonsInvisible();
    void openSearch();
    void openBugReport();
    void openConfigs();
    /// The user's match report of the selected game, asked of the server.
    void openMatchReportWebView();
    /// Shows an address in the in-app viewer (closing the one held), over https where the site has it.
    static void openWebViewer(const std::string& url);
    /// Opens an address in the device's browser.
    static void openUrl(const std::string& url);

    pf::MovieClipPtr menuTopMc;
    /// The language when the menu was made, taken again each time the settings open.
    std::string currentLand;

  private:
    void init();
    void wire();
    void setVisibility();
    void closeOverlays();
    void showFrame(int frame);
    void raiseMenu();
    void dispatchClose();
    /// After the settings closed: the active screen rebuilt when the language changed (not a table).
    void reinitIfLanguageChanged();

    pf::DisplayObjectPtr search_;
    pf::DisplayObjectPtr bugDialog_;
    pf::Owner wiring_;
};

}  // namespace zt
