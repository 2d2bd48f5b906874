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

Value MethodTable::invoke(Invocable& self, const std::string& name, const List& args) const {
    auto it = methods_.find(name);
    if (it == methods_.end()) throw MethodNotFound(name);
    return it->second(self, args);
}

}  // namespace pf
