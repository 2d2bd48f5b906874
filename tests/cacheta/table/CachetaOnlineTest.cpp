// The rummy table against a scripted server that plays its part: a Gin Rummy opening with a refused and
// an accepted pass, the up-card taken and a discard by taps, the other seat's draw and discard; a
// Cacheta deal whose hand lands already in order and still takes taps; and calls that name cards the
// table does not hold, which change nothing.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "CachetaTapPlayer.h"
#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaGameScreen.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

using Ids = CachetaGameScreen::Ids;

pf::Value mapOf(const std::vector<std::pair<std::string, pf::Value>>& entries) {
    auto m = pf::Map::make();
    for (const auto& [k, v] : entries) m->put(k, v);
    return pf::Value(m);
}

class CachetaOnlineTest : public zt::test::TableTest {
  protected:
    CachetaOnlineTest() { CachetaClips::registerAll(); }
    ~CachetaOnlineTest() override {
        if (table && table->parentScreen()) table->close(false);
    }
    std::shared_ptr<CachetaGameScreen> open(const std::string& game) {
        table = GameScreen::make<CachetaGameScreen>(game, "GALERA", "p1", pf::Value::null(), false);
        root->addScreen(table);
        table->setServerInstanceId(7);
        return table;
    }
    zt::test::TableSession rummySession() {
        return zt::test::TableSession(server, ml, {"CachetaScreenUserInterface", "PifPafController", 7}, {});
    }
    bool shown(const std::string& name) {
        auto o = table->getObj(name);
        return o && zt::test::CachetaTapPlayer::shown(o.get());
    }
    std::shared_ptr<CachetaGameScreen> table;
};

const Ids kGinSouth = {"c07a06", "e07a06", "p07a06", "o02a01", "o03a02",
                       "o04a03", "c11a10", "c12a11", "c13a12", "e09a08"};
const Ids kGinNorth = {"p02a01", "p03a02", "e04a03", "o08a07", "c08a07",
                       "e10a09", "p11a10", "o12a11", "c01a13", "p13a12"};

