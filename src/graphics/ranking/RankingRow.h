#pragma once

#include <optional>
#include <string>

#include "platform/value/Value.h"

namespace zt {

/// One ranked player as the server writes it: "position:nick:value:extra:vip".
struct RankingRow {
    int position = 0;
    std::string nick;
    /// The ranked coins or points, shown as the server wrote them.
    std::string value;
    bool vip = false;

    /// Reads a row text; none for a value that is no row (a number, a text without the five fields).
    /// The nick is what lies between the first field and the last three, so a nick that holds ":"
    /// keeps its place and leaves the other fields where they are.
    static std::optional<RankingRow> parse(const pf::Value& v);
};

}  // namespace zt
