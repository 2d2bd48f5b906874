/*
 * Drives a Buraco table through server-style calls and simulated time, and checks when the hint
 * balloons come up, hide and stop for good. Each kind of balloon has a wait in seconds in the
 * shared register; showing one raises its wait along 2, 4, 8 and then -1, which means never. The
 * tests therefore write or read those keys around a turn change, a draw or a tap, then advance the
 * clock to just before and just after the wait. The order matters: the table seeds missing keys
 * when it opens, so chosen waits are stored after that. Two tests stand apart: one on the seats'
 * timer glow, one on engine steps that wait for the table's animations.
 */
#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "support/ShownBounds.h"
#include "avatar/Avatar.h"
#include "graphics/table/TableEngineLink.h"
#include "platform/tween/Tween.h"
#include "utils/Register.h"

namespace {

using zt::test::click;

using zt::BuracoGameScreen;

class BuracoTurnsTest : public zt::test::BuracoTableTest {
  protected:
    // The register is one instance for the whole process, so waits raised by an earlier test would
    // carry over. The fixture is built anew for each test, which makes every test start with the
    // keys missing and the table seeding them.
    BuracoTurnsTest() {
        for (const char* k : {"BURACO_HINT_BUY_TIME", "BURACO_HINT_MELD_TIME", "BURACO_HINT_DISCARD_TIME",
                              "buraco_hintsOn", "tranca_hintsOn"})
            store().deleteKey(k);
    }
    static zt::Register& store() { return zt::Register::getInstance(); }
    // The fallback -99 is no step of the ladder, so a key that was never written cannot pass for 0
    // or for -1 (never).
    static int delay(const char* key) { return static_cast<int>(store().getNumber(key, -99)); }
    /// A table against bots only: no human seat, not the training room (no engine to answer).
    std::shared_ptr<BuracoGameScreen> botsTable(const std::string& type = "BURACO") {
        auto t = openBuraco(type, "GALERA");
        tell(*t, "createDeck", {pf::Value(60)});
        return t;
    }
    // Balloons 0 and 3 both invite the user to take a card, 1 is for laying a meld and 2 for
    // discarding. Which of 0 and 3 comes up is left open, so the tests accept either. The index is
    // not checked; it must stay below 5.
    static bool shown(BuracoGameScreen& t, int i) { return t.hints().getHints()[i]->visible(); }
};

TEST_F(BuracoTurnsTest, TheDelayLadderClimbsToNever) {
    // A value between two steps climbs to the next one above it: 3 gives 4, 7 gives 8. From 8 on
    // the answer is -1, yet -1 itself gives 0, so climbing from never would start the ladder
    // again.
    const std::pair<int, int> cases[] = {{-5, 0}, {-1, 0}, {0, 2}, {1, 2},  {2, 4},
                                         {3, 4},  {4, 8},  {7, 8}, {8, -1}, {20, -1}};
    for (const auto& [from, to] : cases) EXPECT_EQ(zt::BuracoHints::nextHintDelay(from), to) << from;
}

TEST_F(BuracoTurnsTest, AFreshTableSeedsTheDelaysAndTheHelpsSwitch) {
    auto t = botsTable();
    EXPECT_EQ(delay("BURACO_HINT_BUY_TIME"), 2);
    EXPECT_EQ(delay("BURACO_HINT_MELD_TIME"), 2);
    EXPECT_EQ(delay("BURACO_HINT_DISCARD_TIME"), 2);
    EXPECT_TRUE(store().getBoolean("buraco_hintsOn"));
    EXPECT_TRUE(t->hints().isHintsOn());
    EXPECT_EQ(t->hints().getHints().size(), 5u);
    t->toggleHints(false);
    EXPECT_FALSE(store().getBoolean("buraco_hintsOn"));
}

TEST_F(BuracoTurnsTest, TheTakeACardBalloonShowsTwoThenFourThenEightSecondsIntoTurnsThenNever) {
    auto t = botsTable();
    const int expected[] = {2, 4, 8};
    for (int wait : expected) {
        tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
        // For a wait of 2 this stops at 2050 ms, and the 100 ms below reach 2150 ms, so the
        // balloon must appear inside that narrow window.
        advance(100 + wait * 1000 - 50);
        EXPECT_FALSE(shown(*t, 0)) << wait;
        advance(100);
        EXPECT_TRUE(shown(*t, 0) || shown(*t, 3)) << wait;
        t->hints().hideHintsAll();
        tell(*t, "setCurrentPlayer", {pf::Value("EAST")});
        advance(200);
    }
    // Three showings took the stored wait from 2 to 4, to 8 and to never.
    EXPECT_EQ(delay("BURACO_HINT_BUY_TIME"), -1);
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    advance(20000);
    EXPECT_FALSE(shown(*t, 0) || shown(*t, 3));
}

TEST_F(BuracoTurnsTest, TappingATakeACardBalloonTurnsItOffForGood) {
    auto t = botsTable();
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    advance(2300);
    auto balloon = shown(*t, 0) ? t->hints().getHints()[0] : t->hints().getHints()[3];
    ASSERT_TRUE(balloon->visible());
    click(balloon);
    EXPECT_EQ(delay("BURACO_HINT_BUY_TIME"), -1);
    EXPECT_FALSE(balloon->visible());
}

// Equal waits favour the meld balloon, and 4 against 2 picks the discard one. When either wait is
// -1 neither balloon comes, even though the other still has 2 seconds stored.
TEST_F(BuracoTurnsTest, AfterTakingACardTheShorterDelayPicksTheBalloon) {
    const struct {
        int meld, discard;
        int shows;  // the balloon index shown, -1 none
    } cases[] = {{2, 2, 1}, {4, 2, 2}, {2, -1, -1}, {-1, 2, -1}};
    for (const auto& c : cases) {
        auto t = botsTable();
        store().setValue("BURACO_HINT_MELD_TIME", c.meld);
        store().setValue("BURACO_HINT_DISCARD_TIME", c.discard);
        t->boughtThisTurn = true;
        t->hints().scheduleNextHint();
        // Longer than the largest wait in the cases, 4 seconds, so a balloon still unseen here was
        // not planned.
        advance(5000);
        for (int i : {1, 2})
            EXPECT_EQ(shown(*t, i), i == c.shows) << c.meld << "/" << c.discard << " balloon " << i;
    }
}

// After the take a lone selected card keeps the planned balloon; two cards, or none, drop it.
TEST_F(BuracoTurnsTest, ChangingTheSelectionAfterTheTakeDropsThePlannedBalloonUnlessOneCardIsPicked) {
    const struct {
        std::vector<std::string> taps;
        bool shows;
    } cases[] = {
        {{}, true}, {{"c05a04"}, true}, {{"c05a04", "c06a05"}, false}, {{"c05a04", "c05a04"}, false}};
    for (const auto& c : cases) {
        std::string trace = "taps:";
        for (const auto& id : c.taps) trace += " " + id;
        SCOPED_TRACE(trace);
        auto t = openBuraco("BURACO", "GALERA");
        deal(*t, {{"SOUTH", {"c05a04", "c06a05", "e09b08", "p12a11"}}, {"NORTH", {"o01b00"}}});
        tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
        t->toggleHints(true);
        // With 4 against 8 the meld balloon is the one planned. The two advances of 3000 ms below
        // put the taps before its 4 seconds are up and the last check after them.
        store().setValue("BURACO_HINT_MELD_TIME", 4);
        store().setValue("BURACO_HINT_DISCARD_TIME", 8);
        tell(*t, "boughtFromDrawDeck",
             {pf::Value("SOUTH"), pf::Value("o13b12"),
              ids({"c05a04", "c06a05", "e09b08", "p12a11", "o13b12"}), pf::Value("a"), pf::Value(40)});
        advance(3000);
        ASSERT_FALSE(shown(*t, 1));
        ASSERT_TRUE(t->isMyTurn());
        ASSERT_TRUE(t->boughtThisTurn);
        for (const auto& id : c.taps) tapHandCard(*t, id);
        // A second tap on the same card takes it out of the selection, so that case ends with none
        // picked, not two.
        const size_t picked = c.taps.size() == 2 && c.taps[0] == c.taps[1] ? 0 : c.taps.size();
        ASSERT_EQ(t->handView().getSelectedCards().size(), picked);
        advance(3000);
        EXPECT_EQ(shown(*t, 1), c.shows);
    }
}

// A foot taken by the user hides the balloon on show and plans the next one.
TEST_F(BuracoTurnsTest, AFootTakenByTheUserHidesTheBalloonsAndPlansTheNext) {
    auto t = openBuraco("BURACO", "GALERA");
    deal(*t, {{"SOUTH", {"c05a04"}}, {"NORTH", {"o01b00"}}});
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    t->toggleHints(true);
    tell(*t, "setBoughtThisTurn", {pf::Value(true)});
    t->hints().showHintMeld();
    advance(500);
    ASSERT_TRUE(shown(*t, 1));
    // Stored only after the first balloon is up, because showing a balloon raises its own wait.
    // The foot then plans from 4 seconds: still nothing at 3800 ms, shown at 4200 ms.
    store().setValue("BURACO_HINT_MELD_TIME", 4);
    store().setValue("BURACO_HINT_DISCARD_TIME", 8);
    tell(*t, "moveFootToHand", {pf::Value("SOUTH"), ids(suitRun('c', 2, 11))});
    advance(100);
    EXPECT_FALSE(shown(*t, 1));
    advance(3700);
    EXPECT_FALSE(shown(*t, 1));
    advance(400);
    EXPECT_TRUE(shown(*t, 1)) << "the next balloon comes after its delay";
}

TEST_F(BuracoTurnsTest, WithHelpsOffBalloonsStayUnseenYetTheirDelaysClimb) {
    auto t = botsTable();
    t->toggleHints(false);
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    advance(2500);
    EXPECT_FALSE(shown(*t, 0) || shown(*t, 3));
    // The wait went from 2 to 4 although nothing was visible: the planned showing still counts
    // with helps off.
    EXPECT_EQ(delay("BURACO_HINT_BUY_TIME"), 4);
}

TEST_F(BuracoTurnsTest, EveryBalloonSlidesInWhollyOnTheScreenBothWaysUp) {
    for (const bool landscape : {true, false}) {
        orientation(landscape);
        auto t = botsTable();
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(std::string(landscape ? "landscape" : "portrait") + ", balloon " + std::to_string(i));
            t->hints().showHint(i);
            advance(400);
            auto balloon = t->hints().getHints()[static_cast<size_t>(i)];
            const auto r = zt::test::shownBounds(*balloon);
            // Without this, a balloon that draws nothing could meet the four edge checks below.
            ASSERT_FALSE(r.isEmpty());
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.width, host.stage().stageWidth());
            EXPECT_LE(r.y + r.height, host.stage().stageHeight());
            t->hints().hideHintsAll();
        }
        t->close(false);
    }
}

