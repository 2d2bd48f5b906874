// The road of an invitation: shown, confirmed, then the way to its table.
#include <cctype>

#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "game/GameType.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/chat/messaging/FalatrixInternal.h"
#include "graphics/chat/messaging/FalatrixScreen.h"
#include "graphics/chat/messaging/FriendListScreen.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/LobbySelection.h"
#include "platform/loop/Event.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char above 127 can have. Game names pass through here before they serve as resource keys
// or go to a road callback; room types keep their capitals and are compared as they are.
std::string invitesLower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool sameGame(const std::string& a, const std::string& b) {
    return invitesLower(a) == invitesLower(b);
}

// Null when no screen is active and also when the active one is not a table, so a table covered by
// another screen is not found here.
GameScreen* activeTable() {
    return dynamic_cast<GameScreen*>(Screen::activeScreen());
}

bool onTournamentScreen() {
    Screen* s = Screen::activeScreen();
    if (!s) return false;
    return s->is(ScreenKind::TournamentPre) || s->is(ScreenKind::TournamentRound) ||
           s->is(ScreenKind::TournamentFinal);
}

/// The invitation's text: who, which game, which room, which table (none for a tournament).
std::string inviteText(const std::string& nick, const std::string& gameType, const std::string& roomType,
                       int table) {
    // A tournament fills the last placeholder with an empty string; any other room with table 12
    // fills it with "12".
    const std::string tableText = roomType == "TORNEIO" ? std::string() : std::to_string(table);
    return ResourceBundle::get("inviteToPlayBody", nick, ResourceBundle::get(invitesLower(gameType)),
                               ResourceBundle::get(roomType), tableText);
}

}  // namespace

// The static is built on the first call, so the callbacks can be installed and read in any order
// during start-up.
Falatrix::Road& Falatrix::road() {
    static Road r;
    return r;
}

// Merges instead of replacing: an empty callback in r leaves the installed one in place. Several
// callers can thus each install their own part, but none can remove a callback by passing an empty
// one.
void Falatrix::setRoad(Road r) {
    auto& cur = road();
    if (r.enterRoomAndTable) cur.enterRoomAndTable = std::move(r.enterRoomAndTable);
    if (r.enterStakeLevel) cur.enterStakeLevel = std::move(r.enterStakeLevel);
    if (r.enterTournament) cur.enterTournament = std::move(r.enterTournament);
    if (r.openOtherGamesStore) cur.openOtherGamesStore = std::move(r.openOtherGamesStore);
    if (r.lastSelectedTableNumber) cur.lastSelectedTableNumber = std::move(r.lastSelectedTableNumber);
}

bool Falatrix::isGameRunning() {
    GameScreen* t = activeTable();
    // A table where isTreino() holds, or whose game has not begun, does not count as running, so
    // an invitation can still take the player away from it. A true result also proves that
    // activeTable() is not null.
    return t && !t->isTreino() && t->hasGameBegan();
}

bool Falatrix::isSameGameAndTable(const std::string& gameType, int tableNumber, const std::string& roomType) {
    // With no callback installed, or no table selected yet, there is nothing to compare and the
    // answer is false.
    const auto last = road().lastSelectedTableNumber ? road().lastSelectedTableNumber() : std::nullopt;
    if (!last || *last != tableNumber) return false;
    const auto& selected = LobbySelection::selectedGameType;
    // For a tournament the game chosen in the lobby is enough, even before a table object exists.
    // Other rooms, and a tournament that does not match here, are judged by the current game
    // below.
    if (roomType == "TORNEIO" && selected && sameGame(*selected, gameType)) return true;
    // Reads the factory's current game and not the active screen, so a table lying under another
    // screen still counts. The cast of a null game gives null and ends in false.
    const auto* game = dynamic_cast<GameScreen*>(GameFactory::currentGame.get());
    return game && sameGame(game->getGameType(), gameType);
}

void Falatrix::showInviteGameNotification(const std::string& nick, const std::string& gameType,
                                          const std::string& roomType, int table) {
    // Tested first, because the game's name becomes a resource key in the dialog text.
    if (!GameType::getGameType(gameType)) {
        detail::falatrix::logger().warn("an invitation to an unknown game \"{}\"; dropped", gameType);
        return;
    }
    if (isGameRunning() || onTournamentScreen() || isSameGameAndTable(gameType, table, roomType)) return;
    if (GameScreen* t = activeTable(); t && t->getRoomType() == "RANKEADAPRO") return;
    // The lambda copies the strings and the table number: the answer comes after this method has
    // returned, when the references may no longer be valid.
    detail::falatrix::ask(inviteText(nick, gameType, roomType, table),
                          [gameType, roomType, table](pf::Event& e) {
                              // Availability is tested only after "yes", so the question also
                              // appears for a game this edition lacks; the answer then leads to
                              // the store callback instead of a table.
                              if (checkInviteOtherApp(gameType)) return;
                              followConfirmed(&e, gameType, roomType, table);
                          });
}

