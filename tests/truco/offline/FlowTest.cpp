/*
 * Plays matches through the engine's own methods and through the calls a table sends, then
 * compares the calls the table recorded and the game's state. The usual path is to start a match,
 * deal fixed hands, set whose turn it is, play cards and run the clock for delayed steps. Recorded
 * calls pile up, so the table is cleared before a phase whose calls are checked as a whole. A hand
 * ends in two steps: the deciding card sets endSetScheduled, and the scoring and next deal follow
 * 4000 ms later. Direct plays name a card by its id, such as 3d, while table calls use its
 * external id, o03ao03.
 */
#include "TrucoFixtures.h"

using namespace zt;
using namespace zt::test;

namespace {

using Names = std::vector<std::string>;

class TrucoFlowTest : public TrucoTest {};

TEST_F(TrucoFlowTest, SetUpSeatsTheUserAndAsksForTheLevel) {
    game = make("TRUCO");
    game->onBeginConfirmation();
    EXPECT_EQ(table->names(), (Names{"enterPlayer", "setUserVip", "hideErrorMessage", "onSetOwner",
                                     "addBotDificultyDialog"}));
    EXPECT_EQ(table->calls[0].text(), "enterPlayer(SOUTH,tester,avTester)");
    EXPECT_EQ(table->calls[1].text(), "setUserVip(SOUTH,true)");
    EXPECT_EQ(table->calls[3].text(), "onSetOwner(P1)");
    // Seated once per engine.
    table->clear();
    // The second call asks for the level again but must not seat the user twice.
    game->onBeginConfirmation();
    EXPECT_EQ(table->names(), (Names{"addBotDificultyDialog"}));
}

TEST_F(TrucoFlowTest, ADealInTheProtocolsOrder) {
    game = make("TRUCO");
    // The seed has to be set before the level is chosen, because that choice seats the bots and
    // deals at once.
    game->fixedSeed = 99;
    game->onBeginConfirmation();
    table->clear();
    game->onFillWithBots(2);
    const Names head = {"getMapByPositionOfOfflineBotsIndex",
                        "enterPlayer",
                        "enterPlayer",
                        "enterPlayer",
                        "setShowTutorial",
                        "setTrucoButtonBlockedForTutorial",
                        "updateScore",
                        "createDeck",
                        "beginDistribution",
                        "signsMappingAcquired"};
    const Names all = table->names();
    // After the head come 12 distribute calls, three cards for four seats, and one showVira.
    ASSERT_EQ(all.size(), head.size() + 12 + 1);
    EXPECT_EQ(Names(all.begin(), all.begin() + static_cast<long>(head.size())), head);
    EXPECT_EQ(all.back(), "showVira");
    EXPECT_EQ(table->texts("enterPlayer"),
              (Names{"enterPlayer(WEST,bot-robot0,avBot3)", "enterPlayer(NORTH,bot-robot1,avBot4)",
                     "enterPlayer(EAST,bot-robot2,avBot5)"}));
    EXPECT_EQ(table->last("updateScore").text(), "updateScore(0,0,1)");
    EXPECT_EQ(table->last("setShowTutorial").text(), "setShowTutorial(false)");
    // Three passes from seat 0 up.
    const auto deals = table->texts("distribute");
    const Names seats = {"SOUTH", "WEST", "NORTH", "EAST"};
    // The text before the seat name, "distribute(", is 11 characters long, so the comparison
    // starts there.
    for (size_t i = 0; i < deals.size(); ++i)
        EXPECT_EQ(deals[i].substr(11, seats[i % 4].size()), seats[i % 4]) << deals[i];
    // 40 cards less 12 dealt and the vira leave 27.
    EXPECT_EQ(game->deck.size(), 27u);
    EXPECT_EQ(game->currentSeed, 99);
    // The round waits for the table.
    EXPECT_EQ(table->count("setCurrentPlayer"), 0u);
    table->clear();
    game->onReadyToPlay();
    // The leader is read from the game instead of being written here, since this test does not fix
    // who starts.
    const std::string leader = seat(game->setStartingSlot)->seat;
    EXPECT_EQ(table->texts("setCurrentPlayer"), (Names{"setCurrentPlayer(" + leader + ")"}));
    EXPECT_EQ(table->last("showNewPlayTimeTruco").text(), "showNewPlayTimeTruco(-1," + leader + ")");
    // A second ready call does not start the round again.
    table->clear();
    game->onReadyToPlay();
    EXPECT_TRUE(table->calls.empty());
}

TEST_F(TrucoFlowTest, TheDeckIsDealtFromTheBackAndTheViraFromTheFront) {
    game = make("TRUCOMANO");
    game->onBeginConfirmation();
    // The command must come before the level choice, which deals. The deck then stays in rank
    // order, from 4d at the front to 3c at the back.
    game->onUserMessage("noshuffle");
    game->onFillWithBots(1);
    EXPECT_EQ(game->vira->id, "4d");
    // Taken from the back, the cards alternate between the two seats: 3c, 3h, 3s, 3d, 2c, 2h.
    EXPECT_EQ(table->texts("distribute"),
              (Names{"distribute(SOUTH,p03ap03)", "distribute(NORTH,c03ac03)", "distribute(SOUTH,e03ae03)",
                     "distribute(NORTH,o03ao03)", "distribute(SOUTH,p02ap02)", "distribute(NORTH,c02ac02)"}));
    EXPECT_EQ(table->last("showVira").text(), "showVira(o04ao04)");
}

TEST_F(TrucoFlowTest, TheHandsWinnerFromItsRounds) {
    struct Case {
        std::vector<int> rounds;
        int winner;
    };
    // Entries are the winning team, or -1 for a tie. A tie after a won round gives the hand to the
    // first round's winner, and after tied rounds the first won one decides. A result of -1 covers
    // both a hand still open, as in {0, 1}, and three ties, so a caller needs the number of rounds
    // to tell them apart.
    for (const Case& c : {Case{{0, 0}, 0}, Case{{0, 1, 1}, 1}, Case{{0, -1}, 0}, Case{{-1, 1}, 1},
                          Case{{0, 1, -1}, 0}, Case{{-1, -1, 0}, 0}, Case{{-1, -1, -1}, -1}, Case{{0, 1}, -1},
                          Case{{-1}, -1}, Case{{1}, -1}, Case{{1, 0, 0}, 0}})
        EXPECT_EQ(TrucoGame::getSetWinnerTeamFromRoundHistory(c.rounds), c.winner);
}

TEST_F(TrucoFlowTest, AScriptedHandRoundByRound) {
    startMatch("TRUCO");
    // Vira 7c: the queens are manilhas.
    deal({{"3d", "2h", "Qs"}, {"4h", "4s", "4d"}, {"Ad", "Qh", "2c"}, {"5h", "5s", "5d"}}, "7c");
    game->currentSlot = 0;
    // The starting seat is fixed along with the turn because the end of the test checks that it
    // has moved from 0 to 1.
    game->setStartingSlot = 0;
    table->clear();
    ASSERT_TRUE(play(0, "3d").isDone());
    ASSERT_TRUE(play(1, "4h").isDone());
    ASSERT_TRUE(play(2, "Qh").isDone());  // the manilha of hearts, 12
    ASSERT_TRUE(play(3, "5h").isDone());
    // The reaction to the manilha comes after the last card and before endTurn, and the next turn
    // is announced after the round has been closed.
    EXPECT_EQ(
        table->names({"playPiece", "setCurrentPlayer", "endTurn", "attemptReactionTrump"}),
        (Names{"playPiece", "setCurrentPlayer", "playPiece", "setCurrentPlayer", "playPiece",
               "setCurrentPlayer", "playPiece", "attemptReactionTrump", "endTurn", "setCurrentPlayer"}));
    EXPECT_EQ(table->calls.front().text(), "playPiece(o03ao03,[SOUTH,false])");
    EXPECT_EQ(table->last("endTurn").text(), "endTurn(NORTH)");
    EXPECT_EQ(table->last("setCurrentPlayer").text(), "setCurrentPlayer(NORTH)");
    EXPECT_EQ(game->roundWinner, (std::vector<int>{0}));
    // NORTH leads the second round, which team 0 wins too: the hand is decided.
    ASSERT_TRUE(play(2, "2c").isDone());
    ASSERT_TRUE(play(3, "5s").isDone());
    ASSERT_TRUE(play(0, "2h").isDone());
    ASSERT_TRUE(play(1, "4s").isDone());
    // 2c and 2h both have power 8, but they belong to partners, so this is a win for team 0 and
    // not a tie.
    EXPECT_EQ(game->roundWinner, (std::vector<int>{0, 0}));
    EXPECT_TRUE(game->endSetScheduled);
    table->clear();
    // One millisecond short of the 4000 ms delay nothing is scored yet; the next millisecond does
    // it.
    run(3999);
    EXPECT_EQ(table->count("endMatch"), 0u);
    run(1);
    // The first updateScore reports the point won, the second belongs to the new deal that follows
    // in the same step.
    EXPECT_EQ(table->names({"endMatch", "updateScore", "createDeck"}),
              (Names{"endMatch", "updateScore", "updateScore", "createDeck"}));
    EXPECT_EQ(table->texts("updateScore").front(), "updateScore(1,0,1)");
    EXPECT_EQ(game->setStartingSlot, 1);  // the lead moves on after a hand somebody won
}

TEST_F(TrucoFlowTest, TiesFaceDownCardsAndTheNextLeader) {
    startMatch("TRUCO");
    deal({{"3d", "2h", "Qs"}, {"3h", "4s", "4d"}, {"3s", "Qh", "2c"}, {"3c", "5s", "5d"}}, "7d");
    // The sevens' next rank is the queen, so none of the threes is a manilha and all four have
    // power 9.
    game->currentSlot = 0;
    // Four threes: both teams tie; the seat that led leads again.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(play(i, std::vector<std::string>{"3d", "3h", "3s", "3c"}[i]).isDone());
    EXPECT_EQ(table->last("endTurnTied").text(), "endTurnTied([SOUTH,WEST,NORTH,EAST])");
    EXPECT_EQ(game->roundWinner, (std::vector<int>{-1}));
    EXPECT_EQ(game->currentSlot, 0);
    // Face down from the second round on, and a face-down card never wins.
    ASSERT_TRUE(play(0, "Qs", true).isDone());
    EXPECT_EQ(table->last("playPiece").text(), "playPiece(e12ae12,[SOUTH,true])");
    ASSERT_TRUE(play(1, "4s").isDone());
    ASSERT_TRUE(play(2, "2c").isDone());
    ASSERT_TRUE(play(3, "5s").isDone());
    // After a tied first round the second decides: NORTH's two wins for team 0.
    EXPECT_EQ(game->roundWinner, (std::vector<int>{-1, 0}));
    EXPECT_TRUE(game->endSetScheduled);
}

TEST_F(TrucoFlowTest, PartnersTyingWinTheRoundAndTheFirstOfThemLeads) {
    startMatch("TRUCO");
    deal({{"3d", "2h", "Qs"}, {"4h", "4s", "4d"}, {"3s", "Qh", "2c"}, {"5h", "5s", "5d"}}, "7d");
    // WEST leads, so NORTH's 3s falls before SOUTH's 3d. Of the two equal cards the one played
    // first gives the next lead, even though SOUTH has the lower seat index.
    game->currentSlot = 1;
    ASSERT_TRUE(play(1, "4h").isDone());
    ASSERT_TRUE(play(2, "3s").isDone());
    ASSERT_TRUE(play(3, "5h").isDone());
    ASSERT_TRUE(play(0, "3d").isDone());
    EXPECT_EQ(table->last("endTurn").text(), "endTurn(NORTH)");
    EXPECT_EQ(game->currentSlot, 2);
}

TEST_F(TrucoFlowTest, EveryCardFaceDownTiesTheRound) {
    startMatch("TRUCOMANO");
    deal({{"3d", "2h", "Qs"}, {"4h", "4s", "4d"}}, "7d");
    game->currentSlot = 0;
    game->roundWinner = {0};  // a second round, where cards may go face down
    ASSERT_TRUE(play(0, "Qs", true).isDone());
    ASSERT_TRUE(play(1, "4s", true).isDone());
    // With no card face up nobody can win the round, so both seats are reported as tied.
    EXPECT_EQ(table->last("endTurnTied").text(), "endTurnTied([SOUTH,NORTH])");
    EXPECT_EQ(game->roundWinner, (std::vector<int>{0, -1}));
    EXPECT_TRUE(game->endSetScheduled);  // the tie goes to the first round's winner
}

TEST_F(TrucoFlowTest, ThreeTiedRoundsDealAgainWithoutPointsOrLeaderChange) {
    startMatch("TRUCOMANO");
    deal({{"3d", "2h", "Kd"}, {"3h", "2s", "Kh"}}, "7d");
    game->currentSlot = 0;
    game->setStartingSlot = 0;
    // The pairs have powers 9, 8 and 6. With vira 7d the queens are the manilhas and none is
    // played, so each round ties.
    for (const auto& pair :
         {std::make_pair("3d", "3h"), std::make_pair("2h", "2s"), std::make_pair("Kd", "Kh")}) {
        // The same line stands twice because the first play passes the turn: reading currentSlot
        // again picks the other seat and its card of the pair.
        ASSERT_TRUE(play(game->currentSlot, game->currentSlot == 0 ? pair.first : pair.second).isDone());
        ASSERT_TRUE(play(game->currentSlot, game->currentSlot == 0 ? pair.first : pair.second).isDone());
    }
    EXPECT_EQ(game->roundWinner, (std::vector<int>{-1, -1, -1}));
    table->clear();
    run(4000);
    EXPECT_EQ(table->count("endMatch"), 0u);
    // The hand is dealt again with the score unchanged and no endMatch, and the same seat keeps
    // the start.
    EXPECT_EQ(table->texts("updateScore").front(), "updateScore(0,0,1)");
    EXPECT_EQ(game->setStartingSlot, 0);
    EXPECT_EQ(game->scores, (std::vector<int>{0, 0}));
}

TEST_F(TrucoFlowTest, AHandsPointsStopAtTheTargetAndEndTheMatch) {
    startMatch("TRUCOMANO");
    deal({{"3d", "3s", "Kd"}, {"4h", "4s", "Kh"}}, "7d");
    game->scores = {10, 4};
    // 10 points plus a bet of 3 would be 13; the score stops at the target of 12. An envido win
    // differs: its points may go past the target.
    game->currentBet = 3;
    game->currentSlot = 0;
    ASSERT_TRUE(play(0, "3d").isDone());
    ASSERT_TRUE(play(1, "4h").isDone());
    ASSERT_TRUE(play(0, "3s").isDone());
    ASSERT_TRUE(play(1, "4s").isDone());
    table->clear();
    run(4000);
    EXPECT_EQ(game->scores, (std::vector<int>{12, 4}));
    // The whole list is compared, which also shows that no new hand is dealt once the match is
    // over.
    EXPECT_EQ(table->names(), (Names{"endMatch", "updateScore", "endGame", "iWon"}));
    EXPECT_EQ(table->last("endGame").text(),
              "endGame({\"T1\":{\"GAME_POINTS\":12},\"T1_NAMES\":[\"tester\"],\"T2\":{\"GAME_POINTS\":4},"
              "\"T2_NAMES\":[\"bot-robot1\"]})");
    EXPECT_FALSE(game->running);
    // The end-of-match screen closes: a new match at the same table.
    table->clear();
    send("onEndGame");
    // Hands are hidden for the three seats other than the user's, also at this table of two.
    EXPECT_EQ(table->texts("hideHand"), (Names{"hideHand(WEST)", "hideHand(NORTH)", "hideHand(EAST)"}));
    EXPECT_EQ(table->names().back(), "createLocalSystem");
}

TEST_F(TrucoFlowTest, TheUsersCardsAnsweredAsTheTableExpects) {
    startMatch("TRUCOMANO");
    deal({{"3d", "3s", "Kd"}, {"4h", "4s", "Kh"}}, "7d");
    game->currentSlot = 1;
    table->clear();
    EXPECT_EQ(send("trucoPlay", {"o03ao03"}), pf::Value(false));
    EXPECT_EQ(table->texts("errorMessage"), (Names{"errorMessage(not_your_turn)"}));
    game->currentSlot = 0;
    // The turn is given back to the user first, so this refusal comes from the unknown card and
    // not from the turn.
    EXPECT_EQ(send("trucoPlay", {"x99ax99"}), pf::Value(false));  // no such card: refused, nothing thrown
    EXPECT_EQ(send("trucoPlay", {"o03ao03"}), pf::Value(true));
    ASSERT_TRUE(play(1, "4h").isDone());
    ASSERT_TRUE(play(0, "3s").isDone());
    ASSERT_TRUE(play(1, "4s").isDone());
    // The hand is decided and the turn is the user's again: the scoring is pending.
    game->currentSlot = 0;
    table->clear();
    EXPECT_EQ(send("trucoPlay", {"o13ao13"}), pf::Value(false));
    EXPECT_EQ(table->texts("errorMessage"), (Names{"errorMessage(set_ended)"}));
    // A refused card stays in the hand: the user has played two of three and Kd is still there.
    EXPECT_EQ(seat(0)->hand.size(), 1u);
}

TEST_F(TrucoFlowTest, FaceDownCardsFollowTheRules) {
    startMatch("TRUCOMANO");
    deal({{"3d", "3s", "Kd"}, {"4h", "4s", "Kh"}}, "7d");
    game->currentSlot = 0;
    table->clear();
    send("onPieceSelection", {"o03ao03", 3, true});
    EXPECT_EQ(send("trucoPlay", {"o03ao03"}), pf::Value(false));  // face down in the first round
    EXPECT_EQ(seat(0)->hand.size(), 3u);
    // The refusal does not clear the choice to flip the card. Until the user selects it face up
    // again, the same card would be refused again.
    EXPECT_EQ(game->flipThisCard, "o03ao03");
    send("onPieceSelection", {"o03ao03", 3, false});
    EXPECT_EQ(send("trucoPlay", {"o03ao03"}), pf::Value(true));
    ASSERT_TRUE(play(1, "4h").isDone());
    send("onPieceSelection", {"e03ae03", 3, true});
    EXPECT_EQ(send("trucoPlay", {"e03ae03"}), pf::Value(true));
    EXPECT_EQ(table->last("playPiece").text(), "playPiece(e03ae03,[SOUTH,true])");
    // A play that succeeds clears the choice, so it cannot carry over to the next card.
    EXPECT_TRUE(game->flipThisCard.empty());
    ASSERT_TRUE(play(1, "4s").isDone());
    // Face up the three would have won with 9 against 0.
    EXPECT_EQ(game->roundWinner, (std::vector<int>{0, 1}));  // the face-down three lost to a four
}

TEST_F(TrucoFlowTest, RefusalsChangeNothing) {
    startMatch("TRUCOMANO");
    deal({{"3d", "3s", "Kd"}, {"4h", "4s", "Kh"}}, "7d");
    game->currentSlot = 0;
    struct Case {
        int seat;
        const char* card;
        bool faceDown;
        const char* reason;
    };
    for (const Case& c :
         {Case{1, "4h", false, "not your turn"}, Case{0, "3d", true, "cant flip card in first round"}}) {
        const auto ruling = play(c.seat, c.card, c.faceDown);
        EXPECT_TRUE(ruling.isRefused());
        // The reason is checked as well as the refusal, so that a card refused under the wrong
        // rule does not pass.
        EXPECT_EQ(ruling.reason, c.reason);
    }
    // SOUTH has the turn here, so what stops the play is that the card lies in WEST's hand or its
    // counterpart at this table: ownership is checked apart from the turn.
    EXPECT_EQ(game->playCard(seat(0), held(1, "4h"), false).reason, "not your card");
    EXPECT_EQ(seat(0)->hand.size(), 3u);
    EXPECT_EQ(seat(1)->hand.size(), 3u);
    // Play numbers advance with cards that are played, so none of the refusals may use one up.
    EXPECT_EQ(game->playId, 1);
    game->running = false;
    // 3d is a legal card for the seat to play, which leaves the stopped match as the reason.
    EXPECT_EQ(play(0, "3d").reason, "game ended");
}

TEST_F(TrucoFlowTest, ThePartnerPlaysHardWhateverTheLevel) {
    startMatch("TRUCO", 1, 7, false);
    EXPECT_EQ(seat(1)->bot->options().level, 1);
    EXPECT_EQ(seat(2)->bot->options().level, 3);
    EXPECT_EQ(seat(3)->bot->options().level, 1);
    EXPECT_EQ(seat(0)->bot, nullptr);
    startMatch("TRUCOMANO", 2, 7, false);
    // With two seats there is no partner, so the opponent keeps the chosen level 2.
    EXPECT_EQ(seat(1)->bot->options().level, 2);
}

TEST_F(TrucoFlowTest, PartnerSignsFollowTheHandsOrder) {
    startMatch("TRUCO");
    ASSERT_EQ(game->shuffledSigns.size(), 4u);
    table->clear();
    send("onSignClicked", {"MANILHA_ESPADA"});
    send("onSignClicked", {"WHATEVER"});
    // The expected sign is read from the game's shuffled list, where this manilha's sign stands at
    // index 2. A name outside the list gives -1 instead of failing.
    EXPECT_EQ(
        table->texts("playerSign"),
        (Names{"playerSign(SOUTH," + std::to_string(game->shuffledSigns[2]) + ")", "playerSign(SOUTH,-1)"}));
}

TEST_F(TrucoFlowTest, CallsThatBreakTheProtocolAreAnswersNotErrors) {
    startMatch("TRUCO");
    EXPECT_EQ(send("onTrucoButtonClicked", {"NOTHING"}), pf::Value(false));
    EXPECT_EQ(send("onEnvidoButtonClickedMobile", {4}), pf::Value(false));  // not a Spanish table
    EXPECT_EQ(send("onFlorButtonClickedMobile", {7}), pf::Value(false));
    // The same call starts a new match once the running one has ended, so here it has to leave
    // everything as it is.
    EXPECT_EQ(send("onEndGame"), pf::Value());  // ignored while the match runs
    EXPECT_TRUE(game->running);
    send("onFillWithBots", {3});  // a second level choice changes nothing
    EXPECT_EQ(game->diff, 1);
    EXPECT_TRUE(send("onScreenReady").isUndefined());
    // A published call with bad arguments answers false, whereas an unknown name throws.
    EXPECT_THROW(send("noSuchCall"), pf::MethodNotFound);  // only the published calls are reachable
}

TEST_F(TrucoFlowTest, ChatAndStaffCommands) {
    game = make("TRUCOESPANHOL");
    game->onBeginConfirmation();
    table->clear();
    struct Case {
        const char* line;
        const char* reply;
    };
    // The lines run in order on one game. "tie" and "flor west" are switches, so the second use
    // undoes the first, while the others are sent once and stay on for the checks after the loop.
    for (const Case& c :
         {Case{"seed 1234", "seed is 1234"}, Case{"tie", "bots will try to tie"}, Case{"tie", "normal bots"},
          Case{"hidelast", "bot will always hide in last round"}, Case{"nobet", "bots will not bet"},
          Case{"noshuffle", "game will not shuffle cards"}, Case{"florall", "All players will have flor"},
          Case{"flor west", "Flor set to WEST"}, Case{"flor west", "Flor removed from WEST"},
          Case{"hello", ""}}) {
        table->clear();
        send("onUserMessage", {c.line, true});
        // The line itself is echoed first, then the reply if it was a command; "hello" is plain
        // chat and gets the echo alone.
        Names expected = {std::string("userMessage(tester,") + c.line + ",SOUTH)"};
        if (*c.reply) expected.push_back(std::string("userMessage(cheat,") + c.reply + ",SOUTH)");
        EXPECT_EQ(table->texts("userMessage"), expected) << c.line;
    }
    EXPECT_EQ(game->fixedSeed, 1234);
    EXPECT_TRUE(game->botHideLastRound && game->botNoBet && game->noShuffle && game->allPlayersFlor);
    EXPECT_FALSE(game->botWillTryToTie);
    // A staff score is taken as given; play goes on, and the next hand someone wins ends the match.
    table->clear();
    send("onUserMessage", {"team1 30", true});
    // 30 lies above this variant's target of 24 and is stored without being cut.
    EXPECT_EQ(game->scores[1], 30);
    EXPECT_EQ(table->count("updateScore"), 1u);
    // Without the staff check the line is only echoed.
    auto plain = testFacts();
    // Removing the callback takes away the staff right, so "seed 5" is treated as chat and the
    // seed stays 1234.
    plain.cheatAllowed = nullptr;
    game->setFacts(plain);
    table->clear();
    send("onUserMessage", {"seed 5", true});
    EXPECT_EQ(table->names(), (Names{"userMessage"}));
    EXPECT_EQ(game->fixedSeed, 1234);
    // The all-flor deck is a switch of every variant.
    for (const char* mineiro : {"TRUCOMINEIRO", "TRUCOMINEIROMANO"}) {
        // A new game starts with the switch off, so this command is what turns it on for the
        // variant.
        game = make(mineiro);
        game->setFacts(testFacts());
        game->onBeginConfirmation();
        table->clear();
        send("onUserMessage", {"florall", true});
        EXPECT_TRUE(game->allPlayersFlor) << mineiro;
        EXPECT_EQ(table->texts("userMessage").back(), "userMessage(cheat,All players will have flor,SOUTH)")
            << mineiro;
    }
}

TEST_F(TrucoFlowTest, AStaffScoreAtTheTargetLetsPlayGoOnAndTheNextHandWonEndsTheMatch) {
    startMatch("TRUCOMANO");
    const auto caller = seat(game->currentSlot);
    // The points go to the team whose turn it is, because that seat calls the truco and wins the
    // hand when the other runs.
    send("onUserMessage", {std::string("team") + (caller->team == 0 ? "0" : "1") + " 12", true});
    ASSERT_EQ(game->scores[static_cast<size_t>(caller->team)], 12);
    table->clear();
    ASSERT_TRUE(game->playBet(caller, TrucoGame::RAISE).isDone());
    // With two seats a single refusal settles the bet, so the hand is won here and scored after
    // the delay.
    ASSERT_TRUE(game->playBet(seat(1 - caller->idx), TrucoGame::RUN).isDone());
    run(4000);
    EXPECT_EQ(table->count("endGame"), 1u);
    EXPECT_FALSE(game->running);
}

TEST_F(TrucoFlowTest, ADetachedEngineMakesNoFurtherMove) {
    startWithTheBotToPlay("TRUCO");
    // Without a step waiting, the silence checked below would prove nothing.
    ASSERT_GT(game->pendingSteps(), 0u);  // a bot is thinking
    game->setGui({});
    table->clear();
    // A full minute is far longer than the delays used in these tests, so a bot's move that was
    // still waiting would have shown up.
    run(60000);
    EXPECT_TRUE(table->calls.empty());
    EXPECT_EQ(timers->pending(), 0u);
    // "quit" finishes the engine.
    game->setGui(table);
    game->onPropagableAction("quit");
    EXPECT_TRUE(game->slots.empty());
    // The table was attached again just before, so it is the quit that lets go of it, together
    // with the seats.
    EXPECT_FALSE(game->hasGui());
}

}  // namespace
