#pragma once

namespace zt {

/// Gives the side menus of the top bar what they open from the lobby (the player search).
class MenuAppSeams {
  public:
    static void install();
};

}  // namespace zt
