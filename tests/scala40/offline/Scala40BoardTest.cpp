/*
 * Plays single user moves against a Scala40 engine and checks the answer, the hand, the melds on
 * the table and the calls the engine sent to the recording table. withMeld() builds the starting
 * position and clears the recorded calls, so later counts belong to the move under test. Moves
 * then mostly go through play(), which sends a move code and settles before the checks read engine
 * state. The two table-driven tests rebuild the position for each case, so one case does not lean
 * on the result of the one before.
 */
#include "Scala40Fixture.h"
#include "platform/value/Convert.h"

namespace zt::test {

namespace {

using Ids = std::vector<std::string>;

}  // namespace

/// A user's turn after the first round with the draw done, "SOUTH" opened and
/// one meld on the table.
class Scala40BoardTest : public Scala40EngineTest {
  protected:
    // Meld cards are dealt into SOUTH's hand together with the rest and then moved to the table's
    // container, so they exist in one place and the full card count still adds up. The meld
    // becomes the sole entry of submittedMelds, at index 0, which is the index play() uses by
    // default. The ids in `meld` and `hand` must not overlap.
    void withMeld(const Ids& meld, const Ids& hand, std::optional<std::string> jokerSuit = std::nullopt) {
        start();
        userTurnDrawn();
        Ids all = hand;
        all.insert(all.end(), meld.begin(), meld.end());
        setHand("SOUTH", all);
        for (const auto& c : meld) {
            // The card is looked up while the hand still holds it, so adding to the container has
            // to come before the removal.
            engine->submittedMeldsContainer->addCard(engine->hand("SOUTH")->getCardById(c));
            engine->hand("SOUTH")->removeCardWithId(c);
        }
        engine->submittedMelds = {meld};
        // A joker's id does not tell which suit it stands for, so a meld with a joker needs this
        // entry beside its list of ids.
        if (jokerSuit) engine->jokerSuitByMeldId[0] = *jokerSuit;
        engine->playersAchieved40points["SOUTH"] = true;
        table->clear();
    }
    // Returns the engine's direct answer to the move. settle() runs before the return, so a caller
    // can check follow-up effects straight away.
    bool play(const std::string& code, const Ids& cards, int meldIndex = 0) {
        auto answer = call("onPlayMobile", {code, pf::toValue(cards), meldIndex});
        settle();
        return answer.toBoolean();
    }
    // Gives an empty string when no error was recorded, so a test expecting a message fails on the
    // comparison instead of asking for a call that does not exist.
    std::string lastMessage() {
        return table->count("errorMessage") ? table->last("errorMessage").args.at(0).toText() : "";
    }
};

// `suit` is the suit the joker on the table stands for, `after` the exact meld in order, and
// `jokerBack` whether the joker ends up in the hand.
struct ExchangeCase {
    const char* what;
    Ids meld;
    std::optional<std::string> suit;
    Ids given;
    bool accepted;
    Ids after;
    bool jokerBack;
};

TEST_F(Scala40BoardTest, JokerExchangesFollowTheMeldAndTheJokersSuit) {
    // With c05, e05 and a joker standing for "o", o05 is the card the joker replaces, so it takes
    // the joker's place. p05 is the remaining suit, so it joins as a fourth card and the joker
    // stays. Given both, the four real fives fill the set and the joker is released.
    const std::vector<ExchangeCase> cases{
        {"the missing five takes the joker back",
         {"c05a00", "e05a00", "x00a00"},
         "o",
         {"o05a00"},
         true,
         {"c05a00", "e05a00", "o05a00"},
         true},
        {"another five goes beside the joker",
         {"c05a00", "e05a00", "x00a00"},
         "o",
         {"p05a00"},
         true,
         {"c05a00", "e05a00", "x00a00", "p05a00"},
         false},
        {"two fives together take it back",
         {"c05a00", "e05a00", "x00a00"},
         "o",
         {"p05a00", "o05a00"},
         true,
         {"c05a00", "e05a00", "p05a00", "o05a00"},
         true},
        {"the run's next card takes it back",
         {"c05a00", "c06a00", "x00a00"},
         "c",
         {"c07a00"},
         true,
         {"c05a00", "c06a00", "c07a00"},
         true},
        {"a card of another suit is refused",
         {"c05a00", "c06a00", "x00a00"},
         "c",
         {"e07a00"},
         false,
         {"c05a00", "c06a00", "x00a00"},
         false},
        {"a meld without a joker is refused",
         {"c05a00", "c06a00", "c07a00"},
         std::nullopt,
         {"c08a00"},
         false,
         {"c05a00", "c06a00", "c07a00"},
         false},
    };
    for (const auto& c : cases) {
        withMeld(c.meld, {c.given.begin(), c.given.end()}, c.suit);
        Ids hand = handOf("SOUTH");
        // Two cards outside the cases stay behind, so giving away the listed cards cannot empty
        // the hand and bring the end of the game into the result.
        hand.insert(hand.end(), {"p09b00", "o12b00"});
        setHand("SOUTH", hand);
        EXPECT_EQ(play("CHANGE_CARD", c.given), c.accepted) << c.what;
        // The comparison respects order: in the two-fives case the joker is gone from third place
        // and p05, o05 follow in the order given.
        EXPECT_EQ(engine->submittedMelds[0], c.after) << c.what;
        const auto h = handOf("SOUTH");
        EXPECT_EQ(std::count(h.begin(), h.end(), "x00a00"), c.jokerBack ? 1 : 0) << c.what;
        EXPECT_EQ(table->count("moveJokerToHand"), c.jokerBack ? 1u : 0u) << c.what;
        if (!c.accepted) {
            EXPECT_EQ(lastMessage(), "invalidgame") << c.what;
        }
        // Two packs of 52 plus four jokers make 108, so a card lost or doubled by the exchange
        // shows up here, also after a refusal.
        EXPECT_EQ(allCards().size(), 108u) << c.what;
    }
}

// `suit` is set where an inserted joker must receive one; nullopt skips that check.
struct InsertCase {
    const char* what;
    Ids meld;
    Ids given;
    bool accepted;
    std::optional<std::string> suit;
};

TEST_F(Scala40BoardTest, InsertsKeepAMeldValidAndGiveAnAddedJokerItsSuit) {
    // The suits are c, e, o and p, so a set of c, e and o leaves "p" for the joker. The run 5-6-7
    // takes 8 and 9 together, but 9 alone leaves a hole at 8. The fifth five repeats suit c from
    // the other pack, and a set has room for four suits.
    const std::vector<InsertCase> cases{
        {"a joker completes a set with the missing suit",
         {"c05a00", "e05a00", "o05a00"},
         {"x00a00"},
         true,
         "p"},
        {"a second joker is refused", {"c05a00", "e05a00", "y00a00"}, {"x00a00"}, false, std::nullopt},
        {"the run goes on", {"c05a00", "c06a00", "c07a00"}, {"c08a00", "c09a00"}, true, std::nullopt},
        {"a joker extends a run in its suit", {"c05a00", "c06a00", "c07a00"}, {"x00a00"}, true, "c"},
        {"a gap is refused", {"c05a00", "c06a00", "c07a00"}, {"c09a00"}, false, std::nullopt},
        {"a fifth card is no set", {"c05a00", "e05a00", "o05a00", "p05a00"}, {"c05b00"}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        withMeld(c.meld, c.given);
        Ids hand = handOf("SOUTH");
        // One card remains after the insert, so the move does not empty the hand.
        hand.push_back("p12b00");
        setHand("SOUTH", hand);
        EXPECT_EQ(play("INSERT_IN_MELD", c.given), c.accepted) << c.what;
        // An accepted insert adds all given cards, for example 3 + 2 = 5 for the longer run; a
        // refused one leaves the size as it was.
        EXPECT_EQ(engine->submittedMelds[0].size(), c.meld.size() + (c.accepted ? c.given.size() : 0))
            << c.what;
        if (c.suit) {
            // The suit must be stored under the meld's index and also be sent to the table, where
            // it is the second argument after the joker's id.
            EXPECT_EQ(engine->jokerSuitByMeldId[0], *c.suit) << c.what;
            EXPECT_EQ(table->last("setSuitReplace").args.at(1).toText(), *c.suit) << c.what;
        }
        if (!c.accepted) {
            EXPECT_EQ(lastMessage(), "invalidgame") << c.what;
        }
    }
}

TEST_F(Scala40BoardTest, ASeatThatHasNotOpenedCannotAddToTheTable) {
    withMeld({"c05a00", "c06a00", "c07a00"}, {"c08a00", "p12b00"});
    // withMeld() marks the seat as opened, so this has to follow it. c08 would extend the run,
    // which leaves the missing opening as the reason for the refusal.
    engine->playersAchieved40points["SOUTH"] = false;
    EXPECT_FALSE(play("INSERT_IN_MELD", {"c08a00"}));
    EXPECT_EQ(lastMessage(), "cantPlayMeld");
    // The meld has no joker to exchange, which would give "invalidgame"; getting "cantPlayMeld"
    // shows that the opening is checked first.
    EXPECT_FALSE(play("CHANGE_CARD", {"c08a00"}));
    EXPECT_EQ(lastMessage(), "cantPlayMeld");
}

TEST_F(Scala40BoardTest, TheUsersThreeCardSetWithAJokerWaitsForTheSuitChoice) {
    withMeld({"c09a00", "c10a00", "c11a00"}, {"c05a00", "e05a00", "x00a00", "p12b00"});
    // A meld code without cards, from a seat that has opened.
    EXPECT_FALSE(play("PLAY_MELDS", {}));
    EXPECT_EQ(lastMessage(), "lessThan3cards");
    auto answer = call("onPlayMobile",
                       {"PLAY_MELDS", pf::toValue(std::vector<Ids>{{"c05a00", "e05a00", "x00a00"}}), -1});
    settle();
    EXPECT_TRUE(answer.toBoolean());
    ASSERT_EQ(table->count("showChooseSuitDialog"), 1u);
    // Suits c and e are taken by the two fives, which leaves o and p to choose from.
    EXPECT_EQ(table->last("showChooseSuitDialog").args.at(0).toText(), "o,p");
    // Until the suit is chosen the set sits in the waiting list: its cards have left the hand, but
    // submittedMelds still holds just the run.
    EXPECT_EQ(engine->submittedMelds.size(), 1u);
    EXPECT_EQ(engine->submitedMeldsInWaiting.size(), 1u);
    EXPECT_EQ(handOf("SOUTH"), (Ids{"p12b00"}));
    table->clear();
    // A suit the meld cannot hold is replaced by the first it can.
    EXPECT_TRUE(
        call("onPlayMobile", {"CHOOSE_SUIT", pf::Value::list({pf::Value("c"), pf::Value::list({})}), -1})
            .toBoolean());
    // The table must learn the joker's suit before the meld is moved to the board.
    EXPECT_EQ(table->names(), (std::vector<std::string>{"setSuitReplace", "moveMeldToBoard"}));
    EXPECT_EQ(table->last("setSuitReplace").text(), table->calls[0].text());
    // The set is placed behind the run, so its index is 1. "c" was asked for but is already in the
    // set, hence "o", the first of "o,p".
    EXPECT_EQ(engine->jokerSuitByMeldId[1], "o");
    EXPECT_TRUE(engine->submitedMeldsInWaiting.empty());
    // With nothing left waiting, a repeated choice is refused even though "o" is a valid suit.
    EXPECT_FALSE(call("onPlayMobile", {"CHOOSE_SUIT", pf::Value::list({pf::Value("o")}), -1}).toBoolean());
}

TEST_F(Scala40BoardTest, ABotsSetWithAJokerGoesDownAtOnceWithTheFirstMissingSuit) {
    withMeld({"c09a00", "c10a00", "c11a00"}, {"c05a00", "e05a00", "x00a00", "p12b00"});
    // Uses the same cards as the user's test above but calls the engine directly, and the suit is
    // settled without a dialog.
    ASSERT_TRUE(engine->doPlayMeldsToTable(engine->hand("SOUTH"), {{"c05a00", "e05a00", "x00a00"}}, true));
    settle();
    EXPECT_EQ(table->count("showChooseSuitDialog"), 0u);
    EXPECT_EQ(engine->jokerSuitByMeldId[1], "o");
    EXPECT_EQ(table->last("setSuitReplace").text(), "setSuitReplace(x00a00,o)");
}

TEST_F(Scala40BoardTest, ADiscardOfACardNotInTheHandIsRefusedAndTheTurnGoesOn) {
    withMeld({"c09a00", "c10a00", "c11a00"}, {"c05a00", "p12b00"});
    EXPECT_FALSE(play("DISCARDPILE_CLIKED", {"o01b00"}));
    EXPECT_FALSE(engine->alreadyDiscarded);
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
    EXPECT_TRUE(play("DISCARDPILE_CLIKED", {"c05a00"}));
    // The last argument is the pile's length with the new card counted, since it is compared with
    // the length read after the move.
    EXPECT_EQ(table->last("discardCard").text(),
              "discardCard(SOUTH,c05a00," + std::to_string(engine->discard->getLenght()) + ")");
    // A second discard in the turn: no message, only the busy indicator goes.
    table->clear();
    // p12 is still in the hand, so the refusal comes from the earlier discard and not from a
    // missing card.
    EXPECT_FALSE(play("DISCARDPILE_CLIKED", {"p12b00"}));
    EXPECT_EQ(table->names(), (std::vector<std::string>{"hideLoadingIcon"}));
    // The turn is handed on through the timers, so the clock is moved forward before WEST is
    // expected.
    timers->advance(1000);
    EXPECT_EQ(engine->currentPlayer, "WEST");
}

TEST_F(Scala40BoardTest, DiscardingTheLastCardEndsTheGame) {
    withMeld({"c09a00", "c10a00", "c11a00"}, {"c05a00"});
    EXPECT_TRUE(play("DISCARDPILE_CLIKED", {"c05a00"}));
    EXPECT_TRUE(engine->matchEnded);
    EXPECT_EQ(table->count("endMatch"), 1u);
    // The filtered names keep call order: the table sees the last card go down before the match
    // ends.
    EXPECT_EQ(table->names({"discardCard", "endMatch"}),
              (std::vector<std::string>{"discardCard", "endMatch"}));
}

TEST_F(Scala40BoardTest, SaveHandTakesOnlyExactlyTheHandsCards) {
    withMeld({"c09a00", "c10a00", "c11a00"}, {"c05a00", "p12b00", "o03a00"});
    // Two of three cards is too few. The next call has the right number but swaps p12 for a card
    // not held. Both leave the old order in place; the third is a pure reordering and is taken
    // over.
    call("saveHand", {pf::toValue(Ids{"o03a00", "c05a00"})});
    EXPECT_EQ(handOf("SOUTH"), (Ids{"c05a00", "p12b00", "o03a00"}));
    call("saveHand", {pf::toValue(Ids{"o03a00", "c05a00", "e01a00"})});
    EXPECT_EQ(handOf("SOUTH"), (Ids{"c05a00", "p12b00", "o03a00"}));
    call("saveHand", {pf::toValue(Ids{"o03a00", "c05a00", "p12b00"})});
    EXPECT_EQ(handOf("SOUTH"), (Ids{"o03a00", "c05a00", "p12b00"}));
}

}  // namespace zt::test
