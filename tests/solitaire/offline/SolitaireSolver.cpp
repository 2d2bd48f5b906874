/*
 * Decides whether a deal can be won by trying moves depth first. solve() turns the deal into a
 * Position; search() settles it with autoPlay(), counts it against the budget, drops it if its key
 * was met before and recurses into its successors, highest score first. Each successor is a full
 * copy, so backtracking undoes nothing. The recursion shares nodes_, outOfBudget_ and seen_, which
 * solve() resets for each deal.
 */
#include "SolitaireSolver.h"

#include <algorithm>

#include "solitaire/system/SolitaireCards.h"

namespace zt::test {

namespace {

using C = SolitaireCards;
using Position = SolitaireSolver::Position;

bool fits(const Position& p, int card) {
    return C::value(card) == p.home[static_cast<size_t>(C::suit(card))] + 1;
}

// Home is safe when both foundations of the other colour are at least one below the card.
bool safeHome(const Position& p, int card) {
    if (!fits(p, card)) return false;
    const int v = C::value(card);
    if (v <= 2) return true;
    // A red 5 waits until both black foundations hold 4; before that a black 4 may still need it
    // to lie on.
    for (int s = 0; s < 4; ++s)
        if (C::isRed(C::make(s, 1)) != C::isRed(card) && p.home[static_cast<size_t>(s)] < v - 1) return false;
    return true;
}

// The face-down count is also the index of the first face-up card, so it must stay below the size
// of a non-empty column. A column of 3 with 2 face down that loses its top has size 2, and flipped
// drops to 1.
void flipTop(Position& p, size_t col) {
    if (p.flipped[col] > 0 && p.flipped[col] >= static_cast<int>(p.columns[col].size())) p.flipped[col] -= 1;
}

void autoPlay(Position& p) {
    bool again = true;
    while (again) {
        again = false;
        for (size_t i = 0; i < 7; ++i) {
            auto& col = p.columns[i];
            if (!col.empty() && safeHome(p, col.back())) {
                p.home[static_cast<size_t>(C::suit(col.back()))] += 1;
                col.pop_back();
                flipTop(p, i);
                again = true;
            }
        }
    }
}

// Turning a card up (+3) outweighs sending one home (+2): 10 home and 6 face down give 20 - 18 =
// 2.
int score(const Position& p) {
    int home = 0;
    int down = 0;
    for (int h : p.home) home += h;
    for (int f : p.flipped) down += f;
    return home * 2 - down * 3;
}

}  // namespace

SolitaireSolver::Answer SolitaireSolver::solve(const SolitaireDeal& deal) {
    nodes_ = 0;
    outOfBudget_ = false;
    seen_.clear();
    Position p;
    p.columns = deal.columns;
    p.flipped = deal.flipped;
    for (size_t s = 0; s < 4; ++s) p.home[s] = static_cast<int>(deal.foundations[s].size());
    p.talon = deal.waste;
    // The stock is drawn from its back, hence the reversal: waste {a, b} and stock {c, d, e}
    // become a, b, e, d, c with drawn 2.
    p.talon.insert(p.talon.end(), deal.stock.rbegin(), deal.stock.rend());
    p.drawn = static_cast<int>(deal.waste.size());
    const bool won = search(p, 0);
    seen_.clear();
    if (won) return Answer::WON;
    // LOST needs a search that ran to its end; one cut short proves nothing.
    return outOfBudget_ ? Answer::UNKNOWN : Answer::LOST;
}

std::vector<int> SolitaireSolver::reachable(const Position& p) const {
    const int n = static_cast<int>(p.talon.size());
    std::vector<int> out;
    if (buyQtd_ == 1) {
        for (int i = 0; i < n; ++i) out.push_back(i);
        return out;
    }
    auto add = [&out](int i) {
        if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
    };
    // With 8 cards, 4 of them in the waste, this gives index 3 (the waste top), 6 and 7 by drawing
    // on, then 2 and 5 after the stock is turned over. The last draw may be short, hence the min;
    // an empty talon adds -1, erased below.
    if (p.drawn > 0) add(p.drawn - 1);
    for (int w = p.drawn + 3;; w += 3) {
        add(std::min(w, n) - 1);
        if (w >= n) break;
    }
    for (int w = 3;; w += 3) {
        add(std::min(w, n) - 1);
        if (w >= n) break;
    }
    std::erase_if(out, [n](int i) { return i < 0 || i >= n; });
    return out;
}

std::string SolitaireSolver::keyOf(const Position& p) const {
    std::vector<std::string> cols;
    for (size_t i = 0; i < 7; ++i) {
        std::string c(1, static_cast<char>('A' + p.flipped[i]));
        for (int card : p.columns[i]) c.push_back(static_cast<char>(card));
        cols.push_back(std::move(c));
    }
    // Columns are interchangeable: equal positions meet whatever the order of the columns.
    std::sort(cols.begin(), cols.end());
    std::string k;
    for (const auto& c : cols) k += c + "|";
    for (int card : p.talon) k.push_back(static_cast<char>(card));
    k.push_back('|');
    // In draw one reachable() ignores drawn, so positions that differ only there share a key.
    if (buyQtd_ == 3) k.push_back(static_cast<char>('a' + p.drawn));
    for (int h : p.home) k.push_back(static_cast<char>('a' + h));
    return k;
}

bool SolitaireSolver::search(Position& start, int depth) {
    autoPlay(start);
    if (start.home[0] + start.home[1] + start.home[2] + start.home[3] == 52) return true;
    if (++nodes_ > budget_ || depth > 2000) {
        outOfBudget_ = true;
        return false;
    }
    // Entered before the successors are tried, so moves that lead back to this position end here
    // instead of looping.
    if (!seen_.insert(keyOf(start)).second) return false;

    std::vector<Position> next;
    for (size_t i = 0; i < 7; ++i) {
        const auto& col = start.columns[i];
        if (col.empty()) continue;
        if (fits(start, col.back())) {
            Position d = start;
            d.home[static_cast<size_t>(C::suit(col.back()))] += 1;
            d.columns[i].pop_back();
            flipTop(d, i);
            next.push_back(std::move(d));
        }
        // Only the lowest moved card is tested against the target: the face-up cards must already
        // form a run, and any tail of it may move.
        for (size_t q = static_cast<size_t>(start.flipped[i]); q < col.size(); ++q) {
            for (size_t t = 0; t < 7; ++t) {
                if (t == i || !C::canPlay(col[q], start.columns[t])) continue;
                // A king already at the bottom gains nothing from an empty column.
                if (q == 0 && start.columns[t].empty()) continue;
                Position d = start;
                d.columns[t].insert(d.columns[t].end(), col.begin() + static_cast<long>(q), col.end());
                d.columns[i].resize(q);
                flipTop(d, i);
                next.push_back(std::move(d));
            }
        }
    }
    for (int j : reachable(start)) {
        const int card = start.talon[static_cast<size_t>(j)];
        auto take = [&start, j]() {
            Position d = start;
            d.talon.erase(d.talon.begin() + j);
            // The j cards before the taken one become the waste, and the card after it, now at
            // index j, is the next to be drawn.
            d.drawn = j;
            return d;
        };
        if (fits(start, card)) {
            Position d = take();
            d.home[static_cast<size_t>(C::suit(card))] += 1;
            next.push_back(std::move(d));
        }
        for (size_t t = 0; t < 7; ++t)
            if (C::canPlay(card, start.columns[t])) {
                Position d = take();
                d.columns[t].push_back(card);
                next.push_back(std::move(d));
            }
    }
    // Foundation cards back down onto a column.
    for (int s = 0; s < 4; ++s) {
        // An ace never comes down. A card that is still safe at home is put straight back by
        // autoPlay(), and seen_ then drops the repeat.
        if (!takeBack || start.home[static_cast<size_t>(s)] < 2) continue;
        const int card = C::make(s, start.home[static_cast<size_t>(s)]);
        for (size_t t = 0; t < 7; ++t)
            if (!start.columns[t].empty() && C::canPlay(card, start.columns[t])) {
                Position d = start;
                d.columns[t].push_back(card);
                d.home[static_cast<size_t>(s)] -= 1;
                next.push_back(std::move(d));
            }
    }
    std::stable_sort(next.begin(), next.end(),
                     [](const Position& a, const Position& b) { return score(a) > score(b); });
    for (auto& d : next) {
        if (search(d, depth + 1)) return true;
        if (outOfBudget_) return false;
    }
    return false;
}

}  // namespace zt::test
