// The board table against a scripted server that seats the user as player P3 (green): the calls
// in both directions in the server's numbering while the screen shows the user's colour at the
// bottom as player 1; a throw and the suggested exit sent by taps on the go button, the tile
// updates drawn on the screen's tile map; an error that gives the controls back; and a game rebuilt
// from the server's refresh, whose move into the user's final row goes out in letter form.
#include <gtest/gtest.h>

#include <map>

#include "../../graphics/table/TableFixture.h"
#include "avatar/Avatar.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "graphics/util/LobbySelection.h"
#include "parchis/ParchisClips.h"
#include "parchis/ParchisGameScreen.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "support/AvatarPictures.h"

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

/// The labels clips played while the session ran: for each clip, each label (its "_end" folded in)
/// it stood on while shown, in order, and how many times a label's play began again from its start;
/// the pop-up and the fireworks live on the GUI layer.
struct LabelWatch {
    std::vector<std::string> names;
    std::map<std::string, std::vector<std::string>> seen;
    std::map<std::string, int> passes;
    std::map<std::string, int> lastFrame;
    void look(const ParchisGameScreen& t) {
        for (const auto& name : names) {
            auto clip = name == "microparadinha" || name == "fogos"
                            ? t.getObjAs<pf::MovieClip>(name, t.guiLayer.get())
                            : t.getObjAs<pf::MovieClip>(name);
            if (!clip || !clip->visible()) {
                lastFrame[name] = 0;
                continue;
            }
            std::string label = clip->currentLabel();
            if (label.size() > 4 && label.compare(label.size() - 4, 4, "_end") == 0)
                label.resize(label.size() - 4);
            auto& list = seen[name];
            const bool sameLabel = !list.empty() && list.back() == label;
            if (!label.empty() && !sameLabel) list.push_back(label);
            if (!label.empty() && (!sameLabel || clip->currentFrame() < lastFrame[name])) ++passes[name];
            lastFrame[name] = clip->currentFrame();
        }
    }
};

