/*
 * Drives a domino referee without a real table and checks the calls it makes and the state it
 * leaves. Most tests start a game, overwrite the line, boneyard, hands or turn, clear the recorded
 * calls, then send the table's calls or advance the manual clock and compare. The saved-game tests
 * encode a referee, decode a copy, link it again to timers and table, and call refresh() to see
 * whether and how it goes on. Bots and delayed steps move with the clock, so the order of these
 * steps matters.
 */
#include <gtest/gtest.h>

#include "DominoRefereeFixture.h"
#include "DominoTestNames.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "domino/system/DominoStaffCommand.h"
#include "domino/system/DominoUtils.h"
#include "savegame/SaveGame.h"
#include "support/SourceTree.h"

using namespace zt;
using namespace zt::test;

namespace {

std::vector<std::string> argsOf(const RecordingTable::Call& call) {
    std::vector<std::string> out;
    for (const auto& a : call.args) out.push_back(a.toText());
    return out;
}

}  // namespace

TEST(DominoRefereeTest, AGameStartsWithTheSeatsTheDealAndTheHolderOf66) {
    DominoReferee r("DOMINO", 7, true);
    r.startToFirstTurn();
    const std::vector<std::string> start{
        "setSeedText",       "setShowTutorial",  "refreshScoreboard",
        "beginConfirmation", "hideBotsButton",   "getMapByPositionOfOfflineBotsIndex",
        "enterPlayer",       "enterPlayer",      "enterPlayer",
        "enterPlayer",       "updateMatchCount", "setCanSave",
        "beginDistribution", "setCanSave"};
    const auto names = r.table->names();
    // Fourteen calls in a fixed order, then the 28 tiles dealt, seven to each of four seats.
    // Checking the length first also keeps the iterator range below inside the list.
    ASSERT_GE(names.size(), start.size() + 28);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(start.size())),
              start);
    EXPECT_EQ(r.table->count("distribute"), 28u);
    EXPECT_EQ(r.table->texts("enterPlayer"),
              (std::vector<std::string>{
                  "enterPlayer(SOUTH,tester,avTester)", "enterPlayer(EAST,bot-robot2,avBot5)",
                  "enterPlayer(NORTH,bot-robot1,avBot4)", "enterPlayer(WEST,bot-robot0,avBot3)"}));
    // The tutorial deal gives the user "66": only it may open the game.
    EXPECT_EQ(argsOf(r.table->last("setCurrentPlayer")), std::vector<std::string>{"SOUTH"});
    // SOUTH holds 56 as well, so the refusal comes from the opening rule and not from a missing
    // tile. A play takes two calls: onPieceSelection names the tile, onPlay then gives the side.
    r.send("onPieceSelection", {std::string("56"), 1, false});
    r.send("onPlay", {L});
    EXPECT_EQ(argsOf(r.table->last("showErrorMessage")),
              std::vector<std::string>{"text:domino_not_valid_dobre"});
    EXPECT_TRUE(r.system->tablePieces.empty());
    r.send("onPieceSelection", {std::string("66"), 1, false});
    r.send("onPlay", {R});
    EXPECT_EQ(r.system->tablePieces, (Tiles{"66"}));
    // The call carries the tile, the side (1 is R), the line after the play and the four hands.
    // The user's hand is down to six tiles while the others still have seven, and null stands
    // where a variant with a boneyard lists its tiles.
    EXPECT_EQ(r.table->last("playPiece").text(),
              "playPiece(66,1,[66],[56,55,33,26,36,15],[04,24,16,46,13,06,44],[22,03,23,11,00,01,02],"
              "[45,35,34,14,25,05,12],null,66)");
    EXPECT_EQ(argsOf(r.table->last("setCurrentPlayer")), std::vector<std::string>{"EAST"});
}

TEST(DominoRefereeTest, TheFirstLeadMustBeTheBiggestDouble) {
    DominoReferee r("DOMINOMANO");
    r.startToFirstTurn();
    r.system->tablePieces.clear();
    r.setHand("SOUTH", {"55", "12", "34"});
    r.setTurn("SOUTH");
    r.table->clear();
    r.send("onPieceSelection", {std::string("12"), 1, false});
    r.send("onPlay", {R});
    EXPECT_EQ(r.table->texts("showErrorMessage"),
              std::vector<std::string>{"showErrorMessage(text:domino_not_valid_greater66)"});
    r.send("onPieceSelection", {std::string("55"), 1, false});
    r.send("onPlay", {R});
    EXPECT_EQ(r.system->tablePieces, (Tiles{"55"}));
    // Later any tile that fits goes, on the chosen end only.
    r.setTurn("SOUTH");
    r.table->clear();
    r.send("onPieceSelection", {std::string("34"), 1, false});
    r.send("onPlay", {L});
    EXPECT_EQ(r.table->texts("showErrorMessage"),
              std::vector<std::string>{"showErrorMessage(text:pieceNotConnect)"});
    EXPECT_EQ(r.system->playerAt("SOUTH")->hand, (Tiles{"12", "34"}));
}

