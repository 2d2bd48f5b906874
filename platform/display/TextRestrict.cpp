/*
 * Turns a rule string into an ordered list of character ranges, each marked as allowed or refused,
 * and tests code points against it. The constructor parses once, and a lookup then walks the list.
 */
#include "platform/display/TextRestrict.h"

#include "platform/display/Utf8.h"

namespace pf {

TextRestrict::TextRestrict(const std::string& rule) {
    std::u32string r = Utf8::decode(rule);
    bool allow = true;
    for (size_t i = 0; i < r.size(); ++i) {
        char32_t c = r[i];
        // Tested before the escape below, so an escaped "^" is taken as a plain character.
        if (c == U'^') {
            allow = !allow;
            continue;
        }
        if (c == U'\\' && i + 1 < r.size()) c = r[++i];
        char32_t to = c;
        // Needs a character after the dash: in "a-" the dash is a character of its own.
        if (i + 2 < r.size() && r[i + 1] == U'-') {
            to = r[i + 2];
            if (to == U'\\' && i + 3 < r.size()) {
                to = r[i + 3];
                ++i;
            }
            i += 2;
        }
        if (to < c) std::swap(c, to);
        ranges_.push_back({c, to, allow});
        if (allow) anyAllowList_ = true;
    }
}

bool TextRestrict::allows(char32_t cp) const {
    // With no allowed list, everything not refused is allowed; later entries win.
    bool ok = !anyAllowList_;
    // With "a-z^q", "q" matches both entries and the later one refuses it.
    for (const auto& r : ranges_)
        if (cp >= r.from && cp <= r.to) ok = r.allow;
    return ok;
}

}  // namespace pf
