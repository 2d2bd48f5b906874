/*
 * Matches a trimmed chat line against fixed words and returns the staff command it names, or
 * Kind::None when nothing matches or the number is refused.
 */
#include "domino/system/DominoStaffCommand.h"

#include <cctype>

#include "domino/system/DominoInternal.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

/// The whole text as an unsigned 32-bit number; false for anything else.
bool readUnsigned(const std::string& text, uint64_t limit, uint64_t& out) {
    // Ten digits are enough for 4294967295 and keep v far below the 64-bit range, so the sum
    // cannot overflow before the limit is tested.
    if (text.empty() || text.size() > 10) return false;
    uint64_t v = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    if (v > limit) return false;
    out = v;
    return true;
}

}  // namespace

DominoStaffCommand DominoStaffCommand::parse(const std::string& raw) {
    DominoStaffCommand c;
    const std::string text = ZTStringUtils::trim(raw);
    uint64_t n = 0;
    if (const auto at = text.find("seed"); at != std::string::npos) {
        // The number may stand on either side of the word: "seed 42" and "42 seed" both leave
        // "42", while "seed" alone leaves an empty text and is refused.
        const std::string rest = ZTStringUtils::trim(text.substr(0, at) + text.substr(at + 4));
        if (!readUnsigned(rest, 0xFFFFFFFFull, n)) {
            detail::domino::log().warn("Staff seed refused: \"{}\" is no whole number", rest);
            return c;
        }
        c.kind = Kind::Seed;
        c.seed = static_cast<uint32_t>(n);
    } else if (text == "kil_drume_vak_tu") {
        c.kind = Kind::BotSeat;
    } else if (text == "zerofee") {
        c.kind = Kind::OpenBuying;
    } else if (text.rfind("goal_mark_", 0) == 0) {
        const std::string digits = text.substr(10, 2);
        // "goal_mark_05" gives 5; "goal_mark_5" is refused for its single digit and "goal_mark_00"
        // because a target must be above zero.
        if (digits.size() != 2 || !readUnsigned(digits, 99, n) || n == 0) {
            detail::domino::log().warn("Staff target refused: \"{}\"", text);
            return c;
        }
        c.kind = Kind::Goal;
        c.goal = static_cast<int>(n);
    }
    return c;
}

}  // namespace zt
