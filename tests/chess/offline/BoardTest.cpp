/*
 * Exercises the chess engine: packed moves, move generation, making and taking back, game status,
 * FEN setup, and saving and loading. A position comes from initBoard or a FEN, gen() fills the
 * ply-0 list, parse_move and getMove look a move up in that list, makemove accepts or refuses it,
 * and takeback undoes it. A listed move may still be illegal, so legality is settled only by
 * makemove. Many checks run in both layouts; the mirrored one reverses the files in each rank,
 * putting e1 on 59 instead of 60. The save tests play on after loading to show that keys and undo
 * records survived.
 */
#include <gtest/gtest.h>

#include "chess/system/Board.h"
#include "chess/system/BoardSetup.h"
#include "chess/system/ChessBotCodec.h"
#include "chess/system/ChessPerft.h"
#include "utils/Random.h"

namespace zt {
namespace {

// `white` selects the layout, not the side to move: false gives the mirrored board, and White
// still moves first. The fixed default seed makes repeated calls build identical boards, which
// lets a move taken from one be named by another. The ply-0 list is already generated on return.
Board startBoard(bool white, uint32_t seed = 7) {
    Random random(seed);
    Board b;
    b.initBoard(white, random);
    b.gen();
    return b;
}

// The FEN check is an EXPECT because ASSERT macros need a void function; after a bad FEN the test
// therefore runs on with whatever the board holds. On success the ply-0 list is ready for lookups.
Board fenBoard(const std::string& fen, bool mirrored = false) {
    Random random(11);
    Board b;
    EXPECT_TRUE(BoardSetup::fromFen(b, fen, mirrored, random)) << fen;
    b.gen();
    return b;
}

// Plays coordinate moves, each one a legal move of the ply-0 list.
void play(Board& b, std::initializer_list<const char*> moves) {
    for (const char* text : moves) {
        // makemove advances ply, so it goes back to 0 before each generation; parse_move then
        // searches the moves of the current position rather than those of the one before. hply is
        // left alone, so the whole game stays available to takeback and to the repetition count.
        b.ply = 0;
        b.gen();
        Move m = b.parse_move(text);
        // A failed ASSERT leaves only this helper, not the calling test, which continues with the
        // moves played so far.
        ASSERT_TRUE(m.isSet()) << text;
        ASSERT_TRUE(b.makemove(m)) << text;
    }
    // Leaves a fresh ply-0 list for the position reached, so callers can use parse_move or gen_dat
    // at once.
    b.ply = 0;
    b.gen();
}

// From, to, promotion piece and flag bits take one byte each, from the highest down: 52, 36, 0 and
// 24 are 0x34, 0x24, 0x00 and 0x18. Replacing the target must leave the other three bytes
// untouched.
TEST(ChessMove, PacksItsFourFields) {
    Move m(52, 36, 0, 24);
    EXPECT_EQ(m.u(), 874774552);
    EXPECT_EQ(m.u(), 0x34240018);
    m.setTo(44);
    EXPECT_EQ(m.from(), 52);
    EXPECT_EQ(m.to(), 44);
    EXPECT_EQ(m.bits(), 24);
    // Square 0 is a real origin, so a move from it must still differ from the empty move: 8 *
    // 65536 + 16 = 524304.
    EXPECT_GT(Move(0, 8, 0, 16).u(), 0);
    EXPECT_FALSE(Move().isSet());
}

TEST(ChessBoard, StartsWithTheKingsOnTheirSquaresInBothLayouts) {
    Board n = startBoard(true);
    EXPECT_EQ(n.getPieceAt(60), "K");
    EXPECT_EQ(n.getPieceAt(4), "k");
    EXPECT_EQ(n.getPieceAt(57), "N");
    EXPECT_EQ(n.getPieceAt(1), "n");
    EXPECT_EQ(n.getPieceAt(30), "");
    // Only the files are reversed: White keeps the high squares in both layouts, but king and
    // queen trade places, with e1 on 59 and d1 on 60.
    Board m = startBoard(false);
    EXPECT_EQ(m.getPieceAt(59), "K");
    EXPECT_EQ(m.getPieceAt(3), "k");
    EXPECT_EQ(m.getPieceAt(60), "Q");
    EXPECT_EQ(m.getPieceAt(4), "q");
    // A mask holds the castling rights that survive a move touching the square. The king's square
    // keeps 12, dropping both white rights (1 and 2). In this layout 56 is h1, whose mask 14 drops
    // only the short right, and 63 is a1, whose mask 13 drops only the long one.
    EXPECT_EQ(m.castle_mask[59], 12);
    EXPECT_EQ(m.castle_mask[56], 14);
    EXPECT_EQ(m.castle_mask[63], 13);
    EXPECT_EQ(m.names().E1, 59);
}

TEST(ChessBoard, GeneratesTwentyOpeningMovesPawnsFirstThenTheUntestedCastlings) {
    for (bool white : {true, false}) {
        Board b = startBoard(white);
        // The twenty moves, then both castlings on the rights alone: the squares between are full.
        ASSERT_EQ(b.moveCount(), 22);
        // The sixteen pawn moves come in pairs, a single step with bits 16 and then the double
        // step of the same pawn with 8 added, 24. Entries 16 to 19 are the knight moves, and the
        // castlings follow at 20 and 21.
        for (int i = 0; i < 16; i += 2) {
            EXPECT_EQ(b.gen_dat[i].m.bits(), 16);
            EXPECT_EQ(b.gen_dat[i + 1].m.bits(), 24);
        }
        const BoardSquares& n = b.names();
        EXPECT_EQ(b.gen_dat[20].m, Move(n.E1, n.G1, 0, 2));
        EXPECT_EQ(b.gen_dat[21].m, Move(n.E1, n.C1, 0, 2));
        // Neither is a move: making it is refused and changes nothing.
        for (int i : {20, 21}) EXPECT_FALSE(b.makemove(b.gen_dat[i].m));
        EXPECT_EQ(b.ply, 0);
        EXPECT_EQ(b.side, Board::LIGHT);
    }
    EXPECT_EQ(startBoard(true).move_str(startBoard(true).gen_dat[16].m), "b1a3");
}

// Text always uses real board coordinates, whatever the layout: g1 is square 62 in the normal
// layout and 57 in the mirrored one, yet both read and print as "g1f3".
TEST(ChessBoard, MoveTextNamesTrueSquaresInBothLayouts) {
    for (bool white : {true, false}) {
        Board b = startBoard(white);
        Move knight = b.parse_move("g1f3");
        ASSERT_TRUE(knight.isSet());
        EXPECT_EQ(b.move_str(knight), "g1f3");
        EXPECT_EQ(b.getPieceAt(knight.from()), "N");
        Move pawn = b.parse_move("e2e4");
        ASSERT_TRUE(pawn.isSet());
        EXPECT_EQ(b.move_str(pawn), "e2e4");
    }
    Board b = startBoard(true);
    EXPECT_EQ(b.move_str(b.parse_move("g1f3")), "g1f3");
    EXPECT_EQ(b.parse_move("g1f3").from(), 62);
    EXPECT_EQ(b.parse_move("g1f3").to(), 45);
    // Text that is too short, names no square or matches no listed move gives an unset move
    // instead of an error. An unknown fifth character is ignored on an ordinary move.
    EXPECT_FALSE(b.parse_move("e2").isSet());
    EXPECT_FALSE(b.parse_move("e2e5").isSet());
    EXPECT_FALSE(b.parse_move("z9e4").isSet());
    EXPECT_TRUE(b.parse_move("e2e4x").isSet());
}

TEST(ChessBoard, PromotionTextChoosesThePiece) {
    Board b = fenBoard("8/4P3/8/8/8/8/k7/4K3 w - - 0 1");
    EXPECT_EQ(b.parse_move("e7e8").promote(), Board::QUEEN);
    // Only the upper-case letters choose; a lower-case one gives the queen.
    EXPECT_EQ(b.parse_move("e7e8n").promote(), Board::QUEEN);
    EXPECT_EQ(b.parse_move("e7e8N").promote(), Board::KNIGHT);
    EXPECT_EQ(b.parse_move("e7e8r").promote(), Board::QUEEN);
    EXPECT_EQ(b.parse_move("e7e8R").promote(), Board::ROOK);
    // A move text read back (the bot's answer, a game's moves) keeps its piece.
    EXPECT_EQ(b.parse_move(ChessBotCodec::promotionChoice("e7e8n")).promote(), Board::KNIGHT);
    // Square 12 is e7 and square 4 is e8. getMove takes the piece as a separate letter, and a
    // blank falls back to the queen, as in parse_move.
    EXPECT_EQ(b.getMove(12, 4, "B").promote(), Board::BISHOP);
    EXPECT_EQ(b.getMove(12, 4, " ").promote(), Board::QUEEN);
    EXPECT_EQ(b.move_str(b.getMove(12, 4, "N")), "e7e8n");
    // With no piece packed in the move, the promotion bits in 48 still make the text end in "q".
    // Bits 16 alone mark a plain pawn move, which prints four characters.
    EXPECT_EQ(b.move_str(Move(12, 4, 0, 48)), "e7e8q");
    EXPECT_EQ(b.move_str(Move(12, 20, 0, 16)).size(), 4u);
    // Square 5 is f8: the pawn could reach it only by capturing, and it is empty, so the list has
    // no such move.
    EXPECT_FALSE(b.getMove(12, 5).isSet());
}

// getAllValidMoves filters the current list by origin and getAllValidMovesTo by target. Both
// return generated moves, so a caller that needs legal ones must still try them with makemove.
TEST(ChessBoard, PiecesOfTheLists) {
    Board b = startBoard(true);
    EXPECT_EQ(b.getAllValidMoves(62).size(), 2u);
    EXPECT_EQ(b.getAllValidMovesTo(45).size(), 2u);  // the knight and the pawn
    // The king's are the two castlings, on the rights alone; neither can be made.
    const std::vector<Move> king = b.getAllValidMoves(60);
    ASSERT_EQ(king.size(), 2u);
    for (const Move& m : king) {
        EXPECT_EQ(m.bits(), Move::CASTLE);
        EXPECT_FALSE(b.makemove(m));
    }
}

// Perft counts of the starting position, the standard check of a move generator.
TEST(ChessPerft, StartPositionInBothLayouts) {
    const uint64_t expected[] = {20, 400, 8902, 197281, 4865609};
    for (bool white : {true, false}) {
        Board b = startBoard(white);
        // Each depth starts from the same board, so the count depends on the previous search
        // having taken back every move; the zero hply and ply afterwards confirm it.
        for (int d = 1; d <= 5; ++d) EXPECT_EQ(ChessPerft::count(b, d), expected[d - 1]) << d << " " << white;
        EXPECT_EQ(b.hply, 0);
        EXPECT_EQ(b.ply, 0);
    }
}

// With `depth` at 0, counts[0] belongs to depth 1, counts[1] to depth 2 and so on. With a positive
// `depth`, counts holds a single number for that depth alone: {1134888} with 6 is one search six
// plies deep.
struct PerftCase {
    const char* name;
    const char* fen;
    std::vector<uint64_t> counts;  // from depth 1, or only the deepest given by `depth`
    int depth = 0;
};

// Known positions with published counts: castling through and out of check,
// en passant pins and discovered checks, promotions with capture.
const PerftCase PERFT_CASES[] = {
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", {48, 2039, 97862}},
    {"en passant pins", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", {14, 191, 2812, 43238}},
    {"promotions with capture",
     "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
     {6, 264, 9467}},
    {"the same, colours swapped",
     "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
     {6, 264, 9467}},
    {"promotion and check", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486, 62379}},
    {"middle game",
     "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
     {46, 2079, 89890}},
    {"illegal en passant (pin)", "3k4/3p4/8/K1P4r/8/8/8/8 b - - 0 1", {1134888}, 6},
    {"illegal en passant (bishop)", "8/8/4k3/8/2p5/8/B2P2K1/8 w - - 0 1", {1015133}, 6},
    {"en passant gives check", "8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1", {1440467}, 6},
    {"short castling gives check", "5k2/8/8/8/8/8/8/4K2R w K - 0 1", {661072}, 6},
    {"long castling gives check", "3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", {803711}, 6},
    {"castling rights", "r3k2r/1b4bq/8/8/8/8/7B/R3K2R w KQkq - 0 1", {1274206}, 4},
    {"castling through check", "r3k2r/8/3Q4/8/8/5q2/8/R3K2R b KQkq - 0 1", {1720476}, 4},
    {"promotion out of check", "2K2r2/4P3/8/8/8/8/8/3k4 w - - 0 1", {3821001}, 6},
    {"discovered check", "8/8/1P2K3/8/2n5/1q6/8/5k2 b - - 0 1", {1004658}, 5},
    {"promotion gives check", "4k3/1P6/8/8/8/8/K7/8 w - - 0 1", {217342}, 6},
    {"under-promotion gives check", "8/P1k5/K7/8/8/8/8/8 w - - 0 1", {92683}, 6},
    {"self stalemate", "K1k5/8/P7/8/8/8/8/8 w - - 0 1", {2217}, 6},
    {"stalemate and mate", "8/k1P5/8/1K6/8/8/8/8 w - - 0 1", {567584}, 7},
    {"stalemate and mate (knight)", "8/8/2k5/5q2/5n2/8/5K2/8 b - - 0 1", {23527}, 4},
};

TEST(ChessPerft, KnownPositionsInBothLayouts) {
    for (const PerftCase& c : PERFT_CASES) {
        for (bool mirrored : {false, true}) {
            Board b = fenBoard(c.fen, mirrored);
            if (c.depth > 0) {
                EXPECT_EQ(ChessPerft::count(b, c.depth), c.counts[0])
                    << c.name << (mirrored ? " mirrored" : "");
            }
            for (size_t d = 0; c.depth == 0 && d < c.counts.size(); ++d) {
                EXPECT_EQ(ChessPerft::count(b, int(d) + 1), c.counts[d])
                    << c.name << " depth " << d + 1 << (mirrored ? " mirrored" : "");
            }
            // Writing the board out after the searches gives the start of the original FEN in
            // either layout, since takebacks restore the pieces and toFen names true files. The
            // first 20 characters are compared.
            EXPECT_EQ(BoardSetup::toFen(b).substr(0, 20), std::string(c.fen).substr(0, 20));
        }
    }
}

TEST(ChessBoard, RefusedMoveChangesNothing) {
    // The white king in check from the rook may not castle, nor step along the file.
    Board b = fenBoard("4r1k1/8/8/8/8/8/8/R3K2R w KQ - 3 20");
    const std::string before = BoardSetup::toFen(b);
    const int32_t hash = b.hash;
    // Squares 60, 62 and 52 are e1, g1 and e2. Both moves are found in the list, so the refusal
    // has to come from makemove, which must then undo everything it touched. The FEN starts with
    // counters 3 and 20 so that a changed counter would show in the text.
    Move castle = b.getMove(60, 62);
    ASSERT_TRUE(castle.isSet());
    EXPECT_FALSE(b.makemove(castle));
    Move step = b.getMove(60, 52);
    ASSERT_TRUE(step.isSet());
    EXPECT_FALSE(b.makemove(step));
    EXPECT_EQ(BoardSetup::toFen(b), before);
    EXPECT_EQ(b.hash, hash);
    EXPECT_EQ(b.hply, 0);
    EXPECT_EQ(b.ply, 0);
}

TEST(ChessBoard, CastlingRules) {
    struct Case {
        const char* fen;
        const char* move;
        bool allowed;
    };
    const Case cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", true},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1c1", true},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", true},
        {"r3k2r/8/8/8/8/8/8/R3KB1R w KQkq - 0 1", "e1g1", false},   // blocked
        {"r3k2r/8/8/8/8/8/8/RN2K2R w KQkq - 0 1", "e1c1", false},   // b1 occupied
        {"r3k2r/8/8/8/8/8/5r2/R3K2R w KQkq - 0 1", "e1g1", false},  // f1 attacked
        {"r3k2r/8/8/8/8/8/6r1/R3K2R w KQkq - 0 1", "e1g1", false},  // g1 attacked
        {"r3k2r/8/8/8/8/8/1r6/R3K2R w KQkq - 0 1", "e1c1", true},   // only b1 attacked
        {"r3k2r/8/8/8/8/8/3r4/R3K2R w KQkq - 0 1", "e1c1", false},  // d1 attacked
        {"r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", "e1g1", false},     // no right
    };
    for (const Case& c : cases) {
        for (bool mirrored : {false, true}) {
            Board b = fenBoard(c.fen, mirrored);
            Move m = b.parse_move(c.move);
            // A forbidden castling may be missing from the list or be refused when made; either
            // counts as not allowed. The king may not start on, cross or land on an attacked
            // square, which is why an attack on b1 does not prevent long castling: the king passes
            // only d1 and c1.
            const bool made = m.isSet() && b.makemove(m);
            EXPECT_EQ(made, c.allowed) << c.fen << " " << c.move << (mirrored ? " mirrored" : "");
            if (made && std::string(c.move) == "e1g1") {
                EXPECT_EQ(b.getPieceAt(b.square_of('f', '1')), "R");
                EXPECT_EQ(b.getPieceAt(b.square_of('g', '1')), "K");
                EXPECT_EQ(b.castle & 3, 0);
                // Taking back one castling must return both pieces, the rook from f1 to h1 and the
                // king from g1 to e1.
                b.takeback();
                EXPECT_EQ(b.getPieceAt(b.square_of('h', '1')), "R");
                EXPECT_EQ(b.getPieceAt(b.square_of('e', '1')), "K");
            }
        }
    }
    // Mirrored: the white king castles short from 59 to 57, the rook from 56 to 58.
    Board m = fenBoard("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", true);
    Move shortCastle = m.getMove(59, 57);
    ASSERT_TRUE(shortCastle.isSet());
    ASSERT_TRUE(m.makemove(shortCastle));
    EXPECT_EQ(m.getPieceAt(58), "R");
}