TEST_F(BuracoTurnsTest, AgainstAHumanNoTakeACardBalloonIsPlanned) {
    auto t = botsTable();
    tell(*t, "enterPlayer", {pf::Value("NORTH"), pf::Value("maria"), pf::Value("")});
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    advance(10000);
    EXPECT_FALSE(shown(*t, 0) || shown(*t, 3));
    // The wait is still 2, so no balloon was planned at all, unlike with helps off, where it
    // climbs unseen.
    EXPECT_EQ(delay("BURACO_HINT_BUY_TIME"), 2);
}

TEST_F(BuracoTurnsTest, TheTurnPassingToABotCancelsThePlannedBalloon) {
    auto t = botsTable();
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    // Half of the seeded 2 seconds, so the balloon is planned but not yet shown when the turn
    // passes.
    advance(1000);
    tell(*t, "setCurrentPlayer", {pf::Value("WEST")});
    advance(5000);
    EXPECT_FALSE(shown(*t, 0) || shown(*t, 3));
    EXPECT_EQ(t->getCurrentPlayerPosition(), "WEST");
    EXPECT_FALSE(t->isMyTurn());
}

// BURACOMANO seats only south and north. The east avatar object exists all the same, and its glow,
// lit by hand here, must stay lit.
TEST_F(BuracoTurnsTest, HidingTimersTouchesOnlyTheTablesSeats) {
    auto t = openBuraco("BURACOMANO", "GALERA");
    for (const char* seat : {"south", "north", "east"}) {
        auto a = t->getObjAs<zt::Avatar>(std::string("avatar_hide_") + seat);
        ASSERT_TRUE(a) << seat;
        a->getChildByName("glow")->setVisible(true);
    }
    t->hideTimerAndGlow();
    EXPECT_FALSE(t->getObjAs<zt::Avatar>("avatar_hide_south")->getChildByName("glow")->visible());
    EXPECT_FALSE(t->getObjAs<zt::Avatar>("avatar_hide_north")->getChildByName("glow")->visible());
    EXPECT_TRUE(t->getObjAs<zt::Avatar>("avatar_hide_east")->getChildByName("glow")->visible());
}

}  // namespace

