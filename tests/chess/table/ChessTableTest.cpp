// The chess table against scripted server sessions: the start for either colour, the user's moves by
// taps and drags at the board (sent in the protocol's words), hints asked and drawn, a pre-move held
// out of turn and sent when the turn comes, captures into their rows, promotion, the notation box and
// its copy, the clocks, draw offers and the end-of-match panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../graphics/matchend/FindChild.h"
#include "../../graphics/table/TableFixture.h"
#include "ChessBoardTaps.h"
#include "chess/ChessBoardGeometry.h"
#include "chess/ChessClips.h"
#include "chess/ChessGameScreen.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/TableBots.h"
#include "graphics/table/TableVotes.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/native/AdsKit.h"
#include "savegame/SaveGame.h"
#include "support/ShownBounds.h"
#include "support/TrainingSetup.h"

using namespace zt;
using namespace zt::test::steps;
using Geo = zt::ChessBoardGeometry;

namespace {

class ChessTableTest : public zt::test::TableTest {
  protected:
    ChessTableTest() { ChessClips::registerAll(); }
    ~ChessTableTest() override {
        if (table && table->parentScreen()) table->close(false);
    }
    std::shared_ptr<ChessGameScreen> open(const std::string& roomType = "GALERA") {
        table = GameScreen::make<ChessGameScreen>("CHESS", roomType, "p1", pf::Value::null(),
                                                  roomType == "TREINO");
        root->addScreen(table);
        return table;
    }
    pf::Point squarePoint(int square) const { return zt::test::chessSquarePoint(*table, square); }
    void tapSquare(int square) {
        const pf::Point p = squarePoint(square);
        host.tap(p.x, p.y);
    }
    /// A finger on one square, moved in steps to another point, and lifted there.
    void drag(int from, pf::Point to) {
        const pf::Point a = squarePoint(from);
        host.pointerDown(a.x, a.y);
        for (int i = 1; i <= 5; ++i) host.pointerMove(a.x + (to.x - a.x) * i / 5, a.y + (to.y - a.y) * i / 5);
        host.pointerUp(to.x, to.y);
    }
    std::vector<zt::test::SessionStep> start(bool white) {
        return {send("enterPlayer", {"SOUTH", "ana", "av01"}), send("enterPlayer", {"NORTH", "caio", "av03"}),
                send("setColor", {white}), expect("onReadyToPlay"), wait(3000)};
    }
    std::string text(const std::string& name) const {
        auto t = table->getObjAs<pf::TextField>(name);
        return t ? t->text() : "?";
    }
    /// The table's message strip shows the text.
    bool stripShows(const std::string& message) const {
        auto strip = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->errorMsg);
        auto msg = strip ? strip->getChild<pf::TextField>("msg") : nullptr;
        return msg && msg->text() == message;
    }
    static pf::List play(const std::string& to, const std::string& from, bool occupied) {
        return {pf::Value(pf::List::make({pf::Value(to), pf::Value(from), pf::Value(occupied)}))};
    }
    std::shared_ptr<ChessGameScreen> table;
};

TEST_F(ChessTableTest, EitherColourLaysOutThe32PiecesWithTheUsersAtTheBottom) {
    connect();
    for (bool white : {true, false}) {
        auto t = open();
        auto s = session(*t);
        ASSERT_TRUE(s.run(start(white)));
        const std::vector<std::string> whiteRank = {"rook", "knight", "bishop", "queen",
                                                    "king", "bishop", "knight", "rook"};
        const std::vector<std::string> blackRank = {"rook",  "knight", "bishop", "king",
                                                    "queen", "bishop", "knight", "rook"};
        const std::string own = white ? "white_" : "black_", theirs = white ? "black_" : "white_";
        for (int col = 0; col < 8; ++col) {
            const std::string kind = (white ? whiteRank : blackRank)[static_cast<size_t>(col)];
            ASSERT_TRUE(t->getPieceAt(col));
            EXPECT_EQ(t->getPieceAt(col)->currentLabel(), own + kind) << col;
            EXPECT_TRUE(t->getPieceAt(col)->myPiece);
            EXPECT_EQ(t->getPieceAt(8 + col)->currentLabel(), own + "pawn");
            EXPECT_EQ(t->getPieceAt(56 + col)->currentLabel(), theirs + kind);
            EXPECT_FALSE(t->getPieceAt(56 + col)->myPiece);
            EXPECT_EQ(t->getPieceAt(48 + col)->currentLabel(), theirs + "pawn");
            for (int line = 2; line < 6; ++line) EXPECT_FALSE(t->getPieceAt(line * 8 + col));
        }
        EXPECT_EQ(t->getObjAs<pf::MovieClip>("board")->currentLabel(), white ? "white" : "black");
        EXPECT_EQ(t->getObjAs<pf::MovieClip>("boardBig")->currentLabel(), white ? "white" : "black");
        // A piece stands at its square's anchor: square 0's at (41.2, 526.2) in the piece layer.
        EXPECT_NEAR(t->getPieceAt(0)->x(), 41.2, 1e-9);
        EXPECT_NEAR(t->getPieceAt(0)->y(), 526.2, 1e-9);
        // The board's picture, made once the board has arrived, stands under the layer beneath the
        // board, which stays above it, unseen, to take the presses.
        for (int i = 0; i < 100 && !t->gameScreen->getChildByName("boardCached"); ++i) advance(100);
        ASSERT_TRUE(t->gameScreen->getChildByName("boardCached"));
        const int board = t->gameScreen->getChildIndex(t->getObj("board").get());
        const int picture = t->gameScreen->getChildIndex(t->gameScreen->getChildByName("boardCached").get());
        EXPECT_EQ(picture, board - 2);
        t->close(false);
    }
}

