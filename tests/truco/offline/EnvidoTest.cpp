#include <map>
#include <set>

#include "TrucoFixtures.h"

using namespace zt;
using namespace zt::test;

namespace {

using Names = std::vector<std::string>;
constexpr int RUN = TrucoGame::RUN;
constexpr int ACCEPT = TrucoGame::ACCEPT;
constexpr int ENVIDO = TrucoGame::ENVIDO;
constexpr int REAL = TrucoGame::REAL_ENVIDO;
constexpr int FALTA = TrucoGame::FALTA_ENVIDO;
constexpr int FLOR = TrucoGame::FLOR;
constexpr int CONTRA = TrucoGame::CONTRA_FLOR;
constexpr int RESTO = TrucoGame::CONTRA_FLOR_RESTO;

class TrucoEnvidoTest : public TrucoTest {
  protected:
    void SetUp() override {
        TrucoTest::SetUp();
        startMatch("TRUCOESPANHOL");
        game->currentSlot = 0;
    }
    TrucoRuling envido(int idx, int code) { return game->playEnvido(seat(idx), code); }
    TrucoRuling flor(int idx, int code) { return game->playFlor(seat(idx), code); }
    /// SOUTH opens with the first call, each answering team raises to the next in turn
    /// and the last is answered; the partners of the raisers (without a flor in a flor
    /// contest) run, or accept an envido. Gives the team of the latest call.
    int contest(bool isFlor, const std::vector<int>& calls, int answer) {
        const auto call = [&](int idx, int code) { return isFlor ? flor(idx, code) : envido(idx, code); };
        int caller = 0;
        EXPECT_TRUE(call(0, calls[0]).isDone());
        for (size_t i = 1; i < calls.size(); ++i) {
            const int a = caller == 0 ? 1 : 0;
            EXPECT_TRUE(call(a, calls[i]).isDone()) << i;
            EXPECT_TRUE(call(a + 2, isFlor ? RUN : ACCEPT).isDone());
            caller = a;
        }
        const int a = caller == 0 ? 1 : 0;
        EXPECT_TRUE(call(a, answer).isDone());
        EXPECT_TRUE(call(a + 2, isFlor ? RUN : answer).isDone());
        return seat(caller)->team;
    }
};

TEST_F(TrucoEnvidoTest, HandValues) {
    struct Case {
        std::vector<std::string> hand;
        int envido, flor;
    };
    const Case cases[] = {
        {{"7d", "6d", "3s"}, 33, 0},  {{"5h", "Kh", "3s"}, 25, 0},  {{"Ad", "2s", "3h"}, 3, 0},
        {{"Kd", "Qs", "Jh"}, 0, 0},   {{"7c", "6c", "5c"}, 33, 38}, {{"Kc", "Qc", "Jc"}, 20, 20},
        {{"Ad", "6d", "3d"}, 29, 30}, {{"7s", "5s", "Qh"}, 32, 0},
    };
    for (const auto& c : cases) {
        deal({c.hand, {"4h", "4s", "4d"}, {"Jd", "Js", "6h"}, {"Ah", "2h", "3c"}});
        EXPECT_EQ(game->calculateEnvidoHand(seat(0)), c.envido) << c.hand[0] << c.hand[1] << c.hand[2];
        EXPECT_EQ(game->calculateFlorHand(seat(0)), c.flor) << c.hand[0] << c.hand[1] << c.hand[2];
    }
    // A card face up on the table still counts in the first round.
    deal({{"7d", "6d", "3s"}, {"4h", "4s", "4d"}, {"5d", "5s", "6h"}, {"Ah", "2h", "3c"}});
    ASSERT_TRUE(play(0, "7d").isDone());
    EXPECT_EQ(game->calculateEnvidoHand(seat(0)), 33);
}

TEST_F(TrucoEnvidoTest, SettlementsByCallHistory) {
    struct Case {
        std::vector<int> calls;  // opening first, then raises of alternate teams
        int answer;
        int points;
    };
    // Team 0 holds the better envido (33 against 27) and the better flor (38 against 33).
    const Case cases[] = {
        {{ENVIDO}, ACCEPT, 2},
        {{ENVIDO}, RUN, 1},
        {{REAL}, ACCEPT, 3},
        {{REAL}, RUN, 1},
        {{FALTA}, ACCEPT, 24},
        {{FALTA}, RUN, 1},
        {{ENVIDO, REAL}, ACCEPT, 5},
        {{ENVIDO, REAL}, RUN, 2},
        {{ENVIDO, FALTA}, RUN, 2},
        {{REAL, FALTA}, RUN, 3},
        {{ENVIDO, REAL, FALTA}, RUN, 5},
        {{FLOR}, RUN, 3},
        {{FLOR}, ACCEPT, 3},
        {{FLOR, CONTRA}, ACCEPT, 9},
        {{FLOR, CONTRA}, RUN, 3},
        {{FLOR, RESTO}, ACCEPT, 24},
        {{FLOR, CONTRA, RESTO}, RUN, 9},
        {{FLOR, CONTRA, CONTRA}, ACCEPT, 15},
    };
    for (const auto& c : cases) {
        const bool isFlor = c.calls[0] == FLOR;
        startMatch("TRUCOESPANHOL");
        if (isFlor)
            deal({{"7c", "6c", "5c"}, {"7h", "6h", "Qh"}, {"Ad", "2s", "3h"}, {"4d", "4s", "Kd"}});
        else
            deal({{"7d", "6d", "3s"}, {"4h", "4s", "Kd"}, {"5d", "Qs", "6h"}, {"Ah", "7c", "Qc"}});
        game->currentSlot = 0;
        const int latest = contest(isFlor, c.calls, c.answer);
        const int winner = c.answer == RUN ? latest : 0;
        EXPECT_EQ(game->scores[static_cast<size_t>(winner)], c.points)
            << c.calls.size() << " calls from " << c.calls[0] << ", answer " << c.answer;
        EXPECT_TRUE(game->envidoAlreadyPlayed);
        EXPECT_FALSE(game->isEnvidoActive() || game->isFlorActive());
    }
    // A contra flor may answer a contra flor again and again: every one counts.
    startMatch("TRUCOESPANHOL");
    deal({{"7c", "6c", "5c"}, {"7h", "6h", "Qh"}, {"Ad", "2s", "3h"}, {"4d", "4s", "Kd"}});
    ASSERT_TRUE(flor(0, FLOR).isDone());
    ASSERT_TRUE(flor(1, CONTRA).isDone());
    ASSERT_TRUE(flor(3, RUN).isDone());
    ASSERT_TRUE(flor(0, CONTRA).isDone());
    ASSERT_TRUE(flor(2, RUN).isDone());
    EXPECT_TRUE(game->canIRaiseFlor(seat(1)));
    ASSERT_TRUE(flor(1, CONTRA).isDone());
    ASSERT_TRUE(flor(3, RUN).isDone());
    EXPECT_EQ(game->florMaxAnswered, (std::vector<int>{FLOR, CONTRA, CONTRA, CONTRA}));
    EXPECT_EQ(envido(1, ENVIDO).kind, TrucoRuling::Kind::Ignored);
}

TEST_F(TrucoEnvidoTest, AnAcceptedEnvidoOnTheTable) {
    deal({{"7d", "6d", "3s"}, {"4h", "4s", "Kd"}, {"5d", "Qs", "6h"}, {"Ah", "7c", "Qc"}});
    table->clear();
    EXPECT_EQ(send("onEnvidoButtonClickedMobile", {ENVIDO}), pf::Value(true));
    EXPECT_EQ(table->last("envidoCalled").text(), "envidoCalled(4,false,tester,33)");
    ASSERT_TRUE(envido(1, ACCEPT).isDone());
    EXPECT_EQ(game->scores, (std::vector<int>{0, 0}));  // the second answer settles
    ASSERT_TRUE(envido(3, RUN).isDone());
    EXPECT_EQ(table->names({"envidoOrFlorAnswered", "updateScore", "acceptEnvidoOrFlor"}),
              (Names{"envidoOrFlorAnswered", "envidoOrFlorAnswered", "updateScore", "acceptEnvidoOrFlor"}));
    EXPECT_EQ(table->texts("envidoOrFlorAnswered"),
              (Names{"envidoOrFlorAnswered(ACCEPT,bot-robot0)", "envidoOrFlorAnswered(RUNAWAY,bot-robot2)"}));
    const auto accepted = table->last("acceptEnvidoOrFlor");
    EXPECT_EQ(accepted.args.at(1), pf::Value(0));
    EXPECT_EQ(accepted.args.at(2), pf::Value(ENVIDO));
    EXPECT_EQ(accepted.args.at(3), pf::Value(true));
    EXPECT_EQ(accepted.args.at(4), pf::Value(2));
    const auto map = accepted.args.at(0).map();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->get("SOUTH").map()->get("score"), pf::Value(33));
    EXPECT_EQ(map->get("EAST").map()->get("team"), pf::Value(1));
    EXPECT_EQ(game->scores, (std::vector<int>{2, 0}));
    // Play goes on 8 s later; meanwhile and after it nothing more is played in this hand.
    EXPECT_EQ(envido(0, ENVIDO).reason, "Can't play envido");
    EXPECT_EQ(flor(0, FLOR).reason, "Can't play flor");
}

