// The Rouba-Monte table against a scripted server (the other seats' plays come back from it): a deal,
// the user's capture by taps and steal by a drag in the protocol's words, the other seats' plays shown
// into piles and onto the table, a tap out of turn refused, reports of cards the table does not show
// logged and left, the end of the match; and a training table's deck, deal and restore.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "../../graphics/table/TableFixture.h"
#include "RoubamonteTableParts.h"
#include "RoubamonteTapPlayer.h"
#include "graphics/cards/Card.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/TextField.h"
#include "platform/value/Convert.h"
#include "roubamonte/RoubamonteClips.h"
#include "roubamonte/RoubamonteGameScreen.h"
#include "roubamonte/system/RoubamonteSystem.h"
#include "savegame/SaveGame.h"
#include "support/PointerDrag.h"
#include "support/TapWhereHit.h"
#include "support/TrainingSetup.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

using Codes = std::vector<std::string>;

std::vector<std::string> idsOf(const std::vector<CardPtr>& list) {
    std::vector<std::string> ids;
    for (const auto& c : list) ids.push_back(c->value());
    return ids;
}

class RoubamonteTableTest : public zt::test::TableTest {
  protected:
    /// A training table at the given level, at the user's first turn with nothing still moving.
    std::shared_ptr<RoubamonteGameScreen> trainingAtTheUsersTurn(const std::string& level) {
        auto t = open("TREINO");
        EXPECT_TRUE(t->engine);
        pf::DisplayObjectPtr dialog;
        const bool asked = advanceUntil(
            [&] { return (dialog = t->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; }, 5000);
        EXPECT_TRUE(asked);
        if (!asked) return t;
        ml.advance(1000);
        zt::test::playTrainingLevel(dialog, level);
        EXPECT_TRUE(advanceUntil([&] { return t->isMyTurnToPlay && t->animTimeline->empty(); }, 20000));
        return t;
    }
    RoubamonteTableTest() {
        RoubamonteClips::registerAll();
        ResourceBundle::offlineGames = "roubamonte";
        SaveGame::deleteAllSavesFromGametype("ROUBAMONTE");
        // The end screen the app would open: its match information is kept for the test.
        auto hooks = ScreenHooks::hooks();
        hooks.newFinalScreen = [this](Screen&, const pf::MapPtr& info) -> ScreenHooks::ScreenPtr {
            finalInfo = info;
            return std::make_shared<Screen>();
        };
        ScreenHooks::set(hooks);
        zt::test::showTrainingSetup("roubamonte");
        zt::test::signIn();
    }
    ~RoubamonteTableTest() override {
        ScreenHooks::set({});
        ResourceBundle::portraitGames.clear();
        GameFactory::currentGame.reset();
        LobbySelection::selectedGameType.reset();
        if (table && table->parentScreen()) table->close(false);
    }
    std::shared_ptr<RoubamonteGameScreen> open(const std::string& roomType, bool load = false) {
        table = GameScreen::make<RoubamonteGameScreen>("ROUBAMONTE", roomType, "p1", pf::Value::null(),
                                                       roomType == "TREINO", load);
        GameFactory::currentGame = table;
        root->addScreen(table);
        return table;
    }
    /// The first deal of a match: four cards a seat and four on the table, SOUTH to play.
    /// With `refresh`, the deal is a table laid again as it was, every given table card at once.
    std::vector<zt::test::SessionStep> deal(const Codes& board = {"e05a05", "c09a09", "p05a05", "o03a03"},
                                            bool refresh = false) {
        auto hands = pf::Map::make({{"SOUTH", pf::toValue(Codes{"c05a05", "o09a09", "e02a02", "p13a13"})},
                                    {"WEST", pf::toValue(Codes{"p09a09", "e07a07", "c11a11", "o12a12"})},
                                    {"NORTH", pf::toValue(Codes{"e04a04", "c07a07", "o10a10", "p02a02"})},
                                    {"EAST", pf::toValue(Codes{"o06a06", "c08a08", "e12a12", "p11a11"})}});
        auto piles = pf::Map::make({{"SOUTH", pf::toValue(Codes{})},
                                    {"WEST", pf::toValue(Codes{})},
                                    {"NORTH", pf::toValue(Codes{})},
                                    {"EAST", pf::toValue(Codes{})}});
        auto points = pf::Map::make({{"SOUTH", 0}, {"WEST", 0}, {"NORTH", 0}, {"EAST", 0}});
        return {send("enterPlayer", {"SOUTH", "ana", "av01"}),
                send("enterPlayer", {"WEST", "bia", "av02"}),
                send("enterPlayer", {"NORTH", "caio", "av03"}),
                send("enterPlayer", {"EAST", "duda", "av04"}),
                send("beginDistribution"),
                send("createDeck", {52}),
                send("distributeCards",
                     {pf::Value(hands), "SOUTH", "o01a01", "SOUTH", pf::Value(points),
                      pf::toValue(board), pf::Value(piles), refresh}),
                send("setCurrentPlayer", {"SOUTH"}),
                wait(8000),
                expect("onReadyToPlay")};
    }
    CardPtr south(const std::string& code) {
        return RoubamonteGameScreen::getCardAtList(table->southHandList, code);
    }
    CardPtr onTable(const std::string& code) {
        return RoubamonteGameScreen::getCardAtList(table->comunityCardsList, code);
    }
    std::string counter(const std::string& name) {
        auto c = table->getObjAs<pf::MovieClip>(name);
        auto t = c ? c->getChild<pf::TextField>("points") : nullptr;
        return t ? t->text() : "";
    }
    /// Presses the card, moves it in steps to the point and lets it go there.
    void drag(const CardPtr& card, pf::Point to) { zt::test::dragTo(host, ml, *card, to); }
    /// Moves the manual clock in 100 ms steps until the condition holds (false after maxMs).
    bool advanceUntil(const std::function<bool()>& holds, int maxMs) {
        for (int t = 0; t < maxMs; t += 100) {
            if (holds()) return true;
            ml.advance(100);
        }
        return holds();
    }
    /// From the first deal every seat discards its cards in turn, the user by taps on a card and on the
    /// bare table area, until the table holds twenty cards: at each count every table card lies inside
    /// the table area.
    void discardEveryCardOntoTheTable(bool upright) {
        if (upright) {
            useSize(640, 1137, false);
            ResourceBundle::portraitGames = "roubamonte";
        }
        connect();
        auto t = open("GALERA");
        ASSERT_EQ(t->landscape(), !upright);
        auto s = session(*t, 7);
        ASSERT_TRUE(s.run(deal()));
        Codes onTheTable = idsOf(t->comunityCardsList);
        const std::vector<std::string> seats = {"SOUTH", "WEST", "NORTH", "EAST"};
        for (int round = 0; round < 4; ++round) {
            for (size_t i = 0; i < seats.size(); ++i) {
                const std::string seat = seats[i], next = seats[(i + 1) % seats.size()];
                const std::string card = t->getHandList(seat).front()->value();
                onTheTable.push_back(card);
                std::vector<zt::test::SessionStep> steps;
                if (seat == "SOUTH") {
                    steps.push_back(act("the user taps a card, then the bare table", [&, card] {
                        ASSERT_TRUE(host.tapObject(*south(card)));
                        ASSERT_TRUE(zt::test::tapWhereHit(host, t->getObj("community_cards_position")));
                    }));
                    steps.push_back(
                        expect("onPlayMobile", {"DISCART", pf::toValue(Codes{}), card, pf::Value::null()})
                            .thenAnswer(pf::Value(true)));
                }
                steps.push_back(send("onDiscart", {card, seat, pf::toValue(onTheTable)}));
                steps.push_back(send("setCurrentPlayer", {next}));
                steps.push_back(wait(3000));
                ASSERT_TRUE(s.run(steps)) << seat << " " << card;
                ASSERT_EQ(idsOf(t->comunityCardsList), onTheTable);
                EXPECT_EQ(zt::test::RoubamonteTableParts::tableCardsOutsideTheArea(*t), "")
                    << onTheTable.size() << " cards on the table";
            }
        }
        EXPECT_EQ(t->comunityCardsList.size(), 20u);
    }
    std::shared_ptr<RoubamonteGameScreen> table;
    pf::MapPtr finalInfo;
};

TEST_F(RoubamonteTableTest, AnOnlineDealIsPlayedByTapsAndADragInTheProtocolsWords) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    EXPECT_EQ(idsOf(t->southHandList), (Codes{"c05a05", "o09a09", "e02a02", "p13a13"}));
    EXPECT_EQ(t->comunityCardsList.size(), 4u);
    EXPECT_EQ(t->deckList.size(), 32u);
    EXPECT_EQ(counter("deck_quantity"), "32");
    EXPECT_TRUE(t->isMyTurnToPlay);
    // The own cards face up and playable, the others face down and untouchable.
    EXPECT_FALSE(t->southHandList.front()->fliped());
    EXPECT_TRUE(t->southHandList.front()->mouseEnabled());
    EXPECT_TRUE(t->westHandList.front()->fliped());
    EXPECT_FALSE(t->westHandList.front()->mouseEnabled());
    // Hand cards keep the deck's size; they take only their seat's turn.
    const auto deck = t->getObj("deck");
    for (const auto* hand : {&t->southHandList, &t->westHandList, &t->northHandList, &t->eastHandList})
        for (const auto& c : *hand) {
            EXPECT_DOUBLE_EQ(c->scaleX(), deck->scaleX()) << c->value();
            EXPECT_DOUBLE_EQ(c->scaleY(), deck->scaleY()) << c->value();
        }
    ASSERT_TRUE(s.run({
        act("the user taps the five, then the other five on the table",
            [&] {
                ASSERT_TRUE(host.tapObject(*south("c05a05")));
                ASSERT_TRUE(host.tapObject(*onTable("p05a05")));
            }),
        // Every table card of the number, in table order, not only the tapped one.
        expect("onPlayMobile",
               {"CAPTURE", pf::toValue(Codes{"e05a05", "p05a05"}), "c05a05", pf::Value::null()})
            .thenAnswer(pf::Value(true)),
        send("onCapture", {"c05a05", pf::Value::null(), "SOUTH", pf::Value::null(),
                           pf::toValue(Codes{"c09a09", "o03a03"})}),
        send("setCurrentPlayer", {"WEST"}),
        wait(4000),
        check("the three fives lie on the user's pile, counted; two cards are left on the table",
              [&] {
                  return idsOf(t->southCaptureList) == Codes{"e05a05", "p05a05", "c05a05"} &&
                         idsOf(t->comunityCardsList) == Codes{"c09a09", "o03a03"} &&
                         counter("capture_south_quantity") == "3" && t->southHandList.size() == 3 &&
                         !t->isMyTurnToPlay && !t->tools().isLoadingIconVisible();
              }),
        act("a tap on the table out of turn",
            [&] {
                ASSERT_TRUE(host.tapObject(*south("o09a09")));
                ASSERT_TRUE(host.tapObject(*t->getObj("community_cards_position")));
            }),
        expectNo("onPlayMobile"),
        send("onCapture",
             {"p09a09", pf::Value::null(), "WEST", pf::Value::null(), pf::toValue(Codes{"o03a03"})}),
        send("setCurrentPlayer", {"NORTH"}),
        send("onDiscart", {"e04a04", "NORTH", pf::toValue(Codes{"o03a03", "e04a04"})}),
        send("setCurrentPlayer", {"EAST"}),
        // A report of a card that is not in that hand changes nothing.
        send("onDiscart", {"o09a09", "EAST", pf::toValue(Codes{"o03a03", "e04a04", "o09a09"})}),
        send("onDiscart", {"o06a06", "EAST", pf::toValue(Codes{"o03a03", "e04a04", "o06a06"})}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(5000),
        wait(200),
        check("the other seats' plays are shown: WEST's pile, the table's three cards",
              [&] {
                  return idsOf(t->westCaptureList) == Codes{"c09a09", "p09a09"} &&
                         idsOf(t->comunityCardsList) == Codes{"o03a03", "e04a04", "o06a06"} &&
                         t->northHandList.size() == 3 && t->eastHandList.size() == 3 &&
                         t->southHandList.size() == 3 && t->isMyTurnToPlay;
              }),
        act("the user drags the nine onto WEST's pile",
            [&] { drag(south("o09a09"), pf::HeadlessHost::centerOf(*t->getObj("capture_west"))); }),
        expect("onPlayMobile",
               {"CAPTURE_FROM_PLAYER", pf::toValue(Codes{"c09a09", "p09a09"}), "o09a09", pf::Value("WEST")}),
        act("before the answer, the user drags the dropped nine onto the pile again",
            [&] { drag(south("o09a09"), pf::HeadlessHost::centerOf(*t->getObj("capture_west"))); }),
        expectNo("onPlayMobile"),
        send("onCaptureFromPlayer", {"o09a09", pf::Value::null(), "WEST", "SOUTH"}),
        send("setCurrentPlayer", {"WEST"}),
        wait(4000),
        check("the stolen pile and the nine lie on the user's pile; WEST's counter is gone and its points 0",
              [&] {
                  return idsOf(t->southCaptureList) ==
                             Codes{"e05a05", "p05a05", "c05a05", "c09a09", "p09a09", "o09a09"} &&
                         t->westCaptureList.empty() && counter("capture_south_quantity") == "6" &&
                         !t->getObj("capture_west_quantity")->visible() &&
                         t->scoreboard->getPlayerPointsCacheta("WEST") == "0";
              }),
    }));
    // Every card shown once, hands, table and piles, each at the size it was made at, the deck's.
    std::set<std::string> shown;
    size_t count = 0;
    const auto seen = [&](const CardPtr& c) {
        shown.insert(c->value());
        ++count;
        EXPECT_DOUBLE_EQ(c->scaleX(), deck->scaleX()) << c->value();
        EXPECT_DOUBLE_EQ(c->scaleY(), deck->scaleY()) << c->value();
    };
    for (const std::string seat : {"SOUTH", "WEST", "NORTH", "EAST"})
        for (const auto* list : {&t->getHandList(seat), &t->getCaptureList(seat)})
            for (const auto& c : *list) seen(c);
    for (const auto& c : t->comunityCardsList) seen(c);
    EXPECT_EQ(count, 20u);
    EXPECT_EQ(shown.size(), 20u);
}

// While an online table waits for its first match, the closed scoreboard shows and names the seated
// players: once the invitation to friends is closed, its tab opens it.
TEST_F(RoubamonteTableTest, TheClosedScoreboardShowsTheSeatsPlayersBeforeTheFirstMatch) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run({send("enterPlayer", {"SOUTH", "ana", "av01"}),
                       send("enterPlayer", {"WEST", "bia", "av02"}), wait(2000)}));
    // On the stage, every parent shown, and inside the screen.
    const auto shown = [&](const pf::DisplayObject& o) {
        if (!o.stage()) return false;
        for (const pf::DisplayObject* p = &o; p; p = p->parent())
            if (!p->visible()) return false;
        const pf::Rectangle b = o.getBounds(o.stage());
        return b.x >= 0 && b.y >= 0 && b.x + b.width <= o.stage()->stageWidth() &&
               b.y + b.height <= o.stage()->stageHeight();
    };
    auto board = t->scoreboard;
    ASSERT_TRUE(board);
    auto tab = board->getChildByName("closeButton");
    ASSERT_TRUE(tab);
    EXPECT_TRUE(shown(*tab));
    EXPECT_EQ(board->scoreBoardState, BuracoScoreboard::CLOSED);
    auto invite = t->invites().shareDialog;
    ASSERT_TRUE(invite);
    ASSERT_TRUE(zt::test::tapWhereHit(host, invite->getChildByName("close")));
    ml.advance(1000);
    ASSERT_TRUE(zt::test::tapWhereHit(host, tab));
    ml.advance(1000);
    EXPECT_NE(board->scoreBoardState, BuracoScoreboard::CLOSED);
    for (const auto& [seat, nick] : {std::pair{"south", "ana"}, std::pair{"west", "bia"}}) {
        auto name = board->bottomText(std::string(seat) + "_player");
        ASSERT_TRUE(name) << seat;
        EXPECT_EQ(name->text(), nick);
        EXPECT_TRUE(shown(*name)) << seat;
    }
}

