/*
 * Checks the domino rules helpers on small hand-written cases, then a player's hand built on them.
 * Tiles are two-digit strings with the lower number first, and a line is a list of them from left
 * to right. The cases cover the open ends, fitting, the tile set, shuffling, the scripted deals
 * and team points. Random helpers are checked through the generator's seed, which shows how many
 * values they drew.
 */
#include <gtest/gtest.h>

#include "DominoTestNames.h"

#include "domino/system/DominoPlayer.h"
#include "domino/system/DominoSystem.h"
#include "domino/system/DominoUtils.h"
#include "utils/Random.h"

using namespace zt;
using namespace zt::test;

TEST(DominoUtilsTest, FreeNumbersAtBothEnds) {
    struct Case {
        Tiles line;
        std::string left, right;
    };
    // A tile keeps its lower number first even when it lies turned, so an end is found from the
    // neighbour: in 33, 23 the 3 is joined and the right end is 2. A lone tile offers its two
    // numbers as they stand.
    const Case cases[] = {
        {{"35"}, "3", "5"},       {{"44"}, "4", "4"},       {{"01", "13", "35"}, "0", "5"},
        {{"23", "33"}, "2", "3"}, {{"33", "23"}, "3", "2"}, {{"66", "56", "55", "25"}, "6", "2"},
        {{"12", "34"}, "", ""},  // no referee builds this line
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DominoUtils::getFreeNumberOfSide(L, c.line), c.left) << testing::PrintToString(c.line);
        EXPECT_EQ(DominoUtils::getFreeNumberOfSide(R, c.line), c.right) << testing::PrintToString(c.line);
    }
    EXPECT_EQ(DominoUtils::getFreeNumberOfSide(L, {}), "");
}

TEST(DominoUtilsTest, ConnectionTestOnBothEnds) {
    struct Case {
        std::string tile;
        Tiles line;
        bool left, right;
    };
    const Tiles chain{"01", "13", "35"};
    // The chain is open at 0 and 5, so 05 fits both ends while 12 fits neither. An empty line
    // takes a tile at either end, but an empty tile fits nowhere, and neither does a tile beside a
    // line whose own tiles don't join.
    const Case cases[] = {
        {"56", chain, false, true},  {"04", chain, true, false},         {"05", chain, true, true},
        {"12", chain, false, false}, {"00", chain, true, false},         {"55", chain, false, true},
        {"26", {}, true, true},      {"34", {"33"}, true, true},         {"24", {"23", "33"}, true, false},
        {"", chain, false, false},   {"16", {"12", "34"}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DominoUtils::canPieceConnectOnSide(c.tile, L, c.line), c.left) << c.tile;
        EXPECT_EQ(DominoUtils::canPieceConnectOnSide(c.tile, R, c.line), c.right) << c.tile;
    }
}

TEST(DominoUtilsTest, TilesDoublesPointsAndTheSet) {
    const auto all = DominoUtils::createAllPieces();
    ASSERT_EQ(all.size(), 28u);
    EXPECT_EQ(all.front(), "00");
    // The tiles from 00 to 06 fill the first seven places, so 11 comes at index 7.
    EXPECT_EQ(all[7], "11");
    EXPECT_EQ(all.back(), "66");
    int doubles = 0;
    int sum = 0;
    for (const auto& t : all) {
        EXPECT_TRUE(DominoUtils::isValidPiece(t)) << t;
        doubles += DominoUtils::isDouble(t) ? 1 : 0;
        sum += DominoUtils::getPointsOfPiece(t);
    }
    EXPECT_EQ(doubles, 7);
    // Each number from 0 to 6 appears eight times in the set, its double counting twice, so the
    // sum is 8 * 21 = 168.
    EXPECT_EQ(sum, 168);
    EXPECT_EQ(DominoUtils::normalized("53"), "35");
    EXPECT_EQ(DominoUtils::normalized("35"), "35");
    // A rejected tile comes back as the empty string, whether it has the wrong length, a character
    // that is no digit or a number above 6.
    for (const char* bad : {"", "7", "57", "x1", "123"}) EXPECT_EQ(DominoUtils::normalized(bad), "") << bad;
}

TEST(DominoUtilsTest, ShuffleDrawsOneValueLessThanTheTilesAndKeepsEveryTile) {
    Random a(77);
    auto tiles = DominoUtils::createAllPieces();
    DominoUtils::randomizePieces(tiles, a);
    Random b(77);
    for (int i = 0; i < 27; ++i) b.getNext();
    // Equal seeds mean that shuffling 28 tiles took exactly 27 draws. An extra draw would shift
    // all later random choices of a seeded game.
    EXPECT_EQ(a.getSeed(), b.getSeed());
    auto sorted = tiles;
    std::sort(sorted.begin(), sorted.end());
    // The full set is created in ascending order, so sorting the shuffled tiles must give it back
    // if none was lost or doubled.
    EXPECT_EQ(sorted, DominoUtils::createAllPieces());
    EXPECT_NE(tiles, DominoUtils::createAllPieces());

    Random c(5);
    std::vector<std::string> one{"12"}, none;
    DominoUtils::randomizePieces(one, c);
    DominoUtils::randomizePieces(none, c);
    // With one tile or none there is nothing to swap, so no value is drawn and the seed stays as
    // it was.
    EXPECT_EQ(c.getSeed(), 5u);
}

