/*
 * Plays single steps for both sides on the live engine and tells the table to draw them. The
 * user's step starts from lastPosition, which onPieceSelection sets, and onPlay checks it before
 * making it. The bot's goes from playBot, which sends the position out to be searched, through
 * botAnswered, which puts the step on the board, to makeBotMove, which shows it after a delay. A
 * piece that can jump again keeps the turn; otherwise nextPlayer takes over.
 */
#include <charconv>

#include "damas/system/DamasSystem.h"
#include "utils/Logger.h"

namespace zt {

using damas::Checkers;
using damas::Coordinate;
using damas::Move;

namespace {

/// A board number from the table's text ("12", or "s12" with the move prefix); none when it is
/// not one.
std::optional<int> boardNumberOf(const std::string& text, bool prefixed) {
    if (prefixed && (text.empty() || text[0] != 's')) return std::nullopt;
    const char* begin = text.data() + (prefixed ? 1 : 0);
    const char* end = text.data() + text.size();
    int n = -1;
    const auto [ptr, ec] = std::from_chars(begin, end, n);
    // Trailing characters, a missing number and anything outside the 32 dark squares are refused:
    // with the prefix, "s12" gives 12, while "s", "s12x" and "s32" give none.
    if (ec != std::errc() || ptr != end || begin == end || n < 0 || n > 31) return std::nullopt;
    return n;
}

}  // namespace

// Only remembers the square: whose piece it is and whose turn it is are left to onPlay, and a
// refused text keeps the earlier selection.
void DamasSystem::onPieceSelection(const std::string& number, int, bool) {
    const auto n = boardNumberOf(number, false);
    if (!n) {
        log().warn("onPieceSelection refused: square {}", number);
        return;
    }
    lastPosition = *n;
}

void DamasSystem::selectPiece(int number) {
    if (currentPosition != "SOUTH") {
        tell("errorMessage", {pf::Value("notyourturn")});
        return;
    }
    tell("selectPiece", {pf::Value(number), pf::Value(true)});
}

bool DamasSystem::onPlay(const std::string& request, bool changePlayer, const std::string&) {
    if (currentPosition != "SOUTH") {
        tell("errorMessage", {pf::Value("notyourturn")});
        return false;
    }
    const auto target = boardNumberOf(request, true);
    if (!game || !target || lastPosition < 0 || lastPosition > 31 || ended_) {
        log().warn("onPlay refused: move {} from {}", request, lastPosition);
        tell("onInvalidMove", {pf::Value(true)});
        return false;
    }
    const Coordinate begin = Coordinate::converToAICoordinate(lastPosition);
    const Coordinate end = Coordinate::converToAICoordinate(*target);
    const Move move(begin, end, Coordinate::getJumpOver(begin, end, *game), Checkers::PLAYER_ONE,
                    game->getCell(begin).king);
    if (!game->isMoveValid2(move, *target, Checkers::PLAYER_ONE)) {
        tell("onInvalidMove", {pf::Value(true)});
        return false;
    }
    movesStringList += move.toStringShort() + ";";
    const Move made = game->makeMove(move);
    const int from = lastPosition;
    if (made.jumpOver)
        tell("capturePiece", {pf::Value(*target), pf::Value(from), pf::Value(made.jumpOver->boardNumber())});
    else
        tell("movePieceTo", {pf::Value(*target), pf::Value(from)});
    // The flag also holds for a piece that was a king already, so the table gets crownPiece on its
    // later steps too.
    if (made.king) tell("crownPiece", {pf::Value(*target)});
    if (game->jumpAgainPossible(made, true)) {
        // The same piece goes on: the next jump comes as "onPlay" alone, from where it landed.
        showUserCaptures(true);
        lastPosition = *target;
        return true;
    }
    if (changePlayer) nextPlayer();
    return true;
}

// ---------------------------------------------------------------------- the bot

void DamasSystem::playBot() {
    // This runs from delayed calls too, so the game may have ended or the table closed since it
    // was scheduled.
    if (!game || quitted() || ended_ || game->gameOver || game->player != Checkers::PLAYER_TWO) return;
    if (!checkersBot) checkersBot = std::make_shared<damas::CheckersBot>();
    checkersBot->currentTime = double(now());
    // A budget of -1 leaves the depth as the limit of the search.
    const int budget = untimed_ || !facts_.searchesOnRealTime() ? -1 : int(damas::CheckersBot::MAX_TIME_MS);
    const pf::List request = {pf::Value(std::make_shared<pf::List>(game->toValues())), pf::Value(searchDepth),
                              pf::Value(budget), pf::Value(false)};
    searchBotTurn([this](const pf::List& args, Answer done,
                         Failed failed) { facts_.runSearch(args, std::move(done), std::move(failed)); },
                  request, [this](const pf::Value& answer, uint64_t turn) { botAnswered(answer, turn); });
}

void DamasSystem::botAnswered(const pf::Value& answer, uint64_t turn) {
    if (!game || game->gameOver) return;
    const std::vector<Move> legal = game->getPossibleMovess(game->hadJump());
    if (legal.empty()) {
        endBotTurn();
        return;  // no step: the end test has told the end already
    }
    std::optional<Move> step;
    auto l = answer.list();
    if (l && l->size() == 4)
        for (const Move& m : legal)
            if (m.coordBegin.row == l->at(0).toInt() && m.coordBegin.col == l->at(1).toInt() &&
                m.coordEnd.row == l->at(2).toInt() && m.coordEnd.col == l->at(3).toInt()) {
                // The generated step is taken, not one built from the answer's four numbers, so
                // its jumpOver and king fields come from the engine.
                step = m;
                break;
            }
    if (!step) {
        // A failed or damaged answer still moves: the first legal step.
        log().warn("The checkers bot's answer {} is not a legal step: it plays the first one",
                   answer.toText());
        step = legal.front();
    }
    movesStringList += step->toStringShort() + ";";
    // The engine moves now and the table 1500 ms later. The bot's turn stays open until
    // makeBotMove, and currentPosition stays "NORTH", so onPlay refuses the user meanwhile.
    const Move made = game->makeMove(*step);
    after(BOT_SHOW_DELAY_MS, [this, made, turn] { makeBotMove(made, turn); });
}

void DamasSystem::makeBotMove(const Move& step, uint64_t turn) {
    if (!game || !isBotTurn(turn)) return;
    // Closed before the follow-up, because a further jump starts a new search through playBot.
    endBotTurn();
    game->lastMove = step;
    const int from = step.coordBegin.boardNumber();
    const int to = step.coordEnd.boardNumber();
    // selectPiece gets the toZentaroPos numbering here, while the move and capture calls get board
    // numbers.
    tell("selectPiece", {pf::Value(step.coordBegin.toZentaroPos()), pf::Value(true), pf::Value(true)});
    if (step.jumpOver)
        tell("capturePiece", {pf::Value(to), pf::Value(from), pf::Value(step.jumpOver->boardNumber())});
    else
        tell("movePieceTo", {pf::Value(to), pf::Value(from)});
    if (step.king) tell("crownPiece", {pf::Value(to)});
    tell("selectPiece", {pf::Value(step.coordEnd.toZentaroPos()), pf::Value(false)});
    if (game->jumpAgainPossible(step))
        playBot();
    else
        nextPlayer();
}

}  // namespace zt
