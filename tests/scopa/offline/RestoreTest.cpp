// Saved training games: the table redrawn, the game played on where it was, damaged saves refused.

#include <gtest/gtest.h>

#include <algorithm>

#include "ScopaFixture.h"
#include "savegame/SaveGame.h"

namespace zt::test {
namespace {

// Each test brings the engine to some state, calls restore() and goes on with the engine read
// back. The clock and the recording table are shared by both engines.
class ScopaRestore : public ScopaEngineTest {
  protected:
    /// The engine saved, read back, given its table and clock again and asked to redraw the table.
    bool restore() {
        // The classes must be registered before anything is encoded or decoded.
        ScopaSystem::registerSaveClasses();
        const std::string bytes = SaveGame::encodeSystem(pf::Value(engine));
        // The old engine loses its table first, so that the calls recorded from here on come from
        // the restored one.
        engine->setGui({});
        const auto restored = SaveGame::decodeSystem(bytes).recordAs<ScopaSystem>();
        // A save that cannot be read gives no engine; the old one then stays in place, without its
        // table.
        if (!restored) return false;
        engine = restored;
        engine->setFacts(facts());
        engine->setTimers(timers);
        engine->setGui(table);
        engine->setGameType(engine->gameType);
        // Cleared after the setup and before refresh(), so that the tests see the redraw alone.
        table->clear();
        return engine->refresh();
    }
};

TEST_F(ScopaRestore, RedrawsTheTableInTheProtocolsOrder) {
    for (bool mano : {false, true}) {
        SCOPED_TRACE(mano ? "one against one" : "four seats");
        make("SCOPA", mano, 11);
        // Taken before the restore, which replaces the engine, to compare the cards afterwards.
        const auto cards = engine->allCards();
        ASSERT_TRUE(restore());
        std::vector<std::string> expected;
        if (mano) expected.push_back("initMano");
        expected.push_back("setGameBegan");
        for (size_t i = 0; i < engine->positions.size(); ++i) expected.push_back("enterPlayer");
        // No distributeToBoard appears here: unlike a fresh deal, a redraw does not lay the table
        // cards one by one.
        for (const char* m : {"allPlayersLoaded", "beginDistribution", "createDeck", "distributeCards",
                              "setCurrentPlayer", "refreshScopas"})
            expected.push_back(m);
        EXPECT_EQ(table->names(), expected);
        const auto deal = table->last("distributeCards").args;
        EXPECT_EQ(deal.size(), 9u);
        EXPECT_TRUE(deal.at(1).isNull());
        EXPECT_TRUE(deal.at(6).toBoolean());
        EXPECT_TRUE(deal.at(8).isMap());
        EXPECT_EQ(engine->allCards(), cards);
    }
}

TEST_F(ScopaRestore, ABotToPlayPlaysOnAtItsLevel) {
    chosenLevel = 3;
    make("SCOPA", false, 11);
    lay({"e13a10"},
        {{"SOUTH", {"c01a01"}}, {"EAST", {"e05a05"}}, {"NORTH", {"p06a06"}}, {"WEST", {"o02a02"}}});
    call("onPlayMobile", {"c01a01", pf::Value::null()});
    // Time stops exactly at the turn change, before EAST's bot delay has run. The restored engine
    // must therefore start that delay itself, or EAST would never play.
    timers->advance(ScopaSystem::TURN_DELAY_MS);  // EAST to play, its bot not yet played
    ASSERT_EQ(engine->currentPlayer, "EAST");
    ASSERT_TRUE(restore());
    EXPECT_EQ(engine->bot->botDifficulty, 3);
    timers->advance(ScopaSystem::BOT_DELAY_MS);
    EXPECT_EQ(table->last("distributeToBoard").args.at(0).toText(), "e05a05");
}

TEST_F(ScopaRestore, TheBotIsSavedWithItsPrimieraTableAndAnOlderSaveWithoutItStillLoads) {
    chosenLevel = 3;
    make("SCOPA", false, 11);
    ASSERT_TRUE(engine->bot);
    const std::vector<int> table = engine->bot->primieraWeights;
    EXPECT_EQ(table, (std::vector<int>{0, 16, 12, 13, 14, 15, 18, 21, 10, 10, 10}));
    // The usual table has no 30, so reading it back proves that the value came from the save.
    engine->bot->primieraWeights[7] = 30;
    ScopaSystem::registerSaveClasses();
    std::string bytes = SaveGame::encodeSystem(pf::Value(engine));
    auto restored = SaveGame::decodeSystem(bytes).recordAs<ScopaSystem>();
    ASSERT_TRUE(restored && restored->bot);
    EXPECT_EQ(restored->bot->primieraWeights[7], 30);
    // A save written before the bot kept its table: the field is not there, the usual table stands.
    const auto bot = bytes.find("botDifficulty");
    ASSERT_NE(bot, std::string::npos);
    // The search starts at the bot's own data because the engine has a field of the same name.
    const auto field = bytes.find("primieraWeights", bot);
    ASSERT_NE(field, std::string::npos);
    // Both names have 15 characters, so the rest of the encoded data keeps its place. The 30 is
    // still in the bytes, but under a name the bot does not know, and the bot falls back to 21 for
    // weight 7.
    bytes.replace(field, 15, "formerlyUnknown");
    restored = SaveGame::decodeSystem(bytes).recordAs<ScopaSystem>();
    ASSERT_TRUE(restored && restored->bot);
    EXPECT_EQ(restored->bot->botDifficulty, 3);
    EXPECT_EQ(restored->bot->primieraWeights, table);
}

TEST_F(ScopaRestore, ATurnChangeThatWasDueRunsAfterTheRestore) {
    make("SCOPA", false, 11);
    lay({"e13a10"},
        {{"SOUTH", {"c01a01"}}, {"EAST", {"e05a05"}}, {"NORTH", {"p06a06"}}, {"WEST", {"o02a02"}}});
    call("onPlayMobile", {"c01a01", pf::Value::null()});
    // turnPending is not among the saved fields, so the restored engine has to work it out from
    // the state of the game.
    ASSERT_TRUE(engine->turnPending);
    ASSERT_TRUE(restore());
    timers->advance(ScopaSystem::TURN_DELAY_MS);
    EXPECT_EQ(table->last("setCurrentPlayer").args.at(0).toText(), "EAST");
    // The last card of a deal in a hand that EAST leads: the turn passes to EAST and the next deal comes.
    make("SCOPA", false, 11);
    lay({"e13a10"}, {{"SOUTH", {"c01a01"}}});
    // Seat 1 is EAST. When EAST leads, SOUTH plays last in the round, so its only card ends the
    // deal.
    engine->firstPlayer = 1;
    call("onPlayMobile", {"c01a01", pf::Value::null()});
    ASSERT_TRUE(engine->turnPending);
    ASSERT_TRUE(restore());
    EXPECT_TRUE(engine->turnPending);
    timers->advance(ScopaSystem::TURN_DELAY_MS);
    EXPECT_EQ(table->last("setCurrentPlayer").args.at(0).toText(), "EAST");
    // One distributeCards comes from the redraw, the other from the next deal.
    EXPECT_EQ(table->count("distributeCards"), 2u);
    // With the turn already passed, nothing is due.
    make("SCOPA", false, 11);
    ASSERT_TRUE(restore());
    EXPECT_FALSE(engine->turnPending);
}

TEST_F(ScopaRestore, ASaveDuringTheCountShowsTheSameCountAgain) {
    make("SCOPA", true, 21);
    playHand();
    ASSERT_TRUE(engine->matchEnded);
    const auto shown = table->last("endMatch").args.at(0).toText();
    const int t1 = engine->totalPoints1;
    const int t2 = engine->totalPoints2;
    ASSERT_TRUE(restore());
    EXPECT_EQ(table->last("endMatch").args.at(0).toText(), shown);
    // Showing the count again must not add the hand's points to the totals a second time.
    EXPECT_EQ(engine->totalPoints1, t1);
    EXPECT_EQ(engine->totalPoints2, t2);
    table->clear();
    call("onEndMatch");
    EXPECT_EQ(table->count("beginDistribution") > 0, true);
}

TEST_F(ScopaRestore, AGameSavedOnceOverIsRedrawnWithItsLastCount) {
    // With a limit of 1 the first count ends the game whatever the score, so the totals are
    // already back at 0 when the game is saved.
    make("SCOPA", false, 1);
    playHand();
    ASSERT_TRUE(engine->matchEnded);
    call("onEndMatch");
    ASSERT_EQ(engine->totalPoints1 + engine->totalPoints2, 0);
    ASSERT_TRUE(restore());
    EXPECT_EQ(table->count("distributeCards"), 1u);
    EXPECT_EQ(table->count("endMatch"), 1u);
    // The last count is shown again, but its points stay out of the totals.
    EXPECT_EQ(engine->totalPoints1 + engine->totalPoints2, 0);
}

TEST_F(ScopaRestore, TheSaveHoldsThePrimieraTableAndTheCountReadsIt) {
    std::vector<std::string> names;
    for (const auto& f : ScopaSystem::type().fields()) names.push_back(f.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "primieraWeights"), names.end());
    // These are worked out after loading and must stay out of the save.
    for (const char* derived : {"gameOver", "lastPlayer", "turnPending"})
        EXPECT_EQ(std::find(names.begin(), names.end(), derived), names.end()) << derived;
    // A save taken during the count reads its primiera table back and counts with it again.
    make("SCOPA", true, 21);
    playHand();
    ASSERT_TRUE(engine->matchEnded);
    // With all values at 0 both sides draw the primiera. If the restored engine went back to the
    // usual table, one side could win it.
    engine->primieraWeights = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(restore());
    EXPECT_EQ(engine->primieraWeights.size(), 11u);
    // With every value 0 nobody wins the primiera in the count shown again.
    const auto shown = table->last("endMatch").args.at(0).map();
    EXPECT_EQ(shown->getValue("T1").map()->getValue("PRIMIERA").toInt(), 0);
    EXPECT_EQ(shown->getValue("T2").map()->getValue("PRIMIERA").toInt(), 0);
}

TEST_F(ScopaRestore, ADamagedSaveIsNotPlayedOn) {
    struct DamageCase {
        const char* name;
        std::function<void(ScopaSystem&)> damage;
    };
    // The extra seven makes 41 cards and the lost one leaves 39; index 7 lies beyond the four
    // seats.
    const std::vector<DamageCase> cases = {
        {"a card twice", [](ScopaSystem& e) { e.hands["SOUTH"]->addCard(ScopaCards::fromCode("o07a07")); }},
        {"a card lost", [](ScopaSystem& e) { e.deck->removeTopCard(); }},
        {"a hand missing", [](ScopaSystem& e) { e.hands.erase("EAST"); }},
        {"the turn out of range", [](ScopaSystem& e) { e.currentPlayerIndex = 7; }},
        {"no seats", [](ScopaSystem& e) { e.positions.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make("SCOPA", false, 11);
        // The damage is done before restore() encodes the engine, so it is part of the save.
        c.damage(*engine);
        EXPECT_FALSE(restore());
        // make() has left calls on the table, and restore() clears them only after a successful
        // decoding. An empty list thus means that the save was read and refresh() refused it
        // before drawing anything.
        EXPECT_TRUE(table->calls.empty());
    }
}

}  // namespace
}  // namespace zt::test
