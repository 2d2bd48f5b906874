/*
 * Runs the table list of one game room, keeping the seats shown in step with what the server
 * reports. start() opens the connection and announces the player; the server then calls back by
 * name through methodTable(). Seat changes go both to usersMap, keyed by table number from 1, and
 * to the widgets in tables, keyed from 0, so that a widget created later can be filled from the
 * map. changeGameRoom() leaves the room, forgets its seats and starts again, while destroy()
 * leaves for good. Hidden template tables lend their chair and avatar positions to the real ones.
 */
#include "graphics/lobby/RoomScreen.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/component/DragableObject.h"
#include "graphics/lobby/MauMauTable.h"
#include "graphics/lobby/RoomScreenInternal.h"
#include "graphics/lobby/SketchTable.h"
#include "graphics/lobby/Table.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/util/LobbySelection.h"
#include "platform/loop/EventLoop.h"

namespace zt {

namespace rs = detail::room;

// Connects at once but leaves the building to the first time the screen is put on the stage, so
// seat reports may arrive before any widget exists. The unnamed number is ignored.
RoomScreen::RoomScreen(const std::string& game, const std::string& room, bool autoLoginFlag, unsigned,
                       int startPage)
    : roomType(room), autoLogin(autoLoginFlag), gameType_(rs::lower(game)) {
    setName("RoomScreen");
    // The screen chooses its own count: six of the large multi-size tables, else nine, ten on tall phones.
    if (rs::isMultiSize(gameType_))
        tablesPerPage = 6;
    else
        tablesPerPage = !isLandscape() && getMaxH() > 1137 ? 10 : 9;
    // A start page of 0 or below becomes page 1.
    currentPage = std::max(1, startPage);
    maxSeenPage = currentPage;
    start();
    addEventListener(
        pf::Event::ADDED_TO_STAGE,
        [this](pf::Event& e) {
            // Events whose target is another object are ignored, and the flag keeps a second
            // adding to the stage from building everything again.
            if (e.target() != this || builtOnce_) return;
            builtOnce_ = true;
            initBg();
        },
        owner());
}

// The connection was given this object as its listener, so the link is cut before the object goes
// away.
RoomScreen::~RoomScreen() {
    detachFrameHandler();
    if (shared) shared->setListener(nullptr);
}

// Also run by changeGameRoom, so it reads gameType_ and roomType as they stand at that moment.
// Without a controller it only logs, and an existing connection is left untouched.
void RoomScreen::start() {
    curClassName = LISTENER;
    auto* controller = DIVUSharedController::getInstance();
    if (!controller) {
        rs::log().warn("no connection for the room list of {} {}", gameType_, roomType);
        return;
    }
    // An earlier connection is closed before its replacement is created.
    if (shared) shared->close();
    shared = std::make_unique<DIVUShared>(*controller, this);
    auto u = DIVUUser::getInstance();
    // A missing user still enters the room, with an empty avatar.
    shared->propagateMethod(std::string(REMOTE_CLASS) + ".initRoom",
                            {pf::Value(rs::alias()), pf::Value(u ? u->avatar : std::string()),
                             pf::Value(gameType_), pf::Value(roomType)});
}

// Maps the names the server calls to members, on top of the base screen's own. The table is
// static, so it is built once and shared by all instances. Entries that just return an empty value
// accept a call this screen has no use for. Note that "showGameUserInterface" leads to
// showRoomTable, which corrects the room type first.
const pf::MethodTable& RoomScreen::methodTable() const {
    static const pf::MethodTable t =
        pf::MethodTable::of<RoomScreen>()
            .extend(Screen::baseMethodTable())
            .add("setPages", &RoomScreen::setPages)
            .add("setTableUsers", &RoomScreen::setTableUsers)
            .add("addUserOnTable", &RoomScreen::addUserOnTable)
            .add("removeUserFromTable", &RoomScreen::removeUserFromTable)
            .add("closeLoading", &RoomScreen::closeLoading)
            .add("showSimpleLoadingScreen", &RoomScreen::showSimpleLoadingScreen)
            .add("hideSimplesLoadingScreen", &RoomScreen::hideSimplesLoadingScreen)
            .add("setRoomFulness", &RoomScreen::setRoomFulness)
            .addRaw<RoomScreen>("setUsersRoomList", [](RoomScreen&, const pf::List&) { return pf::Value(); })
            .addRaw<RoomScreen>("setRanking", [](RoomScreen&, const pf::List&) { return pf::Value(); })
            .addRaw<RoomScreen>("showTableInfo", [](RoomScreen&, const pf::List&) { return pf::Value(); })
            .addRaw<RoomScreen>("showUserCash", [](RoomScreen&, const pf::List&) { return pf::Value(); })
            .addRaw<RoomScreen>("initFacebookFrame", [](RoomScreen&, const pf::List&) { return pf::Value(); })
            .add("setTableUsersFacebook", &RoomScreen::setTableUsersFacebook, {pf::Value::null()})
            .add("addUserOnTableFacebook", &RoomScreen::addUserOnTableFacebook, {pf::Value::null()})
            .add("removeUserFromTableFacebook", &RoomScreen::removeUserFromTableFacebook)
            .addRaw<RoomScreen>("reenterTable",
                                [](RoomScreen& s, const pf::List&) {
                                    s.reenterTable();
                                    return pf::Value();
                                })
            .add("showGameUserInterface", &RoomScreen::showRoomTable, {false, false, 0});
    return t;
}

// Reached by the server under the name "showGameUserInterface". The selected room must be
// translated before the arguments are passed on; with no room selected, that step is skipped.
void RoomScreen::showRoomTable(const std::string& gameType, const std::string& playerId,
                               const pf::Value& extraArg, bool loadOffline, bool withoutLoading,
                               int serverIntanceId) {
    // The player search opens a room by its shown name, lower-cased ("casual"); the table is told the
    // room's type, or a casual table would not know its room (SearchTest
    // APlayerFoundAtATableOfAJoinableRoomIsGoneToInTheirRoom: "casual" where "GALERA" is due).
    if (LobbySelection::selectedRoomType)
        LobbySelection::selectedRoomType = LobbySelection::roomTypeOf(*LobbySelection::selectedRoomType);
    showGameUserInterface(gameType, playerId, extraArg, loadOffline, withoutLoading, serverIntanceId);
}

// Only calls addressed to the name that start() puts in curClassName are accepted.
bool RoomScreen::hasClassAvailableForInvocation(const std::string& className) const {
    return className == LISTENER;
}

// Upper-cases the first letter, so "chess" gives "Chess"; an empty name stays empty. The cast to
// unsigned char is needed because toupper is undefined for negative values.
std::string RoomScreen::getGameName() const {
    std::string g = gameType_;
    if (!g.empty()) g[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(g[0])));
    return g;
}