class ParchisOnlineTest : public zt::test::TableTest {
  protected:
    ParchisOnlineTest() { ParchisClips::registerAll(); }
    ~ParchisOnlineTest() override {
        if (table && table->parentScreen()) table->close(false);
        LobbySelection::selectedRoomType.reset();
    }
    std::shared_ptr<ParchisGameScreen> open(const std::string& game = "PARCHIS",
                                            const std::string& room = "GALERA") {
        table = GameScreen::make<ParchisGameScreen>(game, room, "p1", pf::Value::null(), false);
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
    std::vector<zt::test::SessionStep> seated(const std::string& colour = "P3") {
        return {send("enterPlayer", {"A", "ana", "av01"}),
                send("enterPlayer", {"B", "caio", "av03"}),
                send("enterPlayer", {"C", "bia", "av04"}),
                send("enterPlayer", {"D", "rui", "av05"}),
                send("setMyPlayerColor", {colour}),
                send("setGameBegan", {true}),
                send("onCreateDice", {1}),
                expect("onReadyToPlay")};
    }
    /// A step that lets the clock run, looking at the watched clips every frame.
    zt::test::SessionStep watchFor(LabelWatch& watch, int ms) {
        return act("watch " + std::to_string(ms) + " ms", [this, &watch, ms] {
            for (int i = 0; i < ms; i += 20) {
                advance(20);
                watch.look(*table);
            }
        });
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
             // Nor is a piece picked before its roll is known.
             tap("the user's piece out", [this] { return table->getObj("peca_p11"); }),
             check("nothing selected before the roll", [this] { return !table->selectedPiece; }),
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

// The turn passes while the user still has to throw: until the next seat is told to roll, the go
// button keeps its dice face and a release on it still throws, while the dice area asks whose turn
// it is; the user's next turn throws as ever.
TEST_F(ParchisOnlineTest, AThrowLeftWhenTheTurnPassesIsSentByTheGoButtonAndNotByTheDiceArea) {
    connect();
    auto t = open();
    auto s = session(*t, 5);
    auto script = seated();
    for (auto step : std::vector<zt::test::SessionStep>{
             send("setCurrentPlayer", {"A"}),
             send("mustRoll", {"A"}),
             wait(2500),
             check("the go button throws", [this] { return table->canRoll && goFace() == "dice_up"; }),
             send("setCurrentPlayer", {"B"}),
             wait(1500),
             check("another seat's turn, the throw still open",
                   [this] { return !table->isMyTurn() && table->canRoll && goFace() == "dice_up"; }),
             tap("the dice", [this] { return table->getObj("dado_event"); }),
             expectNo("diceClicked"),
             tap("the go button", [this] { return table->botaoGo; }),
             expect("diceClicked", pf::List{}),
             check("the button rests", [this] { return goFace() == "dice_disabled"; }),
             send("mustRoll", {"B"}),
             wait(2500),
             send("onDiceRoll", {3, "B"}),
             wait(2500),
             send("setCurrentPlayer", {"A"}),
             send("mustRoll", {"A"}),
             wait(2500),
             check("the user's next turn throws", [this] { return table->canRoll && goFace() == "dice_up"; }),
             tap("the go button", [this] { return table->botaoGo; }),
             expect("diceClicked", pf::List{}),
         })
        script.push_back(step);
    ASSERT_TRUE(s.run(script));
}

// An opponent's five with its last piece at home plays the exit animation; when that piece has left
// the house before the dice stop, the dice stop plainly on the five.
TEST_F(ParchisOnlineTest, AnExitFiveAnimatesOnlyWhileTheSeatStillHasAPieceAtHomeAsTheDiceStop) {
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "the piece leaves first" : "the piece stays home");
        if (table && table->parentScreen()) table->close(false);
        connect();
        auto t = open();
        auto s = session(*t, 5);
        LabelWatch dice{{"dado"}, {}};
        auto script = seated("P1");
        const auto start = board(
            {"P1", "P1", "P1", "P1", "20", "21", "23", "P2", "P3", "P3", "P3", "P3", "P4", "P4", "P4", "P4"});
        const auto out = board(
            {"P1", "P1", "P1", "P1", "20", "21", "23", "56", "P3", "P3", "P3", "P3", "P4", "P4", "P4", "P4"});
        std::vector<zt::test::SessionStep> steps = {
            send("updateBoard", {start, true}),
            send("setCurrentPlayer", {"B"}),
            send("mustRoll", {"B"}),
            wait(2500),
            send("onDiceRoll", {5, "B"}),
        };
        if (leaves) {
            steps.push_back(send("updateBoard", {out, false}));
            steps.push_back(send("updatePiecesInHouse", {pieces({"P24"}), "56"}));
        }
        steps.push_back(watchFor(dice, 2000));
        for (auto& step : steps) script.push_back(step);
        ASSERT_TRUE(s.run(script));
        const auto& seen = dice.seen["dado"];
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "animation5"), leaves ? 0 : 1);
        if (leaves) {
            ASSERT_TRUE(table->getObjAs<pf::MovieClip>("dado"));
            EXPECT_EQ(table->getObjAs<pf::MovieClip>("dado")->currentLabel(), "d5");
        }
    }
}

