// The Mau-Mau table against a scripted server, which plays every seat's part: the seats of a
// four-seat table, the deal with its answers, the user's plays by tap and by drag in the protocol's
// words (a refused drag says why and sends nothing), drawing, the other seats' plays coming back, a
// jack with the suit chooser, sevens with their punishment, the deck's refill, the turn ring wearing
// away, and the end of a match with its ranking, countdown and share.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "game/GameFactory.h"
#include "graphics/cards/Card.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ToastPlayer.h"
#include "maumau/MauMauEndScreen.h"
#include "maumau/MauMauGameScreen.h"
#include "maumau/MauMauTableClip.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/native/ShareKit.h"
#include "platform/native/SocialKit.h"
#include "platform/value/Convert.h"
#include "support/PointerDrag.h"
#include "support/TapWhereHit.h"
#include "support/TurnRingSweep.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

using Codes = std::vector<std::string>;

Codes codesOf(const std::vector<CardPtr>& list) {
    Codes codes;
    for (const auto& c : list) codes.push_back(c->value());
    return codes;
}

class MauMauTableTest : public zt::test::TableTest {
  protected:
    MauMauTableTest() { MauMauTableClip::registerAll(); }
    ~MauMauTableTest() override {
        GameFactory::currentGame.reset();
        if (table && table->parentScreen()) table->close(false);
    }
    std::shared_ptr<MauMauGameScreen> open(const std::string& roomType, int size = 4) {
        table = GameScreen::make<MauMauGameScreen>("MAUMAU", roomType, "P1",
                                                   pf::toValue(std::vector<int>{size}), roomType == "TREINO");
        GameFactory::currentGame = table;
        root->addScreen(table);
        return table;
    }
    /// Four players, five cards each dealt seat by seat, the nine of hearts turned, the user to play.
    std::vector<zt::test::SessionStep> deal() {
        std::vector<zt::test::SessionStep> s = {
            send("setTableSize", {4}), send("enterPlayer", {"A", "ana", "av01"}),
            send("enterPlayer", {"C", "bia", "av02"}), send("enterPlayer", {"E", "caio", "av03"}),
            send("enterPlayer", {"G", "duda", "av04"})};
        for (auto& step : dealCards({{"A", {"c05a", "e09b", "p11a", "o02a", "c13b"}},
                                     {"C", {"p04a", "e02a", "o07a", "c07b", "p12b"}},
                                     {"E", {"e13a", "o09a", "c03a", "p01b", "e06a"}},
                                     {"G", {"o04b", "p09a", "c10a", "e01a", "o13a"}}},
                                    "c09a"))
            s.push_back(std::move(step));
        return s;
    }
    /// The deal of a match to the seated players: five cards a seat, seat by seat, then the opening
    /// card, the user to play.
    std::vector<zt::test::SessionStep> dealCards(const std::map<std::string, Codes>& hands,
                                                 const std::string& opening) {
        std::vector<zt::test::SessionStep> s = {send("createDeck", {104}), send("beginDistribution")};
        for (int k = 0; k < 5; ++k)
            for (const std::string seat : {"A", "C", "E", "G"}) {
                const auto& all = hands.at(seat);
                Codes sofar(all.begin(), all.begin() + k + 1);
                s.push_back(send("distributeMauMau", {seat, all[k], 100 - k, pf::toValue(sofar), "a"}));
            }
        s.push_back(send("moveCardFromDeckToDiscard", {opening, "a"}));
        s.push_back(send("setCurrentPlayer", {"A"}));
        s.push_back(wait(7000));
        s.push_back(expect("animationEnd", {opening}));
        s.push_back(expect("onReadyToPlay"));
        return s;
    }
    CardPtr own(const std::string& code) {
        for (const auto& c : table->hands["A"])
            if (c->value() == code) return c;
        return nullptr;
    }
    pf::MovieClipPtr clip(const std::string& name) { return table->getObjAs<pf::MovieClip>(name); }
    /// Presses the card, moves it in steps to the point and lets it go there.
    void drag(const CardPtr& card, pf::Point to) { zt::test::dragTo(host, ml, *card, to); }
    pf::Point playArea() { return pf::HeadlessHost::centerOf(*table->getObj("playArea")); }
    std::shared_ptr<MauMauGameScreen> table;
};

TEST_F(MauMauTableTest, ADeckSizedPastTheTwoDecksIsRefusedAndTheCountKept) {
    connect();
    auto t = open("GALERA");
    captureConsole();
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run({send("createDeck", {60}), wait(100)}));
    ASSERT_EQ(t->deckSize(), 60);
    ASSERT_TRUE(s.run({send("createDeck", {1e300}), send("createDeck", {105}), send("resetDeckSize", {-5}),
                       send("resetDeckSize", {2.5}), wait(100)}));
    for (const char* line : {"createDeck: 1e+300 refused", "createDeck: 105 refused",
                             "resetDeckSize: -5 refused", "resetDeckSize: 2.5 refused"})
        EXPECT_TRUE(consoleHas(line)) << line;
    EXPECT_EQ(t->deckSize(), 60);
}

