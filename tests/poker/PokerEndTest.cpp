// The poker table's hooks into the rest of the app and the ends of its matches, against scripted
// sessions of the fake server: the streak record shown between the queued animations in the training
// room, a card style chosen in the custom overlay, an error message over the table's dialogs, a user
// broke in the training room losing the match, and a match ended by the clock.
#include <gtest/gtest.h>

#include "PokerTableFixture.h"
#include "game/DIVUUser.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/screen/ScreenHooks.h"
#include "poker/PokerClips.h"
#include "support/FakeRemoteConfig.h"
#include "support/TrainingSetup.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace {

using namespace zt;
using namespace zt::test::steps;

// The streak screen is replaced by a hook that records what it was asked to show, so a test can
// tell when a streak appeared and with which data. The helpers return session steps, which tests
// join in the order the server would send them.
class PokerEndTest : public zt::test::PokerTableTest {
  protected:
    PokerEndTest() {
        // Afresh for every test, so that one that switched the streak off leaves the next with it on.
        RemoteConfigFirebase::reset();
        zt::test::FakeRemoteConfig::start({{"STREAK_ENABLED", "true"}});
        // The present hooks are taken as a copy and put back with one member changed, so the other
        // hooks keep working as they were.
        auto h = ScreenHooks::hooks();
        h.showStreakScreen = [this](Screen&, const pf::Value& streak) {
            // Returning true tells the caller that a streak screen was shown; the tests then play
            // its closing themselves.
            streaksShown.push_back(streak);
            return true;
        };
        ScreenHooks::set(h);
    }

    /// A training table of four seats: the level asked at once, the bots seated.
    std::shared_ptr<PokerGameScreen> openTraining() {
        // The training setup is made ready before the table opens, because the table asks for the
        // level at once.
        zt::test::showTrainingSetup("pokertexas");
        return openPoker("POKERTEXAS", 4, "TREINO_1", "TREINO");
    }
    // The steps keep a reference to the table, so it has to outlive the session that runs them.
    // The order is that of a real start: the bots' button, the user's choice of level, the request
    // for bots, then the confirmation and its answer.
    static std::vector<zt::test::SessionStep> fillWithBots(PokerGameScreen& t) {
        return {
            send("drawBotsButton", {true}),
            wait(500),
            act("the user picks the easy level",
                [&t] {
                    // The dialog is looked up when the step runs, not when the list is built: at
                    // that earlier time the server has not yet sent the message that leads to it.
                    auto dialog = t.guiLayer->getChildByName("BotDificultyDialog");
                    ASSERT_TRUE(dialog);
                    zt::test::playTrainingLevel(dialog, "easy");
                }),
            expect("onFillWithBots", {1}),
            send("beginConfirmation"),
            wait(500),
            expect("onBeginConfirmation"),
        };
    }
    // The list needs at least four seats, since the dealer and the two blinds are taken from
    // indexes 1 to 3. With A, C, E and G the dealer is C and the blinds are E and G, and all four
    // seats get cards.
    static std::vector<zt::test::SessionStep> deal(const std::vector<std::string>& seats) {
        auto all = pf::List::make();
        for (const auto& s : seats) all->push_back(pf::Value(s));
        return {
            send("beginDistribution2", {false}),
            send("setDealer", {seats[1], seats[2], seats[3], 0}),
            send("distributePokerTexas", {pf::Value(all), codes({"c01", "e13"}), false}),
            wait(3000),
        };
    }
    // The count covers all results the fake server has received in the test, so a caller that
    // opens several tables has to compare it with the count from before.
    size_t trainingResults() const {
        return server.callsOf("MobileLoginHandler.sendTrainingMatchResultToStatsServer").size();
    }

    // The data of the streaks shown, oldest first. Tests that open several tables clear it between
    // them.
    std::vector<pf::Value> streaksShown;
};

