/*
 * Checks the two card containers, SysContainer (type 0) and SysContainer2 (type 1), side by side:
 * building decks, shuffling, finding, removing, sorting and copying. In both, the top card is the
 * last of the list. Shuffles draw from one shared generator, SysContainer2::rd(), so a test sets
 * the seed right before it shuffles, and the fixture resets it afterwards. The fixture also builds
 * both decks before each test, because type 1 cards must exist before they can be looked up.
 */
#include <gtest/gtest.h>

#include "system/BuracoLogger.h"
#include "system/LocalSystemSeedManager.h"
#include "system/SysCard.h"
#include "system/SysCardFactory.h"
#include "system/SysContainer.h"
#include "system/SysContainer2.h"
#include "system/SysDeck.h"
#include "system/SysError.h"
#include "utils/AppShell.h"

using namespace zt;

namespace {

// A template, so that one helper fills SysContainer, SysContainer2 and SysDeck alike.
template <class C>
void fullDeck(C& c, const std::string& deck = "a", bool jokers = true) {
    c.createDeck(true, true, true, true, true, true, true, true, true, true, true, true, true, jokers, deck);
}

std::string containerErrorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const SysError& e) {
        return e.what();
    }
    return "<no error>";
}

// The weights here are the ones type 1 derives from the values, so both container types report the
// same five ids and one expected order serves both.
std::vector<std::string> five() {
    return {"c05a04", "o06a05", "p07a06", "e08a07", "c09a08"};
}

/// The order after a shuffle of five cards A..E, as letters.
std::string shuffledLetters(int type, uint32_t seed) {
    // The container is built before the seed is set, so that the shuffle starts from the first
    // draw of that seed.
    auto c = SysCardFactory::createSysContainer(type, five());
    SysContainer2::rd() = Random(seed);
    c->randomizeCards();
    std::string out;
    for (const auto& id : c->getCardsId()) {
        const auto ids = five();
        // The letter is the card's place in the unshuffled list: o06a05 stands at index 1 and
        // becomes B.
        out += static_cast<char>('A' + (std::find(ids.begin(), ids.end(), id) - ids.begin()));
    }
    return out;
}

class ContainerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SysContainer2 both;
        fullDeck(both, "a");
        fullDeck(both, "b");
    }
    // The generator outlives the test, so a seed left in it would carry over into the next one.
    void TearDown() override { SysContainer2::rd() = Random(0); }
};

TEST_F(ContainerTest, WorkedShufflesCardForCard) {
    for (int type : {0, 1}) {
        // Seed 1 draws the indexes 0, 0, 1, 1: from ABCDE they take A, then B, then D out of CDE
        // and E out of CE, and C is left over, giving ABDEC.
        EXPECT_EQ(shuffledLetters(type, 1), "ABDEC") << "type " << type;
        EXPECT_EQ(shuffledLetters(type, 12345), "CBADE") << "type " << type;
    }
}

TEST_F(ContainerTest, ShuffleTakesCardsAtTheDrawnIndex) {
    // Seed 1 draws 0.0093, 0.0176, 0.4198, 0.6232: indexes 0 of 5, 0 of 4, 1 of 3, 1 of 2.
    Random r(1);
    EXPECT_EQ(Random::toIndex(r.getNext(), 5), 0);
    EXPECT_EQ(Random::toIndex(r.getNext(), 4), 0);
    EXPECT_EQ(Random::toIndex(r.getNext(), 3), 1);
    EXPECT_EQ(Random::toIndex(r.getNext(), 2), 1);
    // A draw of exactly 1 stays inside the remaining cards.
    EXPECT_EQ(Random::toIndex(1.0, 3), 2);
}