TEST_F(MauMauTableTest, AnOnlineDealIsPlayedByTapDragAndDrawAgainstTheServersSeats) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    // Four chairs of a four-seat table; five cards a seat; the own hand sorted by number, face up.
    for (const char* seat : {"a", "c", "e", "g"})
        EXPECT_TRUE(t->getObj(std::string("avatar_hide_") + seat)->visible());
    for (const char* seat : {"b", "d", "f", "h"})
        EXPECT_FALSE(t->getObj(std::string("avatar_hide_") + seat)->visible());
    EXPECT_EQ(codesOf(t->hands["A"]), (Codes{"o02a", "c05a", "e09b", "c13b", "p11a"}));
    for (const char* seat : {"C", "E", "G"}) EXPECT_EQ(t->hands[seat].size(), 5u);
    EXPECT_FALSE(own("c05a")->fliped());
    EXPECT_TRUE(t->hands["C"].front()->fliped());
    EXPECT_EQ(codesOf(t->graphicDiscard), (Codes{"c09a"}));
    EXPECT_EQ(t->deckSize(), 83);
    EXPECT_TRUE(clip("pass_button")->visible());
    EXPECT_EQ(clip("pass_button")->currentLabel(), "inactive");
    EXPECT_TRUE(t->isMyTurn());
    ASSERT_TRUE(
        s.run({
            expect("sortByNumber", {"A"}),
            act("the user drags the two of diamonds onto the pile: refused",
                [&] { drag(own("o02a"), playArea()); }),
            expectNo("onPlayMobile"),
            wait(600),
            check("the refusal is told and the two is back in the hand, playable",
                  [&] {
                      return t->toast().text() == t->getString("invalidPlay") && !t->selectedCard &&
                             own("o02a")->mouseEnabled() && codesOf(t->hands["A"]).size() == 5;
                  }),
            wait(500),
            act("the user drags the five of hearts onto the pile", [&] { drag(own("c05a"), playArea()); }),
            expect("onPlayMobile", {"normal", "c05a"}),
            check("the own cards wait for the server's answer", [&] { return !own("e09b")->mouseEnabled(); }),
            send("discardCard", {"A", "c05a", pf::toValue(Codes{"o02a", "e09b", "c13b", "p11a"}), 1, 2}),
            send("setCurrentPlayer", {"C"}),
            wait(2000),
            expect("animationEnd", {"c05a"}),
            check("the five lies on the pile and the turn is C's",
                  [&] {
                      return codesOf(t->graphicDiscard) == Codes{"c09a", "c05a"} &&
                             t->hands["A"].size() == 4 && !t->isMyTurn() &&
                             !t->tools().isLoadingIconVisible();
                  }),
            // C plays a seven of hearts: a punishment of two for E.
            send("discardCard", {"C", "c07b", pf::toValue(Codes{"p04a", "e02a", "o07a", "p12b"}), 1, 3}),
            send("showAnimation7", {"C", 1}),
            send("setCurrentPlayer", {"E"}),
            send("mustPayPunishment", {"E"}),
            wait(3000),
            check("the punishment of two shows on E's ball and red light",
                  [&] {
                      auto ball = clip("bola_e");
                      auto light = clip("current_player_e");
                      auto count = ball->getChild<pf::MovieClip>("bola")->getChild<pf::TextField>("numero");
                      return t->punishment.count() == 2 && ball->visible() && count->text() == "+2" &&
                             light->currentLabel() == "red" && t->hands["C"].size() == 4;
                  }),
            send("boughtFromDrawDeck",
                 {"E", pf::toValue(Codes{"o11b", "p05b"}),
                  pf::toValue(Codes{"e13a", "o09a", "c03a", "p01b", "e06a", "o11b", "p05b"}), "b"}),
            send("punishmentComplete"),
            send("setCurrentPlayer", {"G"}),
            wait(3000),
            check("E drew the two cards, face down, and the ball went",
                  [&] {
                      return t->hands["E"].size() == 7 && t->hands["E"].back()->fliped() &&
                             t->punishment.count() == 0 && !clip("bola_e")->visible() && t->deckSize() == 81;
                  }),
            send("discardCard", {"G", "c10a", pf::toValue(Codes{"o04b", "p09a", "e01a", "o13a"}), 1, 4}),
            send("setCurrentPlayer", {"A"}),
            wait(2000),
            act("the user taps the deck", [&] { ASSERT_TRUE(host.tapObject(*t->getObj("deck"))); }),
            expect("onPlayMobile", {"buy"}),
            send("boughtFromDrawDeck", {"A", pf::toValue(Codes{"c02b"}),
                                        pf::toValue(Codes{"o02a", "c02b", "e09b", "c13b", "p11a"}), "a"}),
            wait(1500),
            check("the drawn card is in the own hand, sorted, face up",
                  [&] {
                      return codesOf(t->hands["A"]) == Codes{"c02b", "o02a", "e09b", "c13b", "p11a"} &&
                             !own("c02b")->fliped();
                  }),
            act("the user taps the jack, then the table",
                [&] {
                    ASSERT_TRUE(host.tapObject(*own("p11a")));
                    ml.advance(400);
                    ASSERT_TRUE(host.tapObject(*t->getObj("discard")));
                }),
            expect("onPlayMobile", {"normal", "p11a"}),
            send("discardCard", {"A", "p11a", pf::toValue(Codes{"o02a", "c02b", "e09b", "c13b"}), 1, 5}),
            send("chooseSuit"),
            wait(5000),
            act("the user chooses diamonds, then taps spades while the chooser closes",
                [&] {
                    auto chooser = clip("animacaoJ_A");
                    ASSERT_TRUE(chooser->visible());
                    auto buttons = chooser->getChild<pf::DisplayObjectContainer>("buttons");
                    ASSERT_TRUE(host.tapObject(*buttons->getChildByName("buttonOuros")));
                    ml.advance(100);
                    ASSERT_TRUE(host.tapObject(*buttons->getChildByName("buttonEspadas")));
                }),
            expect("suitChosenMobile", {"P1", "o"}),
            expect("suitChosenMobile", {"P1", "e"}),
            send("showChosenSuit", {"o"}),
            send("setCurrentPlayer", {"C"}),
            wait(2000),
            check("the badge shows diamonds; a diamond would now pass on the jack, a club not",
                  [&] {
                      auto badge = clip("chosenSuit");
                      t->turns().myTurn = true;
                      const bool diamond = t->isValidPlay(own("o02a"), false);
                      const bool heart = t->isValidPlay(own("c02b"), false);
                      t->turns().myTurn = false;
                      return badge->visible() &&
                             badge->getChild<pf::MovieClip>("naipe")->currentLabel() == "o" &&
                             t->chosenSuit == "o" && diamond && !heart && !t->showingSuitButtons;
                  }),
        }));
}

