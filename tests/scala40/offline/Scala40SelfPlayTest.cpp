/*
 * Runs whole matches through runSelfPlay() and judges them from outside: by the report's
 * violations, by the calls recorded on the table, by the points at the end, and by comparing play
 * with and without the worker. Each match gets its own Scala40SelfPlay, but the random generator
 * and the log levels are shared by the process. For that reason the tests raise the log levels
 * first and put both back at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Scala40SelfPlay.h"
#include "support/SelfPlayOnWorker.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"

namespace zt::test {

// The harness's match: the user's seat through the table's calls, bots elsewhere, the rules checked after
// every step.
TEST(Scala40SelfPlayTest, MatchesOfEveryLevelEndWithEveryRuleKept) {
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
    // Three levels with two seeds each, six matches in all, with the wrong plays switched on.
    for (int level = 1; level <= 3; ++level)
        for (uint32_t seed : {11u, 12u}) {
            Scala40SelfPlay game(level, true);
            SelfPlayOptions options;
            options.seed = seed;
            const auto report = runSelfPlay(game, options);
            EXPECT_TRUE(report.finished) << "level " << level << " seed " << seed;
            EXPECT_TRUE(report.violations.empty()) << "level " << level << " seed " << seed << ": "
                                                   << ::testing::PrintToString(report.violations);
            // Without this, a match in which no bot decision was ever timed could still pass.
            EXPECT_GT(report.decisions, 0u);
        }
    // start() left the shared generator seeded for the last match; a fixed seed keeps later tests
    // independent of it.
    SysContainer2::rd() = Random(0);
    Logger::resetLevels();
}

TEST(Scala40SelfPlayTest, TheBotsSearchOnTheAppsWorkerAndPlayAsInPlace) {
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
    // Builds a new game on each call, so the matches being compared share no engine, table or
    // marks and differ only in what the caller sets.
    const SelfPlayMatch play = [](int level, uint32_t seed, int64_t saveAt) {
        Scala40SelfPlay game(level, true);
        SelfPlayOptions options;
        options.seed = seed;
        options.saveAtStep = saveAt;
        return runSelfPlay(game, options);
    };
    expectSameMatchOnTheWorker(play, 2, 11);
    SysContainer2::rd() = Random(0);
    Logger::resetLevels();
}

// Every call the engine makes on the table is one of the table protocol's, with its arguments.
TEST(Scala40SelfPlayTest, TheEngineCallsTheTableOnlyByTheProtocolsNames) {
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
    // Maps each method name to its exact number of arguments. A new call on the table, or a
    // changed argument list, has to be entered here too.
    const std::map<std::string, size_t> protocol{{"hideBotsButton", 0},
                                                 {"enterPlayer", 3},
                                                 {"setSeedText", 1},
                                                 {"beginDistributionScala40", 4},
                                                 {"setShowTutorial", 1},
                                                 {"distributeCardsScala40", 8},
                                                 {"updateScore", 1},
                                                 {"moveFirstCardToTrash", 2},
                                                 {"setCurrentPlayer", 1},
                                                 {"boughtFromDrawDeck", 3},
                                                 {"boughtDiscardPile", 2},
                                                 {"moveTrashToDrawDeck", 1},
                                                 {"showChooseSuitDialog", 2},
                                                 {"setSuitReplace", 2},
                                                 {"moveMeldToBoard", 3},
                                                 {"moveJokerToHand", 3},
                                                 {"discardCard", 3},
                                                 {"errorMessage", 1},
                                                 {"hideLoadingIcon", 0},
                                                 {"userMessage", 3},
                                                 {"endMatch", 1},
                                                 {"endGameScala40", 2},
                                                 {"iWon", 0},
                                                 {"iLost", 0},
                                                 {"drawBotsButton", 0},
                                                 {"allPlayersLoaded", 0},
                                                 {"setGameBegan", 1},
                                                 {"finishLoading", 1},
                                                 {"endRefresh", 0},
                                                 {"refreshCardToJustify", 1}};
    // Gathers the names over both matches, as no single one has to show them all.
    std::set<std::string> seen;
    // The first match is played without a save, the second is saved and restored at step 120,
    // which brings in the calls that redraw a table.
    for (int64_t saveAt : {-1, 120}) {
        Scala40SelfPlay game(2, true);
        SelfPlayOptions options;
        options.seed = 5;
        options.saveAtStep = saveAt;
        ASSERT_TRUE(runSelfPlay(game, options).finished);
        for (const auto& c : game.table().calls) {
            seen.insert(c.method);
            const auto it = protocol.find(c.method);
            ASSERT_NE(it, protocol.end()) << c.method;
            EXPECT_EQ(c.args.size(), it->second) << c.text();
        }
    }
    // Guards against an empty success: the loop above would also pass if the restore, a meld or
    // the end of a game had never come up.
    EXPECT_TRUE(seen.count("endRefresh") && seen.count("endGameScala40") && seen.count("moveMeldToBoard"));
    SysContainer2::rd() = Random(0);
    Logger::resetLevels();
}

// Over the same deals, harder bots end their matches with fewer penalty points.
TEST(Scala40SelfPlayTest, TheChosenLevelIsPlayedAndItMatters) {
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
    // For each level, the sum over 16 matches of the points of the three bot seats. A single deal
    // may favour the weaker level; the sum evens that out.
    std::map<int, int> botPoints;
    for (int level : {1, 3})
        for (uint32_t seed = 1; seed <= 16; ++seed) {
            // No wrong plays here, since only the points matter.
            Scala40SelfPlay game(level, false);
            SelfPlayOptions options;
            options.seed = seed;
            ASSERT_TRUE(runSelfPlay(game, options).finished);
            // "SOUTH" is left out because its play doesn't depend on the level: it picks melds and
            // discards the same way in every match.
            for (const auto& [seat, points] : game.points())
                if (seat != "SOUTH") botPoints[level] += points;
        }
    EXPECT_LT(botPoints[3], botPoints[1]) << botPoints[3] << " " << botPoints[1];
    SysContainer2::rd() = Random(0);
    Logger::resetLevels();
}

}  // namespace zt::test
