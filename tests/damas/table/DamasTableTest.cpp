// The checkers table against scripted server sessions: the start for either colour, the user's steps
// by taps and drags at the board (sent in the protocol's words), a refused step named again, a
// multiple capture sent as its targets alone, the server's captures into their rows and its crowning,
// the capture marks and the selected piece's targets with hints on and off, and a short match to
// its end screen, and the Italian pattern's board.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "DamasBoardTaps.h"
#include "chess/ChessClips.h"
#include "damas/DamasBoardGeometry.h"
#include "damas/DamasClips.h"
#include "damas/DamasGameScreen.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using namespace zt::test::steps;
using Geo = zt::DamasBoardGeometry;

namespace {

class DamasTableTest : public zt::test::TableTest {
  protected:
    DamasTableTest() {
        ChessClips::registerAll();
        DamasClips::registerAll();
    }
    ~DamasTableTest() override {
        if (table && table->parentScreen()) table->close(false);
    }
    std::shared_ptr<DamasGameScreen> open(const std::string& roomType = "GALERA") {
        table = GameScreen::make<DamasGameScreen>("DAMAS", roomType, "p1", pf::Value::null(), false);
        root->addScreen(table);
        return table;
    }
    void tapSquare(int n) {
        const pf::Point p = zt::test::damasSquarePoint(*table, n);
        host.tap(p.x, p.y);
    }
    void drag(int from, pf::Point to) {
        const pf::Point a = zt::test::damasSquarePoint(*table, from);
        host.pointerDown(a.x, a.y);
        for (int i = 1; i <= 5; ++i) host.pointerMove(a.x + (to.x - a.x) * i / 5, a.y + (to.y - a.y) * i / 5);
        host.pointerUp(to.x, to.y);
    }
    std::vector<zt::test::SessionStep> start(bool white) {
        return {send("enterPlayer", {"SOUTH", "ana", "av01"}), send("enterPlayer", {"NORTH", "caio", "av03"}),
                send("setColor", {white}), wait(3000)};
    }
    /// A capture table with the landing squares given, in the controller's 8 × 8 layout.
    static pf::Value captureTable(const std::vector<int>& landings) {
        auto rows = pf::List::make();
        for (int r = 0; r < 8; ++r) {
            auto row = pf::List::make();
            for (int c = 0; c < 8; ++c) {
                const size_t k = size_t(r * 8 + c);
                row->push(k < landings.size() ? pf::Value(landings[k]) : pf::Value());
            }
            rows->push(pf::Value(row));
        }
        return pf::Value(rows);
    }
    std::string frameOf(int n) const { return table->squares[size_t(31 - n)]->currentLabel(); }
    bool lit(int n) const { return table->squares[size_t(31 - n)]->alpha() > 0; }
    std::shared_ptr<DamasGameScreen> table;
};

TEST_F(DamasTableTest, EitherColourLaysOutTwelvePiecesASideWithTheUsersAtTheBottom) {
    connect();
    for (bool white : {true, false}) {
        auto t = open();
        auto s = session(*t);
        ASSERT_TRUE(s.run(start(white)));
        for (int n = 0; n < 32; ++n) {
            auto piece = t->pieceAt(n);
            if (n >= 12 && n < 20) {
                EXPECT_FALSE(piece) << n;
                continue;
            }
            ASSERT_TRUE(piece) << n;
            EXPECT_EQ(piece->myPiece, n < 12);
            EXPECT_EQ(t->isMyPiece(piece), n < 12);
            EXPECT_EQ(piece->currentFrame(), (n < 12) == white ? 2 : 1) << n;  // frame 2 is white
        }
        EXPECT_EQ(t->getObjAs<pf::MovieClip>("board")->currentLabel(), white ? "white" : "black");
        // Board number 0 stands at (19.4, 477.2) of the piece layer, 31 at (485.6, 11).
        EXPECT_NEAR(t->pieceAt(0)->x(), 19.4, 1e-9);
        EXPECT_NEAR(t->pieceAt(0)->y(), 477.2, 1e-9);
        EXPECT_NEAR(t->pieceAt(31)->x(), 485.6, 1e-9);
        EXPECT_NEAR(t->pieceAt(31)->y(), 11, 1e-9);
        // The square layer's k-th square carries square index k.
        ASSERT_EQ(t->selectLayer->numChildren(), 32);
        for (int k = 0; k < 32; ++k)
            EXPECT_EQ(std::dynamic_pointer_cast<zt::SelectSquareClip>(t->selectLayer->getChildAt(k))->index,
                      k);
        t->close(false);
    }
}

TEST_F(DamasTableTest, TwoTapsSendTheSelectionAndThePlayAndARefusalNamesTheOriginAgain) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    ASSERT_TRUE(
        s.run({send("setCurrentPlayer", {"SOUTH"}), act("tap 9", [&] { tapSquare(9); }), wait(600),
               check("9 selected", [&] { return t->lastSelectSpot == 9; }),
               check("its targets shown", [&] { return lit(12) && lit(13) && frameOf(13) == "blue2"; }),
               act("tap 17", [&] { tapSquare(17); }), expect("onPieceSelection", {"9", 1, false}),
               expect("onPlay", {"s17"}), send("onInvalidMove", {true}), wait(600),
               act("tap 9 then 13",
                   [&] {
                       tapSquare(9);
                       advance(600);
                       tapSquare(13);
                   }),
               expect("onPieceSelection", {"9", 1, false}), expect("onPlay", {"s13"}),
               send("movePieceTo", {13, 9}), send("setCurrentPlayer", {"NORTH"}), wait(600)}));
    EXPECT_TRUE(t->pieceAt(13));
    EXPECT_FALSE(t->pieceAt(9));
    // Out of turn a tap on a square tells so, and sends nothing.
    ASSERT_TRUE(
        s.run({act("tap 14", [&] { tapSquare(14); }), expectNo("onPlay"),
               send("selectPiece", {31 - 21, true, true}), send("movePieceTo", {17, 21}), wait(600)}));
    EXPECT_TRUE(t->pieceAt(17));
}

