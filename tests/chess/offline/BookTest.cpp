#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "chess/system/Board.h"
#include "chess/system/Book.h"
#include "chess/system/MiniMaxBot.h"
#include "support/SourceTree.h"
#include "utils/Random.h"

namespace zt {
namespace {

std::string packagedBook() {
    std::ifstream in(test::sourcePath("res/book.txt"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Plays the moves of a text through the book's board, as the game would.
bool playText(Board& b, const std::string& moves) {
    std::istringstream in(moves);
    std::string text;
    while (in >> text) {
        b.ply = 0;
        b.gen();
        Move m = b.parse_move(text);
        if (!m.isSet() || !b.makemove(m)) return false;
    }
    b.ply = 0;
    b.gen();
    return true;
}

TEST(ChessBook, EveryPackagedLineIsLegalInBothLayouts) {
    const std::string text = packagedBook();
    ASSERT_FALSE(text.empty());
    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        ++count;
        for (bool white : {true, false}) {
            Random random(1);
            Board b;
            b.initBoard(white, random);
            EXPECT_TRUE(playText(b, line)) << line << (white ? "" : " mirrored");
        }
    }
    EXPECT_GT(count, 20);
}

TEST(ChessBook, FollowsTheLongestMatchingLineInBothLayouts) {
    for (bool white : {true, false}) {
        Random random(4);
        Board b;
        b.initBoard(white, random);
        b.gen();
        Book book(b, random);
        EXPECT_FALSE(book.book_move().isSet());  // not loaded yet
        book.open_book("e2e4 e7e5\ne2e4 c7c5 g1f3\nd2d4 d7d5\n");
        EXPECT_EQ(b.move_str(book.book_move()), "e2e4");
        ASSERT_TRUE(playText(b, "e2e4"));
        EXPECT_EQ(b.move_str(book.book_move()), "c7c5");
        ASSERT_TRUE(playText(b, "c7c5"));
        EXPECT_EQ(b.move_str(book.book_move()), "g1f3");
        ASSERT_TRUE(playText(b, "g1f3"));
        EXPECT_FALSE(book.book_move().isSet());  // the line has ended
        book.close_book();
        EXPECT_FALSE(book.loaded());
    }
}

TEST(ChessBook, TiesAreDrawnAmongTheLongestLines) {
    Random random(9);
    Board b;
    b.initBoard(true, random);
    b.gen();
    Book book(b, random);
    book.open_book("e2e4 e7e5\nd2d4 d7d5\nc2c4 c7c5\ng1f3\n");
    std::map<std::string, int> seen;
    for (int i = 0; i < 200; ++i) ++seen[b.move_str(book.book_move())];
    EXPECT_EQ(seen.count("g1f3"), 0u);
    EXPECT_GT(seen["c2c4"], seen["e2e4"]);  // the last tied line wins half the time
    EXPECT_GT(seen["e2e4"], 0);
}

TEST(ChessBook, BadLinesArePassedOver) {
    Random random(2);
    Board b;
    b.initBoard(true, random);
    // A move that is no generated move, two blanks, a carriage return, and a
    // line whose move would leave the king in check.
    ASSERT_TRUE(playText(b, "e2e4 f7f6 d1h5"));
    Book book(b, random);
    book.open_book(
        "e2e4 f7f6 d1h5 a7a9 b7b6 b6b5 b5b4\n"
        "e2e4 f7f6 d1h5  g7g6 a7a6 a6a5 a5a4 a4a3\n"
        "e2e4 f7f6 d1h5 e8f7 a7a6\n"
        "e2e4 f7f6 d1h5 g7g6\r\n"
        "e2e4 f7f6 d1h5 b8c6 a7a6 a6a5 a5a4 a4a3 a3a2 h7h6 h6h5\n");
    // The longest line asks for b8c6 and the next for e8f7, both leaving the king
    // in check from h5; the line with a carriage return gives g7g6.
    EXPECT_EQ(b.move_str(book.book_move()), "g7g6");
}

TEST(ChessBook, SilentAfterTwentyFiveMoves) {
    Random random(2);
    Board b;
    b.initBoard(true, random);
    std::string line;
    for (int i = 0; i < 7; ++i) line += "g1f3 g8f6 f3g1 f6g8 ";
    std::string prefix;
    std::istringstream in(line);
    std::string m;
    for (int i = 0; i < 25 && in >> m; ++i) prefix += m + " ";
    ASSERT_TRUE(playText(b, prefix));
    Book book(b, random);
    book.open_book(line);
    EXPECT_TRUE(book.book_move().isSet());  // 25 made: still asked
    ASSERT_TRUE(playText(b, "g8f6"));
    EXPECT_FALSE(book.book_move().isSet());  // 26 made
    book.failed("no file");
    EXPECT_FALSE(book.loaded());
}

// A book that was not read, or holds no line, gives no move: the bot searches its own.
TEST(ChessBook, AnEmptyBookGivesNoMoveAndTheBotSearches) {
    for (const std::string text : {"", "\n\n", "\r\n"}) {
        Random random(3);
        Board b;
        b.initBoard(true, random);
        b.gen();
        Book book(b, random);
        book.open_book(text);
        EXPECT_FALSE(book.book_move().isSet());
        MiniMaxBot bot(b, Eval::MEDIUM, random, {});
        bot.max_nodes = 2000;
        bot.book().open_book(text);
        b.ply = 0;
        b.gen();
        const Move m = bot.think();
        ASSERT_TRUE(m.isSet());
        EXPECT_TRUE(b.makemove(m)) << b.move_str(m);
    }
}

}  // namespace
}  // namespace zt