// ---------------------------------------------------------------- seats from the server

pf::ListPtr RoomScreen::newSeatList(size_t size) {
    // Null marks a free seat, so a new list is a table with nobody at it.
    auto l = pf::List::make();
    for (size_t i = 0; i < size; ++i) l->push_back(pf::Value::null());
    return l;
}

// Takes a map from table number, as text, to that table's seat list. Tables not named in it keep
// their seats.
void RoomScreen::setTableUsers(const pf::Value& users) {
    // While a return to a table is pending, the loading display stays up despite the report.
    if (!waitingReenter) removeSimpleLoading();
    if (!users.isMap()) {
        if (!users.isNullish()) rs::log().warn("table users of another shape: {}", users.toText());
        return;
    }
    for (const auto& [key, value] : users.map()->entries()) {
        int n = 0;
        try {
            // Text that is no number, or one too large for an int, throws; that entry is logged
            // and skipped, and the rest are still applied.
            n = std::stoi(key);
        } catch (const std::exception&) {
            rs::log().warn("table users: {} is no table number", key);
            continue;
        }
        if (n < 1) continue;
        // A value that is no list means no known seats: the record is erased and the widget is
        // handed null.
        pf::ListPtr list = value.isList() ? value.list() : nullptr;
        if (list) {
            usersMap[n] = list;
        } else {
            usersMap.erase(n);
        }
        // Table 1 sits under key 0. A table without a widget is only remembered, and createTable
        // applies its seats later.
        if (auto it = tables.find(n - 1); it != tables.end() && it->second) it->second->applyUsers(list);
    }
}

