/*
 * Reads past the end give one shared undefined value, and join leaves nullish items empty: "a",
 * null, "b" gives "a,,b".
 */
#include "platform/value/List.h"

namespace pf {

const Value& List::at(size_t i) const {
    static const Value kUndefined;
    return i < size() ? (*this)[i] : kUndefined;
}

std::string List::join(const std::string& sep) const {
    std::string out;
    for (size_t i = 0; i < size(); ++i) {
        if (i) out += sep;
        const Value& v = (*this)[i];
        if (!v.isNullish()) out += v.toText();
    }
    return out;
}

}  // namespace pf
