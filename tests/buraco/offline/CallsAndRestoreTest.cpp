/*
 * Drives the engine through the calls a table makes, by method name, and through a save and load
 * in the middle of play. Each test deals a game, forces the hands, melds, pile or turn it needs,
 * then compares the engine's state with the calls the table double has recorded. The table is
 * cleared just before the step under test, so counts cover that step alone. In the restore tests a
 * second engine is decoded from the first one's bytes, takes over the same table and timers, and
 * must be refreshed before it shows anything.
 */
#include "BuracoFixture.h"
#include "savegame/SaveGame.h"

namespace zt::test {
namespace {

class BuracoCalls : public BuracoEngineTest {
  protected:
    // Goes through the method table, as a call from the table does, so the registered name and the
    // unpacking of the argument list are tested along with the method.
    pf::Value send(const std::string& method, pf::List args = {}) {
        return engine->methodTable().invoke(*engine, method, args);
    }
    // Returns a loaded engine that has not been refreshed: the caller first clears the table, then
    // refreshes, so that only the redraw's calls are counted.
    BuracoSystemPtr saveAndLoad() {
        BuracoSystem::registerSaveClasses();
        const std::string bytes =
            SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(engine)));
        // The bytes are already written, so the old engine can let go of the table. Otherwise two
        // engines would hold the same one, and calls from the old game could be counted as the
        // restored game's.
        engine->setGui({});
        auto loaded = SaveGame::decodeSystem(bytes).recordAs<BuracoSystem>();
        loaded->setFacts(facts());
        loaded->setTimers(timers);
        loaded->setGui(table);
        return loaded;
    }
};

TEST_F(BuracoCalls, TheSeatsFollowTheChosenLevelAndEachGameSeatsAfresh) {
    deal("BURACO");
    auto f = facts();
    // Answers at once with level 1, so no dialog holds up the new seating. The level goes to the
    // opponents, while NORTH must still come out at 3.
    f.chooseDifficulty = [](bool, int, std::function<void(int)> done) { done(1); };
    f.drawBots = [] { return std::vector<int>{4, 5, 6}; };
    engine->setFacts(f);
    table->clear();
    // The facts have to be replaced before this call, since the new game draws its level and its
    // bots (4, 5, 6) from them; WEST, next after SOUTH, gets the first one drawn.
    send("onEndGame");
    timers->advance(2000);
    ASSERT_EQ(engine->players.size(), 4u);
    EXPECT_EQ(table->count("enterPlayer"), 4u);
    EXPECT_EQ(engine->botLevel, 1);
    EXPECT_EQ(seat("EAST").botLevel, 1);
    EXPECT_EQ(seat("NORTH").botLevel, 3);  // the partner plays hard
    EXPECT_EQ(seat("WEST").nick, "bot-4");
    EXPECT_FALSE(seat("SOUTH").isIA);
    EXPECT_EQ(table->count("beginConfirmation"), 1u);
}

TEST_F(BuracoCalls, TheTablesCalls) {
    deal("BURACOMANO");
    send("onReadyToPlay");
    EXPECT_EQ(table->count("handSorted"), 1u);
    EXPECT_EQ(table->count("setCurrentPlayer"), 1u);
    send("onReadyToPlay");  // a second one starts no second turn
    EXPECT_EQ(table->count("setCurrentPlayer"), 1u);
    turnOf("SOUTH", false);
    setHand("SOUTH", "c01a c13a o05a c02a");
    send("onSortByNumber");
    EXPECT_EQ(shortIds(*hand("SOUTH")->getCards()), "c01a c02a o05a c13a");
    send("onSortBySuit");
    // The ace counts as 1 when sorting by number but goes after the king when sorting by suit: the
    // c cards come out as 2, 13, 1, with the o card behind them.
    EXPECT_EQ(shortIds(*hand("SOUTH")->getCards()), "c02a c13a c01a o05a");
    // The call carries only the text and a flag; the engine adds the sender's seat, SOUTH, as the
    // third argument.
    send("onUserMessage", {"hello", true});
    EXPECT_EQ(table->last("userMessage").args[1].toText(), "hello");
    EXPECT_EQ(table->last("userMessage").args[2].toText(), "SOUTH");
    setPile("o09a");
    // Four cards in hand and one in the pile make 5, so the selected c13a12 must have stayed in
    // the hand.
    send("selectCardsAndPlay", {"DISCARD", 0, pf::toValue(std::vector<std::string>{"c13a12"})});
    EXPECT_EQ(hand("SOUTH")->getLenght(), 5);  // a discard before the take takes the pile
    // First an unknown action with a valid card, then a known action with an id that matches no
    // card. The count is read after both, so neither may move a card.
    send("selectCardsAndPlay", {"SOMETHING", 0, pf::toValue(std::vector<std::string>{"c13a12"})});
    send("selectCardsAndPlay",
         {"DISCARD", 0, pf::toValue(std::vector<std::string>{"zz"})});  // logged, no change
    EXPECT_EQ(hand("SOUTH")->getLenght(), 5);
    send("continueTutorialMatch", {2});
    EXPECT_EQ(engine->currentPosition, 0);
    // Comes last because quitting detaches the table, and nothing could be recorded after it.
    send("onPropagableAction", {"quit", pf::Value::null()});
    EXPECT_FALSE(engine->hasGui());
}

