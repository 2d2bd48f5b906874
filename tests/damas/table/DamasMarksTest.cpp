// The checkers training table's marks are promises: a square lit for the selected piece is a step the
// controller takes and every step it takes from that piece is lit, on a set-up position (a king's
// capture) and over games the user plays by taps on the lit squares against the bot.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "../../graphics/table/TableFixture.h"
#include "DamasBoardTaps.h"
#include "chess/ChessClips.h"
#include "damas/DamasClips.h"
#include "damas/DamasGameScreen.h"
#include "damas/system/DamasSystem.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/TextField.h"
#include "support/AppTrainingTable.h"

using namespace zt;
using zt::damas::Checkers;
using zt::damas::Coordinate;

namespace {

class DamasMarksTest : public zt::test::TableTest {
  protected:
    DamasMarksTest() {
        ChessClips::registerAll();
        DamasClips::registerAll();
        zt::test::signIn();
    }
    ~DamasMarksTest() override {
        if (table && table->parentScreen()) table->close(false);
        LobbySelection::selectedGameType.reset();
        GameFactory::currentGame.reset();
    }
    void run(int ms) {
        for (int t = 0; t < ms; t += 20) {
            ml.advance(20);
            ml.loop.pumpIo(0);
        }
    }
    void tapSquare(int n) {
        const pf::Point p = zt::test::damasSquarePoint(*table, n);
        host.tap(p.x, p.y);
    }
    /// A training table and its level by taps; the first game laid out.
    void openTraining(const std::string& level) {
        table = zt::test::openAppTrainingTable<DamasGameScreen>(*root, "DAMAS");
        ASSERT_TRUE(table);
        run(1500);
        auto dialog = table->guiLayer->getChildByName("BotDificultyDialog");
        ASSERT_TRUE(dialog);
        auto levels = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(dialog);
        for (const std::string& button : {level, std::string("playButton")}) {
            ASSERT_TRUE(host.tapObject(*levels->getChildByName(button))) << button;
            run(100);
        }
        run(3000);
        ASSERT_TRUE(table->engine && table->engine->game);
        table->engine->setUntimedSearch(true);
    }
    bool myTurnSettled() const {
        return table->engine->currentPosition == "SOUTH" && table->currentPlayerPosition == "SOUTH" &&
               !table->engine->ended() && !table->waitingPlayResponse &&
               table->animTimeline->getChildren().empty();
    }
    /// The squares lit as targets ("blue2") on the board.
    std::set<int> litTargets() const { return zt::test::damasLitTargets(*table); }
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
        ASSERT_TRUE(myTurnSettled());
    }
    bool stripShows(const std::string& message) const {
        auto strip = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->errorMsg);
        auto msg = strip ? strip->getChild<pf::TextField>("msg") : nullptr;
        return strip && strip->visible() && msg && msg->text() == message;
    }

    std::shared_ptr<DamasGameScreen> table;
};

TEST_F(DamasMarksTest, AKingsCaptureLightsOnlyTheLandingsThatGoOnTaking) {
    ASSERT_NO_FATAL_FAILURE(openTraining("easy"));
    // The user's king on 3 takes the man on 10; of the landings 13, 17, 20 and 24 only 13 goes on to
    // take the man on 18, so the longest capture lands there.
    ASSERT_NO_FATAL_FAILURE(setPosition({{3, 1, true}, {10, 2, false}, {18, 2, false}, {30, 2, false}}));
    ASSERT_EQ(acceptedFrom(3), (std::set<int>{13}));
    tapSquare(3);
    run(500);
    EXPECT_EQ(litTargets(), (std::set<int>{13}));
    // The capture and its sequence by taps on what is lit.
    tapSquare(13);
    run(1500);
    EXPECT_FALSE(stripShows(table->getString("invalidPlay")));
    ASSERT_TRUE(table->pieceAt(13));
    tapSquare(13);
    run(500);
    EXPECT_EQ(litTargets(), acceptedFrom(13));
    EXPECT_FALSE(litTargets().empty());
}

// While a capture is due, a tap beside the selected man's landing lets the man go: his landing and the
// marks of the due capture (the man that must take, the piece he takes) stay.
TEST_F(DamasMarksTest, ATapBesideTheLandingLeavesTheDueCaptureMarked) {
    ASSERT_NO_FATAL_FAILURE(openTraining("easy"));
    ASSERT_NO_FATAL_FAILURE(setPosition({{9, 1, false}, {13, 2, false}, {30, 2, false}}));
    tapSquare(9);
    run(500);
    ASSERT_EQ(litTargets(), (std::set<int>{18}));
    const auto mark = [&](int n) {
        const auto& square = table->squares[static_cast<size_t>(31 - n)];
        return square->alpha() > 0 ? square->currentLabel() : std::string();
    };
    ASSERT_EQ(mark(9), "yellow2");
    ASSERT_EQ(mark(13), "red");
    tapSquare(20);
    run(1000);
    EXPECT_EQ(litTargets(), (std::set<int>{18}));
    EXPECT_EQ(mark(9), "yellow2");
    EXPECT_EQ(mark(13), "red");
    // The man again, then his landing: the capture is made.
    tapSquare(9);
    run(500);
    EXPECT_EQ(litTargets(), (std::set<int>{18}));
    tapSquare(18);
    run(1500);
    EXPECT_TRUE(table->pieceAt(18) && !table->pieceAt(13));
}

// Games from seeds: at every step of the user (a capture sequence's later steps included) each of his
// pieces is tapped and its lit squares compared with the steps the controller takes from it, then
// one lit step, drawn from the seed, is made by taps and must be made.
TEST_F(DamasMarksTest, OverSelfPlayedGamesEveryLitSquareIsAStepAndEveryStepIsLit) {
    int positions = 0, sequences = 0;
    // Seed 1's game, against the bot's real search, leads the user into a capture sequence.
    for (uint32_t seed : {1u, 6u, 7u}) {
        ASSERT_NO_FATAL_FAILURE(openTraining(seed % 2 ? "easy" : "medium"));
        uint32_t draw = seed;
        for (int step = 0; step < 60 && !table->engine->ended(); ++step) {
            for (int t = 0; t < 150 && !myTurnSettled() && !table->engine->ended(); ++t) run(100);
            if (table->engine->ended()) break;
            ASSERT_TRUE(myTurnSettled()) << "step " << step;
            ++positions;
            if (table->engine->game->hadJumpFor(Checkers::PLAYER_ONE)) ++sequences;
            std::vector<std::pair<int, int>> steps;
            for (int n = 0; n < 32; ++n) {
                auto piece = table->pieceAt(n);
                if (!piece || !table->isMyPiece(piece)) continue;
                tapSquare(n);
                run(100);
                const std::set<int> lit = litTargets();
                EXPECT_EQ(lit, acceptedFrom(n)) << "the piece on " << n << " at step " << step;
                for (int t : lit) steps.emplace_back(n, t);
            }
            ASSERT_FALSE(steps.empty()) << "nothing lit while the game goes on";
            draw = draw * 1103515245u + 12345u;
            const auto [from, to] = steps[(draw >> 8) % steps.size()];
            const std::string before = table->engine->movesStringList;
            tapSquare(from);
            run(100);
            tapSquare(to);
            run(600);
            ASSERT_NE(table->engine->movesStringList, before) << "the lit step " << from << ">" << to;
            EXPECT_FALSE(stripShows(table->getString("invalidPlay")));
        }
        table->close(false);
        table.reset();
        run(100);
    }
    EXPECT_GT(positions, 60);
    EXPECT_GT(sequences, 0);
}

}  // namespace
