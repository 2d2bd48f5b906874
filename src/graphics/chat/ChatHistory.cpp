// The history: received lines as bubbles in the panel's scrolling list, kept
// short, queued before the first opening, with the lists the report needs.
#include <algorithm>

#include "game/DIVUUser.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatClips.h"
#include "graphics/chat/ChatDynamicTextBox.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/chat/ChatText.h"
#include "graphics/chat/MessageScreen.h"
#include "graphics/component/DragableObject.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/ChatVocabulary.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

Logger& chatHistoryLog() {
    return Logger::getLogger("graphics::chat::Chat");
}

int64_t historyWallNow() {
    auto* loop = EventLoop::currentOrNull();
    return loop ? loop->wallNow() : 0;
}

}  // namespace

std::string Chat::safeLine(const std::string& what, const std::string& text) const {
    bool valid = true;
    std::string out = ChatText::sanitized(text, &valid);
    if (!valid)
        chatHistoryLog().warn("A chat {} that is not valid UTF-8 is shown with its bad bytes replaced", what);
    return out;
}

bool Chat::mine(const std::string& sender) const {
    auto u = DIVUUser::getInstance();
    return u && !u->alias.empty() && sender == u->alias;
}

// Keeps distinct names in the order they first spoke, without the user's own. A name already
// listed is not moved, so when the list is full the one listed first goes, however recently it
// spoke.
void Chat::rememberSender(const std::string& sender) {
    if (sender.empty() || mine(sender)) return;
    if (std::find(userList.begin(), userList.end(), sender) != userList.end()) return;
    if (userList.size() >= MAX_REPORT_LINES) userList.erase(userList.begin());
    userList.push_back(sender);
}

// At MAX_QUEUED the oldest waiting line is dropped for the new one, which keeps the queue bounded
// however long the panel stays unopened.
void Chat::queueUntilInit(std::function<void()> add) {
    if (appendOnInit_.size() >= MAX_QUEUED) appendOnInit_.erase(appendOnInit_.begin());
    appendOnInit_.push_back(std::move(add));
}

void Chat::keepReportLine(std::string line) {
    if (chatText.size() >= MAX_REPORT_LINES) chatText.erase(chatText.begin());
    chatText.push_back(std::move(line));
}

std::vector<DisplayObjectPtr> Chat::entries() const {
    return entries_;
}

// Before the panel is set up the raw call is queued and made again later; cleaning and the time
// shown on the bubble belong to that second run. Own lines enter the report text too, although
// rememberSender leaves the own name out of the list of users.
void Chat::appendMsg(const std::string& rawSender, const std::string& rawText) {
    if (!inited) {
        // The queue belongs to this Chat, so a strong pointer in it would keep the chat alive
        // through itself.
        std::weak_ptr<Chat> weak = weak_from_this();
        queueUntilInit([weak, rawSender, rawText] {
            if (auto c = weak.lock()) c->appendMsg(rawSender, rawText);
        });
        return;
    }
    const std::string sender = safeLine("sender", rawSender);
    const std::string text = safeLine("line", rawText);
    addBubble(sender, text, {}, false);
    keepReportLine(ChatText::trim(sender) + ": " + text);
    rememberSender(sender);
}

// An emoji line puts its sender in the report's list but adds no line to the report text.
void Chat::appendEmojis(const std::string& rawSender, const std::vector<std::string>& codes) {
    if (!inited) {
        std::weak_ptr<Chat> weak = weak_from_this();
        queueUntilInit([weak, rawSender, codes] {
            if (auto c = weak.lock()) c->appendEmojis(rawSender, codes);
        });
        return;
    }
    const std::string sender = safeLine("sender", rawSender);
    addBubble(sender, "", codes, false);
    rememberSender(sender);
}

void Chat::appendPremadeMsg(const std::string& rawSender, const std::string& code) {
    if (!inited) {
        std::weak_ptr<Chat> weak = weak_from_this();
        queueUntilInit([weak, rawSender, code] {
            if (auto c = weak.lock()) c->appendPremadeMsg(rawSender, code);
        });
        return;
    }
    const auto text = convertPremadeCodeToMsg(code);
    const auto emojis = convertPremadeCodeToEmoji(code);
    if (!text || !emojis) {
        // Several codes in one line have no single text.
        chatHistoryLog().info("A quick chat that is not exactly one known code is not shown");
        return;
    }
    const std::string sender = safeLine("sender", rawSender);
    addBubble(sender, *text, *emojis, false);
    rememberSender(sender);
}

// Neither the name nor the text goes into the report lists, as no user wrote the line.
void Chat::appendSystemMsg(const std::string& rawText) {
    if (!inited) {
        std::weak_ptr<Chat> weak = weak_from_this();
        queueUntilInit([weak, rawText] {
            if (auto c = weak.lock()) c->appendSystemMsg(rawText);
        });
        return;
    }
    const std::string text = safeLine("system line", rawText);
    addBubble(ResourceBundle::get("system"), text, {}, true);
}

void Chat::appendMsgChatNotIngame(const std::string& sender, const std::string& text) {
    if (ChatInteractions::isValidEmoji(text))
        appendEmojis(sender, ChatInteractions::getEmojis(text));
    else
        appendMsg(sender, text);
}