TEST_F(ParchisOnlineTest, ATrainingTableOfAGameWithoutOfflinePlayIsTheServers) {
    // The offline list names neither board game: the server runs the training table.
    connect();
    table = GameScreen::make<ParchisGameScreen>("PARCHIS", "TREINO", "p1", pf::Value::null(), true);
    root->addScreen(table);
    auto s = session(*table, 5);
    auto script = seated();
    for (auto step : std::vector<zt::test::SessionStep>{
             check("no local referee", [this] { return !table->engine; }),
             send("setCurrentPlayer", {"A"}),
             send("mustRoll", {"A"}),
             wait(2500),
             tap("the go button", [this] { return table->botaoGo; }),
             expect("diceClicked", pf::List{}),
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

// An opponent takes the user's piece: the user's piece is knocked aside under the capture pop-up and
// sent home, the capturing seat's die shows the bonus of 20 and its piece walks the 20 tiles; later
// the server's refresh lays the whole board anew, and the user throws on his turn.
TEST_F(ParchisOnlineTest, AnOpponentsCaptureSendsTheUsersPieceHomeAndItsBonusOfTwentyFollows) {
    connect();
    auto t = open();
    auto s = session(*t, 5);
    LabelWatch popUps{{"microparadinha", "peca_p11", "peca_p21"}, {}};
    const auto watch = [&](int ms) { return watchFor(popUps, ms); };
    auto script = seated("P1");
    const auto start = board(
        {"10", "P1", "P1", "P1", "8", "P2", "P2", "P2", "P3", "P3", "P3", "P3", "P4", "P4", "P4", "P4"});
    const auto taken = board(
        {"P1", "P1", "P1", "P1", "10", "P2", "P2", "P2", "P3", "P3", "P3", "P3", "P4", "P4", "P4", "P4"});
    const auto bonus = board(
        {"P1", "P1", "P1", "P1", "30", "P2", "P2", "P2", "P3", "P3", "P3", "P3", "P4", "P4", "P4", "P4"});
    const auto refreshed = board(
        {"12", "P1", "P1", "P1", "30", "31", "P2", "P2", "39", "P3", "P3", "P3", "22", "P4", "P4", "P4"});
    for (auto step : std::vector<zt::test::SessionStep>{
             send("updateBoard", {start, true}),
             send("setCurrentPlayer", {"B"}),
             send("showParchisPlayTime", {20000, "B"}),
             send("mustRoll", {"B"}),
             wait(1500),
             send("onDiceRoll", {2, "B"}),
             wait(1500),
             send("updateBoard", {taken, false}),
             send("updatePiecesInHouse", {pieces({"P21"}), "10"}),
             watch(4000),
             check("the user's piece is home, the opponent's on the tile it took",
                   [this] {
                       auto home = table->getObj("peca_ref_p11");
                       auto piece = table->getObj("peca_p11");
                       return table->getTileOfPiece("P11") == -1 && table->getTileOfPiece("P21") == 10 &&
                              home && piece && piece->x() == home->x() && piece->y() == home->y();
                   }),
             check("the capturing seat's die shows the bonus of 20",
                   [this] {
                       auto die = table->getObjAs<pf::MovieClip>("animacao_dado_b");
                       return die && die->visible() && die->currentFrame() >= 22 && die->currentFrame() <= 40;
                   }),
             send("updateBoard", {bonus, false}),
             send("updatePiecesInHouse", {pieces({"P21"}), "30"}),
             wait(4000),
             check("the bonus walk ends 20 tiles on", [this] { return table->getTileOfPiece("P21") == 30; }),
             send("refreshPieces", {refreshed, "A"}),
             wait(200),
             check("the refresh lays the whole board anew",
                   [this] {
                       int onBoard = 0;
                       for (int tile = 1; tile <= 100; ++tile) onBoard += table->piecesOnTiles.count(tile);
                       return onBoard == 5 && table->getTileOfPiece("P11") == 12 &&
                              table->getTileOfPiece("P22") == 31 && table->getTileOfPiece("P31") == 39 &&
                              table->getTileOfPiece("P41") == 22 && table->getTileOfPiece("P21") == 30;
                   }),
             send("mustRoll", {"A"}),
             wait(1500),
             check("the user throws on his turn", [this] { return table->canRoll && goFace() == "dice_up"; }),
             tap("the go button", [this] { return table->botaoGo; }),
             expect("diceClicked", pf::List{}),
         })
        script.push_back(step);
    ASSERT_TRUE(s.run(script));
    using Labels = std::vector<std::string>;
    EXPECT_EQ(popUps.seen["microparadinha"], Labels{"capturaInimiga"});
    // Tile 10 is struck from its lower side: the capturing piece flashes up at it, the user's piece
    // is thrown down and then comes back to life in its house.
    EXPECT_EQ(popUps.seen["peca_p21"], Labels{"capture_" + t->geometry.getCaptureDirection(10)});
    EXPECT_EQ(popUps.seen["peca_p11"].size(), 2u);
    if (popUps.seen["peca_p11"].size() == 2) {
        EXPECT_EQ(popUps.seen["peca_p11"][0].rfind("captured", 0), 0u);
        EXPECT_EQ(popUps.seen["peca_p11"][1], "respawn");
    }
}

// In Ludo the user takes a piece: the capture pop-up plays, the captured piece goes home, and the
// extra play the capture earns shows as the second of two plays in the turn; the count goes when the
// turn passes.
TEST_F(ParchisOnlineTest, ALudoCaptureEarnsAnExtraPlayThatTheSeatsCountShows) {
    connect();
    auto t = open("LUDO");
    auto s = session(*t, 5);
    LabelWatch popUps{{"microparadinha", "peca_p11", "peca_p21"}, {}};
    const auto watch = [&](int ms) { return watchFor(popUps, ms); };
    const auto extraText = [this] {
        auto field = table->getObjAs<pf::TextField>("extraplaystext_a");
        return field ? field->text() : std::string("<none>");
    };
    auto script = seated("P1");
    const auto start =
        board({"5", "P1", "P1", "P1", "7", "P2", "P2", "P2", "P3", "P3", "P3", "P3", "P4", "P4", "P4", "P4"});
    const auto taken = board(
        {"7", "P1", "P1", "P1", "P2", "P2", "P2", "P2", "P3", "P3", "P3", "P3", "P4", "P4", "P4", "P4"});
    for (auto step : std::vector<zt::test::SessionStep>{
             send("updateBoard", {start, true}),
             send("setCurrentPlayer", {"A"}),
             send("showParchisPlayTime", {20000, "A"}),
             send("mustRoll", {"A"}),
             wait(1500),
             tap("the go button", [this] { return table->botaoGo; }),
             expect("diceClicked", pf::List{}),
             send("onDiceRoll", {2, "A"}),
             wait(2500),
             check("the piece out is suggested",
                   [this] {
                       return goFace() == "go_up" && table->selectedPiece &&
                              table->selectedPiece->name() == "peca_p11";
                   }),
             tap("the go button", [this] { return table->botaoGo; }),
             expect("onPlayMobile", {"P11", "7"}),
             send("updateBoard", {taken, false}),
             send("updatePiecesInHouse", {pieces({"P11"}), "7"}),
             send("onExtraPlay", {"CAPTURE", "A", 1}),
             watch(4000),
             check(
                 "the captured piece is home",
                 [this] { return table->getTileOfPiece("P21") == -1 && table->getTileOfPiece("P11") == 7; }),
             send("mustRoll", {"A"}),
             wait(1500),
             check("the extra play is the second of two",
                   [&] {
                       const std::string text = extraText();
                       return text.size() >= 3 && text.compare(text.size() - 3, 3, "2/2") == 0;
                   }),
             check("the user throws again", [this] { return table->canRoll && goFace() == "dice_up"; }),
             send("setCurrentPlayer", {"B"}),
             send("clearExtraPlaysText"),
             wait(1000),
             check("the count goes with the turn", [&] { return extraText().empty(); }),
         })
        script.push_back(step);
    ASSERT_TRUE(s.run(script));
    using Labels = std::vector<std::string>;
    EXPECT_EQ(popUps.seen["microparadinha"], Labels{"ludoCaptura"});
    EXPECT_EQ(popUps.seen["peca_p11"], Labels{"capture_" + t->geometry.getCaptureDirection(7)});
    EXPECT_EQ(popUps.seen["peca_p21"].size(), 2u);
}

// In French the Ludo count of plays, a longer text, stands further in from the board's edges in
// landscape: the right-hand seats' a little to the left, the left-hand seats' to the right.
TEST_F(ParchisOnlineTest, InFrenchTheLudoPlayCountStandsFurtherIn) {
    useLocale("_fr_FR");
    connect();
    auto t = open("LUDO");
    auto s = session(*t, 5);
    const auto field = [this](const std::string& seat) {
        return table->getObjAs<pf::TextField>("extraplaystext_" + seat);
    };
    const auto start =
        board({"5", "P1", "P1", "P1", "7", "P2", "P2", "P2", "P3", "P3", "P3", "P3", "P4", "P4", "P4", "P4"});
    auto script = seated("P1");
    for (auto step : std::vector<zt::test::SessionStep>{
             send("updateBoard", {start, true}),
             send("refreshCurrentPlayer", {"D"}),
             send("updateExtraDice", {pieces({"DICE_6"}), 1}),
             wait(500),
             check("the east seat's count stands at its place",
                   [&] { return field("d") && field("d")->x() == 883.35 && !field("d")->text().empty(); }),
             send("refreshCurrentPlayer", {"A"}),
             send("updateExtraDice", {pieces({"DICE_6"}), 1}),
             wait(500),
             check("the user's count stands at its place",
                   [&] { return field("a") && field("a")->x() == 127.35 && !field("a")->text().empty(); }),
         })
        script.push_back(step);
    ASSERT_TRUE(s.run(script));
}

// The last piece of a colour reaching its goal sets off the fireworks in that colour over the goal,
// spread sideways over a goal entered upward and up and down over one entered from the side, played
// twice over the board uncovered, without the bonus pop-up of the first three.
TEST_F(ParchisOnlineTest, TheFourthPieceHomeSetsOffFireworksInItsColourTwice) {
    connect();
    auto t = open();
    auto s = session(*t, 5);
    LabelWatch watch{{"fogos", "microparadinha"}, {}};
    auto script = seated("P1");
    const auto start = board(
        {"98", "100", "100", "100", "74", "76", "76", "76", "P3", "P3", "P3", "P3", "P4", "P4", "P4", "P4"});
    const auto ownHome = board(
        {"100", "100", "100", "100", "74", "76", "76", "76", "P3", "P3", "P3", "P3", "P4", "P4", "P4", "P4"});
    const auto bothHome = board(
        {"100", "100", "100", "100", "76", "76", "76", "76", "P3", "P3", "P3", "P3", "P4", "P4", "P4", "P4"});
    // Nothing that shows above them on the GUI layer covers them.
    const auto onTop = [this] {
        auto f = table->getObjAs<pf::MovieClip>("fogos", table->guiLayer.get());
        if (!f) return false;
        auto& gui = *table->guiLayer;
        const pf::Rectangle place = f->getBounds(&gui);
        for (int i = gui.getChildIndex(f) + 1; i < gui.numChildren(); ++i)
            if (auto o = gui.getChildAt(i); o->visible() && o->getBounds(&gui).intersects(place))
                return false;
        return true;
    };
    for (auto step : std::vector<zt::test::SessionStep>{
             send("updateBoard", {start, true}),
             send("setCurrentPlayer", {"A"}),
             send("showParchisPlayTime", {20000, "A"}),
             wait(1500),
             send("updateBoard", {ownHome, false}),
             send("updatePiecesInHouse", {pieces({"P12", "P13", "P14", "P11"}), "100"}),
             watchFor(watch, 1500),
             check("the fireworks stand over the user's goal, uncovered",
                   [&] {
                       auto f = table->getObjAs<pf::MovieClip>("fogos", table->guiLayer.get());
                       const auto& g = table->geometry;
                       return f && f->visible() && onTop() && f->x() == g.goalX(100, 0, 1) &&
                              f->y() == g.goalY(100, 0, 1) - 20;
                   }),
             watchFor(watch, 2000),
             check("and are gone after their two bursts",
                   [&] {
                       auto f = table->getObjAs<pf::MovieClip>("fogos", table->guiLayer.get());
                       return f && !f->visible();
                   }),
             act("the count so far",
                 [&] {
                     EXPECT_EQ(watch.seen["fogos"], std::vector<std::string>{"redH"});
                     EXPECT_EQ(watch.passes["fogos"], 2);
                     EXPECT_TRUE(watch.seen["microparadinha"].empty())
                         << "no bonus pop-up for the last piece";
                     watch.seen.clear();
                     watch.passes.clear();
                 }),
             send("setCurrentPlayer", {"B"}),
             send("showParchisPlayTime", {20000, "B"}),
             wait(1500),
             send("updateBoard", {bothHome, false}),
             send("updatePiecesInHouse", {pieces({"P22", "P23", "P24", "P21"}), "76"}),
             watchFor(watch, 4000),
         })
        script.push_back(step);
    ASSERT_TRUE(s.run(script));
    EXPECT_EQ(watch.seen["fogos"], std::vector<std::string>{"yellowV"});
    EXPECT_EQ(watch.passes["fogos"], 2);
}

// The score panel the table keeps is never shown, but every seat's picture the server sends reaches
// that seat's group on it.
TEST_F(ParchisOnlineTest, EachSeatsPictureReachesItsGroupOnTheScorePanel) {
    connect();
    auto t = open();
    auto s = session(*t, 5);
    auto picture = [](int width) {
        auto bitmap = pf::BitmapData::create(width, 8, false, 0xFF3366CC);
        return pf::Value(std::make_shared<pf::ByteArray>(bitmap->encode(bitmap->rect(), "png")));
    };
    auto script = seated();
    script.push_back(send("setAvatarImg", {"bia", picture(8)}));
    script.push_back(send("setAvatarImg", {"ana", picture(6)}));
    script.push_back(send("setAvatarImg", {"nobody", picture(4)}));
    script.push_back(wait(100));
    ASSERT_TRUE(s.run(script));
    struct Case {
        const char* seat;
        int width;  // 0: no picture
        const char* name;
    };
    for (const Case& c : {Case{"C", 8, "bia"}, Case{"A", 6, "ana"}, Case{"B", 0, ""}, Case{"D", 0, ""}}) {
        auto avatar = t->matchScreen.avatarOf(c.seat);
        ASSERT_TRUE(avatar) << c.seat;
        EXPECT_EQ(avatar->avatarImg ? avatar->avatarImg->width() : 0, c.width) << c.seat;
        EXPECT_EQ(avatar->playerName, c.name) << c.seat;
    }
    EXPECT_FALSE(t->matchScreen.clip()->stage());
}

TEST(ParchisScorePanelTest, WritesTheTotalsAndTheSeatsNamesAndABotsPicture) {
    ParchisClips::registerAll();
    zt::test::KnownPictures pictures;
    for (const char* nick : {"bia", "bot-7", "rui"}) pictures.of(nick);
    ParchisGameMatchScreen panel;
    EXPECT_EQ(panel.clip()->currentFrame(), 1);
    auto text = [&](const std::string& name) {
        auto field = panel.clip()->getChild<pf::TextField>(name);
        return field ? field->text() : std::string("<none>");
    };
    panel.updateTotalScore(1200, 35, 0, 412);
    EXPECT_EQ(
        text("southTotal") + "/" + text("westTotal") + "/" + text("northTotal") + "/" + text("eastTotal"),
        "1200/35/0/412");
    panel.setPlayerNick("B", "bia");
    panel.setPlayerNick("D", "bot-7");
    panel.setPlayerNick("E", "nobody");  // no such seat: nothing happens
    auto nameOf = [&](const char* group) {
        auto g = panel.clip()->getChild<pf::DisplayObjectContainer>(group);
        auto field = g ? std::dynamic_pointer_cast<pf::TextField>(g->getChildByName("playerName")) : nullptr;
        return field ? field->text() : std::string("<none>");
    };
    EXPECT_EQ(nameOf("bPlayer"), "bia");
    EXPECT_EQ(nameOf("dPlayer"), "bot-7");
    EXPECT_EQ(nameOf("aPlayer"), "");
    // Only a bot's nick loads its picture by itself.
    EXPECT_FALSE(zt::test::shownPicture(*panel.avatarOf("B")));
    EXPECT_EQ(zt::test::shownPicture(*panel.avatarOf("D")), pictures.of("bot-7"));
    Avatar seatC;
    seatC.position = "C";
    seatC.playerName = "rui";
    panel.setPlayerImage(seatC);
    EXPECT_EQ(zt::test::shownPicture(*panel.avatarOf("C")), pictures.of("rui"));
}

// The board draws its own turn rings, yet a new turn still clears the framework's marks of the last
// one: the bad-connection mark of the player who held the turn, and, on the user's turn, the
// ranked-pro panels; the leaving seat's ring plays its hide as it goes.
TEST_F(ParchisOnlineTest, ANewTurnClearsTheLastPlayersBadConnectionMarkAndTheProPanels) {
    connect();
    auto t = open();
    auto s = session(*t, 5);
    auto script = seated();
    for (auto step : std::vector<zt::test::SessionStep>{
             send("setCurrentPlayer", {"B"}),
             send("showParchisPlayTime", {20000, "B"}),
             wait(2500),
             act("the framework marks B's connection bad and the pro panels open",
                 [this] {
                     table->turns().activatePlayerBadConnection();
                     table->stakes().onShowRankeadaProOptions();
                 }),
             check("the mark and the panels show",
                   [this] { return table->turns().playerBadCon && table->stakes().showingProInfo; }),
             send("setCurrentPlayer", {"A"}),
             send("showParchisPlayTime", {20000, "A"}),
             wait(500),
             check("the mark is gone and the panels are closed",
                   [this] {
                       auto overlay = table->getSeatAvatar("B")->getChildByName("overlay");
                       return !table->turns().playerBadCon && !overlay->visible() &&
                              !table->stakes().showingProInfo;
                   }),
             check("B's ring is hidden, its parts on their hide",
                   [this] {
                       auto ring = table->getObjAs<pf::MovieClip>("current_b");
                       auto right =
                           ring ? table->getObjAs<pf::MovieClip>("circle_right", ring.get()) : nullptr;
                       return ring && !ring->visible() && right && right->currentLabel() == "hide";
                   }),
         })
        script.push_back(step);
    ASSERT_TRUE(s.run(script));
}

}  // namespace

namespace {

// At the end of a game the end screen shows each seat's picture, and the controller hears once that
// the game is over when the end screen leaves.
TEST_F(ParchisOnlineTest, TheEndScreenShowsTheSeatsPicturesAndTheGamesEndIsToldOnce) {
    zt::MatchEndSeams::install();
    connect();
    auto t = open();
    auto s = session(*t, 5);
    auto bitmap = pf::BitmapData::create(8, 8, false, 0xFF3366CC);
    auto picture = pf::Value(std::make_shared<pf::ByteArray>(bitmap->encode(bitmap->rect(), "png")));
    // Every avatar widget the end screen holds, wherever it stands in it.
    auto endAvatars = [&] {
        std::vector<std::shared_ptr<Avatar>> found;
        std::function<void(const pf::DisplayObjectContainer&)> walk =
            [&](const pf::DisplayObjectContainer& c) {
                for (int i = 0; i < c.numChildren(); ++i) {
                    auto child = c.getChildAt(i);
                    if (auto a = std::dynamic_pointer_cast<Avatar>(child)) found.push_back(a);
                    if (auto sub = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(child)) walk(*sub);
                }
            };
        if (auto end = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(t->matchEnd().finalScreen))
            walk(*end);
        return found;
    };
    auto script = seated();
    for (auto step : std::vector<zt::test::SessionStep>{
             send("setAvatarImg", {"bia", picture}),
             wait(100),
             send("endGameParchis", {10, 40, 20, 0}),
             wait(3500),
             check("the end screen shows the north seat's picture",
                   [&] {
                       for (const auto& a : endAvatars())
                           if (a->avatarImg && a->avatarImg->width() == 8 && a->playerName == "bia")
                               return true;
                       return false;
                   }),
             wait(11000),
             expect("onEndGame"),
             wait(3000),
             expectNo("onEndGame"),
         })
        script.push_back(step);
    ASSERT_TRUE(s.run(script));
}

}  // namespace

namespace {

std::shared_ptr<pf::TextField> textNamed(const pf::DisplayObjectContainer& in, const std::string& name) {
    for (int i = 0; i < in.numChildren(); ++i) {
        auto child = in.getChildAt(i);
        if (auto text = std::dynamic_pointer_cast<pf::TextField>(child); text && child->name() == name)
            return text;
        if (auto sub = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(child))
            if (auto found = textNamed(*sub, name)) return found;
    }
    return nullptr;
}

// The end screen names each seat by the player who entered it last: a seat that changed hands during
// the game shows its new player.
TEST_F(ParchisOnlineTest, TheEndScreenNamesTheLastPlayerToEnterEachSeat) {
    zt::MatchEndSeams::install();
    connect();
    auto t = open();
    auto s = session(*t, 5);
    auto script = seated();
    for (auto step : std::vector<zt::test::SessionStep>{
             send("enterPlayer", {"B", "lia", "av06"}),
             wait(100),
             send("endGameParchis", {10, 40, 20, 0}),
             wait(3500),
             check("west is the seat's new player",
                   [&] {
                       auto end = std::dynamic_pointer_cast<GameFinalScreen>(t->matchEnd().finalScreen);
                       return end && end->stage() &&
                              end->team1names == GameFinalScreen::Names{"ana", "bia"} &&
                              end->team2names == GameFinalScreen::Names{"lia", "rui"};
                   }),
         })
        script.push_back(step);
    ASSERT_TRUE(s.run(script));
}

// In a tournament the board shows its end screen without starting it again: the countdown to the
// tournament's next step runs from when the screen was built, 3 s before it shows.
TEST_F(ParchisOnlineTest, ATournamentsEndScreenShowsWithItsCountdownFromWhenItWasBuilt) {
    zt::MatchEndSeams::install();
    LobbySelection::selectedRoomType = "TORNEIO";
    connect();
    auto t = open("PARCHIS", "TORNEIO");
    auto s = session(*t, 5);
    auto script = seated();
    for (auto step : std::vector<zt::test::SessionStep>{
             send("endGameParchis", {10, 40, 20, 0}),
             wait(3500),
             check("the tournament's end screen counts from its building",
                   [&] {
                       auto end = std::dynamic_pointer_cast<GameFinalScreen>(t->matchEnd().finalScreen);
                       if (!end || !end->stage() || end->currentLabel() != "torneio" || !end->panel)
                           return false;
                       auto close = textNamed(*end->panel, "closeTime");
                       return close && close->text() == "17";
                   }),
         })
        script.push_back(step);
    ASSERT_TRUE(s.run(script));
}

}  // namespace
