/*
 * Runs the backgammon referee on the worker and judges it by the calls that arrive at a recording
 * screen. Requests go in by alias through SimpleWorker, the referee answers by calling the
 * registered screen by method name, and the manual loop has to be pumped before an answer can be
 * read. One test creates the referee through the worker; the other saves a hand-built one first
 * and has the worker take it up from the save. The save, register, worker and offline-games state
 * is static, so the fixture resets it around a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backgammon/BackgammonWorker.h"
#include "backgammon/system/BackgammonSystem.h"
#include "game/DIVUUser.h"
#include "platform/value/MethodTable.h"
#include "savegame/SaveGame.h"
#include "savegame/SimpleWorker.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"
#include "system/SysContainer2.h"
#include "utils/Random.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt::test {

namespace {

/// The board screen as the worker's referee reaches it: the calls it gets, by name, in order.
class ScreenDouble : public pf::Invocable {
  public:
    std::vector<std::string> calls;
    const pf::MethodTable& methodTable() const override {
        // Built once and shared by all instances, which works because each handler is given the
        // screen it acts on as an argument.
        static const pf::MethodTable t = [] {
            auto m = pf::MethodTable::of<ScreenDouble>();
            for (const char* name :
                 {"enterPlayer", "enterMyPlayer", "createPiece", "sweepstakePlayer", "clearHighlights",
                  "setCurrentPlayer", "showBoardNumbers", "beginDistribution2", "rollDiceSweepstake",
                  "errorMessage", "refreshStuff", "allPlayersLoaded", "beginDistribution",
                  "refreshCurrentPlayer", "refreshDices", "finishLoading", "createBotDifficultyDialog",
                  "movePiece"})
                m.addRaw<ScreenDouble>(name, [name](ScreenDouble& s, const pf::List& args) {
                    // Name and arguments become one line of text, so an empty last argument leaves
                    // a bare comma, as in "enterPlayer(SOUTH,tester,)".
                    std::string text = std::string(name) + "(";
                    for (size_t i = 0; i < args.size(); ++i) text += (i ? "," : "") + args[i].toText();
                    s.calls.push_back(text + ")");
                    return pf::Value();
                });
            return m;
        }();
        return t;
    }
    size_t count(const std::string& name) const {
        size_t n = 0;
        // The opening bracket is part of the prefix; without it "beginDistribution" would also
        // count "beginDistribution2(...)".
        for (const auto& c : calls) n += c.rfind(name + "(", 0) == 0 ? 1 : 0;
        return n;
    }
};

class BackgammonWorkerTest : public ManualLoopTest {
  protected:
    void SetUp() override {
        SaveGame::reset();
        Register::resetInstance();
        ResourceBundle::offlineGames = "backgammon";
        BackgammonWorker::install();
        BackgammonSystem::registerSaveClasses();
        SimpleWorker::registerInstance(BackgammonWorker::SCREEN_CLASS, screen);
        SimpleWorker::workerManager().startWorker();
        // The clock is moved by one on each poll until the worker reports that it runs; a test
        // body never starts before that.
        ASSERT_TRUE(pumpUntil([&] {
            advance(1);
            return SimpleWorker::workerRunning();
        }));
    }
    void TearDown() override {
        SimpleWorker::stopWorker();
        SimpleWorker::clearCaches();
        SaveGame::reset();
        Register::resetInstance();
        ResourceBundle::offlineGames.clear();
    }
    void call(const std::string& method, pf::List args = {}) {
        SimpleWorker::callInstanceMethod(BackgammonSystem::ALIAS, method, args);
    }

    StoreFolderScope store;
    std::shared_ptr<ScreenDouble> screen = std::make_shared<ScreenDouble>();
};

TEST_F(BackgammonWorkerTest, TheRefereeMadeOnTheWorkerCallsTheScreenInOrder) {
    auto user = std::make_shared<DIVUUser>("42", "tester");
    SimpleWorker::createInstance(
        BackgammonSystem::ALIAS,
        {pf::Value("BACKGAMMON"), pf::Value(std::static_pointer_cast<pf::Record>(user))});
    call("onBeginConfirmation");
    ASSERT_TRUE(pumpUntil([&] { return screen->count("createBotDifficultyDialog") == 1; }));
    // The bot is the table framework's choice: the card games' seeded generator is left alone.
    SysContainer2::rd() = Random(77);
    // A twin generator with the same seed, used below to tell whether the shared one was drawn
    // from.
    Random same(77);
    call("onFillWithBots", {2});
    ASSERT_TRUE(pumpUntil([&] { return screen->count("beginDistribution2") == 1; }));
    // Both draw their next number from a range of a million. Had filling the seats drawn even
    // once, the two would be a step apart and almost surely differ.
    EXPECT_EQ(SysContainer2::rd().nextIndex(1000000), same.nextIndex(1000000));
    EXPECT_EQ(screen->calls[1], "enterPlayer(SOUTH,tester,)");
    // Fifteen pieces for each of the two sides.
    EXPECT_EQ(screen->count("createPiece"), 30u);
    call("rollSweepstakeDice");
    ASSERT_TRUE(pumpUntil([&] { return screen->count("rollDiceSweepstake") == 1; }));
    // A move in the roll-off is refused and answered on the screen.
    call("onMoveMobile", {13, 8});
    ASSERT_TRUE(pumpUntil([&] { return screen->count("finishLoading") == 1; }));
    EXPECT_EQ(screen->count("errorMessage"), 1u);
}

TEST_F(BackgammonWorkerTest, ASavedRefereeHandedToTheWorkerRedrawsTheScreen) {
    // No table stands behind this referee: the weak pointer is empty from the start.
    auto referee = std::make_shared<BackgammonSystem>("BACKGAMMON", std::weak_ptr<SystemTable>());
    referee->onFillWithBots(1);
    referee->lastPlayedDices = {5, 2};
    referee->availableDices = {std::make_shared<BackgammonDice>(5, 1),
                               std::make_shared<BackgammonDice>(2, 2)};
    // The save must exist before reuseInstance, which is given nothing but the alias and the
    // game's key to find the referee by.
    SaveGame::saveSystem(pf::Value(std::static_pointer_cast<pf::Record>(referee)), "BACKGAMMON");
    ASSERT_TRUE(SaveGame::hasGameSaved("BACKGAMMON"));
    SimpleWorker::reuseInstance(BackgammonSystem::ALIAS, "BACKGAMMON");
    call("refresh", {pf::Value::null()});
    ASSERT_TRUE(pumpUntil([&] { return screen->count("finishLoading") == 1; }));
    EXPECT_EQ(screen->count("createPiece"), 30u);
    EXPECT_EQ(screen->count("refreshDices"), 1u);
    call("onMoveMobile", {13, 8});
    ASSERT_TRUE(pumpUntil([&] { return screen->count("movePiece") == 1; }));
    // The move from 13 to 8 spends the five of the restored dice, 13 - 8 = 5, and is the last call
    // recorded when the wait ends.
    EXPECT_EQ(screen->calls.back(), "movePiece(13,8,1)");
}

}  // namespace

}  // namespace zt::test
