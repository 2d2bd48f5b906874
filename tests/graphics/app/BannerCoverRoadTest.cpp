// What the advert banner and its remove-ads chip leave to the user on the road through the app, with
// the stand-in drawing them on the stage as the window does: the user's own tiles, pictures, rows
// and buttons stand clear of them, upright and lying.
#include <gtest/gtest.h>

#include "AdvertRoad.h"
#include "avatar/Avatar.h"
#include "domino/DominoGameScreen.h"
#include "extension/AdvertsExtension.h"
#include "graphics/component/DragableObject.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/settings/ConfigScreen.h"
#include "graphics/table/GameMenuModern.h"
#include "platform/display/Keyboard.h"
#include "support/PointerDrag.h"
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
    std::shared_ptr<zt::TopMenu> topMenu() const {
        return active() ? std::dynamic_pointer_cast<zt::TopMenu>(active()->getTopMenu()) : nullptr;
    }
    /// The home side menu, opened by a tap on the top menu's button.
    std::shared_ptr<zt::SideMenuHome> openHomeMenu() {
        auto top = topMenu();
        EXPECT_TRUE(top && tapWhereHit(top->top->getChildByName("menu")));
        run(1000);
        return top ? top->homeMenu() : nullptr;
    }
    bool homeMenuOpen() const {
        auto top = topMenu();
        return top && top->homeMenu() && top->homeMenu()->isOpen();
    }
    /// The settings, opened by taps from the home side menu.
    zt::ConfigScreen* openSettings() {
        auto home = openHomeMenu();
        EXPECT_TRUE(home && tapWhereHit(home->row("txtConfig")));
        run(1000);
        return dynamic_cast<zt::ConfigScreen*>(active());
    }
    /// The stand-in's banner, once it shows.
    pf::DisplayObjectPtr awaitBanner() {
        pf::DisplayObjectPtr banner;
        EXPECT_TRUE(
            runUntil([&] { return (banner = shownAdvert(StageAdPresenter::BANNER)) != nullptr; }, 15000));
        return banner;
    }
    /// The stage's hit test finds the object (or a part of it) at the point: nothing lies over it there.
    bool takesTapAt(const pf::DisplayObject& o, double x, double y) {
        for (auto* p = host.stage().input().hitTarget(x, y); p; p = p->parent())
            if (p == &o) return true;
        return false;
    }
    /// The stage's hit test finds the object (or a part of it) at each inner corner and the middle of
    /// the rectangle: nothing lies over it there.
    void expectOnTop(const pf::DisplayObject& o, const pf::Rectangle& r, const std::string& what) {
        for (const auto& [fx, fy] :
             {std::pair{0.5, 0.5}, {0.15, 0.15}, {0.85, 0.15}, {0.15, 0.85}, {0.85, 0.85}}) {
            const double x = r.x + r.width * fx, y = r.y + r.height * fy;
            const pf::DisplayObject* hit = host.stage().input().hitTarget(x, y);
            EXPECT_TRUE(takesTapAt(o, x, y)) << what << " at " << x << "," << y << " lies under "
                                             << (hit ? hit->name() : std::string("nothing"));
        }
    }
    /// The chip shows again, on top at its middle.
    bool chipBackOnTop(pf::DisplayObjectPtr& chip) {
        return runUntil(
            [&] {
                chip = shownAdvert("removeBannerButton");
                if (!chip || !chip->visible()) return false;
                const auto c = pf::HeadlessHost::centerOf(*chip);
                return takesTapAt(*chip, c.x, c.y);
            },
            3000);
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

// Upright at a Trilha table with the banner at the foot: the in-table menu ends above the banner, and
// a drag brings the version and the copyright lines of its footer whole into the panel.
TEST_F(BannerCoverRoadTest, UprightTheTrilhaMenuEndsAboveTheBannerAndItsFooterComesUpByADrag) {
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
    const double x = panel.x + 150;
    zt::test::fingerDrag(
        host, [&](int64_t ms) { run(ms); }, {x, panel.y + 400}, {x, panel.y + 100}, 6, 33);
    run(1500);
    for (const char* line : {"versionCode", "since"}) {
        auto text = find(foot, line);
        ASSERT_TRUE(text) << line;
        const auto r = onStage(*text);
        EXPECT_LE(r.y + r.height, panel.y + panel.height + 0.5) << line << " is cut by the panel's edge";
        expectOnTop(*foot, r, line);
    }
}

// Upright with the banner at the foot: the settings list shows every row whole above the banner, the
// language row last, and each row takes a tap where it shows.
TEST_F(BannerCoverRoadTest, UprightTheSettingsShowEveryRowAboveTheBanner) {
    upright();
    ASSERT_TRUE(startOffline());
    auto banner = awaitBanner();
    ASSERT_TRUE(banner);
    auto* settings = openSettings();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(shownAdvert(StageAdPresenter::BANNER));
    const double bannerTop = onStage(*banner).y;
    ASSERT_FALSE(settings->rows().empty());
    EXPECT_EQ(settings->rows().back(), zt::ConfigRow::Language);
    for (const auto row : settings->rows()) {
        auto clip = settings->rowClip(row);
        ASSERT_TRUE(clip);
        const auto r = onStage(*clip);
        const std::string what = "row " + std::to_string(static_cast<int>(row));
        EXPECT_LE(r.y + r.height, bannerTop + 0.5) << what << " lies under the banner";
        expectOnTop(*clip, r, what);
    }
}

class GameChoiceBannerTest : public BannerCoverRoadTest, public ::testing::WithParamInterface<bool> {};

// On the game choice, upright and lying, at rest and at every stop of the wheel down the list: no
// tile's words show under the banner or under the remove-ads chip that stands by it.
TEST_P(GameChoiceBannerTest, NoTilesWordsShowUnderTheBannerOrItsChip) {
    if (GetParam()) upright();
    ASSERT_TRUE(startOffline());
    auto banner = awaitBanner();
    ASSERT_TRUE(banner);
    pf::DisplayObjectPtr chip;
    ASSERT_TRUE(
        runUntil([&] { return (chip = shownAdvert("removeBannerButton")) && chip->visible(); }, 10000));
    run(1000);
    auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
    ASSERT_TRUE(lobby && lobby->panelContent());
    auto window = find(lobby->panelContent()->parent()->shared_from_this(), "dragMask");
    ASSERT_TRUE(window);
    const auto bannerBox = onStage(*banner), chipBox = onStage(*chip);
    const double w = host.stage().stageWidth(), h = host.stage().stageHeight();
    for (int stop = 0; stop < 14; ++stop) {
        SCOPED_TRACE("wheel stop " + std::to_string(stop));
        const auto shown = onStage(*window);
        std::vector<std::shared_ptr<pf::TextField>> texts;
        for (const auto& tile : lobby->panelContent()->children()) zt::test::shownTexts(tile, texts);
        for (const auto& t : texts) {
            const auto words = onStage(*t).intersection(shown);
            if (words.width < 2 || words.height < 2) continue;
            EXPECT_FALSE(words.intersection(bannerBox).height > 1) << t->text() << " shows under the banner";
            EXPECT_FALSE(words.intersection(chipBox).height > 1) << t->text() << " shows under the chip";
        }
        host.stage().input().wheel(w / 2, h / 3, -3);
        run(600);
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, GameChoiceBannerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "Portrait" : "Landscape";
                         });

/// The red, green and blue multipliers of the object's colour: 1 as drawn, lower when it is dimmed.
double brightness(const pf::DisplayObject& o) {
    const auto& c = o.colorTransform();
    return (c.redMultiplier + c.greenMultiplier + c.blueMultiplier) / 3;
}

class RemoveAdsChipTest : public BannerCoverRoadTest, public ::testing::WithParamInterface<bool> {
  protected:
    /// The app offline on the game choice, upright or lying as the case says, with the banner and the
    /// chip shown.
    pf::DisplayObjectPtr startWithTheChip() {
        if (GetParam()) upright();
        EXPECT_TRUE(startOffline());
        EXPECT_TRUE(awaitBanner());
        pf::DisplayObjectPtr chip;
        EXPECT_TRUE(
            runUntil([&] { return (chip = shownAdvert("removeBannerButton")) && chip->visible(); }, 10000));
        run(500);
        return chip;
    }
};

// On the game choice, upright and lying: the remove-ads chip does nothing but through its close
// mark, so a tap on its words away from the mark leaves the banner, the chip and the game choice as
// they were, with no dialog of its own.
TEST_P(RemoveAdsChipTest, ATapOnTheChipAwayFromItsCloseMarkDoesNothing) {
    auto chip = startWithTheChip();
    ASSERT_TRUE(chip);
    const size_t before = host.stage().children().size();
    auto words = find(chip, "ad");
    ASSERT_TRUE(words);
    const auto at = pf::HeadlessHost::centerOf(*words);
    ASSERT_TRUE(takesTapAt(*chip, at.x, at.y));
    host.tap(at.x, at.y);
    run(500);
    EXPECT_FALSE(stageShows(zt::ResourceBundle::get("removeAdsChip")));
    EXPECT_FALSE(find(host.stagePtr(), "ok"));
    EXPECT_EQ(host.stage().children().size(), before);
    EXPECT_TRUE(lobbyShown()) << "the tap reached no game";
    EXPECT_TRUE(shownAdvert(StageAdPresenter::BANNER));
    EXPECT_TRUE(chipBackOnTop(chip));
}

// With a side menu of the game choice open, the chip is drawn as the advert service keeps it: shown
// exactly when the button is, at the button's place, and back on top when the menu closes.
TEST_P(RemoveAdsChipTest, WithASideMenuOpenTheChipIsDrawnAsTheServiceKeepsIt) {
    auto chip = startWithTheChip();
    ASSERT_TRUE(chip);
    auto home = openHomeMenu();
    ASSERT_TRUE(home && home->isOpen());
    run(100);
    const auto& state = zt::AdvertsExtension::closeButton;
    auto now = shownAdvert("removeBannerButton");
    ASSERT_EQ(static_cast<bool>(now), state && state->onStage);
    if (now) {
        EXPECT_EQ(now->visible(), state->visible);
        EXPECT_DOUBLE_EQ(now->x(), state->x);
        EXPECT_DOUBLE_EQ(now->y(), state->y);
    }
    ASSERT_TRUE(tapWhereHit(find(home, "close")));
    run(1500);
    EXPECT_TRUE(chipBackOnTop(chip));
}

// Upright and lying, the table orientation switched and the language list opened in the settings,
// then all of it closed by the back key: the banner is bright again and the chip back on the game
// choice.
TEST_P(RemoveAdsChipTest, TheBannerAndChipComeBackWhenTheSettingsCloseByTheBackKey) {
    auto chip = startWithTheChip();
    ASSERT_TRUE(chip);
    auto* settings = openSettings();
    ASSERT_TRUE(settings);
    // Lying, the list shows its first rows: the wheel over it brings each row into sight.
    auto tapRow = [&](zt::ConfigRow row) {
        auto clip = settings->rowClip(row);
        auto inSight = [&] {
            const auto c = pf::HeadlessHost::centerOf(*clip);
            return takesTapAt(*clip, c.x, c.y);
        };
        for (int notch = 0; notch < 12 && clip && !inSight(); ++notch) {
            const auto list = onStage(*settings->panel());
            host.stage().input().wheel(list.x + list.width / 2, list.y + list.height / 2, -1);
            run(300);
        }
        return tapWhereHit(clip);
    };
    ASSERT_TRUE(tapRow(zt::ConfigRow::TableOrientation));
    run(500);
    ASSERT_TRUE(tapRow(zt::ConfigRow::Language));
    run(500);
    ASSERT_TRUE(find(host.stagePtr(), "comboBox"));
    // The first press closes the settings with the list; the next ones the side menu they came from.
    host.pressKey(pf::Keyboard::BACK);
    run(1000);
    EXPECT_FALSE(find(host.stagePtr(), "comboBox"));
    EXPECT_NE(active(), settings);
    for (int press = 0; press < 3 && !(lobbyShown() && !homeMenuOpen()); ++press) {
        host.pressKey(pf::Keyboard::BACK);
        run(1000);
    }
    ASSERT_TRUE(lobbyShown());
    EXPECT_FALSE(homeMenuOpen());
    EXPECT_TRUE(shownAdvert(StageAdPresenter::BANNER));
    EXPECT_TRUE(chipBackOnTop(chip));
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, RemoveAdsChipTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "Portrait" : "Landscape";
                         });

