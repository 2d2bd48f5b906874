/*
 * Checks the single entry point for the user's plays, onPlayMobile, and what the engine does
 * around it when a pile runs out or a game can no longer be finished. Calls go in by name through
 * the method table, as a code, a value with cards and a meld index. After each call the clock is
 * moved so that queued table calls arrive, and then the answer, the message shown and the engine's
 * state are compared with what they were before. A refusal has to leave hands, piles and turn as
 * they were.
 */
#include "Scala40Fixture.h"
#include "platform/value/Convert.h"

namespace zt::test {

namespace {

using Ids = std::vector<std::string>;

// One play to be refused. `drawn` says whether the user has already drawn in this turn, and
// becomes the opposite of the engine's `buying` flag.
struct DispatchCase {
    const char* what;
    bool drawn;
    const char* code;
    pf::Value cards;
    const char* message;  // "" when the refusal is silent
};

}  // namespace

// Refusals of the user's plays: each answers false, names its key and changes nothing.
TEST_F(Scala40EngineTest, TheDispatchRefusesWithItsMessageKeysAndChangesNothing) {
    const auto two = [] { return pf::toValue(Ids{"c05a00", "c06a00"}); };
    // Each case breaks one rule. The last sends the same id thirteen times, as many cards as the
    // hand holds, and still gets the whole-hand message, so the number of cards is judged before
    // the repeated id.
    const std::vector<DispatchCase> cases{
        {"drawing twice", true, "BUYPILE_CLIKED", pf::Value::list({}), "alreadybuy"},
        {"two cards to the discard pile", true, "DISCARDPILE_CLIKED", two(), "discard1"},
        {"the discard pile with no card", true, "DISCARDPILE_CLIKED", pf::Value::list({}), "noselected"},
        {"a meld before the draw", false, "PLAY_MELD", two(), "mustbuy"},
        {"an insert before the draw", false, "INSERT_IN_MELD", two(), "mustbuy"},
        {"a meld of two cards", true, "PLAY_MELD", two(), "lessThan3cards"},
        {"a board tap with two cards", true, "BOARD_CLIKED", two(), "lessThan3cards"},
        {"melds of one card each", true, "PLAY_MELDS", pf::toValue(std::vector<Ids>{{"c05a00"}, {"c06a00"}}),
         "invalidgame"},
        {"a code outside the protocol", true, "SHUFFLE", two(), "cantPlayMeld"},
        {"a meld code without cards", true, "PLAY_MELD", pf::Value::list({}), "noselected"},
        {"the whole hand to the table", true, "BOARD_CLIKED", pf::toValue(Ids(13, "c05a00")),
         "youCantDownAllHand"},
    };
    for (const auto& c : cases) {
        // A new engine for each case keeps one play from affecting the next.
        start();
        userTurnDrawn();
        setHand("SOUTH", {"c05a00", "c06a00", "c08a00", "e01a00", "o03b00", "p07a00", "c11b00", "e12a00",
                          "o09a00", "p13b00", "c02b00", "e04a00", "o10b00"});
        // userTurnDrawn leaves the draw done, so the cases that play before drawing open it again
        // here.
        engine->buying = !c.drawn;
        // Setting up may record calls of its own. Clearing now makes the last message belong to
        // this play.
        table->clear();
        const auto before = handOf("SOUTH");
        const auto deck = engine->deck->getLenght();
        EXPECT_FALSE(call("onPlayMobile", {c.code, c.cards, -1}).toBoolean()) << c.what;
        // The message reaches the table through a queued step, so the clock must move before it is
        // read.
        settle();
        EXPECT_EQ(table->last("errorMessage").text(), std::string("errorMessage(") + c.message + ")")
            << c.what;
        EXPECT_EQ(handOf("SOUTH"), before) << c.what;
        EXPECT_EQ(engine->deck->getLenght(), deck) << c.what;
        EXPECT_EQ(engine->buying, !c.drawn) << c.what;
    }
}

TEST_F(Scala40EngineTest, PlaysOutOfTurnOrAfterTheGameAreRefusedSilently) {
    start();
    engine->nextPlayer();
    table->clear();
    EXPECT_FALSE(call("onPlayMobile", {"BUYPILE_CLIKED", pf::Value::list({}), -1}).toBoolean());
    while (engine->currentPlayer != "SOUTH") engine->nextPlayer();
    // The turn is back at SOUTH, so the next refusal can only come from the ended match.
    engine->matchEnded = true;
    EXPECT_FALSE(call("onPlayMobile", {"BUYPILE_CLIKED", pf::Value::list({}), -1}).toBoolean());
    EXPECT_EQ(table->count("errorMessage"), 0u);
    // Two arguments reach the engine as three: the meld index takes its default.
    engine->matchEnded = false;
    // The same play now succeeds, which shows that the turn and the ended match caused the two
    // refusals above.
    EXPECT_TRUE(call("onPlayMobile", {"BUYPILE_CLIKED", pf::Value::list({})}).toBoolean());
}

TEST_F(Scala40EngineTest, DrawingTheLastCardRecyclesTheDiscardPileShuffled) {
    start();
    userTurnDrawn();
    // The helper above passed the first round and marked the draw as done, but this test needs the
    // draw still to come.
    engine->buying = true;
    while (engine->deck->getLenght() > 1) engine->discard->addCard(engine->deck->removeTopCard());
    auto discarded = engine->discard->getCardsId();
    const auto last = engine->deck->getTopCard()->getCardId();
    table->clear();
    EXPECT_TRUE(call("onPlayMobile", {"BUYPILE_CLIKED", pf::Value::list({}), -1}).toBoolean());
    settle();
    // The draw is shown first and the recycling second, so the table's pile runs empty before it
    // is filled again.
    EXPECT_EQ(table->names(), (std::vector<std::string>{"boughtFromDrawDeck", "moveTrashToDrawDeck"}));
    EXPECT_EQ(table->last("boughtFromDrawDeck").text(), "boughtFromDrawDeck(SOUTH," + last + ",null)");
    // The whole discard pile goes back, and no card stays face up.
    EXPECT_EQ(engine->discard->getLenght(), 0);
    auto pile = engine->deck->getCardsId();
    // The order is compared before sorting and the cards after it: a new order of the same cards
    // is a shuffle that lost nothing. The fixed seed keeps the result the same on each run.
    EXPECT_NE(pile, discarded);
    std::sort(pile.begin(), pile.end());
    std::sort(discarded.begin(), discarded.end());
    EXPECT_EQ(pile, discarded);
    // The table gets the new pile top card first.
    const auto sent = pf::fromValue<Ids>(table->last("moveTrashToDrawDeck").args.at(0));
    EXPECT_EQ(sent.front(), engine->deck->getTopCard()->getCardId());
    EXPECT_EQ(allCards().size(), 108u);
}

// One position to judge. When `allOpened` is false, EAST alone has not opened.
struct LockCase {
    const char* what;
    bool allOpened;
    int handSize;
    std::vector<Ids> melds;
    bool locked;
};

TEST_F(Scala40EngineTest, TheGameLocksOnlyWhenNobodyCanFinishIt) {
    const Ids fives{"c05a00", "e05a00", "o05a00", "p05a00"};
    // A joker fills the fourth place, and the set still counts as one of four.
    const Ids sixes{"c06a00", "e06a00", "x00a00", "p06a00"};
    const std::vector<LockCase> cases{
        {"every seat opened, three cards, sets of four", true, 3, {fives, sixes}, true},
        {"a seat not opened", false, 3, {fives, sixes}, false},
        {"a hand of four", true, 4, {fives, sixes}, false},
        {"a set of three", true, 3, {fives, {"c06a00", "e06a00", "p06a00"}}, false},
        {"a run", true, 3, {fives, {"c07a00", "c08a00", "c09a00", "c10a00"}}, false},
    };
    for (const auto& c : cases) {
        start();
        endFirstRound();
        for (const auto& seat : engine->positions) {
            engine->playersAchieved40points[seat] = c.allOpened || seat != "EAST";
            // Surplus cards go to the draw pile until the hand has the size of the case.
            while (engine->hand(seat)->getLenght() > c.handSize)
                engine->deck->addCard(engine->hand(seat)->removeTopCard());
        }
        // The melds are written straight into the engine's list and no card is moved, so the same
        // ids may still be in a hand or a pile. That is enough for the lock, which depends on the
        // melds, the hand sizes and who has opened.
        engine->submittedMelds = c.melds;
        table->clear();
        // The lock is detected as the turn passes, not when a meld is laid.
        engine->nextPlayer();
        settle();
        EXPECT_EQ(engine->isGameLocked, c.locked) << c.what;
        EXPECT_EQ(table->count("errorMessage"), c.locked ? 1u : 0u) << c.what;
        if (c.locked) {
            EXPECT_EQ(table->last("errorMessage").text(), "errorMessage(dominoLocked)");
            // Every seat is charged, the one in turn too.
            const auto points = table->last("endMatch").args.at(0);
            for (const auto& seat : Scala40System::allSeats())
                EXPECT_EQ(points.map()->get(seat).toInt(), engine->getPoints(seat)) << seat;
        }
    }
}

}  // namespace zt::test

