// The Sueca table against a scripted server: the deal with the trump, the sorted hand, the user's
// play by taps (a renege refused on the table, the card sent in the protocol's words), a trick
// collected, and a restore that never doubles a hand.
#include <gtest/gtest.h>

#include "SuecaTableFixture.h"
#include "game/DIVUUser.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/shell/Entry.h"
#include "platform/display/TextField.h"
#include "sueca/SuecaClips.h"
#include "sueca/SuecaGameScreen.h"
#include "sueca/system/SuecaRules.h"
#include "sueca/system/SuecaSystem.h"
#include "support/FakeRemoteConfig.h"
#include "support/TapWhereHit.h"
#include "support/TrainingSetup.h"
#include "support/TrickTableScript.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

using zt::test::SuecaTableTest;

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

TEST_F(SuecaTableTest, ACardDraggedOntoThePlayAreaIsPlayedAndOneThatMayNotGoThereFliesBack) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    auto drag = [&](const std::string& code, pf::Point by) {
        auto card = southCard(code);
        ASSERT_TRUE(card);
        const pf::Point from = pf::HeadlessHost::centerOf(*card);
        zt::test::dragCardTo(host, [&](int64_t ms) { advance(ms); }, *card, {from.x + by.x, from.y + by.y});
    };
    auto dropOnTable = [&](const std::string& code) {
        auto card = southCard(code);
        ASSERT_TRUE(card);
        zt::test::dragCardOnto(
            host, [&](int64_t ms) { advance(ms); }, *card, *t->getObj("playArea"));
    };
    // Where a card of the hand rests: its place on the hand's line.
    auto atRest = [&](const std::string& code) {
        auto card = southCard(code);
        auto line = t->getObj("hand_south");
        return card && line && card->y() == line->y() && !card->selected() && !card->highlight();
    };
    const double raisedY = t->getObj("hand_south")->y() - TrickGameScreen::RAISE_Y;
    auto leadMark = [&]() -> std::string {
        auto mark = t->getObjAs<pf::TextField>("first_suit");
        return mark && mark->visible() ? mark->text() : "";
    };
    std::vector<zt::test::SessionStep> trick = {
        send("updateFirstCardPlayed", {"o"}),
        send("playPiece", {"WEST", "o01a13"}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(2000),
        // A press that moves less than 15 units both ways is a tap: the card is raised.
        act("the user moves a diamond 14 right and 14 down and lets go",
            [&] {
                drag("o05a06", {14, 14});
            }),
        wait(400),
        check("the diamond stands raised and chosen",
              [&] {
                  auto c = southCard("o05a06");
                  return c && c->selected() && c->y() == raisedY && t->selectedCard == c;
              }),
        expectNo("onPlay", 100),
        // 15 units is a drag; let go away from the play area, the card goes back with no word.
        act("the user drags the diamond 15 right and lets go beside the play area",
            [&] {
                drag("o05a06", {15, 0});
            }),
        wait(400),
        check("the diamond is back on the hand's line and the choice let go",
              [&] { return atRest("o05a06") && !t->selectedCard && t->toast().text().empty(); }),
        expectNo("onPlay", 100),
        act("the user drops a spade on the play area while holding diamonds", [&] { dropOnTable("e07a12"); }),
        wait(400),
        check("the table says the suit must be followed",
              [&] { return t->toast().text() == GameScreen::getString("firstsuit"); }),
        check("the spade flew back to its place in the hand", [&] { return atRest("e07a12"); }),
        expectNo("onPlay", 100),
        act("the user drags a diamond onto the play area", [&] { dropOnTable("o07a12"); }),
        expect("onPlay", {"o07a12"}).thenSend("playPiece", {"SOUTH", "o07a12"}),
        wait(800),
        check("the diamond lies on the user's trick spot",
              [&] {
                  return t->getCardOnDiscard("SOUTH") && t->getCardOnDiscard("SOUTH")->value() == "o07a12";
              }),
        // The next lead arrives while the trick is still on the table: its mark waits for the picture.
        send("endTurn", {"WEST", 11, 0}),
        send("updateFirstCardPlayed", {"c"}),
        send("playPiece", {"WEST", "c01a13"}),
        check("the lead mark still tells the trick on the table", [&] { return leadMark() == "\u2666"; }),
        wait(3000),
        check("the new lead's mark shows once the trick is collected",
              [&] { return leadMark() == "\u2665" && t->capturedWest.size() == 2; }),
    };
    ASSERT_TRUE(s.run(trick));
}