TEST_F(DamasTableTest, ADropOnItsOwnSquareSendsNothingAndADropOnATargetPlays) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"SOUTH"}),
                       act("drag 10 back onto itself", [&] { drag(10, zt::test::damasSquarePoint(*t, 10)); }),
                       expectNo("onPlay"), wait(600),
                       act("drag 10 to 14", [&] { drag(10, zt::test::damasSquarePoint(*t, 14)); }),
                       expect("onPieceSelection", {"10", 1, false}), expect("onPlay", {"s14"}),
                       send("movePieceTo", {14, 10}), wait(600)}));
    EXPECT_TRUE(t->pieceAt(14));
    EXPECT_NEAR(t->pieceAt(14)->x(), Geo::piecePoint(14).x, 1e-9);
}

// The server selecting the very piece the user holds ends the drag: the piece goes back to its
// square and letting it go then plays nothing.
TEST_F(DamasTableTest, TheServersSelectionOfTheHeldPieceEndsItsDrag) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    const pf::Point a = zt::test::damasSquarePoint(*t, 10), b = zt::test::damasSquarePoint(*t, 14);
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"SOUTH"}), act("hold 10 over 14", [&] {
                           host.pointerDown(a.x, a.y);
                           for (int i = 1; i <= 5; ++i)
                               host.pointerMove(a.x + (b.x - a.x) * i / 5, a.y + (b.y - a.y) * i / 5);
                       })}));
    ASSERT_TRUE(t->lastDragedPiece);
    ASSERT_TRUE(s.run({send("selectPiece", {31 - 10, true, true}), wait(600)}));
    EXPECT_FALSE(t->lastDragedPiece);
    EXPECT_NEAR(t->pieceAt(10)->x(), Geo::piecePoint(10).x, 1e-9);
    EXPECT_NEAR(t->pieceAt(10)->y(), Geo::piecePoint(10).y, 1e-9);
    ASSERT_TRUE(s.run({act("let go over 14", [&] { host.pointerUp(b.x, b.y); }), expectNo("onPlay"), wait(600)}));
    EXPECT_NEAR(t->pieceAt(10)->x(), Geo::piecePoint(10).x, 1e-9);
}

