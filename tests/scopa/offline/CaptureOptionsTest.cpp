// The capture options of a hand card: every set of table cards of the card's weight, the fewest cards only.

#include <gtest/gtest.h>

#include <vector>

#include "ScopaFixture.h"
#include "scopa/system/ScopaCaptureOptions.h"

namespace zt::test {
namespace {

// Checks the capture search in its two forms, one over plain weights that answers with table
// indices and one over cards that answers with the table's own cards. It also checks isOption,
// which judges a proposed set of cards.
struct OptionsCase {
    const char* name;
    int weight;
    std::vector<int> table;
    // Indices tell equal weights apart: weight 5 on {5, 2, 5, 3} gives {0} and {2}. The order of
    // options counts too, and an empty outer list means no capture.
    std::vector<std::vector<int>> options;  // by table index
};

TEST(ScopaCaptureOptions, ListsEveryOptionOfTheFewestCards) {
    // In the row for 10 on 1 to 6, 4+6 at indices 3 and 5 is the sole pair, so triples such as
    // 1+3+6 are dropped.
    const std::vector<OptionsCase> cases = {
        {"sum of two", 7, {3, 4}, {{0, 1}}},
        {"an equal card beats a sum", 7, {7, 3, 4}, {{0}}},
        {"two cards beat three", 7, {2, 5, 1, 4}, {{0, 1}}},
        {"several pairs, in table order", 7, {3, 4, 2, 5, 1}, {{0, 1}, {2, 3}}},
        {"every equal card an option", 5, {5, 2, 5, 3}, {{0}, {2}}},
        {"one card of another weight", 7, {4}, {}},
        {"one card of the same weight", 4, {4}, {{0}}},
        {"empty table", 7, {}, {}},
        {"nothing adds up", 10, {1, 2, 3}, {}},
        {"three cards when no pair", 6, {1, 2, 3, 8}, {{0, 1, 2}}},
        {"a pair beats the triples", 10, {1, 2, 3, 4, 5, 6}, {{3, 5}}},
        {"several triples", 7, {1, 2, 4, 1}, {{0, 1, 2}, {1, 2, 3}}},
        {"the whole table", 10, {1, 2, 3, 4}, {{0, 1, 2, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<int>> got;
        for (const auto& o : ScopaCaptureOptions::of(c.weight, c.table)) got.push_back(o);
        EXPECT_EQ(got, c.options);
    }
}

TEST(ScopaCaptureOptions, OptionsOverCardsKeepTheTablesCards) {
    const auto table = scopaCards({"e03a03", "p04a04", "c02a02", "o05a05"});
    const auto options = ScopaCaptureOptions::of(ScopaCards::fromCode("c07a07"), table);
    // Guards the indexing of options[0] and options[1] below.
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(SeatedCards::codes(options[0]), (std::vector<std::string>{"e03a03", "p04a04"}));
    EXPECT_EQ(SeatedCards::codes(options[1]), (std::vector<std::string>{"c02a02", "o05a05"}));
    // The cards come in the reverse of table order, so a match must not depend on order.
    EXPECT_TRUE(ScopaCaptureOptions::isOption(ScopaCards::fromCode("c07a07"), table,
                                              scopaCards({"o05a05", "c02a02"})));
    // Both cards lie on the table, but 3+2 makes 5, not 7.
    EXPECT_FALSE(ScopaCaptureOptions::isOption(ScopaCards::fromCode("c07a07"), table,
                                               scopaCards({"e03a03", "c02a02"})));
}

TEST(ScopaCaptureOptions, TwelveTableCardsGiveEveryPairOfTheSum) {
    // 1..10 and two more: all pairs that make 11 with weights 1 to 10 and a second 5 and 6.
    const std::vector<int> table = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 5, 6};
    const auto options = ScopaCaptureOptions::of(10, table);
    // The single 10 shuts out pairs such as 4+6.
    ASSERT_EQ(options.size(), 1u);  // the 10 itself
    // No single card weighs 11, so pairs are the smallest sets left.
    const auto pairs = ScopaCaptureOptions::of(11, table);
    EXPECT_EQ(pairs.size(), 8u);  // 1+10 2+9 3+8 4+7, and 5+6 four ways with the second 5 and 6
}

}  // namespace
}  // namespace zt::test
