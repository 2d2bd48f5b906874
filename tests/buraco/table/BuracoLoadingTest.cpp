// The close of a restore: the hand re-laid as one batch after both sides' meld points, and the
// Tranca lock following every card that lands on the pile.
#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "platform/display/TextField.h"

namespace {

using zt::BuracoGameScreen;

class BuracoLoadingTest : public zt::test::BuracoTableTest {
  protected:
    static pf::Value list(std::initializer_list<const char*> v) {
        auto l = std::make_shared<pf::List>();
        for (const char* s : v) l->push_back(pf::Value(s));
        return pf::Value(l);
    }
};

TEST_F(BuracoLoadingTest, TheRestoredHandGoesToItsPlacesAfterBothSidesMeldPoints) {
    auto t = openBuraco("BURACO", "GALERA");
    const std::vector<const char*> hand = {"c05a00", "c06a00", "e09b00"};
    auto sofar = std::make_shared<pf::List>();
    for (const char* id : hand) {
        sofar->push_back(pf::Value(id));
        tell(*t, "distributeBuraco",
             {pf::Value("SOUTH"), pf::Value(id), pf::Value(60), pf::Value(std::make_shared<pf::List>(*sofar)),
              pf::Value("b"), pf::Value(true)});
    }
    tell(*t, "refreshMelds",
         {pf::Value(pf::List::make({list({"o03a00", "o04a00", "o05a00"})})),
          pf::Value(std::make_shared<pf::List>())});
    advance(3000);
    // Until the restore ends, the cards lie in one line from the hand's base.
    const auto base = t->getObj("card_south_base");
    const auto third = t->handView().getCard("e09b00");
    ASSERT_TRUE(base && third);
    EXPECT_DOUBLE_EQ(third->x(), base->x() + 2 * t->handView().getHandSpace(3));
    EXPECT_DOUBLE_EQ(third->y(), base->y());
    // Points are on: the restore shows them on the laid meld's label.
    t->melds().setShowingMeldsPoints(true);
    auto first = t->handView().getCard("c05a00");
    ASSERT_TRUE(first);
    first->setX(-500);
    tell(*t, "finishLoading", {pf::Value("b")});
    // A first step of 0.1 s and the two meld-points steps come first; the hand waits behind them.
    advance(280);
    EXPECT_DOUBLE_EQ(first->x(), -500);
    advance(2000);
    EXPECT_DOUBLE_EQ(first->x(), t->handView().getSouthHandPositionX(0, 3));
    EXPECT_DOUBLE_EQ(t->handView().getCard("e09b00")->x(), t->handView().getSouthHandPositionX(2, 3));
    const auto& side = t->melds().meldSide("SOUTH");
    ASSERT_FALSE(side.labelExtensions.empty());
    ASSERT_TRUE(side.labelExtensions[0]);
    EXPECT_TRUE(side.labelExtensions[0]->visible());
    EXPECT_TRUE(side.labelExtensions[0]->getChild<pf::TextField>("ptsTxt")->visible());
    EXPECT_TRUE(t->getObj("deck1")->visible());
}

// A resumed hand begins the match, and fades in after the restore's pause with the stock's count,
// another seat's cards at the spacing of a dealt hand of eleven; its pile with its counter.
TEST_F(BuracoLoadingTest, ARestoredHandFadesInWithTheStockCountAtTheDealsSpacing) {
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "createDeck", {pf::Value(60)});
    ASSERT_FALSE(t->hasGameBegan());
    tell(*t, "beginDistribution2", {pf::Value(true)});
    EXPECT_TRUE(t->hasGameBegan()) << "a resumed hand begins the match";
    auto counter = t->getObjAs<pf::MovieClip>("count_back");
    ASSERT_TRUE(counter);
    counter->setVisible(true);
    auto count = counter->getChildByName("size");
    ASSERT_TRUE(count);
    const std::vector<const char*> north = {"o01a", "o01a", "o01a"};
    auto sofar = std::make_shared<pf::List>();
    for (const char* id : north) {
        sofar->push_back(pf::Value(id));
        tell(*t, "distributeBuraco",
             {pf::Value("NORTH"), pf::Value(id), pf::Value(60), pf::Value(std::make_shared<pf::List>(*sofar)),
              pf::Value("b"), pf::Value(true)});
    }
    advance(1000);
    const auto& views = t->handView().handOf("NORTH");
    ASSERT_EQ(views.size(), 3u);
    for (const auto& v : views) EXPECT_EQ(v->alpha(), 0);
    EXPECT_EQ(count->alpha(), 0);
    advance(2500);
    for (const auto& v : views) EXPECT_DOUBLE_EQ(v->alpha(), 1);
    EXPECT_DOUBLE_EQ(count->alpha(), 1);
    const auto base = t->handView().seatBase("NORTH");
    const double p = t->handView().getSmallHandSpace(11);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(views[i]->x(), base->x() - i * p, 1e-6) << i;
    // The restored pile fades in with its counter.
    tell(*t, "createCardOnDiscard", {pf::Value("c07a00"), pf::Value(1)});
    advance(1000);
    auto pileCount = t->getObj("count_discard_back");
    ASSERT_TRUE(pileCount);
    EXPECT_EQ(pileCount->alpha(), 0);
    advance(2500);
    EXPECT_DOUBLE_EQ(pileCount->alpha(), 1);
}

TEST_F(BuracoLoadingTest, EveryCardLandingOnTheTrancaPileLocksOrUnlocksIt) {
    auto t = openBuraco("TRANCA", "GALERA");
    auto lock = t->getScoreboardLayer()->getChildByName("tranca_lock");
    ASSERT_TRUE(lock);
    tell(*t, "createCardOnDiscard", {pf::Value("e03b00"), pf::Value(1)});
    // Landed, the lock first fades in open; only then does the shackle drop.
    advance(750);
    EXPECT_TRUE(lock->visible());
    EXPECT_GT(lock->alpha(), 0);
    EXPECT_LT(lock->alpha(), 1);
    EXPECT_EQ(std::static_pointer_cast<pf::MovieClip>(lock)->currentFrame(), 1);
    advance(750);
    EXPECT_TRUE(lock->visible());
    // The shackle has dropped shut.
    EXPECT_EQ(std::static_pointer_cast<pf::MovieClip>(lock)->currentFrame(), 7);
    tell(*t, "createCardOnDiscard", {pf::Value("c07a00"), pf::Value(2)});
    advance(900);
    EXPECT_EQ(std::static_pointer_cast<pf::MovieClip>(lock)->currentFrame(), 14);
    EXPECT_TRUE(lock->visible());
    advance(800);
    EXPECT_FALSE(lock->visible());
    EXPECT_DOUBLE_EQ(lock->alpha(), 1);
}

}  // namespace
