#include <stdexcept>

#include "TrucoFixtures.h"

using namespace zt;
using namespace zt::test;

namespace {

using Names = std::vector<std::string>;

class TrucoBetsTest : public TrucoTest {
  protected:
    TrucoRuling bet(int idx, int level) { return game->playBet(seat(idx), level); }
    /// The current seat is set to idx, which calls; the other team answers with the codes given.
    void callAndAnswer(int caller, std::vector<int> answers) {
        game->currentSlot = caller;
        ASSERT_TRUE(bet(caller, TrucoGame::RAISE).isDone());
        const int n = game->totalPlayers;
        for (int i = 0, k = 0; i < n && k < static_cast<int>(answers.size()); ++i)
            if (seat(i)->team != seat(caller)->team) {
                ASSERT_TRUE(bet(i, answers[static_cast<size_t>(k++)]).isDone());
            }
    }
    /// The hand is scored and the next one dealt and started.
    void nextHand() {
        run(TrucoGame::HAND_SCORING_DELAY_MS);
        game->onReadyToPlay();
    }
    /// Ends the hand with a call of the seat that the other team runs from.
    void winHandByRun(int caller) {
        callAndAnswer(caller, {TrucoGame::RUN, TrucoGame::RUN});
        nextHand();
    }
};

TEST_F(TrucoBetsTest, LaddersByVariant) {
    struct Case {
        const char* type;
        std::vector<int> ladder;
    };
    for (const Case& c : {Case{"TRUCO", {1, 3, 6, 9, 12}}, Case{"TRUCOMINEIRO", {2, 4, 6, 10, 12}},
                          Case{"TRUCOESPANHOL", {1, 2, 3, 4}}}) {
        game = make(c.type);
        for (size_t i = 0; i + 1 < c.ladder.size(); ++i)
            EXPECT_EQ(game->nextBet(c.ladder[i]), c.ladder[i + 1]);
        EXPECT_THROW(game->nextBet(c.ladder.back()), std::invalid_argument);
        EXPECT_EQ(game->startingBet(), c.ladder.front());
    }
    game = make("TRUCOESPANHOL");
    try {
        game->nextBet(7);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid truco level: 7");
    }
}

TEST_F(TrucoBetsTest, ACallAndItsAnswersOnTheTable) {
    startMatch("TRUCOMANO");
    table->clear();
    callAndAnswer(1, {TrucoGame::ACCEPT});
    EXPECT_EQ(table->names({"trucoCalled", "trucoAnswered", "trucoAcceptAnim", "trucoAccepted"}),
              (Names{"trucoCalled", "trucoAnswered", "trucoAcceptAnim", "trucoAccepted"}));
    EXPECT_EQ(table->last("trucoCalled").text(), "trucoCalled(3,true,bot-robot1)");
    EXPECT_EQ(table->last("trucoAnswered").text(), "trucoAnswered(ACCEPT,tester)");
    EXPECT_EQ(table->last("trucoAcceptAnim").text(), "trucoAcceptAnim(false)");
    EXPECT_EQ(table->last("trucoAccepted").text(), "trucoAccepted(3,false)");
    EXPECT_EQ(game->currentBet, 3);
    EXPECT_EQ(game->trucoCaller, "bot-robot1");
    // The user's side raises the next call: six accepted, then nine.
    game->currentSlot = 0;
    table->clear();
    ASSERT_TRUE(bet(0, TrucoGame::RAISE).isDone());
    ASSERT_TRUE(bet(1, TrucoGame::RAISE).isDone());
    EXPECT_EQ(table->names(), (Names{"trucoCalled", "trucoAnswered", "trucoAccepted", "trucoCalled"}));
    EXPECT_EQ(table->calls[2].text(), "trucoAccepted(6,true)");
    EXPECT_EQ(table->calls[3].text(), "trucoCalled(9,true,bot-robot1)");
    // The nine is refused: the user's team scores the six that stood.
    ASSERT_TRUE(bet(0, TrucoGame::RUN).isDone());
    EXPECT_EQ(table->last("trucoRunAnim").text(), "trucoRunAnim(false)");
    EXPECT_EQ(table->last("runawayTruco").text(), "runawayTruco(false)");
    run(TrucoGame::HAND_SCORING_DELAY_MS);
    EXPECT_EQ(game->scores, (std::vector<int>{0, 6}));
}

TEST_F(TrucoBetsTest, FourSeatsTheStrongestAnswerOfTheTeamCounts) {
    startMatch("TRUCO");
    // One accepts, the other runs: accepted.
    callAndAnswer(0, {TrucoGame::ACCEPT, TrucoGame::RUN});
    EXPECT_EQ(game->currentBet, 3);
    EXPECT_FALSE(game->isBetActive());
    // NORTH raises and SOUTH runs after it: raised, and NORTH is the one named.
    table->clear();
    game->currentSlot = 1;
    ASSERT_TRUE(bet(1, TrucoGame::RAISE).isDone());
    EXPECT_EQ(bet(1, TrucoGame::ACCEPT).reason, "WEST not in answer list");
    ASSERT_TRUE(bet(2, TrucoGame::RAISE).isDone());
    EXPECT_TRUE(game->isBetActive());  // SOUTH still to answer
    ASSERT_TRUE(bet(0, TrucoGame::RUN).isDone());
    EXPECT_EQ(table->last("trucoCalled").text(), "trucoCalled(9,false,bot-robot1)");
    EXPECT_EQ(game->currentBet, 6);
    EXPECT_EQ(game->lastBetTeam, 0);
    // Both run: the caller's team scores the value that stood.
    ASSERT_TRUE(bet(1, TrucoGame::RUN).isDone());
    ASSERT_TRUE(bet(3, TrucoGame::RUN).isDone());
    run(TrucoGame::HAND_SCORING_DELAY_MS);
    EXPECT_EQ(game->scores, (std::vector<int>{6, 0}));
}

TEST_F(TrucoBetsTest, WhoMayCallOrRaise) {
    startMatch("TRUCOMANO");
    game->currentSlot = 1;
    EXPECT_EQ(bet(0, TrucoGame::RAISE).reason, "not your turn");
    EXPECT_EQ(bet(1, TrucoGame::ACCEPT).reason, "starting bet without a RAISE");
    ASSERT_TRUE(bet(1, TrucoGame::RAISE).isDone());
    EXPECT_EQ(bet(1, TrucoGame::ACCEPT).reason, "NORTH not in answer list");
    ASSERT_TRUE(bet(0, TrucoGame::ACCEPT).isDone());
    // The team that called may not call again before the others raise.
    EXPECT_EQ(bet(1, TrucoGame::RAISE).reason, "cant bet now");
    EXPECT_FALSE(game->canIRaise(seat(1)));
    EXPECT_TRUE(game->canIRaise(seat(0)));
    // Twelve pending over nine: only accept or run.
    game->currentBet = 9;
    game->currentSlot = 0;
    ASSERT_TRUE(bet(0, TrucoGame::RAISE).isDone());
    EXPECT_EQ(bet(1, TrucoGame::RAISE).reason, "cant raise now");
    ASSERT_TRUE(bet(1, TrucoGame::ACCEPT).isDone());
    EXPECT_EQ(game->currentBet, 12);
    EXPECT_FALSE(game->canIRaise(seat(0)));
    EXPECT_FALSE(game->canIRaise(seat(1)));
}

TEST_F(TrucoBetsTest, MineiroCallsFourAndARefusalGivesTwo) {
    startMatch("TRUCOMINEIROMANO");
    table->clear();
    callAndAnswer(0, {TrucoGame::RUN});
    EXPECT_EQ(table->last("trucoCalled").text(), "trucoCalled(4,false,tester)");
    nextHand();
    EXPECT_EQ(game->scores, (std::vector<int>{2, 0}));
    // After ten is accepted the accepting team may call twelve in its turn.
    game->currentBet = 6;
    game->lastBetTeam = -1;
    callAndAnswer(0, {TrucoGame::ACCEPT});
    EXPECT_EQ(game->currentBet, 10);
    game->currentSlot = 1;
    EXPECT_TRUE(game->canIRaise(seat(1)));
    ASSERT_TRUE(bet(1, TrucoGame::RAISE).isDone());
    EXPECT_EQ(table->last("trucoCalled").text(), "trucoCalled(12,true,bot-robot1)");
}

TEST_F(TrucoBetsTest, ValeCuatroIsTheTopAndTheEngineSaysSo) {
    startMatch("TRUCOESPANHOL");
    callAndAnswer(0, {TrucoGame::ACCEPT, TrucoGame::ACCEPT});  // truco: 2
    callAndAnswer(1, {TrucoGame::ACCEPT, TrucoGame::ACCEPT});  // retruco: 3
    EXPECT_EQ(game->currentBet, 3);
    // Vale cuatro by the team that did not make the last call; no raise while it waits.
    game->currentSlot = 0;
    table->clear();
    EXPECT_EQ(send("onTrucoButtonClicked", {"RAISE"}), pf::Value(true));
    EXPECT_EQ(table->last("trucoCalled").text(), "trucoCalled(4,false,tester)");
    EXPECT_EQ(bet(1, TrucoGame::RAISE).reason, "cant raise now");
    ASSERT_TRUE(bet(1, TrucoGame::ACCEPT).isDone());
    ASSERT_TRUE(bet(3, TrucoGame::ACCEPT).isDone());
    EXPECT_EQ(game->currentBet, 4);
    // At four nobody calls; a press the table should not have offered is refused without a word.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(game->canIRaise(seat(i)));
    table->clear();
    EXPECT_EQ(send("onTrucoButtonClicked", {"RAISE"}), pf::Value(false));
    EXPECT_TRUE(table->names().empty());
    EXPECT_EQ(game->currentBet, 4);
    EXPECT_FALSE(game->isBetActive());
}

TEST_F(TrucoBetsTest, TheHandOfElevenAsksTheTeamAtEleven) {
    startMatch("TRUCO");
    game->scores = {10, 7};
    table->clear();
    callAndAnswer(0, {TrucoGame::RUN, TrucoGame::RUN});
    run(TrucoGame::HAND_SCORING_DELAY_MS);  // 11 : 7, and the next deal is the user's team's hand of eleven
    EXPECT_EQ(game->scores, (std::vector<int>{11, 7}));
    EXPECT_EQ(table->last("elevenHand").text(), "elevenHand(false)");
    EXPECT_EQ(table->names().back(), "elevenHand");  // after the cards and the vira
    EXPECT_TRUE(game->doIHaveToAnswer(seat(0)));
    EXPECT_TRUE(game->doIHaveToAnswer(seat(2)));
    EXPECT_EQ(game->lastBetTeam, 1);
    // No card before the decision, no call by anybody.
    game->onReadyToPlay();
    game->currentSlot = 1;
    EXPECT_EQ(game->playCard(seat(1), seat(1)->hand[0], false).reason, "cant play while betting");
    table->clear();
    ASSERT_TRUE(bet(0, TrucoGame::ACCEPT).isDone());
    ASSERT_TRUE(bet(2, TrucoGame::RUN).isDone());
    EXPECT_EQ(table->names({"trucoAcceptAnim", "elevenHandAccepted", "trucoAccepted"}),
              (Names{"trucoAcceptAnim", "elevenHandAccepted"}));
    EXPECT_EQ(table->last("elevenHandAccepted").text(), "elevenHandAccepted(false)");
    EXPECT_EQ(game->currentBet, 3);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(game->canIRaise(seat(i))) << i;
    EXPECT_EQ(bet(1, TrucoGame::RAISE).reason, "cant bet now");
}

TEST_F(TrucoBetsTest, RunningFromTheHandOfElevenGivesTheStartingValue) {
    struct Case {
        const char* type;
        std::vector<int> before;  // a won run then brings team 0 to its special score
        std::vector<int> after;
    };
    for (const Case& c : {Case{"TRUCOMANO", {10, 7}, {11, 8}}, Case{"TRUCOMINEIROMANO", {8, 3}, {10, 5}}}) {
        startMatch(c.type);
        game->scores = c.before;
        winHandByRun(0);
        ASSERT_TRUE(game->isSpecialHand(0)) << c.type;
        ASSERT_TRUE(game->doIHaveToAnswer(seat(0))) << c.type;
        ASSERT_TRUE(bet(0, TrucoGame::RUN).isDone());
        run(TrucoGame::HAND_SCORING_DELAY_MS);
        EXPECT_EQ(game->scores, c.after) << c.type;
    }
}

TEST_F(TrucoBetsTest, TheIronHandPlaysBlindAtTheStartingValue) {
    startMatch("TRUCO");
    game->scores = {11, 10};
    game->currentSlot = 1;
    game->lastBetTeam = -1;
    game->slotsToAnswer.clear();
    callAndAnswer(1, {TrucoGame::RUN, TrucoGame::RUN});
    table->clear();
    nextHand();
    ASSERT_EQ(game->scores, (std::vector<int>{11, 11}));
    EXPECT_TRUE(game->isIronHand());
    EXPECT_EQ(table->count("elevenHand"), 0u);
    EXPECT_FALSE(game->isBetActive());
    EXPECT_EQ(game->currentBet, 1);
    const int cur = game->currentSlot;
    EXPECT_EQ(bet(cur, TrucoGame::RAISE).reason, "iron hand");
    EXPECT_FALSE(game->canHide());
    game->roundWinner = {0};
    EXPECT_EQ(game->playCard(seat(cur), seat(cur)->hand[0], true).reason,
              "iron hand cant play flipped cards");
}

TEST_F(TrucoBetsTest, SpecialHandsByVariantAndScore) {
    struct Case {
        const char* type;
        std::vector<int> scores;
        bool team0, team1;
    };
    for (const Case& c :
         {Case{"TRUCO", {11, 7}, true, false}, Case{"TRUCO", {11, 11}, true, true},
          Case{"TRUCOMINEIRO", {10, 10}, true, true}, Case{"TRUCOMINEIRO", {11, 9}, false, false},
          Case{"TRUCOESPANHOL", {11, 23}, false, false}}) {
        game = make(c.type);
        game->scores = c.scores;
        EXPECT_EQ(game->isSpecialHand(0), c.team0) << c.type;
        EXPECT_EQ(game->isSpecialHand(1), c.team1) << c.type;
        EXPECT_EQ(game->isIronHand(), c.team0 && c.team1) << c.type;
    }
}

}  // namespace
