#pragma once

namespace zt {

/// Puts the chat into the app: its clips, and the tables' chat panel and picker.
class ChatSeams {
  public:
    ChatSeams() = delete;
    /// Keeps the table hooks that others installed and sets the chat's own.
    static void install();
};

}  // namespace zt
