#pragma once

namespace zt {

/// Puts private messaging into the app: a messaging service for each connection, the
/// messaging screen's clips and the opener of the messaging screen (ScreenHooks::openMessaging).
class MessagingSeams {
  public:
    MessagingSeams() = delete;
    static void install();
};

}  // namespace zt
