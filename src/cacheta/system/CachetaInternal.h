#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/value/Convert.h"
#include "platform/value/Map.h"
#include "system/SysContainerInterface.h"

#include "utils/Logger.h"

namespace zt::detail::cacheta {

Logger& log();

inline bool has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
std::string joined(const std::vector<std::string>& items);

/// The top card of a pile; none when the pile is empty or missing (the kernel throws on an empty one).
inline SysCardPtr topOf(const SysContainerPtr& pile) {
    return pile && pile->getLenght() > 0 ? pile->getTopCard() : nullptr;
}

/// A seat-keyed map as the table gets it.
template <class T>
pf::Value seatMap(const std::map<std::string, T>& m) {
    auto out = pf::Map::make();
    for (const auto& [k, v] : m) out->put(k, pf::toValue(v));
    return pf::Value(out);
}

}  // namespace zt::detail::cacheta