// The drop is decided by where the card lies, not by how far it was dragged: a hand card that lies
// over the table area is played by a press and release in place.
TEST_F(RoubamonteTableTest, ACardReleasedOverTheTableWithoutADragIsPlayed) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    auto two = south("e02a02");
    const auto at =
        two->parent()->globalToLocal(pf::HeadlessHost::centerOf(*t->getObj("community_cards_position")));
    two->setX(at.x);
    two->setY(at.y);
    auto* parent = two->parent();
    ASSERT_TRUE(parent);
    parent->setChildIndex(two, parent->numChildren() - 1);
    ASSERT_TRUE(s.run({
        act("the user presses and releases the two where it lies",
            [&] { ASSERT_TRUE(host.tapObject(*two)); }),
        expect("onPlayMobile", {"DISCART", pf::toValue(Codes{}), "e02a02", pf::Value::null()}),
    }));
}

// A card dragged past the screen's edge stops there and is let go away from the pointer: it still goes
// back to its slot, selected, and a tap on the table plays it.
TEST_F(RoubamonteTableTest, ACardLetGoAwayFromThePointerGoesBackToItsSlot) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    auto two = south("e02a02");
    ASSERT_TRUE(two);
    const double x = two->x(), y = two->y();
    ASSERT_TRUE(s.run({
        act("the user drags the two far off the screen and lets it go there",
            [&] {
                const auto from = pf::HeadlessHost::centerOf(*two);
                drag(two, {from.x - 30000, from.y - 20000});
                ml.advance(500);
                EXPECT_DOUBLE_EQ(two->x(), x);
                EXPECT_DOUBLE_EQ(two->y(), y);
                EXPECT_TRUE(two->selected());
                // Let go, the card no longer follows the pointer.
                host.pointerMove(from.x + 50, from.y - 50);
                ml.advance(100);
                EXPECT_DOUBLE_EQ(two->x(), x);
                ASSERT_TRUE(zt::test::tapWhereHit(host, t->getObj("community_cards_position")));
            }),
        expect("onPlayMobile", {"DISCART", pf::toValue(Codes{}), "e02a02", pf::Value::null()}),
    }));
}