TEST_F(TrucoEnvidoTest, FourSeatAnswersAndTheirCaller) {
    deal({{"7d", "6d", "3s"}, {"4h", "4s", "Kd"}, {"5d", "Qs", "6h"}, {"Ah", "7c", "Qc"}});
    ASSERT_TRUE(envido(0, ENVIDO).isDone());
    // WEST raises to real envido and EAST accepts after it: WEST's call stands.
    ASSERT_TRUE(envido(1, REAL).isDone());
    ASSERT_TRUE(envido(3, ACCEPT).isDone());
    EXPECT_EQ(game->envidoCaller, "bot-robot0");
    EXPECT_EQ(game->currentEnvido, REAL);
    EXPECT_EQ(game->lastEnvidoTeam, 1);
    EXPECT_TRUE(game->doIHaveToAnswerEnvido(seat(0)));
    EXPECT_TRUE(game->doIHaveToAnswerEnvido(seat(2)));
    // An answer from a seat that is not asked is ignored.
    EXPECT_EQ(envido(1, ACCEPT).kind, TrucoRuling::Kind::Ignored);
    ASSERT_TRUE(envido(0, ACCEPT).isDone());
    ASSERT_TRUE(envido(2, ACCEPT).isDone());
    EXPECT_EQ(game->scores, (std::vector<int>{5, 0}));  // SOUTH's 33 against EAST's 27
}

