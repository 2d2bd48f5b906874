/*
 * Drives single turns through the seat handlers of a real engine: taking from stock or pile,
 * melding, adding, discarding, taking a foot and passing the turn. A test deals, uses turnOf to
 * choose the seat and whether it has already taken a card, and then replaces hand, pile or stock.
 * Results are read from the engine's fields, from the calls the table received and from the last
 * error message. Delayed steps run only when the test advances the timers. The turn goes round by
 * falling position: from SOUTH at 0 to the highest seat and down again.
 */
#include "BuracoFixture.h"
#include "platform/value/Convert.h"
#include "support/StderrFile.h"

namespace zt::test {
namespace {

class BuracoTurn : public BuracoEngineTest {
  protected:
    // A snapshot for comparing before and after a refused play. The flag for a card already taken
    // is appended, so a change in that alone is noticed too.
    std::string state() { return engine->getGameStateAsString() + (engine->stateComprou ? "B" : "-"); }
};

TEST_F(BuracoTurn, MeldsOfEachProfileWithAndWithoutWildcards) {
    struct Case {
        const char* type;
        const char* meld;
        bool accepted;
    };
    const Case cases[] = {
        {"BURACO", "c03a c04a c05a", true},
        {"BURACO", "c03a c05a e02a", true},
        {"BURACO", "c03a c05a c07a e02a", false},
        {"BURACO", "c08a e08a o08a", false},
        {"BURACOFECHADO", "c08a e08a o08a", true},
        {"BURACOFECHADO", "c08a e08a x02a", true},
        {"BURACOFECHADO", "c08a e08a x02a o02a", false},
        {"TRANCA", "e03a e04a e05a", false},
        {"TRANCA", "c04a c05a c02a", true},
        {"VEXABURACOMANO", "c09a c10a c11a c12a", true},
        // Nothing selected: the table's tap on the felt with no card picked.
        {"BURACO", "", false},
        {"TRANCA", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + ": " + c.meld);
        deal(c.type);
        turnOf("SOUTH", true);
        // Three cards that do not belong to the meld stay behind, so an accepted meld neither
        // empties the hand nor runs into the rules for going out.
        setHand("SOUTH", std::string(c.meld) + " p13a p13b o10a");
        engine->melds["SOUTH"].clear();
        // Taken after the hand and the melds have been replaced, so that only the play itself can
        // make a difference.
        const std::string before = state();
        seat("SOUTH").createdMeldHandler(cards(c.meld));
        EXPECT_EQ(engine->getCardsMelds("SOUTH").size(), c.accepted ? 1u : 0u);
        if (c.accepted) {
            EXPECT_EQ(hand("SOUTH")->getLenght(), 3);
            // The melds were cleared before, so the new one has index 0.
            EXPECT_EQ(table->last("meldPlayed").args[1].toInt(), 0);
        } else {
            EXPECT_EQ(lastError(), "invalidPlay");
            EXPECT_EQ(state(), before);
        }
    }
}

TEST_F(BuracoTurn, RefusedPlaysChangeNothing) {
    deal("BURACO");
    // No card has been taken yet, so even a valid run is refused, with "mustbuy".
    turnOf("SOUTH", false);
    setHand("SOUTH", "c03a c04a c05a c06a p09a");
    const int meld = addMeld("SOUTH", "o05a o06a o07a");
    std::string before = state();
    seat("SOUTH").createdMeldHandler(cards("c03a c04a c05a"));
    EXPECT_EQ(lastError(), "mustbuy");
    EXPECT_EQ(state(), before);
    engine->stateComprou = true;
    // The snapshot includes the flag that was just set, so the old one would no longer match.
    before = state();
    seat("SOUTH").addCardsToMeldHandler(meld, cards("c06a"));
    EXPECT_EQ(lastError(), "invalidPlay");
    EXPECT_EQ(state(), before);
    // A card the hand lacks: the play fails and neither the meld nor the hand changes.
    EXPECT_THROW(seat("SOUTH").addCardsToMeldHandler(meld, cards("o08a")), std::exception);
    EXPECT_EQ(state(), before);
    // The hand holds c05a and not c05b, so the two copies of a card are not interchangeable.
    EXPECT_THROW(seat("SOUTH").createdMeldHandler(cards("c03a c04a c05b")), std::exception);
    EXPECT_EQ(state(), before);
    // An index the team lacks is passed over.
    seat("SOUTH").addCardsToMeldHandler(7, cards("c06a"));
    EXPECT_EQ(state(), before);
    // Out of turn.
    seat("EAST").buyDeckCardHandler();
    EXPECT_EQ(state(), before);
}

TEST_F(BuracoTurn, AnOpenPileIsTakenWhole) {
    deal("BURACO");
    turnOf("SOUTH", false);
    setHand("SOUTH", "c03a c04a");
    setPile("o05a o06a p07a");
    seat("SOUTH").buyDiscard();
    EXPECT_EQ(hand("SOUTH")->getLenght(), 5);
    EXPECT_EQ(engine->discard->getLenght(), 0);
    // All three pile cards are remembered for the seat, not only the top one.
    EXPECT_EQ(engine->handsMemory["SOUTH"].size(), 3u);
    seat("SOUTH").buyDiscard();
    EXPECT_EQ(lastError(), "alreadybuy");
}

TEST_F(BuracoTurn, AClosedPileIsJustifiedBeforeTheRestComes) {
    deal("BURACOFECHADOSEMTRINCA");
    turnOf("SOUTH", false);
    setHand("SOUTH", "c03a c04a p09a p11a");
    // The last card listed is the top of the pile, here c05a.
    setPile("e08a o12a c05a");
    seat("SOUTH").buyDiscard();
    ASSERT_TRUE(engine->cardToJustify);
    EXPECT_EQ(hand("SOUTH")->getLenght(), 5);  // the top card only
    EXPECT_EQ(engine->discard->getLenght(), 2);
    seat("SOUTH").discardHandler(cards("p09a"));
    EXPECT_EQ(lastError(), "justifybeforediscard");
    seat("SOUTH").buyDeckCardHandler();
    EXPECT_EQ(lastError(), "alreadybuy");
    // A play that uses the pending card but makes no meld leaves it pending, so the valid run
    // below is still possible.
    seat("SOUTH").createdMeldHandler(cards("p09a p11a c05a"));
    EXPECT_EQ(lastError(), "invalidPlay");
    // Laying the top card in a meld releases the rest of the pile: three cards leave the hand,
    // e08a and o12a join p09a and p11a.
    seat("SOUTH").createdMeldHandler(cards("c03a c04a c05a"));
    EXPECT_FALSE(engine->cardToJustify);
    EXPECT_EQ(engine->discard->getLenght(), 0);
    // Compares only the length of the two texts, 19 characters for four cards, so the order in the
    // hand does not matter.
    EXPECT_EQ(shortIds(*hand("SOUTH")->getCards()).size(), std::string("e08a o12a p09a p11a").size());
    EXPECT_TRUE(seat("SOUTH").alreadyJustifiedThisPlay);
}

TEST_F(BuracoTurn, APileTopThatCannotBeLaidIsRefused) {
    deal("BURACOFECHADOSEMTRINCA");
    turnOf("SOUTH", false);
    setHand("SOUTH", "c03a p09a");
    setPile("e08a o12a");
    const std::string before = state();
    // Neither c03a nor p09a makes a meld with o12a, so the take is refused before any card moves,
    // as the equal state shows.
    seat("SOUTH").buyDiscard();
    EXPECT_EQ(lastError(), "tranca_cant_justify_use");
    EXPECT_EQ(state(), before);
}

TEST_F(BuracoTurn, APendingTopCardThatNoMeldTakesIsGivenBackForAStockCard) {
    deal("BURACOFECHADOSEMTRINCA");
    turnOf("SOUTH", false);
    // The side's foot is gone and it has no canastra: the run would leave one card, so it is refused.
    engine->numMortoByTeam["SOUTH"] = 1;
    setHand("SOUTH", "c03a c04a");
    setPile("e08a c05a");
    const int stock = engine->deck->getLenght();
    seat("SOUTH").buyDiscard();
    ASSERT_TRUE(engine->cardToJustify);
    // After the run only e08a from the rest of the pile would remain. A team without a foot to
    // take and without a canastra may not go down to one card.
    seat("SOUTH").createdMeldHandler(cards("c03a c04a c05a"));
    ASSERT_TRUE(engine->cardToJustify) << "the only meld is refused";
    // Any other card is still refused while one is pending; only the pending card itself can go
    // back.
    seat("SOUTH").discardHandler(cards("c03a"));
    EXPECT_EQ(lastError(), "justifybeforediscard");
    // The calls are read by index below, so the earlier ones must be gone.
    table->clear();
    // The user throws the pending card itself, as the table sends it.
    engine->methodTable().invoke(*engine, "selectCardsAndPlay",
                                 {"DISCARD", 0, pf::toValue(std::vector<std::string>{"c05a"})});
    EXPECT_FALSE(engine->cardToJustify);
    EXPECT_EQ(shortIds(*engine->discard->getCards()), "e08a c05a");
    EXPECT_EQ(engine->deck->getLenght(), stock - 1);
    EXPECT_TRUE(engine->stateComprouDeck);
    // c03a and c04a plus the one card drawn from the stock in place of c05a.
    EXPECT_EQ(hand("SOUTH")->getLenght(), 3);
    EXPECT_FALSE(BuracoUtils::containsIdOnSequence("c05a", *hand("SOUTH")->getCards()));
    // The pile card left the memory; the stock card joined it.
    ASSERT_EQ(engine->handsMemory["SOUTH"].size(), 1u);
    EXPECT_NE(engine->handsMemory["SOUTH"][0].substr(0, 4), "c05a");
    // The table sees the card fly back, the take undone, and the stock card.
    ASSERT_GE(table->calls.size(), 3u);
    EXPECT_EQ(table->calls[0].method, "discardCard");
    EXPECT_EQ(table->calls[1].method, "setBoughtThisTurn");
    EXPECT_EQ(table->calls[2].method, "boughtFromDrawDeck");
    // Giving the card back did not end the turn; it takes this ordinary discard to pass it on.
    seat("SOUTH").discardHandler(cards("c03a"));
    EXPECT_NE(engine->currentPlayer()->position, "SOUTH") << "the turn went on";
}

TEST_F(BuracoTurn, APendingTopCardThatAMeldTakesIsNotGivenBack) {
    deal("BURACOFECHADOSEMTRINCA");
    turnOf("SOUTH", false);
    setHand("SOUTH", "c03a c04a p09a");
    setPile("e08a c05a");
    seat("SOUTH").buyDiscard();
    ASSERT_TRUE(engine->cardToJustify);
    // Here c03a c04a c05a can be laid with p09a and the pile's e08a left over, so the way back
    // stays closed and the pile remains as it was.
    seat("SOUTH").discardHandler(cards("c05a"));
    EXPECT_EQ(lastError(), "justifybeforediscard");
    EXPECT_TRUE(engine->cardToJustify);
    EXPECT_EQ(shortIds(*engine->discard->getCards()), "e08a");
}

TEST_F(BuracoTurn, TrancaThrees) {
    deal("TRANCA");
    turnOf("SOUTH", false);
    setHand("SOUTH", "c05a c06a");
    // The black three lies on top and blocks the whole pile for the next seat.
    setPile("c09a p03a");
    seat("SOUTH").buyDiscard();
    EXPECT_EQ(lastError(), "tranca_trancado");
    seat("SOUTH").buyDeckCardHandler();
    // The hand is replaced after the draw, so the drawn card cannot affect the test; the flag for
    // the taken card stays set.
    setHand("SOUTH", "c05a o03a");
    seat("SOUTH").discardHandler(cards("o03a"));
    EXPECT_EQ(lastError(), "tranca_naopode_vermelho");

    // A red three in the hand at the start of a turn is laid at once and replaced.
    deal("TRANCA");
    engine->currentPosition = 1;  // the next turn is SOUTH's
    setHand("SOUTH", "c05a o03a c09a");
    // The card added last is the next one drawn. It replaces o03a, is itself laid as a red three
    // and replaced again, so two cards leave the stock.
    engine->deck->addCard(cards("c03b")[0]);  // the replacement is a red three too
    const int stock = engine->deck->getLenght();
    engine->nextCurrentPlayer(nullptr);
    ASSERT_EQ(engine->getCardsMelds("SOUTH").size(), 1u);
    EXPECT_EQ(engine->getCardsMelds("SOUTH")[0]->getLenght(), 2);
    EXPECT_EQ(engine->getNum3Red("SOUTH"), 2);
    // c05a, c09a and the second replacement, as both red threes now lie in one meld.
    EXPECT_EQ(hand("SOUTH")->getLenght(), 3);
    EXPECT_EQ(engine->deck->getLenght(), stock - 2);
    EXPECT_FALSE(engine->stateComprou);  // a replacement is not the turn's take
}

TEST_F(BuracoTurn, TrancaRedThreesOfAFootAreLaidOnceEach) {
    deal("TRANCA");
    turnOf("SOUTH", true);
    engine->melds["SOUTH"].clear();
    engine->morto[1]->clear();
    // This is the foot that the first team to empty its hand receives. Its first two cards are red
    // threes.
    engine->morto[1]->addCards(cards("c03a o03b c09a c10a p11a p12a e04a e05a e06a o09a o10a"));
    engine->deck->addCards(cards("c13b e13b"));  // the two replacements, top last
    const int stock = engine->deck->getLenght();
    setHand("SOUTH", "p05a p06a p07a");
    // Lays the whole hand, which brings the foot into the hand within the same play.
    seat("SOUTH").createdMeldHandler(cards("p05a p06a p07a"));
    ASSERT_EQ(table->count("moveFootToHand"), 1u);
    EXPECT_EQ(engine->getNum3Red("SOUTH"), 2);
    // One draw for each red three; a third would mean that a three had been laid and replaced
    // twice.
    EXPECT_EQ(engine->deck->getLenght(), stock - 2);
    EXPECT_EQ(hand("SOUTH")->getLenght(), 11);  // nine foot cards and two replacements
    EXPECT_FALSE(BuracoUtils::get3RedCard(*hand("SOUTH")->getCards()));
}

TEST_F(BuracoTurn, TrancaARedThreeAsTheLastCardWithAnEmptyStockEndsTheHand) {
    deal("TRANCA");
    engine->currentPosition = 1;
    engine->melds["SOUTH"].clear();
    engine->numMortoByTeam["SOUTH"] = 1;
    // With no foot left and no stock, the red three cannot be replaced. Laying it empties the hand
    // for good, and the hand ends although no discard was made.
    engine->mortoCounter = 0;
    engine->deck->clear();
    setHand("SOUTH", "c03a");
    engine->nextCurrentPlayer(nullptr);
    EXPECT_TRUE(engine->gameEnded);
    EXPECT_EQ(table->count("endMatch"), 1u);
}

TEST_F(BuracoTurn, AnEmptyHandTakesTheFootOnceATeam) {
    deal("BURACO");
    turnOf("SOUTH", true);
    setHand("SOUTH", "c03a c04a c05a");
    seat("SOUTH").createdMeldHandler(cards("c03a c04a c05a"));
    EXPECT_EQ(table->count("moveFootToHand"), 1u);
    EXPECT_EQ(hand("SOUTH")->getLenght(), 11);
    // The counter holds the feet still to be taken and starts at two.
    EXPECT_EQ(engine->mortoCounter, 1);
    // The foot counts for the team, so the partner cannot take another one.
    EXPECT_TRUE(engine->hasAlreadyGetFoot(seat("NORTH")));
    // The team has its foot: melding down to one card now needs the canastra.
    setHand("SOUTH", "o03a o04a o05a p09a");
    seat("SOUTH").createdMeldHandler(cards("o03a o04a o05a"));
    EXPECT_EQ(lastError(), "mustdopurecanasta");
    EXPECT_EQ(hand("SOUTH")->getLenght(), 4);
    // A clean run of seven gives the team its canastra, and the same meld that was just refused is
    // now accepted, leaving p09a alone.
    addMeld("SOUTH", "e03a e04a e05a e06a e07a e08a e09a");
    seat("SOUTH").createdMeldHandler(cards("o03a o04a o05a"));
    EXPECT_EQ(hand("SOUTH")->getLenght(), 1);
}

TEST_F(BuracoTurn, DiscardingTheLastCardTakesTheFootAndThePassWaits) {
    deal("BURACOMANO");
    turnOf("SOUTH", true);
    setHand("SOUTH", "c09a");
    seat("SOUTH").discardHandler(cards("c09a"));
    EXPECT_EQ(table->count("moveFootToHand"), 1u);
    EXPECT_EQ(engine->currentPosition, 0);
    // The pass is delayed by exactly 600 ms, so the turn must still be SOUTH's after 599.
    timers->advance(599);
    EXPECT_EQ(engine->currentPosition, 0);
    timers->advance(1);
    EXPECT_EQ(engine->currentPosition, 1);
}

TEST_F(BuracoTurn, TheStockRunningOutTurnsAFootIntoTheStock) {
    deal("BURACO");
    turnOf("SOUTH", false);
    engine->deck->clear();
    // One card is left, so this draw empties the stock and a replacement has to be found at once.
    engine->deck->addCard(cards("c09b")[0]);
    seat("SOUTH").buyDeckCardHandler();
    EXPECT_EQ(engine->deck->getLenght(), 11);
    EXPECT_EQ(engine->mortoCounter, 1);
    EXPECT_EQ(table->count("moveFootToDeck"), 1u);

    deal("TRANCA");
    turnOf("SOUTH", false);
    engine->deck->clear();
    engine->deck->addCard(cards("c09b")[0]);
    seat("SOUTH").buyDeckCardHandler();
    // TRANCA does not turn a foot into stock: both feet stay where they are, and the match is
    // marked to end with this play.
    EXPECT_TRUE(engine->setToEndMatchOnEndThisPlay);
    EXPECT_EQ(engine->mortoCounter, 2);
}

TEST_F(BuracoTurn, CardMemoryKeepsTheCardsEachSeatTook) {
    deal("BURACO");
    turnOf("SOUTH", false);
    setPile("o05a o06a");
    seat("SOUTH").buyDiscard();
    // The memory keeps full ids in which a number follows the copy letter, so removing a card
    // needs the full id as well.
    EXPECT_EQ(engine->handsMemory["SOUTH"], (std::vector<std::string>{"o05a04", "o06a05"}));
    engine->checkRemoveCardFromHandsMemory("SOUTH", {"o06a05"});
    EXPECT_EQ(engine->handsMemory["SOUTH"], (std::vector<std::string>{"o05a04"}));
    // The second store holds the cards themselves and has to shrink together with the list of ids.
    EXPECT_EQ(engine->handsMemorySys["SOUTH"].size(), 1u);
    // A card that was never remembered is ignored, and the list stays at one entry.
    engine->checkRemoveCardFromHandsMemory("SOUTH", {"c13b12"});
    EXPECT_EQ(engine->handsMemory["SOUTH"].size(), 1u);
    // What the other seats saw: the pile's cards that are still in the hand.
    const auto seenIds = [&](const std::string& s) {
        std::vector<std::string> ids;
        for (const auto& c : engine->handsPileMemorySys[s]) ids.push_back(c->getCardId());
        return ids;
    };
    EXPECT_EQ(seenIds("SOUTH"), (std::vector<std::string>{"o05a04"}));
    // A stock card joins its taker's memory too, unseen by the others.
    turnOf("WEST", false);
    engine->deck->addCard(cards("c09b")[0]);
    seat("WEST").buyDeckCardHandler();
    EXPECT_EQ(engine->handsMemory["WEST"], (std::vector<std::string>{"c09b08"}));
    EXPECT_TRUE(seenIds("WEST").empty());
    // A new hand starts with empty memories.
    engine->startMatch();
    EXPECT_TRUE(engine->handsMemory["SOUTH"].empty());
    EXPECT_TRUE(seenIds("SOUTH").empty());
}

TEST_F(BuracoTurn, TheUserMayNotGiveBackAOneCardPile) {
    deal("BURACO");
    turnOf("SOUTH", false);
    setHand("SOUTH", "c03a c04a");
    setPile("o09a");
    seat("SOUTH").buyDiscard();
    // The pile had only this card, so discarding it would leave the table as it was before the
    // turn. The refusal does not end the turn, and another card may follow.
    seat("SOUTH").discardHandler(cards("o09a"));
    EXPECT_EQ(lastError(), "discard2");
    seat("SOUTH").discardHandler(cards("c03a"));
    EXPECT_EQ(engine->discard->getLenght(), 1);
    EXPECT_NE(engine->currentPosition, 0);
}

/// A bot that thinks for ever.
struct IdleBot : BuracoSeatBot {
    // Does nothing, so a turn handed to the bot stays there and the position can be read without a
    // bot play in between.
    void startIA(BuracoPlayer&) override {}
};

TEST_F(BuracoTurn, InterstitialsComeEveryEleventhTurnEnd) {
    deal("BURACOMANO");
    engine->setBot(std::make_shared<IdleBot>());
    int asked = 0;
    bool show = false;
    std::function<void()> close;
    auto f = facts();
    // Keeps the callback so that the test decides when the advertisement closes. The return value
    // tells the engine whether one is shown and therefore whether it has to wait.
    f.showInterstitial = [&](std::function<void()> onClose) {
        ++asked;
        close = onClose;
        return show;
    };
    engine->setFacts(f);
    for (int i = 0; i < 10; ++i) {
        // Puts the turn back to SOUTH, so that each round ends the same seat's turn and raises the
        // count by one.
        engine->currentPosition = 0;
        engine->nextCurrentPlayer(&seat("SOUTH"));
    }
    EXPECT_EQ(asked, 0);
    engine->currentPosition = 0;
    engine->nextCurrentPlayer(&seat("SOUTH"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(engine->currentPosition, 1);  // not shown: the turn passed at once
    EXPECT_EQ(engine->interestialCount, 0);
    show = true;
    // Sets the count to where ten turn ends would have left it, so the next one asks again.
    engine->interestialCount = 10;
    engine->currentPosition = 0;
    engine->nextCurrentPlayer(&seat("SOUTH"));
    EXPECT_EQ(engine->currentPosition, 0);
    close();
    EXPECT_EQ(engine->currentPosition, 1);
    // The turn has already passed when the advertisement closed. A timer that was still running
    // would pass it a second time here.
    timers->advance(10000);
    EXPECT_EQ(engine->currentPosition, 1);  // only once
}

/// A bot whose turn fails at its start.
struct BrokenBot : BuracoSeatBot {
    void startIA(BuracoPlayer&) override { throw std::runtime_error("no thinking today"); }
};

// A bot's call out of turn: refused with a log line for the stock and the discard, silently for the
// pile; a bot's addition that makes no meld is refused without a word, the user's with the message.
TEST_F(BuracoTurn, RefusalsOfBotsAreLoggedAsEachActionSays) {
    const auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    deal("BURACO");
    turnOf("NORTH", false);
    setHand("NORTH", "c03a c04a p09a");
    setPile("e08a");
    const int meld = addMeld("NORTH", "o05a o06a o07a");
    const std::string before = state();
    Logger::fixLevels(Logger::INFO, Logger::FATAL);
    std::string pile, written;
    {
        StderrFile err;
        seat("WEST").buyDiscard();
        // Read before the next two calls, so that the silence of the pile action can be checked on
        // its own.
        pile = err.written();
        seat("WEST").buyDeckCardHandler();
        seat("WEST").discardHandler({hand("WEST")->getCards()->front()});
        // Lets NORTH's addition get past the rule that a card must be taken first, so it is
        // refused for the cards themselves.
        engine->stateComprou = true;
        seat("NORTH").addCardsToMeldHandler(meld, cards("c03a"));
        written = err.written();
    }
    EXPECT_EQ(count(pile, "notyourturn"), 0u) << pile;
    EXPECT_EQ(count(written, "notyourturn"), 2u) << written;
    EXPECT_EQ(count(written, "invalidPlay"), 0u) << written;
    EXPECT_EQ(table->count("errorMessage"), 0u);
    // The flag is part of the snapshot and was set by the test, not by a play, so it is put back
    // before comparing.
    engine->stateComprou = false;
    EXPECT_EQ(state(), before);
    // The user's own refused addition is logged and shown.
    turnOf("SOUTH", true);
    setHand("SOUTH", "c03a c04a p09a");
    const int own = addMeld("SOUTH", "o05a o06a o07a");
    {
        StderrFile err;
        seat("SOUTH").addCardsToMeldHandler(own, cards("c03a"));
        written = err.written();
    }
    EXPECT_EQ(count(written, "invalidPlay"), 1u) << written;
    EXPECT_EQ(lastError(), "invalidPlay");
}

TEST_F(BuracoTurn, WithoutABotTheBotSeatsPlayThePlainTurn) {
    deal("BURACOMANO");
    engine->currentPosition = 0;
    engine->nextCurrentPlayer(nullptr);
    EXPECT_EQ(engine->currentPosition, 1);
    // No bot was set, so the engine plays the turn itself after this delay and the turn returns to
    // SOUTH.
    timers->advance(BuracoSystem::PLAIN_TURN_DELAY_MS);
    EXPECT_EQ(engine->currentPosition, 0);
    EXPECT_EQ(table->last("discardCard").args[0].toText(), "NORTH");
}

TEST_F(BuracoTurn, AnErrorAtTheStartOfATurnNeverLeavesTheGameWaiting) {
    deal("BURACO");
    engine->setBot(std::make_shared<BrokenBot>());
    engine->currentPosition = 0;  // the next turn is WEST's
    engine->nextCurrentPlayer(nullptr);
    // Position 3 is WEST. The error thrown inside its turn neither reaches the caller nor moves
    // the turn at once; the plain turn follows on a timer.
    EXPECT_EQ(engine->currentPosition, 3);
    timers->advance(10);
    // Each bot turn was played the plain way, a stock card and a discard, up to the user's turn.
    const auto discards = table->all("discardCard");
    // Stops the test here if fewer discards arrived, as the next lines read them by index: WEST,
    // then NORTH, then EAST.
    ASSERT_EQ(discards.size(), 3u);
    EXPECT_EQ(discards[0].args[0].toText(), "WEST");
    EXPECT_EQ(discards[2].args[0].toText(), "EAST");
    EXPECT_EQ(engine->currentPosition, 0);
}

}  // namespace
}  // namespace zt::test