// Checks nextPlayer(true), which picks the seat that opens a hand and keeps it in
// firstPlayerOfMatch. The first hand goes to the holder of 66, else to the biggest double, else to
// a drawn seat; later hands go to the seat after the previous opener, even when another seat holds
// 66.
TEST(DominoRefereeTest, WhoOpensAHand) {
    struct Case {
        const char* what;
        std::string type;
        std::map<std::string, Tiles> hands;
        std::string previousOpener;  // empty: the first hand of the game
        std::string opener;
    };
    const Case cases[] = {
        {"66 opens", "DOMINO", {{"WEST", {"66", "01"}}, {"SOUTH", {"55"}}}, "", "WEST"},
        {"the biggest double when 66 is in the boneyard",
         "DOMINOMANO",
         {{"SOUTH", {"12", "55"}}, {"NORTH", {"44", "13"}}},
         "",
         "SOUTH"},
        {"a small double against none", "DOMINOMANO", {{"SOUTH", {"12"}}, {"NORTH", {"33"}}}, "", "NORTH"},
        {"the seat after the last opener", "DOMINO", {{"SOUTH", {"66"}}}, "SOUTH", "EAST"},
        {"after the last seat comes the first", "DOMINODRAW", {{"EAST", {"66"}}}, "WEST", "SOUTH"},
        {"two seats alternate", "DOMINOMANO", {{"SOUTH", {"66"}}}, "SOUTH", "NORTH"},
    };
    for (const auto& c : cases) {
        DominoReferee r(c.type);
        // The 2 is not a number of seats: the same call gives DOMINO four and DOMINOMANO two. The
        // hands are emptied next, so seats a case does not name hold nothing.
        r.system->createPlayers(2);
        for (const auto& p : r.system->players) p->hand.clear();
        for (const auto& [seat, hand] : c.hands) r.setHand(seat, hand);
        if (!c.previousOpener.empty()) {
            r.system->firstPlayerOfMatch = r.system->playerAt(c.previousOpener);
            // Making the last seat current tells two possible sources apart. With SOUTH as
            // previous opener and WEST as current seat, EAST must open; counting on from WEST
            // would give SOUTH.
            r.system->currentPlayer = r.system->players.back();
        }
        r.system->nextPlayer(true);
        EXPECT_EQ(r.system->currentPlayer->position, c.opener) << c.what;
        EXPECT_EQ(r.system->firstPlayerOfMatch->position, c.opener) << c.what;
    }
    // Without any double a seat is drawn from the generator: one value.
    DominoReferee r("DOMINOMANO", 99);
    r.system->createPlayers(2);
    r.setHand("SOUTH", {"12"});
    r.setHand("NORTH", {"34"});
    // A second generator with the same seed foretells the draw. The seeds must still agree
    // afterwards, so createPlayers() may draw nothing and nextPlayer() exactly one value.
    Random expected(99);
    const int index = expected.nextIndex(2);
    r.system->nextPlayer(true);
    EXPECT_EQ(r.system->currentPlayer, r.system->players[static_cast<size_t>(index)]);
    EXPECT_EQ(r.random.getSeed(), expected.getSeed());
}

