// Leaving the table, and a saved engine put back on a new table.
#include <gtest/gtest.h>

#include <functional>

#include "CachetaFixture.h"
#include "platform/value/Convert.h"
#include "savegame/SaveGame.h"

namespace zt::test {
namespace {

using Ids = std::vector<std::string>;

/// The rig's engine saved and read back onto a fresh table and clock of `into`.
void restoreInto(const CachetaRig& from, CachetaRig& into, const std::string& gameType) {
    // marks is reached through a pointer, so both rigs share one set of marks from here on.
    into.marks = from.marks;
    into.engine = restoredCopy(from);
    // A failed ASSERT returns from this helper only, not from the test that called it; here it
    // keeps the setters below from running on a null engine.
    ASSERT_TRUE(into.engine);
    // The restored engine is wired by hand to the timers, facts and table of the target rig. Tests
    // must therefore advance that rig's clock and look at that rig's table, since the source rig
    // sees nothing of what follows.
    into.engine->setTimers(into.timers);
    into.engine->setFacts(into.facts());
    into.engine->setGui(into.table);
    into.engine->setGameType(gameType);
}

// Quits right after a discard, when the turn still has to pass on, and checks that the clock then
// brings nothing more to the table.
TEST(CachetaRestoreTest, NothingReachesATableThatQuit) {
    CachetaRig rig;
    rig.start("CACHETA");
    rig.engine->onReadyToPlay();  // the user plays first: no bot is due yet
    ASSERT_TRUE(rig.user(kBuy).toBoolean());
    ASSERT_TRUE(rig.user(kTrash, {rig.engine->handIds("SOUTH").front()}).toBoolean());
    rig.callEngine("onPropagableAction", {"quit", pf::Value::null()});
    // Cleared after the quit, so that the calls of the deal, the draw and the discard don't count.
    rig.table->clear();
    // One minute on the rig's clock: a step that had outlived the quit would run now and leave a
    // call behind.
    rig.timers->advance(60000);
    EXPECT_TRUE(rig.table->calls.empty());
    EXPECT_EQ(rig.engine->pendingSteps(), 0u);
}

TEST(CachetaRestoreTest, RefreshRedrawsTheMatch) {
    CachetaRig rig;
    rig.start("CHINCHON");
    // The draw comes before the save, so the restored hand has 7 + 1 = 8 cards and the turn is in
    // its discard half.
    ASSERT_TRUE(rig.user(kBuy).toBoolean());
    CachetaRig again;
    restoreInto(rig, again, "CHINCHON");
    ASSERT_TRUE(again.engine->refresh());
    // names() keeps the order and the repeats of the listed calls. enterPlayer comes twice because
    // Chinchon is played by two seats, SOUTH and NORTH.
    EXPECT_EQ(again.table->names({"hideBotsButton", "enterPlayer", "beginDistributionCacheta",
                                  "distributeCardsCacheta", "setCurrentPlayer", "setPlayersOnGood"}),
              (Ids{"hideBotsButton", "enterPlayer", "enterPlayer", "beginDistributionCacheta",
                   "distributeCardsCacheta", "setCurrentPlayer", "setPlayersOnGood"}));
    const auto deal = again.table->last("distributeCardsCacheta").args;
    // The count takes in the hands as well as the stock: 8 + 7 cards in the hands and 24 in the
    // stock make 39, and the fortieth is the one in the discard pile.
    EXPECT_EQ(deal.at(0).toInt(), 40 - 1) << "the cards outside the discard pile";
    EXPECT_TRUE(deal.at(6).toBoolean());
    EXPECT_EQ(again.engine->handOf("SOUTH")->getLenght(), 8);
    // The turn state reaches the table only after this delay, so setBuying is looked up once the
    // clock has moved.
    again.timers->advance(CachetaSystem::REFRESH_RESUME_MS);
    EXPECT_EQ(again.table->last("setBuying").text(), "setBuying(false)") << "the user has drawn already";
    // The user plays on where the match was.
    EXPECT_TRUE(again.user(kTrash, {again.engine->handIds("SOUTH").front()}).toBoolean());
}

// The save falls between the bot's discard and the passing of its turn. That pending state isn't
// written, so the restored bot holds a full hand with its turn still open, and has to draw before
// it discards.
TEST(CachetaRestoreTest, ABotSavedAfterItsDiscardStartsItsTurnAgainWithADraw) {
    CachetaRig rig;
    rig.start("PIFPAF");
    auto& e = *rig.engine;
    rig.setTurn("NORTH");
    // Plays the moves for NORTH straight on the engine, because rig.user() acts for the user's
    // seat. The clock stands still, so the turn hasn't passed when the engine is saved.
    ASSERT_TRUE(e.play(kBuy, {}).toBoolean());
    ASSERT_TRUE(e.play(kTrash, {e.handIds("NORTH").front()}).toBoolean());
    ASSERT_TRUE(e.turnPassPending);
    SaveGame::registerClasses();
    CachetaSystem::registerSaveClasses();
    const std::string bytes =
        SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(rig.engine)));
    EXPECT_EQ(bytes.find("turnPassPending"), std::string::npos)
        << "the save keeps only the engine's own fields";
    CachetaRig again;
    restoreInto(rig, again, "PIFPAF");
    ASSERT_EQ(again.engine->handOf("NORTH")->getLenght(), again.engine->cardsPerPlayer);
    ASSERT_TRUE(again.engine->refresh());
    again.engine->onReadyToPlay();
    // Covers the pause after a refresh, the wait before a bot moves and one bot step, with 100 ms
    // to spare, which is enough for the whole turn to reach SOUTH.
    again.timers->advance(CachetaSystem::REFRESH_RESUME_MS + CachetaSystem::READY_BOT_DELAY_MS +
                          CachetaSystem::BOT_STEP_MS + 100);
    // The bot may draw from the stock or from the pile, so the two counts are added and their sum
    // must be 1.
    EXPECT_EQ(again.table->count("boughtFromDrawDeck") + again.table->count("boughtDiscardPile"), 1u)
        << "the bot draws once";
    EXPECT_EQ(again.table->count("discardCard"), 1u);
    EXPECT_EQ(again.engine->currentPlayer, "SOUTH");
}

