// The melds on the Buraco table, driven as the server drives them: views,
// positions, labels and canastra effects, touch boxes, the ghost card, the
// column layout, the trinca merge and the achievement events' gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "BuracoTableFixture.h"
#include "graphics/cards/Card.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "support/StderrFile.h"

namespace {

using BuracoMeldsTest = zt::test::BuracoTableTest;
using Ids = std::vector<std::string>;

Ids meldsRun(char suit, int from, int count) {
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
    return std::dynamic_pointer_cast<pf::MovieClip>(t.melds().getLabelsLayer()->getChildByName(name));
}

TEST_F(BuracoMeldsTest, ACleanMeldOfSevenBecomesACanastraWithItsLabelScoreAndStars) {
    auto t = openBuraco("BURACO", "GALERA");
    handBegun(*t);
    const Ids meld = meldsRun('c', 3, 7);
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(meld), ids({"e05a04"})});
    // The canastra's cards fly to the spotlight for 1 s, land at 1.5 s and are restacked at 1.7 s.
    advance(2500);
    ASSERT_NE(t->melds().getMeld("SOUTH", 0), nullptr);
    const auto& views = *t->melds().getMeld("SOUTH", 0);
    ASSERT_EQ(views.size(), 7u);
    for (size_t j = 0; j < views.size(); ++j) {
        EXPECT_EQ(views[j]->value(), meld[j]);
        EXPECT_DOUBLE_EQ(views[j]->x(), t->melds().getCardPositionX("SOUTH", 0, static_cast<int>(j)));
        EXPECT_EQ(views[j]->parent(), t->melds().getCardsOnMeldsLayer().get());
    }
    EXPECT_EQ(effects(*t), std::vector<std::string>{"+200"});
    auto l = label(*t, "meld_label_south_0");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->currentLabel(), "limpa");
    EXPECT_EQ(l->getChild<pf::TextField>("size")->text(), "7");
    // The meld takes touches; the ghost card waits where the next meld starts.
    EXPECT_TRUE(t->getScoreboardLayer()->getChildByName("meld_box_south_0"));
    ASSERT_TRUE(t->melds().getGhostCard());
    EXPECT_DOUBLE_EQ(t->melds().getGhostCard()->x(), t->melds().getCardPositionX("SOUTH", 0, 6) + 95);
    EXPECT_FALSE(t->melds().getGhostCard()->visible());
    advance(4000);
    EXPECT_TRUE(effects(*t).empty());
}

TEST_F(BuracoMeldsTest, ALabelFollowsTheMeldFromCleanToDirtyAndOnToAThousand) {
    auto t = openBuraco("BURACO", "GALERA");
    handBegun(*t);
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(meldsRun('o', 3, 5)), ids({"e05a04"})});
    advance(1500);
    EXPECT_TRUE(effects(*t).empty());
    EXPECT_EQ(label(*t, "meld_label_north_0")->currentLabel(), "normal");
    // Seven with a wildcard: a dirty canastra, +100 and no stars.
    Ids dirty = meldsRun('o', 3, 6);
    dirty.push_back("x00a00");
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(dirty), ids({"e05a04"})});
    advance(1500);
    EXPECT_EQ(effects(*t), std::vector<std::string>{"+100"});
    EXPECT_EQ(label(*t, "meld_label_north_0")->currentLabel(), "suja");
    advance(4000);
    // Thirteen clean cards: +500 on the "mil" frame; fourteen: +1000.
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(meldsRun('o', 1, 13)), ids({"e05a04"})});
    advance(1500);
    EXPECT_EQ(effects(*t), std::vector<std::string>{"+500"});
    EXPECT_EQ(label(*t, "meld_label_north_0")->currentLabel(), "mil");
    advance(4000);
    // A wildcard on the canastra of 500 makes it dirty without a score text: only a plain clean
    // canastra turned dirty loses 100.
    Ids dirtied = meldsRun('o', 1, 13);
    dirtied.push_back("x00a00");
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(dirtied), ids({"e05a04"})});
    advance(1500);
    EXPECT_TRUE(effects(*t).empty());
    EXPECT_EQ(label(*t, "meld_label_north_0")->currentLabel(), "suja");
}

