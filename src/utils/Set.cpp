/*
 * Stores members as map keys with a dummy value; add and remove check for the key first, to report
 * whether anything changed.
 */
#include "utils/Set.h"

namespace zt {

Set::Set(const std::vector<pf::Value>& items) {
    // Goes through add, so duplicates collapse into one member.
    for (const auto& i : items) add(i);
}

bool Set::add(const pf::MapKey& member) {
    if (_map.contains(member)) return false;
    _map.put(member, true);
    return true;
}

bool Set::remove(const pf::MapKey& member) {
    if (!_map.contains(member)) return false;
    _map.removeValue(member);
    return true;
}

}  // namespace zt
