/*
 * Tests that a Conquian game can be saved, read back and redrawn so that play goes on from the
 * same point. A fixture deals one repeatable game, brings it to a position through named calls or
 * by setting engine fields, then encodes the engine, decodes a second one and calls its refresh().
 * What the restore did is read from three recorders: the table's calls, the bots' list of prompts
 * and a clock that moves when a test advances it. Table, clock and bots are shared by the engine
 * before the save and the one after it, so tests empty the records before looking at what a
 * restore sent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ConquianTestCards.h"
#include "conquian/system/ConquianBot.h"
#include "conquian/system/ConquianSystem.h"
#include "platform/value/Convert.h"
#include "platform/value/Map.h"
#include "system/SysContainer.h"
#include "savegame/SaveGame.h"
#include "support/ManualSystemTimers.h"
#include "support/RecordingTable.h"
#include "system/SysContainer2.h"

namespace zt::test {
namespace {

/// Records what the engine tells the bots; the bots themselves make no move.
class WatchingBots : public ConquianBotDriver {
  public:
    // The seats' answers are dropped here, so a bot's turn goes on when a test calls the engine
    // itself, as with engine->pasarPlay() for "EAST" and then "NORTH".
    void setBotHand(const std::string&, const std::vector<std::string>&) override {}
    std::string onCambiarPlay(const std::string&) override { return {}; }
    void onBotPlay() override { told.push_back("onBotPlay"); }
    void onBotBuy() override { told.push_back("onBotBuy"); }
    void onBotForzar() override { told.push_back("onBotForzar"); }
    void setCurrentPlayer(const std::string&) override {}
    void setDiscardCard(const std::optional<std::string>&) override {}
    // Prompts in the order they came, including those from before a save. A test that compares the
    // whole list clears it first, so that what is left came from the restore.
    std::vector<std::string> told;
};

// Starts each test from a dealt game of three seats, "SOUTH" being the user, with the opening
// exchange behind it and the user about to draw.
class ConquianRestoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The staff's test deal and seed hold for a run: an earlier test's must not deal this one.
        ConquianSystem::setStaffSwitches(false, 0);
        // The generator is shared through a static accessor, so it is reseeded before the engine
        // exists. With the same seed the tests get the same hands and deck whatever ran before
        // them.
        SysContainer2::rd() = Random(99);
        // Attached before the engine is made, so that no card sent to the pile is missed. The
        // table's callback keeps the pile's address, so the pile has to stay in place while the
        // table is in use.
        pile.follow(*table);
        engine = std::make_shared<ConquianSystem>(table, timers, false);
        engine->setBot(bots);
        send("onFillWithBots", {3});
        send("onReadyToPlay");
        // The user gives the first card of the hand in the exchange. Without this step the
        // exchange would still be open and a test could not go straight on to "deckBuying".
        send("onPlayMobile", {"CAMBIAR_PLAY", engine->hand("SOUTH").front(), pf::Value::list({})});
    }
    // Calls the engine by method name through its method table, so the tests use the names and
    // loosely typed arguments that a client's message would carry rather than the C++ signatures.
    pf::Value send(const std::string& method, pf::List args = {}) {
        return engine->methodTable().invoke(*engine, method, args);
    }
    /// Saves the engine, reads it back onto the same table and clock and redraws the table.
    bool saveAndRefresh() {
        ConquianSystem::registerSaveClasses();
        // The classes have to be registered before anything is encoded or decoded. The cast to
        // pf::Record is there because pf::Value takes the engine as a record, not as its own
        // class.
        const std::string bytes =
            SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(engine)));
        auto loaded = SaveGame::decodeSystem(bytes).recordAs<ConquianSystem>();
        if (!loaded) {
            // ADD_FAILURE marks the test as failed but does not leave the function, hence the
            // return. It also keeps a save that cannot be decoded from passing as a refusal in
            // tests that expect false: those want the engine to be read back and refresh() to turn
            // it down.
            ADD_FAILURE() << "the save reads back as no engine";
            return false;
        }
        saved = engine;
        engine = loaded;
        // The table, the clock and the bots are handed over again before refresh(), which sends
        // its redraw and its prompts to them. Clearing the table last means that its calls
        // afterwards are those of refresh() alone.
        engine->setGui(table);
        engine->setTimers(timers);
        engine->setBot(bots);
        table->clear();
        return engine->refresh();
    }

    std::shared_ptr<RecordingTable> table = std::make_shared<RecordingTable>();
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    std::shared_ptr<WatchingBots> bots = std::make_shared<WatchingBots>();
    ConquianSystemPtr engine;
    // The engine as it was before the last saveAndRefresh(), kept for comparing with the restored
    // one; null until then. It still shares the table, the clock and the bots with its successor.
    ConquianSystemPtr saved;
    ConquianPile pile;
};

// The expected list fixes the order of the redraw as well as its parts: the table is set up and
// emptied before cards are shown, and the player to move is named after hands and deck are in
// place.
TEST_F(ConquianRestoreTest, TheUserAsTurnOwnerCanDrawAfterARestore) {
    ASSERT_TRUE(saveAndRefresh());
    EXPECT_EQ(engine->hands, saved->hands);
    EXPECT_EQ(engine->deck, saved->deck);
    EXPECT_EQ(table->names({"beginDistribution", "clearLists", "refreshCardsInGame", "refreshDeckList",
                            "refreshCurrentPlayer", "refreshEnded"}),
              (std::vector<std::string>{"beginDistribution", "clearLists", "refreshCardsInGame",
                                        "refreshDeckList", "refreshCurrentPlayer", "refreshEnded"}));
    // No button set: the table asks the user to draw, and the draw is taken.
    EXPECT_TRUE(table->last("refreshCurrentPlayer").args.at(5).isNull());
    send("deckBuying");
    // Sixteen cards are left after the deal, 40 less three hands of eight, and the draw takes one.
    // A restore that drew by itself would leave 14 here and two moves to the pile below.
    EXPECT_EQ(engine->deck.size(), 15u);
    EXPECT_EQ(table->count("moveCardFromDeckToTrash"), 1u);
}

TEST_F(ConquianRestoreTest, TheUserComesBackUnderTheAliasSignedInNow) {
    const std::string eastNick = engine->nickPerPosition.at("EAST");
    ConquianSystem::registerSaveClasses();
    auto loaded = SaveGame::decodeSystem(
                      SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(engine))))
                      .recordAs<ConquianSystem>();
    ASSERT_TRUE(loaded);
    ConquianFacts facts;
    // The alias is asked for through a function, and it has to be set before refresh(), which
    // enters the players. It replaces the saved name of the user's seat, while the bots keep
    // theirs.
    facts.userAlias = [] { return std::string("signed-in"); };
    loaded->setFacts(facts);
    loaded->setGui(table);
    loaded->setTimers(timers);
    loaded->setBot(bots);
    table->clear();
    ASSERT_TRUE(loaded->refresh());
    const auto entered = table->texts("enterPlayer");
    ASSERT_EQ(entered.size(), 3u);
    // rfind with position 0 matches at the start of the text or not at all, so this is a prefix
    // test; the arguments after the nickname are left open.
    EXPECT_EQ(entered[0].rfind("enterPlayer(SOUTH,signed-in,", 0), 0u) << entered[0];
    EXPECT_EQ(entered[1].rfind("enterPlayer(EAST," + eastNick + ",", 0), 0u) << entered[1];
    EXPECT_EQ(loaded->nickPerPosition.at("SOUTH"), "signed-in");
}

// In memory the engine keeps plain card codes; its record fields present them as SysContainer
// objects for the save. The test reads those fields directly, then checks the way back, including
// setters given plain lists of codes.
TEST(ConquianSaveShapeTest, TheDeckAndHandsAreSavedAsCardContainersSharedWithTheBots) {
    ConquianSystem::setStaffSwitches(false, 0);
    SysContainer2::rd() = Random(99);
    auto table = std::make_shared<RecordingTable>();
    auto timers = std::make_shared<ManualSystemTimers>();
    auto engine = std::make_shared<ConquianSystem>(table, timers, false);
    engine->methodTable().invoke(*engine, "onFillWithBots", {2});
    engine->methodTable().invoke(*engine, "onReadyToPlay", {});
    ConquianSystem::registerSaveClasses();
    const auto& type = ConquianSystem::type();
    auto deck = type.findField("deck")->get(*engine).recordAs<SysContainer>();
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->getCardsId(), engine->deck);
    auto bot = type.findField("botSystem")->get(*engine).recordAs<ConquianBot>();
    ASSERT_TRUE(bot);
    const auto hands = type.findField("hands")->get(*engine).map();
    const auto botHands = ConquianBot::type().findField("botHands")->get(*bot).map();
    ASSERT_TRUE(hands && botHands);
    for (const char* seat : {"SOUTH", "EAST", "NORTH"}) {
        auto hand = hands->get(seat).recordAs<SysContainer>();
        ASSERT_TRUE(hand) << seat;
        EXPECT_EQ(hand->getCardsId(), engine->hand(seat)) << seat;
        // Comparing two shared pointers compares addresses, so equal cards in two separate
        // containers would fail. The engine's field and the bot's field must give the very same
        // object.
        EXPECT_EQ(botHands->get(seat).recordAs<SysContainer>(), hand) << seat << ": one container for both";
    }
    // Read back, and from a save that kept plain codes.
    auto loaded = SaveGame::decodeSystem(
                      SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(engine))))
                      .recordAs<ConquianSystem>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->deck, engine->deck);
    EXPECT_EQ(loaded->hands, engine->hands);
    auto old = std::make_shared<ConquianSystem>();
    type.findField("deck")->set(*old, pf::toValue(engine->deck));
    auto oldHands = pf::Map::make();
    oldHands->put("SOUTH", pf::toValue(engine->hand("SOUTH")));
    type.findField("hands")->set(*old, pf::Value(oldHands));
    EXPECT_EQ(old->deck, engine->deck);
    EXPECT_EQ(old->hand("SOUTH"), engine->hand("SOUTH"));
}

// The user draws and passes, which brings the move to "EAST". The clock is not advanced after the
// restore, so the prompt must come from refresh() itself, and just once. The balloon shows that
// the user's pass is drawn again too.
TEST_F(ConquianRestoreTest, ABotToMoveResumesAtOnce) {
    send("deckBuying");
    send("onPlayMobile", {"PASAR_PLAY", pf::Value::null(), pf::Value::null()});
    ASSERT_EQ(engine->currentPlayer, "EAST");
    bots->told.clear();
    ASSERT_TRUE(saveAndRefresh());
    EXPECT_EQ(bots->told, (std::vector<std::string>{"onBotPlay"}));
    EXPECT_EQ(table->texts("showActionBalloon"),
              (std::vector<std::string>{"showActionBalloon(pasar,SOUTH)"}));
}

TEST_F(ConquianRestoreTest, ASaveBetweenACardComingBackAndTheNextTurnPassesTheTurn) {
    send("deckBuying");
    send("onPlayMobile", {"PASAR_PLAY", pf::Value::null(), pf::Value::null()});
    engine->pasarPlay();  // "EAST"
    engine->pasarPlay();  // "NORTH": the card is back with "SOUTH", the turn passes in 1 s
    ASSERT_EQ(engine->currentPlayer, "SOUTH");
    bots->told.clear();
    ASSERT_TRUE(saveAndRefresh());
    // The engine from before the save shares the clock and the bots and may have its own wait
    // running. It is let go before time moves, so that the turn is passed by the restored engine
    // from the wait it saved.
    saved.reset();
    timers->advance(5000);
    EXPECT_EQ(engine->turnOwner, "EAST");
    EXPECT_EQ(bots->told.back(), "onBotBuy");
}

TEST_F(ConquianRestoreTest, AGameSavedAfterGoingOutComesBackIntoTheEndWithNoPoints) {
    // "EAST" went out with nine cards in melds; the points were given when it ended.
    layMeldOf(*engine, "EAST", {"o05a05", "e05a05", "c05a05"});
    // Three melds of three make the nine cards with which "EAST" goes out.
    layMeldOf(*engine, "EAST", {"o06a06", "e06a06", "c06a06"});
    layMeldOf(*engine, "EAST", {"o07a07", "e07a07", "c07a07"});
    engine->turnOwner = engine->currentPlayer = "EAST";
    engine->cortarBotPlay();
    ASSERT_TRUE(engine->ended());
    ConquianSystem::registerSaveClasses();
    const std::string bytes = SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(engine)));
    // Field names stand as readable text in the saved bytes, so a search shows whether a field was
    // written. As none of these is, the restored engine has to work out from the rest of its state
    // that the game is over.
    for (const char* key : {"finalPoints", "gameEnded", "winner", "deckRanOut"})
        EXPECT_EQ(bytes.find(key), std::string::npos) << key << " is not part of the saved game";
    bots->told.clear();
    ASSERT_TRUE(saveAndRefresh());
    EXPECT_TRUE(engine->ended());
    // Points were given when the game ended, and sending them again on a restore would count them
    // twice. The end itself is shown once, and the five seconds below must not bring a second one.
    EXPECT_EQ(table->count("setPlayerPoints"), 0u);
    EXPECT_EQ(table->count("refreshCurrentPlayer"), 0u);
    EXPECT_EQ(table->texts("cortarPlay"), (std::vector<std::string>{"cortarPlay(EAST)"}));
    EXPECT_TRUE(bots->told.empty());
    timers->advance(5000);
    EXPECT_EQ(table->count("cortarPlay"), 1u);
}

/// A save damaged one way: it is refused, and nothing reaches the table.
struct Damage {
    const char* what;
    std::function<void(ConquianSystem&)> apply;
};

class ConquianDamagedRestoreTest : public ConquianRestoreTest,
                                   public ::testing::WithParamInterface<Damage> {};

// The damage is done to the live engine and so goes through a real save. The empty call list shows
// that refresh() checks the whole state before its first call to the table, so a refused game
// leaves no half-drawn one behind.
TEST_P(ConquianDamagedRestoreTest, ADamagedSaveIsRefusedWithNothingSent) {
    GetParam().apply(*engine);
    ASSERT_FALSE(saveAndRefresh()) << GetParam().what;
    EXPECT_TRUE(table->calls.empty());
}

// Test names may hold letters, digits and underscores, so the descriptions with their spaces
// cannot serve. The cases are named by index from zero, "Damage0" being the card held twice, and
// the description appears in the failure message.
INSTANTIATE_TEST_SUITE_P(
    Damages, ConquianDamagedRestoreTest,
    ::testing::Values(Damage{"a card twice",
                             [](ConquianSystem& e) { e.hands["EAST"].push_back(e.hands["SOUTH"].front()); }},
                      Damage{"a card of no deck on offer",
                             [](ConquianSystem& e) { e.discardCard = "x99a99"; }},
                      Damage{"the pile's card also in a hand",
                             [](ConquianSystem& e) { e.oldDiscardCard = e.hands["SOUTH"].back(); }},
                      Damage{"the offered card also in the deck",
                             [](ConquianSystem& e) { e.discardCard = e.deck.front(); }},
                      // The exchange would pass a card from a hand that holds none.
                      Damage{"the exchange open with a bot's hand empty",
                             [](ConquianSystem& e) {
                                 e.needCambiar = true;
                                 e.playersAlreadyCambiarPlayed.clear();
                                 e.hands["EAST"].clear();
                             }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return "Damage" + std::to_string(info.index); });

/// The engine as saves of an older shape wrote it: with the list of the cards covered on the pile.
class EngineOfTheOlderShape : public ConquianSystem {
  public:
    explicit EngineOfTheOlderShape(const ConquianSystem& e, std::vector<std::string> pile)
        : ConquianSystem(e), pile_(std::move(pile)) {}
    // The encoder asks the object for its type, so overriding this is enough to write one more
    // field. The type is copied before the field is added; the engine's own type stays without it,
    // which the last check of the test relies on. The setter does nothing, as this class is only
    // written.
    const pf::RecordType& recordType() const override {
        static const pf::RecordType t = [] {
            auto r = ConquianSystem::type();
            r.field(
                "discardPile",
                [](const pf::Record& rec) {
                    // The cast holds because this type is handed out by this class alone, so the
                    // record given to the getter is one of its objects.
                    return pf::toValue(static_cast<const EngineOfTheOlderShape&>(rec).pile_);
                },
                [](pf::Record&, const pf::Value&) {});
            return r;
        }();
        return t;
    }

  private:
    std::vector<std::string> pile_;
};

TEST_F(ConquianRestoreTest, ASaveThatStillListsThePileRestoresAsBefore) {
    // The drawn card goes round untaken and is covered on the pile when "EAST"'s turn begins.
    send("deckBuying");
    // Copied now, because the card stops being the offered one once it has gone round all three
    // seats and the turn has passed.
    const std::string covered = *engine->discardCard;
    send("onPlayMobile", {"PASAR_PLAY", pf::Value::null(), pf::Value::null()});
    engine->pasarPlay();
    engine->pasarPlay();
    timers->advance(ConquianSystem::TURN_PASS_MS);
    ASSERT_EQ(engine->turnOwner, "EAST");
    ASSERT_FALSE(ConquianRules::contains(engine->heldCards(), covered));
    ASSERT_TRUE(pile.holds(covered));

    ConquianSystem::registerSaveClasses();
    auto older = std::make_shared<EngineOfTheOlderShape>(*engine, std::vector<std::string>{covered});
    const std::string bytes = SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(older)));
    // Guards the test itself: if the list were not in the bytes, the rest would pass on a save of
    // today's shape and show nothing about the older one.
    ASSERT_NE(bytes.find("discardPile"), std::string::npos);
    auto loaded = SaveGame::decodeSystem(bytes).recordAs<ConquianSystem>();
    ASSERT_TRUE(loaded);
    loaded->setGui(table);
    loaded->setTimers(timers);
    loaded->setBot(bots);
    table->clear();
    bots->told.clear();
    ASSERT_TRUE(loaded->refresh());
    EXPECT_EQ(loaded->heldCards(), engine->heldCards());
    // The covered card is still named as the one seen on the pile, yet heldCards() does not count
    // it. It is out of play, and the pile accounts for it in the check of all cards below.
    EXPECT_EQ(loaded->oldDiscardCard, covered);
    EXPECT_EQ(table->last("refreshDeckList").args.at(2).toText(), covered) << "still seen on the pile";
    EXPECT_EQ(bots->told, (std::vector<std::string>{"onBotBuy"}));
    expectEveryCardOnceIn(*loaded, pile);
    // Saved again, the list is no more.
    EXPECT_EQ(
        SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(loaded))).find("discardPile"),
        std::string::npos);
}

TEST_F(ConquianRestoreTest, TheSaveKeepsTheDealsSizeAndAnotherSizeIsRefused) {
    ConquianSystem::registerSaveClasses();
    const std::string bytes = SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(engine)));
    EXPECT_NE(bytes.find("cardsPerPlayer"), std::string::npos);
    EXPECT_NE(bytes.find("sysContainerType"), std::string::npos);
    // The next deal would take more cards than the deck holds.
    engine->cardsPerPlayer = 20;
    ASSERT_FALSE(saveAndRefresh());
    EXPECT_TRUE(table->calls.empty());
}

TEST_F(ConquianRestoreTest, AUserRestoredAfterAForcedTakeStillPays) {
    // The forced card has joined the user's set of four; the user owes a pay on "EAST"'s turn.
    layMeldOf(*engine, "SOUTH", {"o05a05", "e05a05", "c05a05", "p05a05"});
    // Turn owner and player to act differ here: the turn is still that of "EAST", but "SOUTH" has
    // to pay. The restore must keep both, and the five seconds show that no wait moves the turn on
    // while the pay is owed.
    engine->turnOwner = "EAST";
    engine->currentPlayerPlay = "SOUTH";
    engine->needDiscard = engine->alreadyQuiero = true;
    ASSERT_TRUE(saveAndRefresh());
    EXPECT_EQ(table->last("refreshCurrentPlayer").args.at(5).toText(), "agrupar_forzar_pagar");
    timers->advance(5000);
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
    EXPECT_EQ(engine->turnOwner, "EAST");
    // Copied before the play, since paying takes the card out of the hand and makes it the offered
    // card.
    const std::string paid = engine->hand("SOUTH").front();
    send("onPlayMobile", {"PAGAR_PLAY", paid, pf::Value::null()});
    EXPECT_EQ(engine->discardCard, paid);
    expectEveryCardOnceIn(*engine, pile);
}

TEST_F(ConquianRestoreTest, ABotRestoredOwingAPayPaysAndDoesNotDraw) {
    // "EAST" laid the card it drew into a meld and owes a pay; its driver has no step of its own.
    layMeldOf(*engine, "EAST", {"o05a05", "e05a05", "c05a05"});
    engine->turnOwner = engine->currentPlayer = "EAST";
    engine->needDiscard = engine->alreadyQuiero = true;
    bots->told.clear();
    ASSERT_TRUE(saveAndRefresh());
    // The whole list is compared, so a prompt to draw or to play next to this one would fail the
    // test.
    EXPECT_EQ(bots->told, (std::vector<std::string>{"onBotForzar"}));
}

/// The last card went round untaken with the deck empty, saved inside the second's wait after it came
/// back to its payer (`pending` "paidBack") or with no wait left: the restore itself ends the game, with
/// no balloon and no bot move.
class ConquianRestoreAtTheEndTest : public ConquianRestoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ConquianRestoreAtTheEndTest, ALastCardThatWentRoundEndsTheGameDuringTheRestore) {
    const std::string pending = GetParam();
    // The deck is spent: its last card turned up, the others covered on the pile.
    for (const auto& c : engine->deck) pile.put(c);
    engine->discardCard = engine->deck.front();
    engine->deck.clear();
    engine->turnOwner = engine->currentPlayer = "EAST";
    engine->currentPlayerPlay = "EAST";
    // All three seats have answered and none took the card: its payer "EAST" and two passes. With
    // no card left to draw, that is what ends the game.
    engine->playerActionMap = {{"EAST", "pagar"}, {"NORTH", "pasar"}, {"SOUTH", "pasar"}};
    engine->enginePending = pending;
    engine->enginePendingSeat = pending.empty() ? "" : "EAST";
    bots->told.clear();
    ASSERT_TRUE(saveAndRefresh());
    EXPECT_TRUE(engine->ended());
    EXPECT_EQ(table->names({"refreshCurrentPlayer", "setPlayerPoints", "cortarPlay", "refreshEnded"}),
              (std::vector<std::string>{"refreshCurrentPlayer", "setPlayerPoints", "cortarPlay", "refreshEnded"}));
    EXPECT_TRUE(table->last("cortarPlay").args.at(1).toBoolean()) << "ended by the empty deck";
    EXPECT_EQ(table->count("showActionBalloon"), 0u);
    EXPECT_TRUE(bots->told.empty());
    // The case saved with "paidBack" also carries a wait. Once the restore has ended the game,
    // that wait must not run out into a second end.
    timers->advance(5000);
    EXPECT_EQ(table->count("cortarPlay"), 1u) << "the saved wait does not end it again";
}

// "paidBack" is the save made inside the wait; the empty string is the one with no wait and, with
// it, no waiting seat.
INSTANTIATE_TEST_SUITE_P(SavedInOrAfterTheWait, ConquianRestoreAtTheEndTest, ::testing::Values("paidBack", ""));

// The counterpart of the test above: the deck is just as empty and all have answered, but one
// answer is a claim. The empty deck must not end the game while "SOUTH" still has the card to use,
// so the restore names that seat as the one to move.
TEST_F(ConquianRestoreTest, WithTheDeckEmptyASeatThatClaimedTheLastCardKeepsItsMove) {
    // The deck is spent: its last card turned up, the others covered on the pile.
    for (const auto& c : engine->deck) pile.put(c);
    // "EAST" drew the last card; "EAST" and "NORTH" passed it and the user said quiero.
    engine->discardCard = engine->deck.front();
    engine->deck.clear();
    engine->turnOwner = "EAST";
    engine->alreadyQuiero = true;
    engine->playerActionMap = {{"EAST", "pasar"}, {"NORTH", "pasar"}, {"SOUTH", "quiero"}};
    ASSERT_TRUE(saveAndRefresh());
    EXPECT_FALSE(engine->ended());
    EXPECT_EQ(table->count("cortarPlay"), 0u);
    EXPECT_EQ(table->last("refreshCurrentPlayer").args.at(0).toText(), "SOUTH");
    expectEveryCardOnceIn(*engine, pile);
}

}  // namespace
}  // namespace zt::test