// True means the invitation has been dealt with here and the caller must stop; false means the
// game is available and the way to the table goes on.
bool Falatrix::checkInviteOtherApp(const std::string& gameName) {
    if (GameType::isGameAvailable(invitesLower(gameName))) return false;
    detail::falatrix::logger().info("the game \"{}\" is not in this edition", gameName);
    if (road().openOtherGamesStore) road().openOtherGamesStore(gameName);
    return true;
}

void Falatrix::gotoGameAndTable(pf::Event* event, const std::string& gameType, const std::string& roomType,
                                int table) {
    followConfirmed(event, gameType, roomType, table);
}

// Repeats the tests for a running game and for the same table, because the player may have sat
// down or moved while the question was open. This is also the path of gotoGameAndTable, which asks
// nothing beforehand.
void Falatrix::followConfirmed(pf::Event* event, const std::string& gameType, const std::string& roomType,
                               int table) {
    if (isGameRunning()) {
        activeTable()->showMessage(ResourceBundle::get("cantLeaveInvite"));
        return;
    }
    if (isSameGameAndTable(gameType, table, roomType)) return;
    // Reached only once the invitation is really followed; the returns above leave the event to
    // other listeners. The event may be null.
    if (event) event->stopPropagation();
    LobbySelection::selectedGameType = invitesLower(gameType);
    LobbySelection::selectedRoomType = roomType;
    // These rooms are entered by stake level: the table number is not passed on, and no screen is
    // closed here because enterGameInvite is not reached.
    if (roomType == "RANKEADAPRO" || roomType == "ABONADOS") {
        if (road().enterStakeLevel)
            road().enterStakeLevel(invitesLower(gameType), roomType);
        else
            detail::falatrix::logger().warn("no stake-level road is installed; the invitation ends here");
        return;
    }
    if (roomType == "RANKEADA") {
        auto user = DIVUUser::getInstance();
        if (!user || !user->passportUser()) {
            if (Screen* active = Screen::activeScreen())
                active->showOptionDialog(ResourceBundle::get("youNeedaPassportToPlayHere"), {}, {}, "", "",
                                         ResourceBundle::get("modeUnavaible"));
            return;
        }
    }
    enterGameInvite(gameType, roomType, table);
}

void Falatrix::enterGameInvite(const std::string& gameType, const std::string& roomType, int table) {
    // What stands in the way goes first, each kind tested once, in this order, on the screen on top at
    // that moment. The one-to-one message screen is not among them: it stays open.
    using Test = bool (*)(Screen&);
    static const Test inTheWay[] = {
        [](Screen& s) { return dynamic_cast<FriendListScreen*>(&s) != nullptr; },
        [](Screen& s) { return dynamic_cast<FalatrixScreen*>(&s) != nullptr; },
        [](Screen& s) { return s.is(ScreenKind::Login); },
        [](Screen& s) { return s.is(ScreenKind::Store); },
        [](Screen& s) { return dynamic_cast<GameScreen*>(&s) != nullptr; },
        [](Screen& s) { return s.is(ScreenKind::TournamentChoice); },
        [](Screen& s) { return s.is(ScreenKind::RankeadaPro); },
    };
    for (Test test : inTheWay) {
        // Read again for each test, since the step before may have uncovered another screen. With
        // the friend list over a table, the first test closes the list and the fifth can then find
        // the table.
        Screen* s = Screen::activeScreen();
        if (!s || !test(*s)) continue;
        if (auto* t = dynamic_cast<GameScreen*>(s))
            t->forceClose();
        else
            s->forceGoBack();
    }
    if (roomType == "TORNEIO") {
        // The tournament id is the negated table number as text: table -7 gives "7". Widening to
        // 64 bits first keeps the negation from overflowing for the smallest int.
        if (road().enterTournament)
            road().enterTournament(invitesLower(gameType), std::to_string(-static_cast<int64_t>(table)));
        else
            detail::falatrix::logger().warn("no tournament road is installed; the invitation ends here");
        return;
    }
    if (road().enterRoomAndTable)
        road().enterRoomAndTable(invitesLower(gameType), roomType, table);
    else
        detail::falatrix::logger().warn("no room road is installed; the invitation ends here");
}

}  // namespace zt
