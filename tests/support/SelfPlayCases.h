#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Record.h"
#include "platform/value/Value.h"
#include "savegame/SaveGame.h"
#include "support/SelfPlay.h"

namespace zt::test {

/// The cases every two-seat board game's self-play test runs, over one way of playing a match:
/// `play(level, seed, saveAt)` plays one match from the seed at that level, saved and restored
/// after the step saveAt (none when negative).
using SelfPlayMatch = std::function<SelfPlayReport(int level, uint32_t seed, int64_t saveAt)>;

/// One match of the game adapter made from the config, from the seed, saved and restored after the
/// step saveAt (none when negative).
template <class Game, class Config>
SelfPlayReport playSelfPlayMatch(const Config& config, uint32_t seed, int64_t saveAt) {
    Game game(config);
    SelfPlayOptions options;
    options.seed = seed;
    options.saveAtStep = saveAt;
    return runSelfPlay(game, options);
}

/// A report's result and its first broken rules, for a failure's message.
std::string describeSelfPlay(const SelfPlayReport& report, size_t resultChars = std::string::npos,
                             size_t violations = 5);

/// The family is registered for the self-play command under its game key.
void expectSelfPlayRegistered(const std::string& family, const std::string& key);

/// Every level over the seeds 1 to seeds plays to an end with no rule broken (and, when asked, with
/// bot decisions timed).
void expectEveryLevelEnds(const SelfPlayMatch& play, const std::vector<int>& levels, uint32_t seeds,
                          bool withDecisions = false);

/// Over the seeds 1 to seeds, a match saved at a step (the third; the played-through match's steps
/// divided by each divisor; two before its end) ends as the played-through one.
struct SavedAnywhereCase {
    uint32_t seeds = 3;
    std::function<int(uint32_t seed)> levelOf = [](uint32_t seed) { return 1 + int(seed % 3); };
    std::vector<int64_t> divisors = {3, 2};
};
void expectSavedAnywhereEndsAsThrough(const SelfPlayMatch& play, const SavedAnywhereCase& cases = {});

/// The controller saved as the app saves it and read back (by `read`, the store's way unless told),
/// the saved one detached from its table; none, with `fail` told, when it does not read back.
template <class System>
std::shared_ptr<System> savedAndReadBack(
    const std::shared_ptr<System>& system, const std::function<void(const std::string&)>& fail,
    const std::function<pf::Value(const std::string&)>& read = SaveGame::decodeSystem) {
    System::registerSaveClasses();
    const std::string saved = SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(system)));
    auto restored = read(saved).template recordAs<System>();
    if (!restored) {
        fail("the saved game did not read back");
        return nullptr;
    }
    system->setGui({});
    return restored;
}

}  // namespace zt::test
