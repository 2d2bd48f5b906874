// Adverts on the user's road through the app: the stand-in draws them on the stage as the window
// does, and the user reaches everything by taps at screen positions.
#include <gtest/gtest.h>

#include "AdvertRoad.h"
#include "graphics/lobby/MatchmakingScreen.h"
#include "graphics/menu/TopMenu.h"
#include "platform/display/Keyboard.h"

namespace {

using pf::StageAdPresenter;
using zt::Entry;
using zt::ExtensionManager;
using zt::Register;

using zt::test::AdvertRoadTest;
using zt::test::shownTexts;

TEST_F(AdvertRoadTest, AVideoWatchedToTheEndResumesTheSavedMatchWithoutAFloatingButton) {
    ASSERT_TRUE(startOffline());
    // The road needs no floating button: the app's is taken away.
    ASSERT_TRUE(zt::AdvertsExtension::watchVideo);
    zt::AdvertsExtension::watchVideo.reset();
    zt::Screen::watchVideo.reset();
    const std::string west = saveATrainingMatch();
    ASSERT_FALSE(west.empty());
    ASSERT_NO_FATAL_FAILURE(openTheSavedMatchDialogWithAVideoReady());
    auto video = rooms()->saveDialog->element("rewardVideo");
    ASSERT_TRUE(video && video->visible());
    // The video button says what it does, readable inside the button.
    auto label = std::dynamic_pointer_cast<pf::TextField>(find(video, "txt1"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), zt::ResourceBundle::get("watchToLoadGame"));
    EXPECT_TRUE(label->visible());
    const auto box = label->getBounds(&host.stage()), button = video->getBounds(&host.stage());
    EXPECT_GT(box.height, 10);
    EXPECT_GE(box.x, button.x);
    EXPECT_LE(box.x + box.width, button.x + button.width + 1);
    tapOn(video);
    EXPECT_FALSE(rooms()->saveDialog);
    ASSERT_TRUE(shownAdvert(StageAdPresenter::FULL_SCREEN));
    run(static_cast<int64_t>(pf::AdsKit::instance().options.showSeconds * 1000) + 200);
    auto ad =
        std::dynamic_pointer_cast<pf::DisplayObjectContainer>(shownAdvert(StageAdPresenter::FULL_SCREEN));
    ASSERT_TRUE(ad);
    tapOn(ad->getChildByName(StageAdPresenter::CLOSE));
    // The saved match goes on at once: the same bots, begun, no level asked, no interstitial first.
    ASSERT_TRUE(runUntil([&] { return table() && table()->hasGameBegan(); }, 10000));
    EXPECT_EQ(table()->getNick("WEST"), west);
    EXPECT_FALSE(table()->guiLayer->getChildByName("BotDificultyDialog"));
    EXPECT_FALSE(shownAdvert(StageAdPresenter::FULL_SCREEN));
}

// A video closed before its reward opens nothing: the dialog is gone, the match stays saved, and the
// training button offers it again.
TEST_F(AdvertRoadTest, AVideoClosedBeforeItsEndOpensNothingAndTheMatchStaysSaved) {
    ASSERT_TRUE(startOffline());
    ASSERT_FALSE(saveATrainingMatch().empty());
    ASSERT_NO_FATAL_FAILURE(openTheSavedMatchDialogWithAVideoReady());
    tapOn(rooms()->saveDialog->element("rewardVideo"));
    auto ad =
        std::dynamic_pointer_cast<pf::DisplayObjectContainer>(shownAdvert(StageAdPresenter::FULL_SCREEN));
    ASSERT_TRUE(ad);
    // Closed after two seconds, long before its reward.
    run(2000);
    tapOn(ad->getChildByName(StageAdPresenter::CLOSE));
    run(3000);
    EXPECT_FALSE(table());
    ASSERT_TRUE(playNow());
    EXPECT_FALSE(rooms()->saveDialog);
    EXPECT_TRUE(zt::SaveGame::hasGameSaved("TRUCO"));
    tapPlayWithBots();
    ASSERT_TRUE(rooms()->saveDialog);
    tapOn(rooms()->saveDialog->element("newGameButton"));
    EXPECT_FALSE(zt::SaveGame::hasGameSaved("TRUCO"));
    // A new match asks its level, as at a first opening.
    ASSERT_TRUE(
        runUntil([&] { return table() && table()->guiLayer->getChildByName("BotDificultyDialog"); }, 40000));
}

TEST_F(AdvertRoadTest, WhenTheServiceShowsNoVideoTheSavedMatchStaysClosed) {
    // A video is ready, but the service may not show one.
    writeNative("remoteconfig", R"({"SHOW_REWARDED_VIDEO": "false"})");
    ASSERT_TRUE(startOffline());
    ASSERT_FALSE(saveATrainingMatch().empty());
    ASSERT_NO_FATAL_FAILURE(openTheSavedMatchDialogWithAVideoReady());
    tapOn(rooms()->saveDialog->element("rewardVideo"));
    run(3000);
    EXPECT_FALSE(shownAdvert(StageAdPresenter::FULL_SCREEN));
    EXPECT_FALSE(rooms()->saveDialog);
    EXPECT_FALSE(table());
    EXPECT_TRUE(zt::SaveGame::hasGameSaved("TRUCO"));
}

class AdvertLeavingRoadTest : public AdvertRoadTest {
  protected:
    /// Plays a while at a training table and leaves it by the back key, which brings the leaving interstitial.
    std::shared_ptr<pf::DisplayObjectContainer> leaveATableForItsInterstitial() {
        if (!startOffline()) return nullptr;
        openPlayNow("truco");
        if (!playNow()) return nullptr;
        zt::test::showTrainingSetup("truco");
        tapPlayWithBots();
        if (!runUntil([&] { return table() != nullptr; }, 40000)) return nullptr;
        std::shared_ptr<pf::DisplayObject> level;
        if (!runUntil([&] { return (level = table()->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; },
                        5000))
            return nullptr;
        zt::test::playTrainingLevel(level, "easy");
        if (!runUntil([&] { return table()->hasGameBegan(); }, 10000)) return nullptr;
        run(40000);  // long enough at the table for an advert on leaving
        if (!table()) return nullptr;
        // Leave: the back key, then the leave button of the dialog that says the match is kept.
        host.pressKey(pf::Keyboard::BACK);
        run(300);
        auto leave = find(host.stagePtr(), "sairButton");
        if (!leave) return nullptr;
        tapOn(leave);
        run(2000);
        if (advertsNamed(StageAdPresenter::FULL_SCREEN) != 1) return nullptr;
        return std::dynamic_pointer_cast<pf::DisplayObjectContainer>(shownAdvert(StageAdPresenter::FULL_SCREEN));
    }
};

TEST_F(AdvertLeavingRoadTest, LeavingATableShowsOneInterstitialOnTopOfEverythingAndItsCloseButtonReleasesIt) {
    auto ad = leaveATableForItsInterstitial();
    ASSERT_TRUE(ad);
    EXPECT_EQ(host.stage().children().back(), ad);
    auto close = ad->getChildByName(StageAdPresenter::CLOSE);
    ASSERT_TRUE(close);
    const auto c = pf::HeadlessHost::centerOf(*close);
    EXPECT_EQ(host.stage().input().hitTarget(c.x, c.y), close.get());
    tapOn(close);
    ASSERT_TRUE(runUntil([&] { return playNow() != nullptr; }, 3000));
    EXPECT_FALSE(shownAdvert(StageAdPresenter::FULL_SCREEN));
    // Nothing more follows: no second advert over the screen that came back.
    run(15000);
    EXPECT_FALSE(shownAdvert(StageAdPresenter::FULL_SCREEN));
    EXPECT_TRUE(playNow());
}

TEST_F(AdvertLeavingRoadTest, TheBackKeyClosesTheInterstitialAndGoesNoFurther) {
    auto ad = leaveATableForItsInterstitial();
    ASSERT_TRUE(ad);
    host.pressKey(pf::Keyboard::ESCAPE);
    ASSERT_TRUE(runUntil([&] { return playNow() != nullptr; }, 3000));
    EXPECT_FALSE(shownAdvert(StageAdPresenter::FULL_SCREEN));
    // The key closed the advert only: the screen under it is still up.
    run(1000);
    EXPECT_TRUE(playNow());
}

TEST_F(AdvertRoadTest, ATapOnTheRemoveBannerButtonNeverReachesTheGameBeneathIt) {
    ASSERT_TRUE(startOffline());
    pf::DisplayObjectPtr button;
    ASSERT_TRUE(
        runUntil([&] { return (button = shownAdvert("removeBannerButton")) && button->visible(); }, 10000));
    run(500);
    // The middle of the tab, away from its close mark.
    auto clip = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(button);
    ASSERT_TRUE(clip);
    auto ad = find(button, "ad");
    ASSERT_TRUE(ad);
    const auto c = pf::HeadlessHost::centerOf(*ad);
    auto* hit = host.stage().input().hitTarget(c.x, c.y);
    bool onButton = false;
    for (auto* o = hit; o; o = o->parent()) onButton = onButton || o == button.get();
    EXPECT_TRUE(onButton) << (hit ? hit->name() : std::string("nothing"));
    host.tap(c.x, c.y);
    run(1500);
    EXPECT_TRUE(lobbyShown());
    EXPECT_FALSE(playNow());
}

// The rooms, each time they are laid out, put the remove-banner button over whatever the stage holds.
TEST_F(AdvertRoadTest, TheRoomsPutTheRemoveBannerButtonOverEverythingOnTheStage) {
    ASSERT_TRUE(startOffline());
    pf::DisplayObjectPtr button;
    ASSERT_TRUE(
        runUntil([&] { return (button = shownAdvert("removeBannerButton")) && button->visible(); }, 10000));
    openPlayNow("truco");
    auto link = find(playNow()->clip, "otherRoomLandscape");
    if (!link) link = find(playNow()->clip, "otherRoom");
    tapOn(link);
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<zt::RoomChoiceScreen*>(active()) != nullptr; }, 3000));
    run(500);
    // Something laid over the stage after the button, which only the screens keep under it.
    auto cover = std::make_shared<pf::Sprite>();
    cover->setName("cover");
    host.stage().addChild(cover);
    run(100);
    auto& stage = host.stage();
    ASSERT_LT(stage.getChildIndex(button), stage.getChildIndex(cover));
    // A language chosen: the rooms are laid out again.
    active()->languageChanged();
    run(100);
    EXPECT_GT(stage.getChildIndex(button), stage.getChildIndex(cover));
}

