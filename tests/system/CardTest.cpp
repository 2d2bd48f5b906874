/*
 * Checks how cards are named, coded and shared. An id such as c05a04 holds a suit letter, a
 * two-digit value, a deck letter and two weight digits. Type 1 cards are shared and immutable and
 * can be looked up only after they were made on the same thread, so tests that look them up on the
 * main thread call buildDecks() first. Type 0 cards are separate objects that keep the weight they
 * were given. Refusals are compared by their exact message through errorOf().
 */
#include <gtest/gtest.h>

#include <thread>

#include "system/BuracoUtils.h"
#include "system/SysCard.h"
#include "system/SysCard2.h"
#include "system/SysCardFactory.h"
#include "system/SysContainer2.h"
#include "system/SysError.h"

using namespace zt;

namespace {

// Builds every type 1 card of both decks, as a deal would.
void buildDecks() {
    // The container dies on return; the tests rely on the cards it made staying within reach of
    // SysCardFactory.
    SysContainer2 deck;
    deck.createDeck(true, true, true, true, true, true, true, true, true, true, true, true, true, true, "a");
    deck.createDeck(true, true, true, true, true, true, true, true, true, true, true, true, true, true, "b");
}

// Turns a refusal into its message. The marker returned when nothing was thrown makes a missing
// refusal show up as a plain text mismatch; exceptions other than SysError pass through to the
// test framework.
std::string errorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const SysError& e) {
        return e.what();
    }
    return "<no error>";
}

}  // namespace

TEST(CardCodes, EncodeAndDecodeTable) {
    // The codes fit suit * 32 + value * 2 + deck, with c, o, p, e, x, y as 0 to 5 and deck a as 0,
    // b as 1: e13b12 is 3 * 32 + 13 * 2 + 1 = 123. The weight digits have no part in it.
    struct Case {
        const char* id;
        int code;
    } cases[] = {{"c01a13", 2},   {"o05a04", 42},  {"e13b12", 123}, {"x02a01", 132},
                 {"x02b01", 133}, {"y02a01", 164}, {"y02b01", 165}};
    for (const auto& c : cases) {
        EXPECT_EQ(BuracoUtils::encodeCardWithId(c.id), c.code) << c.id;
        buildDecks();
        auto card = SysCardFactory::createSysCardWithInt(c.code);
        EXPECT_EQ(card->getCardId(), c.id);
        EXPECT_EQ(card->getCardAsInt(), c.code);
    }
    EXPECT_EQ(BuracoUtils::decodeCard(123), (std::vector<int>{3, 13, 1}));
    EXPECT_EQ(BuracoUtils::getCardAttributesAsIntWithId("e13b12"), (std::vector<int>{3, 13, 1}));
    EXPECT_EQ(BuracoUtils::getCardAttributesAsStringWithId("e13b12"),
              (std::vector<std::string>{"e", "13", "b"}));
    // Suit 6 has no letter but is still encoded: 6 * 32 + 26 + 1.
    EXPECT_EQ(BuracoUtils::encodeCard(6, 13, 1), 219);
}

TEST(CardCodes, EncodeChecksInOrder) {
    EXPECT_EQ(errorOf([] { BuracoUtils::encodeCard(4, 0, 0); }), "Wrong value: 0");
    EXPECT_EQ(errorOf([] { BuracoUtils::encodeCard(7, 1, 0); }), "Wrong suit: 7");
    // All three arguments are wrong here, and the suit is the one reported.
    EXPECT_EQ(errorOf([] { BuracoUtils::encodeCard(7, 0, 5); }), "Wrong suit: 7");
    EXPECT_EQ(errorOf([] { BuracoUtils::encodeCard(0, 1, 2); }), "Wrong deck type: 2");
}

TEST(CardCodes, MalformedIdsAreRefusedEverywhere) {
    buildDecks();
    // Several of these have the right length and fail on a single part: c-1a04 would pass a number
    // parser that accepts a sign, and c14a01 is one above the highest value.
    const char* bad[] = {"",       "c",      "q05a04", "C05a04",  "c5a04", "c0xa04", "c14a01",
                         "c05c04", "c05A04", "c05a0x", "c05a044", "c05a0", "x00x00", "c-1a04"};
    for (const char* id : bad) {
        const std::string expected = std::string("Wrong card id: ") + id;
        if (*id) {
            EXPECT_EQ(errorOf([&] { SysCardFactory::createSysCard(std::string(id), 0); }), expected) << id;
        }
        EXPECT_EQ(errorOf([&] { SysCardFactory::createSysCard(std::string(id), 1); }), expected) << id;
        EXPECT_EQ(errorOf([&] { SysCard2::createSysCard2WithId(id); }), expected) << id;
        EXPECT_EQ(errorOf([&] { BuracoUtils::encodeCardWithId(id); }), expected) << id;
    }
    // Codes beyond one byte or of no card are refused, not masked into another card.
    EXPECT_EQ(errorOf([] { SysCardFactory::createSysCardWithInt(258); }), "Wrong card: 258");
    // Cut to one byte, 300 would pass as 44, which is o06a05, and the 258 above as 2, which is
    // c01a13.
    EXPECT_EQ(errorOf([] { SysCard2::createSysCard2(0); }), "Wrong card: 0");
    EXPECT_EQ(errorOf([] { SysCard2::createSysCard2(300); }), "Wrong card: 300");
    EXPECT_EQ(errorOf([] { SysCardFactory::createSysCardWithInt(-1); }), "NullPointer");
    EXPECT_EQ(errorOf([] { SysCardFactory::createSysCard(std::nullopt, 1); }), "Null pointer");
    EXPECT_EQ(errorOf([] { SysCardFactory::createSysCard(std::string("c05a04"), 2); }),
              "Card type not found: 2");
    EXPECT_EQ(errorOf([] { SysCardFactory::create(3); }), "Card type not found: 3");
}

