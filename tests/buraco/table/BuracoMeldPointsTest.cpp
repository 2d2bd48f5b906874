// The points of the melds while a hand is in play: the show-points button
// beside the score panel, the bars under the melds that it opens and closes,
// and the points each card of a played meld floats as it lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BuracoTableFixture.h"
#include "buraco/BuracoMeldSide.h"
#include "buraco/BuracoPointsButton.h"
#include "graphics/cards/Card.h"
#include "platform/display/TextField.h"

namespace {

using zt::BuracoGameScreen;
using zt::BuracoPointsButton;
using zt::test::click;
using Ids = std::vector<std::string>;

Ids meldPointsRun(char suit, int from, int count, char deck = 'a') {
    Ids out;
    for (int v = from; v < from + count; ++v) {
        const std::string d = (v < 10 ? "0" : "") + std::to_string(v);
        out.push_back(std::string(1, suit) + d + deck + d);
    }
    return out;
}

pf::MovieClipPtr button(BuracoGameScreen& t) {
    return t.getObjAs<pf::MovieClip>("showPointsBtn");
}

/// What one meld's bar shows.
struct Bar {
    bool visible = false, textVisible = false;
    std::string text;
    double width = 0, y = 0;
};

Bar barOf(const pf::MovieClipPtr& ext) {
    Bar b;
    b.visible = ext->visible();
    auto text = ext->getChild<pf::TextField>("ptsTxt");
    b.textVisible = text && text->visible();
    b.text = text ? text->text() : "";
    auto bg = ext->getChild<pf::MovieClip>("background");
    b.width = bg ? bg->width() : 0;
    b.y = ext->y();
    return b;
}

std::vector<Bar> bars(BuracoGameScreen& t, const std::string& seat) {
    std::vector<Bar> out;
    for (const auto& ext : t.melds().meldSide(seat).labelExtensions) out.push_back(barOf(ext));
    return out;
}

/// The CardPoints pop-ups in view on the scoreboard layer, by their text.
std::vector<std::string> popups(BuracoGameScreen& t) {
    std::vector<std::string> out;
    auto& layer = *t.getScoreboardLayer();
    for (int i = 0; i < layer.numChildren(); ++i) {
        auto c = std::dynamic_pointer_cast<pf::MovieClip>(layer.getChildAt(i));
        if (!c || c->name() != "CardPoints" || c->alpha() <= 0) continue;
        if (auto text = c->getChild<pf::TextField>("points")) out.push_back(text->text());
    }
    return out;
}

class BuracoMeldPointsTest : public zt::test::BuracoTableTest {
  protected:
    /// A four-seat Buraco table with three melds on the local side (a run of three, a clean canastra
    /// and a run of four) and two on the other side.
    std::shared_ptr<BuracoGameScreen> tableWithMelds(bool inPortrait) {
        if (inPortrait) portrait();
        auto t = openBuraco("BURACO", "GALERA");
        handBegun(*t);
        const Ids own[] = {meldPointsRun('c', 3, 3), meldPointsRun('e', 3, 7), meldPointsRun('o', 8, 4)};
        const Ids other[] = {meldPointsRun('p', 5, 5, 'b'), meldPointsRun('c', 9, 3, 'b')};
        for (int i = 0; i < 3; ++i)
            tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(i), ids(own[i]), pf::Value::null()});
        for (int i = 0; i < 2; ++i)
            tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(i), ids(other[i]), pf::Value::null()});
        advance(12000);
        return t;
    }
};

