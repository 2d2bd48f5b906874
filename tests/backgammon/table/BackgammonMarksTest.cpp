// The backgammon table's markers are promises: a marker shown for a selected checker is a move the
// referee accepts or a refusal that says so when tapped, and no marker stands in the tray while the
// user may not bear off.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "backgammon/BackgammonClips.h"
#include "backgammon/BackgammonGameScreen.h"
#include "backgammon/system/BackgammonSystem.h"
#include "platform/display/TextField.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

class BackgammonMarksTest : public zt::test::TableTest {
  protected:
    BackgammonMarksTest() { BackgammonClips::registerAll(); }
    ~BackgammonMarksTest() override {
        if (table && table->parentScreen()) table->close(false);
    }
    /// The server's refresh of a match in the middle: these checkers (points 1 to 24, 25 and 0 the
    /// bars, 30 the tray), the user to play the throw a and b.
    std::vector<zt::test::SessionStep> rebuilt(const std::vector<int>& white, const std::vector<int>& black,
                                               int a, int b) {
        std::vector<zt::test::SessionStep> s = {send("enterPlayer", {"SOUTH", "ana", "av01"}),
                                                send("enterPlayer", {"NORTH", "caio", "av03"}),
                                                send("showBoardNumbers", {true}),
                                                send("refreshStuff", {false}),
                                                send("allPlayersLoaded"),
                                                send("beginDistribution")};
        for (int p : white) s.push_back(send("createPiece", {"WHITE", p, "WHITE"}));
        for (int p : black) s.push_back(send("createPiece", {"BLACK", p, "WHITE"}));
        for (auto step : {send("refreshCurrentPlayer", {"SOUTH"}), send("setCurrentPlayer", {"SOUTH"}),
                          send("refreshDices", {true, a, b, false, false, false, false, "WHITE", true}),
                          send("finishLoading", {false}), wait(2000)})
            s.push_back(step);
        return s;
    }
    std::shared_ptr<BackgammonGameScreen> open() {
        table =
            GameScreen::make<BackgammonGameScreen>("BACKGAMMON", "GALERA", "p1", pf::Value::null(), false);
        root->addScreen(table);
        return table;
    }
    bool shown(const std::string& name) const {
        auto m = table->getObj(name);
        return m && m->visible();
    }
    bool stripShows(const std::string& message) const {
        auto strip = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->errorMsg);
        auto msg = strip ? strip->getChild<pf::TextField>("msg") : nullptr;
        return msg && strip->visible() && msg->text() == message;
    }
    std::shared_ptr<BackgammonGameScreen> table;
};

TEST_F(BackgammonMarksTest, NoMarkerStandsInTheTrayWhileCheckersAreOutsideHomeAndARefusalSaysSoWhenTapped) {
    connect();
    auto s = session(*open(), 7);
    // A lone checker on 6, the others outside home; 4 and 5 thrown. The 4 goes to 2, the 5 meets the
    // opponent's pair on 1, and 4+5 would leave the board, which no checker may yet.
    ASSERT_TRUE(s.run(rebuilt({24, 24, 13, 13, 13, 13, 13, 9, 9, 9, 8, 8, 8, 8, 6},
                              {1, 1, 12, 12, 12, 12, 12, 17, 17, 17, 19, 19, 19, 19, 19}, 4, 5)));
    ASSERT_TRUE(host.tapObject(*table->piecesOnBoard[6].back()));
    advance(300);
    EXPECT_TRUE(shown("highlight1"));
    EXPECT_TRUE(shown("invalido2"));
    for (const char* kind : {"highlight", "captura", "invalido"}) EXPECT_FALSE(shown(kind + std::string("3")));
    // The blocked 5 answers a tap with the message and sends nothing.
    ASSERT_TRUE(host.tapObject(*table->getObj("invalido2")));
    advance(300);
    EXPECT_TRUE(server.callsOf("BackGammonController.onMoveMobile").empty());
    EXPECT_TRUE(server.callsOf("BackGammonController.onBearOffPieceMobile").empty());
    EXPECT_TRUE(stripShows(table->getString(BackgammonSystem::INVALID_PLAY)));
}

TEST_F(BackgammonMarksTest, ADieTooLargeForAPointBeforeTheRearmostShowsItsRefusalInTheTrayAndSaysSo) {
    connect();
    auto s = session(*open(), 7);
    // All home: the 6 may not bear off the checker on 2 while one stands on 5.
    std::vector<int> white(13, 30);
    white.push_back(5);
    white.push_back(2);
    ASSERT_TRUE(s.run(rebuilt(white, {14, 14, 12, 12, 12, 12, 12, 17, 17, 17, 19, 19, 19, 19, 19}, 6, 1)));
    ASSERT_TRUE(host.tapObject(*table->piecesOnBoard[2].back()));
    advance(300);
    EXPECT_TRUE(shown("highlight1"));
    ASSERT_TRUE(shown("invalido2"));
    ASSERT_TRUE(host.tapObject(*table->getObj("invalido2")));
    advance(300);
    EXPECT_TRUE(stripShows(table->getString(BackgammonSystem::INVALID_PLAY)));
    EXPECT_TRUE(server.callsOf("BackGammonController.onBearOffPieceMobile").empty());
}

}  // namespace
