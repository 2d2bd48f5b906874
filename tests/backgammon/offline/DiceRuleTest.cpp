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
    std::vector<RuleStep> steps;
};

// SOUTH moves down from 24; its pieces on 1 cannot move before all are home. Any legal single-die
// move is taken, whichever die it uses and whatever it leaves for the other one.
const DiceRuleCase DICE_RULE_CASES[] = {
    {"the lower die, though it leaves the higher one without a move",
     {{13, 1}, {1, 14}},
     {{5, 2}, {24, 13}},
     {5, 3},
     {{13, 10, true}}},
    {"the higher die when both dice could not be played together",
     {{13, 1}, {1, 14}},
     {{5, 2}, {24, 13}},
     {5, 3},
     {{13, 8, true}}},
    {"the order that leaves the second die unplayable",
     {{13, 1}, {9, 1}, {1, 13}},
     {{8, 2}, {4, 2}, {5, 2}, {24, 9}},
     {5, 3},
     {{13, 10, true}}},
    {"a lower bear-off before a higher die that would be wasted",
     {{5, 1}, {1, 14}},
     {{19, 15}},
     {6, 1},
     {{5, 4, true}, {4, -2, true}}},
    {"a blocked point is still refused",
     {{13, 1}, {1, 14}},
     {{5, 2}, {24, 13}},
     {5, 3},
     {{13, 5, false}, {13, 10, true}}},
};

TEST_F(RefereeTest, AnyLegalSingleDieMoveIsTakenWhateverItLeavesTheOtherDie) {
    for (const auto& c : DICE_RULE_CASES) {
        setPosition(makeBoard(c.south, c.north), "SOUTH", c.roll);
        for (const auto& s : c.steps) {
            table->clear();
            const auto before = referee->table->tableToString();
            const int left = referee->getNumAvailableDices();
            const bool bearOff = s.target <= 0;
            send(bearOff ? "onBearOffPieceMobile" : "onMoveMobile", {s.source, s.target});
            const std::string step = std::to_string(s.source) + ">" + std::to_string(s.target);
            if (s.allowed) {
                EXPECT_EQ(table->count("errorMessage"), 0u) << c.name << " " << step;
                EXPECT_EQ(table->count(bearOff ? "bearOffPiece" : "movePiece"), 1u) << c.name << " " << step;
            } else {
                EXPECT_EQ(texts("errorMessage"), Texts{"errorMessage(backgammonInvalidPlay)"})
                    << c.name << " " << step;
                EXPECT_EQ(referee->table->tableToString(), before) << c.name << " " << step;
                EXPECT_EQ(referee->getNumAvailableDices(), left) << c.name << " " << step;
            }
        }
        // A die left without a move is forfeited and the bot's turn begins.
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
    EXPECT_EQ(table->count("movePiece") + table->count("rescuePiece"), 0u);
    EXPECT_EQ(texts("setCurrentPlayer"), Texts{"setCurrentPlayer(NORTH)"});
    EXPECT_EQ(referee->getNumAvailableDices(), 0);
}

TEST_F(RefereeTest, TheBotsCandidatesAreOneLegalMoveForEachDie) {
    // NORTH's 12 can take the 5 (17) or the 3 (15), never both: 20 holds two of SOUTH's. Each die
    // still gets its candidate.
    start(1);
    setPosition(makeBoard({{20, 2}, {1, 13}}, {{12, 1}, {24, 14}}), "NORTH", {3, 5});
    std::vector<int> dice;
    for (const auto& m : referee->getPossibleRandomMoves()) dice.push_back(m->numDice);
    EXPECT_EQ(dice, (std::vector<int>{3, 5}));
}

TEST_F(RefereeTest, TheBotAtEveryLevelPlaysAMoveOfTheThrowAndEndsItsTurn) {
    // Whichever die the bot plays first from 12, the other one has no move left after it (20 held).
    for (int level = 1; level <= 3; ++level) {
        referee = make();
        start(level);
        setPosition(makeBoard({{20, 2}, {1, 13}}, {{12, 1}, {24, 14}}), "NORTH", {3, 5});
        referee->refresh();
        table->clear();
        run(BackgammonSystem::BOT_MOVE_DELAY_MS);
        const auto played = texts("movePiece");
        ASSERT_EQ(played.size(), 1u) << level;
        EXPECT_TRUE(played[0] == "movePiece(12,17,2)" || played[0] == "movePiece(12,15,1)") << played[0];
        EXPECT_EQ(referee->sideToMove(), "SOUTH") << level;
        referee->stop();
    }
}

}  // namespace

}  // namespace zt::test