// A second tap on the pile while the first play waits for the server's answer sends the play again:
// the server judges every play.
TEST_F(MauMauTableTest, ASecondTapOnThePileWhileThePlayIsAnsweredSendsItAgain) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    ASSERT_TRUE(s.run({
        expect("sortByNumber", {"A"}),
        act("the user taps the five of hearts, then the pile",
            [&] {
                ASSERT_TRUE(host.tapObject(*own("c05a")));
                ml.advance(400);
                ASSERT_TRUE(host.tapObject(*t->getObj("discard")));
            }),
        expect("onPlayMobile", {"normal", "c05a"}),
        act("the pile again, the loading icon still on show",
            [&] {
                ASSERT_TRUE(t->tools().isLoadingIconVisible());
                ASSERT_TRUE(host.tapObject(*t->getObj("discard")));
            }),
        expect("onPlayMobile", {"normal", "c05a"}),
    }));
}

// The play check is decided by where the card lies, not by how far it was dragged: an own card that
// lies over the play area, pressed and released in place, is checked and refused with the message.
TEST_F(MauMauTableTest, ACardReleasedOverThePlayAreaWithoutADragIsChecked) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    // The two lies just under the play area, its top edge over the area's lower edge, where a tap
    // reaches the card itself.
    auto two = own("o02a");
    const auto area = t->getObj("playArea")->getBounds(two->parent());
    const auto card = two->getBounds(two->parent());
    two->setX(two->x() + (area.x + area.width / 2) - (card.x + card.width / 2));
    two->setY(two->y() + (area.y + area.height + card.height / 2 - 10) - (card.y + card.height / 2));
    two->parent()->setChildIndex(two, two->parent()->numChildren() - 1);
    ASSERT_TRUE(s.run({
        expect("sortByNumber", {"A"}),
        act("the user presses and releases the two where it lies",
            [&] { ASSERT_TRUE(host.tapObject(*two)); }),
        expectNo("onPlayMobile"),
        wait(600),
        check("the refusal is told and the two is back in the hand",
              [&] {
                  return t->toast().text() == t->getString("invalidPlay") &&
                         codesOf(t->hands["A"]).size() == 5;
              }),
    }));
}

// A card lit over the play area and let go there after the turn has passed on is neither sent nor
// brought back: it stays where it was let go, without its handlers, until the next layout of the hand.
TEST_F(MauMauTableTest, ALitCardLetGoAfterTheTurnPassedOnStaysWhereItWasLetGo) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    auto five = own("c05a");
    ASSERT_TRUE(s.run({
        expect("sortByNumber", {"A"}),
        act("the user drags the five of hearts over the play area; the turn passes on; the user lets go",
            [&] {
                const auto from = pf::HeadlessHost::centerOf(*five);
                const auto to = playArea();
                host.pointerDown(from.x, from.y);
                ml.advance(16);
                for (int k = 1; k <= 8; ++k) {
                    host.pointerMove(from.x + (to.x - from.x) * k / 8, from.y + (to.y - from.y) * k / 8);
                    ml.advance(16);
                }
                ASSERT_TRUE(five->highlight());
                t->call("setCurrentPlayer", {"C"});
                host.pointerUp(to.x, to.y);
                const double x = five->x(), y = five->y();
                ml.advance(1000);
                EXPECT_EQ(five->x(), x);
                EXPECT_EQ(five->y(), y);
                EXPECT_FALSE(five->hasEventListener(pf::MouseEvent::MOUSE_DOWN));
            }),
        expectNo("onPlayMobile"),
    }));
}

// A ball that shows with no punishment left goes out with the next card that reaches its seat.
TEST_F(MauMauTableTest, AShowingBallWithNothingLeftToPayGoesOutWithTheNextCard) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    auto ball = clip("bola_a");
    ball->setVisible(true);
    ASSERT_EQ(t->punishment.count(), 0);
    ASSERT_TRUE(s.run({
        expect("sortByNumber", {"A"}),
        send("boughtFromDrawDeck", {"A", pf::toValue(Codes{"c02b"}),
                                    pf::toValue(Codes{"o02a", "c02b", "c05a", "e09b", "c13b", "p11a"}), "a"}),
        wait(4000),
        check("the ball went", [&] { return !ball->visible(); }),
    }));
}

TEST_F(MauMauTableTest, TheButtonsSendOnlyWhenTheServerHasSwitchedThemOn) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    auto tap = [&](const char* name) { ASSERT_TRUE(host.tapObject(*t->getObj(name))); };
    ASSERT_TRUE(s.run({
        act("taps on the inactive pass, Mau-Mau and accuse buttons",
            [&] {
                tap("pass_button");
                tap("maumau_button");
                tap("acusate_button");
            }),
        expectNo("onPlayMobile"),
        send("setPassButtonVisible", {true}),
        send("setMauMauButtonVisible", {"C", true}),
        send("setMauMauButtonVisible", {"A", true}),
        send("setDedurateButtonVisible", {true}),
        wait(500),
        act("the user passes", [&] { tap("pass_button"); }),
        expect("onPlayMobile", {"pass", pf::Value::null()}),
        send("pass"),
        send("setCurrentPlayer", {"C"}),
        wait(500),
        act("off-turn: pass (nothing), Mau-Mau and an accusation of C, twice",
            [&] {
                tap("pass_button");
                tap("maumau_button");
                tap("acusate_button");
                tap("acusate_button");
            }),
        expect("onPlayMobile", {"maumau"}),
        expect("onPlayMobile", {"dedurate", "C"}),
        expectNo("onPlayMobile"),
        check("the accuse button waits for the server again",
              [&] { return clip("acusate_button")->currentLabel() == "inactive"; }),
        send("setCurrentPlayer", {"A"}),
        wait(500),
        act("the user sorts by suit", [&] { tap("sort_button"); }),
        expect("sortBySuit", {"A"}),
        check("the hand is by suit and the button shows it",
              [&] {
                  return codesOf(t->hands["A"]) == Codes{"c05a", "c13b", "e09b", "o02a", "p11a"} &&
                         clip("sort_button")->currentLabel() == "normal2";
              }),
    }));
}

