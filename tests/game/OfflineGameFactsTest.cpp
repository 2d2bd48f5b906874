#include "game/OfflineGameFacts.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace zt {
namespace {

/// The app's facts, as every game's own facts read them.
struct AppFacts : OfflineGameFacts {
    AppFacts() { readFromApp(); }
};

TEST(OfflineGameFacts, ABotSearchKeepsToRealTimeOnlyWhereTheAppRunsOnTheRealClock) {
    {
        pf::EventLoop app;
        app.makeCurrent();
        EXPECT_TRUE(AppFacts().searchesOnRealTime());
    }
    {
        // The clock of the tests: it stands still while a search runs.
        pf::EventLoop manual(std::make_shared<pf::ManualClock>());
        manual.makeCurrent();
        EXPECT_FALSE(AppFacts().searchesOnRealTime());
    }
    // Facts that do not read the app keep the real-time budget.
    EXPECT_TRUE(OfflineGameFacts().searchesOnRealTime());
}

}  // namespace
}  // namespace zt