// A lying table of 33 to 35 cards: the second row goes on to the right while it stays on the screen,
// and from the count where it would not, the cards run in rows of equal length. Every card stays on
// the screen.
class RoubamonteFullTableTest : public RoubamonteTableTest, public ::testing::WithParamInterface<int> {};

TEST_P(RoubamonteFullTableTest, ALyingFullTableKeepsEveryCardOnTheScreen) {
    const int n = GetParam();
    const std::set<std::string> dealt = {"c05a05", "o09a09", "e02a02", "p13a13", "p09a09", "e07a07",
                                         "c11a11", "o12a12", "e04a04", "c07a07", "o10a10", "p02a02",
                                         "o06a06", "c08a08", "e12a12", "p11a11", "o01a01"};
    Codes board;
    for (const char* suit : {"c", "o", "e", "p"})
        for (int k = 1; k <= 13 && static_cast<int>(board.size()) < n; ++k) {
            const std::string number = (k < 10 ? "0" : "") + std::to_string(k);
            const std::string code = suit + number + "a" + number;
            if (!dealt.count(code)) board.push_back(code);
        }
    ASSERT_EQ(static_cast<int>(board.size()), n);
    connect();
    auto t = open("GALERA");
    ASSERT_TRUE(t->landscape());
    auto s = session(*t, 7);
    auto steps = deal(board, true);
    steps.pop_back();  // a table laid again is not a new deal: no readiness is announced
    ASSERT_TRUE(s.run(steps));
    ASSERT_EQ(static_cast<int>(t->comunityCardsList.size()), n);
    const double screen = t->stage()->stageWidth();
    for (const auto& c : t->comunityCardsList) {
        const auto b = zt::test::shownBounds(*c);
        EXPECT_GE(b.left(), 0) << c->value();
        EXPECT_LE(b.right(), screen) << c->value();
    }
    // The 33rd card follows the 32nd on its row while the row fits, else it starts a row of its own.
    const auto& cards = t->comunityCardsList;
    const double before = cards[31]->x(), after = cards[32]->x();
    if (n <= 34) {
        EXPECT_GT(after, before);
        EXPECT_DOUBLE_EQ(cards[32]->y(), cards[31]->y());
    } else {
        EXPECT_LT(after, before);
        EXPECT_GT(cards[32]->y(), cards[31]->y());
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, RoubamonteFullTableTest, ::testing::Values(33, 34, 35));

TEST_F(RoubamonteTableTest, LyingTheTableCardsStayInsideTheTableAreaAsItFills) {
    discardEveryCardOntoTheTable(false);
}

TEST_F(RoubamonteTableTest, UprightTheTableCardsStayInsideTheTableAreaAsItFills) {
    discardEveryCardOntoTheTable(true);
}

TEST_F(RoubamonteTableTest, TheServerReachesOnlyThePublishedCallsAndBadOnesChangeNothing) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    ASSERT_TRUE(s.run({
        // The table's own operations are not the server's to call.
        send("clearLists"),
        send("hideElements"),
        send("initFinalScreen", {pf::Value(pf::Map::make())}),
        // A capture by a seat without that card, a steal of the own pile, an unknown seat.
        send("onCapture", {"c05a05", pf::Value::null(), "WEST", pf::Value::null(), pf::toValue(Codes{})}),
        send("onCaptureFromPlayer", {"p09a09", pf::Value::null(), "WEST", "WEST"}),
        send("onDiscart", {"e04a04", "Z", pf::toValue(Codes{"e04a04"})}),
        wait(2000),
        check("the deal stands as it was dealt",
              [&] {
                  return t->southHandList.size() == 4 && t->westHandList.size() == 4 &&
                         t->comunityCardsList.size() == 4 && t->deckList.size() == 32 &&
                         !t->matchEnd().finalScreen;
              }),
    }));
}

