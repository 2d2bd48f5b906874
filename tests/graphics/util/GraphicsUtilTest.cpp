#include <gtest/gtest.h>

#include "../../utils/CoreFixture.h"
#include "graphics/util/LastGamesPlayedManager.h"
#include "graphics/util/RateLimiter.h"

namespace {

using zt::LastGamesPlayedManager;
using zt::RateLimiter;

class LastGamesTest : public zt::test::CoreTest {};

TEST_F(LastGamesTest, KeepsTheLastThreeNewestFirst) {
    EXPECT_TRUE(LastGamesPlayedManager::getLastGamesPlayed().empty());
    for (const char* g : {"TRUCO", "BURACO", "DOMINO", "TRUCO"})
        LastGamesPlayedManager::registerLastGamesPlayed(g);
    EXPECT_EQ(zt::Register::getInstance().getValue("LastPlayedGames").text(), "TRUCO,DOMINO,BURACO");
    LastGamesPlayedManager::registerLastGamesPlayed("CHESS");
    EXPECT_EQ(LastGamesPlayedManager::getLastGamesPlayed(),
              (std::vector<std::string>{"CHESS", "TRUCO", "DOMINO"}));
    zt::Register::resetInstance();  // saved
    EXPECT_EQ(LastGamesPlayedManager::getLastGamesPlayed().size(), 3u);
}

TEST(RateLimiter, TokenBucket) {
    int64_t now = 1000000;
    RateLimiter r(2, 10, [&] { return now; });
    EXPECT_TRUE(r.tryConsume());
    EXPECT_TRUE(r.tryConsume());
    EXPECT_FALSE(r.tryConsume());  // same millisecond
    RateLimiter s(2, 10, [&] { return now; });
    EXPECT_TRUE(s.tryConsume());
    now += 1;
    EXPECT_TRUE(s.tryConsume());
    now += 1;
    EXPECT_TRUE(s.tryConsume());  // the fraction refilled meanwhile is enough
    EXPECT_LT(s.getAvailableTokens(), -0.99);
    now += 1;
    EXPECT_FALSE(s.tryConsume());
    now += 4980;
    EXPECT_FALSE(s.tryConsume());
    now += 20;  // about 5 s after it neared -1 (0.2 tokens per second)
    EXPECT_TRUE(s.tryConsume());
}

TEST(RateLimiter, ClockSetBackAddsNothing) {
    int64_t now = 50000;
    RateLimiter r(1, 1, [&] { return now; });
    EXPECT_TRUE(r.tryConsume());
    now -= 10000;
    EXPECT_FALSE(r.tryConsume());
    now += 9999;
    EXPECT_FALSE(r.tryConsume());
    now += 1001;  // past the last refill again
    EXPECT_TRUE(r.tryConsume());
}

}  // namespace
