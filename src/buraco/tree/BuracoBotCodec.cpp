/*
 * Flattens a bot's view into a list of plain values, rebuilds it where the search runs, and
 * carries the answer back as values too. The entries have no names, so toList and viewOf must
 * agree on each position, and the two toValue overloads must agree with combinationsOf and
 * decisionOf. The entry points decide, plan and discard share searchOver, which rebuilds the view
 * and picks the clock and the random draws before the brain's function runs. Malformed shapes
 * throw SysError, while several numbers are clamped into range instead.
 */
#include "buraco/tree/BuracoBotCodec.h"

#include <algorithm>
#include <functional>
#include <string>

#include "system/SysError.h"

namespace zt {

namespace {

pf::Value cardsValue(const Cards& cards) {
    std::vector<pf::Value> items;
    items.reserve(cards.size());
    for (int c : cards) items.emplace_back(c);
    return pf::Value::list(std::move(items));
}

// Accepts codes from 2 to 192 (6 * 32): 1 or 193 throws, so a bad code stops here and does not
// reach the search. An empty list is valid and gives no cards.
Cards cardsOf(const pf::Value& v) {
    if (!v.isList()) throw SysError("Bot view: a card list expected");
    Cards out;
    for (const auto& x : *v.list()) {
        const int c = x.toInt();
        if (c < 2 || c > 6 * 32) throw SysError("Bot view: wrong card code " + std::to_string(c));
        out.push_back(c);
    }
    return out;
}

std::vector<int> intsOf(const pf::Value& v) {
    if (!v.isList()) throw SysError("Bot view: a number list expected");
    std::vector<int> out;
    for (const auto& x : *v.list()) out.push_back(x.toInt());
    return out;
}

pf::Value intsValue(const std::vector<int>& ints) {
    std::vector<pf::Value> items;
    for (int i : ints) items.emplace_back(i);
    return pf::Value::list(std::move(items));
}

pf::Value listOfCards(const std::vector<Cards>& lists) {
    std::vector<pf::Value> items;
    for (const auto& c : lists) items.push_back(cardsValue(c));
    return pf::Value::list(std::move(items));
}

std::vector<Cards> listsOf(const pf::Value& v) {
    if (!v.isList()) throw SysError("Bot view: a list of card lists expected");
    std::vector<Cards> out;
    for (const auto& x : *v.list()) out.push_back(cardsOf(x));
    return out;
}

// One clock per thread, made when that thread first asks for it, so no lock is needed.
pf::SystemClock& workerClock() {
    static thread_local pf::SystemClock clock;
    return clock;
}

// The generator keeps its state between calls on one thread, so an unseeded answer can depend on
// the calls made before it.
Random& workerRandom() {
    static thread_local Random rng(0);
    return rng;
}

}  // namespace

// Writes 19 entries, positions 0 to 18. A new entry belongs at the end: one put in the middle
// would shift the rest, and viewOf would read one field as another.
pf::List BuracoBotCodec::toList(const BotView& view) {
    const BuracoState& s = view.state;
    pf::List l;
    l.push(s.variant->gameType);
    l.push(s.currHandPos);
    l.push(s.deckSize);
    l.push(cardsValue(s.discard));
    l.push(listOfCards(s.hands));
    l.push(intsValue(s.hiddenCards));
    l.push(listOfCards(s.memory));
    l.push(s.mortoCounter);
    l.push(listOfCards(s.melds[0]));
    l.push(listOfCards(s.melds[1]));
    // Four counts share one entry: batidas of teams 0 and 1, then mortos of teams 0 and 1. {1, 0,
    // 2, 1} comes back as batidas 1 and 0, mortos 2 and 1.
    l.push(
        intsValue({s.numBatidasByTeam[0], s.numBatidasByTeam[1], s.numMortoByTeam[0], s.numMortoByTeam[1]}));
    l.push(s.cardToJustifyTmp ? *s.cardToJustifyTmp : -1);
    l.push(s.lastDiscard);
    l.push(view.botLevel);
    l.push(view.alreadyJustified);
    l.push(view.mustStock);
    l.push(view.tutorialRestraint);
    l.push(s.totalT1PointsByMatch);
    l.push(s.totalT2PointsByMatch);
    return l;
}

BotView BuracoBotCodec::viewOf(const pf::List& l) {
    // 17 entries reach as far as tutorialRestraint at position 16; the match totals after it are
    // optional.
    if (l.size() < 17 || !l.at(0).isText()) throw SysError("Bot view: too short");
    BotView view;
    // The state is built from its variant first, because the checks below compare against the seat
    // count it reports.
    view.state = BuracoState(BuracoVariant::of(l.at(0).text()));
    BuracoState& s = view.state;
    const int seats = s.seats();
    s.currHandPos = l.at(1).toInt();
    if (s.currHandPos < 0 || s.currHandPos >= seats) throw SysError("Bot view: wrong seat");
    s.deckSize = std::max(0, l.at(2).toInt());
    s.discard = cardsOf(l.at(3));
    s.hands = listsOf(l.at(4));
    s.hiddenCards = intsOf(l.at(5));
    s.memory = listsOf(l.at(6));
    // With one entry per seat in each of the three lists, a seat number that passed the check
    // above also has its hand, hidden count and memory.
    if (static_cast<int>(s.hands.size()) != seats || static_cast<int>(s.hiddenCards.size()) != seats ||
        static_cast<int>(s.memory.size()) != seats)
        throw SysError("Bot view: wrong seat count");
    s.mortoCounter = std::clamp(l.at(7).toInt(), 0, 2);
    s.melds[0] = listsOf(l.at(8));
    s.melds[1] = listsOf(l.at(9));
    const auto counts = intsOf(l.at(10));
    if (counts.size() != 4) throw SysError("Bot view: wrong counts");
    s.numBatidasByTeam = {counts[0], counts[1]};
    s.numMortoByTeam = {counts[2], counts[3]};
    const int hint = l.at(11).toInt();
    if (hint >= 0) s.cardToJustifyTmp = hint;
    s.lastDiscard = l.at(12).toInt();
    // Out-of-range levels are pulled in, not refused: 0 becomes 1 and 7 becomes 3.
    view.botLevel = std::clamp(l.at(13).toInt(), 1, 3);
    view.alreadyJustified = l.at(14).toBoolean();
    view.mustStock = l.at(15).toBoolean();
    view.tutorialRestraint = l.at(16).toBoolean();
    // The totals are read as a pair. A list of 18 entries holds just the first, which is then
    // ignored, and the new state keeps its own values.
    if (l.size() > 18) {
        s.totalT1PointsByMatch = l.at(17).toInt();
        s.totalT2PointsByMatch = l.at(18).toInt();
    }
    return view;
}

// Each combination becomes a triple: meld index, cards laid, cards from the meld. Null in the
// third place keeps an unset optional apart from an empty list.
pf::Value BuracoBotCodec::toValue(const std::vector<Combination>& combos) {
    std::vector<pf::Value> items;
    for (const auto& c : combos)
        items.push_back(
            pf::Value::list({c.meldIdx, cardsValue(c.sequence),
                             c.cardsFromMeld ? cardsValue(*c.cardsFromMeld) : pf::Value::null()}));
    return pf::Value::list(std::move(items));
}

std::vector<Combination> BuracoBotCodec::combinationsOf(const pf::Value& v) {
    if (!v.isList()) throw SysError("Bot answer: a combination list expected");
    std::vector<Combination> out;
    for (const auto& x : *v.list()) {
        if (!x.isList() || x.list()->size() < 3) throw SysError("Bot answer: wrong combination");
        Combination c;
        c.meldIdx = x.list()->at(0).toInt();
        c.sequence = cardsOf(x.list()->at(1));
        if (!x.list()->at(2).isNullish()) c.cardsFromMeld = cardsOf(x.list()->at(2));
        out.push_back(std::move(c));
    }
    return out;
}

pf::Value BuracoBotCodec::toValue(const BotDecision& d) {
    return pf::Value::list(
        {d.buy, toValue(d.combinations), d.planAfterDraw, d.cardToJustifyTmp ? *d.cardToJustifyTmp : -1});
}

BotDecision BuracoBotCodec::decisionOf(const pf::Value& v) {
    if (!v.isList() || v.list()->size() < 3) throw SysError("Bot answer: a decision expected");
    BotDecision d;
    // A number other than BUY_DISCARD counts as a stock draw, so an unknown code still gives a
    // usable choice.
    d.buy = v.list()->at(0).toInt() == BotDecision::BUY_DISCARD ? BotDecision::BUY_DISCARD
                                                                : BotDecision::BUY_DECK;
    d.combinations = combinationsOf(v.list()->at(1));
    d.planAfterDraw = v.list()->at(2).toBoolean();
    // A three-entry answer is accepted and leaves the hint unset, as a negative hint does.
    if (v.list()->size() > 3) {
        const int hint = v.list()->at(3).toInt();
        if (hint >= 0) d.cardToJustifyTmp = hint;
    }
    return d;
}

// The function's name is hashed with the view, so decide and plan do not share a sequence merely
// because their view and seed match. The hash's upper half is folded into the lower one before the
// cut to 32 bits, and the last bit is forced to 1, so the generator's seed is never zero.
Random BuracoBotCodec::drawsFor(const std::string& function, const pf::List& view, uint32_t seed) {
    const size_t h = std::hash<std::string>{}(function + "|" + view.join("|"));
    return Random((static_cast<uint32_t>(h ^ (h >> 32)) ^ seed) | 1u);
}

const pf::Clock& BuracoBotCodec::stillClock() {
    static const pf::ManualClock clock;
    return clock;
}

namespace {

/// Runs one of the worker's functions over the call's view, with the call's seed when it has one.
template <class Search>
pf::Value searchOver(const char* function, const pf::List& args, Search search) {
    if (args.empty() || !args.at(0).isList()) throw SysError("Bot view expected");
    const pf::List& view = *args.at(0).list();
    const uint32_t seed = args.size() > 1 ? args.at(1).toUInt() : 0;
    const BotView v = BuracoBotCodec::viewOf(view);
    // Seed 0 means the same as no seed, so a caller that wants repeatable answers must pass a
    // nonzero one.
    if (seed == 0) return search(v, workerClock(), workerRandom());
    // This generator lives for one call, so a seeded search leaves the worker's own sequence where
    // it was.
    Random rng = BuracoBotCodec::drawsFor(function, view, seed);
    return search(v, BuracoBotCodec::stillClock(), rng);
}

}  // namespace

pf::Value BuracoBotCodec::decide(const pf::List& args) {
    return searchOver("decide", args, [](const BotView& v, const pf::Clock& clock, Random& rng) {
        return toValue(BuracoBotBrain::buyDecision(v, clock, rng));
    });
}

pf::Value BuracoBotCodec::plan(const pf::List& args) {
    return searchOver("plan", args, [](const BotView& v, const pf::Clock& clock, Random& rng) {
        return toValue(BuracoBotBrain::planMelds(v, clock, rng));
    });
}

// The search clock goes unused here, as choosing a discard takes no timed search. The -1 cannot be
// mistaken for a card, since card codes start at 2.
pf::Value BuracoBotCodec::discard(const pf::List& args) {
    return searchOver("discard", args, [](const BotView& v, const pf::Clock&, Random& rng) {
        const auto card = BuracoBotBrain::getLessUsefulCard(v, rng);
        return pf::Value(card ? *card : -1);
    });
}

}  // namespace zt
