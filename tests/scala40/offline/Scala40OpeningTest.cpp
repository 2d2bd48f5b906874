/*
 * Checks how a seat opens: which groups count, how many points one play needs, and what a card
 * taken from the discard pile obliges the player to do. Tests give SOUTH a fixed hand, send plays
 * through onPlayMobile and compare the answer, the message key and the melds on the table. Hands
 * are set after the turns have passed, and the draw is either marked as done or really made. Some
 * plays answer with a Future, others at once with a boolean. The last tests cover the tutorial's
 * opening and a bot's empty play.
 */
#include "Scala40Fixture.h"
#include "platform/value/Convert.h"

namespace zt::test {

namespace {

using Ids = std::vector<std::string>;
using Melds = std::vector<Ids>;

// One opening to try. `firstRound` keeps the game in its first round, where more cards must stay
// in the hand, and `accepted` is both the expected answer and whether the seat then counts as
// opened.
struct OpeningCase {
    const char* what;
    Ids hand;
    Melds play;
    bool firstRound;
    bool accepted;
    const char* message;  // "" when none is shown
};

// Turns the nested list into the platform value that "PLAY_MELDS" takes.
pf::Value meldsArg(const Melds& melds) {
    return pf::toValue(melds);
}

}  // namespace

// Hand-worked openings of a seat that has not opened, played with "PLAY_MELDS".
TEST_F(Scala40EngineTest, TheOpeningCountsOnlyValidMeldsWorthFortyInOnePlay) {
    // The run of clubs is worth 30 and the set of fives 15, so only both together pass 40. The
    // other three cards form no meld.
    const Ids hand{"c10a00", "c11a00", "c12a00", "e05a00", "o05a00", "p05a00", "e09b00", "p02a00", "o13b00"};
    // In the group with the nine the points are 30 + 9 = 39, one short. In the last two cases
    // seven cards less six leave one, which is too few in the first round and enough later.
    const std::vector<OpeningCase> cases{
        {"30 and 15 in one play open",
         hand,
         {{"c10a00", "c11a00", "c12a00"}, {"e05a00", "o05a00", "p05a00"}},
         false,
         true,
         ""},
        {"30 alone is under 40", hand, {{"c10a00", "c11a00", "c12a00"}}, false, false, "cantPlayMeld"},
        {"a group holding a meld and one more card is laid whole",
         hand,
         {{"c10a00", "c11a00", "c12a00", "o13b00"}, {"e05a00", "o05a00", "p05a00"}},
         false,
         true,
         ""},
        {"a nine beside the run counts in the group's points, short of 40",
         hand,
         {{"c10a00", "c11a00", "c12a00", "e09b00"}},
         false,
         false,
         "cantPlayMeld"},
        {"a group without a meld", hand, {{"e09b00", "p02a00", "o13b00"}}, false, false, "invalidgame"},
        {"a card twice in one play",
         hand,
         {{"c10a00", "c11a00", "c12a00"}, {"c12a00", "e05a00", "o05a00"}},
         false,
         false,
         "invalidgame"},
        {"cards that are not in the hand", hand, {{"c01a00", "c02a00", "c03a00"}}, false, false, ""},
        {"the first round keeps two cards",
         {"c10a00", "c11a00", "c12a00", "e05a00", "o05a00", "p05a00", "p02a00"},
         {{"c10a00", "c11a00", "c12a00"}, {"e05a00", "o05a00", "p05a00"}},
         true,
         false,
         "youCantDownAllHand"},
        {"later one card is enough",
         {"c10a00", "c11a00", "c12a00", "e05a00", "o05a00", "p05a00", "p02a00"},
         {{"c10a00", "c11a00", "c12a00"}, {"e05a00", "o05a00", "p05a00"}},
         false,
         true,
         ""},
    };
    for (const auto& c : cases) {
        start();
        // Four changes of turn bring the game back to SOUTH, so the same seat plays in either
        // case.
        if (!c.firstRound) endFirstRound();
        // Without this the plays would be refused with "mustbuy" before any opening rule is
        // reached.
        engine->buying = false;
        setHand("SOUTH", c.hand);
        // Cleared after the setup, so that the messages and moves counted below come from the play
        // alone.
        table->clear();
        const auto before = handOf("SOUTH");
        const auto answer = call("onPlayMobile", {"PLAY_MELDS", meldsArg(c.play), -1});
        settle();
        EXPECT_EQ(answer.toBoolean(), c.accepted) << c.what;
        EXPECT_EQ(engine->playersAchieved40points["SOUTH"], c.accepted) << c.what;
        // An empty key means that no message at all may be shown, which covers both accepted plays
        // and the silent refusal.
        if (*c.message)
            EXPECT_EQ(table->last("errorMessage").args.at(0).toText(), c.message) << c.what;
        else
            EXPECT_EQ(table->count("errorMessage"), 0u) << c.what;
        if (c.accepted) {
            // The groups are kept in the order and form in which they were sent, and each is moved
            // to the board on its own.
            EXPECT_EQ(engine->submittedMelds, c.play) << c.what;
            EXPECT_EQ(table->count("moveMeldToBoard"), c.play.size()) << c.what;
        } else {
            // A refused play is taken back whole, so a valid first group does not stay on the
            // table when the second one fails.
            EXPECT_EQ(handOf("SOUTH"), before) << c.what;
            EXPECT_TRUE(engine->submittedMelds.empty()) << c.what;
        }
        EXPECT_EQ(allCards().size(), 108u) << c.what;
    }
}

// The plays are worth 30 and 15. Points are not carried from one play to the next, so each fails
// although the sum would be 45.
TEST_F(Scala40EngineTest, TheSameMeldsInTwoPlaysDoNotOpen) {
    start();
    endFirstRound();
    engine->buying = false;
    setHand("SOUTH", {"c10a00", "c11a00", "c12a00", "e05a00", "o05a00", "p05a00", "p02a00"});
    EXPECT_FALSE(
        call("onPlayMobile", {"PLAY_MELDS", meldsArg({{"c10a00", "c11a00", "c12a00"}}), -1}).toBoolean());
    EXPECT_FALSE(
        call("onPlayMobile", {"PLAY_MELDS", meldsArg({{"e05a00", "o05a00", "p05a00"}}), -1}).toBoolean());
    EXPECT_FALSE(engine->playersAchieved40points["SOUTH"]);
}

TEST_F(Scala40EngineTest, PlayMeldLaysTheBestMeldsOfTheSelectionAndLeavesStrayCardsInHand) {
    start();
    endFirstRound();
    engine->buying = false;
    setHand("SOUTH", {"c10a00", "c11a00", "c12a00", "c13a00", "o09a00", "e05a00", "p02a00"});
    // The selection is one flat list and the engine itself finds the melds in it. The run from ten
    // to king is worth exactly 40, which is enough to open, and the nine of another suit is left
    // out.
    auto answer = call("onPlayMobile",
                       {"PLAY_MELD", pf::toValue(Ids{"c10a00", "c11a00", "c12a00", "c13a00", "o09a00"}), -1});
    // "PLAY_MELD" answers with a Future, so the result is read only after the clock has moved and
    // the value is known to be there.
    ASSERT_TRUE(answer.isObject());
    settle();
    auto future = answer.objectAs<Future>();
    ASSERT_TRUE(future && future->resultDefined());
    EXPECT_TRUE(future->result().toBoolean());
    ASSERT_EQ(engine->submittedMelds.size(), 1u);
    EXPECT_EQ(engine->submittedMelds[0].size(), 4u);
    // The four cards of the run are gone. The stray nine stays, and the order of the remaining
    // cards is unchanged.
    EXPECT_EQ(handOf("SOUTH"), (Ids{"o09a00", "e05a00", "p02a00"}));
}

// A selection that holds no meld fails as laying nothing would: the pending card first, then the opening.
TEST_F(Scala40EngineTest, PlayMeldWithoutAMeldInTheSelectionIsRefusedWithTheKeyOfWhatItLacks) {
    // `pending` stands for a card taken from the discard pile that has not been laid yet.
    struct Case {
        const char* what;
        bool opened;
        std::optional<std::string> pending;
        const char* message;
    };
    // The second case also lacks the opening, yet it names the pending card. That check has to
    // come first, or the player would be told of the wrong obstacle.
    const std::vector<Case> cases{
        {"not opened", false, std::nullopt, "cantPlayMeld"},
        {"a discard card to lay", false, std::string("p02a00"), "needJustifyBuy"},
        {"opened", true, std::nullopt, "invalidgame"},
    };
    for (const auto& c : cases) {
        start();
        endFirstRound();
        engine->buying = false;
        setHand("SOUTH", {"c10a00", "e05a00", "o09a00", "p02a00", "c13a00"});
        engine->playersAchieved40points["SOUTH"] = c.opened;
        // The obligation is set by hand instead of taking a card. The card is in the hand but not
        // in the selection below, so the selection cannot meet it.
        engine->lastCardDraw = c.pending;
        table->clear();
        auto answer = call("onPlayMobile", {"PLAY_MELD", pf::toValue(Ids{"c10a00", "e05a00", "o09a00"}), -1});
        settle();
        auto future = answer.objectAs<Future>();
        ASSERT_TRUE(future && future->resultDefined()) << c.what;
        EXPECT_FALSE(future->result().toBoolean()) << c.what;
        EXPECT_EQ(table->last("errorMessage").args.at(0).toText(), c.message) << c.what;
        EXPECT_EQ(handOf("SOUTH").size(), 5u) << c.what;
        EXPECT_TRUE(engine->submittedMelds.empty()) << c.what;
    }
}

TEST_F(Scala40EngineTest, ATakenDiscardCardMustBeLaidInTheOpening) {
    // The helper leaves SOUTH holding the queen of clubs just taken from the pile, which completes
    // the run from ten to queen.
    auto take = takeTopToOpen();
    ASSERT_TRUE(take.isObject());
    ASSERT_TRUE(take.objectAs<Future>()->result().toBoolean());
    // The card's id is kept until a play lays it, and the discards and melds below are judged
    // against it.
    EXPECT_EQ(engine->lastCardDraw, std::optional<std::string>("c12a00"));
    EXPECT_FALSE(engine->buying);
    table->clear();
    EXPECT_FALSE(call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{"p02a00"}), -1}).toBoolean());
    EXPECT_EQ(table->last("errorMessage").args.at(0).toText(), "needJustifyBuy");
    // This play is worth 15 and leaves out the queen. The message names the queen, so the
    // obligation is checked before the points.
    EXPECT_FALSE(
        call("onPlayMobile", {"PLAY_MELDS", meldsArg({{"e05a00", "o05a00", "p05a00"}}), -1}).toBoolean());
    EXPECT_EQ(table->last("errorMessage").args.at(0).toText(), "needJustifyBuy");
    // Now the queen is in the play, but 30 is under 40, so the refusal is about the opening.
    EXPECT_FALSE(
        call("onPlayMobile", {"PLAY_MELDS", meldsArg({{"c10a00", "c11a00", "c12a00"}}), -1}).toBoolean());
    EXPECT_EQ(table->last("errorMessage").args.at(0).toText(), "cantPlayMeld");
    // A refused play does not settle the obligation, even if it contained the card.
    EXPECT_TRUE(engine->lastCardDraw.has_value());
    // The queen is laid and 30 + 15 = 45 opens the seat, so the obligation ends and the discard
    // after it is accepted.
    EXPECT_TRUE(
        call("onPlayMobile",
             {"PLAY_MELDS", meldsArg({{"c10a00", "c11a00", "c12a00"}, {"e05a00", "o05a00", "p05a00"}}), -1})
            .toBoolean());
    EXPECT_FALSE(engine->lastCardDraw.has_value());
    EXPECT_TRUE(call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{"p02a00"}), -1}).toBoolean());
}

