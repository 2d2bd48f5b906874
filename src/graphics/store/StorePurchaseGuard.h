#pragma once

#include <functional>

namespace zt {

/// What a stake table asks of a purchase made while it is open: in a "RANKEADAPRO" room whose game
/// has not begun the table's minimum bet is held back from the balance, and nothing is bought while
/// its bet proposal shows.
class StorePurchaseGuard {
  public:
    /// True when the table refuses a purchase of that price; the refusal is shown, and its cancel
    /// runs onCancel.
    static bool refuses(int price, const std::function<void()>& onCancel);
};

}  // namespace zt
