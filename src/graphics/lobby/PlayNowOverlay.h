#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "graphics/screen/Screen.h"

namespace zt {

class CustomItemsSelection;
class RoomChoiceScreen;
class TopMenu;

/// The simple first screen of one game for new and signed-out users: play
/// with bots, play online (stakes, or a table list where the game has no
/// stakes) and see all rooms, around the game's logo, colour and players
/// online. Every action goes through a room choice screen of the same game
/// that it holds unseen and pushes only for all rooms.
class PlayNowOverlay : public Screen {
  public:
    PlayNowOverlay();
    std::string typeName() const override { return "PlayNowOverlay"; }
    ScreenKind screenKind() const override { return ScreenKind::PlayNow; }
    std::string getAnalitycsScreenName() const override { return "PlayNowOverlay"; }

    void init() override;
    void reinit() override;
    void goBack() override;
    void languageChanged() override;

    /// Counts arrived at the room choice: the play-online button shows them.
    void setUsersOnline();
    void onPlayBot();
    void onPlayRank();
    /// All rooms: the room choice over this screen.
    void onCloseOverlay();
    void playWithBotsLoad();
    /// The game-mode switch: the game's other mode (pairs or single) opens in this screen's place.
    void switchGameMode();
    void drawTopStatus();
    /// The menu icon: shows the top menu.
    void onMenu();
    void hideTopMenu();
    /// The top menu over the screen, hidden until the menu icon is tapped.
    std::shared_ptr<TopMenu> topMenu;
    RoomChoiceScreen* getRoomChoiceScreen() const { return roomChoice_.get(); }

    /// The first-access tutorial's steps of this screen, from the frame shown last or from training;
    /// closing it, by its button or at its end, stores it as seen.
    void showTutorial();
    void exitTutorial();
    pf::MovieClipPtr tutorial;

    /// The frame label of the layout in use.
    std::string layoutLabel() const { return layout_; }
    bool isScreenWithStoreEnabled = false;
    bool isScreenWithOldButtons = false;
    bool isGameWithAlternativeMode = false;
    bool isGameWithMiniRules = false;
    bool isOldScreenWithNewButtons = false;
    std::string gameKey;
    pf::MovieClipPtr clip;
    /// The chooser of deck (or domino set) and felt of the cosmetics layout.
    std::shared_ptr<CustomItemsSelection> customItemsSelection;

    /// The app's own notification entries (text, colour, link, sender) for the user, the recap's year
    /// the one it tells of at that moment.
    static std::vector<std::vector<std::string>> localNotifications(bool recapAvailable);

  private:
    /// On the way back: play online one step under play with bots, in its column.
    void alignPlayButtons();
    void chooseLayout();
    void placeTopMenu();
    /// The notification badge of the layouts that have one: shown with one entry or more.
    void notificationBadge();
    void cosmeticsLayout();
    void dropLooksChooser();
    /// The game's logo the way the layout in use places it: on the screen itself in the default layout,
    /// else in the `gameLogo` box.
    void placeLogo();
    /// The default layout's logo, on the screen.
    pf::DisplayObjectPtr screenLogo_;
    void variantLayout();
    /// The plain layout that no layout switch asks for (frames 1 and 2).
    bool defaultLayout() const { return layout_.find("_default") != std::string::npos; }
    void showCount();
    /// The count line of the old-style play-online button.
    void showRankCount();
    /// "onlinePlayers" with the game's count from the game list's map, empty without one.
    std::string countText() const;
    void rulesBox();
    bool tutorialDue() const;
    void showTutorialStep(const std::string& step);
    /// The tutorial's next button (and its label) where the step puts it.
    void placeTutorialButton(const pf::DisplayObjectPtr& button, const pf::DisplayObjectPtr& label,
                             bool onlineStep);
    std::optional<std::pair<double, double>> tutorialButtonHome_;
    /// Shown, animated and leading to all rooms while the game has a special tournament.
    void specialTournamentAlert();
    void track(const std::string& event) const;
    pf::DisplayObjectPtr control(const std::string& role) const;

    std::shared_ptr<RoomChoiceScreen> roomChoice_;
    std::string layout_;
    pf::Owner layoutOwner_;
    pf::Owner tutorialOwner_;
};

}  // namespace zt