namespace {

using BuracoTakeHintsTest = BuracoTurnsTest;

// The suite name is an alias of the fixture above, so the hint keys are cleared here too.
TEST_F(BuracoTakeHintsTest, TakingACardEndsTheTakeBalloonAndPlansTheMeldBalloon) {
    auto t = botsTable();
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    advance(2300);
    ASSERT_TRUE(shown(*t, 0) || shown(*t, 3));
    auto hand = std::make_shared<pf::List>();
    hand->push_back(pf::Value("c05a00"));
    tell(*t, "boughtFromDrawDeck",
         {pf::Value("SOUTH"), pf::Value("c05a00"), pf::Value(hand), pf::Value("a"), pf::Value(59),
          pf::Value(false)});
    // Checked with no time advanced: the take itself hides the balloon, not a later timer.
    EXPECT_FALSE(shown(*t, 0) || shown(*t, 3));
    advance(2200);
    EXPECT_TRUE(shown(*t, 1));
    EXPECT_EQ(delay("BURACO_HINT_MELD_TIME"), 4);
}

TEST_F(BuracoTakeHintsTest, TappingTheMeldBalloonMarksTheMeldsTheSelectionFitsAndTurnsItOff) {
    // The seven c07a06 extends the laid run c04, c05, c06, so the meld gets marked. The card
    // p12a11 fits no meld on the table, so nothing does.
    const struct {
        const char* selected;
        int balloon;  // 1 lay a meld, 2 discard
        const char* key;
        bool marked;
    } cases[] = {{"c07a06", 1, "BURACO_HINT_MELD_TIME", true},
                 {"p12a11", 2, "BURACO_HINT_DISCARD_TIME", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        auto t = botsTable();
        deal(*t, {{"SOUTH", {"c04a03", "c05a04", "c06a05", "c07a06", "p12a11"}}, {"NORTH", {"o01b00"}}});
        tell(*t, "meldPlayed",
             {pf::Value("SOUTH"), pf::Value(0), ids({"c04a03", "c05a04", "c06a05"}),
              ids({"c07a06", "p12a11"})});
        advance(3000);
        tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
        tell(*t, "setBoughtThisTurn", {pf::Value(true)});
        advance(300);
        tapHandCard(*t, c.selected);
        ASSERT_EQ(t->handView().getSelectedCards().size(), 1u);
        auto marker = t->getObj("new_meld_help");
        ASSERT_TRUE(marker);
        // Put up by hand, so that the discard case has a marker to lose.
        marker->setVisible(true);
        if (c.balloon == 1)
            t->hints().showHintMeld();
        else
            t->hints().showHintDiscard();
        advance(400);
        auto balloon = t->hints().getHints()[static_cast<size_t>(c.balloon)];
        ASSERT_TRUE(balloon->visible());
        ASSERT_TRUE(host.tapObject(*balloon));
        EXPECT_EQ(delay(c.key), -1);
        EXPECT_FALSE(balloon->visible());
        const auto meld = t->melds().getMeld("SOUTH", 0);
        // An empty meld would let the loop below pass without checking a card.
        ASSERT_TRUE(meld && !meld->empty());
        // A card that has no help object counts as unmarked.
        for (const auto& card : *meld) EXPECT_EQ(card->help() && card->help()->visible(), c.marked);
        // The board markers stay only when a meld was marked.
        EXPECT_EQ(marker->visible(), c.marked);
        t->close(false);
    }
}

}  // namespace

namespace {

// A bot's thinking waits behind what the table still has to show.
TEST_F(BuracoTurnsTest, AnEngineStepAfterTheAnimationsWaitsForTheTablesQueue) {
    auto t = openBuraco("BURACO", "TREINO");
    auto timers = zt::TableEngineLink::timersOf(*t);
    auto moving = std::make_shared<pf::Sprite>();
    // Two seconds of movement keep the timeline busy. A step that ignored it would run after 100
    // ms, well before the check at 1500 ms.
    t->getAnimTimeline()->append(pf::Tween::to(*moving, 2.0, {{"x", 100}}, {.owner = t->owner()}));
    bool ran = false, cancelled = false;
    timers->scheduleAfterAnimations(100, [&] { ran = true; });
    const auto id = timers->scheduleAfterAnimations(100, [&] { cancelled = true; });
    // Cancelled while it still waits behind the animation, so the id must already work before the
    // step's own 100 ms delay has begun.
    timers->cancel(id);
    advance(1500);
    EXPECT_FALSE(ran);
    advance(5000);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(cancelled);
}

}  // namespace
