#pragma once

#include <map>
#include <string>

#include "platform/value/Convert.h"
#include "platform/value/Map.h"

namespace zt {

/// A string-keyed map field of a saved record, as the record's `Map` value and back: the form the
/// offline controllers keep their nicks, times and seats in.
class RecordMaps {
  public:
    template <class V>
    static pf::Value toValue(const std::map<std::string, V>& m) {
        auto out = pf::Map::make();
        for (const auto& [k, v] : m) out->put(k, pf::ValueTraits<V>::toValue(v));
        return pf::Value(out);
    }

    /// A value that is not a map reads as an empty map.
    template <class V>
    static std::map<std::string, V> fromValue(const pf::Value& v) {
        std::map<std::string, V> out;
        auto m = v.map();
        if (!m) return out;
        for (const auto& k : m->getKeys()) out[k] = pf::ValueTraits<V>::fromValue(m->get(k));
        return out;
    }
};

}  // namespace zt
