// When the year recap is offered, and how the server's figures are read, by hand-worked cases.
#include <gtest/gtest.h>

#include "graphics/recap/RecapAvailability.h"
#include "graphics/recap/RecapData.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"

namespace zt::test {

namespace {

// One row of the table: the facts given to decide() and the answer expected. Rows are filled by
// position, so the order of the fields matters. The month counts from zero, and an empty flag
// means that no remote value exists, which differs from a flag holding some other text.
struct AvailabilityCase {
    const char* what;
    std::string locale, environment;
    bool checkShown, shownBefore;
    double days;
    bool played;
    std::optional<std::string> flag;
    int month;
    bool offered;
};

TEST(RecapAvailabilityTest, TheRulesInTheirOrder) {
    // Read together, the rows give the precedence. A flag that is present settles the matter over
    // the month: "true" offers in June in prod, and "yes" refuses in dev, where no flag would have
    // offered. It does not overrule the language or, in prod, a recap already opened when that is
    // checked. Without a flag, prod offers in December and January alone.
    const AvailabilityCase cases[] = {
        {"29 days old", "_pt_BR", "dev", true, false, 29, true, std::nullopt, 5, false},
        {"30 days, outside prod, any month", "_pt_BR", "dev", true, false, 30, true, std::nullopt, 5, true},
        {"prod in December", "_pt_BR", "prod", true, false, 30, true, std::nullopt, 11, true},
        {"prod in January", "_pt_BR", "prod", true, false, 30, true, std::nullopt, 0, true},
        {"prod in February", "_pt_BR", "prod", true, false, 30, true, std::nullopt, 1, false},
        {"prod in November", "_pt_BR", "prod", true, false, 30, true, std::nullopt, 10, false},
        {"no match played", "_pt_BR", "dev", true, false, 400, false, std::nullopt, 11, false},
        {"flag false hides in December", "_pt_BR", "prod", true, false, 30, true, "false", 11, false},
        {"flag true offers in June", "_pt_BR", "prod", true, false, 30, true, "true", 5, true},
        {"flag of another text", "_en_US", "dev", true, false, 30, true, "yes", 5, false},
        {"German, even with the flag", "_de_DE", "dev", true, false, 300, true, "true", 11, false},
        {"prod, opened: no notification", "_pt_BR", "prod", true, true, 30, true, "true", 11, false},
        {"prod, opened: the menu entry stays", "_pt_BR", "prod", false, true, 30, true, "true", 11, true},
        {"outside prod the shown test is skipped", "_pt_BR", "dev", true, true, 30, true, std::nullopt, 3,
         true},
    };
    for (const auto& c : cases) {
        // Fresh facts for each row, so nothing carries over from the one before.
        RecapAvailability::Facts f;
        f.locale = c.locale;
        f.environment = c.environment;
        f.checkAlreadyShown = c.checkShown;
        f.shownBefore = c.shownBefore;
        f.daysSinceCreation = c.days;
        f.playedAGame = c.played;
        f.remoteFlag = c.flag;
        f.localMonth = c.month;
        EXPECT_EQ(RecapAvailability::decide(f), c.offered) << c.what;
    }
}

TEST(RecapDataTest, MissingKeysReadAsTheirDefaults) {
    // A map with one key: the figure present is read and each of the others falls back on its own.
    const auto d = RecapData::of(pf::Value(pf::Map::make({{"matches", pf::Value(12)}})));
    EXPECT_EQ(d.matchesText, "12");
    EXPECT_EQ(d.minutes, 0);
    EXPECT_TRUE(d.bestGames.empty());
    EXPECT_EQ(d.bestMonth, 0);
    EXPECT_EQ(d.bestMonthTimePlayed, "00:00");
    EXPECT_EQ(d.userCreationYear, "0");
    // A value that is not a map reads like an empty one instead of failing.
    const auto none = RecapData::of(pf::Value("garbage"));
    EXPECT_EQ(none.matchesText, "0");
    // Valid months run from 0 to 11, so 14 falls back to 0.
    const auto far = RecapData::of(pf::Value(pf::Map::make({{"bestMonth", pf::Value(14)}})));
    EXPECT_EQ(far.bestMonth, 0) << "a month outside the year names January";
}

// Three frames stand side by side, and the number of games decides which are filled: a single game
// goes to the middle, two take the first and second, and beyond three the rest are dropped in the
// server's order.
TEST(RecapDataTest, TheBestGamesTakeTheirFrames) {
    using Slots = std::array<std::optional<std::string>, 3>;
    const std::pair<std::vector<std::string>, Slots> cases[] = {
        {{}, {std::nullopt, std::nullopt, std::nullopt}},
        {{"TRUCO"}, {std::nullopt, "TRUCO", std::nullopt}},
        {{"TRUCO", "BURACO"}, {"TRUCO", "BURACO", std::nullopt}},
        {{"TRUCO", "BURACO", "SUECA", "DOMINO", "BINGO"}, {"TRUCO", "BURACO", "SUECA"}},
    };
    // The sizes 0, 1, 2 and 5 all differ, so the size printed on failure names the case.
    for (const auto& [games, slots] : cases) EXPECT_EQ(RecapData::gameSlots(games), slots) << games.size();
    // The label is the game's name in lower case followed directly by the locale, which brings its
    // own underscore.
    EXPECT_EQ(RecapData::gameLabel("TRUCO", "_pt_BR"), "truco_pt_BR");
}

}  // namespace

}  // namespace zt::test
