// The end of a deal: the win bonus, the reward, the record, new deals and the saved deal.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "SolitaireFixtures.h"
#include "platform/value/Map.h"
#include "savegame/SaveGame.h"
#include "solitaire/system/SolitaireBotSystem.h"
#include "support/SourceTree.h"

namespace zt::test {

namespace {

// One card from home: the king of hearts on column 1.
const SolitaireSetup ONE_TO_GO{.columns = {{"c13a12"}}, .home = {{"o", 13}, {"p", 13}, {"e", 13}, {"c", 12}}};

// Each round puts the king of hearts home as the last card and checks the win in two stages:
// score, reward, match count and record stand as soon as send returns, while endGame reaches the
// table only within the next second.
TEST_F(SolitaireTest, AWinPaysTheBonusAndTheRewardAndWritesTheRecord) {
    struct Case {
        std::string name;
        int mode;
        bool vip;
        int moves;
        int reward;
        int bonus;
    };
    const std::vector<Case> cases = {
        {"draw one", 1, false, 249, 100, 2000},
        {"draw three", 3, false, 99, 200, 5000},
        {"draw three with a pass", 3, true, 99, 300, 5000},
    };
    for (const auto& c : cases) {
        // A changed copy leaves the fixture's own facts as they were, and the lambda holds its
        // case by value, so it does not depend on the loop variable.
        SolitaireFacts f = facts;
        f.userPassport = [c] { return c.vip; };
        table->clear();
        make();
        sys->setFacts(f);
        deal(41u, c.mode);
        setPosition(ONE_TO_GO);
        // Set after the position and before the last play, which counts as a move itself: 249 here
        // becomes 250 in the record, and 99 becomes 100.
        sys->moves = c.moves;
        // The store keeps counting from case to case, so the win is measured against the number
        // found just before it.
        const int matches = store->values["solitaire_matches"].toInt();
        send("checkPossiblePlay", {pf::Value(1), pf::Value("c13a12")});
        // The winning play is also the first move, so it starts the clock and one tick of 2 is
        // taken from 10000. Draw one ends at 9998 + 2000 = 11998 and draw three at 9998 + 5000 =
        // 14998; the card going home adds nothing of its own.
        const int before = 10000 - 2;  // the first tick
        EXPECT_EQ(sys->points, before + c.bonus) << c.name;
        EXPECT_EQ(table->last("setReward").args.at(0).toInt(), c.reward) << c.name;
        EXPECT_EQ(store->values["solitaire_matches"].toInt(), matches + 1);
        EXPECT_FALSE(sys->gameRunning);
        // An assertion, because the following lines read the arguments of this call.
        ASSERT_EQ(table->count("iWon"), 1u);
        const auto record = table->last("iWon").args.at(2).map();
        EXPECT_EQ(record->getValue("moves").toInt(), c.moves + 1) << c.name;
        EXPECT_EQ(record->getValue("mode").toInt(), c.mode);
        // The record names the generator's state after the shuffle, not the deal's seed.
        EXPECT_EQ(record->getValue("seed").toUInt(), SysContainer2::rd().getSeed());
        EXPECT_NE(record->getValue("seed").toUInt(), 41u);
        EXPECT_EQ(record->getValue("timeElapsed").toText(), "00:01");
        run(1000);
        EXPECT_EQ(table->count("endGame"), 1u) << c.name;
        const double clock = sys->timeElapsed;
        run(5000);
        EXPECT_EQ(sys->timeElapsed, clock);  // the clock stopped
    }
}

// Only the first completion is a win: it raises the match count from 100 to 101 and sends iWon.
// Each completion after an undo asks for the end screen and credits coins instead.
TEST_F(SolitaireTest, ADealCompletedAgainAfterItsWinAsksForTheExtraCoinsEachTime) {
    int credits = 0;
    SolitaireFacts f = facts;
    f.creditCoins = [&credits](int coins) { credits += coins; };
    sys->setFacts(f);
    deal(42u);
    setPosition(ONE_TO_GO);
    send("checkPossiblePlay", {pf::Value(1), pf::Value("c13a12")});
    for (int i = 0; i < 3; ++i) {
        // Filled up in each round, so the loop does not depend on how many undos a deal allows.
        sys->undosAvailable = 3;
        // The undo brings the king back from its foundation to column 1, where the next play looks
        // for it.
        sys->undoMove();
        send("checkPossiblePlay", {pf::Value(1), pf::Value("c13a12")});
    }
    // Three repeated completions at 100 coins each; the win itself credits nothing through this
    // callback.
    EXPECT_EQ(credits, 300);
    EXPECT_EQ(table->count("iWon"), 1u);
    EXPECT_EQ(table->count("callInitEndScreen"), 3u);
    EXPECT_EQ(store->values["solitaire_matches"].toInt(), 101);
}

// A deal left unfinished counts only above 20 moves and only when newGame is called without true.
// The count goes back to 0 on a win.
TEST_F(SolitaireTest, NewDealsAfterMoreThanTwentyMovesCountTowardsTheEasyRule) {
    deal(43u);
    // The boundary value: 20 moves are not yet enough.
    sys->moves = 20;
    sys->newGame();
    EXPECT_EQ(sys->gamesStartedAndNotFinished, 0);
    sys->moves = 21;
    // The same 21 moves that count below are not counted when true is passed.
    sys->newGame(true);
    EXPECT_EQ(sys->gamesStartedAndNotFinished, 0);
    sys->moves = 21;
    sys->newGame();
    EXPECT_EQ(sys->gamesStartedAndNotFinished, 1);
    // One removal for each of the three newGame calls, whether or not the abandoned deal was
    // counted.
    EXPECT_EQ(table->count("removeCards"), 3u);
    // A new deal has no clock yet; it takes a move to start one.
    EXPECT_FALSE(sys->clockExists());
    setPosition(ONE_TO_GO);
    send("checkPossiblePlay", {pf::Value(1), pf::Value("c13a12")});
    EXPECT_EQ(sys->gamesStartedAndNotFinished, 0);
}

TEST_F(SolitaireTest, ASavedDealComesBackWhereItWas) {
    // The classes are registered before the first encode or decode in each test that saves.
    SolitaireSystem::registerSaveClasses();
    deal(44u);
    // Five draws leave five history entries and move five cards from the stock to the waste, so
    // the save holds more than a fresh deal.
    for (int i = 0; i < 5; ++i) sys->onBuy();
    send("getTip");
    run(3000);
    const SolitaireDeal before = sys->snapshot();
    const int points = sys->points;
    const std::string bytes = SaveGame::encodeSystem(pf::Value(sys));
    // Detaches the old system from the table before the restored one takes it over; otherwise both
    // would be connected to the same recorder.
    sys->setGui({});
    auto back = SaveGame::decodeSystem(bytes).recordAs<SolitaireSystem>();
    ASSERT_TRUE(back);
    table->clear();
    sys = back;
    // The decoded system gets its facts, timers and table again, in this order, and only then is
    // refresh asked to show the position.
    sys->setFacts(facts);
    sys->setTimers(timers);
    sys->setGui(table);
    ASSERT_TRUE(sys->refresh());
    EXPECT_EQ(sys->snapshot(), before);
    EXPECT_EQ(sys->points, points - 2);  // the clock goes on with a tick
    EXPECT_EQ(sys->playHistory.size(), 5u);
    // 52 cards less the 28 in the columns make 24, so the five cards already drawn are counted in
    // the deck as well.
    EXPECT_EQ(table->last("createDeck").args.at(0).toInt(), 24);
    EXPECT_EQ(table->last("distributeColumns").args.at(1).toBoolean(), true);
    EXPECT_EQ(table->count("refreshFoundations"), 1u);
    // The history came back usable, not just with the right length: one undo takes it from five
    // entries to four.
    sys->undoMove();
    EXPECT_EQ(sys->playHistory.size(), 4u);
    // A damaged save (a card twice) is refused and nothing is sent.
    sys->column(1).addCardAsInt(sys->column(2).list.back());
    // Emptied after the position is spoiled, so the zero below counts only what the refused
    // refresh sends.
    table->clear();
    EXPECT_FALSE(sys->refresh());
    EXPECT_EQ(table->calls.size(), 0u);
    // A deal read back as not running would never end: it is refused as well.
    auto stopped = SaveGame::decodeSystem(bytes).recordAs<SolitaireSystem>();
    ASSERT_TRUE(stopped);
    stopped->gameRunning = false;
    stopped->setFacts(facts);
    stopped->setTimers(timers);
    stopped->setGui(table);
    // Emptied after the table is attached, so that only calls made by refresh would be seen.
    table->clear();
    EXPECT_FALSE(stopped->refresh());
    EXPECT_EQ(table->calls.size(), 0u);
    // This second system is local to the test and gives the table up before it goes away.
    stopped->setGui({});
}

TEST_F(SolitaireTest, ADuelAgainstTheBotIsSavedAsADuel) {
    SolitaireSystem::registerSaveClasses();
    // The bot is set up before startGame, as in the duel tests, so that the deal finds it.
    sys->startBotSystem();
    // The deal gets no seed of its own here, so the generator is fixed to make the run repeatable.
    SysContainer2::rd() = Random(45u);
    sys->startGame(1, false, true, true);
    run(6000);
    // Kept as a plain number, because the system that owns the bot is released before the
    // comparison.
    const int botMoves = sys->botSystem->moves;
    EXPECT_GT(botMoves, 0);
    const std::string bytes = SaveGame::encodeSystem(pf::Value(sys));
    sys->setGui({});
    // Released before decoding, so the duel must come back from the bytes alone.
    sys.reset();
    sys = SaveGame::decodeSystem(bytes).recordAs<SolitaireSystem>();
    ASSERT_TRUE(sys);
    sys->setFacts(facts);
    sys->setTimers(timers);
    sys->setGui(table);
    ASSERT_TRUE(sys->refresh());
    EXPECT_TRUE(sys->isDuel);
    EXPECT_TRUE(sys->localDuel);
    ASSERT_TRUE(sys->botSystem);
    EXPECT_EQ(sys->botSystem->moves, botMoves);
    // Two seconds bring exactly one more move, so the restored bot is playing again and at its
    // usual pace, without making up for lost time.
    run(2000);
    EXPECT_EQ(sys->botSystem->moves, botMoves + 1);
}

// The tableau is stored by column number, 1 to 7, and the foundations once more by suit letter, as
// references to the same piles.
TEST_F(SolitaireTest, TheTableauIsSavedByColumnNumberAndTheFoundationsBySuit) {
    SolitaireSystem::registerSaveClasses();
    deal(44u);
    const auto& type = SolitaireSystem::type();
    // Read through the field table rather than the member, because the stored shape is a map while
    // playColumns itself is indexed from 0.
    const pf::Value columns = type.findField("playColumns")->get(*sys);
    const pf::Value down = type.findField("flippedQuantity")->get(*sys);
    ASSERT_TRUE(columns.isMap());
    ASSERT_TRUE(down.isMap());
    EXPECT_EQ(columns.map()->getKeys().size(), 7u);
    // Key n belongs to index n - 1, and a fresh deal has n - 1 face-down cards in column n: none
    // in column 1, six in column 7.
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(columns.map()->get(n).recordAs<SysContainer2>(), sys->playColumns[size_t(n - 1)]) << n;
        EXPECT_EQ(down.map()->get(n).toInt(), n - 1) << n;
    }
    const pf::Value bySuit = type.findField("foundationsMap")->get(*sys);
    ASSERT_TRUE(bySuit.isMap());
    // Compares the objects, not their cards: the map must lead to the very piles the system plays
    // on, or a restored deal would have two sets of foundations.
    EXPECT_EQ(bySuit.map()->get("o").recordAs<SysContainer2>(), sys->foundationDiamonds);
    EXPECT_EQ(bySuit.map()->get("e").recordAs<SysContainer2>(), sys->foundationSpades);
    EXPECT_EQ(bySuit.map()->get("p").recordAs<SysContainer2>(), sys->foundationClubs);
    EXPECT_EQ(bySuit.map()->get("c").recordAs<SysContainer2>(), sys->foundationHearts);
    std::vector<std::string> names;
    for (const auto& f : type.fields()) names.push_back(f.name);
    // Gives a field's place in the declared order. A name that is not found gives the number of
    // fields.
    const auto at = [&](const std::string& n) {
        return std::find(names.begin(), names.end(), n) - names.begin();
    };
    // Pins the order of the fields: the map comes directly after the last foundation, and
    // firstSeed directly after the map.
    EXPECT_EQ(at("foundationsMap"), at("foundationClubs") + 1);
    EXPECT_EQ(at("firstSeed"), at("foundationsMap") + 1);
    // A column left out of a save leaves the tableau short: the deal is refused, not played on.
    auto back = SaveGame::decodeSystem(SaveGame::encodeSystem(pf::Value(sys))).recordAs<SolitaireSystem>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->snapshot(), sys->snapshot());
    // Column 7 is left out. In a fresh deal it holds seven cards, so only 45 of the 52 remain.
    auto six = pf::Map::make();
    for (int n = 1; n <= 6; ++n) six->put(n, columns.map()->get(n));
    type.findField("playColumns")->set(*back, pf::Value(six));
    EXPECT_FALSE(back->holdsWholeDeal());
}

