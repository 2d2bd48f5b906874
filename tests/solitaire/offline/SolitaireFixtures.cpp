/*
 * Builds the engine the solitaire tests run against and puts it into known positions. SetUp
 * prepares the store and facts, make() wires an engine to the shared table and clock, and deal()
 * starts a game that setPosition() can then overwrite pile by pile. The remaining helpers send
 * calls as the table would and read the piles back as card ids.
 */
#include "SolitaireFixtures.h"

#include <set>

#include "solitaire/system/SolitaireCards.h"
#include "system/SysContainer2.h"

namespace zt::test {

namespace {

std::vector<int> codesOf(const std::vector<std::string>& ids) {
    std::vector<int> out;
    for (const auto& id : ids) {
        const int c = SolitaireCards::fromId(id);
        // An unknown id fails the test by name but does not stop the conversion.
        EXPECT_GE(c, 0) << id;
        out.push_back(c);
    }
    return out;
}

void fill(SysContainer2& pile, const std::vector<std::string>& ids) {
    pile.clear();
    for (int c : codesOf(ids)) pile.addCardAsInt(c);
}

}  // namespace

void SolitaireTest::SetUp() {
    // The match count has to be in the store before make() hands the facts to an engine.
    store->values["solitaire_matches"] = pf::Value(100);
    facts = solitaireTestFacts(store);
    make();
}

void SolitaireTest::TearDown() {
    EXPECT_TRUE(table->unlisted.empty()) << *table->unlisted.begin();
}

std::shared_ptr<SolitaireSystem> SolitaireTest::make() {
    sys = std::make_shared<SolitaireSystem>();
    sys->setFacts(facts);
    sys->setTimers(timers);
    sys->setGui(table);
    return sys;
}

void SolitaireTest::deal(uint32_t seed, int mode) {
    // The generator is shared, so it is seeded again right before the game that draws from it.
    SysContainer2::rd() = Random(seed);
    sys->startGame(mode);
    run(1000);
}

void SolitaireTest::setPosition(const SolitaireSetup& setup) {
    for (int i = 1; i <= 7; ++i) {
        // Columns count from 1 and the setup's lists from 0. Columns or counts the setup leaves
        // out become empty and 0.
        const auto idx = static_cast<size_t>(i - 1);
        fill(sys->column(i), idx < setup.columns.size() ? setup.columns[idx] : std::vector<std::string>{});
        sys->flippedQuantity[idx] = idx < setup.flipped.size() ? setup.flipped[idx] : 0;
    }
    fill(*sys->discard, setup.waste);
    fill(*sys->deck, setup.stock);
    for (int s = 0; s < 4; ++s) sys->getSuitFoundation(s).clear();
    for (const auto& [letter, count] : setup.home) {
        const int suit = SolitaireCards::suitOf(letter);
        // A foundation is filled from value 1 upwards: {"o", 3} puts 1, 2 and 3 home.
        for (int v = 1; v <= count; ++v)
            sys->getSuitFoundation(suit).addCardAsInt(SolitaireCards::make(suit, v));
    }
}

pf::Value SolitaireTest::send(const std::string& method, pf::List args) {
    // Goes through the method table by name, the way the harness's user does.
    return sys->methodTable().invoke(*sys, method, args);
}

std::vector<std::string> SolitaireTest::ids(int column) const {
    return SolitaireCards::ids(sys->column(column).list);
}

std::vector<std::string> SolitaireTest::wasteIds() const {
    return SolitaireCards::ids(sys->discard->list);
}

std::vector<std::string> SolitaireTest::stockIds() const {
    return SolitaireCards::ids(sys->deck->list);
}

int SolitaireTest::distinctCards() const {
    std::multiset<int> all;
    const SolitaireDeal d = sys->snapshot();
    auto add = [&all](const std::vector<int>& p) { all.insert(p.begin(), p.end()); };
    add(d.waste);
    add(d.stock);
    for (const auto& c : d.columns) add(c);
    for (const auto& f : d.foundations) add(f);
    std::set<int> distinct(all.begin(), all.end());
    // A doubled card gives -1: 52 cards with one repeated make a set of 51. Small hand-made
    // positions return their own size.
    return distinct.size() == all.size() ? static_cast<int>(distinct.size()) : -1;
}

}  // namespace zt::test
