/*
 * Runs the match engine against a recording table and hand-driven timers: messages go in through
 * send, and the calls the engine makes on the table are kept for checking. Some tests start a real
 * match with onBeginConfirmation or onFillWithBots, while others lay out hands, trick and points
 * directly and step in at nextRound. Delayed steps, such as a redeal or the end of a game, happen
 * when the timers are advanced, so a check made earlier sees the state before them. Clearing the
 * recorded calls between phases limits later counts to what follows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SuecaFixtures.h"
#include "game/AvatarBotChooser.h"
#include "sueca/system/SuecaRules.h"
#include "utils/ResourceBundle.h"

namespace zt::test {

using SuecaFlowTest = SuecaEngineTest;

namespace {

// Adds up the card points of a hand as it was passed to the table. The value must hold a list, as
// the result of list() is dereferenced unchecked.
int pointsOf(const pf::Value& codes) {
    int total = 0;
    for (const auto& c : *codes.list()) total += SuecaRules::cardPoints(c.toText());
    return total;
}

}  // namespace

TEST_F(SuecaFlowTest, AMatchStartsWithSeatsDealAndTrump) {
    send("onBeginConfirmation");
    ASSERT_TRUE(world->levelDialog);  // the level dialog is open; its choice starts the match
    EXPECT_EQ(table->calls.size(), 0u);
    // The dialog is a stored callback; calling it with 2 stands for the user's choice of level.
    world->levelDialog(2);
    const auto names =
        table->names({"hideBotsButton", "enterPlayer", "beginDistribution", "setMatchPointsValue",
                      "createDeck", "distributeSueca", "distributeTrunfo", "onLessThanTenPoints"});
    // Guards the copy below, which reads twelve entries from the start. More may follow them,
    // since a weak first hand adds calls.
    ASSERT_GE(names.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 12),
              (std::vector<std::string>{"hideBotsButton", "enterPlayer", "enterPlayer", "enterPlayer",
                                        "enterPlayer", "beginDistribution", "setMatchPointsValue",
                                        "createDeck", "distributeSueca", "distributeSueca", "distributeSueca",
                                        "distributeSueca"}));
    EXPECT_EQ(table->all("enterPlayer")[0].text(), "enterPlayer(SOUTH,me,av01)");
    EXPECT_EQ(table->last("createDeck").text(), "createDeck(40)");
    EXPECT_EQ(engine->botLevel, 2);
    // Redeals until the first player holds 10 card points; then the trump goes to the fourth seat.
    timers->advance(10 * SuecaSystem::REDEAL_DELAY_MS);
    ASSERT_EQ(table->count("distributeTrunfo"), 1u);
    // A redeal deals the cards again but does not announce the distribution a second time.
    EXPECT_EQ(table->count("beginDistribution"), 1u);
    const auto deals = table->all("distributeSueca");
    // Each deal makes four calls, one per seat, so the last four are the deal that was kept, with
    // the first player's hand in front.
    const auto& last4 = std::vector<RecordingTable::Call>(deals.end() - 4, deals.end());
    EXPECT_EQ(last4[0].args[0].toText(), engine->firstPlayer);
    EXPECT_GE(pointsOf(last4[0].args[1]), SuecaSystem::MIN_FIRST_HAND_POINTS);
    const auto trump = table->last("distributeTrunfo");
    EXPECT_EQ(trump.args[0].toText(), last4[3].args[0].toText());
    // The trump card shown is the last card of the fourth seat's hand. It stays part of that hand,
    // which is why the four hands below still make up the whole deck.
    EXPECT_EQ(trump.args[1].toText(), last4[3].args[1].list()->back().toText());
    EXPECT_EQ(engine->trunfoCard, SuecaRules::suitOf(trump.args[1].toText()));
    std::vector<std::string> all;
    for (int i = 0; i < 4; ++i)
        for (const auto& c : engine->handCodes(SuecaSystem::seatOf(i))) all.push_back(c);
    std::sort(all.begin(), all.end());
    auto deck = SuecaRules::deckCodes();
    std::sort(deck.begin(), deck.end());
    // Equal sorted lists mean that no card was lost or dealt twice, even after redeals.
    EXPECT_EQ(all, deck);
}

TEST_F(SuecaFlowTest, BotsShownAsPeopleSitAsTheTableDrewThemFromAllThePeople) {
    world->botCount = 26;
    // These indexes are what the table already shows. The engine has to adopt them, or the names
    // at the seats would change when the match starts.
    table->botIndexes = pf::Map::make({{"WEST", 20}, {"NORTH", 25}, {"EAST", 3}});
    send("onFillWithBots", {1});
    EXPECT_EQ(engine->botsToUse, (std::map<std::string, int>{{"WEST", 20}, {"NORTH", 25}, {"EAST", 3}}));
    EXPECT_EQ(table->all("enterPlayer")[1].text(), "enterPlayer(WEST,bot-20,avBot23)");
    EXPECT_EQ(table->all("enterPlayer")[2].text(), "enterPlayer(NORTH,bot-25,avBot28)");
    // An index outside the pool is drawn again within it, and a repeated one moves on: never two alike.
    for (const auto& [seat, index] : std::map<std::string, int>{{"WEST", 40}, {"NORTH", 3}, {"EAST", 3}}) {
        // An empty gui detaches the old engine from the table before another takes its place.
        engine->setGui({});
        engine = make();
        table->botIndexes = pf::Map::make({{"WEST", 40}, {"NORTH", 3}, {"EAST", 3}});
        send("onFillWithBots", {1});
        std::set<int> seen;
        for (const auto& [s, i] : engine->botsToUse) {
            EXPECT_GE(i, 0);
            EXPECT_LT(i, 26);
            seen.insert(i);
        }
        // Three seats and three different values: a set would be smaller if two bots shared an
        // index.
        EXPECT_EQ(seen.size(), 3u) << seat << index;
    }
    // The app's engine draws from as many as the table: 26 people where bots are shown as people.
    const std::string offline = ResourceBundle::offlineGames;
    ResourceBundle::offlineGames = "sueca";
    AvatarBotChooser::FORCE_PEOPLE_BOTS = true;
    EXPECT_EQ(SuecaFacts::fromApp().botPool(), 26);
    AvatarBotChooser::FORCE_PEOPLE_BOTS = false;
    EXPECT_EQ(SuecaFacts::fromApp().botPool(), SuecaFacts::ROBOTS);
    ResourceBundle::offlineGames = offline;
}

TEST_F(SuecaFlowTest, AWeakFirstHandIsDealtAgainWithTheSameFirstPlayer) {
    // Look for a seed whose first deal is weak for the first player.
    bool seen = false;
    for (uint32_t seed = 1; seed < 200 && !seen; ++seed) {
        // The shared generator is seeded before the engine is made, so the seed decides the deal
        // and a weak one can be found by counting up.
        SysContainer2::rd() = Random(seed);
        engine->setGui({});
        engine = make();
        table->clear();
        send("onFillWithBots", {1});
        // A first hand with enough points triggers no redeal and says nothing about this rule, so
        // the next seed is tried.
        if (table->count("onLessThanTenPoints") == 0) continue;
        seen = true;
        const std::string first = engine->firstPlayer;
        EXPECT_EQ(table->last("onLessThanTenPoints").text(), "onLessThanTenPoints(" + first + ")");
        EXPECT_EQ(table->count("distributeTrunfo"), 0u);
        // From here the counts cover the redeal alone.
        table->clear();
        timers->advance(SuecaSystem::REDEAL_DELAY_MS);
        EXPECT_EQ(table->count("beginDistribution"), 0u);
        EXPECT_EQ(table->count("createDeck"), 1u);
        EXPECT_EQ(table->all("distributeSueca").front().args[0].toText(), first);
    }
    // Without this the test would pass without checking anything if none of the seeds gave a weak
    // hand.
    EXPECT_TRUE(seen);
}

namespace {

struct HandCase {
    int team1Pts, team2Pts;
    // Whether each team took a trick in this hand. Points cannot tell: with 120-0 the losing side
    // may still have won a trick of cards without points, and then the hand gives 2 and not the
    // lift to 4.
    bool win1, win2;
    // The totals and the number of tied hands carried into this hand, before it is scored.
    int total1, total2, carried;
    // The lift to 4 is a minimum, not a cap: from 0 the two points of the hand give 2, raised to
    // 4, while from 3 they give 5, which stays. A total of 4 or more ends the match.
    int expectTotal1, expectTotal2, expectCarried;
    bool bandeirada, matchOver;
};

// Hand-worked ends of hands: 61-90 card points give 1 game point, 91-120 give 2; a 60-60 hand gives
// none and only counts the tie; all ten tricks lift that side to 4.
const HandCase HAND_CASES[] = {
    {61, 59, true, true, 0, 0, 0, 1, 0, 0, false, false},
    {90, 30, true, true, 0, 0, 0, 1, 0, 0, false, false},
    {91, 29, true, true, 0, 0, 0, 2, 0, 0, false, false},
    {120, 0, true, true, 0, 0, 0, 2, 0, 0, false, false},  // a trick of cards without points
    {30, 90, true, true, 2, 1, 0, 2, 2, 0, false, false},
    {60, 60, true, true, 1, 1, 0, 1, 1, 1, false, false},
    {60, 60, true, true, 1, 1, 1, 1, 1, 2, false, false},
    {70, 50, true, true, 1, 1, 2, 2, 1, 0, false, false},  // tied hands never enter a total
    {40, 80, true, true, 0, 0, 1, 0, 1, 0, false, false},
    {61, 59, true, true, 3, 0, 0, 4, 0, 0, false, true},
    {120, 0, true, false, 0, 0, 0, 4, 0, 0, true, true},
    {120, 0, true, false, 3, 2, 0, 5, 2, 0, true, true},
    {0, 120, false, true, 1, 0, 0, 1, 4, 0, true, true},
};

}  // namespace

TEST_F(SuecaFlowTest, EndsOfHandsScoreAsTheRulesSay) {
    for (const auto& c : HAND_CASES) {
        table->clear();
        setHands({{}, {}, {}, {}}, "c", "SOUTH");
        // Ten tricks played marks the hand as finished, so nextRound scores it instead of starting
        // another trick.
        engine->matchCounter = 10;
        engine->team1Pts = c.team1Pts;
        engine->team2Pts = c.team2Pts;
        engine->team1WinThisRound = c.win1;
        engine->team2WinThisRound = c.win2;
        engine->totalPointsTeam1 = c.total1;
        engine->totalPointsTeam2 = c.total2;
        engine->accumulatedPoints = c.carried;
        // The four lowest diamonds carry no card points, so the last trick leaves the points set
        // above unchanged.
        setTrick("SOUTH", {"o02a03", "o03a04", "o04a05", "o05a06"});
        engine->nextRound("SOUTH");
        const std::string what = std::to_string(c.team1Pts) + "-" + std::to_string(c.team2Pts);
        const auto end = table->last("endMatch");
        // When no endMatch was recorded, last gives back a call with an empty method; stopping
        // here avoids reading arguments that are not there.
        ASSERT_FALSE(end.method.empty()) << what;
        const auto map = end.args[0].map();
        EXPECT_EQ(map->get("TEAM1").toInt(), c.team1Pts) << what;
        EXPECT_EQ(map->get("TEAM2").toInt(), c.team2Pts) << what;
        EXPECT_EQ(map->get("TOTAL1").toInt(), c.expectTotal1) << what;
        EXPECT_EQ(map->get("TOTAL2").toInt(), c.expectTotal2) << what;
        EXPECT_EQ(engine->accumulatedPoints, c.expectCarried) << what;
        EXPECT_EQ(table->count("setBandeirada"), c.bandeirada ? 1u : 0u) << what;
        // A hand that leaves the match open is offered for saving; a finished match is not.
        EXPECT_EQ(table->count("trySave"), c.matchOver ? 0u : 1u) << what;
        const auto order = table->names({"setMatchPointsValue", "setBandeirada", "endMatch"});
        // The panel comes last, so the points and the bandeirada have reached the table before it
        // opens.
        EXPECT_EQ(order.back(), "endMatch") << what;
        if (c.team1Pts == c.team2Pts) {
            // After a tie the value sent is the new number of tied hands: 1 for the first tie, 2
            // when one was already carried.
            EXPECT_EQ(table->last("setMatchPointsValue").args[0].toInt(), c.expectCarried) << what;
        }
        // The end of the game waits for this delay, so endGame can be counted only after it has
        // run out.
        timers->advance(SuecaSystem::END_GAME_DELAY_MS);
        EXPECT_EQ(table->count("endGame"), c.matchOver ? 1u : 0u) << what;
    }
}

TEST_F(SuecaFlowTest, TheResultIsReportedAtOnEndMatchAndTheMatchThenClears) {
    setHands({{}, {}, {}, {}}, "c", "SOUTH");
    engine->matchCounter = 10;
    engine->team1WinThisRound = engine->team2WinThisRound = true;
    engine->team1Pts = 30;
    engine->team2Pts = 90;
    // The 90 card points below give one game point, and 3 + 1 = 4 ends the match. The user sits at
    // SOUTH on the other team, hence iLost.
    engine->totalPointsTeam2 = 3;
    setTrick("SOUTH", {"o02a03", "o03a04", "o04a05", "o05a06"});
    engine->nextRound("SOUTH");
    // Once the match is decided, its save is dropped and saving is switched off, so a finished
    // match cannot be resumed.
    EXPECT_EQ(world->savesDropped, 1);
    EXPECT_EQ(table->last("setCanSave").text(), "setCanSave(false)");
    send("onEndMatch");
    EXPECT_EQ(table->names({"turnFaceDown", "iWon", "iLost"}),
              (std::vector<std::string>{"turnFaceDown", "iLost"}));
    send("onEndMatch");  // a second answer reports nothing more
    EXPECT_EQ(table->count("iLost"), 1u);
    // The totals survive until this message, which clears them and brings the bots button back for
    // the next match.
    send("onEndGame");
    EXPECT_EQ(engine->totalPointsTeam2, 0);
    EXPECT_EQ(table->count("drawBotsButton"), 1u);
}

TEST_F(SuecaFlowTest, OnEndMatchDuringAHandChangesNothing) {
    send("onFillWithBots", {3});
    // Lets the delayed steps of the start run out first, so that they cannot add calls between the
    // two counts.
    timers->advance(5000);
    const auto before = table->calls.size();
    const int counter = engine->matchCounter;
    // These two messages belong to the panels after a hand. With no panel open they must be
    // ignored, or a stray one would cut the running hand short.
    send("onEndMatch");
    send("onEndGame");
    EXPECT_EQ(table->calls.size(), before);
    EXPECT_EQ(engine->matchCounter, counter);
    EXPECT_TRUE(engine->isStartedGame);
}

// Following suit is the table's to check (and the bot's to keep): the engine takes any card the seat
// to play holds, and refuses only one it does not hold, handing the user's turn back.
TEST_F(SuecaFlowTest, AfterARestoreTheEngineTakesAHeldCardAndRefusesOneNotHeld) {
    setHands(
        {{"o02a03", "c01a13", "e05a06"}, {"o03a04", "e02a03"}, {"o05a06", "e03a04"}, {"o04a05", "e04a05"}},
        "c", "SOUTH");
    setTrick("EAST", {"o04a05"});
    // The led card has to leave EAST's hand, as it is already on the table; the save would
    // otherwise hold it twice.
    engine->hands["EAST"]->removeCardWithId("o04a05");
    auto restored = saveAndRestore();
    ASSERT_TRUE(restored);
    // Refreshing draws the restored state on the table; those calls are cleared so that the counts
    // below belong to onPlay.
    restored->refresh();
    table->clear();
    EXPECT_FALSE(send("onPlay", {"p01a13"}).toBoolean());  // not held
    EXPECT_EQ(table->count("playPiece"), 0u);
    EXPECT_EQ(table->count("errorMessage"), 0u);
    // The single setCurrentPlayer is the whole answer to a refused card: the turn goes back to
    // SOUTH without an error message, and the hand keeps its three cards.
    ASSERT_EQ(table->count("setCurrentPlayer"), 1u);
    EXPECT_EQ(table->last("setCurrentPlayer").text(), "setCurrentPlayer(SOUTH)");
    EXPECT_EQ(restored->handCodes("SOUTH").size(), 3u);
    // Diamonds were led and the user holds one: the heart is taken all the same.
    EXPECT_TRUE(send("onPlay", {"c01a13"}).toBoolean());
    // The user's card is looked for at the front, because bots may play on within the same call.
    EXPECT_EQ(table->all("playPiece").front().text(), "playPiece(SOUTH,c01a13)");
    EXPECT_EQ(restored->handCodes("SOUTH").size(), 2u);
}

TEST_F(SuecaFlowTest, ASaveBetweenHandsDealsANewHandLedByTheSeatAfterTheWinner) {
    // Saved as the engine saves itself at a hand's end, its panel not yet answered: NORTH took the last
    // trick.
    setHands({{}, {}, {}, {}}, "c", "SOUTH");
    engine->matchCounter = SuecaSystem::CARDS_PER_PLAYER;
    engine->team1WinThisRound = engine->team2WinThisRound = true;
    setTrick("NORTH", {"o01a13", "o03a04", "o04a05", "o05a06"});
    // The turn index and the winner point to different seats on purpose: the seat after WEST would
    // be NORTH, while the seat after the winner NORTH is EAST, so the check on the first player
    // tells which one the engine follows.
    engine->currentPlayerIndex = 1;  // the trick's last card was WEST's
    engine->nextRound("NORTH");
    ASSERT_TRUE(engine->awaitingEndMatch());
    auto restored = saveAndRestore();
    table->clear();
    // Refreshing a save made between hands deals at once, without waiting for an onEndMatch, since
    // the panel it would answer belongs to the old session.
    restored->refresh();
    EXPECT_EQ(restored->firstPlayer, "EAST");
    EXPECT_EQ(table->all("distributeSueca").front().args[0].toText(), "EAST");
    EXPECT_EQ(table->last("setMatchPointsValue").text(), "setMatchPointsValue(0)");
    EXPECT_TRUE(restored->isStartedGame);
    EXPECT_FALSE(restored->awaitingEndMatch());
}

TEST_F(SuecaFlowTest, ADamagedSaveIsNotPlayedOn) {
    // One card twice in a hand cannot come from a real deal. The refresh then makes no table call
    // at all, not even to show the hands.
    setHands({{"o02a03", "o02a03"}, {}, {}, {}}, "c", "SOUTH");
    auto restored = saveAndRestore();
    table->clear();
    restored->refresh();
    EXPECT_EQ(table->calls.size(), 0u);
}

TEST_F(SuecaFlowTest, AfterQuitTheEngineMakesNoTableCall) {
    send("onFillWithBots", {1});
    table->clear();
    send("onPropagableAction", {"quit", pf::Value::null()});
    // Runs out whatever the start of the match had scheduled: delayed steps must stay silent after
    // quitting, just as new messages must.
    timers->advance(20000);
    send("onSortBySuit");
    timers->advance(1000);
    EXPECT_EQ(table->calls.size(), 0u);
}

TEST_F(SuecaFlowTest, StaffCommandsNeedTheStaffCheck) {
    send("onFillWithBots", {1});
    engine->totalPointsTeam2 = 2;
    // Without the staff check the text goes out as an ordinary chat line, and the match is left as
    // it was.
    send("onUserMessage", {"bandeirada", true});
    EXPECT_EQ(table->last("userMessage").text(), "userMessage(me,bandeirada,SOUTH)");
    EXPECT_EQ(table->count("hideScreen"), 0u);
    world->staff = true;
    SuecaSystem::CHEAT_SEED = 1234;
    table->clear();
    send("onUserMessage", {"bandeirada", true});
    EXPECT_EQ(engine->firstPlayer, "SOUTH");
    // The trump sits at the fourth seat from the first player, which is EAST when SOUTH leads.
    EXPECT_EQ(table->last("distributeTrunfo").text(), "distributeTrunfo(EAST,c03a04)");
    // The seed serves a single match: 0 means none is set, so the next match is not dealt from it.
    EXPECT_EQ(SuecaSystem::CHEAT_SEED, 0u);  // the seed went to this match
    EXPECT_EQ(SysContainer2::rd().getSeed(), 1234u);
    EXPECT_EQ(engine->totalPointsTeam2, 2);  // the match's game points stay
    // Both sides are sorted because the order within the hand does not matter here. The hand holds
    // the four aces and the four sevens.
    EXPECT_EQ(SuecaRules::sortedHand(engine->handCodes("SOUTH")),
              SuecaRules::sortedHand({"o01a13", "e01a13", "c01a13", "p01a13", "o07a12", "e07a12", "c07a12",
                                      "p07a12", "p13a11", "c13a11"}));
}

TEST_F(SuecaFlowTest, TheTutorialDealsItsHandsAndHoldsTheBots) {
    // The tutorial is due while the switch is on and the mark set at the end of this test is
    // missing.
    world->tutorialSwitch = true;
    EXPECT_TRUE(engine->needShowTutorial());
    engine->isTutorial();
    send("onBeginConfirmation");
    EXPECT_EQ(table->count("ignoreBotLevelSelection"), 1u);
    // The bot-level dialog's skip flag of the lobby's game goes, so the next match skips the dialog.
    EXPECT_EQ(world->clearedKeys, std::set<std::string>{"skipBotSelectionsueca"});
    EXPECT_EQ(engine->firstPlayer, "NORTH");
    // NORTH leads, so the fourth seat is WEST and the trump goes there, as in an ordinary deal.
    EXPECT_EQ(table->last("distributeTrunfo").text(), "distributeTrunfo(WEST,c05a06)");
    send("onSortBySuit");
    timers->advance(SuecaSystem::SORT_DELAY_MS);
    send("onReadyToPlay");
    // NORTH is a bot and has the first turn, so without the lock a card would already be on the
    // table.
    EXPECT_EQ(table->count("playPiece"), 0u);  // locked until the tutorial lets the bots go
    // The mark records that the tutorial was seen; with it the tutorial is no longer due, even
    // though the switch stays on.
    world->marks.insert("tutorialSUECA");
    EXPECT_FALSE(engine->needShowTutorial());
}

}  // namespace zt::test