// Calls nextPlayer() after a finished move. The hand ends when that seat has no tiles left, or
// when it is locked: no seat can play and there is nothing to buy. The winning team gets the
// points in the other team's hands, not those of its own or of the boneyard. updateScore gives the
// user's team first.
TEST(DominoRefereeTest, LockedGamesAndDominoesScoreTheLosersTiles) {
    struct Case {
        const char* what;
        std::string type;
        std::map<std::string, Tiles> hands;
        Tiles shop;
        std::string current;  // the seat that has just played or passed
        bool locked;
        std::string score;  // the updateScore call; empty when the hand goes on
    };
    const Tiles line{"35"};
    // The line is open with 3 and 5. In the first case SOUTH and NORTH hold 4 + 6 = 10, EAST and
    // WEST 10 + 2 = 12, so the user's team, with fewer, gets the 12. At 8 against 8 the team of
    // the seat that moved last loses: after EAST the score is 8,0, after SOUTH 0,8. With 11 in the
    // boneyard the hand goes on although 11 does not fit either, because a seat can still buy.
    const Case cases[] = {
        {"locked, 10 against 12",
         "DOMINO",
         {{"SOUTH", {"04"}}, {"NORTH", {"06"}}, {"EAST", {"46"}}, {"WEST", {"02"}}},
         {},
         "EAST",
         true,
         "updateScore(12,0)"},
        {"locked, equal, by EAST",
         "DOMINO",
         {{"SOUTH", {"44"}}, {"NORTH", {"00"}}, {"EAST", {"24"}}, {"WEST", {"11"}}},
         {},
         "EAST",
         true,
         "updateScore(8,0)"},
        {"locked, equal, by SOUTH",
         "DOMINO",
         {{"SOUTH", {"44"}}, {"NORTH", {"00"}}, {"EAST", {"24"}}, {"WEST", {"11"}}},
         {},
         "SOUTH",
         true,
         "updateScore(0,8)"},
        {"domino: only the opponents' tiles count",
         "DOMINO",
         {{"SOUTH", {}}, {"NORTH", {"66"}}, {"EAST", {"12"}}, {"WEST", {"34"}}},
         {},
         "SOUTH",
         false,
         "updateScore(10,0)"},
        {"never locked with tiles to buy",
         "DOMINODRAW",
         {{"SOUTH", {"04"}}, {"NORTH", {"06"}}, {"EAST", {"46"}}, {"WEST", {"02"}}},
         {"11"},
         "EAST",
         false,
         ""},
        {"domino by the partner, the boneyard not counted",
         "DOMINODRAW",
         {{"SOUTH", {"12"}}, {"NORTH", {}}, {"EAST", {"66"}}, {"WEST", {"01"}}},
         {"00", "44"},
         "NORTH",
         false,
         "updateScore(13,0)"},
        {"domino in mano",
         "DOMINOMANO",
         {{"SOUTH", {}}, {"NORTH", {"66", "55"}}},
         {"00"},
         "SOUTH",
         false,
         "updateScore(22,0)"},
        {"locked in mano",
         "DOMINOMANO",
         {{"SOUTH", {"14"}}, {"NORTH", {"12"}}},
         {},
         "SOUTH",
         true,
         "updateScore(0,5)"},
    };
    for (const auto& c : cases) {
        DominoReferee r(c.type);
        r.system->createPlayers(2);
        r.system->matchCount = 1;
        r.system->allPieces = Tiles{};
        r.system->tablePieces = line;
        r.system->shop = c.shop;
        for (const auto& [seat, hand] : c.hands) r.setHand(seat, hand);
        r.setTurn(c.current);
        // setTurn() marks the turn as fresh, so this flag has to be set after it; the cases need a
        // seat that has already moved.
        r.system->currentPlayer->alreadyPlayedThisTurn = true;
        r.table->clear();
        r.system->nextPlayer();
        EXPECT_EQ(r.table->count("errorMessage"), c.locked ? 1u : 0u) << c.what;
        if (c.score.empty()) {
            EXPECT_EQ(r.table->count("updateScore"), 0u) << c.what;
            EXPECT_EQ(r.table->count("setCurrentPlayer"), 1u) << c.what;
            continue;
        }
        EXPECT_EQ(r.table->texts("updateScore"), std::vector<std::string>{c.score}) << c.what;
        EXPECT_EQ(r.table->names({"errorMessage", "updateScore", "endMatch", "setCurrentPlayer"}).back(),
                  "endMatch")
            << c.what;
        EXPECT_TRUE(r.system->matchEnded) << c.what;
    }
}

// Ends a hand at given totals with a target of 50. At 49:48 neither team has reached it and the
// next hand is dealt; at 20:50 and 50:12 the game ends and the table hears the result. In these
// cases the coins are recorded for the tutorial game alone.
TEST(DominoRefereeTest, TheGameEndsWhenATeamReachesTheTarget) {
    struct Case {
        int mine, theirs;
        bool tutorial;
        std::vector<std::string> calls;
        bool coins;
    };
    const Case cases[] = {
        {49, 48, false, {"updateMatchCount", "beginDistribution"}, false},
        {20, 50, false, {"endGame", "iLost"}, false},
        {50, 12, false, {"endGame", "iWon"}, false},
        {50, 12, true, {"endGame", "iWon"}, true},
    };
    for (const auto& c : cases) {
        DominoReferee r("DOMINO", 7, c.tutorial);
        r.startToFirstTurn();
        r.system->initGameWithTotalPoints(50);
        r.system->matchEnded = true;
        r.system->myTeamPoints = c.mine;
        r.system->enemyTeamPoints = c.theirs;
        r.table->clear();
        r.send("onEndMatch");
        const auto names =
            r.table->names({"updateMatchCount", "beginDistribution", "endGame", "iWon", "iLost"});
        ASSERT_GE(names.size(), c.calls.size());
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(c.calls.size())),
                  c.calls)
            << c.mine << ":" << c.theirs;
        if (c.calls.front() == "endGame") {
            EXPECT_EQ((*r.store)["tutorialDOMINOcoins"].toBoolean(), c.coins);
            // A second end of the hand tells nothing more.
            r.table->clear();
            r.send("onEndMatch");
            EXPECT_EQ(r.table->count("endGame"), 0u);
        }
    }
}

TEST(DominoRefereeTest, ANewGameStartsFromNothing) {
    DominoReferee r("DOMINO", 11);
    r.startToFirstTurn();
    r.system->matchEnded = true;
    // 60 is over the default target of 50, so onEndMatch ends the game instead of dealing another
    // hand, and onEndGame then starts a new one.
    r.system->enemyTeamPoints = 60;
    r.send("onEndMatch");
    r.table->clear();
    r.send("onEndGame");
    EXPECT_EQ(r.system->myTeamPoints + r.system->enemyTeamPoints, 0);
    EXPECT_EQ(r.system->matchCount, 1);
    EXPECT_EQ(r.table->texts("updateMatchCount"),
              (std::vector<std::string>{"updateMatchCount(0)", "updateMatchCount(1)"}));
    r.timers->advance(DominoSystem::START_MATCH_DELAY * 1000);
    // DOMINO deals out the whole set, so some seat holds 66 and must open. The previous opener has
    // to be forgotten for this, or the turn would go to the seat after it.
    EXPECT_TRUE(r.system->currentPlayer->holds("66"));
}

