#include "scopa/ScopaRunningScore.h"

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
    for (Side* s : {&ours_, &theirs_}) {
        *s = Side{};
        for (const auto& suit : ScopaCards::suits()) s->best[suit] = 0;
    }
}

int ScopaRunningScore::sideOf(const std::string& seat) const {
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
    Side& side = sideOf(seat) == 1 ? ours_ : theirs_;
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
    const int value = ScopaCards::primieraOf(card->getWeight());
    int& best = side.best[card->getSuit()];
    if (best < value) {
        side.primiera += value - best;
        best = value;
        changes.primiera = true;
    }
    updateTotals();
    return changes;
}

void ScopaRunningScore::setScopas(int ours, int theirs) {
    ours_.scopa = ours;
    theirs_.scopa = theirs;
    updateTotals();
}

void ScopaRunningScore::updateTotals() {
    // The greater of two figures is worth a point; equal figures give none.
    const auto point = [](int a, int b) { return a > b ? 1 : 0; };
    ours_.total = ours_.settebello + point(ours_.primiera, theirs_.primiera) + ours_.scopa +
                  point(ours_.diamonds, theirs_.diamonds) + point(ours_.cards, theirs_.cards);
    theirs_.total = theirs_.settebello + point(theirs_.primiera, ours_.primiera) + theirs_.scopa +
                    point(theirs_.diamonds, ours_.diamonds) + point(theirs_.cards, ours_.cards);
}

}  // namespace zt
