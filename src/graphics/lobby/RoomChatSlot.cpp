/*
 * Chooses between the app's chat panel and a RoomChat of its own, then sends each later call to
 * whichever exists. place has to run first: until it has made a panel, opening and incoming
 * messages do nothing. Outgoing text of the small panel passes through its onSend to the screen's
 * send callback together with the method name.
 */
#include "graphics/lobby/RoomChatSlot.h"

#include "game/DIVUUser.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/ChatVocabulary.h"

namespace zt {

void RoomChatSlot::place(Screen& screen, pf::DisplayObjectContainer& layer, const Place& where, Send send) {
    // The app's panel is asked for again only when the layer changes. Once the small panel exists
    // it stays for good, and the app is not asked any more.
    if (!small_ && (!panel_ || panelLayer_ != &layer)) {
        panel_ = TablePanels::hooks().lobbyChatPanel(screen, layer);
        panelLayer_ = &layer;
    }
    if (!panel_ && !small_) {
        small_ = std::make_shared<RoomChat>(where.width, where.height);
        small_->msgMethod = "userSendMessage";
        // Typed lines are for pass holders; quick chats for everyone.
        small_->maySendTyped = [] {
            auto u = DIVUUser::getInstance();
            return u && u->passportUser();
        };
    }
    // With the app's panel in use, neither the place nor the send callback is needed.
    if (!small_) return;
    // The handler is stored inside the chat itself, so a shared pointer here would keep the chat
    // alive for ever.
    std::weak_ptr<RoomChat> weak = small_;
    small_->onSend = [weak, send](const std::string& text, bool typed) {
        if (auto chat = weak.lock(); chat && send) send(chat->msgMethod, text, typed);
    };
    small_->setX(where.x);
    small_->setY(where.y);
    layer.addChild(small_);
}

void RoomChatSlot::open(bool focusInput) {
    if (panel_) {
        panel_->openChat(focusInput);
        panel_->popUp();
        return;
    }
    if (!small_) return;
    small_->openChat(focusInput);
    small_->msgMethod = "userSendMessage";
    // The last child index draws on top of its siblings.
    if (auto* parent = small_->parent()) parent->setChildIndex(small_.get(), parent->numChildren() - 1);
}

void RoomChatSlot::openIn(pf::DisplayObjectContainer& container) {
    pf::DisplayObjectPtr view = panel_ ? panel_->view() : small_;
    if (view && view->parent() != &container) {
        // Kept where it stands on screen.
        const auto at = view->parent() ? view->parent()->localToGlobal({view->x(), view->y()})
                                       : pf::Point{view->x(), view->y()};
        // The screen position is taken before the view leaves its parent, as it depends on that
        // parent. Without scaling, a view at (10, 20) in a parent at (100, 50) stands at (110,
        // 70), which a container at (30, 40) sees as (80, 30).
        if (auto* from = view->parent()) from->removeChild(view.get());
        const auto local = container.globalToLocal(at);
        view->setX(local.x);
        view->setY(local.y);
        container.addChild(view);
    }
    if (view) view->setVisible(true);
    if (small_) small_->msgMethod = "userSendMessage";
    open(false);
}

void RoomChatSlot::onUserMessage(const std::string& nick, const std::string& message) {
    if (panel_) {
        panel_->onLobbyMessage(nick, message);
        return;
    }
    if (!small_) return;
    if (ChatVocabulary::isValidPremadeMsg(message))
        small_->appendPremadeMsg(nick, message);
    else
        small_->appendMsgChatNotIngame(nick, message);
}

// The result lets the caller know whether its key press was used up by closing the chat.
bool RoomChatSlot::closeIfOpen() {
    if (small_ && small_->open) {
        small_->closeChat();
        return true;
    }
    if (panel_ && panel_->isOpen()) {
        panel_->closeChat();
        return true;
    }
    return false;
}

}  // namespace zt
