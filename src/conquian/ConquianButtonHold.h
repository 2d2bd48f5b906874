#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Rectangle.h"

namespace zt {

/// Keeps a quick second tap meant for a button from landing on another that comes up in its place:
/// where the buttons of a set stood when it left, a set that comes within a moment takes no tap for
/// that moment, unless the same button stands there again. Places are in stage space, times in the
/// loop's ms.
class ConquianButtonHold {
  public:
    /// How long a place stays held, and how soon after the old set left a new one must come for it.
    static constexpr int64_t HOLD_MS = 500;

    struct Place {
        std::string button;
        pf::Rectangle area;
    };

    /// The set's buttons, standing at these places, leave the table.
    void left(std::vector<Place> places, int64_t now);
    /// A set comes on the table.
    void came(int64_t now);
    /// A tap at this point on `button` ("" for the board) is one meant for another button, which has
    /// just gone from there.
    bool holds(const std::string& button, double stageX, double stageY, int64_t now) const;

  private:
    std::vector<Place> gone_;
    int64_t goneAt_ = 0;
    std::vector<Place> held_;
    int64_t heldUntil_ = 0;
};

}  // namespace zt