TEST_F(Scala40EngineTest, ATakenDiscardCardSentBackToThePileIsRefusedAndNothingChanges) {
    auto take = takeTopToOpen();
    ASSERT_TRUE(take.objectAs<Future>()->result().toBoolean());
    settle();
    // Piles and hand are copied as ordered lists, so even a card taken out and put back in another
    // place would be noticed.
    const auto deck = engine->deck->getCardsId();
    const auto pile = engine->discard->getCardsId();
    const auto hand = handOf("SOUTH");
    table->clear();
    EXPECT_FALSE(call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{"c12a00"}), -1}).toBoolean());
    settle();
    EXPECT_EQ(table->last("errorMessage").args.at(0).toText(), "needJustifyBuy");
    EXPECT_EQ(engine->deck->getCardsId(), deck);
    EXPECT_EQ(engine->discard->getCardsId(), pile);
    EXPECT_EQ(handOf("SOUTH"), hand);
    EXPECT_EQ(engine->lastCardDraw, std::optional<std::string>("c12a00"));
    // The table must not hear of a discard or a draw either, or it would show cards that the
    // engine has not moved.
    EXPECT_EQ(table->count("discardCard"), 0u);
    EXPECT_EQ(table->count("boughtFromDrawDeck"), 0u);
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
}