// Saves written while the tableau was stored as lists still come back where they were and play on: a
// deal with draws in its history, and a duel against the bot; saved again, they take the new shape.
TEST_F(SolitaireTest, ASaveOfTheEarlierShapeComesBackAndPlaysOn) {
    SolitaireSystem::registerSaveClasses();
    for (const std::string name : {"deal-with-moves", "bot-duel"}) {
        SCOPED_TRACE(name);
        std::ifstream in(sourcePath("tests/solitaire/offline/saves/" + name + ".save"), std::ios::binary);
        // The extra parentheses around the first iterator keep the line from being read as a
        // function declaration.
        const std::string earlier((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that cannot be opened also reads as empty, so the test stops here instead of
        // decoding nothing.
        ASSERT_FALSE(earlier.empty());
        sys->setGui({});
        sys = SaveGame::decodeSystem(earlier).recordAs<SolitaireSystem>();
        ASSERT_TRUE(sys);
        // Whatever shape the save had, the members must hold seven entries after decoding; later
        // steps index them by column number less one.
        ASSERT_EQ(sys->playColumns.size(), 7u);
        ASSERT_EQ(sys->flippedQuantity.size(), 7u);
        sys->setFacts(facts);
        sys->setTimers(timers);
        sys->setGui(table);
        table->clear();
        ASSERT_TRUE(sys->refresh());
        EXPECT_EQ(distinctCards(), 52);
        EXPECT_EQ(table->count("distributeColumns"), 1u);
        if (name == "bot-duel") {
            ASSERT_TRUE(sys->botSystem);
            EXPECT_TRUE(sys->localDuel);
            const int botMoves = sys->botSystem->moves;
            // The stored duel was saved after three bot moves, so the count must be read from the
            // file and not start at zero.
            EXPECT_EQ(botMoves, 3);
            run(2000);
            EXPECT_EQ(sys->botSystem->moves, botMoves + 1);
        } else {
            EXPECT_EQ(sys->playHistory.size(), 5u);
            // An undo followed by a draw shows that the old history can be taken back and that
            // play continues from there without losing or doubling a card.
            sys->undoMove();
            EXPECT_EQ(sys->playHistory.size(), 4u);
            sys->onBuy();
            EXPECT_EQ(distinctCards(), 52);
        }
        // Saving again must write the map form even though this system was read from lists, and
        // the position must survive the change.
        const std::string again = SaveGame::encodeSystem(pf::Value(sys));
        auto back = SaveGame::decodeSystem(again).recordAs<SolitaireSystem>();
        ASSERT_TRUE(back);
        EXPECT_TRUE(SolitaireSystem::type().findField("playColumns")->get(*back).isMap());
        EXPECT_EQ(back->snapshot(), sys->snapshot());
    }
}

}  // namespace

}  // namespace zt::test