TEST_F(RoubamonteTableTest, AWholeTrainingMatchPlaysByTapsOnAnUprightScreen) {
    useSize(640, 1137, false);
    ResourceBundle::portraitGames = "roubamonte";
    auto t = open("TREINO");
    ASSERT_FALSE(t->landscape());
    pf::DisplayObjectPtr dialog;
    ASSERT_TRUE(advanceUntil(
        [&] { return (dialog = t->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; }, 5000));
    ml.advance(1000);
    zt::test::playTrainingLevel(dialog, "easy");
    zt::test::RoubamonteTapPlayer user;
    for (int step = 0; step < 20000 && !finalInfo; ++step) {
        ml.advance(100);
        if (user.act(*t, host)) ml.advance(300);
    }
    ASSERT_TRUE(finalInfo) << "plays " << user.plays;
    EXPECT_EQ(user.plays, 12);
    EXPECT_TRUE(t->engine->matchEnded);
    // Every card of the deck ended in a pile or on the table, once.
    auto points = finalInfo->get("SINGLE_POINTS").map();
    int piles = 0;
    for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"}) piles += points->get(seat).toInt();
    EXPECT_EQ(piles + t->engine->comunityCardsList->getLenght(), 52);
}

TEST_F(RoubamonteTableTest, ATrainingRestoreWithoutASavedMatchStartsANewOne) {
    auto t = open("TREINO", true);
    ASSERT_TRUE(t->engine);
    EXPECT_TRUE(
        advanceUntil([&] { return t->guiLayer->getChildByName("BotDificultyDialog") != nullptr; }, 5000));
}

TEST_F(RoubamonteTableTest, TheEndOfAnOnlineMatchAnswersTheServerAndOpensTheEndScreen) {
    connect();
    auto t = open("GALERA");
    // The waiting table shows no logo over the felt.
    ml.advance(500);
    ASSERT_TRUE(t->start().gameLogo);
    EXPECT_FALSE(t->start().gameLogo->visible());
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    auto points = pf::Map::make({{"SOUTH", 20}, {"WEST", 7}, {"NORTH", 20}, {"EAST", 5}});
    ASSERT_TRUE(s.run({send("endMatch", {pf::Value(points)}), wait(1500), expect("onEndMatch"),
                       send("endGame", {pf::Value(points)}), wait(3000),
                       check("the end screen is open and the table is empty", [&] {
                           return t->matchEnd().finalScreen && t->southHandList.empty() &&
                                  t->comunityCardsList.empty() && t->deckList.empty();
                       })}));
    // Each seat on its own, with its cards as points: a tie for the most shows as a draw there.
    ASSERT_TRUE(finalInfo && finalInfo->get("SINGLE_POINTS").isMap());
    auto shown = finalInfo->get("SINGLE_POINTS").map();
    EXPECT_EQ(shown->get("SOUTH").toInt(), 20);
    EXPECT_EQ(shown->get("NORTH").toInt(), 20);
    EXPECT_EQ(finalInfo->get("SINGLE_NAMES").map()->get("WEST").toText(), "bia");
}

TEST_F(RoubamonteTableTest, AnEndScreenThatCannotBeMadeStillEndsTheMatchThreeSecondsLater) {
    auto hooks = ScreenHooks::hooks();
    hooks.newFinalScreen = [](Screen&, const pf::MapPtr&) -> ScreenHooks::ScreenPtr {
        throw std::runtime_error("no end screen");
    };
    ScreenHooks::set(hooks);
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    auto points = pf::Map::make({{"SOUTH", 20}, {"WEST", 7}, {"NORTH", 12}, {"EAST", 5}});
    ASSERT_TRUE(s.run({send("endMatch", {pf::Value(points)}), wait(1500), expect("onEndMatch"),
                       send("endGame", {pf::Value(points)}), wait(2300),
                       check("no end screen; the lights are off and the table cleared",
                             [&] {
                                 return !t->matchEnd().finalScreen && t->southHandList.empty() &&
                                        !t->getObj("current_player_south")->visible();
                             }),
                       expectNo("onEndGame"), wait(3000), expect("onEndGame"),
                       check("the table waits for the next match", [&] { return !t->hasGameBegan(); })}));
}

// An end of the match that fails on its way still ends it, and the server hears "onEndGame" once: 3 s
// later when no end screen can be made, or when the user leaves the end screen that was made all the
// same.
TEST_F(RoubamonteTableTest, AFailedEndOfTheMatchTellsTheServerOnce) {
    enum class Failure { NoScreen, TheNotice, TheNoticeWithoutScreen, TheTableClearing };
    struct Case {
        Failure failure;
        const char* what;
    };
    connect();
    for (const auto& [failure, what] :
         {Case{Failure::NoScreen, "no end screen can be made"},
          Case{Failure::TheNotice, "the framework's notice fails"},
          Case{Failure::TheNoticeWithoutScreen, "no end screen, and the framework's notice fails"},
          Case{Failure::TheTableClearing, "the table fails as it is cleared"}}) {
        SCOPED_TRACE(what);
        const bool screenMade = failure != Failure::NoScreen && failure != Failure::TheNoticeWithoutScreen;
        ScreenHooks::reset();
        MatchEndSeams::install();
        auto hooks = ScreenHooks::hooks();
        // The framework's end raises the achievement notice: here it fails once.
        auto noticeFails = std::make_shared<bool>(failure == Failure::TheNotice ||
                                                  failure == Failure::TheNoticeWithoutScreen);
        hooks.raiseAchievementDialog = [noticeFails] {
            if (std::exchange(*noticeFails, false)) throw std::runtime_error("the notice's art is missing");
        };
        auto made = std::make_shared<ScreenHooks::ScreenPtr>();
        hooks.newFinalScreen = [real = hooks.newFinalScreen, made, screenMade](
                                   Screen& table, const pf::MapPtr& info) -> ScreenHooks::ScreenPtr {
            if (!screenMade) return nullptr;
            return *made = real(table, info);
        };
        ScreenHooks::set(hooks);
        auto t = open("GALERA");
        auto s = session(*t, 7);
        ASSERT_TRUE(s.run(deal()));
        if (failure == Failure::TheTableClearing) {
            // A hand card fails as the table is cleared under the end screen just shown.
            auto once = std::make_shared<bool>(true);
            south("c05a05")->addEventListener(pf::Event::REMOVED_FROM_STAGE, [once](pf::Event&) {
                if (std::exchange(*once, false)) throw std::runtime_error("the card's clip is gone");
            });
        }
        server.clearCalls();
        const double played = Register::getInstance().getNumber("rating_playedGames", 0);
        auto points = pf::Map::make({{"SOUTH", 20}, {"WEST", 7}, {"NORTH", 12}, {"EAST", 5}});
        ASSERT_TRUE(s.run({send("endGame", {pf::Value(points)}), wait(10000)}));
        ASSERT_EQ(bool(*made), screenMade);
        expectTheEndReachesTheServerOnce(s, *made);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Register::getInstance().getNumber("rating_playedGames", 0), played + 1) << "counted once";
        EXPECT_FALSE(t->matchEnd().finalScreen);
        EXPECT_FALSE(t->hasGameBegan());
        t->close(false);
        ml.advance(100);
    }
}

