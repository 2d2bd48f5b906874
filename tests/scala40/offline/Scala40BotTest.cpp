/*
 * Checks the bots at three depths: their card choices as plain function calls, one bot turn with a
 * prepared hand, and whole matches with bots in all seats. The match tests need a table that
 * answers back, so a callback on the recording table schedules the engine's next step on the
 * timers, and the test drives those timers until an end flag is set. During full matches the
 * callback also counts the cards whenever a meld or a discard reaches the table. Seeds are fixed
 * there so that a failing match can be repeated.
 */
#include <algorithm>

#include "Scala40Fixture.h"
#include "platform/value/Convert.h"
#include "scala40/system/Scala40Bot.h"

namespace zt::test {

namespace {

using Ids = std::vector<std::string>;

// `keep` lists the melds the bot wants to hold on to. A null `medium` skips the check for that
// level.
struct DiscardCase {
    const char* what;
    Ids hand;
    Scala40Bot::Melds keep;
    const char* medium;
    const char* hard;
};

}  // namespace

TEST(Scala40Bots, DiscardsFollowTheLevelsRules) {
    // Twins are the same suit and rank from the two packs, such as c05a00 and c05b00; the later
    // one goes even though hard holds a king. In the last case e04, p11 and o11 are free: medium
    // takes e04 as the first, hard takes an eleven, and of the two equal ones the earlier p11. An
    // ace ranks below the queen and king here, so it goes when nothing but jokers is beside it.
    const std::vector<DiscardCase> cases{
        {"the later twin goes first", {"p09a00", "c05a00", "e13a00", "c05b00"}, {}, "c05b00", "c05b00"},
        {"only jokers: the first, or for hard the last",
         {"x00a00", "y00b00", "x00b00"},
         {},
         "x00a00",
         "x00b00"},
        {"nothing kept: hard throws the king before the queen",
         {"c12a00", "e13a00", "o01a00"},
         {},
         nullptr,
         "e13a00"},
        {"an ace only when nothing higher is left beside jokers",
         {"o01a00", "x00a00"},
         {},
         nullptr,
         "o01a00"},
        {"kept melds: the first free card, or for hard the highest",
         {"c05a00", "c06a00", "c07a00", "e04a00", "p11a00", "o11b00"},
         {{"c05a00", "c06a00", "c07a00"}},
         "e04a00",
         "p11a00"},
    };
    // One generator with a fixed seed serves all the calls below, so adding or reordering cases
    // changes the numbers later calls draw.
    Random chance(5);
    for (const auto& c : cases) {
        if (c.medium) {
            EXPECT_EQ(Scala40Bot::mediumDiscard(c.hand, c.keep, chance), c.medium) << c.what;
        }
        EXPECT_EQ(Scala40Bot::hardDiscard(c.hand, c.keep), c.hard) << c.what;
    }
    // With nothing but jokers in the hand, easy has to give one up and takes the first.
    EXPECT_EQ(Scala40Bot::easyDiscard({"x00a00", "y00b00"}, chance), "x00a00");
    // Easy's choice involves chance, so it is repeated: with ordinary cards in the hand, a joker
    // must not be picked in any of the 20 draws.
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(Scala40System::isJoker(Scala40Bot::easyDiscard({"x00a00", "c05a00", "e06a00"}, chance)));
}

TEST(Scala40Bots, AHardBotOffersNoJokerToTheTableWhileItHoldsMoreThanFourCards) {
    const Scala40Bot::Melds table{{"c05a00", "c06a00", "c07a00"}};
    const Ids big{"x00a00", "e02a00", "p03a00", "o09a00", "e12b00"};
    // The last argument selects the hard bot's rule. With five cards the joker is held back and
    // nothing else fits 5-6-7, and an empty result is written as key -1 with no cards.
    EXPECT_EQ(Scala40Bot::getPossibleInsertsInMelds(table, big, true), (std::map<int, Ids>{{-1, {}}}));
    EXPECT_EQ(Scala40Bot::getPossibleInsertsInMelds(table, big, false),
              (std::map<int, Ids>{{0, {"x00a00"}}}));
    const Ids small{"x00a00", "e02a00", "c08a00"};
    // At three cards the limit no longer applies, so the joker is offered to meld 0 along with
    // c08, which extends the run.
    EXPECT_EQ(Scala40Bot::getPossibleInsertsInMelds(table, small, true),
              (std::map<int, Ids>{{0, {"x00a00", "c08a00"}}}));
}

TEST(Scala40Bots, ATopCardWhoseTwinLiesOnTheTableIsNotUseful) {
    const Scala40Bot::Melds table{{"c05a00", "c06a00", "c07a00"}, {"o09b00", "e09a00", "p09a00"}};
    // c08 extends the run and c09 is the suit missing from the nines. o09a00 would also match by
    // rank, but its twin o09b00 already fills that suit, and e02 fits neither meld. The hand is
    // empty, so the table alone decides.
    EXPECT_TRUE(Scala40Bot::isCardFromDiscardUseful(table, {}, "c08a00"));
    EXPECT_TRUE(Scala40Bot::isCardFromDiscardUseful(table, {}, "c09a00"));
    EXPECT_FALSE(Scala40Bot::isCardFromDiscardUseful(table, {}, "o09a00"));
    EXPECT_FALSE(Scala40Bot::isCardFromDiscardUseful(table, {}, "e02a00"));
}

/// Bots in every seat (the staff autoplay) at a table that answers as the real one does.
class Scala40BotMatchTest : public Scala40EngineTest {
  protected:
    // Runs one match from deal to end. Both random sources are seeded before the start, and the
    // callback plays the table's part: it reports ready after a deal and confirms the end of a
    // game, each through a timer and not from inside the engine's own call.
    void playMatch(int level, uint32_t seed) {
        realBots = true;
        SysContainer2::rd() = Random(seed);
        make();
        engine->setChanceSeed(seed);
        engine->cheat_autoplay = true;
        table->onCall = [this](const RecordingTable::Call& c) {
            if (c.method == "distributeCardsScala40")
                timers->scheduleLate(1000, [this] { engine->onReadyToPlay(); });
            if (c.method == "endMatch") {
                ++games;
                timers->scheduleLate(3000, [this] { engine->onEndMatch(); });
            }
            if (c.method == "endGameScala40") ended = true;
            // These are the moments when cards have just changed place, so a lost or doubled card
            // is caught at the move that caused it.
            if (c.method == "moveMeldToBoard" || c.method == "discardCard") checkCards();
        };
        engine->startGame(level);
        // The step limit stops a match that would go on forever, and the loop also ends when no
        // timer is left. In both cases `ended` stays false, which the test reports as a failure.
        for (int step = 0; step < 200000 && !ended; ++step)
            if (!timers->runNext()) break;
    }
    // Checks that the 108 cards are present and distinct, and that the lists of melds agree with
    // the container that holds the cards.
    void checkCards() {
        auto all = allCards();
        EXPECT_EQ(all.size(), 108u);
        EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 108u);
        // A multiset ignores the order of the cards but still notices one that is listed twice.
        std::multiset<std::string> onTable;
        for (const auto& m : engine->submittedMelds) onTable.insert(m.begin(), m.end());
        // Melds waiting for a joker's suit count too, because their cards have already left the
        // hand for the container.
        for (const auto& m : engine->submitedMeldsInWaiting) onTable.insert(m.begin(), m.end());
        const auto held = engine->submittedMeldsContainer->getCardsId();
        EXPECT_EQ(onTable, std::multiset<std::string>(held.begin(), held.end()));
        for (const auto& m : engine->submittedMelds)
            EXPECT_TRUE(Scala40MeldsUtils::isMeld(m)) << ::testing::PrintToString(m);
    }
    int games = 0;
    bool ended = false;
};