// onPass serves both buying and passing. It answers true when a tile was bought, and false when
// the request was refused or the turn passed on. With the line open at 3 and 5, the hand 13 can
// play and may not buy; 00 cannot play, so it may.
TEST(DominoRefereeTest, TheUsersPurchasesAndPasses) {
    DominoReferee r("DOMINODRAW");
    r.startToFirstTurn();
    r.system->tablePieces = {"35"};
    r.system->shop = {"12", "44"};
    r.setHand("SOUTH", {"13"});
    r.setTurn("SOUTH");
    r.table->clear();
    // Holding a tile to play: no purchase, and nothing changes.
    EXPECT_FALSE(r.send("onPass").toBoolean());
    EXPECT_EQ(r.system->shop.size(), 2u);
    EXPECT_TRUE(r.table->calls.empty());
    r.setHand("SOUTH", {"00"});
    EXPECT_TRUE(r.send("onPass").toBoolean());
    EXPECT_EQ(r.system->playerAt("SOUTH")->hand.size(), 2u);
    EXPECT_EQ(r.system->shop.size(), 1u);
    EXPECT_EQ(r.table->names(), (std::vector<std::string>{"distribute", "attemptDominoReaction"}));
    // A seat that has to buy has neither open number, so 3 and 5 are noted as missing. The bots'
    // scoring uses these notes to find tiles that block a seat.
    EXPECT_EQ(r.system->playerAt("SOUTH")->missingNumbers, (Tiles{"3", "5"}));
    EXPECT_TRUE(r.system->isMyTurn());
    // The last tile, and still nothing to play: the turn stays; the next request passes.
    r.setHand("SOUTH", {"00"});
    r.system->shop = {"44"};
    EXPECT_TRUE(r.send("onPass").toBoolean());
    EXPECT_TRUE(r.system->shop.empty());
    r.table->clear();
    EXPECT_FALSE(r.send("onPass").toBoolean());
    EXPECT_EQ(r.table->names({"onPass", "setCurrentPlayer"}),
              (std::vector<std::string>{"onPass", "setCurrentPlayer"}));
    EXPECT_EQ(argsOf(r.table->last("setCurrentPlayer")), std::vector<std::string>{"EAST"});
    // Without a boneyard the request passes the user, whatever the hand holds.
    DominoReferee classic("DOMINO");
    classic.startToFirstTurn();
    classic.system->tablePieces = {"35"};
    classic.setHand("SOUTH", {"13"});
    classic.setTurn("SOUTH");
    classic.table->clear();
    EXPECT_FALSE(classic.send("onPass").toBoolean());
    EXPECT_EQ(classic.table->names({"onPass", "setCurrentPlayer"}),
              (std::vector<std::string>{"onPass", "setCurrentPlayer"}));
}

TEST(DominoRefereeTest, CallsOutOfTheUsersTurnChangeNothing) {
    DominoReferee r("DOMINODRAW");
    r.startToFirstTurn();
    r.system->tablePieces = {"35"};
    r.setTurn("EAST");
    const auto hand = r.system->playerAt("SOUTH")->hand;
    r.table->clear();
    // In the user's own turn such calls could be a move; in EAST's turn they may not reach the
    // table or change the hand or line. Side 7 and tile x9 are not valid in any turn.
    r.send("onPieceSelection", {hand.front(), 1, false});
    r.send("onPlay", {L});
    EXPECT_FALSE(r.send("onPass").toBoolean());
    r.send("onPlay", {7});
    r.send("onPieceSelection", {std::string("x9"), 1, false});
    EXPECT_TRUE(r.table->calls.empty());
    EXPECT_EQ(r.system->playerAt("SOUTH")->hand, hand);
    EXPECT_EQ(r.system->tablePieces, (Tiles{"35"}));
    // Unknown calls and arguments that do not fit are the referee's to log.
    EXPECT_FALSE(r.send("onPlay", {std::string("left")}).toBoolean());
}

// A user who cannot play can be passed twice over: by the table's onPass and by the referee itself
// after ON_PASS_DELAY. The table's pass comes first here, and the referee's later one must then do
// nothing, or EAST would lose its turn.
TEST(DominoRefereeTest, OnlyOnePassWhenTheTableAndTheRefereeBothPass) {
    DominoReferee r("DOMINO");
    r.startToFirstTurn();
    r.system->tablePieces = {"35"};
    r.setHand("SOUTH", {"00"});
    // EAST gets a tile that fits, so no pass of its own adds to the count.
    r.setHand("EAST", {"13"});
    r.setTurn("WEST");
    r.system->currentPlayer->alreadyPlayedThisTurn = true;
    r.table->clear();
    r.system->nextPlayer();
    EXPECT_TRUE(r.system->isMyTurn());
    r.send("onPass");
    r.timers->advance(DominoSystem::ON_PASS_DELAY * 1000);
    EXPECT_EQ(r.table->count("onPass"), 1u);
    EXPECT_EQ(r.system->currentPlayer->position, "EAST");
}

