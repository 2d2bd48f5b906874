#pragma once

namespace zt {

/// Where the friends' screens meet the lobby: the friend list's invitation
/// to search players opens the lobby's player search.
class FriendsAppSeams {
  public:
    FriendsAppSeams() = delete;
    static void install();
};

}  // namespace zt
