// The Klondike deal: seeds, the layout of the columns, restarts, easy deals, the tutorial deal
// and the clock.
#include "SolitaireFixtures.h"
#include "solitaire/system/SolitaireCards.h"
#include "solitaire/system/SolitaireSeed.h"
#include "system/SysContainer2.h"

namespace zt::test {

namespace {

using C = SolitaireCards;

// Deals one seed twice, with the fixture made anew in between, and compares whole snapshots, so
// both the columns and the rest of the deal must repeat. A second seed then has to give a
// different snapshot, which rules out a deal that ignores its seed.
TEST_F(SolitaireTest, ASeedDealsTheSameDealCardForCardEveryTime) {
    deal(123456789u);
    const SolitaireDeal first = sys->snapshot();
    const auto seedText = table->last("setSeedText").args.at(0).toText();
    EXPECT_EQ(seedText, "123456789");
    make();
    deal(123456789u);
    EXPECT_EQ(sys->snapshot(), first);
    make();
    deal(987654321u);
    EXPECT_NE(sys->snapshot(), first);
}

// Rebuilds the expected deal from the shuffled list alone and compares it with the columns, the
// face-down counts and the remaining stock.
TEST_F(SolitaireTest, ColumnsAreDealtOneAfterTheOtherFromTheTopOfTheShuffledStock) {
    deal(42u);
    const auto& shuffled = sys->firstSeed->list;
    ASSERT_EQ(shuffled.size(), 52u);
    // Numbering the shuffled list 0 (bottom) to 51 (top): column 1 gets 51, column 2 gets 50 and 49 ...
    int next = 51;
    for (int i = 1; i <= 7; ++i) {
        std::vector<int> expected;
        // The index runs down through the columns without a reset: column 3 takes 48, 47 and 46,
        // and after column 7 it has fallen by 28 to 23.
        for (int k = 0; k < i; ++k) expected.push_back(shuffled[static_cast<size_t>(next--)]);
        EXPECT_EQ(sys->column(i).list, expected) << "column " << i;
        EXPECT_EQ(sys->flippedQuantity[static_cast<size_t>(i - 1)], i - 1);
    }
    // The 28 dealt cards leave indices 0 to 23, so the stock keeps the lower 24 cards in their
    // shuffled order.
    EXPECT_EQ(sys->deck->list, std::vector<int>(shuffled.begin(), shuffled.begin() + 24));
    EXPECT_EQ(distinctCards(), 52);
}

TEST_F(SolitaireTest, TheDealIsHandedToTheTableASecondLater) {
    // Set before startGame, because the deal takes its seed from this shared generator.
    SysContainer2::rd() = Random(5u);
    sys->startGame(1);
    EXPECT_EQ(table->count("createDeck"), 1u);
    EXPECT_EQ(table->last("createDeck").args.at(0).toInt(), 52);
    // The deck is announced at once but the columns are not; the table receives them after the
    // 1000 ms run below.
    EXPECT_EQ(table->count("distributeColumns"), 0u);
    run(1000);
    ASSERT_EQ(table->count("distributeColumns"), 1u);
    // The columns come as a map keyed by their number as text, "1" to "7", with each card given by
    // its text id.
    const auto cols = table->last("distributeColumns").args.at(0).map();
    ASSERT_TRUE(cols);
    EXPECT_EQ(cols->getValue("7").list()->size(), 7u);
    EXPECT_EQ(cols->getValue("1").list()->at(0).toText(), ids(1).at(0));
    EXPECT_EQ(table->count("addPowerupListeners"), 1u);
    EXPECT_EQ(table->last("setPoints").text(), "setPoints(10000,0)");
    EXPECT_EQ(table->last("setTime").text(), "setTime(00:00)");
}

// Each restart of the same deal takes 500 from the starting 10000 and the score stops at zero: 19
// restarts leave 500, while 20 and 25 both leave 0.
TEST_F(SolitaireTest, SameDealRestartsCostFiveHundredEachInARowAndANewDealStartsAfresh) {
    deal(77u);
    const SolitaireDeal first = sys->snapshot();
    const size_t seedsShown = table->count("setSeedText");
    struct Case {
        int restarts;
        int points;
    };
    // Carried over from case to case, so the numbers in the table are running totals: the second
    // case adds two restarts to the first one's single restart.
    int done = 0;
    for (const Case c : {Case{1, 9500}, Case{3, 8500}, Case{19, 500}, Case{20, 0}, Case{25, 0}}) {
        while (done < c.restarts) {
            sys->newGame(true);
            ++done;
        }
        EXPECT_EQ(sys->points, c.points) << c.restarts << " restarts";
    }
    run(1000);
    EXPECT_EQ(sys->snapshot(), first);
    // A restart keeps the seed, so the seed text must not be sent to the table again.
    EXPECT_EQ(table->count("setSeedText"), seedsShown);
    sys->newGame(false);
    EXPECT_EQ(sys->points, 10000);
    EXPECT_EQ(sys->restarted, 0);
}

// The cases sit on both sides of the two limits: five wins still give an easy deal and six do not,
// unless five deals were abandoned; four are too few.
TEST_F(SolitaireTest, EasyDealsComeFromTheTableForNewPlayersAndAfterAbandonedDeals) {
    struct Case {
        int wins;
        int abandoned;
        bool easy;
    };
    for (const Case c :
         {Case{0, 0, true}, Case{5, 0, true}, Case{6, 0, false}, Case{6, 5, true}, Case{6, 4, false}}) {
        // Emptied for each case, since an easy deal records its seed as used and the next case
        // could then no longer get the first seed of the list.
        store->values.clear();
        // Without this flag the game would start the tutorial deal instead.
        store->values["tutorialSOLITAIRE"] = pf::Value(true);
        store->values["solitaire_matches"] = pf::Value(c.wins);
        make();
        sys->gamesStartedAndNotFinished = c.abandoned;
        SysContainer2::rd() = Random(99u);
        sys->startGame(1);
        // The picks of the test facts take the first seed left.
        EXPECT_EQ(table->last("setSeedText").args.at(0).toText() ==
                      std::to_string(SolitaireSeed::seedMode1().front()),
                  c.easy)
            << c.wins << " wins";
        EXPECT_EQ(store->values.count("usedSolitaireSeeds1") > 0, c.easy);
    }
}

TEST_F(SolitaireTest, EasySeedsAreGivenOncePerModeAndThenTheDealIsAnOrdinaryOne) {
    // Drawing as many seeds as the list holds must give that many different ones, so none is
    // repeated. Zero is the answer once the list is used up, and must not appear before that.
    SolitaireSeed three(3, facts);
    std::set<uint32_t> given;
    for (size_t i = 0; i < SolitaireSeed::seedMode3().size(); ++i) given.insert(three.getSeed());
    EXPECT_EQ(given.size(), SolitaireSeed::seedMode3().size());
    EXPECT_EQ(given.count(0u), 0u);
    // A new object also finds the list exhausted, so the used seeds are remembered in the store
    // and not in the object.
    EXPECT_EQ(SolitaireSeed(3, facts).getSeed(), 0u);
    // The draw-one list is its own; a used seed of another table version is passed over.
    store->values["usedSolitaireSeeds1"] = pf::Value(pf::List::make({pf::Value(12345u)}));
    EXPECT_EQ(SolitaireSeed(1, facts).getSeed(), SolitaireSeed::seedMode1().front());
    // Picking leaves the shared generator untouched.
    SysContainer2::rd() = Random(31u);
    SolitaireSeed(1, facts).getSeed();
    EXPECT_EQ(SysContainer2::rd().getSeed(), 31u);
}

// Removing the flag brings up the tutorial. Mode 3 is asked for on purpose: the deal must still
// draw one card at a time.
TEST_F(SolitaireTest, TheTutorialDealIsFixedAndDrawOne) {
    store->values.erase("tutorialSOLITAIRE");
    SysContainer2::rd() = Random(3u);
    sys->startGame(3);
    EXPECT_EQ(sys->buyQuantity, 1);
    std::vector<std::string> tops;
    for (int i = 1; i <= 7; ++i) tops.push_back(ids(i).back());
    EXPECT_EQ(tops, (std::vector<std::string>{"p02a01", "e05a04", "e07a06", "c04a03", "p01a13", "e12a11",
                                              "c06a05"}));
    // These cards lie beneath the top ones, so the check covers buried cards as well as those in
    // view.
    EXPECT_EQ(ids(4).at(2), "p03a02");
    EXPECT_EQ(ids(5).at(3), "e13a12");
    EXPECT_EQ(ids(7).at(5), "p04a03");
    const auto stock = stockIds();
    EXPECT_EQ(std::vector<std::string>(stock.begin(), stock.begin() + 6),
              (std::vector<std::string>{"c13a12", "p13a12", "o13a12", "e06a05", "p06a05", "o06a05"}));
    EXPECT_EQ(distinctCards(), 52);
    run(1000);
    EXPECT_EQ(table->last("distributeColumns").args.size(), 3u);
    // One draw puts exactly one card on the waste, which confirms the draw quantity in play.
    sys->onBuy();
    EXPECT_EQ(wasteIds(), std::vector<std::string>{"p05a04"});
}

// The first draw starts the clock and counts a second at once, at two points a second. Another
// 3598 s reach 59:59, and one more shows 00:00.
TEST_F(SolitaireTest, TheClockStartsAtTheFirstMoveAndWrapsAtTheHour) {
    deal(8u);
    run(5000);
    EXPECT_EQ(sys->timeElapsed, 0);
    sys->onBuy();
    EXPECT_EQ(table->last("setTime").text(), "setTime(00:01)");
    EXPECT_EQ(sys->points, 9998);
    EXPECT_EQ(table->last("setPreventPause").text(), "setPreventPause(false)");
    run(3598 * 1000);
    EXPECT_EQ(table->last("setTime").text(), "setTime(59:59)");
    run(1000);
    EXPECT_EQ(table->last("setTime").text(), "setTime(00:00)");
    // 3725 s are 1 h 2 min 5 s, and the hour is dropped from the text.
    EXPECT_EQ(SolitaireSystem::clockText(3725000), "02:05");
    // Only the display wraps: the score has paid for 3600 seconds, leaving 2800.
    EXPECT_EQ(sys->points, 10000 - 2 * 3600);
}

TEST_F(SolitaireTest, PausingCountsTheRunningSecondAndStopsTheClock) {
    deal(8u);
    sys->pauseGame();  // no clock yet: nothing
    EXPECT_FALSE(sys->paused);
    sys->onBuy();
    const int before = sys->points;
    // Pausing charges the second in progress as a whole one, so the time goes from 1000 to 2000 ms
    // and two points are lost.
    sys->pauseGame();
    EXPECT_EQ(sys->points, before - 2);
    EXPECT_EQ(sys->timeElapsed, 2000);
    run(10000);
    EXPECT_EQ(sys->timeElapsed, 2000);
    sys->unpauseGame();
    // After the pause a full new second has to pass: nothing changes at 999 ms, and the next
    // millisecond completes it.
    run(999);
    EXPECT_EQ(sys->timeElapsed, 2000);
    run(1);
    EXPECT_EQ(sys->timeElapsed, 3000);
}

// The deal of a seed is fixed behaviour: easy seeds and duels name deals by it.
TEST_F(SolitaireTest, TheDealOfASeedIsTheSameOnEveryBuild) {
    // The result is compared with written-out cards and not with a second run, so a change to the
    // generator or the shuffle fails here even if it repeats itself faithfully.
    deal(127084278u);
    std::vector<std::string> tops;
    for (int i = 1; i <= 7; ++i) tops.push_back(ids(i).back());
    const auto stock = stockIds();
    // After the seven column tops come the top of the stock and then its bottom card, which tie
    // down both ends of the undealt cards.
    tops.push_back(stock.back());
    tops.push_back(stock.front());
    EXPECT_EQ(tops, (std::vector<std::string>{"p10a09", "c06a05", "e07a06", "o12a11", "o09a08", "p12a11",
                                              "e11a10", "c05a04", "c13a12"}));
}

}  // namespace

}  // namespace zt::test