TEST(DominoRefereeTest, ABotBuysUntilItCanPlayOrTheBoneyardRunsOut) {
    struct Case {
        Tiles shop;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {{"13"}, {"distribute", "playPiece"}},
        {{"44"}, {"distribute", "onPass"}},
    };
    for (const auto& c : cases) {
        DominoReferee r("DOMINODRAW");
        r.startToFirstTurn();
        r.system->tablePieces = {"35"};
        r.system->shop = c.shop;
        r.setHand("EAST", {"00"});
        r.setHand("NORTH", {"15"});
        r.setTurn("EAST");
        r.table->clear();
        r.system->playBot();
        r.timers->advance(DominoSystem::BOT_PLAY_DELAY * 1000);
        auto names = r.table->names({"distribute", "playPiece", "onPass"});
        // Other seats may move within the same time, so just the first calls are compared. Taking
        // the smaller size keeps resize() from padding a short list with empty strings.
        names.resize(std::min(names.size(), c.calls.size()));
        EXPECT_EQ(names, c.calls) << c.shop.front();
    }
}

TEST(DominoRefereeTest, ARestoredGameGoesOnWhereItStood) {
    DominoReferee r("DOMINODRAW", 21);
    r.startToFirstTurn();
    r.timers->advance(30000);
    const auto bytes = SaveGame::encodeSystem(pf::Value(r.system));
    const auto line = r.system->tablePieces;
    const auto current = r.system->currentPlayer->position;
    r.system->setGui({});

    auto restored = SaveGame::decodeSystem(bytes).recordAs<DominoSystem>();
    ASSERT_TRUE(restored);
    // The links to timers, facts, generator and table are set again before refresh(), which calls
    // the table at once. The old referee was detached first, and the record is cleared, so the
    // calls checked below come from the restored one.
    restored->setTimers(r.timers);
    restored->setFacts(r.system->facts());
    restored->setRandom(&r.random);
    restored->setGui(r.table);
    r.table->clear();
    restored->refresh();
    const auto names = r.table->names();
    ASSERT_GE(names.size(), 9u);
    // The table is rebuilt in a fixed order: the game marked as begun, the seats, the scoreboard,
    // the tiles, and then whose turn it is.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 9),
              (std::vector<std::string>{"setGameBegan", "enterPlayer", "enterPlayer", "enterPlayer",
                                        "enterPlayer", "setScoreboardStart", "refreshScoreboard",
                                        "refreshFullDrawDominoes", "setCurrentPlayer"}));
    EXPECT_EQ(restored->tablePieces, line);
    EXPECT_EQ(argsOf(r.table->last("setCurrentPlayer")).front(), current);
    // This compares pointers: the current player must be the very object in the list of seats, not
    // a second copy made by decoding.
    EXPECT_EQ(restored->currentPlayer, restored->playerAt(current));
    EXPECT_EQ(restored->players[0]->system, restored.get());
    EXPECT_TRUE(restored->players[1]->isBot());
    // The fixture now holds the restored referee, so its destructor will detach this one.
    r.system = restored;

    // A game saved once its hand was scored starts the next hand at once.
    restored->matchEnded = true;
    const auto scored = SaveGame::encodeSystem(pf::Value(restored));
    restored->setGui({});
    auto again = SaveGame::decodeSystem(scored).recordAs<DominoSystem>();
    again->setTimers(r.timers);
    again->setGui(r.table);
    r.table->clear();
    again->refresh();
    EXPECT_EQ(r.table->count("beginDistribution"), 1u);
    EXPECT_EQ(again->matchCount, 2);
    r.system = again;
}