TEST_F(MauMauTableTest, TheDeckIsRefilledFromThePileAndTheMatchEndsOnTheRanking) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    ASSERT_TRUE(s.run({
        send("discardCard", {"A", "c05a", pf::toValue(Codes{"o02a", "e09b", "c13b", "p11a"}), 1, 2}),
        send("discardCard", {"C", "p04a", pf::toValue(Codes{"e02a", "o07a", "c07b", "p12b"}), 1, 3}),
        wait(3000),
        send("onMoveLastCardToTemp", {"p04a"}),
        send("onFaceDownDiscardPile", {pf::toValue(Codes{"c09a", "c05a"})}),
        send("onDiscardToDeck", {pf::toValue(Codes{"c09a", "c05a"})}),
        send("moveLastCardToDiscardPile", {"p04a"}),
        wait(4000),
        check("the pile is the card set aside and the deck the two cards",
              [&] { return codesOf(t->graphicDiscard) == Codes{"p04a"} && t->deckSize() == 2; }),
        // A drawn card that came back into the deck moves its own clip again.
        send("boughtFromDrawDeck", {"E", pf::toValue(Codes{"c09a"}),
                                    pf::toValue(Codes{"e13a", "o09a", "c03a", "p01b", "e06a", "c09a"}), "a"}),
        wait(1000),
        check("the card is E's now, once",
              [&] {
                  int seen = 0;
                  for (const auto& c : t->cards) seen += c->value() == "c09a";
                  return t->hands["E"].size() == 6 && seen == 1;
              }),
        // A jack of this match named diamonds.
        send("showChosenSuit", {"o"}),
        send("endMatch", {pf::Value(pf::Map::make({{"A", 12}, {"C", 0}, {"E", 7}, {"G", 30}}))}),
        wait(4500),
        check("the ranking shows C first with the trophy, then E, A and G in rows 4 to 6",
              [&] {
                  auto end = t->endScreen;
                  if (!end) return false;
                  auto text = [&](const std::string& n) { return end->getChild<pf::TextField>(n)->text(); };
                  return text("player1") == "bia" && end->getChildByName("trophy")->visible() &&
                         text("player4") == "caio" && text("points4") == "7" && text("place4") == "2\u00BA" &&
                         text("player6") == "duda" && text("place6") == "4\u00BA" &&
                         text("player2").empty() && !end->getChildByName("back2")->visible() &&
                         t->cards.empty();
              }),
        wait(9000),
        expect("onEndMatch"),
        expect("onEndGame"),
        check("the countdown closed the ranking and the table waits for the next match",
              [&] { return !t->endScreen && !clip("pass_button")->visible() && t->hands["A"].empty(); }),
    }));
    // The next match opens on a jack: the suit the last match's jack named still stands.
    auto next = dealCards({{"A", {"o05a", "e03b", "c02a", "p06a", "e12b"}},
                           {"C", {"p04b", "e02b", "o07b", "c07a", "p12a"}},
                           {"E", {"e13b", "o09b", "c03b", "p01a", "e06b"}},
                           {"G", {"o04a", "p09b", "c10b", "e01b", "o13b"}}},
                          "p11b");
    next.push_back(
        act("the user drags the five of diamonds onto the jack", [&] { drag(own("o05a"), playArea()); }));
    next.push_back(expect("onPlayMobile", {"normal", "o05a"}));
    ASSERT_TRUE(s.run(next));
    EXPECT_EQ(t->chosenSuit, "o");
}