// Clean or dirty by the meld as laid out: the two of the run's suit laid last stands for the 9, so
// the canastra is dirty though its cards alone could read 2 to 8.
TEST_F(BuracoMeldsTest, ATwoOfTheSuitLaidAtTheEndMakesTheCanastraDirty) {
    auto t = openBuraco("BURACO", "GALERA");
    handBegun(*t);
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(meldsRun('c', 3, 6)), ids({"e05a04"})});
    advance(1500);
    Ids meld = meldsRun('c', 3, 6);
    meld.push_back("c02a01");
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(meld), ids({"e05a04"})});
    advance(1500);
    EXPECT_EQ(effects(*t), std::vector<std::string>{"+100"});
    EXPECT_EQ(label(*t, "meld_label_south_0")->currentLabel(), "suja");
    advance(2000);
    EXPECT_TRUE(t->getObj("anim_canastra_suja")->visible());
    EXPECT_FALSE(t->getObj("anim_canastra_limpa")->visible());
}

TEST_F(BuracoMeldsTest, ARestoreLabelsEveryMeldWithoutEffects) {
    auto t = openBuraco("BURACO", "GALERA");
    handBegun(*t);
    auto south = pf::List::make({ids(meldsRun('c', 3, 7)), ids(meldsRun('e', 4, 3))});
    auto east = pf::List::make({ids(meldsRun('p', 5, 8))});
    // The restore's moves run at once; each of its three melds still takes two steps of 0.1 s on the
    // table's timeline (the hand's marks and layers, with no hand to act on).
    const double queued = t->animTimeline->endTime() - t->animTimeline->currentTime();
    tell(*t, "refreshMelds", {pf::Value(south), pf::Value(east)});
    EXPECT_NEAR(t->animTimeline->endTime() - t->animTimeline->currentTime(), std::max(0.0, queued) + 0.6,
                1e-6);
    advance(3000);
    EXPECT_EQ(t->melds().getMeld("SOUTH", 1)->size(), 3u);
    EXPECT_EQ(t->melds().getMeld("EAST", 0)->size(), 8u);
    EXPECT_EQ(label(*t, "meld_label_south_0")->currentLabel(), "limpa");
    EXPECT_EQ(label(*t, "meld_label_north_0")->currentLabel(), "limpa");
    EXPECT_TRUE(effects(*t).empty());
}

TEST_F(BuracoMeldsTest, ACanastrasLabelStillToComeLeavesTheMeldsOfANewDealAlone) {
    auto t = openBuraco("BURACO", "GALERA");
    handBegun(*t);
    tell(*t, "refreshMelds",
         {pf::Value(pf::List::make({ids(meldsRun('c', 3, 7))})), pf::Value(pf::List::make())});
    advance(100);
    // The canastra's label takes its look a card time later; a new deal comes first, while the old
    // label and its bar are still held (a running tween or the renderer may hold them).
    const auto& side = t->melds().meldSide("SOUTH");
    ASSERT_EQ(side.labelExtensions.size(), 1u);
    const auto oldLabel = label(*t, "meld_label_south_0");
    const auto oldBar = side.labelExtensions[0];
    // A restored hand as the engine and the server send it: the deal's start, every card with its
    // whole hand, then the melds.
    const std::vector<std::string> hand = {"c03a02", "c04a03", "o09a08"};
    tell(*t, "beginDistribution2", {pf::Value(true)});
    ASSERT_TRUE(t->melds().getMeld("SOUTH", 0)) << "the melds stay until the first card";
    for (const auto& card : hand) {
        tell(*t, "distributeBuraco",
             {pf::Value("SOUTH"), pf::Value(card), pf::Value(42), ids(hand), pf::Value("a"), pf::Value(true),
              pf::Value(true)});
        EXPECT_FALSE(t->melds().getMeld("SOUTH", 0)) << "each dealt card empties the melds";
    }
    tell(*t, "refreshMelds",
         {pf::Value(pf::List::make({ids(meldsRun('e', 4, 3))})), pf::Value(pf::List::make())});
    advance(4000);
    ASSERT_EQ(side.extensionStates.size(), 1u);
    EXPECT_EQ(side.extensionStates[0], "normal");
    EXPECT_EQ(label(*t, "meld_label_south_0")->currentLabel(), "normal");
    EXPECT_NE(side.labelExtensions[0], oldBar);
    EXPECT_TRUE(oldLabel);
}

