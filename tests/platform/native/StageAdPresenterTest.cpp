#include <gtest/gtest.h>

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
        old = pf::setTraceSink([](const std::string&) {});
        presenter = std::make_shared<pf::StageAdPresenter>(host.stagePtr());
        pf::AdsKit::instance().setPresenter(presenter);
    }
    ~StageAdPresenterTest() override {
        pf::AdsKit::reset();
        pf::NativeSettings::setFolder({});
        pf::setTraceSink(old);
    }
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
    advance(6000);
    EXPECT_EQ(events, std::vector<std::string>{"dismissed"});
}

TEST_F(StageAdPresenterTest, ABannerIsAStripAtTheBottomOfTheStage) {
    presenter->showBanner("unit", {0, 0, 728, 90});
    auto* banner = child(pf::StageAdPresenter::BANNER);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->y(), 640 - 90);
    EXPECT_EQ(banner->x(), (1137 - 728) / 2.0);
    presenter->hideBanner("unit");
    EXPECT_FALSE(child(pf::StageAdPresenter::BANNER));
}

}  // namespace
