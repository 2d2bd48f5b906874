#include "solitaire/SolitaireDuelText.h"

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