TEST_F(BuracoMeldsTest, APressSpreadsACompactMeldAndLeavingTheBoxPutsItBack) {
    auto t = openBuraco("BURACO", "GALERA");
    handBegun(*t);
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(meldsRun('o', 3, 6)), ids({"e05a04"})});
    advance(1500);
    auto box = t->melds().getMeldEventBox("EAST", 0);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->name(), "meld_box_north_0");
    bool mine = true;
    EXPECT_EQ(t->melds().getMeldIndexAt(box->x() + 10, box->y() + 10, mine), 0);
    EXPECT_FALSE(mine);
    const auto on = [&] {
        return t->gameScreen->localToGlobal(
            {t->melds().getCardPositionX("EAST", 0, 1) + 5, t->melds().getCardPositionY("EAST", 0, 1)});
    };
    // Every card of a meld laid out in full shows already: a hold spreads nothing.
    pf::Point at = on();
    host.pointerDown(at.x, at.y);
    advance(250);
    EXPECT_FALSE(t->melds().isShowingMeld());
    host.pointerUp(at.x, at.y);
    // Compact, the held meld fans out 40 apart, its label following its last card.
    t->melds().setForceCompactMode(true);
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(meldsRun('o', 3, 6)), ids({"e05a04"})});
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(1), ids(meldsRun('p', 3, 6)), ids({"e05a04"})});
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(2), ids(meldsRun('e', 3, 7)), ids({"e05a04"})});
    advance(8000);
    auto otherLabel = t->melds().meldSide("EAST").labels[1];
    auto otherArrow = t->melds().meldSide("EAST").meldArrows[1][0];
    ASSERT_TRUE(otherArrow);
    at = on();
    host.pointerDown(at.x, at.y);
    advance(500);
    ASSERT_TRUE(t->melds().isShowingMeld());
    const auto& views = *t->melds().getMeld("EAST", 0);
    const double x0 = t->melds().getCardPositionX("EAST", 0, 0);
    for (size_t k = 0; k < views.size(); ++k) EXPECT_DOUBLE_EQ(views[k]->x(), x0 + 40.0 * k) << k;
    auto label = t->melds().meldSide("EAST").labels[0];
    EXPECT_TRUE(label->visible());
    EXPECT_DOUBLE_EQ(label->x(), views.back()->x() - 14);
    // Sliding off the meld puts it back.
    host.pointerMove(at.x, at.y + 300);
    advance(1000);
    host.pointerUp(at.x, at.y + 300);
    EXPECT_FALSE(t->melds().isShowingMeld());
    // The canastra beside it plays its score effect again (3.1 s from the slide-off, a second ago),
    // on the table's timeline and without a text: the table's next events wait for it.
    EXPECT_GT(t->animTimeline->endTime() - t->animTimeline->currentTime(), 2.0);
    EXPECT_TRUE(effects(*t).empty());
    EXPECT_DOUBLE_EQ(views[3]->x(), t->melds().getCardPositionX("EAST", 0, 3));
    // The other meld's label and arrow, held under the fanned cards, stand over the melds again.
    EXPECT_EQ(otherLabel->parent(), t->melds().getLabelsLayer().get());
    EXPECT_EQ(otherArrow->parent(), t->gameScreen.get());
    EXPECT_TRUE(otherArrow->visible());
}

// A held meld's label follows its last fanned card, 72 higher where the side's melds stand in three
// rows, in portrait as in landscape.
TEST_F(BuracoMeldsTest, AFannedMeldsLabelRisesWhereTheSideHasThreeRows) {
    portrait();
    auto t = openBuraco("BURACO", "GALERA");
    handBegun(*t);
    t->melds().setForceCompactMode(true);
    auto& melds = t->melds();
    int m = 0;
    for (char deck : {'a', 'b'})
        for (char suit : {'c', 'o', 'p', 'e'}) {
            if (melds.meldSide("EAST").places.lines >= 3) break;
            Ids run;
            for (int v = 3; v < 9; ++v)
                run.push_back(std::string(1, suit) + "0" + std::to_string(v) + deck + "00");
            tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(m++), ids(run), ids({"e05a04"})});
            advance(3000);
        }
    ASSERT_EQ(melds.meldSide("EAST").places.lines, 3);
    const pf::Point at = t->gameScreen->localToGlobal(
        {melds.getCardPositionX("EAST", 0, 1) + 5, melds.getCardPositionY("EAST", 0, 1)});
    host.pointerDown(at.x, at.y);
    advance(500);
    ASSERT_TRUE(melds.isShowingMeld());
    const auto& views = *melds.getMeld("EAST", 0);
    const auto& label = melds.meldSide("EAST").labels[0];
    EXPECT_DOUBLE_EQ(label->x(), views.back()->x() - 14);
    EXPECT_DOUBLE_EQ(label->y(), views.back()->y() + 17 - 72);
    host.pointerUp(at.x, at.y);
}

