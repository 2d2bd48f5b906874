// The Hearts table upright against a scripted server: every seat's picture stands clear of the hands and
// of its points, and in the passing phase the three cards each seat passes lie off every hand.
#include <gtest/gtest.h>

#include <cmath>

#include "../graphics/table/TrickTableFixture.h"
#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/TableText.h"
#include "hearts/HeartsClips.h"
#include "hearts/HeartsGameScreen.h"
#include "support/TrickTableScript.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

class HeartsUprightTest : public zt::test::TrickTableFixture<HeartsGameScreen> {
  protected:
    HeartsUprightTest() {
        HeartsClips::registerAll();
        keepPortraitGames_ = ResourceBundle::portraitGames;
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",hearts";
        useSize(640, 1137, false);
    }
    ~HeartsUprightTest() override { ResourceBundle::portraitGames = keepPortraitGames_; }
    static pf::Rectangle onStage(const pf::DisplayObject& o) { return o.getBounds(o.root()); }
    /// A picture's disc on the stage (its badges and time displays stand round it).
    static pf::Rectangle disc(const Avatar& a) {
        const auto c = a.localToGlobal({0, 0}), edge = a.localToGlobal({Avatar::RADIUS, 0});
        const double r = std::hypot(edge.x - c.x, edge.y - c.y);
        return {c.x - r, c.y - r, 2 * r, 2 * r};
    }
    /// `a` and `b` lie on each other by more than the margins round a card's face.
    static bool covers(const pf::Rectangle& a, const pf::Rectangle& b) {
        const auto i = a.intersection(b);
        return !i.isEmpty() && i.width > 16 && i.height > 16;
    }
    std::string keepPortraitGames_;
};

TEST_F(HeartsUprightTest, PicturesPointsHandsAndPassedCardsStandApart) {
    connect();
    auto t = open("HEARTS", "GALERA");
    ASSERT_FALSE(t->isLandscape());
    auto s = session(*t, 5);
    // The deck dealt a card a seat in turn.
    std::vector<std::vector<std::string>> hands(4);
    int i = 0;
    for (const char* suit : {"p", "o", "e", "c"})
        for (int v = 1; v <= 13; ++v)
            hands[static_cast<size_t>(i++ % 4)].push_back(zt::test::trickCode(suit, v));
    const char* seats[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    pf::List lists;
    for (const auto& h : hands) lists.push_back(pf::toValue(h));
    std::vector<zt::test::SessionStep> steps = {
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("enterPlayer", {"WEST", "bia", "av02"}),
        send("enterPlayer", {"NORTH", "caio", "av03"}),
        send("enterPlayer", {"EAST", "duda", "av04"}),
        send("beginDistribution"),
        send("createDeck", {52}),
        send("distributeHearts", lists),
        wait(4000),
        expect("onScreenReady").thenSend("handSorted", {"SOUTH", pf::toValue(hands[0])}),
        wait(1000),
        expect("onReadyToPlay"),
        send("updatePoints", {pf::toValue(std::vector<int>{12, 30, 4, 17})}),
        send("needToPassCards"),
        wait(500)};
    for (size_t k = 0; k < 4; ++k)
        steps.push_back(
            send("moveCardsToChangePile",
                 {pf::toValue(std::vector<std::string>{hands[k][0], hands[k][1], hands[k][2]}), seats[k]}));
    steps.push_back(wait(2500));
    ASSERT_TRUE(s.run(steps));
    ASSERT_EQ(t->changePileCards.size(), 12u);
    for (const char* seat : seats) {
        auto avatar = t->getSeatAvatar(seat);
        ASSERT_TRUE(avatar && avatar->visible()) << seat;
        const auto picture = disc(*avatar);
        for (const char* other : seats)
            for (const auto& c : t->getHandList(other))
                EXPECT_FALSE(covers(picture, onStage(*c)))
                    << other << "'s " << c->value() << " covers " << seat << "'s picture";
        for (const auto& c : t->changePileCards)
            EXPECT_FALSE(covers(picture, onStage(*c)))
                << "the passed " << c->value() << " covers " << seat << "'s picture";
        const std::string s = TableText::lowerKey(seat);
        for (const std::string& badge : {s + "_points", s + "_count_points"})
            if (auto b = t->getObj(badge); b && b->visible()) {
                EXPECT_FALSE(covers(picture, onStage(*b))) << badge << " lies on " << seat << "'s picture";
                for (const auto& c : t->changePileCards)
                    EXPECT_FALSE(covers(onStage(*b), onStage(*c)))
                        << "the passed " << c->value() << " covers " << badge;
            }
    }
    // The passed cards lie off every hand.
    for (const auto& c : t->changePileCards)
        for (const char* seat : seats)
            for (const auto& held : t->getHandList(seat))
                EXPECT_FALSE(covers(onStage(*c), onStage(*held)))
                    << "the passed " << c->value() << " lies on " << seat << "'s " << held->value();
}

// A restored hand arrives sorted: it fades in where it stands, centred on the upright screen, and the
// table tells the server of no sort even when the restore's end comes in a later frame.
TEST_F(HeartsUprightTest, ARestoredHandFadesInCentredWithoutASortWithTheCornersOfItsSize) {
    connect();
    auto t = open("HEARTS", "GALERA");
    auto s = session(*t, 5);
    std::vector<std::string> south;
    for (int v = 2; v <= 10; ++v) south.push_back(zt::test::trickCode("o", v));
    ASSERT_TRUE(s.run({send("beginRefresh"), send("enterPlayer", {"SOUTH", "ana", "av01"}),
                       send("refreshHand", {"SOUTH", pf::toValue(south)}), wait(1000), send("endRefresh"),
                       wait(9000), expectNo("onReadyToPlay")}));
    ASSERT_EQ(t->southHandList.size(), 9u);
    const double step = 43.0 * 13 / 9;
    for (size_t k = 0; k < t->southHandList.size(); ++k) {
        const auto& c = t->southHandList[k];
        EXPECT_EQ(c->x(), static_cast<int>(320 - 9 * step / 2 + static_cast<double>(k) * step + 25)) << k;
        EXPECT_EQ(c->alpha(), 1) << k;
    }
    EXPECT_EQ(cornersNotFor(t->southHandList, 9), "") << "the restored hand wears the corners of its size";
}

}  // namespace