// Upright, the settings opened over the game choice: the banner is drawn as the network draws it,
// not dimmed with the screen, and the chip is brought on top of the new screen, shown and taking
// taps; both are as they were when the settings close.
TEST_F(BannerCoverRoadTest, UprightTheSettingsLeaveTheBannerAsDrawnAndBringTheChipOnTop) {
    upright();
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(awaitBanner());
    pf::DisplayObjectPtr chip;
    ASSERT_TRUE(
        runUntil([&] { return (chip = shownAdvert("removeBannerButton")) && chip->visible(); }, 10000));
    run(500);
    auto* settings = openSettings();
    ASSERT_TRUE(settings);
    EXPECT_DOUBLE_EQ(brightness(*shownAdvert(StageAdPresenter::BANNER)), 1);
    EXPECT_TRUE(chipBackOnTop(chip)) << "the chip is not on top of the settings";
    settings->onCloseAll();
    run(1000);
    EXPECT_DOUBLE_EQ(brightness(*shownAdvert(StageAdPresenter::BANNER)), 1);
    EXPECT_TRUE(chipBackOnTop(chip));
}

// A level of the bots chosen from the table's menu again, lying: the match restarts behind an
// interstitial and the level dialog comes. Offline the reused banner shows at once, also over the
// table; its load takes it away there, and it does not come back over the play button.
TEST_F(BannerCoverRoadTest, AfterARestartABannerOverTheLevelDialogGoesWithItsLoad) {
    ASSERT_TRUE(startOffline());
    zt::test::markTutorialSeen("trilha");
    zt::test::showTrainingSetup("trilha");
    run(1500);
    openPlayNow("trilha");
    ASSERT_TRUE(playNow());
    tapPlayWithBots();
    pf::DisplayObjectPtr level;
    ASSERT_TRUE(runUntil(
        [&] {
            return table() && (level = table()->guiLayer->getChildByName("BotDificultyDialog")) != nullptr;
        },
        40000));
    zt::test::playTrainingLevel(level, "easy");
    ASSERT_TRUE(runUntil([&] { return table()->hasGameBegan(); }, 10000));
    run(2000);
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE("restart " + std::to_string(restart));
        ASSERT_NO_FATAL_FAILURE(restartFromTheMenu());
        // Through the interstitial, if one shows, to the new table's level dialog, watched every frame.
        int dialogAt = -1, lastOver = -1;
        for (int ms = 0; ms < 15000; ms += 33) {
            if (auto ad = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                    shownAdvert(StageAdPresenter::FULL_SCREEN))) {
                run(1000);
                ASSERT_TRUE(tapWhereHit(ad->getChildByName(StageAdPresenter::CLOSE)));
            }
            auto* t = table();
            auto dialog = t ? std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                                  t->guiLayer->getChildByName("BotDificultyDialog"))
                            : nullptr;
            auto play = dialog ? dialog->getChildByName("playButton") : nullptr;
            if (play && play->stage() && !shownAdvert(StageAdPresenter::FULL_SCREEN)) {
                if (dialogAt < 0) dialogAt = ms;
                if (auto banner = shownAdvert(StageAdPresenter::BANNER);
                    banner && onStage(*banner).intersects(onStage(*play)))
                    lastOver = ms;
            }
            run(33);
        }
        ASSERT_GE(dialogAt, 0);
        // At most as long as a banner's load takes, and not again.
        EXPECT_LE(lastOver - dialogAt, pf::AdsKit::instance().options.loadDelayMs + 100)
            << "the banner lies over the play button at " << lastOver << " ms";
        auto dialog = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            table()->guiLayer->getChildByName("BotDificultyDialog"));
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(tapWhereHit(dialog->getChildByName("playButton")));
        ASSERT_TRUE(runUntil([&] { return table()->hasGameBegan(); }, 10000));
        run(2000);
    }
}

}  // namespace