TEST_F(SuecaTableTest, AChosenCardLiesOverItsNeighboursAndComesDownUnderThemWhenLetGo) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"SOUTH"}), wait(2000)}));
    const auto& hand = t->southHandList;
    ASSERT_EQ(hand.size(), 10u);
    auto depth = [](const CardPtr& c) { return c->parent()->getChildIndex(c.get()); };
    auto inHandOrder = [&] {
        for (size_t i = 0; i + 1 < hand.size(); ++i)
            if (depth(hand[i]) > depth(hand[i + 1])) return false;
        return true;
    };
    const double line = t->getObj("hand_south")->y();
    ASSERT_TRUE(inHandOrder());
    const CardPtr first = hand[2], second = hand[5];
    ASSERT_TRUE(zt::test::tapWhereHit(host, first));
    advance(400);
    EXPECT_EQ(first->y(), line - TrickGameScreen::RAISE_Y);
    EXPECT_GT(depth(first), depth(hand[3])) << "the chosen card lies over the card on its right";
    // Choosing another lets the first go: it comes down and back under its right neighbour.
    ASSERT_TRUE(zt::test::tapWhereHit(host, second));
    advance(400);
    EXPECT_FALSE(first->selected());
    EXPECT_EQ(first->y(), line);
    EXPECT_LT(depth(first), depth(hand[3]));
    EXPECT_TRUE(second->selected());
    EXPECT_EQ(second->y(), line - TrickGameScreen::RAISE_Y);
    // A second tap lowers the chosen card too: the whole hand lies in its order again.
    ASSERT_TRUE(zt::test::tapWhereHit(host, second));
    advance(400);
    EXPECT_EQ(second->y(), line);
    EXPECT_FALSE(t->selectedCard);
    EXPECT_TRUE(inHandOrder());
}

TEST_F(SuecaTableTest, ACardHeldWhenTheServerPlaysForTheUserIsLetGoAndClosesUpWithTheHand) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"SOUTH"}), wait(2000)}));
    auto held = southCard("o05a06");
    ASSERT_TRUE(held);
    const pf::Point from = pf::HeadlessHost::centerOf(*held);
    host.pointerDown(from.x, from.y);
    advance(20);
    for (int i = 1; i <= 4; ++i) {
        host.pointerMove(from.x, from.y - 20 * i);
        advance(20);
    }
    ASSERT_EQ(t->draggedCard(), held);
    const double heldY = held->y();
    // The user's time ran out: the server plays another card for the user while this one is held.
    ASSERT_TRUE(s.run({send("playPiece", {"SOUTH", "e07a12"})}));
    EXPECT_FALSE(t->draggedCard());
    host.pointerMove(from.x + 100, from.y - 150);
    advance(20);
    EXPECT_EQ(held->y(), heldY) << "the card no longer follows the finger";
    advance(1000);
    const auto at = std::find(t->southHandList.begin(), t->southHandList.end(), held);
    ASSERT_NE(at, t->southHandList.end());
    auto line = t->getObj("hand_south");
    EXPECT_EQ(held->y(), line->y()) << "it closed up with the hand";
    EXPECT_FALSE(held->highlight());
    host.pointerUp(from.x + 100, from.y - 150);
    ASSERT_TRUE(s.run({expectNo("onPlay", 300)}));
    EXPECT_EQ(t->getCardOnDiscard("SOUTH")->value(), "e07a12");
}

