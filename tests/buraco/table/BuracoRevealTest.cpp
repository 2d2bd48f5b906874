// The reveal at the end of a hand: each seat's points badge runs over its cards with the bar
// growing behind it and each card's points floating up; and the wait before the end-of-match
// screen.
#include <gtest/gtest.h>

#include <cmath>

#include "BuracoTableFixture.h"
#include "buraco/BuracoRevealClips.h"
#include "graphics/cards/CardPartArt.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "platform/display/TextField.h"
#include "utils/Register.h"

namespace {

using zt::BuracoGameScreen;
using zt::BuracoRevealClips;

pf::Value ids(std::initializer_list<const char*> v) {
    auto l = std::make_shared<pf::List>();
    for (const char* s : v) l->push_back(pf::Value(s));
    return pf::Value(l);
}

pf::MapPtr handEnd() {
    auto m = pf::Map::make();
    m->put("SOUTH", ids({}));
    m->put("NORTH", ids({"c05a00", "e13b00"}));
    m->put("WEST", ids({"o01a00"}));
    m->put("EAST", ids({}));
    m->put("team1", ids({"ana", "bot-2"}));
    m->put("team2", ids({"bot-1", "bot-3"}));
    m->put("canEndGame", pf::Value(false));
    return m;
}

class BuracoRevealTest : public zt::test::BuracoTableTest {
  protected:
    static pf::MovieClipPtr badge(BuracoGameScreen& t, const std::string& seat) {
        return t.getObjAs<pf::MovieClip>("pontuacao_final_" + seat);
    }
    static pf::MovieClipPtr bar(BuracoGameScreen& t, const std::string& seat) {
        return t.getObjAs<pf::MovieClip>("pontuacao_final_bar_" + seat);
    }
    static std::string badgeText(BuracoGameScreen& t, const std::string& seat) {
        return BuracoRevealClips::badgeText(*badge(t, seat), "points_" + seat)->text();
    }
    /// The texts of the card points floating on the scoreboard layer.
    static std::vector<std::string> floatingPoints(BuracoGameScreen& t) {
        std::vector<std::string> out;
        const auto& layer = t.getScoreboardLayer();
        for (int i = 0; i < layer->numChildren(); ++i)
            if (auto p = std::dynamic_pointer_cast<pf::MovieClip>(layer->getChildAt(i));
                p && p->name() == "CardPoints")
                out.push_back(p->getChild<pf::TextField>("points")->text());
        return out;
    }
};

TEST_F(BuracoRevealTest, EachSeatsBadgeRunsOverItsCardsAndCountsThem) {
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "endMatch", {pf::Value(handEnd())});
    advance(50);
    // The badge and its bar come up at the first card; a seat with no cards shows neither.
    ASSERT_TRUE(badge(*t, "north") && bar(*t, "north"));
    EXPECT_TRUE(badge(*t, "north")->visible());
    EXPECT_TRUE(bar(*t, "north")->visible());
    EXPECT_EQ(bar(*t, "north")->currentFrame(), 2);
    EXPECT_TRUE(badge(*t, "west")->visible());
    EXPECT_FALSE(badge(*t, "east")->visible());
    EXPECT_FALSE(bar(*t, "east")->visible());
    // An empty south hand has no badge.
    EXPECT_FALSE(badge(*t, "south")->visible());
    auto mask = bar(*t, "north")->getChildByName("mascara");
    ASSERT_TRUE(mask);
    EXPECT_LT(mask->scaleX(), 1);
    advance(1600);
    // North's two cards lie 30 apart; the badge passes them right to left, counting 10 for the king
    // and 5 for the five, and ends 70 left of the spot one step past the row (the last card's spot
    // moved by 0.3625 of a card to the right), on its top line.
    EXPECT_EQ(badgeText(*t, "north"), "15");
    EXPECT_EQ(badgeText(*t, "west"), "15");
    const double cardW = 160 * 0.479;
    auto five = t->getObj("revealed_c05a00"), king = t->getObj("revealed_e13b00");
    ASSERT_TRUE(five && king);
    EXPECT_NEAR(std::abs(king->x() - five->x()), 30, 0.01);
    const double rowLeft = std::min(five->x(), king->x()) - cardW / 2;
    const double firstLeft = std::max(five->x(), king->x()) - cardW / 2;
    const double pastRow = rowLeft - 40 + 0.3625 * cardW + 47;
    EXPECT_NEAR(badge(*t, "north")->x(), pastRow - 70, 0.01);
    EXPECT_NEAR(badge(*t, "north")->y(), 27.2, 0.01);
    // The bar reaches from the first card's spot to the spot past the row.
    EXPECT_NEAR(mask->scaleX(), (firstLeft - 40 + 47) - pastRow + 47, 0.01);
    // West's runs down the screen's left side and ends 10 above the spot past its one card (the
    // card's spot moved by 0.3625 of a card down), a step that takes twice the card's time.
    advance(1000);
    EXPECT_NEAR(badge(*t, "west")->x(), 27, 0.01);
    auto ace = t->getObj("revealed_o01a00");
    ASSERT_TRUE(ace);
    const double cardH = 228 * 0.479;
    EXPECT_NEAR(badge(*t, "west")->y(), ace->y() - cardH / 2 - 40 + 0.3625 * cardH - 10, 0.01);
    // A row of one card shows the marks of a lone card (a 50-wide strip) at the reveal's scale.
    auto* value = std::dynamic_pointer_cast<zt::Card>(ace)->valorBuraco().get();
    ASSERT_TRUE(value);
    const pf::Rectangle box = zt::CardPartArt::valueMarkBox(*value);
    const double k = 0.479, w = 42 * k;
    EXPECT_NEAR(value->x() + box.x * value->scaleX(), -81.5 + ((50 - w) / 2) / k, 0.01);
    EXPECT_NEAR(box.width * value->scaleX(), 42, 1e-6);
}

