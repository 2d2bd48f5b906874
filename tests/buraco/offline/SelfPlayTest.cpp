/*
 * Plays whole matches with automatic players and checks that they finish without rule violations,
 * that a seed fixes the outcome, and that saving midway changes nothing. A BuracoSelfPlay holds
 * the game, and runSelfPlay drives it step by step and returns a report. The later tests reach the
 * same game through the registry entry of the family and compare it with one built directly.
 * Comparing two runs needs the same type, level, mode and seed on both sides.
 */
#include <gtest/gtest.h>

#include "BuracoSelfPlay.h"
#include "support/SelfPlayOnWorker.h"
#include "support/SelfPlayRegistry.h"
#include "system/ZeraruRirfile.h"

namespace zt::test {
namespace {

// Builds the failure text: the result, the number of steps and one indented line for each
// violation.
std::string report(const SelfPlayReport& r) {
    std::string out = r.result + " after " + std::to_string(r.steps) + " steps";
    for (const auto& v : r.violations) out += "\n  " + v;
    return out;
}

TEST(BuracoSelfPlay, EveryGameTypeEndsWithinTheRules) {
    for (const auto& type : ZeraruRirfile::gameTypes()) {
        for (uint32_t seed : {1u, 2u, 3u, 4u}) {
            // Odd seeds play with mode 1 and even ones with mode 2000, so each game type is played
            // twice in both modes.
            BuracoSelfPlay game({type, 3, seed % 2 ? 1 : 2000});
            SelfPlayOptions options;
            options.seed = seed;
            const auto r = runSelfPlay(game, options);
            EXPECT_TRUE(r.finished) << type << " seed " << seed << ": " << report(r);
            EXPECT_TRUE(r.violations.empty()) << type << " seed " << seed << ": " << report(r);
            EXPECT_GE(game.hands(), 1);
        }
    }
}

TEST(BuracoSelfPlay, ASavedAndRestoredGameEndsAsThePlayedThroughOne) {
    for (const std::string type :
         {"BURACO", "TRANCA", "BURACOFECHADO", "VEXABURACOMANO", "BURACOJUSTIFICADOMANO"}) {
        SelfPlayOptions through;
        through.seed = 7;
        BuracoSelfPlay a({type, 3, 2000});
        const auto ra = runSelfPlay(a, through);
        ASSERT_TRUE(ra.finished) << report(ra);
        // The save points are fractions of the length of the uninterrupted run, so that run has to
        // finish first. With 1000 steps they would be 200, 500 and 800.
        for (int64_t at : {ra.steps / 5, ra.steps / 2, ra.steps * 4 / 5}) {
            SelfPlayOptions saved = through;
            saved.saveAtStep = at;
            BuracoSelfPlay b({type, 3, 2000});
            const auto rb = runSelfPlay(b, saved);
            // Proves that the game really was saved and restored; without this, equal results
            // could come from a run that was never interrupted.
            EXPECT_EQ(b.restores(), 1) << type << " at " << at;
            EXPECT_TRUE(rb.violations.empty()) << type << " at " << at << ": " << report(rb);
            EXPECT_EQ(ra.result, rb.result) << type << " saved at step " << at;
        }
    }
}

TEST(BuracoSelfPlay, TheSelfPlayCommandPlaysTheFamilyAsTheHarnessDoes) {
    const SelfPlayEntry* entry = SelfPlayRegistry::forFamily("buraco");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->keys, ZeraruRirfile::gameTypes());
    EXPECT_FALSE(entry->byDefault);
    for (const auto& type : ZeraruRirfile::gameTypes())
        EXPECT_EQ(SelfPlayRegistry::forKey(type), entry) << type;

    // With --legal the bot seats are the harness's own legal-move player, so the game is the plain harness's.
    SelfPlayRequest request;
    request.gameType = "TRANCA";
    request.level = 2;
    request.seed = 5;
    request.legal = true;
    // Options arrive as text; "2000" has to match the numeric mode of the directly built game
    // below.
    request.options = {{"mode", "2000"}};
    const auto legal = entry->make(request);
    SelfPlayOptions options;
    // The same seed goes into the request and into the run. The two are separate fields, and the
    // comparison relies on both.
    options.seed = 5;
    const auto viaEntry = runSelfPlay(*legal, options);
    EXPECT_TRUE(viaEntry.violations.empty()) << report(viaEntry);
    BuracoSelfPlay direct({"TRANCA", 2, 2000});
    const auto plain = runSelfPlay(direct, options);
    EXPECT_EQ(viaEntry.result, plain.result);
    // The cast holds only because this entry makes BuracoSelfPlay games.
    EXPECT_GT(static_cast<BuracoSelfPlay&>(*legal).hands(), 1);
    ASSERT_TRUE(entry->calls);
    EXPECT_EQ(entry->calls(*legal).size(), static_cast<BuracoSelfPlay&>(*legal).table().calls.size());

    // Without it the Buraco bot plays them, its searches seeded by the match's seed: one seed, one game.
    request.legal = false;
    // Without the mode option the match lasts a single hand, as the check on hands() below
    // confirms.
    request.options.clear();
    const auto first = entry->make(request);
    const auto second = entry->make(request);
    const auto a = runSelfPlay(*first, options);
    const auto b = runSelfPlay(*second, options);
    EXPECT_TRUE(a.finished) << report(a);
    EXPECT_TRUE(a.violations.empty()) << report(a);
    EXPECT_EQ(a.result, b.result);
    EXPECT_EQ(static_cast<BuracoSelfPlay&>(*first).hands(), 1);
    // The bot's decisions are what the command times and reports.
    EXPECT_GT(a.decisions, 10u);
    EXPECT_GT(a.maxDecisionMicros, 0);
}

TEST(BuracoSelfPlay, TheCommandsBotsSearchOnTheAppsWorkerAndPlayAsInPlace) {
    const SelfPlayEntry* entry = SelfPlayRegistry::forFamily("buraco");
    ASSERT_NE(entry, nullptr);
    // Builds a new game on every call and gives one seed to both the game and the run, so that
    // repeated calls share no game and differ only in their arguments.
    const auto play = [entry](int level, uint32_t seed, int64_t saveAt) {
        SelfPlayRequest request;
        request.gameType = "BURACO";
        request.level = level;
        request.seed = seed;
        const auto game = entry->make(request);
        SelfPlayOptions options;
        options.seed = seed;
        options.saveAtStep = saveAt;
        return runSelfPlay(*game, options);
    };
    expectSameMatchOnTheWorker(play, 2, 7);
}

}  // namespace
}  // namespace zt::test