// Rights are bits: 1 and 2 for White's short and long castling, 4 and 8 for Black's. The value
// goes from 15 to 7 when the a8 rook is captured, to 3 when the black king moves, and to 2 when
// the h1 rook leaves. A capture on a rook's home square therefore counts as much as a move away
// from it.
TEST(ChessBoard, RightsFallWithTheKingOrRookOrTheirCapture) {
    Board b = fenBoard("r3k2r/8/8/8/8/8/6B1/R3K2R w KQkq - 0 1");
    play(b, {"g2a8"});  // the bishop takes the rook on a8
    EXPECT_EQ(b.castle, 1 | 2 | 4);
    play(b, {"e8d8"});
    EXPECT_EQ(b.castle, 1 | 2);
    play(b, {"h1h2"});
    EXPECT_EQ(b.castle, 2);
}

TEST(ChessBoard, EnPassantOnlyRightAfterTheDoubleStep) {
    Board b = startBoard(true);
    play(b, {"e2e4", "a7a6", "e4e5", "d7d5"});
    Move ep = b.parse_move("e5d6");
    ASSERT_TRUE(ep.isSet());
    // An en passant capture carries 16 + 4 + 1: the pawn flag, its own flag and the capture flag.
    // The captured pawn stands on d5, not on the target d6, so making and taking back must handle
    // a third square.
    EXPECT_EQ(ep.bits(), 21);
    EXPECT_LT(b.gen_dat[0].score, 1000000);  // scored as a quiet move: no piece on the target
    ASSERT_TRUE(b.makemove(ep));
    EXPECT_EQ(b.getPieceAt(b.square_of('d', '5')), "");
    EXPECT_EQ(b.fifty, 0);
    b.takeback();
    EXPECT_EQ(b.getPieceAt(b.square_of('d', '5')), "p");
    EXPECT_EQ(b.getPieceAt(b.square_of('e', '5')), "P");
    // One move by each side later the pawns still stand side by side, but the chance has lapsed
    // and the move is no longer listed.
    play(b, {"h2h3", "h7h6"});
    EXPECT_FALSE(b.parse_move("e5d6").isSet());
}

