// Saved Rouba-Monte matches: the table redrawn, the match played on where it was, damaged saves refused.

#include <gtest/gtest.h>

#include <algorithm>

#include "RoubamonteFixture.h"

namespace zt::test {
namespace {

using RoubamonteRestore = RoubamonteTest;

TEST_F(RoubamonteRestore, RedrawsTheTableAndABotInTurnPlaysSixTenthsLater) {
    chosenLevel = 3;
    make();
    lay({{"SOUTH", {"c05a00"}}, {"WEST", {"o01a00"}}}, {"p09a00"}, {{"EAST", {"e02a00"}}});
    play("DISCART", {}, "c05a00");
    timers->advance(FRAME_MS);
    ASSERT_EQ(engine->currentPlayer, "WEST");
    const auto cards = engine->allCards();
    ASSERT_TRUE(restore());
    EXPECT_EQ(table->names(),
              (std::vector<std::string>{"setGameBegan", "enterPlayer", "enterPlayer", "enterPlayer",
                                        "enterPlayer", "allPlayersLoaded", "beginDistribution", "createDeck",
                                        "distributeCards", "setCurrentPlayer"}));
    const auto deal = table->last("distributeCards").args;
    EXPECT_TRUE(deal.at(1).isNull());
    EXPECT_TRUE(deal.at(7).toBoolean());
    EXPECT_EQ(deal.at(6).map()->getValue("EAST").toText(), "e02a00");
    EXPECT_EQ(engine->allCards(), cards);
    EXPECT_EQ(engine->botLevel, 3);
    timers->advance(RoubamonteSystem::BOT_PLAY_MS);
    EXPECT_EQ(table->last("onDiscart").args.at(0).toText(), "o01a00");
}

TEST_F(RoubamonteRestore, ATurnChangeThatWasDueRunsAfterTheRestore) {
    make();
    lay({{"SOUTH", {"c05a00"}}, {"WEST", {"o01a00"}}}, {"p09a00"});
    play("DISCART", {}, "c05a00");
    ASSERT_TRUE(restore());
    timers->advance(FRAME_MS);
    EXPECT_EQ(table->last("scheduleSetCurrentPlayerFromOfflineMode").args.at(0).toText(), "WEST");
    // The save holds no flag for it: whether the turn change was due is read from the hands, also when
    // the last seat of a round has played and every hand holds as many cards.
    const auto& fields = RoubamonteSystem::type().fields();
    EXPECT_TRUE(
        std::none_of(fields.begin(), fields.end(), [](const auto& f) { return f.name == "turnPending"; }));
    // The second deal, led by WEST, with SOUTH to play its last card of the round.
    make();
    auto full = SysCardFactory::createSysContainer(0);
    full->createDeck(true, true, true, true, true, true, true, true, true, true, true, true, true, false,
                     "a");
    const auto c = SeatedCards::codes(full);
    lay({{"SOUTH", {c[0], c[1]}}, {"WEST", {c[2]}}, {"NORTH", {c[3]}}, {"EAST", {c[4]}}}, {c[5], c[6], c[7]},
        {{"NORTH", std::vector<std::string>(c.begin() + 8, c.begin() + 36)}});
    ASSERT_EQ(engine->deck->getLenght(), 16);
    play("DISCART", {}, c[1]);
    ASSERT_TRUE(engine->turnPending);
    ASSERT_TRUE(restore());
    EXPECT_TRUE(engine->turnPending);
    timers->advance(FRAME_MS);
    EXPECT_EQ(engine->currentPlayer, "WEST");
}

TEST_F(RoubamonteRestore, ADamagedSaveIsNotPlayedOn) {
    struct DamageCase {
        const char* name;
        std::function<void(RoubamonteSystem&)> damage;
    };
    const std::vector<DamageCase> cases = {
        {"a card twice", [](RoubamonteSystem& e) { e.hands["SOUTH"]->addCard(rmCards({"o07a00"})[0]); }},
        {"a card lost", [](RoubamonteSystem& e) { e.deck->removeTopCard(); }},
        {"a pile missing", [](RoubamonteSystem& e) { e.capturedCards.erase("EAST"); }},
        {"the turn out of range", [](RoubamonteSystem& e) { e.currentPlayerIndex = 9; }},
        {"a match already over", [](RoubamonteSystem& e) { e.matchEnded = true; }},
        {"the user at no seat", [](RoubamonteSystem& e) { e.myPlayer = "NOWHERE"; }},
        // The seat in turn holds fewer cards than the seat after it, which has not played.
        {"a turn that skipped a seat",
         [](RoubamonteSystem& e) {
             e.comunityCardsList->addCard(e.hands[e.positions[e.currentPlayerIndex]]->removeTopCard());
             e.comunityCardsList->addCard(e.hands[e.positions[e.currentPlayerIndex]]->removeTopCard());
         }},
        {"a new deal with no turn change due", [](RoubamonteSystem& e) { e.isNewRedistribution = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make();
        c.damage(*engine);
        EXPECT_FALSE(restore());
        EXPECT_TRUE(table->calls.empty());
    }
}

}  // namespace
}  // namespace zt::test
