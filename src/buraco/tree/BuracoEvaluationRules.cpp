/*
 * Weighs a candidate position for one side, mostly against the position it grew from, and answers
 * a number per rule, 0 where the rule does not apply. New melds are told from old ones by index: a
 * play appends new melds and extends old ones in place, so index i means the same meld in both
 * positions. Two helpers feed the rules, one measuring the gap between runs of one suit, the other
 * counting the seen cards of a value. Two rules draw from the random source, so the same position
 * can score differently from call to call.
 */
#include <algorithm>

#include "buraco/tree/BuracoEvaluation.h"
#include "buraco/tree/TreeRules.h"

namespace zt {

namespace {

// Relies on new melds being appended: with 2 melds before and 3 after, only the one at index 2 is
// returned. An old meld that merely grew is not new, and a list that did not get longer gives an
// empty answer.
std::vector<Cards> newMeldsOf(bool myMelds, const BuracoState& initial, const BuracoState& final) {
    const auto& all = final.sideMelds(myMelds);
    const size_t from = initial.sideMelds(myMelds).size();
    return from < all.size() ? std::vector<Cards>(all.begin() + static_cast<long>(from), all.end())
                             : std::vector<Cards>{};
}

// All cards share one value, twos counted as 2: a lone red three is one too.
bool isSetMeld(const Cards& m) {
    return m.empty() || TreeRules::commonValue(m, false) > 0;
}

}  // namespace

// Answers the smallest gap over the comparable pairs of one suit, where a pair's gap is the
// largest jump between neighbouring values once both melds are joined. Joined values 4 5 6 9 10 11
// jump by 1, 1, 3, 1, 1, which gives 3. The start value 11 comes back when no pair can be
// compared.
int BuracoEvaluation::getGapBetweenCards(const BuracoState& s, const std::vector<Cards>& A,
                                         const std::vector<Cards>& B) {
    const BuracoVariant& v = *s.variant;
    int result = 11;
    for (const auto& a : A) {
        if ((v.trincaAllowed && isSetMeld(a)) || a.size() >= 7) continue;
        Cards na;
        try {
            na = TreeRules::naturalSequence(v, a);
        } catch (const std::exception&) {
            // A meld of A that cannot be ordered ends the whole search with 0, whatever earlier
            // pairs gave, while a failing meld of B is only passed over.
            return 0;
        }
        const int sa = TreeRules::suitOf(a);
        for (const auto& b : B) {
            Cards nb;
            try {
                nb = TreeRules::naturalSequence(v, b);
            } catch (const std::exception&) {
                continue;
            }
            if (v.trincaAllowed && isSetMeld(nb)) continue;
            const int sb = TreeRules::suitOf(b);
            if (sb != sa) continue;
            const Cards& Lm = a.size() > b.size() ? a : b;
            const Cards& Sm = a.size() > b.size() ? b : a;
            // The callers' A contains the melds of B, so a meld meets itself here and must be
            // skipped: same lowest value and no higher top. On equal sizes b is taken as the
            // longer one.
            if (TreeRules::minValue(Sm) == TreeRules::minValue(Lm) &&
                TreeRules::maxValue(Sm) <= TreeRules::maxValue(Lm))
                continue;
            Cards J;
            // An ace has value 1, so one that closes a run above the king would add a false jump
            // to the joined values. Both melds therefore give up their aces.
            for (int c : na)
                if (!tc::ace(c)) J.push_back(c);
            for (int c : nb)
                if (!tc::ace(c)) J.push_back(c);
            std::sort(J.begin(), J.end());
            int jump = 0;
            for (size_t i = 1; i < J.size(); ++i)
                jump = std::max(jump, tc::value(J[i]) - tc::value(J[i - 1]));
            result = std::min(result, jump);
        }
    }
    return result;
}

double BuracoEvaluation::applyObligatoryCheckNearMeldsSequence(bool myMelds, const BuracoState& initial,
                                                               const BuracoState& final) {
    const double p = getGameFinishPercentage(initial);
    const auto& A = final.sideMelds(myMelds);
    const auto B = newMeldsOf(myMelds, initial, final);
    if (B.empty()) return 0;
    // Late in a game other than Tranca a single new meld is enough for the test, and only a gap of
    // exactly 0 costs. Otherwise two new melds are needed, and any gap below MIN_DIFF_CARDS_GAP
    // costs.
    if (!final.variant->tranca && p > 0.8)
        return getGapBetweenCards(final, A, B) == 0 ? BAD_WEIGHT_NEARMELDS_SEQUENCE : 0;
    if (B.size() < 2) return 0;
    return getGapBetweenCards(final, A, B) >= MIN_DIFF_CARDS_GAP ? 0 : BAD_WEIGHT_NEARMELDS_SEQUENCE;
}

// Adds the weight for each pair of different melds of one value in which the second is new. An old
// and a new meld of eights cost it once; two new ones cost it twice, since each meets the other
// from both sides.
double BuracoEvaluation::applyObligatoryCheckNearMeldsTrincas(bool myMelds, const BuracoState& initial,
                                                              const BuracoState& final) {
    double sum = 0;
    const auto B = newMeldsOf(myMelds, initial, final);
    for (const auto& a : final.sideMelds(myMelds)) {
        const int va = TreeRules::commonValue(a, true);
        if (va <= 0 || TreeRules::withoutWild(a).empty()) continue;
        for (const auto& b : B) {
            if (b.empty() || TreeRules::commonValue(b, true) != va) continue;
            // The new meld is in the final list as well. Finding its first card in a shows that
            // both are the same meld, which must not be paired with itself.
            if (tc::has(a, b[0])) continue;
            sum += BAD_WEIGHT_BREAK_TRINCAS;
        }
    }
    return sum;
}

// Returns at the first meld that breaks a rule, so the weights do not add up. Hands of more than
// 18 cards and games past 0.8 are let off before any random number is drawn.
double BuracoEvaluation::applyObligatoryDontUseCuringaOnBeginOfTheGame(bool myMelds,
                                                                       const BuracoState& initial,
                                                                       const BuracoState& final,
                                                                       Random& rng) {
    if (final.getCurrentHandCards().size() > 18) return 0;
    const double p = getGameFinishPercentage(final);
    if (p > 0.8) return 0;
    const auto& F = final.sideMelds(myMelds);
    const auto& I = initial.sideMelds(myMelds);
    const bool anyClean = final.hasCleanCanastra(myMelds);
    for (size_t i = 0; i < F.size(); ++i) {
        const Cards& f = F[i];
        if (TreeRules::countWild(f) == 0) continue;
        const int s = TreeRules::suitOf(f);
        auto foreignWild = [s](const Cards& m) {
            return std::any_of(m.begin(), m.end(), [s](int c) { return tc::wild(c) && tc::suit(c) != s; });
        };
        // The draw stands first in the condition, so one number is used up for each meld with a
        // wild, foreign or not; moving it would shift the later draws. The look at the old meld
        // keeps a foreign wild from an earlier play from costing again.
        if (rng.getNext() > PERC_USE_CURINGA_OF_DIFF_SUIT && foreignWild(f) &&
            (i >= I.size() || !foreignWild(I[i])))
            return -50;
        if (!anyClean) {
            // The run's last natural value is held against one limit below 0.4 and another from
            // 0.4 up to 0.6. At 0.5 the middle-game limit counts, at 0.7 neither does.
            const int h = TreeRules::lastNaturalValue(TreeRules::naturalSequence(*final.variant, f));
            if ((p < 0.4 && h >= LAST_CARD_TO_USE_SEQUENCE_WITH_CURINGA_BEGIN_GAME) ||
                (p >= 0.4 && p < 0.6 && h >= LAST_CARD_TO_USE_SEQUENCE_WITH_CURINGA_MIDDLE_GAME))
                return -150;
        }
    }
    return 0;
}

// The rule is active only when the draw is at or below PERC_TO_DIRTY_CANASTRA. It compares melds
// of equal index, so it catches a canastra that was clean before and is dirty now, but not a new
// meld.
double BuracoEvaluation::applyObligatoryDontDirtyCanastra(bool myMelds, const BuracoState& initial,
                                                          const BuracoState& final, Random& rng) {
    if (rng.getNext() > PERC_TO_DIRTY_CANASTRA) return 0;
    const auto& F = final.sideMelds(myMelds);
    const auto& I = initial.sideMelds(myMelds);
    for (size_t i = 0; i < F.size() && i < I.size(); ++i)
        if (TreeRules::isDirtyCanastra(*final.variant, F[i]) &&
            TreeRules::isCleanCanastra(*final.variant, I[i]))
            return BAD_WEIGHT_DIRTYCANASTRA;
    return 0;
}

// Reads the whole side, so a meld that had two wilds before this play weighs the same as one that
// has just gained its second.
double BuracoEvaluation::applyObligatoryDontUseWithExistingCuringas(bool myMelds, const BuracoState& final) {
    for (const auto& m : final.sideMelds(myMelds))
        if (TreeRules::countWild(m) >= 2) return BAD_WEIGHT;
    return 0;
}

double BuracoEvaluation::applyObligatoryDontUseCuringaOnTrancaGame(bool myMelds, const BuracoState& initial,
                                                                   const BuracoState& final,
                                                                   std::optional<int> card) {
    const double p = getGameFinishPercentage(final);
    const int D = static_cast<int>(initial.discard.size());
    const auto& F = final.sideMelds(myMelds);
    const auto& I = initial.sideMelds(myMelds);
    double w = 0;
    for (size_t i = 0; i < F.size(); ++i) {
        const Cards& f = F[i];
        if (f.size() < 3) continue;
        const bool hasWild = TreeRules::countWild(f) > 0;
        // Index I.size() is the first new meld, the only one tested against the taken card. Above
        // 0.9 with a pile of at least 4 cards it is skipped whole, so its wild costs nothing in
        // this loop.
        if (card && i == I.size()) {
            if (p > 0.9 && D >= 4) continue;
            // The bonus goes to a wild the taking depends on: the meld holds the card, and its
            // natural cards alone do not pass sortGroup. It grows with the pile's points, and the
            // weights for the wild below are still added to it.
            if (D >= 3 && hasWild && tc::has(f, *card) &&
                !BuracoUtils::sortGroup(*final.variant, TreeRules::withoutWild(f)))
                w += GOOD_TO_JUSTIFY_TRANCA +
                     BuracoUtils::getRawPointsFromCards(*final.variant, initial.discard);
        }
        if (hasWild) {
            const bool oneSuit =
                std::all_of(f.begin(), f.end(), [&](int c) { return tc::suit(c) == tc::suit(f[0]); });
            w += oneSuit ? BAD_DIRTY_SEQUENCE : BAD_DIRTY_SEQUENCE - 10;
            w += f.size() >= 6 ? BAD_DIRTY_CANASTRA_TRANCA : BAD_DIRTY_CANASTRA_TRANCA - 10;
        }
    }
    for (size_t i = 0; i < F.size(); ++i)
        if (F[i].size() >= 7 && TreeRules::countWild(F[i]) > 0 && i < I.size() &&
            TreeRules::countWild(I[i]) == 0)
            w += -300;
    return w;
}

// Counts the value in every suit, as things stood before the play: the pile, both sides' melds and
// the remembered cards of the chosen seats. Hands are not counted.
int BuracoEvaluation::doCountValueOnCards(bool myMelds, const BuracoState& initial, int value) {
    int n = 0;
    auto countIn = [&](const Cards& cards) {
        for (int c : cards)
            if (tc::value(c) == value) ++n;
    };
    countIn(initial.discard);
    for (const auto& side : initial.melds)
        for (const auto& m : side) countIn(m);
    // The side "SOUTH" reads what "WEST" and "EAST" took, the side "NORTH" what "SOUTH" and
    // "NORTH" took: at a table of two the side "SOUTH" reads no memory at all.
    for (int s = 0; s < initial.seats() && s < static_cast<int>(initial.positions.size()) &&
                    s < static_cast<int>(initial.memory.size());
         ++s) {
        const std::string& seat = initial.positions[s];
        const bool read = myMelds ? (seat == "WEST" || seat == "EAST") : (seat == "SOUTH" || seat == "NORTH");
        if (read) countIn(initial.memory[s]);
    }
    return n;
}

double BuracoEvaluation::applyRemovePointsByTrincaThatCannotDoAnyCanastra(bool myMelds,
                                                                          const BuracoState& initial,
                                                                          const BuracoState& final) {
    for (const auto& b : newMeldsOf(myMelds, initial, final)) {
        if (b.size() < 3) continue;
        const int v = TreeRules::commonValue(b, true);
        // The meld is not yet on the table in the initial position, but a card of it that lay in
        // the pile is counted. Three eights with one from the pile, plus an eight in an old meld,
        // make 2 and bring the weight.
        if (v > 0 && doCountValueOnCards(myMelds, initial, v) >= 2) return BAD_WEIGHT_CANNOT_DO_ANY_CANASTRA;
    }
    return 0;
}

double BuracoEvaluation::applyRemovePointsBySequenceThatCannotDoAnyCanastra(bool myMelds,
                                                                            const BuracoState& initial,
                                                                            const BuracoState& final) {
    for (const auto& m : final.sideMelds(myMelds)) {
        std::vector<int> lacking;
        const int f = TreeRules::firstNaturalValue(m);
        const int l = TreeRules::lastNaturalValueOfRun(m);
        const int lr = l == 1 ? 14 : l;
        // Values missing inside the run come first; an ace closing the run counts above the king.
        std::vector<int> nat;
        // With the ace as 14, a run of jack, king, ace reads 11 13 14 and lacks 12. Read as 1, the
        // ace would make 2 to 10 look missing too.
        for (int c : TreeRules::withoutWild(m)) nat.push_back(tc::ace(c) && l == 1 ? 14 : tc::value(c));
        std::sort(nat.begin(), nat.end());
        for (size_t i = 1; i < nat.size(); ++i)
            for (int v = nat[i - 1] + 1; v < nat[i]; ++v) lacking.push_back(v);
        // A value is listed while it and the far end of the run fit in a span of seven. For 5 6 7
        // this loop lists 5 and 4, and the next one 7 to 11, as 12 - 5 is already 7.
        for (int v = f; v >= 4; --v)
            if (lr - v < 7) lacking.push_back(v);
        if (l != 1)
            for (int v = l; v <= 12; ++v)
                if (v - f < 7) lacking.push_back(v);
        // The count runs over the whole list of one meld, so one seen card each of two listed
        // values is enough to reach 2.
        int c = 0;
        for (int v : lacking) {
            c += doCountValueOnCards(myMelds, initial, v);
            if (c >= 2) return BAD_WEIGHT_CANNOT_DO_ANY_CANASTRA;
        }
    }
    return 0;
}

// A clean canastra answers 100 before progress is looked at. Without one, having fewer than two
// melds, or none, costs BAD_WEIGHT while progress is under 0.2.
double BuracoEvaluation::applyObligatoryManoAManoRules(bool myMelds, const BuracoState&,
                                                       const BuracoState& final) {
    if (final.hasCleanCanastra(myMelds)) return 100;
    if (getGameFinishPercentage(final) < 0.2 && final.sideMelds(myMelds).size() < 2) return BAD_WEIGHT;
    return 0;
}

}  // namespace zt