// The same messages are played at a training table and at a stakes table. In training the streak
// takes a place in the animation queue and holds back the cash update behind it; at the stakes
// table the queue runs on and the record is kept until showStreak is called.
TEST_F(PokerEndTest, TheStreakWaitsBetweenTheAnimationsInTheTrainingRoomAndForTheEndScreenElsewhere) {
    connect();
    for (bool training : {true, false}) {
        SCOPED_TRACE(training ? "training" : "stakes");
        // Both passes share this list, so a streak left from the training table would be counted
        // again for the stakes table.
        streaksShown.clear();
        auto t = training ? openTraining() : openPoker("POKERTEXAS");
        ASSERT_TRUE(t);
        // Only the training table asks for bots; the stakes table goes straight to seating the
        // players.
        auto steps = training ? fillWithBots(*t) : std::vector<zt::test::SessionStep>{};
        steps =
            join(join(steps, seat({"A", "C", "E", "G"})),
                 {
                     send("onStreakProgress", {mapOf({{"days", 3}})}),
                     send("updatePlayerCash", {"C", 4000}),
                     wait(1500),
                     check("the streak shows at once in the training room only, the queue waiting behind it",
                           [&] {
                               // The update to 4000 came after the streak, so a stack still at
                               // 5.000 means that the update is held up. At the stakes table it
                               // has already run, which makes waits false.
                               const bool waits = textOf(t->handText("C", "value")) == "5.000";
                               // Each of the three signs has to match the kind of table. In
                               // training: one streak, the old stack and a paused timeline;
                               // elsewhere: no streak, the new stack and a running timeline.
                               return streaksShown.size() == (training ? 1u : 0u) && waits == training &&
                                      t->animTimeline->paused() == training;
                           }),
                     act("the streak screen closes and the table comes back", [&] { t->reinit(); }),
                     wait(1500),
                     check("the queue goes on", [&] { return textOf(t->handText("C", "value")) == "4.000"; }),
                 });
        auto s = pokerSession();
        ASSERT_TRUE(s.run(steps));
        // Away from the training room the record waits for the end screen, which shows it once.
        EXPECT_EQ(t->showStreak(), !training);
        EXPECT_EQ(streaksShown.size(), 1u);
        EXPECT_EQ(streaksShown[0].map()->get("days").toInt(), 3);
        // The table is closed and the clock moved on before the next pass, so its leaving does not
        // run into the opening of the next table on the same connection.
        t->close(false);
        ml.advance(500);
    }
}

// This is the counterpart of the test above: with the switch off, the streak message must not
// pause the timeline, and the cash update behind it must run with no call to reinit.
TEST_F(PokerEndTest, WithTheStreakSwitchedOffTheTrainingRoomsQueueGoesOnWithoutIt) {
    // The fixture has already started the configuration with the streak on, so it is reset and
    // started again, and this happens before the table opens.
    RemoteConfigFirebase::reset();
    zt::test::FakeRemoteConfig::start({{"STREAK_ENABLED", "false"}});
    connect();
    auto t = openTraining();
    ASSERT_TRUE(t);
    auto s = pokerSession();
    ASSERT_TRUE(s.run(join(join(fillWithBots(*t), seat({"A", "C", "E", "G"})),
                           {
                               send("onStreakProgress", {mapOf({{"days", 3}})}),
                               send("updatePlayerCash", {"C", 4000}),
                               wait(1500),
                               check("no streak shows and the queue goes on",
                                     [&] {
                                         // All three conditions are needed: an empty list alone
                                         // would also pass if the queue had stopped without
                                         // showing anything.
                                         return streaksShown.empty() && !t->animTimeline->paused() &&
                                                textOf(t->handText("C", "value")) == "4.000";
                                     }),
                           })));
    t->close(false);
    ml.advance(500);
}

// The style is changed in the middle of a hand, with cards at four seats and two on the board, and
// must reach the face-down cards of the other seats as well as the user's own.
TEST_F(PokerEndTest, ACardStyleChosenInTheOverlayRedrawsEveryCardOnTheTable) {
    connect();
    auto t = openPoker("POKERTEXAS");
    ASSERT_TRUE(t);
    const std::vector<std::string> seats = {"A", "C", "E", "G"};
    auto s = pokerSession();
    ASSERT_TRUE(
        s.run(join(join(seat(seats), deal(seats)), {
                                                       send("distributeCommunityCard", {"o10", false}),
                                                       send("distributeCommunityCard", {"p11", false}),
                                                       wait(2000),
                                                   })));
    ASSERT_EQ(t->communityCards.size(), 2u);
    // The cards are gathered anew at each call, so the last loop looks at what lies on the table
    // after the change, even if the table were to put new card objects in place of the old.
    auto cardsInPlay = [&] {
        std::vector<CardPtr> all = t->communityCards;
        for (const auto& seat : seats)
            for (const auto& c : t->handOf(seat)) all.push_back(c);
        return all;
    };
    // Two board cards and four hands of two make ten. The count ensures that the loops below do
    // not pass over an empty or half-dealt table.
    ASSERT_EQ(cardsInPlay().size(), 10u);
    // No card may have the style beforehand, or the check after the change would pass without any
    // redraw.
    for (const auto& c : cardsInPlay()) ASSERT_NE(c->cardTypeRegister(), "TRADICIONAL") << c->value();
    // What the custom overlay calls on the table when the user picks a style.
    t->changeCardType("TRADICIONAL");
    for (const auto& c : cardsInPlay()) EXPECT_EQ(c->cardTypeRegister(), "TRADICIONAL") << c->value();
}