TEST_F(BuracoCalls, StaffRedThrees) {
    deal("TRANCA");
    engine->deck->clear();
    // Hearts before diamonds, deck a before deck b, wherever they lie in the stock.
    engine->deck->addCards(cards("e03a o03b c03b c05a"));
    // The stock goes from 4 cards to 3 and then 2: c03b leaves first, o03b second. The e03a is a
    // three but not a red one, so it stays with c05a.
    engine->deleteRedThree();
    EXPECT_EQ(engine->deck->getLenght(), 3);
    EXPECT_EQ(shortIds({engine->redThree}), "c03b");
    // Emptied by hand so that the o03b expected next can only come from the second call.
    engine->redThree = nullptr;
    engine->deleteRedThree();
    EXPECT_EQ(shortIds({engine->redThree}), "o03b");
    engine->deleteRedThree();  // no red three left: nothing changes
    EXPECT_EQ(engine->deck->getLenght(), 2);
    setHand("EAST", "c09a");
    // The first call hands over the red three set aside above, taking the hand from 1 card to 2.
    // The second finds none waiting and must leave it at 2.
    engine->buyRedThree("EAST");
    EXPECT_EQ(hand("EAST")->getLenght(), 2);
    engine->buyRedThree("EAST");
    EXPECT_EQ(hand("EAST")->getLenght(), 2);
}

TEST_F(BuracoCalls, ARestoredGameIsRedrawnAndPlaysOn) {
    deal("VEXABURACOMANO");
    turnOf("NORTH", true);
    engine->melds["SOUTH"].clear();
    engine->melds["NORTH"].clear();
    addMeld("SOUTH", "c03a c04a c05a");
    addMeld("NORTH", "o07a o08a x02a");
    setPile("x02b c09a");
    // Both fields are moved away from the values expected after the refresh, so the checks for
    // false and 0 can fail.
    engine->tutorial = true;
    engine->turnCount = 5;
    auto loaded = saveAndLoad();
    table->clear();
    loaded->methodTable().invoke(*loaded, "refresh", {});
    EXPECT_FALSE(loaded->tutorial);
    EXPECT_EQ(loaded->turnCount, 0);
    EXPECT_TRUE(loaded->hasGui());
    EXPECT_TRUE(loaded->refreshing);
    const auto melds = table->all("meldPlayed");
    ASSERT_EQ(melds.size(), 2u);
    EXPECT_EQ(melds[0].args[0].toText(), "SOUTH");
    EXPECT_EQ(melds[1].args[0].toText(), "EAST");  // the other side's melds go under EAST
    // Shown highest first in VEXABURACO during play, lowest first when redrawn.
    EXPECT_EQ(melds[0].args[2].list()->at(0).toText().substr(0, 3), "c03");
    // The pile holds x02b and c09a, yet the first card drawn on it reaches the table as x00.
    EXPECT_EQ(table->all("createCardOnDiscard")[0].args[0].toText().substr(0, 3), "x00");
    EXPECT_EQ(table->last("setCurrentPlayer").args[0].toText(), "NORTH");
    // The ready call of a redrawn hand starts nothing.
    const size_t turns = table->count("setCurrentPlayer");
    loaded->methodTable().invoke(*loaded, "onReadyToPlay", {});
    EXPECT_EQ(table->count("setCurrentPlayer"), turns);
    EXPECT_EQ(loaded->getHandsAsString(), engine->getHandsAsString());
    engine = loaded;
}