// Each seat is saved with its referee, first of its fields, as a reference to the one referee of the
// save; a save written before the seats carried it reads back and plays on, its seats linked all the same.
TEST(DominoRefereeTest, ASeatIsSavedWithItsRefereeAndASaveWithoutItStillPlaysOn) {
    SaveGame::registerClasses();
    DominoSystem::registerSaveClasses();
    {
        DominoReferee r("DOMINODRAW", 21);
        r.startToFirstTurn();
        const auto& fields = DominoBot::type().fields();
        ASSERT_GE(fields.size(), 2u);
        EXPECT_EQ(fields[0].name, "system");
        EXPECT_EQ(fields[1].name, "position");
        for (const auto& seat : r.system->players) {
            const pf::Value saved = seat->recordType().findField("system")->get(*seat);
            EXPECT_EQ(saved.recordAs<DominoSystem>(), r.system) << seat->position;
        }
        r.system->setGui({});
    }
    std::ifstream in(sourcePath("tests/domino/offline/saves/draw-mid-hand.save"), std::ios::binary);
    const std::string earlier((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(earlier.empty());
    // A field name is written after its length: the seats' field, not the class names' "system".
    const std::string seatsReferee = std::string(1, '\x06') + "system";
    // The byte 6 is the length of the word system. The sample must lack this pair, or the test
    // would not cover the older shape at all.
    ASSERT_EQ(earlier.find(seatsReferee), std::string::npos) << "a save without the seats' referee";

    DominoReferee r("DOMINODRAW", 21);
    r.system->setGui({});
    auto restored = SaveGame::decodeSystem(earlier).recordAs<DominoSystem>();
    ASSERT_TRUE(restored);
    ASSERT_TRUE(restored->restorable());
    restored->setTimers(r.timers);
    restored->setFacts(r.system->facts());
    restored->setRandom(&r.random);
    restored->setGui(r.table);
    r.system = restored;
    r.table->clear();
    ASSERT_TRUE(restored->refresh());
    EXPECT_EQ(restored->tablePieces, (Tiles{"14", "46", "66"}));
    EXPECT_EQ(argsOf(r.table->last("setCurrentPlayer")), std::vector<std::string>{"SOUTH"});
    size_t tiles = restored->tablePieces.size() + restored->shop.size();
    for (const auto& seat : restored->players) {
        EXPECT_EQ(seat->system, restored.get()) << seat->position;
        tiles += seat->hand.size();
    }
    // The line, the boneyard and the four hands must add up to the 28 tiles of a double-six set.
    EXPECT_EQ(tiles, 28u);
    // It plays on: the user lays a tile that fits, and the bots move after him.
    const Tiles line = restored->tablePieces, hand = restored->playerAt("SOUTH")->hand;
    for (const auto& tile : hand)
        for (int side : {0, 1})
            if (restored->tablePieces == line && DominoUtils::canPieceConnectOnSide(tile, side, line)) {
                r.send("onPieceSelection", {tile, 1, false});
                r.send("onPlay", {side});
            }
    EXPECT_EQ(restored->tablePieces.size(), 4u);
    r.timers->advance(30000);
    EXPECT_GT(r.table->count("setCurrentPlayer"), 1u);
    // Saved again, it is written in the new shape and reads back the same.
    const std::string again = SaveGame::encodeSystem(pf::Value(restored));
    EXPECT_NE(again.find(seatsReferee), std::string::npos);
    auto back = SaveGame::decodeSystem(again).recordAs<DominoSystem>();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->restorable());
    EXPECT_EQ(back->tablePieces, restored->tablePieces);
    for (const auto& seat : back->players) EXPECT_EQ(seat->system, back.get()) << seat->position;
}

// The bots' numbers come from the table, each seat its own; while the app forces person-like bots there
// are 26 of them, and a number above the nine ordinary bots names its own bot.
TEST(DominoRefereeTest, EveryBotNumberTheTableDrawsNamesItsOwnBot) {
    const struct {
        const char* what;
        int names;
        std::vector<int> drawn;  // WEST, NORTH, EAST
        std::vector<int> seated;
    } cases[] = {
        {"person-like bots", 26, {20, 9, 25}, {20, 9, 25}},
        {"ordinary bots", 9, {4, 7, 0}, {4, 7, 0}},
        {"a number past the bots, or one twice", 9, {12, 3, 3}, {0, 4, 3}},
    };
    // In the last case there are nine bots, numbered 0 to 8. WEST's 12 is past them and becomes 0.
    // NORTH and EAST both drew 3: EAST keeps it and NORTH gets 4, so no two seats share a bot.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DominoReferee r("DOMINO");
        auto facts = r.system->facts();
        facts.botNameCount = [n = c.names] { return n; };
        r.system->setFacts(facts);
        r.table->botIndexes =
            pf::Map::make({{"WEST", c.drawn[0]}, {"NORTH", c.drawn[1]}, {"EAST", c.drawn[2]}});
        r.system->createPlayers(2);
        EXPECT_EQ(r.system->playerAt("WEST")->nick, "bot-robot" + std::to_string(c.seated[0]));
        EXPECT_EQ(r.system->playerAt("NORTH")->nick, "bot-robot" + std::to_string(c.seated[1]));
        EXPECT_EQ(r.system->playerAt("EAST")->nick, "bot-robot" + std::to_string(c.seated[2]));
    }
}

TEST(DominoRefereeTest, ChatIsEchoedAndQuitDetachesTheReferee) {
    DominoReferee r("DOMINO");
    r.startToFirstTurn();
    r.table->clear();
    r.send("onUserMessage", {std::string("/reactionlove"), false});
    EXPECT_EQ(r.table->texts("userMessage"),
              std::vector<std::string>{"userMessage(tester,/reactionlove,SOUTH)"});
    r.send("onReadyToPlay");
    r.send("onPropagableAction", {std::string("quit"), pf::Value::null()});
    r.table->clear();
    // A step still scheduled within this minute would run and could reach the table. After quit
    // nothing may arrive, and pendingSteps() confirms that nothing is left waiting.
    r.timers->advance(60000);
    EXPECT_TRUE(r.table->calls.empty());
    EXPECT_EQ(r.system->pendingSteps(), 0u);
}

