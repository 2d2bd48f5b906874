#pragma once

#include <functional>
#include <memory>
#include <string>

#include "graphics/lobby/RoomChat.h"
#include "graphics/table/TablePanels.h"

namespace zt {

class Screen;

/// The room chat of a lobby screen (a room's table list, a tournament's rooms): the app's chat panel
/// on the screen's layer when the app has one, else the small room panel. Lines of the server go in,
/// the menus' chat entries open it, and a room's back key closes it first.
class RoomChatSlot {
  public:
    /// Where the small panel stands on its layer, and its size.
    struct Place {
        double x, y, width, height;
    };
    /// Carries a message out through the screen's method: the text and whether it was typed.
    using Send = std::function<void(const std::string& method, const std::string& text, bool typed)>;

    /// Lays the chat on the layer, again after each rebuild of the screen's look (the app's panel is
    /// made afresh for a new layer; the small panel is kept and moved over).
    void place(Screen& screen, pf::DisplayObjectContainer& layer, const Place& where, Send send);
    /// Opens it in front of the layer, its messages going by "userSendMessage": a room's for typing
    /// (the input focused), a tournament screen's plainly.
    void open(bool focusInput = true);
    /// Moves the chat into the container (a screen's top bar), where it stands on screen, shows it
    /// and opens it there in front, its messages going by "userSendMessage".
    void openIn(pf::DisplayObjectContainer& container);
    /// A line of the server: quick chats as their bubbles, anything else as a plain line.
    void onUserMessage(const std::string& nick, const std::string& message);
    /// Closes an open chat; false when none was open.
    bool closeIfOpen();

    std::shared_ptr<RoomChat> small() const { return small_; }
    std::shared_ptr<TableChatPanel> panel() const { return panel_; }

  private:
    std::shared_ptr<RoomChat> small_;
    std::shared_ptr<TableChatPanel> panel_;
    const pf::DisplayObject* panelLayer_ = nullptr;
};

}  // namespace zt
