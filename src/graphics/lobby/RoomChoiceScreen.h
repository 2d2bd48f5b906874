#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/component/DragableObject.h"
#include "graphics/screen/Screen.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"

namespace zt {

class Dialog;
class GuidedTutorial;
class RankingPanel;

/// The room menu of one game: it asks the server which rooms the game
/// offers and draws one button per room with its title, description and
/// players online, leading to training against bots, the stake levels, the
/// tournaments, the table lists or a bingo hall. Online rooms wait behind
/// the sign-in (the room chosen is carried out when the user comes back
/// signed in); offline only training plays. Below the buttons, the player's
/// performance, achievements in progress and the last winners.
class TopMenu;

class RoomChoiceScreen : public Screen {
  public:
    explicit RoomChoiceScreen(const std::string& gameType);
    ~RoomChoiceScreen() override;
    std::string typeName() const override { return "RoomChoiceScreen"; }
    ScreenKind screenKind() const override { return ScreenKind::RoomChoice; }
    const pf::MethodTable& methodTable() const override;
    bool hasClassAvailableForInvocation(const std::string& className) const override;
    std::string getAnalitycsScreenName() const override { return "RoomChoiceScreen"; }
    std::string getRemoteClassName() const override { return "MobileLoginHandler"; }

    void init() override;
    void reinit() override;
    void goBack() override;
    void close(bool showParent = true) override;
    void languageChanged() override;
    void afterLogin() override;
    /// A sign-in completed: the top bar, the room list and the player's panels follow it.
    void onLoginComplete(pf::Event* e = nullptr);

    // ------------------------------------------------------------ shared state
    static inline std::optional<std::string> roomAfterLogin{};
    static inline pf::MapPtr onlineUsers{};
    static inline bool isPlayNowScreen = false;
    /// Forgets the shared state of a run (tests, and a fresh start).
    static void resetSharedState() {
        roomAfterLogin.reset();
        onlineUsers.reset();
        isPlayNowScreen = false;
    }
    static void setSelectedRoom(const std::string& roomType);
    static std::string selectedRoomType();
    static pf::MapPtr getOnlineUsers() { return onlineUsers; }

    // ------------------------------------------------------------ state
    std::string gameType;
    bool haveRankeadaPro = false;
    bool withoutRankeadaRoom = false;
    bool isFirstTimePlayed = false;
    /// The last room list the server sent; once set the screen draws from it.
    pf::ListPtr roomListCache;
    bool clickEnabled = true;
    bool seeAllRoom = false;
    bool playNowShowing = false;
    std::string roomType;
    std::shared_ptr<Dialog> saveDialog;
    /// The stake lobby used without being shown, for direct play; made on first need.
    ScreenPtr rankedScreen;
    bool playerDataLoaded = false;
    bool isGameWithAchievement = false;
    std::string rankingTypeString = "week";
    /// The room tutorial laid over the screen, or none.
    std::shared_ptr<GuidedTutorial> guidedTutorial;
    /// The content clip with the room buttons and the player panels.
    pf::MovieClipPtr content;
    /// The content's ranking panel (its child "ranking").
    std::shared_ptr<RankingPanel> rankingPanel;
    /// The lobby top bar over the screen, made once and laid out again with the screen.
    std::shared_ptr<TopMenu> topBar;
    /// The rows drawn last, in slot order.
    std::vector<std::string> drawnRooms;

