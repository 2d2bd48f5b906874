// The user's plays: what is taken, and every wrong play refused with nothing changed.

#include <gtest/gtest.h>

#include <algorithm>

#include "ScopaFixture.h"
#include "platform/loop/Trace.h"

namespace zt::test {
namespace {

using ScopaPlays = ScopaEngineTest;

struct RefusedCase {
    const char* name;
    std::string turn;
    std::string method;
    pf::List args;
    /// What the table is told; empty with an error: the play fails with the card container's error.
    std::string message;
    std::string error;
};

TEST_F(ScopaPlays, RefusesEveryWrongPlayAndChangesNothing) {
    // Table 2, 5, 1, 4 of several suits; SOUTH holds a 7, a 3 and a king.
    const std::vector<std::string> onTable = {"e02a02", "p05a05", "c01a01", "o04a04"};
    const std::map<std::string, std::vector<std::string>> hands = {{"SOUTH", {"c07a07", "o03a03", "p13a10"}},
                                                                   {"EAST", {"e07a07", "e03a03", "e13a10"}},
                                                                   {"NORTH", {"p07a07", "p03a03", "c13a10"}},
                                                                   {"WEST", {"o07a07", "c03a03", "o13a10"}}};
    const auto codes = [](std::vector<std::string> c) { return scopaCodes(c); };
    const std::vector<RefusedCase> cases = {
        {"a discard out of turn", "EAST", "onPlayMobile", {"c07a07", pf::Value::null()}, "notyourturn", ""},
        // Played for the seat whose turn it is, which does not hold the user's card.
        {"a capture out of turn",
         "EAST",
         "onCaptureOption",
         {"c07a07", codes({"e02a02", "p05a05"})},
         "",
         "Didn't find the cardId: c07a07"},
        {"a capture with a card not in the hand",
         "SOUTH",
         "onCaptureOption",
         {"e07a07", codes({"e02a02", "p05a05"})},
         "",
         "Didn't find the cardId: e07a07"},
        {"a capture of a card not on the table",
         "SOUTH",
         "onCaptureOption",
         {"o03a03", codes({"e03a03"})},
         "",
         "Didn't find the cardId: e03a03"},
        {"a capture that names a table card twice",
         "SOUTH",
         "onCaptureOption",
         {"p13a10", codes({"p05a05", "p05a05"})},
         "",
         "Didn't find the cardId: p05a05"},
        {"a capture of an unknown card",
         "SOUTH",
         "onCaptureOption",
         {"zz", codes({"e02a02"})},
         "",
         "Didn't find the cardId: zz"},
        // Nothing is played, and nothing is said.
        {"a discard that names a table card", "SOUTH", "onPlayMobile", {"p13a10", "e02a02"}, "", ""},
        {"a discard of a card not in the hand",
         "SOUTH",
         "onPlayMobile",
         {"o13a10", pf::Value::null()},
         "",
         "Didn't find the cardId: o13a10"},
    };
    make("SCOPA", false, 11);
    std::vector<std::string> console;
    const auto oldSink = pf::setTraceSink([&](const std::string& l) { console.push_back(l); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lay(onTable, hands, c.turn);
        const auto before = fingerprint();
        console.clear();
        call(c.method, c.args);
        // The error of a call by name is caught and logged with the call.
        const std::string failed = "Error in ScopaSystem." + c.method + " Error: zt::SysError: " + c.error;
        EXPECT_EQ(std::any_of(console.begin(), console.end(),
                              [&](const std::string& l) { return l.find(failed) != std::string::npos; }),
                  !c.error.empty());
        EXPECT_EQ(fingerprint(), before);
        if (c.message.empty()) {
            EXPECT_TRUE(table->names().empty());
            continue;
        }
        EXPECT_EQ(table->names(), (std::vector<std::string>{"errorMessage"}));
        EXPECT_EQ(table->last("errorMessage").args.at(0).toText(), c.message);
    }
    pf::setTraceSink(oldSink);
}

TEST_F(ScopaPlays, TheUsersPlayIsAppliedAsGivenWhichSetsMayBeTakenIsTheTablesRule) {
    // Table 2, 5, 1, 4; SOUTH holds a 7, a 3 and a king.
    const std::vector<std::string> onTable = {"e02a02", "p05a05", "c01a01", "o04a04"};
    const std::map<std::string, std::vector<std::string>> hands = {{"SOUTH", {"c07a07", "o03a03", "p13a10"}},
                                                                   {"EAST", {"e07a07", "e03a03", "e13a10"}},
                                                                   {"NORTH", {"p07a07", "p03a03", "c13a10"}},
                                                                   {"WEST", {"o07a07", "c03a03", "o13a10"}}};
    make("SCOPA", false, 11);
    // A set of three where two would do, and of the wrong sum: taken as named.
    lay(onTable, hands, "SOUTH");
    call("onCaptureOption", {"c07a07", scopaCodes({"e02a02", "c01a01", "o04a04"})});
    ASSERT_EQ(table->count("capture"), 1u);
    EXPECT_EQ(table->last("capture").args.at(2).list()->size(), 3u);
    EXPECT_EQ(engine->communityCardsList->getLenght(), 1);
    EXPECT_EQ(engine->lastPlayerCapture, "SOUTH");
    // A three that could take 2 and 1 is laid on the table when the table asks for a discard.
    lay(onTable, hands, "SOUTH");
    table->clear();
    call("onPlayMobile", {"o03a03", pf::Value::null()});
    EXPECT_EQ(table->count("distributeToBoard"), 1u);
    EXPECT_EQ(table->count("errorMessage"), 0u);
    EXPECT_EQ(engine->communityCardsList->getLenght(), 5);
    // A capture of no table card: the hand card alone goes to the pile.
    lay(onTable, hands, "SOUTH");
    call("onCaptureOption", {"c07a07", scopaCodes({})});
    ASSERT_EQ(table->count("capture"), 1u);
    EXPECT_TRUE(table->last("capture").args.at(2).list()->empty());
    EXPECT_EQ(engine->communityCardsList->getLenght(), 4);
    EXPECT_EQ(engine->capturedCards["SOUTH"]->getLenght(), 1);
}

TEST_F(ScopaPlays, ASecondPlayBeforeTheTurnPassesIsRefused) {
    // The seat that has just played is still the current one until the turn passes: a second card
    // would leave SOUTH a card short, and the deal could never end.
    make("SCOPA", false, 11);
    lay({"e13a10", "o02a02"}, {{"SOUTH", {"c01a01", "c02a02", "c03a03"}}, {"EAST", {"e05a05", "e06a06", "e07a07"}}});
    call("onPlayMobile", {"c01a01", pf::Value::null()});
    const auto before = fingerprint();
    call("onPlayMobile", {"c02a02", pf::Value::null()});
    EXPECT_EQ(fingerprint(), before);
    EXPECT_EQ(table->last("errorMessage").args.at(0).toText(), "invalidPlay");
    call("onCaptureOption", {"c02a02", scopaCodes({"o02a02"})});
    EXPECT_EQ(fingerprint(), before);
    EXPECT_EQ(table->count("capture"), 0u);
    timers->advance(ScopaSystem::TURN_DELAY_MS);
    EXPECT_EQ(table->last("setCurrentPlayer").args.at(0).toText(), "EAST");
    EXPECT_EQ(engine->hands["SOUTH"]->getLenght(), 2);
}

TEST_F(ScopaPlays, ACaptureMovesTheCardsAndPassesTheTurnAFrameLater) {
    make("SCOPA", false, 11);
    lay({"e02a02", "p05a05", "c11a08"}, {{"SOUTH", {"c07a07"}}, {"EAST", {"e13a10"}}});
    call("onCaptureOption", {"c07a07", scopaCodes({"p05a05", "e02a02"})});
    ASSERT_EQ(table->names(), (std::vector<std::string>{"capture"}));
    const auto args = table->last("capture").args;
    EXPECT_EQ(args.at(0).toText(), "SOUTH");
    EXPECT_EQ(args.at(1).toText(), "c07a07");
    EXPECT_EQ(args.at(2).list()->size(), 2u);
    EXPECT_FALSE(args.at(3).toBoolean());
    EXPECT_EQ(SeatedCards::codes(engine->communityCardsList), (std::vector<std::string>{"c11a08"}));
    EXPECT_EQ(engine->capturedCards["SOUTH"]->getLenght(), 3);
    EXPECT_EQ(engine->lastPlayerCapture, "SOUTH");
    timers->advance(ScopaSystem::TURN_DELAY_MS - 1);
    EXPECT_EQ(table->count("setCurrentPlayer"), 0u);
    timers->advance(1);
    EXPECT_EQ(table->last("setCurrentPlayer").args.at(0).toText(), "EAST");
    // EAST's bot plays its king a tenth of a second later.
    timers->advance(ScopaSystem::BOT_DELAY_MS);
    EXPECT_EQ(table->last("distributeToBoard").args.at(0).toText(), "e13a10");
}

TEST_F(ScopaPlays, AfterQuitTheEngineCallsTheTableNoMore) {
    make("SCOPA", false, 11);
    lay({"e13a10"}, {{"SOUTH", {"c01a01"}}, {"EAST", {"e05a05"}}});
    call("onPlayMobile", {"c01a01", pf::Value::null()});
    call("onPropagableAction", {"quit", pf::Value::null()});
    table->clear();
    timers->advance(5000);
    EXPECT_TRUE(table->calls.empty());
}

TEST_F(ScopaPlays, ALateLevelDoesNotSeatTheBotsAgainMidHand) {
    make("SCOPA", false, 11);
    const auto seats = engine->botsToUse;
    const auto before = fingerprint();
    table->clear();
    call("onFillWithBots", {3});
    EXPECT_EQ(fingerprint(), before);
    EXPECT_EQ(table->count("enterPlayer"), 0u);
    EXPECT_EQ(engine->botsToUse, seats);
    EXPECT_EQ(engine->bot->botDifficulty, 3);
}

TEST_F(ScopaPlays, TheUsersChatShowsAtTheUsersSeat) {
    make("SCOPA", false, 11);
    table->clear();
    call("onUserMessage", {"ciao", true});
    EXPECT_EQ(table->last("userMessage").text(), "userMessage(me,ciao,SOUTH)");
}

}  // namespace
}  // namespace zt::test
