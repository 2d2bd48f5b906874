/*
 * Lists the melds a hand could lay, as plain card lists that may repeat. For runs, each suit is
 * sorted and walked once while a run R grows; tryToPutCuringas offers it the hand's wildcards, and
 * RunSink filters what goes out. For sets, each value gives windows of three or more cards, or a
 * pair completed by a wildcard. Both paths can demand the pile card until the state's
 * cardToJustifyCount is above zero, and doAllCombinations raises that count itself.
 */
#include "buraco/tree/MatrixGen.h"

#include <algorithm>

#include "buraco/tree/BuracoState.h"
#include "buraco/tree/TreeRules.h"
#include "system/SysError.h"

namespace zt {

namespace {

using tc::value;

// Holds references to the caller's variant and output list, so it must not outlive the call that
// made it. It reads cardToJustifyCount at each emit and does not raise it.
struct RunSink {
    const BuracoVariant& v;
    std::optional<int> cardToJustify;
    const BuracoState* state;
    std::vector<Cards>& out;

    void emit(const Cards& run) const {
        const bool pass = v.trashOpen || !cardToJustify || (state && state->cardToJustifyCount > 0) ||
                          tc::has(run, *cardToJustify);
        if (pass) out.push_back(run);
    }
};

// Whether the free wildcard w may complete R: at most one hole, of one value or filled by a card
// acting as a wildcard; actingMid tells that R showed an acting wildcard and a card of 4 to king.
bool wildcardFits(const BuracoVariant& v, const Cards& R, bool& actingMid) {
    // In tranca orderValue moves the two from 2 to 15, so the wildcard is looked for there.
    const int wildOrder = v.tranca ? 15 : 2;
    int acting = 0;
    bool mid = false;
    int holes = 0;
    actingMid = false;
    for (size_t i = 0; i < R.size(); ++i) {
        const int ov = MatrixGen::orderValue(v, R[i]);
        // Outside tranca a two counts as acting only when another card follows and that card is
        // neither a 3 nor a 4; before those it stands in its natural place.
        const bool acts =
            ov == wildOrder &&
            (v.tranca || (i + 1 < R.size() && MatrixGen::orderValue(v, R[i + 1]) != 3 &&
                          MatrixGen::orderValue(v, R[i + 1]) != 4));
        if (acts) ++acting;
        if (ov >= 4 && ov <= 13) mid = true;
        if (acting > 0 && mid) actingMid = true;
        if (acting >= 2 && mid) return false;
        if (i == 0) continue;
        const int prev = MatrixGen::orderValue(v, R[i - 1]);
        const int step = ov - prev;
        // A step of -12 is the ace (1) after the king (13) where the ace counts low.
        if (step == 1 || step == -12) continue;
        // A distance of two is a hole for one card, as in 5 7, and so is an ace after a queen. The
        // second hole ends the test.
        const bool acceptable = step == 2 || (value(R[i]) == 1 && 14 - prev == 2) || acts;
        if (!acceptable || ++holes > 1) return false;
    }
    return true;
}

// Each free wildcard added to the run; answers whether a run of three or more was built.
bool tryToPutCuringas(const BuracoVariant& v, const Cards& W, const Cards& R, const RunSink& sink) {
    if (R.size() < 2) return false;
    Cards base = R;
    Cards free;
    for (int w : W)
        if (!tc::has(R, w)) free.push_back(w);
    // Outside tranca, a hand's only wildcard may also be the two that opens the run. It is then
    // taken from the front and offered as a free card: 2 3 4 becomes 3 4 2.
    if (!v.tranca && W.size() == 1 && W[0] == R[0]) {
        free.push_back(W[0]);
        base.erase(base.begin());
    }
    bool found = false;
    for (int w : free) {
        bool actingMid = false;
        // The fit is judged on R, which still includes an opening two that was taken out of base.
        if (!wildcardFits(v, R, actingMid)) continue;
        // A wildcard whose face is already in base is refused, except outside tranca when it is
        // the only free one.
        if (tc::hasFace(base, w) && (v.tranca || free.size() != 1)) continue;
        if (actingMid) continue;
        Cards cand = base;
        cand.push_back(w);
        if (v.tranca && TreeRules::countWild(cand) >= 2) continue;
        if (cand.size() < 3) continue;
        // Set before the sink filters, so the caller treats the run as completed even if the sink
        // drops it.
        found = true;
        sink.emit(cand);
    }
    return found;
}

}  // namespace

// In tranca ace, two and three become 14, 15 and 16, so the ace follows the king by a step of one.
int MatrixGen::orderValue(const BuracoVariant& v, int c) {
    const int f = value(c);
    if (v.tranca && f <= 3) return f + 13;
    return f;
}

// Sorts the caller's cards in place and then judges the first n of them, with n clamped to the
// range from zero to the size. One wildcard is allowed, the others must share a value, and an
// empty selection is valid.
bool MatrixGen::isValidTrinca(Cards& cards, int n) {
    std::sort(cards.begin(), cards.end());
    const size_t count = std::min(cards.size(), static_cast<size_t>(std::max(n, 0)));
    int face = -1;
    int twos = 0;
    for (size_t i = 0; i < count; ++i) {
        const int c = cards[i];
        if (wild(c)) {
            if (++twos > 1) return false;
            continue;
        }
        if (face < 0) face = value(c);
        if (value(c) != face) return false;
    }
    return true;
}

int MatrixGen::sortFunction(const BuracoVariant& v, int a, int b) {
    return orderValue(v, a) - orderValue(v, b);
}

bool MatrixGen::isValidSequence(const BuracoVariant& v, const Cards& cards) {
    if (cards.size() < 3) return false;
    const int wildValue = v.tranca ? 15 : 2;
    auto val = [&](int c) { return v.tranca ? orderValue(v, c) : value(c); };
    bool wildUsed = false;
    for (size_t i = 1; i < cards.size(); ++i) {
        const int a = val(cards[i - 1]), b = val(cards[i]);
        const bool aceAfterKing = value(cards[i]) == 1 && a == 13;
        if (b == a + 1 || aceAfterKing) {
            // The same ace may not both open the run and close it after the king.
            if (aceAfterKing && cards[i] == cards[0]) return false;
            continue;
        }
        // Only the wildcard itself may break the step, and only once. Outside tranca 5 6 2 passes,
        // while 5 2 7 fails at the 7.
        if (b != wildValue || wildUsed) return false;
        wildUsed = true;
    }
    if (v.tranca && TreeRules::countWild(cards) >= 2) return false;
    return true;
}

std::vector<Cards> MatrixGen::doAllCombinationsSequences(const BuracoVariant& v, const Cards& hand,
                                                         std::optional<int> cardToJustify,
                                                         BuracoState* state) {
    std::vector<Cards> out;
    const RunSink sink{v, cardToJustify, state, out};
    // Wildcards are gathered from the whole hand, since one of any suit may complete a run.
    Cards W;
    for (int c : hand)
        if (tc::wild(c)) W.push_back(c);
    for (int s = 0; s <= 4; ++s) {
        Cards L;
        for (int c : hand)
            if (tc::suit(c) == s && !(v.tranca && value(c) == 3)) L.push_back(c);
        std::stable_sort(L.begin(), L.end(),
                         [&](int a, int b) { return orderValue(v, a) < orderValue(v, b); });
        Cards unique;
        for (int c : L) {
            if (!unique.empty() && value(unique.back()) == value(c)) {
                // One card per value stays, but the pile card displaces its twin, because the sink
                // looks for its exact code.
                if (cardToJustify && c == *cardToJustify) unique.back() = c;
                continue;
            }
            unique.push_back(c);
        }
        L = unique;
        if (L.size() < 2) continue;
        // A low ace is repeated at the end so that it can also follow the king.
        if (value(L[0]) == 1 && L.size() < 13) L.push_back(L[0]);
        Cards R{L[0]};
        int p = orderValue(v, L[0]);
        bool closes = false;
        for (size_t k = 1; k < L.size(); ++k) {
            const int x = L[k];
            const int val = orderValue(v, x);
            const int step = val - p;
            const bool aceHigh = value(x) == 1 && p == 13;
            // Comparing with R[0] keeps the repeated ace out of a run that it already opens.
            if ((step == 1 || aceHigh) && x != R[0]) R.push_back(x);
            const bool gap = step == 2 || (value(x) == 1 && p == 12);
            if ((gap && !W.empty()) || (R.size() >= 2 && !W.empty()) || R.size() >= 3) {
                // With A 2 3 followed by 5 the ace gives way: R becomes 2 3 5, with its one hole
                // at the 4.
                if (step == 2 && R.size() == 3 && p == 3) {
                    R.erase(R.begin());
                    R.push_back(x);
                } else if (gap && !W.empty() && x != R[0]) {
                    R.push_back(x);
                }
                if (!W.empty()) {
                    bool found = tryToPutCuringas(v, W, R, sink);
                    closes = found && R.back() == x;
                    // With 3 5 6 8 and a two of another suit, R has two holes at the 8 and takes
                    // no wildcard. Cutting before the 5 leaves 5 6 8, which has one hole and can
                    // be completed.
                    if (!found && step == 2) {
                        for (size_t i = 1; i < R.size(); ++i) {
                            if (value(R[i]) == value(R[i - 1]) + 2) {
                                // The run before the hole goes; the hole is filled from its far side.
                                R.erase(R.begin(), R.begin() + static_cast<long>(i));
                                found = tryToPutCuringas(v, W, R, sink);
                                closes = found && R.back() == x;
                                break;
                            }
                        }
                    }
                }
            }
            // A growing run is emitted at each length from three up: 4 5 6 7 gives 4 5 6 and then
            // 4 5 6 7, but not 5 6 7.
            if (R.size() >= 3 && isValidSequence(v, R)) sink.emit(R);
            p = val;
            // A run with a filled hole goes on only if the next card continues it. In 3 5 6 the
            // run survives the hole; in 3 5 7 it restarts from the 5.
            if (step >= 2 && closes && k + 1 < L.size()) {
                const int next = L[k + 1];
                closes = value(next) == val + 1 || (value(next) == 1 && val == 13);
            }
            if (step >= 2 && !closes) R = {x};
        }
    }
    return out;
}

// Needs at least three cards and throws SysError otherwise.
std::vector<Cards> MatrixGen::generateTrincaCombinations(const Cards& group) {
    const size_t n = group.size();
    if (n < 3) throw SysError();
    std::vector<Cards> result;
    Cards O = group;
    // A window joins only if it has every face of each kept window of its own size; the first of a
    // size joins freely.
    auto joins = [](const Cards& w, const std::vector<Cards>& kept) {
        for (const auto& k : kept) {
            if (k.size() != w.size()) continue;
            for (int c : k)
                if (!tc::hasFace(w, c)) return false;
        }
        return true;
    };
    // Each round moves the first card to the end, so windows that would wrap round the group
    // become contiguous. The kept list starts afresh each round, so the result can hold the same
    // cards repeatedly.
    for (size_t r = 0; r < n; ++r) {
        std::vector<Cards> K;
        for (size_t m = 3; m <= n; ++m) {
            for (size_t i = 0; i + m <= n; ++i) {
                Cards w(O.begin() + static_cast<long>(i), O.begin() + static_cast<long>(i + m));
                if (joins(w, K)) K.push_back(w);
                for (size_t j = i + m; j + m <= n; ++j) {
                    Cards w2(O.begin() + static_cast<long>(j), O.begin() + static_cast<long>(j + m));
                    if (joins(w2, K)) K.push_back(w2);
                }
            }
        }
        // The kept list stands once for every size from three up.
        for (size_t t = 0; t + 2 < n; ++t) result.insert(result.end(), K.begin(), K.end());
        std::rotate(O.begin(), O.begin() + 1, O.end());
    }
    return result;
}

std::vector<Cards> MatrixGen::doAllCombinations(const BuracoVariant& v, const Cards& hand,
                                                std::optional<int> cardToJustify, BuracoState* state) {
    // The first wildcard in hand order completes every pair; without one, pairs give nothing.
    int wildcard = -1;
    for (int c : hand)
        if (tc::wild(c)) {
            wildcard = c;
            break;
        }
    std::vector<Cards> windows, pairs;
    for (int val = 1; val <= 13; ++val) {
        if (val == 2 || (v.tranca && val == 3)) continue;
        Cards G;
        for (int c : hand)
            if (value(c) == val) G.push_back(c);
        // While the pile card is still owed, a value group without that exact card is emptied and
        // yields no set.
        if (cardToJustify && !v.trashOpen && (!state || state->cardToJustifyCount == 0) &&
            !tc::has(G, *cardToJustify))
            G.clear();
        if (G.size() >= 3) {
            auto w = generateTrincaCombinations(G);
            windows.insert(windows.end(), w.begin(), w.end());
        } else if (G.size() == 2 && wildcard >= 0) {
            pairs.push_back({G[0], G[1], wildcard});
        }
    }
    std::vector<Cards> out;
    auto emit = [&](const Cards& set) {
        const bool pass = v.trashOpen || !cardToJustify || (state && state->cardToJustifyCount > 0) ||
                          tc::hasFace(set, *cardToJustify);
        if (!pass) return;
        out.push_back(set);
        // The raised count stays in the caller's state after the return: later sets pass the test
        // above, and generators that run afterwards no longer treat the pile card as owed.
        if (state) state->cardToJustifyCount += 1;
    };
    for (const auto& w : windows) emit(w);
    for (const auto& p : pairs) emit(p);
    return out;
}

}  // namespace zt