TEST(CardCodes, JokerFormsResolveToOneSharedCard) {
    buildDecks();
    auto plain = SysCardFactory::createSysCard(std::string("x02a01"));
    auto table = SysCardFactory::createSysCard(std::string("x00a01"));
    // Compares pointers, so two equal but separate cards would fail. The x00 and x02 forms of a
    // joker id must lead to the same object, and clone() below hands back that object too.
    EXPECT_EQ(plain.get(), table.get());
    EXPECT_EQ(plain->getCardAsInt(), 132);
    EXPECT_EQ(plain->getCardId(), "x02a01");
    EXPECT_EQ(plain->getCardId(true), "x00a01");
    EXPECT_TRUE(plain->isJokerSuit());
    EXPECT_TRUE(plain->isJoker());
    EXPECT_EQ(plain->clone().get(), plain.get());
}

TEST(CardCodes, TypeOneIgnoresWeightDigitsAndDerivesWeight) {
    buildDecks();
    // The weight follows from the value: 5 gives 4, 13 gives 12 and the ace gives 13. The digits
    // 99, 07 and 00 in these ids are dropped.
    auto c = SysCardFactory::createSysCard(std::string("c05a99"));
    EXPECT_EQ(c->getCardId(), "c05a04");
    EXPECT_EQ(c->getWeight(), 4);
    EXPECT_EQ(SysCardFactory::createSysCard(std::string("c01b07"))->getWeight(), 13);
    EXPECT_EQ(SysCardFactory::createSysCard(std::string("e13b00"))->getCardId(), "e13b12");
}

TEST(CardCodes, TypeOneCardsExistOnlyOnceMade) {
    // A fresh thread has fresh caches, as the worker has.
    std::string before, after;
    std::thread t([&] {
        before = errorOf([] { SysCardFactory::createSysCard(std::string("c05a04")); });
        // Making the card once is enough to register it: the result is discarded, yet the factory
        // finds the card on the next line.
        SysCard2::createSysCard2WithId("c05a04");
        after = SysCardFactory::createSysCard(std::string("c05a04"))->getCardId();
    });
    t.join();
    // The key 5_c_a is value, suit and deck without a weight, and size 0 shows that the cards
    // other tests made on the main thread are not visible here.
    EXPECT_EQ(before,
              "==============> cardCacheByAttributes sz: 0, key: 5_c_a, --> value: 5, suit: 0, deckypte: 0");
    EXPECT_EQ(after, "c05a04");
}

TEST(CardCodes, TypeOneCardsAreImmutable) {
    buildDecks();
    auto c = SysCard2::createSysCard2WithId("o05a04");
    EXPECT_THROW(c->setValue(3), SysError);
    EXPECT_THROW(c->setSuit("c"), SysError);
    EXPECT_THROW(c->setDecktype("b"), SysError);
    EXPECT_THROW(c->setValues(1, "c", "a"), SysError);
    EXPECT_EQ(c->getCardId(), "o05a04");
    EXPECT_EQ(SysCard2::getKey(*c), "5_o_a");
    // Value 0 of a joker becomes 2 in the key, which fits x00a01 and x02a01 finding one card.
    EXPECT_EQ(SysCard2::getKey2(0, 4, 1), "2_x_b");
    EXPECT_EQ(c->decodeThisCard(), (std::vector<int>{1, 5, 0}));
}