// The choices are saved before any table exists, then a new table is opened and a hand dealt. The
// felt must already be right when the table opens, and the cards must have the chosen deck as they
// are dealt.
TEST_F(PokerEndTest, TheDeckAndFeltTheLookChooserKeptHoldForTheNextTableAndDeal) {
    connect();
    const std::vector<std::string> seats = {"A", "C", "E", "G"};
    // A guest's choices are kept under its id, a signed-in user's under the alias.
    for (const auto& user : {DIVUUser::makePlaceholder(), std::make_shared<DIVUUser>("7", "ana")}) {
        SCOPED_TRACE(user->alias);
        // The user is set before the choices are written, because the place they are kept in
        // depends on who is playing.
        DIVUUser::setInstance(user);
        CosmeticChoices::setCardType("POKERTEXAS", "TRADICIONAL");
        CosmeticChoices::setTable("POKERTEXAS", "classico", "red");
        auto t = openPoker("POKERTEXAS");
        ASSERT_TRUE(t);
        // The felt's frame carries the colour that was saved, the last value given to setTable.
        EXPECT_EQ(frameOf(t->tableClip("poker_table")), "red");
        auto s = pokerSession();
        ASSERT_TRUE(s.run(join(seat(seats), deal(seats))));
        ASSERT_EQ(t->handOf("A").size(), 2u);
        for (const auto& c : t->handOf("A")) EXPECT_EQ(c->cardTypeRegister(), "TRADICIONAL") << c->value();
        t->close(false);
        ml.advance(500);
        // The three saved entries are removed while the same user is still set, since the key is
        // built without being told the user. Left in the register, they would change the look of
        // tables in later tests.
        for (const char* kind : {"cardType_", "tableColor_", "tableType_"})
            Register::getInstance().deleteKey(CosmeticChoices::key(kind, "POKERTEXAS"));
    }
    // The current user is static, so it is taken away again for the tests that follow.
    DIVUUser::setInstance(nullptr);
}

// The help dialog is opened first and the error comes afterwards, so the message has to be placed
// above something that is already there.
TEST_F(PokerEndTest, AnErrorMessageShowsOverTheTablesOwnDialogs) {
    connect();
    auto t = openPoker("POKERTEXAS");
    ASSERT_TRUE(t);
    auto s = pokerSession();
    ASSERT_TRUE(s.run(join(
        seat({"A", "C"}),
        {
            act("the user opens the hand-types help", [&] { ASSERT_TRUE(tap(*t, "hand_types_button")); }),
            check("the help is open", [&] { return shown(t->hand_types_dialog); }),
            send("errorMessage", {"notYourTurn"}),
            wait(300),
            check("the message stands above the help",
                  [&] {
                      // A child with a higher index is drawn later and so lies on top. Indexes can
                      // be compared only among children of one container, which is why the
                      // message's parent is checked before them.
                      auto gui = t->guiLayer;
                      return shown(t->errorMsg) && t->errorMsg->parent() == gui.get() &&
                             gui->getChildIndex(t->errorMsg.get()) >
                                 gui->getChildIndex(t->hand_types_dialog.get());
                  }),
        })));
}