TEST_F(TrucoEnvidoTest, EqualValuesGoToTheOpeningCaller) {
    deal({{"7d", "6d", "3s"}, {"7h", "6h", "Ks"}, {"Qd", "Qs", "Qh"}, {"Kd", "Kh", "Kc"}});
    ASSERT_TRUE(envido(1, ENVIDO).isDone());
    ASSERT_TRUE(envido(0, ACCEPT).isDone());
    ASSERT_TRUE(envido(2, ACCEPT).isDone());
    EXPECT_EQ(game->scores, (std::vector<int>{0, 2}));
}

TEST_F(TrucoEnvidoTest, FaltaEnvidoGoesToTheTargetWithoutACap) {
    struct Case {
        std::vector<int> scores;
        std::vector<std::string> southHand;
        std::vector<int> after;
    };
    // SOUTH's hand decides who wins against WEST's 27.
    for (const Case& c :
         {Case{{20, 15}, {"7d", "6d", "3s"}, {24, 15}}, Case{{20, 15}, {"Kd", "Qs", "Jh"}, {20, 24}}}) {
        startMatch("TRUCOESPANHOL");
        deal({c.southHand, {"7h", "Kh", "Ks"}, {"Qd", "Js", "Qh"}, {"4d", "5s", "6h"}});
        game->scores = c.scores;
        game->currentSlot = 0;
        ASSERT_TRUE(envido(0, FALTA).isDone());
        ASSERT_TRUE(envido(1, ACCEPT).isDone());
        ASSERT_TRUE(envido(3, ACCEPT).isDone());
        EXPECT_EQ(game->scores, c.after);
        EXPECT_FALSE(game->isPlayOpen());
        table->clear();
        run(TrucoGame::CONTEST_RESULT_DELAY_MS);
        EXPECT_EQ(table->names({"endGame", "iWon", "iLost"}).front(), "endGame");
    }
    // Points above the target stay: a team at 22 winning envido and real envido ends with 27.
    startMatch("TRUCOESPANHOL");
    deal({{"7d", "6d", "3s"}, {"7h", "Kh", "Ks"}, {"Qd", "Js", "Qh"}, {"4d", "5s", "6h"}});
    game->scores = {22, 0};
    game->currentSlot = 0;
    ASSERT_TRUE(envido(0, ENVIDO).isDone());
    ASSERT_TRUE(envido(1, REAL).isDone());
    ASSERT_TRUE(envido(3, ACCEPT).isDone());
    ASSERT_TRUE(envido(0, ACCEPT).isDone());
    ASSERT_TRUE(envido(2, ACCEPT).isDone());
    EXPECT_EQ(game->scores, (std::vector<int>{27, 0}));
}