TEST_F(MauMauTableTest, AUserComingBackMidMatchSeesTheTableRebuiltFromTheServersRefreshAndPlaysOn) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    std::vector<zt::test::SessionStep> rebuild = {send("setTableSize", {4}),
                                                  send("enterPlayer", {"A", "ana", "av01"}),
                                                  send("enterPlayer", {"C", "bia", "av02"}),
                                                  send("enterPlayer", {"E", "caio", "av03"}),
                                                  send("enterPlayer", {"G", "duda", "av04"}),
                                                  send("createDeck", {60}),
                                                  send("beginDistribution")};
    const std::map<std::string, Codes> hands = {{"A", {"c05a", "e09b", "o02a", "c13b"}},
                                                {"C", {"p04a", "e02a", "o07a"}},
                                                {"E", {"e13a", "o09a", "c03a", "p01b", "e06a", "o12b"}},
                                                {"G", {"o04b", "p09a"}}};
    for (const auto& [seat, codes] : hands)
        for (size_t k = 0; k < codes.size(); ++k)
            rebuild.push_back(send(
                "distributeMauMau",
                {seat, codes[k], 50, pf::toValue(Codes(codes.begin(), codes.begin() + k + 1)), "b", true}));
    for (const char* code : {"c09a", "c10b", "c10a"}) rebuild.push_back(send("createCardOnDiscard", {code}));
    rebuild.push_back(send("setCurrentPlayer", {"A"}));
    rebuild.push_back(send("showButtons"));
    rebuild.push_back(send("refreshOrientation", {-1, true}));
    rebuild.push_back(check("everything rebuilt waits transparent for its fade", [&] {
        return clip("pass_button")->visible() && clip("pass_button")->alpha() == 0 &&
               clip("sentido")->alpha() == 0;
    }));
    rebuild.push_back(wait(4500));
    // The own hand of four never reaches a deal's last card: the buttons come from the refresh.
    for (const char* code : {"c09a", "c10b", "c10a"}) rebuild.push_back(expect("animationEnd", {code}));
    ASSERT_TRUE(s.run(rebuild));
    // The hands, the pile bottom first, the deck and the buttons as the server gave them, faded in.
    EXPECT_EQ(t->hands["A"].size(), 4u);
    EXPECT_EQ(t->hands["C"].size(), 3u);
    EXPECT_EQ(t->hands["E"].size(), 6u);
    EXPECT_EQ(t->hands["G"].size(), 2u);
    EXPECT_EQ(codesOf(t->graphicDiscard), (Codes{"c09a", "c10b", "c10a"}));
    EXPECT_EQ(t->deckSize(), 45);
    EXPECT_EQ(clip("pass_button")->currentFrame(), 1);
    EXPECT_EQ(clip("maumau_button")->currentLabel(), "normal");
    EXPECT_EQ(clip("sentido")->currentLabel(), "antihorario");
    EXPECT_DOUBLE_EQ(clip("sentido")->alpha(), 1);
    EXPECT_DOUBLE_EQ(t->hands["A"].front()->alpha(), 1);
    // The seats' card spots are back too, so the next match's cards fly in sight.
    for (const char* spot : {"card_a_base", "card_e_base"}) EXPECT_DOUBLE_EQ(t->getObj(spot)->alpha(), 1) << spot;
    EXPECT_FALSE(t->hands["A"].front()->fliped());
    EXPECT_TRUE(t->hands["E"].front()->fliped());
    // A hand laid out again after a reconnection settles at once; only the own hand waits first.
    for (const std::string seat : {"A", "E"})
        for (const auto& step : t->adjustCardsOnHand(seat, codesOf(t->hands[seat]), true)) {
            ASSERT_TRUE(step);
            EXPECT_DOUBLE_EQ(step->delay(), seat == "A" ? 0.5 : 0) << seat;
            EXPECT_DOUBLE_EQ(step->duration(), 0) << seat;
        }
    ASSERT_TRUE(s.run({
        wait(2000),
        act("the user plays on: the king of hearts dragged onto the ten",
            [&] { drag(own("c13b"), playArea()); }),
        expect("onPlayMobile", {"normal", "c13b"}),
    }));
}

TEST_F(MauMauTableTest, SpecialCardsCallsAndAccusationsAreShownAndAPunishmentLimitsTheDrag) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    ASSERT_TRUE(s.run({
        // G plays a queen: the arrow turns the other way from the one that came with the play.
        send("discardCard", {"G", "o13a", pf::toValue(Codes{"o04b", "p09a", "c10a", "e01a"}), 1, 2}),
        send("discardCard", {"C", "p12b", pf::toValue(Codes{"p04a", "e02a", "o07a", "c07b"}), 1, 3}),
        wait(3500),
        check("the queen turned the arrow clockwise",
              [&] { return clip("sentido")->currentLabel() == "horario"; }),
        // E plays a jack and chooses spades: the jack's clip shows, the badge follows.
        send("discardCard", {"E", "p01b", pf::toValue(Codes{"e13a", "o09a", "c03a", "e06a"}), 1, 4}),
        send("discardCard", {"G", "e01a", pf::toValue(Codes{"o04b", "p09a", "c10a"}), 1, 5}),
        send("showMaumau", {"G"}),
        wait(1500),
        check("a Mau-Mau call flies from G's seat",
              [&] { return t->interfaceLayer->getChildByName("AnimacaoMauMau") != nullptr; }),
        wait(9000),
        check("and is gone after its hold",
              [&] { return t->interfaceLayer->getChildByName("AnimacaoMauMau") == nullptr; }),
        // An accusation of the own seat: a punishment of five, the light red; only a seven on a seven
        // or a jack would pass a drag now.
        send("showAcusate", {"A", "C", ""}),
        send("setCurrentPlayer", {"A"}),
        send("mustPayPunishment", {"A"}),
        send("showPunishmentMessage", {"A"}),
        wait(5000),
        check("the punishment shows on the own seat",
              [&] {
                  auto ball = clip("bola_a");
                  auto count = ball->getChild<pf::MovieClip>("bola")->getChild<pf::TextField>("numero");
                  return t->punishment.count() == 5 && ball->visible() && count->text() == "+5" &&
                         clip("current_player_a")->currentLabel() == "red";
              }),
        act("the user drags the five of hearts onto the ace of spades",
            [&] { drag(own("c05a"), playArea()); }),
        expectNo("onPlayMobile"),
        wait(600),
        check("the user is told to pay first", [&] { return t->toast().text() == t->getString("mustPay"); }),
        act("the user taps the deck", [&] { ASSERT_TRUE(host.tapObject(*t->getObj("deck"))); }),
        expect("onPlayMobile", {"buy"}),
        send("boughtFromDrawDeck", {"A", pf::toValue(Codes{"c01a", "c02a", "c03b", "c04a", "c06a"}),
                                    pf::toValue(Codes{"c01a", "c02a", "c03b", "c04a", "c05a", "c06a", "e09b",
                                                      "c13b", "p11a", "o02a"}),
                                    "a"}),
        send("punishmentComplete"),
        wait(4000),
        check("the five cards paid the punishment off: the ball went and the light is green",
              [&] {
                  return t->hands["A"].size() == 10 && t->punishment.count() == 0 &&
                         !clip("bola_a")->visible() && clip("current_player_a")->currentLabel() == "green";
              }),
    }));
}

