// The board table's own rules, driven by the calls the server makes: where a piece is sent, which
// piece is suggested after a roll, Ludo's count of plays in a turn, the no-move explanations, a
// restored roll's dice and the go button's press, slide-off and release.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "../../graphics/table/TableFixture.h"
#include "../../sound/HeardSounds.h"
#include "graphics/table/GameScreen.h"
#include "parchis/ParchisClips.h"
#include "parchis/ParchisDiceCorner.h"
#include "parchis/ParchisGameScreen.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "support/TurnRingSweep.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

using namespace zt;

namespace {

class ParchisTableBehaviourTest : public zt::test::TableTest {
  protected:
    ParchisTableBehaviourTest() { ParchisClips::registerAll(); }
    ~ParchisTableBehaviourTest() override {
        if (table && table->parentScreen()) table->close(false);
    }
    void open(const std::string& game) {
        table = GameScreen::make<ParchisGameScreen>(game, "GALERA", "p1", pf::Value::null(), false);
        root->addScreen(table);
        for (const char* seat : {"A", "B", "C", "D"})
            call("enterPlayer", {seat, std::string("nick") + seat, "av01"});
        call("setMyPlayerColor", {"P1"});
        call("onCreateDice", {1});
        ml.advance(500);
    }
    void call(const std::string& method, pf::List args = {}) { table->call(method, args); }
    /// The sixteen positions: the given pieces where named, the others at home.
    void lay(const std::map<std::string, std::string>& at, const std::string& seat) {
        auto l = pf::List::make();
        for (int p = 1; p <= 4; ++p)
            for (int n = 1; n <= 4; ++n) {
                const std::string id = "P" + std::to_string(p) + std::to_string(n);
                l->push(pf::Value(at.count(id) ? at.at(id) : "P" + std::to_string(p)));
            }
        call("updateBoard", {pf::Value(l), true});
        call("refreshCurrentPlayer", {seat});
        call("setCurrentPlayer", {seat});
        ml.advance(1000);
    }
    std::string suggested(int roll) {
        table->currentRoll = table->lastDiceResultSouth = roll;
        auto piece = table->getSuggestedPieceForSelection(roll);
        return piece ? piece->name() : "none";
    }
    std::shared_ptr<ParchisGameScreen> table;
};

TEST_F(ParchisTableBehaviourTest, WhereAPieceIsSent) {
    open("PARCHIS");
    lay({{"P11", "66"}, {"P12", "97"}}, "A");
    EXPECT_EQ(table->getMoveDestinyTile(table->getObjAs<pf::MovieClip>("peca_p21"), 3), "56");
    EXPECT_EQ(table->getMoveDestinyTile(table->getObjAs<pf::MovieClip>("peca_p41"), 3), "22");
    EXPECT_EQ(table->getMoveDestinyTile(table->getObjAs<pf::MovieClip>("peca_p11"), 4), "94");
    EXPECT_EQ(table->getMoveDestinyTile(table->getObjAs<pf::MovieClip>("peca_p11"), 20), "66");
    EXPECT_EQ(table->getMoveDestinyTile(table->getObjAs<pf::MovieClip>("peca_p12"), 3), "100");
    EXPECT_EQ(table->getPieceDistanceToGoal("P11"), 10);
    EXPECT_EQ(table->getPieceDistanceToGoal("P13"), 77);
}

TEST_F(ParchisTableBehaviourTest, TheSuggestedPieceAfterARoll) {
    struct Case {
        const char* game;
        std::map<std::string, std::string> at;
        int roll;
        std::string piece;
    };
    for (const Case& c : std::vector<Case>{
             // A five brings out the lower-numbered piece at home, even beside a capture.
             {"PARCHIS", {{"P11", "30"}, {"P21", "35"}}, 5, "peca_p12"},
             {"PARCHIS",
              {{"P11", "30"}, {"P21", "33"}, {"P12", "60"}, {"P13", "61"}, {"P14", "62"}},
              3,
              "peca_p11"},
             // Nearest its goal that the roll carries: distances 10 and 4, then 4 and 2, with a roll of 3.
             {"PARCHIS", {{"P11", "66"}, {"P12", "96"}, {"P13", "40"}, {"P14", "41"}}, 3, "peca_p12"},
             {"PARCHIS", {{"P11", "96"}, {"P12", "98"}, {"P13", "40"}, {"P14", "41"}}, 3, "peca_p11"},
             // Ludo: a final-row piece that would not land on the goal only when nothing else qualifies.
             {"LUDO", {{"P11", "71"}, {"P12", "73"}, {"P13", "76"}, {"P14", "76"}}, 2, "peca_p12"},
             {"LUDO", {{"P11", "73"}, {"P12", "71"}, {"P13", "76"}, {"P14", "76"}}, 2, "peca_p12"},
         }) {
        open(c.game);
        lay(c.at, "A");
        EXPECT_EQ(suggested(c.roll), c.piece) << c.game << " roll " << c.roll;
        table->close(false);
    }
}

TEST_F(ParchisTableBehaviourTest, ABarrierMustBeOpenedWithASix) {
    open("PARCHIS");
    // The pair on 30 cannot move 6 past the pair of player 2 on 33: nothing is suggested.
    lay({{"P11", "30"}, {"P12", "30"}, {"P13", "50"}, {"P14", "51"}, {"P21", "33"}, {"P22", "33"}}, "A");
    EXPECT_EQ(suggested(6), "none");
    EXPECT_EQ(table->getMyPieceOnBarrier()->name(), "peca_p12");
    table->selectPiece(table->getObjAs<pf::MovieClip>("peca_p13"));
    EXPECT_FALSE(table->getObj("selecao_casa_h")->visible() || table->getObj("selecao_casa_v")->visible())
        << "a six must open the barrier";
}

TEST_F(ParchisTableBehaviourTest, TheScreensOwnGuessWhetherAPieceCanMove) {
    open("PARCHIS");
    // P13 would walk over the user's own pair on 30; P11 and P12 stand on it; P14 is at home.
    lay({{"P11", "30"}, {"P12", "30"}, {"P13", "27"}}, "A");
    struct Case {
        int n;
        int roll;
        bool can;
    };
    for (const Case& c : std::vector<Case>{
             {3, 4, false},  // any pair of one player on the way, the mover's own included
             {3, 2, true},
             {1, 4, true},
             {4, 3, false},  // at home without a five
             {4, 5, true},
         }) {
        table->lastDiceResultSouth = table->currentRoll = c.roll;
        EXPECT_EQ(table->checkIfCanMovePiece(c.n, "A"), c.can) << "P1" << c.n << " roll " << c.roll;
    }
    // A five does not bring a piece out onto a full start tile, whoever's two pieces fill it.
    struct Full {
        const char* what;
        std::map<std::string, std::string> at;
        bool can;
    };
    for (const Full& f : std::vector<Full>{{"the user's own pair", {{"P12", "5"}, {"P13", "5"}}, false},
                                           {"a pair of the next seat", {{"P21", "5"}, {"P22", "5"}}, false},
                                           {"two players' pieces", {{"P12", "5"}, {"P21", "5"}}, false},
                                           {"one piece", {{"P12", "5"}}, true}}) {
        lay(f.at, "A");
        table->lastDiceResultSouth = table->currentRoll = 5;
        EXPECT_EQ(table->checkIfCanMovePiece(4, "A"), f.can) << f.what;
    }
}

// A pair in the way stops the path, the user's own pair as much as another player's: red dots up to
// it, the red barrier mark on it and no destination mark. The suggestion is the board's own choice,
// a capture even behind a barrier.
TEST_F(ParchisTableBehaviourTest, APairInTheWayShowsRedDotsAndTheBarrier) {
    auto shown = [this](const char* name) {
        auto o = table->getObj(name);
        return o && o->visible();
    };
    struct Case {
        const char* what;
        std::map<std::string, std::string> at;
    };
    for (const Case& c :
         {Case{"the user's own pair", {{"P11", "40"}, {"P12", "42"}, {"P13", "42"}}},
          Case{"another player's pair", {{"P11", "40"}, {"P21", "42"}, {"P22", "42"}, {"P31", "44"}}}}) {
        open("PARCHIS");
        lay(c.at, "A");
        table->currentRoll = 4;
        table->selectPiece(table->getObjAs<pf::MovieClip>("peca_p11"));
        EXPECT_TRUE(shown("aerobola_verm1")) << c.what;
        EXPECT_FALSE(shown("aerobola_verm2")) << c.what << ": no dot on or after the barrier";
        EXPECT_TRUE(shown("selecao_casa_verm_h") || shown("selecao_casa_verm_v")) << c.what;
        EXPECT_FALSE(shown("selecao_casa_h") || shown("selecao_casa_v")) << c.what;
        EXPECT_EQ(table->barrierOnTile, 42) << c.what;
        if (c.at.count("P31")) {
            EXPECT_EQ(suggested(4), "peca_p11")
                << "the capture on 44 is suggested though the pair bars the way";
        }
        table->close(false);
    }
}

// The destination's mark stands where a lone piece there would: on a Ludo tile crowded with three
// pieces or more, at the first place of the crowd, not at the tile's centre.
TEST_F(ParchisTableBehaviourTest, TheDestinationMarkStandsAtTheCrowdsFirstPlace) {
    open("LUDO");
    lay({{"P11", "20"}, {"P21", "24"}, {"P22", "24"}, {"P31", "24"}}, "A");
    table->currentRoll = 4;
    table->selectPiece(table->getObjAs<pf::MovieClip>("peca_p11"));
    auto mark = table->getObj(table->isTileHorizontal(24) ? "selecao_casa_h" : "selecao_casa_v");
    ASSERT_TRUE(mark && mark->visible());
    const bool h = table->isTileHorizontal(24);
    EXPECT_DOUBLE_EQ(mark->x(), table->getPieceX(24, 0) + table->getSelectionOffsetX(h));
    EXPECT_DOUBLE_EQ(mark->y(), table->getPieceY(24, 0) + table->getSelectionOffsetY(h));
    EXPECT_NE(table->getPieceX(24, 0), table->calculateTileIdPieceXLudo(24, 0)) << "the crowd's place";
}

// The arrow over the selected piece bobs while it plays, and stops the tenth time it reaches its
// frame 24; played again later it runs on until it is stopped.
TEST_F(ParchisTableBehaviourTest, TheSelectionArrowBobsAndRestsAfterItsTenthRound) {
    open("PARCHIS");
    lay({{"P11", "30"}}, "A");
    table->currentRoll = 3;
    table->selectPiece(table->getObjAs<pf::MovieClip>("peca_p11"));
    auto arrow = table->getObjAs<pf::MovieClip>("selection_seta");
    ASSERT_TRUE(arrow && arrow->visible() && arrow->isPlaying());
    auto art = arrow->getChildAt(0);
    std::set<double> heights;
    int rounds = 0, last = arrow->currentFrame();
    for (int i = 0; i < 2000 && arrow->isPlaying(); ++i) {
        ml.advance(16);
        heights.insert(art->y());
        if (arrow->currentFrame() < last) ++rounds;
        last = arrow->currentFrame();
    }
    EXPECT_FALSE(arrow->isPlaying());
    EXPECT_EQ(arrow->currentFrame(), 24);
    EXPECT_EQ(rounds, 9) << "stopped in its tenth round";
    EXPECT_GT(heights.size(), 5u) << "it bobs";
    table->selectPiece(table->getObjAs<pf::MovieClip>("peca_p11"));
    for (int i = 0; i < 200; ++i) ml.advance(16);
    EXPECT_TRUE(arrow->isPlaying()) << "the count is not reset";
}

// On a goal a piece takes its place in the goal's list; one not on it (and not arriving) has index -1,
// which the spread of two pieces puts at the second's place.
TEST_F(ParchisTableBehaviourTest, APieceNotOnAGoalTakesIndexMinusOne) {
    open("PARCHIS");
    table->piecesOnTiles.setContent(100, {"P11", "P12"});
    EXPECT_EQ(table->getPieceXOnFinalTile(100, "P11", false), table->geometry.goalX(100, 0, 2));
    EXPECT_EQ(table->getPieceXOnFinalTile(100, "P13", false), table->geometry.goalX(100, -1, 2));
    EXPECT_EQ(table->getPieceXOnFinalTile(100, "P13", false), table->getPieceXOnFinalTile(100, "P12", false));
    EXPECT_EQ(table->getPieceXOnFinalTile(100, "P13", true), table->geometry.goalX(100, 2, 3));
}

// A move onto the goal is marked at the goal's own place.
TEST_F(ParchisTableBehaviourTest, TheGoalIsMarkedAtItsOwnPlace) {
    open("PARCHIS");
    lay({{"P12", "97"}}, "A");
    table->currentRoll = 3;
    table->selectPiece(table->getObjAs<pf::MovieClip>("peca_p12"));
    auto mark = table->getObj("selecao_casa_h");
    ASSERT_TRUE(mark && mark->visible());
    if (table->isLandscape()) {
        EXPECT_DOUBLE_EQ(mark->x(), 569.45);
        EXPECT_DOUBLE_EQ(mark->y(), 364.15);
    } else {
        EXPECT_DOUBLE_EQ(mark->x(), 320.55);
    }
}

// A total given is the extra plays so far; without one the count grows by two; the turn's own
// play is always counted on top.
TEST_F(ParchisTableBehaviourTest, LudoExtraPlaysCount) {
    open("LUDO");
    lay({{"P21", "20"}}, "B");
    call("onExtraPlay", {"CAPTURE", "B", 2});
    EXPECT_EQ(table->extraPlaysCount, 3);
    ml.advance(2400);
    auto text = table->getObjAs<pf::TextField>("extraplaystext_b");
    ASSERT_TRUE(text);
    EXPECT_NE(text->text().find("1/3"), std::string::npos) << text->text();
    call("onExtraPlay", {"DICE_6", "B"});
    EXPECT_EQ(table->extraPlaysCount, 5);
    call("onExtraPlay", {"THREE_SIXES", "B", 4});
    EXPECT_EQ(table->extraPlaysCount, 1);
    EXPECT_TRUE(table->extraPlays.empty());
    call("onExtraPlay", {"", "B"});
    EXPECT_EQ(table->extraPlaysCount, 1);
    // Taking a kind away takes its newest occurrence; an absent kind changes nothing.
    table->extraPlays = {"DICE_6", "CAPTURE", "DICE_6", "LAST_HOUSE"};
    table->removeExtraPlay("DICE_6", "B");
    table->removeExtraPlay("THREE_SIXES", "B");
    EXPECT_EQ(table->extraPlays, (std::vector<std::string>{"DICE_6", "CAPTURE", "LAST_HOUSE"}));
    EXPECT_EQ(table->getNextExtraPlay(), "LAST_HOUSE");
    table->extraPlays.clear();
    EXPECT_EQ(table->getNextExtraPlay(), "");
    ml.advance(500);
    EXPECT_EQ(text->text(), "");
}

TEST_F(ParchisTableBehaviourTest, NoMoveExplanations) {
    open("PARCHIS");
    lay({{"P11", "30"}}, "A");
    auto hint = table->getObjAs<pf::MovieClip>("hint_msg");
    auto msg = table->getObjAs<pf::TextField>("msg", hint.get());
    call("onNoMoves", {pf::Value::list({"MUST_BREAK_BARRIER"})});
    EXPECT_FALSE(hint->visible());
    call("onNoMoves", {pf::Value::list({"THREE_SIXES", "OCCUPIED_HOUSE"})});
    EXPECT_TRUE(hint->visible());
    EXPECT_EQ(msg->text(), GameScreen::getString("parchisCantMoveMessage") + " " +
                               GameScreen::getString("parchisCantMoveFullHouse"));
    EXPECT_TRUE(table->showingNoMoveHintMsg);
    // A tapped hint goes at once; with hints off none shows.
    table->hideHintMsg(true);
    EXPECT_FALSE(hint->visible());
    table->toggleHints(false);
    call("onNoMoves", {pf::Value::list({"UNKNOWN_FAILURE"})});
    EXPECT_FALSE(hint->visible());
}

// A hint hidden a second after it arrived stays until it has been up 3 s and goes half a second
// later. That hide goes through when it falls due, even when another hint has come meanwhile.
TEST_F(ParchisTableBehaviourTest, AHintHiddenEarlyGoesHalfASecondAfterItsThreeSeconds) {
    open("PARCHIS");
    lay({}, "A");
    auto hint = table->getObjAs<pf::MovieClip>("hint_msg");
    ASSERT_TRUE(hint);
    auto msg = table->getObjAs<pf::TextField>("msg", hint.get());
    const auto now = [] { return static_cast<double>(pf::EventLoop::current().now()); };
    const auto advanceTo = [&](double t) { ml.advance(static_cast<int64_t>(t - now())); };
    // The hint that tells the user how to leave home; his roll a second after it arrived hides it.
    const auto tipThenRoll = [&]() -> double {
        call("setCurrentPlayer", {"A"});
        call("mustRoll", {"A"});
        for (int ms = 0; ms < 3000 && !(hint->visible() && hint->alpha() == 1); ms += 10) ml.advance(10);
        EXPECT_TRUE(hint->visible());
        EXPECT_EQ(msg->text(), GameScreen::getString("parchisTipRoll5"));
        const double arrived = table->lastHintTime;
        advanceTo(arrived + 1000);
        call("onDiceRoll", {3, "A"});
        return arrived;
    };
    double arrived = tipThenRoll();
    advanceTo(arrived + 3490);
    EXPECT_TRUE(hint->visible()) << "up 3 s and the half-second wait not over";
    advanceTo(arrived + 3510);
    EXPECT_FALSE(hint->visible());
    // Another hint before the hide falls due: the hide takes it away, read or not.
    call("setCurrentPlayer", {"B"});
    ml.advance(2000);
    arrived = tipThenRoll();
    advanceTo(arrived + 2000);
    call("onNoMoves", {pf::Value::list({"OCCUPIED_HOUSE"})});
    advanceTo(arrived + 3490);
    ASSERT_TRUE(hint->visible());
    EXPECT_EQ(msg->text(), GameScreen::getString("parchisCantMoveMessage") + " " +
                               GameScreen::getString("parchisCantMoveFullHouse"));
    advanceTo(arrived + 3510);
    EXPECT_FALSE(hint->visible());
}

TEST_F(ParchisTableBehaviourTest, ARestoredRollRestsOnItsDice) {
    open("PARCHIS");
    lay({{"P11", "30"}}, "A");
    call("refreshRolledDice", {20});
    ml.advance(500);
    auto corner = table->getObjAs<pf::MovieClip>("animacao_dado_a");
    EXPECT_EQ(corner->currentLabel(), "anim20hide");
    call("refreshRolledDice", {7});
    ml.advance(500);
    EXPECT_EQ(corner->currentLabel(), "animDadoHide");
    EXPECT_EQ(table->getObjAs<pf::MovieClip>("dado", corner.get())->currentLabel(), "d6");
}

// The third six in a row sends the seat's last moved piece home, with its sound, unless it is within
// 7 tiles of its goal; a piece a capture already sent home goes there again, sounding as well.
TEST_F(ParchisTableBehaviourTest, AThirdSixSendsTheLastMovedPieceHome) {
    zt::test::HeardSounds heard;
    heard.download({GameSoundsFiles::PARCHIS_CAPTURED_SFX});
    struct Case {
        const char* what;
        std::map<std::string, std::string> at;
        bool home;
        int sounds;
    };
    for (const Case& c : std::vector<Case>{{"on the ring", {{"P11", "30"}}, true, 1},
                                           {"in its final row", {{"P11", "95"}}, false, 0},
                                           {"already home", {}, true, 1}}) {
        open("PARCHIS");
        lay(c.at, "A");
        const int before = heard.count(GameSoundsFiles::PARCHIS_CAPTURED_SFX);
        auto piece = table->getObj("peca_p11");
        const double x = piece->x(), y = piece->y();
        table->lastMovedPiece = "P11";
        table->consecutiveSixes("A");
        ml.advance(700);
        auto home = table->getObj("peca_ref_p11");
        if (c.home) {
            EXPECT_TRUE(piece->x() == home->x() && piece->y() == home->y()) << c.what;
        } else {
            EXPECT_TRUE(piece->x() == x && piece->y() == y) << c.what;
        }
        EXPECT_EQ(heard.count(GameSoundsFiles::PARCHIS_CAPTURED_SFX) - before, c.sounds) << c.what;
        table->close(false);
    }
}

// A six restored after the user threw it counts as the user's six: the piece of the user's pair on the
// way is suggested to open it, and the seat's die shows the six.
TEST_F(ParchisTableBehaviourTest, ARestoredSixOpensTheUsersBarrier) {
    open("PARCHIS");
    lay({{"P11", "30"}, {"P12", "30"}, {"P13", "50"}}, "A");
    call("refreshRolledDice", {6});
    ml.advance(500);
    ASSERT_TRUE(table->selectedPiece);
    EXPECT_EQ(table->selectedPiece->name(), "peca_p12");
    auto corner = table->getObjAs<pf::MovieClip>("animacao_dado_a");
    EXPECT_EQ(table->getObjAs<pf::MovieClip>("dado", corner.get())->currentLabel(), "d6");
    EXPECT_EQ(table->currentDice, 6);
}

// A restored game whose roll is due gives the user the roll, and leaves the go button as it stood.
TEST_F(ParchisTableBehaviourTest, ARestoredRollDueLeavesTheGoButtonAsItStood) {
    open("PARCHIS");
    lay({{"P11", "30"}}, "A");
    table->botaoGo->gotoAndStop("go_disabled");
    call("mustRollRefresh", {"A"});
    EXPECT_TRUE(table->canRoll);
    EXPECT_EQ(table->botaoGo->currentLabel(), "go_disabled");
}

TEST_F(ParchisTableBehaviourTest, APressSlidOffTheGoButtonSendsNothing) {
    open("PARCHIS");
    lay({{"P11", "30"}}, "A");
    call("mustRoll", {"A"});
    ml.advance(1500);
    ASSERT_EQ(table->botaoGo->currentLabel(), "dice_up");
    const pf::Point p = pf::HeadlessHost::centerOf(*table->botaoGo);
    host.pointerDown(p.x, p.y);
    EXPECT_EQ(table->botaoGo->currentLabel(), "dice_down");
    host.pointerMove(p.x + 300, p.y + 200);
    host.pointerUp(p.x + 300, p.y + 200);
    EXPECT_EQ(table->botaoGo->currentLabel(), "dice_up");
    EXPECT_TRUE(table->canRoll) << "nothing was thrown";
    // Tapping a piece before the throw selects nothing.
    host.tapObject(*table->getObj("peca_p11"));
    EXPECT_FALSE(table->selectedPiece);
}

TEST_F(ParchisTableBehaviourTest, BadCallsFromTheServerAreLoggedAndChangeNothing) {
    open("PARCHIS");
    lay({{"P11", "30"}, {"P21", "40"}}, "A");
    const auto before30 = table->piecesOnTiles.at(30);
    call("updatePiecesInHouse", {pf::Value::list({"P99"}), "30"});
    call("updatePiecesInHouse", {pf::Value::list({"P11"}), "250"});
    call("updatePiecesInHouse", {pf::Value::list({"P11"}), "x7"});
    call("updateBoard", {pf::Value::list({"5", "6"}), true});
    call("setCurrentPlayer", {"Z"});
    call("onDiceRoll", {3, "Q"});
    call("refreshPieces", {pf::Value::list({"1"}), "A"});
    ml.advance(3000);
    EXPECT_EQ(table->piecesOnTiles.at(30), before30);
    EXPECT_EQ(table->getTileOfPiece("P21"), 40);
    EXPECT_EQ(table->getCurrentPlayerPosition(), "A");
}

TEST_F(ParchisTableBehaviourTest, AVipBadgeGoesWithItsPlayer) {
    open("PARCHIS");
    for (const char* seat : {"A", "B", "C", "D"}) {
        call("setUserVip", {seat, true});
        auto avatar =
            table->getObjAs<pf::DisplayObjectContainer>("avatar_hide_" + std::string(1, char(seat[0] + 32)));
        ASSERT_TRUE(avatar);
        auto badge = avatar->getChildByName(std::string(seat) < "C" ? "bottom_left" : "bottom_right");
        ASSERT_TRUE(badge);
        EXPECT_TRUE(badge->visible()) << seat;
        call("hideHand", {seat});
        EXPECT_FALSE(badge->visible()) << seat;
    }
}

TEST_F(ParchisTableBehaviourTest, OnATallScreenTheBoardIsCentredAndTheButtonsKeepTheirPlace) {
    zt::test::signIn(true);
    // The board stands upright on an upright screen where portrait tables are on for the game.
    const std::string games = ResourceBundle::portraitGames;
    ResourceBundle::portraitGames = "parchis,ludo";
    useSize(640, 1400, false);
    open("PARCHIS");
    const double maxH = Screen::getMaxH(), baseH = Screen::getBaseH();
    ASSERT_GT(maxH, baseH);
    auto design = ParchisClips::parchisScreen(false, true);
    const double shift = (maxH - baseH) / 2;
    for (const char* name : {"board", "peca_ref_x1", "peca_ref_p11", "dado_a"})
        EXPECT_DOUBLE_EQ(table->getObj(name)->y(), design->getChildByName(name)->y() + shift) << name;
    EXPECT_DOUBLE_EQ(table->botaoGo->y(), design->getChildByName("botao_go")->y() * maxH / baseH);
    // A piece on a tile stands on the board as drawn: the same place relative to the board.
    lay({{"P11", "30"}}, "A");
    const auto piece = table->getObj("peca_p11");
    EXPECT_DOUBLE_EQ(piece->y() - table->getObj("board")->y(),
                     table->geometry.calculateTileIdPieceY(30, 0) - shift);
    ResourceBundle::portraitGames = games;
}

// The dice sounds are those the sound store held when the table was built: one downloaded later stays
// silent at that table, and the player then mutes every sound for a second.
TEST_F(ParchisTableBehaviourTest, TheDiceSoundsAreTheOnesHeldWhenTheTableWasBuilt) {
    zt::test::HeardSounds heard;
    const std::vector<std::string> dice = {
        GameSoundsFiles::DICE_SOUND_1_SFX, GameSoundsFiles::DICE_SOUND_2_SFX,
        GameSoundsFiles::DICE_SOUND_3_SFX, GameSoundsFiles::DICE_SOUND_4_SFX};
    for (const bool heldAtBuild : {false, true}) {
        SCOPED_TRACE(heldAtBuild ? "downloaded before" : "downloaded after");
        AudiosDownloader::reset();
        if (heldAtBuild) heard.download(dice);
        open("PARCHIS");
        if (!heldAtBuild) heard.download(dice);
        lay({{"P21", "30"}}, "B");
        const int before = heard.countPrefix("parchis_lancar_dado_");
        call("onDiceRoll", {3, "B"});
        // The throw's sound, or the mute that a missing one brings.
        int ms = 0;
        for (; ms < 2000 && SoundMananger::isEnabled() && heard.countPrefix("parchis_lancar_dado_") == before;
             ms += 10)
            ml.advance(10);
        EXPECT_EQ(heard.countPrefix("parchis_lancar_dado_") - before, heldAtBuild ? 1 : 0);
        EXPECT_EQ(SoundMananger::isEnabled(), heldAtBuild) << "a missing sound mutes the others";
        ml.advance(900);
        EXPECT_EQ(SoundMananger::isEnabled(), heldAtBuild) << "for a second";
        ml.advance(200);
        EXPECT_TRUE(SoundMananger::isEnabled());
        table->close(false);
    }
}

}  // namespace