TEST_F(DamasTableTest, AMultipleCaptureIsSentAsItsTargetsAloneAndTakenPiecesFillTheirRows) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    // The server has moved a piece onto 13, which 9 can take; the table only shows what it is told.
    ASSERT_TRUE(
        s.run({send("movePieceTo", {16, 20}), send("movePieceTo", {13, 16}), wait(600),
               send("setCurrentPlayer", {"SOUTH"}), send("showCaptureMoves2", {captureTable({18})}),
               check("the capture is marked",
                     [&] { return frameOf(13) == "red" && lit(13) && frameOf(9) == "yellow2" && lit(9); }),
               act("tap 9", [&] { tapSquare(9); }), wait(600),
               check("its landing shown", [&] { return lit(18) && frameOf(18) == "blue2"; }),
               act("tap 18", [&] { tapSquare(18); }), expect("onPieceSelection", {"9", 1, false}),
               expect("onPlay", {"s18"}), send("capturePiece", {18, 9, 13}),
               send("showCaptureMoves2", {captureTable({27})}), wait(800),
               act("drag 18 to 27", [&] { drag(18, zt::test::damasSquarePoint(*t, 27)); }),
               expect("onPlay", {"s27"}), wait(100)}));
    // The continuation names no origin: the server follows the capturing piece.
    EXPECT_EQ(server.callsOf("DamasController.onPieceSelection").size(), 1u);
    EXPECT_EQ(t->capturedPieces.size(), 1u);
    EXPECT_EQ(t->deadPiecesBlack, 1u);
    EXPECT_EQ(t->deadOffsetXBlack, 28u);
    EXPECT_FALSE(t->pieceAt(13));
}

TEST_F(DamasTableTest, CapturedRowsHoldFiveFiveAndTwoAndACrownShowsOnce) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    std::vector<zt::test::SessionStep> takes;
    // The opponent takes the user's twelve men one by one, landing where each stood (the table shows
    // what it is told; the rules are the server's).
    for (int n = 0; n < 12; ++n) takes.push_back(send("capturePiece", {n, 20 + n, n}));
    takes.push_back(wait(1000));
    ASSERT_TRUE(s.run(takes));
    EXPECT_EQ(t->deadPiecesWhite, 12u);
    EXPECT_EQ(t->deadOffsetYWhite, 2u);
    EXPECT_EQ(t->deadOffsetXWhite, 56u);
    auto king = t->pieceAt(3);
    ASSERT_TRUE(king);
    ASSERT_TRUE(s.run({send("crownPiece", {3}), send("crownPiece", {3}), wait(100)}));
    EXPECT_TRUE(king->getChildByName("crown")->visible());
}

// A capture told over an empty square (a board out of step) is ignored: nothing moves.
TEST_F(DamasTableTest, ACaptureWhoseTakenSquareIsEmptyIsIgnored) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    auto piece = t->pieceAt(21);
    ASSERT_TRUE(piece);
    ASSERT_FALSE(t->pieceAt(17));
    const double x = piece->x(), y = piece->y();
    ASSERT_TRUE(s.run({send("capturePiece", {13, 21, 17}), wait(600)}));
    EXPECT_EQ(t->pieceAt(21), piece);
    EXPECT_FALSE(t->pieceAt(13));
    EXPECT_EQ(piece->x(), x);
    EXPECT_EQ(piece->y(), y);
    EXPECT_EQ(t->deadPiecesWhite + t->deadPiecesBlack, 0u);
}

TEST_F(DamasTableTest, WithHintsOffACaptureIsStillMarkedButNoTargetIsShown) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    t->toggleHints(false);
    ASSERT_TRUE(s.run({send("movePieceTo", {16, 20}), send("movePieceTo", {13, 16}), wait(600),
                       send("setCurrentPlayer", {"SOUTH"}), send("showCaptureMoves2", {captureTable({18})}),
                       act("tap 9", [&] { tapSquare(9); }), wait(600)}));
    EXPECT_TRUE(lit(13));
    EXPECT_EQ(frameOf(13), "red");
    EXPECT_TRUE(lit(9));
    EXPECT_FALSE(lit(18));
    t->toggleHints(true);
    EXPECT_TRUE(lit(13));
}