TEST_F(MauMauTableTest, ATrainingTableSeatsAsManyChairsAsTheBotLevelOnceTheStartIsConfirmed) {
    BotDificultyDialog::setCurrentDificulty(BotDificultyDialog::MEDIUM);
    connect();
    auto t = open("TREINO", 8);
    auto s = session(*t, 7);
    for (const char* seat : {"a", "b", "c", "d", "e", "f", "g", "h"})
        EXPECT_TRUE(t->getObj(std::string("avatar_hide_") + seat)->visible()) << seat;
    ASSERT_TRUE(s.run({send("beginConfirmation"), wait(500), expect("onBeginConfirmation")}));
    EXPECT_EQ(t->tableSize, 6);
    EXPECT_EQ(t->directions, (Codes{"A", "C", "D", "F", "E", "G"}));
    for (const char* seat : {"a", "c", "d", "e", "f", "g"})
        EXPECT_TRUE(t->getObj(std::string("avatar_hide_") + seat)->visible()) << seat;
    for (const char* seat : {"b", "h"})
        EXPECT_FALSE(t->getObj(std::string("avatar_hide_") + seat)->visible()) << seat;
    // A leaving player, named in lower case, leaves the seat's name and its marks.
    ASSERT_TRUE(s.run({send("enterPlayer", {"C", "bia", "av02"}), send("hideHand", {"c"}), wait(200)}));
    EXPECT_FALSE(t->getObj("name_c")->visible());
}

TEST_F(MauMauTableTest, PlaysOfCardsASeatDoesNotHoldAndUnknownCodesAreLoggedAndChangeNothing) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    ASSERT_TRUE(s.run({
        // G reports a card that lies in E's hand, then a code that names no card.
        send("discardCard", {"G", "e13a", pf::toValue(Codes{"o04b", "p09a", "c10a", "e01a"}), 1, 2}),
        send("discardCard", {"G", "x99z", pf::toValue(Codes{"o04b", "p09a", "c10a", "e01a"}), 1, 2}),
        send("boughtFromDrawDeck", {"C", pf::toValue(Codes{"zz"}), pf::toValue(Codes{"p04a"}), "a"}),
        send("distributeMauMau", {"C", "q55", 10, pf::toValue(Codes{"q55"}), "a"}),
        wait(2000),
        check("every card is where it was, once",
              [&] {
                  int e13a = 0;
                  for (const auto& c : t->cards) e13a += c->value() == "e13a";
                  return e13a == 1 && t->hands["E"].size() == 5 && t->hands["G"].size() == 5 &&
                         t->hands["C"].size() == 5 && codesOf(t->graphicDiscard) == Codes{"c09a"} &&
                         t->cards.size() == 21;
              }),
        // The table goes on: the user plays.
        act("the user drags the five of hearts onto the pile", [&] { drag(own("c05a"), playArea()); }),
        expect("onPlayMobile", {"normal", "c05a"}),
    }));
}

// The ring of the seat to play wears away clockwise from the top as the server's turn time runs: a
// quarter in its top right is gone, three quarters in only its top left is left; the next seat's
// ring starts whole.
TEST_F(MauMauTableTest, TheTurnRingWearsAwayClockwiseAsTheTurnsTimeRuns) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    using Sweep = zt::test::TurnRingSweep;
    // Lit: the bright green shows there, not the faint ring beneath.
    const auto green = [](uint32_t argb) { return (argb >> 24) > 0xC0 && ((argb >> 8) & 0xFF) > 0xA0; };
    const auto ringOf = [&](const std::string& seat, const char* when, auto expected) {
        return check(std::string("the ring of ") + seat + " " + when, [&, seat, expected] {
            auto ring = clip("current_player_" + seat);
            if (!ring->visible()) return false;
            for (const Sweep::Point& p : Sweep::points())
                if (Sweep::litAt(*ring, 50, p.degrees, green) != expected(p)) return false;
            return true;
        });
    };
    ASSERT_TRUE(s.run({
        send("setCurrentPlayer", {"C"}),
        send("showNewPlayTimeMauMau", {8000, "C"}),
        // The ring's step waits behind the turn's own steps.
        wait(700),
        ringOf("c", "at the start", [](const Sweep::Point&) { return true; }),
        wait(2000),
        ringOf("c", "a quarter in", [](const Sweep::Point& p) { return p.quarter; }),
        wait(4000),
        ringOf("c", "three quarters in", [](const Sweep::Point& p) { return p.threeQuarters; }),
        send("setCurrentPlayer", {"E"}),
        send("showNewPlayTimeMauMau", {8000, "E"}),
        wait(800),
        check("only the new seat's ring shows", [&] { return !clip("current_player_c")->visible(); }),
        ringOf("e", "at its start", [](const Sweep::Point&) { return true; }),
    }));
}

class MauMauShareTest : public MauMauTableTest {
  protected:
    MauMauShareTest() {
        pf::ShareKit::reset();
        pf::SocialKit::reset();
    }
    ~MauMauShareTest() override {
        pf::ShareKit::reset();
        pf::SocialKit::reset();
    }
    /// A dealt table whose match the server ends with these points.
    void endWith(zt::test::TableSession& s, const pf::MapPtr& points) {
        ASSERT_TRUE(s.run(deal()));
        ASSERT_TRUE(s.run({send("endMatch", {pf::Value(points)}), wait(3500)}));
        ASSERT_TRUE(table->endScreen);
    }
    std::string countdown() { return table->endScreen->getChild<pf::TextField>("time")->text(); }
    void tapShare() {
        auto share = table->endScreen->getChildByName("shareButton");
        ASSERT_TRUE(share);
        ASSERT_TRUE(host.tapObject(*share));
    }
};

