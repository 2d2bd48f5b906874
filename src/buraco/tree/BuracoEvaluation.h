/*
 * Declares the scoring of candidate plays as static functions that keep no state of their own.
 * What lasts between calls belongs to the caller: the EvalMap with the best result so far and the
 * Random whose draws some rules use up. A search calls evaluate for each node with the same
 * initial state and map, then reads the winner from the map. Higher scores are better, and the BAD
 * constants already carry their minus sign.
 */
#pragma once

#include <optional>

#include "buraco/tree/BuracoState.h"
#include "buraco/tree/EvalResult.h"
#include "utils/Random.h"

namespace zt {

// Naming the class is enough here, since evaluate takes it by reference; the source file includes
// the full type.
class BuracoNode;

/// One number per candidate play: the value of the side's melded cards, its
/// points, a going-out bonus and the penalty and bonus rules, by bot level and
/// pile kind; in the last turns of a hand the plain points difference.
class BuracoEvaluation {
  public:
    // The points term is this times the points over 3000, so 750 points add 10.
    static constexpr double TOTAL_POINTS_MULTIPLIER = 40;
    static constexpr int MIN_DIFF_CARDS_GAP = 4;
    static constexpr double PERC_USE_CURINGA_OF_DIFF_SUIT = 0;
    static constexpr double PERC_TO_DIRTY_CANASTRA = 1;
    static constexpr int LAST_CARD_TO_USE_SEQUENCE_WITH_CURINGA_BEGIN_GAME = 10;
    static constexpr int LAST_CARD_TO_USE_SEQUENCE_WITH_CURINGA_MIDDLE_GAME = 12;
    // Large enough to lift a valid going out above ordinary plays: a new clean canastra brings
    // 150, and the points term 40 at 3000 points.
    static constexpr double POINTS_TO_ADD_ON_BATER = 5000;
    static constexpr int MELD_POINTS_TRANCA_1_4_5_13 = 3;
    static constexpr int MELD_POINTS_TRANCA_SEQUENCIAL = 5;
    static constexpr double BAD_WEIGHT = -80;
    static constexpr double BAD_WEIGHT_DIRTYCANASTRA = -160;
    static constexpr double BAD_WEIGHT_BREAK_TRINCAS = -580;
    static constexpr double BAD_DIRTY_CANASTRA_TRANCA = -220;
    static constexpr double BAD_DIRTY_SEQUENCE = -30;
    static constexpr double GOOD_TO_JUSTIFY_TRANCA = 380;
    // Set against the dirty bonus below, finishing a canastra clean is worth 20 more.
    static constexpr double GOOD_CLEAN_CANASTRA = 150;
    static constexpr double GOOD_DIRTY_CANASTRA_ENUM = 130;
    static constexpr double BAD_WEIGHT_CANNOT_DO_ANY_CANASTRA = -50;
    // Paid per card for melds that do not become a canastra in this play: six cards bring 12
    // without a wild card and 6 with one.
    static constexpr double GOOD_CLEAN_GAME_FACTOR = 2;
    static constexpr double GOOD_DIRTY_GAME_FACTOR = 1;
    static constexpr double BAD_WEIGHT_NEARMELDS_SEQUENCE = -20;

    /// Scores one node (its state rebuilt from the initial state) into the map.
    static void evaluate(bool myMelds, EvalMap& evalMap, const BuracoNode& node,
                         const BuracoState& initialState, int botLevel, std::optional<int> cardToJustify,
                         Random& rng);
    // Both states must have the same acting seat, one before and one after the play. The card to
    // justify matters with a closed pile only, and minus infinity marks a play that must not win.
    static double applyRules(bool myMelds, const BuracoState& initial, const BuracoState& final, int botLevel,
                             std::optional<int> cardToJustify, Random& rng);
    // Reaches 1 as the stock runs out; unless the variant has footToDeck, it falls below 0 while
    // more than 38 cards remain.
    static double getGameFinishPercentage(const BuracoState& state);
    // Looks through the melds of the chosen side after the play, and answers false when there are
    // none.
    static bool canJustify(bool myMelds, const BuracoState& finalState, int card);
    // Gives 20 for a wild card, 0 for a Tranca three and less than 1 for the rest.
    static double evaluateCard(const BuracoVariant& v, int card);
    static double getValueOnGaussian(int value);
    static double applyByCardsSuitAndValue(bool myMelds, const BuracoState& state);

    // The rules.
    static double applyObligatoryCheckNearMeldsSequence(bool myMelds, const BuracoState& initial,
                                                        const BuracoState& final);
    static double applyObligatoryCheckNearMeldsTrincas(bool myMelds, const BuracoState& initial,
                                                       const BuracoState& final);
    static double applyObligatoryDontUseCuringaOnBeginOfTheGame(bool myMelds, const BuracoState& initial,
                                                                const BuracoState& final, Random& rng);
    static double applyObligatoryDontDirtyCanastra(bool myMelds, const BuracoState& initial,
                                                   const BuracoState& final, Random& rng);
    static double applyObligatoryDontUseWithExistingCuringas(bool myMelds, const BuracoState& final);
    static double applyObligatoryDontUseCuringaOnTrancaGame(bool myMelds, const BuracoState& initial,
                                                            const BuracoState& final,
                                                            std::optional<int> card);
    static double applyRemovePointsByTrincaThatCannotDoAnyCanastra(bool myMelds, const BuracoState& initial,
                                                                   const BuracoState& final);
    static double applyRemovePointsBySequenceThatCannotDoAnyCanastra(bool myMelds, const BuracoState& initial,
                                                                     const BuracoState& final);
    static double applyObligatoryManoAManoRules(bool myMelds, const BuracoState& initial,
                                                const BuracoState& final);
    // Takes no side, unlike the other rules: it reads the one non-negative total the final state
    // reports.
    static double applyAddPointsByGame(const BuracoState& final);
    // A meld must keep its index from initial to final; a reordered list would make old canastras
    // look new.
    static double applyAddPointsByCanastraOnTrancaGame(bool myMelds, const BuracoState& initial,
                                                       const BuracoState& final);
    static int getGapBetweenCards(const BuracoState& s, const std::vector<Cards>& A,
                                  const std::vector<Cards>& B);
    static int doCountValueOnCards(bool myMelds, const BuracoState& initial, int value);

  private:
    // Used with an open pile. Level 1 gets just the points, the going-out check and the mano a
    // mano rule; the others join at levels 2 and 3.
    static double applyHeuristicRules(bool myMelds, const BuracoState& initial, const BuracoState& final,
                                      int botLevel, Random& rng);
    // Used with a closed pile in any variant, not just Tranca. The points term joins at level 3
    // only, while the near-meld rules count from level 1.
    static double applyHeuristicRulesTranca(bool myMelds, const BuracoState& initial,
                                            const BuracoState& final, int botLevel, std::optional<int> card,
                                            Random& rng);
    /// The going-out check: the whole rule term when it fires.
    static std::optional<double> goingOut(bool myMelds, const BuracoState& final, int botLevel, Random& rng);
};

}  // namespace zt
