#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "connection/SharedListener.h"

namespace pf {
class Event;
}

namespace zt {

class DIVUShared;
class DIVUSharedController;
class PrivateMessages;

/// The private-messaging and friends service of one server connection: it
/// stores and announces private messages, asks the user about friend requests
/// and leads the user, once they confirm, to the table of an invitation.
class Falatrix : public SharedListener {
  public:
    /// The lobby's part of following an invitation. The lobby installs it;
    /// until then each step logs that it cannot go on.
    struct Road {
        /// Opens the game's room of the type and enters the table.
        std::function<void(const std::string& gameType, const std::string& roomType, int table)>
            enterRoomAndTable;
        /// Ends on the stake-level screen of the game.
        std::function<void(const std::string& gameType, const std::string& roomType)> enterStakeLevel;
        /// Opens the tournament list and selects the tournament.
        std::function<void(const std::string& gameType, const std::string& tournamentId)> enterTournament;
        /// Asks whether to open the store page of the app that has the game.
        std::function<void(const std::string& gameName)> openOtherGamesStore;
        /// The number of the table last entered from a table list, if any.
        std::function<std::optional<int>()> lastSelectedTableNumber;
    };
    static Road& road();
    static void setRoad(Road road);

    /// The own messaging status: "ONLINE", "OFFLINE" or "INVISIBLE".
    static std::string status;
    /// The alias of the friend request whose dialog was shown last.
    static std::string dialogNick;

    explicit Falatrix(DIVUSharedController& controller);
    ~Falatrix() override;
    Falatrix(const Falatrix&) = delete;
    Falatrix& operator=(const Falatrix&) = delete;

    /// The instance of the current connection (the shell's one), or null.
    static Falatrix* current();
    /// Closes the previous instance and makes one for the connection.
    static void replaceCurrent(DIVUSharedController& controller);
    static void closeCurrent();

    void close();

    // --- called by the server
    void onPrivateMessage(const std::string& user, const std::string& msg, double time);
    void onConfirmFriendAdd(const std::string& nick);
    void onConfirmedFriend(const std::string& nick);
    void showInviteGameNotification(const std::string& nick, const std::string& gameType,
                                    const std::string& roomType, int table);
    void onChangeMyStatus(const std::string& status);
    void onTypingMessage(const std::string& user, const std::string& cmd);
    void onUserLocationChange(const std::string& nick, const std::string& location);
    void onUserOnline(const std::string& user);
    void onUserOffline(const std::string& user);
    void onRemoveFriend(const std::string& nick);

    bool hasClassAvailableForInvocation(const std::string& className) const override;
    const pf::MethodTable& methodTable() const override;
    std::string toString() const override { return "[object Falatrix]"; }

    // --- used by the rest of the app
    static void removeNotifications(const std::string& senderName);
    static void showConfirmFriendDialog(const std::string& nick);
    static bool checkInviteOtherApp(const std::string& gameName);
    /// Follows an invitation. Without a tap on an invitation dialog (a deep
    /// link or a push) the user is asked first: nothing enters a table unconfirmed.
    static void gotoGameAndTable(pf::Event* event, const std::string& gameType, const std::string& roomType,
                                 int table);
    static void enterGameInvite(const std::string& gameType, const std::string& roomType, int table);

    /// The store of the signed-in user's private messages; null before a sign-in.
    static std::unique_ptr<PrivateMessages> messagesOfUser();
    /// The signed-in user's alias, empty before a sign-in.
    static std::string me();

  private:
    static bool isGameRunning();
    static bool isSameGameAndTable(const std::string& gameType, int tableNumber, const std::string& roomType);
    static void followConfirmed(pf::Event* event, const std::string& gameType, const std::string& roomType,
                                int table);
    static void onFriendAdded(bool accepted);

    std::unique_ptr<DIVUShared> endpoint_;
};

}  // namespace zt
