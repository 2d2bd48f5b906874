/*
 * Keeps the nicks of the conversations in an online and an offline list, with a third list of
 * those who are not friends. onGotFriends rebuilds all three from the server's lists and the
 * stored partners, later events move single nicks, and rows joins them with the message store into
 * a sorted list. Friendship is held in the negative: a nick is a friend unless notFriends_ has it.
 */
#include "graphics/chat/messaging/ConversationList.h"

#include <algorithm>

#include "graphics/chat/ChatText.h"
#include "graphics/chat/messaging/PrivateMessages.h"

namespace zt {

namespace {

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

void removeFrom(std::vector<std::string>& v, const std::string& s) {
    v.erase(std::remove(v.begin(), v.end(), s), v.end());
}

}  // namespace

bool ConversationList::listed(const std::string& nick) const {
    return contains(online_, nick) || contains(offline_, nick);
}

bool ConversationList::isOnlineListed(const std::string& nick) const {
    return contains(online_, nick);
}

void ConversationList::list(const std::string& nick, bool online) {
    // An empty nick or one already in either list is passed over, so listing again does not change
    // its presence.
    if (!nick.empty() && !listed(nick)) (online ? online_ : offline_).push_back(nick);
}

void ConversationList::markNotFriend(const std::string& nick) {
    if (!contains(notFriends_, nick)) notFriends_.push_back(nick);
}

void ConversationList::forget(const std::string& nick) {
    removeFrom(online_, nick);
    removeFrom(offline_, nick);
}

bool ConversationList::isFriend(const std::string& nick) const {
    return !contains(notFriends_, nick);
}

void ConversationList::onGotFriends(const std::vector<std::string>& online,
                                    const std::vector<std::string>& offline) {
    online_.clear();
    offline_.clear();
    notFriends_.clear();
    for (const auto& n : online) {
        if (n.empty()) continue;
        messages_.addPartner(n);
        if (!contains(online_, n)) online_.push_back(n);
    }
    for (const auto& n : offline) {
        if (n.empty()) continue;
        messages_.addPartner(n);
        // A nick sent in both lists counts as online and gets one row.
        if (!contains(offline_, n) && !contains(online_, n)) offline_.push_back(n);
    }
    // Stored partners the server did not name still have conversations, so they are listed as
    // offline and not friends; this must follow both loops, or friends would be taken for
    // strangers.
    for (const auto& n : messages_.partners()) {
        if (n.empty() || listed(n)) continue;
        offline_.push_back(n);
        notFriends_.push_back(n);
    }
}

void ConversationList::setOnline(const std::string& nick, bool online) {
    // Taken out of both lists first, so the nick ends up once, at the end of the right one.
    removeFrom(online_, nick);
    removeFrom(offline_, nick);
    (online ? online_ : offline_).push_back(nick);
}

void ConversationList::onConfirmedFriend(const std::string& nick) {
    if (!listed(nick)) online_.push_back(nick);
    removeFrom(notFriends_, nick);
}

// The nick stays in its presence list, so the conversation keeps its row and only isFriend
// changes.
void ConversationList::onRemoveFriend(const std::string& nick) {
    if (!contains(notFriends_, nick)) notFriends_.push_back(nick);
}

void ConversationList::onMessage(const std::string& sender, const std::string& text, double time) {
    messages_.storeReceived(sender, text, time);
    if (!contains(messages_.partners(), sender)) {
        messages_.addPartner(sender);
        // Must be asked before the sender is listed below: a sender neither stored nor listed is a
        // stranger.
        if (!listed(sender)) notFriends_.push_back(sender);
    }
    messages_.countUnread(sender);
    // An unlisted sender is taken as online, having just written.
    if (!listed(sender)) online_.push_back(sender);
}

std::vector<ConversationList::Row> ConversationList::rows() const {
    std::vector<Row> withMessages, without;
    auto build = [&](const std::string& nick, bool online) {
        Row r{nick, online, isFriend(nick)};
        auto h = messages_.history(nick);
        // Without history the row keeps its default time, and a time of 0 puts it in the second
        // group.
        if (!h.empty()) {
            r.lastText = h.back().text;
            r.lastMsgTime = h.back().time;
            r.unread = messages_.unread(nick);
        }
        (r.lastMsgTime != 0 ? withMessages : without).push_back(std::move(r));
    };
    for (const auto& n : online_) build(n, true);
    for (const auto& n : offline_) build(n, false);
    // Newest first; equal times keep the order in which they were built.
    std::stable_sort(withMessages.begin(), withMessages.end(),
                     [](const Row& a, const Row& b) { return a.lastMsgTime > b.lastMsgTime; });
    // Conversations without messages follow all the others, online nicks before offline ones.
    withMessages.insert(withMessages.end(), without.begin(), without.end());
    return withMessages;
}

std::string ConversationList::cutLocation(const std::string& location, size_t cut) {
    // "São Paulo" with a cut of 3 becomes "São..."; the length counts characters, so the ã is one.
    if (ChatText::length(location) <= cut) return location;
    return ChatText::first(location, cut) + "...";
}

}  // namespace zt
