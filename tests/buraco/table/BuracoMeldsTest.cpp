// The melds on the Buraco table, driven as the server drives them: views,
// positions, labels and canastra effects, touch boxes, the ghost card, the
// column layout, the trinca merge and the achievement events' gate.
#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "graphics/cards/Card.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"

namespace {

using BuracoMeldsTest = zt::test::BuracoTableTest;
using Ids = std::vector<std::string>;

Ids run(char suit, int from, int count) {
    Ids out;
    for (int v = from; v < from + count; ++v) {
        const std::string d = (v < 10 ? "0" : "") + std::to_string(v);
        out.push_back(std::string(1, suit) + d + "a" + d);
    }
    return out;
}

/// The texts of the score effects now on the scoreboard layer.
std::vector<std::string> effects(zt::BuracoGameScreen& t) {
    std::vector<std::string> out;
    auto& layer = *t.getScoreboardLayer();
    for (int i = 0; i < layer.numChildren(); ++i) {
        auto c = std::dynamic_pointer_cast<pf::MovieClip>(layer.getChildAt(i));
        if (!c || c->name() != "canastra_effect") continue;
        if (auto text = c->getChild<pf::TextField>("text")) out.push_back(text->text());
    }
    return out;
}

pf::MovieClipPtr label(zt::BuracoGameScreen& t, const std::string& name) {
    return std::dynamic_pointer_cast<pf::MovieClip>(t.getLabelsLayer()->getChildByName(name));
}

TEST_F(BuracoMeldsTest, ACleanMeldOfSevenBecomesACanastraWithItsLabelScoreAndStars) {
    auto t = openBuraco("BURACO", "GALERA");
    const Ids meld = run('c', 3, 7);
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(meld), ids({"e05a04"})});
    // The canastra's cards fly to the spotlight for 1 s, land at 1.5 s and are restacked at 1.7 s.
    advance(2500);
    ASSERT_NE(t->getMeld("SOUTH", 0), nullptr);
    const auto& views = *t->getMeld("SOUTH", 0);
    ASSERT_EQ(views.size(), 7u);
    for (size_t j = 0; j < views.size(); ++j) {
        EXPECT_EQ(views[j]->value(), meld[j]);
        EXPECT_DOUBLE_EQ(views[j]->x(), t->getCardPositionX("SOUTH", 0, static_cast<int>(j)));
        EXPECT_EQ(views[j]->parent(), t->getCardsOnMeldsLayer().get());
    }
    EXPECT_EQ(effects(*t), std::vector<std::string>{"+200"});
    auto l = label(*t, "meld_label_south_0");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->currentLabel(), "limpa");
    EXPECT_EQ(l->getChild<pf::TextField>("size")->text(), "7");
    // The meld takes touches; the ghost card waits where the next meld starts.
    EXPECT_TRUE(t->getScoreboardLayer()->getChildByName("meld_box_south_0"));
    ASSERT_TRUE(t->getGhostCard());
    EXPECT_DOUBLE_EQ(t->getGhostCard()->x(), t->getCardPositionX("SOUTH", 0, 6) + 95);
    EXPECT_FALSE(t->getGhostCard()->visible());
    advance(4000);
    EXPECT_TRUE(effects(*t).empty());
}

TEST_F(BuracoMeldsTest, ALabelFollowsTheMeldFromCleanToDirtyAndOnToAThousand) {
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(run('o', 3, 5)), ids({"e05a04"})});
    advance(1500);
    EXPECT_TRUE(effects(*t).empty());
    EXPECT_EQ(label(*t, "meld_label_north_0")->currentLabel(), "normal");
    // Seven with a wildcard: a dirty canastra, +100 and no stars.
    Ids dirty = run('o', 3, 6);
    dirty.push_back("x00a00");
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(dirty), ids({"e05a04"})});
    advance(1500);
    EXPECT_EQ(effects(*t), std::vector<std::string>{"+100"});
    EXPECT_EQ(label(*t, "meld_label_north_0")->currentLabel(), "suja");
    advance(4000);
    // Thirteen clean cards: +500 on the "mil" frame; fourteen: +1000.
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(run('o', 1, 13)), ids({"e05a04"})});
    advance(1500);
    EXPECT_EQ(effects(*t), std::vector<std::string>{"+500"});
    EXPECT_EQ(label(*t, "meld_label_north_0")->currentLabel(), "mil");
}

