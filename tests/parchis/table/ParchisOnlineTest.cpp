// The board table against a scripted server that seats the user as player P3 (green): the calls
// in both directions in the server's numbering while the screen shows the user's colour at the
// bottom as player 1; a throw and the suggested exit sent by taps on the go button, the tile
// updates drawn on the screen's tile map; an error that gives the controls back; and a game rebuilt
// from the server's refresh, whose move into the user's final row goes out in letter form.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "parchis/ParchisClips.h"
#include "parchis/ParchisGameScreen.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

pf::Value board(const std::vector<std::string>& positions) {
    auto l = pf::List::make();
    for (const auto& p : positions) l->push(pf::Value(p));
    return pf::Value(l);
}

pf::Value pieces(const std::vector<std::string>& ids) {
    return board(ids);
}

class ParchisOnlineTest : public zt::test::TableTest {
  protected:
    ParchisOnlineTest() { ParchisClips::registerAll(); }
    ~ParchisOnlineTest() override {
        if (table && table->parentScreen()) table->close(false);
    }
    std::shared_ptr<ParchisGameScreen> open() {
        table = GameScreen::make<ParchisGameScreen>("PARCHIS", "GALERA", "p1", pf::Value::null(), false);
        root->addScreen(table);
        return table;
    }
    zt::test::SessionStep tap(const std::string& what, std::function<pf::DisplayObjectPtr()> object) {
        return act("tap " + what, [this, what, object] {
            auto o = object();
            ASSERT_TRUE(o) << what;
            ASSERT_TRUE(host.tapObject(*o)) << what;
        });
    }
    std::vector<zt::test::SessionStep> seated() {
        return {send("enterPlayer", {"A", "ana", "av01"}),
                send("enterPlayer", {"B", "caio", "av03"}),
                send("enterPlayer", {"C", "bia", "av04"}),
                send("enterPlayer", {"D", "rui", "av05"}),
                send("setMyPlayerColor", {"P3"}),
                send("setGameBegan", {true}),
                send("onCreateDice", {1}),
                expect("onReadyToPlay")};
    }
    std::string goFace() const { return table->botaoGo ? table->botaoGo->currentLabel() : ""; }
    std::shared_ptr<ParchisGameScreen> table;
};

TEST_F(ParchisOnlineTest, ATurnIsThrownAndPlayedByTapsInTheServersNumbering) {
    connect();
    auto t = open();
    auto s = session(*t, 5);
    auto script = seated();
    const auto start = board(
        {"5", "P1", "P1", "P1", "56", "P2", "P2", "P2", "39", "P3", "P3", "P3", "22", "P4", "P4", "P4"});
    const auto moved = board(
        {"5", "P1", "P1", "P1", "56", "P2", "P2", "P2", "39", "39", "P3", "P3", "22", "P4", "P4", "P4"});
    for (auto step : std::vector<zt::test::SessionStep>{
             send("updateBoard", {start, false}),
             send("updatePiecesInHouse", {pieces({"P11"}), "5"}),
             send("updatePiecesInHouse", {pieces({"P21"}), "56"}),
             send("updatePiecesInHouse", {pieces({"P31"}), "39"}),
             send("updatePiecesInHouse", {pieces({"P41"}), "22"}),
             send("setCurrentPlayer", {"A"}),
             send("showParchisPlayTime", {20000, "A"}),
             send("mustRoll", {"A"}),
             wait(2500),
             check("the user's green pieces at the bottom, the board on its green frame",
                   [this] {
                       auto b = table->getObjAs<pf::MovieClip>("board");
                       return table->getMyColor() == "green" && b && b->currentLabel() == "green" &&
                              table->getTileOfPiece("P11") == 5 && table->getTileOfPiece("P31") == 39 &&
                              table->getTileOfPiece("P41") == 22;
                   }),
             check("the go button throws", [this] { return table->canRoll && goFace() == "dice_up"; }),
             tap("the go button", [this] { return table->botaoGo; }),
             expect("diceClicked", pf::List{}),
             // A second tap on the dice before the roll arrives throws nothing.
             tap("the dice", [this] { return table->getObj("dado_event"); }),
             expectNo("diceClicked"),
             send("onDiceRoll", {5, "A"}),
             wait(2500),
             check("a piece at home is suggested",
                   [this] { return goFace() == "go_up" && table->selectedPiece; }),
             tap("the go button", [this] { return table->botaoGo; }),
             // The user's second piece, out of home onto the user's exit: the server's P32 onto 39.
             expect("onPlayMobile", {"P32", "39"}),
             send("updateBoard", {moved, false}),
             send("updatePiecesInHouse", {pieces({"P31", "P32"}), "39"}),
             send("updatePiecesInHouse", {pieces({}), "0"}),
             wait(1500),
             check("both pieces share the exit tile",
                   [this] {
                       return table->piecesOnTiles.at(5) == std::vector<std::string>{"P11", "P12"};
                   }),
             send("errorMessage", {"parchisMoveBarrier"}),
             send("setCurrentPlayer", {"B"}),
             send("showParchisPlayTime", {20000, "B"}),
             send("mustRoll", {"B"}),
             wait(3000),
             check("the user's controls are off on another seat's turn",
                   [this] { return !table->isMyTurn() && !table->canRoll && goFace() == "go_disabled"; }),
         })
        script.push_back(step);
    ASSERT_TRUE(s.run(script));
}

TEST_F(ParchisOnlineTest, ARefreshedGameSendsAMoveIntoTheFinalRowInLetterForm) {
    connect();
    auto t = open();
    auto s = session(*t, 5);
    auto script = seated();
    // The server's P31 on 32 is the user's piece on screen tile 66.
    const auto position = board(
        {"P1", "P1", "P1", "P1", "P2", "P2", "P2", "P2", "32", "P3", "P3", "P3", "P4", "P4", "P4", "P4"});
    for (auto step : std::vector<zt::test::SessionStep>{
             send("updateBoard", {position, true}),
             send("refreshCurrentPlayer", {"A"}),
             send("setCurrentPlayer", {"A"}),
             send("showParchisPlayTime", {-1, "A"}),
             send("refreshRolledDice", {4}),
             wait(2000),
             check("the piece stands on 66 and is suggested",
                   [this] {
                       return table->getTileOfPiece("P11") == 66 && table->selectedPiece &&
                              table->selectedPiece->name() == "peca_p11" && goFace() == "go_up";
                   }),
             tap("the go button", [this] { return table->botaoGo; }),
             // 66 + 4 is the user's final-row tile 94: "68b" on the screen, "34b" for the server.
             expect("onPlayMobile", {"P31", "34b"}),
             send("errorMessage", {"invalidPlay"}),
             wait(500),
             check("an error gives the controls back", [this] { return goFace() == "go_up"; }),
         })
        script.push_back(step);
    ASSERT_TRUE(s.run(script));
}

}  // namespace
