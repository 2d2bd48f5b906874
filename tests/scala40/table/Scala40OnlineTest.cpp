// The Scala 40 table against a scripted server that plays its part: a deal, the user's draw, opening
// with the marked melds and discard by taps in the protocol's words, the next seat's draw and discard;
// a take out of turn that the server refuses; then the table rebuilt mid-game from the server's refresh; and
// calls naming cards the table does not hold, which are logged and change nothing else.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <tuple>

#include "../../cacheta/table/RummyTableWatch.h"
#include "../../graphics/matchend/FindChild.h"
#include "../../graphics/table/TableFixture.h"
#include "Scala40ShownHands.h"
#include "Scala40TapPlayer.h"
#include "avatar/Avatar.h"
#include "cacheta/system/CachetaFacts.h"
#include "game/DIVUUser.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/TableStakes.h"
#include "graphics/table/TableTools.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "scala40/Scala40Clips.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/Scala40TurnRing.h"
#include "support/AvatarPictures.h"
#include "support/PointerDrag.h"
#include "support/ShownBounds.h"
#include "support/TapWhereHit.h"
#include "utils/Register.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

using Ids = Scala40GameScreen::Ids;

pf::Value scalaMap(const std::vector<std::pair<std::string, pf::Value>>& entries) {
    auto m = pf::Map::make();
    for (const auto& [k, v] : entries) m->put(k, v);
    return pf::Value(m);
}

const Ids kSouth = {"c11a00", "c12a00", "c13a00", "o07a00", "e07a00", "p07a00", "e02a00",
                    "p04a00", "o05b00", "c09b00", "p10a00", "e03a00", "o01b00"};
const Ids kWest = {"o02a00", "o03a00", "o04a00", "c04a00", "c05a00", "c06a00", "p08a00",
                   "e08a00", "p11a00", "p12a00", "o13a00", "e12b00", "c03b00"};
const Ids kNorth = {"e09a00", "e10a00", "e11a00", "e12a00", "p09a00", "c09a00", "o09a00",
                    "p13a00", "c01a00", "x00a00", "e06b00", "o10b00", "o11b00"};
const Ids kEast = {"p01a00", "e01a00", "o01a00", "c05b00", "c06b00", "c07a00", "o10a00",
                   "p10b00", "e10b00", "y00a00", "o12a00", "p03a00", "e04b00"};
// A game under way in which the user has opened: the board, and the west hand after its own melds.
const std::vector<Ids> kOpenedBoard = {{"c11a00", "c12a00", "c13a00"}, {"o02a00", "o03a00", "o04a00"}};
const Ids kOpenedWest = {"c04a00", "c05a00", "c06a00", "p08a00", "e08a00",
                         "p11a00", "p12a00", "o13a00", "e12b00", "c03b00"};