TEST_F(AdvertRoadTest, TheGameChoicesLastRowScrollsClearOfTheBannerAndItsChip) {
    ASSERT_TRUE(startOffline());
    pf::DisplayObjectPtr banner, chip;
    ASSERT_TRUE(runUntil([&] { return (banner = shownAdvert(StageAdPresenter::BANNER)) != nullptr; }, 10000));
    ASSERT_TRUE(
        runUntil([&] { return (chip = shownAdvert("removeBannerButton")) && chip->visible(); }, 10000));
    run(500);
    auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
    ASSERT_TRUE(lobby && lobby->panelContent());
    // Flicks up to the end of the list, by finger.
    for (int flick = 0; flick < 4; ++flick) {
        host.pointerDown(560, 500);
        for (int y = 480; y >= 100; y -= 40) {
            host.pointerMove(560, y);
            advance(33);
        }
        host.pointerUp(560, 100);
        run(3000);
    }
    double lowest = 0;
    for (const auto& tile : lobby->panelContent()->children()) {
        if (!tile->visible()) continue;
        const auto b = tile->getBounds(&host.stage());
        lowest = std::max(lowest, b.y + b.height);
    }
    const double bannerTop = banner->getBounds(&host.stage()).y;
    const double chipTop = chip->getBounds(&host.stage()).y;
    EXPECT_GT(lowest, 0);
    EXPECT_LE(lowest, bannerTop + 1) << "the last row ends under the banner";
    // The chip stands over the right-hand column: the last row ends above it too.
    EXPECT_LE(lowest, chipTop + 1) << "the last row ends under the advert chip";
}