TEST_F(RoubamonteTableTest, TheDeckPileShowsEveryEighthCardAndTheTopRisingUpAndLeft) {
    auto t = open("GALERA");
    t->createDeck(52);
    ml.advance(100);
    auto deck = t->getObj("deck");
    ASSERT_TRUE(deck);
    std::vector<int> shownAt;
    for (size_t i = 0; i < t->deckList.size(); ++i)
        if (t->deckList[i]->visible()) shownAt.push_back(static_cast<int>(i));
    EXPECT_EQ(shownAt, (std::vector<int>{0, 8, 16, 24, 32, 40, 48, 51}));
    // 51/4 off the spot, the whole result cut: 12.75 makes 13.
    EXPECT_EQ(t->deckList.back()->x(), static_cast<int>(deck->x()) - 13);
    EXPECT_EQ(t->deckList.back()->y(), static_cast<int>(deck->y()) - 13);
    EXPECT_TRUE(t->deckList.back()->fliped());
}

TEST_F(RoubamonteTableTest, ACardLeavingACrowdedTableGetsBackTheFaceRecordedFromTheFirstTableCard) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    auto first = onTable("e05a05");
    ASSERT_TRUE(first && first->valueTxt() && first->suit());
    ASSERT_TRUE(t->originalFace);
    const auto face = *t->originalFace;
    // The recorded face is the one the style draws.
    EXPECT_EQ(first->valueTxt()->getTextFormat().size, face.font.size);
    EXPECT_DOUBLE_EQ(first->suit()->x(), face.suitX);
    t->adjustCard(first);
    EXPECT_EQ(first->valueTxt()->getTextFormat().size, 60);
    EXPECT_DOUBLE_EQ(first->suit()->x(), -70);
    EXPECT_DOUBLE_EQ(first->suit()->width(), 50);
    t->adjustCardBack(first);
    EXPECT_EQ(first->valueTxt()->getTextFormat().size, face.font.size);
    EXPECT_DOUBLE_EQ(first->valueTxt()->x(), face.textX);
    EXPECT_DOUBLE_EQ(first->valueTxt()->y(), face.textY);
    EXPECT_DOUBLE_EQ(first->suit()->x(), face.suitX);
    EXPECT_DOUBLE_EQ(first->suit()->y(), face.suitY);
    EXPECT_DOUBLE_EQ(first->suit()->width(), face.suitWidth);
    EXPECT_DOUBLE_EQ(first->suit()->height(), face.suitHeight);
}