    // ------------------------------------------------------------ rooms
    void playTreino(pf::Event* e = nullptr);
    void playRankeadaPro(pf::Event* e = nullptr);
    void jogarClicked(pf::Event* e = nullptr);
    void playRankeada(pf::Event* e = nullptr);
    void playGalera(pf::Event* e = nullptr);
    void playTorneio(pf::Event* e = nullptr);
    void playAbonados(pf::Event* e = nullptr);
    void playRale(pf::Event* e = nullptr);
    void playBingo(pf::Event* e = nullptr, int level = 0);
    void openRoom(const std::string& name);
    void updateOnlineUsers();
    void setUsersOnline(const pf::MapPtr& map);
    void switchToRoomChoiceScreenGame(const std::string& game);
    void enableScroll();
    void disableScroll();
    void drawTopStatus();
    /// The height the offline status bar takes under the top bar: none online.
    static double statusBarRoom();
    bool hidePlayerQuantity() const;
    bool rankedProSelectionEnabled() const;
    void showWhiteDoorDialog();
    /// Opens the room tutorial over the screen while it is due (not at bingo, "guided_tutorial" unset).
    void showTutorial();
    /// The panel follows the finger (off in first-timer mode and under the guided tutorial).
    bool scrollEnabled() const;
    /// The height the rooms scroll over: set per layout once the list is drawn online.
    std::optional<double> scrollExtent() const { return dragObj_ ? dragObj_->scrollExtent : std::nullopt; }
    DragableObject* dragPanel() const { return dragObj_.get(); }
    static constexpr double INITIAL_SCROLL_EXTENT = 8000;
    /// The scroll height of a content frame (the short layouts barely scroll, the longest most).
    static double scrollExtentOf(int frame, bool landscape);
    /// The old ranked room is hidden for the game and the user signed in.
    static bool hidesOldRankedRoom(const std::string& game);
    static void openLoginScreen();
    /// Asks whether to leave for another app; on yes, opens the app or store page of the edition
    /// that has the game, or with no game the maker's page of the store.
    static void openOtherGamesStore(const std::string& game);
    /// The next screen of an online room (its table list, stake levels or tournaments), over this
    /// one, or over the screen on top when this one is held hidden (by the play-now screen); playNow:
    /// the stake lobby offers the fee of the play-now level at once.
    void openRoomScreen(const std::string& room, bool playNow = false);
    /// The last table list openRoomScreen put on the stack; an invited table replaces it.
    std::weak_ptr<Screen> openedRoomList;
    /// That screen, or none while the room's own screen is not part of the app.
    static ScreenPtr newRoomScreen(const std::string& game, const std::string& room, bool playNow = false);
    /// The screen of a stake room ("RANKEADAPRO", "ABONADOS"): the stake lobby, which sits above the
    /// lobby's library; set where the app is put together, null while unset.
    static inline std::function<ScreenPtr(const std::string& game, const std::string& room, bool playNow)>
        stakeRoomScreen{};
    /// Direct play on a stake lobby that is not shown: it enters the level, or with none picks the
    /// level from the balance and the players online, and asks the server for a seat. Set where the
    /// app is put together.
    static inline std::function<void(Screen& stakeLobby, const std::string& level)> stakeRoomPlay{};
    /// The tournament list of a game ("TORNEIO"), which sits above the lobby's library; set where the app
    /// is put together, null while unset.
    static inline std::function<ScreenPtr(const std::string& game)> tournamentScreen{};
    /// The tournament list on top redraws its counts from the new map.
    static inline std::function<void(Screen& tournamentList)> tournamentCountsChanged{};

    // ------------------------------------------------------------ training and panels
    /// The saved-game dialog: continue the saved training match (after a video for users without the
    /// pass, when one is ready) or start a new one.
    void showSaveGameDialog();
    void playNewWithBots(pf::Event* e = nullptr);
    void playWithBotsLoad(pf::Event* e = nullptr);
    void onCancelSaveDialog(pf::Event* e = nullptr);
    void onGetPerformance(const pf::Value& rows);
    void getMyAchievements(const pf::Value& rows);
    void getLastWinners(const pf::Value& rows);
    static int getRankingType(const std::string& period);
    /// Whether the screen keeps the simple layout of a user who never finished a match.
    static bool computeFirstTimePlayed(int64_t nowMs);

    /// Draws the room rows (the server's answer, or the defaults for none).
    void onGotAvaibleRooms(const pf::Value& rows);
    /// The rooms drawn when there is no answer.
    std::vector<std::string> defaultRooms() const;
    std::string layoutLabel() const;

  private:
    void buildLayout();
    /// The room slots start hidden, except the two a bingo layout leaves as it has them.
    void hideRoomSlots();
    /// A single-game edition's news banner above the rooms, which move down below it.
    void drawNewsBanner();
    void requestRooms();
    void drawRoom(size_t slot, const std::string& row);
    void onRoomClicked(const std::string& room, int bingoLevel);
    bool commonRoomStart(const std::string& room, bool checkWhiteDoor, bool leaveStake = true);
    /// The stake lobby joined unseen for a direct play is left before another room is entered.
    void leaveHiddenStakeScreen();
    /// Before the room list is drawn: an interstitial for later, the video button hidden, the banner's
    /// close button shown.
    void prepareRoomList();
    /// The special-tournament alert's animations, from their start or stopped.
    static void playAlert(pf::MovieClip& alert, bool on);
    /// Plays a stake level (none: the play-now level) on the unseen stake lobby, 0.5 s later behind
    /// the spinner; the lobby is made and set up on first need.
    void playStakeRoomUnseen(const std::string& level);
    void showUnavailableRoom();
    void postLogin();
    void initPlayerData(bool cached = true);
    void applyOnlineCounts();
    pf::MovieClipPtr button(size_t slot) const;

    pf::Owner layoutOwner_;
    std::shared_ptr<pf::Sprite> holder_;
    std::unique_ptr<DragableObject> dragObj_;
};

}  // namespace zt
