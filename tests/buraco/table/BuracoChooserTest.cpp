/*
 * Exercises a Buraco table's rule predicates, the choice of match length, and how the table takes
 * in hand data sent to it. Most tests open a table for a game type and room, feed it messages
 * through tell, move the clock with advance, then read the state of the table, engine or server.
 * For the match length the trigger is beginConfirmation: training tables answer it from a stored
 * value or a fixed mode, or with a chooser when the remote switch is off, while the other rooms
 * tested show a chooser, except the ranked one. Stored lengths and remote settings live outside
 * the table, so they must be set before that message is sent.
 */
#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "buraco/system/BuracoSystem.h"
#include "graphics/component/ConfigsDialog.h"
#include "utils/Register.h"

namespace {

using BuracoChooserTest = zt::test::BuracoTableTest;
using zt::test::FakeRemoteConfig;

TEST_F(BuracoChooserTest, TheVariantPredicatesFollowTheGameType) {
    const struct {
        const char* type;
        // The columns follow the order of these fields, and some serve several checks below:
        // trinca also decides the sort button, vexa the upright melds, and four whether NORTH is a
        // partner. TRANCA, for example, expects a sort button and NORTH on the team, while
        // BURACOMANO expects neither.
        bool four, tranca, trinca, closed, semTrinca, vexa, bigJoker, canasta1000;
    } cases[] = {
        {"BURACO", true, false, false, false, false, false, false, true},
        {"BURACOMANO", false, false, false, false, false, false, false, true},
        {"BURACOFECHADO", true, false, true, true, false, false, false, true},
        {"BURACOFECHADOSUJO", true, false, true, true, false, false, false, true},
        {"BURACOFECHADOSEMTRINCA", true, false, false, true, true, false, true, true},
        {"BURACOFECHADOSEMTRINCAMANO", false, false, false, true, true, false, true, true},
        {"BURACOJUSTIFICADOMANO", false, false, false, true, false, false, false, true},
        {"VEXABURACO", true, false, true, false, false, true, true, false},
        {"VEXABURACOMANO", false, false, true, false, false, true, true, false},
        {"TRANCA", true, true, true, true, false, false, false, false},
        {"TRANCAMANO", false, true, true, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        auto t = openBuraco(c.type, "GALERA", false, false);
        EXPECT_EQ(t->isFourPlayers(), c.four) << c.type;
        EXPECT_EQ(t->isTranca(), c.tranca) << c.type;
        EXPECT_EQ(t->hasTrinca(), c.trinca) << c.type;
        EXPECT_EQ(t->hasSortButton(), c.trinca) << c.type;
        EXPECT_EQ(t->hasClosedDiscard(), c.closed) << c.type;
        EXPECT_EQ(t->isBuracoFechadoSemTrinca(), c.semTrinca) << c.type;
        EXPECT_EQ(t->isVexaBuraco(), c.vexa) << c.type;
        EXPECT_EQ(t->hasBigJoker(), c.bigJoker) << c.type;
        EXPECT_EQ(t->hasCanasta1000(), c.canasta1000) << c.type;
        // Landscape: only the Vexa types stand their melds in columns.
        EXPECT_EQ(t->isMeldsVertical(), c.vexa) << c.type;
        // Partners: north only at a four-seat table.
        EXPECT_TRUE(t->isMyTeam("SOUTH")) << c.type;
        EXPECT_EQ(t->isMyTeam("NORTH"), c.four) << c.type;
        EXPECT_FALSE(t->isMyTeam("EAST")) << c.type;
        EXPECT_FALSE(t->isMyTeam("WEST")) << c.type;
        EXPECT_FALSE(t->hasLocalSystemAchievements()) << c.type;
        EXPECT_EQ(t->getDefaultPlaytime(), 75) << c.type;
    }
    EXPECT_EQ(zt::BuracoGameScreen::getRefreshDelay(), 2);
}

// Meld direction depends on both variant and screen shape: VEXABURACO stands its melds in columns
// in landscape but not at 640 by 1137. The size is set before the table opens and put back to
// landscape for the rest of the test. Achievements likewise need two things, the TREINO room and a
// variant that has them, so TRANCA in the same room reports none.
TEST_F(BuracoChooserTest, PortraitVexaMeldsLieInRowsAndOnlyAnOfflineBuracoSendsAchievements) {
    useSize(640, 1137, false);
    EXPECT_FALSE(openBuraco("VEXABURACO", "GALERA", false, false)->isMeldsVertical());
    useSize(1137, 640, true);
    zt::test::signIn();
    auto offline = openBuraco("BURACO", "TREINO");
    EXPECT_TRUE(offline->hasLocalSystemAchievements());
    offline->close(false);
    auto tranca = openBuraco("TRANCA", "TREINO");
    EXPECT_FALSE(tranca->hasLocalSystemAchievements());
}

TEST_F(BuracoChooserTest, ATrainingTablePlaysTheStoredLengthWithoutAChooser) {
    zt::test::signIn();
    // Stored before the table opens, so the value is already there when the confirmation makes the
    // engine ask for a length.
    zt::Register::getInstance().setValue("currentDuration_buraco", pf::Value(2000u));
    auto t = openBuraco("BURACO", "TREINO");
    ASSERT_TRUE(t->engine());
    // The difficulty dialog's confirmation is what leads the engine to ask for the length.
    tell(*t, "beginConfirmation");
    advance(100);
    EXPECT_EQ(t->engine()->currentGameMode, 2000);
    EXPECT_FALSE(t->matchLength().getGameDurationSelect());
}

// A missing key and a stored zero must give the same result: the engine receives 0, not a default
// length, and no chooser opens.
TEST_F(BuracoChooserTest, AMissingStoredLengthIsSentAsNoughtAndTheMatchEndsAfterOneHand) {
    zt::test::signIn();
    const struct {
        pf::Value stored;
        int sent;
    } cases[] = {{pf::Value::null(), 0}, {pf::Value(0u), 0}, {pf::Value(3000u), 3000}};
    for (const auto& c : cases) {
        if (c.stored.isNull())
            zt::Register::getInstance().deleteKey("currentDuration_buraco");
        else
            zt::Register::getInstance().setValue("currentDuration_buraco", c.stored);
        auto t = openBuraco("BURACO", "TREINO");
        advance(100);
        // Starts from a mode that none of the cases expects, so finding 0 or 3000 afterwards
        // proves that the confirmation changed it.
        t->engine()->currentGameMode = 2000;
        tell(*t, "beginConfirmation");
        advance(100);
        EXPECT_EQ(t->engine()->currentGameMode, c.sent) << c.stored.toText();
        EXPECT_FALSE(t->matchLength().getGameDurationSelect());
        t->close(false);
    }
}

// With the switch set to false, the stored length no longer answers the confirmation. The same
// table then takes two paths: with botSkip set the mode drops from 3000 to 1 without a chooser,
// and with it cleared the next confirmation opens one.
TEST_F(BuracoChooserTest, WithTheSwitchOffATutorialPlaysOneHandAndOtherwiseTheChooserShows) {
    auto remote = FakeRemoteConfig::start({{"BURACO_DURATION_WITH_DIFFICULTY", "false"}});
    zt::test::signIn();
    auto t = openBuraco("BURACO", "TREINO");
    advance(100);
    t->engine()->currentGameMode = 3000;
    t->engine()->botSkip = true;
    tell(*t, "beginConfirmation");
    advance(100);
    EXPECT_EQ(t->engine()->currentGameMode, 1);
    EXPECT_FALSE(t->matchLength().getGameDurationSelect());
    t->engine()->botSkip = false;
    tell(*t, "beginConfirmation");
    ASSERT_TRUE(t->matchLength().getGameDurationSelect());
    zt::RemoteConfigFirebase::reset();
}

// The clock steps add up: the fade-in is over at 700 ms, the text shows 9 at 1700 ms, nothing has
// been sent by 9700 ms, and at 10700 ms it shows 0 and a single choice of 1 goes to the server.
TEST_F(BuracoChooserTest, TheChooserCountsDownAndPlaysOneHandOnceWhenNobodyChooses) {
    connect();
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "beginConfirmation");
    auto chooser = t->matchLength().getGameDurationSelect();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->alpha(), 0);
    EXPECT_EQ(chooser->layoutName(), "buraco");
    EXPECT_EQ(chooser->currentLabel(), "buraco_landscape");
    // Each choice carries the length its label names.
    const std::pair<const char*, int> options[] = {{"option1", 1}, {"option2", 2000}, {"option3", 3000}};
    for (const auto& [name, mode] : options) {
        EXPECT_EQ(chooser->valueOf(name), mode) << name;
        auto label = chooser->getChildByName(name);
        ASSERT_TRUE(label) << name;
    }
    advance(700);  // the fade-in
    EXPECT_EQ(chooser->alpha(), 1);
    advance(1000);
    EXPECT_EQ(chooser->secondsLeftText(), zt::GameScreen::getString("youHaveToSelect", {"9"}));
    advance(8000);
    EXPECT_TRUE(server.callsOf("BurracoController2.onMatchesChoice").empty());
    advance(1000);
    EXPECT_EQ(chooser->secondsLeftText(), zt::GameScreen::getString("youHaveToSelect", {"0"}));
    ASSERT_TRUE(waitForCalls("BurracoController2.onMatchesChoice"));
    EXPECT_EQ(server.callsOf("BurracoController2.onMatchesChoice")[0].args.join(","), "1");
    // A tap after the time-out sends nothing more; the chooser fades out and goes.
    host.tapObject(*chooser->getChildByName("option3"));
    advance(700);
    EXPECT_FALSE(chooser->parent());
    EXPECT_FALSE(t->matchLength().getGameDurationSelect());
    // Extra time after the chooser has gone, so that a late second send from the tap or the
    // countdown would show up in the count.
    advance(2000);
    EXPECT_EQ(server.callsOf("BurracoController2.onMatchesChoice").size(), 1u);
}

