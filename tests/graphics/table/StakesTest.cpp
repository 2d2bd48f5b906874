/*
 * Drives a stake table as a server and a player would, and checks what it sends and draws: the
 * ante, the bet slider, the seat panels, queued raises, the bet dialog and the winners' coins.
 * Many tests start from one helper that seats the players, sets limits and cash and starts the
 * match. Some calls enter through the method table by name, others go straight to the table or its
 * stakes object. Animation checks depend on the sum of the earlier clock advances. Where a test
 * shows that a call was not sent, a server round trip comes before the look at the record.
 */
#include <cmath>
#include <string>
#include <vector>

#include "TableEndFixture.h"
#include "game/DIVUUser.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/BetProposeView.h"
#include "graphics/util/AnimationPlayer.h"
#include "utils/ZTStringUtils.h"

using namespace zt;
using zt::test::StandInFinalScreen;
using zt::test::TableEndTest;

namespace {

// The helpers that read or press the slider need it to exist, so a test calls
// onShowRankeadaProOptions before it uses them.
class StakesTest : public TableEndTest {
  protected:
    /// A stake table with four players, the match under way and the user's turn.
    std::shared_ptr<zt::test::StandInTable> stakeTable(double min = 500, double max = 10000,
                                                       double cash = 20000,
                                                       const std::string& game = "SUECA") {
        // A test may build two tables on one connection, so connecting is skipped the second time.
        if (!controller->isConnected()) connect();
        auto t = open(game, "RANKEADAPRO");
        const char* seats[] = {"SOUTH", "NORTH", "EAST", "WEST"};
        for (int i = 0; i < 4; ++i) {
            // Names and seats are stored in both directions: nick0 is SOUTH, nick1 NORTH, nick2
            // EAST and nick3 WEST. Later expectations such as "nick1" on the NORTH panel rest on
            // this order.
            t->players->put(std::string("nick") + std::to_string(i), seats[i]);
            t->playerByPosition->put(seats[i], std::string("nick") + std::to_string(i));
        }
        t->methodTable().invoke(*t, "updateBetConfig", {pf::Value(min), pf::Value(max)});
        // The first amount is the cash that limits a bet; the second, 50000, is the balance the
        // panels show as "V$ 50.000".
        for (const char* s : seats)
            t->methodTable().invoke(*t, "setPlayerCash", {pf::Value(s), pf::Value(cash), pf::Value(50000)});
        t->setGameBegan(true);
        t->setCurrentPlayer("SOUTH");
        return t;
    }
    pf::TextFieldPtr amount(GameScreen& t) {
        return t.stakes().betSlider->getChild<pf::TextField>("betValue");
    }
    void press(GameScreen& t, const char* button) { tap(t.stakes().betSlider->getChildByName(button)); }
};

TEST_F(StakesTest, AnOpenTablePaysTheAnteAClosedOneRefusesIt) {
    auto t = stakeTable();
    // The ask carries its own minimum, 1000, which replaces the 500 set by the helper; getMinBet
    // shows it below.
    t->methodTable().invoke(*t, "showInitialBetDialog", {pf::Value(1000), pf::Value(20000)});
    ASSERT_TRUE(waitForCalls("SuecaController.onAcceptPingo"));
    EXPECT_EQ(t->stakes().getMinBet(), 1000);
    auto closedTable = open("SUECA", "RANKEADAPRO");
    // The flag is set by hand before the ask, so the refusal is the table's own answer. It sends
    // false and the table then has no endpoint left.
    closedTable->closed = true;
    closedTable->showInitialBetDialog(500, 5000);
    ASSERT_TRUE(waitForCalls("SuecaController.onNotAcceptPingo"));
    EXPECT_EQ(server.callsOf("SuecaController.onNotAcceptPingo")[0].args[0].toBoolean(), false);
    EXPECT_FALSE(closedTable->hasEndpoint());
}

TEST_F(StakesTest, AnAnteAskedWhileTheEndScreenShowsIsPaidFiveSecondsLater) {
    installFinalScreens();
    auto t = stakeTable();
    // The match is marked as over before endGame runs, and the final screen must be up before the
    // ante is asked, or the delay would not be exercised.
    t->setGameBegan(false);
    t->methodTable().invoke(*t, "endGame", {pf::Value::null()});
    ASSERT_TRUE(t->matchEnd().finalScreen);
    t->methodTable().invoke(*t, "showInitialBetDialog", {pf::Value(500), pf::Value(5000)});
    // The round trip gives a call sent too early time to arrive, so the empty list below means the
    // ante is being held back.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_TRUE(server.callsOf("SuecaController.onAcceptPingo").empty());
    advance(5000);
    EXPECT_FALSE(t->matchEnd().finalScreen);
    ASSERT_TRUE(waitForCalls("SuecaController.onEndGame"));
    ASSERT_TRUE(waitForCalls("SuecaController.onAcceptPingo"));
}

TEST_F(StakesTest, TheAmountStepsByTheMinimumWithGroupingAndIsSentAsANumber) {
    auto t = stakeTable();
    // This call toggles the panels: the first one opens them, the next one closes them.
    t->stakes().onShowRankeadaProOptions();
    ASSERT_TRUE(t->stakes().showingProInfo);
    ASSERT_TRUE(t->stakes().betSlider);
    EXPECT_EQ(t->stakes().betSlider->currentFrame(), 1);
    EXPECT_EQ(amount(*t)->text(), "500");
    // The step equals the minimum, 500: two presses take 500 to 1000 and then 1500, shown with a
    // dot as "1.500".
    press(*t, "plusButton");
    press(*t, "plusButton");
    EXPECT_EQ(amount(*t)->text(), "1.500");
    press(*t, "minusButton");
    EXPECT_EQ(amount(*t)->text(), "1.000");
    press(*t, "plusButton");
    press(*t, "plusButton");
    EXPECT_EQ(amount(*t)->text(), "2.000");
    press(*t, "minusButton");
    // The presses since then went 1000, 1500, 2000 and back to 1500. The getter gives the plain
    // number, not the grouped text.
    EXPECT_EQ(t->stakes().getBetSliderAmount(), 1500);
    // The answer has to be in place before the press, because the press sends canRaiseBet and the
    // final proposal follows its reply.
    server.answer("SuecaController.canRaiseBet", pf::Value(true));
    press(*t, "betButton");
    EXPECT_FALSE(t->stakes().showingProInfo);
    ASSERT_TRUE(waitForCalls("SuecaController.endFriendlyPropose"));
    // The text field holds "1.500" here, so the argument "1500" shows that the grouping dot does
    // not reach the server.
    EXPECT_EQ(calls("SuecaController.canRaiseBet"), std::vector<std::string>{"1500"});
    EXPECT_EQ(calls("SuecaController.endFriendlyPropose"), std::vector<std::string>{"1500"});
    // Once in a turn.
    t->stakes().onShowRankeadaProOptions();
    // It is still the same turn, so this press only puts a message on the strip. The count stays
    // at one after the round trip.
    press(*t, "betButton");
    EXPECT_EQ(stripText(*t), ResourceBundle::get("youAlreadyBet"));
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(server.callsOf("SuecaController.canRaiseBet").size(), 1u);
}

TEST_F(StakesTest, PlusStopsAtTheMaximumAndTheCoinsAtStakeMinusAtTheMinimum) {
    auto t = stakeTable(500, 1800, 20000);
    t->stakes().onShowRankeadaProOptions();
    // The third step would make 2000, so it is cut to 1800; the remaining presses leave it there.
    for (int i = 0; i < 6; ++i) press(*t, "plusButton");
    EXPECT_EQ(t->stakes().getBetSliderAmount(), 1800);
    // Going down from 1800 gives 1300, 800 and then 300, which is raised to the minimum of 500.
    for (int i = 0; i < 8; ++i) press(*t, "minusButton");
    EXPECT_EQ(t->stakes().getBetSliderAmount(), 500);
    t->stakes().onShowRankeadaProOptions();
    // Here the cash is the lower limit: 500, 1000, then 1500 cut to 1200, although the table
    // allows 10000.
    auto poor = stakeTable(500, 10000, 1200);
    poor->stakes().onShowRankeadaProOptions();
    for (int i = 0; i < 6; ++i) press(*poor, "plusButton");
    EXPECT_EQ(poor->stakes().getBetSliderAmount(), 1200);
}

TEST_F(StakesTest, OutsideTheOwnTurnTheSliderWaitsAndTheBetButtonDoesNothing) {
    auto t = stakeTable();
    t->setCurrentPlayer("EAST");
    t->stakes().onShowRankeadaProOptions();
    // Frame 2 is the waiting state; frame 1 is the one in which a bet can be made.
    EXPECT_EQ(t->stakes().betSlider->currentFrame(), 2);
    EXPECT_EQ(t->stakes().betSlider->getChild<pf::TextField>("waitYourTurn")->text(),
              ResourceBundle::get("waitYourTurnToBet"));
    press(*t, "betButton");
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_TRUE(server.callsOf("SuecaController.canRaiseBet").empty());
    // A press out of turn must not use up the one bet of the coming turn.
    EXPECT_FALSE(t->stakes().alreadyBet);
    // Closing and opening with the force flag enables it.
    t->stakes().onShowRankeadaProOptions();
    // It is still EAST's turn, so only the argument can account for frame 1.
    t->stakes().onShowRankeadaProOptions(true);
    EXPECT_EQ(t->stakes().betSlider->currentFrame(), 1);
}

TEST_F(StakesTest, ThePanelsShowEverySeatAndTheBarHandlesAnEmptyRange) {
    auto t = stakeTable(500, 10000, 20000);
    // The bet lies halfway through the range: (5250 - 500) / (10000 - 500) = 4750 / 9500 = 0.5,
    // the bar scale expected below.
    t->methodTable().invoke(*t, "onBet", {pf::Value("NORTH"), pf::Value(5250), pf::Value(14750)});
    t->stakes().onShowRankeadaProOptions();
    auto north = t->stakes().proInfos["NORTH"];
    ASSERT_TRUE(north);
    EXPECT_TRUE(north->visible());
    EXPECT_EQ(north->getChild<pf::TextField>("nome")->text(), "nick1");
    EXPECT_EQ(north->getChild<pf::TextField>("aposta")->text(), "5.250");
    // The balance stays at 50.000 after the bet; the 14750 passed to onBet does not appear in this
    // field.
    EXPECT_EQ(north->getChild<pf::TextField>("saldo")->text(), "V$ 50.000");
    EXPECT_EQ(north->getChild<pf::TextField>("max")->text(), ZTStringUtils::formatIntWithKs(10000, 10000));
    EXPECT_DOUBLE_EQ(north->getChildByName("maskbar")->scaleX(), 0.5);
    // The coin and the bet text stand at the end of the fill.
    const auto track = north->getChildByName("track");
    const auto bet = north->getChildByName("aposta");
    // The bar fills from the left edge of the track, so its end is the track's x plus the filled
    // share of the width. The coin's x stands there, while the text is centred on it.
    const double end = track->x() + 0.5 * track->width();
    EXPECT_DOUBLE_EQ(north->getChildByName("moeda")->x(), end);
    EXPECT_DOUBLE_EQ(bet->x() + bet->width() / 2, end);
    // Equal minimum and maximum: no division by zero.
    t->updateBetConfig(500, 500);
    // NORTH's bet of 5250 now lies far above the maximum of 500, so its fraction must be both
    // finite and held within 0 to 1.
    t->stakes().updateRankeadaProInfo("SOUTH");
    t->stakes().updateRankeadaProInfo("NORTH");
    for (const char* s : {"SOUTH", "NORTH"}) {
        const double f = t->stakes().proInfos[s]->getChildByName("maskbar")->scaleX();
        EXPECT_TRUE(std::isfinite(f));
        EXPECT_GE(f, 0);
        EXPECT_LE(f, 1);
        EXPECT_TRUE(std::isfinite(t->stakes().proInfos[s]->getChildByName("moeda")->x()));
    }
    struct Case {
        double bet, min, max, fraction;
    };
    // The cases cover the edges: a bet equal to both limits fills the bar, 750 is 250 / 500 = 0.5,
    // a bet below the minimum gives 0, a maximum below the minimum gives 0, and a bet above the
    // maximum gives 1.
    for (const Case& c : {Case{500, 500, 500, 1}, Case{750, 500, 1000, 0.5}, Case{100, 500, 1000, 0},
                          Case{500, 500, -1, 0}, Case{5000, 500, 1000, 1}})
        EXPECT_DOUBLE_EQ(TableStakes::betFraction(c.bet, c.min, c.max), c.fraction);
    // Closing slides them away and takes the dimming off.
    t->stakes().onShowRankeadaProOptions();
    EXPECT_FALSE(t->stakes().blackOverlay->parent());
    // The overlay is gone at once, but the slider is hidden only after its slide, so the clock has
    // to move first.
    advance(600);
    EXPECT_FALSE(t->stakes().betSlider->visible());
}

TEST_F(StakesTest, BetCoinsShowThousandsFromTenThousand) {
    EXPECT_EQ(TableStakes::betCoinText(500), "500");
    // Below ten thousand the number is written without a grouping dot, unlike the slider's amount.
    // From 10000 it is divided by a thousand, so 12500 becomes 12.5K.
    EXPECT_EQ(TableStakes::betCoinText(9999), "9999");
    EXPECT_EQ(TableStakes::betCoinText(10000), "10K");
    EXPECT_EQ(TableStakes::betCoinText(12500), "12.5K");
}

TEST_F(StakesTest, RaisesTakenDuringTheBetDialogPlayOnceItCloses) {
    auto t = stakeTable();
    // The two lists are matched by index and hold player names rather than seats. Closing the
    // dialog empties them and turns nick1 and nick2 into NORTH and EAST.
    t->start().betAnimationPosition = {"nick1", "nick2"};
    t->start().betAnimationValues = {1000, 2000};
    t->stakes().removeBetDialog();
    EXPECT_TRUE(t->start().betAnimationPosition.empty());
    std::vector<std::string> coins;
    for (const auto& c : t->guiLayer->children())
        if (auto clip = std::dynamic_pointer_cast<pf::MovieClip>(c);
            clip && clip->name() == "InitialBetAnimationLandscape")
            coins.push_back(clip->currentLabel());
    EXPECT_EQ(coins, (std::vector<std::string>{"NORTH", "EAST"}));
    auto north = findAs<pf::TextField>(*t->guiLayer, "yellowText");
    ASSERT_TRUE(north);
    EXPECT_EQ(north->text(), "1000");
    // The coins go away with the table's animation queue.
    advance(4000);
    // The clips leave one after the other: one is left after 5.5 seconds in total, and none 1.5
    // seconds later.
    advance(1500);
    size_t left = 0;
    for (const auto& c : t->guiLayer->children())
        if (c->name() == "InitialBetAnimationLandscape") ++left;
    EXPECT_EQ(left, 1u);
    advance(1500);
    left = 0;
    for (const auto& c : t->guiLayer->children())
        if (c->name() == "InitialBetAnimationLandscape") ++left;
    EXPECT_EQ(left, 0u);
}

TEST_F(StakesTest, AnUnderAgeUserNeverSeesTheBetDialog) {
    // A minimal dialog with a sprite as its clip; decisions and results are ignored, so visibility
    // depends on the table alone.
    struct BetDialog : pf::Sprite, BetProposeView {
        pf::DisplayObjectPtr rankeadaBetDialog() const override { return clip; }
        void onBetProposeDecision(const std::string&, bool) override {}
        void onBetProposeFinished(bool) override {}
        pf::DisplayObjectPtr clip = std::make_shared<pf::Sprite>();
    };
    auto dialog = std::make_shared<BetDialog>();
    // This is a copy of the current hooks, so one entry can be replaced and the others kept when
    // it is set back.
    auto h = ScreenHooks::hooks();
    h.newBetProposeScreen = [&](Screen&, const std::string&, const pf::MapPtr&, const std::string&,
                                const pf::MapPtr&, int) -> pf::DisplayObjectPtr { return dialog; };
    ScreenHooks::set(h);
    auto user = std::make_shared<DIVUUser>("7", "ana");
    user->isUnderage = true;
    DIVUUser::setInstance(user);
    auto t = stakeTable();
    t->onBetPropose("P2", pf::Map::make(), "P1", 500);
    // The dialog is still created for the user; it is just not shown.
    ASSERT_TRUE(t->stakes().betProposeScreen);
    EXPECT_FALSE(t->stakes().isBetProposeScreenVisible());
    // Without an open dialog a result changes nothing.
    t->stakes().removeBetDialog();
    t->onBetProposeFinished(true);
}

TEST_F(StakesTest, TheWinnersCoinsFlyToTheirAvatars) {
    auto t = stakeTable();
    // Four seated players, two winners: 20 coins, ten to each.
    t->stakes().rankeadaProCoinsAnimation(
        pf::Map::make({{"SOUTH", 30}, {"NORTH", 12}, {"EAST", 30}, {"WEST", 4}}));
    ASSERT_EQ(t->stakes().destinyCoinsToAnimate.size(), 2u);
    EXPECT_EQ(t->stakes().destinyCoinsToAnimate[0], t->getObj("avatar_mini_south"));
    EXPECT_EQ(t->stakes().destinyCoinsToAnimate[1], t->getObj("avatar_mini_east"));
    ASSERT_TRUE(t->stakes().earnedCoinsAnimation);
    EXPECT_EQ(t->stakes().earnedCoinsAnimation->currentFrame(), 1);
    auto clip = t->stakes().earnedCoinsAnimation;
    advance(700);   // the burst plays at 30 frames a second
    advance(2000);  // coin 0 flies 0.8 s, coin 11 1.9 s
    auto at = [&](int n) {
        return clip->getChildByName("animation")->parent() ? find(*clip, "coin" + std::to_string(n))
                                                           : nullptr;
    };
    // Coins and avatars have different parents, so positions are compared in global coordinates.
    auto near = [](const pf::DisplayObjectPtr& a, const pf::DisplayObjectPtr& b) {
        const auto pa = a->localToGlobal({0, 0}), pb = b->localToGlobal({0, 0});
        return std::abs(pa.x - pb.x) < 1 && std::abs(pa.y - pb.y) < 1;
    };
    ASSERT_TRUE(at(1));
    EXPECT_TRUE(near(at(1), t->stakes().destinyCoinsToAnimate[0]));   // coin k = 0
    // The number in a coin's name is not its place in the flight order: coin16 is k = 10, the
    // first one that goes to the second winner.
    EXPECT_TRUE(near(at(16), t->stakes().destinyCoinsToAnimate[1]));  // coin k = 10
    // Team play with equal values: the second team wins.
    auto pairs = stakeTable(500, 10000, 20000, "TRUCO");
    pairs->stakes().rankeadaProCoinsAnimation(pf::Map::make({{"TEAM1", 80}, {"TEAM2", 80}}), false);
    ASSERT_EQ(pairs->stakes().destinyCoinsToAnimate.size(), 2u);
    EXPECT_EQ(pairs->stakes().destinyCoinsToAnimate[0], pairs->getObj("avatar_mini_east"));
    EXPECT_EQ(pairs->stakes().destinyCoinsToAnimate[1], pairs->getObj("avatar_mini_west"));
}

TEST_F(StakesTest, EveryCoinOfTheBurstEndsAtAWinner) {
    // The burst shows the coins of the table's players, and each of them flies to a winner: none is
    // left in the middle of the table.
    struct Case {
        const char* what;
        std::vector<std::string> seats;  // the table's seats, every one taken
        pf::MapPtr points;
        std::vector<std::string> winners;
        std::vector<size_t> coinsPerWinner;
    };
    // Each seat adds five coins, so the totals are 10, 15 and 20. An odd total gives the extra
    // coin to the first winner, hence 8 and 7.
    const Case cases[] = {
        {"two seats, one winner",
         {"SOUTH", "NORTH"},
         pf::Map::make({{"SOUTH", 12}, {"NORTH", 52}}),
         {"north"},
         {10}},
        {"three players, two winners",
         {"SOUTH", "NORTH", "EAST"},
         pf::Map::make({{"SOUTH", 30}, {"NORTH", 30}, {"EAST", 4}}),
         {"south", "north"},
         {8, 7}},
        {"four players, two winners",
         {"SOUTH", "NORTH", "EAST", "WEST"},
         pf::Map::make({{"SOUTH", 30}, {"NORTH", 12}, {"EAST", 30}, {"WEST", 4}}),
         {"south", "east"},
         {10, 10}},
    };
    if (!controller->isConnected()) connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = open("SUECA", "RANKEADAPRO");
        // The table opens with its usual directions; for two seats they are cut down so that the
        // burst counts two players.
        if (c.seats.size() == 2) t->directions = c.seats;
        for (size_t i = 0; i < c.seats.size(); ++i)
            t->playerByPosition->put(c.seats[i], "nick" + std::to_string(i));
        t->stakes().rankeadaProCoinsAnimation(c.points);
        auto clip = t->stakes().earnedCoinsAnimation;
        ASSERT_TRUE(clip);
        advance(500);  // the burst: 15 frames at 30 a second
        auto burst = clip->getChild<pf::MovieClip>("animation");
        ASSERT_TRUE(burst);
        std::vector<pf::DisplayObjectPtr> shown;
        // The prefix test leaves out other children of the burst, and hidden coins are not
        // counted. The kept pointers are used again after the flight.
        for (const auto& coin : burst->children())
            if (coin->visible() && coin->name().rfind("coin", 0) == 0) shown.push_back(coin);
        size_t expected = 0;
        for (size_t n : c.coinsPerWinner) expected += n;
        EXPECT_EQ(shown.size(), expected);
        // The slowest of 20 coins flies 2.7 s, eased out: it is there before the clip goes at 2.2 s.
        advance(2150);
        ASSERT_TRUE(clip->parent());
        std::vector<size_t> arrived(c.winners.size(), 0);
        for (const auto& coin : shown) {
            const pf::Point at = coin->localToGlobal({0, 0});
            bool landed = false;
            for (size_t w = 0; w < c.winners.size() && !landed; ++w) {
                const pf::Point to = t->getObj("avatar_mini_" + c.winners[w])->localToGlobal({0, 0});
                // The loop ends at the first match, so a coin counts for one winner only. Two
                // units of slack allow for the slowest coins, which are still easing in.
                if (std::abs(at.x - to.x) < 2 && std::abs(at.y - to.y) < 2) {
                    ++arrived[w];
                    landed = true;
                }
            }
            EXPECT_TRUE(landed) << coin->name() << " at " << at.x << ", " << at.y;
            EXPECT_LT(coin->scaleX(), 0.02) << coin->name();
        }
        EXPECT_EQ(arrived, c.coinsPerWinner);
        advance(1000);
        EXPECT_FALSE(clip->parent());
    }
}

}  // namespace