TEST_F(ChessTableTest, AMoveByTwoTapsIsSentAsTheProtocolSaysAndTheServersMoveIsShown) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    ASSERT_TRUE(s.run({send("setCurrentPlayer2", {"SOUTH", 600000.0}), expect("playerInitTime"),
                       act("tap e2", [&] { tapSquare(12); }), expect("showValidPlays", {12}),
                       send("showValidMoves", {pf::toValue(std::vector<int>{20, 28})}),
                       check("two arrows drawn", [&] { return t->squareBorders.size() == 2; }),
                       act("tap e4", [&] { tapSquare(28); }), expect("makePlay", play("28", "12", false)),
                       send("movePiece", {12, 28, false}), send("onMoveNotation", {"e4"}),
                       send("setCurrentPlayer2", {"NORTH", 600000.0}), expect("playerInitTime"), wait(500)}));
    EXPECT_EQ(t->selectedPiecePosition, 12);
    auto pawn = t->getPieceAt(28);
    ASSERT_TRUE(pawn);
    EXPECT_NEAR(pawn->x(), Geo::piecePoint(28).x, 1e-9);
    EXPECT_FALSE(t->getPieceAt(12));
    // The last move's two blue squares, drawn at once; the hints gone.
    ASSERT_TRUE(t->move1 && t->move2);
    EXPECT_EQ(t->move1->boardPos, 12);
    EXPECT_EQ(t->move2->boardPos, 28);
    EXPECT_TRUE(t->squareBorders.empty());
    EXPECT_EQ(t->notation().text(), " 1.e4");
    // The opponent captures: the taken piece goes to the user's row, north of the board.
    // The server clears the moved piece's frame, as the training controller does.
    ASSERT_TRUE(
        s.run({send("selectPiece", {28, false}), send("movePiece", {51, 35, false}), send("onMoveNotation", {"d5"}),
               send("setCurrentPlayer2", {"SOUTH", 600000.0}), expect("playerInitTime"),
               act("tap e4 then d5",
                   [&] {
                       tapSquare(28);
                       tapSquare(35);
                   }),
               expect("makePlay", play("35", "28", true)), send("movePiece", {28, 35, true}), wait(3000)}));
    ASSERT_EQ(t->capturedPieces.size(), 1u);
    EXPECT_FALSE(t->capturedPieces[0]->myPiece);
    EXPECT_EQ(t->deadPiecesBlack, 1u);
    EXPECT_NEAR(t->capturedPieces[0]->scaleX(), Geo::CAPTURED_PIECE_SCALE, 1e-9);
    // The row's backdrop has moved under the pieces, where the row lies.
    auto layer = t->getObjAs<pf::DisplayObjectContainer>("boardPieces");
    auto backdrop = layer->getChildByName("captureAreaSouth");
    ASSERT_TRUE(backdrop);
    EXPECT_TRUE(backdrop->visible());
    EXPECT_EQ(layer->getChildIndex(backdrop), 0);
}

// A piece whose frame shows is taken as selected, wherever the last selection was: lifting it asks
// the server for nothing.
TEST_F(ChessTableTest, LiftingAFramedPieceSelectsNothingAgain) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    // The server moves the selected pawn on without clearing its frame.
    ASSERT_TRUE(s.run({send("setCurrentPlayer2", {"SOUTH", 600000.0}), expect("playerInitTime"),
                       send("selectPiece", {12, true}), expect("showValidPlays", {12}), send("movePiece", {12, 28, false}),
                       wait(500)}));
    auto frame = t->getPieceAt(28)->getChildByName("selected");
    ASSERT_TRUE(frame && frame->visible());
    ASSERT_EQ(t->selectedPiecePosition, 12);
    ASSERT_TRUE(s.run({act("tap e4", [&] { tapSquare(28); }), wait(500), expectNo("showValidPlays")}));
    EXPECT_EQ(t->selectedPiecePosition, 12);
    EXPECT_TRUE(frame->visible());
}

// The first piece taken into a row goes on top of the pieces with the row's backdrop laid beneath;
// a later one keeps its place among the pieces.
TEST_F(ChessTableTest, OnlyTheFirstPieceTakenIntoARowIsRaisedAboveThePieces) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    auto layer = t->getObjAs<pf::DisplayObjectContainer>("boardPieces");
    ASSERT_TRUE(layer);
    auto aboveEveryPiece = [&](const ChessPiecePtr& p) {
        for (const auto& other : t->pieces)
            if (other && other != p && layer->getChildIndex(other.get()) > layer->getChildIndex(p.get())) return false;
        return true;
    };
    auto first = t->getPieceAt(52);
    ASSERT_TRUE(first);
    ASSERT_TRUE(s.run({send("movePiece", {12, 52, true}), wait(1000)}));
    EXPECT_TRUE(aboveEveryPiece(first));
    auto second = t->getPieceAt(51);
    ASSERT_TRUE(second);
    const int before = layer->getChildIndex(second.get());
    ASSERT_FALSE(aboveEveryPiece(second));
    ASSERT_TRUE(s.run({send("movePiece", {11, 51, true}), wait(1000)}));
    ASSERT_EQ(t->capturedPieces.size(), 2u);
    EXPECT_EQ(layer->getChildIndex(second.get()), before);
}

TEST_F(ChessTableTest, HintArrowsPointFromTheSelectedPieceToTheirSquare) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    ASSERT_TRUE(
        s.run({send("setCurrentPlayer2", {"SOUTH", 600000.0}), send("selectPiece", {12, true}),
               send("showValidMoves", {pf::toValue(std::vector<int>{28, 4, 29, 9, 52})}), wait(700)}));
    ASSERT_EQ(t->squareBorders.size(), 5u);
    for (const auto& mark : t->squareBorders) {
        const int to = mark->boardPos;
        if (t->getPieceAt(to)) {
            EXPECT_EQ(mark->currentLabel(), "blue2");
            EXPECT_DOUBLE_EQ(mark->rotation(), 0);
            continue;
        }
        EXPECT_EQ(mark->currentLabel(), "triangle");
        // The arrow stays in its square, and points away from the selected piece.
        const pf::Point middle = mark->localToGlobal({Geo::MARK_SIZE / 2, Geo::MARK_SIZE / 2});
        const pf::Point tip = mark->localToGlobal({Geo::MARK_SIZE / 2, Geo::MARK_SIZE / 2 - 12});
        const pf::Point target = squarePoint(to), from = squarePoint(12);
        EXPECT_NEAR(middle.x, target.x, 3) << to;
        EXPECT_NEAR(middle.y, target.y, 3) << to;
        const double dx = target.x - from.x, dy = target.y - from.y;
        EXPECT_GT((tip.x - middle.x) * dx + (tip.y - middle.y) * dy, 0) << to;
        EXPECT_NEAR(mark->alpha(), 0.8, 1e-6);
    }
    // Not the user's turn, hints off, or the promotion chooser open: nothing is drawn.
    ASSERT_TRUE(s.run({send("setCurrentPlayer2", {"NORTH", 600000.0}),
                       send("showValidMoves", {pf::toValue(std::vector<int>{28})}), wait(100)}));
    EXPECT_EQ(t->squareBorders.size(), 5u);
    t->toggleHints(false);
    EXPECT_TRUE(t->squareBorders.empty());
}