TEST_F(Scala40EngineTest, AHandThatCannotOpenWithTheTopCardIsRefusedAndRemembered) {
    start();
    endFirstRound();
    while (engine->currentPlayer != "SOUTH") engine->nextPlayer();
    // The hand has one other king and no neighbour of the top card in its suit, so that card
    // cannot enter a meld.
    setHand("SOUTH", {"c02a00", "e04a00", "o06a00", "p08a00", "c10b00", "e12a00", "o01a00", "p03b00",
                      "c05b00", "e07b00", "o09b00", "p11b00", "c13b00"});
    setDiscardTop("o13a00");
    auto take = call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::Value::list({}), -1});
    settle();
    EXPECT_FALSE(take.objectAs<Future>()->result().toBoolean());
    EXPECT_EQ(table->last("errorMessage").args.at(0).toText(), "youCantBuyFromTrash");
    // The draw is still open after the refusal, so the player can go on and draw from the other
    // pile.
    EXPECT_TRUE(engine->buying);
    // The engine keeps a record of the failed try, and the top card is still on the discard pile.
    EXPECT_FALSE(engine->lastFailHandToReach40Points.empty());
    EXPECT_EQ(engine->discard->getTopCard()->getCardId(), "o13a00");
}

TEST_F(Scala40EngineTest, TheFirstPlayerTakesTheFaceUpCardOnTheFirstTurnWithoutOpening) {
    start();
    const auto top = engine->discard->getTopCard()->getCardId();
    // On this first turn the take is answered at once with a boolean, without the Future that the
    // later takes return.
    EXPECT_TRUE(call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::Value::list({}), -1}).toBoolean());
    // No card is recorded as pending, so the player has no opening to make before discarding.
    EXPECT_FALSE(engine->lastCardDraw.has_value());
    settle();
    EXPECT_EQ(table->last("boughtDiscardPile").text(), "boughtDiscardPile(SOUTH," + top + ")");
    // No obligation: the next card sent is discarded.
    EXPECT_TRUE(
        call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{handOf("SOUTH")[0]}), -1}).toBoolean());
}

}  // namespace zt::test