TEST_F(Scala40BotMatchTest, BotsOfEveryLevelPlayAWholeMatchToItsEnd) {
    for (int level : {Scala40System::EASY, Scala40System::MEDIUM, Scala40System::HARD}) {
        games = 0;
        // playMatch() does not reset these itself; a leftover true would stop the next level's
        // loop before its first step.
        ended = false;
        playMatch(level, 1000 + level);
        EXPECT_TRUE(ended) << "level " << level;
        EXPECT_GE(games, 1) << "level " << level;
        EXPECT_GT(table->count("moveMeldToBoard"), 0u) << "level " << level;
        int out = 0;
        // Adds one for each seat that has reached 101 points; the match may end with several such
        // seats, so at least one is required.
        for (const auto& [seat, points] : engine->playersPoints) out += points >= 101;
        EXPECT_GE(out, 1) << "level " << level;
    }
}

}  // namespace zt::test

namespace zt::test {

TEST_F(Scala40BotMatchTest, TheStaffDealLocksWithinAFewTurns) {
    realBots = true;
    make();
    engine->cheat_autoplay = true;
    // Unlike playMatch(), this callback does not answer "endMatch", so no further game is started
    // and the loop can stop at the first end.
    table->onCall = [this](const RecordingTable::Call& c) {
        if (c.method == "distributeCardsScala40")
            timers->scheduleLate(1000, [this] { engine->onReadyToPlay(); });
    };
    engine->startGame(Scala40System::HARD);
    call("startLockedMatch");
    for (int step = 0; step < 2000 && !engine->matchEnded; ++step) timers->runNext();
    EXPECT_TRUE(engine->isGameLocked);
    // The limit on discards proves that the prepared deal locks quickly and not after a long
    // ordinary game.
    EXPECT_LE(table->count("discardCard"), 12u);
    EXPECT_EQ(table->last("errorMessage").text(), "errorMessage(dominoLocked)");
}

}  // namespace zt::test

