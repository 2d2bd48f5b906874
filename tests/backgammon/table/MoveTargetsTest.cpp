#include <gtest/gtest.h>

#include "backgammon/BackgammonMoveTargets.h"

namespace zt::test {

namespace {

using Targets = BackgammonMoveTargets;
using Steps = std::vector<std::pair<int, int>>;
using Texts = std::vector<std::string>;

/// A board of the user moving downward: (column, count) of the user's and of the opponent's.
Targets::Board board(std::vector<std::pair<int, int>> mine, std::vector<std::pair<int, int>> theirs = {}) {
    Targets::Board b{};
    for (const auto& [column, count] : mine) b[static_cast<size_t>(column)] = {count, true};
    for (const auto& [column, count] : theirs) b[static_cast<size_t>(column)] = {count, false};
    return b;
}

Targets::Dice roll(int a, int b) {
    Targets::Dice d;
    d.rolled1 = a;
    d.rolled2 = b;
    return d;
}

/// A double with two of its four steps used.
Targets::Dice twoStepsLeft(int die) {
    auto d = roll(die, die);
    d.halfUsed1 = d.used1 = true;
    return d;
}

Texts labels(const std::vector<Targets::Target>& targets) {
    Texts out;
    for (const auto& t : targets) out.push_back(t.label);
    return out;
}

TEST(BackgammonMoveTargets, TheEntriesOfTheDiceLeft) {
    struct Case {
        Targets::Dice dice;
        std::vector<int> entries;
    } cases[] = {
        {roll(5, 3), {3, 5, 8}},
        {[] {
             auto d = roll(5, 3);
             d.used1 = true;
             return d;
         }(),
         {3}},
        {[] {
             auto d = roll(5, 3);
             d.used2 = true;
             return d;
         }(),
         {5}},
        {roll(4, 4), {4, 8, 12, 16}},
        {[] {
             auto d = roll(4, 4);
             d.halfUsed1 = d.used1 = true;
             return d;
         }(),
         {4, 8}},
    };
    for (const auto& c : cases) EXPECT_EQ(Targets(board({{13, 5}}), c.dice, true).unusedDice(), c.entries);
}

TEST(BackgammonMoveTargets, AFreshDoubleShowsItsStepsAndABlockedStepBlocksTheLongerOnes) {
    const Targets open(board({{13, 5}}), roll(4, 4), true);
    const auto fresh = open.targets(13);
    EXPECT_EQ(labels(fresh), (Texts{"4", "4x2", "4x3", "4x4"}));
    // 16 would leave the board: a double bears off with its first step only.
    EXPECT_EQ(Targets::resultList(fresh), (Texts{"hig", "hig", "hig", "inv"}));
    const Targets blocked(board({{13, 5}}, {{5, 2}}), roll(4, 4), true);
    const auto t = blocked.targets(13);
    EXPECT_EQ(Targets::resultList(t), (Texts{"hig", "inv", "inv", "inv"}));
    // Within a double even the blocked point's marker is set up without a tap handler.
    EXPECT_FALSE(t[1].hasTile);
    EXPECT_FALSE(t[2].hasTile);
    EXPECT_EQ(open.stepsForEntry(fresh, 13, 3), (Steps{{13, 9}, {9, 5}, {5, 1}}));
    EXPECT_EQ(open.stepsForPoint(fresh, 13, 5), (Steps{{13, 9}, {9, 5}}));
    EXPECT_EQ(open.waitingMovements(3), 3);
}

TEST(BackgammonMoveTargets, TheSumOfAPlainThrowGoesThroughTheOpenSingleDie) {
    const Targets open(board({{13, 5}}), roll(5, 3), true);
    auto t = open.targets(13);
    EXPECT_EQ(labels(t), (Texts{"3", "5", "3+5"}));
    EXPECT_EQ(open.stepsForEntry(t, 13, 3), (Steps{{13, 10}, {10, 5}}));
    EXPECT_EQ(open.stepsForPoint(t, 13, 5), (Steps{{13, 10}, {10, 5}}));
    EXPECT_EQ(open.waitingMovements(3), 2);
    const Targets oneBlocked(board({{13, 5}}, {{10, 2}}), roll(5, 3), true);
    t = oneBlocked.targets(13);
    EXPECT_EQ(Targets::resultList(t), (Texts{"inv", "hig", "hig"}));
    EXPECT_TRUE(t[0].hasTile);  // a blocked point answers a tap with the message
    EXPECT_EQ(oneBlocked.stepsForEntry(t, 13, 3), (Steps{{13, 8}, {8, 5}}));
    const Targets bothBlocked(board({{13, 5}}, {{10, 2}, {8, 3}}), roll(5, 3), true);
    EXPECT_EQ(Targets::resultList(bothBlocked.targets(13)), (Texts{"inv", "inv", "inv"}));
}

TEST(BackgammonMoveTargets, CapturesClassWordsAndTheBarRule) {
    const Targets t(board({{13, 4}, {10, 1}, {25, 1}}, {{8, 1}}), roll(5, 3), true);
    const auto fromBar = t.targets(25);
    EXPECT_EQ(Targets::resultList(fromBar), (Texts{"hig", "hig", "hig"}));  // 22, 20, 17
    const auto other = t.targets(13);  // a checker of the user waits on the bar: nothing else moves
    EXPECT_EQ(Targets::resultList(other), (Texts{"protect", "inv", "inv", "inv"}));
    const Targets noBar(board({{13, 4}, {10, 2}}, {{8, 1}}), roll(5, 3), true);
    EXPECT_EQ(Targets::resultList(noBar.targets(13)), (Texts{"safe", "hig", "cap", "hig"}));
    EXPECT_EQ(noBar.targets(13)[1].slot, 0);  // a capture stands at the bottom slot
}

TEST(BackgammonMoveTargets, BearingOffWithTheExactAndAHigherDie) {
    const Targets t(board({{3, 1}, {2, 1}}), roll(1, 6), true, 13);
    EXPECT_TRUE(t.canBearOff());
    const auto from3 = t.targets(3);  // 1: 3>2; 6: off beyond the edge; 7: the sum may not bear off
    EXPECT_EQ(Targets::resultList(from3), (Texts{"protect", "hig", "hig", "inv"}));
    EXPECT_TRUE(from3[1].shown);
    EXPECT_FALSE(from3[2].shown);  // the sum beyond the edge has no marker
    EXPECT_EQ(from3[1].slot, 13);
    const auto from2 = t.targets(2);  // a higher die bears off only the rearmost checker
    EXPECT_EQ(Targets::resultList(from2), (Texts{"hig", "inv", "inv"}));
    const Targets exact(board({{3, 1}, {2, 1}}), roll(3, 4), true);
    EXPECT_EQ(Targets::resultList(exact.targets(3)), (Texts{"bear", "hig", "hig", "inv"}));
    // Both dice bear the rearmost checker off: the tray holds the first one's marker only.
    const auto both = exact.targets(3);
    EXPECT_TRUE(both[0].shown);
    EXPECT_FALSE(both[1].shown);
    EXPECT_FALSE(both[2].shown);
    // Without the right to bear off the first entry reaching the tray stands there, refused.
    const Targets notHome(board({{3, 1}, {9, 1}}), roll(3, 4), true);
    EXPECT_FALSE(notHome.canBearOff());
    const auto refused = notHome.targets(3);
    EXPECT_EQ(Targets::resultList(refused), (Texts{"inv", "inv", "inv"}));
    EXPECT_TRUE(refused[0].shown);
    EXPECT_FALSE(refused[1].shown || refused[2].shown);
    // With two of the user's on the bar the combined entry stays hidden, also where it alone
    // reaches the tray.
    const Targets twoOnBar(board({{25, 2}, {6, 1}}), roll(3, 4), true);
    const auto blocked = twoOnBar.targets(6);
    ASSERT_EQ(blocked.size(), 3u);
    EXPECT_FALSE(blocked[2].labelShown);
    EXPECT_FALSE(blocked[2].shown);
}

TEST(BackgammonMoveTargets, TheUserMovingUpwardEntersFromZeroAndBearsOffAbove24) {
    const Targets t(board({{0, 1}, {20, 14}}), roll(2, 6), false);
    EXPECT_EQ(t.userBar(), 0);
    EXPECT_EQ(Targets::resultList(t.targets(0)), (Texts{"hig", "hig", "hig"}));
    EXPECT_EQ(t.targets(0)[2].destination, 8);
    const Targets home(board({{20, 15}}), roll(5, 4), false);
    EXPECT_EQ(Targets::resultList(home.targets(20)), (Texts{"hig", "bear", "hig", "inv"}));
}

TEST(BackgammonMoveTargets, TheSuggestionPrefersTheBarThenBearingOffHitsCoversJoins) {
    struct Case {
        const char* name;
        Targets::Board board;
        Targets::Dice dice;
        std::optional<int> lastMoved;
        std::optional<int> column;
    } cases[] = {
        {"a checker on the bar first", board({{25, 1}, {13, 5}, {6, 5}}, {{3, 1}}), roll(5, 3), 13, 25},
        {"a hit before covering", board({{13, 5}, {8, 1}, {11, 2}}, {{10, 1}}), roll(5, 3), std::nullopt, 13},
        {"covering a lone checker", board({{13, 5}, {8, 1}}), roll(5, 3), std::nullopt, 13},
        {"joining two or more", board({{24, 2}, {13, 5}, {10, 2}}), roll(6, 3), std::nullopt, 13},
        {"bearing off first at home", board({{6, 3}, {3, 2}}), roll(6, 3), std::nullopt, 6},
        {"the column moved last", board({{20, 1}, {9, 1}}), roll(2, 1), 9, 9},
        {"else the farthest back", board({{20, 1}, {9, 1}}), roll(2, 1), std::nullopt, 20},
        {"nothing can move", board({{13, 1}}, {{10, 2}, {8, 2}, {5, 2}}), roll(5, 3), std::nullopt,
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Targets(c.board, c.dice, true).suggestedColumn(c.lastMoved), c.column) << c.name;
}

TEST(BackgammonMoveTargetsDiceRule, EveryLegalSingleDieMoveIsOffered) {
    struct Case {
        const char* name;
        Targets::Board board;
        Targets::Dice dice;
        bool downward;
        int column;
        Texts results;
    } cases[] = {
        // 13>10 or 13>8, but 5 is held: either die, never both; each is offered.
        {"either die when one of two can be played",
         board({{13, 1}}, {{5, 2}}),
         roll(5, 3),
         true,
         13,
         {"hig", "hig", "inv"}},
        {"the same moving upward", board({{12, 1}}, {{20, 2}}), roll(3, 5), false, 12, {"hig", "hig", "inv"}},
        // The 1 played by 13 leaves no 6 (12>6 and 24>18 are held): it is offered all the same.
        {"a die whose move leaves the other one unplayable",
         board({{13, 1}, {24, 1}}, {{18, 2}, {6, 2}}),
         roll(6, 1),
         true,
         13,
         {"hig", "hig", "inv"}},
        {"the other checker's 1 and its sum",
         board({{13, 1}, {24, 1}}, {{18, 2}, {6, 2}}),
         roll(6, 1),
         true,
         24,
         {"hig", "inv", "hig"}},
        // 24 cannot move (20 held) and 13 stops at 9 (5 held): one step of four.
        {"a double with fewer than four moves",
         board({{13, 1}, {24, 1}}, {{20, 2}, {5, 2}}),
         roll(4, 4),
         true,
         13,
         {"hig", "inv", "inv", "inv"}},
        {"a double with two steps left",
         board({{13, 1}, {24, 1}}, {{20, 2}, {1, 2}}),
         twoStepsLeft(4),
         true,
         13,
         {"hig", "hig"}},
        {"a blocked throw: the bar cannot enter",
         board({{25, 1}, {13, 4}}, {{22, 2}, {20, 2}}),
         roll(3, 5),
         true,
         25,
         {"inv", "inv", "inv"}},
        {"a blocked throw: nothing else moves",
         board({{25, 1}, {13, 4}}, {{22, 2}, {20, 2}}),
         roll(3, 5),
         true,
         13,
         {"inv", "inv", "inv"}},
    };
    for (const auto& c : cases) {
        const Targets targets(c.board, c.dice, c.downward);
        const auto list = targets.targets(c.column);
        EXPECT_EQ(Targets::resultList(list), c.results) << c.name;
    }
}

TEST(BackgammonMoveTargetsDiceRule, EitherDieHasItsMarkerAndSendsItsStep) {
    const Targets targets(board({{13, 1}}, {{5, 2}}), roll(5, 3), true);
    const auto list = targets.targets(13);
    EXPECT_TRUE(list[0].hasTile);
    EXPECT_TRUE(list[1].hasTile);
    EXPECT_EQ(targets.stepsForEntry(list, 13, 1), (std::vector<std::pair<int, int>>{{13, 10}}));
    EXPECT_EQ(targets.stepsForEntry(list, 13, 2), (std::vector<std::pair<int, int>>{{13, 8}}));
}

TEST(BackgammonMoveTargetsDiceRule, TheSuggestionReadsTheMovesAsTheBoardShowsThem) {
    EXPECT_EQ(Targets(board({{25, 1}, {13, 4}}, {{22, 2}, {20, 2}}), roll(3, 5), true).suggestedColumn(),
              std::nullopt);
    // 13>10 covers the lone 10 though it leaves no 5 (8 and 5 held): 13 is suggested.
    EXPECT_EQ(Targets(board({{13, 1}, {10, 1}}, {{8, 2}, {5, 2}}), roll(5, 3), true).suggestedColumn(), 13);
}

}  // namespace

}  // namespace zt::test