TEST(ChessBoard, PromotionByCaptureAndTakeBack) {
    Board b = fenBoard("1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    int promotions = 0;
    // first_move[1] is the end of the ply-0 list. Bits 49 are a promotion (48) plus the capture
    // flag (1), so the quiet pushes to a8 are not counted; the capture on b8 appears once for each
    // of the four pieces.
    for (int i = 0; i < b.first_move[1]; ++i)
        if (b.gen_dat[i].m.bits() == 49) ++promotions;
    EXPECT_EQ(promotions, 4);
    Move m = b.getMove(8, 1, "Q");
    EXPECT_EQ(b.gen_dat[0].score, 1000010);  // the knight promotion first, by the ordering score
    ASSERT_TRUE(b.makemove(m));
    EXPECT_EQ(b.getPieceAt(1), "Q");
    b.takeback();
    EXPECT_EQ(b.getPieceAt(8), "P");
    EXPECT_EQ(b.getPieceAt(1), "r");
}

TEST(ChessBoard, OrderingScores) {
    Board b = fenBoard("4k3/8/8/3q4/4P3/8/8/3QK3 w - - 0 1");
    int pawnTakesQueen = 0, queenTakesQueen = 0;
    for (int i = 0; i < b.first_move[1]; ++i) {
        const Move& m = b.gen_dat[i].m;
        if (b.move_str(m) == "e4d5") pawnTakesQueen = b.gen_dat[i].score;
        if (b.move_str(m) == "d1d5") queenTakesQueen = b.gen_dat[i].score;
    }
    // Captures score from 1000000 upwards. For the same victim the cheaper attacker ranks higher:
    // the pawn adds 40 and the queen 36, so the search would try the pawn capture first.
    EXPECT_EQ(pawnTakesQueen, 1000040);
    EXPECT_EQ(queenTakesQueen, 1000036);
}

// The counter runs in half-moves, so the draw comes at 100 and not at 99. An empty status means
// the game goes on. A side without legal moves is mated if in check and stalemated otherwise.
TEST(ChessBoard, FiftyCounterAndStatus) {
    struct Case {
        const char* fen;
        const char* status;
    };
    const Case cases[] = {
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "1/2-1/2 {staleMate}"},
        {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "1-0 {White mates}"},
        {"7k/6Q1/6K1/8/8/8/8/8 b - - 100 1", "1-0 {White mates}"},  // mate beats the fifty moves
        {"8/8/8/8/8/6k1/8/5q1K w - - 0 1", "0-1 {Black mates}"},
        {"8/8/8/8/8/6k1/8/7K w - - 100 1", "1/2-1/2 {fiftyMoves}"},
        {"8/8/8/8/8/6k1/8/7K w - - 99 1", ""},
    };
    for (const Case& c : cases) {
        Board b = fenBoard(c.fen);
        EXPECT_EQ(b.getStatus(), c.status) << c.fen;
    }
    Board b = startBoard(true);
    play(b, {"g1f3"});
    // A quiet knight move raises the counter by one, and any pawn move resets it.
    EXPECT_EQ(b.fifty, 1);
    play(b, {"e7e5"});
    EXPECT_EQ(b.fifty, 0);
}

