/*
 * Checks the card, seat, player and random-number classes by themselves, with no game or table
 * running. Expected values are written out as tables of cases, so a change in rank order, suit
 * order or codes shows up as a named card. Ranks run from 0 for the four to 9 for the three, and
 * suits are diamonds, spades, hearts, clubs as 0 to 3; the power, deck and manilha checks all rest
 * on that numbering. The generator tests compare exact numbers, because a seed must replay the
 * same sequence.
 */
#include <gtest/gtest.h>

#include "truco/offline/TrucoCard.h"
#include "truco/offline/TrucoPlayer.h"
#include "truco/offline/TrucoSlot.h"
#include "truco/offline/Util.h"

using namespace zt;

namespace {

// An empty viraId becomes a null vira, which is how cardPower is told to use the fixed top cards
// of the variation instead of a turned card.
int power(const std::string& id, const std::string& viraId, const std::string& variation) {
    const auto card = TrucoCard::fromId(id);
    const auto vira = viraId.empty() ? nullptr : TrucoCard::fromId(viraId);
    return card->cardPower(vira.get(), variation);
}

}  // namespace

TEST(TrucoCardTest, CodesFollowRankAndSuit) {
    struct Case {
        int rank, suit;
        const char *id, *external;
    };
    for (const Case& c :
         {Case{0, 3, "4c", "p04ap04"}, Case{7, 1, "As", "e01ae01"}, Case{3, 2, "7h", "c07ac07"},
          Case{4, 0, "Qd", "o12ao12"}, Case{5, 2, "Jh", "c11ac11"}, Case{6, 3, "Kc", "p13ap13"},
          Case{9, 1, "3s", "e03ae03"}}) {
        const TrucoCard card(c.rank, c.suit);
        EXPECT_EQ(card.id, c.id);
        EXPECT_EQ(card.externalId, c.external);
        EXPECT_EQ(TrucoCard::fromId(c.id)->externalId, c.external);
    }
    const TrucoCard empty;
    EXPECT_TRUE(empty.id.empty());
    EXPECT_TRUE(empty.externalId.empty());
    // There is no eight among the ten ranks, so the lookup gives null instead of an empty card.
    EXPECT_EQ(TrucoCard::fromId("8c"), nullptr);
}

TEST(TrucoCardTest, TheOrderedDeckHoldsFortyCardsRankByRank) {
    const auto deck = TrucoCard::orderedDeck();
    ASSERT_EQ(deck.size(), 40u);
    EXPECT_EQ(deck.front()->id, "4d");
    EXPECT_EQ(deck.back()->id, "3c");
    // The position is 4 * rank + suit: the three of clubs is 4 * 9 + 3 = 39, the last card.
    for (int r = 0; r < 10; ++r)
        for (int s = 0; s < 4; ++s) EXPECT_TRUE(deck[static_cast<size_t>(4 * r + s)]->is(r, s));
}