// Both taps land with no clock step between them, so the first must lock the choice at once rather
// than when the chooser fades.
TEST_F(BuracoChooserTest, OnlyTheFirstOfTwoFastTapsIsSent) {
    connect();
    auto t = openBuraco("TRANCA", "FACEBOOK");
    tell(*t, "beginConfirmation");
    advance(700);
    auto chooser = t->matchLength().getGameDurationSelect();
    ASSERT_TRUE(chooser);
    ASSERT_TRUE(host.tapObject(*chooser->getChildByName("option2")));
    host.tapObject(*chooser->getChildByName("option3"));
    ASSERT_TRUE(waitForCalls("BurracoController2.onMatchesChoice"));
    // Longer than the whole countdown, which shows that a made choice also stops the time-out from
    // sending its own 1.
    advance(12000);
    ASSERT_EQ(server.callsOf("BurracoController2.onMatchesChoice").size(), 1u);
    EXPECT_EQ(server.callsOf("BurracoController2.onMatchesChoice")[0].args.join(","), "2000");
}

// A second confirmation must not stack two choosers: the first leaves the display and a different
// object takes its place. The same message at a RANKEADA table opens none.
TEST_F(BuracoChooserTest, AReopenedChooserReplacesTheOpenOneAndARankedRoomShowsNone) {
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "beginConfirmation");
    auto first = t->matchLength().getGameDurationSelect();
    tell(*t, "beginConfirmation");
    EXPECT_FALSE(first->parent());
    EXPECT_NE(t->matchLength().getGameDurationSelect(), first);
    auto ranked = openBuraco("BURACO", "RANKEADA");
    tell(*ranked, "beginConfirmation");
    EXPECT_FALSE(ranked->matchLength().getGameDurationSelect());
}

