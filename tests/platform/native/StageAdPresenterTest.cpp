/*
 * Shows adverts as display objects on a headless stage and checks what the user would see and what
 * the advert reports. The fixture installs the presenter in AdsKit, so a FullScreenAd that is
 * loaded and shown reaches the stage through it as a named panel. Tests find the panel, tap its
 * close button or advance the clock, then compare the recorded events. Later tests check stacking:
 * a full-screen advert lies above the banner, and both stay above the app's own screens.
 */
#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "platform/loop/Trace.h"
#include "platform/native/AdsKit.h"
#include "platform/native/FullScreenAd.h"
#include "platform/native/NativeSettings.h"
#include "platform/native/StageAdPresenter.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace {

class StageAdPresenterTest : public zt::test::ManualLoopTest {
  protected:
    StageAdPresenterTest() {
        pf::NativeSettings::setFolder(dir.path());
        // Swallows trace output during the test; the destructor puts the old sink back.
        old = pf::setTraceSink([](const std::string&) {});
        presenter = std::make_shared<pf::StageAdPresenter>(host.stagePtr());
        // Has to be in place before an advert is shown, as this is how the advert finds the stage.
        pf::AdsKit::instance().setPresenter(presenter);
    }
    ~StageAdPresenterTest() override {
        pf::AdsKit::reset();
        pf::NativeSettings::setFolder({});
        pf::setTraceSink(old);
    }
    // Brings an advert up to the point where it has been shown: the default load delay of 1000 ms
    // passes, show() is accepted and one more turn runs. Only rewards and dismissals are recorded,
    // and all adverts of a test write to the same list.
    std::shared_ptr<pf::FullScreenAd> shownAd(pf::FullScreenAd::Kind kind) {
        auto ad = std::make_shared<pf::FullScreenAd>(kind, "unit");
        for (const char* t : {pf::AdEvents::REWARD, pf::AdEvents::DISMISSED})
            ad->addEventListener(t, [this, t](pf::Event&) { events.push_back(t); });
        ad->load({});
        advance(1000);
        EXPECT_TRUE(ad->show());
        advance(1);
        return ad;
    }
    // Null when the stage has no child of that name. The pointer does not own the object, so it
    // must not be followed after the panel or banner is removed.
    pf::DisplayObject* child(const std::string& name) { return host.stage().getChildByName(name).get(); }

    zt::test::TempDir dir;
    pf::HeadlessHost host;
    std::shared_ptr<pf::StageAdPresenter> presenter;
    std::vector<std::string> events;
    std::function<void(const std::string&)> old;
};

TEST_F(StageAdPresenterTest, ARewardedPanelGrantsItsRewardAfterItsTimeAndClosesOnTheButton) {
    auto ad = shownAd(pf::FullScreenAd::Kind::REWARDED);
    auto* panel = child(pf::StageAdPresenter::FULL_SCREEN);
    ASSERT_TRUE(panel);
    advance(5000);
    // The reward comes from the time spent, not from closing: the panel is still up and no
    // dismissal has been recorded.
    EXPECT_EQ(events, std::vector<std::string>{"reward"});
    auto* container = dynamic_cast<pf::DisplayObjectContainer*>(panel);
    ASSERT_TRUE(container);
    auto close = container->getChildByName(pf::StageAdPresenter::CLOSE);
    ASSERT_TRUE(close);
    EXPECT_TRUE(host.tapObject(*close));
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "dismissed"}));
    EXPECT_FALSE(child(pf::StageAdPresenter::FULL_SCREEN));
}

TEST_F(StageAdPresenterTest, ClosingARewardedPanelEarlyGrantsNothing) {
    auto ad = shownAd(pf::FullScreenAd::Kind::REWARDED);
    auto* container = dynamic_cast<pf::DisplayObjectContainer*>(child(pf::StageAdPresenter::FULL_SCREEN));
    ASSERT_TRUE(container);
    host.tapObject(*container->getChildByName(pf::StageAdPresenter::CLOSE));
    // Longer than the 5000 ms after which the other test has its reward, so a timer left running
    // after the close would show up here.
    advance(6000);
    EXPECT_EQ(events, std::vector<std::string>{"dismissed"});
}

TEST_F(StageAdPresenterTest, ABannerIsAStripAtTheBottomOfTheStage) {
    presenter->showBanner("unit", {0, 0, 728, 90});
    auto* banner = child(pf::StageAdPresenter::BANNER);
    ASSERT_TRUE(banner);
    // The stage is 1137 by 640, so a strip of 728 by 90 sits at y = 550 and is centred at x =
    // 204.5.
    EXPECT_EQ(banner->y(), 640 - 90);
    EXPECT_EQ(banner->x(), (1137 - 728) / 2.0);
    presenter->hideBanner("unit");
    EXPECT_FALSE(child(pf::StageAdPresenter::BANNER));
}

}  // namespace