TEST(CardCodes, TypeZeroCardsKeepTheirIdWeight) {
    SysCard card("o11a08");
    EXPECT_EQ(card.getValue(), 11);
    EXPECT_EQ(card.getSuit(), "o");
    EXPECT_EQ(card.getDecktype(), "a");
    EXPECT_EQ(card.getWeight(), 8);
    EXPECT_EQ(card.getCardId(), "o11a08");
    EXPECT_EQ(card.toString(), "o11a08");
    SysCard blank;
    EXPECT_EQ(blank.getValue(), 0);
    EXPECT_EQ(blank.getWeight(), 0);
    SysCard joker("x00a00");
    EXPECT_EQ(joker.getCardId(true), "x00a00");
    EXPECT_FALSE(joker.isJokerSuit());
    // A type 0 joker keeps value 0, which the encoder refuses, so it has an id but no code.
    EXPECT_EQ(errorOf([&] { joker.getCardAsInt(); }), "Wrong value: 0");
    auto copy = card.clone();
    EXPECT_NE(copy.get(), &card);
    EXPECT_EQ(copy->getCardId(), "o11a08");
    auto set = std::make_shared<SysCard>("o11a08");
    set->setValues(3, "c", "b");
    // setValues() replaces value, suit and deck but leaves the weight 08 from the first id, unlike
    // type 1, where a 3 would weigh 2.
    EXPECT_EQ(set->getCardId(), "c03b08");
}

TEST(CardCodes, ContainsAndDuplicates) {
    buildDecks();
    auto ids = [](std::vector<std::string> v) { return BuracoUtils::createCardsWithStringArr(v); };
    SysCardList cards = ids({"e07b06"});
    auto sevenA = SysCardFactory::createSysCard(std::string("e07a06"));
    // Without the third argument the deck is ignored, so e07a06 matches e07b06; with true, the
    // deck counts as well.
    EXPECT_TRUE(BuracoUtils::contains(sevenA, cards));
    EXPECT_FALSE(BuracoUtils::contains(sevenA, cards, true));
    EXPECT_FALSE(BuracoUtils::containsIdOnSequence("e07a06", cards));
    EXPECT_TRUE(BuracoUtils::containsIdOnSequence("e07b06", cards));

    SysCardList hand = ids({"c05a04", "p02a01", "c05b04", "p02b01"});
    // The second c05 is dropped although its deck differs, while both p02 cards stay. Passing true
    // below drops the second p02 too.
    auto noDup = BuracoUtils::getNoDuplicatedCards(hand);
    ASSERT_EQ(noDup.size(), 3u);
    EXPECT_EQ(noDup[2]->getCardId(), "p02b01");
    auto noDupWild = BuracoUtils::getNoDuplicatedCards(hand, true);
    ASSERT_EQ(noDupWild.size(), 2u);
    EXPECT_EQ(noDupWild[1]->getCardId(), "p02a01");
}

TEST(CardCodes, LastNaturalValueOfASequence) {
    buildDecks();
    auto seq = BuracoUtils::createCardsWithStringArr({"c13a12", "c01a13", "c12a11"});
    EXPECT_EQ(BuracoUtils::getLastNonCuringaValueFromASequence(&seq), 13);
    auto high = BuracoUtils::createCardsWithStringArr({"c13a12", "c12a11", "e01a13"});
    EXPECT_EQ(BuracoUtils::getLastNonCuringaValueFromASequence(&high), 14);
    auto wild = BuracoUtils::createCardsWithStringArr({"c02a01", "p02b01"});
    // A list of twos alone and a null list both give 14, the same number as the list ending in an
    // ace, so 14 by itself does not tell a caller which case it met.
    EXPECT_EQ(BuracoUtils::getLastNonCuringaValueFromASequence(&wild), 14);
    EXPECT_EQ(BuracoUtils::getLastNonCuringaValueFromASequence(nullptr), 14);
}

TEST(CardCodes, GameFinishPercentage) {
    // Any type with these two getters will do, so no real game state is needed. The result is 1 -
    // available / total, held at 0 when more cards are available than the total: 16 of 64 gives
    // 0.75, and 80 of 64 gives 0.0 instead of -0.25.
    struct State {
        int available, total;
        int getNumAvailableCards() const { return available; }
        int getConstTotalCards() const { return total; }
    };
    EXPECT_EQ(BuracoUtils::getGameFinishPercentage(State{64, 64}), 0.0);
    EXPECT_EQ(BuracoUtils::getGameFinishPercentage(State{0, 64}), 1.0);
    EXPECT_EQ(BuracoUtils::getGameFinishPercentage(State{80, 64}), 0.0);
    EXPECT_EQ(BuracoUtils::getGameFinishPercentage(State{16, 64}), 0.75);
}

TEST(CardCodes, SeatsAndSuitLetters) {
    EXPECT_EQ(BuracoUtils::getPositionAsInt("NORTH"), 1);
    EXPECT_EQ(BuracoUtils::getPositionAsString(3), "WEST");
    EXPECT_EQ(BuracoUtils::getSuitAsInt("y"), 5);
    // An unknown letter gives 0, which is also the number of suit c; an unknown number gives an
    // empty string.
    EXPECT_EQ(BuracoUtils::getSuitAsInt("?"), 0);
    EXPECT_EQ(BuracoUtils::getSuitAsString(6), "");
    EXPECT_EQ(BuracoUtils::getDeckTypeAsString(1), "b");
}
