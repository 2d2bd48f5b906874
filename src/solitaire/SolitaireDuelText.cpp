/*
 * Cuts and joins message texts by position alone, so split gives back what join was given as long
 * as there is at least one field and none holds a ";".
 */
#include "solitaire/SolitaireDuelText.h"

namespace zt {

std::string SolitaireDuelText::join(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ';';
        out += fields[i];
    }
    return out;
}

// The result is never empty: "" gives one empty field, and "a;;b" gives "a", "" and "b".
std::vector<std::string> SolitaireDuelText::split(const std::string& message) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t end = message.find(';', start);
        out.push_back(message.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

std::string SolitaireDuelText::after(const std::string& message, size_t count) {
    size_t start = 0;
    for (size_t i = 0; i < count; ++i) {
        const size_t end = message.find(';', start);
        if (end == std::string::npos) return "";
        start = end + 1;
    }
    return message.substr(start);
}

}  // namespace zt