TEST_F(BuracoMeldPointsTest, TheButtonShowsEveryMeldsPointsAndPutsEachBarBackWhenTurnedOff) {
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        auto t = tableWithMelds(portrait);
        auto b = button(*t);
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->visible());
        EXPECT_EQ(b->currentFrame(), BuracoPointsButton::OFF);
        EXPECT_EQ(b->getChild<pf::TextField>("label")->text(), "pts");
        const auto ownBefore = bars(*t, "SOUTH"), otherBefore = bars(*t, "EAST");
        ASSERT_EQ(ownBefore.size(), 3u);
        ASSERT_EQ(otherBefore.size(), 2u);
        // While off only the canastra keeps its bar, without its points.
        EXPECT_FALSE(ownBefore[0].visible);
        EXPECT_TRUE(ownBefore[1].visible);
        EXPECT_FALSE(ownBefore[1].textVisible);

        click(b);
        EXPECT_TRUE(t->melds().getShowingMeldsPoints());
        EXPECT_EQ(b->currentFrame(), BuracoPointsButton::ON);
        for (const char* seat : {"SOUTH", "EAST"}) {
            const auto& side = t->melds().meldSide(seat);
            const auto now = bars(*t, seat);
            for (size_t i = 0; i < now.size(); ++i) {
                SCOPED_TRACE(std::string(seat) + " meld " + std::to_string(i));
                EXPECT_TRUE(now[i].visible);
                EXPECT_TRUE(now[i].textVisible);
                EXPECT_EQ(now[i].text,
                          std::to_string(t->calculateMeldPoints(side.meldsSystem[i], false)) + " pts");
                EXPECT_DOUBLE_EQ(now[i].y, side.extensionYs[i] - 18);
            }
        }
        EXPECT_EQ(bars(*t, "SOUTH")[1].text, std::to_string(200 + 5 * 5 + 10 * 2) + " pts");

        // Off and on and off again: every bar is where and as wide as it was.
        click(b);
        click(b);
        click(b);
        EXPECT_EQ(b->currentFrame(), BuracoPointsButton::OFF);
        for (const auto& [seat, before] : {std::pair{"SOUTH", ownBefore}, std::pair{"EAST", otherBefore}}) {
            const auto now = bars(*t, seat);
            for (size_t i = 0; i < now.size(); ++i) {
                SCOPED_TRACE(std::string(seat) + " meld " + std::to_string(i));
                EXPECT_EQ(now[i].visible, before[i].visible);
                EXPECT_FALSE(now[i].textVisible);
                EXPECT_NEAR(now[i].width, before[i].width, 1e-6);
                EXPECT_DOUBLE_EQ(now[i].y, before[i].y);
            }
        }
        t->close(false);
        advance(100);
    }
}

TEST_F(BuracoMeldPointsTest, AMeldPlayedWhilePointsAreOnShowsItsPointsAtOnce) {
    auto t = openBuraco("BURACO", "GALERA");
    handBegun(*t);
    click(button(*t));
    tell(*t, "meldPlayed",
         {pf::Value("SOUTH"), pf::Value(0), ids(meldPointsRun('c', 9, 4)), pf::Value::null()});
    advance(3000);
    const auto now = bars(*t, "SOUTH");
    ASSERT_EQ(now.size(), 1u);
    EXPECT_TRUE(now[0].visible);
    EXPECT_TRUE(now[0].textVisible);
    EXPECT_EQ(now[0].text, "40 pts");
}

TEST_F(BuracoMeldPointsTest, OnlyTheVexaVariantsGoWithoutTheButton) {
    const struct {
        const char* type;
        bool shown;
    } cases[] = {{"BURACO", true},
                 {"TRANCA", true},
                 {"BURACOFECHADO", true},
                 {"VEXABURACO", false},
                 {"VEXABURACOMANO", false}};
    for (const auto& c : cases) {
        auto t = openBuraco(c.type, "GALERA");
        auto b = button(*t);
        ASSERT_TRUE(b) << c.type;
        EXPECT_EQ(b->visible(), c.shown) << c.type;
        t->close(false);
        advance(100);
    }
}

TEST_F(BuracoMeldPointsTest, ATrancaRedThreeMeldNeverShowsItsBar) {
    auto t = openBuraco("TRANCA", "GALERA");
    handBegun(*t);
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids({"c03a00", "o03b00"}), pf::Value::null()});
    tell(*t, "meldPlayed",
         {pf::Value("SOUTH"), pf::Value(1), ids(meldPointsRun('p', 4, 3)), pf::Value::null()});
    advance(4000);
    click(button(*t));
    const auto now = bars(*t, "SOUTH");
    ASSERT_EQ(now.size(), 2u);
    EXPECT_FALSE(now[0].visible);
    EXPECT_TRUE(now[1].visible);
    EXPECT_EQ(now[1].text, "30 pts");
}

