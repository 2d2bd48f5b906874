// What a table held goes back to the system when it is left: its tear-down asks the runtime for a
// collection, which hands the allocator's freed pages back (bench/memory measures the figures).
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "platform/loop/Memory.h"
#include "truco/TrucoGameScreen.h"

namespace {

using TableMemoryRoadTest = zt::test::AppTest;

TEST_F(TableMemoryRoadTest, ATrainingTableLeftLeavesNoCollectionDue) {
    zt::TrucoGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("truco", "easy", table));
    run(5000);
    table->onExit();
    // The tear-down's request runs a millisecond later, once the table has gone: what the table
    // freed no longer waits in the allocator's keeping.
    advance(1);
    advance(1);
    EXPECT_FALSE(pf::Memory::collectIfDue());
    ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::RoomChoice); }, 10000));
}

}  // namespace