class Scala40OnlineTest : public zt::test::TableTest {
  protected:
    Scala40OnlineTest() {
        Scala40Clips::registerAll();
        CachetaFacts::installWorker();
    }
    ~Scala40OnlineTest() override {
        if (table && table->parentScreen()) table->close(false);
        ScreenHooks::reset();
    }
    std::shared_ptr<Scala40GameScreen> open(const std::string& room = "GALERA") {
        table = GameScreen::make<Scala40GameScreen>("SCALA40", room, "p1", pf::Value::null(), false);
        root->addScreen(table);
        table->setServerInstanceId(7);
        return table;
    }
    zt::test::TableSession session() {
        return zt::test::TableSession(server, ml, {"Scala40ScreenUserInterface", "Scala40Controller", 7}, {});
    }
    static Ids codes(const Scala40GameScreen::Cards& cards) {
        Ids out;
        for (const auto& c : cards) out.push_back(c->value());
        return out;
    }
    static Ids sorted(Ids ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    /// The four players take their seats and a deal opens, or a running one is rebuilt.
    static std::vector<zt::test::SessionStep> seatsFor(bool refresh) {
        return {
            send("enterPlayer", {"SOUTH", "ana", "av01"}),
            send("enterPlayer", {"WEST", "bia", "av02"}),
            send("enterPlayer", {"NORTH", "caio", "av03"}),
            send("enterPlayer", {"EAST", "duda", "av04"}),
            send("beginDistributionScala40",
                 {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"}),
                  scalaMap({{"SOUTH", "ana"}, {"WEST", "bia"}, {"NORTH", "caio"}, {"EAST", "duda"}}), refresh,
                  101}),
        };
    }
    std::vector<zt::test::SessionStep> deal(const Ids& south = kSouth) {
        auto steps = seatsFor(false);
        for (auto step : std::vector<zt::test::SessionStep>{
                 send("distributeCardsScala40", {108, pf::toValue(Ids{}),
                                                 scalaMap({{"SOUTH", pf::toValue(south)},
                                                           {"WEST", pf::toValue(kWest)},
                                                           {"NORTH", pf::toValue(kNorth)},
                                                           {"EAST", pf::toValue(kEast)}}),
                                                 "SOUTH", "o08b00", false, "SOUTH", true}),
                 send("updateScore", {scalaMap({{"SOUTH", 0}, {"WEST", 12}, {"NORTH", 40}, {"EAST", 85}})}),
                 send("moveFirstCardToTrash", {"o08b00", "p06b00"}),
                 send("setCurrentPlayer", {"SOUTH"}),
                 wait(7000),
                 expect("onReadyToPlay"),
             })
            steps.push_back(step);
        return steps;
    }
    /// A running game rebuilt as the server sends it to a table that comes back: the seats, the piles, the
    /// hands, the board, and the user's turn after the draw.
    std::vector<zt::test::SessionStep> rebuild(int deckSize, const Ids& pile, const Ids& south,
                                               const Ids& west, const std::vector<Ids>& board) {
        std::vector<zt::test::SessionStep> steps = {send("beginRefresh")};
        for (auto step : seatsFor(true)) steps.push_back(step);
        for (auto step : std::vector<zt::test::SessionStep>{
                 send("distributeCardsScala40", {deckSize, pf::toValue(pile),
                                                 scalaMap({{"SOUTH", pf::toValue(south)},
                                                           {"WEST", pf::toValue(west)},
                                                           {"NORTH", pf::toValue(kNorth)},
                                                           {"EAST", pf::toValue(kEast)}}),
                                                 "", "p09b00", true, "SOUTH", false}),
                 send("moveMeldToBoard", {"", pf::toValue(board), -1}),
                 send("setCurrentPlayer", {"SOUTH"}),
                 send("finishLoading", {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"})}),
                 send("endRefresh"),
                 wait(5000),
             })
            steps.push_back(step);
        return steps;
    }
    struct Orientation {
        const char* name;
        int w, h;
        bool landscape;
        /// A user without adverts: an upright screen taller than the design lays the seats out anew.
        bool noAdverts = false;
    };
    using TableBody = std::function<void(Scala40GameScreen& t, const Orientation& o)>;
    /// The body once on a fresh table of each orientation, the stage of that size (connected first).
    void inEachOrientation(const TableBody& body) {
        onScreens({{"landscape", 1137, 640, true}, {"portrait", 640, 1137, false}}, body);
    }
    void onScreens(const std::vector<Orientation>& screens, const TableBody& body) {
        ResourceBundle::portraitGames = "scala40";
        for (const Orientation& o : screens) {
            SCOPED_TRACE(o.name);
            if (o.noAdverts) zt::test::signIn(true);
            useSize(o.w, o.h, o.landscape);
            body(*open(), o);
            table->close(false);
            table.reset();
            advance(200);
        }
        ResourceBundle::portraitGames.clear();
    }
    /// The end-of-match screen the app would make: the test keeps the match information it is given.
    void recordFinalScreen() { zt::test::RummyTableWatch::recordFinalScreen(finalInfo); }
    std::shared_ptr<Scala40GameScreen> table;
    pf::MapPtr finalInfo;
};

TEST(Scala40TurnRingTest, TheMaskShowsTheRingFromZeroDegreesClockwiseToTheStep) {
    Scala40TurnRing ring("current_player_west", 130);
    EXPECT_EQ(ring.maskDots(), 0);  // never set: nothing shows
    const struct {
        double step;
        int dots;
    } cases[] = {{0, 1}, {1, 2}, {90, 91}, {359, 360}, {360, 1}};
    for (const auto& c : cases) {
        ring.setCurPieStep(c.step);
        EXPECT_EQ(ring.maskDots(), c.dots) << c.step;
    }
    // The first dot points right, the next ones go clockwise (down on screen).
    ring.setCurPieStep(90);
    auto mask = std::dynamic_pointer_cast<pf::Sprite>(ring.getChildByName("mask"));
    ASSERT_TRUE(mask);
    const auto box = mask->getBounds(mask.get());
    EXPECT_NEAR(box.x, -3, 1);
    EXPECT_NEAR(box.y, -3, 1);
    EXPECT_NEAR(box.x + box.width, 65, 1);
    EXPECT_NEAR(box.y + box.height, 65, 1);
}

TEST_F(Scala40OnlineTest, AnotherSeatsRingFillsInSixtySecondsAndStartsAgainAtItsNextTurn) {
    connect();
    auto t = open();
    auto s = session();
    auto steps = deal();
    auto ring = [&](const std::string& seat) {
        return std::dynamic_pointer_cast<Scala40TurnRing>(t->getObj("current_player_" + seat));
    };
    std::vector<zt::test::SessionStep> turns = {
        check("the other seats' lights are rings that never ran",
              [&] {
                  return ring("west") && ring("north") && ring("east") && ring("west")->maskDots() == 0 &&
                         !ring("south");
              }),
        send("setCurrentPlayer", {"WEST"}),
        wait(1000),
        check("west's ring shows and starts from a short arc",
              [&] { return ring("west")->visible() && ring("west")->curPieStep() <= 6; }),
        wait(29000),
        check("half way at 30 s", [&] { return std::abs(ring("west")->curPieStep() - 180) <= 8; }),
        wait(32000),
        check("whole at 60 s, and it stays so", [&] { return ring("west")->curPieStep() == 360; }),
        send("setCurrentPlayer", {"NORTH"}),
        wait(1000),
        check("west's ring is set back to whole; north's runs",
              [&] {
                  return ring("west")->curPieStep() == 0 && ring("west")->maskDots() == 1 &&
                         ring("north")->visible() && ring("north")->curPieStep() > 0;
              }),
    };
    steps.insert(steps.end(), turns.begin(), turns.end());
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, AtATrainingTableTheRingsKeepTheirStep) {
    connect();
    auto t = open("TREINO");
    auto s = session();
    auto steps = deal();
    for (auto step : std::vector<zt::test::SessionStep>{
             send("setCurrentPlayer", {"WEST"}),
             wait(30000),
             check("west's ring shows but never ran",
                   [&] {
                       auto ring =
                           std::dynamic_pointer_cast<Scala40TurnRing>(t->getObj("current_player_west"));
                       return ring && ring->visible() && ring->curPieStep() == 0 && ring->maskDots() == 0;
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, AUsersTurnDrawsOpensAndDiscardsByTapsAndTheNextSeatPlays) {
    connect();
    auto t = open();
    auto s = session();
    auto steps = deal();
    const std::vector<Ids> opening = {{"e07a00", "o07a00", "p07a00"}, {"c11a00", "c12a00", "c13a00"}};
    std::vector<zt::test::SessionStep> turn = {
        check(
            "thirteen cards each, 55 in the draw pile, the turned card on the discard pile, the hints at 51",
            [&] {
                return t->southHandList.size() == 13 && t->westHandList.size() == 13 &&
                       t->deckCount() == 55 && t->discardList.size() == 1 &&
                       t->discardList.back()->value() == "o08b00" && t->isCardsSelectable && t->buying &&
                       t->totalPoints == 51;
            }),
        act("the user taps the draw pile", [&] { ASSERT_TRUE(host.tapObject(*t->topDeckCard())); }),
        expect("onPlayMobile", {"BUYPILE_CLIKED", pf::toValue(Ids{}), -1})
            .thenAnswer(pf::Value(true))
            .thenSend("boughtFromDrawDeck", {"SOUTH", "p06b00", "e13b00"}),
        wait(2000),
        check("the drawn six stands in value order, marked as drawn, under the card right of it",
              [&] {
                  auto six = t->getCardAtList("p06b00", t->southHandList);
                  for (size_t i = 1; i < t->southHandList.size(); ++i) {
                      const auto &left = t->southHandList[i - 1], &right = t->southHandList[i];
                      if (!left->parent() || left->parent() != right->parent() ||
                          left->parent()->getChildIndex(left.get()) >
                              right->parent()->getChildIndex(right.get()))
                          return false;
                  }
                  return six && six->visible() && !six->fliped() && t->southHandList.size() == 14 &&
                         !t->buying && six->highlight3() && t->southHandList[5] == six &&
                         t->deckCount() == 54;
              }),
        act("the user switches the hints off by the help button",
            [&] { ASSERT_TRUE(host.tapObject(*t->getObj("help_btn"))); }),
        check("every mark goes at once, the points line with them, and the switch is stored",
              [&] {
                  auto open =
                      std::dynamic_pointer_cast<pf::DisplayObjectContainer>(t->getObj("scala40_open"));
                  for (const auto& c : t->southHandList)
                      if (c->cardMeldMark() && c->cardMeldMark()->visible()) return false;
                  return open && !open->getChildByName("pts")->visible() &&
                         Register::getInstance().getValue("SCALA40_hintsOn") == pf::Value(false);
              }),
        act("and on again", [&] { ASSERT_TRUE(host.tapObject(*t->getObj("help_btn"))); }),
        wait(500),
        check("the marks of both melds come back with the points line",
              [&] {
                  auto open =
                      std::dynamic_pointer_cast<pf::DisplayObjectContainer>(t->getObj("scala40_open"));
                  int marked = 0;
                  for (const auto& c : t->southHandList)
                      if (c->cardMeldMark() && c->cardMeldMark()->visible()) ++marked;
                  return open && open->getChildByName("pts")->visible() && marked == 6 &&
                         Register::getInstance().getValue("SCALA40_hintsOn") == pf::Value(true);
              }),
        act("the user taps the open button",
            [&] { ASSERT_TRUE(host.tapObject(*t->getObj("scala40_open"))); }),
        expect("onPlayMobile", {"PLAY_MELDS", pf::toValue(opening), -1})
            .thenAnswer(pf::Value(true))
            .thenSend("moveMeldToBoard", {"SOUTH", pf::toValue(std::vector<Ids>{opening[0]}), 0})
            .thenSend("moveMeldToBoard", {"SOUTH", pf::toValue(opening), 1}),
        wait(2000),
        check("both melds on the board, eight cards left in the hand",
              [&] {
                  return t->meldsLocal.size() == 2 && t->meldsLocal[1].size() == 3 &&
                         t->southHandList.size() == 8 && !t->getCardAtList("c12a00", t->southHandList);
              }),
        act("the user taps the ace, then the discard pile",
            [&] {
                auto ace = t->getCardAtList("o01b00", t->southHandList);
                ASSERT_TRUE(ace);
                ASSERT_TRUE(zt::test::Scala40TapPlayer::tapHandCard(*t, host, ace));
                ASSERT_TRUE(ace->selected());
                ASSERT_TRUE(host.tapObject(*t->discardList.back()));
            }),
        expect("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{"o01b00"}), -1})
            .thenAnswer(pf::Value(true))
            .thenSend("discardCard", {"SOUTH", "o01b00", 2})
            .thenSend("setCurrentPlayer", {"WEST"})
            .thenSend("boughtFromDrawDeck", {"WEST", "e13b00", "c02b00"})
            .thenSend("discardCard", {"WEST", "c03b00", 3})
            .thenSend("setCurrentPlayer", {"NORTH"}),
        wait(4000),
        check("the west seat drew and discarded; the user waits for the next turn",
              [&] {
                  return t->southHandList.size() == 7 && t->westHandList.size() == 13 &&
                         t->discardList.size() == 3 && t->discardList.back()->value() == "c03b00" &&
                         !t->isMyTurn() && t->buying && !t->getCardAtList("c03b00", t->westHandList) &&
                         t->getCardAtList("e13b00", t->westHandList);
              }),
        act("a tap on the discard pile out of turn",
            [&] { ASSERT_TRUE(host.tapObject(*t->discardList.back())); }),
        expect("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{}), -1}).thenAnswer(pf::Value(false)),
        wait(1000),
        check("the refused take changes nothing",
              [&] {
                  return t->southHandList.size() == 7 && t->discardList.size() == 3 &&
                         !t->tools().isLoadingIconVisible();
              }),
    };
    steps.insert(steps.end(), turn.begin(), turn.end());
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, TheDrawPilesBadgeSwingsUntilTheUserTakesACardAndThenBothBadgesShowTheirOwnGreen) {
    connect();
    auto t = open();
    auto s = session();
    auto tintOf = [&](const char* name) { return t->getObj(name)->colorTransform(); };
    const auto green = pf::ColorTransform::tint(Scala40GameScreen::DEFAULT_COLOR, 1);
    pf::ColorTransform before;
    auto steps = deal();
    for (auto step : std::vector<zt::test::SessionStep>{
             // (4 s into the user's turn, once the deal has played)
             wait(4000),
             act("a moment of the swing", [&] { before = tintOf("count_back"); }),
             wait(250),
             check("the draw pile's badge swings while the user has not drawn",
                   [&] { return !(tintOf("count_back") == before); }),
             act("the user taps the draw pile", [&] { ASSERT_TRUE(host.tapObject(*t->topDeckCard())); }),
             expect("onPlayMobile", {"BUYPILE_CLIKED", pf::toValue(Ids{}), -1})
                 .thenAnswer(pf::Value(true))
                 .thenSend("boughtFromDrawDeck", {"SOUTH", "p06b00", "e13b00"}),
             wait(100),
             check("both badges are back on their green",
                   [&] { return tintOf("count_back") == green && tintOf("count_discard_back") == green; }),
             wait(2000),
             check("and stay there", [&] { return tintOf("count_back") == green; }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, APlayWaitingForItsAnswerIsSentOnceAndAnotherGoesAfterTenSeconds) {
    connect();
    auto t = open();
    auto s = session();
    auto steps = deal();
    pf::Point tapped;
    std::vector<zt::test::SessionStep> taps = {
        act("the user taps the discard pile's card to take it",
            [&] {
                tapped = pf::HeadlessHost::centerOf(*t->discardList.back());
                ASSERT_TRUE(host.tapObject(*t->discardList.back()));
            }),
        expect("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{}), -1}),
        check("the loading icon turns where the finger was",
              [&] {
                  auto& tools = t->tools();
                  if (!tools.isLoadingIconVisible()) return false;
                  const pf::Point p = tools.loadingIcon->localToGlobal({0, 0});
                  return std::abs(p.x - tapped.x) < 1 && std::abs(p.y - tapped.y) < 1;
              }),
        wait(3000),
        act("a second tap while the first is unanswered",
            [&] { ASSERT_TRUE(host.tapObject(*t->discardList.back())); }),
        expectNo("onPlayMobile"),
        wait(7100),
        act("a tap ten seconds after the first",
            [&] { ASSERT_TRUE(host.tapObject(*t->discardList.back())); }),
        expect("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{}), -1})
            .thenAnswer(pf::Value(true))
            .thenSend("boughtDiscardPile", {"SOUTH", "o08b00"}),
        wait(1500),
        check("the card taken once; the first seat's take of the turned card gets no pulsing mark",
              [&] {
                  return t->southHandList.size() == 14 && t->discardList.empty() && t->lastBoughtCard &&
                         t->lastBoughtCard->value() == "o08b00" && !t->lastBoughtCard->highlight5();
              }),
    };
    steps.insert(steps.end(), taps.begin(), taps.end());
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, ADrawReportedBeforeTheDealIsShownTakesTheCardAfterTheTurnedOne) {
    connect();
    auto t = open();
    auto s = session();
    auto steps = deal();
    // The deal's own steps are replaced: the west seat plays first, at once, before the deal is shown.
    steps.erase(steps.end() - 3, steps.end());
    std::vector<zt::test::SessionStep> early = {
        send("setCurrentPlayer", {"WEST"}),
        send("boughtFromDrawDeck", {"WEST", "p06b00", "e13b00"}),
        send("discardCard", {"WEST", "c03b00", 2}),
        send("setCurrentPlayer", {"NORTH"}),
        wait(8000),
        expect("onReadyToPlay"),
        check("the turned card under the west seat's discard, the drawn card in the west hand",
              [&] {
                  return codes(t->discardList) == Ids{"o08b00", "c03b00"} && t->westHandList.size() == 13 &&
                         t->getCardAtList("p06b00", t->westHandList) && t->deckCount() == 54 &&
                         t->topDeckCard()->value() == "e13b00";
              }),
    };
    steps.insert(steps.end(), early.begin(), early.end());
    ASSERT_TRUE(s.run(steps));
}

// Every face-down card shows the back of its own deck: the opponents' dealt cards, and the draw pile's
// top once the first card is turned, which takes the code of the next card to be drawn. A card made
// without a code is "o01a" with the back of deck "b".
TEST_F(Scala40OnlineTest, FaceDownCardsShowTheBackOfTheirDeckAndThePilesTopThatOfTheNextCard) {
    connect();
    auto t = open();
    auto s = session();
    auto steps = deal();
    steps.push_back(check("the backs of the dealt hands and of the pile's top", [&] {
        for (const auto* hand : {&t->westHandList, &t->northHandList, &t->eastHandList})
            for (const auto& card : *hand)
                if (!card->fliped() || card->deckColor() != card->value().substr(3, 1)) return false;
        auto top = t->topDeckCard();
        return top && top->value() == "p06b00" && top->deckColor() == "b" && top->fliped();
    }));
    ASSERT_TRUE(s.run(steps));
    auto blank = t->createCard();
    EXPECT_EQ(blank->value(), "o01a");
    EXPECT_EQ(blank->deckColor(), "b");
    EXPECT_TRUE(blank->fliped());
}

// Before the user has opened, with hints on and the marked melds under 40 points, the open button
// keeps its one face.
TEST_F(Scala40OnlineTest, TheOpenButtonKeepsItsFaceUnderFortyPoints) {
    Register::getInstance().setValue("SCALA40_hintsOn", pf::Value(true));
    connect();
    auto t = open();
    auto s = session();
    // The run of hearts is worth 30 points; no other meld.
    const Ids south = {"c11a00", "c12a00", "c13a00", "o07a00", "e07a00", "p05a00", "e02a00",
                       "p04a00", "o05b00", "c09b00", "p10a00", "e03a00", "o01b00"};
    auto steps = deal(south);
    steps.push_back(check("hints on, under 40 points, the button's face shown", [&] {
        auto open = t->getObjAs<pf::DisplayObjectContainer>("scala40_open");
        auto bg = open ? open->getChildByName("bg") : nullptr;
        return t->helpEnabled && t->totalPoints > 0 && t->totalPoints < 40 && bg && bg->visible();
    }));
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, AnOpponentsHandIsCentredOnThirteenSlotsWithAFourteenthSharingTheFirst) {
    connect();
    auto t = open();
    auto s = session();
    auto steps = deal();
    // The slot of each west card, from its place below the hand's anchor.
    auto slots = [&] {
        std::vector<int> out;
        auto anchor = t->getObj("hand_west");
        for (const auto& c : t->westHandList)
            out.push_back(
                static_cast<int>(std::lround((113 - (c->y() - anchor->y())) / t->cardSpaceVertical)));
        return out;
    };
    auto upTo = [](int from, int to) {
        std::vector<int> v;
        for (int i = from; i <= to; ++i) v.push_back(i);
        return v;
    };
    for (auto step : std::vector<zt::test::SessionStep>{
             check("thirteen cards fill slots 0 to 12", [&] { return slots() == upTo(0, 12); }),
             send("setCurrentPlayer", {"WEST"}),
             send("boughtFromDrawDeck", {"WEST", "p06b00", "e13b00"}),
             wait(1500),
             check("with fourteen the first two share slot 0",
                   [&] {
                       auto v = upTo(0, 12);
                       v.insert(v.begin(), 0);
                       return slots() == v;
                   }),
             send("discardCard", {"WEST", "c03b00", 2}),
             send("discardCard", {"WEST", "e12b00", 3}),
             wait(1500),
             check("twelve keep slots 0 to 11, the half slot cut", [&] { return slots() == upTo(0, 11); }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, AfterAnotherSeatsDrawOrTakeThePilesTopCardsStillTakeATap) {
    connect();
    auto t = open();
    auto s = session();
    auto steps = deal();
    for (auto step : std::vector<zt::test::SessionStep>{
             send("setCurrentPlayer", {"WEST"}),
             send("boughtFromDrawDeck", {"WEST", "p06b00", "e13b00"}),
             wait(1500),
             act("the user taps the draw pile out of turn",
                 [&] {
                     ASSERT_TRUE(t->topDeckCard());
                     ASSERT_TRUE(host.tapObject(*t->topDeckCard()));
                 }),
             expect("onPlayMobile", {"BUYPILE_CLIKED", pf::toValue(Ids{}), -1}).thenAnswer(pf::Value(false)),
             wait(500),
             send("discardCard", {"WEST", "c03b00", 2}),
             send("setCurrentPlayer", {"NORTH"}),
             send("boughtDiscardPile", {"NORTH", "c03b00"}),
             wait(1500),
             act("the user taps the discard pile out of turn",
                 [&] {
                     ASSERT_EQ(codes(t->discardList), Ids{"o08b00"});
                     ASSERT_TRUE(host.tapObject(*t->discardList.back()));
                 }),
             expect("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{}), -1})
                 .thenAnswer(pf::Value(false)),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

/// A point of the object where the stage's hit test finds it: where it shows under the cards around it.
std::optional<pf::Point> pointWhereHit(pf::HeadlessHost& host, const pf::DisplayObject& o) {
    const pf::Rectangle b = o.getBounds(o.root());
    for (int row = 1; row < 8; ++row)
        for (int col = 1; col < 8; ++col) {
            const double x = b.x + b.width * col / 8, y = b.y + b.height * row / 8;
            for (auto* hit = host.stage().input().hitTarget(x, y); hit; hit = hit->parent())
                if (hit == &o) return pf::Point{x, y};
        }
    return std::nullopt;
}

TEST_F(Scala40OnlineTest, ACardDroppedOnABoardMeldLaysOffWhereATapWould) {
    connect();
    auto t = open();
    auto s = session();
    // Three rows of melds after the user opened; the set of nines lies among them, rows overlapping.
    const std::vector<Ids> board = {{"c11a00", "c12a00", "c13a00"}, {"o02a00", "o03a00", "o04a00"},
                                    {"p05a00", "p06a00", "p07a00"}, {"e11a00", "e12a00", "e13a00"},
                                    {"e09a00", "o09a00", "p09a00"}, {"o10a00", "o11a00", "o12a00"},
                                    {"c01a00", "c02a00", "c03a00"}, {"p11a00", "p12a00", "p13a00"},
                                    {"e01a00", "e02a00", "e03a00"}, {"o05a00", "o06a00", "o07a00", "o08a00"},
                                    {"c04a00", "c05a00", "c06a00"}};
    const Ids south = {"c09b00", "p04a00", "e06b00", "o13b00", "p10a00"};
    const Ids west = {"c07b00", "c08b00", "p08a00", "e08a00", "e04a00", "o01b00", "e12b00", "c03b00"};
    const Ids pile = {"o08b00", "e07a00"};
    const int setIndex = 4;
    CardPtr nine;
    auto steps = rebuild(30, pile, south, west, board);
    for (auto step : std::vector<zt::test::SessionStep>{
             check("the board holds the melds and the user may play",
                   [&] {
                       nine = t->getCardAtList("c09b00", t->southHandList);
                       return nine && t->meldsLocal.size() == board.size() && t->isMyTurn() && !t->buying;
                   }),
             act("the user drags the nine of hearts onto the set of nines, where it shows",
                 [&] {
                     auto target = pointWhereHit(host, *t->meldsLocal[setIndex].back());
                     ASSERT_TRUE(target);
                     zt::test::dragTo(host, ml, *nine, *target);
                 }),
             expect("onPlayMobile", {"INSERT_IN_MELD", pf::toValue(Ids{"c09b00"}), setIndex})
                 .thenAnswer(pf::Value(false)),
             wait(1500),
             check("refused, the card is back in the hand, unselected",
                   [&] { return t->getCardAtList("c09b00", t->southHandList) && !nine->selected(); }),
             act("the user taps the nine, then the same set",
                 [&] {
                     ASSERT_TRUE(zt::test::Scala40TapPlayer::tapHandCard(*t, host, nine));
                     ASSERT_TRUE(zt::test::tapWhereHit(host, t->meldsLocal[setIndex][1]));
                 }),
             expect("onPlayMobile", {"INSERT_IN_MELD", pf::toValue(Ids{"c09b00"}), setIndex})
                 .thenAnswer(pf::Value(false)),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, AMeldLeavingTheUserOneCardDiscardsItAtTheDiscardPileWithoutATap) {
    connect();
    auto t = open();
    auto s = session();
    const Ids south = {"e09b00", "c09b00", "o09b00", "p04a00"};
    const Ids west = {"c07b00", "c08b00", "p08a00", "e08a00", "e04a00", "o01b00", "e12b00", "c03b00"};
    std::vector<Ids> laid = kOpenedBoard;
    laid.push_back({"e09b00", "c09b00", "o09b00"});
    auto steps = rebuild(30, {"o08b00", "e07a00"}, south, west, kOpenedBoard);
    for (auto step : std::vector<zt::test::SessionStep>{
             check("the user may play", [&] { return t->isMyTurn() && !t->buying; }),
             send("moveMeldToBoard", {"SOUTH", pf::toValue(laid), 2}),
             wait(1000),
             check("with one card left, the icon shows on the discard pile, where the table plays it",
                   [&] {
                       auto& tools = t->tools();
                       if (t->southHandList.size() != 1 || !tools.isLoadingIconVisible()) return false;
                       const pf::Point icon = tools.loadingIcon->localToGlobal({0, 0});
                       const pf::Point pile = t->getObj("discard")->localToGlobal({0, 0});
                       return std::abs(icon.x - pile.x) < 1 && std::abs(icon.y - pile.y) < 1;
                   }),
             expect("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{"p04a00"}), -1}).thenAnswer(true),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// A meld laid by the user or by west: the board's cards move after what the table had queued, the
// hand that laid it closes up at once, while the board's cards are still on their way.
TEST_F(Scala40OnlineTest, TheHandThatLaidAMeldClosesUpAtOnceBesideTheBoardsMoves) {
    connect();
    const Ids south = {"e09b00", "c09b00", "o09b00", "p04a00", "o13b00", "p10a00"};
    struct Case {
        const char* seat;
        Ids meld;
    };
    for (const Case& c :
         {Case{"SOUTH", {"e09b00", "c09b00", "o09b00"}}, Case{"WEST", {"c04a00", "c05a00", "c06a00"}}}) {
        SCOPED_TRACE(c.seat);
        auto t = open();
        auto s = session();
        std::vector<Ids> laid = kOpenedBoard;
        laid.push_back(c.meld);
        auto steps = rebuild(30, {"o08b00", "e07a00"}, south, kOpenedWest, kOpenedBoard);
        const bool mine = std::string(c.seat) == "SOUTH";
        size_t held = 0;
        auto hand = [&]() -> Scala40GameScreen::Cards& {
            return mine ? t->southHandList : t->getHandList("WEST");
        };
        auto moving = [](const Scala40GameScreen::Cards& cards) {
            return std::count_if(cards.begin(), cards.end(),
                                 [](const CardPtr& card) { return card && pf::Tween::isTweening(*card); });
        };
        for (auto step : std::vector<zt::test::SessionStep>{
                 check("the user may play",
                       [&] {
                           held = hand().size();
                           return t->isMyTurn() && !t->buying;
                       }),
                 send("setCurrentPlayer", {c.seat}),
                 wait(1000),
                 send("moveMeldToBoard", {c.seat, pf::toValue(laid), 2}),
                 wait(250),
                 check("the board's new meld is on its way and the hand closes up beside it",
                       [&] {
                           return t->meldsLocal.size() == 3 && moving(t->meldsLocal[2]) == 3 &&
                                  hand().size() + 3 == held && moving(hand()) > 0;
                       }),
                 wait(1000),
                 check("all in place", [&] { return moving(t->meldsLocal[2]) == 0 && moving(hand()) == 0; }),
             })
            steps.push_back(step);
        ASSERT_TRUE(s.run(steps));
        table->close(false);
        table.reset();
        advance(200);
    }
}

TEST_F(Scala40OnlineTest, APressOnACardDismissesTheMessageAndACardHeldOverAMeldWhenTheTurnPassesGoesBack) {
    connect();
    auto t = open();
    auto s = session();
    const Ids south = {"c09b00", "p04a00", "e06b00", "o13b00", "p10a00"};
    CardPtr card;
    pf::Point from, to;
    auto steps = rebuild(30, {"o08b00", "e07a00"}, south, kOpenedWest, kOpenedBoard);
    for (auto step : std::vector<zt::test::SessionStep>{
             send("errorMessage", {"lessThan3cards"}),
             wait(300),
             check("the message shows", [&] { return t->toast().isErrorMessageActive; }),
             act("the user holds a hand card over the first meld, which lights",
                 [&] {
                     card = t->getCardAtList("p10a00", t->southHandList);
                     ASSERT_TRUE(card && t->isMyTurn() && !t->buying);
                     auto target = pointWhereHit(host, *t->meldsLocal[0][1]);
                     ASSERT_TRUE(target);
                     from = pf::HeadlessHost::centerOf(*card);
                     to = *target;
                     host.pointerDown(from.x, from.y);
                     for (int i = 1; i <= 10; ++i) {
                         host.pointerMove(from.x + (to.x - from.x) * i / 10,
                                          from.y + (to.y - from.y) * i / 10);
                         advance(20);
                     }
                 }),
             check("the press took the message away; the card and the meld it targets are lit",
                   [&] {
                       return !t->toast().isErrorMessageActive && card->highlight() &&
                              t->meldsLocal[0][0]->highlight();
                   }),
             send("setCurrentPlayer", {"WEST"}),
             wait(200),
             act("the user lets go there", [&] { host.pointerUp(to.x, to.y); }),
             expectNo("onPlayMobile"),
             wait(1000),
             check("the card is back in its place in the hand, unlit",
                   [&] {
                       auto anchor = t->getObj("hand_south");
                       return t->getCardAtList("p10a00", t->southHandList) == card && !card->highlight() &&
                              !card->selected() && anchor && std::abs(card->y() - anchor->y()) < 1;
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, ARefreshRebuildsTheTableMidGameWithoutDealing) {
    connect();
    auto t = open();
    auto s = session();
    const auto& board = kOpenedBoard;
    const Ids south = {"e02a00", "p04a00", "o05b00", "c09b00", "p10a00", "e03a00", "o01b00", "p06b00"};
    const auto& west = kOpenedWest;
    const Ids pile = {"o08b00", "e07a00", "o07a00"};
    std::vector<zt::test::SessionStep> steps = {
        send("beginRefresh"),
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("enterPlayer", {"WEST", "bia", "av02"}),
        send("enterPlayer", {"NORTH", "caio", "av03"}),
        send("enterPlayer", {"EAST", "duda", "av04"}),
        send("beginDistributionScala40",
             {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"}),
              scalaMap({{"SOUTH", "ana"}, {"WEST", "bia"}, {"NORTH", "caio"}, {"EAST", "duda"}}), true, 101}),
        send("distributeCardsScala40", {40 + 8 + 10 + 13 + 13, pf::toValue(pile),
                                        scalaMap({{"SOUTH", pf::toValue(south)},
                                                  {"WEST", pf::toValue(west)},
                                                  {"NORTH", pf::toValue(kNorth)},
                                                  {"EAST", pf::toValue(kEast)}}),
                                        "", "p09b00", true, "SOUTH", false}),
        send("moveMeldToBoard", {"", pf::toValue(board), -1}),
        send("updateScore", {scalaMap({{"SOUTH", 10}, {"WEST", 22}, {"NORTH", 40}, {"EAST", 85}})}),
        send("setCurrentPlayer", {"SOUTH"}),
        send("finishLoading", {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"})}),
        wait(3000),
        act("before the rebuild ends, a tap on a hand card",
            [&] {
                auto card = t->getCardAtList("e02a00", t->southHandList);
                ASSERT_TRUE(card && card->visible());
                host.tapObject(*card);
            }),
        wait(500),
        check("selects nothing, and every seat's avatar is at its place in the game",
              [&] {
                  for (const char* seat : {"south", "west", "north", "east"}) {
                      auto avatar = t->getObj(std::string("avatar_hide_") + seat);
                      auto spot = t->getObj(std::string("avatar_mini_") + seat);
                      if (!avatar || !spot || !avatar->visible() || avatar->x() != spot->x() ||
                          avatar->y() != spot->y())
                          return false;
                  }
                  return !t->getCardAtList("e02a00", t->southHandList)->selected();
              }),
        send("endRefresh"),
        send("refreshCardToJustify", {"c09b00"}),
        send("refreshCardToJustify", {"zz99q00"}),
        wait(900),
        check("the card to justify is not marked yet",
              [&] { return !t->getCardAtList("c09b00", t->southHandList)->highlight5(); }),
        wait(1100),
        check("every hand, both piles and the board as the server holds them; the user may discard",
              [&] {
                  return sorted(codes(t->southHandList)) == sorted(south) &&
                         sorted(codes(t->westHandList)) == sorted(west) && t->northHandList.size() == 13 &&
                         codes(t->discardList) == pile && t->deckCount() == 40 && t->meldsLocal.size() == 2 &&
                         t->isCardsSelectable && t->isMyTurn() && !t->buying;
              }),
        check("the own hand is laid out face up with the card to justify marked, and the pile shows its top "
              "cards",
              [&] {
                  if (!t->getCardAtList("c09b00", t->southHandList)->highlight5()) return false;
                  for (const auto& c : t->southHandList)
                      if (c->fliped() || !c->visible() || c->alpha() < 1) return false;
                  return t->discardList.back()->visible() && !t->discardList.back()->fliped();
              }),
        act("the user taps the six, then the discard pile",
            [&] {
                auto six = t->getCardAtList("p06b00", t->southHandList);
                ASSERT_TRUE(six);
                ASSERT_TRUE(zt::test::Scala40TapPlayer::tapHandCard(*t, host, six));
                ASSERT_TRUE(host.tapObject(*t->discardList.back()));
            }),
        expect("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{"p06b00"}), -1})
            .thenAnswer(pf::Value(true)),
        send("discardCard", {"SOUTH", "zz99q00", 4}),
        send("boughtDiscardPile", {"NORTH", "o07a00"}),
        wait(1500),
        check("an unknown card changes nothing; the north seat took the top card",
              [&] { return t->discardList.size() == 2 && t->northHandList.size() == 14; }),
    };
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, ADeckOrPileSizedPastTheTwoDecksIsRefusedBeforeACardIsMade) {
    connect();
    auto t = open();
    captureConsole();
    auto s = session();
    const Ids pile(Scala40GameScreen::DECK_CARDS + 1, "o01a00");
    ASSERT_TRUE(s.run({send("enterPlayer", {"SOUTH", "ana", "av01"}),
                       send("createDeck", {2147483647, pf::toValue(Ids{})}),
                       send("createDeck", {40, pf::toValue(pile)}),
                       send("distributeCardsScala40", {100000, pf::toValue(Ids{}), scalaMap({})}),
                       send("moveTrashToDrawDeck", {pf::toValue(pile)}), wait(3000)}));
    for (const char* line : {"createDeck: 2147483647 refused", "createDeck discard: 109 refused",
                             "distributeCardsScala40: 100000 refused", "moveTrashToDrawDeck: 109 refused"})
        EXPECT_TRUE(consoleHas(line)) << line;
    EXPECT_EQ(t->deckCount(), 0);
    EXPECT_TRUE(t->discardList.empty());
    EXPECT_TRUE(t->cards.empty());
    // The game's own deck is laid as usual.
    ASSERT_TRUE(s.run({send("createDeck", {40, pf::toValue(Ids{"o01a00"})}), wait(2000)}));
    EXPECT_EQ(t->deckCount(), 40);
    EXPECT_EQ(t->discardList.size(), 1u);
}

// ---------------------------------------------------------------------- the end of a deal

/// A seed whose first draw lets an advert show between training deals (7 chances in 11).
uint32_t advertSeed() {
    for (uint32_t seed = 1;; ++seed)
        if (Random(seed).getNext() * 11 <= 7) return seed;
}

pf::Value dealPoints(int south) {
    return scalaMap({{"SOUTH", south}, {"WEST", 30}, {"NORTH", 0}, {"EAST", 55}});
}

/// The server ends the match of the four seats dealt, the user with 45 points.
zt::test::SessionStep matchEnds() {
    return send(
        "endGameScala40",
        {dealPoints(45), scalaMap({{"SOUTH", "ana"}, {"WEST", "bia"}, {"NORTH", "caio"}, {"EAST", "duda"}})});
}

TEST_F(Scala40OnlineTest, ATutorialLeftOnStepTenAtADealsEndShowsAgainAtTheUsersFirstTurnOfTheNext) {
    connect();
    auto t = open();
    auto s = session();
    auto next = [&](const std::string& what) {
        return act(what, [&] {
            auto button = t->tutorial().overlay().child("realButton");
            ASSERT_TRUE(button);
            ASSERT_TRUE(host.tapObject(*button));
            advance(200);
        });
    };
    auto step = [&](int k) { return [&, k] { return t->tutorial().step() == k; }; };
    std::vector<zt::test::SessionStep> steps = {send("setShowTutorial", {true})};
    for (auto d : deal()) steps.push_back(d);
    for (auto d : std::vector<zt::test::SessionStep>{
             check("the overlay on its first step at the user's turn",
                   [&] { return t->tutorial().visible() && t->tutorial().step() == 1; }),
             next("the user taps next"),
             act("the user taps the draw pile", [&] { ASSERT_TRUE(host.tapObject(*t->topDeckCard())); }),
             expect("onPlayMobile", {"BUYPILE_CLIKED", pf::toValue(Ids{}), -1})
                 .thenAnswer(pf::Value(true))
                 .thenSend("boughtFromDrawDeck", {"SOUTH", "p06b00", "e13b00"}),
             wait(1500),
             check("the draw moved it to step 3", step(3)),
             next("next"),
             next("next"),
             next("next"),
             next("next"),
             next("next"),
             check("step 8", step(8)),
             next("next, the open button shows"),
             next("next: hidden on step 10"),
             check("hidden on step 10",
                   [&] { return t->tutorial().step() == 10 && !t->tutorial().visible(); }),
             send("endMatch", {dealPoints(20)}),
             wait(6000),
             expect("onEndMatch"),
             send("beginDistributionScala40",
                  {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"}), pf::Value::null(), false, 101}),
             send("distributeCardsScala40", {108, pf::toValue(Ids{}),
                                             scalaMap({{"SOUTH", pf::toValue(kSouth)},
                                                       {"WEST", pf::toValue(kWest)},
                                                       {"NORTH", pf::toValue(kNorth)},
                                                       {"EAST", pf::toValue(kEast)}}),
                                             "WEST", "o08b00", false, "WEST", true}),
             send("setCurrentPlayer", {"WEST"}),
             wait(7000),
             expect("onReadyToPlay"),
             check("another seat's turn: still hidden", [&] { return !t->tutorial().visible(); }),
             send("setCurrentPlayer", {"SOUTH"}),
             wait(4000),
             check("the user's first turn of the next deal shows it again on step 10",
                   [&] { return t->tutorial().visible() && t->tutorial().step() == 10; }),
         })
        steps.push_back(d);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, BetweenTrainingDealsAnAdvertMayPlayBeforeTheKnockAndTheNextDeal) {
    int adverts = 0;
    std::function<void()> closeAdvert;
    auto hooks = ScreenHooks::hooks();
    hooks.showAdInterestitial = [&](bool) { return ++adverts > 0; };
    hooks.interestialOnCloseCallBack = [&](std::function<void()> f) { closeAdvert = std::move(f); };
    ScreenHooks::set(hooks);
    connect();
    // A training room's table, played by the scripted server: its calls are seen as they go out.
    auto t = open("TREINO");
    auto s = session();
    auto knocked = [&] {
        auto knock = t->getObjAs<pf::MovieClip>("batidaAnim");
        return knock && knock->visible();
    };
    auto badge = [&](const std::string& seat) {
        auto clip = t->getObjAs<pf::MovieClip>(seat + "_points");
        auto field =
            clip ? std::dynamic_pointer_cast<pf::TextField>(clip->getChildByName("points")) : nullptr;
        return std::pair<std::string, int>{field ? field->text() : "", clip ? clip->currentFrame() : 0};
    };
    auto standsFor = [&](int64_t ms) {
        return act("the table stood " + std::to_string(ms) + " ms", [&, ms] {
            t->startTime = pf::EventLoop::current().now() - ms;
            t->adChance = Random(advertSeed());
        });
    };
    // The server deals again after each "onEndMatch", which hides the knock; the seats' avatars take 1 s
    // to their places before the next end is shown.
    auto nextDeal = send("beginDistributionScala40",
                         {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"}), pf::Value::null(), false, 101});
    auto steps = deal();
    for (auto step : std::vector<zt::test::SessionStep>{
             standsFor(40000),
             send("endMatch", {dealPoints(20)}),
             wait(1000),
             check("the hands and points show first, the points in an unlit badge",
                   [&] {
                       return adverts == 0 && !knocked() &&
                              badge("south") == std::pair<std::string, int>{"20", 5};
                   }),
             wait(200),
             check("then, a second after the deal's end, the advert shows, before the knock",
                   [&] { return adverts == 1 && !knocked(); }),
             expectNo("onEndMatch"),
             act("the advert closes",
                 [&] {
                     auto close = closeAdvert;  // the table drops the callback while it runs
                     close();
                 }),
             wait(1200),
             check("the knock plays a second later", knocked),
             expectNo("onEndMatch"),
             wait(5000),
             expect("onEndMatch"),
             nextDeal,
             // Within 30 s of that advert none shows: the knock after 0.5 s, the next deal 3 s later.
             send("endMatch", {dealPoints(40)}),
             wait(1800),
             check("no advert, the knock at once", [&] { return adverts == 1 && knocked(); }),
             wait(3000),
             expect("onEndMatch"),
             nextDeal,
             // A user at 101 points sees none either.
             standsFor(40000),
             send("endMatch", {dealPoints(101)}),
             wait(1800),
             check("no advert at 101 points", [&] { return adverts == 1 && knocked(); }),
             wait(3000),
             expect("onEndMatch"),
             nextDeal,
             // An advert whose close never comes holds the table 14 s.
             standsFor(40000),
             send("endMatch", {dealPoints(60)}),
             // (after the next deal's avatars took their places, the hands and the points)
             wait(4500),
             check("the advert shows", [&] { return adverts == 2 && !knocked(); }),
             wait(13000),
             expectNo("onEndMatch"),
             wait(2000),
             check("the knock plays once the advert's time is up", knocked),
             wait(5000),
             expect("onEndMatch"),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, AUserPutOutSeesTheirOwnLossAndTheTableClosesAfterIt) {
    recordFinalScreen();
    connect();
    auto t = open();
    auto s = session();
    auto steps = deal();
    for (auto step : std::vector<zt::test::SessionStep>{
             send("endMatch", {dealPoints(102)}),
             wait(4000),
             expect("onEndMatch"),
             send("showLoserKickedOutScreenAndForceClose"),
             check("the loss screen of the user alone, with the user's points and avatar",
                   [&] {
                       if (!finalInfo || !t->matchEnd().finalScreen || !t->isMyPlayerKicked) return false;
                       auto points = finalInfo->get("PLAYERS_POINTS").map();
                       auto avatar = finalInfo->get("AVATAR").objectAs<Avatar>();
                       return finalInfo->get("KICKED_OUT").toBoolean() && points &&
                              points->get("SOUTH").toInt() == 102 && avatar && avatar->position == "SOUTH";
                   }),
             act("the user leaves the end screen", [&] { t->closeFinalScreen(); }),
             check("the table closed", [&] { return !t->parentScreen(); }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, AStakeRoomsMatchEndSendsTheCoinsToTheSeatWithTheFewestPointsFirst) {
    recordFinalScreen();
    Register::getInstance().setValue("extraAnimation", pf::Value(true));
    connect();
    auto t = open("RANKEADAPRO");
    auto s = session();
    auto steps = deal();
    for (auto step : std::vector<zt::test::SessionStep>{
             matchEnds(),
             wait(300),
             check("the coins fly to the north seat, at 0 points, before the end screen",
                   [&] {
                       const auto& to = t->stakes().destinyCoinsToAnimate;
                       return to.size() == 1 && to[0] == t->getObj("avatar_mini_north") && !finalInfo;
                   }),
             wait(2000),
             check("the end screen follows 2 s later",
                   [&] { return finalInfo && t->matchEnd().finalScreen; }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, BackFromTheEndScreenEverySeatsBadgeShowsNoPointsAndTheAvatarsShow) {
    recordFinalScreen();
    connect();
    auto t = open();
    auto s = session();
    auto steps = deal();
    for (auto step : std::vector<zt::test::SessionStep>{
             matchEnds(),
             wait(2500),
             check("the end screen, the badges hidden",
                   [&] {
                       auto badge = t->getObj("south_points");
                       return finalInfo && t->matchEnd().finalScreen && badge && !badge->visible();
                   }),
             act("the user leaves the end screen", [&] { t->closeFinalScreen(); }),
             wait(1500),
             check("every seat's badge shows 0 and every seat's avatar shows",
                   [&] {
                       for (const char* seat : {"south", "west", "north", "east"}) {
                           auto badge =
                               t->getObjAs<pf::DisplayObjectContainer>(std::string(seat) + "_points");
                           auto avatar = t->getObj(std::string("avatar_hide_") + seat);
                           if (!badge || !badge->visible() || !avatar || !avatar->visible()) return false;
                           const char* field = std::string(seat) == "east" ? "pointsLeft" : "points";
                           auto text = std::dynamic_pointer_cast<pf::TextField>(badge->getChildByName(field));
                           if (!text || text->text() != "0") return false;
                       }
                       return true;
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, ABadgeTakesTheUnlitLookOnlyWhenItsPointsChangeAndSeatsPutOutShowTheirPoints) {
    connect();
    auto t = open();
    auto s = session();
    // The badge's number, frame and text colour.
    auto badge = [&](const std::string& seat) {
        auto clip = t->getObjAs<pf::MovieClip>(seat + "_points");
        auto field = clip ? std::dynamic_pointer_cast<pf::TextField>(
                                clip->getChildByName(seat == "east" ? "pointsLeft" : "points"))
                          : nullptr;
        if (!clip || !field || !clip->visible() || !field->visible())
            return std::tuple<std::string, int, uint32_t>{};
        return std::tuple<std::string, int, uint32_t>{field->text(), clip->currentFrame(),
                                                      field->textColor()};
    };
    using Look = std::tuple<std::string, int, uint32_t>;
    auto steps = deal();
    for (auto step : std::vector<zt::test::SessionStep>{
             send("setCurrentPlayer", {"WEST"}),
             wait(1000),
             send("updateScore", {scalaMap({{"WEST", 12}, {"NORTH", 52}})}),
             wait(500),
             check("the seat with the turn keeps its lit badge; a changed one takes the unlit look",
                   [&] {
                       return badge("west") == Look{"12", Scala40GameScreen::colorFrame(12, 101), 0xFFFFFF} &&
                              badge("north") == Look{"52", 5, Scala40GameScreen::colorFont(52, 101)};
                   }),
             send("updateScore", {scalaMap({{"WEST", 20}})}),
             wait(500),
             check("new points take the unlit look, the seat with the turn too",
                   [&] {
                       return badge("west") == Look{"20", 5, Scala40GameScreen::colorFont(20, 101)};
                   }),
             send("updateLoserPlayers", {scalaMap({{"EAST", "duda"}})}),
             check("a seat put out is seated again with its points",
                   [&] {
                       return badge("east") == Look{"85", 5, Scala40GameScreen::colorFont(85, 101)} &&
                              t->playerByPosition->get("EAST").toText() == "duda";
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, AVipSeatShowsItsMarkAndASeatLeftKeepsItsNameWithoutTheMark) {
    connect();
    auto t = open();
    auto s = session();
    auto mark = [&](const std::string& seat) {
        auto avatar = t->getObjAs<pf::MovieClip>("avatar_hide_" + seat);
        auto m = avatar ? avatar->getChildByName(seat == "east" ? "bottom_right" : "bottom_left") : nullptr;
        return m && m->visible();
    };
    auto steps = deal();
    for (auto step : std::vector<zt::test::SessionStep>{
             send("setUserVip", {"EAST", true}),
             send("setUserVip", {"WEST", true}),
             check("the east mark at the right, the west one at the left",
                   [&] { return mark("east") && mark("west") && !mark("north"); }),
             send("hideHand", {"EAST"}),
             wait(2000),
             check("the seat left keeps its name and loses its mark",
                   [&] {
                       return !mark("east") && mark("west") && t->playerByPosition->hasValue("EAST") &&
                              t->playerByPosition->get("EAST").toText() == "duda";
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// ---------------------------------------------------------------------- the end of a match

struct Seated {
    const char* seat;
    const char* nick;
    int points;
};

/// The text of the first text field of that name on the screen, or "<none>".
std::string textOn(const pf::DisplayObjectContainer& in, const std::string& name) {
    auto t = std::dynamic_pointer_cast<pf::TextField>(zt::test::findChild(in, name));
    return t ? t->text() : std::string("<none>");
}

TEST_F(Scala40OnlineTest, TheMatchEndsOnTheScreenOfPlayersOnTheirOwnWithEverySeatAndItsPoints) {
    using Seats = std::vector<Seated>;
    const Seats four = {
        {"SOUTH", "ana", 45}, {"WEST", "bia", 30}, {"NORTH", "caio", 0}, {"EAST", "duda", 55}};
    const Seats fewest = {
        {"SOUTH", "ana", 12}, {"WEST", "bia", 60}, {"NORTH", "caio", 30}, {"EAST", "duda", 80}};
    const Seats two = {{"SOUTH", "ana", 20}, {"NORTH", "caio", 50}};
    const struct {
        const char* what;
        const char* room;
        Seats seats;
        bool rankingFirst;
        const char* label;
        /// The seats in the screen's order of players: the user, north, west, east.
        std::vector<const char*> shown;
    } cases[] = {
        {"four seats, the ranking after the screen",
         "GALERA",
         four,
         false,
         "loss_singles",
         {"SOUTH", "NORTH", "WEST", "EAST"}},
        {"four seats, the user with the fewest points, the ranking first",
         "GALERA",
         fewest,
         true,
         "win_singles",
         {"SOUTH", "NORTH", "WEST", "EAST"}},
        {"two seats", "GALERA", two, false, "win_solo", {"SOUTH", "NORTH"}},
        {"four seats in a tournament", "TORNEIO", four, false, "torneio", {"SOUTH", "NORTH", "WEST", "EAST"}},
    };
    zt::MatchEndSeams::install();
    zt::test::KnownPictures pictures;
    for (const char* nick : {"ana", "bia", "caio", "duda"}) pictures.of(nick);
    connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A closed table leaves the stage in the user's orientation: each case is in landscape.
        useSize(1137, 640, true);
        LobbySelection::selectedRoomType = c.room;
        auto t = open(c.room);
        auto s = session();
        std::map<std::string, const Seated*> bySeat;
        auto nicks = pf::Map::make();
        auto points = pf::Map::make();
        auto ranking = pf::Map::make();
        std::vector<zt::test::SessionStep> steps;
        for (const auto& seat : c.seats) {
            bySeat[seat.seat] = &seat;
            nicks->put(seat.seat, seat.nick);
            points->put(seat.seat, seat.points);
            // Rank, place, coins won, rake, ranking points, coins with the rake.
            ranking->put(seat.nick, "0/" + std::to_string(bySeat.size()) + "/0/0/" +
                                        std::to_string(100 + seat.points) + "/0");
            steps.push_back(send("enterPlayer", {seat.seat, seat.nick, ""}));
        }
        const auto rankingCall = send("setFinalScreenRankingData", {pf::Value(ranking), "0/100"});
        if (c.rankingFirst) steps.push_back(rankingCall);
        steps.push_back(send("updateScore", {pf::Value(points)}));
        steps.push_back(send("endGameScala40", {pf::Value(points), pf::Value(nicks)}));
        steps.push_back(wait(1000));
        if (!c.rankingFirst) steps.push_back(rankingCall);
        std::shared_ptr<zt::GameFinalScreen> end;
        steps.push_back(check("the end screen of players on their own is up", [&] {
            end = std::dynamic_pointer_cast<zt::GameFinalScreen>(t->matchEnd().finalScreen);
            return end && end->stage() && end->currentLabel() == c.label;
        }));
        ASSERT_TRUE(s.run(steps));
        if (std::string(c.room) == "TORNEIO") {
            // Every seat on its own row of the standings, with its points.
            for (size_t i = 0; i < c.shown.size(); ++i) {
                const Seated& seat = *bySeat.at(c.shown[i]);
                const std::string n = std::to_string(i + 1);
                EXPECT_EQ(textOn(*end, "teamName" + n), seat.nick) << i;
                EXPECT_EQ(textOn(*end, "gameScore" + n), std::to_string(seat.points)) << i;
            }
        } else {
            auto holder =
                std::dynamic_pointer_cast<pf::DisplayObjectContainer>(zt::test::findChild(*end, "players"));
            ASSERT_TRUE(holder);
            for (size_t i = 0; i < 4; ++i) {
                auto panel = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                    holder->getChildByName("player_" + std::to_string(i)));
                if (i >= c.shown.size()) {
                    EXPECT_FALSE(panel && panel->visible()) << i;
                    continue;
                }
                ASSERT_TRUE(panel) << i;
                const Seated& seat = *bySeat.at(c.shown[i]);
                EXPECT_EQ(textOn(*panel, "nick"), seat.nick) << i;
                EXPECT_EQ(textOn(*panel, "points"), std::to_string(seat.points) + " pts") << i;
                // The seat's face as the table showed it, and the ranking line the server sent for it.
                auto face = std::dynamic_pointer_cast<Avatar>(zt::test::findChild(*panel, "avatar"));
                ASSERT_TRUE(face) << i;
                EXPECT_EQ(zt::test::shownPicture(*face), pictures.of(seat.nick)) << i;
                EXPECT_EQ(face->position, seat.seat) << i;
                EXPECT_EQ(
                    textOn(*panel, "player_pos").rfind("+" + std::to_string(100 + seat.points) + " pts", 0),
                    0u)
                    << textOn(*panel, "player_pos");
            }
        }
        // The table behind is cleared for the next match.
        EXPECT_FALSE(t->scoreboard && t->scoreboard->visible());
        EXPECT_FALSE(t->getObj("scala40_open")->visible());
        end->closeQuietly();
        t->matchEnd().finalScreen.reset();
        t->close(false);
        table.reset();
        advance(200);
    }
    LobbySelection::reset();
}

TEST_F(Scala40OnlineTest, AnEndScreenThatCannotBeMadeStillEndsTheMatchOnceThreeSecondsLater) {
    auto hooks = ScreenHooks::hooks();
    hooks.newFinalScreen = [](Screen&, const pf::MapPtr&) -> ScreenHooks::ScreenPtr { return nullptr; };
    ScreenHooks::set(hooks);
    connect();
    auto t = open();
    auto s = session();
    auto steps = deal();
    for (auto step : std::vector<zt::test::SessionStep>{
             matchEnds(),
             wait(2500),
             expectNo("onEndGame"),
             check("no screen stands in for the missing one; the table shows",
                   [&] { return !t->matchEnd().finalScreen && t->visible(); }),
             wait(1000),
             expect("onEndGame"),
             wait(5000),
             expectNo("onEndGame"),
             check("the table waits for the next match, every badge at 0",
                   [&] { return !t->gameBegan && t->playersPoints["SOUTH"] == 0; }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// ---------------------------------------------------------------------- the user's buttons

TEST_F(Scala40OnlineTest, TheOpenButtonsPulseStaysOnTheScreenClearOfTheHandAndTheHintSwitchAndTakesTaps) {
    connect();
    inEachOrientation([&](Scala40GameScreen& t, const Orientation& o) {
        auto s = session();
        auto steps = deal();
        const std::vector<Ids> opening = {{"e07a00", "o07a00", "p07a00"}, {"c11a00", "c12a00", "c13a00"}};
        double peak = 0;
        pf::Rectangle widest;
        std::vector<std::string> met;
        for (auto step : std::vector<zt::test::SessionStep>{
                 send("boughtFromDrawDeck", {"SOUTH", "p06b00", "e13b00"}),
                 act("the button pulses while the user holds 14 cards; at its largest the user taps it",
                     [&] {
                         auto open = t.getObj("scala40_open");
                         auto help = t.getObj("help_btn");
                         ASSERT_TRUE(open && help);
                         bool tapped = false;
                         for (int i = 0; i < 80 && !tapped; ++i) {
                             advance(50);
                             if (!open->visible()) continue;
                             const pf::Rectangle r = zt::test::shownBounds(*open);
                             if (r.width > widest.width) widest = r;
                             peak = std::max(peak, open->scaleX());
                             for (const auto& card : t.southHandList)
                                 if (r.intersects(zt::test::shownBounds(*card))) met.push_back(card->value());
                             if (help->visible() && r.intersects(zt::test::shownBounds(*help)))
                                 met.push_back("help_btn");
                             if (open->scaleX() > 1.35) tapped = host.tapObject(*open);
                         }
                         ASSERT_TRUE(tapped);
                     }),
                 expect("onPlayMobile", {"PLAY_MELDS", pf::toValue(opening), -1}).thenAnswer(pf::Value(true)),
             })
            steps.push_back(step);
        ASSERT_TRUE(s.run(steps));
        EXPECT_GT(peak, 1.35);
        EXPECT_GE(widest.x, 0);
        EXPECT_LE(widest.x + widest.width, o.w);
        EXPECT_GE(widest.y, 0);
        EXPECT_LE(widest.y + widest.height, o.h);
        EXPECT_TRUE(met.empty()) << met.front();
    });
}

TEST_F(Scala40OnlineTest, TheHandsShownFaceUpAtTheEndOfADealCoverNoneOfTheUsersButtons) {
    connect();
    inEachOrientation([&](Scala40GameScreen& t, const Orientation& o) {
        auto s = session();
        auto steps = deal();
        // The deal ends at its first turn: the other three hold thirteen cards each.
        steps.push_back(send("endMatch", {dealPoints(0)}));
        steps.push_back(wait(1500));
        ASSERT_TRUE(s.run(steps));
        for (const char* seat : {"WEST", "NORTH", "EAST"}) {
            SCOPED_TRACE(seat);
            const auto& hand = t.getHandList(seat);
            ASSERT_EQ(hand.size(), 13u);
            for (const auto& card : hand) {
                EXPECT_FALSE(card->fliped()) << card->value();
                const pf::Rectangle r = zt::test::shownBounds(*card);
                for (const char* button : {"help_btn", "scala40_open", "sort_button"}) {
                    auto b = t.getObj(button);
                    if (b && b->visible()) {
                        EXPECT_FALSE(r.intersects(zt::test::shownBounds(*b)))
                            << card->value() << " " << button;
                    }
                }
            }
        }
        // The hint switch shows in landscape, where the east hand stands above it.
        EXPECT_EQ(t.getObj("help_btn")->visible(), o.landscape);
    });
}

// Hands shown face up at a deal's end: a ten's value ends 10 further left than the other values.
TEST_F(Scala40OnlineTest, AShownHandsTenEndsItsValueTenFurtherLeft) {
    connect();
    inEachOrientation([&](Scala40GameScreen& t, const Orientation&) {
        auto s = session();
        auto steps = deal();
        steps.push_back(send("endMatch", {dealPoints(0)}));
        steps.push_back(wait(1500));
        ASSERT_TRUE(s.run(steps));
        auto valueEnd = [&](const std::string& code) {
            auto card = t.getCardAtList(code, t.getHandList("EAST"));
            EXPECT_TRUE(card && card->valueTxt()) << code;
            if (!card || !card->valueTxt()) return 0.0;
            const auto& v = *card->valueTxt();
            return v.x() + v.width() / 2 + v.textWidth() / 2;
        };
        EXPECT_NEAR(valueEnd("o10a00"), valueEnd("o12a00") - 10, 1e-6);
    });
}

TEST_F(Scala40OnlineTest, EveryCardOfTheHandsShownAtADealsEndShowsItsCornerAndCoversNoPartOfTheTable) {
    connect();
    onScreens({{"landscape", 1137, 640, true},
               {"portrait", 640, 1137, false},
               {"tall portrait", 640, 1500, false, true}},
              [&](Scala40GameScreen& t, const Orientation&) {
                  auto s = session();
                  auto steps = deal();
                  // The staff key shows the hands first; the deal's end shows them again, and a face laid
                  // out a second time stands as it did the first.
                  steps.push_back(act("the staff key outside production shows the other hands", [&] {
                      Entry::FORCE_ENV = "dev";
                      host.pressKey(113);
                      Entry::FORCE_ENV.reset();
                  }));
                  steps.push_back(wait(1000));
                  // The deal ends at its first turn: the other three hold thirteen cards each.
                  steps.push_back(send("endMatch", {dealPoints(0)}));
                  steps.push_back(wait(1500));
                  ASSERT_TRUE(s.run(steps));
                  for (const char* seat : {"WEST", "NORTH", "EAST"})
                      ASSERT_EQ(t.getHandList(seat).size(), 13u) << seat;
                  EXPECT_EQ(zt::test::Scala40ShownHands::faults(t, host), "");
              });
}

// A long run on the board lies clear of where the other hands are shown at the deal's end: upright the
// east column spreads down beside the board's first rows.
TEST_F(Scala40OnlineTest, ABoardLongRunLeavesTheHandsShownAtTheDealsEndInView) {
    connect();
    onScreens({{"landscape", 1137, 640, true}, {"portrait", 640, 1137, false}},
              [&](Scala40GameScreen& t, const Orientation&) {
                  auto s = session();
                  auto steps = deal();
                  const std::vector<Ids> board = {
                      {"o02b00", "o03b00", "o04b00"},
                      {"p01b00", "p02b00", "p03b00", "p04b00", "p05b00", "p06b00", "p07b00", "p08b00",
                       "p09b00", "x00b00", "p11b00", "p12b00", "p13b00"},
                      {"c10b00", "c11b00", "c12b00", "c13b00"},
                  };
                  steps.push_back(send("moveMeldToBoard", {"", pf::toValue(board), -1}));
                  steps.push_back(wait(1500));
                  steps.push_back(send("endMatch", {dealPoints(0)}));
                  steps.push_back(wait(1500));
                  ASSERT_TRUE(s.run(steps));
                  ASSERT_EQ(t.meldsLocal.size(), board.size());
                  EXPECT_EQ(zt::test::Scala40ShownHands::faults(t, host), "");
              });
}

/// West's hand as it stands below its anchor, and the slots a hand of n takes there, spread or not.
class Scala40ShownWestTest : public Scala40OnlineTest {
  protected:
    /// Where west's cards stand below its anchor, in order, each at the anchor's size and turn.
    std::vector<double> westOffsets() const {
        auto anchor = table->getObj("hand_west");
        std::vector<double> out;
        for (const auto& c : table->westHandList) {
            if (c->scaleX() != anchor->scaleX() || c->rotation() != anchor->rotation())
                return std::vector<double>{};
            out.push_back(c->y() - anchor->y());
        }
        return out;
    }
    /// The in-play slots of a hand of n (west counts up from the bottom), spread or not.
    std::vector<double> slots(size_t n, double spread, double shift) const {
        std::vector<double> out;
        for (size_t i = 0; i < n; ++i) {
            const double slot = std::trunc((13.0 - static_cast<double>(n)) / 2 + static_cast<double>(i));
            out.push_back((113 - std::max(0.0, slot) * table->cardSpaceVertical) * spread + shift);
        }
        return out;
    }
    static bool near(const std::vector<double>& a, const std::vector<double>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > 1e-6) return false;
        return true;
    }
};

TEST_F(Scala40ShownWestTest, AHandShownByTheStaffWordSpreadsWiderAfterEachTakeAndItsDiscardGetsItsFaceBack) {
    // The user signs in with a staff address, where the staff words act.
    ResourceBundle::getConfig()->mergeOverrides(
        pf::Map({{"staff_mail_domain", "staff.example.com"}, {"staff_cheat_words", "showme"}}));
    const auto before = DIVUUser::getInstance();
    struct Restore {
        std::shared_ptr<DIVUUser> user;
        ~Restore() { DIVUUser::setInstance(user); }
    } restore{before};
    auto staff = std::make_shared<DIVUUser>("1", "ana", "pw", "ana@staff.example.com");
    staff->active = true;
    DIVUUser::setInstance(staff);
    connect();
    auto t = open();
    auto s = session();
    auto steps = deal();
    // A card keeps its face as in the user's hand: the value where and as large as the user's first card
    // has it.
    auto faceAsInHand = [&](const CardPtr& c) {
        const auto& mine = t->southHandList.front();
        return c->valueTxt()->x() == mine->valueTxt()->x() &&
               c->valueTxt()->defaultTextFormat().size == mine->valueTxt()->defaultTextFormat().size &&
               c->suit()->x() == mine->suit()->x() && c->suit()->scaleX() == mine->suit()->scaleX();
    };
    CardPtr discarded;
    for (auto step : std::vector<zt::test::SessionStep>{
             send("userMessage", {"ana", "showme", "SOUTH"}),
             wait(1000),
             check("the west hand lies face up, spread wider and raised, its faces re-laid",
                   [&] {
                       const auto& west = t->westHandList;
                       return !west.front()->fliped() && near(westOffsets(), slots(13, 1.66, -20)) &&
                              std::none_of(west.begin(), west.end(), faceAsInHand);
                   }),
             send("setCurrentPlayer", {"WEST"}),
             send("boughtFromDrawDeck", {"WEST", "p06b00", "e13b00"}),
             wait(1500),
             check("the take shows the hand of fourteen face up and spread again",
                   [&] {
                       return near(westOffsets(), slots(14, 1.66, -20)) &&
                              !t->westHandList.back()->fliped() && !faceAsInHand(t->westHandList.back());
                   }),
             act("west's card to discard is known",
                 [&] { discarded = t->getCardAtList("c03b00", t->westHandList); }),
             send("discardCard", {"WEST", "c03b00", 2}),
             wait(1500),
             check("the discard lies on the pile with its face as in the user's hand; the hand in its slots",
                   [&] {
                       return discarded && t->discardList.back() == discarded && faceAsInHand(discarded) &&
                              near(westOffsets(), slots(13, 1, 0));
                   }),
             // A joker's face goes back by its value and suit alone: its emblem keeps the shown hand's look.
             send("setCurrentPlayer", {"WEST"}),
             send("boughtFromDrawDeck", {"WEST", "x00b00", "e12b00"}),
             wait(1500),
             act("west's joker is known", [&] { discarded = t->getCardAtList("x00b00", t->westHandList); }),
             send("discardCard", {"WEST", "x00b00", 2}),
             wait(1500),
             check("the joker lies on the pile, its emblem's suit sign as the shown hand left it",
                   [&] {
                       auto sign = discarded && discarded->joker() ? discarded->joker()->getChildByName("suit")
                                                                   : nullptr;
                       return t->discardList.back() == discarded && sign && !sign->visible();
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// The staff key shows the other hands once, as the end of a deal does: the next take lays west's hand in
// its own slots again.
TEST_F(Scala40ShownWestTest, TheStaffKeyShowsTheOtherHandsOnceAndATakeLaysThemInTheirSlotsAgain) {
    connect();
    auto t = open();
    auto s = session();
    auto steps = deal();
    for (auto step : std::vector<zt::test::SessionStep>{
             act("the staff key outside production shows the other hands",
                 [&] {
                     Entry::FORCE_ENV = "dev";
                     host.pressKey(113);
                     Entry::FORCE_ENV.reset();
                 }),
             wait(1000),
             check("the west hand lies face up, spread wider and raised, and stays shown for this once",
                   [&] {
                       const auto& west = t->westHandList;
                       return !t->faceUpEnable && !west.front()->fliped() &&
                              near(westOffsets(), slots(13, 1.66, -20));
                   }),
             send("setCurrentPlayer", {"WEST"}),
             send("boughtFromDrawDeck", {"WEST", "p06b00", "e13b00"}),
             wait(1500),
             check("the take lays the hand of fourteen in its own slots, the card taken face down",
                   [&] { return near(westOffsets(), slots(14, 1, 0)) && t->westHandList.back()->fliped(); }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, TheUsersTimeBarFillsOnceOverThePlayTimeTheServerGives) {
    connect();
    auto t = open();
    auto s = session();
    auto steps = deal();
    auto light = t->getObjAs<pf::MovieClip>("current_player_south");
    ASSERT_TRUE(light);
    auto bar = light->getChildByName("bar");
    ASSERT_TRUE(bar);
    const double full = t->timerBarWidth;
    ASSERT_GT(full, 0);
    auto barAt = [&](double share) {
        return [&, share] {
            return std::abs(bar->width() - full * share) < full * 0.02 && light->currentFrame() == 1;
        };
    };
    for (auto step : std::vector<zt::test::SessionStep>{
             // Once the deal's cards have flown.
             wait(5000),
             send("showPlayTime", {30000}),
             wait(100),
             check("the bar starts empty", barAt(0)),
             wait(14850),
             check("half the time gone, half the bar filled", barAt(0.5)),
             wait(20000),
             check("full at the end, where it stays on its first frame", barAt(1)),
             send("showPlayTime", {30000}),
             wait(100),
             check("a new play time starts it empty again", barAt(0)),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, ACardTappedOntoAMeldWithAJokerTakesTheJokersPlaceOnlyWhereItFitsTheRun) {
    connect();
    auto t = open();
    auto s = session();
    // The five, a joker standing for the six and the seven of spades, and the melds of the opening.
    std::vector<Ids> board = kOpenedBoard;
    board.push_back({"e05a00", "x00a00", "e07a00"});
    const Ids south = {"e06b00", "e08b00", "p04a00", "c09b00", "p10a00", "o01b00", "p06b00"};
    // Each tap on a hand card turns its selection over.
    auto tapOntoJokersMeld = [&](const Ids& codes) {
        return act("the user taps " + pf::toValue(codes).toText() + " and then the meld with the joker",
                   [&, codes] {
                       for (const auto& code : codes) {
                           auto card = t->getCardAtList(code, t->southHandList);
                           ASSERT_TRUE(card);
                           ASSERT_TRUE(zt::test::Scala40TapPlayer::tapHandCard(*t, host, card));
                           advance(300);
                       }
                       ASSERT_EQ(t->getMySelectedCardIds(), Ids{codes.back()});
                       ASSERT_EQ(t->meldsLocal.size(), 3u);
                       ASSERT_TRUE(host.tapObject(*t->meldsLocal[2].back()));
                       advance(300);
                   });
    };
    auto steps = rebuild(40, {"o08b00"}, south, kOpenedWest, board);
    for (auto step : std::vector<zt::test::SessionStep>{
             tapOntoJokersMeld({"e06b00"}),
             expect("onPlayMobile", {"CHANGE_CARD", pf::toValue(Ids{"e06b00"}), 2})
                 .thenAnswer(pf::Value(false)),
             wait(1000),
             // The six, still chosen after the refusal, is put back first.
             tapOntoJokersMeld({"e06b00", "e08b00"}),
             expect("onPlayMobile", {"INSERT_IN_MELD", pf::toValue(Ids{"e08b00"}), 2})
                 .thenAnswer(pf::Value(false)),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// The suit question over a joker at either end of the hand: the dialog stands over the joker, where
// it lies, even when that puts a part of it past the screen's edge.
TEST_F(Scala40OnlineTest, TheJokerSuitDialogStandsOverTheJokerEvenAtTheHandsEnds) {
    connect();
    double edgeX = 0;
    inEachOrientation([&](Scala40GameScreen& t, const Orientation& o) {
        auto s = session();
        const Ids south = {"x00b00", "e02a00", "p04a00", "e03a00", "c09b00", "p10a00", "o01b00",
                           "o07a00", "e07a00", "p07a00", "o05b00", "c11b00", "y00b00"};
        const int deck = static_cast<int>(108 - 1 - south.size() - kOpenedWest.size() - 2 * 13);
        auto steps = rebuild(deck, {"o08b00"}, south, kOpenedWest, {});
        for (const char* joker : {"x00b00", "y00b00"}) {
            const std::string code = joker;
            steps.push_back(send("showChooseSuitDialog",
                                 {pf::toValue(Ids{"o", "c"}), pf::toValue(Ids{"o05a00", code, "o07a00"})}));
            steps.push_back(wait(500));
            steps.push_back(check("the dialog over " + code, [&, code] {
                auto dialog = t.getObj("suitChoiceAnime");
                auto card = t.getCardAtList(code, t.southHandList);
                if (!dialog || !card || !dialog->visible()) return false;
                const double x = card->x() - dialog->width() / 2 + 10;
                edgeX = std::min({edgeX, x, o.w - dialog->width() - x});
                return dialog->x() == x;
            }));
            steps.push_back(act("the user picks the first suit", [&] {
                auto dialog = t.getObjAs<pf::DisplayObjectContainer>("suitChoiceAnime");
                ASSERT_TRUE(zt::test::tapWhereHit(host, dialog->getChildByName("suit1")));
            }));
            steps.push_back(expect("onPlayMobile", "the suit chosen", [](const pf::List& args) {
                return !args.empty() && args[0].toText() == "CHOOSE_SUIT";
            }).thenAnswer(pf::Value(true)));
            steps.push_back(wait(500));
        }
        ASSERT_TRUE(s.run(steps));
    });
    // One of them stood past an edge of the upright screen: the dialog was not kept inside it.
    EXPECT_LT(edgeX, 0);
}

// The server's order of the user's hand places the cards in that order and leaves the hand's own list
// as it was; a list that is not the whole hand is refused, even while the deal is laid out, where the
// order given would become the hand's.
// The piles' count badges at a new game: shown a second after the piles' steps (the show step, the
// draw pile cards' side-by-side step, even with no discard pile), and left standing when the next
// game clears the table.
TEST_F(Scala40OnlineTest, ANewGamesCountBadgesComeASecondAfterThePilesStepsAndStayThroughTheNextDeal) {
    connect();
    auto t = open();
    auto s = session();
    auto badge = [&] {
        auto b = t->getObj("count_back");
        return b && b->visible();
    };
    auto steps = seatsFor(false);
    const auto newGame = send("distributeCardsScala40",
                              {108, pf::toValue(Ids{}),
                               scalaMap({{"SOUTH", pf::toValue(kSouth)},
                                         {"WEST", pf::toValue(kWest)},
                                         {"NORTH", pf::toValue(kNorth)},
                                         {"EAST", pf::toValue(kEast)}}),
                               "SOUTH", "o08b00", false, "SOUTH", true});
    for (auto step : std::vector<zt::test::SessionStep>{
             newGame,
             // After the seats' steps already queued, the show step and the cards' step of 0.1 s each.
             wait(2150),
             check("no count yet", [&] { return !badge(); }),
             wait(100),
             check("the draw pile's count", badge),
             wait(7000),
             newGame,
             wait(500),
             check("the count stands while the next game's piles are made", badge),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, TheServersHandOrderPlacesTheCardsAndAListThatIsNotTheHandIsRefused) {
    connect();
    auto t = open();
    auto s = session();
    auto steps = deal();
    // Sent while the deal is still laid out: three cards only.
    steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(seatsFor(false).size()) + 1,
                 send("handSorted", {"SOUTH", pf::toValue(Ids{"o01b00", "e03a00", "p10a00"})}));
    // The dealt hand in value order, and backwards.
    const Ids dealt = {"o01b00", "e02a00", "e03a00", "p04a00", "o05b00", "e07a00", "o07a00",
                       "p07a00", "c09b00", "p10a00", "c11a00", "c12a00", "c13a00"};
    const Ids reversed(dealt.rbegin(), dealt.rend());
    auto codes = [&] {
        Ids out;
        for (const auto& c : t->southHandList) out.push_back(c->value());
        return out;
    };
    auto placedIn = [&](const Ids& order) {
        auto anchor = t->getObj("hand_south");
        for (size_t i = 0; i < order.size(); ++i) {
            auto card = t->getCardAtList(order[i], t->southHandList);
            if (!anchor || !card || card->x() != anchor->x() + static_cast<double>(i) * t->southHandCardSpacing)
                return false;
        }
        return true;
    };
    for (auto step : std::vector<zt::test::SessionStep>{
             check("the whole hand dealt", [&] { return codes() == dealt && placedIn(dealt); }),
             send("handSorted", {"SOUTH", pf::toValue(reversed)}),
             wait(600),
             check("the cards stand backwards, the list as it was",
                   [&] { return placedIn(reversed) && codes() == dealt; }),
             send("handSorted", {"SOUTH", pf::toValue(Ids{"c13a00", "c12a00"})}),
             wait(600),
             check("an order of two cards moves nothing", [&] { return placedIn(reversed) && codes() == dealt; }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(Scala40OnlineTest, OnceOpenWithNothingToLayDownTheButtonSendsNothingAndTheTableTopSendsWhatIsSelected) {
    connect();
    auto t = open();
    auto s = session();
    const auto& board = kOpenedBoard;
    // The user's run of spades lies apart in the hand: no mark shows on it.
    const Ids south = {"e02a00", "p04a00", "e03a00", "c09b00", "p10a00", "e04b00", "o01b00", "p06b00"};
    const auto& west = kOpenedWest;
    auto tapCard = [&](const std::string& code) {
        return act("the user taps " + code, [&, code] {
            auto card = t->getCardAtList(code, t->southHandList);
            ASSERT_TRUE(card);
            ASSERT_TRUE(zt::test::Scala40TapPlayer::tapHandCard(*t, host, card));
            advance(300);
        });
    };
    auto tapLayDown = act("the user taps Lay down", [&] {
        auto open = t->getObj("scala40_open");
        ASSERT_TRUE(open && open->visible());
        ASSERT_TRUE(host.tapObject(*open));
    });
    auto tapTableTop = act("the user taps the table top", [&] {
        auto top = t->getObj("table");
        ASSERT_TRUE(top);
        const pf::Rectangle r = top->getBounds(top->stage());
        host.tap(r.x + r.width / 2, r.y + r.height * 0.6);
    });
    auto steps = rebuild(40, {"o08b00"}, south, west, board);
    for (auto step : std::vector<zt::test::SessionStep>{
             check("the button reads Lay down; no card is marked",
                   [&] {
                       auto open = t->getObjAs<pf::DisplayObjectContainer>("scala40_open");
                       auto label =
                           open ? std::dynamic_pointer_cast<pf::TextField>(open->getChildByName("txt"))
                                : nullptr;
                       for (const auto& card : t->southHandList)
                           if (card->cardMeldMark() && card->cardMeldMark()->visible()) return false;
                       return label && label->text() == ResourceBundle::get("scala40_draw") && !t->buying;
                   }),
             // With nothing marked and nothing selected there is nothing to lay down: the button stays
             // hidden, the loading icon goes.
             tapLayDown,
             expectNo("onPlayMobile"),
             check(
                 "the button stays hidden, the loading icon gone",
                 [&] { return !t->getObj("scala40_open")->visible() && !t->tools().isLoadingIconVisible(); }),
             // The table top with nothing selected: no meld and no card, the counts agree, and the empty
             // play goes to the server, whose refusal brings the button back.
             tapTableTop,
             expect("onPlayMobile", {"PLAY_MELDS", pf::toValue(std::vector<Ids>{}), -1})
                 .thenAnswer(pf::Value(false)),
             wait(100),
             check("the button is back after the refusal, the icon gone",
                   [&] { return t->getObj("scala40_open")->visible() && !t->tools().isLoadingIconVisible(); }),
             tapCard("e02a00"),
             tapCard("e03a00"),
             tapCard("e04b00"),
             // The table top lays the selected meld, and its answer brings the button back.
             tapTableTop,
             expect("onPlayMobile",
                    {"PLAY_MELDS", pf::toValue(std::vector<Ids>{{"e02a00", "e03a00", "e04b00"}}), -1})
                 .thenAnswer(pf::Value(true)),
             wait(100),
             check("the button is back", [&] { return t->getObj("scala40_open")->visible(); }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

}  // namespace

namespace {

// The whole hand selected, with its melds covering all but one card: one meld gives a card back (the
// longest loses its first card), so the play never leaves the hand without the melds' count in mind.
TEST_F(Scala40OnlineTest, AWholeHandSelectedKeepsBackACardOfTheLongestMeldEvenWhenAStrayCardRemains) {
    connect();
    auto t = open();
    auto s = session();
    const Ids south = {"e02a00", "e03a00", "e04b00", "e05a00", "c09b00", "c10b00", "c11b00", "o01b00"};
    auto steps = rebuild(40, {"o08b00"}, south, kOpenedWest, kOpenedBoard);
    std::vector<zt::test::SessionStep> taps = {
        act("the user turns the hints off and selects every card",
            [&] {
                ASSERT_TRUE(host.tapObject(*t->getObj("help_btn")));
                advance(300);
                for (const auto& code : south) {
                    auto card = t->getCardAtList(code, t->southHandList);
                    ASSERT_TRUE(card);
                    ASSERT_TRUE(zt::test::Scala40TapPlayer::tapHandCard(*t, host, card));
                    advance(300);
                }
                ASSERT_EQ(t->getMySelectedCardIds().size(), south.size());
            }),
        act("and taps Lay down",
            [&] {
                auto open = t->getObj("scala40_open");
                ASSERT_TRUE(open && open->visible());
                ASSERT_TRUE(host.tapObject(*open));
            }),
        expect("onPlayMobile", "the run of four without its lowest card, and the run of three",
               [](const pf::List& args) {
                   if (args.size() < 3 || args[0].toText() != "PLAY_MELDS" || !args[1].isList()) return false;
                   std::multiset<std::string> sent;
                   for (const auto& meld : *args[1].list()) {
                       if (!meld.isList()) return false;
                       for (const auto& c : *meld.list()) sent.insert(c.toText());
                   }
                   return args[1].list()->size() == 2 &&
                          sent == std::multiset<std::string>{"e03a00", "e04b00", "e05a00",
                                                             "c09b00", "c10b00", "c11b00"};
               })
            .thenAnswer(pf::Value(false)),
        act("the hints on again", [&] { ASSERT_TRUE(host.tapObject(*t->getObj("help_btn"))); }),
    };
    steps.insert(steps.end(), taps.begin(), taps.end());
    ASSERT_TRUE(s.run(steps));
}

}  // namespace

namespace {

/// Whether the card's corner elements stand the given distances left of their board places.
bool cornersLeftOfBoard(const Card& card, double value, double ten, double suit) {
    const auto board = Scala40CardFaceFormat::boardPlaces(card.gameType(), card.cardTypeRegister());
    const double wantValue = card.getNumber() == "10" ? board.ten - ten : board.value - value;
    return card.valueTxt() && std::abs(card.valueTxt()->x() - wantValue) < 1e-6 && card.suit() &&
           std::abs(card.suit()->x() - (board.suit - suit)) < 1e-6;
}

// The hints' search, switched on from the help button, gives every card of the hand the hand format
// again, whatever format a card had.
TEST_F(Scala40OnlineTest, TheHintsSearchGivesTheHandItsFormat) {
    connect();
    auto t = open();
    auto s = session();
    auto steps = deal();
    using F = Scala40CardFaceFormat;
    for (auto step : std::vector<zt::test::SessionStep>{
             act("the hints off, a card of the hand in the board format",
                 [&] {
                     ASSERT_TRUE(host.tapObject(*t->getObj("help_btn")));
                     advance(300);
                     ASSERT_FALSE(t->helpEnabled);
                     t->restoreCardFormat(t->southHandList.front());
                     ASSERT_FALSE(cornersLeftOfBoard(*t->southHandList.front(), F::VALUE_SHIFT, F::TEN_SHIFT,
                                                     F::SUIT_SHIFT));
                 }),
             act("the hints on", [&] { ASSERT_TRUE(host.tapObject(*t->getObj("help_btn"))); }),
             wait(300),
             check("the card in the hand format",
                   [&] {
                       return t->helpEnabled && cornersLeftOfBoard(*t->southHandList.front(), F::VALUE_SHIFT,
                                                                   F::TEN_SHIFT, F::SUIT_SHIFT);
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// The user's hand and the discard pile show the corner index further left, clear of the next card's
// overlap; a meld laid on the board shows it where the card art puts it.
TEST_F(Scala40OnlineTest, HandAndDiscardCardsShowTheirCornersFurtherLeftThanBoardCards) {
    connect();
    auto t = open();
    auto s = session();
    auto steps = deal();
    using F = Scala40CardFaceFormat;
    const std::vector<Ids> opening = {{"e07a00", "o07a00", "p07a00"}, {"c11a00", "c12a00", "c13a00"}};
    for (auto step : std::vector<zt::test::SessionStep>{
             check(
                 "every card of the hand, the ten among them, and the discard pile's card in the hand format",
                 [&] {
                     for (const auto& c : t->southHandList)
                         if (!cornersLeftOfBoard(*c, F::VALUE_SHIFT, F::TEN_SHIFT, F::SUIT_SHIFT))
                             return false;
                     return t->getCardAtList("p10a00", t->southHandList) && !t->discardList.empty() &&
                            cornersLeftOfBoard(*t->discardList.back(), F::VALUE_SHIFT, F::TEN_SHIFT,
                                               F::SUIT_SHIFT);
                 }),
             send("moveMeldToBoard", {"SOUTH", pf::toValue(opening), 1}),
             wait(2000),
             check("the laid melds' cards in the board format",
                   [&] {
                       if (t->meldsLocal.size() != 2) return false;
                       for (const auto& meld : t->meldsLocal)
                           for (const auto& c : meld)
                               if (!c || !cornersLeftOfBoard(*c, 0, 0, 0)) return false;
                       return true;
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

}  // namespace