TEST_F(ContainerTest, ShuffleOfADrawOfOneStaysInRange) {
    // The state before 0xFFFFFFFF, found by undoing the three xorshift steps,
    // makes the first draw exactly 1.0.
    auto undoLeft = [](uint32_t y, int s) {
        // Undoes y = x ^ (x << s). The lowest s bits of y are already those of x, and each round
        // makes s more bits right, so 32 / s + 1 rounds cover the whole word; for s = 4 that is 9
        // rounds. undoRight does the same from the top bit down.
        uint32_t x = y;
        for (int i = 0; i < 32 / s + 1; ++i) x = y ^ (x << s);
        return x;
    };
    auto undoRight = [](uint32_t y, int s) {
        uint32_t x = y;
        for (int i = 0; i < 32 / s + 1; ++i) x = y ^ (x >> s);
        return x;
    };
    // The steps are undone last first: the generator shifts left by 21, right by 3, then left by
    // 4, so the 4 is undone first.
    const uint32_t seed = undoLeft(undoRight(undoLeft(0xFFFFFFFFu, 4), 3), 21);
    Random probe(seed);
    // Stops the test at once if the draw is not exactly 1.0, since the checks below would then
    // prove nothing about that edge.
    ASSERT_EQ(probe.getNext(), 1.0);
    for (int type : {0, 1}) {
        auto c = SysCardFactory::createSysContainer(type, five());
        SysContainer2::rd() = Random(seed);
        c->randomizeCards();
        // The draw of 1.0 takes the last remaining card (E) first, to the bottom.
        EXPECT_EQ(c->getCardsId()[0], "c09a08");
        EXPECT_EQ(c->getLenght(), 5);
    }
}

TEST_F(ContainerTest, SameSeedSameDealAndTypesDiffer) {
    SysContainer2 a, b;
    SysContainer t0;
    fullDeck(a);
    fullDeck(b);
    fullDeck(t0);
    // Each shuffle moves the shared generator on, so the seed has to be set again before every one
    // of them.
    SysContainer2::rd() = Random(777);
    a.randomizeCards();
    SysContainer2::rd() = Random(777);
    b.randomizeCards();
    SysContainer2::rd() = Random(777);
    t0.randomizeCards();
    EXPECT_EQ(a.getCardsId(), b.getCardsId());
    EXPECT_NE(a.getCardsId(true), t0.getCardsId(true));
}

TEST_F(ContainerTest, DeckBuildOrders) {
    SysContainer2 t1;
    fullDeck(t1);
    ASSERT_EQ(t1.getLenght(), 54);
    auto ids = t1.getCardsId();
    // A type 1 deck starts with its jokers at the bottom. Their suit letter follows the deck asked
    // for, x for a and y for b, and the deck letter tells the two jokers apart.
    EXPECT_EQ(ids[0], "x02a01");
    EXPECT_EQ(ids[1], "x02b01");
    EXPECT_EQ(ids[2], "o04a03");
    EXPECT_EQ(ids.back(), "p13a12");
    SysContainer2 yJokers;
    fullDeck(yJokers, "b");
    EXPECT_EQ(yJokers.getCardsId()[0], "y02a01");
    EXPECT_EQ(yJokers.getCardsId()[1], "y02b01");

    SysContainer t0;
    fullDeck(t0);
    ASSERT_EQ(t0.getLenght(), 54);
    // Type 0 builds the other way round: 52 natural cards with weight 00 first, then the jokers on
    // top.
    EXPECT_EQ(t0.getCardsId()[0], "o01a00");
    EXPECT_EQ(t0.getCardsId()[51], "p13a00");
    EXPECT_EQ(t0.getTopCard()->getCardId(), "y00a00");

    SysDeck d;
    fullDeck(d);
    // A SysDeck leaves the jokers out even though the flag asks for them.
    EXPECT_EQ(d.getLenght(), 52);
    EXPECT_EQ(containerErrorOf([&] { fullDeck(t1, "c"); }), "Wrong deck type: c");
}