TEST_F(BuracoMeldsTest, ASetTakesItsTwoLastAndASelectionOfItsValueJoinsIt) {
    connect();
    auto t = openBuraco("BURACOFECHADO", "GALERA");
    handBegun(*t);
    tell(*t, "meldPlayed",
         {pf::Value("SOUTH"), pf::Value(0), ids({"c07a06", "e02a01", "o07a06"}), ids({"e05a04"})});
    advance(1500);
    const auto& views = *t->melds().getMeld("SOUTH", 0);
    EXPECT_EQ(views.back()->value(), "e02a01");
    EXPECT_FALSE(t->melds().checkMergeTrincas({"p07a06", "o07b06", "p08a07"}));
    EXPECT_TRUE(t->melds().checkMergeTrincas({"p07a06", "o07b06", "p07b06"}));
    ASSERT_TRUE(waitForCalls("BurracoController2.selectCardsAndPlay"));
    EXPECT_EQ(server.callsOf("BurracoController2.selectCardsAndPlay").front().args.join(","),
              "INSERT_MELD,0,p07a06,o07b06,p07b06");
}

TEST_F(BuracoMeldsTest, VexaInLandscapeStandsItsMeldsInColumnsOnBothSidesOfTheDivider) {
    auto t = openBuraco("VEXABURACOMANO", "GALERA");
    handBegun(*t);
    ASSERT_TRUE(t->melds().isMeldsInColumns());
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(meldsRun('c', 3, 4)), ids({"e05a04"})});
    tell(*t, "meldPlayed", {pf::Value("NORTH"), pf::Value(0), ids(meldsRun('e', 3, 3)), ids({"e05a04"})});
    advance(1500);
    const double own = t->melds().getCardPositionX("SOUTH", 0, 0),
                 other = t->melds().getCardPositionX("EAST", 0, 0);
    EXPECT_LT(own, t->melds().getDivisaoCentralX() + 141.5);
    EXPECT_GT(other, own);
    // Columns: one x per meld, the cards going down (the played order reversed in portrait only).
    EXPECT_DOUBLE_EQ(t->melds().getCardPositionX("SOUTH", 0, 3), own);
    EXPECT_GT(t->melds().getCardPositionY("SOUTH", 0, 3), t->melds().getCardPositionY("SOUTH", 0, 0));
    EXPECT_EQ((*t->melds().getMeld("SOUTH", 0))[0]->value(), "c03a03");
    // The column's label stands 51 left of the column, less half what the base card is wider than
    // 131 at 0.6, and its bar 5 left of it, at the label's foot.
    const auto& side = t->melds().meldSide("SOUTH");
    ASSERT_FALSE(side.labels.empty());
    ASSERT_TRUE(side.labels[0] && side.labelExtensions[0]);
    // The label is 0.48 of the column's base card wide.
    const double baseW = side.labels[0]->width() / 0.48;
    EXPECT_NEAR(side.labels[0]->x(), own - 51 + (131 * 0.6 - baseW * 0.6) / 2, 1e-6);
    EXPECT_NEAR(side.labelExtensions[0]->x(), own - 5, 1e-6);
}

// Six melds a side fill one row of columns, each laid in full; the hold test counts five columns a
// side, so the first and the sixth own meld fan out on a hold, with their corners and no arrows.
TEST_F(BuracoMeldsTest, InColumnsAHoldSpreadsAMeldPastFiveASideThatTheRowLaysInFull) {
    auto t = openBuraco("VEXABURACOMANO", "GALERA");
    handBegun(*t);
    ASSERT_TRUE(t->melds().isMeldsInColumns());
    const auto run = [](char suit, int from, char deck) {
        Ids out;
        for (int v = from; v < from + 5; ++v) {
            const std::string d = (v < 10 ? "0" : "") + std::to_string(v);
            out.push_back(std::string(1, suit) + d + deck + d);
        }
        return out;
    };
    const std::vector<Ids> own = {run('c', 3, 'a'), run('e', 3, 'a'), run('o', 3, 'a'),
                                  run('p', 3, 'a'), run('c', 8, 'a'), run('e', 8, 'a')};
    const std::vector<Ids> other = {run('o', 8, 'a'), run('p', 8, 'a'), run('c', 3, 'b'),
                                    run('e', 3, 'b'), run('o', 3, 'b'), run('p', 3, 'b')};
    for (int m = 0; m < 6; ++m) {
        tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(m), ids(own[m]), ids({"e05a04"})});
        tell(*t, "meldPlayed", {pf::Value("NORTH"), pf::Value(m), ids(other[m]), ids({"e05a04"})});
    }
    advance(20000);
    auto& melds = t->melds();
    for (int m : {0, 2, 5}) {
        SCOPED_TRACE("meld " + std::to_string(m));
        const auto& views = *melds.getMeld("SOUTH", m);
        ASSERT_EQ(views.size(), 5u);
        const double y0 = melds.getCardPositionY("SOUTH", m, 0);
        const double step = melds.getCardPositionY("SOUTH", m, 1) - y0;
        ASSERT_GE(step, 20) << "laid in full";
        for (const auto& c : views) {
            ASSERT_TRUE(c->valorBuraco());
            EXPECT_TRUE(c->valorBuraco()->visible());
        }
        for (const auto& a : melds.meldSide("SOUTH").meldArrows[static_cast<size_t>(m)])
            EXPECT_FALSE(a && a->visible());
        const pf::Point at =
            t->gameScreen->localToGlobal({melds.getCardPositionX("SOUTH", m, 0), y0 + step / 2});
        host.pointerDown(at.x, at.y);
        advance(500);
        EXPECT_EQ(melds.isShowingMeld(), m != 2);
        if (m != 2) {
            for (size_t k = 1; k < views.size(); ++k)
                EXPECT_NEAR(views[k]->y() - views[0]->y(), 40.0 * k, 1e-6) << k;
        }
        host.pointerUp(at.x, at.y);
        advance(1000);
        EXPECT_FALSE(melds.isShowingMeld());
    }
}

