#include "BuracoFixture.h"

namespace zt::test {
namespace {

class BuracoGoingOut : public BuracoEngineTest {
  protected:
    /// The SOUTH team has taken its foot and the current seat is SOUTH with the take made.
    void footTaken(const std::string& type) {
        deal(type);
        turnOf("SOUTH", true);
        engine->melds["SOUTH"].clear();
        engine->melds["NORTH"].clear();
        engine->numMortoByTeam["SOUTH"] = 1;
        table->clear();
    }
};

TEST_F(BuracoGoingOut, MeldingDownToOneCardNeedsTheCanastraOfTheVariant) {
    struct Case {
        const char* type;
        const char* hand;
        const char* meld;
        bool accepted;
        const char* message;
    };
    const Case cases[] = {
        // A long dirty meld lets the team go out where dirty canastras do.
        {"VEXABURACO", "c03a c04a c05a e02a c07a c08a c09a p13a", "c03a c04a c05a e02a c07a c08a c09a", true,
         ""},
        {"BURACO", "c03a c04a c05a e02a c07a c08a c09a p13a", "c03a c04a c05a e02a c07a c08a c09a", false,
         "mustdopurecanasta"},
        {"BURACO", "c03a c04a c05a c06a c07a c08a c09a p13a", "c03a c04a c05a c06a c07a c08a c09a", true, ""},
        {"VEXABURACO", "c03a c04a c05a p13a", "c03a c04a c05a", false, "mustdocanasta"},
        // Two cards or more left: no requirement.
        {"BURACO", "c03a c04a c05a p13a p12a", "c03a c04a c05a", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + ": " + c.meld);
        footTaken(c.type);
        setHand("SOUTH", c.hand);
        seat("SOUTH").createdMeldHandler(cards(c.meld));
        EXPECT_EQ(engine->getCardsMelds("SOUTH").size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(lastError(), c.message);
    }
}

// A set canastra that would leave at most one card is read by the going-out test in card-code
// order, which the new meld keeps; with cards to spare the meld keeps the order the cards came in.
TEST_F(BuracoGoingOut, TheGoingOutTestLeavesASetCanastraInCardCodeOrder) {
    const std::string given = "p08a o08a e08a c08a p08b o08b e08b";
    SysCardList byCode = cards(given);
    std::stable_sort(byCode.begin(), byCode.end(), [](const SysCardPtr& a, const SysCardPtr& b) {
        return a->getCardAsInt() < b->getCardAsInt();
    });
    ASSERT_NE(shortIds(byCode), given);
    for (const bool last : {true, false}) {
        SCOPED_TRACE(last ? "one card left" : "two cards left");
        footTaken("BURACOFECHADO");
        setHand("SOUTH", given + (last ? " p13a" : " p13a p12a"));
        seat("SOUTH").createdMeldHandler(cards(given));
        ASSERT_EQ(engine->getCardsMelds("SOUTH").size(), 1u) << lastError();
        EXPECT_EQ(shortIds(*engine->getCardsMelds("SOUTH")[0]->getCards()), last ? shortIds(byCode) : given);
    }
}

TEST_F(BuracoGoingOut, TheOnlyCleanCanastraMayNotBeDirtiedAsTheLastPlay) {
    footTaken("BURACO");
    const int canastra = addMeld("SOUTH", "c03a c04a c05a c06a c07a c08a c09a");
    setHand("SOUTH", "e02a p13a");
    seat("SOUTH").addCardsToMeldHandler(canastra, cards("e02a"));
    EXPECT_EQ(lastError(), "mustdopurecanasta");
    EXPECT_EQ(engine->getCardsMelds("SOUTH")[0]->getLenght(), 7);
    // With two cards left it may.
    setHand("SOUTH", "e02a p13a p12a");
    seat("SOUTH").addCardsToMeldHandler(canastra, cards("e02a"));
    EXPECT_EQ(engine->getCardsMelds("SOUTH")[0]->getLenght(), 8);
    // A team that may still take its foot may meld down to nothing and take it.
    footTaken("BURACO");
    engine->numMortoByTeam["SOUTH"] = 0;
    setHand("SOUTH", "o05a o06a o07a");
    seat("SOUTH").createdMeldHandler(cards("o05a o06a o07a"));
    EXPECT_EQ(table->count("moveFootToHand"), 1u);
}

TEST_F(BuracoGoingOut, APendingCardIsJustifiedAloneOrInANewMeld) {
    deal("BURACOFECHADOSEMTRINCA");
    turnOf("SOUTH", false);
    engine->melds["SOUTH"].clear();
    const int meld = addMeld("SOUTH", "c06a c07a c08a");
    setHand("SOUTH", "c10a c05a c04a");
    setPile("p09a c09b");
    seat("SOUTH").buyDiscard();
    ASSERT_TRUE(engine->cardToJustify);
    seat("SOUTH").addCardsToMeldHandler(meld, cards("c09b c10a"));
    EXPECT_EQ(lastError(), "justifycannotusehand");
    seat("SOUTH").addCardsToMeldHandler(meld, cards("c05a"));
    EXPECT_EQ(lastError(), "justifyisnotthecard");
    EXPECT_TRUE(engine->cardToJustify);
    // The remaining count holds the rest of the pile: this is no going out.
    seat("SOUTH").addCardsToMeldHandler(meld, cards("c09b"));
    EXPECT_FALSE(engine->cardToJustify);
    EXPECT_EQ(engine->discard->getLenght(), 0);
    EXPECT_EQ(hand("SOUTH")->getLenght(), 4);
    EXPECT_EQ(table->count("moveFootToHand"), 0u);
}

}  // namespace
}  // namespace zt::test