void RoomScreen::addUserOnTable(const std::string& nick, int table, int seat) {
    // Table numbers start at 1 and seats at 0. The upper limit also bounds how far the seat list
    // below can grow, to 64 entries.
    if (table < 1 || seat < 0 || seat > 63) {
        rs::log().warn("seat {} of table {} is out of range", seat, table);
        return;
    }
    auto widget = tableWidget(table);
    if (widget) widget->addPerson(nick, seat);
    auto& list = usersMap[table];
    // A first player creates the list: a plain Table gives its own chair count, any other widget
    // or none gives 8. The list then grows to hold the seat, so seat 9 in a list of 8 makes it 10
    // long.
    if (!list)
        list = newSeatList(widget && !dynamic_cast<Table*>(widget.get()) ? 8
                           : widget                                      ? widget->numChairs
                                                                         : 8);
    while (list->size() <= static_cast<size_t>(seat)) list->push_back(pf::Value::null());
    (*list)[static_cast<size_t>(seat)] = pf::Value(nick);
    // The player's own seat is how the screen learns which table they are at.
    if (nick == rs::alias()) lastSelectedTableNumber = table;
}

// The seat is set to null rather than removed, so the players after it keep their seat numbers.
// Only the first match is cleared, and the widget is told even when no list is recorded.
void RoomScreen::removeUserFromTable(const std::string& nick, int table) {
    if (auto it = usersMap.find(table); it != usersMap.end() && it->second) {
        for (auto& v : *it->second) {
            if (v.isText() && v.text() == nick) {
                v = pf::Value::null();
                break;
            }
        }
    }
    if (auto widget = tableWidget(table)) widget->removePerson(nick);
}

// Yields to a pending return to a table, unlike hideSimplesLoadingScreen, which removes the
// loading display regardless.
void RoomScreen::closeLoading() {
    if (!waitingReenter) removeSimpleLoading();
}

void RoomScreen::showSimpleLoadingScreen() {
    showSimpleLoading(45);
}

void RoomScreen::hideSimplesLoadingScreen() {
    removeSimpleLoading();
}

void RoomScreen::setTableUsersFacebook(const pf::Value&, const pf::Value& socialIds) {
    // The phone list shows no social table; only the nick-to-id record is kept.
    if (!socialIds.isMap()) return;
    // Created on first use; later reports add to the same record, so nicks from earlier ones stay.
    if (!facebookUsersMap) facebookUsersMap = pf::Map::make();
    for (const auto& [nick, id] : socialIds.map()->entries()) facebookUsersMap->put(nick, id);
}

void RoomScreen::addUserOnTableFacebook(const std::string& nick, int, int, const pf::Value& socialId) {
    if (!facebookUsersMap) facebookUsersMap = pf::Map::make();
    facebookUsersMap->put(nick, socialId);
}

// Does nothing, so a player's id stays on record after they leave the table.
void RoomScreen::removeUserFromTableFacebook(const std::string&, int) {}

// Takes the table number counted from 1 and gives null when that table has no widget.
TableWidgetPtr RoomScreen::tableWidget(int number) const {
    auto it = tables.find(number - 1);
    return it == tables.end() ? nullptr : it->second;
}

// Unlike tables, usersMap is keyed by the table number itself, so nothing is subtracted here.
pf::ListPtr RoomScreen::usersOf(int number) const {
    auto it = usersMap.find(number);
    return it == usersMap.end() ? nullptr : it->second;
}