TEST_F(ChessTableTest, DragsOffTheBoardOrBackOntoTheirSquareReturnThePiece) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    ASSERT_TRUE(s.run({send("setCurrentPlayer2", {"SOUTH", 600000.0}), wait(1000)}));
    auto knight = t->getPieceAt(6);
    const double x = knight->x(), y = knight->y();
    drag(6, {5, 5});  // off the board
    ml.advance(1000);
    EXPECT_NEAR(knight->x(), x, 1e-6);
    EXPECT_NEAR(knight->y(), y, 1e-6);
    EXPECT_EQ(t->getPieceAt(6), knight);
    EXPECT_TRUE(stripShows(GameScreen::getString("invalidPlay")));
    drag(6, squarePoint(6));
    ml.advance(1000);
    EXPECT_NEAR(knight->x(), x, 1e-6);
    // A drop on another square is the move, sent with the piece selected on the way.
    ASSERT_TRUE(
        s.run({act("drag g1 to f3", [&] { drag(6, squarePoint(21)); }),
               expect("makePlay", play("21", "6", false)), send("onInvalidMove", {true}), wait(600)}));
    EXPECT_NEAR(knight->x(), x, 1e-6);  // refused: back on its square
    EXPECT_FALSE(t->lastDragedPiece);
}

TEST_F(ChessTableTest, APreMoveHeldOutOfTurnIsSentWhenTheTurnComes) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    ASSERT_TRUE(s.run({send("setCurrentPlayer2", {"NORTH", 600000.0}), expect("playerInitTime"),
                       act("drag d2 to d4", [&] { drag(11, squarePoint(27)); }), wait(600),
                       expectNo("makePlay"), expectNo("showValidPlays")}));
    EXPECT_EQ(t->prePos, 27);
    ASSERT_EQ(t->preSquares.size(), 2u);
    EXPECT_EQ(t->preSquares[0]->currentLabel(), "green");
    auto pawn = t->getPieceAt(11);
    ASSERT_TRUE(pawn);  // a pre-move never moves a piece
    EXPECT_NEAR(pawn->x(), Geo::piecePoint(11).x, 1e-6);
    // A tap on an empty square clears it; a tap on the piece and one on a square aims it again.
    tapSquare(40);
    EXPECT_EQ(t->prePos, -1);
    EXPECT_TRUE(t->preSquares.empty());
    tapSquare(12);
    EXPECT_TRUE(t->clickPiece);
    tapSquare(28);
    EXPECT_EQ(t->prePos, 28);
    ASSERT_TRUE(s.run({send("movePiece", {52, 36, false}), send("setCurrentPlayer2", {"SOUTH", 600000.0}),
                       expect("playerInitTime"), expect("makePlay", play("28", "12", false)), wait(100)}));
    EXPECT_EQ(t->prePos, -1);
    EXPECT_TRUE(t->preSquares.empty());
}

// A piece still held when the turn comes becomes an ordinary drag: its pre-move is cleared (the frame of
// the origin with it), and the move is made when the finger lifts.
TEST_F(ChessTableTest, APieceHeldWhenTheTurnComesIsDraggedWithoutItsPreMove) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    ASSERT_TRUE(s.run({send("setCurrentPlayer2", {"NORTH", 600000.0}), expect("playerInitTime")}));
    const pf::Point from = squarePoint(11);
    host.pointerDown(from.x, from.y);
    ASSERT_TRUE(s.run({wait(100), send("setCurrentPlayer2", {"SOUTH", 600000.0}), expect("playerInitTime"),
                       wait(100)}));
    auto pawn = t->getPieceAt(11);
    ASSERT_TRUE(pawn);
    EXPECT_EQ(t->lastDragedPiece, pawn);
    EXPECT_FALSE(t->lastPreDragedPiece);
    EXPECT_FALSE(pawn->getChildByName("selected")->visible());
    const pf::Point to = squarePoint(27);
    host.pointerMove(to.x, to.y);
    host.pointerUp(to.x, to.y);
    ASSERT_TRUE(s.run({expect("makePlay", play("27", "11", false))}));
}

TEST_F(ChessTableTest, CapturedRowsFillFiveAPieceAndEnPassantTakesThePawnBehind) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    // The opponent's queen takes seven pawns and the two rooks of the user, one after the other.
    std::vector<zt::test::SessionStep> script;
    int at = 59;
    for (int target : {8, 9, 10, 11, 12, 13, 14, 15, 0}) {
        script.push_back(send("movePiece", {at, target, true}));
        at = target;
    }
    script.push_back(wait(6000));
    ASSERT_TRUE(s.run(script));
    EXPECT_EQ(t->deadPiecesWhite, 9u);
    EXPECT_EQ(t->deadOffsetYWhite, 1u);  // the fifth began a second row
    EXPECT_EQ(t->deadOffsetXWhite, 4u);
    const auto& first = t->capturedPieces[0];
    const auto& sixth = t->capturedPieces[5];
    EXPECT_NEAR(sixth->x() - first->x(), 0, 1e-6);
    EXPECT_NEAR(sixth->y() - first->y(), 31, 1e-6);
    // En passant: the user's pawn lands on an empty square and takes the pawn one line behind.
    // A move from a square to itself is bad input: refused, the queen stays where she is.
    ASSERT_TRUE(s.run({send("movePiece", {51, 35, false}), send("movePiece", {0, 0, false}), wait(1000)}));
    ASSERT_TRUE(t->getPieceAt(0));
    EXPECT_EQ(t->getPieceAt(0)->currentLabel(), "black_queen");
    auto ownPawn = t->getPieceAt(1);
    ASSERT_TRUE(ownPawn);
    ASSERT_TRUE(s.run({send("movePiece", {1, 36, false}), send("movePiece", {36, 43, true}), wait(1000)}));
    EXPECT_FALSE(t->getPieceAt(35));
    EXPECT_EQ(t->getPieceAt(43), ownPawn);
    EXPECT_EQ(t->deadPiecesBlack, 1u);
    // A live capture of a queen is drawn smaller.
    ASSERT_TRUE(s.run({send("movePiece", {43, 0, true}), wait(1000)}));
    EXPECT_NEAR(t->capturedPieces.back()->scaleX(), Geo::CAPTURED_PIECE_SCALE * 0.8, 1e-9);
}

