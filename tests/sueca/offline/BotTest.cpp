/*
 * Checks which card the bot picks for a given hand, trump and trick, and that playing it moves the
 * engine on. A table of hand-worked cases is laid out on the engine through setHands and setTrick,
 * and choose is asked for NORTH's card without playing it. Rules that must hold on repeated
 * choices are tried over many fresh deals, and one test goes through play to see the hand, the
 * table calls and the next seat change.
 */
#include <gtest/gtest.h>

#include "SuecaFixtures.h"
#include "sueca/system/SuecaRules.h"

namespace zt::test {

namespace {

struct BotCase {
    const char* what;
    std::vector<int> levels;
    // In a code the letter is the suit, the next two digits are the card, and the number after the
    // a grows with its strength within the suit: the ace, 13, beats the seven, 12.
    std::vector<std::string> northHand;
    std::string trump;
    std::string leader;  // empty: NORTH leads
    // Cards lie in playing order from the leader, in the seat order SOUTH, WEST, NORTH, EAST.
    // Their number must bring the turn to NORTH: two after SOUTH, one after WEST, three after
    // EAST.
    std::vector<std::string> trick;
    std::string expected;
};

// Hand-worked choices of the NORTH bot (SOUTH is its partner, WEST and EAST its opponents).
const std::vector<BotCase> BOT_CASES = {
    {"void, partner winning: the highest-point card of a third suit",
     {3},
     {"p01a13", "e13a11", "c02a03"},
     "c",
     "SOUTH",
     {"o07a12", "o02a03"},
     "p01a13"},
    {"void, partner winning, only trumps: the lowest-point trump",
     {3},
     {"c06a07", "c02a03", "c01a13"},
     "c",
     "SOUTH",
     {"o07a12", "o02a03"},
     "c02a03"},
    {"void, opponent winning with a plain card: the lowest trump that wins",
     {2, 3},
     {"c07a12", "c02a03", "p01a13"},
     "c",
     "WEST",
     {"o01a13"},
     "c02a03"},
    {"void, opponent's trump seven: every trump is tried, the ace wins it",
     {2, 3},
     {"c02a03", "c06a07", "c01a13", "e05a06"},
     "c",
     "EAST",
     {"o05a06", "o02a03", "c07a12"},
     "c01a13"},
    {"void, opponent's trump ace: nothing wins, the cheapest trump",
     {2, 3},
     {"c07a12", "c02a03"},
     "c",
     "EAST",
     {"o05a06", "o02a03", "c01a13"},
     "c02a03"},
    {"following, opponent winning: the strongest card when it wins",
     {3},
     {"o02a03", "o01a13", "o13a11"},
     "c",
     "WEST",
     {"o07a12"},
     "o01a13"},
    {"following, opponent winning: else the weakest card",
     {3},
     {"o07a12", "o02a03", "o13a11"},
     "c",
     "WEST",
     {"o01a13"},
     "o02a03"},
    {"following against a trump: the weakest card",
     {3},
     {"o01a13", "o02a03"},
     "c",
     "SOUTH",
     {"o05a06", "c02a03"},
     "o02a03"},
    {"leading with the two and the ace of trumps: the two",
     {3},
     {"c01a13", "c02a03", "o01a13"},
     "c",
     "",
     {},
     "c02a03"},
    {"void at level 1, opponent winning: one of its trumps",
     {1},
     {"c02a03", "o05a06"},
     "c",
     "WEST",
     {"p01a13"},
     "c02a03"},
};

}  // namespace

using SuecaBotTest = SuecaEngineTest;

TEST_F(SuecaBotTest, ChoicesOfTheLevels) {
    for (const auto& c : BOT_CASES)
        for (int level : c.levels) {
            // Hands are given in seat order, so the third is NORTH's; the other seats hold one
            // filler card each.
            setHands({{"e02a03"}, {"e03a04"}, c.northHand, {"e04a05"}}, c.trump,
                     c.leader.empty() ? "NORTH" : c.leader, level);
            engine->discard.clear();
            // An empty first suit is what tells choose that NORTH leads, so nothing may be left
            // here from the case before.
            engine->firstSuitPlayed.clear();
            if (!c.leader.empty()) setTrick(c.leader, c.trick);
            // Catches a case whose leader and trick length do not bring the turn to NORTH; its
            // expected card would mean nothing.
            ASSERT_EQ(engine->currentPlayer, "NORTH") << c.what;
            EXPECT_EQ(engine->botSystem->choose("NORTH", engine->firstSuitPlayed), c.expected)
                << c.what << " at level " << level;
        }
}

TEST_F(SuecaBotTest, EveryLevelFollowsSuitWhenItCan) {
    for (int level : {1, 2, 3})
        for (int draw = 0; draw < 30; ++draw) {
            // Neither diamond beats the seven on the table, while the ace of trumps would, so a
            // bot that put winning before following suit would show up here.
            setHands({{"e02a03"}, {"e03a04"}, {"o02a03", "o13a11", "c01a13", "p01a13", "e01a13"}, {"e04a05"}},
                     "c", "WEST", level);
            setTrick("WEST", {"o07a12"});
            const auto code = engine->botSystem->choose("NORTH", "o");
            EXPECT_EQ(SuecaRules::suitOf(code), "o") << "level " << level << " played " << code;
        }
}

TEST_F(SuecaBotTest, LevelTwoLeadsNoTrumpWhileItHoldsAnotherSuit) {
    for (int draw = 0; draw < 40; ++draw) {
        // Half the hand is trumps, the ace among them, so forty leads give a choice that ignored
        // the rule ample chance to show one.
        setHands({{"e02a03"}, {"e03a04"}, {"c01a13", "c02a03", "o05a06", "p12a09"}, {"e04a05"}}, "c", "NORTH",
                 2);
        EXPECT_NE(SuecaRules::suitOf(engine->botSystem->choose("NORTH", "")), "c");
    }
}

TEST_F(SuecaBotTest, PlayTakesTheCardOutOfTheHandThroughTheEngine) {
    setHands({{"o02a03"}, {"o03a04"}, {"o01a13", "c02a03"}, {"o04a05"}}, "c", "WEST", 3);
    setTrick("WEST", {"o03a04"});
    // The card set on the table is still in WEST's hand and has to be taken out, or it would exist
    // twice.
    engine->hands["WEST"]->removeCardWithId("o03a04");
    engine->botSystem->play("NORTH", "o");
    EXPECT_EQ(engine->cardOnTable("NORTH"), "o01a13");
    EXPECT_EQ(engine->handCodes("NORTH"), std::vector<std::string>{"c02a03"});
    // The engine lets the next bot seat play in the same call, and stops at the user's seat.
    EXPECT_EQ(table->texts("playPiece"),
              (std::vector<std::string>{"playPiece(NORTH,o01a13)", "playPiece(EAST,o04a05)"}));
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
}

}  // namespace zt::test