TEST(DominoRefereeTest, StaffCommandsReadAsTheyAreWritten) {
    using K = DominoStaffCommand::Kind;
    struct Case {
        std::string text;
        K kind;
        uint32_t seed;
        int goal;
    };
    // The number may stand before or after the word seed. 4294967295 is the largest uint32_t; one
    // more does not fit, and the line is then no command instead of wrapping round to 0. Spaces
    // around a word are ignored. A refused line leaves seed and goal at 0.
    const Case cases[] = {
        {"seed 1234", K::Seed, 1234, 0},
        {"1234seed", K::Seed, 1234, 0},
        {"seed 4294967295", K::Seed, 4294967295u, 0},
        {"seed 4294967296", K::None, 0, 0},
        {"seed x1", K::None, 0, 0},
        {"kil_drume_vak_tu", K::BotSeat, 0, 0},
        {" zerofee ", K::OpenBuying, 0, 0},
        {"goal_mark_20", K::Goal, 0, 20},
        {"goal_mark_2", K::None, 0, 0},
        {"goal_mark_ab", K::None, 0, 0},
        {"hello", K::None, 0, 0},
    };
    for (const auto& c : cases) {
        const auto got = DominoStaffCommand::parse(c.text);
        EXPECT_EQ(got.kind, c.kind) << c.text;
        EXPECT_EQ(got.seed, c.seed) << c.text;
        EXPECT_EQ(got.goal, c.goal) << c.text;
    }
}

TEST(DominoRefereeTest, StaffCommandsWorkOnlyFromTheUsersTypedLineWhereAllowed) {
    struct Case {
        bool staff;
        bool typed;
        bool switched;
    };
    // A command needs both the staff permission and a line the user typed. With either missing,
    // the two flags stay off and the target stays at 50.
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        DominoReferee r("DOMINODRAW");
        auto facts = r.system->facts();
        facts.cheatAllowed = [staff = c.staff] { return staff; };
        r.system->setFacts(facts);
        r.send("onUserMessage", {std::string("zerofee"), c.typed});
        r.send("onUserMessage", {std::string("goal_mark_30"), c.typed});
        r.send("onUserMessage", {std::string("kil_drume_vak_tu"), c.typed});
        EXPECT_EQ(r.system->openBuying, c.switched);
        EXPECT_EQ(r.system->botPlaysUserSeat, c.switched);
        EXPECT_EQ(r.system->totalMatchPoints, c.switched ? 30 : 50);
    }
    // With a bot in the user's seat the next game starts without the level dialog and plays itself.
    DominoReferee r("DOMINO");
    // The flag has to be set before the start, which decides who sits at SOUTH and whether the
    // level dialog is shown.
    r.system->botPlaysUserSeat = true;
    r.startToFirstTurn();
    EXPECT_EQ(r.table->texts("setShowTutorial"), std::vector<std::string>{"setShowTutorial(false)"});
    EXPECT_TRUE(r.system->playerAt("SOUTH")->isBot());
    // Ten minutes on the manual clock are enough for at least one scored hand. The bot at SOUTH
    // must get there without a refused play, hence no error message.
    r.timers->advance(10 * 60 * 1000);
    EXPECT_GE(r.table->count("updateScore"), 1u);
    EXPECT_EQ(r.table->count("showErrorMessage"), 0u);
}

TEST(DominoRefereeTest, ADamagedSavedGameIsNotPlayedOn) {
    struct Case {
        const char* what;
        std::function<void(DominoSystem&)> damage;
    };
    // A DOMINO save can be played on when it holds 28 different tiles, its four seats in turn
    // order, a known variant and bot level, a line whose tiles join, and a target above 0. The
    // tile 79 keeps the count at 28 but has digits outside 0 to 6.
    const Case cases[] = {
        {"a tile twice",
         [](DominoSystem& s) { s.playerAt("SOUTH")->hand.push_back(s.playerAt("EAST")->hand.front()); }},
        {"a tile lost", [](DominoSystem& s) { s.playerAt("WEST")->hand.pop_back(); }},
        {"no tile", [](DominoSystem& s) { s.playerAt("WEST")->hand.back() = "79"; }},
        {"a seat missing", [](DominoSystem& s) { s.players.pop_back(); }},
        {"seats out of order", [](DominoSystem& s) { std::swap(s.players[1], s.players[3]); }},
        {"an unknown level",
         [](DominoSystem& s) { std::static_pointer_cast<DominoBot>(s.playerAt("EAST"))->botLevel = 7; }},
        {"a broken line",
         [](DominoSystem& s) {
             s.tablePieces = {"01", "23"};
         }},
        {"an unknown variant", [](DominoSystem& s) { s.gameType = "DOMINOX"; }},
        {"no target", [](DominoSystem& s) { s.totalMatchPoints = 0; }},
    };
    for (const auto& c : cases) {
        DominoReferee r("DOMINO", 5);
        r.startToFirstTurn();
        const auto bytes = SaveGame::encodeSystem(pf::Value(r.system));
        r.system->setGui({});
        auto restored = SaveGame::decodeSystem(bytes).recordAs<DominoSystem>();
        ASSERT_TRUE(restored);
        // The copy passes before the damage, so the refusal below is due to the damage.
        EXPECT_TRUE(restored->restorable()) << c.what;
        c.damage(*restored);
        restored->setTimers(r.timers);
        restored->setGui(r.table);
        r.table->clear();
        EXPECT_FALSE(restored->refresh()) << c.what;
        EXPECT_TRUE(r.table->calls.empty()) << c.what;
        r.system = restored;
    }
}

