#include <gtest/gtest.h>

#include "TreeTestSupport.h"
#include "buraco/tree/TreeRules.h"

namespace zt::test {
namespace {

struct OrderCase {
    const char* gameType;
    std::vector<const char*> group;
    std::vector<const char*> expected;  // empty: no meld
};

Cards of(const std::vector<const char*>& ids) {
    Cards out;
    for (const char* s : ids) out.push_back(tc::fromId(s));
    return out;
}

TEST(TreeRules, SortGroupPlacesRunsAndRefusesWhatIsNoMeld) {
    const std::vector<OrderCase> cases = {
        {"BURACO", {"c05a", "c03a", "c04a"}, {"c03a", "c04a", "c05a"}},
        {"BURACO", {"c03a", "c05a", "e02a"}, {"c03a", "e02a", "c05a"}},
        {"BURACO", {"c03a", "c04a", "c05a", "e02a"}, {"e02a", "c03a", "c04a", "c05a"}},
        {"BURACO", {"c01a", "c03a", "c04a", "e02a"}, {"c01a", "e02a", "c03a", "c04a"}},
        {"BURACO", {"c12a", "c13a", "c01a", "e02a"}, {"e02a", "c12a", "c13a", "c01a"}},
        {"BURACO", {"c11a", "c12a", "c01a", "e02a"}, {"c11a", "c12a", "e02a", "c01a"}},
        {"BURACO", {"c01a", "c10a", "c11a", "e02a"}, {}},
        {"BURACO", {"c01a", "c02a", "c03a"}, {"c01a", "c02a", "c03a"}},
        {"BURACO", {"c05a", "c06a", "c07a", "c02a"}, {"c02a", "c05a", "c06a", "c07a"}},
        {"BURACO", {"c04a", "c06a", "c02a"}, {"c04a", "c02a", "c06a"}},
        {"BURACO", {"c03a", "c05a", "c07a", "e02a"}, {}},
        {"BURACO", {"c03a", "c04a", "e02a", "o02a"}, {}},
        {"BURACO", {"c05a", "c05b", "c06a"}, {}},
        {"BURACO", {"c05a", "o06a", "c07a"}, {}},
        {"BURACOFECHADO", {"c08a", "e08a", "o02a"}, {"c08a", "e08a", "o02a"}},
        {"BURACOFECHADO", {"c08a", "e08a", "o02a", "p02a"}, {}},
        {"TRANCA", {"c04a", "c05a", "c02a"}, {"c02a", "c04a", "c05a"}},
        {"TRANCA", {"c04a", "c05a", "e03a"}, {}},
        {"TRANCA", {"c01a", "c04a", "c05a", "o02a"}, {}},
    };
    for (const auto& c : cases) {
        const auto got = TreeRules::sortGroup(BuracoVariant::of(c.gameType), of(c.group));
        if (c.expected.empty()) {
            EXPECT_FALSE(got) << c.gameType << " " << tc::ids(of(c.group));
        } else {
            ASSERT_TRUE(got) << c.gameType << " " << tc::ids(of(c.group));
            EXPECT_EQ(*got, of(c.expected)) << c.gameType << " " << tc::ids(*got);
        }
    }
}

TEST(TreeRules, MeldStatesAndPoints) {
    const auto buraco = BuracoVariant::of("BURACO");
    const auto fechado = BuracoVariant::of("BURACOFECHADO");
    EXPECT_EQ(TreeRules::meldState(buraco, cards({"c03a", "c04a", "c05a"})), TreeRules::CLEAN_MELD_ENUM);
    EXPECT_EQ(TreeRules::meldState(buraco, cards({"c03a", "c04a", "e02a"})), TreeRules::DIRTY_MELD_ENUM);
    EXPECT_EQ(TreeRules::meldState(buraco, cards({"c03a", "c04a", "c05a", "c02a"})),
              TreeRules::CLEAN_MELD_ENUM);
    EXPECT_EQ(TreeRules::meldState(buraco, cards({"c05a", "c06a", "c07a", "c02a"})),
              TreeRules::DIRTY_MELD_ENUM);
    EXPECT_EQ(TreeRules::meldState(buraco, cards({"c03a", "c04a", "c05a", "c06a", "c07a", "c08a", "c09a"})),
              TreeRules::CLEAN_CANASTRA_ENUM);
    EXPECT_EQ(TreeRules::meldState(buraco, cards({"c03a", "c04a", "c05a", "e02a", "c07a", "c08a", "c09a"})),
              TreeRules::DIRTY_CANASTRA_DIFFSUIT_ENUM);
    EXPECT_EQ(TreeRules::meldState(buraco, cards({"c04a", "c05a", "c06a", "c07a", "c08a", "c09a", "c02a"})),
              TreeRules::DIRTY_CANASTRA_SAMESUIT_ENUM);
    EXPECT_EQ(TreeRules::meldState(fechado, cards({"c08a", "e08a", "o08a", "p08a", "c08b", "e08b", "o08b"})),
              TreeRules::CLEAN_CANASTRA_ENUM);
    EXPECT_EQ(TreeRules::meldState(fechado, cards({"c01a", "e01a", "o01a"})), TreeRules::CLEAN_MELD_ENUM);
    EXPECT_EQ(TreeRules::rawPoints(buraco, cards({"c01a", "x02a", "c07a", "c08a"})), 80);
    EXPECT_EQ(TreeRules::rawPoints(BuracoVariant::of("TRANCA"), cards({"c01a", "x02a", "c07a", "c08a"})), 40);
}

TEST(TreeRules, RunOfThreeNeedsThreeConsecutiveCardsOfOneSuit) {
    EXPECT_FALSE(TreeRules::hasRunOfThree(cards({"c03a", "c04a", "e08a", "e09a"})));
    EXPECT_TRUE(TreeRules::hasRunOfThree(cards({"c01a", "c12a", "c13a"})));
    EXPECT_TRUE(TreeRules::hasRunOfThree(cards({"o05a", "c09a", "o06a", "o07b"})));
    EXPECT_FALSE(TreeRules::hasRunOfThree(cards({"c05a", "o06a", "c07a"})));
}

}  // namespace
}  // namespace zt::test
