#pragma once

namespace zt {

/// Puts the news feed into the app: its start at start-up, the rotation and the back key, the news
/// links of pictures, push notifications and deep links, the change-log entries of the menus and
/// the staff key, and the lobby's game and room openings for news links.
class NewsSeams {
  public:
    static void install();
};

}  // namespace zt