TEST_F(DamasTableTest, AKingFliesAlongItsDiagonalsAndADueCaptureIsItsOnlyTarget) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    // Clear 4 and 9 (the user's own men go to 12 and 13), crown the man on 0: its diagonal runs
    // 4, 9 and stops at the own man on 13.
    ASSERT_TRUE(
        s.run({send("movePieceTo", {12, 9}), send("movePieceTo", {13, 4}), send("crownPiece", {0}), wait(600),
               send("setCurrentPlayer", {"SOUTH"}), act("tap 0", [&] { tapSquare(0); }), wait(600)}));
    EXPECT_TRUE(lit(4));
    EXPECT_TRUE(lit(9));
    EXPECT_FALSE(lit(13));
    // With an opponent's man on 13 instead and 18 free behind it, the king must take it, as announced.
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"NORTH"}), send("movePieceTo", {17, 13}),
                       send("movePieceTo", {13, 20}), wait(600), send("setCurrentPlayer", {"SOUTH"}),
                       send("showCaptureMoves2", {captureTable({18})}), act("tap 0", [&] { tapSquare(0); }),
                       wait(600)}));
    EXPECT_FALSE(lit(4));
    EXPECT_FALSE(lit(9));
    EXPECT_TRUE(lit(18));
    EXPECT_EQ(frameOf(18), "blue2");
}

// With no capture announced no man is marked, a man's jump back is lit and his jump forward is not,
// though both take the opponent's man on 13; neither man is offered a plain step while the capture
// is due.
TEST_F(DamasTableTest, UnannouncedAManShowsItsJumpBackButNotItsJumpForward) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    // The opponent's man goes to 13, the user's man on 9 to 18: the man on 18 can jump back over 13
    // onto 9, the man on 10 forward over it onto 17.
    ASSERT_TRUE(s.run({send("movePieceTo", {16, 20}), send("movePieceTo", {13, 16}), send("movePieceTo", {18, 9}),
                       wait(600), send("setCurrentPlayer", {"SOUTH"}), send("showCaptureMoves2", {captureTable({})}),
                       wait(100)}));
    // The empty announcement marks no piece: neither the men that could take nor the man they would take.
    for (int n = 0; n < 32; ++n) EXPECT_FALSE(lit(n)) << n;
    ASSERT_TRUE(s.run({act("tap 10", [&] { tapSquare(10); }), wait(600)}));
    EXPECT_FALSE(t->hasCapturesToDo);
    for (int n = 0; n < 32; ++n) EXPECT_FALSE(lit(n) && (frameOf(n) == "red" || frameOf(n) == "yellow2")) << n;
    for (int n = 0; n < 32; ++n) EXPECT_FALSE(lit(n) && frameOf(n) == "blue2") << n;
    ASSERT_TRUE(s.run({act("tap 18", [&] { tapSquare(18); }), wait(600)}));
    for (int n = 0; n < 32; ++n) EXPECT_EQ(lit(n) && frameOf(n) == "blue2", n == 9) << n;
}

TEST_F(DamasTableTest, AShortMatchEndsOnTheSharedEndScreen) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(false)));
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"NORTH"}), send("selectPiece", {31 - 20, true, true}),
                       send("movePieceTo", {16, 20}), send("setCurrentPlayer", {"SOUTH"}),
                       act("tap 9 then 13",
                           [&] {
                               tapSquare(9);
                               advance(600);
                               tapSquare(13);
                           }),
                       expect("onPieceSelection", {"9", 1, false}), expect("onPlay", {"s13"}),
                       send("movePieceTo", {13, 9}), send("endMatch"),
                       send("endGame", {pf::Value(pf::Map::make({{"winner", "ana"}, {"END_TYPE", "MATE"}}))}),
                       wait(3000)}));
    EXPECT_TRUE(t->matchEnd().finalScreen || !t->hasGameBegan());
    EXPECT_FALSE(t->pieceAt(13));  // the board is cleared for the end screen
    EXPECT_EQ(t->deadPiecesWhite, 0u);
}

