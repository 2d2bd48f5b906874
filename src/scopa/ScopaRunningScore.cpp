/*
 * Keeps a running tally for two sides as captured cards arrive one at a time. Each card raises its
 * side's counts and perhaps its best primiera value in that suit, after which both totals are
 * worked out afresh. Sweeps are not derived from cards but set from outside.
 */
#include "scopa/ScopaRunningScore.h"

#include "scopa/ScopaGameScreen.h"
#include "scopa/system/ScopaCards.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& scoreLog() {
    static Logger& l = Logger::getLogger("scopa::ScopaRunningScore");
    return l;
}

}  // namespace

void ScopaRunningScore::start() {
    ourPoints_ = Points{};
    theirPoints_ = Points{};
    for (auto* best : {&ourPrimiera_, &theirPrimiera_}) {
        // Every suit gets an entry at 0, so readers of the maps find all suits before any card is
        // captured. The seating flag is left as it was.
        best->clear();
        for (const auto& suit : ScopaCards::suits()) (*best)[suit] = 0;
    }
}

int ScopaRunningScore::sideOf(const std::string& seat) const {
    // Any seat not matched here falls to side 2. The seating must be set before cards are counted,
    // as earlier cards are not moved between sides.
    return seat == "SOUTH" || (fourSeats_ && seat == "NORTH") ? 1 : 2;
}

ScopaRunningScore::Changes ScopaRunningScore::computeCardScore(const std::string& seat,
                                                               const std::string& code) {
    Changes changes;
    const auto card = ScopaCards::fromCode(code);
    if (!card) {
        scoreLog().warn("A captured card that is no Scopa card is not counted: {}", code);
        return changes;
    }
    const bool ours = sideOf(seat) == 1;
    Points& side = ours ? ourPoints_ : theirPoints_;
    // Nothing here detects repeats, so each captured card must be passed just once per hand.
    side.cards += 1;
    changes.cards = true;
    if (card->getSuit() == ScopaCards::DIAMONDS) {
        side.diamonds += 1;
        changes.diamonds = true;
        if (card->getWeight() == 7) {
            side.settebello = 1;
            changes.settebello = true;
        }
    }
    const int weight = card->getWeight();
    const auto& weights = ScopaGameScreen::primieraWeights;
    // A weight outside the table is worth 0 and so can never raise a best value.
    const int value = weight > 0 && weight < static_cast<int>(weights.size()) ? weights[weight] : 0;
    int& best = (ours ? ourPrimiera_ : theirPrimiera_)[card->getSuit()];
    if (best < value) {
        // Adding only the gain keeps primiera equal to the sum of the side's bests: going from 12
        // to 16 in a suit adds 4.
        side.primiera += value - best;
        best = value;
        changes.primiera = true;
    }
    updateTotals();
    return changes;
}

void ScopaRunningScore::setScopas(int ours, int theirs) {
    ourPoints_.scopa = ours;
    theirPoints_.scopa = theirs;
    updateTotals();
}

void ScopaRunningScore::updateTotals() {
    // The greater of two figures is worth a point; equal figures give none.
    const auto point = [](int a, int b) { return a > b ? 1 : 0; };
    Points& ours = ourPoints_;
    Points& theirs = theirPoints_;
    // Both totals are rebuilt together because one card can cost the other side a point: at 5
    // cards to 4 we hold it, at 5 to 5 nobody does.
    ours.total = ours.settebello + point(ours.primiera, theirs.primiera) + ours.scopa +
                 point(ours.diamonds, theirs.diamonds) + point(ours.cards, theirs.cards);
    theirs.total = theirs.settebello + point(theirs.primiera, ours.primiera) + theirs.scopa +
                   point(theirs.diamonds, ours.diamonds) + point(theirs.cards, ours.cards);
}

}  // namespace zt