TEST(DominoUtilsTest, ADrawOfExactlyOneStaysAnIndexOfTheList) {
    // This seed's first draw is exactly 1.0: the index must stay below the list's length.
    Random probe(253081614);
    ASSERT_EQ(probe.getNext(), 1.0);
    Random r(253081614);
    const std::vector<std::string> tiles{"00", "01", "02"};
    // Scaled by the length of three, a draw of 1.0 would give index 3, one past the end. The last
    // tile, at index 2, is expected instead.
    EXPECT_EQ(DominoUtils::getRandomPiece(tiles, r), std::optional<std::string>("02"));
    Random s(253081614);
    auto shuffled = tiles;
    DominoUtils::randomizePieces(shuffled, s);
    auto sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, tiles);
    // An empty list still draws one value and yields no tile.
    Random e(9);
    EXPECT_FALSE(DominoUtils::getRandomPiece({}, e).has_value());
    EXPECT_NE(e.getSeed(), 9u);
}

TEST(DominoUtilsTest, RelocationReversesTheTiles) {
    std::vector<std::string> from{"12", "34"}, to;
    DominoUtils::relocatePieces(from, to);
    EXPECT_TRUE(from.empty());
    // The last tile moves first, so the order turns round and the source ends up empty.
    EXPECT_EQ(to, (std::vector<std::string>{"34", "12"}));
}

TEST(DominoUtilsTest, TheTutorialDealsGiveTheScriptedHands) {
    struct Case {
        std::string type;
        std::vector<Tiles> hands;  // in turn order, then the boneyard in the order taken
        size_t handSize;
    };
    // Each variant's lists add up to the full 28 tiles: four hands of 7, four of 5 with 8 left
    // over, or two of 7 with 14 left over.
    const Case cases[] = {
        {"DOMINO",
         {{"66", "56", "55", "33", "26", "36", "15"},
          {"22", "03", "23", "11", "00", "01", "02"},
          {"04", "24", "16", "46", "13", "06", "44"},
          {"45", "35", "34", "14", "25", "05", "12"}},
         7},
        {"DOMINODRAW",
         {{"66", "25", "36", "14", "06"},
          {"11", "26", "24", "16", "05"},
          {"13", "46", "35", "55", "33"},
          {"34", "12", "22", "23", "45"},
          {"03", "56", "00", "44", "01", "02", "04", "15"}},
         5},
        {"DOMINOMANO",
         {{"66", "45", "02", "33", "06", "13", "04"},
          {"12", "03", "15", "25", "26", "01", "14"},
          {"55", "11", "46", "24", "16", "34", "23", "22", "05", "36", "44", "56", "35", "00"}},
         7},
    };
    for (const auto& c : cases) {
        auto stock = DominoUtils::createTutorialPieces(c.type);
        ASSERT_EQ(stock.size(), 28u);
        for (size_t h = 0; h < c.hands.size(); ++h) {
            Tiles got;
            for (size_t i = 0; i < c.hands[h].size(); ++i) {
                // Tiles are dealt from the back of the stock, so a script's first hand sits at the
                // end of the list, in reverse.
                got.push_back(stock.back());
                stock.pop_back();
            }
            EXPECT_EQ(got, c.hands[h]) << c.type << " hand " << h;
        }
    }
    // An unknown game type gets the DOMINOMANO deal rather than an empty stock.
    EXPECT_EQ(DominoUtils::createTutorialPieces("anything"), DominoUtils::createTutorialPieces("DOMINOMANO"));
}

TEST(DominoPlayerTest, HandsDoublesMissingNumbersAndTeamPoints) {
    DominoSystem system;
    auto p = std::make_shared<DominoPlayer>();
    p->initialize(&system, "SOUTH", 1, "tester", "av");
    // "-1" stands for no double, which keeps it apart from "00", a real double and the lowest one.
    EXPECT_EQ(p->getBiggestDouble(), "-1");
    for (const char* t : {"12", "35"}) p->addPiece(t);
    EXPECT_EQ(p->getBiggestDouble(), "-1");
    EXPECT_FALSE(p->hasDouble());
    p->addPiece("00");
    EXPECT_EQ(p->getBiggestDouble(), "00");
    p->hand = {"11", "44", "22"};
    EXPECT_EQ(p->getBiggestDouble(), "44");
    p->selectedPiece = "44";
    EXPECT_TRUE(p->didSelectBiggestDouble());
    // The hand 11, 44, 22 counts 2 + 8 + 4 = 14.
    EXPECT_EQ(p->getPoints(), 14);
    EXPECT_TRUE(p->hasPieceToPlay());  // an empty line takes every tile
    system.tablePieces = {"35"};
    EXPECT_FALSE(p->hasPieceToPlay());
    // Removing a tile that isn't in the hand reports false and leaves the hand alone.
    EXPECT_FALSE(p->removePiece("66"));
    EXPECT_TRUE(p->removePiece("44"));
    EXPECT_EQ(p->hand, (Tiles{"11", "22"}));
    p->addMissingNumber("3");
    p->addMissingNumber("3");
    p->addMissingNumber("5");
    // A number noted twice is kept once, in the order first seen.
    EXPECT_EQ(p->missingNumbers, (Tiles{"3", "5"}));

    auto partner = std::make_shared<DominoPlayer>();
    partner->initialize(&system, "NORTH", 1, "n", "av");
    auto other = std::make_shared<DominoPlayer>();
    other->initialize(&system, "EAST", 2, "e", "av");
    other->hand = {"66"};
    const std::vector<DominoPlayerPtr> seats{p, other, partner};
    // Team 1 holds 11 and 22 after the 44 was removed, so 2 + 4 = 6, and the partner's empty hand
    // adds nothing. The seats may be listed in any order, as the team number alone picks who
    // counts.
    EXPECT_EQ(DominoUtils::calculatePointsOfTeam(1, seats), 6);
    EXPECT_EQ(DominoUtils::calculatePointsOfTeam(2, seats), 12);
    other->hand.clear();
    EXPECT_EQ(DominoUtils::calculatePointsOfTeam(2, seats), 0);
}
