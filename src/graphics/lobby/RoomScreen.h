#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/lobby/TableRoom.h"
#include "graphics/lobby/TableWidget.h"
#include "graphics/screen/Screen.h"
#include "platform/value/Map.h"

namespace zt {

class DragableObject;

/// The paged list of the tables of one online room of one game. It tells the
/// server the user is in the room, asks for the seats page by page, keeps
/// every table widget up to date as players sit down and stand up, and turns
/// a tap on a table, a chair or the free-chair button into a seat request
/// (after the table's price, for users without a pass). The server seats the
/// user and opens the table through showGameUserInterface on this screen's
/// endpoint. It also re-enters an interrupted game (reenterTable).
///
/// The app shows its phone form, MobileRoomScreen, which fills the hooks.
class RoomScreen : public Screen, public TableRoom {
  public:
    static constexpr const char* LISTENER = "DIVURoomSystemListener";
    static constexpr const char* REMOTE_CLASS = "MobileLoginHandler";
    static constexpr int ROW_HEIGHT = 204;
    static constexpr int DEFAULT_PAGES = 20;

    RoomScreen(const std::string& gameType, const std::string& roomType, bool autoLogin = false,
               unsigned tablesPerPage = 9, int startPage = 1);
    ~RoomScreen() override;
    std::string typeName() const override { return "RoomScreen"; }
    std::string getRemoteClassName() const override { return REMOTE_CLASS; }
    const pf::MethodTable& methodTable() const override;
    bool hasClassAvailableForInvocation(const std::string& className) const override;
    std::string getGameName() const override;

    // ------------------------------------------------------------ server calls
    virtual void setPages(int count);
    void setTableUsers(const pf::Value& users);
    void addUserOnTable(const std::string& nick, int table, int seat);
    void removeUserFromTable(const std::string& nick, int table);
    void closeLoading();
    void showSimpleLoadingScreen();
    void hideSimplesLoadingScreen();
    virtual void setRoomFulness(const pf::Value& fullness) {}
    void setTableUsersFacebook(const pf::Value& users, const pf::Value& socialIds);
    void addUserOnTableFacebook(const std::string& nick, int table, int seat, const pf::Value& socialId);
    void removeUserFromTableFacebook(const std::string& nick, int table);
    /// The server's "showGameUserInterface": the table opens with the type of this room, also when the
    /// lobby holds the room by its shown name (a go-to from the player search).
    void showRoomTable(const std::string& gameType, const std::string& playerId, const pf::Value& extraArg,
                       bool loadOffline = false, bool withoutLoading = false, int serverIntanceId = 0);

    // ------------------------------------------------------------ entering
    void enterTable(int number, int pos = -1, bool showLoading = true, bool facebookTable = false) override;
    void onEnterFreeChair();
    void onShowUserProfile(const std::string& nick) override;
    /// The price check: passes and the games without price run the action at once; otherwise the server
    /// names the price and a price above 0 asks for the entry fee first.
    virtual void checkCredits(std::function<void()> action);

    // ------------------------------------------------------------ re-entering an interrupted game
    /// The check of the resume record and the re-entry request, on the list's remote class.
    void reenterTable();
    static void reenterTable(const std::string& remoteClassName);
    static void callServerReenterTable(const std::string& remoteClassName, const std::string& userAlias,
                                       int tableNumber, int pos, const std::string& gameSeed,
                                       const std::string& myPlayerId);
    static inline bool waitingReenter = false;

    // ------------------------------------------------------------ queries and room change
    std::string getRoomType() const override { return roomType; }
    std::string getGameType() const override { return gameType_; }
    unsigned getTablesPerPage() const override { return tablesPerPage; }
    double getDragContainerY() const;
    void changeGameRoom(const std::string& game, const std::string& room);
    /// The widget of a table, or null when it is not built.
    TableWidgetPtr tableWidget(int number) const;
    /// The stored seats of a table (nicks by server seat), or null.
    pf::ListPtr usersOf(int number) const;
    DragableObject* dragPanel() const { return drag_.get(); }
    /// The hidden widgets, one per kind and size, whose chair and avatar places every placed widget takes.
    const std::vector<TableWidgetPtr>& templateWidgets() const { return templates_; }
    pf::Sprite* content() const;

    // ------------------------------------------------------------ life cycle
    void init() override;
    void reinit() override;
    void deInit() override;
    void close(bool showParent = true) override;

    // ------------------------------------------------------------ the list's state
    std::string roomType;
    unsigned tablesPerPage = 9;
    int currentPage = 1;
    int maxPages = DEFAULT_PAGES;
    int maxSeenPage = 1;
    std::map<int, TableWidgetPtr> tables;  // by table number minus one
    std::map<int, pf::ListPtr> usersMap;   // by table number
    bool flatView = false;
    bool onlyFreeTables = false;
    std::vector<int> freeTables;
    bool clickEnabled = true;
    int startDragY = -1;
    bool animEnd = true;
    bool canChangeSession = true;
    bool needUpdate = false;
    int lastSession = -1;
    unsigned treshHold = 0;
    pf::DisplayObjectPtr payGameDialog;
    bool autoLogin = false;

    static inline int lastSelectedTableNumber = 0;
    static inline pf::MapPtr facebookUsersMap{};

    /// The page height of the portrait list, in design units.
    double pageHeight() const { return ROW_HEIGHT * static_cast<double>(tablesPerPage) / 2; }
    /// The portrait window and prefetch step (every portrait frame).
    void onPortraitFrame();
    /// Rebuilds the portrait window around the current page.
    void rebuildWindow(int page);

  protected:
    // Hooks of the phone layout.
    virtual void changeSessionSelection(int page) {}
    virtual void updateSessionBar() {}
    virtual void updateScrollBar() {}
    /// Builds the clips when the screen reaches the stage.
    virtual void initBg();
    void requestRoomTableUsers(int page);
    void onGotFreeTables(const pf::Value& list);
    void changeViewMode(const pf::DisplayObjectPtr& button);
    void nextPageCallback(bool follow = true);
    void previousPageCallback(bool follow = true);
    /// Slides to a page: direction 1 for the next, -1 for the previous.
    void turnPage(int page, int direction, bool follow);
    void destroy() override;
    /// Creates (when missing) and places table n at the running grid position.
    void placeTable(int n, int& index, int& column, int& row);
    TableWidgetPtr createTable(int n);
    /// A widget of the game's kind for table n, not yet in the list.
    TableWidgetPtr newWidget(int n, TableRoom* room) const;
    void makeTemplates();
    /// The chairs and avatars take the places of the template of the widget's kind and size in the view.
    void takeTemplatePlaces(TableWidget& w, int frame) const;
    std::vector<TableWidgetPtr> templates_;
    void applySeats(const TableWidgetPtr& widget, int n);
    void attachFrameHandler();
    void detachFrameHandler();
    void placeLandscapePage(int page, pf::Sprite& into);
    void tapsOff();
    void tapsOn();

    std::string gameType_;
    pf::MovieClipPtr roomBg;
    std::unique_ptr<DragableObject> drag_;
    pf::Owner listOwner_;
    uint64_t frameListener_ = 0;
    bool builtOnce_ = false;

  private:
    void start();
    void placeAt(TableWidget& w, int index, int column, int row) const;
    static pf::ListPtr newSeatList(size_t size);
};

}  // namespace zt
