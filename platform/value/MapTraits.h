#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/value/Convert.h"
#include "platform/value/Map.h"

namespace pf {

/// Typed maps by text key travel as a Map (a record field of this type is saved whole); a value that is
/// no map reads as an empty one.
template <class T>
struct ValueTraits<std::map<std::string, T>> {
    static Value toValue(const std::map<std::string, T>& m) {
        auto out = std::make_shared<Map>();
        for (const auto& [k, v] : m) out->put(k, ValueTraits<T>::toValue(v));
        return Value(out);
    }
    static std::map<std::string, T> fromValue(const Value& v) {
        std::map<std::string, T> out;
        if (!v.isMap() || !v.map()) return out;
        for (const auto& k : v.map()->getKeys()) out[k] = ValueTraits<T>::fromValue(v.map()->get(k));
        return out;
    }
};

}  // namespace pf
