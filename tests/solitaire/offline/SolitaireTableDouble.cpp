/*
 * Records method names missing from the engine's own list, which does not stop the call:
 * shouldBuyPowerup gets payWithCoins, and the rest go to RecordingTable.
 */
#include "SolitaireTableDouble.h"

#include <algorithm>

#include "solitaire/system/SolitaireSystem.h"

namespace zt::test {

pf::Value SolitaireTableDouble::answer(const std::string& method, const pf::List& args) {
    const auto& listed = SolitaireSystem::tableCalls();
    if (std::find(listed.begin(), listed.end(), method) == listed.end()) unlisted.insert(method);
    if (method == "shouldBuyPowerup") return pf::Value(payWithCoins);
    return RecordingTable::answer(method, args);
}

}  // namespace zt::test
