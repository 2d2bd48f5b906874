/*
 * Turns the user's taps and the bot's answers into moves on the board and reports them to the
 * table. Both ways end in sendMove and nextPlayer, which schedules the bot's next turn. The user's
 * move may wait in pendingPlay_ until piecePromoved2 names the piece. The bot's goes from playBot
 * through the runner and a delayed step, with botTurn_ telling a current answer from an outdated
 * one. The selected square is held as an engine square, while most messages to the table carry
 * screen squares.
 */
#include "chess/system/ChessBotCodec.h"
#include "chess/system/ChessSystem.h"
#include "chess/system/MiniMaxBot.h"
#include "utils/Logger.h"

namespace zt {

namespace {

// The table's letter of a promoted piece.
std::string promotionLetter(int piece) {
    switch (piece) {
        case Board::KNIGHT:
            // The table's knight is "C", not the "N" that piecePromoved2 hands to the board.
            return "C";
        case Board::BISHOP:
            return "B";
        case Board::ROOK:
            return "R";
        default:
            return "Q";
    }
}

}  // namespace

int ChessSystem::convertPosition(int pos) const {
    if (pos < 0 || pos > 63) return -1;
    // With the user on white the engine's row 0 (rank 8) is the top of his screen.
    return userIsWhite() ? (7 - Board::ROW(pos)) * 8 + Board::COL(pos) : pos;
}

std::vector<int> ChessSystem::legalTargets(int engineSquare) {
    std::vector<int> out;
    if (!board) return out;
    for (const Move& m : board->getAllValidMoves(engineSquare)) {
        // Trying the move is what proves it legal, as makemove refuses the others. Each accepted
        // move is taken back, which leaves the board as it was.
        if (!board->makemove(m)) continue;
        board->takeback();
        const int screen = convertPosition(m.to());
        // The four promotions of one square are one target.
        if (std::find(out.begin(), out.end(), screen) == out.end()) out.push_back(screen);
    }
    return out;
}

void ChessSystem::showValidMoves(int engineSquare) {
    if (!board && random_) {
        // Asked before any game (the hints switched on early): the starting position of the user's colour.
        board = std::make_shared<Board>();
        board->initBoard(botColor != "WHITE", *random_);
        board->gen();
    }
    if (!board) return;
    const std::vector<int> targets = legalTargets(engineSquare);
    if (currentPosition != "SOUTH") return;
    auto list = pf::List::make();
    for (int s : targets) list->push(pf::Value(s));
    tell("showValidMoves", {pf::Value(list)});
}

void ChessSystem::getValidMoves(int) {
    // The square passed in is ignored; the selected piece counts.
    if (currentSelectedPosition_ >= 0) showValidMoves(currentSelectedPosition_);
}

void ChessSystem::selectPiece(int screenSquare) {
    if (currentPosition != "SOUTH") {
        tell("errorMessage", {pf::Value("notyourturn")});
        return;
    }
    const int square = convertPosition(screenSquare);
    if (square < 0 || !board) {
        log().warn("selectPiece refused: square {}", screenSquare);
        return;
    }
    // The old mark goes before the new one is set. A second tap on the selected square skips this
    // and only marks it again.
    if (square != currentSelectedPosition_ && currentSelectedPosition_ >= 0)
        tell("selectPiece", {pf::Value(convertPosition(currentSelectedPosition_)), pf::Value(false)});
    tell("selectPiece", {pf::Value(screenSquare), pf::Value(true)});
    currentSelectedPosition_ = square;
    showValidMoves(square);
}

// Takes one tap as half a move: with nothing selected it selects a piece, otherwise it names the
// target. The result is true only when a move was made.
bool ChessSystem::onPlay(const pf::ListPtr& request, bool changePlayer, const std::string& promotion) {
    if (currentPosition != "SOUTH") {
        tell("errorMessage", {pf::Value("notyourturn")});
        return false;
    }
    if (!board || !request || request->empty()) {
        log().warn("onPlay refused: no game or no square");
        return false;
    }
    const int targetScreen = request->at(0).toInt();
    if (targetScreen < 0 || targetScreen > 63) {
        log().warn("onPlay refused: square {}", request->at(0).toText());
        return false;
    }
    if (currentSelectedPosition_ < 0) {
        selectPiece(targetScreen);
        return false;
    }
    const int to = convertPosition(targetScreen);
    const Move m = board->getMove(currentSelectedPosition_, to, promotion);
    // Nothing is made yet: the request waits while the table asks for the piece. piecePromoved2
    // then calls again with a promotion other than " ", which passes this test.
    if (m.isSet() && (m.bits() & Move::PROMOTION) && promotion == " ") {
        pendingPlay_ = request;
        tell("piecePromotion", {pf::Value(currentColor), pf::Value(targetScreen)});
        return false;
    }
    if (!m.isSet() || !board->makemove(m)) {
        // The selection stays after a refused move, so the user can tap another target at once.
        showValidMoves(currentSelectedPosition_);
        tell("onInvalidMove", {pf::Value(true)});
        return false;
    }
    sendMove(m, true);
    currentSelectedPosition_ = -1;
    pendingPlay_.reset();
    if (changePlayer) nextPlayer();
    return true;
}

void ChessSystem::piecePromoved2(const std::string& pieceName, int) {
    if (!pendingPlay_) return;
    std::string letter;
    if (pieceName == "BISHOP") letter = "B";
    if (pieceName == "KING") letter = "K";
    if (pieceName == "KNIGHT") letter = "N";
    if (pieceName == "PAWN") letter = "P";
    if (pieceName == "QUEEN") letter = "Q";
    if (pieceName == "ROOK") letter = "R";
    // Any other name chooses nothing, which makes the queen.
    if (letter.empty()) log().debug("piecePromoved2: piece {} taken as the queen", pieceName);
    // A pointer of its own: onPlay takes the list by reference and resets pendingPlay_, which
    // would otherwise empty the very argument it was given.
    const pf::ListPtr request = pendingPlay_;
    onPlay(request, true, letter);
}

// Reports a move that is already on the board; the notation reads the moved piece from its target
// square. The user and the bot get the same kinds of messages in a different order.
void ChessSystem::sendMove(const Move& m, bool byUser) {
    const Board& b = *board;
    const int from = convertPosition(m.from());
    const int to = convertPosition(m.to());
    const bool capture = (m.bits() & Move::CAPTURE) != 0;
    const std::string notation = makeGameNotation(m);
    notations.push_back(notation);
    // The user's piece was marked when he selected it; the bot's is marked here.
    if (!byUser) tell("selectPiece", {pf::Value(from), pf::Value(true)});
    // The user's en passant is told as its own capture; the bot's by the capture flag alone.
    tell("movePiece",
         {pf::Value(from), pf::Value(to), pf::Value(capture && !(byUser && (m.bits() & Move::EN_PASSANT)))});
    auto rook = [&] {
        const BoardSquares& n = b.names();
        // The king's target tells which corner the rook leaves. The rook lands midway between the
        // king's two squares: a king going from 60 to 62 puts it on 61.
        const int rookFrom = m.to() == n.G1 ? n.H1 : m.to() == n.C1 ? n.A1 : m.to() == n.G8 ? n.H8 : n.A8;
        tell("movePiece", {pf::Value(convertPosition(rookFrom)),
                           pf::Value(convertPosition((m.from() + m.to()) / 2)), pf::Value(false)});
    };
    if (byUser) {
        if (m.bits() & Move::CASTLE) rook();
        if (m.bits() & Move::PROMOTION)
            tell("promovePiece", {pf::Value(to), pf::Value(promotionLetter(m.promote()))});
        tell("onMoveNotation", {pf::Value(notation)});
        tell("selectPiece", {pf::Value(to), pf::Value(false)});
        // The pawn taken stands one row behind the target, on a side that depends on the user's
        // colour: on white a move to 20 takes the pawn on 28, on black a move to 44 takes the one
        // on 36.
        if (m.bits() & Move::EN_PASSANT)
            tell("capturePiece", {pf::Value(convertPosition(userIsWhite() ? m.to() + 8 : m.to() - 8))});
    } else {
        tell("onMoveNotation", {pf::Value(notation)});
        if (m.bits() & Move::CASTLE) rook();
        if (m.bits() & Move::PROMOTION)
            tell("promovePiece", {pf::Value(to), pf::Value(promotionLetter(m.promote()))});
        tell("selectPiece", {pf::Value(to), pf::Value(false)});
    }
}

// Needs the move made but the list not yet generated again: the piece is read from its target
// square, and the rivals for that square come from the list before the move.
std::string ChessSystem::makeGameNotation(const Move& m) const {
    const Board& b = *board;
    const int to = m.to();
    const std::string target = b.square_name(to);
    std::string text;
    if (m.bits() & Move::CASTLE) {
        text = target[0] == 'g' ? "o-o" : "o-o-o";
    } else {
        const std::string letter = b.getPieceAt(to);
        // Clearing bit 0x20 makes an ASCII letter upper case, so 'n' and 'N' both give 'N'.
        const char piece = letter.empty() ? 'P' : char(letter[0] & ~0x20);
        if (piece == 'P') {
            // A pawn is named by its file, and only when it captures: e4 takes d5 gives "exd5".
            if (m.bits() & Move::CAPTURE) text += b.square_name(m.from())[0];
        } else {
            text += piece;
            // Another piece of the same kind could have gone there: name the file, or the rank.
            for (const Move& other : b.getAllValidMovesTo(to)) {
                const int f = other.from();
                if (f == m.from() || b.piece[f] != b.piece[to] || b.color[f] != b.color[to]) continue;
                const std::string mine = b.square_name(m.from());
                // With knights on b1 and f3, b1 to d2 gives "Nbd2". With rooks on a1 and a5 the
                // file is shared, so a1 to a3 gives "R1a3".
                text += Board::COL(f) == Board::COL(m.from()) ? mine[1] : mine[0];
                break;
            }
        }
        if (m.bits() & Move::CAPTURE) text += 'x';
        text += target;
    }
    return text;
}

void ChessSystem::playBot() {
    if (!board || !runner_ || currentColor != botColor) return;
    // Each search gets a new number, so an answer from before a cancelSteps or a later playBot no
    // longer matches.
    const uint64_t turn = ++turns_;
    botTurn_ = turn;
    board->ply = 0;
    board->gen();
    // Off the real clock the search has no budget of time (0): it ends by its depth and node cap.
    const int budget = facts_.searchesOnRealTime() ? MiniMaxBot::DEFAULT_MAX_TIME : 0;
    const pf::List request = ChessBotCodec::request(*board, facts_.level(), searchSeed_, bookText_, budget, maxNodes_);
    const int64_t start = timers_ ? timers_->now() : 0;
    std::weak_ptr<Record> weak = weak_from_this();
    auto done = [this, weak, turn, start](const std::string& move) {
        // this may be gone when the answer comes, so the weak reference is tested before any
        // member is read.
        auto keep = weak.lock();
        if (!keep || botTurn_ != turn) return;
        const int64_t thought = timers_ ? timers_->now() - start : 0;
        // The move shows after as long again as the search took, as a player would pause.
        after(thought + BOT_SHOW_EXTRA_MS, [this, move, turn] { makeBotMove(move, turn); });
    };
    runner_->think(request, done, [done](const std::string& error) {
        log().warn("The chess bot failed: {}", error);
        // A failure becomes an empty move text, for which makeBotMove plays a legal move of its
        // own.
        done("");
    });
}

void ChessSystem::makeBotMove(const std::string& text, uint64_t turn) {
    // Tested again because the game can change during the pause before the move shows.
    if (!board || botTurn_ != turn) return;
    botTurn_ = 0;
    board->ply = 0;
    board->gen();
    Move m = board->parse_move(ChessBotCodec::promotionChoice(text));
    if (!m.isSet() || !board->makemove(m)) {
        // A failed search still moves: the first legal move of the list.
        if (!text.empty()) log().warn("The chess bot's move {} is not legal here", text);
        // m may still hold the refused move, which would stop the loop before its first step.
        m = Move();
        // The first move that makemove accepts stays made on the board, and setting m ends the
        // loop.
        for (int i = board->first_move[0]; i < board->first_move[1] && !m.isSet(); ++i)
            if (board->makemove(board->gen_dat[i].m)) m = board->gen_dat[i].m;
        if (!m.isSet()) return;  // no move: the end test has told the end already
    }
    sendMove(m, false);
    nextPlayer();
}

}  // namespace zt
