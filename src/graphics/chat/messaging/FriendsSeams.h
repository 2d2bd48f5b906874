#pragma once

#include <string>

namespace zt {

/// Puts the player card and the friend list into the app: the card opens from
/// every avatar and player list, and the one-to-one view and the friend list
/// find their clips.
class FriendsSeams {
  public:
    FriendsSeams() = delete;
    static void install();
    /// Whether a tap on the nick's picture opens a card now: not for bots, not
    /// without a signed-in user, not while a card is on top.
    static bool cardMayOpen(const std::string& nick);
};

}  // namespace zt