namespace {

TEST_F(StageAdPresenterTest, AFullScreenAdvertStaysOnTopOfWhatJoinsTheStageAfterIt) {
    auto ad = shownAd(pf::FullScreenAd::Kind::INTERSTITIAL);
    auto* panel = child(pf::StageAdPresenter::FULL_SCREEN);
    ASSERT_TRUE(panel);
    // A screen the app puts on the stage while the advert is up, and one more inside it.
    auto screen = std::make_shared<pf::Sprite>();
    // Filled over the whole stage, so it would catch the tap on the close button if it lay above
    // the panel.
    screen->graphics().beginFill(0x00FF00);
    screen->graphics().drawRect(0, 0, 1137, 640);
    screen->graphics().endFill();
    host.stage().addChild(screen);
    screen->addChild(std::make_shared<pf::Sprite>());
    // The last child is drawn on top, so the panel must be last again after the screen has joined.
    EXPECT_EQ(host.stage().children().back().get(), panel);
    // A screen only moved up above it (no joining): back under the advert by the next frame.
    host.stage().addChild(std::make_shared<pf::Sprite>());
    // Changing the index adds nothing to the stage, so the order is put right by a frame and not
    // by the joining; the clock is moved on for that.
    host.stage().setChildIndex(screen.get(), host.stage().numChildren() - 1);
    advance(100);
    EXPECT_EQ(host.stage().children().back().get(), panel);
    auto close =
        dynamic_cast<pf::DisplayObjectContainer*>(panel)->getChildByName(pf::StageAdPresenter::CLOSE);
    ASSERT_TRUE(close);
    const auto c = pf::HeadlessHost::centerOf(*close);
    // Checks that the button itself is hit at its centre, and so that no screen covers it, before
    // tapping at that point.
    EXPECT_EQ(host.stage().input().hitTarget(c.x, c.y), close.get());
    host.tap(c.x, c.y);
    EXPECT_EQ(events, std::vector<std::string>{"dismissed"});
    EXPECT_FALSE(child(pf::StageAdPresenter::FULL_SCREEN));
    // Once it is gone, what the app adds keeps its own place.
    host.stage().addChild(std::make_shared<pf::Sprite>());
    // The two screens from before and this one. The sprite inside the first screen is not a child
    // of the stage, and the panel is gone.
    EXPECT_EQ(host.stage().children().size(), 3u);
}

TEST_F(StageAdPresenterTest, ASecondFullScreenAdvertWhileOneIsUpEndsAtOnceAndTheFirstStays) {
    auto first = shownAd(pf::FullScreenAd::Kind::INTERSTITIAL);
    auto* panel = child(pf::StageAdPresenter::FULL_SCREEN);
    ASSERT_TRUE(panel);
    // show() still returns true for the second advert, as the helper expects; its dismissal
    // follows by the next turn.
    auto second = shownAd(pf::FullScreenAd::Kind::REWARDED);
    // The entry belongs to the second advert, since the first is still on screen.
    EXPECT_EQ(events, std::vector<std::string>{"dismissed"});
    EXPECT_FALSE(second->onScreen());
    EXPECT_TRUE(first->onScreen());
    int panels = 0;
    // Adds one for every child with the panel's name, to catch a second panel that a search by
    // name would hide.
    for (const auto& c : host.stage().children()) panels += c->name() == pf::StageAdPresenter::FULL_SCREEN;
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(child(pf::StageAdPresenter::FULL_SCREEN), panel);
    // Well past the reward time, so a reward timer started for the refused advert would have
    // fired.
    advance(10000);  // the second one grants nothing later either
    EXPECT_EQ(events, std::vector<std::string>{"dismissed"});
}

}  // namespace

namespace {

TEST_F(StageAdPresenterTest, ABannerStaysOverScreensAddedAfterItAndUnderAFullScreenAdvert) {
    presenter->showBanner("unit", {0, 0, 728, 90});
    auto* banner = child(pf::StageAdPresenter::BANNER);
    ASSERT_TRUE(banner);
    host.stage().addChild(std::make_shared<pf::Sprite>());  // a screen opened after the banner
    EXPECT_EQ(host.stage().children().back().get(), banner);
    auto ad = shownAd(pf::FullScreenAd::Kind::INTERSTITIAL);
    // Joins after both adverts, yet must end up below them.
    host.stage().addChild(std::make_shared<pf::Sprite>());
    const auto& kids = host.stage().children();
    ASSERT_GE(kids.size(), 2u);
    // From the top down: the full-screen advert, the banner, then the app's screens.
    EXPECT_EQ(kids[kids.size() - 1].get(), child(pf::StageAdPresenter::FULL_SCREEN));
    EXPECT_EQ(kids[kids.size() - 2].get(), banner);
}

}  // namespace
