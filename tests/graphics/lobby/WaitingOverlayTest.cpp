#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "graphics/lobby/MatchmakingScreen.h"
#include "graphics/lobby/Table.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableStart.h"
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
    // The sprites are numbered from 1, so k = 2 reads the part out of "check2".
    static pf::MovieClipPtr tick(MatchmakingScreen& m, int k, const char* part) {
        return m.getChild<pf::Sprite>("check" + std::to_string(k))->getChild<pf::MovieClip>(part);
    }
};

// The text is cut at the first '#' and the space before it goes too. Words after a tag are lost
// with it: "#geral only tags" gives an empty sentence, not "only tags".
TEST(WaitingOverlayTips, TheSentenceStopsBeforeItsTagsAndATipOfTagsAloneShowsNothing) {
    EXPECT_EQ(MatchmakingScreen::tipSentence("Play well. #geral #cartas"), "Play well.");
    EXPECT_EQ(MatchmakingScreen::tipSentence("#geral only tags"), "");
    EXPECT_EQ(MatchmakingScreen::tipSentence("No tags at all"), "No tags at all");
}

TEST_F(WaitingOverlayTest, ATwoSeatTableUsesTheMiddleTicksAndTheFullBoardClosesTheOverlay) {
    signIn();
    auto t = table("TRUCOMANO");
    // The overlay is given the table when it is built, so the two seats are set before that.
    t->directions = {"SOUTH", "NORTH"};
    auto overlay = std::make_shared<MatchmakingScreen>(*t);
    t->bots().matchmakingScreen = overlay;
    t->addChild(overlay);
    EXPECT_EQ(overlay->getChild<pf::MovieClip>("table")->currentFrameLabel(), "mano");
    // Each arrival is passed to the table and then to the overlay by hand; the online test below
    // leaves that to the table's hooks.
    t->enterPlayer("SOUTH", "ana", "");
    overlay->enterPlayer("SOUTH", "ana");
    // With two seats the first arrival lights tick 2 and the second tick 3, while the outer sprite
    // "check1" is hidden as a whole.
    EXPECT_FALSE(overlay->getChildByName("check1")->visible());
    EXPECT_TRUE(tick(*overlay, 2, "check")->visible());
    EXPECT_FALSE(tick(*overlay, 3, "check")->visible());
    t->enterPlayer("NORTH", "bia", "");
    overlay->enterPlayer("NORTH", "bia");
    EXPECT_TRUE(tick(*overlay, 3, "check")->visible());
    EXPECT_TRUE(overlay->getChild<pf::MovieClip>("table")->getChildByName("avatar3")->visible());
    // This outlasts the half second that a full board stays up before the overlay closes.
    run(600);
    EXPECT_FALSE(t->bots().matchmakingScreen);
    EXPECT_FALSE(overlay->parent());
}

TEST_F(WaitingOverlayTest, TipsFollowTheTableTagsAndStakeLevelsColourTheFelt) {
    signIn();
    auto t = table("TRUCO");
    auto overlay = std::make_shared<MatchmakingScreen>(*t);
    t->addChild(overlay);
    overlay->initTips({"trucomineiro"});
    // These checks hold for whichever matching tip gets shown: there is some text and no tag is
    // left in it.
    const std::string shown = overlay->tipText();
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(shown.find('#'), std::string::npos);
    // Candidates still carry their tags, unlike tipText(). The loop alone would pass on an empty
    // list; the non-empty tip above shows that the tag does have tips.
    for (const auto& tip : MatchmakingScreen::candidateTips({"trucomineiro"}))
        EXPECT_NE(tip.find("#trucomineiro"), std::string::npos);
    // A tag without tips has to clear the sentence set before, or the old tip would stay on show.
    overlay->initTips({"no_such_tag"});
    EXPECT_EQ(overlay->tipText(), "");
    // The level at the end of the type goes into the frame label: "RANKEADAPRO_5" leads to
    // "pt_br5" and a red felt.
    overlay->setTableType("RANKEADAPRO_5");
    auto felt = overlay->getChild<pf::MovieClip>("table")->getChild<pf::MovieClip>("table");
    EXPECT_EQ(felt->currentFrameLabel(), "red");
    EXPECT_EQ(overlay->frameToGoWhenTranslate, "pt_br5");
    EXPECT_EQ(overlay->getChild<pf::MovieClip>("room")->currentFrameLabel(), "pt_br5");
}

