#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zt {

class PrivateMessages;

/// The people of the messaging screen's conversation list and the order of
/// their rows: rows with messages newest first (equal times in the order
/// built), then the rest, online before offline.
class ConversationList {
  public:
    struct Row {
        std::string nick;
        bool isOnline = false;
        bool isFriend = false;
        /// The last stored message's text and time (0 when none).
        std::string lastText;
        double lastMsgTime = 0;
        int unread = 0;
    };

    explicit ConversationList(PrivateMessages& messages) : messages_(messages) {}

    /// The friends answer: every friend joins the partner list, and stored
    /// partners who are in neither list become offline non-friends.
    void onGotFriends(const std::vector<std::string>& online, const std::vector<std::string>& offline);
    /// Moves the nick to the end of one presence list.
    void setOnline(const std::string& nick, bool online);
    void onConfirmedFriend(const std::string& nick);
    void onRemoveFriend(const std::string& nick);
    /// A message that arrived while the list shows: stored, counted, the sender listed.
    void onMessage(const std::string& sender, const std::string& text, double time);
    /// Puts the nick into the online or the offline list when it is in neither.
    void list(const std::string& nick, bool online);
    void markNotFriend(const std::string& nick);
    /// Takes the nick out of both lists.
    void forget(const std::string& nick);

    /// The rows in display order.
    std::vector<Row> rows() const;
    bool empty() const { return online_.empty() && offline_.empty(); }
    bool isFriend(const std::string& nick) const;
    bool listed(const std::string& nick) const;
    bool isOnlineListed(const std::string& nick) const;
    const std::vector<std::string>& online() const { return online_; }
    const std::vector<std::string>& offline() const { return offline_; }

    /// A location cut to the layout's width in characters, "..." after a cut one.
    static std::string cutLocation(const std::string& location, size_t cut);

  private:
    PrivateMessages& messages_;
    std::vector<std::string> online_;
    std::vector<std::string> offline_;
    std::vector<std::string> notFriends_;
};

}  // namespace zt
