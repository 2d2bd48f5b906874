// Klondike moves: the stock, columns, foundations, the tap, errors, the finish and the score.
#include "SolitaireFixtures.h"

namespace zt::test {

namespace {

using Ids = std::vector<std::string>;

// Cards are drawn from the end of the list. Five cards give a draw of three and then one of two,
// and the turn-over restores the order, so the next pass shows the same three.
TEST_F(SolitaireTest, DrawThreeTakesWhatIsLeftThenTurnsTheWasteOver) {
    deal(11u, 3);
    setPosition({.stock = {"c09a08", "o04a03", "p07a06", "e02a01", "o11a10"}});
    sys->onBuy();
    EXPECT_EQ(wasteIds(), (Ids{"o11a10", "e02a01", "p07a06"}));
    sys->onBuy();
    EXPECT_EQ(wasteIds(), (Ids{"o11a10", "e02a01", "p07a06", "o04a03", "c09a08"}));
    EXPECT_TRUE(stockIds().empty());
    // Read just before the turn-over, because the two draws have already changed the move count.
    const int movesBefore = sys->moves;
    const int pointsBefore = sys->points;
    sys->onBuy();  // the turn-over: one move, no points, a STOCK record
    EXPECT_TRUE(wasteIds().empty());
    EXPECT_EQ(sys->moves, movesBefore + 1);
    EXPECT_EQ(sys->points, pointsBefore);
    EXPECT_EQ(sys->playHistory.back()->moveType, "STOCK");
    EXPECT_EQ(table->count("discardToDeck"), 1u);
    sys->onBuy();  // the first three of the previous pass again
    EXPECT_EQ(wasteIds(), (Ids{"o11a10", "e02a01", "p07a06"}));
    // Both empty: nothing, no move.
    setPosition({});
    // With stock and waste both empty there is nothing to turn over, so the call must not count as
    // a move.
    const int moves = sys->moves;
    sys->onBuy();
    EXPECT_EQ(sys->moves, moves);
}

// A wrong drag costs 25, but the same card failing again directly afterwards is free. Another card
// in between makes it cost again: 10000 - 2 - 25 = 9973, still 9973 on the repeat, then 9948 and
// 9923.
TEST_F(SolitaireTest, WrongDragsCostOnceUntilAnotherCardErrs) {
    deal(12u);
    setPosition({.columns = {{"c09a08"}, {"e08a07"}, {"o07a06"}}});
    struct Case {
        std::string card;
        int column;
        int errors;
        int points;
    };
    // The clock's first tick takes 2 points at the first wrong drag.
    for (const Case& c : {Case{"e08a07", 3, 1, 9973}, Case{"e08a07", 3, 1, 9973}, Case{"o07a06", 1, 2, 9948},
                          Case{"e08a07", 3, 3, 9923}}) {
        send("playOnColumn", {pf::Value(c.column), pf::toValue(Ids{c.card}),
                              pf::Value(c.card == "e08a07" ? 2 : 3), pf::Value(false), pf::Value(true)});
        EXPECT_EQ(sys->errors, c.errors) << c.card;
        EXPECT_EQ(sys->points, c.points) << c.card;
    }
    EXPECT_EQ(table->last("setPoints").text(), "setPoints(9923,25)");
    // The card is sent back after all four drags, including the repeated one that cost nothing.
    EXPECT_EQ(table->count("returnToOriginalPosition"), 4u);
    EXPECT_EQ(distinctCards(), 3);
}

// The red queen goes on the black king with the two cards lying on her. The five of spades below
// was face down and is turned up by the move.
TEST_F(SolitaireTest, ARunMovesWholeAndUncoversTheCardBelow) {
    deal(13u);
    setPosition({.columns = {{"p13a12"}, {"e05a04", "c12a11", "e11a10", "o10a09"}}, .flipped = {0, 1}});
    send("playOnColumn", {pf::Value(1), pf::toValue(Ids{"c12a11", "e11a10", "o10a09"}), pf::Value(2),
                          pf::Value(false), pf::Value(true)});
    EXPECT_EQ(ids(1), (Ids{"p13a12", "c12a11", "e11a10", "o10a09"}));
    EXPECT_EQ(ids(2), (Ids{"e05a04"}));
    // Index 1 is column 2: the tests name columns from 1, while this member counts from 0.
    EXPECT_EQ(sys->flippedQuantity[1], 0);
    // The history entry notes that the move turned up a card in the column it came from.
    EXPECT_TRUE(sys->playHistory.back()->flippedFrom);
    EXPECT_EQ(table->last("moveToColumn").text(),
              "moveToColumn(1,[c12a11,e11a10,o10a09],2,false,false,false)");
}

// The cases are a card from the wrong column, a run reaching into a face-down card, an unknown id,
// an empty run, a card that is not on the waste, and a source number that names no pile. None may
// change the deal or count as a move.
TEST_F(SolitaireTest, CardsThatAreNotWhereTheTableSaysAreRefusedAndNothingChanges) {
    deal(14u);
    setPosition({.columns = {{"p13a12"}, {"e05a04", "c12a11"}}, .flipped = {0, 1}, .waste = {"o12a11"}});
    const SolitaireDeal before = sys->snapshot();
    struct Case {
        Ids cards;
        int from;
    };
    for (const Case& c : {Case{{"c12a11"}, 3}, Case{{"e05a04", "c12a11"}, 2}, Case{{"x99a99"}, 2},
                          Case{{}, 2}, Case{{"c12a11"}, 0}, Case{{"o12a11"}, 9}}) {
        send("playOnColumn", {pf::Value(1), pf::toValue(c.cards), pf::Value(c.from)});
        EXPECT_EQ(sys->snapshot(), before) << c.from;
    }
    // The tap is refused too, for a face-down card and for a negative column number.
    EXPECT_FALSE(send("checkPossiblePlay", {pf::Value(2), pf::Value("e05a04")}).toBoolean());
    EXPECT_FALSE(send("checkPossiblePlay", {pf::Value(-4), pf::Value("c12a11")}).toBoolean());
    send("foundationPlayCheck", {pf::Value("zz"), pf::Value(1)});
    send("playOnColumn", {pf::Value(99), pf::toValue(Ids{"c12a11"}), pf::Value(2)});
    EXPECT_EQ(sys->snapshot(), before);
    EXPECT_EQ(sys->moves, 0);
}

TEST_F(SolitaireTest, TheTapFindsTheFoundationFirstThenTheLowestColumn) {
    struct Case {
        std::string name;
        SolitaireSetup setup;
        // Where the tapped card lies: 1 to 7 is a column, 0 the waste and 8 the foundations.
        int from;
        std::string card;
        bool moved;
        std::string column;    // the column that must end with the card ("f" for its foundation)
        std::string top = "";  // the column's top card afterwards, when not the tapped card
    };
    const std::vector<Case> cases = {
        {"foundation before column",
         {.columns = {{"e03a02"}, {"c02a01"}}, .home = {{"c", 1}}},
         2,
         "c02a01",
         true,
         "f"},
        {"waste card to the lower of two columns",
         {.columns = {{"c05a04"}, {"e09a08"}, {"o05a04"}}, .waste = {"p04a03"}},
         0,
         "p04a03",
         true,
         "1"},
        {"king to the lowest empty column other than its own",
         {.columns = {{"p03a02"}, {}, {"e13a12"}, {}}},
         3,
         "e13a12",
         true,
         "2"},
        {"second face-up card takes the cards on it",
         {.columns = {{"e09a08", "c08a07", "p07a06"}, {"p09a08"}}, .flipped = {0, 0}},
         1,
         "c08a07",
         true,
         "2",
         "p07a06"},
        {"foundation top goes down where it fits",
         {.columns = {{"p06a05"}}, .home = {{"o", 5}}},
         8,
         "o05a04",
         true,
         "1"},
        {"foundation card that is not the top",
         {.columns = {{"p06a05"}}, .home = {{"o", 5}}},
         8,
         "o04a03",
         false,
         ""},
        {"no move is an error", {.columns = {{"p06a05"}, {"c09a08"}}}, 2, "c09a08", false, ""},
    };
    for (const auto& c : cases) {
        // Set up anew for each case, so an error or a card from one case cannot show up in the
        // next.
        make();
        deal(15u);
        setPosition(c.setup);
        const bool answer = send("checkPossiblePlay", {pf::Value(c.from), pf::Value(c.card)}).toBoolean();
        EXPECT_EQ(answer, c.moved) << c.name;
        if (c.column == "f") {
            // The ace of hearts was home already, so two cards mean that the tapped two joined it
            // instead of going on the black three.
            EXPECT_EQ(sys->getTotalFoundationCards(), 2) << c.name;
        } else if (!c.column.empty()) {
            EXPECT_EQ(ids(std::stoi(c.column)).back(), c.top.empty() ? c.card : c.top) << c.name;
        }
        if (c.name == "second face-up card takes the cards on it") {
            // Black nine, red eight and black seven: the tapped card must bring the card lying on
            // it.
            EXPECT_EQ(ids(2).size(), 3u);
        }
        if (c.name == "no move is an error") {
            EXPECT_EQ(sys->errors, 1);
            EXPECT_EQ(table->last("returnToOriginalPosition").text(),
                      "returnToOriginalPosition([c09a08],2,0.1,true)");
        }
    }
}

// Unlike a wrong drag onto a column, a miss here costs nothing and does not even start the clock.
// The fitting ace from the waste, source 0, shows that the same call does work.
TEST_F(SolitaireTest, ADropOnTheFoundationsThatDoesNotFitIsNoError) {
    deal(16u);
    setPosition({.columns = {{"c03a02"}, {"o01a13", "p05a04"}}, .flipped = {0, 0}, .waste = {"e01a13"}});
    send("foundationPlayCheck", {pf::Value("c03a02"), pf::Value(1)});
    EXPECT_EQ(sys->errors, 0);
    EXPECT_EQ(sys->points, 10000);
    EXPECT_FALSE(sys->clockExists());
    send("foundationPlayCheck", {pf::Value("o01a13"), pf::Value(2)});  // not the column's top
    EXPECT_EQ(sys->getTotalFoundationCards(), 0);
    send("foundationPlayCheck", {pf::Value("e01a13"), pf::Value(0)});
    EXPECT_EQ(sys->getTotalFoundationCards(), 1);
    // With the ace of spades home the two would fit, but it lies nowhere in this position, so
    // there is no card to move.
    EXPECT_TRUE(sys->canMoveScreenCardToFoundation("e02a01") == false);
}

// 48 cards are home and four are left. Both black and red suits stand at 11, so the queens go
// first, clubs before hearts, and each queen frees the king she needs out of the way: clubs queen,
// hearts queen, then the two kings.
TEST_F(SolitaireTest, TheFinishButtonFollowsTheStateAndTheAutoFinishTakesTheLowestSuitFirst) {
    deal(17u);
    // Clubs and hearts lowest (11): clubs first; the rest in face-up runs.
    setPosition({.columns = {{"c13a12", "p12a11"}, {"p13a12", "c12a11"}},
                 .flipped = {0, 0},
                 .home = {{"o", 13}, {"e", 13}, {"c", 11}, {"p", 11}}});
    // setPosition only places the cards; counting a move makes the system look at the position and
    // offer the button.
    sys->addMove();
    EXPECT_TRUE(sys->buttonActivated);
    EXPECT_EQ(table->count("activateFinishButton"), 1u);
    send("finishGame");
    send("finishGame");  // a second press while it runs is ignored
    EXPECT_EQ(table->count("playCompleteSound"), 1u);
    // The first card goes home as soon as the button is pressed; the others follow once time runs.
    EXPECT_EQ(table->last("moveToFoundation").args.at(1).toText(), "p12a11");
    run(1000);
    EXPECT_EQ(sys->getTotalFoundationCards(), 52);
    const auto homes = table->all("moveToFoundation");
    ASSERT_EQ(homes.size(), 4u);
    EXPECT_EQ(homes[1].args.at(1).toText(), "c12a11");
    EXPECT_TRUE(homes[3].args.at(5).toBoolean());  // the last card
    EXPECT_TRUE(sys->gameEnded);
}

// The expected numbers fit 73 steps, 21 cards to turn up and 52 to bring home. One card turned up
// is 1/73, shown as 1. With 29 cards home and nothing face down it is 50/73, shown as 68.
TEST_F(SolitaireTest, DuelProgressCountsTurnedUpAndHomeCards) {
    deal(18u);
    EXPECT_EQ(sys->getMyProgress(), 0);
    // Turns up one card of column 7 in the count alone, without moving a card, so that nothing
    // else affects the progress.
    sys->flippedQuantity[6] -= 1;
    EXPECT_EQ(sys->getMyProgress(), 1);
    setPosition({.home = {{"o", 13}, {"e", 13}, {"c", 3}}});
    EXPECT_EQ(sys->getMyProgress(), 68);
    setPosition({.home = {{"o", 13}, {"e", 13}, {"c", 13}, {"p", 13}}});
    EXPECT_EQ(sys->getMyProgress(), 100);
}

}  // namespace

}  // namespace zt::test
