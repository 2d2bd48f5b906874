/*
 * Connects the chat to tables, lobby and screens by filling in callbacks on TablePanels and
 * ScreenHooks, which lead back to Chat and ChatInteractions.
 */
#include "graphics/chat/ChatSeams.h"

#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatClips.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TablePanels.h"

namespace zt {

void ChatSeams::install() {
    ChatClips::registerAll();
    // Works on a copy: three members are replaced, and nothing takes effect until set puts it
    // back.
    TablePanels::Hooks h = TablePanels::hooks();
    h.chatPanel = [](GameScreen& table) -> std::shared_ptr<TableChatPanel> { return Chat::forTable(table); };
    h.chatPicker = [](GameScreen& table,
                      const std::shared_ptr<TableChatPanel>& panel) -> std::shared_ptr<TableChatPicker> {
        auto chat = std::dynamic_pointer_cast<Chat>(panel);
        // A panel that is null or no Chat fails the cast and gets no picker.
        if (!chat) return nullptr;
        return ChatInteractions::create(chat, table.guiLayer, table.getGameType());
    };
    h.lobbyChatPanel = [](Screen& screen,
                          pf::DisplayObjectContainer& layer) -> std::shared_ptr<TableChatPanel> {
        return Chat::forLobby(screen.self(), layer);
    };
    TablePanels::set(h);
    ScreenHooks::hooks().resetChat = [] { Chat::resetChat(); };
}

}  // namespace zt
