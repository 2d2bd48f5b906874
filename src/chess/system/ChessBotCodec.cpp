/*
 * Carries a chess bot's task as a plain list of values and works it out at the other end. request
 * writes the list by position, and replay and think read it by the same positions, so a change of
 * order must be made in all three. think rebuilds the game on its own board by replaying the moves
 * from the start, then lets the bot search and returns its move as text. replaysTo uses the same
 * path to test whether a board can be rebuilt from its moves.
 */
#include "chess/system/ChessBotCodec.h"

#include <cctype>
#include <chrono>
#include <stdexcept>

#include "chess/system/Board.h"
#include "chess/system/BoardSetup.h"
#include "chess/system/MiniMaxBot.h"
#include "utils/Random.h"

namespace zt {

pf::List ChessBotCodec::request(const Board& board, int level, uint32_t seed, const std::string& book,
                                int maxTimeMs, int64_t maxNodes) {
    auto moves = pf::List::make();
    // The moves come from the undo history, so the list covers exactly the hply half-moves now on
    // the board.
    for (int i = 0; i < board.hply; ++i) moves->push(pf::Value(board.move_str(board.hist_dat[i].m)));
    // The book only speaks in the first moves; later requests leave it out.
    const bool bookUsed = level > 1 && board.hply <= Book::MAX_BOOK_PLY;
    pf::List args;
    args.push(pf::Value(!board.mirrored()));
    args.push(pf::Value(level));
    args.push(pf::Value(moves));
    args.push(pf::Value::uinteger(seed));
    args.push(pf::Value(bookUsed ? book : std::string()));
    args.push(pf::Value(maxTimeMs));
    args.push(pf::Value(static_cast<long long>(maxNodes)));
    args.push(pf::Value(board.start_fen));
    return args;
}

std::string ChessBotCodec::promotionChoice(std::string moveText) {
    // getMove recognises promotion letters only as capitals, so "a7a8n" has to become "a7a8N";
    // without this it would be read as a queen. Moves of four characters pass unchanged.
    if (moveText.size() > 4) moveText[4] = char(std::toupper(static_cast<unsigned char>(moveText[4])));
    return moveText;
}

void ChessBotCodec::replay(const pf::List& args, Board& board, Random& random) {
    if (args.size() < 3 || !args.at(2).list())
        throw std::invalid_argument("a chess bot request needs its moves");
    const bool white = args.at(0).toBoolean();
    const std::string startFen = args.size() > 7 ? args.at(7).toText() : "";
    if (startFen.empty())
        board.initBoard(white, random);
    else if (!BoardSetup::fromFen(board, startFen, !white, random))
        throw std::invalid_argument("not a position: " + startFen);
    for (const pf::Value& v : *args.at(2).list()) {
        const std::string text = v.toText();
        // makemove advances ply, but the move list is wanted at ply 0, so ply is reset before each
        // gen. hply is left to grow, which keeps the whole game in the history.
        board.ply = 0;
        board.gen();
        const Move m = board.parse_move(promotionChoice(text));
        if (!m.isSet() || !board.makemove(m)) throw std::invalid_argument("not a move of the game: " + text);
    }
    // The loop generated moves only before each move; this makes the list for the final position,
    // which the search starts from.
    board.ply = 0;
    board.gen();
}

bool ChessBotCodec::replaysTo(const Board& board) {
    Random random(0);
    Board replayed;
    try {
        // Level 1 leaves the book out of the request, and replay does not read the limits, so
        // zeros will do.
        replay(request(board, 1, 0, "", 0, 0), replayed, random);
    } catch (const std::invalid_argument&) {
        return false;
    }
    return replayed.piece == board.piece && replayed.color == board.color && replayed.side == board.side;
}

pf::Value ChessBotCodec::think(const pf::List& args) {
    if (args.size() < 3 || !args.at(2).list())
        throw std::invalid_argument("a chess bot request needs its moves");
    const int level = args.at(1).toInt();
    // Arguments after the first three are optional; a shorter list gets defaults for them.
    const uint32_t seed = args.size() > 3 ? args.at(3).toUInt() : 0;
    const std::string book = args.size() > 4 ? args.at(4).toText() : "";
    const int maxTime = args.size() > 5 ? args.at(5).toInt() : MiniMaxBot::DEFAULT_MAX_TIME;
    const int64_t maxNodes = args.size() > 6 ? int64_t(args.at(6).toNumber()) : 0;

    Random random(seed);
    Board board;
    // Setting up the board draws its hash keys from the same generator the bot uses later, so the
    // order of these steps affects what a given seed produces.
    replay(args, board, random);

    MiniMaxBot::Clock clock;
    // Only a request with seed 0 and a time limit gets a clock. Time is measured from here, after
    // the replay, on a clock that does not jump when the system time is changed.
    if (seed == 0 && maxTime > 0) {
        const auto start = std::chrono::steady_clock::now();
        clock = [start] {
            return int64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - start)
                               .count());
        };
    }
    MiniMaxBot bot(board, level, random, clock);
    bot.max_time = maxTime > 0 ? maxTime : MiniMaxBot::DEFAULT_MAX_TIME;
    bot.max_nodes = maxNodes;
    if (!book.empty()) bot.book().open_book(book);
    const Move m = bot.think(1);
    // An empty text means the bot found no move.
    return pf::Value(m.isSet() ? board.move_str(m) : std::string());
}

}  // namespace zt
