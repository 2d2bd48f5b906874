// The bottom bar of shortcut buttons over a real lobby screen in landscape: which buttons it offers to a
// visitor and to a signed-in user, what taps at their places open, and its lift above the banner.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "extension/ExtensionManager.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/lobby/SearchScreen.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/BottomBarClips.h"
#include "graphics/report/BugReportScreen.h"
#include "platform/native/AdsKit.h"
#include "platform/native/StageAdPresenter.h"
#include "utils/WebViewer.h"

namespace zt::test {

namespace {

using Names = std::vector<std::string>;

class BottomBarClipTest : public MenuTest {
  protected:
    void SetUp() override {
        pf::AdsKit::instance().setPresenter(std::make_shared<pf::StageAdPresenter>(host.stagePtr()));
        Register::getInstance().setValue(GuidedTutorial::DONE_KEY, true);
        auto offered = pf::List::make();
        for (const char* room : {"TREINO", "RANKEADAPRO", "GALERA"}) offered->push_back(pf::Value(room));
        server.answer("MobileLoginHandler.getAvaibleRooms", pf::Value(offered));
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
        server.onCall("MobileLoginHandler.getCreditsReportLink", [this](const ReceivedCall&) {
            return std::optional<pf::Value>(pf::Value(site.base() + "/extrato"));
        });
        server.onCall("MobileLoginHandler.getGameScoreReportLink", [this](const ReceivedCall& c) {
            return std::optional<pf::Value>(pf::Value(site.base() + "/relatorio?g=" + c.args[0].toText()));
        });
        orientation(true);
    }
    void TearDown() override {
        if (bar && bar->bugDialog) bar->closeBugReport();
        BugReportScreen::currentInstance.reset();
        BottomBar::closeWebViewer();
        if (bar && bar->parent()) bar->parent()->removeChild(bar.get());
        bar.reset();
    }
    void startAsVisitor() {
        start();
        ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 40000));
        ASSERT_FALSE(DIVUUser::getInstance());
        run(500);
    }
    /// A new bar at the foot of the active screen, as a screen that supplies one lays it.
    void placeBar() {
        if (bar && bar->parent()) bar->parent()->removeChild(bar.get());
        bar = BottomBar::create();
        ASSERT_TRUE(active());
        active()->addChild(bar);
        // The refresh asked for the banner; once it shows, the advert rules have the bar re-laid.
        run(500);
        bar->ajustBottomBar();
    }
    /// From the game choice by a tap on the game's tile to its room choice (a visitor: its play-now screen).
    void tapIntoRoomsOf(const std::string& game, ScreenKind kind = ScreenKind::RoomChoice) {
        ASSERT_NO_FATAL_FAILURE(tapGameTile(game, kind));
        run(300);
    }
    Names shownButtons() const {
        Names out;
        for (const auto& name : BottomBarClips::buttonNames())
            if (auto b = bar->bar->getChildByName(name); b && b->visible() && b->stage()) out.push_back(name);
        return out;
    }
    pf::DisplayObjectPtr button(const std::string& name) const { return bar->bar->getChildByName(name); }
    /// A tap at the middle of the bar's button, which the stage's hit test gives to that button.
    bool tapButton(const std::string& name, int64_t settleMs = 100) {
        auto b = button(name);
        if (!b || !b->stage()) return false;
        const pf::Point c = pf::HeadlessHost::centerOf(*b);
        const pf::DisplayObject* taken = host.stage().input().hitTarget(c.x, c.y);
        const pf::DisplayObject* up = taken;
        while (up && up != b.get()) up = up->parent();
        EXPECT_TRUE(up) << name << ": the tap goes to " << (taken ? taken->name() : "nothing");
        return up && tapAt(b, settleMs);
    }
    /// The user closes the page on view.
    void closePage() {
        BottomBar::closeWebViewer();
        WebViewer::closeWebView();
        run(600);
    }
    std::string pageUrl() {
        auto v = BottomBar::getCurrentWebViewer();
        return v ? v->url() : std::string();
    }
    pf::DisplayObjectPtr banner() {
        for (const auto& c : host.stage().children())
            if (c->name() == pf::StageAdPresenter::BANNER && c->visible()) return c;
        return nullptr;
    }
    /// The buttons shown stand in their order, side by side, inside the bar and apart.
    void expectSpreadOut() {
        double lastRight = -1;
        for (const auto& name : shownButtons()) {
            const auto box = button(name)->getBounds(&host.stage());
            EXPECT_GE(box.x, lastRight - 0.5) << name << " overlaps the button before it";
            EXPECT_LE(box.x + box.width, host.stage().stageWidth() + 0.5) << name;
            lastRight = box.x + box.width;
        }
    }

