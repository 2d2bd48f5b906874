// The tournament records on the wire and the rules that live on them.
#include <gtest/gtest.h>

#include "platform/loop/Trace.h"
#include "platform/value/ByteArray.h"
#include "platform/value/List.h"
#include "serialization/Serializer.h"
#include "tournament/DIVUTournamentData.h"
#include "tournament/DIVUTournamentGame.h"
#include "tournament/DIVUTournamentTeam.h"
#include "tournament/TournamentRecords.h"

namespace zt::test {
namespace {

using pf::Value;

/// A record frame as the server writes it, under any class name.
Value readRecord(const std::string& className, const std::vector<std::pair<std::string, Value>>& entries) {
    // The record classes must be registered before reading, since the reader finds them by the
    // class name in the frame. Repeated registration is fine, as this runs for each record.
    TournamentRecords::registerAll();
    pf::ByteArray out;
    out.writeShort(Serializer::BASE_OBJECT_MARKER);
    out.writeInt(7);
    out.writeShort(static_cast<int>(className.size()));
    for (char c : className) out.writeByte(c);
    // Keys and values are counted separately, so three fields are announced as six items, which
    // then follow in alternation.
    out.writeInt(static_cast<int32_t>(entries.size() * 2));
    for (const auto& [k, v] : entries) {
        Serializer::serializeInto(out, Value(k));
        Serializer::serializeInto(out, v);
    }
    // Writing leaves the position at the end of the bytes, and reading has to start from the first
    // one.
    out.setPosition(0);
    return Serializer::deserialize(out);
}

TEST(TournamentRecords, TheOlderPackageNameReadsAsTheSameRecord) {
    // Both package names must lead to the same class and the same values. The nickname entry
    // belongs to no field checked here and must not stop the rest from being read.
    for (const std::string prefix :
         {"com.nordel.mobile.graphics.tournament", "com.nordel.mobile.tournament"}) {
        Value v = readRecord(prefix + ".DIVUTournamentTeam",
                             {{"VERSION", Value("1")},
                              {"id", Value(3)},
                              {"pos", Value(2)},
                              {"players", Value(pf::List::make({Value("ana"), Value("bia")}))},
                              {"pv", Value(12.9)},
                              {"pj", Value(-40.7)},
                              {"nickname", Value("extra")}});
        auto team = v.recordAs<DIVUTournamentTeam>();
        ASSERT_TRUE(team) << prefix;
        EXPECT_EQ(team->id, 3);
        EXPECT_EQ(team->pos, 2);
        EXPECT_EQ(team->players, (std::vector<std::string>{"ana", "bia"}));
        // Numbers into integer fields are truncated toward zero.
        EXPECT_EQ(team->pv, 12);
        EXPECT_EQ(team->pj, -40);
        // A team has no name of its own on the wire; it is built from its players joined by a
        // slash.
        EXPECT_EQ(team->teamName(), "ana/bia");
    }
}

TEST(TournamentRecords, ATournamentReadsEveryFieldAndMissingOnesKeepTheirDefaults) {
    Value v =
        readRecord("com.nordel.mobile.tournament.DIVUTournamentData", {{"VERSION", Value("1")},
                                                                       {"type", Value("proLevel")},
                                                                       {"title", Value("proTournament")},
                                                                       {"index", Value(2)},
                                                                       {"winPoints", Value(300)},
                                                                       {"inscriptionCoins", Value(500)},
                                                                       {"hasTopRequirement", Value(true)},
                                                                       {"gameType", Value("TRUCO")},
                                                                       {"date", Value(1.7e12)}});
    auto t = v.recordAs<DIVUTournamentData>();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->type, "proLevel");
    EXPECT_EQ(t->title, "proTournament");
    EXPECT_EQ(t->index, 2);
    EXPECT_EQ(t->winPoints, 300);
    EXPECT_EQ(t->inscriptionCoins, 500);
    EXPECT_TRUE(t->hasTopRequirement);
    EXPECT_EQ(t->gameType, "TRUCO");
    // A value of this size does not fit a 32-bit integer, so the field has to stay a double.
    EXPECT_DOUBLE_EQ(t->date, 1.7e12);
    // Neither winCoins nor trophyName was in the frame, so they show what a field keeps when the
    // server leaves it out.
    EXPECT_EQ(t->winCoins, 0);
    EXPECT_EQ(t->trophyName, "");
}

TEST(TournamentRecords, ARoundGameTakesTeamIdsAsNumbersOrDigitsAndPointsAsNumbersOrTexts) {
    auto teams = pf::Map::make();
    teams->put("10", Value(pf::List::make({Value("ana"), Value("bia")})));
    teams->put(Value(2).toText(), Value(pf::List::make({Value("caio"), Value("duda")})));
    auto points = pf::Map::make({{"10", Value(12)}, {"2", Value(7)}});
    auto pvs = pf::Map::make({{"10", Value("3")}, {"2", Value(1)}});
    Value v = readRecord("com.nordel.mobile.tournament.DIVUTournamentGame", {{"VERSION", Value("1")},
                                                                             {"id", Value(5)},
                                                                             {"teams", Value(teams)},
                                                                             {"points", Value(points)},
                                                                             {"teamsPVs", Value(pvs)}});
    auto g = v.recordAs<DIVUTournamentGame>();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->id, 5);
    // Ids are texts but sort as numbers. Plain text order would put 10 before 2.
    EXPECT_EQ(g->teamIds(), (std::vector<std::string>{"2", "10"}));
    EXPECT_EQ(g->pointsOf("10"), 12);
    // This value was sent as the text 3 and the next one as a number; both read as integers.
    EXPECT_EQ(g->pvOf("10"), 3);
    EXPECT_EQ(g->pvOf("2"), 1);
    // An unknown team gives 0 and no error.
    EXPECT_EQ(g->pvOf("99"), 0);
    // The player is looked for in the teams' lists; duda is second in the second team.
    EXPECT_TRUE(g->hasPlayer("duda"));
    EXPECT_FALSE(g->hasPlayer("eva"));
}