TEST_F(SuecaTableTest, TheStaffWordFromTheUsersSeatTurnsTheOtherHandsFaceUpInLines) {
    Entry::FORCE_ENV = "prod";
    ResourceBundle::getConfig()->mergeOverrides(
        pf::Map({{"staff_mail_domain", "staff.example.com"}, {"staff_cheat_words", "showme"}}));
    const auto before = DIVUUser::getInstance();
    struct Restore {
        std::shared_ptr<DIVUUser> user;
        ~Restore() {
            Entry::FORCE_ENV.reset();
            DIVUUser::setInstance(user);
        }
    } restore{before};
    auto player = std::make_shared<DIVUUser>("1", "ana", "pw", "ana@mail.example.com");
    player->active = true;
    DIVUUser::setInstance(player);
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    auto faceDown = [&](const char* seat) {
        const auto& hand = t->getHandList(seat);
        return std::all_of(hand.begin(), hand.end(), [](const CardPtr& c) { return c->fliped(); });
    };
    // A user without staff rights, and the staff word from another seat, change nothing.
    ASSERT_TRUE(s.run({send("userMessage", {"ana", "showme", "SOUTH"}), wait(100)}));
    EXPECT_TRUE(faceDown("NORTH") && faceDown("EAST") && faceDown("WEST") && !t->faceUp);
    player->email = "ana@staff.example.com";
    ASSERT_TRUE(s.run({send("userMessage", {"bia", "showme", "WEST"}), wait(100)}));
    EXPECT_TRUE(faceDown("NORTH") && !t->faceUp);
    const double middle = (t->northHandList.front()->x() + t->northHandList.back()->x()) / 2;
    ASSERT_TRUE(s.run({send("userMessage", {"ana", "showme", "SOUTH"}), wait(100)}));
    ASSERT_TRUE(t->faceUp);
    EXPECT_FALSE(faceDown("NORTH") || faceDown("EAST") || faceDown("WEST"));
    const auto north = t->getObj("hand_north"), east = t->getObj("hand_east");
    // Ten cards across 400 units leave more than 30 a card: they stand 40 apart, centred where the hand
    // stood.
    const auto& n = t->northHandList;
    ASSERT_EQ(n.size(), 10u);
    EXPECT_EQ(n.front()->y(), north->y() + 8);
    EXPECT_EQ(n[1]->x() - n[0]->x(), TrickGameScreen::FACE_UP_GAP);
    EXPECT_EQ((n.front()->x() + n.back()->x()) / 2, middle);
    EXPECT_EQ(t->eastHandList.front()->x(), east->x() - 10);
    // The places of a span: 40 apart and centred, or the span's share from its start when that is 30 or
    // less a card.
    EXPECT_EQ(TrickGameScreen::faceUpPlace(0, 400, 0, 10), 20);
    EXPECT_EQ(TrickGameScreen::faceUpPlace(0, 270, 1, 10), 30);
    EXPECT_EQ(TrickGameScreen::faceUpPlace(0, 300, 0, 11), 0);
    // The face-down word ends the mode (the cards stay until the next deal).
    ASSERT_TRUE(s.run({send("turnFaceDown"), wait(100)}));
    EXPECT_FALSE(t->faceUp);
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

TEST_F(SuecaTableTest, TheUsersLastCardPlaysItselfWhereTheRemoteSwitchIsOnAndWaitsForATapWhereOff) {
    struct Reset {
        ~Reset() { RemoteConfigFirebase::reset(); }
    } reset;
    connect();
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "switch on" : "switch off");
        auto remote =
            zt::test::FakeRemoteConfig::start({{"SUECA_AUTO_PLAY_LAST_CARD", on ? "true" : "false"}});
        auto t = open("GALERA");
        auto s = session(*t, 7);
        std::vector<zt::test::SessionStep> steps = {
            send("beginRefresh"),
            send("enterPlayer", {"SOUTH", "ana", "av01"}),
            send("refreshHand", {"SOUTH", pf::toValue(std::vector<std::string>{"e07a12"})}),
            send("enterPlayer", {"WEST", "bia", "av02"}),
            send("refreshHand", {"WEST", pf::toValue(std::vector<std::string>{"o01a13"})}),
            send("refreshTrunfo", {"c"}),
            send("endRefresh"),
            send("setCurrentPlayer", {"SOUTH"}),
            wait(9000)};
        if (on) {
            steps.push_back(expect("onPlay", {"e07a12"}));
        } else {
            steps.push_back(expectNo("onPlay", 300));
            steps.push_back(act("the user taps the card and the table", [&] {
                ASSERT_TRUE(host.tapObject(*southCard("e07a12")));
                ASSERT_TRUE(host.tapObject(*t->getObj("clickArea")));
            }));
            steps.push_back(expect("onPlay", {"e07a12"}));
        }
        ASSERT_TRUE(s.run(steps));
        t->close(false);
        table.reset();
        advance(1000);
        RemoteConfigFirebase::reset();
    }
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

namespace zt::test {
namespace {

class SuecaRestoreTest : public SuecaTableTest {};

TEST_F(SuecaRestoreTest, AGameLeftRightAfterAHandEndedComesBackWithTheNextHandDealt) {
    zt::test::signIn();
    zt::test::showTrainingSetup("sueca");
    auto t = open("TREINO");
    pf::DisplayObjectPtr dialog;
    for (int i = 0; i < 50 && !(dialog = t->guiLayer->getChildByName("BotDificultyDialog")); ++i)
        advance(100);
    ASSERT_TRUE(dialog);
    zt::test::playTrainingLevel(dialog, "easy");
    advance(12000);
    // The hand's last trick lies complete: its end is scored and saved, its panel not yet answered.
    auto e = t->engine;
    for (auto& h : e->hands) h = std::make_shared<SysContainer>();
    e->discard = {"o02a03", "o03a04", "o04a05", "o05a06"};
    e->trickLeader = 0;
    e->matchCounter = SuecaSystem::CARDS_PER_PLAYER;
    e->team1Pts = 70;
    e->team2Pts = 50;
    e->team1WinThisRound = e->team2WinThisRound = true;
    e->nextRound("SOUTH");
    ASSERT_TRUE(e->awaitingEndMatch);
    t->close(false);
    advance(500);
    table = GameScreen::make<SuecaGameScreen>("SUECA", "TREINO", "p1", pf::Value::null(), true, true);
    root->addScreen(table);
    advance(15000);
    ASSERT_TRUE(table->engine);
    EXPECT_NE(table->engine, e);
    EXPECT_TRUE(table->engine->isStartedGame);
    EXPECT_EQ(table->engine->totalPointsTeam1, 1);
    EXPECT_EQ(table->southHandList.size(), 10u);
    ScreenHooks::set({});
}

}  // namespace
}  // namespace zt::test