TEST_F(ChessTableTest, ThePromotionChooserOpensPressableOnlyAfterItsFadeAndSendsTheChoice) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    ASSERT_TRUE(s.run(
        {send("setCurrentPlayer2", {"SOUTH", 600000.0}), send("piecePromotion", {"WHITE", 60}), wait(100)}));
    ASSERT_TRUE(t->promotionChooser);
    EXPECT_TRUE(t->showingPiecePromotion);
    pf::DisplayObjectPtr queen;
    std::function<void(const pf::DisplayObjectContainer&)> find = [&](const pf::DisplayObjectContainer& c) {
        for (const auto& child : c.children()) {
            if (child->name() == "knigthSelect") queen = child;
            if (auto cc = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(child)) find(*cc);
        }
    };
    find(*t->promotionChooser);
    ASSERT_TRUE(queen);
    host.tapObject(*queen);
    ASSERT_TRUE(s.run({wait(1000), expectNo("piecePromoved2")}));
    EXPECT_TRUE(t->showingPiecePromotion);
    // The choice is taken on the press, before the finger lifts.
    const pf::Point knight = pf::HeadlessHost::centerOf(*queen);
    ASSERT_TRUE(s.run({wait(800), act("press the knight", [&] { host.pointerDown(knight.x, knight.y); }),
                       expect("piecePromoved2", {"KNIGHT", 60})}));
    EXPECT_FALSE(t->showingPiecePromotion);
    EXPECT_FALSE(t->promotionChooser);
    host.pointerUp(knight.x, knight.y);
    // The server's exchange of the pawn, after the move's animation.
    ASSERT_TRUE(s.run({send("movePiece", {12, 60, true}), send("promovePiece", {60, "C"}), wait(1000)}));
    ASSERT_TRUE(t->getPieceAt(60));
    EXPECT_EQ(t->getPieceAt(60)->currentLabel(), "white_knight");
    EXPECT_TRUE(t->getPieceAt(60)->myPiece);
}

TEST_F(ChessTableTest, TheMoveListNumbersItsMovesAndCopiesThemWhole) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    ASSERT_TRUE(s.run({send("onMoveNotation", {"e4"}), send("onMoveNotation", {" e5 "}),
                       send("onMoveNotation", {"  Nf3"}), send("onMoveNotation", {"Nc6"}), wait(100)}));
    // The number goes before the move's text as it came; only the whole entry is trimmed.
    EXPECT_EQ(t->notation().text(), " 1.e4 e5 2.  Nf3 Nc6");
    EXPECT_FALSE(t->notation().scrolls());
    auto copy = t->getObj("chess_copy_btn");
    ASSERT_TRUE(copy);
    ASSERT_TRUE(host.tapObject(*copy));
    EXPECT_EQ(host.stage().clipboardText(), " 1.e4 e5 2.  Nf3 Nc6");
    for (int i = 0; i < 60; ++i) t->onMoveNotation("Qxh7");
    EXPECT_TRUE(t->notation().scrolls());
    t->resetBox();
    t->onMoveNotation("d4");
    EXPECT_EQ(t->notation().text(), " 1.d4");
}

TEST_F(ChessTableTest, TheClocksTickWholeSecondsAndTheUsersLastTickEndsHisTime) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    // Ten seconds each; the clocks start 5.5 s after their first turn, shown a second later.
    ASSERT_TRUE(s.run({send("setCurrentPlayer2", {"SOUTH", 10000.0}), wait(6499)}));
    EXPECT_EQ(text("time_south"), "");
    ASSERT_TRUE(s.run({wait(1)}));
    EXPECT_EQ(text("time_south"), "00:09");
    // Turns end half-way through a second, four times: each stop drops the half second run, and each
    // start begins a fresh full second.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(s.run({wait(1500), send("setCurrentPlayer2", {"NORTH", 10000.0}), wait(7000),
                           send("setCurrentPlayer2", {"SOUTH", 10000.0})}));
    }
    EXPECT_EQ(t->southTimer->ticks(), 5);
    ASSERT_TRUE(s.run({wait(4999), expectNo("onPlayerEndTime")}));
    EXPECT_EQ(text("time_south"), "00:01");
    // The last tick tells the server, and the clock keeps showing its last second.
    ASSERT_TRUE(s.run({wait(1), expect("onPlayerEndTime")}));
    EXPECT_EQ(text("time_south"), "00:01");
    ASSERT_TRUE(s.run({wait(5000), expectNo("onPlayerEndTime")}));
}

TEST_F(ChessTableTest, TheMatchTimeIsTheWholeTimeSinceTheMatchBegan) {
    auto t = open();
    EXPECT_EQ(t->getCurrentMatchTime(), 0);  // no match yet
    // A resumed match of 62 minutes counts 62 minutes, never the minutes past the hour.
    t->setMatchStartTime(static_cast<double>(ml.now()) - 62 * 60000.0);
    EXPECT_DOUBLE_EQ(t->getCurrentMatchTime(), 62 * 60000.0);
    ml.advance(1000);
    EXPECT_DOUBLE_EQ(t->getCurrentMatchTime(), 62 * 60000.0 + 1000);
}

TEST_F(ChessTableTest, DrawOffersAskOnTheUsersTurnOnlyAndMayComeTwice) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    ASSERT_TRUE(s.run({send("setCurrentPlayer2", {"NORTH", 600000.0}),
                       act("offer", [&] { t->onAskForDraw(); }), wait(100), expectNo("offerDraw")}));
    EXPECT_FALSE(t->votes().drawDialog);
    ASSERT_TRUE(s.run({send("setCurrentPlayer2", {"SOUTH", 600000.0})}));
    for (int i = 0; i < 2; ++i) {
        auto actions = t->getObjAs<pf::DisplayObjectContainer>("gameActions");
        t->onAskForDraw();
        ASSERT_TRUE(t->votes().drawDialog);
        ASSERT_TRUE(
            s.run({act("yes", [&] { host.tapObject(*t->votes().drawDialog->getChildByName("option1")); }),
                   expect("offerDraw")}));
        EXPECT_FALSE(t->votes().drawDialog);
    }
}

