#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/loop/Owner.h"

namespace zt {

class DragableObject;
class GameScreen;
class Screen;

/// The in-game side menu of a table: a panel that slides in from the right
/// edge over a dimmed table, with a draggable list of entries chosen by the
/// game, the room, the edition, the environment and the user (ranked-pro
/// options, annulment, chat, player search, settings, cosmetics, new game
/// and restart, hints, rules, problem report, the Solitaire tutorial and
/// legal pages, sign-out, leaving the table) and a version footer.
///
/// Its parts: `bg` (the panel; its height is the scroll track), `sc` (the
/// body, whose width is the slide distance; the list lives in it), `top`
/// (the header), `scroll` (the thumb) and `overlay` (the dimming layer).
class GameMenuModern : public pf::MovieClip {
  public:
    /// The entries in their order, with their icon frame and text key.
    enum class Item {
        Rise,
        Anular,
        Chat,
        Ranking,
        Search,
        EditProfile,
        Config,
        GameConfig,
        NewGame,
        Restart,
        Hints,
        Rules,
        Bug,
        Tutorial,
        Terms,
        Privacy,
        Disconnect,
        CloseGame,
    };

    /// Keeps the values and builds the entries 0.1 s later.
    GameMenuModern(pf::MovieClipPtr tableClip, std::string roomType, std::string gameType, GameScreen& table);
    ~GameMenuModern() override;
    std::string typeName() const override { return "GameMenuModern"; }

    /// Slides the menu in, or out when it is open.
    void openOrCloseMenu();
    bool isOpen() const { return open; }
    bool isAnimating() const { return animating_; }
    /// Flips the hints setting; a table's own hints button calls it too.
    void toggleHints(pf::Event* event = nullptr);
    /// The back key's share: closes what the menu opened, or the menu; false when nothing was.
    bool goBack();
    /// The cosmetics chooser at the origin of the menu's layer, without the menu and not kept.
    void openCustomGameConfigWithoutMenu();

    /// The entries shown, in order (empty until they are built).
    const std::vector<Item>& items() const { return items_; }
    /// The entry clip of an item, or null when it is not shown.
    pf::MovieClipPtr itemClip(Item item) const;
    /// The drag panel of the list (null until built).
    DragableObject* dragPanel() const { return drag_.get(); }
    bool clicksEnabled() const { return clickEnabled_; }
    static std::string iconFrame(Item item);

    /// The menu is open or opening.
    bool open = false;
    /// The cosmetics chooser opened from the menu, or null.
    pf::DisplayObjectPtr customGame;
    /// The mini-rules screen opened from the menu, or null.
    std::shared_ptr<Screen> gameRulesScreen;
    /// What the menu opened last.
    std::shared_ptr<Screen> configScreen;
    pf::DisplayObjectPtr bugReportDialog;
    pf::DisplayObjectPtr searchScreen;
    pf::DisplayObjectPtr tutorialDialog;

  private:
    void buildItems();
    /// The version footer closes the list.
    static bool hasFooter();
    bool shows(Item item, bool duel) const;
    void onItemClicked(Item item);
    void enableClicks();
    void disableClicks();
    void placeThumb();
    /// The thumb's track: the height of the list's viewport under the header.
    double scrollTrack() const;
    void fitLabel(pf::TextField& label) const;
    GameScreen* activeTable() const;
    void alertWhileMatchmaking();
    void notAvailable();

    void openRise();
    void openAnular();
    void openChatItem();
    void openSearch();
    void openEditProfile();
    void openConfig();
    void openCustomGameConfig();
    void restartClicked();
    void openRules();
    void openBugReport();
    void openTutorialDialog();
    void openTerms(bool privacy);
    void disconnectClicked();
    void closeGameClicked();

    pf::MovieClipPtr tableClip_;
    std::string roomType_;
    std::string gameType_;
    GameScreen* table_;
    pf::OwnerRef tableAlive_;
    bool landscape_ = true;
    bool animating_ = false;
    bool clickEnabled_ = true;
    bool hintsOn_ = true;
    pf::MovieClipPtr hintsItem_;
    std::vector<Item> items_;
    std::vector<pf::MovieClipPtr> itemClips_;
    std::unique_ptr<DragableObject> drag_;
    std::shared_ptr<pf::Sprite> list_;
    double listHeight_ = 0;
    double bgHeight_ = 0;
    double thumbHeight_ = 0;
    double slide_ = 0;
};

}  // namespace zt
