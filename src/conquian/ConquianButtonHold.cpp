#include "conquian/ConquianButtonHold.h"

#include <algorithm>
#include <utility>

namespace zt {

void ConquianButtonHold::left(std::vector<Place> places, int64_t now) {
    gone_ = std::move(places);
    goneAt_ = now;
}

void ConquianButtonHold::came(int64_t now) {
    // Only a set that comes up while the user's finger may still be on its way to the old one.
    if (gone_.empty() || now - goneAt_ > HOLD_MS) return;
    held_ = gone_;
    heldUntil_ = now + HOLD_MS;
}

bool ConquianButtonHold::holds(const std::string& button, double stageX, double stageY, int64_t now) const {
    if (now >= heldUntil_) return false;
    return std::any_of(held_.begin(), held_.end(),
                       [&](const Place& p) { return p.button != button && p.area.contains(stageX, stageY); });
}

}  // namespace zt