TEST_F(ChessTableTest, TheEndPanelShowsTheCauseAndClosesOnceAfterItsCountdown) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    ASSERT_TRUE(
        s.run({send("setCurrentPlayer2", {"SOUTH", 600000.0}), wait(8000),
               send("endMatch", {pf::Map::make({{"WINNER", "caio"}, {"END_TYPE", "MATE"}})}), wait(100)}));
    ASSERT_TRUE(t->endMatchMc);
    EXPECT_TRUE(t->endedMatch);
    auto cause = t->endMatchMc->getChild<pf::TextField>("cause");
    ASSERT_TRUE(cause);
    EXPECT_EQ(cause->text(), GameScreen::getString("mate", {"caio"}));
    EXPECT_EQ(t->endMatchMc->getChild<pf::TextField>("player1")->text(), "ana");
    EXPECT_EQ(t->endMatchMc->getChild<pf::TextField>("time1")->text(),
              "00:02");  // the seconds the user's clock ran
    EXPECT_EQ(text("time_south"), "");
    ASSERT_TRUE(s.run({wait(19800), expectNo("onNeedEndGame")}));
    ASSERT_TRUE(s.run({wait(200), expect("onNeedEndGame")}));
    EXPECT_FALSE(t->endMatchMc);
    ASSERT_TRUE(s.run({wait(5000), expectNo("onNeedEndGame")}));
}

}  // namespace

namespace {

// An end of the match that fails on its way (here in the framework's end, at the achievement notice it
// raises) still ends the match, and the server hears "onEndGame" once: 3 s later when no end screen
// can be made, or when the user leaves the end screen that was made all the same. The failure is logged
// with its stack.
TEST_F(ChessTableTest, AFailedEndOfTheMatchTellsTheServerOnce) {
    connect();
    for (const bool screenMade : {false, true}) {
        SCOPED_TRACE(screenMade ? "the end screen is made" : "no end screen can be made");
        ScreenHooks::reset();
        MatchEndSeams::install();
        auto hooks = ScreenHooks::hooks();
        auto failures = std::make_shared<int>(1);
        hooks.raiseAchievementDialog = [failures] {
            if ((*failures)-- > 0) throw std::runtime_error("the notice's art is missing");
        };
        auto made = std::make_shared<ScreenHooks::ScreenPtr>();
        hooks.newFinalScreen = [real = hooks.newFinalScreen, made, screenMade](
                                   Screen& table, const pf::MapPtr& info) -> ScreenHooks::ScreenPtr {
            if (!screenMade) return nullptr;
            *made = real(table, info);
            return *made;
        };
        ScreenHooks::set(hooks);
        auto t = open();
        auto s = session(*t);
        ASSERT_TRUE(s.run(start(true)));
        ASSERT_TRUE(s.run({send("setCurrentPlayer2", {"SOUTH", 600000.0}), wait(1000)}));
        ASSERT_TRUE(t->gameBegan);
        server.clearCalls();
        console.clear();
        captureConsole();
        const double played = Register::getInstance().getNumber("rating_playedGames", 0);
        ASSERT_TRUE(s.run({send("endGame", {pf::Map::make({{"WINNER", "caio"}, {"END_TYPE", "MATE"}})}),
                           wait(10000)}));
        ASSERT_EQ(bool(*made), screenMade);
        // The failure is logged at error level by the table's logger, with the error and the stack.
        const bool logged = std::any_of(console.begin(), console.end(), [](const std::string& line) {
            return line.find("[ERROR] ChessGameScreen") != std::string::npos &&
                   line.find("std::runtime_error: the notice's art is missing\n") != std::string::npos &&
                   line.find("\tat ") != std::string::npos;
        });
        EXPECT_TRUE(logged);
        expectTheEndReachesTheServerOnce(s, *made);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Register::getInstance().getNumber("rating_playedGames", 0), played + 1) << "counted once";
        EXPECT_FALSE(t->matchEnd().finalScreen);
        t->close(false);
        ml.advance(100);
    }
}

}  // namespace

namespace {

// The end screen of a chess match shows no score clip; the server's ranking lines reach it when they
// come before it is built, and are only kept when they come while it is up.
TEST_F(ChessTableTest, TheEndScreenHidesItsScoreAndTakesOnlyTheRankingThatCameBeforeIt) {
    connect();
    MatchEndSeams::install();
    for (const bool rankingFirst : {true, false}) {
        SCOPED_TRACE(rankingFirst ? "the ranking comes first" : "the ranking comes while the screen is up");
        auto t = open();
        auto s = session(*t);
        ASSERT_TRUE(s.run(start(true)));
        ASSERT_TRUE(s.run({send("setCurrentPlayer2", {"SOUTH", 600000.0}), wait(1000)}));
        auto ranking =
            pf::Map::make({{"ana", pf::Value("0/1/0/0/30/0")}, {"caio", pf::Value("0/2/0/0/-30/0")}});
        const auto rankingCall = send("setFinalScreenRankingData", {pf::Value(ranking), "0/30"});
        if (rankingFirst) {
            ASSERT_TRUE(s.run({rankingCall}));
        }
        ASSERT_TRUE(s.run({send("endGame", {pf::Map::make({{"WINNER", "ana"}, {"END_TYPE", "MATE"}})}),
                           wait(500)}));
        auto end = std::dynamic_pointer_cast<GameFinalScreen>(t->matchEnd().finalScreen);
        ASSERT_TRUE(end && end->stage());
        if (!rankingFirst) {
            ASSERT_TRUE(s.run({rankingCall, wait(500)}));
        }
        auto score = zt::test::findChild(*end, "score");
        ASSERT_TRUE(score);
        EXPECT_FALSE(score->visible());
        auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(zt::test::findChild(*end, "players"));
        ASSERT_TRUE(holder);
        auto row = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(holder->getChildByName("player_0"));
        ASSERT_TRUE(row);
        auto nick = row->getChild<pf::TextField>("nick");
        ASSERT_TRUE(nick);
        EXPECT_EQ(nick->text(), "ana");
        auto pos = row->getChild<pf::TextField>("player_pos");
        const bool shown = pos && pos->visible() && pos->text() == "+30 pts  (1\u00BA)";
        EXPECT_EQ(shown, rankingFirst);
        // Kept either way, for the table's next end screen.
        ASSERT_TRUE(t->mapData);
        EXPECT_EQ(t->mapData->get("ana").toText(), "0/1/0/0/30/0");
        EXPECT_EQ(t->myPointsData, "0/30");
        t->close(false);
        ml.advance(100);
    }
}

}  // namespace