// Saved in the pause between a seat's last discard, which took its foot, and the turn's pass: the
// restored game passes the turn; the foot's red three waits for the seat's next turn.
TEST_F(BuracoCalls, ASaveBetweenADiscardAndItsPassPassesTheTurnOnRestore) {
    deal("TRANCA");
    turnOf("NORTH", true);
    setHand("NORTH", "c09a");
    // Both feet get five cards with one o03 among them, so the count of 5 holds whichever foot
    // NORTH picks up, and a red three is there to be laid if its turn were wrongly started again.
    engine->morto[0]->clear();
    engine->morto[0]->addCards(cards("o03a e05a e06a e07a p11a"));
    engine->morto[1]->clear();
    engine->morto[1]->addCards(cards("o03b e05b e06b e07b p11b"));
    engine->playerDiscardCard(seat("NORTH"), cards("c09a"));
    ASSERT_EQ(engine->currentPlayer()->position, "NORTH") << "the pass waits for the foot's cards to land";
    ASSERT_EQ(hand("NORTH")->getLenght(), 5);
    auto loaded = saveAndLoad();
    table->clear();
    ASSERT_TRUE(loaded->refresh());
    loaded->setBotTurn();
    EXPECT_NE(loaded->currentPlayer()->position, "NORTH");
    EXPECT_EQ(loaded->getHand("NORTH")->getLenght(), 5) << "nothing laid or drawn for the seat whose turn ended";
    engine = loaded;
}

// With the staff switch that hands turns to a bot, the restore itself starts the seat to move; the
// table's later resume call starts no second turn. Without it, play waits for that call.
TEST_F(BuracoCalls, UnderTheStaffBotSwitchTheRestoreStartsTheSeatToMove) {
    for (const bool staff : {false, true}) {
        SCOPED_TRACE(staff ? "staff switch" : "no switch");
        deal("BURACO");
        turnOf("NORTH", false);
        seat("NORTH").playerReady = false;
        engine->botPlaysForUserDebug = staff;
        auto loaded = saveAndLoad();
        table->clear();
        ASSERT_TRUE(loaded->refresh());
        // Counts draws by NORTH alone, since later seats may draw as well once the turn has moved
        // on.
        const auto northDraws = [&] {
            size_t n = 0;
            for (const auto& c : table->all("boughtFromDrawDeck")) n += c.args[0].toText() == "NORTH";
            return n;
        };
        // One turn delay after the refresh and before the resume call: only the staff switch may
        // have made NORTH draw by now.
        timers->advance(BuracoSystem::PLAIN_TURN_DELAY_MS);
        EXPECT_EQ(northDraws(), staff ? 1u : 0u);
        // The total must be 1 either way: without the switch this call brings the first draw, with
        // it the draw already made must not be repeated.
        loaded->setBotTurn();
        timers->advance(BuracoSystem::PLAIN_TURN_DELAY_MS);
        EXPECT_EQ(northDraws(), 1u);
        ASSERT_FALSE(table->all("discardCard").empty());
        EXPECT_EQ(table->all("discardCard").front().args[0].toText(), "NORTH");
        engine = loaded;
        engine->setGui({});
    }
}

TEST_F(BuracoCalls, ARestoredFinishedHandShowsItsSheetAgain) {
    deal("BURACO");
    engine->endMatch();
    const int total = engine->getTotalT1PointsGame();
    auto loaded = saveAndLoad();
    // The hand's first sheet was recorded before the save, so without this the count below would
    // include it.
    table->clear();
    loaded->refresh();
    EXPECT_EQ(table->count("endMatch"), 1u);
    EXPECT_EQ(loaded->getTotalT1PointsGame(), total);
    // The list has one entry per finished hand. A refresh that scored the hand again while showing
    // the sheet would leave 2 entries.
    EXPECT_EQ(loaded->totalT1PointsByMatch.size(), 1u);
    engine = loaded;
}

TEST_F(BuracoCalls, TheStateDumps) {
    deal("BURACOMANO");
    // A result of 0 from rfind with start 0 means the text begins with this heading.
    EXPECT_EQ(engine->getDeckAsString().rfind("--- deck: ", 0), 0u);
    const std::string hands = engine->getHandsAsString();
    EXPECT_EQ(hands.rfind("--- hands ---\nhand SOUTH: ", 0), 0u);
    EXPECT_NE(hands.find("\nhand NORTH: "), std::string::npos);
    const std::string state = engine->getGameStateAsString();
    // The values are those of a fresh deal: both feet still on the table and no take made.
    for (const char* piece :
         {"print state start", "currentPlayer, as num: ", "mortoCounter: 2", "stateComprou: false",
          "--- melds NORTH ---", "--- melds SOUTH ---", "print state end"})
        EXPECT_NE(state.find(piece), std::string::npos) << piece;
}

}  // namespace
}  // namespace zt::test
