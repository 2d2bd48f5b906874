#pragma once

#include <functional>

#include "platform/loop/Owner.h"

namespace zt {

/// The presses on a logo that lead to the staff password dialog: six, each within a second of the
/// one before, open it, and every further press of the same run opens it again; a second without
/// a press starts the count over. The right password runs the holder's staff menu.
class StaffLogoTaps {
  public:
    static constexpr int PRESSES = 6;
    static constexpr double RESET_S = 1.0;

    explicit StaffLogoTaps(std::function<void()> onPass) : onPass_(std::move(onPass)) {}

    void press();
    int count() const { return count_; }

  private:
    int count_ = 0;
    std::function<void()> onPass_;
    pf::Owner owner_;
};

}  // namespace zt