// Without the social app the picture goes to the social network (after its sign-in); once it answers
// the countdown goes on from where it stood, not from the start, and the confirmation tells a victory
// only for the user's own win.
TEST_F(MauMauShareTest, APostedPictureIsAnsweredTheCountdownGoesOnAndTheConfirmationTellsWhoWon) {
    struct Case {
        const char* what;
        pf::MapPtr points;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"the user won", pf::Map::make({{"A", 0}, {"C", 12}, {"E", 7}, {"G", 30}}), "victory_shared"},
        {"another seat won", pf::Map::make({{"A", 12}, {"C", 0}, {"E", 7}, {"G", 30}}), "played_game_shared"},
        {"a draw with the user first", pf::Map::make({{"C", 0}, {"E", 0}, {"G", 0}, {"A", 0}}),
         "played_game_shared"},
    };
    connect();
    int instance = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The network first asks the user to sign in, so its answer comes later.
        pf::SocialKit::instance().logout();
        const int photos = pf::SocialKit::instance().photosShared;
        auto t = open("GALERA");
        auto s = session(*t, instance++);
        ASSERT_NO_FATAL_FAILURE(endWith(s, c.points));
        const std::string before = countdown();
        const size_t shares = pf::ShareKit::instance().shares.size();
        ASSERT_NO_FATAL_FAILURE(tapShare());
        EXPECT_EQ(pf::SocialKit::instance().photosShared, photos) << "not before the sign-in";
        advance(50);
        EXPECT_EQ(pf::SocialKit::instance().photosShared, photos + 1);
        EXPECT_EQ(pf::ShareKit::instance().shares.size(), shares) << "no app was asked";
        ASSERT_TRUE(Screen::co);
        EXPECT_EQ(Screen::co->textField("msg")->text(), GameScreen::getString(c.message));
        EXPECT_EQ(countdown(), before);
        advance(1000);
        EXPECT_EQ(std::atoi(countdown().c_str()), std::atoi(before.c_str()) - 1) << "on from where it stood";
        advance(12000);
        EXPECT_FALSE(t->endScreen) << "and closes the screen";
        if (Screen::co && Screen::co->parent()) Screen::co->parent()->removeChild(Screen::co);
        t->close(false);
        table.reset();
    }
}

// With the social app installed the picture is handed to it; that app never answers, so the countdown
// stays stopped and the screen waits for play again.
TEST_F(MauMauShareTest, APictureHandedToTheInstalledAppLeavesTheScreenWaitingForPlayAgain) {
    pf::ShareKit::instance().installedApps.insert("com.facebook.katana");
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_NO_FATAL_FAILURE(endWith(s, pf::Map::make({{"A", 12}, {"C", 0}, {"E", 7}, {"G", 30}})));
    const size_t shares = pf::ShareKit::instance().shares.size();
    ASSERT_NO_FATAL_FAILURE(tapShare());
    EXPECT_EQ(pf::ShareKit::instance().shares.size(), shares + 1);
    EXPECT_EQ(pf::SocialKit::instance().photosShared, 0);
    const std::string stopped = countdown();
    ASSERT_TRUE(s.run({
        wait(20000),
        check("the countdown stands still and the screen stays",
              [&] { return t->endScreen && countdown() == stopped; }),
        act("the user closes the share sheet's word and taps play again",
            [&] {
                if (Screen::co && Screen::co->parent()) {
                    ASSERT_TRUE(host.tapObject(*Screen::co->element("ok")));
                }
                ASSERT_TRUE(zt::test::tapWhereHit(host, t->endScreen->getChildByName("jogarButton")));
            }),
        expect("onEndMatch"),
        expect("onEndGame"),
        check("the screen closed", [&] { return !t->endScreen; }),
    }));
}

// The social network answers after the user has already played again: the screen is gone, yet the
// confirmation still shows, and the answer touches nothing of the closed screen.
TEST_F(MauMauShareTest, AnAnswerAfterPlayAgainStillConfirmsTheShare) {
    connect();
    pf::SocialKit::instance().logout();
    // The network's sign-in stays open until the user is done with it.
    pf::SocialKit::instance().loginResult = "wait";
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_NO_FATAL_FAILURE(endWith(s, pf::Map::make({{"A", 0}, {"C", 12}, {"E", 7}, {"G", 30}})));
    std::weak_ptr<MauMauEndScreen> screen = t->endScreen;
    ASSERT_NO_FATAL_FAILURE(tapShare());
    ASSERT_TRUE(s.run({
        // The spinner gives up after its time; the user plays again meanwhile.
        wait(46000),
        act("the user taps play again",
            [&] {
                ASSERT_TRUE(pf::SocialKit::instance().loginOpen);
                ASSERT_TRUE(zt::test::tapWhereHit(host, t->endScreen->getChildByName("jogarButton")));
            }),
        expect("onEndMatch"),
        expect("onEndGame"),
        check("the screen closed and nothing keeps it", [&] { return !t->endScreen && screen.expired(); }),
        act("the sign-in ends and the picture goes out",
            [&] { pf::SocialKit::instance().finishLogin("success"); }),
        check("the picture went out and the confirmation shows",
              [&] {
                  return pf::SocialKit::instance().photosShared == 1 && Screen::co &&
                         Screen::co->textField("msg")->text() == GameScreen::getString("victory_shared");
              }),
        wait(12000),
        check("no screen came back", [&] { return !t->endScreen; }),
    }));
    if (Screen::co && Screen::co->parent()) Screen::co->parent()->removeChild(Screen::co);
}