TEST_F(TrucoEnvidoTest, WhenAContestMayBeOpened) {
    deal({{"7d", "6d", "3s"}, {"4h", "4s", "Kd"}, {"5d", "Qs", "6h"}, {"Ah", "7c", "Qc"}});
    EXPECT_TRUE(game->canPlayEnvido());
    EXPECT_EQ(envido(0, ACCEPT).reason, "nothing to answer");
    // A truco accepted closes envido for the hand.
    ASSERT_TRUE(game->playBet(seat(0), TrucoGame::RAISE).isDone());
    EXPECT_FALSE(game->canPlayEnvido());  // nor while the truco waits
    ASSERT_TRUE(game->playBet(seat(1), ACCEPT).isDone());
    ASSERT_TRUE(game->playBet(seat(3), ACCEPT).isDone());
    EXPECT_EQ(game->currentBet, 2);
    EXPECT_EQ(envido(0, ENVIDO).reason, "Can't play envido");
    // So does a decided round.
    startMatch("TRUCOESPANHOL");
    deal({{"7d", "6d", "3s"}, {"4h", "4s", "Kd"}, {"5d", "Qs", "6h"}, {"Ah", "7c", "Qc"}});
    game->currentSlot = 0;
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(game->playCard(seat(i), seat(i)->hand[0], false).isDone());
    EXPECT_FALSE(game->canPlayEnvido());
    // A truco run from in the first round decides the hand: nothing is opened before its scoring, whose
    // next deal would otherwise meet the contest's answers.
    startMatch("TRUCOESPANHOL");
    deal({{"7d", "6d", "3s"}, {"4h", "4s", "Kd"}, {"5d", "Qs", "6h"}, {"Ah", "7c", "Qc"}});
    game->currentSlot = 0;
    ASSERT_TRUE(game->playBet(seat(0), TrucoGame::RAISE).isDone());
    ASSERT_TRUE(game->playBet(seat(1), RUN).isDone());
    ASSERT_TRUE(game->playBet(seat(3), RUN).isDone());
    EXPECT_TRUE(game->roundWinner.empty());
    EXPECT_FALSE(game->canPlayEnvido());
    EXPECT_EQ(envido(0, ENVIDO).reason, "Can't play envido");
    run(TrucoGame::HAND_SCORING_DELAY_MS);
    EXPECT_TRUE(game->canPlayEnvido());
    // Outside the Spanish variant the table's envido calls fail.
    startMatch("TRUCO");
    EXPECT_EQ(send("onEnvidoButtonClickedMobile", {ENVIDO}), pf::Value(false));
}

