#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/screen/Screen.h"
#include "platform/loop/EventLoop.h"
#include "platform/value/Value.h"

namespace zt {

class DragableObject;
class TableChatPanel;

class PayGameDialog;
class TopMenu;

/// The lobby of the stake rooms of one game: the seven "RANKEADAPRO"
/// levels (or the six "ABONADOS" levels of the poker rooms) with the
/// players online at each, entering a level (through the entry fee, or the
/// table list of an "ABONADOS" level), play-now and the room's chat.
class RankeadaProScreen : public Screen {
  public:
    /// One level row of the server: name, minimum bet, maximum bet, balance needed, -, first page.
    struct Row {
        std::string name;
        double minBet = 0;
        double maxBet = 0;
        double needed = 0;
        std::string extra;
        int firstPage = 0;
    };

    RankeadaProScreen();
    ~RankeadaProScreen() override;
    std::string typeName() const override { return "RankeadaProScreen"; }
    ScreenKind screenKind() const override { return ScreenKind::RankeadaPro; }
    std::string getRemoteClassName() const override { return "MobileLoginHandler"; }
    const pf::MethodTable& methodTable() const override;

    void init() override;
    void reinit() override;
    void goBack() override;
    void languageChanged() override;
    void scale() override;

    /// Asks the server for the level rows and the online counts.
    void updateRooms();
    void onGotCoins(double coins, std::function<void()> fn = {}) override;
    /// The play-now level index for the online counts.
    unsigned getPlayNowLevel(const std::optional<std::vector<double>>& counts) const;
    static std::string getPlayNowProRoom(unsigned level);
    void playNowClicked();
    /// Enters the play-now level at once, without a dialog.
    void playNow();
    /// Opens the fee dialog for a level index (-1: the play-now level of the counts).
    void showPayGameDialog(int level = -1, const std::optional<std::vector<double>>& counts = std::nullopt);
    void enterRoom(const std::string& name);
    void enterRoomImpl(const std::string& name);
    void exitRoom();
    void removePayGameDialogOverlay();
    void openChat() override;

    // Server calls.
    void onUserMessage(const std::string& nick, const std::string& message);
    void onErrorMessage(const std::string& message);
    void setPages(int) {}
    void onGotAvaibleRooms(const pf::Value& rows);
    void onGotUsersOnline(const pf::Value& counts);

    /// The colour name of a table-list page ("green", "blue", "red", "black"), or "" for none.
    static std::string getTableColor(int page);
    /// The display name of a level index in the room (upper case).
    static std::string levelDisplayName(const std::string& roomType, int index, const std::string& game);
    /// The level clip of a row name.
    static std::string clipOfRow(const std::string& roomType, const std::string& row);

    /// The last level rows of any stake lobby; read by getTableColor.
    static inline std::vector<Row> tableTypes{};
    /// The level name last sent to the server.
    static inline std::string lastRankeadaProLevel{};
    /// Opens the table list of an "ABONADOS" room at a page and, when asked, seats the user at a free chair.
    static inline std::function<void(Screen& lobby, const std::string& roomType, int page, bool freeChair)>
        openTableList{};
    /// The lobby's re-entry into an interrupted game (the check of the resume record and the request),
    /// on a remote class.
    static inline std::function<void(const std::string& remoteClassName)> reenterTable{};

    /// The drag panel that holds the level list (users without the pass), or none.
    DragableObject* dragPanel() const { return drag_.get(); }
    bool clickEnabled() const { return clickEnabled_; }

    std::string roomType;
    std::vector<Row> availableRoomsData;
    std::optional<std::vector<double>> usersOnline;
    bool playClicked = false;
    std::shared_ptr<PayGameDialog> payGameDialog;
    /// The lobby's top bar over the levels.
    std::shared_ptr<TopMenu> topBar;
    unsigned selectedPlayLevel = 0;
    bool enteringTable = false;
    bool directRoomPlay = false;

  private:
    /// The lobby chat on the background, made when first needed; none without a chat in the app.
    std::shared_ptr<TableChatPanel> lobbyChat();
    std::shared_ptr<TableChatPanel> chat_;

    void build();
    /// "MobileLoginHandler.initRoom" for the signed-in user through the screen's endpoint.
    void joinRoom();
    /// Puts the level list into a vertical drag panel where it may not fit; a drag holds level taps.
    void setUpDrag();
    void setDragEnabled(bool enabled);
    void setUpBackground();
    void drawLevels();
    void showCounts();
    void levelTapped(size_t index);
    void onGotMaxLevelFromServer(unsigned maxLevel, int clicked);
    void confirmLevel(unsigned maxLevel, int clicked);
    void showMessage(const std::string& key);
    std::shared_ptr<pf::DisplayObjectContainer> choices() const;

    bool alreadyInitializated_ = false;
    bool clickEnabled_ = true;
    std::vector<pf::DisplayObjectPtr> rankeadaProEntries_;
    std::unique_ptr<DragableObject> drag_;
    pf::TaskHandle clickReenable_;
    /// The level list: on the background, or inside the drag panel.
    std::shared_ptr<pf::DisplayObjectContainer> choices_;
};

}  // namespace zt
