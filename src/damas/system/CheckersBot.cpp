/*
 * Searches a checkers position for the next step and offers that search as a function taking plain
 * values. think rebuilds the game, stamps the start time and goes through search to minMax, which
 * walks a tree of Node positions and carries a step back with its score. A search leaves the game
 * it is given untouched; makeAiMove alone plays the step it finds.
 */
#include "damas/system/CheckersBot.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "damas/system/Node.h"

namespace zt::damas {

namespace {

double wallClockMs() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

CheckersBot::CheckersBot() : clock_(wallClockMs) {}

void CheckersBot::registerSaveClasses() {
    static const CheckersBot sample;
    pf::RecordRegistry::instance().add(sample.recordType());
}

const pf::RecordType& CheckersBot::recordType() const {
    static const pf::RecordType type =
        pf::RecordType::of<CheckersBot>(ALIAS).field("currentTime", &CheckersBot::currentTime);
    return type;
}

std::pair<std::optional<Move>, double> CheckersBot::minMax(const Node& node, int depth, bool maximizingPlayer,
                                                           double alpha, double beta) {
    const double elapsed = clock_() - currentTime;
    // A node reached after the budget has run out is scored as it stands, like one at depth 0, so
    // the levels above still get a score to compare.
    if (node.isLeaf() || depth == 0 || (maxTimeMs_ >= 0 && elapsed > double(maxTimeMs_)))
        return {node.getMove(), node.getScore()};
    std::vector<std::unique_ptr<Node>> children = node.getChildren();
    copies += 1 + static_cast<int64_t>(children.size());
    std::optional<Move> bestStep;
    double best = maximizingPlayer ? -2147483648.0 : 2147483647.0;
    for (const auto& child : children) {
        // The child says who chooses next. Flipping the flag would be wrong after a capture that
        // goes on, since makeMove then leaves the turn with the same player.
        const double s = minMax(*child, depth - 1, child->getMaximize(), alpha, beta).second;
        if (maximizingPlayer) {
            best = std::max(s, best);
            alpha = std::max(alpha, best);
        } else {
            best = std::min(s, best);
            beta = std::min(beta, best);
        }
        // Equal scores: the later child wins.
        if (best == s) bestStep = child->move;
        // With alpha 3 from an earlier sibling, a minimizing node whose best falls to 2 stops
        // here: the maximizer above already has better.
        if (beta <= alpha) break;
    }
    return {bestStep, best};
}

std::optional<Move> CheckersBot::search(const Checkers& game, int depth, bool maximizing) {
    Node root(game);
    return minMax(root, depth, maximizing).first;
}

std::optional<Move> CheckersBot::makeAiMove(Checkers& game, int depth) {
    Checkers::assertThat(!game.gameOver);
    std::optional<Move> step = search(game, depth, false);
    if (!step) return std::nullopt;
    return game.makeMove(*step);
}

std::optional<Move> CheckersBot::getBestMoveToHumanPlayer(const Checkers& game, int depth) {
    return search(game, depth, true);
}

pf::Value CheckersBot::think(const pf::List& args) {
    if (args.size() < 3 || !args.at(0).list())
        throw std::invalid_argument("a checkers search needs a position");
    Checkers game = Checkers::fromValues(*args.at(0).list());
    // Depth 0 would end the search at the root before a step is chosen, and a negative depth would
    // never meet the depth == 0 test.
    const int depth = std::clamp(args.at(1).toInt(), 1, 8);
    CheckersBot bot;
    bot.setTimeLimit(args.at(2).toInt());
    // currentTime starts at 0, the epoch, so without this stamp a wall-clock search with a limit
    // would be out of time at the root.
    bot.currentTime = bot.clock_();
    const bool forUser = args.size() > 3 && args.at(3).toBoolean();
    std::optional<Move> step;
    if (!game.gameOver)
        step = forUser ? bot.getBestMoveToHumanPlayer(game, depth) : bot.search(game, depth, false);
    if (!step) return pf::Value(pf::List::make());
    return pf::Value(pf::List::make({pf::Value(step->coordBegin.row), pf::Value(step->coordBegin.col),
                                     pf::Value(step->coordEnd.row), pf::Value(step->coordEnd.col)}));
}

}  // namespace zt::damas