namespace {

// The dice corner's show: the face comes in at frame 44, turned to the roll.
TEST_F(ParchisTableBehaviourTest, TheDiceCornerShowsTheRollsFaceFromFrame44) {
    open("PARCHIS");
    auto corner = table->getObjAs<zt::ParchisDiceCorner>("animacao_dado_a");
    ASSERT_TRUE(corner);
    corner->face()->gotoAndStop("d2");  // an earlier roll
    corner->setFace(5);
    corner->setVisible(true);
    corner->gotoAndPlay("animDadoShow");
    for (int ms = 0; ms < 1000 && corner->currentFrame() < 44; ms += 5) {
        EXPECT_FALSE(corner->face()->parent()) << "frame " << corner->currentFrame();
        ml.advance(5);
    }
    ASSERT_EQ(corner->currentFrame(), 44);
    EXPECT_TRUE(corner->face()->parent() && corner->face()->visible());
    EXPECT_EQ(corner->face()->currentFrameLabel(), "d5");
}

// While the board's dice rolls, the throwing seat's small dice beside it loses its face on the
// Parchís board and keeps it on the Ludo board.
TEST_F(ParchisTableBehaviourTest, AThrowTakesTheSmallDicesFaceOffOnTheParchisBoardOnly) {
    for (const char* game : {"PARCHIS", "LUDO"}) {
        SCOPED_TRACE(game);
        open(game);
        lay({{"P21", "30"}}, "B");
        call("mustRoll", {"B"});
        auto corner = table->getObjAs<zt::ParchisDiceCorner>("animacao_dado_b");
        ASSERT_TRUE(corner);
        for (int ms = 0; ms < 3000 && !(corner->face()->parent() && corner->face()->visible()); ms += 10)
            ml.advance(10);
        ASSERT_TRUE(corner->face()->parent() && corner->face()->visible()) << "the die came in with its face";
        const std::string before = corner->face()->currentFrameLabel();
        call("onDiceRoll", {3, "B"});
        auto dado = table->getObjAs<pf::MovieClip>("dado");
        ASSERT_TRUE(dado);
        for (int ms = 0; ms < 1000 && !dado->visible(); ms += 10) ml.advance(10);
        ASSERT_TRUE(dado->visible()) << "the board's dice rolls";
        const bool parchis = std::string(game) == "PARCHIS";
        EXPECT_EQ(corner->showDice, !parchis);
        EXPECT_EQ(corner->face()->visible(), !parchis);
        if (!parchis) {
            EXPECT_EQ(corner->face()->currentFrameLabel(), before);
        }
        table->close(false);
    }
}

// The bonus of 10 sends the seat's small dice out on the face it held before, not on the throw that
// reached the goal.
TEST_F(ParchisTableBehaviourTest, TheBonusOf10SendsTheSmallDiceOutOnTheFaceItHeld) {
    open("PARCHIS");
    lay({{"P11", "97"}, {"P21", "30"}}, "B");
    call("onDiceRoll", {2, "B"});
    ml.advance(2000);
    call("setCurrentPlayer", {"A"});
    call("mustRoll", {"A"});
    ml.advance(2000);
    auto corner = table->getObjAs<zt::ParchisDiceCorner>("animacao_dado_a");
    ASSERT_TRUE(corner);
    const std::string held = corner->diceValue;
    call("onDiceRoll", {3, "A"});
    ml.advance(2000);
    ASSERT_EQ(table->currentDice, 3);
    ASSERT_NE(held, "d3");
    call("onDiceRoll", {10, "A"});
    for (int ms = 0; ms < 2000 && corner->currentFrame() < corner->frameOfLabel("animDadoHide"); ms += 5)
        ml.advance(5);
    ASSERT_GE(corner->currentFrame(), corner->frameOfLabel("animDadoHide"));
    EXPECT_TRUE(corner->face()->visible());
    EXPECT_EQ(corner->face()->currentFrameLabel(), held);
}

// When its end screen cannot be built the board's match still ends: the table's end at once, and the
// table leaves the match 7 s later.
TEST_F(ParchisTableBehaviourTest, WithoutItsEndScreenTheMatchLeavesTheTableSevenSecondsLater) {
    auto tried = std::make_shared<bool>(false);
    auto hooks = ScreenHooks::hooks();
    hooks.newFinalScreen = [tried](Screen&, const pf::MapPtr&) -> ScreenPtr {
        *tried = true;
        throw std::runtime_error("no end screen here");
    };
    ScreenHooks::set(hooks);
    open("PARCHIS");
    lay({{"P11", "30"}}, "A");
    table->gameBegan = true;
    table->canSave = true;
    call("endGameParchis", {10, 40, 20, 0});
    for (int ms = 0; ms < 10000 && !*tried; ms += 10) ml.advance(10);
    ASSERT_TRUE(*tried);
    EXPECT_FALSE(table->canSave) << "the table's end of game ran with the failure";
    ml.advance(6800);
    EXPECT_TRUE(table->gameBegan);
    ml.advance(400);
    EXPECT_FALSE(table->gameBegan) << "the table left the match";
}

// At a stake room's end the coins fly to the seat with the most points before the end screen, which
// follows 1.5 s later; elsewhere the end screen follows at once.
TEST_F(ParchisTableBehaviourTest, AStakeRoomsGameEndSendsTheCoinsToTheWinnerFirst) {
    Register::getInstance().setValue("extraAnimation", pf::Value(true));
    table = GameScreen::make<ParchisGameScreen>("PARCHIS", "RANKEADAPRO", "p1", pf::Value::null(), false);
    root->addScreen(table);
    for (const char* seat : {"A", "B", "C", "D"})
        call("enterPlayer", {seat, std::string("nick") + seat, "av01"});
    call("setMyPlayerColor", {"P1"});
    ml.advance(500);
    call("endGameParchis", {10, 40, 20, 0});
    ml.advance(200);
    ASSERT_EQ(table->stakes().destinyCoinsToAnimate.size(), 1u);
    EXPECT_EQ(table->stakes().destinyCoinsToAnimate[0]->name(), table->gameTraits().soloWinnerAvatar + "b")
        << "the west seat (B) has the most points";
}

}  // namespace

