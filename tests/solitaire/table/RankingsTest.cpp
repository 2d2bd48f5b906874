// The ranking answers read into standings, and the result panel's ranking message chosen from the
// standings before and after a deal and its points: a table of hand-worked cases.
#include <gtest/gtest.h>

#include "solitaire/SolitaireRankings.h"

using namespace zt;

namespace {

SolitaireStanding standing(const std::string& answer) {
    auto s = SolitaireStanding::parse(answer);
    EXPECT_TRUE(s) << answer;
    return s.value_or(SolitaireStanding{});
}

}  // namespace

TEST(SolitaireRankings, AnAnswerOfFiveFieldsGivesEachPeriodsPositionAndPoints) {
    const auto s = standing("12-3400:40-3400:95-3400:210-3400:1003-5100");
    EXPECT_EQ(s.position[SolitaireStanding::WEEK], 40);
    EXPECT_EQ(s.points[SolitaireStanding::ALL], 5100);
    EXPECT_EQ(s.position[SolitaireStanding::DAY], 12);
    EXPECT_EQ(s.position[SolitaireStanding::ALL], 1003);
    for (const char* bad : {"", "1-2:3-4:5-6:7-8", "nonsense"})
        EXPECT_FALSE(SolitaireStanding::parse(bad)) << bad;
    // A field without its points reads as no points.
    EXPECT_EQ(standing("0:0:0:0:7").points[SolitaireStanding::ALL], 0);
}

TEST(SolitaireRankings, TheFirstRowThatHoldsChoosesTheMessage) {
    struct Case {
        const char* pre;
        const char* post;
        int points;
        std::string key;
        std::string arg;
        int frame;
        int size;
    };
    const std::string highscore = "Highscore";
    const Case cases[] = {
        // All-time position better than before, by its band.
        {"5-900:5-900:5-900:5-900:12-9000", "5-900:5-900:5-900:5-900:1-9900", 900, "topAll", "1", 9, 20},
        {"5-900:5-900:5-900:5-900:12-9000", "5-900:5-900:5-900:5-900:7-9900", 900, "topAll", "10", 9, 20},
        {"5-900:5-900:5-900:5-900:90-9000", "5-900:5-900:5-900:5-900:64-9900", 900, "topAll", "100", 8, 20},
        {"5-900:5-900:5-900:5-900:800-9000", "5-900:5-900:5-900:5-900:450-9900", 900, "topAll", "500", 7, 20},
        {"5-900:5-900:5-900:5-900:900-9000", "5-900:5-900:5-900:5-900:700-9900", 900, "bestPersonalScore", "",
         0, 16},
        // More points than the all-time best, no better place.
        {"5-900:5-900:5-900:5-900:12-9000", "5-900:5-900:5-900:5-900:12-9500", 9500, "bestPersonalScore", "",
         0, 0},
        // The month, the week and the day: the top place or a personal best.
        {"5-900:5-900:5-8000:5-900:12-9000", "5-900:5-900:1-8500:5-900:12-9000", 8500, "bestMonthlyScore", "",
         12, 0},
        {"5-900:5-900:5-8000:5-900:12-9000", "5-900:5-900:3-8000:5-900:12-9000", 100, "bestPersonalMonthly",
         "", 12, 0},
        {"5-900:4-900:0-0:5-900:12-9000", "5-900:1-950:0-0:5-900:12-9000", 950, "bestWeeklyScore", "", 12, 0},
        {"9-900:0-0:0-0:0-0:12-9000", "2-950:0-0:0-0:0-0:12-9000", 950, "bestPersonalDaily", "", 12, 0},
        // A first place in a ranking is no better place than none: the later rows decide.
        {"0-0:0-0:0-0:0-0:0-0", "0-0:0-0:0-0:0-0:64-900", 900, "bestPersonalScore", "", 0, 0},
        {"0-0:0-0:0-0:0-0:30-9000", "0-0:0-0:0-0:0-0:30-9000", 100, "Highscore: 9000", "", 6, 19},
        {"5-900:5-900:0-900:5-900:12-9000", "5-900:5-900:1-900:5-900:12-9000", 100, "Highscore: 9000", "", 6,
         19},
        // Nothing changed, points below every best: the highscore line.
        {"5-900:5-900:5-900:5-900:12-9000", "5-900:5-900:5-900:5-900:12-9000", 100, "Highscore: 9000", "", 6,
         19},
    };
    for (const auto& c : cases) {
        const auto m =
            SolitaireRankingMessage::choose(standing(c.pre), standing(c.post), c.points, highscore);
        EXPECT_EQ(m.key, c.key) << c.pre << " -> " << c.post;
        EXPECT_EQ(m.args.empty() ? "" : m.args[0], c.arg) << c.post;
        EXPECT_EQ(m.frame, c.frame) << c.post;
        EXPECT_EQ(m.fontSize, c.size) << c.post;
    }
}
