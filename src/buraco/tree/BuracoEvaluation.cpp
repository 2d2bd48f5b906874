/*
 * Gives each candidate play a number and keeps the best one in an EvalMap. evaluate rebuilds the
 * table after the candidate's steps, drops plays that leave a closed pile's card unlaid, and hands
 * both states to applyRules. That function refuses an invalid going out, uses a plain points
 * formula near the end of the stock, and otherwise adds card values to the rule set for the pile
 * kind. Rules compare the state before the play with the one after it, and the bot level decides
 * which of them count.
 */
#include "buraco/tree/BuracoEvaluation.h"

#include <cmath>
#include <limits>

#include "buraco/tree/BuracoNode.h"
#include "buraco/tree/TreeRules.h"
#include "system/BuracoLogger.h"

namespace zt {

namespace {
// Adding finite terms to this leaves it unchanged, so one refusal inside the rules sinks the whole
// candidate.
constexpr double NEG_INF = -std::numeric_limits<double>::infinity();

/// A term of the score, written to the trace while it is on; the score is the same either way.
double traced(const char* term, double value) {
    if (BuracoLogger::DOLOG) BuracoLogger::log(std::string(term) + " " + std::to_string(value));
    return value;
}

}  // namespace

double BuracoEvaluation::getGameFinishPercentage(const BuracoState& s) {
    if (s.variant->footToDeck) return s.getGameFinishPercentage();
    return 1.0 - s.deckSize / 38.0;
}

bool BuracoEvaluation::canJustify(bool myMelds, const BuracoState& finalState, int card) {
    for (const auto& m : finalState.sideMelds(myMelds))
        if (tc::has(m, card)) return true;
    return false;
}

// A bell curve over card values with its peak at 7, scaled so that the peak is about 1: 7 gives
// 0.997, 10 gives 0.69, and 0 or 14 gives 0.135.
double BuracoEvaluation::getValueOnGaussian(int v) {
    const double a = 1.0 / (0.4 * std::sqrt(2 * M_PI));
    return a * std::exp(-((v - 7.0) * (v - 7.0)) / (2 * 3.5 * 3.5));
}

// A melded wild card's 20 outweighs 20 natural cards, which bring less than 1 each.
double BuracoEvaluation::evaluateCard(const BuracoVariant& v, int card) {
    if (tc::wild(card)) return 20;
    if (v.tranca && tc::value(card) == 3) return 0;
    return getValueOnGaussian(tc::value(card));
}

double BuracoEvaluation::applyByCardsSuitAndValue(bool myMelds, const BuracoState& s) {
    double sum = 0;
    for (const auto& m : s.sideMelds(myMelds)) {
        // In Tranca a meld of a single card adds nothing to the card values.
        if (s.variant->tranca && m.size() == 1) continue;
        for (int c : m) sum += evaluateCard(*s.variant, c);
    }
    return sum;
}

void BuracoEvaluation::evaluate(bool myMelds, EvalMap& evalMap, const BuracoNode& node,
                                const BuracoState& initialState, int botLevel, std::optional<int> card,
                                Random& rng) {
    const BuracoState candidate = node.putOnStateByDataPlays(initialState);
    // A play that leaves the required card unlaid is skipped without touching the map, so the map
    // can end without a result from this call.
    if (!candidate.variant->trashOpen && card && !canJustify(myMelds, candidate, *card)) return;
    const double score = traced("score", applyRules(myMelds, initialState, candidate, botLevel, card, rng));
    // On a tie the later candidate replaces the earlier one, so the order in which nodes are
    // scored matters.
    if (score >= evalMap.eval) {
        evalMap.eval = score;
        evalMap.evalResult.eval = score;
        // Just the node's address is kept, so the node must outlive the use of the result.
        evalMap.evalResult.node = &node;
        if (BuracoLogger::DOLOG)
            for (const auto& m : candidate.sideMelds(myMelds)) BuracoLogger::log("best meld " + tc::ids(m));
    }
}

double BuracoEvaluation::applyRules(bool myMelds, const BuracoState& initial, const BuracoState& final,
                                    int botLevel, std::optional<int> card, Random& rng) {
    // Hidden cards count as held; without them a seat whose cards are not all known would seem
    // about to go out.
    const int hand =
        static_cast<int>(final.getCurrentHandCards().size()) + final.hiddenCards[final.currHandPos];
    // One card left is treated like none, since it can still be thrown away to end the turn. Going
    // out is refused here if the state does not allow it.
    if (hand <= 1 && !final.isValidState(myMelds)) return NEG_INF;
    // The stock before the play decides, so all candidates from one starting state are scored by
    // the same formula. Each card the pile gains costs 8 and each it loses earns 8: 300 points
    // against 250, with the pile going from 6 cards to 0, gives 50 + 48 = 98.
    if (initial.deckSize <= 3) {
        const int own = myMelds ? 0 : 1;
        return traced("end phase", final.getTotalPoints(own) - final.getTotalPoints(1 - own) -
                                       8.0 * (static_cast<double>(final.discard.size()) -
                                              static_cast<double>(initial.discard.size())));
    }
    double rules = final.variant->trashOpen
                       ? applyHeuristicRules(myMelds, initial, final, botLevel, rng)
                       : applyHeuristicRulesTranca(myMelds, initial, final, botLevel, card, rng);
    // This term is added outside the rule sets, so it counts even when the going-out value has
    // replaced their sum.
    if (final.variant->vexa)
        rules += traced("second sets", applyObligatoryCheckNearMeldsTrincas(myMelds, initial, final));
    return traced("card values", applyByCardsSuitAndValue(myMelds, final)) + traced("rules", rules);
}

std::optional<double> BuracoEvaluation::goingOut(bool myMelds, const BuracoState& final, int botLevel,
                                                 Random& rng) {
    // Level 3 makes no draw and takes each chance to go out. Other levels use up one draw per
    // call, even with a full hand, and go on only when it is above 0.7.
    if (botLevel != 3 && rng.getNext() <= 0.7) return std::nullopt;
    const int hand =
        static_cast<int>(final.getCurrentHandCards().size()) + final.hiddenCards[final.currHandPos];
    if (hand > 1) return std::nullopt;
    if (!final.isValidState(myMelds)) return NEG_INF;
    const int own = myMelds ? 0 : 1;
    // After both mortos, a side that is behind gets 0 and not the bonus. That 0 still replaces the
    // other rule terms, so going out is not rewarded but not refused either.
    if (final.numMortoByTeam[own] == 2 && final.getTotalPoints(1 - own) > final.getTotalPoints(own))
        return 0.0;
    return POINTS_TO_ADD_ON_BATER;
}

double BuracoEvaluation::applyHeuristicRulesTranca(bool myMelds, const BuracoState& initial,
                                                   const BuracoState& final, int botLevel,
                                                   std::optional<int> card, Random& rng) {
    double sum = traced("near runs", applyObligatoryCheckNearMeldsSequence(myMelds, initial, final));
    sum += traced("second sets", applyObligatoryCheckNearMeldsTrincas(myMelds, initial, final));
    if (botLevel >= 2)
        sum += traced("wildcards", applyObligatoryDontUseCuringaOnTrancaGame(myMelds, initial, final, card));
    if (botLevel >= 3) {
        sum += traced("canastras", applyAddPointsByCanastraOnTrancaGame(myMelds, initial, final));
        sum += traced("points", applyAddPointsByGame(final));
    }
    if (botLevel >= 2) {
        sum += traced("dead sets", applyRemovePointsByTrincaThatCannotDoAnyCanastra(myMelds, initial, final));
        sum +=
            traced("dead runs", applyRemovePointsBySequenceThatCannotDoAnyCanastra(myMelds, initial, final));
    }
    if (botLevel >= 3) {
        sum += traced("set points", final.getMeldPointsTraca());
        sum += traced("run points", final.getMeldPointsSequence());
    }
    // Going out discards the sum built so far and skips the mano a mano rule. The check stands
    // after the other rules, so they still run and show up in the trace.
    if (auto out = goingOut(myMelds, final, botLevel, rng)) return traced("going out", *out);
    if (initial.manoAmano)
        sum += traced("mano a mano", applyObligatoryManoAManoRules(myMelds, initial, final));
    return sum;
}

double BuracoEvaluation::applyHeuristicRules(bool myMelds, const BuracoState& initial,
                                             const BuracoState& final, int botLevel, Random& rng) {
    double sum = 0;
    if (botLevel >= 2)
        sum += traced("near runs", applyObligatoryCheckNearMeldsSequence(myMelds, initial, final));
    if (botLevel >= 3) {
        // If the rule throws, the addition never happens and the sum keeps its value from before.
        try {
            sum += traced("early wildcards",
                          applyObligatoryDontUseCuringaOnBeginOfTheGame(myMelds, initial, final, rng));
        } catch (const std::exception& e) {
            // A meld the rule cannot read adds nothing.
            if (BuracoLogger::DOLOG) BuracoLogger::log(std::string("early wildcards: ") + e.what());
        }
    }
    if (botLevel >= 2)
        sum += traced("dirtied canastras", applyObligatoryDontDirtyCanastra(myMelds, initial, final, rng));
    if (botLevel >= 3)
        sum += traced("double wildcards", applyObligatoryDontUseWithExistingCuringas(myMelds, final));
    sum += traced("points", applyAddPointsByGame(final));
    if (auto out = goingOut(myMelds, final, botLevel, rng)) return traced("going out", *out);
    if (initial.manoAmano)
        sum += traced("mano a mano", applyObligatoryManoAManoRules(myMelds, initial, final));
    return sum;
}

// 1500 points add 20 and 3000 add 40, so table points weigh little beside the canastra bonuses.
double BuracoEvaluation::applyAddPointsByGame(const BuracoState& final) {
    return TOTAL_POINTS_MULTIPLIER * final.getNonNegativeTotalPoints() / 3000.0;
}

// Melds are matched by index, so the play must leave existing melds in their places; one past the
// old end counts as new, with length 0 before.
double BuracoEvaluation::applyAddPointsByCanastraOnTrancaGame(bool myMelds, const BuracoState& initial,
                                                              const BuracoState& final) {
    double sum = 0;
    const auto& before = initial.sideMelds(myMelds);
    const auto& after = final.sideMelds(myMelds);
    for (size_t i = 0; i < after.size(); ++i) {
        const size_t L = after[i].size();
        const size_t L0 = i < before.size() ? before[i].size() : 0;
        // The bonus is for crossing seven cards in this play: 6 to 7 without dirt earns 150. A
        // group of seven or more in none of the three listed states earns nothing.
        if (L >= 7 && L0 < 7) {
            const int st = BuracoUtils::getMeldStateFromASequence(*final.variant, after[i]);
            if (st == BuracoUtils::CLEAN_CANASTRA_ENUM) sum += GOOD_CLEAN_CANASTRA;
            if (st == BuracoUtils::DIRTY_CANASTRA_SAMESUIT_ENUM ||
                st == BuracoUtils::DIRTY_CANASTRA_DIFFSUIT_ENUM)
                sum += GOOD_DIRTY_CANASTRA_ENUM;
        } else {
            // This also covers canastras made earlier, which go on earning by length: a clean one
            // growing from 7 to 8 brings 16 and not a second 150.
            sum += static_cast<double>(L) *
                   (TreeRules::countWild(after[i]) > 0 ? GOOD_DIRTY_GAME_FACTOR : GOOD_CLEAN_GAME_FACTOR);
        }
    }
    return sum;
}

}  // namespace zt