// The same gap as for the bot, with the user on turn. The draw must be accepted straight after
// refresh(), without moving the clock, and brings the hand to cardsPerPlayer + 1 so that a discard
// is legal again.
TEST(CachetaRestoreTest, TheUserSavedAfterTheirDiscardDrawsBeforeDiscardingAgain) {
    CachetaRig rig;
    rig.start("PIFPAF");
    rig.engine->onReadyToPlay();
    ASSERT_EQ(rig.engine->currentPlayer, "SOUTH");
    ASSERT_TRUE(rig.user(kBuy).toBoolean());
    ASSERT_TRUE(rig.user(kTrash, {rig.engine->handIds("SOUTH").front()}).toBoolean());
    CachetaRig again;
    restoreInto(rig, again, "PIFPAF");
    ASSERT_TRUE(again.engine->refresh());
    EXPECT_TRUE(again.user(kBuy).toBoolean()) << "the turn starts again with a draw";
    EXPECT_EQ(again.engine->handOf("SOUTH")->getLenght(), again.engine->cardsPerPlayer + 1);
    EXPECT_TRUE(again.user(kTrash, {again.engine->handIds("SOUTH").front()}).toBoolean());
}

// Both refresh() and onReadyToPlay() come before a bot's move, and together they must lead to one
// turn, not two: one draw and one discard.
TEST(CachetaRestoreTest, ABotSavedBeforeItsDrawMovesOnce) {
    CachetaRig rig;
    rig.start("CACHETA");
    rig.setTurn("WEST");
    CachetaRig again;
    restoreInto(rig, again, "CACHETA");
    ASSERT_TRUE(again.engine->refresh());
    again.engine->onReadyToPlay();  // the table's answer to the redrawn deal
    again.timers->advance(CachetaSystem::READY_BOT_DELAY_MS + CachetaSystem::BOT_STEP_MS + 100);
    EXPECT_EQ(again.table->count("boughtFromDrawDeck") + again.table->count("boughtDiscardPile"), 1u);
    EXPECT_EQ(again.table->count("discardCard"), 1u);
}

TEST(CachetaRestoreTest, TheMatchStartIsKeptInWallTimeSoALaterRunCountsTheMatchLength) {
    // A later run: its own clock starts at zero, the wall clock goes on. The match was dealt
    // 40 s before, so its end may show an advert (7 in 11); on a clock counted from the start of
    // the run the match would look 40 s shorter than it was.
    bool asked = false;
    // With a chance of 7 in 11, eight seeds in a row without an advert would come about 3 times in
    // 10,000; the loop ends at the first advert.
    for (uint32_t seed = 1; seed <= 8 && !asked; ++seed) {
        CachetaRig rig;
        rig.timers->setWallStart(1800000000000LL);
        // Moves the wall clock to 1800000005000 before the deal, which gives the lower bound
        // checked below.
        rig.timers->advance(5000);
        rig.start("CACHETA");
        const double dealt = rig.engine->matchStartTime;
        EXPECT_GE(dealt, 1800000005000.0) << "milliseconds since 1970";
        EXPECT_LE(dealt, static_cast<double>(rig.timers->wallNow()));
        CachetaRig again;
        // The second rig's wall clock starts 40 s after the deal. That is past the length at which
        // adverts begin, which lies between 29 and 31 s in the scoring tests.
        again.timers->setWallStart(static_cast<int64_t>(dealt) + 40000);
        restoreInto(rig, again, "CACHETA");
        EXPECT_EQ(again.engine->matchStartTime, dealt) << "kept in the save";
        int advert = 0;
        auto facts = again.facts();
        facts.passUser = [] { return false; };
        facts.showInterstitial = [&advert] {
            ++advert;
            return true;
        };
        // Replaces the facts that restoreInto() has set, so it must come after it.
        again.engine->setFacts(facts);
        again.engine->setChanceSeed(seed);
        // Set by hand so that onEndMatch() runs without a match being played out.
        again.engine->matchEnded = true;
        again.callEngine("onEndMatch");
        asked = advert > 0;
    }
    EXPECT_TRUE(asked);
}

