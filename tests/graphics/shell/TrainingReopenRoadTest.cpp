// A training table opened right after another was left: the network's idle mode the new table
// asks for outlives the old table's delayed release, so a dropped connection leaves the new
// table playing.
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "connection/DIVUSharedController.h"
#include "graphics/screen/Dialog.h"
#include "truco/TrucoGameScreen.h"

namespace {

using zt::DIVUSharedController;
using zt::TrucoGameScreen;

using TrainingReopenRoadTest = zt::test::AppTest;

TEST_F(TrainingReopenRoadTest, ATrainingTableOpenedJustAfterOneWasLeftPlaysOnThroughADrop) {
    TrucoGameScreen* first = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("truco", "easy", first));
    auto* net = DIVUSharedController::getInstance();
    ASSERT_TRUE(net);
    EXPECT_TRUE(net->ignoreConnectionErrors);

    // The table is left to its rooms, and the training room is tapped again at once: the new table
    // stands before the old table's system is let go.
    const int64_t leftAt = ml.now();
    first->onExit();
    zt::GameScreen* second = nullptr;
    bool tapped = false, newAsked = false;
    while (!second && ml.now() - leftAt < 90) {
        auto* rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
        if (!tapped && rooms && rooms->content)
            if (auto training = rooms->content->getChildByName("treinoButton"))
                tapped = host.tapObject(*training);
        // The match left was saved: a new one is asked for.
        if (rooms && rooms->saveDialog && !newAsked)
            if (auto fresh = rooms->saveDialog->element("newGameButton")) newAsked = host.tapObject(*fresh);
        advance(10);
        if (active() && active()->isGameTable()) second = dynamic_cast<zt::GameScreen*>(active());
    }
    ASSERT_TRUE(tapped) << "the training room answered no tap " << ml.now() - leftAt << "ms after";
    ASSERT_TRUE(second) << "no table " << ml.now() - leftAt << "ms after the first was left";
    ASSERT_TRUE(second->localSystem);

    // The old table's delayed release passes; the new table keeps the idle mode it asked for.
    run(500);
    EXPECT_TRUE(net->ignoreConnectionErrors);

    // The connection drops: the training table stays and its match begins and goes on.
    server.dropClient();
    run(5000);
    ASSERT_EQ(active(), static_cast<zt::Screen*>(second));
    EXPECT_FALSE(second->deleted);
    std::shared_ptr<pf::DisplayObject> dialog;
    ASSERT_TRUE(runUntil(
        [&] { return (dialog = second->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; }, 5000));
    zt::test::playTrainingLevel(dialog, "easy");
    ASSERT_TRUE(runUntil([&] { return second->isBoardFull() && second->hasGameBegan(); }, 10000));
    run(10000);
    EXPECT_EQ(active(), static_cast<zt::Screen*>(second));
    ASSERT_TRUE(second->localSystem);

    // Left with no table after it, the network leaves idle mode.
    second->onExit();
    run(500);
    EXPECT_FALSE(net->ignoreConnectionErrors);
}

}  // namespace
