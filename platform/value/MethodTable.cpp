#include "platform/value/MethodTable.h"

#include <algorithm>

namespace pf {

std::vector<std::string> MethodTable::names() const {
    std::vector<std::string> out;
    out.reserve(methods_.size());
    for (const auto& [k, v] : methods_) out.push_back(k);
    std::sort(out.begin(), out.end());
    return out;
}

std::string MethodTable::shownArgument(const Value& v) {
    if (v.isNullish()) return v.kindName();
    // About as much of it as a log line needs: the argument comes from outside and may be any size.
    constexpr size_t most = 64;
    std::string text = v.toText(most);
    if (text.size() > most) {
        size_t cut = most;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "\u2026";
    }
    if (v.isText()) text = "\"" + text + "\"";
    return std::string(v.kindName()) + " " + text;
}

Value MethodTable::invoke(Invocable& self, const std::string& name, const List& args) const {
    auto it = methods_.find(name);
    if (it == methods_.end()) throw MethodNotFound(name);
    return it->second(self, args);
}

}  // namespace pf