namespace {

class ChessTrainingTableTest : public ChessTableTest {
  protected:
    ChessTrainingTableTest() {
        ResourceBundle::offlineGames = "chess";
        zt::test::signIn();
        zt::test::showTrainingSetup("chess");
        LobbySelection::selectedGameType = "chess";
    }
    ~ChessTrainingTableTest() override { LobbySelection::selectedGameType.reset(); }
    std::shared_ptr<ChessGameScreen> openTraining(bool load) {
        table = GameScreen::make<ChessGameScreen>("CHESS", "TREINO", "p1", pf::Value::null(), true, load);
        root->addScreen(table);
        return table;
    }
    /// The training set-up's level and play, by taps.
    void chooseLevel(const std::string& level) {
        advance(1500);
        auto dialog = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            table->guiLayer->getChildByName("BotDificultyDialog"));
        ASSERT_TRUE(dialog && dialog->visible());
        for (const std::string& button : {level, std::string("playButton")}) {
            ASSERT_TRUE(host.tapObject(*dialog->getChildByName(button))) << button;
            advance(100);
        }
    }
    void advance(int ms) {
        for (int t = 0; t < ms; t += 100) {
            ml.advance(100);
            ml.loop.pumpIo(0);
        }
    }
};

TEST_F(ChessTrainingTableTest, AResumedGameIsRebuiltFromItsSaveAsBlackWithCapturesAndItsMoves) {
    connect();  // the harder levels ask for the internet
    auto t = openTraining(false);
    ASSERT_TRUE(t->engine);
    // The level by the set-up's taps, then black chosen by the chooser's tap; the bot opens as white.
    ASSERT_NO_FATAL_FAILURE(chooseLevel("medium"));
    advance(700);
    ASSERT_TRUE(t->pieceColorSelect);
    ASSERT_TRUE(host.tapObject(*t->pieceColorSelect->getChildByName("option1")));
    advance(3000);
    EXPECT_FALSE(t->myColorIsWhite);
    EXPECT_EQ(t->getPieceAt(3)->currentLabel(), "black_king");  // the king on the user's fourth file
    // Moves by taps until a piece has been taken, the bot answering each.
    for (int move = 0; move < 12 && t->capturedPieces.empty(); ++move) {
        advance(7000);
        ASSERT_EQ(t->currentPlayerPosition, "SOUTH");
        bool moved = false;
        for (int s = 0; s < 64 && !moved; ++s) {
            auto p = t->getPieceAt(s);
            if (!p || !p->myPiece) continue;
            tapSquare(s);
            advance(100);
            for (const auto& m : t->squareBorders)
                if (m->currentLabel() == "blue2" || !moved) {
                    tapSquare(m->boardPos);
                    moved = true;
                    break;
                }
        }
        ASSERT_TRUE(moved);
    }
    advance(7000);
    const size_t moves = t->engine->notations.size();
    const std::string listed = t->notation().text();
    std::vector<std::string> labels;
    for (int s = 0; s < 64; ++s) labels.push_back(t->getPieceAt(s) ? t->getPieceAt(s)->currentLabel() : "");
    const size_t taken = t->capturedPieces.size();
    SaveGame::saveSystem(t->savableSystem(), "CHESS");
    t->close(false);

    auto restored = openTraining(true);
    ASSERT_TRUE(restored->engine);
    advance(3000);
    EXPECT_FALSE(restored->myColorIsWhite);
    EXPECT_EQ(BotDificultyDialog::currentDificulty(), 2);  // the recorded level, which the bot reads
    EXPECT_EQ(restored->engine->notations.size(), moves);
    EXPECT_EQ(restored->notation().text(), listed);  // the moves replayed into the list
    for (int s = 0; s < 64; ++s)
        EXPECT_EQ(restored->getPieceAt(s) ? restored->getPieceAt(s)->currentLabel() : "",
                  labels[static_cast<size_t>(s)])
            << s;
    // The missing pieces in their rows: as many as were taken.
    EXPECT_GE(restored->deadPiecesWhite + restored->deadPiecesBlack, taken);
    EXPECT_EQ(restored->currentPlayerPosition, "SOUTH");
}

}  // namespace

namespace {

TEST_F(ChessTableTest, TheMinimisedEndPanelKeepsItsTextsAndItsNextClosesIt) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    ASSERT_TRUE(s.run(
        {send("setCurrentPlayer2", {"SOUTH", 600000.0}),
         send("endMatch", {pf::Map::make({{"CAUSE", "abandon"}, {"LOOSER", "caio"}, {"WINNER", "ana"}})}),
         wait(3000)}));
    ASSERT_TRUE(t->endMatchMc);
    const std::string cause = t->endMatchMc->getChild<pf::TextField>("cause")->text();
    EXPECT_EQ(cause, GameScreen::getString("abandon", {"caio"}));
    ASSERT_TRUE(host.tapObject(*t->endMatchMc->getChildByName("minimize")));
    ASSERT_TRUE(s.run({wait(1000)}));
    ASSERT_TRUE(t->endMatchMc);
    EXPECT_EQ(t->endMatchMc->currentLabel(), "mini");
    EXPECT_EQ(t->endMatchMc->getChild<pf::TextField>("cause")->text(), cause);
    EXPECT_FALSE(t->getObj("gameActions")->visible());
    // The countdown goes on writing; Next closes the small panel as the full one.
    EXPECT_FALSE(t->endMatchMc->getChild<pf::TextField>("willClose")->text().empty());
    ASSERT_TRUE(s.run({act("Next", [&] { host.tapObject(*t->endMatchMc->getChildByName("nextBtn")); }),
                       expect("onNeedEndGame"), wait(20000), expectNo("onNeedEndGame")}));
    EXPECT_FALSE(t->endMatchMc);
}

}  // namespace

namespace {

TEST_F(ChessTableTest, TheColourButtonSwitchesEveryPieceToTheOtherSchemeAndKeepsTheChoice) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    ASSERT_TRUE(s.run({send("movePiece", {12, 51, true}), wait(2000)}));  // a captured piece too
    auto button = t->getObjAs<pf::MovieClip>("botao_cor");
    ASSERT_TRUE(button && button->visible());
    EXPECT_EQ(button->currentFrame(), 1);
    ASSERT_TRUE(host.tapObject(*button));
    EXPECT_EQ(t->pieceColors, 1);
    EXPECT_EQ(button->currentFrame(), 2);
    EXPECT_EQ(Register::getInstance().getNumber("chess_color", -1), 1);
    EXPECT_EQ(t->getPieceAt(4)->currentLabel(), "beige_king");
    EXPECT_EQ(t->getPieceAt(60)->currentLabel(), "brown_king");
    EXPECT_EQ(t->capturedPieces.at(0)->currentLabel(), "brown_pawn");
    // A table made later takes the stored scheme for its pieces.
    auto later = GameScreen::make<ChessGameScreen>("CHESS", "GALERA", "p1", pf::Value::null(), false);
    root->addScreen(later);
    EXPECT_EQ(later->pieceColors, 1);
    later->setColor(false);
    EXPECT_EQ(later->getPieceAt(3)->currentLabel(), "brown_king");
    later->close(false);
    ASSERT_TRUE(host.tapObject(*button));
    EXPECT_EQ(t->getPieceAt(4)->currentLabel(), "white_king");
    EXPECT_EQ(t->capturedPieces.at(0)->currentLabel(), "black_pawn");
}

