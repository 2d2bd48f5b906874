// The Trilha board's tables: the point numbering and its lines, the search indexes, and the bot's
// neighbour and line tables, which must say what the controller's lines say.
#include <gtest/gtest.h>

#include <set>

#include "trilha/system/TrilhaBoard.h"
#include "trilha/system/bot/TrilhaPlayTreeNode.h"

namespace {

using zt::TrilhaBoard;
using zt::TrilhaPlayTreeNode;

TEST(TrilhaBoard, SearchIndexesAndPointsAreInverse) {
    for (int p = 1; p <= 24; ++p)
        EXPECT_EQ(TrilhaBoard::translation()[size_t(TrilhaBoard::charPos()[size_t(p - 1)])], p);
    EXPECT_EQ(TrilhaBoard::charPos()[0], 1);    // point 1, the outer top-left corner
    EXPECT_EQ(TrilhaBoard::charPos()[6], 0);    // point 7, the outer left midpoint
    EXPECT_EQ(TrilhaBoard::charPos()[23], 20);  // point 24, the inner right midpoint
}

TEST(TrilhaBoard, EveryPointIsOnOneLineEachWayWithTwoToFourNeighbours) {
    std::set<std::pair<int, int>> pairs;
    for (int p = 1; p <= 24; ++p) {
        int lines = 0;
        for (const auto* table : {&TrilhaBoard::horizontalNodes(), &TrilhaBoard::verticalNodes()}) {
            int on = 0;
            for (const auto& line : *table) on += std::count(line.begin(), line.end(), p);
            EXPECT_EQ(on, 1) << p;
            lines += on;
        }
        EXPECT_EQ(lines, 2);
        const auto n = TrilhaBoard::neighbours(p);
        const bool corner = (p - 1) % 8 < 4;
        const bool middleRing = p >= 9 && p <= 16;
        EXPECT_EQ(n.size(), corner ? 2u : middleRing ? 4u : 3u) << p;
        for (int q : n) pairs.insert({std::min(p, q), std::max(p, q)});
    }
    EXPECT_EQ(pairs.size(), 32u);
    // A middle point: the following end first, then the preceding one; horizontal before vertical.
    EXPECT_EQ(TrilhaBoard::neighbours(5), (std::vector<int>{4, 1, 13}));
    EXPECT_EQ(TrilhaBoard::neighbours(1), (std::vector<int>{5, 7}));
}

TEST(TrilhaBoard, TheBotsTablesDescribeTheSameLines) {
    const auto& t = TrilhaBoard::translation();
    for (int i = 0; i < 24; ++i) {
        std::set<int> theirs, ours;
        for (int d : TrilhaPlayTreeNode::connections()[size_t(i)]) theirs.insert(t[size_t(d)]);
        for (int n : TrilhaBoard::neighbours(t[size_t(i)])) ours.insert(n);
        EXPECT_EQ(theirs, ours) << "index " << i;
        for (const auto& pair : TrilhaPlayTreeNode::mills()[size_t(i)]) {
            std::set<int> line = {t[size_t(i)], t[size_t(pair[0])], t[size_t(pair[1])]};
            bool found = false;
            for (const auto* table : {&TrilhaBoard::horizontalNodes(), &TrilhaBoard::verticalNodes()})
                for (const auto& l : *table) found = found || std::set<int>(l.begin(), l.end()) == line;
            EXPECT_TRUE(found) << "index " << i;
        }
    }
}

}  // namespace