// Saves between going out and the next deal: the restored engine has to show the result, end the
// match and deal again without charging the points twice.
TEST(CachetaRestoreTest, AnEndedMatchEndsAgainAfterARestore) {
    CachetaRig rig;
    rig.start("CACHETA");
    auto& e = *rig.engine;
    e.currentJokerNumber = -1;
    e.currentJokerSuits.clear();
    rig.setTurn("SOUTH");
    e.buying = false;
    // Three runs, c02 to c04, p05 to p07 and e09 to e12, use all ten cards. With the jokers
    // cleared above, nothing depends on the deal.
    const Ids hand = {"c02a01", "c03a02", "c04a03", "p05a04", "p06a05",
                      "p07a06", "e09a08", "e10a09", "e11a10", "e12a11"};
    rig.setHand("SOUTH", hand);
    ASSERT_TRUE(rig.user(kTrash, hand).toBoolean());
    CachetaRig again;
    restoreInto(rig, again, "CACHETA");
    ASSERT_TRUE(again.engine->refresh());
    // The points are shown after the first delay; the second one ends the match and deals the
    // next.
    again.timers->advance(CachetaSystem::REFRESH_RESUME_MS);
    EXPECT_EQ(again.table->count("updatePoints"), 1u);
    again.timers->advance(CachetaSystem::REFRESH_END_MATCH_MS);
    EXPECT_FALSE(again.engine->matchEnded) << "the next match is dealt";
    // Going out with ten melded cards costs the others 2, so 10 - 2 = 8. A second charge on
    // restoring would give 6.
    EXPECT_EQ(again.engine->playersPoints["WEST"], 8);
    EXPECT_EQ(again.engine->currentPlayer, "WEST");
}

// Each case spoils a freshly started engine in one way, saves it and restores it. refresh() must
// refuse a broken one before anything is drawn on the table.
TEST(CachetaRestoreTest, ASaveThatCannotBePlayedIsRefusedAndALessonWithoutItsHeldCardIsNot) {
    const struct {
        const char* what;
        const char* game;
        std::function<void(CachetaSystem&)> damage;
        bool plays;
    } cases[] = {
        {"a seat without a hand", "GINRUMMY", [](CachetaSystem& e) { e.hands.erase("NORTH"); }, false},
        {"a card twice", "CACHETA",
         [](CachetaSystem& e) {
             // getTopCard() only looks at the card and removeCard() takes it out. Swapping it for
             // a copy of a card in SOUTH's hand keeps the total right, so the double is the only
             // thing wrong.
             auto card = e.deck->getTopCard();
             e.deck->removeCard(card);
             e.deck->addCard(e.handOf("SOUTH")->getCardById(e.handIds("SOUTH").front()));
         },
         false},
        {"a hand of two cards more", "PIFPAF",
         [](CachetaSystem& e) {
             // Moves two cards from the stock to the player on turn. No card is lost or doubled,
             // so only the size of the hand can give it away: one card more is normal after a
             // draw, two are not.
             for (int i = 0; i < 2; ++i) {
                 auto card = e.deck->getTopCard();
                 e.deck->removeCard(card);
                 e.handOf(e.currentPlayer)->addCard(card);
             }
         },
         false},
        {"a card missing", "CHINCHON", [](CachetaSystem& e) { e.deck->removeCard(e.deck->getTopCard()); },
         false},
        {"the lesson's held card missing", "CACHETA",
         [](CachetaSystem& e) {
             // As the lesson leaves it: the card is in none of the stock, the pile or the hands.
             const std::string id = CachetaSystem::LESSON_HELD_CARD;
             // The deal decides where the held card lies. In a hand it is swapped for the top of
             // the stock, so that the hand keeps its size and only the held card is missing.
             for (auto& [seat, hand] : e.hands)
                 if (auto card = hand->getCardById(id)) {
                     auto top = e.deck->getTopCard();
                     e.deck->removeCard(top);
                     hand->removeCard(card);
                     hand->addCard(top);
                     return;
                 }
             if (auto card = e.deck->getCardById(id)) e.deck->removeCard(card);
             // The vira must still exist, so the next stock card takes its place.
             if (e.vira && e.vira->getCardId() == id) {
                 e.vira = e.deck->getTopCard();
                 e.deck->removeCard(e.vira);
             }
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CachetaRig rig;
        rig.start(c.game);
        c.damage(*rig.engine);
        CachetaRig again;
        restoreInto(rig, again, c.game);
        EXPECT_EQ(again.engine->refresh(), c.plays);
        // An accepted engine redraws the table, a refused one makes no call at all; the setters in
        // restoreInto() make none either.
        EXPECT_EQ(again.table->calls.empty(), !c.plays);
    }
}

}  // namespace
}  // namespace zt::test