TEST_F(ChessTrainingTableTest, TheColourChooserCountsDownAndGivesBlackWhenTheTimeRunsOut) {
    auto t = openTraining(false);
    ASSERT_NO_FATAL_FAILURE(chooseLevel("easy"));
    advance(1000);
    ASSERT_TRUE(t->pieceColorSelect);
    auto seconds = t->pieceColorSelect->getChild<pf::TextField>("secondsLeft");
    ASSERT_TRUE(seconds);
    for (int waited = 0; waited < 3000 && seconds->text().empty(); waited += 100) advance(100);
    EXPECT_EQ(seconds->text(), GameScreen::getString("youHaveToSelect", {"9"}));  // the first of ten seconds
    advance(8000);
    EXPECT_EQ(seconds->text(), GameScreen::getString("youHaveToSelect", {"1"}));
    ASSERT_TRUE(t->pieceColorSelect);
    advance(2000);
    EXPECT_FALSE(t->pieceColorSelect);
    EXPECT_FALSE(t->isWhiteChoosed);
    EXPECT_FALSE(t->myColorIsWhite);
    EXPECT_EQ(BotDificultyDialog::currentDificulty(), 1);
    EXPECT_EQ(t->getPieceAt(3)->currentLabel(), "black_king");
}

}  // namespace

namespace {

TEST_F(ChessTableTest, AWholeOnlineGameRunsFromTheSeatsToTheNextGamesWaiting) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    // The quickest mate: the user's two pawn moves by taps, the opponent's answers from the server.
    auto userMove = [&](int from, int to, const char* text) {
        return std::vector<zt::test::SessionStep>{
            send("setCurrentPlayer2", {"SOUTH", 600000.0}),
            expect("playerInitTime"),
            wait(1000),
            act("tap the piece", [&, from] { tapSquare(from); }),
            act("tap its square", [&, to] { tapSquare(to); }),
            expect("makePlay", play(std::to_string(to), std::to_string(from), false)),
            send("movePiece", {from, to, false}),
            send("selectPiece", {to, false}),
            send("onMoveNotation", {text}),
            send("setCurrentPlayer2", {"NORTH", 600000.0}),
            expect("playerInitTime")};
    };
    auto opponentMove = [&](int from, int to, const char* text) {
        return std::vector<zt::test::SessionStep>{send("selectPiece", {from, true}),
                                                  send("movePiece", {from, to, false}),
                                                  send("onMoveNotation", {text}), wait(1000)};
    };
    for (const auto& part : {userMove(13, 21, "f3"), opponentMove(52, 36, "e5"), userMove(14, 30, "g4"),
                             opponentMove(59, 31, "Qh4")})
        ASSERT_TRUE(s.run(part));
    EXPECT_EQ(t->notation().text(), " 1.f3 e5 2.g4 Qh4");
    ASSERT_TRUE(
        s.run({send("check", {true}), wait(500),
               check("the mate told", [&] { return stripShows(GameScreen::getString("checkMate")); }),
               send("endMatch", {pf::Map::make({{"WINNER", "caio"}, {"END_TYPE", "MATE"}})}), wait(3000)}));
    ASSERT_TRUE(t->endMatchMc);
    ASSERT_TRUE(
        s.run({act("Next", [&] { host.tapObject(*t->endMatchMc->getChildByName("nextBtn")); }),
               expect("onNeedEndGame"),
               send("endGame", {pf::Map::make({{"WINNER", "caio"}, {"END_TYPE", "MATE"}})}), wait(500)}));
    // The board is cleared for the next game and the list emptied.
    for (int sq = 0; sq < 64; ++sq) EXPECT_FALSE(t->getPieceAt(sq)) << sq;
    EXPECT_EQ(t->notation().text(), "");
    EXPECT_FALSE(t->gameBegan);
    ASSERT_TRUE(s.run({wait(15000), expect("onEndGame")}));
    EXPECT_FALSE(t->southTimer);
    EXPECT_FALSE(t->northTimer);
    // The next match at the same table: the board that takes the presses is back under its picture.
    ASSERT_TRUE(s.run(start(true)));
    ASSERT_TRUE(s.run(userMove(12, 28, "e4")));
}

}  // namespace

namespace {

TEST_F(ChessTableTest, AConfirmedResignationLeavesTheActionsInertAndTheKingToppled) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    auto actions = t->getObjAs<pf::DisplayObjectContainer>("gameActions");
    auto pieces = t->getObjAs<pf::DisplayObjectContainer>("boardPieces");
    ASSERT_TRUE(actions && pieces);
    // The panel slid closed at the start; its tab opens it.
    EXPECT_FALSE(t->gameActionsOpen);
    ASSERT_TRUE(host.tapObject(*actions->getChildByName("close")));
    ASSERT_TRUE(s.run({wait(1000)}));
    EXPECT_TRUE(t->gameActionsOpen);
    // Out of turn the resignation is refused with its message, nothing asked.
    ASSERT_TRUE(
        s.run({send("setCurrentPlayer2", {"NORTH", 600000.0}), wait(500),
               act("abandon", [&] { host.tapObject(*actions->getChildByName("abandon")); }), wait(200)}));
    EXPECT_FALSE(t->votes().drawDialog);
    EXPECT_TRUE(stripShows(GameScreen::getString("notyourturn")));
    ASSERT_TRUE(s.run({send("setCurrentPlayer2", {"SOUTH", 600000.0}), wait(500),
                       act("abandon", [&] { host.tapObject(*actions->getChildByName("abandon")); }),
                       act("yes", [&] { host.tapObject(*t->votes().drawDialog->getChildByName("option1")); }),
                       expect("fallenKing")}));
    // Both buttons do nothing now.
    host.tapObject(*actions->getChildByName("abandon"));
    host.tapObject(*actions->getChildByName("draw"));
    EXPECT_FALSE(t->votes().drawDialog);
    ASSERT_TRUE(s.run({expectNo("offerDraw"), send("fallTheKing", {4}), wait(1500)}));
    EXPECT_DOUBLE_EQ(t->getPieceAt(4)->rotation(), 90);
    EXPECT_NEAR(t->getPieceAt(4)->x(), zt::ChessBoardGeometry::piecePoint(4).x - 20, 1e-6);
}

}  // namespace

