#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/value/Value.h"

namespace zt::test {

/// A map value of the protocol (seats to points, seats to hands) from its entries.
inline pf::Value mapOf(const std::vector<std::pair<std::string, pf::Value>>& entries) {
    auto m = pf::Map::make();
    for (const auto& [k, v] : entries) m->put(k, v);
    return pf::Value(m);
}

}  // namespace zt::test
