// What the advert banner and its remove-ads chip leave to the user on the road through the app, with
// the stand-in drawing them on the stage as the window does: the user's own tiles, pictures, rows
// and buttons stand clear of them, upright and lying.
#include <gtest/gtest.h>

#include "AdvertRoad.h"
#include "avatar/Avatar.h"
#include "domino/DominoGameScreen.h"
#include "graphics/component/DragableObject.h"
#include "graphics/table/GameMenuModern.h"
#include "support/ShownBounds.h"

namespace {

using pf::StageAdPresenter;
using zt::Register;
using zt::test::AdvertRoadTest;

class BannerCoverRoadTest : public AdvertRoadTest {
  protected:
    /// The app and its tables upright, on a screen of the design's size.
    void upright() {
        Register::getInstance().setValue("preferredOrientation", "portrait");
        Register::getInstance().setValue("preferredOrientationInGame", "portrait");
        host.resize(640, 1137);
    }
    pf::Rectangle onStage(const pf::DisplayObject& o) const {
        return o.getBounds(&const_cast<pf::HeadlessHost&>(host).stage());
    }
    /// The stand-in's banner, once it shows.
    pf::DisplayObjectPtr awaitBanner() {
        pf::DisplayObjectPtr banner;
        EXPECT_TRUE(
            runUntil([&] { return (banner = shownAdvert(StageAdPresenter::BANNER)) != nullptr; }, 15000));
        return banner;
    }
    /// The stage's hit test finds the object (or a part of it) at each inner corner and the middle of
    /// the rectangle: nothing lies over it there.
    void expectOnTop(const pf::DisplayObject& o, const pf::Rectangle& r, const std::string& what) {
        for (const auto& [fx, fy] :
             {std::pair{0.5, 0.5}, {0.15, 0.15}, {0.85, 0.15}, {0.15, 0.85}, {0.85, 0.85}}) {
            const double x = r.x + r.width * fx, y = r.y + r.height * fy;
            const pf::DisplayObject* hit = host.stage().input().hitTarget(x, y);
            bool mine = false;
            for (auto* p = hit; p; p = p->parent()) mine = mine || p == &o;
            EXPECT_TRUE(mine) << what << " at " << x << "," << y << " lies under "
                              << (hit ? hit->name() : std::string("nothing"));
        }
    }
};

// Upright at the domino table with the banner at the foot: the user's tiles and picture stand whole
// above the banner, each tile takes a tap wherever it shows, and the side hands stand on the table.
TEST_F(BannerCoverRoadTest,
       UprightTheDominoUsersTilesAndPictureStandAboveTheBannerAndTheSideHandsOnTheTable) {
    upright();
    ASSERT_TRUE(startOffline());
    zt::test::markTutorialSeen("domino");
    run(1500);
    openPlayNow("domino");
    ASSERT_TRUE(playNow());
    tapPlayWithBots();
    zt::DominoGameScreen* t = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            t = dynamic_cast<zt::DominoGameScreen*>(active());
            return t && t->distributionEnded;
        },
        40000));
    ASSERT_FALSE(zt::Screen::isLandscape());
    auto banner = awaitBanner();
    ASSERT_TRUE(banner);
    run(1000);
    const double bannerTop = onStage(*banner).y;
    ASSERT_EQ(t->hands["SOUTH"].size(), 7u);
    for (const auto& tile : t->hands["SOUTH"]) {
        auto face = tile->part("pedra");
        ASSERT_TRUE(face);
        const auto r = onStage(*face);
        EXPECT_LE(r.y + r.height, bannerTop + 0.5) << tile->getID() << " runs under the banner";
        expectOnTop(*tile, r, tile->getID());
    }
    const auto picture = zt::test::shownBounds(*t->getSeatAvatar("SOUTH"));
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_LE(picture.y + picture.height, bannerTop + 0.5) << "the user's picture runs under the banner";
    const auto felt = onStage(*t->table);
    for (const char* seat : {"WEST", "EAST"}) {
        ASSERT_FALSE(t->hands[seat].empty()) << seat;
        for (const auto& tile : t->hands[seat]) {
            auto face = tile->part("pedra");
            ASSERT_TRUE(face);
            const auto r = onStage(*face);
            EXPECT_GE(r.x, felt.x) << seat << " " << tile->getID() << " runs off the table";
            EXPECT_LE(r.x + r.width, felt.x + felt.width)
                << seat << " " << tile->getID() << " runs off the table";
        }
    }
}

// Upright at a Trilha table with the banner at the foot: the in-table menu shows its whole list, the
// version and the copyright lines of its footer too, above the banner.
TEST_F(BannerCoverRoadTest, UprightTheTrilhaMenuShowsItsVersionAndCopyrightWholeAboveTheBanner) {
    upright();
    ASSERT_TRUE(startOffline());
    zt::test::markTutorialSeen("trilha");
    run(1500);
    openPlayNow("trilha");
    ASSERT_TRUE(playNow());
    tapPlayWithBots();
    ASSERT_TRUE(runUntil([&] { return table() && table()->hasGameBegan(); }, 40000));
    auto banner = awaitBanner();
    ASSERT_TRUE(banner);
    run(1000);
    auto* t = table();
    ASSERT_TRUE(tapWhereHit(t->menuIcon));
    run(1500);
    ASSERT_TRUE(t->menuModern && t->menuModern->isOpen());
    auto& menu = *t->menuModern;
    pf::DisplayObjectPtr foot;
    for (const auto& child : menu.dragPanel()->_container->children())
        if (child->typeName() == "SideMenuVersionPort") foot = child;
    ASSERT_TRUE(foot);
    const auto panel = onStage(*menu.getChildByName("bg"));
    const double bannerTop = onStage(*banner).y;
    EXPECT_LE(panel.y + panel.height, bannerTop + 0.5) << "the panel runs under the banner";
    for (const char* line : {"versionCode", "since"}) {
        auto text = find(foot, line);
        ASSERT_TRUE(text) << line;
        const auto r = onStage(*text);
        EXPECT_LE(r.y + r.height, panel.y + panel.height + 0.5) << line << " is cut by the panel's edge";
        expectOnTop(*foot, r, line);
    }
}

}  // namespace
