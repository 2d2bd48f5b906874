// The cards on the hall's game view, in the app against the fake server (landscape): the call of a
// complete line for its claim, the tip badges after the rows swap, and a second start of the round.
#include <gtest/gtest.h>

#include "BingoHallFixture.h"

namespace {

using namespace zt::test::steps;
using zt::BingoGameScreen;
using zt::test::TableSession;

class BingoCardsTest : public zt::test::BingoHallTest {
  protected:
    pf::MovieClipPtr button(BingoGameScreen& h, const std::string& letter) {
        return std::dynamic_pointer_cast<pf::MovieClip>(cardPart(h, letter, "bingoButton"));
    }
    bool tapCell(BingoGameScreen& h, const std::string& letter, int cell) {
        auto hit = cardPart(h, letter, "n" + std::to_string(cell));
        return hit && host.tapObject(*hit);
    }
    /// Taps the five cells of the card's top row.
    bool tapTopRow(BingoGameScreen& h, const std::string& letter) {
        for (int cell : {1, 6, 11, 16, 21})
            if (!tapCell(h, letter, cell)) return false;
        return true;
    }
    bool tipShown(BingoGameScreen& h, const std::string& letter, const char* badge) {
        return shownOnStage(cardPart(h, letter, badge));
    }
};

// A complete line makes the BINGO button call for attention: played once, then again every 2 s. A
// mark on the card starts the call again at once, even in the wait; a claim cancels the waits of
// that moment on every card, while a play under way on another card goes on with its repeats.
TEST_F(BingoCardsTest, ACompleteLineCallsForItsClaimAndAClaimCancelsTheWaitingRepeats) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = playing(s, {card(101, 1), card(102, 6), card(103, 11)});
    ASSERT_TRUE(hall);
    // The top rows of A and of C.
    for (int n : {1, 16, 31, 46, 61, 11, 26, 41, 56, 71})
        ASSERT_TRUE(s.run({send("numberCalled", ints({n})), wait(450)}));
    ASSERT_TRUE(tapTopRow(*hall, "A"));
    EXPECT_EQ(button(*hall, "A")->currentFrame(), 2) << "the line is complete";
    ASSERT_TRUE(s.run({wait(1300)}));
    EXPECT_EQ(button(*hall, "A")->currentFrame(), 1) << "played once, it waits";
    ASSERT_TRUE(tapCell(*hall, "A", 2));  // 2, not called: the line is still complete
    EXPECT_EQ(button(*hall, "A")->currentFrame(), 2) << "a mark in the wait starts the call at once";
    ASSERT_TRUE(s.run({wait(1300)}));
    ASSERT_EQ(button(*hall, "A")->currentFrame(), 1);
    ASSERT_TRUE(tapTopRow(*hall, "C"));
    ASSERT_TRUE(s.run({wait(300)}));
    ASSERT_GT(button(*hall, "C")->currentFrame(), 1);
    ASSERT_TRUE(host.tapObject(*button(*hall, "B")));
    ASSERT_TRUE(s.run({expect("callBingo").thenAnswer(pf::Value(true))}));
    EXPECT_GT(button(*hall, "C")->currentFrame(), 1) << "C's play goes on";
    ASSERT_TRUE(s.run({wait(1900)}));
    EXPECT_EQ(button(*hall, "A")->currentFrame(), 1) << "A's wait was cancelled: no repeat";
    ASSERT_TRUE(s.run({wait(1000)}));
    EXPECT_GT(button(*hall, "C")->currentFrame(), 1) << "C repeats after its own wait";
}

// Swapped, the cards of the lower row show their upward badge when they have tips and have not won;
// those of the upper row do not.
TEST_F(BingoCardsTest, AfterASwapTheLowerRowShowsItsTipsUpButNotOnAWonCard) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = playing(s, {card(101, 1), card(102, 6), card(103, 11), card(104, 11)});
    ASSERT_TRUE(hall);
    for (int n : {1, 6, 11}) ASSERT_TRUE(s.run({send("numberCalled", ints({n})), wait(450)}));
    for (const char* letter : {"A", "B", "C", "D"}) ASSERT_EQ(hall->cards().tipCount(letter), 1) << letter;
    EXPECT_TRUE(tipShown(*hall, "C", "tipUp"));
    ASSERT_TRUE(host.tapObject(*button(*hall, "A")));
    ASSERT_TRUE(s.run({expect("callBingo").thenAnswer(pf::Value(true)),
                       check("A has won", [&] { return partShown(*hall, "A", "cardWinnerOverlay"); })}));
    ASSERT_TRUE(host.tapObject(*part(*hall, "nextCardsDown")));
    ASSERT_TRUE(s.run({wait(600), check("swapped", [&] { return hall->cards().moved; })}));
    EXPECT_FALSE(tipShown(*hall, "A", "tipUp")) << "won";
    EXPECT_TRUE(tipShown(*hall, "B", "tipUp"));
    EXPECT_FALSE(tipShown(*hall, "C", "tipUp"));
    EXPECT_FALSE(tipShown(*hall, "D", "tipUp"));
}

// The round's start can come twice (the hall's own after a late purchase, then the server's): the
// second leaves the cards as they are, with the marks not yet sent.
TEST_F(BingoCardsTest, ASecondStartOfTheRoundKeepsTheMarksNotYetSent) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = playing(s, {card(101, 1)});
    ASSERT_TRUE(hall);
    ASSERT_TRUE(s.run({send("numberCalled", ints({1})), wait(450)}));
    ASSERT_TRUE(tapCell(*hall, "A", 1));
    ASSERT_EQ(cellFrame(*hall, "A", 1), 75 + 1);
    ASSERT_TRUE(s.run({send("bingoStarted", ints({900})), wait(1300)}));
    EXPECT_EQ(cellFrame(*hall, "A", 1), 75 + 1);
    ASSERT_TRUE(
        s.run({send("numberCalled", ints({2})), expect("markNumberService", {101, pf::List::make({1})})}));
}

}  // namespace