TEST(DominoRefereeTest, TheTutorialHandOfTwoSeatsAsTheTableHearsIt) {
    DominoReferee r("DOMINOMANO", 3, true, 1);
    r.startToFirstTurn();
    r.send("onPieceSelection", {std::string("66"), 1, false});
    r.send("onPlay", {L});
    r.timers->advance(DominoSystem::BOT_PLAY_DELAY * 1000);
    const auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& c : r.table->calls)
            if (c.method != "distribute" && c.method != "enterPlayer" && c.method != "setSeedText")
                out.push_back(c.text());
        return out;
    }();
    // SOUTH opens on side 0, which is L. NORTH answers on the right with 26, the one tile in its
    // hand with a 6. The line keeps the tile's own spelling, so [66,26] is open with 6 on the left
    // and 2 on the right. The two absent seats are null, and the 14 tiles of the boneyard stay as
    // they were.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "setShowTutorial(true)",
                         "refreshScoreboard(0,0)",
                         "beginConfirmation()",
                         "hideBotsButton()",
                         "getMapByPositionOfOfflineBotsIndex()",
                         "updateMatchCount(1)",
                         "setCanSave(false)",
                         "beginDistribution()",
                         "setCanSave(false)",
                         "setCurrentPlayer(SOUTH)",
                         "playPiece(66,0,[66],[45,02,33,06,13,04],[12,03,15,25,26,01,14],null,null,"
                         "[55,11,46,24,16,34,23,22,05,36,44,56,35,00],66)",
                         "setCurrentPlayer(NORTH)",
                         "playPiece(26,1,[66,26],[45,02,33,06,13,04],[12,03,15,25,01,14],null,null,"
                         "[55,11,46,24,16,34,23,22,05,36,44,56,35,00],66)",
                         "setCurrentPlayer(SOUTH)",
                     }));
    EXPECT_EQ(r.table->count("distribute"), 14u);
}

TEST(DominoRefereeTest, TheTutorialDealComesOnlyWhileTheTutorialIsDue) {
    DominoReferee r("DOMINODRAW", 8, true);
    r.startToFirstTurn();
    EXPECT_TRUE(r.system->isTutorial);
    EXPECT_EQ(r.system->playerAt("SOUTH")->hand, (Tiles{"66", "25", "36", "14", "06"}));
    // The table closes its guided tutorial; the next game deals at random.
    DominoSystem::tutorialEnded("dominodraw", r.system->facts());
    EXPECT_FALSE(r.system->needShowTutorial());
    r.system->matchEnded = true;
    // The running game still counts as the tutorial one, so its end records the coins even though
    // the other team reached the target. After that no payment is due.
    r.system->enemyTeamPoints = 50;
    r.send("onEndMatch");
    EXPECT_TRUE((*r.store)["tutorialDOMINODRAWcoins"].toBoolean());
    EXPECT_FALSE(DominoSystem::needPayTutorial("DOMINODRAW", r.system->facts()));
    r.send("onEndGame");
    EXPECT_FALSE(r.system->isTutorial);
    // The seed is fixed, so this random deal is the same at each run and the comparison cannot
    // fail by chance.
    EXPECT_NE(r.system->playerAt("SOUTH")->hand, (Tiles{"66", "25", "36", "14", "06"}));
}

TEST(DominoRefereeTest, AGameSavedAfterItsLastHandEndsWithItsResult) {
    DominoReferee r("DOMINOMANO", 4);
    r.startToFirstTurn();
    // The save holds a scored hand and a total of 51, over the target of 50. refresh() must
    // therefore finish the game, where below the target it would deal the next hand.
    r.system->matchEnded = true;
    r.system->myTeamPoints = 12;
    r.system->enemyTeamPoints = 51;
    const auto bytes = SaveGame::encodeSystem(pf::Value(r.system));
    r.system->setGui({});
    auto restored = SaveGame::decodeSystem(bytes).recordAs<DominoSystem>();
    ASSERT_TRUE(restored);
    restored->setTimers(r.timers);
    restored->setGui(r.table);
    r.table->clear();
    EXPECT_TRUE(restored->refresh());
    EXPECT_EQ(r.table->names({"endGame", "iWon", "iLost", "beginDistribution"}),
              (std::vector<std::string>{"endGame", "iLost"}));
    r.system = restored;
}
