#include <gtest/gtest.h>

#include "chess/system/Board.h"
#include "chess/system/BoardSetup.h"
#include "chess/system/MiniMaxBot.h"
#include "utils/Random.h"

namespace zt {
namespace {

struct BotBoard {
    explicit BotBoard(const std::string& fen, int level = Eval::HARD, MiniMaxBot::Clock clock = {})
        : random(21), bot(board, level, random, std::move(clock)) {
        EXPECT_TRUE(BoardSetup::fromFen(board, fen, false, random)) << fen;
        board.gen();
    }
    Random random;
    Board board;
    MiniMaxBot bot;
};

TEST(ChessBot, FindsMateInOneFromTheSecondIteration) {
    // Rook to the eighth row mates the king behind its pawns.
    for (int level : {Eval::MEDIUM, Eval::HARD}) {
        BotBoard t("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", level);
        const Move m = t.bot.think();
        EXPECT_EQ(t.board.move_str(m), "a1a8") << level;
        EXPECT_EQ(t.bot.completed_depth, 2) << level;  // a mate ends the deepening
        EXPECT_EQ(t.board.ply, 0);
        EXPECT_EQ(t.board.hply, 0);
    }
}

TEST(ChessBot, TakesTheFreeQueenOnEveryLevel) {
    for (int level : {Eval::EASY, Eval::MEDIUM, Eval::HARD}) {
        BotBoard t("4k3/8/8/3q4/8/8/3R4/4K3 w - - 0 1", level);
        EXPECT_EQ(t.board.move_str(t.bot.think()), "d2d5") << level;
        EXPECT_EQ(t.bot.completed_depth, level);
    }
}

TEST(ChessBot, NoMoveWithoutALegalMove) {
    BotBoard t("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
    EXPECT_FALSE(t.bot.think().isSet());
    BotBoard mated("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1");
    EXPECT_FALSE(mated.bot.think().isSet());
}

TEST(ChessBot, StillMovesWhenEveryMoveLoses) {
    // Black's only move runs into a mate in one.
    BotBoard t("7k/8/6K1/8/8/8/8/R7 b - - 0 1");
    const Move m = t.bot.think();
    ASSERT_TRUE(m.isSet());
    EXPECT_TRUE(t.board.makemove(m));
}

TEST(ChessBot, BookMovesOnlyFromTheMediumLevelWithoutStartingTheClock) {
    for (int level : {Eval::EASY, Eval::MEDIUM, Eval::HARD}) {
        int clockReads = 0;
        Random random(3);
        Board board;
        board.initBoard(true, random);
        board.gen();
        MiniMaxBot bot(board, level, random, [&clockReads] { return int64_t(++clockReads); });
        bot.book().open_book("a2a3 a7a6\n");
        const std::string move = board.move_str(bot.think());
        if (level == Eval::EASY) {
            EXPECT_NE(move, "a2a3");
            EXPECT_GT(clockReads, 0);
        } else {
            EXPECT_EQ(move, "a2a3");
            EXPECT_EQ(clockReads, 0);
        }
    }
}

TEST(ChessBot, ABudgetSpentInTheFirstIterationGivesItsMoveWithoutGoingDeeper) {
    int reads = 0;
    // The clock reads the start, then far past the budget at the first check.
    BotBoard t("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", Eval::HARD,
               [&reads] { return reads++ == 0 ? int64_t(0) : int64_t(1000000); });
    const Move m = t.bot.think();
    ASSERT_GT(t.bot.nodes, 1024);  // the first check came inside the first iteration
    EXPECT_TRUE(t.bot.stop_search);
    EXPECT_EQ(t.bot.completed_depth, 0);
    ASSERT_TRUE(m.isSet());
    EXPECT_EQ(t.board.ply, 0);
    t.board.gen();
    EXPECT_TRUE(t.board.makemove(m));
}

TEST(ChessBot, TheBudgetStopsTheSearchAndTheBoardIsBackAtTheRoot) {
    int64_t now = 0;
    // Every reading of the clock moves it on 100 ms: the budget runs out inside the search.
    BotBoard t("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", Eval::HARD,
               [&now] { return now += 100; });
    const std::string before = BoardSetup::toFen(t.board);
    const Move m = t.bot.think();
    EXPECT_TRUE(t.bot.stop_search);
    EXPECT_GE(t.bot.completed_depth, 1);
    EXPECT_LT(t.bot.completed_depth, 3);
    ASSERT_TRUE(m.isSet());
    EXPECT_EQ(BoardSetup::toFen(t.board), before);
    EXPECT_EQ(t.board.ply, 0);
    t.board.ply = 0;
    t.board.gen();
    EXPECT_TRUE(t.board.makemove(m));
}

// The depth-2 score of every root move, searched in full.
std::vector<std::pair<Move, int>> rootScores(const std::string& fen) {
    BotBoard t(fen, Eval::MEDIUM);
    std::vector<std::pair<Move, int>> out;
    std::vector<Move> moves;
    for (int i = 0; i < t.board.first_move[1]; ++i) moves.push_back(t.board.gen_dat[i].m);
    for (const Move& m : moves) {
        if (!t.board.makemove(m)) continue;
        t.bot.follow_pv = false;
        out.emplace_back(m, -t.bot.search(-MiniMaxBot::MATE, MiniMaxBot::MATE, 1));
        t.board.takeback();
    }
    return out;
}

TEST(ChessBot, AnInterruptedSearchGivesTheBestMoveFoundSoFar) {
    // Black is a rook down and its queen is attacked: every move scores below
    // zero, so a move scored 0 only because the search was cut short would
    // look best. Wherever the node budget cuts the search, the move given keeps
    // the queen.
    const char* fen = "4k2r/ppp2ppp/2n5/3q4/2P5/8/PP3PPP/R2QKB1R b KQk - 0 1";
    const auto scores = rootScores(fen);
    int best = -MiniMaxBot::MATE;
    for (const auto& s : scores) best = std::max(best, s.second);
    BotBoard full(fen, Eval::HARD);
    full.bot.think();
    const int64_t total = full.bot.nodes;
    int interrupted = 0;
    for (int64_t cap = 1024; cap < total; cap += std::max<int64_t>(1, total / 60)) {
        BotBoard t(fen, Eval::HARD);
        t.bot.max_nodes = cap;
        const Move m = t.bot.think();
        ASSERT_TRUE(m.isSet()) << cap;
        if (t.bot.stop_search) ++interrupted;
        int score = -MiniMaxBot::MATE;
        for (const auto& s : scores)
            if (s.first == m) score = s.second;
        EXPECT_GE(score, best - 150) << "cap " << cap << " " << t.board.move_str(m);
    }
    EXPECT_GT(interrupted, 5);
}

TEST(ChessBot, SearchIsTheSameForTheSameSeedAndLevel) {
    const char* fen = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";
    BotBoard a(fen), b(fen);
    EXPECT_EQ(a.bot.think(), b.bot.think());
    EXPECT_EQ(a.bot.nodes, b.bot.nodes);
    BotBoard easy(fen, Eval::EASY);
    easy.bot.think();
    EXPECT_EQ(easy.bot.completed_depth, 1);
    EXPECT_EQ(easy.bot.level(), Eval::EASY);
    EXPECT_EQ(easy.bot.evaluator().level(), Eval::EASY);
}

TEST(ChessBot, RepetitionInsideTheTreeIsADraw) {
    // Black, a queen down, can repeat the position: the search counts a repeat as 0.
    Random random(2);
    Board board;
    ASSERT_TRUE(BoardSetup::fromFen(board, "6k1/8/8/8/8/8/1Q6/5K2 w - - 0 1", false, random));
    MiniMaxBot bot(board, Eval::HARD, random, {});
    for (const char* text : {"f1e1", "g8f7", "e1f1", "f7g8"}) {
        board.ply = 0;
        board.gen();
        ASSERT_TRUE(board.makemove(board.parse_move(text)));
    }
    board.ply = 0;
    EXPECT_EQ(board.reps(), 1);
    EXPECT_EQ(bot.reps(), 1);
}

}  // namespace
}  // namespace zt

#include "chess/system/ChessBotCodec.h"
#include "chess/system/ChessWorkerRunner.h"

namespace zt {
namespace {

TEST(ChessBotRunners, AnswerAMoveOrAFailureButNeverNothing) {
    Random random(6);
    Board board;
    board.initBoard(false, random);
    board.gen();
    ASSERT_TRUE(board.makemove(board.parse_move("e2e4")));
    const pf::List request = ChessBotCodec::request(board, Eval::HARD, 9, "e2e4 e7e5\n", 1500, 3000);
    ChessInlineRunner inlineRunner;
    ChessWorkerRunner workerRunner;  // with no worker running, the bridge answers at once
    for (ChessBotRunner* runner : std::initializer_list<ChessBotRunner*>{&inlineRunner, &workerRunner}) {
        std::string move = "none", error;
        runner->think(
            request, [&](const std::string& m) { move = m; }, [&](const std::string& e) { error = e; });
        EXPECT_EQ(move, "e7e5");  // the book, in true square names with the user on black
        EXPECT_TRUE(error.empty());
        // A request that does not replay fails, and says so.
        pf::List broken = request;
        broken[2] = pf::Value(pf::List::make({pf::Value("e2e5")}));
        move = "none";
        runner->think(
            broken, [&](const std::string& m) { move = m; }, [&](const std::string& e) { error = e; });
        EXPECT_EQ(move, "none");
        EXPECT_NE(error.find("e2e5"), std::string::npos);
    }
    // The same request gives the same move: a seed replays the search.
    board.ply = 0;
    board.gen();
    ASSERT_TRUE(board.makemove(board.parse_move("a7a6")));
    const pf::List deep = ChessBotCodec::request(board, Eval::MEDIUM, 9, "", 1500, 3000);
    EXPECT_EQ(ChessBotCodec::think(deep).toText(), ChessBotCodec::think(deep).toText());
}

}  // namespace
}  // namespace zt
