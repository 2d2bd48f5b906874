// Undo, tips and the unlock.
#include "SolitaireFixtures.h"

namespace zt::test {

namespace {

using Ids = std::vector<std::string>;

// Six recorded moves are taken back one at a time: three draws, one turn of the stock, a card sent
// home and a run laid on another column. Whole positions are compared, through snapshots taken
// before the first move and after the sixth undo.
TEST_F(SolitaireTest, UndoPutsEveryKindOfMoveBack) {
    deal(31u, 3);
    // The stock is given bottom first, so the first draw takes o11a10, e02a01 and p07a06 and
    // leaves two cards for the second. One o card at home lets o02a01 follow it, and c12a11 fits
    // on p13a12.
    setPosition({.columns = {{"p13a12"}, {"e05a04", "c12a11"}, {"o02a01"}},
                 .flipped = {0, 1, 0},
                 .stock = {"c01a13", "o04a03", "p07a06", "e02a01", "o11a10"},
                 .home = {{"o", 1}}});
    const SolitaireDeal start = sys->snapshot();
    sys->onBuy();                                                    // draw three
    sys->onBuy();                                                    // draw the last two
    sys->onBuy();                                                    // turn over
    sys->onBuy();                                                    // draw three again
    send("checkPossiblePlay", {pf::Value(3), pf::Value("o02a01")});  // column to foundation
    send("checkPossiblePlay", {pf::Value(2), pf::Value("c12a11")});  // run to column, a turn-up
    // Index 1 is column 2, since this array counts from 0 and the calls count from 1. Moving
    // c12a11 away bares e05a04, which turns up, so the count drops from 1 to 0.
    EXPECT_EQ(sys->flippedQuantity[1], 0);
    std::vector<SolitaireDeal> states;
    states.push_back(sys->snapshot());
    const int movesBefore = sys->moves;
    sys->refillUndos();
    for (int i = 0; i < 6; ++i) {
        // An undo uses up one of the three available. Without this top-up the fourth pass would
        // start a refill and undo nothing.
        sys->undosAvailable = 3;
        sys->undoMove();
    }
    EXPECT_EQ(sys->snapshot(), start);
    EXPECT_EQ(sys->moves, movesBefore + 6);  // each undo is a move
    // Undos run backwards, so the last draw given back is the first one made, with its cards in
    // the order they were drawn.
    EXPECT_EQ(table->last("unbuyCards").text(), "unbuyCards([o11a10,e02a01,p07a06])");
    EXPECT_EQ(table->count("animateUndoText"), 6u);
    // The last pass left two undos available, so this refusal comes from the empty history and not
    // from the allowance.
    sys->undoMove();  // nothing left
    EXPECT_EQ(table->last("errorMessage").text(), "errorMessage(cantUndo)");
}

// The allowance is three undos. Each case offers a different way to pay for more and checks that
// the fourth call spends itself on the refill, leaving the move count alone.
TEST_F(SolitaireTest, TheFourthUndoStartsARefillInsteadOfUndoing) {
    struct Case {
        std::string name;
        bool offline;
        bool coins;
        bool video;
        // Table call expected exactly once; an empty string skips that check.
        std::string call;
        int undosAfter;
    };
    const std::vector<Case> cases = {
        {"offline", true, false, false, "buyPowerOffline", 0},
        {"coins", false, true, false, "buyUndo", 0},
        {"video", false, false, true, "", 3},
        {"nothing", false, false, false, "errorMessage", 3},
    };
    for (const auto& c : cases) {
        // Each case edits a copy, so the fixture's facts reach the next case and the pass holder
        // below unchanged.
        SolitaireFacts f = facts;
        f.offlineMode = [c] { return c.offline; };
        f.rewardedVideoReady = [c] { return c.video; };
        std::string placement;
        // The reward runs inside this call, so the refill is complete before undoMove returns and
        // the video case can read 3 at once.
        f.showRewardedVideo = [&placement](const std::string& p, std::function<void()> reward) {
            placement = p;
            reward();
        };
        table->clear();
        table->payWithCoins = c.coins;
        make();
        // This has to follow make(), which gives the new engine the fixture's own facts, and come
        // before the deal.
        sys->setFacts(f);
        deal(32u);
        // Four draws and three undos leave one move in the history, so the next undo is held up by
        // the allowance alone.
        for (int i = 0; i < 4; ++i) sys->onBuy();
        for (int i = 0; i < 3; ++i) sys->undoMove();
        EXPECT_EQ(sys->undosAvailable, 0) << c.name;
        const int moves = sys->moves;
        sys->undoMove();
        EXPECT_EQ(sys->moves, moves) << c.name;  // no undo made
        // Offline and with coins the purchase is handed to the table, which does not complete it
        // here, so the count stays 0. The other two cases are refilled to 3 within the call.
        EXPECT_EQ(sys->undosAvailable, c.undosAfter) << c.name;
        if (!c.call.empty()) {
            EXPECT_EQ(table->count(c.call), 1u) << c.name;
        }
        if (c.video) {
            EXPECT_EQ(placement, "solitaire_undo");
        }
    }
    // A pass holder undoes every move.
    SolitaireFacts vip = facts;
    vip.userPassport = [] { return true; };
    make();
    sys->setFacts(vip);
    deal(32u);
    // Six undos are twice the allowance and no refill is made between them, yet the history
    // empties and undoQtt counts all six.
    for (int i = 0; i < 6; ++i) sys->onBuy();
    for (int i = 0; i < 6; ++i) sys->undoMove();
    EXPECT_TRUE(sys->playHistory.empty());
    EXPECT_EQ(sys->undoQtt, 6);
}

TEST_F(SolitaireTest, UndoingTheMoveThatOfferedTheFinishTakesTheButtonAway) {
    deal(33u);
    // Stock and face-down cards are absent, so c11a10 in the waste is the last card outside the
    // columns and the foundations. Sending it home on top of ten c cards brings up the finish
    // button.
    setPosition({.columns = {{"c13a12"}, {"e12a11"}},
                 .flipped = {0, 0},
                 .waste = {"c11a10"},
                 .home = {{"o", 13}, {"p", 13}, {"c", 10}, {"e", 11}}});
    // Source 0 is the waste; 1 to 7 are the columns.
    send("checkPossiblePlay", {pf::Value(0), pf::Value("c11a10")});
    EXPECT_TRUE(sys->buttonActivated);
    sys->undoMove();
    EXPECT_FALSE(sys->buttonActivated);
    EXPECT_EQ(table->count("disableFinishButton"), 1u);
    EXPECT_EQ(wasteIds(), Ids{"c11a10"});
}

// Most positions offer two candidates, so the expected call shows which one wins. In the highlight
// calls the number after the card is its source, 0 for the waste, and a column tip adds the target
// column.
TEST_F(SolitaireTest, TipsFollowTheirOrderAndCostTwentyFive) {
    struct Case {
        std::string name;
        SolitaireSetup setup;
        std::string call;
    };
    const std::vector<Case> cases = {
        {"waste to foundation before a column",
         {.columns = {{"o01a13"}}, .waste = {"c01a13"}},
         "highlightTipToFoundation(c01a13,0)"},
        {"column to foundation, lowest column first",
         {.columns = {{"p05a04"}, {"o01a13"}, {"c01a13"}}},
         "highlightTipToFoundation(o01a13,2)"},
        {"a foundation move before a column move",
         {.columns = {{"p05a04"}, {"c04a03"}, {"e01a13"}}},
         "highlightTipToFoundation(e01a13,3)"},
        {"column moves from column 7 first",
         {.columns = {{"p05a04"}, {"e06a05"}, {}, {}, {}, {}, {"c04a03"}}},
         "highlightTipToColumn(c04a03,7,1)"},
        {"no king from a column without face-down cards to an empty one",
         {.columns = {{"e13a12"}, {}}, .waste = {"c09a08"}},
         "highlightTipDeck()"},
        {"waste to column",
         {.columns = {{"e10a09"}}, .waste = {"c09a08"}},
         "highlightTipToColumn(c09a08,0,1)"},
        {"otherwise the stock", {.columns = {{"e10a09"}}, .stock = {"c05a04"}}, "highlightTipDeck()"},
    };
    for (const auto& c : cases) {
        table->clear();
        // A new engine starts again from 10000 points, so every case ends at 10000 - 25 = 9975
        // whatever ran before it.
        make();
        deal(34u);
        setPosition(c.setup);
        sys->getTip();
        const auto names =
            table->names({"highlightTipToFoundation", "highlightTipToColumn", "highlightTipDeck"});
        // Exactly one highlight may be shown per tip. The assertion also guards the names[0] read
        // below.
        ASSERT_EQ(names.size(), 1u) << c.name;
        EXPECT_EQ(table->last(names[0]).text(), c.call) << c.name;
        EXPECT_EQ(sys->points, 9975) << c.name;
        EXPECT_EQ(table->last("setPoints").text(), "setPoints(9975,25)");
    }
    // With the unlock on offer the tip points at it; at 10 points tips leave 0.
    sys->unlockEnabled = true;
    // This continues with the last case's engine, so the tip count reaches 2. A charge of 25 on 10
    // points would give -15; the points stop at 0.
    sys->points = 10;
    sys->getTip();
    EXPECT_EQ(table->count("highlightTipUnlock"), 1u);
    EXPECT_EQ(sys->points, 0);
    EXPECT_EQ(sys->tips, 2);
}

TEST_F(SolitaireTest, TheUnlockPullsAFaceDownCardAndEndsWhenTheDealMovesAgain) {
    deal(35u);
    // Locked: the two of diamonds in the waste waits for its ace, which lies face down in column 2.
    setPosition({.columns = {{"o06a05", "p09a08"}, {"o01a13", "c10a09", "e04a03", "p12a11"}},
                 .flipped = {1, 3},
                 .stock = {"o02a01"}});
    // The draw moves o02a01 from the stock to the waste, the position the lock check is meant to
    // judge.
    sys->onBuy();
    ASSERT_TRUE(SolitaireSystem::checkLocked(sys->snapshot(), 1));
    const int moves = sys->moves;
    sys->unlockGame();
    EXPECT_EQ(sys->getSuitFoundation(1).list.size(), 1u);
    // The ace came from the bottom of column 2, and the three cards above it keep their order.
    EXPECT_EQ(ids(2), (Ids{"c10a09", "e04a03", "p12a11"}));
    EXPECT_EQ(sys->flippedQuantity[1], 2);  // one face-down card fewer, the face-up run stays
    EXPECT_EQ(sys->moves, moves + 2);       // the play and the unlock's own count
    EXPECT_EQ(sys->points, 10000 - 2 - 250);
    EXPECT_EQ(sys->unlocks, 1);
    EXPECT_EQ(table->count("blockUnlockButton"), 1u);
    EXPECT_TRUE(table->last("moveToFoundation").args.at(3).toBoolean());  // told as an unlock
    // The draw had been recorded; the unlock empties the history, so play from before it cannot be
    // undone.
    EXPECT_TRUE(sys->playHistory.empty());
    EXPECT_EQ(table->last("enableUnlock").text(), "enableUnlock(false)");
    EXPECT_TRUE(sys->blocked);
    // The engine stays blocked after the pull until one of its timers frees it, here within 200
    // ms.
    run(200);
    EXPECT_FALSE(sys->blocked);
    EXPECT_EQ(table->count("unblockUnlockButton"), 1u);
    // The position holds 2 + 4 + 1 = 7 cards, so 7 shows that the pull neither lost nor doubled
    // one.
    EXPECT_EQ(distinctCards(), 7);
}

// The first pull sends o01a13 home, which does not help e02a01 in the waste. The chain then goes
// on by timer and brings e01a13, with no second charge and no second blocking of the button.
TEST_F(SolitaireTest, AnUnlockRepeatsWhileTheDealStaysLockedChargedOnce) {
    deal(37u);
    // Two aces face down: the first pull leaves the deal locked, the second frees the waste's two.
    setPosition({.columns = {{"e01a13", "p09a08"}, {"o01a13", "e04a03", "p12a11"}},
                 .flipped = {1, 2},
                 .stock = {"e02a01"}});
    sys->onBuy();
    sys->unlockGame();
    EXPECT_EQ(sys->getTotalFoundationCards(), 1);
    // An undo between the pulls is refused: the pull stays, nothing is charged, and the chain goes on.
    const SolitaireDeal mid = sys->snapshot();
    // Both are read after the unlock was paid for, so an equal value later means the undo itself
    // cost nothing.
    const int points = sys->points, undos = sys->undosAvailable;
    sys->undoMove();
    EXPECT_TRUE(sys->snapshot() == mid);
    EXPECT_EQ(sys->points, points);
    EXPECT_EQ(sys->undosAvailable, undos);
    EXPECT_EQ(table->count("undoCdAnimation"), 0u);
    run(300);
    EXPECT_EQ(sys->getTotalFoundationCards(), 2);
    EXPECT_EQ(sys->unlocks, 1);
    EXPECT_EQ(table->count("blockUnlockButton"), 1u);
    run(200);
    EXPECT_FALSE(sys->blocked);
}

TEST_F(SolitaireTest, AnUnlockInDrawOneNeverTakesFromTheStockAndOneThatFindsNothingFreesTheButtons) {
    deal(36u);
    // Every foundation is full but one card: no face-down card anywhere, the card sits in the stock.
    setPosition({.stock = {"c13a12"}, .home = {{"o", 13}, {"p", 13}, {"e", 13}, {"c", 12}}});
    // With one card drawn at a time the stock is no source for an unlock. The search comes back
    // empty, so the count and the points are restored and the buttons freed without any wait.
    sys->unlockGame();
    EXPECT_EQ(stockIds(), Ids{"c13a12"});
    EXPECT_EQ(sys->unlocks, 0);  // given back
    EXPECT_EQ(sys->points, 10000);
    EXPECT_FALSE(sys->blocked);
    EXPECT_EQ(table->count("unblockUnlockButton"), 1u);
    // In draw three it may take the stock's card straight home.
    sys->buyQuantity = 3;
    // The foundations hold 13 + 13 + 13 + 12 = 51 cards, and c13a12 from the stock makes 52.
    sys->unlockGame();
    EXPECT_EQ(sys->getTotalFoundationCards(), 52);
}

}  // namespace

}  // namespace zt::test