// The divider between the teams' columns follows them as melds come, not only at the deal.
TEST_F(BuracoMeldsTest, InColumnsTheDividerMovesWithTheMeldsDuringPlay) {
    auto t = openBuraco("VEXABURACOMANO", "GALERA");
    ASSERT_TRUE(t->melds().isMeldsInColumns());
    deal(*t, {{"SOUTH", {"c05a04", "c06a05"}}, {"NORTH", {"o01b00"}}});
    auto classic = t->getObj("divisao_central"), fresh = t->getObj("divisao_central_new");
    ASSERT_TRUE(classic && fresh);
    const double atDeal = fresh->x();
    EXPECT_NEAR(atDeal, t->melds().getDivisaoCentralX(), 1e-6);
    const char suits[] = {'c', 'e', 'o', 'p'};
    for (int m = 0; m < 8; ++m) {
        Ids meld;
        for (int v = 3 + 3 * (m / 4); v < 6 + 3 * (m / 4); ++v) {
            const std::string d = (v < 10 ? "0" : "") + std::to_string(v);
            meld.push_back(std::string(1, suits[m % 4]) + d + "a" + d);
        }
        tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(m), ids(meld), ids({"c05a04"})});
    }
    advance(20000);
    ASSERT_GT(std::abs(t->melds().getDivisaoCentralX() - atDeal), 1) << "eight own melds widen their block";
    EXPECT_NEAR(fresh->x(), t->melds().getDivisaoCentralX(), 1e-6);
    EXPECT_NEAR(classic->x(), t->melds().getDivisaoCentralX(), 1e-6);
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

// Before the first deal, and from the end of a hand to the next deal, the table has no meld lists:
// a meld sent then is laid nowhere and shows nothing.
TEST_F(BuracoMeldsTest, AMeldBeforeAnyDealIsNotLaid) {
    auto t = openBuraco("BURACO", "GALERA");
    const auto& side = t->melds().meldSide("SOUTH");
    const auto nothingLaid = [&](const Ids& meld) {
        EXPECT_FALSE(t->melds().getMeld("SOUTH", 0));
        EXPECT_TRUE(side.meldEventBoxes.empty());
        EXPECT_TRUE(side.labels.empty());
        for (const auto& id : meld) EXPECT_FALSE(t->handView().getCard(id)) << id;
    };
    const Ids early = meldsRun('c', 3, 4);
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(early), pf::Value::null()});
    advance(3000);
    nothingLaid(early);
    // A dealt card opens the hand's lists: the same meld is laid.
    handBegun(*t);
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(early), pf::Value::null()});
    advance(3000);
    ASSERT_TRUE(t->melds().getMeld("SOUTH", 0));
    EXPECT_EQ(t->melds().getMeld("SOUTH", 0)->size(), 4u);
    // The end of the hand clears the table, and with it the lists until the next deal.
    t->clearCards();
    const Ids late = meldsRun('e', 5, 3);
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(late), pf::Value::null()});
    advance(3000);
    nothingLaid(late);
}