    std::shared_ptr<BottomBar> bar;
};

TEST_F(BottomBarClipTest, AVisitorGetsOnlyTheLobbyAndTheRulesAwayFromTheGameChoice) {
    startAsVisitor();
    placeBar();
    EXPECT_EQ(bar->bar->currentFrame(), 2) << "the landscape frame";
    EXPECT_DOUBLE_EQ(bar->initY, 640 - BottomBarClips::BAR_H + 1);
    EXPECT_DOUBLE_EQ(bar->y() + (bar->grayline ? bar->grayline->height() : 0), bar->initY)
        << "at rest, or lifted by the banner's height";
    EXPECT_EQ(shownButtons(), Names{}) << "on the game choice a visitor has nothing to reach here";
    EXPECT_FALSE(BottomBar::havePassport);

    tapIntoRoomsOf("truco", ScreenKind::PlayNow);
    placeBar();
    EXPECT_EQ(shownButtons(), (Names{"mainMenu", "rules"}));
    expectSpreadOut();
    // The rules of the chosen game open in the viewer; the lobby button goes back to the game choice.
    ASSERT_TRUE(tapButton("rules"));
    EXPECT_EQ(pageUrl(), BottomBar::rulesAddress("truco"));
    closePage();
    ASSERT_TRUE(tapButton("mainMenu", 600));
    EXPECT_TRUE(runUntil([&] { return active() && active()->is(ScreenKind::GameChoice); }, 3000));
}

TEST_F(BottomBarClipTest, ASignedInUserGetsThePersonalPagesAndTheirTapsOpenThem) {
    signInAs("ana", "segredo", "ana@mail.com");
    Register::getInstance().setValue("havePassport", true);
    placeBar();
    EXPECT_EQ(shownButtons(), (Names{"extract", "performance", "bug", "falatrix", "search"}))
        << "the game choice: no lobby, rules, match report or chat";
    EXPECT_TRUE(BottomBar::havePassport) << "the stored flag";

    tapIntoRoomsOf("truco");
    placeBar();
    EXPECT_EQ(shownButtons(), (Names{"mainMenu", "rules", "extract", "matchReport", "performance", "bug",
                                     "falatrix", "search"}))
        << "a room choice: everything but the room chat";
    expectSpreadOut();

    ASSERT_TRUE(tapButton("extract"));
    ASSERT_TRUE(runUntil([&] { return !pageUrl().empty(); }, 3000));
    EXPECT_EQ(pageUrl(), site.base() + "/extrato?app=true");
    // The page covers the screen; the user closes it before the next tap.
    closePage();
    ASSERT_TRUE(tapButton("matchReport"));
    ASSERT_TRUE(runUntil([&] { return pageUrl().find("relatorio") != std::string::npos; }, 3000));
    EXPECT_EQ(pageUrl(), site.base() + "/relatorio?g=truco&app=true");
    closePage();

    // The problem report opens on the stage.
    ASSERT_TRUE(tapButton("bug", 300));
    ASSERT_TRUE(bar->bugDialog);
    auto dialog = bar->bugDialog;
    EXPECT_EQ(dialog->parent(), &host.stage());
    ASSERT_TRUE(BugReportScreen::currentInstance);
    // The list closed before a choice ends the report, its dialog with it: nothing is left to close.
    BugReportScreen::currentInstance->closeCombos();
    run(100);
    EXPECT_FALSE(dialog->parent());
    EXPECT_FALSE(BugReportScreen::currentInstance);
    EXPECT_FALSE(bar->closeBugReport()) << "nothing left to close";
    // A sent ticket takes a new one away.
    ASSERT_TRUE(tapButton("bug", 300));
    ASSERT_TRUE(bar->bugDialog);
    dialog = bar->bugDialog;
    dialog->dispatchEvent(pf::Event::COMPLETE);
    EXPECT_FALSE(dialog->parent());
    BugReportScreen::currentInstance->closeCombos();
    run(100);

    // The player search goes on the stage.
    ASSERT_TRUE(tapButton("search", 300));
    ASSERT_TRUE(SearchScreen::currentInstance);
    EXPECT_EQ(SearchScreen::currentInstance->parent(), &host.stage());
}