TEST_F(BuracoMeldsTest, ARestoreLabelsEveryMeldWithoutEffects) {
    auto t = openBuraco("BURACO", "GALERA");
    auto south = pf::List::make({ids(run('c', 3, 7)), ids(run('e', 4, 3))});
    auto east = pf::List::make({ids(run('p', 5, 8))});
    tell(*t, "refreshMelds", {pf::Value(south), pf::Value(east)});
    advance(3000);
    EXPECT_EQ(t->getMeld("SOUTH", 1)->size(), 3u);
    EXPECT_EQ(t->getMeld("EAST", 0)->size(), 8u);
    EXPECT_EQ(label(*t, "meld_label_south_0")->currentLabel(), "limpa");
    EXPECT_EQ(label(*t, "meld_label_north_0")->currentLabel(), "limpa");
    EXPECT_TRUE(effects(*t).empty());
}

TEST_F(BuracoMeldsTest, APressSpreadsAMeldAndLeavingTheBoxPutsItBack) {
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(run('o', 3, 4)), ids({"e05a04"})});
    advance(1500);
    auto box = t->getMeldEventBox("EAST", 0);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->name(), "meld_box_north_0");
    bool mine = true;
    EXPECT_EQ(t->getMeldIndexAt(box->x() + 10, box->y() + 10, mine), 0);
    EXPECT_FALSE(mine);
    pf::MouseEvent down(pf::MouseEvent::MOUSE_DOWN);
    box->dispatchEvent(down);
    advance(250);
    EXPECT_TRUE(t->isShowingMeld());
    pf::MouseEvent out(pf::MouseEvent::MOUSE_OUT);
    box->dispatchEvent(out);
    advance(1000);
    EXPECT_FALSE(t->isShowingMeld());
    const auto& views = *t->getMeld("EAST", 0);
    EXPECT_DOUBLE_EQ(views[3]->x(), t->getCardPositionX("EAST", 0, 3));
}

TEST_F(BuracoMeldsTest, ASetTakesItsTwoLastAndASelectionOfItsValueJoinsIt) {
    connect();
    auto t = openBuraco("BURACOFECHADO", "GALERA");
    tell(*t, "meldPlayed",
         {pf::Value("SOUTH"), pf::Value(0), ids({"c07a06", "e02a01", "o07a06"}), ids({"e05a04"})});
    advance(1500);
    const auto& views = *t->getMeld("SOUTH", 0);
    EXPECT_EQ(views.back()->value(), "e02a01");
    EXPECT_FALSE(t->checkMergeTrincas({"p07a06", "o07b06", "p08a07"}));
    EXPECT_TRUE(t->checkMergeTrincas({"p07a06", "o07b06", "p07b06"}));
    ASSERT_TRUE(waitForCalls("BurracoController2.selectCardsAndPlay"));
    EXPECT_EQ(server.callsOf("BurracoController2.selectCardsAndPlay").front().args.join(","),
              "INSERT_MELD,0,p07a06,o07b06,p07b06");
}

TEST_F(BuracoMeldsTest, VexaInLandscapeStandsItsMeldsInColumnsOnBothSidesOfTheDivider) {
    auto t = openBuraco("VEXABURACOMANO", "GALERA");
    ASSERT_TRUE(t->isMeldsInColumns());
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(run('c', 3, 4)), ids({"e05a04"})});
    tell(*t, "meldPlayed", {pf::Value("NORTH"), pf::Value(0), ids(run('e', 3, 3)), ids({"e05a04"})});
    advance(1500);
    const double own = t->getCardPositionX("SOUTH", 0, 0), other = t->getCardPositionX("EAST", 0, 0);
    EXPECT_LT(own, t->getDivisaoCentralX() + 141.5);
    EXPECT_GT(other, own);
    // Columns: one x per meld, the cards going down (the played order reversed in portrait only).
    EXPECT_DOUBLE_EQ(t->getCardPositionX("SOUTH", 0, 3), own);
    EXPECT_GT(t->getCardPositionY("SOUTH", 0, 3), t->getCardPositionY("SOUTH", 0, 0));
    EXPECT_EQ((*t->getMeld("SOUTH", 0))[0]->value(), "c03a03");
}

TEST_F(BuracoMeldsTest, AnOnlineTableSendsNoAchievementEvents) {
    auto t = openBuraco("BURACO", "GALERA");
    std::vector<std::string> sent;
    t->setAchievementSender([&](const std::string& m, pf::ListPtr) { sent.push_back(m); });
    t->achievementsMeldPlayed(ids({"c05a04"}), false);
    t->achievementsFinalBeat(true, 3);
    t->achievementBoughtCards(1, false, false);
    EXPECT_TRUE(sent.empty());
}

}  // namespace