TEST_F(CachetaOnlineTest, AGinRummyOpeningKeepsARefusedPassAndPlaysTheUpCardByTaps) {
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    std::vector<zt::test::SessionStep> deal = {
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("enterPlayer", {"NORTH", "caio", "av03"}),
        send("beginDistributionCacheta",
             {pf::toValue(Ids{"SOUTH", "NORTH"}), mapOf({{"SOUTH", "ana"}, {"NORTH", "caio"}}), false}),
        send("distributeCardsCacheta",
             {52, pf::toValue(Ids{}),
              mapOf({{"SOUTH", pf::toValue(kGinSouth)}, {"NORTH", pf::toValue(kGinNorth)}}), "SOUTH",
              pf::Value::null(), "o05a04", false, "SOUTH", mapOf({{"SOUTH", 0}, {"NORTH", 0}}), false}),
        send("discardCard", {"deck", "o05a04", 1, true}),
        send("setCurrentPlayer", {"SOUTH"}),
        send("showPassButton"),
        wait(6000),
        expect("onReadyToPlay"),
        check("ten cards each, the up-card on the pile, the pass button",
              [&] {
                  return t->southHandList.size() == 10 && t->northHandList.size() == 10 &&
                         t->discardList.size() == 1 && t->discardList.back()->value() == "o05a04" &&
                         shown("ginrummy_pass") && t->isCardsSelectable;
              }),
        act("the user taps the pass button",
            [&] { ASSERT_TRUE(host.tapObject(*t->getObj("ginrummy_pass"))); }),
        expect("onPlayMobile", {"PASS", pf::toValue(Ids{})}).thenAnswer(pf::Value(false)),
        wait(500),
        check("a refused pass keeps the button", [&] { return shown("ginrummy_pass"); }),
        act("the user taps the pass button again",
            [&] { ASSERT_TRUE(host.tapObject(*t->getObj("ginrummy_pass"))); }),
        expect("onPlayMobile", {"PASS", pf::toValue(Ids{})})
            .thenAnswer(pf::Value(true))
            .thenSend("setCurrentPlayer", {"NORTH"}),
        wait(500),
        check("the pass taken closes the button", [&] { return !shown("ginrummy_pass"); }),
        // North passes too: the second offer comes back to the user, who takes the up-card.
        send("setCurrentPlayer", {"SOUTH"}),
        send("showRePassButton"),
        wait(1000),
        check("the second offer", [&] { return shown("ginrummy_pass") && t->isMyTurn() && t->buying; }),
        act("the user taps the up-card", [&] { ASSERT_TRUE(host.tapObject(*t->discardList.back())); }),
        expect("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{})})
            .thenAnswer(pf::Value(true))
            .thenSend("boughtDiscardPile", {"SOUTH", "o05a04"}),
        wait(1500),
        check("the up-card joins the run in the hand; the pile is empty; the button is gone",
              [&] {
                  return t->southHandList.size() == 11 && t->discardList.empty() && !shown("ginrummy_pass") &&
                         t->getCardAtList("o05a04", t->southHandList);
              }),
        act("the user taps the nine of spades, then the discard area",
            [&] {
                auto nine = t->getCardAtList("e09a08", t->southHandList);
                ASSERT_TRUE(nine);
                ASSERT_TRUE(zt::test::CachetaTapPlayer::tapHandCard(*t, host, nine));
                ASSERT_TRUE(nine->selected());
                ASSERT_TRUE(host.tapObject(*t->getObj("trash_area")));
            }),
        expect("onPlayMobile", {"BOARD_CLIKED", pf::toValue(Ids{"e09a08"})})
            .thenAnswer(pf::Value(true))
            .thenSend("discardCard", {"SOUTH", "e09a08", 1, true})
            .thenSend("setCurrentPlayer", {"NORTH"})
            .thenSend("boughtFromDrawDeck", {"NORTH", "o06a05", "e05a04"})
            .thenSend("discardCard", {"NORTH", "p13a12", 2, true})
            .thenSend("setCurrentPlayer", {"SOUTH"}),
        wait(3000),
        check("north drew and discarded; the user's turn to draw",
              [&] {
                  return t->southHandList.size() == 10 && t->northHandList.size() == 10 &&
                         t->discardList.size() == 2 && t->discardList.back()->value() == "p13a12" &&
                         t->isMyTurn() && t->buying;
              }),
        act("the user taps the stock", [&] { ASSERT_TRUE(host.tapObject(*t->deckList.back().card)); }),
        expect("onPlayMobile", {"BUYPILE_CLIKED", pf::toValue(Ids{})}).thenAnswer(pf::Value(true)),
    };
    ASSERT_TRUE(s.run(deal));
}

const Ids kSortedSouth = {"c02a01", "o02a01", "p03a02", "e04a03", "c05a04",
                          "o06a05", "e07a06", "p08a07", "o09a08"};

TEST_F(CachetaOnlineTest, AHandDealtInOrderTakesTapsWithoutARefresh) {
    connect();
    auto t = open("CACHETA");
    auto s = rummySession();
    auto other = [](const char* suit) {
        Ids ids;
        for (int v = 1; v <= 9; ++v)
            ids.push_back(std::string(suit) + (v < 10 ? "0" : "") + std::to_string(v) + "b" +
                          (v - 1 < 10 ? "0" : "") + std::to_string(v == 1 ? 13 : v - 1));
        return ids;
    };
    std::vector<zt::test::SessionStep> deal = {
        send("beginDistributionCacheta",
             {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"}), mapOf({}), false}),
        send("distributeCardsCacheta", {104, pf::toValue(Ids{}),
                                        mapOf({{"SOUTH", pf::toValue(kSortedSouth)},
                                               {"WEST", pf::toValue(other("o"))},
                                               {"NORTH", pf::toValue(other("c"))},
                                               {"EAST", pf::toValue(other("e"))}}),
                                        "SOUTH", "p11a10", "p12a11", false, "WEST", mapOf({}), false}),
        send("setCurrentPlayer", {"WEST"}),
        wait(6000),
        expect("onReadyToPlay"),
        check("the hand lies in order and takes taps while another seat plays",
              [&] {
                  if (t->southHandList.size() != 9 || !t->isCardsSelectable) return false;
                  for (size_t i = 0; i < kSortedSouth.size(); ++i)
                      if (t->southHandList[i]->value() != kSortedSouth[i]) return false;
                  return true;
              }),
        act("the user taps a card",
            [&] { ASSERT_TRUE(zt::test::CachetaTapPlayer::tapHandCard(*t, host, t->southHandList[2])); }),
        check("it is selected", [&] { return t->southHandList[2]->selected(); }),
        check("the jokers are the queens of the black suits, by the server's weights",
              [&] {
                  return t->jokers == Ids{"e12a12", "e12b12", "p12a12", "p12b12"};
              }),
    };
    ASSERT_TRUE(s.run(deal));
}

TEST_F(CachetaOnlineTest, TheKnockButtonDeclaresOnGoodThenGoesOutAndTheHandEnds) {
    connect();
    auto t = open("CACHETA");
    auto s = rummySession();
    const Ids south = {"o03a02", "o04a03", "o05a04", "c09a08", "e09a08",
                       "p09a08", "c13a12", "e13a12", "p12a11"};
    auto points = mapOf({{"SOUTH", 10}, {"WEST", 10}, {"NORTH", 10}, {"EAST", 10}});
    auto after = mapOf({{"SOUTH", 10}, {"WEST", 8}, {"NORTH", 8}, {"EAST", 8}});
    std::vector<zt::test::SessionStep> script = {
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("enterPlayer", {"WEST", "bia", "av02"}),
        send("enterPlayer", {"NORTH", "caio", "av03"}),
        send("enterPlayer", {"EAST", "duda", "av04"}),
        send("beginDistributionCacheta",
             {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"}), mapOf({}), false}),
        send("distributeCardsCacheta",
             {104, pf::toValue(Ids{}),
              mapOf({{"SOUTH", pf::toValue(south)},
                     {"WEST", pf::toValue(Ids{"o06a05", "c02a01", "e04a03", "p05a04", "o10a09", "c11a10",
                                              "e12a11", "p07a06", "o13a12"})},
                     {"NORTH", pf::toValue(Ids{"c03a02", "e06a05", "p02a01", "o07a06", "c08a07", "e10a09",
                                               "p11a10", "o12a11", "c01a13"})},
                     {"EAST", pf::toValue(Ids{"e02a01", "p03a02", "o08a07", "c05a04", "e07a06", "p13a12",
                                              "o11a10", "c12a11", "e05a04"})}}),
              "EAST", "p06b06", "c06b06", false, "EAST", points, false}),
        send("setCurrentPlayer", {"EAST"}),
        wait(6000),
        expect("onReadyToPlay"),
        act("the user taps the knock button off the turn, not on good",
            [&] { ASSERT_TRUE(host.tapObject(*t->getKnockButton())); }),
        expectNo("onOnGoodClikedMobile", 200),
        send("boughtFromDrawDeck", {"EAST", "c06b06", "o02b01"}),
        send("discardCard", {"EAST", "c05a04", 1, true}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(2000),
        check("the user's turn, the knock button ready to declare",
              [&] { return t->isMyTurn() && t->buying && shown("cacheta_na_boa") && !t->isOnGood; }),
        act("the user taps the knock button: on good",
            [&] { ASSERT_TRUE(host.tapObject(*t->getKnockButton())); }),
        expect("onOnGoodClikedMobile")
            .thenAnswer(pf::Value(true))
            .thenSend("showOnGoodBaloon", {"SOUTH", ""}),
        wait(1500),
        check("on good, the button now goes out",
              [&] {
                  auto text = std::dynamic_pointer_cast<pf::MovieClip>(
                      t->getKnockButton()->getChildByName("cacheta_na_boa_text"));
                  return t->isOnGood && shown("cacheta_na_boa") && text &&
                         text->currentLabel().rfind("knock", 0) == 0;
              }),
        act("the user takes the five of clubs", [&] { ASSERT_TRUE(host.tapObject(*t->discardList.back())); }),
        expect("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{})})
            .thenAnswer(pf::Value(true))
            .thenSend("boughtDiscardPile", {"SOUTH", "c05a04"}),
        wait(1500),
        act("the user taps the knock button: out",
            [&] { ASSERT_TRUE(host.tapObject(*t->getKnockButton())); }),
        expect("onGoOutPlayMobile")
            .thenAnswer(pf::Value(true))
            .thenSend("discardCard", {"SOUTH", "p12a11", 2, true})
            .thenSend("moveHandToBoard", {"SOUTH",
                                          pf::toValue(std::vector<Ids>{{"o03a02", "o04a03", "o05a04"},
                                                                       {"c09a08", "e09a08", "p09a08"},
                                                                       {"c13a12", "e13a12", "c05a04"}}),
                                          after})
            .thenSend("endMatch", {after}),
        wait(8000),
        check("the melds on the board, the hand empty, the others' cards face up",
              [&] {
                  const auto& board = t->meldsByPosition["SOUTH"];
                  if (board.size() != 3 || !t->southHandList.empty()) return false;
                  for (const auto& c : t->westHandList)
                      if (c->fliped()) return false;
                  return t->westHandList.size() == 9;
              }),
        // The referee hears of the hand's end 7 s after the table has shown it.
        wait(8000),
        expect("onEndMatch"),
    };
    ASSERT_TRUE(s.run(script));
}

TEST_F(CachetaOnlineTest, CallsNamingCardsTheTableDoesNotHoldChangeNothing) {
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    std::vector<zt::test::SessionStep> script = {
        send("beginDistributionCacheta", {pf::toValue(Ids{"SOUTH", "NORTH"}), mapOf({}), false}),
        send("distributeCardsCacheta",
             {52, pf::toValue(Ids{}),
              mapOf({{"SOUTH", pf::toValue(kGinSouth)}, {"NORTH", pf::toValue(kGinNorth)}}), "SOUTH",
              pf::Value::null(), "o05a04", false, "NORTH", mapOf({}), false}),
        send("setCurrentPlayer", {"NORTH"}),
        wait(6000),
        expect("onReadyToPlay"),
        // A discard of a card no hand holds, a take from an empty pile, a lay-off without its list.
        send("discardCard", {"NORTH", "x99z99", 1, true}),
        send("boughtDiscardPile", {"NORTH", "o05a04"}),
        send("moveCardsToMeld", {"NORTH", 0, pf::toValue(Ids{"o02a01"}), pf::toValue(Ids{})}),
        send("discardCard", {"deck", "p09a08", 1, true}),
        wait(2000),
        check("the hands and piles are as dealt",
              [&] {
                  return t->southHandList.size() == 10 && t->northHandList.size() == 10 &&
                         t->discardList.empty();
              }),
    };
    ASSERT_TRUE(s.run(script));
}

}  // namespace
