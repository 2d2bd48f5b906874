#pragma once

namespace zt {

/// The coin balance shown by the coin widgets, shared by every screen.
class UserCredit {
  public:
    /// The last known balance; -1 while none is known or nobody is signed in.
    static double userCoinsCache;
};

}  // namespace zt
