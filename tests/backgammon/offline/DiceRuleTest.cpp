#include "RefereeFixture.h"

namespace zt::test {

namespace {

using Texts = std::vector<std::string>;

struct RuleStep {
    int source;
    int target;
    bool allowed;
};

struct DiceRuleCase {
    const char* name;
    Placing south;
    Placing north;
    std::vector<int> roll;
    int most;  // dice the throw can play
    std::vector<RuleStep> steps;
};

// SOUTH moves down from 24; its pieces on 1 cannot move before all are home.
const DiceRuleCase DICE_RULE_CASES[] = {
    {"either die alone but not both: the higher one (13>10 refused, 13>8 played)",
     {{13, 1}, {1, 14}},
     {{5, 2}, {24, 13}},
     {5, 3},
     1,
     {{13, 10, false}, {13, 8, true}}},
    {"only the lower die has a move: it is played",
     {{13, 1}, {1, 14}},
     {{5, 2}, {8, 2}, {24, 11}},
     {5, 3},
     1,
     {{13, 8, false}, {13, 10, true}}},
    {"both dice only in one order: 13>10 would leave the 5 unplayable",
     {{13, 1}, {9, 1}, {1, 13}},
     {{8, 2}, {4, 2}, {5, 2}, {24, 9}},
     {5, 3},
     2,
     {{13, 10, false}, {9, 6, true}, {6, 1, true}}},
    {"a double with three of its four moves possible",
     {{20, 1}, {10, 1}, {1, 13}},
     {{12, 2}, {24, 13}},
     {4, 4},
     3,
     {{20, 16, true}, {10, 6, true}, {6, 2, true}}},
    {"a bear-off by the higher die before the lower would be wasted",
     {{5, 1}, {1, 14}},
     {{19, 15}},
     {6, 1},
     2,
     {{5, 4, true}, {4, -2, true}}},
};

TEST_F(RefereeTest, ATableOfThrowsIsPlayedAsFullyAsTheDiceAllow) {
    for (const auto& c : DICE_RULE_CASES) {
        setPosition(makeBoard(c.south, c.north), "SOUTH", c.roll);
        EXPECT_EQ(referee->table->mostDicePlayable("SOUTH", referee->getAvailableDiceNumbers()), c.most)
            << c.name;
        int played = 0;
        for (const auto& s : c.steps) {
            table->clear();
            const auto before = referee->table->tableToString();
            const int left = referee->getNumAvailableDices();
            const bool bearOff = s.target <= 0;
            send(bearOff ? "onBearOffPieceMobile" : "onMoveMobile", {s.source, s.target});
            const std::string step = std::to_string(s.source) + ">" + std::to_string(s.target);
            if (s.allowed) {
                ++played;
                EXPECT_EQ(table->count("errorMessage"), 0u) << c.name << " " << step;
                EXPECT_EQ(table->count(bearOff ? "bearOffPiece" : "movePiece"), 1u) << c.name << " " << step;
            } else {
                EXPECT_EQ(texts("errorMessage"), Texts{"errorMessage(backgammonInvalidPlay)"})
                    << c.name << " " << step;
                EXPECT_EQ(referee->table->tableToString(), before) << c.name << " " << step;
                EXPECT_EQ(referee->getNumAvailableDices(), left) << c.name << " " << step;
            }
        }
        EXPECT_EQ(played, c.most) << c.name;
        // The dice the throw cannot play are forfeited and the bot's turn begins.
        EXPECT_EQ(referee->sideToMove(), "NORTH") << c.name;
        EXPECT_EQ(referee->getNumAvailableDices(), 0) << c.name;
        referee->stop();
        referee = make();
    }
}

TEST_F(RefereeTest, AThrowWithNoEntryPlaysNothingAndPassesTheTurn) {
    setPosition(makeBoard({{-1, 1}, {6, 14}}, {{19, 2}, {20, 2}, {1, 11}}), "SOUTH", {1, 2}, {true, true});
    dice = {6, 5};
    send("rollDices");
    EXPECT_EQ(referee->table->mostDicePlayable("SOUTH", {6, 5}), 0);
    EXPECT_EQ(table->count("movePiece") + table->count("rescuePiece"), 0u);
    EXPECT_EQ(texts("setCurrentPlayer"), Texts{"setCurrentPlayer(NORTH)"});
    EXPECT_EQ(referee->getNumAvailableDices(), 0);
}

TEST_F(RefereeTest, TheBotAtEveryLevelPlaysTheHigherDieWhenOnlyOneCanBePlayed) {
    // NORTH's 12 can take the 5 (17) or the 3 (15), never both: 20 holds two of SOUTH's.
    for (int level = 1; level <= 3; ++level) {
        referee = make();
        start(level);
        setPosition(makeBoard({{20, 2}, {1, 13}}, {{12, 1}, {24, 14}}), "NORTH", {3, 5});
        referee->refresh();
        table->clear();
        run(BackgammonSystem::BOT_MOVE_DELAY_MS);
        EXPECT_EQ(texts("movePiece"), Texts{"movePiece(12,17,2)"}) << level;
        EXPECT_EQ(referee->sideToMove(), "SOUTH") << level;
        referee->stop();
    }
}

TEST_F(RefereeTest, TheBotAtEveryLevelPlaysBothDiceInTheOrderThatAllowsIt) {
    // The mirror of the user's one-order case: 12>15 would leave the 5 without a move.
    for (int level = 1; level <= 3; ++level) {
        referee = make();
        start(level);
        setPosition(makeBoard({{17, 2}, {21, 2}, {20, 2}, {1, 9}}, {{12, 1}, {16, 1}, {24, 13}}), "NORTH",
                    {5, 3});
        referee->refresh();
        table->clear();
        run(BackgammonSystem::BOT_MOVE_DELAY_MS);
        run(BackgammonSystem::BOT_MOVE_DELAY_MS);
        EXPECT_EQ(texts("movePiece"), (Texts{"movePiece(16,19,2)", "movePiece(19,24,1)"})) << level;
        referee->stop();
    }
}

}  // namespace

}  // namespace zt::test