TEST_F(BuracoMeldsTest, AMeldCallWithoutAMeldOrWithABadIndexIsLoggedAndNeverBreaksTheLists) {
    auto t = openBuraco("BURACO", "GALERA");
    handBegun(*t);
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(-1), ids(meldsRun('c', 3, 3)), ids({})});
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), pf::Value("c03a03"), ids({})});
    EXPECT_EQ(t->melds().getMeld("SOUTH", 0), nullptr);
    // An index past the side's melds lays the meld as the next one.
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(5), ids(meldsRun('c', 3, 3)), ids({"e05a04"})});
    advance(1500);
    ASSERT_NE(t->melds().getMeld("SOUTH", 0), nullptr);
    EXPECT_EQ(t->melds().getMeld("SOUTH", 0)->size(), 3u);
    EXPECT_EQ(t->melds().getMeld("SOUTH", 1), nullptr);
    // A re-lay of a meld that does not exist does nothing.
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(3), pf::Value::null(), pf::Value::null()});
    EXPECT_EQ(t->melds().meldSide("SOUTH").count(), 1);
}

TEST_F(BuracoMeldsTest, ACompactMeldStacksItsCardsUnderArrowsAndHidesTheCoveredCorners) {
    auto t = openBuraco("BURACO", "GALERA");
    handBegun(*t);
    t->melds().setForceCompactMode(true);
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(meldsRun('o', 3, 9)), ids({"e05a04"})});
    advance(6000);
    const double x0 = t->melds().getCardPositionX("EAST", 0, 0);
    EXPECT_DOUBLE_EQ(t->melds().getCardPositionX("EAST", 0, 1), x0 + 50);
    for (int j = 2; j < 9; ++j) EXPECT_DOUBLE_EQ(t->melds().getCardPositionX("EAST", 0, j), x0 + 68.75) << j;
    const auto& arrows = t->melds().meldSide("EAST").meldArrows;
    ASSERT_EQ(arrows.size(), 1u);
    ASSERT_TRUE(arrows[0][0]);
    EXPECT_TRUE(arrows[0][0]->visible());
    EXPECT_DOUBLE_EQ(arrows[0][0]->x(), x0 + 28.75);
    EXPECT_FALSE(arrows[0][1]);
    // The second card lies a peek under the stack: its corners hide; the stacked ones keep theirs
    // (a card exactly on another is covered whole).
    const auto& views = *t->melds().getMeld("EAST", 0);
    ASSERT_TRUE(views[1]->valorBuraco());
    EXPECT_FALSE(views[1]->valorBuraco()->visible());
    EXPECT_TRUE(views[8]->valorBuraco()->visible());
    // Forced compact drawing off: the meld lies in full at its next play, and the arrows it needs no
    // more stay as they were.
    t->melds().setForceCompactMode(false);
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(meldsRun('o', 3, 10)), ids({"e05a04"})});
    advance(6000);
    EXPECT_DOUBLE_EQ(t->melds().getCardPositionX("EAST", 0, 2), x0 + 100);
    ASSERT_TRUE(arrows[0][0]);
    EXPECT_TRUE(arrows[0][0]->visible());
    EXPECT_DOUBLE_EQ(arrows[0][0]->x(), x0 + 28.75);
}

TEST_F(BuracoMeldsTest, TheNewMeldMarkerSitsWhereTheNextOwnMeldWouldGo) {
    auto t = openBuraco("BURACO", "GALERA");
    handBegun(*t);
    auto help = t->getObj("new_meld_help");
    ASSERT_TRUE(help);
    t->hints().showNewMeldHelp();
    auto anchor = t->getObj("meld_south_base");
    EXPECT_DOUBLE_EQ(help->x(), anchor->x() - 34.85);
    EXPECT_DOUBLE_EQ(help->y(), anchor->y() - 47.3);
    EXPECT_TRUE(help->visible());
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(meldsRun('c', 3, 4)), ids({"e05a04"})});
    advance(1500);
    t->hints().showNewMeldHelp();
    const auto& ghost = t->melds().getGhostCard();
    ASSERT_TRUE(ghost);
    EXPECT_NEAR(help->x(), ghost->x() - 34.85 + (help->scaleX() < 0.4 ? 22 : 0), 1e-9);
    t->hints().hideMeldsHelp();
    EXPECT_FALSE(help->visible());
    // The hint test answers nothing with helps off.
    EXPECT_TRUE(t->hints().checkIfCardsAreMeld(Ids{"c04a03", "c05a04", "c06a05"}));
    t->hints().setHintsOn(false);
    EXPECT_FALSE(t->hints().checkIfCardsAreMeld(Ids{"c04a03", "c05a04", "c06a05"}));
}

