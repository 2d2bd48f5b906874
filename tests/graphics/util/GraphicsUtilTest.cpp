/*
 * Tests four small helpers with no screen around them: the stored list of recent games, a token
 * bucket, the balancing of a text field's lines and the text colour chosen for a fill. The
 * recent-games test needs the core fixture because its list is kept in the Register. The limiter
 * tests read the time from a local variable, so each step of the clock is exact and nothing waits.
 */
#include <gtest/gtest.h>

#include "../../utils/CoreFixture.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/LastGamesPlayedManager.h"
#include "graphics/util/RateLimiter.h"

namespace {

using zt::LastGamesPlayedManager;
using zt::RateLimiter;

class LastGamesTest : public zt::test::CoreTest {};

TEST_F(LastGamesTest, KeepsTheLastThreeNewestFirst) {
    EXPECT_TRUE(LastGamesPlayedManager::getLastGamesPlayed().empty());
    // TRUCO comes twice: the second time it moves to the front instead of taking another place.
    // CHESS then pushes out BURACO, the oldest of the three.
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
    // Two tokens per 10 s make 0.0002 a millisecond: 2 - 1 + 0.0002 - 1 + 0.0002 - 1 = -0.9996. A
    // balance just above zero is enough to pass, so the bucket can owe nearly a whole token.
    EXPECT_LT(s.getAvailableTokens(), -0.99);
    now += 1;
    EXPECT_FALSE(s.tryConsume());
    // 4981 ms of refill bring 0.9962 and leave -0.0034, still refused; the next 20 ms lift it to
    // 0.0006.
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
    // Now 49999, still before the refill at 50000. Had the step back moved that mark to 40000,
    // these 9999 ms would have filled the bucket.
    now += 9999;
    EXPECT_FALSE(r.tryConsume());
    now += 1001;  // past the last refill again
    EXPECT_TRUE(r.tryConsume());
}

TEST(BalancedLines, ALoneLastWordIsBroughtBackWithoutAddingLinesAndTheCentreStays) {
    struct Case {
        const char* text;
        double width;
    };
    for (const Case& c : {Case{"Tap the table or drag the card to play it", 294},
                          Case{"Toque na mesa ou arraste a carta para jogar", 294},
                          Case{"one two three four five six seven eight nine ten eleven twelve", 150}}) {
        auto field = zt::ClipArt::text("t", c.text, 15, 0xFFFFFF, true, "center", c.width, 42, true);
        field->setX(100);
        const int lines = field->numLines();
        // A text on one line would leave nothing to balance, so the checks below need at least
        // two.
        ASSERT_GE(lines, 2) << c.text;
        zt::ClipArt::balanceLines(*field, c.width);
        EXPECT_EQ(field->numLines(), lines) << c.text;
        EXPECT_LT(field->width(), c.width - 10) << c.text;
        // The field starts at x 100, so when it narrows its x must move right by half of what the
        // width loses.
        EXPECT_NEAR(field->x() + field->width() / 2, 100 + c.width / 2, 0.6) << c.text;
        // Once more from the designed width: the same result, so repeated showings do not drift.
        const double once = field->width();
        zt::ClipArt::balanceLines(*field, c.width);
        EXPECT_DOUBLE_EQ(field->width(), once) << c.text;
    }
    // A single line has no last word to bring back and keeps its full width.
    auto single = zt::ClipArt::text("t", "Short", 15, 0xFFFFFF, true, "center", 294, 42, true);
    zt::ClipArt::balanceLines(*single, 294);
    EXPECT_DOUBLE_EQ(single->width(), 294);
}

TEST(TextColourOn, LightFillsGetDarkTextAndDarkFillsWhite) {
    const uint32_t ink = 0x2D3142;
    const std::vector<std::pair<uint32_t, uint32_t>> cases = {{0xF4D03F, ink},       // yellow
                                                              {0xF5B731, ink},       // gold
                                                              {0x58D68D, ink},       // light green
                                                              {0xE67E22, ink},       // orange
                                                              {0xFFFFFF, ink},       // white
                                                              {0x3498DB, 0xFFFFFF},  // blue
                                                              {0xE74C3C, 0xFFFFFF},  // red
                                                              {0x1E8449, 0xFFFFFF},  // dark green
                                                              {0x8E44AD, 0xFFFFFF},  // purple
                                                              {0x000000, 0xFFFFFF}};
    for (const auto& [fill, text] : cases)
        EXPECT_EQ(zt::ClipArt::textColourOn(fill, ink), text) << std::hex << fill;
}

}  // namespace
