#pragma once

#include <string>
#include <vector>

#include "platform/value/Map.h"

namespace zt {

/// A set of members held as the keys of a map: a member is its text form.
class Set {
  public:
    Set() = default;
    explicit Set(const std::vector<pf::Value>& items);

    /// False when already there.
    bool add(const pf::MapKey& member);
    bool contains(const pf::MapKey& member) const { return _map.contains(member); }
    /// False (and no change) when absent.
    bool remove(const pf::MapKey& member);
    std::vector<std::string> toArray() const { return _map.getKeys(); }
    uint32_t size() const { return _map.length(); }

  private:
    pf::Map _map;
};

}  // namespace zt
