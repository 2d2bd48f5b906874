#include "TableFixture.h"
#include "graphics/screen/Dialog.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "utils/Future.h"

using namespace zt;
using zt::test::RecordingSystem;
using zt::test::TableTest;

namespace {

class TableCoreTest : public TableTest {};

TEST_F(TableCoreTest, ASuecaTableTakesItsOwnAliasAndSendsToItsController) {
    connect();
    auto t = open("SUECA", "GALERA");
    EXPECT_EQ(t->getGameName(), "Sueca");
    EXPECT_TRUE(t->hasClassAvailableForInvocation("SuecaScreenUserInterface"));
    // The alias is built from the display form "Sueca", not from the game type "SUECA", and the
    // lookup is case-sensitive.
    EXPECT_FALSE(t->hasClassAvailableForInvocation("SUECAScreenUserInterface"));
    EXPECT_FALSE(t->hasClassAvailableForInvocation("TrucoScreenUserInterface"));
    EXPECT_EQ(t->getAnalitycsScreenName(), "SuecaGameScreen");
    ASSERT_TRUE(t->hasEndpoint());
    // Outside the training room the table sends the limit of automatic plays.
    ASSERT_TRUE(waitForCalls("SuecaController.setMaxAutomaticPlays"));
    EXPECT_EQ(server.callsOf("SuecaController.setMaxAutomaticPlays")[0].args[0].toInt(), 3);
    t->propagateMethod("onBeginConfirmation");
    ASSERT_TRUE(waitForCalls("SuecaController.onBeginConfirmation"));
}

TEST_F(TableCoreTest, TheServerReachesOnlyThePublishedMethodsAndABadCallChangesNothing) {
    captureConsole();
    pf::setTraceSink([this](const std::string& l) { console.push_back(l); });
    connect();
    auto t = open("SUECA", "GALERA");
    server.call("SuecaScreenUserInterface.setTableNumber", {12});
    ASSERT_TRUE(ml.pumpUntil([&] { return t->getTableNumber() == 12; }));
    // Not published: the server cannot reach it.
    server.call("SuecaScreenUserInterface.forceGoBack");
    ASSERT_TRUE(ml.pumpUntil([&] { return consoleHas("Method not found"); }));
    // Wrong arguments: logged, and the table goes on.
    server.call("SuecaScreenUserInterface.enterPlayer", {"SOUTH"});
    ASSERT_TRUE(ml.pumpUntil([&] { return consoleHas("Error in"); }));
    // The number differs from the 12 set before, so reaching 13 proves that a new call got through
    // after the two bad ones.
    server.call("SuecaScreenUserInterface.setTableNumber", {13});
    ASSERT_TRUE(ml.pumpUntil([&] { return t->getTableNumber() == 13; }));
    EXPECT_TRUE(t->parentScreen());
}

TEST_F(TableCoreTest, ATrainingTableOfAnOfflineGameHasNoEndpointAndTalksToItsSystem) {
    connect();
    // The lower-case room makes open() pass false as its last argument, since that compares with
    // "TREINO" exactly. The table still counts as training because it goes by its own upper-cased
    // room type.
    auto t = open("TRUCO", "treino");
    EXPECT_EQ(t->getRoomType(), "TREINO");
    EXPECT_TRUE(t->isTreino());
    EXPECT_FALSE(t->hasEndpoint());
    auto system = std::make_shared<RecordingSystem>();
    t->setLocalSystem(system);
    system->answer = pf::Value("done");
    std::vector<pf::Value> results;
    t->propagateMethod("onBeginConfirmation", nullptr, [&](const pf::Value& v) { results.push_back(v); });
    // A local system is not called inside propagateMethod but on a later step of the clock, so
    // nothing is recorded until advance().
    EXPECT_TRUE(system->calls.empty());
    advance(10);
    EXPECT_EQ(system->calls, std::vector<std::string>{"onBeginConfirmation"});
    ASSERT_EQ(results.size(), 1u);
    // A future answers when its result arrives, after the table's own step.
    auto future = std::make_shared<Future>();
    system->answer = pf::Value(future);
    t->propagateMethod("trucoPlay", pf::List::make({"c01a"}),
                       [&](const pf::Value& v) { results.push_back(v); });
    advance(10);
    EXPECT_EQ(results.size(), 1u);
    future->setResult(pf::Value(7));
    // setResult runs the waiting callback at once; no step of the clock lies between the two
    // lines.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].toInt(), 7);
    // The round trip brings in everything the table has sent, so an empty list means the limit was
    // not sent rather than not yet received.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_TRUE(server.callsOf("TrucoController.setMaxAutomaticPlays").empty());
}

TEST_F(TableCoreTest, ATrainingTableOfAGameWithoutOfflinePlayStillHasAnEndpointAndSendsNoLimit) {
    connect();
    // The fixture lists only "truco,sueca" as offline games, so poker needs the server even for
    // training.
    auto t = open("POKER", "TREINO");
    EXPECT_TRUE(t->hasEndpoint());
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_TRUE(server.callsOf("PokerController.setMaxAutomaticPlays").empty());
}

TEST_F(TableCoreTest, MessagesShowAKeysTextOrTheTextItself) {
    auto t = open("TRUCO", "TREINO");
    t->errorMessage("mandatoryUpdate");
    const std::string keyText = ResourceBundle::get("mandatoryUpdate");
    ASSERT_FALSE(keyText.empty());
    // If the lookup gave back the key itself, the comparison with the strip below would pass
    // without any translation.
    EXPECT_NE(keyText, "mandatoryUpdate");
    // With a scoreboard on the table clip the strip lies above it, on the GUI layer.
    auto strip = t->guiLayer->getChild<pf::MovieClip>("errorMessage");
    ASSERT_TRUE(strip);
    advance(100);
    auto msg = strip->getChild<pf::TextField>("msg");
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->text(), keyText);
    t->errorMessage("a plain text");
    advance(100);
    // A long text took the strip's frame of two lines; a short one is back on the first.
    msg = strip->getChild<pf::TextField>("msg");
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->text(), "a plain text");
}

