/*
 * Plays whole truco matches by self-play and checks that each ends without breaking a rule. The
 * two play() helpers turn a configuration and a seed into a report, and describe() turns that
 * report into failure text. The save tests first play a match straight through, then play the same
 * seed again with a save and restore partway, and judge the second report against the first. The
 * last test makes its games through the registry entry and expects the results that the direct
 * helpers give for the same settings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "TrucoSelfPlay.h"
#include "savegame/SaveGame.h"
#include "support/SelfPlayRegistry.h"

using namespace zt;
using namespace zt::test;

namespace {

// The order matters: the registry test compares this list element by element with the keys of the
// truco entry.
const char* const GAME_TYPES[] = {"TRUCO", "TRUCOMANO", "TRUCOMINEIRO", "TRUCOMINEIROMANO", "TRUCOESPANHOL"};

// Puts the result first and each violation on its own indented line, so a clean report gives just
// the result.
std::string describe(const SelfPlayReport& r) {
    std::string out = r.result;
    for (const auto& v : r.violations) out += "\n  " + v;
    return out;
}

// Takes the game from the caller, who can still question it after the run, for example with
// saveRead() or restoredAsItShould(). The default of -1 is for runs without a save point.
SelfPlayReport play(TrucoSelfPlay& game, uint32_t seed, int64_t saveAt = -1) {
    SelfPlayOptions options;
    options.seed = seed;
    options.saveAtStep = saveAt;
    return runSelfPlay(game, options);
}

// The game lives only for this call, so use this overload when the report alone is needed.
SelfPlayReport play(const TrucoSelfPlayConfig& config, uint32_t seed, int64_t saveAt = -1) {
    TrucoSelfPlay game(config);
    return play(game, seed, saveAt);
}

}  // namespace

TEST(TrucoSelfPlayTest, EveryGameTypeAndLevelPlaysToTheEndWithinTheRules) {
    for (const char* type : GAME_TYPES)
        for (int level = 1; level <= 3; ++level)
            for (uint32_t seed = 1; seed <= 12; ++seed) {
                TrucoSelfPlayConfig config;
                config.gameType = type;
                config.level = level;
                // The multiplier is far larger than any level, so no two pairs of seed and level
                // share a generator seed: seed 2 at level 3 gives 15838 + 3 = 15841.
                const auto report = play(config, seed * 7919 + static_cast<uint32_t>(level));
                EXPECT_TRUE(report.finished) << type << " level " << level << " seed " << seed;
                EXPECT_TRUE(report.violations.empty())
                    << type << " level " << level << " seed " << seed << ": " << describe(report);
                // A run in which nobody decided anything would have no violations either, so an
                // empty match must not pass.
                EXPECT_GT(report.decisions, 0u);
            }
}

TEST(TrucoSelfPlayTest, StaffDecksAndTutorialsPlayToTheEndWithinTheRules) {
    // Every seat's flor is a Spanish aid: elsewhere its unshuffled figures tie every hand for ever.
    std::vector<TrucoSelfPlayConfig> configs;
    TrucoSelfPlayConfig all;
    all.gameType = "TRUCOESPANHOL";
    all.allFlor = true;
    configs.push_back(all);
    for (const char* type : {"TRUCOESPANHOL", "TRUCO", "TRUCOMANO"}) {
        TrucoSelfPlayConfig one;
        one.gameType = type;
        one.florSeat = "east";
        configs.push_back(one);
    }
    for (const char* type : {"TRUCO", "TRUCOMANO", "TRUCOMINEIRO", "TRUCOMINEIROMANO"}) {
        TrucoSelfPlayConfig tutorial;
        tutorial.gameType = type;
        tutorial.tutorial = true;
        tutorial.level = 1;
        configs.push_back(tutorial);
    }
    for (const auto& config : configs)
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            const auto report = play(config, seed * 104729);
            EXPECT_TRUE(report.finished) << config.gameType;
            EXPECT_TRUE(report.violations.empty())
                << config.gameType << " flor " << config.allFlor << "/" << config.florSeat << " tutorial "
                << config.tutorial << ": " << describe(report);
        }
}

TEST(TrucoSelfPlayTest, AMatchSavedAnywherePlaysOnToItsEnd) {
    for (const char* type : GAME_TYPES)
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            TrucoSelfPlayConfig config;
            config.gameType = type;
            // Seeds 1 to 6 give levels 2, 3, 1, 2, 3, 1, so each level is met twice per game type.
            config.level = 1 + static_cast<int>(seed % 3);
            const uint32_t s = seed * 65537;
            // The uninterrupted run supplies the step count for the save points and the report to
            // compare with. It must be clean itself, or a later failure could not be blamed on the
            // restore.
            const auto through = play(config, s);
            ASSERT_TRUE(through.finished) << type;
            ASSERT_TRUE(through.violations.empty()) << describe(through);
            // Save points spread over the match, from the first deal to its last steps. The restored
            // match starts its delays afresh and draws on from the generator, so it takes its own road:
            // it must come back as saved and play on within the rules, the self-play command's verdict.
            for (int k = 1; k <= 5; ++k) {
                // Multiplying before dividing keeps the sixths from rounding to zero. With 602
                // steps and seed 1, k = 1 gives 1 + 100 + 6 = 107 and k = 5 gives 507. The last
                // term runs from 6 down to 1 over the six seeds, so they don't all save at the
                // same fractions.
                const int64_t at = 1 + (through.steps - 2) * k / 6 + static_cast<int64_t>(seed * 13 % 7);
                TrucoSelfPlay game(config);
                const auto restored = play(game, s, at);
                EXPECT_TRUE(game.saveRead()) << type << " saved at " << at;
                EXPECT_TRUE(restoredAsItShould(game, through, restored))
                    << type << " seed " << s << " saved at " << at << ": " << describe(restored);
            }
        }
}

// A restore that loses a card of the deck, or a point, is broken, though the match it leaves plays
// on to an end: without the generator that end proves nothing.
TEST(TrucoSelfPlayTest, ARestoreThatLosesACardOrAPointIsBroken) {
    TrucoSelfPlayConfig config;
    const uint32_t seed = 65537;
    const auto through = play(config, seed);
    ASSERT_TRUE(through.finished) << describe(through);
    const std::pair<const char*, std::function<void(TrucoGame&)>> losses[] = {
        {"a card", [](TrucoGame& g) { g.deck.pop_back(); }},
        {"a point",
         [](TrucoGame& g) {
             if (g.scores[0] + g.scores[1] == 0) ADD_FAILURE() << "no point to lose";
             // Takes the point from a team that has one, so no score turns negative: {0, 3}
             // becomes {0, 2}.
             --g.scores[g.scores[0] > 0 ? 0 : 1];
         }},
    };
    for (const auto& [what, lose] : losses) {
        TrucoSelfPlay game(config);
        // The hook receives the saved bytes and hands back altered ones: it decodes the match,
        // applies the loss and encodes it again, so the restore reads a well-formed save of a
        // slightly different match.
        game.faultNextRestore([&lose](const std::string& bytes) {
            const auto engine = SaveGame::decodeSystem(bytes).recordAs<TrucoGame>();
            lose(*engine);
            return SaveGame::encodeSystem(pf::Value(engine));
        });
        const auto restored = play(game, seed, through.steps / 2);
        // Without a save that was read back the loss was never applied, and the checks below would
        // prove nothing.
        ASSERT_TRUE(game.saveRead()) << what;
        EXPECT_FALSE(restoredAsItShould(game, through, restored)) << what;
        // Must stop the test here, because front() on an empty list is undefined.
        ASSERT_FALSE(restored.violations.empty()) << what;
        EXPECT_NE(restored.violations.front().find("the restore changed the match"), std::string::npos)
            << what << ": " << restored.violations.front();
    }
}

TEST(TrucoSelfPlayTest, TheSelfPlayCommandPlaysTheTrucoGamesAsTheHarnessDoes) {
    const SelfPlayEntry* entry = SelfPlayRegistry::forFamily("truco");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->keys, std::vector<std::string>(std::begin(GAME_TYPES), std::end(GAME_TYPES)));
    EXPECT_EQ(entry->levels, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(entry->byDefault);
    // Compares addresses: each key must lead to the very same entry, not to an equal one.
    for (const char* type : GAME_TYPES) EXPECT_EQ(SelfPlayRegistry::forKey(type), entry) << type;

    // The command line's options reach the harness: a flor seat (a Spanish aid), no probes, tutorial hands.
    SelfPlayRequest request;
    request.gameType = "TRUCOESPANHOL";
    request.level = 2;
    request.seed = 31;
    request.probes = false;
    request.options = {{"flor", "east"}};
    TrucoSelfPlayConfig config;
    config.gameType = "TRUCOESPANHOL";
    config.level = 2;
    config.probes = false;
    // Played before the flor seat is set, as the contrast for the check that the option changes
    // the match.
    const auto noFlor = play(config, 31);
    config.florSeat = "east";
    const auto game = entry->make(request);
    SelfPlayOptions options;
    options.seed = 31;
    const auto viaEntry = runSelfPlay(*game, options);
    EXPECT_TRUE(viaEntry.violations.empty()) << describe(viaEntry);
    // The same seed must give the same result by both routes. The inequality after it shows that
    // the option had an effect, since a dropped option would reproduce the plain match.
    EXPECT_EQ(viaEntry.result, play(config, 31).result);
    EXPECT_NE(viaEntry.result, noFlor.result);
    ASSERT_TRUE(entry->calls);
    const auto calls = entry->calls(*game);
    EXPECT_FALSE(calls.empty());
    EXPECT_EQ(calls.size(), static_cast<TrucoSelfPlay&>(*game).table().calls.size());

    request.gameType = "TRUCOMANO";
    request.level = 1;
    request.options = {{"tutorial", ""}};
    config.gameType = "TRUCOMANO";
    config.level = 1;
    // The configuration is reused, so the flor seat from the Spanish part has to go; the request's
    // options were replaced as a whole.
    config.florSeat.clear();
    const auto dealt = play(config, 31);
    config.tutorial = true;
    const auto tutorial = entry->make(request);
    const auto scripted = runSelfPlay(*tutorial, options);
    EXPECT_EQ(scripted.result, play(config, 31).result);
    EXPECT_NE(scripted.result, dealt.result);
}
