/*
 * Plays a full chess game through the controller on a manual clock, acting as both the table and
 * the user. Calls that the controller makes on the recording table arrive in onTableCall(), which
 * schedules the matching answer; userMove() chooses a move and sends it as taps, and check()
 * compares board, turn and notation between steps. Scheduled steps reach the controller through
 * system_, so saveAndRestore() can replace it in the middle of a game and the steps still waiting
 * go to the new one.
 */
#include "ChessSelfPlay.h"

#include <fstream>
#include <sstream>

#include "chess/system/BoardSetup.h"
#include "chess/system/ChessBotCodec.h"
#include "chess/system/ChessWorkerRunner.h"
#include "platform/value/Map.h"
#include "support/SelfPlayCases.h"
#include "support/SourceTree.h"
#include "support/WorkerReplies.h"

namespace zt::test {

namespace {

// Holds only the facts that need no game state; attach() adds the two about the level, which read
// this object's members.
ChessFacts selfPlayFacts() {
    ChessFacts f;
    f.userAlias = [] { return std::string("player"); };
    f.environment = [] { return std::string("prod"); };
    return f;
}

std::string packagedBookText() {
    std::ifstream in(test::sourcePath("res/book.txt"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts the plies of both seats, but only the user's are drawn at random: those at hply 0 and 2
// when he has white, 1 and 3 when he has black.
constexpr int OPENING_PLIES = 4;

// Gives the name that piecePromoved2 expects; whatever is not a knight, bishop or rook becomes the
// queen.
const char* pieceNameOf(int piece) {
    switch (piece) {
        case Board::KNIGHT:
            return "KNIGHT";
        case Board::BISHOP:
            return "BISHOP";
        case Board::ROOK:
            return "ROOK";
        default:
            return "QUEEN";
    }
}

}  // namespace

void ChessSelfPlay::start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) {
    seed_ = seed;
    timers_ = std::move(timers);
    random_ = Random(seed);
    // Odd seeds give the user white and even ones black, so a run over consecutive seeds covers
    // both layouts.
    userWhite_ = seed % 2 == 1;
    book_ = packagedBookText();
    // Set before the controller exists, so that no call it makes on the table is missed.
    table_->onCall = [this](const RecordingTable::Call& call) { onTableCall(call); };
    attach(std::make_shared<ChessSystem>(table_, timers_, random_, selfPlayFacts()));
    later(10, [this] { send("onBeginConfirmation"); });
}

// Wires up a new or a restored controller in the same way. A restored one must pass through here
// before refresh(), since the table, timers, facts and runner belong to this harness.
void ChessSelfPlay::attach(const std::shared_ptr<ChessSystem>& system) {
    system_ = system;
    system_->setGui(table_);
    system_->setTimers(timers_);
    system_->setRandom(random_);
    ChessFacts facts = selfPlayFacts();
    // The training set-up answers with the configured level, which the app then records.
    facts.chooseBotLevel = [this](std::function<void(int)> done) {
        // Each question takes a number, and an answer counts only while its number is the latest.
        // If question 2 comes before the 500 ms of question 1 are over, the first step sees 1
        // against 2 and returns without calling its done.
        const uint64_t asked = ++levelAsks_;
        levelPending_ = true;
        later(500, [this, done, asked] {
            if (asked != levelAsks_) return;
            levelPending_ = false;
            done(config_.level);
        });
    };
    facts.trainingLevel = [this] { return config_.level; };
    system_->setFacts(std::move(facts));
    // The bot searches as in the app: through the worker runner, on the background worker when one runs.
    system_->setRunner(std::make_shared<ChessWorkerRunner>());
    // The node cap bounds the search by work and not by time, which lets a seed replay the same
    // game on a slower machine.
    system_->setSearchSeed(seed_, config_.maxNodes);
    system_->setBookText(book_);
}

void ChessSelfPlay::awaitAnswers() {
    if (!awaitWorker()) fail("the bot's search on the background worker did not answer");
}

pf::Value ChessSelfPlay::send(const std::string& method, pf::List args) {
    // Looks up system_ at the moment of the call, so a step scheduled before a restore talks to
    // the restored controller.
    return system_->methodTable().invoke(*system_, method, args);
}

void ChessSelfPlay::later(int64_t ms, std::function<void()> step) {
    timers_->scheduleLate(ms, std::move(step));
}

// Answers are scheduled and not sent from here, because the controller is still inside the call
// that it is making on the table. The probe is the exception and is sent at once.
void ChessSelfPlay::onTableCall(const RecordingTable::Call& call) {
    const std::string& m = call.method;
    if (m == "beginConfirmation") {
        later(1000, [this] {
            send("initGameWithColorPiecesChoosed", {pf::Value(userWhite_), pf::Value(true)});
        });
    } else if (m == "setCurrentPlayer2") {
        const bool south = call.args.at(0).toText() == "SOUTH";
        if (config_.probes && !south) probe();
        if (south && system_->getBoard()) {
            // The step remembers the ply it was meant for, and userMove() drops it if the board
            // has moved on by then.
            const int hply = system_->getBoard()->hply;
            later(300, [this, hply] { userMove(hply); });
        }
    } else if (m == "endMatch") {
        const auto record = call.args.empty() ? nullptr : call.args.at(0).map();
        const std::string type = record ? record->get("END_TYPE").toText() : "";
        // Nobody resigns or offers a draw in self-play, so any other end type is a failure.
        if (type != "MATE" && type != "DRAW") fail("the game ended outside the rules: " + type);
        later(3000, [this] { send("onNeedEndGame"); });
    } else if (m == "endGame") {
        const auto record = call.args.empty() ? nullptr : call.args.at(0).map();
        result_ = record ? record->get("END_TYPE").toText() + " " + record->get("WINNER").toText() + " " +
                               record->get("CAUSE").toText()
                         : "no record";
        // With the notations appended, the result text identifies the whole game, and two runs of
        // a seed can be compared by it.
        for (const auto& n : system_->notations) result_ += " " + n;
        finished_ = true;
    } else if ((m == "errorMessage" || m == "onInvalidMove") && probeTurn_ == 0) {
        // probeTurn_ is above zero only while a deliberately wrong call runs. At zero a refusal
        // means that a call meant to be right was turned down.
        fail("the table was told " + call.text() + " outside a probe");
    }
}

void ChessSelfPlay::probe() {
    // Out of turn: the user's tap is refused and changes nothing.
    auto board = system_->getBoard();
    if (!board) return;
    const std::string before = BoardSetup::toFen(*board);
    const size_t errors = table_->count("errorMessage");
    ++probeTurn_;
    send("selectPiece", {pf::Value(8)});
    --probeTurn_;
    // Exactly one new error is expected: none means that the tap was accepted, and more would mean
    // that it was handled twice.
    if (table_->count("errorMessage") != errors + 1) fail("a tap out of turn was not refused");
    if (BoardSetup::toFen(*board) != before) fail("a tap out of turn changed the board");
}

void ChessSelfPlay::userMove(int hply) {
    auto board = system_->getBoard();
    // The tap comes 300 ms after the turn was announced; by then the game may be gone, further on,
    // or at the other seat.
    if (!board || board->hply != hply || system_->currentPosition != "SOUTH") return;
    // A result has been announced but its endGame has not come yet, so the game is over although
    // the board is still there.
    if (table_->count("iWon") + table_->count("iLost") > table_->count("endGame")) return;
    // The user's seat is played by the bot too, through the table's taps; its first
    // moves are drawn from the seed, so that every seed opens its own game.
    std::string text;
    if (board->hply < OPENING_PLIES) {
        board->ply = 0;
        board->gen();
        std::vector<Move> legal;
        for (int i = board->first_move[0]; i < board->first_move[1]; ++i) {
            // Generated moves may leave the king in check; making and taking back each one keeps
            // only those that are really legal.
            if (!board->makemove(board->gen_dat[i].m)) continue;
            board->takeback();
            legal.push_back(board->gen_dat[i].m);
        }
        if (!legal.empty()) text = board->move_str(legal[size_t(random_.nextIndex(int(legal.size())))]);
    }
    if (text.empty())
        timeDecision([&] {
            // The seed differs by one from the controller's own, so the two seats do not search
            // with the same seed.
            text = ChessBotCodec::think(ChessBotCodec::request(*board, config_.level, seed_ + 1, book_, 1500,
                                                               config_.maxNodes))
                       .toText();
        });
    // The list is generated again because the text must be matched against the root moves of the
    // present position.
    board->ply = 0;
    board->gen();
    const Move m = board->parse_move(text);
    if (!m.isSet()) {
        fail("the user's bot found no move: " + text);
        return;
    }
    // Taps use screen squares, not board squares. With white at the bottom, e2 is board square 52
    // and screen square 12.
    const int from = system_->convertPosition(m.from());
    const int to = system_->convertPosition(m.to());
    if (config_.probes) {
        // A tap on a square the piece cannot reach is refused; the selection stays.
        const std::string before = BoardSetup::toFen(*board);
        ++probeTurn_;
        send("selectPiece", {pf::Value(from)});
        const bool made =
            send("onPlay", {pf::Value(pf::List::make({pf::Value(std::to_string(from)), pf::Value(true)}))})
                .toBoolean();
        --probeTurn_;
        if (made || BoardSetup::toFen(*board) != before) fail("a move to its own square was taken");
    }
    send("selectPiece", {pf::Value(from)});
    // Read before the move changes the board. For an en passant capture it is false, since the
    // target square itself is empty.
    const bool occupied = board->color[m.to()] != Board::EMPTY;
    const bool made =
        send("onPlay", {pf::Value(pf::List::make({pf::Value(std::to_string(to)), pf::Value(occupied)}))})
            .toBoolean();
    // A promotion takes two calls: the first onPlay returns false and asks the table for a piece,
    // and piecePromoved2 then makes the move.
    if (!made && (m.bits() & Move::PROMOTION)) {
        if (table_->last("piecePromotion").method != "piecePromotion") fail("a promotion asked for no piece");
        send("piecePromoved2", {pf::Value(pieceNameOf(m.promote())), pf::Value(to)});
    } else if (!made) {
        fail("the user's legal move " + text + " was refused");
    }
}

std::vector<std::string> ChessSelfPlay::check() {
    auto board = system_ ? system_->getBoard() : nullptr;
    if (board) {
        int kings[2] = {0, 0}, pieces[2] = {0, 0}, pawns[2] = {0, 0};
        for (int s = 0; s < 64; ++s) {
            const int c = board->color[s];
            // The colour is used as an index into arrays of two, so empty squares must be skipped
            // first.
            if (c == Board::EMPTY) continue;
            ++pieces[c];
            if (board->piece[s] == Board::KING) ++kings[c];
            if (board->piece[s] == Board::PAWN) ++pawns[c];
        }
        // Promotion turns a pawn into another piece, so the limits of 16 men and 8 pawns a side
        // hold for the whole game.
        for (int c = 0; c < 2; ++c)
            if (kings[c] != 1 || pieces[c] > 16 || pawns[c] > 8)
                fail("pieces out of count: " + BoardSetup::toFen(*board));
        if (int(system_->notations.size()) != board->hply) fail("one notation per move broke");
        const bool ended = table_->count("iWon") + table_->count("iLost") > table_->count("endGame");
        // Once the result is announced the turn is no longer passed on, so the turn checks would
        // fail on a finished game.
        if (!ended && !finished_) {
            const std::string toMove = board->side == Board::LIGHT ? "WHITE" : "BLACK";
            if (toMove != system_->currentColor)
                fail("the turn is " + system_->currentColor + " on a board of " + toMove);
            // The user sits at SOUTH whichever colour he has.
            const bool southToMove = (toMove == "WHITE") == userWhite_;
            if (southToMove != (system_->currentPosition == "SOUTH")) fail("the seat to move is wrong");
        }
    }
    return takeViolations();
}

void ChessSelfPlay::saveAndRestore() {
    auto restored = savedAndReadBack(
        system_, [this](const std::string& why) { refuseRestore(why); },
        [this](const std::string& bytes) { return readSave(bytes); });
    if (!restored) return;
    attach(restored);
    // Saved while the set-up asked for the level: the app forgets such a save and asks again.
    if (levelPending_) {
        // Raising the number cancels the answer on its way, whose done belongs to the replaced
        // controller; the repeated set-up then asks its own question.
        ++levelAsks_;
        levelPending_ = false;
        send("onBeginConfirmation");
        return;
    }
    // Before the colours are chosen there is no game to redraw: the set-up calls
    // still on their way reach the restored controller.
    if ((restored->getBoard() || readDamaged()) && !restored->refresh()) refuseRestore("the restored game did not play on");
}

}  // namespace zt::test
