#pragma once

namespace zt {

/// Gives the shell and the screen framework the sign-in screen: the
/// singleton, its sign-out, and the automatic and device sign-ins.
class AccountSeams {
  public:
    static void install();
};

}  // namespace zt