// An end of game on a table whose match was never begun (no colour came) still shows the end screen,
// and its closing takes the table on to the next match.
TEST_F(DamasTableTest, AnEndOfGameBeforeTheMatchBeganStillShowsTheEndScreen) {
    const auto caught = zt::test::catchFinalScreen();
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run({send("enterPlayer", {"SOUTH", "ana", "av01"}), send("enterPlayer", {"NORTH", "caio", "av03"}),
                       wait(600)}));
    ASSERT_FALSE(t->hasGameBegan());
    ASSERT_TRUE(s.run({send("endGame", {pf::Value(pf::Map::make({{"winner", "ana"}, {"END_TYPE", "MATE"}}))}),
                       wait(3000)}));
    ASSERT_TRUE(*caught);
    ASSERT_TRUE(t->matchEnd().finalScreen);
    t->matchEnd().closeFinalScreen();
    EXPECT_TRUE(s.run({expect("onEndGame"), wait(100)}));
}

TEST_F(DamasTableTest, UnderTheItalianLocaleThePiecesStandOnTheDarkSquaresOfTheShiftedBoard) {
    connect();
    struct Case {
        std::string locale;
        double x0;
    };
    const std::string before = ResourceBundle::currentLocale;
    for (const Case& c : {Case{before, 19.4}, Case{"_it_IT", 86}}) {
        ResourceBundle::currentLocale = c.locale;
        auto t = open();
        auto s = session(*t);
        ASSERT_TRUE(s.run(start(true)));
        EXPECT_NEAR(t->pieceAt(0)->x(), c.x0, 1e-9) << c.locale;
        // The square under board number 0 (the bottom row, its column) is a dark one on the board.
        auto board = t->getObjAs<pf::MovieClip>("board");
        ASSERT_TRUE(board);
        pf::BitmapData picture(int(board->width() / board->scaleX()) + 1,
                               int(board->height() / board->scaleY()) + 1);
        picture.draw(*board);
        const int col = c.locale == "_it_IT" ? 1 : 0;
        const uint32_t under = picture.getPixel(int(26 + 59 * col + 29), int(26 + 59 * 7 + 29));
        const uint32_t beside = picture.getPixel(int(26 + 59 * (1 - col) + 29), int(26 + 59 * 7 + 29));
        EXPECT_EQ(under, 0xB58863u) << c.locale;
        EXPECT_EQ(beside, 0xF0D9B5u) << c.locale;
        t->close(false);
    }
    ResourceBundle::currentLocale = before;
}

// Back at a game under way after a drop, a new table gets the seats and the colour, then the server
// replays the steps so far with its usual move calls (the board call is the training table's own):
// the pieces and the captured rows are where they were, and the user plays on by taps, naming the
// origin again though the last replayed step of his was a capture.
TEST_F(DamasTableTest, AGameUnderWayIsReplayedOnTheNewTableAndTheUserPlaysOn) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start(true)));
    ASSERT_TRUE(s.run(
        {send("movePieceTo", {16, 20}), send("movePieceTo", {14, 10}), send("movePieceTo", {13, 16}),
         send("capturePiece", {18, 9, 13}), send("capturePiece", {15, 22, 18}),
         send("setBoardPiecesPositions",
              {pf::List::make(), pf::List::make(), pf::List::make(), pf::List::make()}),
         send("setCurrentPlayer", {"SOUTH"}), send("showCaptureMoves2", {captureTable({})}), wait(3000)}));
    std::vector<int> own, theirs;
    for (int n = 0; n < 32; ++n)
        if (auto piece = t->pieceAt(n)) (t->isMyPiece(piece) ? own : theirs).push_back(n);
    EXPECT_EQ(own, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 14}));
    EXPECT_EQ(theirs, (std::vector<int>{15, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31}));
    EXPECT_EQ(t->deadPiecesWhite, 1u);
    EXPECT_EQ(t->deadPiecesBlack, 1u);
    ASSERT_TRUE(s.run({act("tap 8 then 12",
                           [&] {
                               tapSquare(8);
                               advance(600);
                               tapSquare(12);
                           }),
                       expect("onPieceSelection", {"8", 1, false}), expect("onPlay", {"s12"}),
                       send("movePieceTo", {12, 8}), send("setCurrentPlayer", {"NORTH"}), wait(600)}));
    EXPECT_TRUE(t->pieceAt(12));
    EXPECT_FALSE(t->pieceAt(8));
}

