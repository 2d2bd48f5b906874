/*
 * Turns self-play reports into gtest checks: a family is registered under its key, each level
 * plays to an end, and a match saved on the way ends like the same one played through. The matches
 * come from the play function handed in.
 */
#include "support/SelfPlayCases.h"

#include <gtest/gtest.h>

#include "support/SelfPlayRegistry.h"

namespace zt::test {

std::string describeSelfPlay(const SelfPlayReport& report, size_t resultChars, size_t violations) {
    std::string out = report.result.substr(0, resultChars);
    for (size_t i = 0; i < report.violations.size() && i < violations; ++i)
        out += "\n  " + report.violations[i];
    return out;
}

void expectSelfPlayRegistered(const std::string& family, const std::string& key) {
    const SelfPlayEntry* entry = SelfPlayRegistry::forFamily(family);
    ASSERT_NE(entry, nullptr) << family;
    EXPECT_EQ(SelfPlayRegistry::forKey(key), entry) << key;
}

void expectEveryLevelEnds(const SelfPlayMatch& play, const std::vector<int>& levels, uint32_t seeds,
                          bool withDecisions) {
    for (int level : levels)
        for (uint32_t seed = 1; seed <= seeds; ++seed) {
            // The level is mixed into the seed so that levels do not share one: seed 2 at level 3
            // plays from 2 * 7919 + 3 = 15841.
            const auto report = play(level, seed * 7919 + uint32_t(level), -1);
            EXPECT_TRUE(report.finished) << "level " << level << " seed " << seed;
            EXPECT_TRUE(report.violations.empty())
                << "level " << level << " seed " << seed << ": " << describeSelfPlay(report, 60);
            if (withDecisions) {
                EXPECT_GT(report.decisions, 0u) << "level " << level << " seed " << seed;
            }
        }
}

void expectSavedAnywhereEndsAsThrough(const SelfPlayMatch& play, const SavedAnywhereCase& cases) {
    for (uint32_t seed = 1; seed <= cases.seeds; ++seed) {
        const int level = cases.levelOf(seed);
        const auto through = play(level, seed * 65537, -1);
        // Leaves the function on failure, since the save steps below are derived from this match's
        // length.
        ASSERT_TRUE(through.finished) << "seed " << seed;
        std::vector<int64_t> steps = {3};
        // Whole-number division: a match of 100 steps with the default divisors is saved after
        // steps 3, 33, 50 and 98.
        for (int64_t d : cases.divisors) steps.push_back(through.steps / d);
        steps.push_back(through.steps - 2);
        for (int64_t at : steps) {
            // Same level and seed as above, so the save is the only difference between the two
            // runs.
            const auto saved = play(level, seed * 65537, at);
            EXPECT_TRUE(saved.violations.empty()) << "saved at " << at << ": " << describeSelfPlay(saved, 60);
            EXPECT_EQ(saved.result, through.result) << "saved at " << at;
        }
    }
}

}  // namespace zt::test
