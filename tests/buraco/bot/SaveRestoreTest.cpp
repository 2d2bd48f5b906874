#include <gtest/gtest.h>

#include "BotMatch.h"

namespace zt::test {
namespace {

// Saved at the start of a turn, restored into a new engine and played on: the
// bots play the same hand as without the break.
TEST(BuracoBotRestore, ARestoredHandEndsAsTheUnbrokenOne) {
    for (const char* type : {"BURACO", "TRANCAMANO", "BURACOFECHADO"}) {
        BotMatch straight(type, 21, 3, 2);
        ASSERT_TRUE(straight.play()) << type;
        BotMatch broken(type, 21, 3, 2);
        broken.playToTurn(9);
        ASSERT_FALSE(broken.engine->gameEnded) << type;
        broken.saveAndRestore();
        EXPECT_TRUE(broken.play()) << type;
        EXPECT_TRUE(broken.violations.empty()) << type << " " << broken.violations.front();
        EXPECT_EQ(broken.result(), straight.result()) << type;
        EXPECT_NE(straight.result().substr(0, 4), "0:0 ") << type;
        EXPECT_GT(broken.steps, 0);
    }
}

}  // namespace
}  // namespace zt::test
