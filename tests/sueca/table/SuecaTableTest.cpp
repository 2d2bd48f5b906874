// The Sueca table against a scripted server: the deal with the trump, the sorted hand, the user's
// play by taps (a renege refused on the table, the card sent in the protocol's words), a trick
// collected, and a restore that never doubles a hand.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/ScreenHooks.h"
#include "sueca/SuecaClips.h"
#include "sueca/SuecaGameScreen.h"
#include "sueca/system/SuecaRules.h"
#include "sueca/system/SuecaSystem.h"
#include "support/TrainingSetup.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

class SuecaTableTest : public zt::test::TableTest {
  protected:
    SuecaTableTest() { SuecaClips::registerAll(); }
    ~SuecaTableTest() override {
        if (table && table->parentScreen()) table->close(false);
    }
    std::shared_ptr<SuecaGameScreen> open(const std::string& roomType) {
        table = GameScreen::make<SuecaGameScreen>("SUECA", roomType, "p1", pf::Value::null(),
                                                  roomType == "TREINO");
        root->addScreen(table);
        return table;
    }
    const std::vector<std::vector<std::string>> hands = {
        {"o05a06", "c11a10", "o12a09", "o07a12", "o11a10", "e03a04", "o06a07", "e02a03", "o04a05", "e07a12"},
        {"o01a13", "c01a13", "p13a11", "c12a09", "o13a11", "e12a09", "c02a03", "p06a07", "e04a05", "c05a06"},
        {"e01a13", "p05a06", "p02a03", "e11a10", "c04a05", "c03a04", "e05a06", "p07a12", "c13a11", "o03a04"},
        {"p01a13", "c07a12", "p12a09", "p11a10", "e13a11", "o02a03", "e06a07", "c06a07", "p04a05", "p03a04"},
    };
    std::vector<zt::test::SessionStep> deal() {
        std::vector<zt::test::SessionStep> s = {send("enterPlayer", {"SOUTH", "ana", "av01"}),
                                                send("enterPlayer", {"WEST", "bia", "av02"}),
                                                send("enterPlayer", {"NORTH", "caio", "av03"}),
                                                send("enterPlayer", {"EAST", "duda", "av04"}),
                                                send("beginDistribution"),
                                                send("setMatchPointsValue", {0}),
                                                send("createDeck", {40})};
        const char* seats[] = {"SOUTH", "WEST", "NORTH", "EAST"};
        for (int i = 0; i < 4; ++i)
            s.push_back(send("distributeSueca", {seats[i], pf::toValue(hands[static_cast<size_t>(i)])}));
        s.push_back(send("distributeTrunfo", {"EAST", "p03a04"}));
        // A turn during the deal is held back until the sorted hand is laid out.
        s.push_back(send("setCurrentPlayer", {"WEST"}));
        s.push_back(wait(9000));
        s.push_back(expect("onSortBySuit")
                        .thenSend("handSorted", {"SOUTH", pf::toValue(SuecaRules::sortedHand(hands[0]))}));
        s.push_back(wait(1000));
        s.push_back(expect("onReadyToPlay"));
        return s;
    }
    CardPtr southCard(const std::string& code) {
        for (const auto& c : table->southHandList)
            if (c->value() == code) return c;
        return nullptr;
    }
    std::shared_ptr<SuecaGameScreen> table;
};

TEST_F(SuecaTableTest, AnOnlineTrickIsDealtPlayedByTapsAndCollected) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    EXPECT_EQ(t->southHandList.size(), 10u);
    EXPECT_EQ(t->eastHandList.size(), 10u);
    EXPECT_EQ(t->eastHandList.back()->value(), "p03a04");  // the trump card is the last seat's tenth
    EXPECT_EQ(t->trunfoSuit, "p");
    EXPECT_EQ(t->currentPlayerPosition, "WEST");  // the held-back turn, applied after the sort
    // West leads a diamond; the user, holding diamonds, taps a spade: refused on the table.
    std::vector<zt::test::SessionStep> trick = {
        send("updateFirstCardPlayed", {"o"}),
        send("playPiece", {"WEST", "o01a13"}),
        send("setCurrentPlayer", {"NORTH"}),
        send("playPiece", {"NORTH", "o03a04"}),
        send("setCurrentPlayer", {"EAST"}),
        send("playPiece", {"EAST", "o02a03"}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(3000),
        act("the user taps a spade and the table",
            [&] {
                ASSERT_TRUE(host.tapObject(*southCard("e07a12")));
                ASSERT_TRUE(host.tapObject(*t->getObj("clickArea")));
            }),
        expectNo("onPlay", 300),
        act("the user taps the spade again (lowered) and a diamond, then the table",
            [&] {
                ASSERT_TRUE(host.tapObject(*southCard("e07a12")));
                ASSERT_TRUE(host.tapObject(*southCard("o07a12")));
                ASSERT_TRUE(host.tapObject(*t->getObj("clickArea")));
            }),
        expect("onPlay", {"o07a12"})
            .thenSend("playPiece", {"SOUTH", "o07a12"})
            .thenSend("endTurn", {"WEST", 21, 0}),
        wait(3000),
        check("the trick lies on West's pile, the points are shown",
              [&] {
                  return t->capturedWest.size() == 4 && !t->getCardOnDiscard("WEST") &&
                         t->southHandList.size() == 9;
              }),
    };
    ASSERT_TRUE(s.run(trick));
}

