/*
 * Plays whole games between two bots on one shared board, checking every move against the rules
 * and comparing the strength of the levels. openings() cuts the book's lines to at most six plies,
 * playBots() plays on from there and returns the board's status text, and pointsOf() turns that
 * text into points. Seeds and a node cap take the place of a clock.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "chess/system/Board.h"
#include "chess/system/BoardSetup.h"
#include "chess/system/MiniMaxBot.h"
#include "support/SourceTree.h"
#include "utils/Random.h"

namespace zt {
namespace {

struct MatchResult {
    std::string status;  // the board's result text
    // Counts the opening's plies too, so the cap of 1000 covers the whole game.
    int plies = 0;
};

int piecesOn(const Board& b, int colour, int kind) {
    int n = 0;
    for (int s = 0; s < 64; ++s)
        if (b.color[s] == colour && b.piece[s] == kind) ++n;
    return n;
}

// Bot against bot from an opening, every move checked: it is one of the
// position's legal moves, nothing appears from nowhere, both kings stay, and
// the game ends by the rules (mate, stalemate, repetition or fifty moves).
MatchResult playBots(int whiteLevel, int blackLevel, bool layoutWhite,
                     const std::vector<std::string>& opening, uint32_t seed) {
    Random random(seed);
    Board board;
    board.initBoard(layoutWhite, random);
    MiniMaxBot white(board, whiteLevel, random, {});
    MiniMaxBot black(board, blackLevel, random, {});
    for (MiniMaxBot* bot : {&white, &black}) bot->max_nodes = 6000;
    MatchResult r;
    for (const std::string& text : opening) {
        // The move list is built for the root: ply must be 0 and gen() must run before a move is
        // parsed, judged or searched on this position.
        board.ply = 0;
        board.gen();
        Move m = board.parse_move(text);
        EXPECT_TRUE(m.isSet() && board.makemove(m)) << text;
        ++r.plies;
    }
    for (;;) {
        board.ply = 0;
        board.gen();
        r.status = board.getStatus();
        // A game stopped at the cap keeps an empty status, which the tests report as a game
        // without a rule end.
        if (!r.status.empty() || r.plies >= 1000) break;
        int total = 0;
        for (int s = 0; s < 64; ++s) total += board.color[s] != Board::EMPTY;
        MiniMaxBot& bot = board.side == Board::LIGHT ? white : black;
        const Move m = bot.think();
        EXPECT_TRUE(m.isSet()) << BoardSetup::toFen(board);
        if (!m.isSet()) break;
        bool listed = false;
        // Being listed and being accepted are separate checks, since makemove() can still refuse a
        // generated move that leaves the king in check.
        for (int i = board.first_move[0]; i < board.first_move[1]; ++i) listed |= board.gen_dat[i].m == m;
        EXPECT_TRUE(listed);
        EXPECT_TRUE(board.makemove(m)) << board.move_str(m) << " in " << BoardSetup::toFen(board);
        ++r.plies;
        int after = 0;
        for (int s = 0; s < 64; ++s) after += board.color[s] != Board::EMPTY;
        // Only a capture removes a piece, and just one; a promotion replaces the pawn and keeps
        // the count.
        EXPECT_EQ(after, total - ((m.bits() & Move::CAPTURE) ? 1 : 0));
        EXPECT_EQ(piecesOn(board, Board::LIGHT, Board::KING), 1);
        EXPECT_EQ(piecesOn(board, Board::DARK, Board::KING), 1);
    }
    return r;
}

std::vector<std::vector<std::string>> openings() {
    std::ifstream in(test::sourcePath("res/book.txt"));
    // This records a failure without leaving the function; the empty result then stops the test at
    // its ASSERT on the number of lines.
    if (!in) ADD_FAILURE() << "the opening book res/book.txt cannot be read";
    std::vector<std::vector<std::string>> out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<std::string> moves;
        std::string m;
        while (words >> m && moves.size() < 6) moves.push_back(m);
        if (!moves.empty()) out.push_back(moves);
    }
    return out;
}

// Points of the first level against the second: 1 a win, 1/2 a draw.
double pointsOf(const std::string& status, bool firstIsWhite) {
    // Any text that starts with neither "1/2" nor "1-0" counts as a win for black, so "0-1" with
    // firstIsWhite false gives 1.0. An empty status would score the same way and needs its own
    // check.
    if (status.rfind("1/2", 0) == 0) return 0.5;
    const bool whiteWon = status.rfind("1-0", 0) == 0;
    return whiteWon == firstIsWhite ? 1.0 : 0.0;
}

TEST(ChessBotMatch, EveryLevelPlaysLegallyToARuleEnd) {
    const auto lines = openings();
    ASSERT_GE(lines.size(), 6u);
    double hardPoints = 0, easyPoints = 0;
    int games = 0;
    for (size_t i = 0; i < 6; ++i) {
        const bool hardWhite = i % 2 == 0;
        const int w = hardWhite ? Eval::HARD : Eval::EASY;
        const int b = hardWhite ? Eval::EASY : Eval::HARD;
        const MatchResult r = playBots(w, b, i % 3 != 0, lines[i * 5 % lines.size()], uint32_t(100 + i));
        EXPECT_FALSE(r.status.empty()) << "game " << i << " did not end by the rules";
        hardPoints += pointsOf(r.status, hardWhite);
        easyPoints += pointsOf(r.status, !hardWhite);
        ++games;
    }
    // Each game gives out exactly one point, as 1 + 0 or 0.5 + 0.5, and these doubles add up
    // without rounding.
    EXPECT_EQ(hardPoints + easyPoints, games);
    EXPECT_GT(hardPoints, easyPoints);
}

TEST(ChessBotMatch, MediumBeatsEasyAndPlaysHard) {
    const auto lines = openings();
    ASSERT_GE(lines.size(), 2u);
    double mediumPoints = 0;
    for (size_t i = 0; i < 4; ++i) {
        const bool mediumWhite = i % 2 == 1;
        const MatchResult r =
            playBots(mediumWhite ? Eval::MEDIUM : Eval::EASY, mediumWhite ? Eval::EASY : Eval::MEDIUM,
                     i % 2 == 0, lines[(i * 7 + 3) % lines.size()], uint32_t(200 + i));
        EXPECT_FALSE(r.status.empty());
        mediumPoints += pointsOf(r.status, mediumWhite);
    }
    // Two of four points would be an even match, so medium must score at least 2.5.
    EXPECT_GT(mediumPoints, 2.0);
    const MatchResult r = playBots(Eval::MEDIUM, Eval::HARD, true, lines[1], 300);
    EXPECT_FALSE(r.status.empty());
}

}  // namespace
}  // namespace zt