TEST_F(ContainerTest, DecksWithWeights) {
    std::vector<int> numbers = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13};
    std::vector<int> weights = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    SysContainer t0;
    t0.createDeckWithWeights(numbers, weights, false, "a");
    ASSERT_EQ(t0.getLenght(), 40);
    // Number 11 is eighth in the list and is paired with weight 8. Type 0 keeps that weight, while
    // type 1 below ignores the list and derives 10.
    EXPECT_EQ(t0.getCardsId()[7], "o11a08");
    EXPECT_EQ(t0.getCardById("o11a08")->getWeight(), 8);
    SysContainer2 t1;
    t1.createDeckWithWeights(numbers, weights, false, "a");
    EXPECT_EQ(t1.getCardsId()[7], "o11a10");
    SysContainer2 withJokers;
    // A type 1 deck with weights cannot take jokers: the call ends with the error the encoder
    // gives for value 0.
    EXPECT_EQ(containerErrorOf([&] { withJokers.createDeckWithWeights(numbers, weights, true, "a"); }),
              "Wrong value: 0");
    SysContainer t0j;
    t0j.createDeckWithWeights(numbers, weights, true, "b");
    EXPECT_EQ(t0j.getTopCard()->getCardId(), "y00a00");
}

TEST_F(ContainerTest, EmptyContainersAndSeats) {
    SysContainer2 t1;
    SysContainer t0;
    // On an empty container type 1 throws where type 0 returns null, so code that switches between
    // the types has to handle both. getLastCard() of type 1 returns null all the same.
    EXPECT_EQ(containerErrorOf([&] { t1.getTopCard(); }), "Nao tem top card, lenght == 0");
    EXPECT_EQ(containerErrorOf([&] { t1.removeTopCard(); }), "Nao tem top card, lenght == 0");
    EXPECT_EQ(t0.getTopCard(), nullptr);
    EXPECT_EQ(t0.removeTopCard(), nullptr);
    EXPECT_EQ(t1.getLastCard(), nullptr);
    EXPECT_TRUE(t1.getCardsId().empty());
    EXPECT_EQ(t1.getPosition(), "SOUTH");
    t1.setPosition("EAST");
    EXPECT_EQ(t1.getPosition(), "EAST");
    t1.setPosition("UP");
    // Type 1 turns an unknown seat into SOUTH, even after EAST was set; type 0 stores the text as
    // it is.
    EXPECT_EQ(t1.getPosition(), "SOUTH");
    t0.setPosition("UP");
    EXPECT_EQ(t0.getPosition(), "UP");
    EXPECT_THROW(t0.addCard(nullptr), SysError);
    EXPECT_THROW(t0.getCardsOptimized(), SysError);
    EXPECT_EQ(containerErrorOf([&] { t1.addCardAsInt(-3); }), "Wrong card: -3");
}

TEST_F(ContainerTest, TypeOneFindsCardsByCode) {
    SysContainer2 t1;
    t1.addCard(SysCardFactory::createSysCard(std::string("c05a04")));
    // Type 1 returns the shared card even when this container does not hold it, so a result from
    // getCardById() is no proof of membership; removeCard() tells by returning false.
    auto notHeld = t1.getCardById("e09b08");
    EXPECT_EQ(notHeld->getCardId(), "e09b08");
    EXPECT_FALSE(t1.removeCard(notHeld));
    // The weight digits are ignored, so c05a77 removes c05a04.
    EXPECT_TRUE(t1.removeCardWithId("c05a77"));
    EXPECT_EQ(t1.getLenght(), 0);

    t1.addCard(SysCardFactory::createSysCard(std::string("x02a01")));
    // The x00 form of a joker is good for a lookup, but removal by that id throws; it takes the
    // x02 form.
    EXPECT_EQ(t1.getCardById("x00a01")->getCardAsInt(), 132);
    EXPECT_EQ(containerErrorOf([&] { t1.removeCardWithId("x00a01"); }), "Wrong value: 0");
    EXPECT_EQ(t1.getCardsId(true), std::vector<std::string>{"x00a01"});
    EXPECT_EQ(t1.getCardsId(false), std::vector<std::string>{"x02a01"});
    EXPECT_TRUE(t1.removeCardWithId("x02a01"));
}