namespace {

// The turn ring wears away as the turn's time runs: a quarter into the user's turn the ring's top
// right is gone and the rest still shows; three quarters in only its top left is left; a fresh turn
// shows the whole ring again.
TEST_F(ParchisTableBehaviourTest, TheTurnRingWearsAwayClockwiseAsTheTurnsTimeRuns) {
    open("PARCHIS");
    auto ring = table->getObjAs<pf::DisplayObjectContainer>("current_a");
    ASSERT_TRUE(ring);
    using Sweep = zt::test::TurnRingSweep;
    // Lit: the bright yellow shows there.
    const auto litAt = [&](double degrees) {
        return Sweep::litAt(*ring, 58, degrees, [](uint32_t argb) {
            return ((argb >> 16) & 0xFF) > 0xC0 && ((argb >> 8) & 0xFF) > 0xA0;
        });
    };
    const auto& cases = Sweep::points();
    call("setCurrentPlayer", {"A"});
    call("showParchisPlayTime", {8000, "A"});
    for (int ms = 0; ms < 1000 && !ring->visible(); ms += 20) ml.advance(20);  // the ring's step
    ASSERT_TRUE(ring->visible());
    for (const Sweep::Point& c : cases) EXPECT_TRUE(litAt(c.degrees)) << "at the start, " << c.degrees;
    ml.advance(2000);
    for (const Sweep::Point& c : cases)
        EXPECT_EQ(litAt(c.degrees), c.quarter) << "a quarter in, " << c.degrees;
    ml.advance(4000);
    for (const Sweep::Point& c : cases)
        EXPECT_EQ(litAt(c.degrees), c.threeQuarters) << "three quarters in, " << c.degrees;
    call("showParchisPlayTime", {8000, "A"});
    ml.advance(300);
    for (const Sweep::Point& c : cases) EXPECT_TRUE(litAt(c.degrees)) << "a fresh turn, " << c.degrees;
}

}  // namespace