/// Where a field's words are drawn on the stage: its own box narrowed to the words by its alignment.
pf::Rectangle wordsOf(const pf::TextField& t, const pf::DisplayObject& stage) {
    const auto box = t.getBounds(&stage);
    const double sx = t.width() > 0 ? box.width / t.width() : 1;
    const double w = std::min(box.width, (t.textWidth() + 4) * sx);
    const auto align = t.defaultTextFormat().align.value_or("left");
    const double x = align == "center"  ? box.x + (box.width - w) / 2
                     : align == "right" ? box.x + box.width - w
                                        : box.x;
    return {x, box.y, w, box.height};
}

struct OfflineBarCase {
    const char* game;
    bool portrait;
};

class OfflineBarTest : public AdvertRoadTest, public ::testing::WithParamInterface<OfflineBarCase> {};

// Offline, with the banner up, on a game's play-now screen and on the rooms its see-all-rooms link
// opens: the offline bar lies just below the top bar, clear of every other words of the screen, and
// the link takes a tap where it shows.
TEST_P(OfflineBarTest, TheOfflineBarLiesBelowTheTopBarClearOfTheLinkAndTheRooms) {
    const auto c = GetParam();
    zt::Register::getInstance().setValue("preferredOrientation", c.portrait ? "portrait" : "landscape");
    host.resize(c.portrait ? 640 : 1137, c.portrait ? 1137 : 640);
    ASSERT_TRUE(startOffline());
    openPlayNow(c.game);
    ASSERT_TRUE(playNow());
    pf::DisplayObjectPtr banner;
    ASSERT_TRUE(runUntil([&] { return (banner = shownAdvert(StageAdPresenter::BANNER)) != nullptr; }, 10000));
    run(500);
    const auto barBelowTheTopBar = [&](const pf::DisplayObjectPtr& screen) {
        auto status = find(screen, "topBarStatus");
        EXPECT_TRUE(status && status->visible() && status->stage());
        if (!status) return;
        const auto bar = status->getBounds(&host.stage());
        EXPECT_NEAR(bar.y, zt::TopMenu::barHeight(!c.portrait) * zt::Screen::getAppScale(), 1);
        std::vector<std::shared_ptr<pf::TextField>> texts;
        shownTexts(screen, texts);
        for (const auto& t : texts) {
            if (t->name() == "msg" && t->parent() == status.get()) continue;
            const auto words = wordsOf(*t, host.stage());
            EXPECT_FALSE(words.intersects(bar)) << t->name() << ": " << t->text();
        }
    };
    barBelowTheTopBar(playNow()->clip);
    // The looks layout has a link of each orientation; the others one text.
    auto link = find(playNow()->clip, c.portrait ? "otherRoomPortrait" : "otherRoomLandscape");
    if (!link) link = find(playNow()->clip, "otherRoom");
    ASSERT_TRUE(link);
    EXPECT_FALSE(link->getBounds(&host.stage()).intersects(banner->getBounds(&host.stage())));
    ASSERT_TRUE(tapWhereHit(link)) << "the link takes no tap where it shows";
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<zt::RoomChoiceScreen*>(active()) != nullptr; }, 3000));
    run(500);
    auto* rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
    barBelowTheTopBar(rooms->background);
}

