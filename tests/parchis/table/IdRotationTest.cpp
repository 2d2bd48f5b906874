/*
 * Checks the renumbering that lets each user see their own seat as player 1, whichever seat the
 * server gave them. A step from 0 to 3 says how far the ids are turned; toScreen takes tiles and
 * pieces alike, while the way back is split into tileToServer and pieceToServer. Worked pairs fix
 * the direction of the turn, and round trips show that no id is lost. The last test covers the
 * lettered final rows, the colours and the step itself.
 */
#include <gtest/gtest.h>

#include "parchis/ParchisIdRotation.h"

namespace zt::test {
namespace {

TEST(ParchisIdRotationTest, WorkedValuesFromServerToScreen) {
    struct Case {
        bool parchis;
        int step;
        std::string server, screen;
    };
    // Ring tiles turn by a quarter of the ring per step, upwards in Parchís (56 + 17 - 68 = 5) and
    // downwards in Ludo (2 - 13 + 52 = 41). Numbered Parchís final rows turn by 8 within 69 to
    // 100, so 93 becomes 69. A lettered id turns its door and keeps its letter, and a piece
    // changes player but keeps its own number: P13 becomes P43.
    for (const Case& c :
         std::vector<Case>{{true, 1, "5", "22"},    {true, 1, "56", "5"},     {true, 1, "39", "56"},
                           {true, 1, "22", "39"},   {true, 1, "68a", "17a"},  {true, 1, "51a", "68a"},
                           {true, 1, "34h", "51h"}, {true, 1, "17c", "34c"},  {true, 1, "93", "69"},
                           {true, 1, "100", "76"},  {true, 1, "85", "93"},    {true, 2, "5", "39"},
                           {true, 2, "39", "5"},    {true, 2, "34h", "68h"},  {true, 2, "69", "85"},
                           {true, 2, "100", "84"},  {true, 3, "5", "56"},     {true, 3, "17c", "68c"},
                           {true, 3, "69", "93"},   {true, 3, "100", "92"},   {false, 1, "2", "41"},
                           {false, 1, "15", "2"},   {false, 1, "52a", "39a"}, {false, 1, "13a", "52a"},
                           {false, 1, "52", "39"},  {false, 2, "26f", "52f"}, {false, 2, "39c", "13c"},
                           {false, 2, "13", "39"},  {false, 3, "39c", "52c"}, {false, 3, "26", "39"},
                           {true, 1, "P2", "P1"},   {true, 1, "P13", "P43"},  {true, 0, "68c", "68c"},
                           {false, 0, "76", "76"},  {true, 0, "0", "0"}}) {
        const ParchisIdRotation r(c.parchis, c.step);
        SCOPED_TRACE(c.server + " k=" + std::to_string(c.step));
        EXPECT_EQ(r.toScreen(c.server), c.screen);
    }
}

TEST(ParchisIdRotationTest, EveryIdGoesToTheServerAndBack) {
    for (bool parchis : {true, false})
        for (int k = 0; k < 4; ++k) {
            const ParchisIdRotation r(parchis, k);
            const int last = parchis ? 100 : 76;
            for (int t = 1; t <= last; ++t) {
                const std::string id = std::to_string(t);
                // Both orders are checked, so no two tiles can share an id on either side.
                EXPECT_EQ(r.toScreen(r.tileToServer(id)), id) << parchis << " k=" << k << " tile " << t;
                EXPECT_EQ(r.tileToServer(r.toScreen(id)), id) << parchis << " k=" << k << " tile " << t;
            }
            for (const char* door : {"68", "51", "34", "17"})
                for (char letter = 'a'; letter <= 'f'; ++letter) {
                    // These four doors are those of the Parchís ring, so Ludo skips their letters.
                    if (!parchis) break;
                    const std::string id = std::string(door) + letter;
                    EXPECT_EQ(r.toScreen(r.tileToServer(id)), id);
                }
            for (int p = 1; p <= 4; ++p)
                for (int n = 1; n <= 4; ++n) {
                    const std::string id = "P" + std::to_string(p) + std::to_string(n);
                    EXPECT_EQ(r.toScreen(r.pieceToServer(id)), id);
                }
        }
}

TEST(ParchisIdRotationTest, LudoFinalRowsTurnWithTheirRowsNotAsRingTiles) {
    // The user is P2: the server's P2 row 53..58 is the user's own row on the screen, 71..76, and
    // the server's P1 row 71..76 belongs to the screen's player 4, 65..70.
    const ParchisIdRotation r(false, 1);
    // Turned as a ring tile, 53 would become 40. Rows move by 6 and wrap over the 24 tiles from 53
    // to 76 instead: 53 - 6 + 24 = 71, while 64 - 6 = 58 needs no wrap.
    EXPECT_EQ(r.toScreen("53"), "71");
    EXPECT_EQ(r.toScreen("58"), "76");
    EXPECT_EQ(r.toScreen("71"), "65");
    EXPECT_EQ(r.toScreen("64"), "58");
    EXPECT_EQ(r.tileToServer("73"), "55");
}

TEST(ParchisIdRotationTest, FinalRowsInLetterFormAndColours) {
    const ParchisIdRotation p(true, 0), l(false, 0);
    // The door gives the first tile of the row and the letter the distance from it: 68 starts at
    // 93, and c adds 2.
    EXPECT_EQ(p.convertFinalTileId("68c"), "95");
    EXPECT_EQ(p.convertFinalTileId("17h"), "76");
    EXPECT_EQ(p.convertFinalTileId("100"), "100");
    // A door and letter that no row has still give a tile, 69.
    EXPECT_EQ(p.convertFinalTileId("99z"), "69");
    EXPECT_EQ(l.convertFinalTileId("52f"), "76");
    EXPECT_EQ(l.convertFinalTileId("13a"), "53");
    // The reverse, for the user's own row only; a ring tile such as 66 comes back unchanged.
    EXPECT_EQ(p.ownFinalRowLettered(94), "68b");
    EXPECT_EQ(p.ownFinalRowLettered(66), "66");
    EXPECT_EQ(l.ownFinalRowLettered(76), "52f");
    EXPECT_EQ(ParchisIdRotation::colours(true, 2),
              (std::vector<std::string>{"green", "blue", "red", "yellow"}));
    EXPECT_EQ(ParchisIdRotation::colours(false, 3),
              (std::vector<std::string>{"red", "yellow", "green", "blue"}));
    // The step is the player's number less one; an id that names no player gives 0, which turns
    // nothing.
    EXPECT_EQ(ParchisIdRotation::stepOfPlayer("P3"), 2);
    EXPECT_EQ(ParchisIdRotation::stepOfPlayer("X9"), 0);
}

}  // namespace
}  // namespace zt::test