TEST_F(RoubamonteTableTest, ATrainingMatchLeftMidDealComesBackAsItWas) {
    auto t = trainingAtTheUsersTurn("medium");
    ASSERT_TRUE(t->engine && t->isMyTurnToPlay);
    EXPECT_EQ(t->engine->botLevel, 2);
    const auto hand = idsOf(t->southHandList), board = idsOf(t->comunityCardsList);
    t->close(false);  // closing saves at once
    table.reset();
    auto back = open("TREINO", true);
    ASSERT_TRUE(back->engine);
    EXPECT_EQ(back->engine->botLevel, 2) << "a restored bot keeps its level";
    ASSERT_TRUE(advanceUntil([&] { return back->isMyTurnToPlay && back->animTimeline->empty(); }, 20000));
    EXPECT_EQ(idsOf(back->southHandList), hand);
    EXPECT_EQ(idsOf(back->comunityCardsList), board);
    EXPECT_EQ(back->deckList.size(), 32u);
}

// A save the engine refuses (here the turn out of range) leaves no dead table: a new match asks for
// its level.
TEST_F(RoubamonteTableTest, ASaveTheEngineRefusesStartsANewMatch) {
    auto t = trainingAtTheUsersTurn("medium");
    ASSERT_TRUE(t->engine && t->isMyTurnToPlay);
    const auto refused = t->engine;
    refused->currentPlayerIndex = 7;
    t->close(false);  // closing saves at once
    table.reset();
    auto back = open("TREINO", true);
    ASSERT_TRUE(back->engine);
    EXPECT_NE(back->engine, refused);
    EXPECT_TRUE(advanceUntil([&] { return back->guiLayer->getChildByName("BotDificultyDialog") != nullptr; },
                             5000));
}