TEST(ChessBoard, FourthOccurrenceIsARepetitionDraw) {
    Board b = startBoard(true);
    for (int round = 0; round < 3; ++round) {
        play(b, {"g1f3", "g8f6", "f3g1", "f6g8"});
        // reps() counts earlier occurrences, leaving out the present one. The start position
        // returns after each four-move round, so three rounds give 3, its fourth appearance, and
        // only then does getStatus report the draw.
        EXPECT_EQ(b.reps(), round + 1);
        EXPECT_EQ(b.getStatus(), round < 2 ? "" : "1/2-1/2 {thirdMove}");
    }
}

TEST(ChessBoard, CastlingRightsAreNoPartOfTheKey) {
    // The rooks go out and back: the rights are gone, but the pieces stand as before, so the key is
    // the same and the position counts as repeated.
    Board b = fenBoard("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    const int32_t start = b.hash;
    play(b, {"h1h2", "h8h7", "h2h1", "h7h8"});
    // The h1 and h8 rooks have moved, costing bits 1 and 4, so 15 becomes 10 while the key returns
    // to its first value.
    EXPECT_NE(b.castle, 15);
    EXPECT_EQ(b.hash, start);
    EXPECT_EQ(b.reps(), 1);
}

TEST(ChessBoard, HistoryHasRoomForAnyGameLength) {
    Board b = startBoard(true);
    // 130 rounds of four half-moves make 520 undo records. No pawn moves and nothing is captured,
    // so both draw rules apply at the end, and getStatus reports the fifty-move one ahead of the
    // repetition.
    for (int i = 0; i < 130; ++i) play(b, {"g1f3", "g8f6", "f3g1", "f6g8"});
    EXPECT_EQ(b.hply, 520);
    EXPECT_EQ(b.getPieceAt(62), "N");
    EXPECT_EQ(b.getStatus(), "1/2-1/2 {fiftyMoves}");  // far more than four occurrences
    while (b.hply > 0) b.takeback();
    EXPECT_EQ(BoardSetup::toFen(b), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
}

TEST(ChessBoardSetup, RefusesBrokenPositions) {
    Random random(3);
    Board b;
    // In order: empty text, no kings, a last rank of seven squares, a pawn on the eighth rank, an
    // unknown side to move, nine ranks, and an unknown piece letter.
    for (const char* fen :
         {"", "8/8/8/8/8/8/8/8 w - - 0 1", "k7/8/8/8/8/8/8/K6 w - - 0 1", "kP6/8/8/8/8/8/8/K7 w - - 0 1",
          "k7/8/8/8/8/8/8/K7 x - - 0 1", "k7/8/8/8/8/8/8/K7/8 w - - 0 1", "k7/8/8/8/8/8/8/K6X w - - 0 1"})
        EXPECT_FALSE(BoardSetup::fromFen(b, fen, false, random)) << fen;
}

}  // namespace
}  // namespace zt