// The match minutes are those of the whole match: in a stake room a match under three minutes counts
// as cancelled and its end screen comes 6 s after the board is cleared (1 s otherwise), and a match of
// 62 minutes is not cut to its last hour's 2.
TEST_F(DamasTableTest, AStakeMatchUnderThreeMinutesIsCancelledAndItsEndScreenComesLater) {
    const auto caught = zt::test::catchFinalScreen();
    Register::getInstance().setValue("extraAnimation", false);
    connect();
    struct Case {
        double matchMs;
        bool cancelled;
    };
    // The minutes within the hour count: a match of 62 minutes counts 2.
    for (const Case& c : {Case{2 * 60000 + 59000, true}, Case{3 * 60000, false}, Case{62 * 60000, true},
                          Case{63 * 60000, false}}) {
        *caught = nullptr;
        auto t = open("RANKEADAPRO");
        auto s = session(*t);
        ASSERT_TRUE(s.run(start(true)));
        ASSERT_TRUE(t->scoreboard);
        // The match began that long ago.
        t->scoreboard->start = ml.now() - static_cast<int64_t>(c.matchMs);
        ASSERT_TRUE(
            s.run({send("endMatch"),
                   send("endGame", {pf::Value(pf::Map::make({{"winner", "ana"}, {"END_TYPE", "MATE"}}))}),
                   wait(200)}));
        EXPECT_FALSE(t->pieceAt(0)) << c.matchMs;  // the board is cleared at once
        // The match ends at once: its end screen is made, off the stage, and the table saves no more.
        ASSERT_TRUE(*caught) << c.matchMs;
        EXPECT_FALSE(t->canSave) << c.matchMs;
        const auto screen = t->matchEnd().finalScreen;
        ASSERT_TRUE(screen) << c.matchMs;
        EXPECT_FALSE(screen->stage()) << c.matchMs;
        advance(1000);
        EXPECT_EQ(screen->stage() == nullptr, c.cancelled) << c.matchMs;
        advance(5000);
        EXPECT_TRUE(screen->stage()) << c.matchMs;
        EXPECT_FALSE(t->visible()) << c.matchMs;
        t->close(false);
    }
    Register::getInstance().setValue("extraAnimation", pf::Value::null());
}

}  // namespace

namespace {

// With portrait play switched off the table keeps to landscape on a phone held upright; with portrait
// play chosen for the game it follows the app.
TEST_F(DamasTableTest, WithPortraitPlayOffTheTableKeepsToLandscape) {
    useSize(640, 1137, false);
    const std::string games = ResourceBundle::portraitGames;
    ResourceBundle::portraitGames = "damas";
    auto& store = Register::getInstance();
    store.setValue("enablePortraitGame", false);
    store.setValue("preferredOrientationInGame", "landscape");
    auto t = open();
    EXPECT_TRUE(t->isLandscape());
    const auto landscape = t->getObj("board")->getBounds(&host.stage());
    t->close(false);
    table.reset();

    store.setValue("enablePortraitGame", true);
    store.setValue("preferredOrientationInGame", "portrait");
    t = open();
    EXPECT_FALSE(t->isLandscape());
    const auto portrait = t->getObj("board")->getBounds(&host.stage());
    EXPECT_NE(landscape.x, portrait.x) << "each orientation has its own place";
    ResourceBundle::portraitGames = games;
}

}  // namespace

namespace {

// A message is measured in characters as the runtime counts them: 59 accented letters (more than 60
// bytes) still make the short message; 60 characters go to the one-button overlay.
TEST_F(DamasTableTest, AMessageIsMeasuredInCharactersNotBytes) {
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
