#include <gtest/gtest.h>

#include "chess/system/Board.h"
#include "chess/system/BoardSetup.h"
#include "chess/system/Eval.h"
#include "utils/Random.h"

namespace zt {
namespace {

Board positionOf(const std::string& fen, bool mirrored = false) {
    Random random(5);
    Board b;
    EXPECT_TRUE(BoardSetup::fromFen(b, fen, mirrored, random)) << fen;
    return b;
}

int scoreOf(const std::string& fen, int level, bool mirrored = false) {
    Board b = positionOf(fen, mirrored);
    Random random(99);
    Eval e(b, level, random);
    return e.eval();
}

TEST(ChessEval, StartPositionIsEvenOnEveryLevelAndLayout) {
    for (bool white : {true, false}) {
        Random random(3);
        Board b;
        b.initBoard(white, random);
        for (int level : {Eval::EASY, Eval::MEDIUM, Eval::HARD}) {
            Eval e(b, level, random);
            for (int i = 0; i < 20; ++i) EXPECT_EQ(e.eval(), 0) << level << " " << white;
        }
    }
}

// Hand-worked scores for White to move (level 3).
TEST(ChessEval, HandWorkedTerms) {
    struct Case {
        const char* what;
        const char* fen;
        int score;
    };
    // Kings on e1/e8 alone: both use the endgame table (30 each) and cancel.
    const Case cases[] = {
        {"bare kings", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", 0},
        // a white pawn on row 1 (b7): 100 + table 10 + passed 6 x 20 - isolated 20
        {"passed pawn on b7", "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", 100 + 10 + 120 - 20},
        // doubled pawns on a2 and a3: the front one (a3) pays 10; both isolated -20;
        // a2: table 0, passed (7-6)*20; a3: table 1, passed (7-5)*20
        {"doubled pawns", "4k3/8/8/8/8/P7/P7/4K3 w - - 0 1", 200 + (0 - 20 + 20) + (1 - 10 - 20 + 40)},
        // a rook on an open file (d): 500 + 15; on row 1 (the seventh rank) 20 more
        {"rook on open file", "4k3/8/8/8/8/8/8/3RK3 w - - 0 1", 515},
        {"rook on the seventh", "4k3/3R4/8/8/8/8/8/4K3 w - - 0 1", 535},
        // a knight on a1 reads -10
        {"knight in the corner", "4k3/8/8/8/8/8/8/N3K3 w - - 0 1", 290},
    };
    for (const Case& c : cases) EXPECT_EQ(scoreOf(c.fen, Eval::HARD), c.score) << c.what;
}

TEST(ChessEval, OtherSideToMoveNegates) {
    const char* fen = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";
    std::string black = fen;
    black.replace(black.find(" w "), 3, " b ");
    for (int level : {Eval::MEDIUM, Eval::HARD}) EXPECT_EQ(scoreOf(fen, level), -scoreOf(black, level));
}

TEST(ChessEval, EasyLevelCountsEveryPieceAsAPawnAndIsNoisy) {
    // A queen up and a knight up are worth the same on the easy level.
    const char* queenUp = "4k3/8/8/8/8/8/8/3QK3 w - - 0 1";
    const char* knightUp = "4k3/8/8/8/8/8/8/3NK3 w - - 0 1";
    Board q = positionOf(queenUp), n = positionOf(knightUp);
    Random rq(8), rn(8);
    Eval eq(q, Eval::EASY, rq), en(n, Eval::EASY, rn);
    int zeros = 0;
    for (int i = 0; i < 400; ++i) {
        const int a = eq.eval(), b = en.eval();
        EXPECT_EQ(a == 0, b == 0);  // the same draws give the same zeros
        if (a == 0) {
            ++zeros;
            continue;
        }
        EXPECT_EQ(a, b + 10);  // equal material; only the knight's square differs (-10)
    }
    EXPECT_GT(zeros, 30);
    EXPECT_LT(zeros, 100);
    EXPECT_GT(scoreOf(queenUp, Eval::HARD), scoreOf(knightUp, Eval::HARD) + 500);
}

TEST(ChessEval, KingSafetyGivesWayToTheEndgameTable) {
    // With the opponent's full set of pieces the castled king is safer than the
    // central one; against a lone rook and minor pieces the centre is better.
    const char* castled = "r1bqkb1r/pppppppp/2n2n2/8/8/8/PPPPPPPP/RNBQ1RK1 w kq - 0 1";
    const char* central = "r1bqkb1r/pppppppp/2n2n2/8/8/8/PPPPPPPP/RNBQKR2 w kq - 0 1";
    EXPECT_GT(scoreOf(castled, Eval::HARD), scoreOf(central, Eval::HARD));
    const char* cornered = "4k3/8/8/8/8/8/8/K2RBN2 b - - 0 1";
    const char* centred = "8/8/8/4k3/8/8/8/K2RBN2 b - - 0 1";
    EXPECT_GT(scoreOf(centred, Eval::HARD), scoreOf(cornered, Eval::HARD));
}

}  // namespace
}  // namespace zt
