/*
 * Provides the engine's common logger and converts a team's points into a value map with a fixed
 * key order.
 */
#include "scopa/system/ScopaInternal.h"

#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "scopa/system/ScopaCards.h"

namespace zt::detail::scopa {

Logger& log() {
    // The logger is looked up on the first call only; later calls reuse the reference.
    static Logger& l = Logger::getLogger("scopa::ScopaSystem");
    return l;
}

pf::Value pointsValue(const ScopaCount::Points& points) {
    auto m = pf::Map::make();
    // The record's order of keys.
    for (const char* key : {ScopaCount::SCOPAS, ScopaCount::MORE_CARDS, ScopaCount::SETTEBELLO,
                            ScopaCount::PRIMIERA, ScopaCount::DIAMONDS, ScopaCount::TOTAL}) {
        // Uses find because points is const; a missing key is written as 0, so the map has all six
        // keys.
        auto it = points.find(key);
        m->put(key, it == points.end() ? 0 : it->second);
    }
    return m;
}

}  // namespace zt::detail::scopa