TEST_F(BottomBarClipTest, TheBarRisesAboveTheBannerOnAGreyStripAndComesBackWithoutIt) {
    signInAs("ana", "segredo", "ana@mail.com");
    tapIntoRoomsOf("truco");
    placeBar();
    // The room choice asked for the banner; the network answers a moment later.
    ASSERT_TRUE(runUntil([&] { return banner() != nullptr; }, 3000)) << "the room choice asks for it";
    bar->ajustBottomBar();
    pf::DisplayObjectPtr shown = banner();
    // The banner's own rectangle (its label may reach beyond it).
    const double bannerTop = shown->y(), bannerH = host.stage().stageHeight() - shown->y();
    ASSERT_GT(bannerH, 0);
    const auto box = bar->bar->getChild<pf::MovieClip>("bg")->getBounds(&host.stage());
    EXPECT_NEAR(box.y + box.height, bannerTop + 1, 1.5) << "the bar's foot meets the banner's top";
    ASSERT_TRUE(bar->grayline);
    EXPECT_EQ(bar->grayline->parent(), bar->parent()) << "the strip lies beside the bar";
    EXPECT_GT(bar->parent()->getChildIndex(bar.get()), bar->parent()->getChildIndex(bar->grayline.get()))
        << "the bar stays in front of its strip";
    EXPECT_NEAR(bar->grayline->height(), bannerH, 1.5);
    // The buttons still take taps where they are drawn.
    ASSERT_TRUE(tapButton("extract"));
    ASSERT_TRUE(runUntil([&] { return !pageUrl().empty(); }, 3000));
    closePage();

    // Without a banner the strip goes and the bar rests at the foot again.
    ExtensionManager::getAds().destroyAd();
    run(100);
    bar->ajustBottomBar(false);
    EXPECT_FALSE(bar->grayline);
    EXPECT_DOUBLE_EQ(bar->y(), bar->initY);
    EXPECT_TRUE(bar->visible());

    // Portrait has no bar.
    orientation(false);
    bar->ajustBottomBar();
    EXPECT_FALSE(bar->visible());
    EXPECT_FALSE(bar->grayline);
}

/// A lobby layout that supplies the bottom bar to the advert rules (no screen of the app does).
class BarScreen : public Screen {
  public:
    std::string typeName() const override { return "BarScreen"; }
    void init() override {
        Screen::init();
        bar = BottomBar::create();
        addChild(bar);
    }
    pf::DisplayObject* getBottomBar() override { return bar.get(); }
    std::shared_ptr<BottomBar> bar;
};

TEST_F(BottomBarClipTest, TheAdvertRulesLiftTheActiveScreensBarAboveTheBannerAndPutItBackWhenItGoes) {
    signInAs("ana", "segredo", "ana@mail.com");
    tapIntoRoomsOf("truco");
    auto& ads = ExtensionManager::getAds();
    ads.destroyAd();
    auto screen = std::make_shared<BarScreen>();
    ASSERT_TRUE(active());
    active()->addScreen(screen);
    run(300);
    ASSERT_EQ(active(), screen.get());
    ASSERT_TRUE(screen->bar && screen->bar->bar);
    auto& shown = *screen->bar;
    ads.destroyAd();
    EXPECT_DOUBLE_EQ(shown.y(), shown.initY);

    // Asked for, the banner loads a moment later; nothing but the advert rules moves the bar.
    run(200);
    ads.showAd();
    ASSERT_TRUE(runUntil([&] { return banner() != nullptr && ads.isBannerVisible(); }, 3000));
    run(100);
    const double bannerTop = banner()->y();
    const auto box = shown.bar->getChild<pf::MovieClip>("bg")->getBounds(&host.stage());
    EXPECT_NEAR(box.y + box.height, bannerTop + 1, 1.5) << "the bar's foot meets the banner's top";
    EXPECT_LT(shown.y(), shown.initY);
    ASSERT_TRUE(shown.grayline);
    EXPECT_EQ(shown.grayline->parent(), screen.get());

    // Taken away, the banner leaves the bar at its resting place, without its strip.
    ads.destroyAd();
    EXPECT_DOUBLE_EQ(shown.y(), shown.initY);
    EXPECT_FALSE(shown.grayline);
    EXPECT_TRUE(shown.visible());
}

TEST_F(BottomBarClipTest, AVipUserHasNoBannerAndTheBarRestsAtTheFoot) {
    signInAs("ana", "segredo", "ana@mail.com");
    Register::getInstance().setValue("havePassport", false);
    DIVUUser::getInstance()->setPassportUser(true);
    tapIntoRoomsOf("truco");
    placeBar();
    EXPECT_FALSE(banner());
    EXPECT_FALSE(bar->grayline);
    EXPECT_DOUBLE_EQ(bar->y(), bar->initY);
    EXPECT_TRUE(BottomBar::havePassport) << "the user record's flag";
}

TEST_F(BottomBarClipTest, AVisitorsAchievementsAskForTheSignInAndNoPage) {
    startAsVisitor();
    placeBar();
    bar->openAchievementsClicked();
    run(300);
    ASSERT_TRUE(active());
    EXPECT_TRUE(active()->is(ScreenKind::Login));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.getAchievementsLink").empty());
}

}  // namespace

}  // namespace zt::test
