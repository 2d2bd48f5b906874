/*
 * Builds the referee's facts from lambdas with fixed answers and an in-memory store. The store
 * lambdas hold the same shared pointer, so a write through one is seen by the others and by a
 * caller that passed its own store.
 */
#include "DominoTestFacts.h"

namespace zt::test {

DominoFacts dominoTestFacts(const std::string& gameType, bool tutorialDue, int level,
                            std::shared_ptr<std::map<std::string, pf::Value>> store) {
    if (!store) store = std::make_shared<std::map<std::string, pf::Value>>();
    // Only a tutorial already seen leaves a mark. For a due one nothing is written, so a mark
    // already in the caller's store stays.
    if (!tutorialDue) (*store)["tutorial" + gameType] = pf::Value(true);
    DominoFacts f;
    f.userAlias = [] { return std::string("tester"); };
    f.userAvatar = [] { return std::string("avTester"); };
    f.environment = [] { return std::string("dev"); };
    f.storeMark = [store](const std::string& key) {
        const auto it = store->find(key);
        return it != store->end() && it->second.toBoolean();
    };
    f.setStoreMark = [store](const std::string& key) { (*store)[key] = pf::Value(true); };
    f.storeFlag = [store](const std::string& key, bool value) { (*store)[key] = pf::Value(value); };
    // The key stays in the map with a null value rather than being erased.
    f.clearStoreKey = [store](const std::string& key) { (*store)[key] = pf::Value::null(); };
    f.botNick = [](int i) { return "bot-robot" + std::to_string(i); };
    f.botAvatar = [](int i) { return "avBot" + std::to_string(i + 3); };
    f.messageText = [](const std::string& key) { return "text:" + key; };
    f.chooseLevel = [level](std::function<void(int)> done) { done(level); };
    return f;
}

}  // namespace zt::test