namespace zt::test {

// The guided first game: the user opens with the run of spades and the twos with the joker, then the bots
// play.
TEST_F(Scala40EngineTest, TheTutorialHandOpensWithItsRunAndItsSetOfTwos) {
    marks.clear();
    // This must be set before make, which otherwise installs a bot move that only writes down
    // whose turn it is.
    realBots = true;
    make();
    engine->onBeginConfirmation();
    // The tutorial's deal waits on a timer, so there is no hand to play before the clock moves.
    timers->advance(250);
    // The draw brings the hand to 14 cards and has to come before any meld.
    ASSERT_TRUE(call("onPlayMobile", {"BUYPILE_CLIKED", pf::Value::list({}), -1}).toBoolean());
    // The run is worth 40 and the twos with their joker 8, so the play opens with 48.
    const auto answer =
        call("onPlayMobile",
             {"PLAY_MELDS",
              pf::toValue(std::vector<std::vector<std::string>>{{"e10a00", "e11a00", "e12a00", "e13a00"},
                                                                {"x00a00", "c02a00", "e02a00", "p02a00"}}),
              -1});
    // In the first round two cards must stay: 14 cards less 8 leave 6.
    EXPECT_TRUE(answer.toBoolean());
    EXPECT_TRUE(engine->playersAchieved40points["SOUTH"]);
    settle();
    // In the second meld, at index 1, the twos of c, e and p are present, so the joker stands for
    // the suit that is missing.
    EXPECT_EQ(engine->jokerSuitByMeldId[1], "o");
    const auto card = handOf("SOUTH").front();
    ASSERT_TRUE(call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(std::vector<std::string>{card}), -1})
                    .toBoolean());
    // Enough time passes for the turn to change and for the first bot to finish its move.
    timers->advance(2300);
    // The last discard comes from WEST, which shows that the real bot played after the user.
    EXPECT_EQ(table->last("discardCard").args.at(0).toText(), "WEST");
    EXPECT_FALSE(canSave);
}

}  // namespace zt::test

namespace zt::test {

// A bot's search that found nothing is laid as an empty play: a seat that has opened records it,
// one that has not is refused (silently, for a bot) and nothing is recorded.
TEST_F(Scala40EngineTest, AnEmptyPlayIsRecordedOnlyForASeatThatHasOpened) {
    start();
    endFirstRound();
    while (engine->currentPlayer != "WEST") engine->nextPlayer();
    table->clear();
    // The empty list is passed directly to the method, without the entry point the user's plays go
    // through.
    EXPECT_FALSE(engine->doPlayMeldsToTable(engine->hand("WEST"), {}, true));
    // The refusal must also leave the replay without an entry for this play.
    EXPECT_EQ(engine->replaySystem->currentPlayMeld(), nullptr);
    EXPECT_EQ(table->count("errorMessage"), 0u);
    // Only this flag changes between the two calls, so it alone decides whether the empty play is
    // accepted.
    engine->playersAchieved40points["WEST"] = true;
    EXPECT_TRUE(engine->doPlayMeldsToTable(engine->hand("WEST"), {}, true));
    ASSERT_NE(engine->replaySystem->currentPlayMeld(), nullptr);
    EXPECT_EQ(engine->replaySystem->currentPlayMeld()->toString(), "true#0##");
    // An empty play takes no card from the hand.
    EXPECT_EQ(handOf("WEST").size(), 13u);
}

}  // namespace zt::test
