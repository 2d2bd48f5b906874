#pragma once

#include <map>
#include <string>

#include "platform/value/Convert.h"
#include "platform/value/Map.h"
#include "platform/value/Record.h"

namespace zt {

/// A record field of a map from seat to a typed value, saved as a Map keyed by seat.
template <class R, class T>
void addSeatMapField(pf::RecordType& type, const std::string& name, std::map<std::string, T> R::*member) {
    type.field(
        name,
        [member](const pf::Record& r) {
            auto map = pf::Map::make();
            for (const auto& [seat, v] : static_cast<const R&>(r).*member) map->put(seat, pf::toValue(v));
            return pf::Value(map);
        },
        [member](pf::Record& r, const pf::Value& v) {
            auto& out = static_cast<R&>(r).*member;
            out.clear();
            if (auto map = v.map())
                for (const auto& key : map->getKeys()) out[key] = pf::fromValue<T>(map->get(key));
        });
}

}  // namespace zt
