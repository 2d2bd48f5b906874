/*
 * Checks which move the bot picks in hand-made positions and how many random draws it spends on
 * the choice. A parameterized test builds each position through the fixture, gives
 * ParchisBot::choose a scripted random source, and compares piece, tile and draw count. Two
 * further tests start from a roll and follow the bot's steps, once through the fixture's timers
 * and once through a queue set on the referee.
 */
#include <gtest/gtest.h>

#include <deque>

#include "ParchisRefereeFixture.h"
#include "parchis/system/ParchisBot.h"

namespace zt::test {
namespace {

/// A position for the bot of one level, with its draws scripted: the move it makes and how many
/// draws it took.
struct BotCase {
    const char* name;
    const char* game;
    int level;
    std::vector<std::pair<std::string, int>> pieces;
    int value;
    // Answers handed out in order. Once they run out the source returns 0, so an empty script can
    // still go with a draw: the level 1 case with P12 and P23 on tile 5 uses one unscripted 0 and
    // moves P12 from 5 to 10.
    std::deque<int> draws;
    std::string piece;
    int tile;
    // Tells apart choices that end in the same move. With {1, 1, 0} at level 2 the capture is
    // passed over, then the safe tile, and the last 0 picks P11, which lands on 33 all the same; a
    // single 0 takes that capture directly with one draw.
    int drawsUsed;
};

void PrintTo(const BotCase& c, std::ostream* os) {
    *os << c.name;
}

// The level 3 cases fix an order: an exit before a capture, a capture before a safe tile, an
// exposed piece before a safe one. With value 2, P11 on 13 goes before P12 because 29 is safe;
// with P11 on 12 both stand safe, and P12 wins by reaching 31 rather than 14.
const std::vector<BotCase>& botCases() {
    // Parchís: 12, 17, 29, 34 are safe; 33 and 15 are not.
    static const std::vector<BotCase> cases = {
        {"level 3 brings a piece out before capturing",
         "PARCHIS",
         3,
         {{"P12", 30}, {"P21", 35}},
         5,
         {},
         "P11",
         5,
         0},
        {"level 2 brings a piece out with one draw",
         "PARCHIS",
         2,
         {{"P12", 30}, {"P21", 35}},
         5,
         {1},
         "P11",
         5,
         1},
        {"level 1 brings a piece out without a draw",
         "PARCHIS",
         1,
         {{"P12", 30}, {"P21", 35}},
         5,
         {},
         "P11",
         5,
         0},
        {"ludo levels bring a piece out on a six", "LUDO", 3, {{"P12", 7}, {"P21", 13}}, 6, {}, "P11", 2, 0},
        {"level 3 captures before reaching a safe tile",
         "PARCHIS",
         3,
         {{"P11", 30}, {"P21", 33}, {"P12", 9}},
         3,
         {},
         "P11",
         33,
         0},
        {"level 3 takes the capture furthest along",
         "PARCHIS",
         3,
         {{"P11", 10}, {"P21", 13}, {"P12", 40}, {"P31", 43}},
         3,
         {},
         "P12",
         43,
         0},
        {"a lone piece on a safe tile is no capture",
         "PARCHIS",
         3,
         {{"P11", 31}, {"P21", 34}, {"P12", 9}},
         3,
         {},
         "P11",
         34,
         0},
        {"level 3 moves an exposed piece before a safe one",
         "PARCHIS",
         3,
         {{"P11", 13}, {"P12", 29}},
         2,
         {},
         "P11",
         15,
         0},
        {"level 3 moves the safe piece that gets furthest",
         "PARCHIS",
         3,
         {{"P11", 12}, {"P12", 29}},
         2,
         {},
         "P12",
         31,
         0},
        {"level 1 moves a random piece with one draw",
         "PARCHIS",
         1,
         {{"P11", 30}, {"P21", 33}, {"P12", 9}},
         3,
         {1},
         "P12",
         12,
         1},
        {"level 2 captures on a draw of 0",
         "PARCHIS",
         2,
         {{"P11", 30}, {"P21", 33}, {"P12", 9}},
         3,
         {0},
         "P11",
         33,
         1},
        {"level 2 passes the capture on 1 and takes the safe tile on 0",
         "PARCHIS",
         2,
         {{"P11", 30}, {"P21", 33}, {"P12", 9}},
         3,
         {1, 0},
         "P12",
         12,
         2},
        {"level 2 falls back to a random piece",
         "PARCHIS",
         2,
         {{"P11", 30}, {"P21", 33}, {"P12", 9}},
         3,
         {1, 1, 0},
         "P11",
         33,
         3},
        {"level 2 drops the plain choice on 1",
         "PARCHIS",
         2,
         {{"P11", 12}, {"P12", 29}},
         2,
         {1, 0},
         "P11",
         14,
         2},
        {"level 2 keeps the plain choice on 0",
         "PARCHIS",
         2,
         {{"P11", 12}, {"P12", 29}},
         2,
         {0},
         "P12",
         31,
         1},
        {"no bot moves onto its own full start tile",
         "PARCHIS",
         3,
         {{"P12", 5}, {"P13", 5}, {"P14", 30}},
         5,
         {},
         "P14",
         35,
         0},
        {"a bot never comes out onto its full start tile, even to capture",
         "PARCHIS",
         1,
         {{"P12", 5}, {"P23", 5}, {"P14", 30}},
         5,
         {},
         "P12",
         10,
         1},
        {"ludo level 3 captures", "LUDO", 3, {{"P11", 7}, {"P21", 9}, {"P12", 20}}, 2, {}, "P11", 9, 0},
    };
    return cases;
}

class ParchisBotTest : public ::testing::TestWithParam<BotCase> {};

TEST_P(ParchisBotTest, ChoosesItsMove) {
    const BotCase& c = GetParam();
    ParchisRefereeFixture f(c.game);
    f.start(c.level);
    // Has to come after start and before put: it wipes what start left on the board, so the
    // position holds just the listed pieces and the rest are at home.
    f.emptyBoard();
    for (const auto& [id, t] : c.pieces) f.put(id, t);
    f.toMove(0, c.value);
    std::deque<int> draws = c.draws;
    int used = 0;
    const auto move = ParchisBot::choose(*f.referee, c.level, [&](int n) {
        ++used;
        if (draws.empty()) return 0;
        const int d = draws.front();
        draws.pop_front();
        // The cap keeps a scripted answer within 0 to n - 1, so a 1 becomes 0 when there is one
        // option.
        return std::min(d, n - 1);
    });
    ASSERT_TRUE(move);
    EXPECT_EQ(move->pieceId, c.piece);
    EXPECT_EQ(move->tile, c.tile);
    EXPECT_EQ(used, c.drawsUsed);
}

INSTANTIATE_TEST_SUITE_P(ThreeLevels, ParchisBotTest, ::testing::ValuesIn(botCases()),
                         [](const ::testing::TestParamInfo<BotCase>& info) {
                             std::string n = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs distinct names, so two cases must differ in more than
                             // punctuation.
                             for (auto& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(ParchisBotStepTest, BotStepsRollAndMoveForTheBotSeatsOnly) {
    ParchisRefereeFixture f("LUDO");
    f.start(3);
    f.toRoll(1);
    f.referee->roll();  // may be no move at all: then the turn passes on
    // 50 is a ceiling: runAll stops as soon as no timer is left, and the zero pending below shows
    // that the chain ended by itself.
    f.runAll(50);
    // The bots have played until the user's turn, where nothing happens by itself.
    EXPECT_EQ(f.referee->currentPlayerIndex, 0);
    EXPECT_TRUE(f.referee->mustRoll);
    EXPECT_EQ(f.timers->pending(), 0u);
    f.expectSixteenPieces();
}

TEST(ParchisBotStepTest, BotStepsGoThroughTheTablesQueue) {
    ParchisRefereeFixture f("PARCHIS");
    std::vector<std::function<void()>> queued;
    // The steps are stored and never run, so the test sees just where the bot's step goes after
    // the roll: into this vector and not onto a timer.
    f.referee->setStepQueue([&](std::function<void()> step) { queued.push_back(std::move(step)); });
    f.start(1);
    f.toRoll(2);
    f.referee->roll();
    EXPECT_EQ(f.timers->pending(), 0u);
    ASSERT_FALSE(queued.empty());
}

}  // namespace
}  // namespace zt::test