TEST_F(TrucoEnvidoTest, ACallIsRecordedWithTheCodeItCarries) {
    // An envido called with the flor's code is an envido call of that level.
    deal({{"7d", "6d", "3s"}, {"4h", "4s", "Kd"}, {"5d", "Qs", "6h"}, {"Ah", "7c", "Qc"}});
    ASSERT_TRUE(envido(0, FLOR).isDone());
    EXPECT_EQ(game->currentEnvido, FLOR);
    EXPECT_EQ(game->envidoMaxAnswered, (std::vector<int>{FLOR}));
    EXPECT_EQ(table->last("envidoCalled").text(), "envidoCalled(7,false,tester,33)");
    ASSERT_TRUE(envido(1, ACCEPT).isDone());
    ASSERT_TRUE(envido(3, ACCEPT).isDone());
    EXPECT_TRUE(game->envidoAlreadyPlayed);
    EXPECT_EQ(game->envidoTeamWinner, 0);
    // A flor may open with a raise's code, and a pending flor may be answered with any call code.
    startMatch("TRUCOESPANHOL");
    deal({{"7c", "6c", "5c"}, {"4h", "4s", "Kd"}, {"5d", "Qs", "6h"}, {"Ah", "7h", "3h"}});
    game->currentSlot = 0;
    ASSERT_TRUE(flor(0, CONTRA).isDone());
    EXPECT_EQ(table->last("florCalled").text(), "florCalled(8,false,tester,38)");
    ASSERT_TRUE(flor(1, RUN).isDone());
    ASSERT_TRUE(flor(3, TrucoGame::RAISE).isDone());
    EXPECT_EQ(game->currentFlor, TrucoGame::RAISE);
    EXPECT_EQ(game->florMaxAnswered, (std::vector<int>{CONTRA, TrucoGame::RAISE}));
    ASSERT_TRUE(flor(0, ACCEPT).isDone());
    ASSERT_TRUE(flor(2, RUN).isDone());
    EXPECT_EQ(game->scores, (std::vector<int>{6, 0}));  // the contra flor's 6; a code of no value adds none
}

TEST_F(TrucoEnvidoTest, FlorOverAPendingEnvido) {
    deal({{"7c", "6c", "5c"}, {"4h", "4s", "Kd"}, {"5d", "Qs", "6h"}, {"Ah", "7h", "3h"}});
    ASSERT_TRUE(envido(1, ENVIDO).isDone());
    table->clear();
    ASSERT_TRUE(flor(0, FLOR).isDone());
    EXPECT_FALSE(game->isEnvidoActive());
    EXPECT_EQ(game->currentEnvido, 0);
    EXPECT_EQ(table->names(), (Names{"florCalled"}));
    EXPECT_EQ(table->last("florCalled").text(), "florCalled(7,false,tester,38)");
    // An envido while the flor waits changes nothing and fails nothing.
    EXPECT_EQ(envido(1, ENVIDO).kind, TrucoRuling::Kind::Ignored);
    // EAST holds a flor too and may raise; WEST holds none and may only refuse.
    EXPECT_EQ(flor(1, ACCEPT).reason, "Can't play flor");
    EXPECT_TRUE(game->canIRaiseFlor(seat(3)));
    ASSERT_TRUE(flor(1, RUN).isDone());
    ASSERT_TRUE(flor(3, CONTRA).isDone());
    EXPECT_EQ(game->florCaller, "bot-robot2");
    ASSERT_TRUE(flor(0, ACCEPT).isDone());
    EXPECT_EQ(flor(2, ACCEPT).reason, "Can't play flor");
    ASSERT_TRUE(flor(2, RUN).isDone());
    EXPECT_EQ(game->scores, (std::vector<int>{9, 0}));  // 38 against EAST's 31
    EXPECT_EQ(envido(0, ENVIDO).reason, "Can't play envido");
}

TEST_F(TrucoEnvidoTest, TheUsersFlorValueIsZeroWithoutFlor) {
    deal({{"7d", "6s", "5c"}, {"4h", "4s", "Kd"}, {"5d", "Qs", "6h"}, {"Ah", "7h", "3h"}});
    table->clear();
    ASSERT_TRUE(flor(3, FLOR).isDone());
    EXPECT_EQ(table->last("florCalled").text(), "florCalled(7,true,bot-robot2,0)");
    EXPECT_EQ(send("onFlorButtonClickedMobile", {ACCEPT}), pf::Value(false));
    EXPECT_EQ(send("onFlorButtonClickedMobile", {RUN}), pf::Value(true));
    ASSERT_TRUE(flor(2, RUN).isDone());
    EXPECT_EQ(game->scores, (std::vector<int>{0, 3}));
}

TEST_F(TrucoEnvidoTest, NoCardNorTrucoOverAContestStillToAnswer) {
    deal({{"7d", "6d", "3s"}, {"4h", "4s", "Kd"}, {"5d", "Qs", "6h"}, {"Ah", "7c", "Qc"}});
    ASSERT_TRUE(envido(0, ENVIDO).isDone());
    EXPECT_EQ(play(0, "7d").reason, "cant play while envido");
    EXPECT_EQ(game->playBet(seat(0), TrucoGame::RAISE).reason, "cant bet while envido");
    EXPECT_TRUE(game->doIHaveToPlay(seat(1)));
    EXPECT_FALSE(game->doIHaveToPlay(seat(0)));
}

