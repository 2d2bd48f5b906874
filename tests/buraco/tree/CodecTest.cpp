/*
 * Checks that what a bot sees and what it decides survive being packed into plain list values and
 * read back. A view goes through toList and viewOf, a decision through toValue and decisionOf, and
 * the result is compared field by field with the object that went in. A list that is too short or
 * has an altered element must end in a SysError, not in a half-filled view.
 */
#include <gtest/gtest.h>

#include "TreeTestSupport.h"
#include "buraco/tree/BuracoBotCodec.h"
#include "system/SysError.h"

namespace zt::test {
namespace {

TEST(BuracoBotCodec, AViewCrossesAsValuesAndComesBackTheSame) {
    BotView view;
    view.state = stateOf("TRANCAMANO", 17);
    view.state.currHandPos = 1;
    view.state.hands[1] = cards({"c05a", "e09a"});
    view.state.hiddenCards = {11, 0};
    view.state.discard = cards({"o03a", "p12b"});
    view.state.memory[0] = cards({"p12a"});
    view.state.melds[1].push_back(cards({"c07a", "c08a", "c09a"}));
    view.state.numMortoByTeam = {1, 0};
    view.state.cardToJustifyTmp = tc::fromId("p12b");
    view.botLevel = 2;
    view.alreadyJustified = true;
    const BotView back = BuracoBotCodec::viewOf(BuracoBotCodec::toList(view));
    EXPECT_EQ(back.state.variant->gameType, "TRANCAMANO");
    EXPECT_EQ(back.state.currHandPos, 1);
    EXPECT_EQ(back.state.deckSize, 17);
    EXPECT_EQ(back.state.hands, view.state.hands);
    EXPECT_EQ(back.state.hiddenCards, view.state.hiddenCards);
    EXPECT_EQ(back.state.discard, view.state.discard);
    EXPECT_EQ(back.state.memory, view.state.memory);
    EXPECT_EQ(back.state.melds[1], view.state.melds[1]);
    EXPECT_EQ(back.state.numMortoByTeam, view.state.numMortoByTeam);
    EXPECT_EQ(back.state.cardToJustifyTmp, view.state.cardToJustifyTmp);
    EXPECT_EQ(back.botLevel, 2);
    EXPECT_TRUE(back.alreadyJustified);
}

TEST(BuracoBotCodec, ADecisionComesBackWithItsCombinations) {
    BotDecision d;
    d.buy = BotDecision::BUY_DISCARD;
    Combination add;
    add.meldIdx = 0;
    add.sequence = cards({"c07a", "c08a", "c09a", "c10a"});
    // The meld's own three cards are also part of the sequence of four; getCardsToAddOnMeld later
    // yields the difference, c10a.
    add.cardsFromMeld = cards({"c07a", "c08a", "c09a"});
    Combination fresh;
    fresh.sequence = cards({"o05a", "o06a", "o07a"});
    d.combinations = {add, fresh};
    d.cardToJustifyTmp = cards({"c10a"}).front();
    const BotDecision back = BuracoBotCodec::decisionOf(BuracoBotCodec::toValue(d));
    EXPECT_EQ(back.buy, BotDecision::BUY_DISCARD);
    EXPECT_FALSE(back.planAfterDraw);
    EXPECT_EQ(back.cardToJustifyTmp, d.cardToJustifyTmp);
    // A default decision holds no card to justify, and that absence must survive the trip too.
    BotDecision draw;
    draw.planAfterDraw = true;
    const BotDecision drawBack = BuracoBotCodec::decisionOf(BuracoBotCodec::toValue(draw));
    EXPECT_TRUE(drawBack.planAfterDraw);
    EXPECT_FALSE(drawBack.cardToJustifyTmp);
    ASSERT_EQ(back.combinations.size(), 2u);
    EXPECT_EQ(back.combinations[0].getCardsToAddOnMeld(), cards({"c10a"}));
    EXPECT_TRUE(back.combinations[1].hasToCreateNewMeld());
    // The diagnostic text leaves out the lists a search never sets.
    EXPECT_EQ(fresh.toString(), "|0,false,3,o05a00,o06a00,o07a00,-1");
    // A list that is set but empty is written as its count 0 and an empty text, giving the extra
    // "0,," that an unset list leaves out.
    fresh.cardsFromHand = Cards{};
    EXPECT_EQ(fresh.toString(), "|0,false,3,o05a00,o06a00,o07a00,0,,-1");
}

TEST(BuracoBotCodec, ABrokenViewIsRefusedWithAnError) {
    pf::List broken;
    broken.push(std::string("BURACO"));
    EXPECT_THROW(BuracoBotCodec::viewOf(broken), SysError);
    BotView view;
    view.state = stateOf("BURACO");
    pf::List l = BuracoBotCodec::toList(view);
    l.at(1) = pf::Value(9);
    EXPECT_THROW(BuracoBotCodec::viewOf(l), SysError);
    // Encoded afresh so that element 1 is valid again and the error can come from element 3 alone.
    l = BuracoBotCodec::toList(view);
    l.at(3) = pf::Value::list({pf::Value(999)});
    EXPECT_THROW(BuracoBotCodec::viewOf(l), SysError);
}

}  // namespace
}  // namespace zt::test