TEST(TrucoCardTest, PowerByVariantAndVira) {
    struct Case {
        const char* card;
        const char* vira;
        const char* variation;
        int power;
    };
    // A plain card's power is its rank index, 0 to 9, and manilhas take 10 to 13. With vira 3d the
    // next rank wraps from 9 to 0, so the fours are manilhas and 4c gets 10 + 3 = 13. With vira Qd
    // the jacks are manilhas, so Kd keeps its plain 6.
    const Case cases[] = {
        // Paulista: the rank after the vira's gives the manilhas, by suit.
        {"4c", "3d", "paulista", 13},
        {"4d", "3d", "paulista", 10},
        {"3s", "3d", "paulista", 9},
        {"Ad", "Kh", "paulista", 10},
        {"As", "Kh", "paulista", 11},
        {"Ah", "Kh", "paulista", 12},
        {"Ac", "Kh", "paulista", 13},
        {"Jc", "Qs", "paulista", 13},
        {"Qc", "7s", "paulista", 13},
        {"3s", "7c", "paulista", 9},
        {"3h", "7c", "paulista", 9},
        {"Kd", "Qd", "paulista", 6},
        // A vira makes the Paulista rule whatever the variation says.
        {"5c", "4d", "mineiro", 13},
        // Mineiro: fixed top cards.
        {"4c", "", "mineiro", 13},
        {"7h", "", "mineiro", 12},
        {"As", "", "mineiro", 11},
        {"7d", "", "mineiro", 10},
        {"7s", "", "mineiro", 3},
        {"7c", "", "mineiro", 3},
        {"4d", "", "mineiro", 0},
        {"Ad", "", "mineiro", 7},
        {"Qh", "", "mineiro", 4},
        // Spanish: fixed top cards.
        {"As", "", "espanhol", 13},
        {"Ac", "", "espanhol", 12},
        {"7s", "", "espanhol", 11},
        {"7d", "", "espanhol", 10},
        {"Ad", "", "espanhol", 7},
        {"Ah", "", "espanhol", 7},
        {"7h", "", "espanhol", 3},
        {"7c", "", "espanhol", 3},
        {"3d", "", "espanhol", 9},
        // No vira in any other variation: the Spanish rule.
        {"As", "", "other", 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(power(c.card, c.vira, c.variation), c.power)
            << c.card << " vira " << c.vira << " " << c.variation;
}

TEST(TrucoCardTest, ManilhaRankFollowsTheVira) {
    // vira rank -> manilha rank: four -> five ... three -> four.
    const char* ranks = TrucoCard::RANKS;
    for (int v = 0; v < 10; ++v) {
        const auto vira = TrucoCard::make(v, 0);
        // The modulo covers the wrap from three to four. Clubs is the top suit, hence 13, while
        // the club of the vira's own rank must stay a plain card below 10.
        const auto manilha = TrucoCard::make((v + 1) % 10, 3);
        EXPECT_EQ(manilha->cardPower(vira.get(), "paulista"), 13) << ranks[v];
        EXPECT_LT(TrucoCard::make(v, 3)->cardPower(vira.get(), "paulista"), 10) << ranks[v];
    }
}

TEST(TrucoCardTest, EnvidoNumbers) {
    struct Case {
        const char* id;
        int number;
    };
    for (const Case& c : {Case{"Ad", 1}, Case{"Qs", 0}, Case{"Jh", 0}, Case{"Kc", 0}, Case{"2d", 2},
                          Case{"3s", 3}, Case{"4h", 4}, Case{"5c", 5}, Case{"6d", 6}, Case{"7s", 7}})
        EXPECT_EQ(TrucoCard::fromId(c.id)->envidoNumber(), c.number) << c.id;
}

TEST(TrucoSlotTest, SeatsAndTeamsBySeatCount) {
    const char* four[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    for (int i = 0; i < 4; ++i) {
        const TrucoSlot s(i, 4);
        EXPECT_EQ(s.seat, four[i]);
        EXPECT_EQ(s.team, i % 2);
        EXPECT_TRUE(s.hand.empty());
        EXPECT_EQ(s.lastPlayId, -1);
        EXPECT_EQ(s.bot, nullptr);
    }
    EXPECT_EQ(TrucoSlot(0, 2).seat, "SOUTH");
    // With two seats index 1 sits at NORTH, not WEST, yet still belongs to team 1.
    EXPECT_EQ(TrucoSlot(1, 2).seat, "NORTH");
    EXPECT_EQ(TrucoSlot(1, 2).team, 1);
    const TrucoSlot reader;
    EXPECT_EQ(reader.idx, -1);
    EXPECT_TRUE(reader.seat.empty());
    const TrucoPlayer p("bot-clean", "avBot3");
    EXPECT_EQ(p.name, "bot-clean");
    EXPECT_EQ(p.avatar, "avBot3");
}

TEST(TrucoUtilTest, TheGeneratorIsExactToTheBit) {
    Util u;
    u.seed(0);
    std::vector<uint32_t> r;
    // Multiplying by 2^32 turns the fraction back into the 32-bit word behind it; a double holds
    // such a word exactly, so no bit is lost.
    for (int i = 0; i < 11; ++i) r.push_back(static_cast<uint32_t>(u.random() * 4294967296.0));
    EXPECT_EQ(r[0], 3145194475u);
    EXPECT_EQ(r[1], 249377731u);
    EXPECT_EQ(r[2], 3529882455u);
    EXPECT_EQ(r[10], 1893886854u);

    u.seed(0);
    std::vector<int> ints;
    for (int i = 0; i < 5; ++i) ints.push_back(u.randomInt(40));
    // These come from the same words as above: 3145194475 / 2^32 is about 0.732, and times 40 that
    // gives 29.29, cut to 29.
    EXPECT_EQ(ints, (std::vector<int>{29, 2, 32, 5, 23}));
}

TEST(TrucoUtilTest, SeedsReplayAndWordsTurnNegative) {
    Util a, b;
    a.seed(-123456);
    b.seed(-123456);
    bool negative = false;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.random();
        EXPECT_EQ(x, b.random());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        // The two state words are signed. The run has to reach negative ones, or the range checks
        // above would not show that they still give a value from 0 up to 1.
        negative = negative || a.m_w < 0 || a.m_z < 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_EQ(a.randomInt(0), 0);
}

TEST(TrucoUtilTest, DrawingWithoutReplacementKeepsEveryElementOnce) {
    Util u;
    u.seed(42);
    auto order = u.drawWithoutReplacement(std::vector<int>{1, 2, 3, 4});
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4}));
    // The draws are exactly randomInt over what is left.
    Util v;
    v.seed(42);
    std::vector<int> left{1, 2, 3, 4}, expected;
    while (!left.empty()) {
        // A second generator with the same seed repeats the draws by hand. Erasing keeps the rest
        // in order, so filling the gap with the last element instead would change the result even
        // though it is still a permutation.
        const auto i = static_cast<size_t>(v.randomInt(static_cast<int>(left.size())));
        expected.push_back(left[i]);
        left.erase(left.begin() + static_cast<long>(i));
    }
    EXPECT_EQ(order, expected);
}
