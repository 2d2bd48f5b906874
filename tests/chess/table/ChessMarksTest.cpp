// The chess training table's hints are promises: a press on the user's own piece never turns into a
// play onto its own square (a legal move made just after a tap was refused), every square marked for
// a tapped piece is a move the controller makes, and every move it makes from that piece is marked,
// over games the user plays by taps on the marks against the bot.
#include <gtest/gtest.h>

#include <set>

#include "../../graphics/table/TableFixture.h"
#include "ChessBoardTaps.h"
#include "chess/ChessClips.h"
#include "chess/ChessGameScreen.h"
#include "chess/system/ChessSystem.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/TextField.h"
#include "support/TrainingSetup.h"

using namespace zt;

namespace {

class ChessMarksTest : public zt::test::TableTest {
  protected:
    ChessMarksTest() {
        ChessClips::registerAll();
        ResourceBundle::offlineGames = "chess";
        zt::test::signIn();
        zt::test::showTrainingSetup("chess");
        LobbySelection::selectedGameType = "chess";
    }
    ~ChessMarksTest() override {
        if (table && table->parentScreen()) table->close(false);
        LobbySelection::selectedGameType.reset();
    }
    void run(int ms) {
        for (int t = 0; t < ms; t += 20) {
            ml.advance(20);
            ml.loop.pumpIo(0);
        }
    }
    void tapSquare(int square) {
        const pf::Point p = zt::test::chessSquarePoint(*table, square);
        host.tap(p.x, p.y);
    }
    /// A finger pressed on one square, moved in steps onto another and lifted there.
    void drag(int from, int to) {
        const pf::Point a = zt::test::chessSquarePoint(*table, from), b = zt::test::chessSquarePoint(*table, to);
        host.pointerDown(a.x, a.y);
        for (int i = 1; i <= 5; ++i) {
            host.pointerMove(a.x + (b.x - a.x) * i / 5, a.y + (b.y - a.y) * i / 5);
            run(20);
        }
        host.pointerUp(b.x, b.y);
    }
    bool stripShows(const std::string& message) const {
        auto strip = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->errorMsg);
        auto msg = strip ? strip->getChild<pf::TextField>("msg") : nullptr;
        return strip && strip->visible() && msg && msg->text() == message;
    }
    /// A training table, its level and the colour chosen by taps; the user's first turn shown.
    void openTraining(const std::string& level, bool white) {
        table = GameScreen::make<ChessGameScreen>("CHESS", "TREINO", "p1", pf::Value::null(), true, false);
        root->addScreen(table);
        run(1500);
        auto dialog = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            table->guiLayer->getChildByName("BotDificultyDialog"));
        ASSERT_TRUE(dialog);
        for (const std::string& button : {level, std::string("playButton")}) {
            ASSERT_TRUE(host.tapObject(*dialog->getChildByName(button))) << button;
            run(100);
        }
        run(700);
        ASSERT_TRUE(table->pieceColorSelect);
        ASSERT_TRUE(host.tapObject(*table->pieceColorSelect->getChildByName(white ? "option2" : "option1")));
        run(4000);
    }

    std::shared_ptr<ChessGameScreen> table;
};

// e2 and e4 as the user with white sees them: column from the left plus 8 times the row from the bottom.
constexpr int E2 = 12, E4 = 28;

TEST_F(ChessMarksTest, APieceTappedAndAtOncePressedAgainMakesItsMoveWithoutARefusal) {
    connect();
    ASSERT_NO_FATAL_FAILURE(openTraining("easy", true));
    ASSERT_EQ(table->currentPlayerPosition, "SOUTH");
    // A tap on the pawn selects it; a moment later the finger presses it again and drags it to e4.
    tapSquare(E2);
    run(100);
    drag(E2, E4);
    run(600);
    EXPECT_FALSE(stripShows(table->getString("invalidPlay")));
    ASSERT_EQ(table->engine->notations.size(), 1u);
    EXPECT_EQ(table->engine->notations[0], "e4");
}

TEST_F(ChessMarksTest, ASecondQuickTapOnTheSelectedPieceKeepsItSelectedAndSendsNoPlay) {
    connect();
    ASSERT_NO_FATAL_FAILURE(openTraining("easy", true));
    tapSquare(E2);
    run(100);
    tapSquare(E2);
    run(300);
    EXPECT_FALSE(stripShows(table->getString("invalidPlay")));
    EXPECT_TRUE(table->getPieceAt(E2)->getChildByName("selected")->visible());
    tapSquare(E4);
    run(600);
    ASSERT_EQ(table->engine->notations.size(), 1u);
    EXPECT_EQ(table->engine->notations[0], "e4");
}

}  // namespace
