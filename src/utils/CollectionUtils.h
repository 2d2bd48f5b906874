#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "utils/Random.h"

namespace zt {

/// List operations and the shuffle driven by the shared deck generator.
class CollectionUtils {
  public:
    static bool remove(pf::List& list, const pf::Value& item);
    static void removeAll(pf::List& list, const pf::List& items);
    template <class T>
    static void removeAllVector(std::vector<T>& list, const std::vector<T>& items) {
        for (const auto& i : items) {
            auto it = std::find(list.begin(), list.end(), i);
            if (it != list.end()) list.erase(it);
        }
    }
    static void setNull(pf::List& list, const pf::Value& item);
    static pf::List& addAll(pf::List& list, const pf::List& items);
    static pf::List& insertAt(pf::List& list, size_t index, const pf::Value& value);
    /// A new list of the same elements in random order; the given list is left empty.
    static pf::ListPtr shuffle(pf::List& list);
    static pf::ListPtr retainAll(const pf::List& list, const pf::List& keep);
    static bool contains(const pf::List& list, const pf::Value& item);
    static bool isDictionaryEmpty(const pf::Map& map) { return map.isEmpty(); }

    /// The shared deck generator of local games (set by the game kernel, which
    /// reseeds it so a seed replays a deal); a system-seeded one until then.
    static Random& deckRandom();
    static void setDeckRandom(std::function<Random&()> source);
};

}  // namespace zt
