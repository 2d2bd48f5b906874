/*
 * Converts duel figures to and from the text form "{key=value, key=value}", which may be followed
 * by a progress number, and cuts messages at their semicolons. readMap and progressAfterMap take
 * different parts of the same text, before and after the closing brace. Malformed input raises no
 * error: it yields an empty map, a zero or an empty string.
 */
#include "solitaire/SolitaireDuelMessage.h"

#include <algorithm>
#include <charconv>

#include "solitaire/SolitaireDuelText.h"

namespace zt {

namespace {

// Returns at least one element, even for empty text, which is why readMap may use parts[0]
// unchecked. The separator must not be empty, or the loop would never advance.
std::vector<std::string> splitAt(const std::string& text, const std::string& sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(sep, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + sep.size();
    }
    return out;
}

// Reads the leading number and ignores what follows: " 42x" gives 42. Text without a number, or
// one too large for int, gives the fallback.
int toInt(const std::string& text, int fallback) {
    int value = fallback;
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && *b == ' ') ++b;
    auto [p, ec] = std::from_chars(b, e, value);
    return ec == std::errc() ? value : fallback;
}

}  // namespace

std::string SolitaireDuelMessage::mapText(const pf::Map& map) {
    std::string out = "{";
    bool first = true;
    for (const auto& key : map.getKeys()) {
        if (!first) out += ", ";
        first = false;
        const pf::Value v = map.getValue(key);
        // Nothing is escaped, so keys and values must not contain the separators readMap splits
        // at. A null value is written as "key=" and comes back as an empty string.
        out += key + "=" + (v.isNullish() ? std::string() : v.toText());
    }
    return out + "}";
}

pf::MapPtr SolitaireDuelMessage::readMap(const std::string& text) {
    auto map = pf::Map::make();
    const size_t open = text.find('{');
    if (open == std::string::npos) return map;
    const size_t close = text.find('}', open);
    const std::string inner =
        text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    if (inner.empty()) return map;
    for (const auto& pair : splitAt(inner, ", ")) {
        const auto parts = splitAt(pair, "=");
        if (parts[0].empty()) continue;
        map->put(parts[0], pf::Value(parts.size() > 1 ? parts[1] : std::string()));
    }
    return map;
}

int SolitaireDuelMessage::progressAfterMap(const std::string& text) {
    const size_t close = text.find('}');
    if (close == std::string::npos) return 0;
    // "{moves=12}57" gives 57, and "{moves=12}140" is limited to 100.
    return std::clamp(toInt(text.substr(close + 1), 0), 0, 100);
}

pf::MapPtr SolitaireDuelMessage::substituteMap(int redMoves, const std::string& cleanNick, int redProg) {
    return pf::Map::make({{"moves", redMoves},
                          {"undo", 0},
                          {"unlocks", 0},
                          {"errors", 0},
                          {"points", 0},
                          {"tips", 0},
                          {"mode", 1},
                          {"nick", cleanNick},
                          {"progress", redProg},
                          {"timeElapsed", 0}});
}

std::vector<std::string> SolitaireDuelMessage::fields(const std::string& message) {
    return SolitaireDuelText::split(message);
}

// Everything after the second semicolon, later ones included: "a;b;c;d" gives "c;d".
std::string SolitaireDuelMessage::body(const std::string& message) {
    const size_t first = message.find(';');
    if (first == std::string::npos) return "";
    const size_t second = message.find(';', first + 1);
    if (second == std::string::npos) return "";
    return message.substr(second + 1);
}

SolitaireDuelMessage::WinClaim SolitaireDuelMessage::winClaim(const std::string& message) {
    const std::string rest = SolitaireDuelText::after(message, 2);
    const size_t brace = rest.find('{');
    // The cut is the last semicolon before the map, so "x;y;{a=1}5" gives "x;y" and "{a=1}5". A
    // brace at position 0 needs its own case because brace - 1 would wrap round and search the
    // whole text.
    const size_t cut = brace == std::string::npos ? rest.find(';')
                       : brace == 0               ? std::string::npos
                                                  : rest.rfind(';', brace - 1);
    if (cut == std::string::npos) return {brace == 0 ? std::string() : rest, brace == 0 ? rest : ""};
    return {rest.substr(0, cut), rest.substr(cut + 1)};
}

}  // namespace zt
