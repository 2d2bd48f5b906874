/*
 * Builds the engine's facts as closures that share one world, so a change a test makes there shows
 * in the next answer, and marks, cleared keys and dropped saves can be read back from it.
 */
#include "SuecaTestFacts.h"

namespace zt::test {

SuecaFacts suecaTestFacts(const std::shared_ptr<SuecaTestWorld>& world) {
    SuecaFacts f;
    f.userAlias = [] { return std::string("me"); };
    f.userAvatar = [] { return std::string("av01"); };
    f.environment = [] { return std::string("prod"); };
    f.storeMark = [world](const std::string& key) { return world->marks.count(key) > 0; };
    f.setStoreMark = [world](const std::string& key) { world->marks.insert(key); };
    f.cheatAllowed = [world] { return world->staff; };
    f.tutorialSwitch = [world] { return world->tutorialSwitch; };
    f.clearStoreKey = [world](const std::string& key) { world->clearedKeys.insert(key); };
    f.selectedGameType = [] { return std::string("sueca"); };
    f.botCount = [world] { return world->botCount; };
    f.deleteSaves = [world] { ++world->savesDropped; };
    // Only keeps the callback; a test picks the level by calling it.
    f.chooseBotLevel = [world](std::function<void(int)> done) { world->levelDialog = std::move(done); };
    return f;
}

}  // namespace zt::test
