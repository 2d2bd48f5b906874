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
#include "support/AppTrainingTable.h"

using namespace zt;

namespace {

class ChessMarksTest : public zt::test::TableTest {
  protected:
    ChessMarksTest() {
        ChessClips::registerAll();
        zt::test::signIn();
    }
    ~ChessMarksTest() override {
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
    void tapSquare(int square) {
        const pf::Point p = zt::test::chessSquarePoint(*table, square);
        host.tap(p.x, p.y);
    }
    /// A finger pressed on one square, moved in steps onto another and lifted there.
    void drag(int from, int to) {
        const pf::Point a = zt::test::chessSquarePoint(*table, from),
                        b = zt::test::chessSquarePoint(*table, to);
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
        table = zt::test::openAppTrainingTable<ChessGameScreen>(*root, "CHESS");
        ASSERT_TRUE(table);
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

    /// The user's turn, with nothing left moving on the board.
    bool myTurnSettled() const {
        return table->engine->currentPosition == "SOUTH" && table->currentPlayerPosition == "SOUTH" &&
               !table->endedMatch && !table->showingPiecePromotion &&
               table->animTimeline->getChildren().empty();
    }
    std::set<int> marked() const {
        std::set<int> out;
        for (const auto& mark : table->squareBorders) out.insert(mark->boardPos);
        return out;
    }
    /// The screen squares the controller's "onPlay" takes the piece on the square to.
    std::set<int> accepted(int square) const {
        auto& engine = *table->engine;
        auto& board = *engine.board;
        const int from = engine.convertPosition(square);
        std::set<int> out;
        for (int t = 0; t < 64; ++t) {
            const Move m = board.getMove(from, engine.convertPosition(t), "Q");
            if (!m.isSet() || !board.makemove(m)) continue;
            board.takeback();
            out.insert(t);
        }
        return out;
    }
    /// Every own piece tapped in turn: its marks are the moves the controller makes. Returns the
    /// (piece, mark) pairs seen.
    std::vector<std::pair<int, int>> checkEveryPiece() {
        std::vector<std::pair<int, int>> moves;
        for (int s = 0; s < 64; ++s) {
            auto piece = table->getPieceAt(s);
            if (!piece || !piece->myPiece) continue;
            tapSquare(s);
            run(100);
            const std::set<int> shown = marked();
            EXPECT_EQ(shown, accepted(s))
                << "the piece on " << s << " after " << table->engine->notations.size() << " moves";
            for (int t : shown) moves.emplace_back(s, t);
        }
        return moves;
    }
    /// The move by taps: the piece, its mark, and the queen when the chooser asks.
    void playByTaps(int from, int to) {
        tapSquare(from);
        run(100);
        tapSquare(to);
        run(300);
        if (table->showingPiecePromotion && table->promotionChooser) {
            run(2000);
            std::function<pf::DisplayObjectPtr(const pf::DisplayObjectContainer&)> find =
                [&](const pf::DisplayObjectContainer& c) -> pf::DisplayObjectPtr {
                for (const auto& child : c.children()) {
                    if (child->name() == "queenSelect") return child;
                    if (auto cc = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(child))
                        if (auto found = find(*cc)) return found;
                }
                return nullptr;
            };
            auto queen = find(*table->promotionChooser);
            ASSERT_TRUE(queen && host.tapObject(*queen));
            run(300);
        }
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

// A hint mark takes the move when the finger lifts on it: a press alone sends nothing.
TEST_F(ChessMarksTest, AHintMarkMakesItsMoveOnTheClickNotOnThePress) {
    connect();
    ASSERT_NO_FATAL_FAILURE(openTraining("easy", true));
    tapSquare(E2);
    run(100);
    ASSERT_EQ(marked().count(E4), 1u);
    const pf::Point p = zt::test::chessSquarePoint(*table, E4);
    host.pointerDown(p.x, p.y);
    run(300);
    EXPECT_TRUE(table->engine->notations.empty());
    host.pointerUp(p.x, p.y);
    run(600);
    ASSERT_EQ(table->engine->notations.size(), 1u);
    EXPECT_EQ(table->engine->notations[0], "e4");
}

// Games from seeds, the user with white and with black: at every turn of the user each of his
// pieces is tapped and its marks compared with the controller's moves, then one of the marked moves,
// drawn from the seed, is made by taps and must be made.
TEST_F(ChessMarksTest, OverSelfPlayedGamesEveryMarkIsAMoveAndEveryMoveIsMarked) {
    connect();
    int positions = 0;
    for (uint32_t seed : {11u, 12u, 13u, 14u}) {
        const bool white = seed % 2 == 1;
        ASSERT_NO_FATAL_FAILURE(openTraining("easy", white));
        table->engine->setSearchSeed(seed, 4000);
        uint32_t draw = seed;
        for (int turn = 0; turn < 30; ++turn) {
            for (int t = 0; t < 150 && !myTurnSettled() && !table->endedMatch; ++t) run(100);
            if (table->endedMatch) break;
            ASSERT_TRUE(myTurnSettled()) << "turn " << turn;
            ++positions;
            const auto moves = checkEveryPiece();
            ASSERT_FALSE(moves.empty()) << "no marked move while the game goes on";
            draw = draw * 1103515245u + 12345u;
            const auto [from, to] = moves[(draw >> 8) % moves.size()];
            const size_t before = table->engine->notations.size();
            ASSERT_NO_FATAL_FAILURE(playByTaps(from, to));
            ASSERT_EQ(table->engine->notations.size(), before + 1) << "the marked move " << from << ">" << to;
            EXPECT_FALSE(stripShows(table->getString("invalidPlay")));
        }
        table->close(false);
        table.reset();
        run(100);
    }
    EXPECT_GT(positions, 80);
}

}  // namespace
