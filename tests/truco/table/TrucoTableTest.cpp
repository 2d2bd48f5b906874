/*
 * Checks how a Truco table is set up: what each game type answers about itself, who drives a
 * training table, and which methods the server may reach. Tables come from the fixture's
 * openTruco, which keeps them so that the fixture's destructor can close those still on a screen.
 * The online test sends calls through the fake server and pumps the loop until their effect or a
 * console message shows.
 */
#include "TrucoTableFixture.h"
#include "truco/offline/TrucoGame.h"

using namespace zt;
using zt::test::TrucoTableTest;

namespace {

class TrucoSetUpTest : public TrucoTableTest {};

TEST_F(TrucoSetUpTest, EveryTrucoGameTypeIsOneTableUnderOneName) {
    const struct {
        const char* type;
        bool two, paulista, mineiro, espanhol;
        const char* word;
    } cases[] = {{"TRUCO", false, true, false, false, "paulista"},
                 {"TRUCOMANO", true, true, false, false, "paulista"},
                 {"TRUCOMINEIRO", false, false, true, false, "mineiro"},
                 {"TRUCOMINEIROMANO", true, false, true, false, "mineiro"},
                 {"TRUCOESPANHOL", false, false, false, true, "espanhol"}};
    for (const auto& c : cases) {
        // The last false keeps the table off the root screen, so these answers must hold for a
        // table that was made but never shown.
        auto t = openTruco(c.type, "GALERA", false, false);
        EXPECT_EQ(t->getGameName(), "Truco") << c.type;
        EXPECT_EQ(t->getRemoteClassName(), "TrucoController") << c.type;
        EXPECT_TRUE(t->hasClassAvailableForInvocation("TrucoScreenUserInterface")) << c.type;
        EXPECT_EQ(t->isTwoPlayers(), c.two) << c.type;
        EXPECT_EQ(t->isPaulista(), c.paulista) << c.type;
        EXPECT_EQ(t->isMineiro(), c.mineiro) << c.type;
        EXPECT_EQ(t->isEspanhol(), c.espanhol) << c.type;
        EXPECT_EQ(t->variationWord(), c.word) << c.type;
        EXPECT_EQ(t->getDirections().size(), c.two ? 2u : 4u) << c.type;
    }
}

TEST_F(TrucoSetUpTest, ATrainingTableMakesItsEngineWhichSeatsTheUser) {
    zt::test::signIn();
    auto t = openTruco("TRUCO", "TREINO");
    ASSERT_TRUE(t->engine);
    // The engine is the local system itself, seen through another base class, so both pointers
    // must lead to one object.
    EXPECT_EQ(t->localSystem.get(), static_cast<pf::Invocable*>(t->engine.get()));
    EXPECT_FALSE(t->hasEndpoint());
    advance(100);
    EXPECT_EQ(t->getNick("SOUTH"), "ana");
}

TEST_F(TrucoSetUpTest, TheServerCannotMakeTheCallsOnlyTheTrainingEngineMakes) {
    captureConsole();
    connect();
    auto t = openTruco("TRUCO", "GALERA");
    ASSERT_TRUE(t->hasEndpoint());
    const pf::List noArgs;
    const pf::List oneFlag{pf::Value(true)};
    for (const auto& name : TrucoGameScreen::engineOnlyMethods()) {
        SCOPED_TRACE(name);
        // Every one of them is still the engine's to call.
        EXPECT_TRUE(t->methodTable().has(name));
        // Clearing the console for each name keeps a message left by an earlier one from
        // satisfying the wait below.
        console.clear();
        server.call("TrucoScreenUserInterface." + name,
                    name.rfind("set", 0) == 0 && name != "setScoreboardStart" ? oneFlag : noArgs);
        ASSERT_TRUE(
            ml.pumpUntil([&] { return consoleHas("Method not found: TrucoScreenUserInterface." + name); }));
    }
    // The online table keeps its server link and has no engine of its own.
    EXPECT_TRUE(t->hasEndpoint());
    EXPECT_FALSE(t->engine);
    EXPECT_FALSE(t->localSystem);
    // What the server may call still reaches the table: the engine's own calls of the protocol and
    // the table's named steps among them.
    server.call("TrucoScreenUserInterface.setTableNumber", {7});
    ASSERT_TRUE(ml.pumpUntil([&] { return t->getTableNumber() == 7; }));
    for (const char* name :
         {"createLocalSystem", "setShowTutorial", "attemptReactionTrump", "setCurrentPlayerImpl",
          "showNewPlayTimeTrucoImpl", "trucoCalledTimeline", "showPlayResults"})
        EXPECT_TRUE(t->serverMethodTable().has(name)) << name;
    // The console is emptied again because the loop above filled it with the very message whose
    // absence is checked at the end.
    console.clear();
    server.call("TrucoScreenUserInterface.setCurrentPlayerImpl", {"SOUTH"});
    ASSERT_TRUE(ml.pumpUntil([&] { return t->isMyturn; }));
    server.call("TrucoScreenUserInterface.setShowTutorial", {false});
    // This call marks the end of the sequence: once table number 8 has arrived, the two calls sent
    // before it have been handled too, so the silent console covers them.
    server.call("TrucoScreenUserInterface.setTableNumber", {8});
    ASSERT_TRUE(ml.pumpUntil([&] { return t->getTableNumber() == 8; }));
    EXPECT_FALSE(consoleHas("Method not found"));
}

}  // namespace
