/*
 * Stateless text helpers that work byte by byte or on whole entries.
 */
#include "graphics/lobby/LobbyText.h"

#include <cctype>
#include <sstream>

#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

std::string LobbyText::upper(std::string s) {
    // The cast matters: toupper is undefined for a negative char, which bytes above 127 can be.
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string LobbyText::lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::string> LobbyText::splitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        // Trimming comes before the test, so blank entries go too: "a, ,b" gives "a" and "b".
        item = ZTStringUtils::trim(item);
        if (!item.empty()) out.push_back(item);
    }
    return out;
}

std::string LobbyText::join(const std::vector<std::string>& list, const std::string& sep) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) out += (i ? sep : "") + list[i];
    return out;
}

// The marker "NO HAVS" counts as missing, like an empty text. The fallback's own text is returned
// unchecked.
std::string LobbyText::messageOr(const std::string& key, const std::string& fallbackKey) {
    const std::string text = ResourceBundle::get(key);
    if (text.empty() || text == "NO HAVS") return ResourceBundle::get(fallbackKey);
    return text;
}

}  // namespace zt