// The game's traits pick the widget; only the plain Table is told a chair count, looked up by the
// upper-cased game name. A null room makes a template.
TableWidgetPtr RoomScreen::newWidget(int n, TableRoom* room) const {
    const GameTraits::RoomTable kind = GameTraits::of(gameType_).roomTable;
    if (kind == GameTraits::RoomTable::Sketch) return std::make_shared<SketchTable>(n, room);
    if (kind == GameTraits::RoomTable::MauMau) return std::make_shared<MauMauTable>(n, room);
    return std::make_shared<Table>(n, room, GameType::getDefaultNumOfChairs(rs::upper(gameType_)));
}

// Replaces any widget stored for this number, then seats the players reported before it existed.
TableWidgetPtr RoomScreen::createTable(int n) {
    TableWidgetPtr w = newWidget(n, this);
    tables[n - 1] = w;
    applySeats(w, n);
    return w;
}

void RoomScreen::makeTemplates() {
    templates_.clear();
    const bool multiSize = GameTraits::of(gameType_).roomTable != GameTraits::RoomTable::Chairs;
    // Tables 1, 3 and 5 are the 4-, 6- and 8-seat sizes; they belong to no room, so take no taps.
    for (int n : multiSize ? std::vector<int>{1, 3, 5} : std::vector<int>{1}) {
        auto t = newWidget(n, nullptr);
        t->setVisible(false);
        templates_.push_back(t);
    }
}

// Copies position and scale from the first template of the same type and chair count; when none
// fits, the widget keeps its own places.
void RoomScreen::takeTemplatePlaces(TableWidget& w, int frame) const {
    for (const auto& t : templates_) {
        if (!t || t->typeName() != w.typeName() || t->numChairs != w.numChairs) continue;
        // A plain table's places are read at the requested frame, so its template is moved there
        // and set up again first. A template already on that frame is used as it is.
        if (auto* plain = dynamic_cast<Table*>(t.get()); plain && plain->clip && plain->clip->currentFrame() != frame) {
            plain->clip->gotoAndStop(frame);
            plain->initTable();
        }
        auto copy = [](const pf::DisplayObjectPtr& from, const pf::DisplayObjectPtr& to) {
            if (!from || !to) return;
            to->setX(from->x());
            to->setY(from->y());
            to->setScaleX(from->scaleX());
            to->setScaleY(from->scaleY());
        };
        // Only indexes present in both are copied, so lists of different length are not overrun.
        for (size_t i = 0; i < w.chairs.size() && i < t->chairs.size(); ++i) copy(t->chairs[i], w.chairs[i]);
        for (size_t i = 0; i < w.avatars.size() && i < t->avatars.size(); ++i) copy(t->avatars[i], w.avatars[i]);
        return;
    }
}

// A table nobody has reported on passes null to the widget.
void RoomScreen::applySeats(const TableWidgetPtr& widget, int n) {
    widget->applyUsers(usersOf(n));
}

// ---------------------------------------------------------------- room change and leaving

void RoomScreen::changeGameRoom(const std::string& game, const std::string& room) {
    // The game is compared without regard to case, the room exactly; asking for the current room
    // keeps the connection and seats.
    if (rs::lower(game) == gameType_ && room == roomType) return;
    if (shared) {
        // Leaving has to be sent before the connection that carries it is closed.
        shared->propagateMethod(std::string(REMOTE_CLASS) + ".exitRoom", {pf::Value(rs::alias())});
        shared->close();
    }
    // Both fields must be set before start(), which sends them to the server. The old seats are
    // cleared too, or new tables would show the previous room's players.
    gameType_ = rs::lower(game);
    roomType = room;
    usersMap.clear();
    start();
    // If the screen was never built, the stage listener will build it, already with the new game.
    if (builtOnce_) initBg();
}

void RoomScreen::destroy() {
    // Leaving is announced only for a signed-in player on a connection that is still open; after
    // that the connection is closed, the frame handler detached and the widgets released.
    if (DIVUUser::isLogged() && shared && !shared->isClosed())
        shared->propagateMethod(std::string(REMOTE_CLASS) + ".exitRoom", {pf::Value(rs::alias())});
    if (shared) shared->close();
    detachFrameHandler();
    tables.clear();
}

}  // namespace zt