// The first argument set wins, in the order text, emojis, premade, ready-made object; an empty
// text still counts as set and hides the rest. With none set nothing is added.
void Chat::appendChatBingo(const std::optional<std::string>& text,
                           const std::optional<std::vector<std::string>>& emojis,
                           const std::optional<std::string>& premade, const std::string& sender,
                           const DisplayObjectPtr& readyMade) {
    if (!inited) {
        // The hall's entries wait apart and are added after the plain ones.
        if (appendBingoOnInit_.size() >= MAX_QUEUED) appendBingoOnInit_.erase(appendBingoOnInit_.begin());
        std::weak_ptr<Chat> weak = weak_from_this();
        appendBingoOnInit_.push_back([weak, text, emojis, premade, sender, readyMade] {
            if (auto c = weak.lock()) c->appendChatBingo(text, emojis, premade, sender, readyMade);
        });
        return;
    }
    if (text) {
        appendMsg(sender, *text);
    } else if (emojis) {
        appendEmojis(sender, *emojis);
    } else if (premade) {
        appendPremadeMsg(sender, *premade);
    } else if (readyMade) {
        // Reached only once the panel is set up, since a queued call returns above, so waiting in
        // the queue does not shift the object twice. The empty sender leaves it without a tap
        // listener.
        readyMade->setX(readyMade->x() + 38);
        addEntry(readyMade, 10, {}, {});
    }
}

// Quick chat codes are looked for first, then emoji codes; what matches neither is shown as plain
// text.
void Chat::onLobbyMessage(const std::string& nick, const std::string& text) {
    if (ChatInteractions::isValidPremadeMsg(text))
        appendPremadeMsg(nick, text);
    else
        appendMsgChatNotIngame(nick, text);
}

void Chat::addBubble(const std::string& sender, const std::string& text,
                     const std::vector<std::string>& emojis, bool system) {
    const int frame = mc_->currentFrame();
    const double listW = ChatClips::listWidth(frame);
    const double maxW = frame == 2 ? 250 : 350;
    // An own line passes an empty sender on, so no nick is drawn and no tap listener is added.
    const bool own = mine(sender);
    auto bubble = std::make_shared<ChatDynamicTextBox>(text, own, MessageScreen::formatTime(historyWallNow()),
                                                       emojis, listW, maxW, own ? std::string() : sender,
                                                       system, false, false, &snapshots_);
    // A system line carries the text of "system" as its sender, and a tap on it reports that name.
    addEntry(bubble, 5, own ? std::string() : sender, bubble->bubbleMessage);
}

// Stacks the entry under the last one, then either drops the oldest or scrolls if needed. Without
// a scroll panel the entry is not kept.
void Chat::addEntry(const DisplayObjectPtr& entry, double spacing, const std::string& sender,
                    const std::string& text) {
    if (!scrollPanel) return;
    auto& content = *scrollPanel->_container;
    double topY = 0;
    if (!entries_.empty()) {
        const auto& last = entries_.back();
        const auto* box = dynamic_cast<const ChatDynamicTextBox*>(last.get());
        // A bubble is measured by bubbleH, other objects by height(). A last bubble at 100 with a
        // bubbleH of 60 and a spacing of 5 puts the new one at 165.
        topY = last->y() + (box ? box->bubbleH : last->height()) + spacing;
    }
    entry->setY(topY);
    content.addChild(entry);
    entries_.push_back(entry);
    Screen::addFeedback(entry.get());
    if (!sender.empty()) {
        std::weak_ptr<Chat> weak = weak_from_this();
        entry->addEventListener(
            MouseEvent::CLICK,
            [weak, sender, text](Event&) {
                auto c = weak.lock();
                // A press that scrolled the list can also end in a click, so one that comes while
                // dragging must not open the report.
                if (!c || (c->scrollPanel && c->scrollPanel->dragging())) return;
                if (Screen* active = Screen::activeScreen()) active->openFlagra({sender}, {text}, true);
            },
            owner_);
    }
    // Checked after the new entry is in, so the list is left with one less than MAX_ENTRIES. The
    // remaining entries move up, and the content itself keeps its place.
    if (entries_.size() >= MAX_ENTRIES) {
        auto first = entries_.front();
        const auto* firstBox = dynamic_cast<const ChatDynamicTextBox*>(first.get());
        const double removed = (firstBox ? firstBox->bubbleH : first->height()) + 10;
        content.removeChild(first.get());
        entries_.erase(entries_.begin());
        for (auto& e : entries_) e->setY(e->y() - removed);
        return;
    }
    const auto* box = dynamic_cast<const ChatDynamicTextBox*>(entry.get());
    const double entryH = box ? box->bubbleH : entry->height();
    // Scrolls only once the stack is taller than the panel: an entry at 380 and 60 high in a panel
    // of 400 ends at 440, so the content moves up by 65.
    if (topY + entryH > scrollPanel->panelBounds().height) content.setY(content.y() - (entryH + 5));
}

// Hands over the whole collected lists, where a tap on an entry sends that one name and text.
void Chat::openReport() {
    if (Screen* active = Screen::activeScreen()) active->openFlagra(userList, chatText);
}

}  // namespace zt
