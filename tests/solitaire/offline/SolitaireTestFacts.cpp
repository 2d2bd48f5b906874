/*
 * Builds the engine's facts from lambdas with fixed answers and a shared store, which the read and
 * write lambdas keep alive.
 */
#include "SolitaireTestFacts.h"

namespace zt::test {

SolitaireFacts solitaireTestFacts(const std::shared_ptr<SolitaireTestStore>& store, bool tutorialDue) {
    SolitaireFacts f;
    f.userAlias = [] { return std::string("tester"); };
    f.userAvatar = [] { return std::string("av1"); };
    f.environment = [] { return std::string("dev"); };
    f.cheatAllowed = [] { return true; };
    // Set directly in the map, so saves does not count it.
    if (!tutorialDue) store->values["tutorialSOLITAIRE"] = pf::Value(true);
    f.readStore = [store](const std::string& key) {
        auto it = store->values.find(key);
        // find() leaves a missing key out of the map and yields an empty Value.
        return it == store->values.end() ? pf::Value() : it->second;
    };
    f.writeStore = [store](const std::string& key, const pf::Value& value) {
        store->values[key] = value;
        store->saves += 1;
    };
    f.unseededIndex = [](int) { return 0; };
    return f;
}

}  // namespace zt::test
