/*
 * Checks the order in which sortMeld() returns a meld for display, and its side effect: the vector
 * passed in is itself left sorted by card id.
 */
#include "Scala40Fixture.h"

namespace zt::test {

namespace {

struct SortCase {
    std::vector<std::string> meld;
    std::vector<std::string> shown;
};

}  // namespace

// Hand-worked: a joker at the end goes in front, a gap takes the joker, an ace
// after a king goes last.
TEST(Scala40SortMeld, MeldsAreShownInTheirPlayingOrder) {
    const std::vector<SortCase> cases{
        {{"c05a00", "c06a00", "c07a00", "x00a00"}, {"x00a00", "c05a00", "c06a00", "c07a00"}},
        {{"c05a00", "c07a00", "c08a00", "x00a00"}, {"c05a00", "x00a00", "c07a00", "c08a00"}},
        {{"c01a00", "c12a00", "c13a00"}, {"c12a00", "c13a00", "c01a00"}},
        {{"c01a00", "c13a00", "x00a00"}, {"x00a00", "c13a00", "c01a00"}},
        {{"p09b00", "c09a00", "x00a00"}, {"x00a00", "c09a00", "p09b00"}},
        {{"c07a00", "c05a00", "c06a00"}, {"c05a00", "c06a00", "c07a00"}},
        {{"c01a00", "c02a00", "x00a00"}, {"c01a00", "c02a00", "x00a00"}},
        {{"e11a00", "e12a00", "x00b00"}, {"e11a00", "e12a00", "x00b00"}},
        {{"o09a00", "e09b00", "c09a00", "p09a00"}, {"c09a00", "e09b00", "o09a00", "p09a00"}},
    };
    for (const auto& c : cases) {
        // A copy that may be changed, because sortMeld() sorts its argument: c07, c05, c06 is left
        // as c05, c06, c07.
        auto meld = c.meld;
        EXPECT_EQ(Scala40System::sortMeld(meld), c.shown) << ::testing::PrintToString(c.meld);
        EXPECT_TRUE(std::is_sorted(meld.begin(), meld.end()));
    }
}

TEST(Scala40SortMeld, EveryCardOfAMeldWithTwoJokersStays) {
    std::vector<std::string> meld{"c05a00", "y00a00", "x00b00", "c07a00"};
    auto shown = Scala40System::sortMeld(meld);
    std::sort(shown.begin(), shown.end());
    // Compares against the argument, which the call has sorted to c05a00, c07a00, x00b00, y00a00.
    // A joker dropped or doubled in the shown order would make the two differ.
    EXPECT_EQ(shown, meld);
}

}  // namespace zt::test
