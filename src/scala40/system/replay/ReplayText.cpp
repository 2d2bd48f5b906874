/*
 * Splits and joins the text of replay lines; joining the pieces with the same separator gives back
 * the text that was split.
 */
#include "scala40/system/replay/ReplayText.h"

namespace zt::replaytext {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        // Empty pieces are kept, so "a#" gives "a" and "", and fields hold their positions.
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

std::string join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

}  // namespace zt::replaytext