namespace {

// With portrait play switched off for the games, the table lays itself out in landscape even on a
// phone held upright; with portrait play chosen it follows the app.
// Upright, the foot of the table holds the actions panel's tab, the user with name and clock, the
// captured pieces, the colour button and the moves, each clear of the others, above the advert strip.
TEST_F(ChessTableTest, UprightTheFootOfTheTableKeepsItsPartsApartAndAboveTheAdvert) {
    useSize(640, 1137, false);
    const std::string games = ResourceBundle::portraitGames;
    ResourceBundle::portraitGames = "chess";
    auto& store = Register::getInstance();
    store.setValue("enablePortraitGame", true);
    store.setValue("preferredOrientationInGame", "portrait");
    connect();
    auto t = open();
    ASSERT_FALSE(t->isLandscape());
    auto s = session(*t);
    // A capture fills the user's row of captured pieces.
    auto script = start(true);
    script.push_back(send("movePiece", {12, 28, false}));
    script.push_back(send("movePiece", {51, 35, false}));
    script.push_back(send("movePiece", {28, 35, true}));
    script.push_back(wait(3000));
    ASSERT_TRUE(s.run(script));
    auto box = [&](const std::string& name, pf::DisplayObjectContainer* in = nullptr) {
        auto o = in ? in->getChildByName(name) : t->getObj(name);
        EXPECT_TRUE(o && o->visible() && o->stage()) << name;
        return o ? zt::test::shownBounds(*o) : pf::Rectangle{};
    };
    auto actions = t->getObjAs<pf::DisplayObjectContainer>("gameActions");
    auto pieces = t->getObjAs<pf::DisplayObjectContainer>("boardPieces");
    ASSERT_TRUE(actions && pieces);
    const std::vector<std::pair<std::string, pf::Rectangle>> parts = {
        {"the actions tab", box("close", actions.get())},
        {"the user", box("avatar_hide_south")},
        {"the captured pieces", box("captureAreaSouth", pieces.get())},
        {"the colour button", box("botao_cor")},
        {"the moves", box("moves_box")}};
    // The advert at the foot: the small banner's height of the stage.
    const double advert = 1137 - pf::AdsKit::Options{}.bannerHeight;
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_LE(parts[i].second.y + parts[i].second.height, advert + 0.5) << parts[i].first;
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(parts[i].second.intersects(parts[j].second))
                << parts[i].first << " / " << parts[j].first;
    }
    for (const char* text : {"south_name", "time_south"})
        EXPECT_LE(box(text).y + box(text).height, advert + 0.5) << text;
    ResourceBundle::portraitGames = games;
}

TEST_F(ChessTableTest, WithPortraitPlayOffTheTableKeepsToLandscape) {
    useSize(640, 1137, false);
    const std::string games = ResourceBundle::portraitGames;
    ResourceBundle::portraitGames = "chess";
    auto& store = Register::getInstance();
    store.setValue("enablePortraitGame", false);
    store.setValue("preferredOrientationInGame", "landscape");
    auto t = open();
    EXPECT_TRUE(t->isLandscape());
    const auto landscapeBoard = t->getObj("board")->getBounds(&host.stage());
    t->close(false);
    table.reset();

    store.setValue("enablePortraitGame", true);
    store.setValue("preferredOrientationInGame", "portrait");
    t = open();
    EXPECT_FALSE(t->isLandscape());
    const auto portraitBoard = t->getObj("board")->getBounds(&host.stage());
    EXPECT_NE(landscapeBoard.x, portraitBoard.x) << "each orientation has its own board place";
    ResourceBundle::portraitGames = games;
}

}  // namespace

namespace {

// Back at a game under way after a drop, a new table gets the seats and the colour, then the server
// replays the moves so far with its usual move calls; the board, the captures and the move list are
// where they were, and the user plays on by taps.
TEST_F(ChessTableTest, AGameUnderWayIsReplayedOnTheNewTableAndTheUserPlaysOn) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    // 1.e4 d5 2.exd5 Qxd5, in the user's squares (a1 = 0).
    ASSERT_TRUE(
        s.run({send("movePiece", {12, 28, false}), send("onMoveNotation", {"e4"}),
               send("movePiece", {51, 35, false}), send("onMoveNotation", {"d5"}),
               send("movePiece", {28, 35, true}), send("onMoveNotation", {"exd5"}),
               send("movePiece", {59, 35, true}), send("onMoveNotation", {"Qxd5"}),
               send("setCurrentPlayer2", {"SOUTH", 540000.0}), expect("playerInitTime"), wait(2000)}));
    int onBoard = 0;
    for (int sq = 0; sq < 64; ++sq) onBoard += t->getPieceAt(sq) ? 1 : 0;
    EXPECT_EQ(onBoard, 30);
    ASSERT_TRUE(t->getPieceAt(35));
    EXPECT_EQ(t->getPieceAt(35)->currentLabel(), "black_queen");
    EXPECT_FALSE(t->getPieceAt(12));
    EXPECT_EQ(t->deadPiecesWhite + t->deadPiecesBlack, 2u);
    EXPECT_EQ(t->notation().text(), " 1.e4 d5 2.exd5 Qxd5");
    ASSERT_TRUE(s.run({act("tap the knight", [&] { tapSquare(1); }), act("tap c3", [&] { tapSquare(18); }),
                       expect("makePlay", play("18", "1", false))}));
}

}  // namespace

namespace {

// A message is measured in characters as the runtime counts them: 59 accented letters (more than 60
// bytes) still make the short message; 60 characters go to the one-button overlay.
TEST_F(ChessTableTest, AMessageIsMeasuredInCharactersNotBytes) {
    auto t = open();
    std::string text;
    for (int i = 0; i < 59; ++i) text += "\u00e9";
    t->errorMessage(text);
    advance(300);
    ASSERT_TRUE(t->errorMsg);
    EXPECT_TRUE(t->errorMsg->visible());
    t->errorMessage(text + "a");
    advance(300);
    EXPECT_FALSE(t->errorMsg->visible());
}

}  // namespace