// Every card of the meld just played comes up with its points as it lands; the cards of the
// other melds do not. The hand holds the meld's three cards and one more.
TEST_F(BuracoMeldPointsTest, EachCardOfAPlayedMeldFloatsItsPointsAsItLands) {
    const struct {
        const char* type;
        Ids meld;
        std::vector<std::string> points;
    } cases[] = {
        {"BURACO", {"c01a00", "c13a00", "c12a00"}, {"15", "10", "10"}},
        {"BURACO", {"p05a00", "p06a00", "p07a00"}, {"5", "5", "5"}},
        // A red three of Tranca scores its 100 only with a canastra on the side, else loses them.
        {"TRANCA", {"c03a00", "c03b00", "o03b00"}, {"-90", "-90", "-90"}},
        // Vexa: a two 20 and a joker 50; elsewhere a joker or a two floats 10.
        {"VEXABURACO", {"c02a00", "x00a00", "c05a00"}, {"20", "5", "50"}},
        {"BURACOFECHADO", {"c04a00", "x00a00", "c06a00"}, {"5", "10", "5"}},
        {"TRANCA", {"p09a00", "p10a00", "p11a00"}, {"10", "10", "10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.meld.front());
        auto t = openBuraco(c.type, "GALERA");
        Ids hand = c.meld;
        hand.push_back("e08a00");
        deal(*t, {{"SOUTH", hand}});
        tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(c.meld), ids({"e08a00"})});
        EXPECT_TRUE(popups(*t).empty());
        // They rise beside their cards once the cards have flown there, after the hand's two steps.
        advance(800);
        auto shown = popups(*t);
        std::sort(shown.begin(), shown.end());
        auto want = c.points;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(shown, want);
        // Each stands 20 right of its card's place on the meld (55 beside columns).
        const auto* meld = t->melds().getMeld("SOUTH", 0);
        ASSERT_TRUE(meld);
        const double right = t->isMeldsVertical() ? 55 : 20;
        auto& layer = *t->getScoreboardLayer();
        for (int i = 0; i < layer.numChildren(); ++i) {
            auto p = layer.getChildAt(i);
            if (p->name() != "CardPoints" || p->alpha() <= 0) continue;
            EXPECT_TRUE(std::any_of(meld->begin(), meld->end(), [&](const auto& card) {
                return std::abs(card->x() + right - p->x()) < 1e-6;
            })) << p->x();
        }
        // And leave a second later.
        advance(2000);
        EXPECT_TRUE(popups(*t).empty());
        // An addition to another meld floats only that meld's cards.
        tell(*t, "meldPlayed",
             {pf::Value("SOUTH"), pf::Value(1), ids(meldPointsRun('c', 5, 3)), pf::Value::null()});
        advance(600);
        EXPECT_TRUE(popups(*t).empty())
            << "cards the table had no view of: " << ::testing::PrintToString(popups(*t));
        t->close(false);
        advance(100);
    }
}

TEST_F(BuracoMeldPointsTest, ACardLandingOnAMeldShowsTheRefereesPointsOnTheScorePanel) {
    auto t = openBuraco("BURACO", "GALERA");
    handBegun(*t);
    tell(*t, "updateScore", {pf::Value(35), pf::Value(0)});
    tell(*t, "meldPlayed",
         {pf::Value("SOUTH"), pf::Value(0), ids(meldPointsRun('c', 4, 3)), pf::Value::null()});
    advance(3000);
    auto placar = t->getObjAs<pf::MovieClip>("placar");
    ASSERT_TRUE(placar);
    EXPECT_EQ(placar->getChild<pf::TextField>("nos_pts")->text(), "35");
    EXPECT_TRUE(placar->getChildByName("nos_pts")->visible());
}

}  // namespace