#include "savegame/SaveGame.h"

namespace zt {
namespace {

// Copies the board, encodes it and decodes the result, so the returned board shares nothing with
// `b`. The classes are registered first because decoding has to turn the stored class name back
// into a Board. Callers check the result for null before using it.
std::shared_ptr<Board> savedAndLoaded(const Board& b) {
    Board::registerSaveClasses();
    auto original = std::make_shared<Board>(b);
    return SaveGame::decodeSystem(SaveGame::encodeSystem(pf::Value(original))).recordAs<Board>();
}

TEST(ChessBoardRecord, RestoreKeepsTheLayoutTheHistoryAndTheKeys) {
    for (bool white : {true, false}) {
        Board b = startBoard(white);
        play(b, {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "d2d3", "g8f6"});
        auto back = savedAndLoaded(b);
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->isSound());
        EXPECT_EQ(back->mirrored(), !white);
        EXPECT_EQ(back->names().E1, white ? 60 : 59);
        EXPECT_EQ(BoardSetup::toFen(*back), BoardSetup::toFen(b));
        EXPECT_EQ(back->hash, b.hash);
        EXPECT_EQ(back->hply, 8);
        // Castling for either colour comes out right after the load, and the keys
        // of the moves before the load still count repetitions.
        back->gen();
        play(*back, {"e1g1", "e8g8"});
        EXPECT_EQ(back->getPieceAt(back->square_of('f', '1')), "R");
        EXPECT_EQ(back->getPieceAt(back->square_of('f', '8')), "r");
        // The original plays the same two castlings, so equal hashes show that the loaded key
        // tables match the old ones and not merely the stored hash.
        play(b, {"e1g1", "e8g8"});
        EXPECT_EQ(back->hash, b.hash);
        // The four knight moves lead back to the position just after both castlings, which makes
        // one earlier occurrence.
        play(*back, {"f3g5", "f6g4", "g5f3", "g4f6"});
        EXPECT_EQ(back->reps(), 1);
        while (back->hply > 0) back->takeback();
        EXPECT_EQ(BoardSetup::toFen(*back), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    }
}

// Each kind of damage is done to a newly loaded copy, so every refusal by isSound has a single
// cause: a missing king, a colour value out of range, or a move count larger than the undo
// history.
TEST(ChessBoardRecord, ADamagedBoardIsNotSound) {
    Board b = startBoard(true);
    auto back = savedAndLoaded(b);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isSound());
    back->piece[60] = Board::QUEEN;  // no white king
    EXPECT_FALSE(back->isSound());
    back = savedAndLoaded(b);
    back->color[20] = 9;
    EXPECT_FALSE(back->isSound());
    back = savedAndLoaded(b);
    back->hply = 5;  // more moves than undo records
    back->hist_dat.resize(2);
    EXPECT_FALSE(back->isSound());
}

}  // namespace
}  // namespace zt

