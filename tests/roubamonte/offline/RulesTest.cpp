// Rouba-Monte's deals, plays, refusals, turns and the winner, by hand-worked cases.

#include <gtest/gtest.h>

#include <algorithm>

#include "RoubamonteFixture.h"
#include "platform/loop/Trace.h"

namespace zt::test {
namespace {

using RoubamonteRules = RoubamonteTest;

// Rebuilds the shuffled deck outside the engine and checks that each dealt card comes from the
// expected place in it.
TEST_F(RoubamonteRules, TheFirstDealGivesFourCardsToEachSeatAndFourToTheTable) {
    // The same seed as make(11) below, so the local shuffle draws the same numbers as the
    // engine's. Creating and shuffling must stay in this order, with no other draw between.
    SysContainer2::rd() = Random(11);
    auto expectedDeck = SysCardFactory::createSysContainer(0);
    expectedDeck->createDeck(true, true, true, true, true, true, true, true, true, true, true, true, true,
                             false, "a");
    expectedDeck->randomizeCards();
    const auto order = SeatedCards::codes(expectedDeck);
    make(11);
    EXPECT_EQ(table->names(),
              (std::vector<std::string>{"hideBotsButton", "enterPlayer", "enterPlayer", "enterPlayer",
                                        "enterPlayer", "beginDistribution", "createDeck", "distributeCards",
                                        "scheduleSetCurrentPlayerFromOfflineMode"}));
    // 52 cards less 16 in the hands and 4 on the table.
    EXPECT_EQ(engine->deck->getLenght(), 32);
    EXPECT_EQ(engine->comunityCardsList->getLenght(), 4);
    // From the top (the end) of the shuffled deck: SOUTH, WEST, NORTH, EAST, then the table, four times.
    const std::vector<std::string> seats = {"SOUTH", "WEST", "NORTH", "EAST"};
    // Starts one past the end and is lowered before each read: SOUTH's first card is order[51],
    // WEST's 50, NORTH's 49, EAST's 48, the table's 47, and the second pass begins at 46.
    size_t top = order.size();
    for (int pass = 0; pass < 4; ++pass) {
        for (const auto& seat : seats) EXPECT_EQ(SeatedCards::codes(engine->hands[seat])[pass], order[--top]);
        EXPECT_EQ(SeatedCards::codes(engine->comunityCardsList)[pass], order[--top]);
    }
    EXPECT_EQ(table->last("scheduleSetCurrentPlayerFromOfflineMode").args.at(0).toText(), "SOUTH");
}

// SOUTH's five takes both fives and leaves the nine. The captured list ends with the hand card,
// and the fifth argument is what remains on the table.
TEST_F(RoubamonteRules, ACaptureTakesEveryTableCardOfTheValue) {
    make();
    lay({{"SOUTH", {"c05a00"}}, {"WEST", {"o01a00"}}}, {"e05a00", "p09a00", "o05a00"});
    play("CAPTURE", {"e05a00", "o05a00"}, "c05a00");
    // The turn call is not in the list yet: the engine passes the turn a frame later, which is why
    // the timers are advanced before WEST is looked for.
    ASSERT_EQ(table->names(), (std::vector<std::string>{"onCapture"}));
    const auto args = table->last("onCapture").args;
    EXPECT_EQ(args.at(0).toText(), "c05a00");
    EXPECT_EQ(args.at(1).toText(), "e05a00,o05a00,c05a00");
    EXPECT_EQ(args.at(2).toText(), "SOUTH");
    EXPECT_EQ(args.at(4).toText(), "p09a00");
    timers->advance(FRAME_MS);
    EXPECT_EQ(table->last("scheduleSetCurrentPlayerFromOfflineMode").args.at(0).toText(), "WEST");
}

// The top of a pile is its last card, here o07a00, and it matches c07a00. The pile keeps its order
// and the hand card goes on top, so SOUTH's pile again shows a seven.
TEST_F(RoubamonteRules, AStealTakesTheWholePileInItsOrder) {
    make();
    lay({{"SOUTH", {"c07a00"}}, {"WEST", {"o01a00"}}}, {"p09a00"}, {{"EAST", {"e02a00", "o07a00"}}});
    play("CAPTURE_FROM_PLAYER", {"e02a00", "o07a00"}, "c07a00", "EAST");
    ASSERT_EQ(table->names(), (std::vector<std::string>{"onCaptureFromPlayer"}));
    EXPECT_EQ(table->last("onCaptureFromPlayer").text(), "onCaptureFromPlayer(c07a00,null,EAST,SOUTH)");
    EXPECT_EQ(SeatedCards::codes(engine->capturedCards["SOUTH"]),
              (std::vector<std::string>{"e02a00", "o07a00", "c07a00"}));
    EXPECT_EQ(engine->capturedCards["EAST"]->getLenght(), 0);
}

// The new card follows those already lying there, and the call carries the whole table after the
// play.
TEST_F(RoubamonteRules, ADiscardLaysTheCardLastOnTheTable) {
    make();
    lay({{"SOUTH", {"c07a00"}}, {"WEST", {"o01a00"}}}, {"p09a00"});
    play("DISCART", {}, "c07a00");
    EXPECT_EQ(table->last("onDiscart").text(), "onDiscart(c07a00,SOUTH,[p09a00,c07a00])");
}

// One refused call: whose turn it is when the call comes, the arguments of onPlayMobile, and the
// message the table must be told.
struct RefusedCase {
    const char* name;
    std::string turn;
    pf::List args;  // play type, cards, hand card, robbed seat
    std::string message;
};

TEST_F(RoubamonteRules, RefusesEveryWrongPlayAndChangesNothing) {
    const auto codes = [](std::vector<std::string> c) { return SeatedCards::textsValue(c); };
    const pf::Value none = pf::Value::null();
    // Each case is wrong in one way. p05a00 with e05a00, or e05a00 twice, names two cards, as many
    // as there are fives on the table, so counting alone would not refuse them. NORTH's pile holds
    // a seven under its top card o02a00, which does not match. EAST's top does match, but p07a00
    // alone leaves out p04a00, and the other EAST case names NORTH's cards.
    const std::vector<RefusedCase> cases = {
        {"a play out of turn", "WEST", {"DISCART", codes({}), "c05a00", none}, "notyourturn"},
        {"a capture of another value",
         "SOUTH",
         {"CAPTURE", codes({"p09a00"}), "c05a00", none},
         "invalidPlay"},
        {"a capture of some of the value",
         "SOUTH",
         {"CAPTURE", codes({"e05a00"}), "c05a00", none},
         "invalidPlay"},
        {"a capture of a card not on the table",
         "SOUTH",
         {"CAPTURE", codes({"p05a00", "e05a00"}), "c05a00", none},
         "invalidPlay"},
        {"a capture naming a card twice",
         "SOUTH",
         {"CAPTURE", codes({"e05a00", "e05a00"}), "c05a00", none},
         "invalidPlay"},
        {"a capture of nothing", "SOUTH", {"CAPTURE", codes({}), "c05a00", none}, "invalidPlay"},
        {"a steal of the own pile",
         "SOUTH",
         {"CAPTURE_FROM_PLAYER", codes({"o07a00"}), "c07a00", "SOUTH"},
         "invalidPlay"},
        {"a steal of a pile whose top does not match",
         "SOUTH",
         {"CAPTURE_FROM_PLAYER", codes({"e07a00", "o02a00"}), "c07a00", "NORTH"},
         "invalidPlay"},
        {"a steal of part of a pile",
         "SOUTH",
         {"CAPTURE_FROM_PLAYER", codes({"p07a00"}), "c07a00", "EAST"},
         "invalidPlay"},
        {"a steal of cards of another pile",
         "SOUTH",
         {"CAPTURE_FROM_PLAYER", codes({"e07a00", "o02a00"}), "c07a00", "EAST"},
         "invalidPlay"},
        {"a steal of an empty pile",
         "SOUTH",
         {"CAPTURE_FROM_PLAYER", codes({}), "c07a00", "WEST"},
         "invalidPlay"},
        {"a steal from no seat", "SOUTH", {"CAPTURE_FROM_PLAYER", codes({}), "c07a00", none}, "invalidPlay"},
    };
    make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The position is laid afresh for each case, so a play wrongly accepted in one case cannot
        // spoil the next.
        lay({{"SOUTH", {"c05a00", "c07a00"}}, {"WEST", {"o01a00", "o03a00"}}}, {"e05a00", "p09a00", "o05a00"},
            {{"SOUTH", {"o07a00"}}, {"NORTH", {"e07a00", "o02a00"}}, {"EAST", {"p04a00", "p07a00"}}}, c.turn);
        // Taken after the laying and before the call, so the comparison covers the refused call
        // alone.
        const auto before = fingerprint();
        call("onPlayMobile", c.args);
        EXPECT_EQ(fingerprint(), before);
        EXPECT_EQ(table->names(), (std::vector<std::string>{"errorMessage"}));
        EXPECT_EQ(table->last("errorMessage").args.at(0).toText(), c.message);
    }
}

// Covers three plays that get no error message: a discard of a card not held is logged and changes
// nothing, an unknown play type moves no card but uses up the turn, and a capture follows the
// order in which its cards are named.
TEST_F(RoubamonteRules, AnUnknownPlayPassesTheTurnAndADiscardNotHeldFails) {
    const auto lay3 = [this] {
        lay({{"SOUTH", {"c05a00", "c07a00"}}, {"WEST", {"o01a00", "o03a00"}}},
            {"e05a00", "p09a00", "o05a00"});
    };
    make();
    lay3();
    auto before = fingerprint();
    std::vector<std::string> console;
    // The sink writes into a local vector, so the old one is put back straight after the one call
    // under test.
    const auto oldSink = pf::setTraceSink([&](const std::string& l) { console.push_back(l); });
    play("DISCART", {}, "p09a00");
    pf::setTraceSink(oldSink);
    // The error of a call by name is caught and logged with the call.
    EXPECT_TRUE(std::any_of(console.begin(), console.end(), [](const std::string& l) {
        // The logged text says DISCARD although the play type sent is DISCART; the two spellings
        // are separate and both matter here.
        return l.find("Error in RoubamonteSystem.onPlayMobile") != std::string::npos &&
               l.find("RoubamonteSystem.onPlayMobile DISCARD, Could not remove card: p09a00") !=
                   std::string::npos;
    }));
    EXPECT_EQ(fingerprint(), before);
    EXPECT_TRUE(table->calls.empty());
    // Nothing is played, and the turn passes a frame later.
    lay3();
    const auto cards = engine->allCards();
    // STEAL matches none of the play types. The cards are compared without the turn, because the
    // turn does change a frame later.
    play("STEAL", {}, "c07a00");
    EXPECT_EQ(engine->allCards(), cards);
    EXPECT_EQ(table->count("errorMessage"), 0u);
    timers->advance(FRAME_MS);
    EXPECT_EQ(engine->currentPlayer, "WEST");
    // A capture takes the table cards in the order of its list, the hand card on top.
    lay3();
    // The fives are named in the reverse of their order on the table, which shows that the pile
    // follows the call's list and not the table.
    play("CAPTURE", {"o05a00", "e05a00"}, "c05a00");
    EXPECT_EQ(SeatedCards::codes(engine->capturedCards["SOUTH"]),
              (std::vector<std::string>{"o05a00", "e05a00", "c05a00"}));
}

// Sixteen plays round four seats end with the seat before the leader, and each new deal is led by
// the seat after the last leader. The third deal is led by NORTH, so WEST plays the 48th card.
TEST_F(RoubamonteRules, TheDealsAreLedBySouthWestAndNorthAndWestPlaysLast) {
    make();
    std::vector<std::string> leaders;
    table->onCall = [&](const RecordingTable::Call& c) {
        // A deal adds an empty entry and the next turn call fills it. Later turns find the entry
        // filled and are ignored, so the list holds one leader a deal.
        if (c.method == "distributeCards") leaders.push_back("");
        if (c.method == "scheduleSetCurrentPlayerFromOfflineMode" && !leaders.empty() &&
            leaders.back().empty())
            leaders.back() = c.args.at(0).toText();
    };
    leaders.push_back("SOUTH");  // the first deal's turn was told already
    std::string lastPlayer;
    // The guard ends the loop if the match never does; the assertion after it then fails instead
    // of the test hanging.
    for (int guard = 0; guard < 100000 && !engine->matchEnded; ++guard) {
        if (engine->currentPlayer == "SOUTH" && !engine->turnPending) {
            const auto hand = SeatedCards::list(engine->hands["SOUTH"]);
            // A discard needs no matching card, so the user's seat can be played without choosing
            // among captures.
            play("DISCART", {}, hand.back()->getCardId());
            lastPlayer = "SOUTH";
        } else {
            // Read before the timer runs, since the step may pass the turn on. It is kept only if
            // that step ended the match.
            const std::string seat = engine->currentPlayer;
            timers->runNext();
            if (engine->matchEnded) lastPlayer = seat;
        }
    }
    // The callback refers to a local list and must not stay on the fixture's table after it.
    table->onCall = nullptr;
    ASSERT_TRUE(engine->matchEnded);
    EXPECT_EQ(leaders, (std::vector<std::string>{"SOUTH", "WEST", "NORTH"}));
    EXPECT_EQ(lastPlayer, "WEST");
    EXPECT_EQ(table->count("endGame"), 1u);
    // The turn passes once more, to NORTH, and its bot's step is queued; it plays nothing.
    timers->advance(100);
    EXPECT_EQ(engine->currentPlayer, "NORTH");
    EXPECT_EQ(timers->pending(), 1u);
    table->clear();
    timers->advance(5000);
    EXPECT_TRUE(table->calls.empty());
    EXPECT_EQ(timers->pending(), 0u);
}

// The pile sizes just before the last play, and the name of the outcome call expected after it.
struct WinnerCase {
    std::map<std::string, int> piles;
    std::string outcome;
};

TEST_F(RoubamonteRules, TheLongestPileWinsAndATieForTheMostGoesToTheSeatNamedFirst) {
    // The seats are walked "SOUTH", "WEST", "NORTH", "EAST" from a best of 0: only a strictly longer pile
    // takes the lead, so the user wins every tie for the most cards, and nobody wins with no cards.
    const std::vector<WinnerCase> cases = {
        {{{"SOUTH", 20}, {"WEST", 20}, {"NORTH", 5}, {"EAST", 3}}, "iWon"},
        {{{"SOUTH", 0}, {"WEST", 0}, {"NORTH", 0}, {"EAST", 0}}, "iLost"},
        {{{"SOUTH", 20}, {"WEST", 5}, {"NORTH", 21}, {"EAST", 3}}, "iLost"},
        {{{"SOUTH", 21}, {"WEST", 20}, {"NORTH", 5}, {"EAST", 3}}, "iWon"},
        {{{"SOUTH", 20}, {"WEST", 6}, {"NORTH", 20}, {"EAST", 5}}, "iWon"},
        {{{"SOUTH", 15}, {"WEST", 15}, {"NORTH", 6}, {"EAST", 15}}, "iWon"},
        {{{"SOUTH", 10}, {"WEST", 20}, {"NORTH", 20}, {"EAST", 1}}, "iLost"},
        {{{"SOUTH", 5}, {"WEST", 0}, {"NORTH", 0}, {"EAST", 46}}, "iLost"},
        {{{"SOUTH", 1}, {"WEST", 0}, {"NORTH", 0}, {"EAST", 0}}, "iWon"},
        {{{"SOUTH", 0}, {"WEST", 0}, {"NORTH", 0}, {"EAST", 1}}, "iLost"},
    };
    for (const auto& c : cases) {
        make();
        // The piles of the case, the rest on the table; the last card in SOUTH's hand.
        auto deck = SysCardFactory::createSysContainer(0);
        // The deck is left unshuffled, so each case lays the same cards each time it runs.
        deck->createDeck(true, true, true, true, true, true, true, true, true, true, true, true, true, false,
                         "a");
        auto cards = SeatedCards::codes(deck);
        const std::string last = cards.back();
        cards.pop_back();
        std::map<std::string, std::vector<std::string>> piles;
        // next walks through the 51 cards once, so no card is laid twice; the piles of a case may
        // add up to 51 at most. The map goes by seat name: in the first case EAST takes cards 0 to
        // 2, NORTH 3 to 7, SOUTH 8 to 27, WEST 28 to 47, and 48 to 50 go to the table.
        size_t next = 0;
        for (const auto& [seat, n] : c.piles)
            for (int i = 0; i < n; ++i) piles[seat].push_back(cards[next++]);
        lay({{"SOUTH", {last}}},
            std::vector<std::string>(cards.begin() + static_cast<long>(next), cards.end()), piles);
        // Only a discard is open to SOUTH's card when no table card or pile top shares its value; a capture
        // would change the counts, so the case's piles are counted after the play.
        engine->deck->clear();
        // With the deck empty and no card in another hand, this discard ends the match instead of
        // leading to a new deal.
        play("DISCART", {}, last);
        // The outcome must be told before endGame, and each exactly once.
        EXPECT_EQ(table->names({"iWon", "iLost", "endGame"}),
                  (std::vector<std::string>{c.outcome, "endGame"}))
            << c.piles.at("SOUTH") << " " << c.piles.at("WEST") << " " << c.piles.at("NORTH") << " "
            << c.piles.at("EAST");
    }
}

// Looks at what is left running once a match has ended: the turn still moves from SOUTH to WEST
// and a bot step is queued, but running that step must reach the table with nothing.
TEST_F(RoubamonteRules, AfterTheLastPlayTheTurnPassesOnceMoreAndTheQueuedBotStepDoesNothing) {
    make();
    std::vector<std::pair<int64_t, std::function<void()>>> queued;
    // Steps go into a local list instead of being run, so the test can look at the queued step and
    // run it when it chooses.
    engine->setStepQueue([&](int64_t delay, std::function<void()> step) { queued.emplace_back(delay, std::move(step)); });
    lay({{"SOUTH", {"c05a00"}}}, {"p09a00"});
    engine->deck->clear();
    table->clear();
    play("DISCART", {}, "c05a00");
    timers->advance(100);
    EXPECT_EQ(table->names({"endGame", "scheduleSetCurrentPlayerFromOfflineMode"}),
              (std::vector<std::string>{"endGame", "scheduleSetCurrentPlayerFromOfflineMode"}));
    EXPECT_EQ(table->last("scheduleSetCurrentPlayerFromOfflineMode").args.at(0).toText(), "WEST");
    // Fatal on failure, because front() on an empty list is undefined.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued.front().first, 1000);
    table->clear();
    // Runs the step by hand, then lets five seconds pass in case it started a timer of its own.
    queued.front().second();
    timers->advance(5000);
    EXPECT_TRUE(table->calls.empty());
}

// The discard itself is valid; it is the deal it sets off that runs out of cards. The error does
// not reach the test but is found in the trace.
TEST_F(RoubamonteRules, ADealThatCannotTakeACardFromTheDeckFails) {
    make();
    // The user's card is the last of the deal; the deck holds three cards where a deal takes sixteen.
    lay({{"SOUTH", {"c05a00"}}}, {"p09a00"});
    while (engine->deck->getLenght() > 3) engine->deck->removeTopCard();
    table->clear();
    std::vector<std::string> console;
    const auto oldSink = pf::setTraceSink([&](const std::string& l) { console.push_back(l); });
    play("DISCART", {}, "c05a00");
    pf::setTraceSink(oldSink);
    EXPECT_TRUE(std::any_of(console.begin(), console.end(), [](const std::string& l) {
        return l.find("RoubamonteSystem.moveDeckCardToHand(), Could not remove card: ") != std::string::npos;
    }));
    // The table is told of a deal after the cards have been moved, so a deal that fails halfway is
    // never shown.
    EXPECT_EQ(table->count("distributeCards"), 0u);
}

TEST_F(RoubamonteRules, BotsAskedForDuringAMatchStartANewGameAtThatLevel) {
    make();
    const std::string card = SeatedCards::codes(engine->hands["SOUTH"]).front();
    play("DISCART", {}, card);
    // The old match must have a turn change waiting here; without one the last checks would prove
    // nothing about dropping it.
    ASSERT_TRUE(engine->turnPending);
    table->clear();
    call("onFillWithBots", {3});
    EXPECT_EQ(engine->botLevel, 3);
    EXPECT_EQ(table->count("distributeCards"), 1u);
    EXPECT_EQ(engine->comunityCardsList->getLenght(), 4);
    // The new deal starts from a full deck: no card of the old match is left beside it.
    EXPECT_EQ(engine->allCards().size(), 52u);
    // The old match's turn change is gone: the new game is led by SOUTH and waits for the user.
    timers->advance(5000);
    // Five seconds are enough for an old turn change and a bot's play to show. SOUTH still holding
    // four cards means neither happened.
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
    EXPECT_EQ(engine->hands["SOUTH"]->getLenght(), 4);
}

// SOUTH's discard leaves the turn to pass to WEST's bot. The record is cleared after quit, so only
// calls made later would count, and ten seconds go well past the 1000 ms a bot step waits.
TEST_F(RoubamonteRules, AfterQuitAPendingBotPlayReachesNoTable) {
    make();
    lay({{"SOUTH", {"c05a00"}}, {"WEST", {"o01a00"}}}, {"p09a00"});
    play("DISCART", {}, "c05a00");
    call("onPropagableAction", {"quit", pf::Value::null()});
    table->clear();
    timers->advance(10000);
    EXPECT_TRUE(table->calls.empty());
}

}  // namespace
}  // namespace zt::test
