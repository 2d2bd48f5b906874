#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

/// The chat panel of a table list: the room's last lines and, for the users
/// who may type, a line to write in. Closed it is a small tab.
class RoomChat : public pf::Sprite {
  public:
    using Send = std::function<void(const std::string& text, bool typed)>;
    RoomChat(double width, double height);
    std::string typeName() const override { return "RoomChat"; }

    void openChat(bool typing = true);
    void closeChat();
    /// A quick chat line.
    void appendPremadeMsg(const std::string& nick, const std::string& message);
    /// An emoji or plain line.
    void appendMsgChatNotIngame(const std::string& nick, const std::string& message);
    const std::vector<std::string>& lines() const { return lines_; }

    bool open = false;
    /// The screen method that carries sent messages.
    std::string msgMethod;
    Send onSend;
    /// Whether typed text may be sent (users with a pass).
    std::function<bool()> maySendTyped;

  private:
    void redraw();
    void sendTyped();
    std::vector<std::string> lines_;
    pf::TextFieldPtr text_;
    pf::TextFieldPtr input_;
    pf::SpritePtr panel_;
    double width_, height_;
};

}  // namespace zt