#include "chess/system/HistTRecord.h"
#include "platform/value/Map.h"
#include "platform/value/List.h"

namespace zt {
namespace {

// A board as saves of the app's earlier shape hold it: the layout flag, undo records as lists of six
// numbers, the keys in one flat list, and keys by castling rights.
struct EarlierBoard : pf::Record {
    // The type carries the same class name as the real board, so a save written from this record
    // is decoded as a Board. Getters read the `fields` map by name, with `name` captured by value
    // because they outlive the loop. Setters do nothing, since this record is only ever written.
    // The static is built once and shared by all instances.
    const pf::RecordType& recordType() const override {
        static const pf::RecordType t = [] {
            pf::RecordType r = pf::RecordType::of<EarlierBoard>("com.nordel.mobile.chess.system.Board");
            for (const char* name : {"side", "xside", "castle", "ep", "fifty", "hash", "ply", "hply", "hash_side",
                                     "start_fen", "playerBlacks", "color", "piece", "hist_dat", "hash_piece",
                                     "hash_ep", "hash_castle"})
                r.field(
                    name, [name](const pf::Record& me) { return static_cast<const EarlierBoard&>(me).fields->get(name); },
                    [](pf::Record&, const pf::Value&) {});
            return r;
        }();
        return t;
    }
    pf::MapPtr fields = pf::Map::make();
};

// Turns any iterable of numbers into a list value, casting each element to int32_t so that the
// different array element types of the board are stored alike.
pf::Value numbers(const auto& values) {
    auto l = pf::List::make();
    for (auto v : values) l->push(pf::Value(int32_t(v)));
    return pf::Value(l);
}

TEST(ChessBoardRecord, ABoardOfTheEarlierSavedShapeStillLoads) {
    Board b = startBoard(false);
    play(b, {"e2e4", "e7e5", "g1f3"});
    auto old = std::make_shared<EarlierBoard>();
    auto& f = *old->fields;
    for (auto [name, v] : {std::pair{"side", b.side}, {"xside", b.xside}, {"castle", b.castle}, {"ep", b.ep},
                           {"fifty", b.fifty}, {"hash", b.hash}, {"ply", 0}, {"hply", b.hply},
                           {"hash_side", b.hash_side}})
        f.put(name, pf::Value(int32_t(v)));
    f.put("start_fen", pf::Value(""));
    // This flag carries the layout in the earlier shape; true must load as a mirrored board,
    // matching startBoard(false) above.
    f.put("playerBlacks", pf::Value(true));
    f.put("color", numbers(b.color));
    f.put("piece", numbers(b.piece));
    auto hist = pf::List::make();
    for (int i = 0; i < b.hply; ++i) {
        const HistT& h = b.hist_dat[i];
        // The order is the stored format: move, captured piece, castling rights, en passant
        // square, fifty counter, hash. Swapping two would still compile but restore wrong undo
        // records.
        hist->push(numbers(std::array{h.m.u(), h.capture, h.castle, h.ep, h.fifty, h.hash}));
    }
    f.put("hist_dat", pf::Value(hist));
    std::vector<int32_t> flat;
    // The three-level key table is flattened by its first index, then its second, then square; the
    // loader must split it in that same order for the comparison with b.hash_piece to hold.
    for (const auto& byPiece : b.hash_piece)
        for (const auto& bySquare : byPiece) flat.insert(flat.end(), bySquare.begin(), bySquare.end());
    f.put("hash_piece", numbers(flat));
    f.put("hash_ep", numbers(b.hash_ep));
    // Sixteen keys, one for each combination of the four rights. The loaded board's hash still
    // agrees with one that has no such keys, so they have no effect.
    f.put("hash_castle", numbers(std::vector<int32_t>(16, 7)));

    Board::registerSaveClasses();
    auto back = SaveGame::decodeSystem(SaveGame::encodeSystem(pf::Value(old))).recordAs<Board>();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isSound());
    EXPECT_TRUE(back->mirrored());
    EXPECT_EQ(back->hply, 3);
    EXPECT_EQ(back->hash_piece, b.hash_piece);
    EXPECT_EQ(back->hist_dat[2].m, b.hist_dat[2].m);
    // The earlier shape stores no move list, so one is generated after loading. The reply then
    // updates the hash through the restored keys, which a comparison of the stored hash alone
    // would not test.
    back->gen();
    play(*back, {"b8c6"});
    play(b, {"b8c6"});
    EXPECT_EQ(back->hash, b.hash);
}

TEST(ChessBoardRecord, TheSavedBoardHoldsItsListsTablesAndMoveRecords) {
    Board b = startBoard(true);
    play(b, {"e2e4"});
    b.ply = 0;
    b.gen();
    // A nonzero entry, so that a table lost in the save and reset to zeros would be noticed.
    b.history[12][28] = 5;
    auto back = savedAndLoaded(b);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->first_move[1], b.first_move[1]);
    for (int i = 0; i < b.first_move[1]; ++i) {
        EXPECT_EQ(back->gen_dat[i].m, b.gen_dat[i].m) << i;
        EXPECT_EQ(back->gen_dat[i].score, b.gen_dat[i].score) << i;
    }
    EXPECT_EQ(back->history[12][28], 5);
    EXPECT_EQ(back->castle_mask, b.castle_mask);
    // The record names its parts as the saved game's classes.
    const auto& type = b.recordType();
    for (const char* name : {"gen_dat", "first_move", "history", "hist_dat", "mailbox", "mailbox64", "slide",
                             "offsets", "offset", "castle_mask", "piece_char", "init_color", "init_piece",
                             "init_piece_reversed"})
        EXPECT_TRUE(type.findField(name)) << name;
    // A name may remain in the type for reading earlier saves, as long as its getter gives
    // undefined for a current board; it fails only if a value would be written.
    for (const char* name : {"hash_castle", "start_fen", "playerBlacks"})
        EXPECT_FALSE(type.findField(name) && !type.findField(name)->get(b).isUndefined()) << name;
    // Undo records are now written as records of their own class, no longer as lists of six
    // numbers, and the move inside is a nested record holding the packed value.
    const pf::Value hist = type.findField("hist_dat")->get(b);
    auto first = hist.list()->at(0).recordAs<HistTRecord>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->recordType().writeName(), "com.nordel.mobile.chess.system.HistT");
    EXPECT_EQ(first->m->data, b.hist_dat[0].m.data);
}

}  // namespace
}  // namespace zt