namespace zt::test {

// Calls a damaged or hostile table could send: each is refused, changes nothing and ends nothing.
TEST_F(Scala40EngineTest, BadArgumentsAreRefusedAndChangeNothing) {
    start();
    userTurnDrawn();
    // The seat counts as opened, so a missing opening cannot be the reason for a refusal.
    engine->playersAchieved40points["SOUTH"] = true;
    const auto hand = handOf("SOUTH");
    // One meld is on the table, so index 0 exists while 99 and -5 below are out of range.
    engine->submittedMelds = {{"c05b00", "c06b00", "c07b00"}};
    // The calls mix bad indexes, unknown or cut-off ids, a flat list where a list of melds is
    // expected, a suit choice nobody asked for, and values of the wrong type.
    const std::vector<pf::List> calls{
        {"INSERT_IN_MELD", pf::toValue(Ids{hand[0]}), 99},
        {"CHANGE_CARD", pf::toValue(Ids{hand[0]}), -5},
        {"PLAY_MELDS", pf::toValue(std::vector<Ids>{{"z01a00", "z02a00", "z03a00"}}), -1},
        {"PLAY_MELDS", pf::toValue(Ids{"c05a00", "c06a00", "c07a00"}), -1},
        {"PLAY_MELD", pf::Value(12), -1},
        {"DISCARDPILE_CLIKED", pf::toValue(Ids{"c05"}), -1},
        {"CHOOSE_SUIT", pf::Value("o"), -1},
        {"CHOOSE_SUIT", pf::Value::list({}), -1},
        {pf::Value(7), pf::Value::null(), pf::Value("x")},
    };
    for (const auto& args : calls) {
        const auto answer = call("onPlayMobile", args);
        // Some codes answer with a Future and others with a plain boolean, so both forms are
        // reduced to one value.
        EXPECT_FALSE(answer.isObject() ? answer.objectAs<Future>()->result().toBoolean() : answer.toBoolean())
            << pf::Value::list(args).toText();
        settle();
        EXPECT_EQ(handOf("SOUTH"), hand) << pf::Value::list(args).toText();
        EXPECT_EQ(engine->submittedMelds.size(), 1u);
        EXPECT_EQ(engine->currentPlayer, "SOUTH");
    }
    // saveHand gets a text instead of a list, then a list holding a number. Neither may alter the
    // hand.
    call("saveHand", {pf::Value("c05a00")});
    call("saveHand", {pf::Value::list({pf::Value(3)})});
    EXPECT_EQ(handOf("SOUTH"), hand);
    // allCards reads the container of laid cards, not submittedMelds, so the meld written above
    // does not add to the count.
    EXPECT_EQ(allCards().size(), 108u);
}

}  // namespace zt::test
