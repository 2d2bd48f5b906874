/*
 * Keeps the opening book as lines of text and picks a move from them by comparing each line with
 * the game so far. open_book supplies the lines and failed drops them, after which book_move
 * answers with no move. Candidates are tried on the shared board and taken back at once, so the
 * board is left as it was.
 */
#include "chess/system/Book.h"

#include <cctype>

#include "chess/system/Board.h"
#include "utils/Logger.h"
#include "utils/Random.h"

namespace zt {

namespace {

Logger& bookLog() {
    static Logger& l = Logger::getLogger("chess::Book");
    return l;
}

}  // namespace

void Book::open_book(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        // Text that ends with a newline yields an empty last line, kept like any other.
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    myArrayOfLines = std::move(lines);
}

void Book::failed(const std::string& error) {
    bookLog().debug("Error loading bundle: {}", error);
    myArrayOfLines.reset();
}

Move Book::book_move() {
    if (!myArrayOfLines || board_.hply > MAX_BOOK_PLY) return {};
    std::string game;
    // The space after each move makes a match end on a whole move. After "e2e4 e7e5 " (10
    // characters), the line "e2e4 e7e5 g1f3" offers the characters from index 10, "g1f3". A line
    // that ends with the game so far lacks that last space and drops out.
    for (int i = 0; i < board_.hply; ++i) game += board_.move_str(board_.hist_dat[i].m) + " ";

    Move best;
    int bestLength = -1;
    for (const std::string& line : *myArrayOfLines) {
        if (line.compare(0, game.size(), game) != 0 || line.size() < game.size()) continue;
        size_t end = game.size();
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
        const std::string candidate = line.substr(game.size(), end - game.size());
        Move m = board_.parse_move(candidate);
        // A line out of step with the rules (a wrong line, or a move that leaves
        // the king in check) is passed over; the others still count.
        if (m.isSet() && !board_.makemove(m)) m = Move();
        if (!m.isSet()) {
            bookLog().debug("invalid move {}", candidate);
            continue;
        }
        board_.takeback();
        const int length = int(line.size());
        // The length is that of the whole line in characters, not only of the part still to be
        // played.
        if (length > bestLength) {
            best = m;
            // A random number is drawn only when lengths are equal, so the book's content affects
            // how far the generator advances.
            bestLength = length;
        } else if (length == bestLength && random_.nextIndex(10) % 2 == 0) {
            best = m;
        }
    }
    return best;
}

}  // namespace zt
