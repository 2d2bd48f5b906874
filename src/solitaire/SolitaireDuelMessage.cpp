#include "solitaire/SolitaireDuelMessage.h"

#include <algorithm>
#include <charconv>

#include "solitaire/SolitaireDuelText.h"

namespace zt {

namespace {

/// The characters that would break a map's text, on top of the message's own separator.
std::string escapeValue(const std::string& value) {
    std::string out;
    for (const char c : SolitaireDuelText::escape(value)) {
        switch (c) {
            case ',':
                out += "%2C";
                break;
            case '=':
                out += "%3D";
                break;
            case '{':
                out += "%7B";
                break;
            case '}':
                out += "%7D";
                break;
            default:
                out += c;
        }
    }
    return out;
}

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
        out += key + "=" + escapeValue(v.isNullish() ? std::string() : v.toText());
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
        map->put(parts[0],
                 pf::Value(SolitaireDuelText::unescape(parts.size() > 1 ? parts[1] : std::string())));
    }
    return map;
}

int SolitaireDuelMessage::progressAfterMap(const std::string& text) {
    const size_t close = text.find('}');
    if (close == std::string::npos) return 0;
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

std::string SolitaireDuelMessage::body(const std::string& message) {
    const size_t first = message.find(';');
    if (first == std::string::npos) return "";
    const size_t second = message.find(';', first + 1);
    if (second == std::string::npos) return "";
    return SolitaireDuelText::unescape(message.substr(second + 1));
}

bool SolitaireDuelMessage::claimsCompletedDeal(const pf::Map& figures) {
    // A completed deal has every card on the foundations and none face down: its progress is 100.
    return toInt(figures.get("progress", "").toText(), -1) >= 100;
}

}  // namespace zt
