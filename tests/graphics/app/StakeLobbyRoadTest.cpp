// The stake lobby in the whole app: reached from the room choice, it re-enters
// an interrupted stake game of the user through the lobby's re-entry.
#include <gtest/gtest.h>

#include "../lobby/RoomsFixture.h"
#include "graphics/matchend/RankeadaProScreen.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/util/ResumeRecord.h"
#include "platform/loop/EventLoop.h"

namespace zt::test {
namespace {

using pf::Value;

// The level list in tableTypes is static and outlives the screen that filled it. Clearing it
// before and after a test keeps one test's entries from reaching the next.
class StakeLobbyRoadTest : public RoomsTest {
  protected:
    StakeLobbyRoadTest() { RankeadaProScreen::tableTypes.clear(); }
    ~StakeLobbyRoadTest() override { RankeadaProScreen::tableTypes.clear(); }
    // Builds seven rows, one per level: i = 0 gives RANKEADAPRO_1 with 100, i = 6 gives
    // RANKEADAPRO_7 with 700. The tests wait for exactly seven rows and answer the online count
    // with seven numbers, so a change of the row count has to be made in those places too.
    static Value levels() {
        auto list = pf::List::make();
        for (int i = 0; i < 7; ++i)
            list->push_back(
                Value::list({"RANKEADAPRO_" + std::to_string(i + 1), 100 * (i + 1), -1, 100, "", 1}));
        return Value(list);
    }
    // Walks from the sign-in through the room choice into the stake lobby. A step that fails, or
    // another screen being active at the end, gives null, so callers assert on the result before
    // using it. The wait for three drawn rooms matters because the room list arrives only while
    // the loop runs.
    RankeadaProScreen* openStakeLobby() {
        answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("GALERA")});
        if (!startSignedIn() || !openRooms("truco")) return nullptr;
        if (!runUntil([&] { return rooms()->drawnRooms.size() == 3; }, 3000)) return nullptr;
        rooms()->openRoom("rankeadapro");
        return dynamic_cast<RankeadaProScreen*>(active());
    }
};

TEST_F(StakeLobbyRoadTest, AfterTheSignInTheStakeLobbyOfAnInterruptedGameOpensAndReentersIt) {
    server.answer("MobileLoginHandler.getAvaibleRankeadaProRooms", levels());
    server.answer("MobileLoginHandler.getUsersOnlineAtRankeadaPro", Value::list({3, 2, 1, 0, 0, 0, 0}));
    server.answer("MobileLoginHandler.reenterTable", Value(false));
    // The record of a stake game of ana's that the app lost a minute ago.
    const double now = static_cast<double>(pf::EventLoop::current().wallNow());
    // The record has to be stored before start(), since the sign-in looks for it. Its values
    // return below in another order: "seed7", "pid3", 1, 21 are sent as arguments 3, 4, 2 and 1,
    // after the user name in argument 0.
    ResumeRecord::write(Register::getInstance(),
                        ResumeRecord::make("seed7", "pid3", 1, 21, "RANKEADAPRO", "TRUCO", now - 60000, "ana",
                                           Value::null()));
    // The sign-in's resume opens the game's room choice and its stake lobby by itself.
    answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("GALERA")});
    storeAccount("ana", "segredo");
    acceptLogin("ana", "segredo");
    start();
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<RankeadaProScreen*>(active()) != nullptr; }, 40000));
    auto* stakes = dynamic_cast<RankeadaProScreen*>(active());
    ASSERT_TRUE(stakes->parentScreen());
    EXPECT_TRUE(stakes->parentScreen()->is(ScreenKind::RoomChoice));
    // The lobby being active does not yet mean that the call went out, hence a second wait.
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.reenterTable").empty(); }, 3000));
    const auto call = server.callsOf("MobileLoginHandler.reenterTable").front();
    EXPECT_EQ(call.args.at(0).text(), "ana");
    EXPECT_EQ(call.args.at(1).toInt(), 21);
    EXPECT_EQ(call.args.at(2).toInt(), 1);
    EXPECT_EQ(call.args.at(3).text(), "seed7");
    EXPECT_EQ(call.args.at(4).text(), "pid3");
    // Later rows re-enter nothing more.
    stakes->updateRooms();
    // The condition is never true, so the loop runs for the whole time and a late second call
    // would still be counted.
    runUntil([] { return false; }, 1000);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.reenterTable").size(), 1u);
}

TEST_F(StakeLobbyRoadTest, WithoutARecordTheLevelsShowAndNothingIsReentered) {
    server.answer("MobileLoginHandler.getAvaibleRankeadaProRooms", levels());
    server.answer("MobileLoginHandler.getUsersOnlineAtRankeadaPro", Value::list({3, 2, 1, 0, 0, 0, 0}));
    ResumeRecord::remove(Register::getInstance());
    auto* stakes = openStakeLobby();
    ASSERT_TRUE(stakes);
    // Waiting for the seven levels first gives the emptiness check below its meaning: before they
    // arrive, no re-entry would prove nothing.
    ASSERT_TRUE(runUntil([&] { return stakes->availableRoomsData.size() == 7; }, 3000));
    runUntil([] { return false; }, 500);
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.reenterTable").empty());
}

// A balance answer while the stake levels are on screen refreshes their rooms.
TEST_F(StakeLobbyRoadTest, ABalanceAnswerRefreshesTheOpenStakeLevels) {
    server.answer("MobileLoginHandler.getAvaibleRankeadaProRooms", levels());
    server.answer("MobileLoginHandler.getUsersOnlineAtRankeadaPro", Value::list({3, 2, 1, 0, 0, 0, 0}));
    ResumeRecord::remove(Register::getInstance());
    auto* stakes = openStakeLobby();
    ASSERT_TRUE(stakes);
    ASSERT_TRUE(runUntil([&] { return stakes->availableRoomsData.size() == 7; }, 3000));
    run(1000);  // past the rooms' own cache
    // Counted after the pause, so that only a request made after updateCredits() can satisfy the
    // wait.
    const size_t asked = server.callsOf("MobileLoginHandler.getAvaibleRankeadaProRooms").size();
    CoinsManager::updateCredits();
    ASSERT_TRUE(runUntil(
        [&] { return server.callsOf("MobileLoginHandler.getAvaibleRankeadaProRooms").size() > asked; }, 3000));
}

}  // namespace
}  // namespace zt::test
