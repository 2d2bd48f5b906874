#pragma once

#include <memory>
#include <string>

#include "playtree/ZTPlayTreePlay.h"

namespace zt {

/// The bot's answer: the origin and destination of its play, as search indexes (both the cell for
/// a placement or a removal).
class TrilhaPlay : public ZTPlayTreePlay {
  public:
    static constexpr int UNSET = -999;
    explicit TrilhaPlay(int orig = UNSET, int dest = UNSET) {
        if (orig == UNSET && dest == UNSET) return;
        origPos = orig;
        destPos = dest;
    }
    int getOrigPos() const { return origPos; }
    int getDestPos() const { return destPos; }
    std::string toString() const { return std::to_string(origPos) + " " + std::to_string(destPos); }

    int origPos = 0;
    int destPos = 0;
};

using TrilhaPlayPtr = std::shared_ptr<TrilhaPlay>;

}  // namespace zt
