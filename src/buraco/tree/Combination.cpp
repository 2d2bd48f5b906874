/*
 * Splits a planned meld into the cards that already lay on the table and those still to be added,
 * and writes the plan as text for diagnostics.
 */
#include "buraco/tree/Combination.h"

#include "system/BuracoLogger.h"

namespace zt {

bool Combination::hasToCreateNewMeld() const {
    if (BuracoLogger::DOLOG)
        BuracoLogger::log("hasToCreateNewMeld, to add: " + std::to_string(getCardsToAddOnMeld().size()) +
                          ", cardsFromMeld: " +
                          std::to_string(cardsFromMeld ? cardsFromMeld->size() : 0));
    // A combination from a final state has an index even for a new meld, so the absence of
    // cardsFromMeld is what marks it as new.
    return meldIdx == -1 || !cardsFromMeld || cardsFromMeld->empty();
}

Cards Combination::getCardsToAddOnMeld() const {
    Cards out = sequence;
    // Removal goes card by card: a sequence with two equal cards, one of them from the meld, still
    // leaves one to add.
    if (cardsFromMeld)
        for (int c : *cardsFromMeld) tc::removeOne(out, c);
    return out;
}

Cards Combination::getCardsFromSequenceWithouthMeld() const {
    Cards out;
    // This tests presence, not number: one copy in the meld hides every equal card of the
    // sequence.
    for (int c : sequence)
        if (!cardsFromMeld || !tc::has(*cardsFromMeld, c)) out.push_back(c);
    return out;
}

namespace {

std::string number(double v) {
    std::string s = std::to_string(v);
    // std::to_string writes six decimals, so 12.500000 becomes 12.5. For 10.000000 the trimming
    // stops at the point, which goes next and leaves 10.
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

void countedIds(std::string& out, const Cards& cards) {
    out += std::to_string(cards.size()) + ",";
    // An empty list writes "0,,", so its ids field still exists.
    if (cards.empty()) out += ",";
    for (int c : cards) out += tc::id(c) + ",";
}

}  // namespace

std::string Combination::toString() const {
    std::string out = "|" + number(eval) + "," + (evalBinary ? "true" : "false") + ",";
    countedIds(out, sequence);
    // An unset list writes nothing at all, unlike a set but empty one.
    for (const auto* list : {&cardsFromHand, &cardsFromDiscard, &cardsFromMeld})
        if (*list) countedIds(out, **list);
    return out + std::to_string(meldIdx);
}

void Combination::print(const std::string& info) const {
    if (!BuracoLogger::DOLOG) return;
    auto idsOf = [](const std::optional<Cards>& l) { return l ? tc::ids(*l) : std::string(); };
    BuracoLogger::log("--------Combination----------" + info);
    BuracoLogger::log("|-Eval: " + number(eval));
    BuracoLogger::log(std::string("|-Eval Binary: ") + (evalBinary ? "true" : "false"));
    BuracoLogger::log("|-Sequence: " + tc::ids(sequence));
    BuracoLogger::log("|-cardsFromHand: " + idsOf(cardsFromHand));
    BuracoLogger::log("|-cardsFromDiscard: " + idsOf(cardsFromDiscard));
    BuracoLogger::log("|-cardsFromMeld: " + idsOf(cardsFromMeld));
    BuracoLogger::log("|-meldIdx: " + std::to_string(meldIdx));
}

}  // namespace zt