// An online table that waits for players opens no overlay: it shows its logo and waiting line. An
// overlay set on it still follows the server's seats through the table's hooks and goes once the
// board is full.
TEST_F(WaitingOverlayTest, AWaitingOnlineTableShowsItsWaitingLineAndItsHooksDriveAnOverlay) {
    signIn();
    answerRoom(1);
    auto list = openList("truco", "GALERA");
    // Every wait secures what the next step needs: the table widget before it is tapped, the
    // enterTable call before the server answers it, and the game screen before it is cast.
    ASSERT_TRUE(runUntil([&] { return list->tableWidget(2) != nullptr; }, 5000));
    tap(list->tableWidget(2)->avatars[0]);
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.enterTable").empty(); }, 3000));
    server.call("DIVURoomSystemListener.showGameUserInterface", {"TRUCO", "p77", Value::null()});
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 5000));
    auto* t = dynamic_cast<GameScreen*>(active());
    ASSERT_TRUE(t);
    run(100);
    EXPECT_FALSE(t->bots().matchmakingScreen);
    ASSERT_TRUE(t->start().waitingText);
    EXPECT_TRUE(t->start().waitingText->visible());
    EXPECT_TRUE(t->start().gameLogo);

    auto overlay = std::make_shared<MatchmakingScreen>(*t);
    t->bots().matchmakingScreen = overlay;
    t->guiLayer->addChild(overlay);
    server.call("TrucoScreenUserInterface.enterPlayer", {"SOUTH", "ana", ""});
    server.call("TrucoScreenUserInterface.enterPlayer", {"NORTH", "rui", ""});
    // Ticks fill in order of arrival, so two players light 1 and 2. Pictures go by seat: SOUTH is
    // avatar1 and NORTH avatar3, which leaves avatar2 hidden.
    ASSERT_TRUE(runUntil([&] { return tick(*overlay, 2, "check")->visible(); }, 3000));
    EXPECT_TRUE(tick(*overlay, 1, "check")->visible());
    EXPECT_FALSE(tick(*overlay, 3, "check")->visible());
    auto drawing = overlay->getChild<pf::MovieClip>("table");
    EXPECT_TRUE(drawing->getChildByName("avatar1")->visible());
    EXPECT_TRUE(drawing->getChildByName("avatar3")->visible());
    EXPECT_FALSE(drawing->getChildByName("avatar2")->visible());
    // A player who leaves takes their picture along.
    server.call("TrucoScreenUserInterface.hideHand", {"NORTH"});
    ASSERT_TRUE(runUntil([&] { return !drawing->getChildByName("avatar3")->visible(); }, 3000));

    // NORTH has to enter again, since the seat was given up above; only then do WEST and EAST
    // bring the count to four.
    server.call("TrucoScreenUserInterface.enterPlayer", {"NORTH", "rui", ""});
    server.call("TrucoScreenUserInterface.enterPlayer", {"WEST", "bia", ""});
    server.call("TrucoScreenUserInterface.enterPlayer", {"EAST", "caio", ""});
    ASSERT_TRUE(runUntil([&] { return tick(*overlay, 4, "check")->visible(); }, 3000));
    // Half a second after the board is full the overlay goes and the scoreboard is back.
    ASSERT_TRUE(runUntil([&] { return !t->bots().matchmakingScreen; }, 3000));
    // The test's own pointer keeps the overlay alive after the table has dropped it, so its parent
    // can still be asked for.
    EXPECT_FALSE(overlay->parent());
}

TEST_F(WaitingOverlayTest, ATrainingTableShowsNoOverlay) {
    signIn();
    auto training = GameScreen::make<test::StandInGameTable>("TRUCO", "TREINO", "p1", Value::null(), false);
    active()->addScreen(training);
    run(100);
    // The test sets no overlay itself, so an empty pointer after the table had time to open means
    // that the table made none.
    EXPECT_FALSE(training->bots().matchmakingScreen);
}

}  // namespace