TEST_F(SuecaTableTest, ARestoreRebuildsTheTableOnceAndHandsTheTurnBack) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    std::vector<zt::test::SessionStep> refresh = {
        send("beginRefresh"),
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("refreshHand", {"SOUTH", pf::toValue(SuecaRules::sortedHand({"o05a06", "c11a10", "e07a12"}))}),
        send("refreshHand", {"SOUTH", pf::toValue(std::vector<std::string>{"o05a06", "c11a10", "e07a12"})}),
        send("enterPlayer", {"WEST", "bia", "av02"}),
        send("refreshHand", {"WEST", pf::toValue(std::vector<std::string>{"o01a13", "c01a13"})}),
        send("refreshMeld", {"WEST", "o13a11"}),
        send("refreshCaptured",
             {"WEST", pf::toValue(std::vector<std::string>{"p01a13", "p02a03", "p03a04", "p04a05"}), 11, 0}),
        send("updateScoreboard", {1, 2}),
        send("refreshTrunfo", {"c"}),
        send("endRefresh"),
        send("updateFirstCardPlayed", {"o"}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(9000),
        check("each hand once, the trick and the pile back, the user's turn",
              [&] {
                  return t->southHandList.size() == 3 && t->westHandList.size() == 2 &&
                         t->getCardOnDiscard("WEST") && t->capturedWest.size() == 4 && t->isCardsSelectable &&
                         t->currentPlayerPosition == "SOUTH";
              }),
        act("the user taps a spade and the table: refused, a diamond is led",
            [&] {
                ASSERT_TRUE(host.tapObject(*southCard("e07a12")));
                ASSERT_TRUE(host.tapObject(*t->getObj("clickArea")));
            }),
        expectNo("onPlay", 300),
    };
    ASSERT_TRUE(s.run(refresh));
}

}  // namespace

namespace {

class SuecaTrainingTest : public SuecaTableTest {};

TEST_F(SuecaTrainingTest, ATrainingMatchIsPlayedByTapsAgainstTheBotsToTheEndOfMatchScreen) {
    zt::test::signIn();
    const auto caught = zt::test::catchFinalScreen();
    pf::MapPtr& finalInfo = *caught;
    zt::test::showTrainingSetup("sueca");
    auto t = open("TREINO");
    ASSERT_TRUE(t->engine);
    pf::DisplayObjectPtr dialog;
    for (int i = 0; i < 50 && !(dialog = t->guiLayer->getChildByName("BotDificultyDialog")); ++i)
        advance(100);
    ASSERT_TRUE(dialog);
    zt::test::playTrainingLevel(dialog, "easy");
    auto engine = t->engine;
    int plays = 0;
    for (int step = 0; step < 20000 && !finalInfo; ++step) {
        advance(100);
        if (!t->isCardsSelectable || t->currentPlayerPosition != "SOUTH" || !t->isMyTurn()) continue;
        for (const auto& c : t->southHandList)
            if (t->isValidPlay(c)) {
                ASSERT_TRUE(host.tapObject(*c));
                ASSERT_TRUE(host.tapObject(*t->getObj("clickArea")));
                ++plays;
                break;
            }
        advance(300);
    }
    ASSERT_TRUE(finalInfo) << "plays " << plays << " totals " << engine->totalPointsTeam1 << ":"
                           << engine->totalPointsTeam2 << " turn " << engine->currentPlayer;
    EXPECT_GE(std::max(engine->totalPointsTeam1, engine->totalPointsTeam2), SuecaSystem::MATCH_GAME_POINTS);
    EXPECT_EQ(finalInfo->get("T1").map()->get("GAME_POINTS").toInt(), engine->totalPointsTeam1);
    EXPECT_GE(plays, 10);
    ScreenHooks::set({});
}

}  // namespace