TEST_F(TableCoreTest, SeatsAndLayoutFacts) {
    auto t = open("TRUCO", "TREINO");
    EXPECT_EQ(t->getMyPosition(), "SOUTH");
    // Left off the root: only its seat is read, and the Truco table stays the active screen.
    auto ludo = open("LUDO", "GALERA", false);
    ludo->myPlayerPos = "A";
    EXPECT_EQ(ludo->getMyPosition(), "A");
    EXPECT_EQ(t->getOrientationString(), "landscape");
    EXPECT_EQ(t->getObj(""), nullptr);
    EXPECT_TRUE(t->getObj("AVATAR_HIDE_SOUTH"));
}

TEST_F(TableCoreTest, TheEscapeKeyLeavesTheTable) {
    auto t = open("TRUCO", "TREINO");
    ASSERT_EQ(root->getActiveScreen(), t.get());
    // 27 is the key code of Escape; the character code stays 0.
    pf::KeyboardEvent esc(pf::KeyboardEvent::KEY_DOWN, false, false, 0, 27);
    host.stage().dispatchEvent(esc);
    advance(100);
    // The back key asks before leaving; the question's exit leaves.
    ASSERT_TRUE(Screen::co);
    pf::MouseEvent tap(pf::MouseEvent::CLICK);
    Screen::co->element("confirm")->dispatchEvent(tap);
    advance(100);
    EXPECT_NE(root->getActiveScreen(), t.get());
}

TEST_F(TableCoreTest, ALocalSystemCallsThePublishedMethodsAndABadCallIsLoggedOnly) {
    captureConsole();
    auto t = open("TRUCO", "TREINO");
    // Through this base type the table looks as it does to a local system: the calls run in place,
    // without a connection or a wait.
    zt::SystemTable& asSeen = *t;
    asSeen.call("setTableNumber", {5});
    EXPECT_EQ(t->getTableNumber(), 5);
    EXPECT_TRUE(asSeen.call("forceGoBack").isUndefined());
    EXPECT_TRUE(consoleHas("Method not found: TrucoScreenUserInterface.forceGoBack"));
    // enterPlayer takes a position, a nick and an avatar, so one argument is too few. The error is
    // caught and logged with the alias, the method and the arguments given, and the next call
    // still answers.
    asSeen.call("enterPlayer", {"SOUTH"});
    EXPECT_TRUE(consoleHas("Error in TrucoScreenUserInterface.enterPlayer(SOUTH)"));
    EXPECT_EQ(asSeen.call("getGameType").toText(), "TRUCO");
}

}  // namespace
