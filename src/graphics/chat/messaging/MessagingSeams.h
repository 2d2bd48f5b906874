#pragma once

namespace zt {

/// Puts private messaging into the app: a messaging service for each connection.
class MessagingSeams {
  public:
    MessagingSeams() = delete;
    static void install();
};

}  // namespace zt
