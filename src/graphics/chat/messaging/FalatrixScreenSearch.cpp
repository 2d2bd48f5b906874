// The messaging screen's search bar: the player search on the server from the
// conversation list and the results, and the filter of the own friends on
// the new-conversation list.
#include "connection/DIVUSharedController.h"
#include "graphics/chat/ChatText.h"
#include "graphics/chat/messaging/FalatrixScreen.h"
#include "graphics/chat/messaging/FalatrixScreenInternal.h"
#include "graphics/component/DragableObject.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace fxscreen = detail::falatrixScreen;
using RB = ResourceBundle;

namespace {

/// One player of a search answer: the long form names the nick, then where the player is, with
/// presence fifth and friendship seventh; the short form is nick, presence, friendship.
struct Found {
    std::string nick;
    bool online = false, isFriend = false;

    static Found parse(const std::string& entry) {
        std::vector<std::string> f;
        size_t start = 0;
        // Empty fields are kept, so the positions do not shift: "a::true" gives three fields. An
        // empty entry gives one empty field, and onGetSearch skips it for its empty nick.
        while (true) {
            const size_t colon = entry.find(':', start);
            f.push_back(entry.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
            if (colon == std::string::npos) break;
            start = colon + 1;
        }
        auto at = [&](size_t i) { return i < f.size() ? f[i] : std::string(); };
        // Four or more fields select the long form: "ann:x:y:z:true:w:false" is online and not a
        // friend, while "bob:true:true" is the short form of an online friend. A field past the
        // end reads as false.
        if (f.size() > 3) return {at(0), at(4) == "true", at(6) == "true"};
        return {at(0), at(1) == "true", at(2) == "true"};
    }
};

}  // namespace

// One field serves two lists. On the new-conversation list each key release filters the friends;
// elsewhere the search goes to the server on Enter or the button. The callers here build the panel
// with newListPanel first, as the field is looked up at once.
void FalatrixScreen::wireSearch(bool newChatList) {
    auto f = field("search/input_text");
    if (!f) return;
    // The listeners below are held by the field itself, so a strong pointer in them would keep the
    // field alive through itself.
    std::weak_ptr<pf::TextField> weak = f;
    f->addEventListener(
        pf::FocusEvent::FOCUS_IN,
        [weak](pf::Event&) {
            auto t = weak.lock();
            if (t && (t->text() == RB::get("searchPlayer") || t->text() == RB::get("searchFriend")))
                t->setText("");
        },
        viewWires_);
    f->addEventListener(
        pf::KeyboardEvent::KEY_UP,
        [this, weak, newChatList](pf::Event& e) {
            auto t = weak.lock();
            auto* k = dynamic_cast<pf::KeyboardEvent*>(&e);
            if (!t) return;
            if (newChatList)
                filterSearch(t->text());
            else if (k && k->keyCode == 13)
                doSearch();
        },
        viewWires_);
    if (!newChatList) fxscreen::onTap(part("search/searchButton"), viewWires_, [this] { doSearch(); });
}

// ------------------------------------------------------------------ the new-conversation list

void FalatrixScreen::showFriendsNewChatList() {
    setTitle("selectFriend");
    if (auto t = part("noResult")) t->setVisible(false);
    if (auto e = part("emptyState")) e->setVisible(false);
    // The three view flags exclude one another: setting one clears the other two, as onGetSearch
    // also does.
    isAtNewChat = true;
    isOnChatList = isAtSearch = false;
    appendedUsers.clear();
    usersMap.clear();
    newListPanel();
    wireSearch(true);
    // Set by code, the hint raises no KEY_UP, so it does not filter the list.
    if (auto f = field("search/input_text")) f->setText(RB::get("searchFriend"));
    populateFriendList(lists_->online(), true);
    populateFriendList(lists_->offline(), false);
    if (auto b = part("newChat")) b->setVisible(false);
}

// Rebuilds the rows from the friend lists instead of hiding some. The match is a case-sensitive
// part of the name, so "nn" finds "Anna"; an empty text lists everyone again.
void FalatrixScreen::filterSearch(const std::string& text) {
    std::vector<std::string> online, offline;
    for (const auto& n : lists_->online())
        if (text.empty() || n.find(text) != std::string::npos) online.push_back(n);
    for (const auto& n : lists_->offline())
        if (text.empty() || n.find(text) != std::string::npos) offline.push_back(n);
    if (listDrag_) {
        listDrag_->clearDrag();
        listDrag_->resetPanelY();
    }
    // The row records and the running offset must be emptied before the lists are filled again,
    // otherwise the new rows would join the old ones.
    appendedUsers.clear();
    usersMap.clear();
    rowsBottom_ = 0;
    if (auto t = field("noResult")) {
        t->setText(RB::get("noSearchResult"));
        t->setVisible(online.empty() && offline.empty());
    }
    populateFriendList(online, true);
    populateFriendList(offline, false);
}

// ------------------------------------------------------------------ the player search

void FalatrixScreen::doSearch() {
    auto f = field("search/input_text");
    const std::string typed = f ? f->text() : std::string();
    // The hint standing in the field counts as nothing typed. From the results such a search leads
    // back to the conversation list; elsewhere it does nothing.
    if (typed.empty() || typed == RB::get("searchPlayer") || typed == RB::get("searchFriend")) {
        if (isAtSearch) backToChatList();
        return;
    }
    auto* c = DIVUSharedController::getInstance();
    if (!c) {
        fxscreen::logger().warn("no connection: no player search");
        return;
    }
    std::weak_ptr<FalatrixScreen> weak = std::static_pointer_cast<FalatrixScreen>(self());
    c->propagateMethodCallback("MobileLoginHandler.getPlayersSearch",
                               [weak](const pf::Value& answer) {
                                   if (auto s = weak.lock()) s->onGetSearch(answer);
                               },
                               {pf::Value(typed), pf::Value(-1), pf::Value(32), pf::Value(""),
                                pf::Value(false), pf::Value(false), pf::Value(false), pf::Value(false)});
    // onGetSearch takes this sign away when the answer comes.
    showSimpleLoading(20);
    if (f) f->setText("");
}

void FalatrixScreen::onGetSearch(const pf::Value& answer) {
    searchOnline.clear();
    searchOffline.clear();
    // Comes before the return below, so the loading sign also goes when the user has opened a
    // conversation in the meantime; the answer is then dropped and the conversation stays.
    removeSimpleLoading();
    if (isAtChat) return;
    appendedUsers.clear();
    usersMap.clear();
    if (auto e = part("emptyState")) e->setVisible(false);
    isAtSearch = true;
    isOnChatList = isAtNewChat = false;
    std::vector<std::string> entries;
    if (answer.isList())
        for (const auto& v : *answer.list()) {
            if (!v.isText()) {
                fxscreen::logger().warn("a player search entry is not a text; skipped");
                continue;
            }
            bool valid = true;
            const std::string e = ChatText::sanitized(v.text(), &valid);
            if (!valid) fxscreen::logger().warn("a player search entry was not valid UTF-8");
            entries.push_back(e);
        }
    else if (!answer.isNull() && !answer.isUndefined())
        fxscreen::logger().warn("the player search answer is not a list: {}", answer.toText());
    if (auto t = field("noResult")) {
        t->setText(RB::get("noSearchResult"));
        t->setVisible(entries.empty());
    }
    std::vector<std::string> onFriends, offFriends;
    for (const auto& e : entries) {
        const Found p = Found::parse(e);
        if (p.nick.empty()) continue;
        // Either source is enough: the server's flag or the own lists. A friend the server does
        // not mark is thus not offered a friend request.
        const bool known = p.isFriend || lists_->listed(p.nick);
        if (p.online)
            (known ? onFriends : searchOnline).push_back(p.nick);
        else
            (known ? offFriends : searchOffline).push_back(p.nick);
    }
    newListPanel();
    wireSearch(false);
    if (auto b = part("newChat")) b->setVisible(!lists_->empty());
    fxscreen::onTap(part("newChat"), viewWires_, [this] { showFriendsNewChatList(); });
    populateFriendList(onFriends, true, true, false);
    populateFriendList(offFriends, false, true, false);
    // Friends are filled in first, so the rows from this index on are strangers: after 3 friend
    // rows the loop below starts at 3. Changing the order of the four calls would give friends the
    // request button.
    const size_t firstStranger = appendedUsers.size();
    populateFriendList(searchOnline, true, false, false);
    populateFriendList(searchOffline, false, false, false);
    // Strangers: the row's left part opens the conversation, the button on the right asks for friendship.
    for (size_t i = firstStranger; i < appendedUsers.size(); ++i) {
        auto row = appendedUsers[i];
        auto& mc = *row->clip;
        // A click listener on the whole row would also fire for a tap on the button, so the row
        // keeps none.
        mc.removeEventListeners(pf::MouseEvent::CLICK);
        if (auto hit = mc.getChildByName("hitbox")) {
            hit->setWidth(hit->width() - 160);
            // Weak, because the row holds the clip whose listener this is.
            std::weak_ptr<Row> weakRow = row;
            fxscreen::onTap(hit, viewWires_, [this, weakRow] {
                if (auto r = weakRow.lock()) {
                    // Set first, so that initChatWith already finds the partner's presence.
                    isOnline = r->isOnline;
                    initChatWith(r->nick);
                }
            });
        }
        if (auto add = mc.getChildByName("addFriend")) {
            add->setVisible(true);
            const std::string nick = row->nick;
            std::weak_ptr<pf::DisplayObject> weakAdd = add;
            fxscreen::onTap(add, viewWires_, [nick, weakAdd] {
                if (auto* c = DIVUSharedController::getInstance())
                    c->propagateMethod("MobileLoginHandler.addFriend", {pf::Value(nick)});
                // The button hides after one request, so it is not sent twice; it is held weakly
                // as it owns this listener.
                if (auto a = weakAdd.lock()) a->setVisible(false);
                showOverlayInStage(RB::get("friendRequestSent"));
            });
        }
    }
}

}  // namespace zt
