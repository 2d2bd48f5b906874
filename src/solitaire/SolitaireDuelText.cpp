#include "solitaire/SolitaireDuelText.h"

#include <utility>

namespace zt {

std::string SolitaireDuelText::escape(const std::string& field) {
    std::string out;
    out.reserve(field.size());
    for (const char c : field) {
        if (c == '%')
            out += "%25";
        else if (c == ';')
            out += "%3B";
        else
            out += c;
    }
    return out;
}

namespace {

char mapCharacter(const std::string& field, size_t i) {
    static const std::pair<const char*, char> codes[] = {
        {"%2C", ','}, {"%3D", '='}, {"%7B", '{'}, {"%7D", '}'}};
    if (field[i] != '%') return 0;
    for (const auto& [code, c] : codes)
        if (field.compare(i, 3, code) == 0) return c;
    return 0;
}

}  // namespace

std::string SolitaireDuelText::unescape(const std::string& field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '%' && field.compare(i, 3, "%25") == 0) {
            out += '%';
            i += 2;
        } else if (field[i] == '%' && field.compare(i, 3, "%3B") == 0) {
            out += ';';
            i += 2;
        } else if (const char c = mapCharacter(field, i); c != 0) {
            // The characters a map's text escapes in its values.
            out += c;
            i += 2;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::string SolitaireDuelText::join(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ';';
        out += escape(fields[i]);
    }
    return out;
}

std::vector<std::string> SolitaireDuelText::split(const std::string& message) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t end = message.find(';', start);
        out.push_back(
            unescape(message.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace zt
