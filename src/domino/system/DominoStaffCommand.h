#pragma once

#include <cstdint>
#include <string>

namespace zt {

/// A staff command typed into the domino table's chat: a deal seed ("seed"
/// and a whole number), a bot in the user's seat ("kil_drume_vak_tu"), open
/// buying ("zerofee") or the target score ("goal_mark_" and two digits).
/// Parsing only: who may give them (the environment's staff check, the user's
/// own typed line) is for the callers to hold to.
struct DominoStaffCommand {
    enum class Kind { None, Seed, BotSeat, OpenBuying, Goal };

    Kind kind = Kind::None;
    uint32_t seed = 0;
    int goal = 0;

    /// None for a text that is no command, or whose number does not read.
    static DominoStaffCommand parse(const std::string& text);
};

}  // namespace zt
