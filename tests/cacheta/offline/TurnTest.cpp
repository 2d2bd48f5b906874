// The turn cycle: refusals, the Gin Rummy opening, the draw pile's refill and the trash dispute.
#include <gtest/gtest.h>

#include "CachetaFixture.h"
#include "platform/value/Convert.h"

namespace zt::test {
namespace {

using Ids = std::vector<std::string>;

/// A Cacheta match without jokers, the user to play.
void plainCacheta(CachetaRig& rig) {
    rig.start("CACHETA");
    // No joker for the match, so the hands the tests set meld by their own cards alone.
    rig.engine->currentJokerNumber = -1;
    rig.engine->currentJokerSuits.clear();
    rig.setTurn("SOUTH");
    // The table keeps every call it receives until cleared, so later counts and error lists start
    // after the deal.
    rig.table->clear();
}

// One refused play: what the user sends, whether a draw comes before it, and the message expected.
struct RefusalCase {
    const char* name;
    bool drawFirst;
    const char* info;
    Ids ids;
    const char* error;  // "" for no message
};

// Each case gets its own rig, so a draw made for one cannot decide the answer of the next.
TEST(CachetaTurnTest, RefusedPlaysAnswerFalseAndChangeNothing) {
    const std::vector<RefusalCase> cases = {
        {"a pass outside the opening", false, "PASS", {}, "invalidPlay"},
        {"a re-pass before the pass", false, "REPASS", {}, "invalidPlay"},
        {"the table before the draw", false, kBoard, {"c05a04"}, "mustbuy"},
        {"a second draw", true, kBuy, {}, "alreadybuy"},
        {"a discard without a card", true, kTrash, {}, "noselected"},
        {"a discard of two cards", true, kTrash, {"c05a04", "c06a05"}, "discard1"},
    };
    for (const auto& c : cases) {
        CachetaRig rig;
        plainCacheta(rig);
        // The hand holds both cards that the table and discard cases send, so the refusal comes
        // from the phase or the number of cards, not from a card the hand lacks.
        rig.setHand("SOUTH", {"c05a04", "c06a05", "c07a06", "o02a01", "o09a08", "p11a10", "e04a03", "e08a07",
                              "p13a12"});
        if (c.drawFirst) {
            ASSERT_TRUE(rig.user(kBuy).toBoolean()) << c.name;
        }
        // Cleared and measured after the optional draw: the drawn card belongs to the hand and
        // deck that the refusal must leave alone.
        rig.table->clear();
        const Ids hand = rig.engine->handIds("SOUTH");
        const int deck = rig.engine->deck->getLenght();
        EXPECT_FALSE(rig.user(c.info, c.ids).toBoolean()) << c.name;
        EXPECT_EQ(rig.errors(), std::string(c.error).empty() ? Ids{} : Ids{c.error}) << c.name;
        EXPECT_EQ(rig.engine->handIds("SOUTH"), hand) << c.name;
        EXPECT_EQ(rig.engine->deck->getLenght(), deck) << c.name;
        EXPECT_EQ(rig.table->count("discardCard"), 0u) << c.name;
    }
}

// The engine does not refuse an unknown id: it falls back to the front of the hand, which is why
// that card is read before the discard removes it.
TEST(CachetaTurnTest, ADiscardOfACardTheHandLacksDiscardsItsFirstCard) {
    CachetaRig rig;
    plainCacheta(rig);
    ASSERT_TRUE(rig.user(kBuy).toBoolean());
    const std::string first = rig.engine->handIds("SOUTH").front();
    EXPECT_TRUE(rig.user(kTrash, {"e13b12"}).toBoolean());
    EXPECT_EQ(rig.table->last("discardCard").text(), "discardCard(SOUTH," + first + ",1,true)");
    // Nine dealt, one drawn, one discarded.
    EXPECT_EQ(rig.engine->handOf("SOUTH")->getLenght(), 9);
    rig.timers->advance(33);
    EXPECT_EQ(rig.engine->currentPlayer, "WEST") << "the turn passes";
}

// Unlike a refusal, an unknown kind of play answers true and asks for a save, yet leaves the hand,
// the phase and the turn as they were.
TEST(CachetaTurnTest, AnotherKindOfPlayIsTakenWithoutEffect) {
    CachetaRig rig;
    plainCacheta(rig);
    ASSERT_TRUE(rig.user(kBuy).toBoolean());
    rig.table->clear();
    const Ids hand = rig.engine->handIds("SOUTH");
    EXPECT_TRUE(rig.user("SHUFFLE").toBoolean());
    EXPECT_TRUE(rig.errors().empty());
    EXPECT_EQ(rig.engine->handIds("SOUTH"), hand);
    EXPECT_EQ(rig.table->count("discardCard"), 0u);
    EXPECT_EQ(rig.table->count("trySave"), 1u);
    EXPECT_FALSE(rig.engine->buying);
    EXPECT_EQ(rig.engine->currentPlayer, "SOUTH");
}

TEST(CachetaTurnTest, OtherSeatsTurnAndEndedMatch) {
    CachetaRig rig;
    plainCacheta(rig);
    rig.setTurn("WEST");
    EXPECT_FALSE(rig.user(kBuy).toBoolean());
    EXPECT_EQ(rig.errors(), Ids{"notyourturn"});
    // The turn goes back to the user first, so that the refusal below comes from the ended match.
    // That one is silent, where a play out of turn gets a message.
    rig.setTurn("SOUTH");
    rig.engine->matchEnded = true;
    rig.table->clear();
    EXPECT_FALSE(rig.user(kBuy).toBoolean());
    EXPECT_TRUE(rig.errors().empty());
}

TEST(CachetaTurnTest, DiscardPassesTheTurnWithinTwoFrames) {
    CachetaRig rig;
    plainCacheta(rig);
    ASSERT_TRUE(rig.user(kBuy).toBoolean());
    const std::string card = rig.engine->handIds("SOUTH").front();
    ASSERT_TRUE(rig.user(kTrash, {card}).toBoolean());
    EXPECT_EQ(rig.table->last("discardCard").text(), "discardCard(SOUTH," + card + ",1,true)");
    // The discard shows at once, but the turn passes from a timer. Until that timer fires the user
    // is still the current player, which is what makes a double tap possible.
    EXPECT_EQ(rig.table->count("setCurrentPlayer"), 0u);
    // A second discard before the turn has passed (a double tap) is refused.
    EXPECT_FALSE(rig.user(kTrash, {rig.engine->handIds("SOUTH").front()}).toBoolean());
    EXPECT_EQ(rig.table->count("discardCard"), 1u);
    // 33 ms covers two frames at 60 per second (2 × 16.7).
    rig.timers->advance(33);
    EXPECT_EQ(rig.table->last("setCurrentPlayer").text(), "setCurrentPlayer(WEST)");
    EXPECT_EQ(rig.engine->handOf("SOUTH")->getLenght(), 9);
    // Two saves over the whole turn: an accepted draw, an accepted discard, a refused one and the
    // passing of the turn.
    EXPECT_EQ(rig.table->count("trySave"), 2u);
}

// Walks the opening in order: the draw pile is closed until the user passes, north may then pass
// again, and after both passes the user is bound to the draw pile. Each step relies on the flag
// left by the one before.
TEST(CachetaTurnTest, GinRummyOpening) {
    CachetaRig rig;
    rig.start("GINRUMMY");
    auto& e = *rig.engine;
    rig.table->clear();
    EXPECT_FALSE(rig.user(kBuy).toBoolean());
    EXPECT_EQ(rig.errors(), Ids{"needPassOrBuyDiscard"});
    EXPECT_TRUE(rig.user("PASS").toBoolean());
    EXPECT_EQ(e.currentPlayer, "NORTH");
    EXPECT_TRUE(e.needRePassOrBuyDiscard);
    // The bot passes as well: the user must draw from the draw pile.
    EXPECT_TRUE(e.play("REPASS", {}).toBoolean());
    EXPECT_EQ(e.currentPlayer, "SOUTH");
    EXPECT_EQ(rig.table->count("onNeedBuyDeck"), 1u);
    rig.table->clear();
    // Sent before the draw and without cards, this play asks for the top of the trash instead of
    // discarding, and two passes have closed that choice.
    EXPECT_FALSE(rig.user(kTrash).toBoolean());
    EXPECT_EQ(rig.errors(), Ids{"needBuyDeck"});
    EXPECT_TRUE(rig.user(kBuy).toBoolean());
    EXPECT_FALSE(e.needBuyDeck);
    // Ten dealt and the one just drawn.
    EXPECT_EQ(e.handOf("SOUTH")->getLenght(), 11);
}

// The engine refills the pile within the draw itself, while the table hears of it only after
// RESHUFFLE_SHOW_MS. Both sides are checked on either side of that delay.
TEST(CachetaTurnTest, TheLastDrawTurnsTheTrashIntoTheDrawPile) {
    CachetaRig rig;
    plainCacheta(rig);
    // One card left to draw and three in the trash, so the draw empties the pile and the refill
    // makes it 3.
    rig.setDeck({"c09a08"});
    rig.setTrash({"e02a01", "e03a02", "e04a03"});
    ASSERT_TRUE(rig.user(kBuy).toBoolean());
    auto& e = *rig.engine;
    EXPECT_EQ(e.discard->getLenght(), 0);
    EXPECT_EQ(e.deck->getLenght(), 3);
    // The draw already tells the table the top card of the refilled pile, not of the emptied one.
    EXPECT_EQ(rig.table->last("boughtFromDrawDeck").args.at(2).toText(), e.deck->getTopCard()->getCardId());
    EXPECT_EQ(rig.table->count("moveTrashToDrawDeck"), 0u);
    rig.timers->advance(CachetaSystem::RESHUFFLE_SHOW_MS);
    ASSERT_EQ(rig.table->count("moveTrashToDrawDeck"), 1u);
    EXPECT_EQ(rig.table->last("moveTrashToDrawDeck").args.at(0).list()->at(0).toText(),
              e.deck->getTopCard()->getCardId());
}

// ---------------------------------------------------------------------- the trash dispute

const Ids kNorthReady = {"c02a01", "c03a02", "c04a03", "p05a04", "p06a05",
                         "p07a06", "e09a08", "e10a09", "e11a10"};
// The same ranks and suits as north's hand from the other deck: two runs of three and e09 to e11,
// which e12a11 extends to make all ten cards melded.
const Ids kEastReady = {"c02b01", "c03b02", "c04b03", "p05b04", "p06b05",
                        "p07b06", "e09b08", "e10b09", "e11b10"};
// Nine cards with no run and no three of a kind, so adding e12a11 does not let the hand go out.
const Ids kScattered = {"c06a05", "o02a01", "o09a08", "p11a10", "e04a03",
                        "c08a07", "p13a12", "o13a12", "c10a09"};

/// "NORTH" discards the card that lets the user, on good, go out: a dispute opens on "EAST"'s turn.
void northDiscardsForTheUserOnGood(CachetaRig& rig) {
    plainCacheta(rig);
    auto& e = *rig.engine;
    // The user gets the hand named after north: it needs just e12a11 to go out.
    rig.setHand("SOUTH", kNorthReady);
    Ids north = kScattered;
    north.push_back("e12a11");
    rig.setHand("NORTH", north);
    rig.setTurn("NORTH");
    // Marks the draw as done, to go with the ten cards in hand; a seat still due to draw could not
    // discard.
    e.buying = false;
    e.playerOnGood = {"SOUTH"};
    e.play(kTrash, {"e12a11"});
    // Lets the turn pass to "EAST", which is when the dispute window opens.
    rig.timers->advance(33);
}

// "NORTH" and "EAST" could both go out with e12a11; the order of playerOnGood decides, and "NORTH"
// stands first.
TEST(CachetaTurnTest, TheFirstDeclaredSeatJumpsInAndGoesOut) {
    CachetaRig rig;
    plainCacheta(rig);
    auto& e = *rig.engine;
    rig.setHand("NORTH", kNorthReady);
    rig.setHand("EAST", kEastReady);
    Ids south = kScattered;
    south.push_back("e12a11");
    rig.setHand("SOUTH", south);
    e.buying = false;
    e.playerOnGood = {"NORTH", "EAST"};
    ASSERT_TRUE(rig.user(kTrash, {"e12a11"}).toBoolean());
    rig.timers->advance(33);
    EXPECT_EQ(e.currentPlayer, "WEST");
    EXPECT_TRUE(e.waitingAllPlayersDisputeTrash);
    EXPECT_EQ(e.playerDisputingTrash, Ids{"NORTH"});
    EXPECT_EQ(rig.table->last("showHighlightOnTrashCard").text(), "showHighlightOnTrashCard(e12a11)");
    rig.timers->advance(CachetaSystem::DISPUTE_MS);
    // Names come in the order of the calls since the rig was cleared. The first setCurrentPlayer
    // is the normal pass to "WEST", the second hands the turn to "NORTH" once the window has
    // closed.
    EXPECT_EQ(rig.table->names({"stopHighlightOnTrashCard", "setCurrentPlayer", "hideLoadingIcon",
                                "boughtDiscardPile", "moveHandToBoard", "endMatch"}),
              (Ids{"setCurrentPlayer", "stopHighlightOnTrashCard", "setCurrentPlayer", "hideLoadingIcon",
                   "boughtDiscardPile", "moveHandToBoard", "endMatch"}));
    EXPECT_EQ(rig.table->last("moveHandToBoard").args.at(0).toText(), "NORTH");
    EXPECT_EQ(rig.table->count("boughtFromDrawDeck"), 0u) << "WEST never plays that turn";
    EXPECT_TRUE(e.matchEnded);
    EXPECT_EQ(e.playersPoints["WEST"], 8) << "all ten cards melded cost every other seat 2 points";
}

// The user is on good but makes no claim. A draw out of turn is refused and leaves no wish behind,
// and when the window closes the turn stays with "EAST".
TEST(CachetaTurnTest, TheUserWaitsOutADisputeOnAnotherSeatsTurn) {
    CachetaRig rig;
    northDiscardsForTheUserOnGood(rig);
    auto& e = *rig.engine;
    ASSERT_EQ(e.currentPlayer, "EAST");
    ASSERT_TRUE(e.waitingAllPlayersDisputeTrash);
    rig.table->clear();
    EXPECT_FALSE(rig.user(kBuy).toBoolean());
    EXPECT_EQ(rig.errors(), Ids{"watingPlayerOnGood"});
    EXPECT_FALSE(e.currentPlayerWantsToBuyDeck);
    rig.timers->advance(CachetaSystem::DISPUTE_MS);
    EXPECT_FALSE(e.waitingAllPlayersDisputeTrash);
    EXPECT_EQ(e.currentPlayer, "EAST");
    rig.timers->advance(2000);
    // The bot may draw from either pile, so the two counts are added: exactly one draw.
    EXPECT_EQ(rig.table->all("boughtFromDrawDeck").size() + rig.table->all("boughtDiscardPile").size(), 1u)
        << "the bot plays on normally";
}

// On their own turn the user's plays answer true during the window. A lay-down gets the waiting
// message and is not remembered, while a draw is noted as a wish to be met later.
TEST(CachetaTurnTest, TheCurrentUserNotOnGoodWaitsOutADisputeWithAnyPlay) {
    CachetaRig rig;
    plainCacheta(rig);
    auto& e = *rig.engine;
    rig.setHand("NORTH", kNorthReady);
    Ids east = kScattered;
    east.push_back("e12a11");
    rig.setHand("EAST", east);
    rig.setTurn("EAST");
    e.buying = false;
    e.playerOnGood = {"NORTH"};
    e.botLevel = CachetaSystem::BOT_HARD;
    ASSERT_TRUE(e.play(kTrash, {"e12a11"}).toBoolean());
    rig.timers->advance(33);
    ASSERT_EQ(e.currentPlayer, "SOUTH");
    ASSERT_TRUE(e.waitingAllPlayersDisputeTrash);
    rig.table->clear();
    EXPECT_TRUE(rig.user(kBoard, {e.handIds("SOUTH").front()}).toBoolean());
    EXPECT_EQ(rig.errors(), Ids{"watingPlayerOnGood"});
    EXPECT_FALSE(e.currentPlayerWantsToBuyDeck || e.currentPlayerWantsToBuyDiscard);
    EXPECT_TRUE(rig.user(kBuy).toBoolean());
    EXPECT_TRUE(e.currentPlayerWantsToBuyDeck);
    EXPECT_EQ(rig.table->count("boughtFromDrawDeck"), 0u) << "the draw waits for the window to close";
}

TEST(CachetaTurnTest, TheUsersClaimJumpsIn) {
    CachetaRig rig;
    northDiscardsForTheUserOnGood(rig);
    auto& e = *rig.engine;
    // Without cards, during a dispute, this play claims the trash card. The claim is recorded now
    // and takes effect when the window closes.
    EXPECT_TRUE(rig.user(kTrash).toBoolean());
    EXPECT_EQ(e.playerDisputingTrash, Ids{"SOUTH"});
    rig.timers->advance(CachetaSystem::DISPUTE_MS);
    EXPECT_EQ(e.currentPlayer, "SOUTH");
    EXPECT_EQ(rig.table->last("setHasToGoOut").text(), "setHasToGoOut(true)");
    // The nine cards held and the claimed one.
    EXPECT_EQ(e.handOf("SOUTH")->getLenght(), 10);
    rig.table->clear();
    // A seat that jumped in must go out: an ordinary discard is refused, and going out ends the
    // match and lifts the obligation.
    EXPECT_FALSE(rig.user(kTrash).toBoolean());
    EXPECT_EQ(rig.errors(), Ids{"selectNineOrTenCardsToGoOut"});
    EXPECT_TRUE(rig.callEngine("onGoOutPlayMobile").toBoolean());
    EXPECT_TRUE(e.matchEnded);
    EXPECT_FALSE(e.playerHasToGoOut);
}

TEST(CachetaTurnTest, AClaimThatCannotGoOutBurnsTheUser) {
    CachetaRig rig;
    plainCacheta(rig);
    auto& e = *rig.engine;
    // "EAST" can go out with the same card and stays on good after the user is burned.
    rig.setHand("EAST", kEastReady);
    rig.setHand("SOUTH", kScattered);
    Ids north = kScattered;
    // Overwrites c10a09 with the card to discard, then adds one more: 9 cards become the 10 of a
    // seat that has drawn.
    north.back() = "e12a11";
    north.push_back("c05b04");
    rig.setHand("NORTH", north);
    rig.setTurn("NORTH");
    e.buying = false;
    e.playerOnGood = {"SOUTH", "EAST"};
    ASSERT_TRUE(e.play(kTrash, {"e12a11"}).toBoolean());
    rig.timers->advance(33);
    ASSERT_TRUE(e.waitingAllPlayersDisputeTrash);
    rig.table->clear();
    EXPECT_TRUE(rig.user(kTrash).toBoolean()) << "a claim is taken whatever its outcome";
    EXPECT_EQ(rig.errors(), Ids{"burned"});
    EXPECT_EQ(e.playerOnGood, Ids{"EAST"});
    // Once burned the user is no longer on good, so the same play counts as one out of turn. The
    // table was not cleared, so the earlier message still heads the list.
    EXPECT_FALSE(rig.user(kTrash).toBoolean());
    EXPECT_EQ(rig.errors(), (Ids{"burned", "notyourturn"}));
}

TEST(CachetaTurnTest, ARestoredDisputeCloses) {
    CachetaRig rig;
    northDiscardsForTheUserOnGood(rig);
    auto& e = *rig.engine;
    ASSERT_TRUE(e.waitingAllPlayersDisputeTrash);

    // A second rig brings its own timers and table, so nothing scheduled in the first can close
    // the restored window.
    CachetaRig again;
    again.engine = restoredCopy(rig);
    again.engine->setTimers(again.timers);
    again.engine->setFacts(again.facts());
    again.engine->setGui(again.table);
    again.engine->setGameType("CACHETA");
    // The refresh shows the highlight again and starts the window at its full length. The copy
    // needs its timers, facts, table and game type before this.
    ASSERT_TRUE(again.engine->refresh());
    EXPECT_EQ(again.table->count("showHighlightOnTrashCard"), 1u);
    again.engine->onReadyToPlay();  // the table's answer to the redrawn deal starts no draw during the window
    // Stops 100 ms short of the end to show that nobody draws while the window is open; the next
    // 100 ms close it.
    again.timers->advance(CachetaSystem::DISPUTE_MS - 100);
    EXPECT_EQ(again.table->count("boughtFromDrawDeck") + again.table->count("boughtDiscardPile"), 0u);
    again.timers->advance(100);
    EXPECT_FALSE(again.engine->waitingAllPlayersDisputeTrash);
    EXPECT_EQ(again.table->count("stopHighlightOnTrashCard"), 1u);
    again.timers->advance(2000);
    EXPECT_EQ(again.table->count("boughtFromDrawDeck") + again.table->count("boughtDiscardPile"), 1u);
}

}  // namespace
}  // namespace zt::test