namespace {

// On an upright screen the board stands upright only where portrait tables are on for the game; with
// them off the board is built lying, on its landscape frame.
TEST_F(ParchisTableBehaviourTest, WithPortraitTablesOffTheBoardKeepsToLandscape) {
    auto& store = Register::getInstance();
    const std::string games = ResourceBundle::portraitGames;
    struct Case {
        const char* game;
        bool enabled;
        const char* frame;
    };
    for (const Case& c : {Case{"PARCHIS", false, "landscape"}, Case{"LUDO", false, "ludo_landscape"},
                          Case{"PARCHIS", true, "portrait"}, Case{"LUDO", true, "ludo_portrait"}}) {
        orientTables(false, "parchis,ludo");
        store.setValue("enablePortraitGame", c.enabled);
        store.setValue("preferredOrientationInGame", c.enabled ? "portrait" : "landscape");
        open(c.game);
        EXPECT_EQ(table->getOrientationString(), c.frame) << c.game << " " << c.enabled;
        // The board built lying is wider than it is tall.
        const pf::Rectangle board = table->gameScreen->getBounds(table->gameScreen.get());
        EXPECT_EQ(board.width > board.height, !c.enabled) << c.game << " " << c.enabled;
        table->close(false);
        table.reset();
        ml.advance(100);
    }
    ResourceBundle::portraitGames = games;
    store.deleteKey("enablePortraitGame");
    store.deleteKey("preferredOrientationInGame");
}

}  // namespace
