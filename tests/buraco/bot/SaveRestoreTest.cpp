#include <gtest/gtest.h>

#include "BotMatch.h"
#include "system/SysCard2.h"

namespace zt::test {
namespace {

// Saved at the start of a turn, restored into a new engine and played on: the
// bots play the same hand as without the break.
TEST(BuracoBotRestore, ARestoredHandEndsAsTheUnbrokenOne) {
    for (const char* type : {"BURACO", "TRANCAMANO", "BURACOFECHADO"}) {
        BotMatch straight(type, 21, 3, 2);
        ASSERT_TRUE(straight.play()) << type;
        BotMatch broken(type, 21, 3, 2);
        broken.playToTurn(9);
        ASSERT_FALSE(broken.engine->gameEnded) << type;
        broken.saveAndRestore();
        EXPECT_TRUE(broken.play()) << type;
        EXPECT_TRUE(broken.violations.empty()) << type << " " << broken.violations.front();
        EXPECT_EQ(broken.result(), straight.result()) << type;
        EXPECT_NE(straight.result().substr(0, 4), "0:0 ") << type;
        EXPECT_GT(broken.steps, 0);
    }
}

/// The searches as the match runs them, their functions recorded in order.
class RecordingRunner : public BuracoBotRunner {
  public:
    RecordingRunner(const pf::Clock& clock, Random& rng) : inner(clock, rng) {}
    void run(const std::string& function, const pf::List& view, Answer answer, Failure failure) override {
        functions.push_back(function);
        inner.run(function, view, std::move(answer), std::move(failure));
    }
    BuracoInlineRunner inner;
    std::vector<std::string> functions;
};

// Saved after the turn's take and restored: the turn starts again from its first pass, deciding
// afresh; the engine refuses a second take, so the seat lays the melds its hand holds before it
// discards, and takes nothing more.
TEST(BuracoBotRestore, ARestoredTurnWhoseTakeWasMadeLaysItsMeldsBeforeItsDiscard) {
    pf::ManualClock clock;
    Random rng(4);
    auto runner = std::make_shared<RecordingRunner>(clock, rng);
    BotMatch match("BURACO", 4, 3, 3, runner);
    match.playToTurn(2);
    auto seat = match.engine->currentPlayer();
    ASSERT_TRUE(seat && seat->isIA);
    seat->buyDeckCardHandler();
    ASSERT_TRUE(match.engine->stateComprou);
    const std::string position = seat->position, team = seat->getTeam();
    match.engine->getHand(position)->keepJustTheseCards(
        {SysCard2::createSysCard2WithId("c05a"), SysCard2::createSysCard2WithId("c06a"),
         SysCard2::createSysCard2WithId("c07a"), SysCard2::createSysCard2WithId("o10a"),
         SysCard2::createSysCard2WithId("p12a")});
    match.engine->melds[team].clear();
    match.saveAndRestore();
    runner->functions.clear();
    auto& e = *match.engine;
    const int draws = match.table->counts["boughtFromDrawDeck"];
    for (int i = 0; i < 2000 && e.currentPlayer() && e.currentPlayer()->position == position && !e.gameEnded &&
                    match.timers->runNext();
         ++i) {
    }
    ASSERT_TRUE(e.currentPlayer());
    ASSERT_NE(e.currentPlayer()->position, position) << "the turn ended";
    EXPECT_EQ(e.getCardsMelds(team).size(), 1u);
    EXPECT_EQ(match.table->counts["boughtFromDrawDeck"], draws);
    EXPECT_EQ(match.table->counts["boughtDiscardPile"], 0);
    EXPECT_EQ(match.bot->fallbacks(), 0);
    ASSERT_FALSE(runner->functions.empty());
    EXPECT_EQ(runner->functions.front(), "decide");
}

}  // namespace
}  // namespace zt::test
