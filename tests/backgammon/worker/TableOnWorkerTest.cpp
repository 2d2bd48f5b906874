// The training table whose referee runs on the background worker: a saved match handed to the worker
// redraws the table, a move tapped on the board travels to the worker and its echo comes back, and the
// match is saved at the referee's safe point through the worker.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "backgammon/BackgammonClips.h"
#include "backgammon/BackgammonGameScreen.h"
#include "backgammon/BackgammonWorker.h"
#include "backgammon/system/BackgammonSystem.h"
#include "graphics/screen/ToastPlayer.h"
#include "savegame/SaveGame.h"
#include "savegame/SimpleWorker.h"
#include "support/TrainingSetup.h"

namespace zt::test {

namespace {

class TableOnWorkerTest : public TableTest {
  protected:
    TableOnWorkerTest() {
        SaveGame::reset();
        ResourceBundle::offlineGames = "backgammon";
        BackgammonClips::registerAll();
        BackgammonWorker::install();
        BackgammonSystem::registerSaveClasses();
    }
    ~TableOnWorkerTest() override {
        if (table && table->parentScreen()) table->close(false);
        table.reset();
        SimpleWorker::stopWorker();
        SimpleWorker::clearCaches();
        SaveGame::reset();
    }
    void startWorker() {
        SimpleWorker::workerManager().startWorker();
        ASSERT_TRUE(ml.pumpUntil([&] {
            ml.advance(1);
            return SimpleWorker::workerRunning();
        }));
    }
    /// A match the user has thrown 5 and 2 in, saved, and the table opened on it with the worker running.
    void openSavedMatchThrown52() {
        auto saved = std::make_shared<BackgammonSystem>("BACKGAMMON", std::weak_ptr<SystemTable>());
        saved->onFillWithBots(2);
        saved->lastPlayedDices = {5, 2};
        saved->availableDices = {std::make_shared<BackgammonDice>(5, 1),
                                 std::make_shared<BackgammonDice>(2, 2)};
        SaveGame::saveSystem(pf::Value(std::static_pointer_cast<pf::Record>(saved)), "BACKGAMMON");
        ASSERT_NO_FATAL_FAILURE(startWorker());
        table = GameScreen::make<BackgammonGameScreen>("BACKGAMMON", "TREINO", "p1", pf::Value::null(), true,
                                                       true);
        root->addScreen(table);
    }
    /// Runs the loop (real I/O and the worker's answers) until the condition holds.
    bool until(const std::function<bool()>& done) {
        return ml.pumpUntil([&] {
            ml.advance(20);
            return done();
        });
    }
    std::shared_ptr<BackgammonGameScreen> table;
};

TEST_F(TableOnWorkerTest, ASavedMatchIsPlayedOnTheWorkerAndSavedWhenTheTableIsLeft) {
    ASSERT_NO_FATAL_FAILURE(openSavedMatchThrown52());
    EXPECT_TRUE(table->usingWorker);
    EXPECT_FALSE(table->referee);                        // the screen keeps no referee of its own
    EXPECT_FALSE(SaveGame::hasGameSaved("BACKGAMMON"));  // the worker took it
    ASSERT_TRUE(until([&] { return table->piecesSouth.size() == 15 && table->piecesNorth.size() == 15; }));
    ASSERT_TRUE(until([&] { return table->isMyTurn() && table->rolledDice1 == 5; }));
    ml.advance(3000);

    // From 13 the 2 and the 5: a tap on the checker, then on the marker of the 5.
    auto piece = table->piecesOnBoard[13].back();
    ASSERT_TRUE(piece->mouseEnabled());
    ASSERT_TRUE(host.tapObject(*piece));
    ml.advance(300);
    auto five = table->getObj("highlight2");
    ASSERT_TRUE(five && five->visible());
    ASSERT_TRUE(host.tapObject(*five));
    ASSERT_TRUE(until([&] { return table->piecesOnBoard[8].size() == 4; }));  // the echo from the worker
    EXPECT_TRUE(table->usedDice1);

    // Nothing is saved while the match is played on the worker; leaving the table saves it.
    ml.advance(SaveGame::AUTOSAVE_DELAY_MS + 100);
    EXPECT_FALSE(SaveGame::autoSavePending());
    EXPECT_FALSE(SaveGame::hasGameSaved("BACKGAMMON"));
    table->close(false);
    table.reset();
    ASSERT_TRUE(until([&] { return SaveGame::hasGameSaved("BACKGAMMON"); }));
    auto back = SaveGame::getSaveSystem("BACKGAMMON").recordAs<BackgammonSystem>();
    ASSERT_TRUE(back && back->table);
    EXPECT_EQ(back->getAvailableDiceNumbers(), std::vector<int>{2});
}

TEST_F(TableOnWorkerTest, AWorkerStartedForOtherGamesLeavesTheRefereeOnTheTableSoTheLeftMatchIsSaved) {
    // The remote list leaves backgammon out: the worker runs for another game, and the saving on
    // leaving goes by that list. A referee in that worker would leave only the empty placeholder to save.
    FakeRemoteConfig::start({{"GAME_TYPES_WITH_WORKER", "SOLITAIRE"}});
    ASSERT_NO_FATAL_FAILURE(openSavedMatchThrown52());
    EXPECT_FALSE(table->usingWorker);
    ASSERT_TRUE(until([&] { return table->isMyTurn() && table->rolledDice1 == 5; }));
    ml.advance(3000);
    auto piece = table->piecesOnBoard[13].back();
    ASSERT_TRUE(host.tapObject(*piece));
    ml.advance(300);
    auto five = table->getObj("highlight2");
    ASSERT_TRUE(five && five->visible());
    ASSERT_TRUE(host.tapObject(*five));
    ASSERT_TRUE(until([&] { return table->piecesOnBoard[8].size() == 4; }));
    table->close(false);
    table.reset();
    ASSERT_TRUE(until([&] { return SaveGame::hasGameSaved("BACKGAMMON"); }));
    auto back = SaveGame::getSaveSystem("BACKGAMMON").recordAs<BackgammonSystem>();
    ASSERT_TRUE(back && back->table);
    EXPECT_EQ(back->getAvailableDiceNumbers(), std::vector<int>{2});
    RemoteConfigFirebase::reset();
}

TEST_F(TableOnWorkerTest, ANewMatchTakesTheLevelAndTheRollOffThroughTheWorkerAndDropsARefereeError) {
    ASSERT_NO_FATAL_FAILURE(startWorker());
    table = GameScreen::make<BackgammonGameScreen>("BACKGAMMON", "TREINO", "p1", pf::Value::null(), true);
    root->addScreen(table);
    EXPECT_TRUE(table->usingWorker);
    pf::DisplayObjectPtr dialog;
    ASSERT_TRUE(
        until([&] { return (dialog = table->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; }));
    playTrainingLevel(dialog, "medium");
    ASSERT_TRUE(until([&] { return table->piecesSouth.size() == 15 && table->hasGameBegan(); }));
    // The roll-off die comes to the user, who throws it; its value comes from the worker.
    auto die = table->getObjAs<pf::MovieClip>("dado1");
    ASSERT_TRUE(until([&] { return die->mouseEnabled() && table->isMyTurn(); }));
    ASSERT_TRUE(host.tapObject(*die));
    ASSERT_TRUE(until([&] { return table->rolledDice1 >= 1 && table->rolledDice1 <= 6; }));

    // An error of the worker's referee is logged and dropped: the table goes on waiting for the
    // referee's next call, and tells the user nothing. The call after it is answered in its turn.
    ASSERT_TRUE(until([&] { return !table->toast().isErrorMessageActive; }));
    table->waitingMovements = 2;
    table->propagateMethod("rollBothDices", pf::List::make({pf::Value(1), pf::Value(2), pf::Value("WHITE")}));
    bool answered = false;
    table->propagateMethod("onUserMessage", pf::List::make({pf::Value("oi")}),
                           [&](const pf::Value&) { answered = true; });
    ASSERT_TRUE(until([&] { return answered; }));
    EXPECT_EQ(table->waitingMovements, 2);
    EXPECT_FALSE(table->toast().isErrorMessageActive);
}

}  // namespace

}  // namespace zt::test

namespace zt::test {

namespace {

// Closing a worker table while the bot's step waits: the worker's referee stops (nothing more comes
// to the closed table) and keeps the step, saved with the match on leaving; the next table goes on
// from there.
TEST_F(TableOnWorkerTest, ClosingTheTableStopsTheWorkersRefereeWhichKeepsTheBotsStepForTheSave) {
    ASSERT_NO_FATAL_FAILURE(openSavedMatchThrown52());
    ASSERT_TRUE(until([&] { return table->isMyTurn() && table->rolledDice1 == 5; }));
    ml.advance(3000);
    // Both dice from 13, each by two taps: the checker, then the marker the board shows.
    for (int die = 0; die < 2; ++die) {
        auto piece = table->piecesOnBoard[13].back();
        ASSERT_TRUE(host.tapObject(*piece));
        ml.advance(300);
        pf::DisplayObjectPtr marker;
        for (const char* name : {"highlight2", "highlight1"})
            if (auto m = table->getObj(name); m && m->visible()) marker = m;
        ASSERT_TRUE(marker) << die;
        ASSERT_TRUE(host.tapObject(*marker));
        const size_t left = static_cast<size_t>(4 - die);  // 5 on 13 at the start
        ASSERT_TRUE(until([&] {
            return table->piecesOnBoard[13].size() == left && table->waitingMovements == 0;
        })) << die;
        ml.advance(800);
    }
    const size_t onThirteen = table->piecesOnBoard[13].size();
    std::weak_ptr<BackgammonGameScreen> closed = table;
    table->close(false);
    table.reset();
    ASSERT_TRUE(until([&] { return SaveGame::hasGameSaved("BACKGAMMON"); }));
    ml.advance(5000);  // the bot's move would have come by now
    auto back = SaveGame::getSaveSystem("BACKGAMMON").recordAs<BackgammonSystem>();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->pendingStep.empty()) << "what the bot was about to do is not saved";
    EXPECT_EQ(back->lastPlayedDices, (std::vector<int>{5, 2})) << "the bot never threw";
    EXPECT_EQ(onThirteen, 3u);
}

}  // namespace

}  // namespace zt::test