INSTANTIATE_TEST_SUITE_P(PlayNowScreens, OfflineBarTest,
                         ::testing::Values(OfflineBarCase{"damas", false}, OfflineBarCase{"chess", false},
                                           OfflineBarCase{"chess", true}, OfflineBarCase{"truco", false}));

class WaitingOverlayAdvertTest : public AdvertRoadTest, public ::testing::WithParamInterface<bool> {};

// A waiting overlay laid over a table turns the adverts on again, whatever turned them off: lying,
// a native advert fills the left column beside the table drawing; upright on a screen of the design
// height, the standard banner comes 3 s later while the overlay is up.
TEST_P(WaitingOverlayAdvertTest, TheOverlayTurnsTheAdvertsBackOn) {
    const bool portrait = GetParam();
    zt::Register::getInstance().setValue("preferredOrientation", portrait ? "portrait" : "landscape");
    zt::Register::getInstance().setValue("preferredOrientationInGame", portrait ? "portrait" : "landscape");
    host.resize(portrait ? 640 : 1137, portrait ? 1137 : 640);
    ASSERT_TRUE(startOffline());
    openPlayNow("truco");
    zt::test::showTrainingSetup("truco");
    tapPlayWithBots();
    ASSERT_TRUE(runUntil([&] { return table() != nullptr; }, 40000));
    run(1000);
    auto& ads = ExtensionManager::getAds();
    ads.destroyAd();
    ads.setGlobalBannerEnabled(false);
    run(100);
    ASSERT_FALSE(shownAdvert(StageAdPresenter::BANNER));
    auto overlay = std::make_shared<zt::MatchmakingScreen>(*table());
    table()->bots().matchmakingScreen = overlay;
    table()->guiLayer->addChild(overlay);
    EXPECT_TRUE(ads.isGlobalBannerEnabled());
    if (!portrait) {
        EXPECT_EQ(overlay->currentFrameLabel(), "landscape_ads2");
        pf::DisplayObjectPtr native;
        ASSERT_TRUE(
            runUntil([&] { return (native = shownAdvert(StageAdPresenter::NATIVE)) != nullptr; }, 5000));
        const auto box = native->getBounds(&host.stage());
        EXPECT_NEAR(box.width, 379, 3);
        EXPECT_NEAR(box.height, 640, 3);
        return;
    }
    EXPECT_EQ(overlay->currentFrameLabel(), "portrait_ads2");
    run(2900);
    EXPECT_FALSE(shownAdvert(StageAdPresenter::BANNER));
    EXPECT_TRUE(runUntil([&] { return shownAdvert(StageAdPresenter::BANNER) != nullptr; }, 3000));
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, WaitingOverlayAdvertTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

class RemoveBannerChipTest : public AdvertRoadTest, public ::testing::WithParamInterface<bool> {};

// Offline on a game's play-now screen, upright or on its side: the remove-advert chip over the
// banner covers none of the offline bar's words, which still take a tap, nor any other words of
// the screen.
TEST_P(RemoveBannerChipTest, TheChipCoversNoneOfTheOfflineBarsWords) {
    const bool portrait = GetParam();
    zt::Register::getInstance().setValue("preferredOrientation", portrait ? "portrait" : "landscape");
    host.resize(portrait ? 640 : 1137, portrait ? 1137 : 640);
    ASSERT_TRUE(startOffline());
    openPlayNow("truco");
    ASSERT_TRUE(playNow());
    pf::DisplayObjectPtr chip;
    ASSERT_TRUE(
        runUntil([&] { return (chip = shownAdvert("removeBannerButton")) && chip->visible(); }, 10000));
    ASSERT_TRUE(runUntil([&] { return shownAdvert(StageAdPresenter::BANNER) != nullptr; }, 10000));
    run(500);
    auto status = find(playNow()->clip, "topBarStatus");
    ASSERT_TRUE(status && status->visible());
    auto text = std::dynamic_pointer_cast<pf::TextField>(find(status, "msg"));
    ASSERT_TRUE(text);
    // The longest words the bar shows while it counts down to the next try.
    text->setText(zt::ResourceBundle::get("reconectingMsgIn", "30"));
    run(100);
    const auto words = wordsOf(*text, host.stage());
    ASSERT_GT(words.width, 0);
    for (double fx : {0.01, 0.25, 0.5, 0.75, 0.99})
        for (double fy : {0.1, 0.5, 0.9}) {
            const double x = words.x + words.width * fx, y = words.y + words.height * fy;
            auto* hit = host.stage().input().hitTarget(x, y);
            bool onChip = false, onBar = false;
            for (auto* o = hit; o; o = o->parent()) {
                onChip = onChip || o == chip.get();
                onBar = onBar || o == status.get();
            }
            EXPECT_FALSE(onChip) << "at " << x << "," << y;
            EXPECT_TRUE(onBar) << "at " << x << "," << y << ": " << (hit ? hit->name() : "nothing");
        }
    // Nor does it lie over any other words of the screen.
    std::vector<std::shared_ptr<pf::TextField>> texts;
    shownTexts(playNow()->clip, texts);
    const auto chipBox = chip->getBounds(&host.stage());
    const auto barBox = status->getBounds(&host.stage());
    EXPECT_FALSE(chipBox.intersects(barBox)) << "the chip lies over the bar";
    for (const auto& t : texts)
        EXPECT_FALSE(wordsOf(*t, host.stage()).intersects(chipBox)) << t->name() << ": " << t->text();
}

// Upright, offline, in every language: the offline bar's countdown stands whole on one line of its
// box, and a shorter text after it is drawn at the bar's own size again.
TEST_F(AdvertRoadTest, UprightTheOfflineBarsCountdownFitsItsBarInEveryLanguage) {
    zt::Register::getInstance().setValue("preferredOrientation", "portrait");
    host.resize(640, 1137);
    ASSERT_TRUE(startOffline());
    std::shared_ptr<pf::TextField> text;
    ASSERT_TRUE(runUntil(
        [&] {
            auto bar = std::dynamic_pointer_cast<pf::MovieClip>(zt::Screen::topBarStatus);
            text = bar ? bar->getChild<pf::TextField>("msg") : nullptr;
            return text && !text->text().empty();
        },
        15000));
    const double full = text->getTextFormat().size.value_or(0);
    const auto before = zt::ResourceBundle::userPreferredLocale;
    for (const char* locale : {"_pt_BR", "_en_US", "_es_ES", "_fr_FR", "_it_IT", "_de_DE"}) {
        SCOPED_TRACE(locale);
        zt::ResourceBundle::userPreferredLocale = locale;
        zt::Entry::getInstance()->setStatusText(zt::ResourceBundle::get("reconectingMsgIn", "30"));
        EXPECT_EQ(text->numLines(), 1);
        EXPECT_LE(text->textWidth() + 4, text->width());
        zt::Entry::getInstance()->setStatusText(zt::ResourceBundle::get("reconectingMsg"));
        EXPECT_EQ(text->getTextFormat().size.value_or(0), full) << "a short text at the bar's own size";
    }
    zt::ResourceBundle::userPreferredLocale = before;
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, RemoveBannerChipTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "Portrait" : "Landscape";
                         });

}  // namespace
