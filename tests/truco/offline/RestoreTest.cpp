#include <algorithm>
#include <functional>

#include "TrucoFixtures.h"
#include "savegame/SaveGame.h"

using namespace zt;
using namespace zt::test;

namespace {

using Names = std::vector<std::string>;

class TrucoRestoreTest : public TrucoTest {
  protected:
    /// Saves the engine as the app does, drops it and attaches the restored one, as the table does.
    TrucoGamePtr restore(bool redraw = true) {
        const std::string bytes = SaveGame::encodeSystem(pf::Value(game));
        game->setGui({});
        auto back = SaveGame::decodeSystem(bytes).recordAs<TrucoGame>();
        EXPECT_TRUE(back);
        back->setFacts(testFacts());
        back->setTimers(timers);
        back->setGui(table);
        back->setVariation(TrucoGame::variationOf(gameType), true);
        game = back;
        table->clear();
        if (redraw) game->refresh();
        return game;
    }
};

TEST_F(TrucoRestoreTest, TheSavedMatchKeepsItsStateAndSharedReferences) {
    startMatch("TRUCOESPANHOL", 2, 31);
    deal({{"7d", "6d", "3s"}, {"4h", "4s", "Kd"}, {"5d", "Qs", "6h"}, {"Ah", "7c", "Qc"}});
    game->currentSlot = 0;
    game->scores = {5, 9};
    game->onUserMessage("flor east");
    ASSERT_TRUE(play(0, "7d").isDone());
    ASSERT_TRUE(game->playBet(seat(1), TrucoGame::RAISE).isDone());
    const auto before = game;
    restore(false);
    EXPECT_NE(game.get(), before.get());
    for (const auto& field : TrucoGame::type().fields()) {
        if (field.name == "pendingSteps") continue;
        const std::string a = SaveGame::encodeSystem(field.get(*before));
        const std::string b = SaveGame::encodeSystem(field.get(*game));
        EXPECT_EQ(a, b) << field.name;
    }
    // One card, one seat: the references come back shared.
    EXPECT_EQ(game->slots[0]->dealed.get(), game->thisRoundCards[0].get());
    ASSERT_EQ(game->slotsToAnswer.size(), 2u);
    EXPECT_EQ(game->slotsToAnswer[0].get(), game->slots[0].get());
    EXPECT_EQ(game->playerSlotFlor.get(), game->slots[3].get());
    EXPECT_EQ(game->slots[1]->hand[0]->id, "4h");
    EXPECT_EQ(game->slots[1]->hand[0]->rankId, 0);
}

// The generator is the program's and is not part of the saved match: a restored match draws on from
// wherever it stands.
TEST_F(TrucoRestoreTest, TheRestoredMatchDrawsOnFromTheGeneratorsState) {
    startMatch("TRUCO", 1, 5);
    const std::string bytes = SaveGame::encodeSystem(pf::Value(game));
    Util::shared().seed(77);
    const auto w = Util::shared().m_w;
    const auto z = Util::shared().m_z;
    ASSERT_TRUE(SaveGame::decodeSystem(bytes).recordAs<TrucoGame>());
    EXPECT_EQ(Util::shared().m_w, w);
    EXPECT_EQ(Util::shared().m_z, z);
}

TEST_F(TrucoRestoreTest, TheRestoreRedrawsTheTableInOrder) {
    startMatch("TRUCO", 1, 5);
    deal({{"3d", "2h", "Qs"}, {"4h", "4s", "4d"}, {"Ad", "Qh", "2c"}, {"5h", "5s", "5d"}}, "7c");
    game->currentSlot = 0;
    for (const auto& [s, id] :
         {std::make_pair(0, "3d"), std::make_pair(1, "4h"), std::make_pair(2, "Ad"), std::make_pair(3, "5h")})
        ASSERT_TRUE(play(s, id).isDone());  // SOUTH's three takes the first round
    ASSERT_TRUE(play(0, "Qs", true).isDone());
    game->elapsedTime = 1500;
    timers->advance(10000);
    restore();
    EXPECT_EQ(table->names(),
              (Names{"setGameBegan",     "enterPlayer",          "enterPlayer",       "enterPlayer",
                     "enterPlayer",      "allPlayersLoaded",     "showVira",          "beginDistribution",
                     "createDeck",       "signsMappingAcquired", "distribute2",       "distribute2",
                     "distribute2",      "distribute2",          "distribute2",       "distribute2",
                     "distribute2",      "distribute2",          "playPiece",         "updateScore",
                     "updateScoreLigth", "setCurrentPlayer",     "setScoreboardStart"}));
    // The hand gets a new sign order, a drawing of the four signs.
    auto drawn = game->shuffledSigns;
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(table->last("signsMappingAcquired").args.at(0).list()->join(","),
              pf::toValue(game->shuffledSigns).list()->join(","));
    const auto d = table->texts("distribute2");
    EXPECT_EQ(d.front(), "distribute2(EAST,e05ae05,true)");
    EXPECT_EQ(d[6], "distribute2(SOUTH,e12ae12,true)");  // the face-down card on the table first
    EXPECT_EQ(table->last("playPiece").text(), "playPiece(e12ae12,[SOUTH,true])");
    EXPECT_EQ(table->last("updateScoreLigth").text(), "updateScoreLigth([SOUTH],0)");
    EXPECT_EQ(table->last("setCurrentPlayer").text(), "setCurrentPlayer(WEST)");
    EXPECT_EQ(table->last("setScoreboardStart").text(), "setScoreboardStart(8500)");
    // The restored engine starts rounds itself: the table's ready call changes nothing.
    table->clear();
    game->onReadyToPlay();
    EXPECT_TRUE(table->calls.empty());
}

TEST_F(TrucoRestoreTest, AMatchThatCannotGoOnIsNotRedrawn) {
    const struct {
        const char* what;
        std::function<void(TrucoGame&)> damage;
    } cases[] = {
        {"the turn out of range", [](TrucoGame& g) { g.currentSlot = 7; }},
        // Its steps wait for a running match: out of play nothing would ever come.
        {"a match that is not running", [](TrucoGame& g) { g.running = false; }},
        {"an envido called by no team", [](TrucoGame& g) { g.lastEnvidoTeam = 5; }},
        {"a bet called by no team", [](TrucoGame& g) { g.lastBetTeam = -4; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startMatch("TRUCOESPANHOL");
        c.damage(*game);
        auto back = restore(false);
        EXPECT_FALSE(back->refresh());
        EXPECT_TRUE(table->calls.empty());
        EXPECT_EQ(timers->pending(), 0u);
        back->setGui({});
    }
}

TEST_F(TrucoRestoreTest, EveryBotPlaysTheChosenLevelFromTheRestoreOn) {
    startMatch("TRUCO", 1, 3, false);
    EXPECT_EQ(seat(2)->bot->options().level, 3);  // the partner plays hard from the first seating
    restore();
    for (int i : {1, 2, 3}) EXPECT_EQ(seat(i)->bot->options().level, 1) << i;
    EXPECT_EQ(seat(0)->bot, nullptr);
}

TEST_F(TrucoRestoreTest, ATrucoCallToTheUserIsAskedAgain) {
    startMatch("TRUCOMANO");
    game->currentSlot = 1;
    ASSERT_TRUE(game->playBet(seat(1), TrucoGame::RAISE).isDone());
    restore();
    run(7999);
    EXPECT_EQ(table->count("trucoCalled"), 0u);
    run(1);
    EXPECT_EQ(table->texts("trucoCalled"), (Names{"trucoCalled(3,true,bot-robot1)"}));
    // Answered before the question comes again: it is not put again.
    restore();
    ASSERT_TRUE(game->playBet(seat(0), TrucoGame::ACCEPT).isDone());
    table->clear();
    run(8000);
    EXPECT_EQ(table->count("trucoCalled"), 0u);
}

TEST_F(TrucoRestoreTest, TheHandOfElevenQuestionComesBack) {
    startMatch("TRUCOMANO");
    game->scores = {11, 4};
    game->slotsToAnswer = {seat(0)};
    game->lastBetTeam = 1;
    restore();
    run(4999);
    EXPECT_EQ(table->count("elevenHand"), 0u);
    run(1);
    EXPECT_EQ(table->texts("elevenHand"), (Names{"elevenHand(false)"}));
    EXPECT_EQ(table->count("trucoCalled"), 0u);
}

TEST_F(TrucoRestoreTest, ADecidedHandIsScoredAfterTheRestoreAndLateCallsWait) {
    startMatch("TRUCOMANO");
    deal({{"3d", "3s", "Kd"}, {"4h", "4s", "Kh"}}, "7d");
    game->currentSlot = 0;
    ASSERT_TRUE(play(0, "3d").isDone());
    ASSERT_TRUE(play(1, "4h").isDone());
    ASSERT_TRUE(play(0, "3s").isDone());
    ASSERT_TRUE(play(1, "4s").isDone());
    run(2000);  // saved inside the four seconds before the scoring
    restore();
    EXPECT_EQ(table->count("playPiece"), 0u);  // the round's cards are gone from the table
    run(4999);
    EXPECT_EQ(table->count("endMatch"), 0u);
    run(1);
    EXPECT_EQ(table->count("endMatch"), 1u);
    EXPECT_EQ(game->scores, (std::vector<int>{1, 0}));
    // The new hand starts at the end of its deal; a call made now is told 5 s later.
    EXPECT_EQ(table->names().back(), "setCurrentPlayer");
    const int cur = game->currentSlot;
    table->clear();
    ASSERT_TRUE(game->playBet(seat(cur), TrucoGame::RAISE).isDone());
    EXPECT_TRUE(game->isBetActive());
    EXPECT_EQ(table->count("trucoCalled"), 0u);
    run(5000);
    EXPECT_EQ(table->count("trucoCalled"), 1u);
}

TEST_F(TrucoRestoreTest, TiedRoundMarkersComeBackAsTies) {
    startMatch("TRUCOMANO");
    game->roundWinner = {-1, -1};
    game->slotsToPlay = 2;
    for (auto& s : game->slots) s->hand.resize(1);
    restore();
    EXPECT_EQ(table->texts("updateScoreLigth"),
              (Names{"updateScoreLigth([SOUTH,NORTH],0)", "updateScoreLigth([SOUTH,NORTH],1)"}));
    // Restored, saved again without a move and restored again: the same table (the partner signs of
    // the hand are drawn anew).
    const auto first = table->calls;
    restore();
    ASSERT_EQ(table->calls.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        if (first[i].method != "setScoreboardStart" && first[i].method != "signsMappingAcquired") {
            EXPECT_EQ(table->calls[i].text(), first[i].text());
        }
}

TEST_F(TrucoRestoreTest, SpanishQuestionsAfterARestore) {
    // A lone flor against a user with none: refused for the user at once.
    startMatch("TRUCOESPANHOL");
    deal({{"7d", "6s", "5c"}, {"4h", "5h", "Kh"}, {"5d", "Qs", "6h"}, {"Ad", "2s", "3c"}});
    ASSERT_TRUE(game->playFlor(seat(1), TrucoGame::FLOR).isDone());
    ASSERT_TRUE(game->playFlor(seat(2), TrucoGame::RUN).isDone());
    restore();
    EXPECT_EQ(table->count("runawayEnvidoOrFlor"), 1u);
    EXPECT_EQ(game->scores, (std::vector<int>{0, 3}));
    // The refusal ends the restore: neither the manilha refresh nor the game clock follows.
    run(8000);
    EXPECT_EQ(table->count("refreshManilhasTrucoEspanhol"), 0u);
    EXPECT_EQ(table->count("setScoreboardStart"), 0u);
    // An envido to answer is put again 8 s later.
    startMatch("TRUCOESPANHOL");
    deal({{"7d", "6s", "5c"}, {"4h", "5h", "Kh"}, {"5d", "Qs", "6h"}, {"Ad", "2s", "3c"}});
    ASSERT_TRUE(game->playEnvido(seat(1), TrucoGame::REAL_ENVIDO).isDone());
    restore();
    run(8000);
    EXPECT_EQ(table->texts("envidoCalled"), (Names{"envidoCalled(5,true,bot-robot0,7)"}));
    EXPECT_EQ(table->count("refreshManilhasTrucoEspanhol"), 1u);
}

TEST_F(TrucoRestoreTest, OnlyTheCloseOfAContestOutlivesTheSave) {
    // A match ended by a falta envido, saved in the eight seconds before its end.
    startMatch("TRUCOESPANHOL");
    deal({{"7d", "6d", "3s"}, {"7h", "Kh", "Ks"}, {"Qd", "Js", "Qh"}, {"4d", "5s", "6h"}});
    game->scores = {20, 15};
    game->currentSlot = 0;
    ASSERT_TRUE(game->playEnvido(seat(0), TrucoGame::FALTA_ENVIDO).isDone());
    ASSERT_TRUE(game->playEnvido(seat(1), TrucoGame::ACCEPT).isDone());
    ASSERT_TRUE(game->playEnvido(seat(3), TrucoGame::ACCEPT).isDone());
    run(3000);
    restore();
    run(4999);
    EXPECT_EQ(table->count("endGame"), 0u);
    run(1);
    EXPECT_EQ(table->count("endGame"), 1u);
    EXPECT_EQ(table->count("iWon"), 1u);

    // A bot thinking when the match was saved is asked anew: it thinks again from the restore on.
    startWithTheBotToPlay("TRUCOMANO");
    const std::string bytes = SaveGame::encodeSystem(pf::Value(game));
    game->setGui({});
    game = SaveGame::decodeSystem(bytes).recordAs<TrucoGame>();
    game->setFacts(testFacts());
    game->setTimers(timers);
    game->setGui(table);
    game->setVariation("paulista", true);
    game->refresh();
    EXPECT_EQ(game->pendingSteps(), 1u);
    table->clear();
    run(5000);
    EXPECT_EQ(table->count("playPiece") + table->count("trucoCalled"), 1u);
}

}  // namespace
