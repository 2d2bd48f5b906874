// The staff commands of the Scala 40 table, typed into the chat at the training table: they act only on
// the user's own lines and only where the environment's staff check is open.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "cacheta/system/CachetaFacts.h"
#include "graphics/shell/Entry.h"
#include "platform/native/Clipboard.h"
#include "scala40/Scala40Clips.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/system/Scala40System.h"
#include "support/TrainingSetup.h"

using namespace zt;

namespace {

class Scala40StaffTest : public zt::test::TableTest {
  protected:
    Scala40StaffTest() {
        Scala40Clips::registerAll();
        CachetaFacts::installWorker();
        ResourceBundle::offlineGames = "scala40";
        zt::test::signIn();
        Entry::FORCE_ENV = "dev";
    }
    ~Scala40StaffTest() override {
        Entry::FORCE_ENV.reset();
        if (table && table->parentScreen()) table->close(false);
    }
    void openTraining() {
        zt::test::showTrainingSetup("scala40");
        table = GameScreen::make<Scala40GameScreen>("SCALA40", "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        pf::DisplayObjectPtr dialog;
        for (int i = 0; i < 50 && !(dialog = table->guiLayer->getChildByName("BotDificultyDialog")); ++i)
            advance(100);
        if (dialog) zt::test::playTrainingLevel(dialog, "easy");
        advance(3000);
    }
    /// The user types a line: it goes to the engine, which echoes it to the table as the user's.
    void say(const std::string& line) {
        table->propagateMethod("onUserMessage", pf::List::make({pf::Value(line), pf::Value(true)}));
        advance(200);
    }
    std::shared_ptr<Scala40GameScreen> table;
};

TEST_F(Scala40StaffTest, TheUsersOwnLinesRunTheCommandsWhereTheStaffCheckIsOpen) {
    openTraining();
    ASSERT_TRUE(table->engine);
    say("dranzepu WEST,east,NORTH");
    EXPECT_EQ(table->engine->positionsToRemoveByCheat, (std::vector<std::string>{"WEST", "EAST"}));
    say("kil_drume_vak_tu");
    EXPECT_TRUE(table->engine->cheat_autoplay);
    pf::Clipboard::clear();
    say("quintobrad");
    const std::string copied = pf::Clipboard::text();
    EXPECT_EQ(copied.rfind("BEGIN_REPLAY\n", 0), 0u);
    EXPECT_NE(copied.find("END_REPLAY"), std::string::npos);
}

TEST_F(Scala40StaffTest, AnotherSeatsLineOrAClosedStaffCheckRunsNothing) {
    openTraining();
    ASSERT_TRUE(table->engine);
    table->userMessage("bia", "dranzepu WEST", "WEST");
    EXPECT_TRUE(table->engine->positionsToRemoveByCheat.empty());
    Entry::FORCE_ENV = "prod";
    say("dranzepu WEST");
    say("kil_drume_vak_tu");
    EXPECT_TRUE(table->engine->positionsToRemoveByCheat.empty());
    EXPECT_FALSE(table->engine->cheat_autoplay);
}

}  // namespace
