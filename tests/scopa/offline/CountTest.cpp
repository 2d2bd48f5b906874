// The count of a hand, by hand-worked piles.

#include <gtest/gtest.h>

#include "ScopaFixture.h"
#include "scopa/system/ScopaCount.h"
#include "system/SeatedCards.h"

namespace zt::test {
namespace {

std::vector<std::string> suitCards(const std::string& suit, const std::vector<int>& values) {
    std::vector<std::string> out;
    for (int v : values) out.push_back(ScopaCards::codeOf(suit, v));
    return out;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct CountCase {
    const char* name;
    std::vector<std::string> pile1;
    std::vector<std::string> pile2;
    int scopas1;
    int scopas2;
    // SCOPAS, MORE_CARDS, SETTEBELLO, PRIMIERA, DIAMONDS, TOTAL
    std::vector<int> t1;
    std::vector<int> t2;
};

// The order matches the columns of t1 and t2, so the index of a failed comparison tells which
// category is wrong.
std::vector<int> row(const ScopaCount::Points& p) {
    return {p.at("SCOPAS"),   p.at("MORE_CARDS"), p.at("SETTEBELLO"),
            p.at("PRIMIERA"), p.at("DIAMONDS"),   p.at("TOTAL")};
}

TEST(ScopaCount, CountsTheHandWorkedPiles) {
    // Together these are the ten values of a suit, five in each half. Values jump from 7 to 11, so
    // 11, 12 and 13 carry the weights 8, 9 and 10.
    const std::vector<int> low = {1, 2, 3, 4, 5};
    const std::vector<int> high = {6, 7, 11, 12, 13};
    // The primiera adds the best card of each suit. In the first case both sides reach 15 + 21 +
    // 15 + 21 = 72, and a draw scores for nobody. In the second, three sevens give 63 against 21 +
    // 10 + 10 + 10 = 51, although one suit is absent. In the third, two diamonds count only as
    // their ace, 16, against 13 + 21 = 34.
    const std::vector<CountCase> cases = {
        {"20 and 20 cards, 5 and 5 diamonds, equal primiera: only the settebello scores",
         joined({suitCards("o", low), suitCards("e", high), suitCards("c", low), suitCards("p", high)}),
         joined({suitCards("o", high), suitCards("e", low), suitCards("c", high), suitCards("p", low)}),
         0,
         0,
         {0, 0, 0, 0, 0, 0},
         {0, 0, 1, 0, 0, 1}},
        {"a team without one suit still wins the primiera",
         {"o07a07", "e07a07", "c07a07"},
         {"p07a07", "o13a10", "e13a10", "c13a10"},
         2,
         0,
         {2, 0, 1, 1, 0, 4},
         {0, 1, 0, 0, 0, 1}},
        {"more diamonds against settebello and primiera",
         {"o01a01", "o02a02"},
         {"o03a03", "e07a07"},
         0,
         1,
         {0, 0, 0, 0, 1, 1},
         {1, 0, 1, 1, 0, 3}},
        {"the whole deck to one team",
         SeatedCards::codes(ScopaCards::newDeck()),
         {},
         3,
         0,
         {3, 1, 1, 1, 1, 7},
         {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [p1, p2] =
            ScopaCount::count(scopaCards(c.pile1), scopaCards(c.pile2), c.scopas1, c.scopas2);
        EXPECT_EQ(row(p1), c.t1);
        EXPECT_EQ(row(p2), c.t2);
    }
}

TEST(ScopaCount, PrimieraTableByWeight) {
    // Index 0 holds weight 1, hence the w - 1 below: weight 7 reads expected[6], which is 21,
    // above the 10 of the three highest weights.
    const std::vector<int> expected = {16, 12, 13, 14, 15, 18, 21, 10, 10, 10};
    for (int w = 1; w <= 10; ++w) EXPECT_EQ(ScopaCards::primieraOf(w), expected[w - 1]) << "weight " << w;
}

}  // namespace
}  // namespace zt::test
