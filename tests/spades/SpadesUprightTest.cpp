// The Spades table upright against a scripted server: every seat's picture stands clear of the hands and
// of the bid labels, the widest bids shown.
#include <gtest/gtest.h>

#include <cmath>

#include "../graphics/table/TrickTableFixture.h"
#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/TableText.h"
#include "spades/SpadesClips.h"
#include "spades/SpadesGameScreen.h"
#include "support/TrickTableScript.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

// Plays a scripted deal on a portrait stage and then measures the layout. The fixture adds spades
// to the shared portrait games list and sets a 640 by 1137 stage before the test opens the table.
// The test runs the server's steps up to the bids, then compares each seat's picture with the
// cards of all four hands and with each visible bid label. Measurements are in stage coordinates,
// so objects under different parents can be compared.
class SpadesUprightTest : public zt::test::TrickTableFixture<SpadesGameScreen> {
  protected:
    SpadesUprightTest() {
        SpadesClips::registerAll();
        // The list is static and outlives this test, so its value is kept before the change and
        // put back by the destructor.
        keepPortraitGames_ = ResourceBundle::portraitGames;
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",spades";
        useSize(640, 1137, false);
    }
    ~SpadesUprightTest() override { ResourceBundle::portraitGames = keepPortraitGames_; }
    static pf::Rectangle onStage(const pf::DisplayObject& o) { return o.getBounds(o.root()); }
    /// A picture's disc on the stage (its badges and time displays stand round it).
    static pf::Rectangle disc(const Avatar& a) {
        // Taking both centre and rim point through localToGlobal makes the radius follow any scale
        // the picture has on the stage.
        const auto c = a.localToGlobal({0, 0}), edge = a.localToGlobal({Avatar::RADIUS, 0});
        const double r = std::hypot(edge.x - c.x, edge.y - c.y);
        return {c.x - r, c.y - r, 2 * r, 2 * r};
    }
    /// `a` and `b` lie on each other by more than the margins round a card's face.
    static bool covers(const pf::Rectangle& a, const pf::Rectangle& b, double margin = 16) {
        // The overlap must exceed the margin in both directions: with 16, an overlap of 10 by 80
        // passes as clear, while 20 by 20 counts as covering.
        const auto i = a.intersection(b);
        return !i.isEmpty() && i.width > margin && i.height > margin;
    }
    std::string keepPortraitGames_;
};

TEST_F(SpadesUprightTest, PicturesStandClearOfTheHandsAndTheBids) {
    connect();
    auto t = open("SPADES", "GALERA");
    ASSERT_FALSE(t->isLandscape());
    auto s = session(*t, 6);
    const char* seats[] = {"SOUTH", "NORTH", "WEST", "EAST"};
    std::vector<std::vector<std::string>> hands(4);
    int i = 0;
    // Deals 52 codes round the four hands, 13 each; the first suit ends on hand 0, so the second
    // starts on hand 1.
    for (const char* suit : {"p", "o", "c", "e"})
        for (int v = 1; v <= 13; ++v)
            hands[static_cast<size_t>(i++ % 4)].push_back(zt::test::trickCode(suit, v));
    pf::List lists;
    for (const auto& h : hands) lists.push_back(pf::toValue(h));
    std::vector<zt::test::SessionStep> steps = {
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("enterPlayer", {"NORTH", "caio", "av03"}),
        send("enterPlayer", {"WEST", "bia", "av02"}),
        send("enterPlayer", {"EAST", "duda", "av04"}),
        send("beginDistribution"),
        send("createDeck", {52}),
        send("distributeSpades", lists),
        wait(4000),
        expect("onScreenReady").thenSend("handSorted", {"SOUTH", pf::toValue(hands[0])}),
        wait(1000),
        expect("onReadyToPlay")};
    for (const char* seat : seats) steps.push_back(send("setBid", {seat, 13}));
    steps.push_back(wait(1000));
    ASSERT_TRUE(s.run(steps));
    for (const char* seat : seats) {
        auto avatar = t->getSeatAvatar(seat);
        ASSERT_TRUE(avatar && avatar->visible()) << seat;
        const auto picture = disc(*avatar);
        for (const char* other : seats)
            for (const auto& c : t->getHandList(other))
                EXPECT_FALSE(covers(picture, onStage(*c)))
                    << other << "'s " << c->value() << " covers " << seat << "'s picture";
        // A hidden label is skipped, but it must exist; the margin drops to 2 here, stricter than
        // for cards.
        for (const char* other : seats) {
            auto bid = t->getObj("bet_" + TableText::lowerKey(other));
            ASSERT_TRUE(bid) << other;
            if (bid->visible()) {
                EXPECT_FALSE(covers(picture, onStage(*bid), 2))
                    << other << "'s bid lies on " << seat << "'s picture";
            }
        }
    }
}

}  // namespace
