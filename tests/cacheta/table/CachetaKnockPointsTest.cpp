// The Gin Rummy knock button's points against a scripted server: they follow every change of the
// user's hand, a gin's none included, and a new deal never shows the last hand's count.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../graphics/table/TableFixture.h"
#include "CachetaTapPlayer.h"
#include "RummyGinDeal.h"
#include "RummyValues.h"
#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaGameScreen.h"
#include "cacheta/system/CachetaFacts.h"
#include "platform/display/TextField.h"
#include "support/PointerDrag.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

using Ids = CachetaGameScreen::Ids;
using zt::test::ginDeal;
using zt::test::mapOf;

/// Two runs and a set, with the spade queen sorted into the heart run: 40 loose, 30 with the
/// largest card left out on the user's own turn.
const Ids kSplitRun = {"o02a01", "o03a02", "o04a03", "c07a06", "e07a06",
                       "p07a06", "c11a10", "c12a11", "e12a11", "c13a12"};

class CachetaKnockPointsTest : public zt::test::TableTest {
  protected:
    CachetaKnockPointsTest() {
        CachetaClips::registerAll();
        // The meld scans, published as the app publishes them.
        CachetaFacts::installWorker();
    }
    ~CachetaKnockPointsTest() override {
        if (table && table->parentScreen()) table->close(false);
    }
    std::shared_ptr<CachetaGameScreen> open() {
        connect();
        table = GameScreen::make<CachetaGameScreen>("GINRUMMY", "GALERA", "p1", pf::Value::null(), false);
        root->addScreen(table);
        table->setServerInstanceId(7);
        return table;
    }
    zt::test::TableSession session() {
        return zt::test::TableSession(server, ml, {"CachetaScreenUserInterface", "PifPafController", 7}, {});
    }
    /// What the knock button's points line reads.
    std::string points() const {
        auto knock = table->getKnockButton();
        auto field =
            knock ? std::dynamic_pointer_cast<pf::TextField>(knock->getChildByName("bater_pts")) : nullptr;
        return field ? field->text() : "(none)";
    }
    std::shared_ptr<CachetaGameScreen> table;
};

TEST_F(CachetaKnockPointsTest, ThePointsFollowTheHandIntoAGin) {
    auto t = open();
    auto s = session();
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}), {}, kSplitRun);
    for (auto step : std::vector<zt::test::SessionStep>{
             wait(1000),
             check("before the draw the split run leaves 30", [&] { return points() == "30 pts"; }),
             act("the user taps the up-card", [&] { ASSERT_TRUE(host.tapObject(*t->discardList.back())); }),
             expect("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{})})
                 .thenAnswer(pf::Value(true))
                 .thenSend("boughtDiscardPile", {"SOUTH", "o05a04"}),
             wait(1500),
             check("the five joins the diamond run; still 30",
                   [&] { return t->southHandList.size() == 11 && points() == "30 pts"; }),
             act("the user drags the spade queen past the heart king",
                 [&] {
                     auto queen = t->getCardAtList("e12a11", t->southHandList);
                     auto king = t->getCardAtList("c13a12", t->southHandList);
                     ASSERT_TRUE(queen && king);
                     const pf::Point to = pf::HeadlessHost::centerOf(*king);
                     zt::test::dragTo(host, ml, *queen, {to.x + 30, to.y});
                 }),
             wait(1500),
             check("three melds and the queen alone: a gin, and the points read none",
                   [&] {
                       auto knock = t->getKnockButton();
                       return t->southHandList.back()->value() == "e12a11" && knock &&
                              knock->currentFrame() >= 40 && points() == "0 pts";
                   }),
             wait(1500),
             check("the gin's frames played once, standing on their last",
                   [&] { return t->getKnockButton()->currentFrame() == 77; }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(CachetaKnockPointsTest, ANewDealNeverShowsTheLastHandsCount) {
    auto t = open();
    auto s = session();
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}), {}, kSplitRun);
    steps.push_back(check("the first hand leaves 30", [&] { return points() == "30 pts"; }));
    // The next deal: the hand of two runs and a set with the spade nine loose, none to count.
    std::vector<std::string> seen;
    for (auto step : ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}))) {
        if (step.kind() != zt::test::SessionStep::Kind::Wait) {
            steps.push_back(step);
            continue;
        }
        steps.push_back(act("the knock button is read while the new hand is dealt", [&] {
            for (int i = 0; i < 120; ++i) {
                advance(50);
                // The old hand's cards name no card once they are back in the pool.
                const bool dealt =
                    !t->southHandList.empty() && !t->getCardAtList("e12a11", t->southHandList) &&
                    std::none_of(t->southHandList.begin(), t->southHandList.end(),
                                 [](const CardPtr& c) { return c->value().empty(); });
                if (dealt && (seen.empty() || seen.back() != points())) seen.push_back(points());
            }
        }));
    }
    steps.push_back(check("blank until the new hand is counted, then its own count", [&] {
        return seen == std::vector<std::string>{"", "0 pts"};
    }));
    ASSERT_TRUE(s.run(steps));
}

}  // namespace
