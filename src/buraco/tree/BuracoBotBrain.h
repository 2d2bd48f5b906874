#pragma once

#include <optional>
#include <vector>

#include "buraco/tree/BuracoState.h"
#include "buraco/tree/Combination.h"
#include "platform/loop/Clock.h"
#include "utils/Random.h"

namespace zt {

/// What a bot seat knows when it decides: the table as its seat sees it (its
/// own hand, the pile, the melds, the counts, the cards others took from the
/// pile) and its turn's flags.
struct BotView {
    BuracoState state;
    int botLevel = 3;
    /// The seat took the top of a closed pile in this turn and justified it.
    bool alreadyJustified = false;
    /// A black three on top of a closed pile: the stock it must be.
    bool mustStock = false;
    /// The guided tutorial holds a bot back from going out early.
    bool tutorialRestraint = false;
};

/// A bot's choice for its turn: where it takes from and the melds it lays.
/// A stock draw plans its melds only once the drawn card is in the hand
/// (planMelds), and so does a foot taken while laying, since no player sees
/// the stock or a foot before taking it.
struct BotDecision {
    static constexpr int BUY_DECK = 1;
    static constexpr int BUY_DISCARD = 2;
    int buy = BUY_DECK;
    std::vector<Combination> combinations;
    /// The melds for after the foot, laid as a list of their own once the
    /// first ones are down; only a replayed turn brings them (the bot's own
    /// are planned once the foot is in the hand), so they never cross the worker.
    std::vector<Combination> combinationsAfterFoot;
    /// Whether the seat plans its melds after the draw.
    bool planAfterDraw = false;
    /// The justification hint the decision leaves: the closed pile's top card it meant to lay, none
    /// once the card is justified. The bot writes it into the engine, which keeps it for the turn.
    std::optional<int> cardToJustifyTmp;
};

/// The bot's decisions, as pure functions of what its seat sees; the same
/// code runs on the table's thread and on the background worker.
class BuracoBotBrain {
  public:
    /// Take the pile or draw, and the melds a take of the pile leads to.
    static BotDecision buyDecision(BotView view, const pf::Clock& clock, Random& rng);
    /// The melds to lay from the hand as it is now.
    static std::vector<Combination> planMelds(const BotView& view, const pf::Clock& clock, Random& rng);
    /// Melds that lay a card already in the hand (a closed pile's top card
    /// still waiting for its meld), within the easy level's budget.
    static std::vector<Combination> justifyPlan(const BotView& view, int card, const pf::Clock& clock,
                                                Random& rng);
    /// The card to throw away; none with an empty hand.
    static std::optional<int> getLessUsefulCard(const BotView& view, Random& rng);
    /// Whether the seat could lay the pile's top card at once; onlyInvalid
    /// tells plays that exist but would go out without the canastra needed.
    static bool canJustify(const BuracoState& state, const pf::Clock& clock, bool* onlyInvalid = nullptr);

    /// The rules for taking the pile with the plan's combinations.
    static bool takePileRules(const BuracoState& S, const BuracoState& W, const std::vector<Combination>& C,
                              double p);
    /// The canastra-completing additions first, each before those put there before it.
    static std::vector<Combination> layingOrder(const std::vector<Combination>& combos,
                                                const std::vector<Cards>& sideMelds);
};

}  // namespace zt
