// The small rules of the tournament screens: the clocks and the standings after a game's result.
#include <gtest/gtest.h>

#include "tournament/TournamentRun.h"
#include "tournament/TournamentText.h"

namespace zt::test {
namespace {

// The flag tells that the clock was already at zero before the call, so 00:00:01 gives 00:00:00
// with the flag still false. Parts that cannot be read count as zero, ab:02:cd becoming 00:01:59,
// and a lone 5 is taken as hours. Hours may have three digits.
TEST(TournamentRules, TheClocksTakeOneSecondOffAndStopAtZero) {
    struct Case {
        const char* before;
        const char* after;
        bool zero;
    };
    const Case cases[] = {
        {"00:00:01", "00:00:00", false},  {"00:00:00", "00:00:00", true},  {"01:00:00", "00:59:59", false},
        {"100:00:00", "99:59:59", false}, {"00:08:09", "00:08:08", false}, {"00:10:00", "00:09:59", false},
        {"ab:02:cd", "00:01:59", false},  {"", "00:00:00", true},          {"5", "04:59:59", false},
        {"0:0:5", "00:00:04", false},
    };
    for (const auto& c : cases) {
        bool zero = false;
        EXPECT_EQ(TournamentText::countDown(c.before, &zero), c.after) << c.before;
        EXPECT_EQ(zero, c.zero) << c.before;
    }
}

// Only the first blank turns into a line break. Accented letters take several bytes in UTF-8, so
// changing case byte by byte would miss them.
TEST(TournamentRules, TitlesBreakAtTheFirstBlankOnlyAndCapitalsKeepTheirAccents) {
    EXPECT_EQ(TournamentText::breakAtFirstBlank("Torneio Pro da Casa"), "Torneio\nPro da Casa");
    EXPECT_EQ(TournamentText::upper("Meus troféus"), "MEUS TROFÉUS");
    EXPECT_EQ(TournamentText::lower("BÔNUS DE AUDIÊNCIA"), "bônus de audiência");
}

TEST(TournamentRules, AServerErrorCodeReadsAsItsMessage) {
    EXPECT_EQ(TournamentText::serverMessage(pf::Value("some text the server wrote")),
              "some text the server wrote");
}

// The place is not set here, so any place checked later was worked out by the run.
DIVUTournamentTeamPtr team(int id, std::vector<std::string> players, int pv, int pj) {
    auto t = std::make_shared<DIVUTournamentTeam>();
    t->id = id;
    t->players = std::move(players);
    t->pv = pv;
    t->pj = pj;
    return t;
}

DIVUTournamentGamePtr result(int id, int teamA, int ptsA, int pvA, int teamB, int ptsB, int pvB) {
    auto g = std::make_shared<DIVUTournamentGame>();
    g->id = id;
    // All three maps use the team's id as a text key. Points are stored as numbers but tournament
    // points as text. The player "x" is a filler: results find their team by id.
    for (auto [t, pts, pv] : {std::tuple{teamA, ptsA, pvA}, std::tuple{teamB, ptsB, pvB}}) {
        g->teams->put(std::to_string(t), pf::Value(pf::List::make({pf::Value("x")})));
        g->points->put(std::to_string(t), pf::Value(pts));
        g->teamsPVs->put(std::to_string(t), pf::Value(std::to_string(pv)));
    }
    return g;
}

// Header and twin are separate objects for one team, so both must be updated. Game points are
// added, 20 + 12 = 32, while tournament points are replaced, 3 becoming 9 and not 12. By 9, 6 and
// 4 the teams then stand first, second and third.
TEST(TournamentRules, AResultReachesTheHeaderAndItsTwinAndTheUsersPlaceFollowsTheTwin) {
    TournamentProgress progress;
    TournamentRun run(0, "truco", progress);
    auto header = team(1, {"ana", "bia"}, 3, 20);
    auto twin = team(1, {"ana", "bia"}, 3, 20);
    run.setResults({header, team(2, {"caio", "duda"}, 6, 30), team(3, {"eva", "fabi"}, 4, 10), twin});
    // A result is applied only when the run has a games list, here one with game 7 still without
    // points.
    run.hasGames = true;
    run.tournamentGameData = {result(7, 1, 0, 0, 2, 0, 0)};
    bool applied = false;
    EXPECT_TRUE(run.applyGame(result(7, 1, 12, 9, 2, 4, 6), "ana", applied));
    EXPECT_EQ(header->pv, 9);
    EXPECT_EQ(header->pj, 32);
    EXPECT_EQ(twin->pv, 9);
    EXPECT_EQ(twin->pj, 32);
    ASSERT_EQ(progress.tournamentResults.front(), header);
    EXPECT_EQ(header->pos, 1);
    EXPECT_EQ(progress.myPosition, 1);
    EXPECT_EQ(progress.getTeamPosition({"caio"}), 2);
    EXPECT_EQ(progress.getTeamPV({"bia"}), 9);
}

TEST(TournamentRules, AHeaderThatIsItsOwnRecordTakesAResultOnce) {
    TournamentProgress progress;
    TournamentRun run(0, "truco", progress);
    auto me = team(1, {"ana", "bia"}, 3, 20);
    run.setResults({me, team(2, {"caio", "duda"}, 6, 30)});
    run.hasGames = true;
    run.tournamentGameData = {result(7, 1, 0, 0, 2, 0, 0)};
    bool applied = false;
    run.applyGame(result(7, 1, 12, 9, 2, 4, 6), "ana", applied);
    // With no twin in the list the points must be added once: 20 + 12 = 32, where a second pass
    // would give 44.
    EXPECT_EQ(me->pj, 32);
}

TEST(TournamentRules, EqualTournamentPointsGoByGamePointsAndPokerByGamePointsAlone) {
    for (const std::string game : {"truco", "poker"}) {
        TournamentProgress progress;
        TournamentRun run(0, game, progress);
        auto a = team(1, {"a"}, 5, 10), b = team(2, {"b"}, 5, 30), c = team(3, {"c"}, 9, 20);
        run.setResults({a, b, c});
        run.hasGames = true;
        // The result repeats the 5 tournament points and adds 0 game points, so it changes no
        // totals and only sets off the ordering. In truco c leads with 9 and b beats a by 30 to
        // 10; in poker 30, 20 and 10 alone decide.
        run.tournamentGameData = {result(1, 1, 0, 5, 2, 0, 5)};
        bool applied = false;
        run.applyGame(result(1, 1, 0, 5, 2, 0, 5), "nobody", applied);
        if (game == "truco") {
            EXPECT_EQ(c->pos, 1);
            EXPECT_EQ(b->pos, 2);
            EXPECT_EQ(a->pos, 3);
        } else {
            EXPECT_EQ(b->pos, 1);
            EXPECT_EQ(c->pos, 2);
            EXPECT_EQ(a->pos, 3);
        }
    }
}

TEST(TournamentRules, AResultBeforeAnyGamesListChangesNothing) {
    TournamentProgress progress;
    TournamentRun run(0, "truco", progress);
    auto a = team(1, {"a"}, 5, 10);
    run.setResults({a});
    // Starts as true so that the check below proves the call itself sets it to false.
    bool applied = true;
    EXPECT_FALSE(run.applyGame(result(1, 1, 7, 9, 2, 0, 0), "a", applied));
    EXPECT_FALSE(applied);
    EXPECT_EQ(a->pv, 5);
    // A player in no team gets 0, which cannot be confused with a real place, since those start at
    // 1.
    EXPECT_EQ(progress.getTeamPosition({"zz"}), 0);
}

}  // namespace
}  // namespace zt::test
