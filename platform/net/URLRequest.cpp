/*
 * Turns a request's form variables into one percent-encoded string, escaping names and values
 * separately so that the joining "=" and "&" stay unambiguous.
 */
#include "platform/net/URLRequest.h"

namespace pf {

std::string URLRequest::escape(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // The high four bits give the first digit, the low four the second: a space, 0x20,
            // becomes "%20".
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string URLRequest::encodedVariables() const {
    std::string out;
    for (const auto& [k, v] : variables) {
        if (!out.empty()) out.push_back('&');
        out += escape(k) + "=" + escape(v);
    }
    return out;
}

}  // namespace pf