// The turn passes with the first display frame after the user's play, at the pace the stage runs: at
// five frames a second, a play made just after a frame leaves the turn with the user until the next.
TEST_F(RoubamonteTableTest, TheTurnPassesOneFrameAfterTheUsersPlay) {
    auto t = open("TREINO");
    pf::DisplayObjectPtr dialog;
    ASSERT_TRUE(advanceUntil(
        [&] { return (dialog = t->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; }, 5000));
    ml.advance(1000);
    zt::test::playTrainingLevel(dialog, "easy");
    auto engine = t->engine;
    ASSERT_TRUE(engine);
    ASSERT_TRUE(advanceUntil([&] { return zt::test::RoubamonteTapPlayer::myTurnShown(*t); }, 20000));
    host.stage().setFrameRate(5);
    int frames = 0;
    const auto counter = host.stage().addEventListener(pf::Event::ENTER_FRAME, [&](pf::Event&) { ++frames; });
    for (int waited = 0; waited < 1000 && frames < 2; ++waited) ml.advance(1);
    ASSERT_EQ(frames, 2);
    zt::test::RoubamonteTapPlayer user;
    ASSERT_TRUE(user.act(*t, host));
    for (int waited = 0; waited < 1000 && !engine->turnPending; ++waited) ml.advance(1);
    ASSERT_TRUE(engine->turnPending);
    for (int waited = 0; waited < 1000 && engine->turnPending; ++waited) ml.advance(1);
    EXPECT_FALSE(engine->turnPending);
    EXPECT_EQ(engine->currentPlayer, "WEST");
    EXPECT_EQ(frames, 3);
    host.stage().removeEventListener(counter);
}

TEST_F(RoubamonteTableTest, ABotChoosesOnlyAfterTheAnimationsQueuedBeforeItAndItsDelay) {
    auto t = open("TREINO");
    pf::DisplayObjectPtr dialog;
    ASSERT_TRUE(advanceUntil(
        [&] { return (dialog = t->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; }, 5000));
    ml.advance(1000);
    zt::test::playTrainingLevel(dialog, "easy");
    auto engine = t->engine;
    ASSERT_TRUE(engine);
    zt::test::RoubamonteTapPlayer user;
    int botTurns = 0;
    for (int step = 0; step < 4000 && botTurns < 6; ++step) {
        ml.advance(10);
        if (user.act(*t, host)) continue;
        const std::string seat = engine->currentPlayer;
        if (!engine->handInPlay() || !engine->isBotSeat(seat) || engine->turnPending) continue;
        // The turn has just passed to a bot: its choice stands at the end of the table's queue, behind
        // the animations queued before it, and the play follows 0.6 s after the choice.
        const double queued = t->animTimeline->endTime() - t->animTimeline->currentTime();
        EXPECT_GE(queued, RoubamonteSystem::getBotDelay(seat) / 1000.0 - 0.02) << seat;
        const auto cards = engine->hands.at(seat)->getLenght();
        int waited = 0;
        while (engine->hands.at(seat)->getLenght() == cards && waited < 10000) {
            ml.advance(10);
            waited += 10;
        }
        ASSERT_LT(waited, 10000) << seat << " never played";
        EXPECT_NEAR(waited, queued * 1000 + RoubamonteSystem::BOT_PLAY_MS, 50) << seat;
        ++botTurns;
        ASSERT_TRUE(advanceUntil([&] { return engine->currentPlayer != seat; }, 3000));
    }
    EXPECT_EQ(botTurns, 6);
}

}  // namespace
