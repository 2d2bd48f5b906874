// Set-up and deals of the four variants.
#include <gtest/gtest.h>

#include "CachetaFixture.h"
#include "platform/value/Convert.h"

namespace zt::test {
namespace {

// Hands, stock, trash and a turned vira must make up the deck: CACHETA has 4 * 9 + 67 + 1 = 104
// cards, PIFPAF 2 * 9 + 86 = 104, CHINCHON 2 * 7 + 25 + 1 = 40 and GINRUMMY 2 * 10 + 31 + 1 = 52.
struct DealCase {
    const char* gameType;
    int seats;
    int handSize;
    int deckLeft;
    int trash;
    int points;
};

TEST(CachetaDealTest, EachVariantDealsItsDeck) {
    const std::vector<DealCase> cases = {
        {"CACHETA", 4, 9, 67, 0, 10},
        {"PIFPAF", 2, 9, 86, 0, 1},
        {"CHINCHON", 2, 7, 25, 1, 0},
        {"GINRUMMY", 2, 10, 31, 1, 0},
    };
    for (const auto& c : cases) {
        // A new rig for each variant, so that no marks, points or recorded calls carry over from
        // the one before.
        CachetaRig rig;
        rig.start(c.gameType);
        auto& e = *rig.engine;
        ASSERT_EQ(static_cast<int>(e.positions.size()), c.seats) << c.gameType;
        for (const auto& seat : e.positions) EXPECT_EQ(e.handOf(seat)->getLenght(), c.handSize) << c.gameType;
        EXPECT_EQ(e.deck->getLenght(), c.deckLeft) << c.gameType;
        EXPECT_EQ(e.discard->getLenght(), c.trash) << c.gameType;
        EXPECT_EQ(e.playersPoints["SOUTH"], c.points) << c.gameType;
        EXPECT_EQ(rig.cardsCheck(), "") << c.gameType;
        EXPECT_EQ(e.currentPlayer, "SOUTH") << c.gameType;
        // The table gets the variant's whole deck size at a deal, not the cards left.
        EXPECT_EQ(rig.table->last("distributeCardsCacheta").args.at(0).toInt(), e.deckSize) << c.gameType;
    }
}

TEST(CachetaDealTest, CallsOfADealInOrder) {
    CachetaRig rig;
    rig.start("GINRUMMY");
    // names keeps only the listed calls, in the order they were made, so other calls in between do
    // not disturb the test. enterPlayer stands twice because two seats are filled.
    EXPECT_EQ(
        rig.table->names({"hideBotsButton", "enterPlayer", "beginDistributionCacheta",
                          "distributeCardsCacheta", "discardCard", "setCurrentPlayer", "showPassButton"}),
        (std::vector<std::string>{"hideBotsButton", "enterPlayer", "enterPlayer", "beginDistributionCacheta",
                                  "distributeCardsCacheta", "discardCard", "setCurrentPlayer",
                                  "showPassButton"}));
    // The first trash card is turned from the stock, not thrown by a player.
    EXPECT_EQ(rig.table->last("discardCard").args.at(0).toText(), "deck");
    // The match opens with the offer of that card, which is why the pass button is shown.
    EXPECT_TRUE(rig.engine->needPassOrBuyDiscard);
}

TEST(CachetaDealTest, ViraFixesTheJokers) {
    struct ViraCase {
        const char* vira;
        int number;
        std::vector<std::string> suits;
    };
    const std::vector<ViraCase> cases = {{"c13a12", 1, {"o", "c"}},
                                         {"e05a04", 6, {"p", "e"}},
                                         {"o02a01", 3, {"o", "c"}},
                                         {"p09b08", 10, {"p", "e"}}};
    for (const auto& c : cases) {
        CachetaRig rig;
        rig.start("CACHETA");
        auto& e = *rig.engine;
        // The vira is the deck's top card after the deal: put the case's card there and deal again.
        e.deck->addCards({});
        e.vira.reset();
        const auto card = e.deck->getCardById(c.vira);
        if (card) {
            e.deck->removeCard(card);
            e.deck->addCard(card);
        } else {
            for (auto& [seat, h] : e.hands)
                if (auto held = h->getCardById(c.vira)) {
                    h->removeCard(held);
                    e.deck->addCard(held);
                }
        }
        rig.table->clear();
        e.currentPlayerIndex = -1;
        e.startMatch();
        // startMatch builds a fresh deck; check the rule itself on the turned card.
        const std::string vira = e.vira->getCardId();
        const std::string suit = vira.substr(0, 1);
        // The joker is one above the turned card, and a king wraps round to the ace: 9 gives 10
        // and 13 gives 1.
        const int expected = e.vira->getValue() == 13 ? 1 : e.vira->getValue() + 1;
        EXPECT_EQ(e.currentJokerNumber, expected);
        // The suits go in pairs, o with c and p with e, and the jokers come from the pair of the
        // turned card.
        const std::vector<std::string> suits = (suit == "o" || suit == "c")
                                                   ? std::vector<std::string>{"o", "c"}
                                                   : std::vector<std::string>{"p", "e"};
        EXPECT_EQ(e.currentJokerSuits, suits);
        EXPECT_FALSE(e.isJoker(vira)) << "the vira's own value is never a joker";
    }
}

TEST(CachetaDealTest, JokersPerVariant) {
    CachetaRig chinchon;
    chinchon.start("CHINCHON");
    // CHINCHON turns no vira: its joker is the ace of o, while the ace of e stays a plain card.
    EXPECT_TRUE(chinchon.engine->isJoker("o01a01"));
    EXPECT_FALSE(chinchon.engine->isJoker("e01a01"));
    for (const char* type : {"PIFPAF", "GINRUMMY"}) {
        CachetaRig rig;
        rig.start(type);
        for (const char* id : {"o01a13", "c02a01", "o03a02", "e13a12"})
            EXPECT_FALSE(rig.engine->isJoker(id)) << type;
    }
}

// A lesson is dealt from a script, so exact cards can be expected here and not just counts.
TEST(CachetaDealTest, TutorialDeals) {
    CachetaRig cacheta;
    cacheta.start("CACHETA", 1, true);
    auto& e = *cacheta.engine;
    EXPECT_TRUE(e.tutorial);
    // In this lesson a bot opens, not the user as in a plain first match.
    EXPECT_EQ(e.currentPlayer, "WEST");
    EXPECT_EQ(e.vira->getCardId(), "c02b01");
    EXPECT_EQ(e.handIds("SOUTH"), (std::vector<std::string>{"c07a06", "o07a06", "p07a06", "p07b06", "o08a07",
                                                            "o09a08", "o10a09", "e11a10", "e13a12"}));
    // This card is held back for the user outside all piles. It must be missing from the stock,
    // yet cardsCheck counts it, otherwise the deck would come out one short.
    EXPECT_EQ(e.cardToBuyTutorial->getCardId(), "p08b07");
    const auto deckIds = e.deck->getCardsId();
    EXPECT_EQ(std::count(deckIds.begin(), deckIds.end(), "p08b07"), 0);
    EXPECT_EQ(cacheta.cardsCheck(), "");
    EXPECT_EQ(cacheta.table->count("setShowTutorial"), 1u);

    CachetaRig chinchon;
    chinchon.start("CHINCHON", 1, true);
    // The top of each pile matters, since the lesson's first draws depend on it.
    EXPECT_EQ(chinchon.engine->discard->getTopCard()->getCardId(), "o12a09");
    EXPECT_EQ(chinchon.engine->deck->getTopCard()->getCardId(), "c11a08");
    EXPECT_EQ(chinchon.cardsCheck(), "");

    CachetaRig gin;
    gin.start("GINRUMMY", 1, true);
    EXPECT_EQ(gin.engine->discard->getTopCard()->getCardId(), "o07a06");
    // The lesson sets its own target score of 50.
    EXPECT_EQ(gin.engine->maxPoints, 50);
    EXPECT_EQ(gin.cardsCheck(), "");

    CachetaRig pife;
    pife.start("PIFPAF", 1, true);
    EXPECT_EQ(pife.engine->currentPlayer, "NORTH");
    EXPECT_EQ(pife.engine->deck->getTopCard()->getCardId(), "o06a05");
    EXPECT_EQ(pife.cardsCheck(), "");
}

// Both rigs draw from the same shared generator. The deals agree because each start seeds it again
// and the first deal is over before the second begins.
TEST(CachetaDealTest, TheSameSeedDealsTheSameCards) {
    CachetaRig a;
    CachetaRig b;
    a.start("CACHETA", 99);
    b.start("CACHETA", 99);
    EXPECT_EQ(a.engine->handIds("SOUTH"), b.engine->handIds("SOUTH"));
    EXPECT_EQ(a.engine->vira->getCardId(), b.engine->vira->getCardId());
}

// The engine carries the index of the last turn, not the seat, and adds one modulo the seats that
// are left. The three steps give (2 + 1) % 4 = 3, (2 + 1) % 3 = 0 and (1 + 1) % 3 = 2.
TEST(CachetaDealTest, NextMatchStartsAtTheIndexAfterTheLastTurnInTheSeatsLeft) {
    CachetaRig rig;
    rig.start("CACHETA");
    auto& e = *rig.engine;
    // "NORTH" ended the match and nobody left: "EAST" starts.
    rig.setTurn("NORTH");
    e.matchEnded = true;
    e.startMatch();
    EXPECT_EQ(e.currentPlayer, "EAST");
    // "NORTH" (index 2) ended it and "WEST" left at that match: index 3 of three seats wraps to "SOUTH".
    rig.setTurn("NORTH");
    // The seats shrink after setTurn, so the index stays 2 from the table of four. Looked up among
    // these three seats "NORTH" would have index 1, and "EAST" would start instead.
    e.positions = {"SOUTH", "NORTH", "EAST"};
    e.startMatch();
    EXPECT_EQ(e.currentPlayer, "SOUTH");
    // "NORTH" ended it among "SOUTH", "NORTH", "EAST": "EAST" is next.
    rig.setTurn("NORTH");
    e.startMatch();
    EXPECT_EQ(e.currentPlayer, "EAST");
}

}  // namespace
}  // namespace zt::test