// Two tables are played, one left with an empty stack and one with 800 remaining. Just the first
// may report a lost match, and the streak in the server's answer to that report must then be
// shown.
TEST_F(PokerEndTest, AUserWhoLeavesTheTrainingRoomBrokeLosesTheMatchAndItsStreakShows) {
    connect();
    // The answer is set before any table opens, so it is ready when the report arrives; the table
    // shows the streak from this answer, as no streak message is sent in this test.
    server.answer("MobileLoginHandler.sendTrainingMatchResultToStatsServer",
                  pf::Value(pf::Map::make({{"days", 4}})));
    // The stack the user leaves with, and whether that loses the match.
    for (const auto& [stack, loses] : {std::pair{0.0, true}, std::pair{800.0, false}}) {
        SCOPED_TRACE(stack);
        streaksShown.clear();
        // The server keeps the calls of both passes, so each pass compares with its own starting
        // count: the first goes from 0 to 1, the second stays at 1.
        const size_t before = trainingResults();
        auto t = openTraining();
        ASSERT_TRUE(t);
        auto s = pokerSession();
        // The new stack is given time to reach the table before the user's hand is hidden, since
        // the result depends on what the user holds at the moment of leaving.
        ASSERT_TRUE(s.run(join(join(fillWithBots(*t), seat({"A", "C", "E", "G"})),
                               {
                                   send("updatePlayerCash", {"A", stack}),
                                   wait(1000),
                                   send("hideHand", {"A"}),
                                   wait(1500),
                               })));
        EXPECT_EQ(trainingResults(), before + (loses ? 1 : 0));
        if (loses) {
            // The newest call is the one this pass made; the checks read the result, the room and
            // the game from its arguments by position.
            const auto sent =
                server.callsOf("MobileLoginHandler.sendTrainingMatchResultToStatsServer").back();
            EXPECT_EQ(sent.args[1].toText(), "DEFEAT");
            EXPECT_EQ(sent.args[3].toText(), "TREINO");
            EXPECT_EQ(sent.args[4].toText(), "POKERTEXAS");
            // The server's answer carries the streak, shown between the table's animations.
            ASSERT_EQ(streaksShown.size(), 1u);
            EXPECT_EQ(streaksShown[0].map()->get("days").toInt(), 4);
        } else {
            // The list was cleared at the start of the pass, so the streak of the first table
            // cannot show up here.
            EXPECT_TRUE(streaksShown.empty());
        }
        t->close(false);
        ml.advance(500);
    }
}

// The server ends the match by time while the user's turn is running. The turn bar must stop at
// once, and the endMatch that follows, although it lists hands, hand names and a winner, must not
// start the showdown animations.
TEST_F(PokerEndTest, AMatchEndedByTheClockEndsWithoutAShowdown) {
    connect();
    auto t = openPoker("POKERTEXAS");
    ASSERT_TRUE(t);
    const std::vector<std::string> seats = {"A", "C", "E", "G"};
    // Cards and names are sent for two seats on purpose: with empty maps the check that no hand is
    // named would prove nothing.
    auto hands = mapOf({{"A", codes({"c01", "e13"})}, {"C", codes({"p01", "o13"})}});
    auto s = pokerSession();
    // The bar is given 20000 and is stopped after about 1000, so a missing tween in the second
    // check comes from the server's message and not from the bar running out.
    ASSERT_TRUE(s.run(join(join(seat(seats), deal(seats)),
                           {
                               send("setCurrentPlayer", {"A"}),
                               send("showPokerPlayTime", {20000, "A"}),
                               wait(1000),
                               check("the user's turn bar runs", [&] { return t->playTimeTween != nullptr; }),
                               send("setGameEndedByTime", {true}),
                               check("the bar stops", [&] { return t->playTimeTween == nullptr; }),
                               send("endMatch", {400, hands, mapOf({{"A", "straight"}, {"C", "one pair"}}),
                                                 codes({"c01", "e13"}), codes({}), codes({"A"})}),
                               wait(1000),
                               check("no showdown: no hand named, no pot paid",
                                     [&] {
                                         // The winner's label and the other seat's label are
                                         // separate clips, so both are looked at, along with the
                                         // flag that marks a showdown in progress.
                                         return !t->showdownCalled &&
                                                !shown(t->seatText("win_gamet_", "A")) &&
                                                !shown(t->seatText("show_gamet_", "C"));
                                     }),
                               wait(2000),
                               expect("removeNoCash", pf::List{}),
                               expect("onEndMatch"),
                           })));
    // The mark stays set after the match has been closed with onEndMatch.
    EXPECT_TRUE(t->turns().isGameEndedByTime());
}

}  // namespace
