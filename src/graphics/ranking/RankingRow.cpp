/*
 * Turns a server text into a RankingRow, or into nothing when a field is missing or the position
 * is not a whole number of zero or more.
 */
#include "graphics/ranking/RankingRow.h"

#include <charconv>
#include <vector>

namespace zt {

namespace {

constexpr size_t FIELDS = 5;

}  // namespace

std::optional<RankingRow> RankingRow::parse(const pf::Value& v) {
    if (!v.isText()) return std::nullopt;
    const std::string& s = v.text();
    const size_t first = s.find(':');
    if (first == std::string::npos) return std::nullopt;
    // The last three fields, read from the end.
    std::vector<size_t> tail;
    // For "3:a:b:120:x:true" the colons found are 11, 9 and 5, which leaves "a:b" as nick and
    // "120" as value; the field "x" is not kept.
    for (size_t at = s.size(); tail.size() < FIELDS - 2;) {
        const size_t c = s.rfind(':', at == 0 ? 0 : at - 1);
        if (c == std::string::npos || c <= first) return std::nullopt;
        tail.push_back(c);
        at = c;
    }
    RankingRow row;
    const std::string pos = s.substr(0, first);
    int n = 0;
    auto [end, ec] = std::from_chars(pos.data(), pos.data() + pos.size(), n);
    if (ec != std::errc() || end != pos.data() + pos.size() || n < 0) return std::nullopt;
    row.position = n;
    row.nick = s.substr(first + 1, tail[2] - first - 1);
    row.value = s.substr(tail[2] + 1, tail[1] - tail[2] - 1);
    row.vip = s.substr(tail[0] + 1) == "true";
    return row;
}

}  // namespace zt
