#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/value/List.h"

namespace zt {

class Register;

/// One stored private message: its chat string, whether the user sent it, and
/// when (ms since 1970).
struct MessageRecord {
    std::string text;
    bool mine = false;
    double time = 0;
};

/// One of the app's own notifications, as the notification lists show them.
struct NotificationRecord {
    std::string text;
    int32_t colour = 0x00FF00;
    std::string link;
    std::string sender;
    std::string category = "social";
};

/// Everything of private messaging that the device keeps, per signed-in user,
/// in the local store. Each change reads its key, changes it, writes it back
/// and saves. In the keys that join two aliases, "%" and the joining character
/// are escaped inside an alias: unescaped, account "ana" talking to "bia_caio"
/// and account "caio_ana" talking to "bia" would share one history. An alias
/// without them stands in its key as it is.
class PrivateMessages {
  public:
    static constexpr int32_t COLOUR = 0x00FF00;
    static constexpr const char* LINK = "app//user_message";
    static constexpr const char* CATEGORY = "social";
    static constexpr const char* STATUS_KEY = "lastFalatrixStatus";

    /// The alias as it goes into a key that joins two aliases with the separator.
    static std::string escapeAlias(const std::string& alias, char separator);

    static std::string historyKey(const std::string& me, const std::string& partner);
    static std::string partnersKey(const std::string& me);
    static std::string unreadKey(const std::string& me, const std::string& partner);
    static std::string silenceKey(const std::string& me, const std::string& partner);
    static std::string notificationsKey(const std::string& me);

    explicit PrivateMessages(Register& store, std::string me);

    // --- histories
    std::vector<MessageRecord> history(const std::string& partner) const;
    void storeReceived(const std::string& partner, const std::string& text, double time);
    void storeSent(const std::string& partner, const std::string& text, double time);
    /// Empties the history and takes the partner off the partner list.
    void clearConversation(const std::string& partner);

    // --- partners
    std::vector<std::string> partners() const;
    void addPartner(const std::string& partner);

    // --- unread counts and silence
    int unread(const std::string& partner) const;
    void countUnread(const std::string& partner);
    /// Writes 0; with save false the change reaches the disk with the next save.
    void resetUnread(const std::string& partner, bool save = true);
    bool silenced(const std::string& partner) const;
    void toggleSilence(const std::string& partner);

    // --- the app's own notifications
    std::vector<NotificationRecord> notifications() const;
    bool hasNotificationOf(const std::string& sender) const;
    void addNotification(const NotificationRecord& record);
    /// Takes every record of the sender off, keeping the others in order.
    void removeNotificationsOf(const std::string& sender, bool save = true);

    /// The status last chosen on this device, "ONLINE" when none.
    static std::string status(const Register& store);
    static void storeStatus(Register& store, const std::string& status);

    /// A record as one line of a notification list: text, colour, link and
    /// sender (and the category when asked), joined by ";" with every ";" and
    /// "\" inside a field escaped by "\".
    static std::string toLine(const NotificationRecord& record, bool withCategory);
    /// Reads a line written by toLine or an unescaped one of the server; the
    /// colour may be decimal or "0x" hexadecimal; a missing category reads "social"
    /// (the menus show "social" too for one that names no icon of theirs).
    static NotificationRecord fromLine(const std::string& line);

  private:
    /// The list under the key, an empty one when it holds none.
    pf::ListPtr readList(const std::string& key) const;
    void write(const std::string& key, pf::Value value, bool save = true);
    void appendMessage(const std::string& partner, const std::string& text, bool mine, double time);

    Register& store_;
    std::string me_;
};

}  // namespace zt