TEST_F(ContainerTest, TypeZeroFindsCardsById) {
    auto t0 = SysCardFactory::createSysContainer(0, std::vector<std::string>{"c05a04", "c05a09"});
    // Type 0 compares whole ids, so c05a04 and c05a09 are two different cards and c05a05 is
    // neither.
    EXPECT_EQ(containerErrorOf([&] { t0->getCardById("c05a05"); }), "Didn't find the cardId: c05a05");
    EXPECT_FALSE(t0->removeCardWithId("c05a05"));
    EXPECT_TRUE(t0->removeCardWithId("c05a09"));
    // Type 0 hands out its own list, so clearing it empties the container. Type 1 hands out a
    // separate list, and clearing that one changes nothing.
    auto own = t0->getCards();
    own->clear();
    EXPECT_EQ(t0->getLenght(), 0);
    auto t1 = SysCardFactory::createSysContainer(1, std::vector<std::string>{"c05a04"});
    t1->getCards()->clear();
    EXPECT_EQ(t1->getLenght(), 1);
}

TEST_F(ContainerTest, IdCacheFollowsEveryChange) {
    SysContainer2 t1;
    fullDeck(t1);
    // This first call fills the id cache, so a change that failed to renew it would show in the
    // checks below.
    auto before = t1.getCardsId();
    t1.setCardAsInt(0, 2);
    EXPECT_EQ(t1.getCardsId()[0], "c01a13");
    t1.removeTopCardAsInt();
    EXPECT_EQ(t1.getCardsId().size(), before.size() - 1);
    EXPECT_EQ(containerErrorOf([&] { t1.setCardAsInt(200, 2); }), "Wrong index: 200");
}

