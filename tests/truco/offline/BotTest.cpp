/*
 * Puts the bot in prepared positions and checks what it chooses. A test starts a match, deals
 * fixed hands and a vira, sets the turn, the score or earlier plays on the shared game, then asks
 * a TrucoBot for a decision or for one of the judgements behind it. A decision is only returned,
 * never applied, so a test makes the moves itself through the game. The last two tests instead let
 * the match's own timers run and watch the table for the bot's moves.
 */
#include <cmath>
#include <stdexcept>

#include "TrucoFixtures.h"
#include "truco/offline/TrucoBotOptions.h"
#include "truco/offline/Util.h"

using namespace zt;
using namespace zt::test;

namespace {

using Kind = TrucoBotAction::Kind;

class TrucoBotTest : public TrucoTest {
  protected:
    // Sets up the draws first, since the bot's constructor is handed them; passing tells whether
    // chance draws are to succeed. Call it after startMatch, because the bot is built on the
    // current game, seat and player count.
    TrucoBot bot(int idx, int level, bool passing = true) {
        util = drawsThat(passing, passing ? 6 : 3);
        return TrucoBot(*game, seat(idx), level, game->totalPlayers, util);
    }
    Util util;
};

TEST_F(TrucoBotTest, OptionsByLevel) {
    struct Case {
        int level;
        double special, bet, raise, accept;
        int envido, real, falta, contra, resto, acceptEnvido;
    };
    // The thresholds mostly rise with the level, but the last column does not: accepting an envido
    // asks 20, then 28, then 24. The chances checked further down are the same at the three
    // levels.
    for (const Case& c :
         {Case{1, 3, 4, 5, 4, 20, 22, 28, 28, 30, 20}, Case{2, 6, 7, 8, 6, 26, 28, 30, 30, 32, 28},
          Case{3, 10, 9, 10, 8, 28, 30, 32, 32, 35, 24}}) {
        const TrucoBotOptions o(c.level);
        EXPECT_EQ(o.minChanceToAcceptSpecialHand, c.special);
        EXPECT_EQ(o.minChanceToBet, c.bet);
        EXPECT_EQ(o.minChanceToRaise, c.raise);
        EXPECT_EQ(o.minChanceToAccept, c.accept);
        EXPECT_EQ(o.minPointsToPlayEnvido, c.envido);
        EXPECT_EQ(o.minPointsToPlayRealEnvido, c.real);
        EXPECT_EQ(o.minPointsToPlayFaltaEnvido, c.falta);
        EXPECT_EQ(o.minPointsToPlayContraFlor, c.contra);
        EXPECT_EQ(o.minPointsToPlayContraFlorResto, c.resto);
        EXPECT_EQ(o.minPointsToAcceptEnvido, c.acceptEnvido);
        EXPECT_EQ(o.betChance, 0.8);
        EXPECT_EQ(o.raiseChance, 0.7);
        EXPECT_EQ(o.hideChance, 0.7);
        EXPECT_EQ(o.killerStartChance, 0.5);
        EXPECT_EQ(o.faltaEnvidoChance, 0.9);
        EXPECT_EQ(o.forceUpIfLosingThreshold, 5);
        EXPECT_EQ(o.forceUpIfWinningThreshold, 3);
    }
    EXPECT_THROW(TrucoBotOptions(4), std::invalid_argument);
}

TEST_F(TrucoBotTest, HandPowerAndTheLevelsBetThreshold) {
    startMatch("TRUCOMANO");
    // Vira 7d: the queens are the manilhas.
    deal({{"4h", "5h", "6h"}, {"Qc", "Qh", "4d"}}, "7d");
    auto b = bot(1, 1);
    b.collectData();
    EXPECT_DOUBLE_EQ(b.handPower(), 12);
    deal({{"4h", "5h", "6h"}, {"3s", "Ks", "4c"}}, "7d");
    game->currentSlot = 1;
    // The same bot meets a new deal, so its data is collected again before the power is read.
    b.collectData();
    EXPECT_NEAR(b.handPower(), 54.0 / 13, 1e-9);
    TrucoBotAction a;
    EXPECT_TRUE(b.thinkAboutBet(a));
    // 54 / 13 is about 4.15, which clears the betting threshold of 4 at level 1 but not the 7 of
    // level 2.
    EXPECT_EQ(a.code, TrucoGame::RAISE);  // above 4 at level 1
    auto medium = bot(1, 2);
    medium.collectData();
    a = {};
    EXPECT_FALSE(medium.thinkAboutBet(a));  // not above 7 at level 2
    // After a won round only the best card counts.
    game->roundWinner = {1};
    // The 9 is the value of 3s alone, the best card here because the vira 7d makes only the queens
    // manilhas.
    b.collectData();
    EXPECT_DOUBLE_EQ(b.handPower(), 9);
}

TEST_F(TrucoBotTest, ASureWinCallsAndRaisesWithoutADraw) {
    startMatch("TRUCOMANO");
    deal({{"4h", "5h", "6h"}, {"Qc", "Qh", "4d"}}, "7d");
    game->currentSlot = 1;
    // The draws are set not to pass, so the raises below come from the cards: Qc and Qh are the
    // two highest manilhas.
    auto b = bot(1, 1, false);
    EXPECT_EQ(b.decide().code, TrucoGame::RAISE);
    EXPECT_TRUE(b.sureWin);
    // The bot's raise above was not played, so no bet is pending and seat 0 can still make the
    // first call.
    game->currentSlot = 0;
    ASSERT_TRUE(game->playBet(seat(0), TrucoGame::RAISE).isDone());
    const auto answer = b.decide();
    EXPECT_EQ(answer.kind, Kind::Bet);
    EXPECT_EQ(answer.code, TrucoGame::RAISE);
}

TEST_F(TrucoBotTest, LastToPlayOnATiedFirstRoundKeepsTheZap) {
    startMatch("TRUCO");
    deal({{"3d", "4h", "5d"}, {"3h", "4c", "5c"}, {"4s", "5s", "6d"}, {"Qc", "5h", "6s"}}, "7d");
    game->currentSlot = 0;
    ASSERT_TRUE(play(0, "3d").isDone());
    ASSERT_TRUE(play(1, "3h").isDone());
    ASSERT_TRUE(play(2, "4s").isDone());
    auto b = bot(3, 3);
    // 3d and 3h tie, as suits do not rank plain cards. Seat 3 closes the round with 5h, its lowest
    // card, and holds back Qc, the highest manilha.
    const auto a = b.decide();
    EXPECT_TRUE(b.roundIsTied && b.lastToPlay && b.firstRound);
    EXPECT_EQ(a.kind, Kind::Card);
    EXPECT_EQ(a.card->id, "5h");
}

TEST_F(TrucoBotTest, LosingWithBeatersLastToPlayTakesTheLowestBeater) {
    startMatch("TRUCO");
    deal({{"6s", "4d", "5d"}, {"4h", "4c", "5c"}, {"4s", "5s", "6d"}, {"3s", "2d", "7h"}}, "Kd");
    game->botNoBet = true;  // the card choice alone
    game->currentSlot = 0;
    ASSERT_TRUE(play(0, "6s").isDone());
    ASSERT_TRUE(play(1, "4h").isDone());
    ASSERT_TRUE(play(2, "4s").isDone());
    // The choice must not depend on the draws. The 6s of seat 0 leads for the other team and 7h,
    // 2d and 3s all beat it, so 7h is the cheapest winner.
    for (bool passing : {true, false}) {
        auto b = bot(3, 1, passing);
        const auto a = b.decide();
        EXPECT_TRUE(b.weAreLosingTheRound);
        ASSERT_EQ(a.kind, Kind::Card);
        EXPECT_EQ(a.card->id, "7h");
    }
}

TEST_F(TrucoBotTest, FaceDownOnlyWhereTheVariantAllows) {
    for (const char* type : {"TRUCO", "TRUCOESPANHOL"}) {
        startMatch(type);
        deal({{"4d", "5d", "6d"}, {"4h", "4c", "5c"}, {"3s", "5s", "6c"}, {"Ks", "Kd", "Kh"}},
             std::string(type) == "TRUCO" ? "7c" : "");
        // Stands for a first round already won by team 0, which puts this play in the second
        // round.
        game->roundWinner = {0};
        game->slotsToPlay = 4;
        game->currentSlot = 0;
        ASSERT_TRUE(play(0, "4d").isDone());
        ASSERT_TRUE(play(1, "4h").isDone());
        ASSERT_TRUE(play(2, "3s").isDone());
        // EAST's team is losing with no beater: the weakest card goes, face down where it may.
        auto b = bot(3, 1);
        // The 3s of seat 2 leads and no king beats it. The three kings rank equal, so the test
        // checks only which side is up, not the card's id.
        const auto a = b.decide();
        ASSERT_EQ(a.kind, Kind::Card) << type;
        EXPECT_EQ(a.faceDown, std::string(type) == "TRUCO") << type;
    }
}

TEST_F(TrucoBotTest, TwoSeatsAHiddenCardIsAnsweredWithTheWeakest) {
    startMatch("TRUCOMANO");
    deal({{"4d", "5d", "6d"}, {"3s", "2s", "Ks"}}, "7d");
    game->roundWinner = {0};
    game->currentSlot = 0;
    ASSERT_TRUE(play(0, "4d", true).isDone());
    auto b = bot(1, 2);
    // A hidden card cannot win the round, so even the weakest card, Ks below 2s and 3s, takes it
    // when played face up.
    const auto a = b.decide();
    ASSERT_EQ(a.kind, Kind::Card);
    EXPECT_EQ(a.card->id, "Ks");
    EXPECT_FALSE(a.faceDown);
}

TEST_F(TrucoBotTest, TheRefusalRuleWeighsWhatARefusalGivesAway) {
    // Truco: refusing hands over the hand's value.
    for (int opponents : {23, 20}) {
        startMatch("TRUCOESPANHOL");
        deal({{"7d", "6d", "3s"}, {"4d", "5s", "6h"}, {"Qd", "Js", "Qh"}, {"4c", "5c", "Kh"}});
        game->scores = {opponents, 0};
        game->currentSlot = 0;
        ASSERT_TRUE(game->playBet(seat(0), TrucoGame::RAISE).isDone());
        auto b = bot(1, 2, false);
        b.collectData();
        // Only the score differs between the two runs. A refusal at the starting value gives one
        // point, lifting 23 to 24 but 20 only to 21, so the weak hand is accepted in the first
        // case alone.
        EXPECT_EQ(b.thinkAboutBetAnswer(), opponents == 23 ? TrucoGame::ACCEPT : TrucoGame::RUN);
    }
    // Envido: weighed with the hand's value too, not with the envido points a refusal gives away.
    for (int opponents : {23, 22}) {
        startMatch("TRUCOESPANHOL");
        deal({{"7d", "6d", "3s"}, {"4d", "5s", "6h"}, {"Qd", "Js", "Qh"}, {"4c", "5c", "Kh"}});
        game->scores = {opponents, 0};
        game->currentSlot = 1;
        ASSERT_TRUE(game->playEnvido(seat(1), TrucoGame::ENVIDO).isDone());
        ASSERT_TRUE(game->playEnvido(seat(0), TrucoGame::REAL_ENVIDO).isDone());
        // Seat 0 and its partner seat 2 both reply before seat 1 is asked about the real envido.
        ASSERT_TRUE(game->playEnvido(seat(2), TrucoGame::ACCEPT).isDone());
        auto b = bot(1, 2, false);
        b.collectData();
        EXPECT_EQ(b.thinkAboutEnvidoAnswer(), opponents == 23 ? TrucoGame::ACCEPT : TrucoGame::RUN);
    }
}

TEST_F(TrucoBotTest, EnvidoCallsAndAnswers) {
    startMatch("TRUCOESPANHOL");
    // Thirty-three: a plain envido, and every envido accepted.
    deal({{"4d", "5d", "Kh"}, {"7s", "6s", "4c"}, {"Qd", "Js", "Qh"}, {"4h", "5c", "Kd"}});
    // Envido points are 20 plus the two cards of one suit: 7s and 6s give 20 + 7 + 6 = 33.
    game->currentSlot = 1;
    auto b = bot(1, 1);
    auto a = b.decide();
    EXPECT_EQ(a.kind, Kind::Envido);
    EXPECT_EQ(a.code, TrucoGame::ENVIDO);
    game->currentSlot = 0;
    ASSERT_TRUE(game->playEnvido(seat(0), TrucoGame::FALTA_ENVIDO).isDone());
    EXPECT_EQ(b.decide().code, TrucoGame::ACCEPT);
    // Level 1 raises to real envido only above 22.
    for (const auto& [hand, answer] :
         {std::make_pair(std::vector<std::string>{"As", "2s", "Kd"}, TrucoGame::REAL_ENVIDO),
          std::make_pair(std::vector<std::string>{"2s", "Ks", "4d"}, TrucoGame::RUN)}) {
        startMatch("TRUCOESPANHOL");
        // As and 2s make 20 + 1 + 2 = 23, above the limit of 22. In the other hand the king counts
        // zero, so 2s and Ks make exactly 22, which is not enough to raise.
        deal({{"4h", "5h", "6c"}, hand, {"Qd", "Js", "Qh"}, {"7h", "5c", "Kc"}});
        game->currentSlot = 0;
        ASSERT_TRUE(game->playEnvido(seat(0), TrucoGame::ENVIDO).isDone());
        auto low = bot(1, 1);
        EXPECT_EQ(low.decide().code, answer) << hand[0] << hand[1];
    }
}

TEST_F(TrucoBotTest, AFlorIsSungFirstAndWithoutOneEveryFlorIsRefused) {
    startMatch("TRUCOESPANHOL");
    deal({{"4d", "5d", "Kc"}, {"7h", "6h", "5h"}, {"Qd", "Js", "Qs"}, {"4h", "5c", "Kd"}});
    game->currentSlot = 0;
    ASSERT_TRUE(game->playEnvido(seat(0), TrucoGame::ENVIDO).isDone());
    auto b = bot(1, 1);
    // Seat 1 owes an answer to the envido, yet its three hearts are a flor and that comes out
    // first.
    auto a = b.decide();
    EXPECT_EQ(a.kind, Kind::Flor);
    EXPECT_EQ(a.code, TrucoGame::FLOR);
    ASSERT_TRUE(game->playFlor(seat(1), TrucoGame::FLOR).isDone());
    auto none = bot(0, 3);
    EXPECT_EQ(none.decide().code, TrucoGame::RUN);
}

TEST_F(TrucoBotTest, ThePartnerLeavesTheHandOfElevenToTheUser) {
    for (bool sure : {false, true}) {
        startMatch("TRUCO");
        deal({{"4d", "5d", "6d"},
              {"4h", "4c", "5c"},
              sure ? std::vector<std::string>{"Qc", "Qh", "3s"} : std::vector<std::string>{"3c", "2h", "Qs"},
              {"Ks", "Kd", "Kh"}},
             "7d");
        game->scores = {11, 5};
        // The pending question of the hand of eleven is set by hand: both seats of team 0 must
        // answer, and team 1 stands as the last caller.
        game->slotsToAnswer = {seat(0), seat(2)};
        game->lastBetTeam = 1;
        auto partner = bot(2, 3);
        // The strongest answer of a team counts, so the partner's RUN still lets seat 0 accept.
        // Even 3c, 2h and the manilha Qs are not enough for the partner to accept; Qc and Qh are.
        EXPECT_EQ(partner.decide().code, sure ? TrucoGame::ACCEPT : TrucoGame::RUN);
    }
}

TEST_F(TrucoBotTest, ThinkingTimes) {
    startMatch("TRUCOMANO");
    auto b = bot(1, 1);
    // The delay varies from call to call, so many samples are held against the range.
    for (int i = 0; i < 200; ++i) {
        const int quiet = b.thinkDelay();
        EXPECT_GE(quiet, 500);
        EXPECT_LE(quiet, 1999);
    }
    game->currentSlot = 0;
    ASSERT_TRUE(game->playBet(seat(0), TrucoGame::RAISE).isDone());
    // With an answer owed to seat 0's raise the bot takes longer, and the two ranges do not
    // overlap.
    for (int i = 0; i < 200; ++i) {
        const int asked = b.thinkDelay();
        EXPECT_GE(asked, 2000);
        EXPECT_LE(asked, 4999);
    }
}

TEST_F(TrucoBotTest, AStaleDecisionStillDrawsAndItsMoveIsRefused) {
    // The bot thinks for its seat; meanwhile the turn has gone to the user.
    startWithTheBotToPlay("TRUCOMANO");
    game->currentSlot = 0;
    table->clear();
    // A copy of the generator's state, to show later that the bot drew numbers.
    const Util before = game->util();
    // A quiet think lasts at most 1999 ms, so the pending timer has fired by now.
    run(2000);
    EXPECT_TRUE(game->util().m_w != before.m_w || game->util().m_z != before.m_z);
    run(3000);
    EXPECT_EQ(table->count("playPiece") + table->count("trucoCalled"), 0u);
    EXPECT_EQ(game->currentSlot, 0);
}

TEST_F(TrucoBotTest, BotsPlayTheirSeatsOnTheirOwnTime) {
    // Left alone, a two-seat match runs on its bots' timers and the user's turn stops it.
    startWithTheBotToPlay("TRUCOMANO");
    table->clear();
    // One millisecond short of the shortest think, 500 ms, so nothing may have happened yet.
    run(499);
    EXPECT_EQ(table->count("playPiece") + table->count("trucoCalled"), 0u);
    run(5000);
    // The bot may open with a card or with a call, so the two are counted together.
    EXPECT_GE(table->count("playPiece") + table->count("trucoCalled"), 1u);
}

}  // namespace