TEST_F(BuracoChooserTest, ANewHandOrderIsTakenOnlyWhenAwaited) {
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "beginDistribution2", {});
    auto hand = pf::List::make({});
    for (const char* id : {"c05a04", "o02a01"}) {
        // Each message carries a copy of the hand so far, one card and then two, so adding the
        // next card cannot alter a list already sent.
        hand->push_back(pf::Value(id));
        tell(*t, "distributeBuraco",
             {pf::Value("SOUTH"), pf::Value(id), pf::Value(90), pf::Value(std::make_shared<pf::List>(*hand)),
              pf::Value("a")});
    }
    // The dealt cards land first.
    advance(2000);
    const std::vector<std::string> dealt = {"c05a04", "o02a01"}, sorted = {"o02a01", "c05a04"};
    auto ids = pf::List::make({pf::Value("o02a01"), pf::Value("c05a04")});
    // Nobody is waiting for a sort yet, so the message is ignored and the dealt order stays.
    tell(*t, "handSorted", {pf::Value("SOUTH"), pf::Value(ids)});
    EXPECT_EQ(t->handView().getSouthHand(), dealt);
    // With the wait flag up the same message is accepted. The order changes at once, but the flag
    // stays up until the cards have finished moving, within the next second.
    t->handView().setWaitingForHandSort(true);
    tell(*t, "handSorted", {pf::Value("SOUTH"), pf::Value(ids)});
    EXPECT_EQ(t->handView().getSouthHand(), sorted);
    // The cards restack in their new order once they have moved.
    EXPECT_TRUE(t->handView().isWaitingForHandSort());
    advance(1000);
    EXPECT_FALSE(t->handView().isWaitingForHandSort());
}

// The hands arrive as separate arguments and one may be null. Here the second lands under NORTH,
// and seats that were sent nothing read as empty lists.
TEST_F(BuracoChooserTest, TheOtherSeatsEndOfHandCardsAreKeptPerSeat) {
    auto t = openBuraco("BURACO", "GALERA");
    auto north = pf::List::make({pf::Value("c05a04")});
    tell(*t, "updateOpponentHands", {pf::Value::null(), pf::Value(north)});
    EXPECT_EQ(t->handView().getCardsOnHand("NORTH"), (std::vector<std::string>{"c05a04"}));
    EXPECT_TRUE(t->handView().getCardsOnHand("WEST").empty());
    EXPECT_TRUE(t->handView().getCardsOnHand("SOUTH").empty());
}

}  // namespace