namespace zt::test {

// A bot whose hand opens with the discard pile's top card takes it, even when the opening would use every
// card but one in the first round; the lay is then refused and the bot discards with the card in hand.
TEST_F(Scala40EngineTest, ABotTakesTheTopCardToOpenEvenWhenTheOpeningCannotBeLaid) {
    for (int level : {Scala40System::EASY, Scala40System::HARD}) {
        SCOPED_TRACE(level);
        realBots = true;
        start(level);
        // Moves the turn on from the seat that starts, and the seat reached is then read from the
        // engine instead of being assumed.
        engine->nextPlayer();
        ASSERT_TRUE(engine->isInFirstRound);
        const std::string seat = engine->currentPlayer;
        // c02 to c13 plus the ace on the pile form a run of thirteen, which leaves p05 as the one
        // card outside it.
        setHand(seat, {"c02a00", "c03a00", "c04a00", "c05a00", "c06a00", "c07a00", "c08a00", "c09a00",
                       "c10a00", "c11a00", "c12a00", "c13a00", "p05b00"});
        setDiscardTop("c01a00");
        table->clear();
        engine->playBot();
        settle();
        // Stops here if the pile was not bought, since the next line reads the arguments of that
        // call.
        ASSERT_GE(table->count("boughtDiscardPile"), 1u);
        EXPECT_EQ(table->last("boughtDiscardPile").args.at(0).toText(), seat);
        EXPECT_EQ(table->count("boughtFromDrawDeck"), 0u);
        EXPECT_EQ(table->count("moveMeldToBoard"), 0u);
        EXPECT_FALSE(engine->playersAchieved40points[seat]);
        EXPECT_EQ(table->last("discardCard").args.at(0).toText(), seat);
        // 13 cards plus the one taken minus the one discarded gives 13 again, so nothing was left
        // on the table by the refused lay.
        EXPECT_EQ(handOf(seat).size(), 13u);
        EXPECT_EQ(allCards().size(), 108u);
    }
}

}  // namespace zt::test