class MauMauSeatsLayoutTest : public MauMauTableTest, public ::testing::WithParamInterface<bool> {
  protected:
    MauMauSeatsLayoutTest() {
        ResourceBundle::portraitGames = "maumau";
        if (GetParam())
            useSize(1137, 640, true);
        else
            useSize(640, 1137, false);
    }
    ~MauMauSeatsLayoutTest() override { ResourceBundle::portraitGames.clear(); }
    /// The stage bounds of what shows of an object: its visible drawn parts, hidden ones left out.
    pf::Rectangle shownBounds(const pf::DisplayObject& o) {
        pf::Rectangle all;
        bool any = false;
        std::function<void(const pf::DisplayObject&)> walk = [&](const pf::DisplayObject& d) {
            if (!d.visible() || d.alpha() <= 0) return;
            auto* box = dynamic_cast<const pf::DisplayObjectContainer*>(&d);
            if (!box || box->numChildren() == 0) {
                const auto r = d.getBounds(&host.stage());
                if (r.width <= 0 || r.height <= 0) return;
                all = any ? all.unionWith(r) : r;
                any = true;
                return;
            }
            for (const auto& child : box->children()) walk(*child);
        };
        walk(o);
        return all;
    }
    /// The seats whose picture or empty chair reaches past the screen's edges, with how far.
    std::string seatsOffScreen() {
        std::string off;
        const double w = host.stage().stageWidth(), h = host.stage().stageHeight();
        for (const char* seat : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
            auto avatar = table->getObj(std::string("avatar_hide_") + seat);
            if (!avatar || !avatar->visible()) continue;
            const auto r = shownBounds(*avatar);
            if (r.x < 0 || r.y < 0 || r.x + r.width > w || r.y + r.height > h)
                off += std::string(seat) + " [" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) +
                       " " + std::to_string(int(r.width)) + "x" + std::to_string(int(r.height)) + "] ";
        }
        return off;
    }
};

// On a table opened for eight, every seat's empty chair, and the picture of every player who sits
// down or leaves again, stays whole on the screen in both orientations.
TEST_P(MauMauSeatsLayoutTest, EverySeatsChairAndPictureStaysOnTheScreen) {
    connect();
    auto t = open("GALERA", 8);
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run({send("setTableSize", {8}), wait(1500)}));
    EXPECT_EQ(seatsOffScreen(), "") << "the empty table";
    ASSERT_TRUE(s.run({send("enterPlayer", {"A", "ana", "av01"}), send("enterPlayer", {"C", "bia", "av02"}),
                       send("enterPlayer", {"B", "caio", "av03"}), send("enterPlayer", {"H", "duda", "av04"}),
                       wait(1500)}));
    EXPECT_EQ(seatsOffScreen(), "") << "four seated";
    ASSERT_TRUE(s.run({send("hideHand", {"B"}), send("hideHand", {"H"}), wait(1500)}));
    EXPECT_EQ(seatsOffScreen(), "") << "two left again";
}

// A hand grown to ten cards, and past eleven, keeps every own card on the screen, where a tap
// can reach it, in both orientations.
TEST_P(MauMauSeatsLayoutTest, ALongOwnHandStaysOnTheScreen) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    const double w = host.stage().stageWidth();
    auto offScreen = [&] {
        std::string off;
        for (const auto& card : t->hands["A"]) {
            const auto r = card->getBounds(&host.stage());
            if (r.x < 0 || r.x + r.width > w) off += card->value() + " ";
        }
        return off;
    };
    Codes hand = codesOf(t->hands["A"]);
    for (const Codes& drawn : {Codes{"c01a", "c02a", "c03b", "c04a", "c06a"}, Codes{"e03a", "e04a", "e05b"}}) {
        hand.insert(hand.end(), drawn.begin(), drawn.end());
        ASSERT_TRUE(s.run({send("boughtFromDrawDeck", {"A", pf::toValue(drawn), pf::toValue(hand), "a"}),
                           wait(4000)}));
        ASSERT_EQ(t->hands["A"].size(), hand.size());
        EXPECT_EQ(offScreen(), "") << hand.size() << " cards";
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, MauMauSeatsLayoutTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "Landscape" : "Portrait";
                         });

TEST_F(MauMauTableTest, TheWaitingTableShowsTheLogoInTheFeltsMiddleWithTheWaitingTextUnderIt) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        orientTables(landscape, "maumau");
        connect();
        auto t = open("GALERA");
        auto logo = t->start().gameLogo;
        auto text = t->start().waitingText;
        ASSERT_TRUE(logo && text && t->table);
        const auto felt = t->table->getBounds(logo->parent());
        const auto at = logo->getBounds(logo->parent());
        EXPECT_NEAR(at.x + at.width / 2, felt.x + felt.width / 2, 0.5);
        EXPECT_NEAR(at.y + at.height / 2, felt.y + felt.height / 2, 0.5);
        EXPECT_DOUBLE_EQ(text->x(), at.x + at.width / 2 - 20);
        EXPECT_DOUBLE_EQ(text->y(), at.bottom() + 5);
        // Setting the table up leaves the framework's scoreboard as the framework has it.
        ASSERT_TRUE(t->scoreboard);
        EXPECT_TRUE(t->scoreboard->visible());
        t->close(false);
        table.reset();
    }
}

TEST_F(MauMauTableTest, InATournamentTheShareButtonTakesTheHiddenPlayButtonsPlace) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        orientTables(landscape, "maumau");
        connect();
        auto t = open("TORNEIO");
        auto s = session(*t, 7);
        ASSERT_TRUE(s.run(deal()));
        ASSERT_TRUE(s.run({send("endMatch", {pf::Value(pf::Map::make({{"A", 0}, {"C", 12}, {"E", 7}, {"G", 30}}))}),
                           wait(3500)}));
        ASSERT_TRUE(t->endScreen);
        auto play = t->endScreen->getChildByName("jogarButton");
        auto share = t->endScreen->getChildByName("shareButton");
        auto exit = t->endScreen->getChildByName("exit");
        ASSERT_TRUE(play && share && exit);
        EXPECT_FALSE(play->visible());
        EXPECT_EQ(share->x(), 501);
        EXPECT_EQ(play->x(), 501);
        const auto area = t->endScreen->getChildAt(0)->getBounds(t->endScreen.get());
        const auto place = share->getBounds(t->endScreen.get());
        EXPECT_FALSE(place.intersects(exit->getBounds(t->endScreen.get())));
        EXPECT_GE(place.x, area.x);
        EXPECT_LE(place.x + place.width, area.x + area.width);
        t->close(false);
        table.reset();
    }
}

}  // namespace