TEST_F(TrucoEnvidoTest, TheStaffFlorAids) {
    // One seat's flor: the four, five and six of its suit, made for it; the deck keeps its own.
    table->clear();
    game = make("TRUCOESPANHOL");
    game->onBeginConfirmation();
    game->onUserMessage("flor west");
    game->onFillWithBots(1);
    const auto west = seat(1);
    EXPECT_EQ(game->calculateFlorHand(west), 35);
    std::set<std::string> westIds;
    for (const auto& c : west->hand) westIds.insert(c->externalId);
    EXPECT_EQ(westIds, (std::set<std::string>{"e04ae04", "e05ae05", "e06ae06"}));
    std::map<std::string, int> others;
    size_t cards = game->deck.size();
    for (const auto& c : game->deck) ++others[c->externalId];
    for (const auto& s : game->slots) {
        if (s == west) continue;
        for (const auto& c : s->hand) ++others[c->externalId];
        cards += s->hand.size();
    }
    EXPECT_EQ(cards, 40u);
    EXPECT_EQ(others.size(), 40u);
    for (const auto& id : westIds) EXPECT_EQ(others[id], 1) << id;
    // WEST's preset cards are told in WEST's places of the deal.
    const auto deals = table->texts("distribute");
    EXPECT_EQ(deals[1], "distribute(WEST,e04ae04)");
    EXPECT_EQ(deals[5], "distribute(WEST,e05ae05)");

    // The all-flor deck: the twelve figures as they lie, so every deal is the same; four seats each get
    // the three figures of one suit, and a four-seat Paulista hand turns the four of diamonds.
    for (const char* type : {"TRUCOESPANHOL", "TRUCO", "TRUCOMANO", "TRUCOMINEIRO"}) {
        SCOPED_TRACE(type);
        table->clear();
        game = make(type);
        game->onBeginConfirmation();
        game->onUserMessage("florall");
        game->onFillWithBots(1);
        EXPECT_EQ(table->count("distribute"), static_cast<size_t>(3 * game->totalPlayers));
        std::set<std::string> all;
        size_t cards = game->deck.size();
        for (const auto& c : game->deck) all.insert(c->id);
        for (const auto& s : game->slots) {
            cards += s->hand.size();
            for (const auto& c : s->hand) {
                all.insert(c->id);
                EXPECT_TRUE(c->rankId >= 4 && c->rankId <= 6) << c->id;
            }
            if (game->totalPlayers == 4) {
                std::set<int> suits;
                for (const auto& c : s->hand) suits.insert(c->suitId);
                EXPECT_EQ(suits, std::set<int>{3 - s->idx}) << s->seat;
            }
        }
        EXPECT_EQ(all.size(), cards) << "no card twice";
        EXPECT_EQ(all.size() + (game->vira ? 1 : 0), 12u + (game->vira && game->totalPlayers == 4 ? 1 : 0));
        if (game->vira) {
            const int rank = game->totalPlayers == 4 ? 0 : 4;
            EXPECT_TRUE(game->vira->rankId == rank && game->vira->suitId == 0) << game->vira->id;
        }
        if (std::string(type) == "TRUCOESPANHOL") {
            for (const auto& s : game->slots) {
                EXPECT_GT(game->calculateFlorHand(s), 0) << s->seat;
            }
        }
    }
}

TEST_F(TrucoEnvidoTest, AfterASettledEnvidoTheTurnsGoOnWithoutWaitingForTheResultsToPass) {
    contest(false, {ENVIDO}, RUN);
    ASSERT_FALSE(game->isEnvidoActive());
    // The user keeps the turn and plays at once: the next seat is asked then, not 8 s later.
    game->slots[1]->bot = std::make_shared<TrucoBot>(*game, game->slots[1], 1, 4);
    table->clear();
    ASSERT_TRUE(game->trucoPlay(seat(0)->hand.front()->externalId));
    run(2500);
    const auto plays = table->texts("playPiece");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_NE(plays[1].find("WEST"), std::string::npos) << plays[1];
}

}  // namespace
