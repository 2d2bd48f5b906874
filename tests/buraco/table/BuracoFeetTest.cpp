// The feet as a restore lays them out, and the play-area marker shown once per device.
#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "platform/display/TextField.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace {

using zt::BuracoGameScreen;

class BuracoFeetTest : public zt::test::BuracoTableTest {
  protected:
    static bool shown(BuracoGameScreen& t, const std::string& name) {
        auto o = t.getObj(name);
        return o && o->visible();
    }
};

TEST_F(BuracoFeetTest, ARestoreMarksTheSeatsThatTookAFootAndTheFeetLeft) {
    auto t = openBuraco("TRANCA", "GALERA");
    tell(*t, "refreshFoots",
         {pf::Value(true), pf::Value(false), pf::Value(true), pf::Value(false), pf::Value(1),
          pf::Value(true)});
    EXPECT_TRUE(shown(*t, "foot_south1"));
    EXPECT_TRUE(shown(*t, "foot_east2"));
    EXPECT_FALSE(shown(*t, "foot_north1"));
    EXPECT_FALSE(shown(*t, "foot_west2"));
    EXPECT_TRUE(shown(*t, "foot1"));
    EXPECT_FALSE(shown(*t, "foot2"));
    // Everything fades in after the restore delay.
    EXPECT_DOUBLE_EQ(t->getObj("foot1")->alpha(), 0);
    advance(3500);
    EXPECT_DOUBLE_EQ(t->getObj("foot1")->alpha(), 1);
    EXPECT_DOUBLE_EQ(t->getObj("foot_south1")->alpha(), 1);
    // A saved game's own restore never brings the sort button.
    EXPECT_FALSE(shown(*t, "sort_button"));
}

TEST_F(BuracoFeetTest, AnOnlineRestoreWithBothFeetLeftBringsTheSortButtonBackAfterThreeSeconds) {
    auto t = openBuraco("TRANCA", "GALERA");
    tell(*t, "refreshFoots",
         {pf::Value(false), pf::Value(false), pf::Value(false), pf::Value(false), pf::Value(2)});
    EXPECT_TRUE(shown(*t, "foot1"));
    EXPECT_TRUE(shown(*t, "foot2"));
    advance(2900);
    EXPECT_FALSE(shown(*t, "sort_button"));
    advance(200);
    EXPECT_TRUE(shown(*t, "sort_button"));
    EXPECT_TRUE(zt::BuracoHandView::sortBySuit);
}

TEST_F(BuracoFeetTest, ThePlayAreaMarkerShowsOncePerDeviceInTheUsersHalf) {
    for (const bool landscape : {true, false}) {
        orientation(landscape);
        zt::Register::getInstance().deleteKey("showedYourArea");
        auto t = openBuraco("BURACO", "GALERA");
        t->handView().showMyArea();
        auto area = t->getObjAs<pf::MovieClip>("your_area");
        ASSERT_TRUE(area);
        EXPECT_TRUE(area->visible());
        EXPECT_EQ(area->getChild<pf::TextField>("yourArea")->text(), zt::ResourceBundle::get("gameArea"));
        EXPECT_TRUE(zt::Register::getInstance().getBoolean("showedYourArea"));
        // It marks the user's half, under the divider's line (lying, right of the west seat's column),
        // where the user's melds go.
        auto divider = t->getObjAs<pf::DisplayObjectContainer>("divisao_central_new");
        auto rows = divider ? divider->getChildByName("rows") : nullptr;
        ASSERT_TRUE(rows);
        const auto line = rows->getBounds(&host.stage()), marker = area->getBounds(&host.stage());
        EXPECT_GE(marker.y, line.bottom()) << landscape;
        EXPECT_LT(marker.y, line.bottom() + 80) << landscape;
        EXPECT_GE(marker.x, line.x) << landscape;
        area->setVisible(false);
        auto next = openBuraco("BURACO", "GALERA");
        next->handView().showMyArea();
        EXPECT_FALSE(next->getObj("your_area")->visible());
        zt::Register::getInstance().deleteKey("showedYourArea");
    }
}

// The first turn ends with the user's own first meld card or discard only: in the column layout a
// partner's meld moves the user's side's cards too, and the marker still shows on the user's first
// selection after it.
TEST_F(BuracoFeetTest, APartnersMeldInColumnsLeavesTheUsersFirstTurnAndItsMarker) {
    orientation(true);
    zt::Register::getInstance().deleteKey("showedYourArea");
    auto t = openBuraco("VEXABURACO", "GALERA");
    ASSERT_TRUE(t->melds().isMeldsInColumns());
    deal(*t, {{"SOUTH", {"c04a03", "c05a04", "c06a05", "e09b08", "e10b09", "e11b10", "o03a02", "o05a04",
                         "o07a06", "p04a03", "p09a08"}},
              {"NORTH", {"o07b06", "o08b07", "o09b08", "p02a01"}}});
    tell(*t, "meldPlayed",
         {pf::Value("NORTH"), pf::Value(0), ids({"o07b06", "o08b07", "o09b08"}), ids({"p02a01"})});
    advance(3000);
    ASSERT_EQ(t->melds().meldSide("SOUTH").count(), 1);
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    tell(*t, "setBoughtThisTurn", {pf::Value(true)});
    advance(3000);
    t->toggleHints(true);
    auto area = t->getObj("your_area");
    ASSERT_TRUE(area);
    area->setVisible(false);
    for (const char* id : {"e09b08", "e10b09", "e11b10"}) tapHandCard(*t, id);
    advance(100);
    EXPECT_TRUE(area->visible());
}

}  // namespace