TEST_F(BuracoMeldsTest, OfflineOnlyPlainBuracoReportsAchievementsAndEveryVariantItsFinalBeat) {
    zt::test::signIn();
    for (const char* type : {"BURACO", "TRANCA"}) {
        auto t = openBuraco(type, "TREINO");
        ASSERT_TRUE(t->engine()) << type;
        std::vector<std::string> sent;
        t->setAchievementSender([&](const std::string& m, pf::ListPtr p) {
            sent.push_back(m + (p && !p->empty() ? " " + p->join(",") : ""));
        });
        t->achievementsMeldPlayed(ids({"c05a04", "c06a05", "c07a06"}), false, false, false, false, true);
        t->achievementsMeldPlayed(ids({"c08a07"}), true, true, false, true);
        t->achievementsFinalBeat(true, 3);
        t->achievementsDirectBeat();
        if (std::string(type) == "BURACO") {
            EXPECT_EQ(sent,
                      (std::vector<std::string>{
                          "BuracoAchievementsProcessor.onPlayCardsFromHandMobile "
                          "c05a04,c06a05,c07a06,false,false,false",
                          "BuracoAchievementsProcessor.onPlayMeld true",
                          "BuracoAchievementsProcessor.onPlayCardsFromHandMobile c08a07,true,true,false",
                          "BuracoAchievementsProcessor.onCanastraCleaned",
                          "BuracoAchievementsProcessor.onFinalBeat true,3",
                          "BuracoAchievementsProcessor.onDirectBeat"}));
        } else {
            EXPECT_EQ(sent, std::vector<std::string>{"BuracoAchievementsProcessor.onFinalBeat true,3"});
        }
    }
}

TEST_F(BuracoMeldsTest, TheEndOfAHandReportsItsFourteenNumbers) {
    zt::test::signIn();
    auto t = openBuraco("BURACO", "TREINO");
    std::vector<std::string> sent;
    t->setAchievementSender(
        [&](const std::string& m, pf::ListPtr p) { sent.push_back(m + " " + p->join(",")); });
    auto s1 = pf::Value::newMap(), s2 = pf::Value::newMap(), sheet = pf::Value::newMap();
    int n = 1;
    for (const char* k : {"MELD", "DIRTY_CANASTA", "PURE_CANASTA", "500_CANASTA", "1000_CANASTA", "TOTAL",
                          "FOOT", "NUMBER_MELDS", "SAME_SUIT_CANASTAS", "CLEAN_CANASTAS_HEARTS"})
        s1.map()->put(k, pf::Value(n++));
    for (const char* k : {"TOTAL", "DIRTY_CANASTA", "PURE_CANASTA", "500_CANASTA", "1000_CANASTA"})
        s2.map()->put(k, pf::Value(100));
    s2.map()->put("FOOT", pf::Value(0));
    sheet.map()->put("scores1", s1);
    sheet.map()->put("scores2", s2);
    sheet.map()->put("firstMortoTeam", pf::Value("NORTH"));
    t->achievementsEndMatch(sheet);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "BuracoAchievementsProcessor.onMatchEndedMobile 1,2,3,4,5,6,7,8,9,10,100,400,0,1");
}

}  // namespace

namespace {

/// The natural cards of a meld that is a run, by their value in the order the table shows them (the
/// ace, which may stand low or high, and the wild cards left out); none for a set.
std::vector<int> shownRunValues(const std::vector<zt::CardPtr>& views, bool columns) {
    std::vector<std::pair<double, int>> placed;
    std::set<int> values;
    for (const auto& c : views) {
        const int v = std::stoi(c->value().substr(1, 2));
        if (v == 0 || v == 1 || v == 2) continue;
        placed.push_back({columns ? c->y() : c->x(), v});
        values.insert(v);
    }
    if (values.size() < placed.size() || placed.size() < 2) return {};
    std::sort(placed.begin(), placed.end());
    std::vector<int> out;
    for (const auto& p : placed) out.push_back(p.second);
    return out;
}

}  // namespace

