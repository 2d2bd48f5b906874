// The checkers table's marks are promises: at a training table in the app, a square lit for the
// selected piece is a step the controller takes, and every step it takes from that piece is lit.
#include <gtest/gtest.h>

#include <set>

#include "../../graphics/AppFixture.h"
#include "DamasBoardTaps.h"
#include "damas/DamasGameScreen.h"
#include "damas/system/DamasSystem.h"

namespace {

using zt::DamasGameScreen;
using zt::damas::Checkers;
using zt::damas::Coordinate;

class DamasMarksTest : public zt::test::AppTest {
  protected:
    void tapSquare(int n) {
        const pf::Point p = zt::test::damasSquarePoint(*table, n);
        host.tap(p.x, p.y);
    }
    bool myTurnShown() const {
        return table->currentPlayerPosition == "SOUTH" && !table->engine->ended() &&
               table->animTimeline->getChildren().empty();
    }
    /// The squares lit as targets ("blue2") on the board.
    std::set<int> litTargets() const {
        std::set<int> out;
        for (int n = 0; n < 32; ++n) {
            const auto& square = table->squares[static_cast<size_t>(31 - n)];
            if (square->alpha() > 0 && square->currentLabel() == "blue2") out.insert(n);
        }
        return out;
    }
    /// The board numbers the controller takes a step to from the square.
    std::set<int> acceptedFrom(int n) const {
        auto& game = *table->engine->game;
        std::set<int> out;
        for (const auto& step : game.getPossibleMovess(game.hadJumpFor(Checkers::PLAYER_ONE)))
            if (step.coordBegin.boardNumber() == n) out.insert(step.coordEnd.boardNumber());
        return out;
    }
    /// Puts the position on the engine and has the table redrawn from it, the user to move.
    void setPosition(const std::vector<std::tuple<int, int, bool>>& pieces) {
        auto& game = *table->engine->game;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) game.setCell(r, c, 0);
        for (const auto& [n, player, king] : pieces) {
            const Coordinate at = Coordinate::converToAICoordinate(n);
            game.setCell(at.row, at.col, player, king);
        }
        game.player = Checkers::PLAYER_ONE;
        game.lastMove.reset();
        game.pieceMustPerformJump.reset();
        ASSERT_TRUE(table->engine->refresh());
        run(3000);
        ASSERT_TRUE(runUntil([&] { return myTurnShown(); }, 5000));
    }

    DamasGameScreen* table = nullptr;
};

TEST_F(DamasMarksTest, AKingsCaptureLightsOnlyTheLandingsThatGoOnTaking) {
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("damas", "easy", table));
    ASSERT_TRUE(runUntil([&] { return table->pieceAt(0) != nullptr && myTurnShown(); }, 10000));
    // The user's king on 3 takes the man on 10; of the landings 13, 17, 20 and 24 only 13 goes on to
    // take the man on 18, so the longest capture lands there.
    ASSERT_NO_FATAL_FAILURE(setPosition({{3, 1, true}, {10, 2, false}, {18, 2, false}, {30, 2, false}}));
    ASSERT_EQ(acceptedFrom(3), (std::set<int>{13}));
    tapSquare(3);
    run(500);
    EXPECT_EQ(litTargets(), acceptedFrom(3));
    // A landing the rules refuse, tapped anyway, is refused with the message.
    tapSquare(17);
    run(500);
    EXPECT_TRUE(stageShows("This play is not valid.") || table->engine->movesStringList.empty());
}

}  // namespace
