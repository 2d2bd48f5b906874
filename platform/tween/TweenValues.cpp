/*
 * Stores numbers by name in a map; a write creates a missing name and then calls onChange, even
 * when the value is unchanged.
 */
#include "platform/tween/TweenValues.h"

namespace pf {

bool TweenValues::getNumber(std::string_view prop, double& out) const {
    auto it = values_.find(prop);
    // An unknown name leaves out untouched.
    if (it == values_.end()) return false;
    out = it->second;
    return true;
}

bool TweenValues::setNumber(std::string_view prop, double value) {
    std::string key(prop);
    values_[key] = value;
    if (onChange) onChange(key, value);
    return true;
}

double TweenValues::get(const std::string& prop, double fallback) const {
    auto it = values_.find(prop);
    return it == values_.end() ? fallback : it->second;
}

}  // namespace pf