// Vexa's melds as its engine lays them: rows read from the lowest card up, left to right, and
// columns from the highest card down, top to bottom, so the lowest card lies at the column's foot.
TEST_F(BuracoMeldsTest, VexaRowsAscendAndColumnsDescendAsTheEngineLaysTheMelds) {
    for (bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        orientation(landscape);
        auto t = openTrainingDealt("VEXABURACO");
        ASSERT_EQ(t->melds().isMeldsInColumns(), landscape);
        auto area = [&] { return t->getScoreboardLayer()->getChildByName("discard_area"); };
        // The user draws and gives a card away each turn; the bots lay their melds.
        bool drew = false;
        size_t held = 0;
        std::vector<std::vector<int>> runs;
        for (int step = 0; step < 6000 && runs.empty(); ++step) {
            advance(100);
            if (!t->getAnimTimeline()->empty() || t->handView().getSouthHandLocks() > 0) continue;
            runs.clear();
            for (const char* side : {"SOUTH", "EAST"})
                for (int m = 0; const auto* meld = t->melds().getMeld(side, m); ++m)
                    if (auto r = shownRunValues(*meld, landscape); !r.empty()) runs.push_back(r);
            if (!t->isMyTurn()) {
                drew = false;
                continue;
            }
            const auto hand = t->handView().getSouthHand();
            if (!drew) {
                zt::test::click(t->getObj("deck_area"));
                drew = true;
                held = hand.size();
            } else if (hand.size() > held) {
                for (const auto& c : t->handView().getSelectedCards()) tapCard(c);
                tapCard(t->handView().getCard(hand.front()));
                press(area(), pf::MouseEvent::MOUSE_DOWN);
                press(area(), pf::MouseEvent::MOUSE_UP);
                held = hand.size() + 1;
            }
        }
        ASSERT_FALSE(runs.empty()) << "no run was laid";
        for (const auto& r : runs) {
            if (landscape)
                EXPECT_TRUE(std::is_sorted(r.rbegin(), r.rend())) << ::testing::PrintToString(r);
            else
                EXPECT_TRUE(std::is_sorted(r.begin(), r.end())) << ::testing::PrintToString(r);
        }
        t->close(false);
    }
}

namespace {

using BuracoBadMeldsTest = zt::test::BuracoTableTest;

// An empty meld or a meld for a seat the table lacks, from a hostile or broken server: logged and
// dropped, the melds on the table as they were, in rows and in columns.
TEST_F(BuracoBadMeldsTest, AnEmptyMeldOrOneForAnUnknownSeatIsDroppedInRowsAndColumns) {
    struct Case {
        const char* type;
        bool landscape;
    };
    for (const Case& c : {Case{"VEXABURACOMANO", true}, Case{"VEXABURACO", true}, Case{"BURACO", true},
                          Case{"BURACO", false}}) {
        SCOPED_TRACE(std::string(c.type) + (c.landscape ? " landscape" : " portrait"));
        orientation(c.landscape);
        auto t = openBuraco(c.type, "GALERA");
        handBegun(*t);
        const Ids own = meldsRun('c', 3, 4), other = meldsRun('e', 3, 3);
        tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(own), ids({"e05a04"})});
        tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(other), ids({"e05a04"})});
        advance(3000);
        zt::test::StderrFile console;
        // A new empty meld, an existing meld emptied, and melds for seats no table has.
        tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(1), ids({}), ids({"e05a04"})});
        tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids({}), ids({"e05a04"})});
        tell(*t, "meldPlayed", {pf::Value("MOON"), pf::Value(0), ids(meldsRun('o', 3, 3)), ids({})});
        tell(*t, "meldPlayed", {pf::Value(""), pf::Value(1), ids(meldsRun('o', 3, 3)), ids({})});
        advance(3000);
        EXPECT_NE(console.written().find("an empty meld"), std::string::npos) << console.written();
        EXPECT_NE(console.written().find("a seat this table lacks: MOON"), std::string::npos);
        for (const char* seat : {"SOUTH", "EAST"}) {
            const auto& side = t->melds().meldSide(seat);
            ASSERT_EQ(side.count(), 1) << seat;
            const Ids& expected = std::string(seat) == "SOUTH" ? own : other;
            EXPECT_EQ(side.melds[0].size(), expected.size()) << seat;
        }
        t->close(false);
    }
}

}  // namespace

namespace {

TEST_F(BuracoMeldsTest, AMeldsLabelCountsACardAddedToItOnlyOnceTheCardSetsOff) {
    auto t = openBuraco("BURACO", "GALERA");
    handBegun(*t);
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(meldsRun('o', 3, 4)), ids({"e05a04"})});
    advance(2000);
    auto l = label(*t, "meld_label_north_0");
    ASSERT_TRUE(l);
    auto count = [&] { return l->getChild<pf::TextField>("size")->text(); };
    ASSERT_EQ(count(), "4");
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(meldsRun('o', 3, 5)), ids({"e05a04"})});
    const auto* views = t->melds().getMeld("EAST", 0);
    ASSERT_TRUE(views && views->size() == 5u);
    const auto added = views->back();
    const double from = added->x(), to = t->melds().getCardPositionX("EAST", 0, 4);
    ASSERT_NE(from, to);
    // The label says five only while the fifth card is on its way or has landed.
    for (int ms = 0; ms <= 1500; ms += 50) {
        if (count() == "5") {
            EXPECT_NE(added->x(), from) << "at " << ms << " ms the card has not set off";
        }
        advance(50);
    }
    EXPECT_EQ(count(), "5");
    EXPECT_DOUBLE_EQ(added->x(), to);
}

}  // namespace