// The north row keeps its places while they fit the screen: 30 apart, centred upright, from x 500
// lying down. A row that would leave the screen is fitted into it, its spacing shortened where it
// must be, and the cards' marks follow the spacing the row is laid at.
TEST_F(BuracoRevealTest, TheNorthRowKeepsItsPlacesUnlessItWouldLeaveTheScreen) {
    const double k = 0.479, cardW = 160 * k;
    const struct {
        bool landscape;
        int cards;
        double first, spacing;
    } cases[] = {
        {false, 11, 210, 30},                      // from -20 to 740, centred
        {false, 16, (640 - cardW - 450) / 2, 30},  // centred it would end past the right edge
        {false, 28, 0, (640 - cardW) / 27},        // from -20 to 740 it would pass both edges
        {true, 11, 500, 30},
        {true, 22, 500, (1137 - cardW - 500) / 21},  // to 1080 it would end past the right edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.landscape ? "lying down, " : "upright, ") + std::to_string(c.cards) +
                     " cards");
        orientation(c.landscape);
        auto t = openBuraco("BURACO", "GALERA");
        std::vector<std::string> north;
        for (char suit : {'o', 'p', 'c'})
            for (const auto& id : suitRun(suit, 1, 13))
                if (static_cast<int>(north.size()) < c.cards) north.push_back(id);
        auto sheet = handEnd();
        sheet->put("NORTH", ids(north));
        tell(*t, "endMatch", {pf::Value(sheet)});
        advance(50);
        const double screenW = c.landscape ? 1137 : 640;
        for (int i = 0; i < c.cards; ++i) {
            auto card = std::dynamic_pointer_cast<zt::Card>(t->getObj("revealed_" + north[i]));
            ASSERT_TRUE(card) << north[i];
            const double left = card->x() - cardW / 2;
            EXPECT_NEAR(left, c.first + i * c.spacing, 0.01) << north[i];
            EXPECT_NEAR(card->y() - 228 * k / 2, 2.5, 0.01) << north[i];
            EXPECT_TRUE(left >= 0 && left + cardW <= screenW) << north[i] << " at " << left;
            // The value mark stands in the middle of the strip the next card leaves open.
            auto* value = card->valorBuraco().get();
            ASSERT_TRUE(value);
            const pf::Rectangle box = zt::CardPartArt::valueMarkBox(*value);
            const double w = std::min(c.spacing - 4, 42 * k);
            EXPECT_NEAR(value->x() + box.x * value->scaleX(), -81.5 + ((c.spacing - w) / 2) / k, 0.01)
                << north[i];
        }
        t->close(false);
    }
}

TEST_F(BuracoRevealTest, EachCardsPointsFloatUpInRedAndGo) {
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "endMatch", {pf::Value(handEnd())});
    advance(700);
    auto shown = floatingPoints(*t);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"-10", "-15", "-5"}));
    const auto& layer = t->getScoreboardLayer();
    for (int i = 0; i < layer->numChildren(); ++i) {
        auto p = std::dynamic_pointer_cast<pf::MovieClip>(layer->getChildAt(i));
        if (p && p->name() == "CardPoints") {
            EXPECT_EQ(p->getChild<pf::TextField>("points")->textColor(), 0xFF0000u);
        }
    }
    // North's points stand 45 into its cards' faces and float 35 further down.
    auto five = t->getObj("revealed_c05a00");
    ASSERT_TRUE(five);
    const double northTop = five->y() - 228 * 0.479 / 2;
    int atNorth = 0;
    for (int i = 0; i < layer->numChildren(); ++i)
        if (auto p = layer->getChildAt(i);
            p->name() == "CardPoints" && std::abs(p->y() - (northTop + 80)) < 1e-6)
            ++atNorth;
    EXPECT_EQ(atNorth, 2);
    advance(2500);
    EXPECT_TRUE(floatingPoints(*t).empty());
}

TEST_F(BuracoRevealTest, TheEndOfMatchScreenWaitsForTheStakeCoinsInTheStakeRoom) {
    zt::MatchEndSeams::install();
    zt::test::signIn();
    const struct {
        const char* room;
        int before, after;
    } cases[] = {{"RANKEADAPRO", 4900, 5100}, {"GALERA", 50, 150}};
    for (const auto& c : cases) {
        zt::Register::getInstance().setValue("extraAnimation", pf::Value(true));
        auto t = openBuraco("BURACO", c.room);
        auto end = pf::Map::make();
        end->put("T1", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(2100)}})));
        end->put("T2", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(1400)}})));
        end->put("team1", ids({"ana", "bot-2"}));
        end->put("team2", ids({"bot-1", "bot-3"}));
        tell(*t, "endGame", {pf::Value(end)});
        advance(c.before);
        EXPECT_FALSE(t->matchEnd().finalScreen) << c.room;
        advance(c.after - c.before);
        EXPECT_TRUE(t->matchEnd().finalScreen) << c.room;
        zt::Register::getInstance().deleteKey("extraAnimation");
    }
}

}  // namespace