TEST_F(ContainerTest, PreparePlayerHand) {
    SysContainer2 t1;
    fullDeck(t1, "a", false);
    // Cards go to length - 1 - offset, then down by the step: 52 - 1 - 1 = 50, and 50 - 4 = 46.
    // Those are the cards the second of four players gets when dealing from the top.
    t1.preparePlayerHand({"c01a13", "e13a12"}, 4, 1);
    EXPECT_EQ(t1.getCardsId()[50], "c01a13");
    EXPECT_EQ(t1.getCardsId()[46], "e13a12");

    SysContainer t0;
    t0.createDeckWithWeights({1, 2, 3, 4, 5, 6, 7, 11, 12, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false, "a");
    t0.preparePlayerHand({"o05a05"}, 2, 0);
    EXPECT_EQ(t0.getTopCard()->getCardId(), "o05a05");
    EXPECT_EQ(containerErrorOf([&] { t0.preparePlayerHand({"o05a99"}, 2, 0); }),
              "Didn't find the cardId: o05a99");
}

TEST_F(ContainerTest, FirstCardFromTheTopAndSorts) {
    SysContainer2 t1;
    for (const char* id : {"c05a04", "e05a04", "c09a08", "o01a13"})
        t1.addCard(SysCardFactory::createSysCard(std::string(id)));
    // The arguments are suit and value, with -1 for any. The search starts at the top, so c09a08
    // is found before c05a04, and no match gives null.
    EXPECT_EQ(t1.getFirstCard(0, -1)->getCardId(), "c09a08");
    EXPECT_EQ(t1.getFirstCard(-1, 5)->getCardId(), "e05a04");
    EXPECT_EQ(t1.getFirstCard(2, -1), nullptr);
    // With true the suit comes first, in letter order (c, e, o) and not by suit number; with false
    // the value comes first, the ace counting as 1, and the suit breaks the tie between the fives.
    t1.sortByOrderAndSuitGS(true);
    EXPECT_EQ(t1.getCardsId(), (std::vector<std::string>{"c05a04", "c09a08", "e05a04", "o01a13"}));
    t1.sortByOrderAndSuitGS(false);
    EXPECT_EQ(t1.getCardsId(), (std::vector<std::string>{"o01a13", "c05a04", "e05a04", "c09a08"}));
    t1.sortByOrderAndSuit(false);
    EXPECT_EQ(t1.getCardsId()[0], "o01a13");
    EXPECT_EQ(SysContainer2::tableOrder("c01a13", "c13a12", true), 1);
    EXPECT_EQ(SysContainer2::tableOrder("c01a13", "c13a12", false), -1);

    auto clone = t1.clone();
    EXPECT_EQ(clone->getCardsId(), t1.getCardsId());
    SysContainer t0;
    t0.setPosition("WEST");
    t0.addCard(std::make_shared<SysCard>("c05a04"));
    auto deck = t0.clone();
    EXPECT_NE(dynamic_cast<SysDeck*>(deck.get()), nullptr);
    EXPECT_EQ(deck->getPosition(), "WEST");
    // The clone is a new container around the same card objects, so a type 0 card changed through
    // one is changed in the other.
    EXPECT_EQ(deck->getTopCard().get(), t0.getTopCard().get());
}

TEST_F(ContainerTest, OptimizedBufferIsShared) {
    SysContainer2 t1;
    fullDeck(t1);
    fullDeck(t1, "b");
    const CardsOptimized& pair = t1.getCardsOptimized();
    EXPECT_EQ(pair.count, 108);
    EXPECT_GE(pair.cards.size(), 108u);
    EXPECT_EQ(pair.cards[0]->getCardId(), "x02a01");
    SysContainer2 small;
    small.addCardAsInt(2);
    // One buffer serves every container: filling it for the small one overwrites what pair refers
    // to. Finish with the cards before the next call, and read only the first count entries, as
    // the list may be longer.
    EXPECT_EQ(&small.getCardsOptimized(), &pair);
    EXPECT_EQ(pair.count, 1);
}

TEST_F(ContainerTest, TextForm) {
    SysContainer2 t1;
    t1.addCardAsInt(2);
    t1.addCardAsInt(42);
    EXPECT_EQ(t1.toString(), "2 cards");
    BuracoLogger::DOLOG = true;
    EXPECT_EQ(t1.toString(), "c01a13,o05a04");
    // The switch is global, so it is turned off again for the tests that follow.
    BuracoLogger::DOLOG = false;
}

TEST_F(ContainerTest, SeedSetUp) {
    AppShell::Facts facts;
    facts.enviroment = [] { return std::string("dev"); };
    AppShell::set(facts);
    struct Table {
        std::vector<std::string> shown;
        void setSeedText(const std::string& s) { shown.push_back(s); }
    } table;
    // Seed 0 makes generateNewSeed() pick a seed from 0 to 999; a seed already set, like 42 below,
    // is kept and only shown.
    SysContainer2::rd() = Random(0);
    LocalSystemSeedManager::generateNewSeed(table);
    ASSERT_EQ(table.shown.size(), 1u);
    const long seed = std::stol(table.shown[0]);
    EXPECT_GE(seed, 0);
    EXPECT_LT(seed, 1000);
    // The pick may itself be 0, which counts as no seed, so these checks apply only to other
    // values.
    if (seed != 0) {
        EXPECT_EQ(SysContainer2::rd().getSeed(), static_cast<uint32_t>(seed));
        SysContainer2::rd().getNext();
        LocalSystemSeedManager::generateNewSeed(table);
        EXPECT_EQ(table.shown[1], std::to_string(SysContainer2::rd().getSeed()));
    }
    SysContainer2::rd() = Random(42);
    LocalSystemSeedManager::generateNewSeed(table);
    EXPECT_EQ(table.shown.back(), "42");
    AppShell::set({});
}

}  // namespace
