/*
 * Drives the chess controller by method name, as the table does, and compares the calls it makes
 * back with expected texts. ChessTable ties together a controller, a recording table and a manual
 * clock, so the bot moves only when a test advances or runs the timers. A usual test goes through
 * start(), may replace the position with place(), sends taps, and then reads the calls recorded
 * since a mark. Taps use screen squares counted from the user's bottom left, while the board's
 * arrays have a numbering of their own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "chess/system/BoardSetup.h"
#include "chess/system/ChessSystem.h"
#include "platform/value/Map.h"
#include "savegame/SaveGame.h"
#include "support/ManualSystemTimers.h"
#include "support/BotDrawTable.h"
#include "support/RecordingTable.h"
#include "utils/Random.h"

namespace zt {
namespace {

using test::ManualSystemTimers;
using test::BotDrawTable;
using test::RecordingTable;

ChessFacts chessFacts(const std::string& alias = "ana", const std::string& env = "prod") {
    ChessFacts f;
    // Captured by value, because the facts outlive the strings passed in.
    f.userAlias = [alias] { return alias; };
    f.environment = [env] { return env; };
    return f;
}

// Records the level each search is asked for.
struct LevelRecordingRunner : ChessBotRunner {
    void think(const pf::List& request, Answer answer, Failure failure) override {
        // Slot 1 of the request carries the level; the search itself is left to the inline runner,
        // so the game goes on normally.
        levels.push_back(request.at(1).toInt());
        inner.think(request, std::move(answer), std::move(failure));
    }
    std::vector<int> levels;
    ChessInlineRunner inner;
};

// A training table with the controller behind it, the bot searching at once
// and by its node cap only.
struct ChessTable {
    explicit ChessTable(const std::string& alias = "ana", const std::string& env = "prod")
        : random(17),
          table(std::make_shared<BotDrawTable>()),
          timers(std::make_shared<ManualSystemTimers>()),
          system(std::make_shared<ChessSystem>(table, timers, random, chessFacts(alias, env))) {
        // Replaces the constructor's plain facts with ones that capture this, so the ChessTable
        // must stay where it is while its controller is in use.
        system->setFacts(facts(alias, env));
        system->setRunner(std::make_shared<ChessInlineRunner>());
        // A fixed seed and a cap of 4000 nodes make the bot's choices repeatable.
        system->setSearchSeed(5, 4000);
    }

    // The app's facts with the table's training set-up: the dialog waits for its answer, the level
    // is the one recorded last.
    ChessFacts facts(const std::string& alias = "ana", const std::string& env = "prod") {
        ChessFacts f = chessFacts(alias, env);
        // The answer is kept and not called, which leaves the set-up waiting until the test
        // chooses a level.
        f.chooseBotLevel = [this](std::function<void(int)> done) { levelDialog = std::move(done); };
        f.trainingLevel = [this] { return recordedLevel; };
        return f;
    }
    void chooseLevel(int level) {
        ASSERT_TRUE(levelDialog);
        // Recorded before the answer is given, so that a controller asking for the training level
        // from inside done() already reads the new one.
        recordedLevel = level;
        auto done = std::move(levelDialog);
        // Cleared before the call: if done() leads to a new question, the new callback stays and
        // is not wiped afterwards.
        levelDialog = nullptr;
        done(level);
    }
    pf::Value send(const std::string& method, pf::List args = {}) {
        return system->methodTable().invoke(*system, method, args);
    }
    // Follows the order of the real set-up: ask for the level, answer, then choose the colour.
    // With white false the bot is to move first and its move waits on the clock.
    void start(bool white, int level = 1) {
        send("onBeginConfirmation");
        chooseLevel(level);
        send("initGameWithColorPiecesChoosed", {pf::Value(white), pf::Value(true)});
    }
    bool tap(int from, int to) {
        send("selectPiece", {pf::Value(from)});
        // The flag stays false even when the target is occupied; the NotationTable cases with exd5
        // and Qxd8 show that the capture is made all the same.
        auto request = pf::List::make({pf::Value(std::to_string(to)), pf::Value(false)});
        return send("onPlay", {pf::Value(request)}).toBoolean();
    }
    // Waits for the bot: its move comes on the manual clock.
    void botMoves() {
        // Runs one timer at a time until the turn leaves NORTH, no timer is left or 20 have run,
        // so a bot that never moves ends in a failed check and not in a hang.
        for (int i = 0; i < 20 && system->currentPosition == "NORTH" && timers->runNext(); ++i) {
        }
    }
    // Places a position for the game in play (the user's layout kept).
    void place(const std::string& fen) {
        // Only the board changes here, not the controller's currentPosition and currentColor. The
        // side to move in the FEN must therefore agree with them, or the test must set them
        // itself.
        ASSERT_TRUE(BoardSetup::fromFen(*system->board, fen, !system->userIsWhite(), random));
        // The new position needs its own move list before a tap is checked against it.
        system->board->gen();
    }
    // Returns the calls made after a mark, where the mark is the earlier size of table->calls.
    std::vector<std::string> since(size_t from) const {
        std::vector<std::string> out;
        for (size_t i = from; i < table->calls.size(); ++i) out.push_back(table->calls[i].text());
        return out;
    }

    // Empty while no level question is open, so it also tells whether the set-up has asked.
    std::function<void(int)> levelDialog;
    int recordedLevel = 1;
    // random, table and timers must stay declared above system: members are built in this order,
    // and the controller's construction uses all three.
    Random random;
    std::shared_ptr<BotDrawTable> table;
    std::shared_ptr<ManualSystemTimers> timers;
    std::shared_ptr<ChessSystem> system;
};

TEST(ChessSystem, SetUpSeatsBothPlayersAndGivesWhiteTheFirstTurn) {
    ChessTable t;
    t.send("onBeginConfirmation");
    // The set-up asks for the level itself; the table hears nothing until play is pressed.
    EXPECT_TRUE(t.since(0).empty());
    EXPECT_FALSE(t.system->methodTable().has("onFillWithBots"));
    t.chooseLevel(3);
    EXPECT_EQ(t.since(0), (std::vector<std::string>{"hideBotsButton()", "beginConfirmation()"}));
    t.send("initGameWithColorPiecesChoosed", {pf::Value(true), pf::Value(true)});
    // The first two calls were checked above, so the comparison starts at the third.
    const auto calls = t.since(2);
    // An ASSERT, since the lines below index into the list.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0], "enterPlayer(SOUTH,ana,)");
    EXPECT_EQ(calls[1], "getMapByPositionOfOfflineBotsIndex()");
    // The bot drawn for "NORTH" takes the seat, by its nick and picture.
    EXPECT_EQ(calls[2], "enterPlayer(NORTH,bot-8,avBot11)");
    EXPECT_EQ(calls[3], "setCurrentPlayer2(SOUTH,1800000)");
    EXPECT_EQ(calls[4], "setColor(true)");
    EXPECT_EQ(t.system->nickPerColor["WHITE"], "ana");
    EXPECT_EQ(t.system->nickPerColor["BLACK"], "bot-8");
    EXPECT_EQ(t.system->botsToUse["NORTH"], 8);
}

TEST(ChessSystem, ALevelChosenForAnOlderSetUpStartsNothing) {
    ChessTable t;
    t.send("onBeginConfirmation");
    // A copy is needed, because the second set-up overwrites levelDialog with its own callback.
    auto stale = t.levelDialog;
    t.send("onBeginConfirmation");
    stale(2);
    EXPECT_EQ(t.table->count("beginConfirmation"), 0u);
    t.chooseLevel(2);
    EXPECT_EQ(t.table->count("beginConfirmation"), 1u);
}

TEST(ChessSystem, AMoveByTapsAndTheBotsAnswer) {
    ChessTable t;
    t.start(true);
    size_t mark = t.table->calls.size();
    t.send("selectPiece", {pf::Value(12)});  // e2, counted from the user's bottom left
    EXPECT_EQ(t.since(mark), (std::vector<std::string>{"selectPiece(12,true)", "showValidMoves([20,28])"}));
    mark = t.table->calls.size();
    auto request = pf::List::make({pf::Value("28"), pf::Value(false)});
    EXPECT_TRUE(t.send("onPlay", {pf::Value(request)}).toBoolean());
    EXPECT_EQ(t.since(mark),
              (std::vector<std::string>{"movePiece(12,28,false)", "onMoveNotation(e4)",
                                        "selectPiece(28,false)", "setCurrentPlayer2(NORTH,1800000)"}));
    // Out of turn nothing moves.
    mark = t.table->calls.size();
    t.send("selectPiece", {pf::Value(11)});
    // The refusal is the only call: no selection and no hints are sent for a tap out of turn.
    EXPECT_EQ(t.since(mark), (std::vector<std::string>{"errorMessage(notyourturn)"}));
    // The user's move is made but the delay has not passed yet, so the search has not begun.
    EXPECT_TRUE(t.system->botThinking() == false);
    t.timers->advance(ChessSystem::BOT_MOVE_DELAY_MS);
    t.botMoves();
    EXPECT_EQ(t.system->currentPosition, "SOUTH");
    ASSERT_EQ(t.system->notations.size(), 2u);
    // rfind with position 0 is a test for the beginning of the text; the time left after the comma
    // is not compared.
    EXPECT_EQ(t.table->last("setCurrentPlayer2").text().rfind("setCurrentPlayer2(SOUTH,", 0), 0u);
    EXPECT_EQ(t.table->count("movePiece"), 2u);
}

TEST(ChessSystem, RefusedTapsChangeNothing) {
    ChessTable t;
    t.start(true);
    const std::string before = BoardSetup::toFen(*t.system->board);
    // From 12 to 36 is 24 squares, three ranks of 8. The hints are shown again after the refusal,
    // so the selection is still in place.
    EXPECT_FALSE(t.tap(12, 36));  // three squares up
    EXPECT_EQ(t.table->last("onInvalidMove").text(), "onInvalidMove(true)");
    EXPECT_EQ(t.table->last("showValidMoves").text(), "showValidMoves([20,28])");
    // A square off the board, an argument of the wrong type and a request that is too short are
    // ignored without an exception; only an unknown method name throws.
    t.send("selectPiece", {pf::Value(99)});
    t.send("onPlay", {pf::Value("28")});  // not a list
    t.send("onPlay", {pf::Value(pf::List::make({pf::Value("x")}))});
    t.send("piecePromoved2", {pf::Value("QUEEN"), pf::Value(60)});  // nothing asked
    EXPECT_THROW(t.send("noSuchCall"), pf::MethodNotFound);         // the caller logs it
    EXPECT_EQ(BoardSetup::toFen(*t.system->board), before);
    EXPECT_EQ(t.system->currentPosition, "SOUTH");
    // A touch with nothing selected selects.
    ChessTable u;
    u.start(true);
    auto request = pf::List::make({pf::Value("12"), pf::Value(false)});
    // Returns false because no move was made; the touch counted as a selection.
    EXPECT_FALSE(u.send("onPlay", {pf::Value(request)}).toBoolean());
    EXPECT_EQ(u.table->last("selectPiece").text(), "selectPiece(12,true)");
}

TEST(ChessSystem, PromotionAsksForThePieceThenMakesIt) {
    ChessTable t;
    t.start(true);
    t.place("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    t.send("selectPiece", {pf::Value(48)});  // a7
    auto request = pf::List::make({pf::Value("56"), pf::Value(false)});
    // False here means that the move is not made yet, not that it was refused.
    EXPECT_FALSE(t.send("onPlay", {pf::Value(request)}).toBoolean());
    EXPECT_EQ(t.table->last("piecePromotion").text(), "piecePromotion(WHITE,56)");
    // The pawn has not moved while the question is open. Board square 8 is a7, screen square 48,
    // and board square 0 is a8, screen square 56.
    EXPECT_EQ(t.system->board->getPieceAt(8), "P");
    const size_t mark = t.table->calls.size();
    t.send("piecePromoved2", {pf::Value("KNIGHT"), pf::Value(56)});
    const auto calls = t.since(mark);
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "movePiece(48,56,false)");
    // The table's letter for the knight is C, while the notation below uses N.
    EXPECT_EQ(calls[1], "promovePiece(56,C)");
    // The notation names the new piece on its square and not the pawn, so it reads like a knight's
    // move.
    EXPECT_EQ(calls[2], "onMoveNotation(Na8)");
    EXPECT_EQ(t.system->board->getPieceAt(0), "N");
}

TEST(ChessSystem, AnUnknownPromotionPieceMakesTheQueen) {
    ChessTable t;
    t.start(true);
    t.place("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    t.send("selectPiece", {pf::Value(48)});
    t.send("onPlay", {pf::Value(pf::List::make({pf::Value("56"), pf::Value(false)}))});
    // A name that is not known falls back to the queen, so the pending promotion is still
    // completed.
    t.send("piecePromoved2", {pf::Value("DRAGON"), pf::Value(56)});
    EXPECT_EQ(t.system->board->getPieceAt(0), "Q");
}

TEST(ChessSystem, HintsAskedBeforeAnyGameShowTheStartingMoves) {
    ChessTable t;
    ASSERT_FALSE(t.system->board);
    // The question uses board squares and the answer screen squares: 52 is e2, and the hints 20
    // and 28 are e3 and e4.
    t.send("showValidMoves", {pf::Value(52)});  // e2 of the starting position
    EXPECT_EQ(t.table->last("showValidMoves").text(), "showValidMoves([20,28])");
}

TEST(ChessSystem, APromotionNamesThePawnsFileWhenAnotherQueenReachesTheSquare) {
    ChessTable t;
    t.start(true);
    t.place("4k3/2P5/Q7/8/8/8/8/4K3 w - - 0 1");
    t.send("selectPiece", {pf::Value(50)});  // c7
    t.send("onPlay", {pf::Value(pf::List::make({pf::Value("58"), pf::Value(false)}))});
    t.send("piecePromoved2", {pf::Value("QUEEN"), pf::Value(58)});
    // The queen on a6 also reaches c8 over b7, so a plain Qc8 would be ambiguous; the first c is
    // the file of the pawn.
    EXPECT_EQ(t.system->notations.back(), "Qcc8");
}

TEST(ChessSystem, ARestoredGameListsTheTakenPiecesInTheOrderOfAFullSet) {
    ChessTable t;
    t.start(true);
    t.place("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    ASSERT_TRUE(t.system->refresh());
    std::string taken;
    // "refreshCaptured(" has 16 characters, so index 16 is the letter of the piece.
    for (const std::string& call : t.table->texts("refreshCaptured")) taken += call.substr(16, 1);
    // White keeps king and one rook, so 14 of his pieces are listed; black keeps only the king,
    // which leaves 15. The rook still on the board accounts for the first one of the set, and
    // white's pieces after the pawns therefore begin with N.
    EXPECT_EQ(taken, "PPPPPPPPNBQBNRpppppppprnbqbnr");
}

TEST(ChessSystem, NotationTable) {
    struct Case {
        const char* fen;
        bool white;    // the user's colour
        int from, to;  // screen squares
        const char* notation;
    };
    // Every case is one move from a bare position. The squares depend on the user's colour: with
    // black at the bottom h8 is 0, so e8 is 3, g8 is 1 and c8 is 5.
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/1N3NK1 w - - 0 1", true, 1, 11, "Nbd2"},  // two knights reach d2
        {"4k3/8/8/4N3/8/8/8/4K1N1 w - - 0 1", true, 6, 21, "Ngf3"},
        {"4k3/8/8/8/8/1N6/8/1N4K1 w - - 0 1", true, 1, 11, "N1d2"},  // same file: the rank
        {"4k3/8/8/8/8/8/8/1N4K1 w - - 0 1", true, 1, 11, "Nd2"},
        {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", true, 28, 35, "exd5"},  // a pawn capture names its file
        {"r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", false, 3, 1, "o-o"},     // black castles short
        {"r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", false, 3, 5, "o-o-o"},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", true, 4, 6, "o-o"},
        {"3rk3/8/8/8/8/8/8/3QK3 w - - 0 1", true, 3, 59, "Qxd8"},
    };
    for (const Case& c : cases) {
        ChessTable t;
        t.start(c.white);
        // After start(false) the turn is the bot's. It is handed to the user by hand, since
        // place() leaves the controller's turn alone, and the bot's waiting move never runs
        // because the clock stands still.
        if (!c.white) t.system->currentPosition = "SOUTH", t.system->currentColor = "BLACK";
        t.place(c.fen);
        ASSERT_TRUE(t.tap(c.from, c.to)) << c.fen;
        EXPECT_EQ(t.system->notations.back(), c.notation) << c.fen;
    }
}

TEST(ChessSystem, CastlingMovesTheRookAndEnPassantTakesThePawn) {
    ChessTable t;
    t.start(false);
    t.system->currentPosition = "SOUTH";
    t.system->currentColor = "BLACK";
    t.place("r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1");
    size_t mark = t.table->calls.size();
    ASSERT_TRUE(t.tap(3, 1));  // e8 to g8 in black's view
    auto calls = t.since(mark);
    // Calls 0 and 1 are the selection and its hints. The king's move must come before the rook's.
    EXPECT_EQ(calls[2], "movePiece(3,1,false)");
    EXPECT_EQ(calls[3], "movePiece(0,2,false)");  // the rook from h8 to f8

    ChessTable e;
    e.start(true);
    e.place("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    mark = e.table->calls.size();
    ASSERT_TRUE(e.tap(36, 43));  // e5 takes d6
    calls = e.since(mark);
    EXPECT_EQ(calls[2], "movePiece(36,43,false)");
    // The captured pawn stands on d5, which is 43 - 8 = 35, not on the target square d6.
    EXPECT_EQ(calls[5], "capturePiece(35)");
    EXPECT_EQ(e.system->notations.back(), "exd6");
}

TEST(ChessSystem, MateByTheUserIsHisWinEvenWithBotInHisName) {
    // The alias contains "bot", so telling the winner by a search in the nick would take the user
    // for the bot.
    ChessTable t("robotnik");
    t.start(true);
    t.place("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    ASSERT_TRUE(t.tap(0, 56));  // a1 to a8, mate
    EXPECT_EQ(t.table->count("iWon"), 1u);
    EXPECT_EQ(t.table->count("iLost"), 0u);
    // Mate is announced at once through iWon, but the end record comes only after the panel's
    // delay.
    t.timers->advance(ChessSystem::END_PANEL_DELAY_MS);
    const auto record = t.table->last("endMatch").args.at(0).map();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->get("END_TYPE").toText(), "MATE");
    EXPECT_EQ(record->get("WINNER").toText(), "robotnik");
    // A mate record carries no CAUSE key at all, unlike the records of a draw or a resignation.
    EXPECT_FALSE(record->contains("CAUSE"));
    t.send("onNeedEndGame");
    EXPECT_EQ(t.table->last("endGame").args.at(0).map()->get("WINNER").toText(), "robotnik");
    EXPECT_EQ(t.system->gamePlayed, 1);
}

TEST(ChessSystem, AUserWithTheBotsNickStillLosesAsHimself) {
    ChessTable t;
    // The facts must be replaced before start(), which seats the user under his alias. Both seats
    // then have the same nick, and only the seat can tell who won.
    t.system->setFacts(t.facts("bot-8"));
    t.start(false, 2);  // the bot has white, sees a mate from its medium level and moves 5 s later
    // The bot's first move is still waiting on the clock, so it is searched on this position and
    // finds the mate with the rook.
    t.place("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    t.timers->advance(ChessSystem::FIRST_BOT_MOVE_DELAY_MS);
    t.botMoves();
    ASSERT_EQ(t.system->notations.back(), "Ra8");
    EXPECT_EQ(t.table->count("iWon"), 0u);
    EXPECT_EQ(t.table->last("iLost").text(), "iLost(true)");
}

TEST(ChessSystem, StalemateIsADrawNotALoss) {
    ChessTable t;
    t.start(true);
    t.place("7k/8/5K2/6Q1/8/8/8/8 w - - 0 1");
    ASSERT_TRUE(t.tap(38, 46));  // the queen to g6 leaves the king no move
    // A draw is reported through iLost as well; its argument is true for a real loss and false for
    // a draw.
    EXPECT_EQ(t.table->last("iLost").text(), "iLost(false)");
    t.timers->advance(ChessSystem::END_PANEL_DELAY_MS);
    const auto record = t.table->last("endMatch").args.at(0).map();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->get("END_TYPE").toText(), "DRAW");
    EXPECT_EQ(record->get("CAUSE").toText(), "staleMate");
    // The key is read as an empty text, so neither player is named as the winner.
    EXPECT_EQ(record->get("WINNER").toText(), "");
}

TEST(ChessSystem, ResignationAndDrawOffers) {
    ChessTable t;
    t.start(true);
    t.send("fallenKing");
    EXPECT_EQ(t.table->last("iLost").text(), "iLost(true)");
    // No timer is advanced here: a resignation sends its end record at once, while mate and
    // stalemate wait for the panel's delay.
    auto record = t.table->last("endMatch").args.at(0).map();
    EXPECT_EQ(record->get("END_TYPE").toText(), "ABANDON");
    EXPECT_EQ(record->get("CAUSE").toText(), "abandon");
    EXPECT_EQ(record->get("LOOSER").toText(), "ana");
    // The manual clock has not moved, so white still has his full time.
    EXPECT_EQ(record->get("WHITE_TIME").toNumber(), ChessSystem::PLAYER_MAX_TIME);
    t.send("onNeedEndGame");
    EXPECT_EQ(t.table->last("endGame").args.at(0).map()->get("END_TYPE").toText(), "ABANDON");

    ChessTable prod;
    prod.start(true);
    prod.send("offerDraw");
    // The environment decides the answer: "prod" rejects the offer and the game goes on, while
    // "dev" accepts it and ends the game as a draw.
    EXPECT_EQ(prod.table->last("errorMessage").text(), "errorMessage(drawRejected)");
    EXPECT_EQ(prod.table->count("endMatch"), 0u);

    ChessTable dev("ana", "dev");
    dev.start(true);
    dev.send("offerDraw");
    EXPECT_EQ(dev.table->last("iLost").text(), "iLost(false)");
    EXPECT_EQ(dev.table->last("endMatch").args.at(0).map()->get("END_TYPE").toText(), "DRAW");
    dev.send("onNeedEndGame");
    record = dev.table->last("endGame").args.at(0).map();
    EXPECT_EQ(record->get("END_TYPE").toText(), "DRAW");
    // An agreed draw has an empty cause, in contrast to "staleMate" for a stalemate.
    EXPECT_EQ(record->get("CAUSE").toText(), "");
}

TEST(ChessSystem, QuitDropsTheBotsMove) {
    ChessTable t;
    t.start(false);  // the bot has white and moves 5 s later
    t.send("onPropagableAction", {pf::Value("quit"), pf::Value::null()});
    // A minute is far beyond the bot's delay of 5 seconds, so a move still waiting would have been
    // made by now.
    t.timers->advance(60000);
    EXPECT_EQ(t.table->count("movePiece"), 0u);
    EXPECT_FALSE(t.system->getBoard());
}

// A whole game through the calls: the user taps his first legal move each turn.
void playToTheEnd(ChessTable& t) {
    // The limit of 400 turns makes a game that never ends fail in the caller's check and not run
    // forever.
    for (int turn = 0; turn < 400 && t.table->count("endMatch") == 0; ++turn) {
        if (t.system->currentPosition == "NORTH") {
            // Leaves only this helper when no timer is waiting, so the caller must check the
            // outcome itself.
            ASSERT_TRUE(t.timers->runNext());
            continue;
        }
        Board& b = *t.system->board;
        // The list is built on the game's own board, so ply goes back to 0 and each trial move is
        // taken back before the tap is sent.
        b.ply = 0;
        b.gen();
        bool moved = false;
        for (int i = b.first_move[0]; i < b.first_move[1] && !moved; ++i) {
            const Move m = b.gen_dat[i].m;
            if (!b.makemove(m)) continue;
            b.takeback();
            t.tap(t.system->convertPosition(m.from()), t.system->convertPosition(m.to()));
            if (t.table->last("piecePromotion").method == "piecePromotion")
                t.send("piecePromoved2", {pf::Value("QUEEN"), pf::Value(t.system->convertPosition(m.to()))});
            moved = true;
        }
        // After the result neither seat moves any more; advancing the clock brings endMatch, which
        // ends the loop.
        if (t.table->count("iWon") + t.table->count("iLost") > 0)
            t.timers->advance(ChessSystem::END_PANEL_DELAY_MS);
    }
}

TEST(ChessSystem, AWholeGameAgainstTheBotEndsWithTheRecords) {
    for (bool white : {true, false}) {
        ChessTable t;
        t.start(white, 3);
        playToTheEnd(t);
        // Checked here because a failed ASSERT inside playToTheEnd() does not stop this test.
        ASSERT_EQ(t.table->count("endMatch"), 1u) << white;
        t.send("onNeedEndGame");
        const auto record = t.table->last("endGame").args.at(0).map();
        ASSERT_TRUE(record);
        EXPECT_NE(record->get("END_TYPE").toText(), "ABANDON");
        // The bot at its hard level mates a user who plays his first legal move.
        EXPECT_EQ(record->get("END_TYPE").toText(), "MATE");
        EXPECT_EQ(record->get("WINNER").toText(), t.system->nickPerPosition["NORTH"]);
        EXPECT_EQ(t.table->last("iLost").text(), "iLost(true)");
        // One notation for each ply made, with hply as the board's count of them.
        EXPECT_EQ(t.system->notations.size(), size_t(t.system->board->hply));
        t.send("onEndGame");
        // chooseLevel() emptied levelDialog at the start, so a callback in it now can come only
        // from a new question.
        EXPECT_TRUE(t.levelDialog) << "the next game asks for its level again";
    }
}

TEST(ChessSystem, ASavedGameComesBackWithItsLayoutBotsAndNotation) {
    ChessTable t;
    t.start(false, 3);  // the user has black
    t.timers->advance(ChessSystem::FIRST_BOT_MOVE_DELAY_MS);
    t.botMoves();
    ASSERT_EQ(t.system->currentPosition, "SOUTH");
    // The user's king's pawn, e7 to e5: in black's view e7 is square 11.
    ASSERT_TRUE(t.tap(11, 27));
    // The classes must be registered before the controller is encoded and decoded.
    ChessSystem::registerSaveClasses();
    const std::string saved =
        SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(t.system)));

    ChessTable back;
    auto restored = SaveGame::decodeSystem(saved).recordAs<ChessSystem>();
    ASSERT_TRUE(restored);
    // The table, timers, random source, facts and runner are handed to the restored controller
    // before refresh(), which redraws through the table and schedules the bot.
    restored->setGui(back.table);
    restored->setTimers(back.timers);
    restored->setRandom(back.random);
    // The bot thinks at the level the app records now, not at the one the game was saved with.
    back.recordedLevel = 2;
    restored->setFacts(back.facts());
    auto runner = std::make_shared<LevelRecordingRunner>();
    restored->setRunner(runner);
    restored->setSearchSeed(5, 4000);
    ASSERT_TRUE(restored->refresh());
    EXPECT_EQ(restored->botsToUse, t.system->botsToUse);
    EXPECT_EQ(back.table->last("enterPlayer").text(), "enterPlayer(NORTH,bot-8,avBot11)");
    // The bot drawn before the save is kept, so the table is not asked to draw one again.
    EXPECT_EQ(back.table->count("getMapByPositionOfOfflineBotsIndex"), 0u);
    EXPECT_TRUE(restored->getBoard()->mirrored());
    EXPECT_EQ(back.table->count("cleanPieces"), 1u);
    // Only two moves were made, the bot's first and e7 to e5, and neither can capture, so all 32
    // pieces are redrawn.
    EXPECT_EQ(back.table->count("refreshBoard"), 32u);
    EXPECT_EQ(back.table->count("refreshCaptured"), 0u);
    // The whole move list is sent again, so the new table shows the same notation as the old one.
    EXPECT_EQ(back.table->texts("onMoveNotation"), t.table->texts("onMoveNotation"));
    EXPECT_EQ(back.table->last("setColor").text(), "setColor(false)");
    EXPECT_EQ(restored->currentPosition, "NORTH");
    back.timers->advance(ChessSystem::RESTORED_BOT_MOVE_DELAY_MS);
    // botMoves() reads the turn from system, so the restored controller must take the place of the
    // one that this table built.
    back.system = restored;
    back.botMoves();
    EXPECT_EQ(restored->currentPosition, "SOUTH");
    // The bot's first move, the user's e5 and the bot's answer after the load.
    EXPECT_EQ(restored->notations.size(), 3u);
    // One search in all, at level 2 and not at the saved level 3.
    EXPECT_EQ(runner->levels, std::vector<int>{2});
    // Castling for black after the load reads the right squares.
    EXPECT_EQ(restored->getBoard()->names().E8, 3);
}

TEST(ChessSystem, ADamagedSaveIsNotPlayedOn) {
    ChessTable t;
    t.start(true);
    // Board square 60 is e1. Both arrays must be cleared, as piece and colour are stored apart.
    t.system->board->piece[60] = Board::EMPTY;  // the white king gone
    t.system->board->color[60] = Board::EMPTY;
    EXPECT_FALSE(t.system->refresh());
    // A controller built with no arguments has no game, and refresh() answers false for it too.
    ChessSystem empty;
    EXPECT_FALSE(empty.refresh());
}

}  // namespace
}  // namespace zt