// The name used for writing lies in a third package, different from the two that the reading test
// uses. The reader must know it as well, or the round trip at the end would not give a team back.
TEST(TournamentRecords, WritingATeamGivesItsWriteNameAndSixEntries) {
    DIVUTournamentTeam team;
    team.players = {"ana"};
    EXPECT_EQ(team.getClassName(), "com.nordel.mobile.game.DIVUTournamentTeam");
    auto map = team.toMap();
    // Five fields and the VERSION entry. Fields left at their defaults are written too, although
    // just the players were set.
    EXPECT_EQ(map->length(), 6u);
    EXPECT_EQ(map->get("VERSION").toText(), "1");
    for (const char* f : {"id", "pos", "players", "pv", "pj"}) EXPECT_TRUE(map->hasValue(f)) << f;
    // A written record reads back as the same team.
    TournamentRecords::registerAll();
    // The cast to the base record lets the value carry the team as a record, and the copy leaves
    // the local team untouched for the comparison.
    auto bytes = Serializer::serialize(
        Value(std::static_pointer_cast<pf::Record>(std::make_shared<DIVUTournamentTeam>(team))));
    auto back = Serializer::deserialize(*bytes).recordAs<DIVUTournamentTeam>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->players, team.players);
}

// A known special trophy overrides the kind: a beginner tournament goes from trophy frame 3 to 7
// and from box 2 to 5. An unknown trophy name falls back to the kind, as with some_other.
// Landscape boxes lie five frames after the portrait ones, except that 0 stays 0 in both.
TEST(TournamentRecords, TrophyAndBoxFramesByKindAndSpecialTrophy) {
    struct Case {
        const char* type;
        const char* trophy;
        int trophyFrame, portraitBox, landscapeBox;
    };
    const Case cases[] = {
        {"advanced", "", 1, 0, 0},
        {"intermediary", "", 2, 0, 0},
        {"beginner", "", 3, 2, 7},
        {"beginner", "worldcup_special", 7, 5, 10},
        {"freeLevel", "", 4, 0, 0},
        {"proLevel", "", 5, 1, 6},
        {"private", "", 0, 3, 8},
        {"advanced", "20_anniversary", 6, 4, 9},
        {"proLevel", "some_other", 5, 1, 6},
        {"unknown", "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        DIVUTournamentData t;
        t.type = c.type;
        t.trophyName = c.trophy;
        EXPECT_EQ(t.getTrophyFrameNumber(), c.trophyFrame) << c.type << " " << c.trophy;
        EXPECT_EQ(t.getBoxFrameNumber(false), c.portraitBox) << c.type << " " << c.trophy;
        EXPECT_EQ(t.getBoxFrameNumber(true), c.landscapeBox) << c.type << " " << c.trophy;
    }
}

// The requirement is a text, or nothing for a kind without one, so callers must test it before
// use. It follows the current type at each call, which is why one object can serve the three
// kinds.
TEST(TournamentRecords, TopRankRequirementOfTheKinds) {
    DIVUTournamentData t;
    t.type = "advanced";
    EXPECT_EQ(t.getTopRankRequirement(), "500");
    t.type = "intermediary";
    EXPECT_EQ(t.getTopRankRequirement(), "2000");
    t.type = "beginner";
    EXPECT_FALSE(t.getTopRankRequirement());
}

}  // namespace
}  // namespace zt::test
