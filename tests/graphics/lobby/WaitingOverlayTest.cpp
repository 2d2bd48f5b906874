#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "graphics/lobby/MatchmakingScreen.h"
#include "support/StandInTable.h"

namespace {

using namespace zt;
using pf::Value;

class WaitingOverlayTest : public test::LobbyTest {
  protected:
    std::shared_ptr<test::StandInGameTable> table(const std::string& game) {
        auto t = GameScreen::make<test::StandInGameTable>(game, "GALERA", "p1", Value::null(), false);
        active()->addScreen(t);
        run(100);
        return t;
    }
    static pf::MovieClipPtr tick(MatchmakingScreen& m, int k, const char* part) {
        return m.getChild<pf::Sprite>("check" + std::to_string(k))->getChild<pf::MovieClip>(part);
    }
};

TEST(WaitingOverlayTips, TheSentenceStopsBeforeItsTagsAndATipOfTagsAloneShowsNothing) {
    EXPECT_EQ(MatchmakingScreen::tipSentence("Play well. #geral #cartas"), "Play well.");
    EXPECT_EQ(MatchmakingScreen::tipSentence("#geral only tags"), "");
    EXPECT_EQ(MatchmakingScreen::tipSentence("No tags at all"), "No tags at all");
}

TEST_F(WaitingOverlayTest, ATwoSeatTableUsesTheMiddleTicksAndTheFullBoardClosesTheOverlay) {
    signIn();
    auto t = table("TRUCOMANO");
    t->directions = {"SOUTH", "NORTH"};
    auto overlay = std::make_shared<MatchmakingScreen>(*t);
    t->matchmakingScreen = overlay;
    t->addChild(overlay);
    EXPECT_EQ(overlay->getChild<pf::MovieClip>("table")->currentFrameLabel(), "mano");
    t->enterPlayer("SOUTH", "ana", "");
    overlay->enterPlayer("SOUTH", "ana");
    EXPECT_FALSE(overlay->getChildByName("check1")->visible());
    EXPECT_TRUE(tick(*overlay, 2, "check")->visible());
    EXPECT_FALSE(tick(*overlay, 3, "check")->visible());
    t->enterPlayer("NORTH", "bia", "");
    overlay->enterPlayer("NORTH", "bia");
    EXPECT_TRUE(tick(*overlay, 3, "check")->visible());
    EXPECT_TRUE(overlay->getChild<pf::MovieClip>("table")->getChildByName("avatar3")->visible());
    run(600);
    EXPECT_FALSE(t->matchmakingScreen);
    EXPECT_FALSE(overlay->parent());
}

TEST_F(WaitingOverlayTest, TipsFollowTheTableTagsAndStakeLevelsColourTheFelt) {
    signIn();
    auto t = table("TRUCO");
    auto overlay = std::make_shared<MatchmakingScreen>(*t);
    t->addChild(overlay);
    overlay->initTips({"trucomineiro"});
    const std::string shown = overlay->tipText();
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(shown.find('#'), std::string::npos);
    for (const auto& tip : MatchmakingScreen::candidateTips({"trucomineiro"}))
        EXPECT_NE(tip.find("#trucomineiro"), std::string::npos);
    overlay->initTips({"no_such_tag"});
    EXPECT_EQ(overlay->tipText(), "");
    overlay->setTableType("RANKEADAPRO_5");
    auto felt = overlay->getChild<pf::MovieClip>("table")->getChild<pf::MovieClip>("table");
    EXPECT_EQ(felt->currentFrameLabel(), "red");
    EXPECT_EQ(overlay->frameToGoWhenTranslate, "pt_br5");
    EXPECT_EQ(overlay->getChild<pf::MovieClip>("room")->currentFrameLabel(), "pt_br5");
}

}  // namespace
