// A whole online hand of Buraco against the fake server's scripted session:
// the seats, the deal, the user's turn and take from the stock, the other
// seats' turns with their timers, the score, the end of the hand with its
// sheet and the user leaving it, and the end of the match.
#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "buraco/BuracoEndGameScreen.h"
#include "platform/display/TextField.h"

namespace {

using namespace zt::test::steps;
using zt::test::click;

pf::ListPtr idList(std::initializer_list<const char*> v) {
    auto l = std::make_shared<pf::List>();
    for (const char* s : v) l->push_back(pf::Value(s));
    return l;
}

pf::MapPtr handSheet() {
    auto lines = [](int meld, int bonus, int foot, int hand) {
        return pf::Value(pf::Map::make({{"MELD", pf::Value(meld)},
                                        {"PURE_CANASTA", pf::Value(200)},
                                        {"DIRTY_CANASTA", pf::Value(0)},
                                        {"500_CANASTA", pf::Value(0)},
                                        {"1000_CANASTA", pf::Value(0)},
                                        {"WINNER_BONUS", pf::Value(bonus)},
                                        {"FOOT", pf::Value(foot)},
                                        {"CARDS_IN_HAND", pf::Value(hand)},
                                        {"TOTAL", pf::Value(meld + 200 + bonus + foot + hand)}}));
    };
    auto m = pf::Map::make();
    m->put("SOUTH", pf::Value(idList({})));
    m->put("WEST", pf::Value(idList({"c05a00", "o12b00"})));
    m->put("NORTH", pf::Value(idList({})));
    m->put("EAST", pf::Value(idList({"e01a00"})));
    m->put("team1", pf::Value(idList({"ana", "maria"})));
    m->put("team2", pf::Value(idList({"bot_bia", "bot_duda"})));
    m->put("scores1", lines(180, 100, 0, 0));
    m->put("scores2", lines(90, 0, -100, -30));
    m->put("T1", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(480)}})));
    m->put("T2", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(160)}})));
    m->put("canEndGame", pf::Value(true));
    m->put("firstMortoTeam", pf::Value("SOUTH"));
    return m;
}

using BuracoOnlineHandTest = zt::test::BuracoTableTest;

TEST_F(BuracoOnlineHandTest, AWholeHandAgainstTheServersScript) {
    zt::test::signIn();
    auto remote = zt::test::FakeRemoteConfig::start({{"SHOW_INTERSTITIAL_BEFORE_FINAL_SCREEN", "false"}});
    connect();
    auto t = openBuraco("BURACO", "GALERA");
    auto s = session(*t, 3);
    EXPECT_EQ(s.address().controller, "BurracoController2");
    const auto hand = idList({"c03a00", "c04a00", "c05a00", "e09b00", "e10b00", "e11b00", "o01a00", "p07a00",
                              "p08b00", "x00a00", "o13b00"});
    std::vector<zt::test::SessionStep> script = {
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("enterPlayer", {"WEST", "bot_bia", "av02"}),
        send("enterPlayer", {"NORTH", "maria", "av03"}),
        send("enterPlayer", {"EAST", "bot_duda", "av04"}),
        check("four seats taken", [&] { return t->isBoardFull(); }),
        send("createDeck", {104}),
        send("beginDistribution"),
        check("the hand began", [&] { return t->hasGameBegan(); }),
    };
    for (const auto& card : *hand)
        script.push_back(send("distributeBuraco", {"SOUTH", card, 60, pf::Value(hand), "a"}));
    for (const char* seat : {"WEST", "NORTH", "EAST"})
        for (int i = 0; i < 11; ++i)
            script.push_back(send("distributeBuraco", {seat, "x00x00", 60, pf::Value::null(), "a"}));
    // The deal's cards fly into the hands before the first turn shows.
    script.push_back(wait(10000));
    ASSERT_TRUE(s.run(script));
    EXPECT_EQ(t->handView().getSouthHand().size(), 11u);
    EXPECT_EQ(t->handView().handCount("EAST"), 11);

    ASSERT_TRUE(s.run({
        send("setCurrentPlayer", {"SOUTH"}),
        wait(200),
        check("the user's turn", [&] { return t->isMyTurn(); }),
        act("the user takes from the stock", [&] { click(t->getObj("deck_area")); }),
        expect("onPlay", {"BUY"}),
        send("updateScore", {30, 0}),
        send("showScore"),
        check("the score panel shows the points on the table",
              [&] {
                  return t->getObjAs<pf::MovieClip>("placar")->getChild<pf::TextField>("nos_pts")->text() ==
                         "30";
              }),
        send("setCurrentPlayer", {"WEST"}),
        send("showNewPlayTimeBurraco", {20000, "WEST"}),
        wait(300),
        check("west's turn", [&] { return !t->isMyTurn() && t->getCurrentPlayerPosition() == "WEST"; }),
        send("setCurrentPlayer", {"NORTH"}),
        send("setCurrentPlayer", {"EAST"}),
        wait(300),
        check("a bot's tap on the stock is refused", [&] { return !t->isMyTurn(); }),
        send("endMatch", {pf::Value(handSheet())}),
        wait(300),
        check("the hand's totals on the panel",
              [&] {
                  return t->getObjAs<pf::MovieClip>("placar")->getChild<pf::TextField>("nos_pts")->text() ==
                         "480";
              }),
        wait(5600),
        check("the sheet shows the user's side first",
              [&] {
                  auto sheet = t->getEndGameScreen();
                  return sheet && sheet->parent() &&
                         sheet->getChild<pf::TextField>("total1")->text() == "480" &&
                         sheet->getChild<pf::TextField>("batida1")->text() == "100";
              }),
        act("the user presses Next",
            [&] {
                click(t->getEndGameScreen()->getChild<pf::MovieClip>("footer")->getChildByName("button1"));
            }),
        expect("onEndMatch"),
        wait(11000),
        expectNo("onEndMatch"),
        send("endGame",
             {pf::Value(pf::Map::make({{"T1", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(480)}}))},
                                       {"T2", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(160)}}))},
                                       {"team1", pf::Value(idList({"ana", "maria"}))},
                                       {"team2", pf::Value(idList({"bot_bia", "bot_duda"}))}}))}),
        check("the match is over", [&] { return !t->hasGameBegan(); }),
        wait(3500),
        expect("onEndGame"),
    }));
    zt::RemoteConfigFirebase::reset();
}

}  // namespace
