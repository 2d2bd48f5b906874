// A training table's set-up in the whole app, driven by taps where the stage's hit test finds the
// buttons: its back button asks to leave the table, also after a notice that the shell took down by
// itself.
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/Entry.h"
#include "truco/TrucoGameScreen.h"

namespace zt::test {
namespace {

class TrainingTableRoadTest : public AppTest {
  protected:
    /// The Truco training table of a signed-in user, with its set-up on show.
    void openSetUp(TrucoGameScreen*& table, std::shared_ptr<BotDificultyDialog>& dialog) {
        RoomChoiceScreen* rooms = nullptr;
        ASSERT_NO_FATAL_FAILURE(tapIntoRooms("truco", rooms));
        showTrainingSetup("truco");
        auto training = rooms->content->getChildByName("treinoButton");
        ASSERT_TRUE(training && host.tapObject(*training));
        ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 10000));
        table = dynamic_cast<TrucoGameScreen*>(active());
        ASSERT_TRUE(table);
        ASSERT_TRUE(runUntil(
            [&] {
                return (dialog = std::dynamic_pointer_cast<BotDificultyDialog>(
                            table->guiLayer->getChildByName("BotDificultyDialog"))) != nullptr;
            },
            5000));
        run(1000);
    }
    /// The table's leave question stands on the stage above the set-up.
    void expectLeaveQuestion(TrucoGameScreen& table, const BotDificultyDialog& setUp) {
        auto question = Screen::co;
        ASSERT_TRUE(shownOnStage(question));
        EXPECT_EQ(question->parent(), table.guiLayer.get());
        EXPECT_GT(table.guiLayer->getChildIndex(question.get()), table.guiLayer->getChildIndex(&setUp));
        auto leave = question->element("confirm");
        ASSERT_TRUE(shownOnStage(leave));
    }
};

TEST_F(TrainingTableRoadTest, TheSetUpsBackButtonAsksToLeaveTheTable) {
    TrucoGameScreen* table = nullptr;
    std::shared_ptr<BotDificultyDialog> setUp;
    ASSERT_NO_FATAL_FAILURE(openSetUp(table, setUp));
    ASSERT_TRUE(tapWhereHit(setUp->getChildByName("close")));
    run(600);
    ASSERT_NO_FATAL_FAILURE(expectLeaveQuestion(*table, *setUp));
    ASSERT_TRUE(tapWhereHit(Screen::co->element("confirm")));
    EXPECT_TRUE(runUntil([&] { return active() && active()->is(ScreenKind::RoomChoice); }, 10000));
}

TEST_F(TrainingTableRoadTest, ANoticeTheShellTookDownByItselfIsForgottenByTheNextBackButton) {
    TrucoGameScreen* table = nullptr;
    std::shared_ptr<BotDificultyDialog> setUp;
    ASSERT_NO_FATAL_FAILURE(openSetUp(table, setUp));
    // The shell's notice (as when a reconnection fails and then succeeds) comes and goes by itself.
    auto takeDown = Entry::getInstance()->showOverlay("errorReconnecting", "OK", {});
    run(600);
    takeDown();
    run(600);
    // The dialog slot still held it: the press forgets it, and the next one asks.
    ASSERT_TRUE(tapWhereHit(setUp->getChildByName("close")));
    run(600);
    EXPECT_FALSE(Screen::co);
    ASSERT_TRUE(tapWhereHit(setUp->getChildByName("close")));
    run(600);
    ASSERT_NO_FATAL_FAILURE(expectLeaveQuestion(*table, *setUp));
}

}  // namespace
}  // namespace zt::test
