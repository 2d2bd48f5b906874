#pragma once

#include <string>
#include <vector>

#include "graphics/table/TableClips.h"
#include "platform/display/MovieClip.h"

namespace zt {

/// How a game's table clip is built on the standard table clip: the game makes the clip of the
/// class the menu and the tests know, this gives it the orientation frames and moves the
/// standard table's parts over, and the game then adds its own children on top.
class TableClipAssembly {
  public:
    /// The frames every table clip has: "landscape", "portrait" and "portrait_ads".
    static constexpr int FRAMES = 3;

    /// Fills the game's clip with the frames (stopped on the orientation's) and the parts of the
    /// standard table for the seats; `points` places the seats' parts where the game's layout
    /// wants them (the standard points when empty).
    static void fill(pf::MovieClip& table, const std::vector<std::string>& seats, bool landscape,
                     const TableClips::SeatPoints& points = {});
    /// Moves every child of `from` over to the top of `to`, in order.
    static void moveChildren(pf::MovieClip& from, pf::MovieClip& to);
};

}  // namespace zt
