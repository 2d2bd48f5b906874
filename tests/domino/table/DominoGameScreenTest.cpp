// The domino table against a scripted server: the deal, the first tile of a game, tiles laid by a tap
// and by a drag and sent in the protocol's words, the other seats' plays (a line tile sent larger digit
// first), the connection test on both ends, the state check that rebuilds the table from the server's
// lists, a purchase from the boneyard box, the end of a hand, and rebuilds that tell the server the
// deal is complete when their tiles make a whole deal. Also the training table's tutorial game when
// its clip is switched off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "../../graphics/table/TableFixture.h"
#include "DominoDealSession.h"
#include "domino/DominoClips.h"
#include "domino/DominoGameMatchScreen.h"
#include "domino/DominoGameScreen.h"
#include "domino/DominoGestures.h"
#include "domino/DominoTutorialFrames.h"
#include "domino/system/DominoSystem.h"
#include "game/GameFactory.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/cards/PieceDominoArt.h"
#include "graphics/component/ConfigsDialog.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/AnalyticsKit.h"
#include "platform/value/Convert.h"
#include "support/TapWhereHit.h"
#include "support/TrainingSetup.h"
#include "system/SysContainer2.h"
#include "utils/Random.h"
#include "utils/Register.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

using Codes = std::vector<std::string>;

pf::Value codes(const Codes& c) {
    return pf::toValue(c);
}

class DominoGameScreenTest : public zt::test::TableTest {
  protected:
    DominoGameScreenTest() {
        DominoClips::registerAll();
        ResourceBundle::offlineGames = "domino,dominodraw,dominomano";
        for (const char* game : {"domino", "dominomano", "dominodraw"}) zt::test::markTutorialSeen(game);
    }
    std::shared_ptr<DominoGameScreen> open(const std::string& gameType, const std::string& roomType) {
        table = GameScreen::make<DominoGameScreen>(gameType, roomType, "p1", pf::Value::null(),
                                                   roomType == "TREINO");
        root->addScreen(table);
        return table;
    }
    DominoPiecePtr south(const std::string& code) { return table->getHandPiece("SOUTH", code); }
    /// Lets the manual clock run in steps of 100 ms until the condition holds or the time is up.
    bool runUntil(const std::function<bool()>& done, int64_t ms) {
        for (int64_t t = 0; t <= ms; t += 100) {
            if (done()) return true;
            advance(100);
        }
        return done();
    }
    pf::Point lineCentre() {
        auto top = table->getObj("topRightMark"), bottom = table->getObj("bottomLeftMark");
        return table->gameScreen->localToGlobal({(top->x() + bottom->x()) / 2, (top->y() + bottom->y()) / 2});
    }
    void tapThenTable(const std::string& code) {
        auto tile = south(code);
        ASSERT_TRUE(tile) << code;
        ASSERT_TRUE(host.tapObject(*tile));
        advance(300);
        ASSERT_TRUE(tile->isSelected()) << code;
        const auto at = lineCentre();
        host.tap(at.x, at.y);
    }
    void drag(const std::string& code) {
        auto tile = south(code);
        ASSERT_TRUE(tile) << code;
        zt::test::dragOnStage(
            host, [this](int64_t ms) { advance(ms); }, pf::HeadlessHost::centerOf(*tile), lineCentre());
    }
    /// The hand's tiles that take touches on the user's turn (the others are shaded).
    Codes offered() {
        Codes out;
        for (const auto& t : table->hands["SOUTH"])
            if (t->mouseEnabled()) out.push_back(t->getID());
        return out;
    }
    std::vector<zt::test::SessionStep> seatAndDeal(const std::vector<std::pair<std::string, Codes>>& deal) {
        return zt::test::seatAndDeal(deal);
    }
    std::shared_ptr<DominoGameScreen> table;
};

const std::vector<std::pair<std::string, Codes>> kFourSeats = {
    {"SOUTH", {"66", "01", "02", "03", "04", "05", "06"}},
    {"EAST", {"56", "11", "12", "13", "14", "15", "16"}},
    {"NORTH", {"55", "22", "23", "24", "25", "26", "33"}},
    {"WEST", {"46", "34", "35", "36", "44", "45", "00"}},
};

TEST_F(DominoGameScreenTest, AnOnlineHandIsDealtPlayedByTapAndDragCheckedAndRebuiltFromTheServersLists) {
    // A phone that draws 60 frames a second, so that the pass's own rate shows.
    struct KeepApiLevel {
        int level = zt::Entry::apiLevel;
        ~KeepApiLevel() { zt::Entry::apiLevel = level; }
    } keep;
    zt::Entry::apiLevel = 33;
    connect();
    auto t = open("DOMINO", "GALERA");
    auto s = session(*t, 9);
    const pf::Value none;
    std::vector<zt::test::SessionStep> hand = seatAndDeal(kFourSeats);
    const std::vector<zt::test::SessionStep> play = {
        send("setCurrentPlayer", {"SOUTH"}),
        wait(1500),
        // The first tile of a game is the 6-6: every other tile is shaded.
        check("only the 6-6 is offered", [&] { return offered() == Codes{"66"}; }),
        act("the user taps the 6-6 and the table", [&] { tapThenTable("66"); }),
        expect("onPieceSelection", {"66", 1, false}),
        expect("onPlay", pf::List{pf::Value(0)})
            .thenSend("playPiece", {"66", 0, codes({"66"}), codes({"01", "02", "03", "04", "05", "06"}),
                                    codes(kFourSeats[2].second), codes(kFourSeats[1].second),
                                    codes(kFourSeats[3].second), none, "66"})
            .thenSend("setCurrentPlayer", {"EAST"}),
        wait(1500),
        // The server writes the line's tiles in the order they lie.
        send("playPiece", {"56", 1, codes({"66", "65"}), codes({"01", "02", "03", "04", "05", "06"}),
                           codes(kFourSeats[2].second), codes({"11", "12", "13", "14", "15", "16"}),
                           codes(kFourSeats[3].second), none, "66"}),
        send("setCurrentPlayer", {"NORTH"}),
        wait(1500),
        send("onPass"),
        check("the pass is drawn at 30 frames a second", [&] { return host.stage().frameRate() == 30; }),
        send("setCurrentPlayer", {"WEST"}),
        wait(1500),
        check("then the app's rate again", [&] { return host.stage().frameRate() == 60; }),
        send("playPiece", {"46", 0, codes({"46", "66", "65"}), codes({"01", "02", "03", "04", "05", "06"}),
                           codes(kFourSeats[2].second), codes({"11", "12", "13", "14", "15", "16"}),
                           codes({"34", "35", "36", "44", "45", "00"}), none, "66"}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(2000),
        check("no rebuild so far: the tiles went where the server put them",
              [&] { return t->getHandPiece("EAST", "11") && t->line.chain().getLength() == 3; }),
        check("the line 4-6, 6-6, 6-5 and the user's tiles for 4 and 5 offered",
              [&] {
                  return t->line.chain().getLength() == 3 && t->line.chain().getFreeNumberOfSide(0) == 4 &&
                         t->line.chain().getFreeNumberOfSide(1) == 5 && offered() == Codes{"04", "05"};
              }),
    };
    hand.insert(hand.end(), play.begin(), play.end());
    ASSERT_TRUE(s.run(hand));
    // The connection test on both ends, for the tiles the user holds.
    struct Case {
        const char* tile;
        bool left, right;
    };
    for (const Case& c : {Case{"04", true, false}, Case{"05", false, true}, Case{"06", false, false},
                          Case{"01", false, false}, Case{"03", false, false}}) {
        EXPECT_EQ(t->checkValidPlay(south(c.tile), DominoGameScreen::LEFT_SIDE, false), c.left) << c.tile;
        EXPECT_EQ(t->checkValidPlay(south(c.tile), DominoGameScreen::RIGHT_SIDE, false), c.right) << c.tile;
    }
    // The in-game menu's hints switch: off, every tile takes a tap; on again, only those that fit.
    t->toggleHints(false);
    EXPECT_EQ(offered().size(), 6u);
    t->toggleHints(true);
    EXPECT_EQ(offered(), (Codes{"04", "05"}));
    const std::vector<zt::test::SessionStep> rebuild = {
        // Dragged onto the middle of the line, the 0-5 goes to the only end it fits.
        act("the user drags the 0-5 onto the line", [&] { drag("05"); }),
        expect("onPieceSelection", {"05", 1, false}),
        // The server's lists put East's 1-1 in North's hand: the table takes the server's word.
        expect("onPlay", pf::List{pf::Value(1)})
            .thenSend("playPiece",
                      {"05", 1, codes({"46", "66", "65", "50"}), codes({"01", "02", "03", "04", "06"}),
                       codes({"55", "22", "23", "24", "25", "26", "33", "11"}),
                       codes({"12", "13", "14", "15", "16"}), codes({"34", "35", "36", "44", "45", "00"}),
                       none, "66"})
            .thenSend("setCurrentPlayer", {"EAST"}),
        wait(3000),
        check("the table rebuilt from the lists",
              [&] {
                  return t->line.chain().getLength() == 4 && t->getHandPiece("NORTH", "11") &&
                         !t->getHandPiece("EAST", "11") && t->hands["SOUTH"].size() == 5 &&
                         t->line.chain().getFreeNumberOfSide(1) == 0;
              }),
        expectNo("onReadyToPlay"),
        send("errorMessage", {"Jogo trancado"}),
        send("updateScore", {0, 21}),
        send("endMatch"),
        wait(9000),
        expect("onEndMatch"),
    };
    ASSERT_TRUE(s.run(rebuild));
}

// When the app comes back to the front the user's hand is shaded afresh by the rule, whoever's turn it
// is, and a tile the user has chosen stays chosen.
TEST_F(DominoGameScreenTest, TheScoreboardStandsOnTheGuiLayerOverTheHeapAndTheDeal) {
    connect();
    auto t = open("DOMINO", "GALERA");
    ASSERT_TRUE(t->scoreboard);
    // The heap's tiles lie in the table clip, under the layer that holds the scoreboard.
    EXPECT_EQ(t->scoreboard->parent(), t->guiLayer.get());
    EXPECT_GT(t->getChildIndex(t->guiLayer), t->getChildIndex(t->gameLayer));
}

TEST_F(DominoGameScreenTest, BackInFrontTheHandIsShadedAfreshAndAChosenTileStaysChosen) {
    connect();
    auto t = open("DOMINO", "GALERA");
    auto s = session(*t, 9);
    const pf::Value none;
    std::vector<zt::test::SessionStep> steps = seatAndDeal(kFourSeats);
    const std::vector<zt::test::SessionStep> play = {
        send("setCurrentPlayer", {"SOUTH"}),
        wait(1500),
        act("the user lays the 6-6", [&] { tapThenTable("66"); }),
        expect("onPieceSelection", {"66", 1, false}),
        expect("onPlay", pf::List{pf::Value(0)})
            .thenSend("playPiece", {"66", 0, codes({"66"}), codes({"01", "02", "03", "04", "05", "06"}),
                                    codes(kFourSeats[2].second), codes(kFourSeats[1].second),
                                    codes(kFourSeats[3].second), none, "66"})
            .thenSend("setCurrentPlayer", {"EAST"}),
        wait(1500),
        send("playPiece", {"56", 1, codes({"66", "65"}), codes({"01", "02", "03", "04", "05", "06"}),
                           codes(kFourSeats[2].second), codes({"11", "12", "13", "14", "15", "16"}),
                           codes(kFourSeats[3].second), none, "66"}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(2000),
        act("the user chooses the 0-5",
            [&] {
                ASSERT_TRUE(host.tapObject(*south("05")));
                advance(300);
            }),
        check("chosen", [&] { return south("05")->isSelected(); }),
        act("the app comes back to the front", [&] { zt::Screen::activeScreen()->onHandleActivate(); }),
        check("the 0-5 is still chosen and only the tiles that fit are offered",
              [&] {
                  return south("05")->isSelected() && offered() == Codes{"05", "06"};
              }),
    };
    steps.insert(steps.end(), play.begin(), play.end());
    ASSERT_TRUE(s.run(steps));
}

// Every turn the server names is set up half a second later, also when the next is named before that:
// the user's turn named and passed on at once still alerts the user.
TEST_F(DominoGameScreenTest, TwoTurnsNamedWithinHalfASecondAreBothSetUp) {
    connect();
    auto t = open("DOMINO", "GALERA");
    auto s = session(*t, 9);
    ASSERT_TRUE(s.run(seatAndDeal(kFourSeats)));
    int vibrations = 0;
    const auto old = pf::setTraceSink([&](const std::string& line) {
        if (line.rfind("vibrate ", 0) == 0) ++vibrations;
    });
    const bool ran =
        s.run({send("setCurrentPlayer", {"SOUTH"}), send("setCurrentPlayer", {"EAST"}), wait(1500)});
    pf::setTraceSink(old);
    ASSERT_TRUE(ran);
    EXPECT_EQ(vibrations, 1);
    EXPECT_EQ(t->currentPlayerPosition, "EAST");
    EXPECT_TRUE(offered().size() == 7u) << "out of the user's turn nothing is shaded";
}

// The server's hand number 0 (a new game about to start) is kept: no hand of the game is the first yet,
// so the first-tile rule does not hold and every tile may open the line.
TEST_F(DominoGameScreenTest, HandNumberZeroKeepsTheFirstTileRuleOff) {
    connect();
    auto t = open("DOMINO", "GALERA");
    auto s = session(*t, 9);
    std::vector<zt::test::SessionStep> steps = seatAndDeal(kFourSeats);
    const std::vector<zt::test::SessionStep> turn = {
        send("updateMatchCount", {0}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(1500),
        check("hand 0: every tile is offered", [&] { return t->matchCount == 0 && offered().size() == 7u; }),
        send("updateMatchCount", {1}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(1500),
        check("hand 1: only the 6-6", [&] { return offered() == Codes{"66"}; }),
    };
    steps.insert(steps.end(), turn.begin(), turn.end());
    ASSERT_TRUE(s.run(steps));
}

// The pass button gives the standard press feedback: pressed, it dips and comes back.
TEST_F(DominoGameScreenTest, ThePassButtonDipsWhenPressed) {
    connect();
    auto t = open("DOMINODRAW", "GALERA");
    auto s = session(*t, 9);
    const std::vector<std::pair<std::string, Codes>> deal = {
        {"SOUTH", {"66", "01", "02", "03", "04"}},
        {"EAST", {"56", "11", "12", "13", "14"}},
        {"NORTH", {"55", "22", "23", "24", "25"}},
        {"WEST", {"46", "34", "35", "36", "44"}},
    };
    ASSERT_TRUE(s.run(seatAndDeal(deal)));
    auto button = t->passButton;
    ASSERT_TRUE(button && button->visible() && button->alpha() == 1);
    const pf::Point at = pf::HeadlessHost::centerOf(*button);
    host.pointerDown(at.x, at.y);
    advance(150);
    EXPECT_LT(button->alpha(), 0.9) << "pressed";
    host.pointerUp(at.x, at.y);
    advance(600);
    EXPECT_EQ(button->alpha(), 1);
}

// The locked game's overlay shows every frame of its animation, however slowly the frames come.
TEST_F(DominoGameScreenTest, TheLockedGamesOverlayShowsEveryFrameOfItsAnimation) {
    connect();
    auto t = open("DOMINO", "GALERA");
    auto s = session(*t, 9);
    ASSERT_TRUE(s.run(seatAndDeal(kFourSeats)));
    host.stage().setFrameRate(2);
    ASSERT_TRUE(s.run({send("errorMessage", {"Jogo trancado"}), wait(3000)}));
    ASSERT_TRUE(t->trancado && t->trancado->parent()) << "the overlay waits for its frames";
    auto anim = t->trancado->getChild<pf::MovieClip>("anim");
    ASSERT_TRUE(anim);
    EXPECT_LE(anim->currentFrame(), 8) << "one frame a frame, two frames a second";
    host.stage().setFrameRate(60);
    advance(3000);
    EXPECT_FALSE(t->trancado);
}

TEST_F(DominoGameScreenTest, AFullRefreshWhoseHandsHoldAWholeDealTellsTheServerTheDealIsComplete) {
    connect();
    auto t = open("DOMINO", "GALERA");
    auto s = session(*t, 9);
    std::vector<zt::test::SessionStep> steps;
    for (const auto& [seat, hand] : kFourSeats)
        steps.push_back(send("enterPlayer", {seat, "p" + seat, "av01"}));
    const std::vector<zt::test::SessionStep> refresh = {
        send("setGameBegan", {true}),
        send("refreshScoreboard", {12, 30}),
        // A rejoin before the first tile: all 28 tiles in the hands, the count of a whole deal.
        send("refreshFull", {codes({}), codes(kFourSeats[0].second), codes(kFourSeats[2].second),
                             codes(kFourSeats[1].second), codes(kFourSeats[3].second), pf::Value()}),
        send("updateMatchCount", {2}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(4000),
        expect("onReadyToPlay"),
        // From the second hand, and after a rebuild, any tile opens the line.
        check("every hand shown, every tile of the user's offered",
              [&] { return t->hands["NORTH"].size() == 7 && offered().size() == 7 && t->isRefresh; }),
    };
    steps.insert(steps.end(), refresh.begin(), refresh.end());
    ASSERT_TRUE(s.run(steps));
}

TEST_F(DominoGameScreenTest, AStaffSeedOnTheUsersLineReopensAnOnlineTableToo) {
    connect();
    zt::Entry::FORCE_ENV = "dev";  // the staff check allows the command
    auto t = open("DOMINO", "GALERA");
    auto s = session(*t, 9);
    ASSERT_TRUE(s.run({send("userMessage", {"pSOUTH", "seed 77", "SOUTH"}), wait(200)}));
    EXPECT_EQ(zt::SysContainer2::rd().getSeed(), 77u);
    std::shared_ptr<DominoGameScreen> fresh;
    for (int i = 0; i < 60 && !fresh; ++i) {
        advance(100);
        auto current = std::dynamic_pointer_cast<DominoGameScreen>(zt::GameFactory::currentGame);
        if (current && current != t && current->parentScreen()) fresh = current;
    }
    zt::Entry::FORCE_ENV.reset();
    zt::SysContainer2::rd() = zt::Random();
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(t->parentScreen());
    EXPECT_EQ(fresh->gameType, "DOMINO");
    EXPECT_EQ(fresh->roomType, "GALERA");
    fresh->close(false);
}

// The side seats' reference tiles are turned as the table wants them in each layout, and the boneyard
// box holder shows its variant's frame with that variant's box hidden until the boneyard fills.
TEST_F(DominoGameScreenTest, TheReferenceTilesAndTheBoneyardBoxAreSetUpByLayoutAndVariant) {
    for (const bool landscape : {true, false}) {
        ResourceBundle::portraitGames = landscape ? "" : "domino,dominodraw,dominomano";
        useSize(landscape ? 1137 : 640, landscape ? 640 : 1137, landscape);
        for (const char* game : {"DOMINO", "DOMINODRAW", "DOMINOMANO"}) {
            SCOPED_TRACE(std::string(game) + (landscape ? " landscape" : " portrait"));
            auto t = open(game, "GALERA");
            ASSERT_EQ(t->line.geometry().landscape, landscape);
            EXPECT_DOUBLE_EQ(t->handsBasePieces["EAST"]->rotation(), -90);
            EXPECT_DOUBLE_EQ(std::abs(t->handsBasePieces["NORTH"]->rotation()), 180);
            auto holder = t->buyBox.holder();
            ASSERT_TRUE(holder && t->buyBox.box());
            const bool mano = std::string(game) == "DOMINOMANO";
            EXPECT_EQ(holder->currentFrameLabel(), mano ? "buyBoxMano" : "buyBoxDraw");
            EXPECT_EQ(t->buyBox.box()->name(), mano ? "mano" : "draw");
            EXPECT_FALSE(t->buyBox.box()->visible());
            EXPECT_FALSE(holder->visible());
            // The boneyard's reference tile lies flat where the art puts it, the two-seat table's raised
            // with its box.
            if (std::string(game) != "DOMINO") {
                auto drawn = zt::DominoClips::dominoScreen(landscape, mano)->getChildByName("centralPieceTrash");
                auto trash = t->handsBasePieces["TRASH"];
                ASSERT_TRUE(drawn && trash);
                EXPECT_DOUBLE_EQ(trash->rotation(), 0);
                EXPECT_DOUBLE_EQ(trash->x(), drawn->x());
                EXPECT_DOUBLE_EQ(trash->y(), drawn->y() - (mano ? (landscape ? 100 : 20) : 0));
            }
            if (std::string(game) == "DOMINODRAW") {
                t->buyBox.showForFill();
                EXPECT_TRUE(holder->visible() && t->buyBox.box()->visible());
            }
            t->close(false);
            advance(500);
        }
    }
    ResourceBundle::portraitGames.clear();
}

TEST_F(DominoGameScreenTest, TheBoneyardBoxOpensWhenTheUserMustBuyAndATapBuysTheServersTile) {
    connect();
    auto t = open("DOMINOMANO", "GALERA");
    auto s = session(*t, 9);
    const std::vector<std::pair<std::string, Codes>> deal = {
        {"SOUTH", {"00", "01", "02", "03", "11", "12", "13"}},
        {"NORTH", {"66", "56", "55", "45", "44", "46", "36"}},
    };
    const Codes boneyard = {"04", "05", "06", "14", "15", "16", "22",
                            "23", "24", "25", "26", "33", "34", "35"};
    pf::DisplayObjectPtr tapped;
    std::vector<zt::test::SessionStep> steps = seatAndDeal(deal);
    const std::vector<zt::test::SessionStep> buy = {
        check("fourteen tiles in the boneyard box", [&] { return t->hands["TRASH"].size() == 14; }),
        send("setCurrentPlayer", {"NORTH"}),
        send("playPiece",
             {"66", 0, codes({"66"}), codes(deal[0].second), codes({"56", "55", "45", "44", "46", "36"}),
              pf::Value(), pf::Value(), codes(boneyard), "66"}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(3000),
        check(
            "nothing fits: the box is open and no tile is offered",
            [&] { return t->buyBox.isOpen() && t->buyBox.box()->currentFrame() == 17 && offered().empty(); }),
        check("every tile of the box shows its edge 2 below it in the box",
              [&] {
                  auto box = t->buyBox.box();
                  for (int i = 1; i <= t->buyBox.maxTrashPieces(); ++i) {
                      auto slot = std::dynamic_pointer_cast<zt::DominoPiece>(t->buyBox.slot(i));
                      auto edge = slot ? slot->part("pedra_volume") : nullptr;
                      if (!edge || !edge->visible()) return false;
                      const auto inBox = [&](pf::Point p) {
                          return box->globalToLocal(slot->localToGlobal(p));
                      };
                      const pf::Point at = inBox({edge->x(), edge->y()});
                      const pf::Point rest =
                          inBox({zt::PieceDominoArt::DEFAULT_VOLUME_X, zt::PieceDominoArt::DEFAULT_VOLUME_Y});
                      if (std::fabs(at.x - rest.x) > 1e-6 || std::fabs(at.y - rest.y - 2) > 1e-6)
                          return false;
                  }
                  return true;
              }),
        act("the user taps a tile of the box",
            [&] {
                for (int i = 1; i <= t->buyBox.maxTrashPieces(); ++i)
                    if (auto slot = t->buyBox.slot(i); slot && slot->visible() && slot->mouseEnabled()) {
                        tapped = slot;
                        ASSERT_TRUE(host.tapObject(*slot));
                        return;
                    }
                FAIL() << "no tile of the box takes a tap";
            }),
        expect("onPass").thenAnswer(pf::Value(true)).thenSend("distribute", {"SOUTH", "06"}),
        wait(150),
        check("the tapped tile of the box goes as the bought tile leaves it",
              [&] {
                  auto tile = t->getHandPiece("SOUTH", "06");
                  const bool flying = tile && (tile->x() != tile->initialX || tile->y() != tile->initialY);
                  return flying && tapped && !tapped->visible();
              }),
        wait(2350),
        check("the bought 0-6 in the user's hand, offered; the box closed with thirteen",
              [&] {
                  return t->hands["SOUTH"].size() == 8 && t->hands["TRASH"].size() == 13 &&
                         !t->buyBox.isOpen() && offered() == Codes{"06"};
              }),
        act("the user taps the 0-6 and the table", [&] { tapThenTable("06"); }),
        expect("onPieceSelection", {"06", 1, false}),
        // The server's lists put a boneyard tile in North's hand: the table is rebuilt from them, and
        // with so short a line the tiles placed again make a whole deal: the deal is told complete.
        expect("onPlay", pf::List{pf::Value(0)})
            .thenSend("playPiece",
                      {"06", 0, codes({"60", "66"}), codes(deal[0].second),
                       codes({"56", "55", "45", "44", "46", "36", "35"}), pf::Value(), pf::Value(),
                       codes({"04", "05", "14", "15", "16", "22", "23", "24", "25", "26", "33", "34"}), "66"})
            .thenSend("setCurrentPlayer", {"NORTH"}),
        wait(2500),
        check("the table rebuilt: North holds the 3-5, twelve in the boneyard box",
              [&] {
                  return t->getHandPiece("NORTH", "35") && t->hands["TRASH"].size() == 12 &&
                         t->line.chain().getLength() == 2 && t->hands["SOUTH"].size() == 7;
              }),
        expect("onReadyToPlay"),
    };
    steps.insert(steps.end(), buy.begin(), buy.end());
    ASSERT_TRUE(s.run(steps));
}

TEST_F(DominoGameScreenTest, WithTheTutorialClipSwitchedOffTheTutorialGameStillRunsAndTheMarkStaysUnset) {
    // The clip switched off remotely: the scripted game runs all the same, without its clip.
    auto remote = zt::test::FakeRemoteConfig::start({{"SHOW_DOMINO_TUTORIAL", "false"}});
    zt::test::signIn();
    zt::test::showTrainingSetup("domino");
    Register::getInstance().setValue("tutorialDOMINO", pf::Value::null());
    auto t = open("DOMINO", "TREINO");
    ASSERT_TRUE(t->engine);
    ASSERT_TRUE(runUntil([&] { return t->currentPlayerPosition == "SOUTH" && south("66"); }, 15000));
    advance(1000);
    EXPECT_FALSE(t->guiLayer->getChildByName("BotDificultyDialog"));
    EXPECT_TRUE(t->engine->isTutorial);
    EXPECT_TRUE(t->enableTutorial);
    EXPECT_FALSE(t->tutorial().held());
    EXPECT_FALSE(t->canSave);
    EXPECT_TRUE(Register::getInstance().getValue("tutorialDOMINO").isNullish());
    zt::RemoteConfigFirebase::reset();
}

}  // namespace

namespace {

class DominoTrainingTest : public DominoGameScreenTest {
  protected:
    /// The guided hand by taps: through the frames, the 6-6 on its start frame, then the frames to the
    /// last, whose button completes the lesson.
    void walkTheTutorial(DominoGameScreen& table) {
        auto* t = &table;
        auto& tutorial = t->tutorial();
        using Frames = zt::DominoTutorialFrames;
        ASSERT_TRUE(runUntil([&] { return tutorial.held() && tutorial.clip().onTable(); }, 10000));
        const int first = tutorial.frame();
        const auto tapButton = [&] { ASSERT_NO_FATAL_FAILURE(tapTutorialButton()); };
        for (int frames = 0; frames < 2 && !Frames::isStart(tutorial.frame()); ++frames) tapButton();
        ASSERT_TRUE(Frames::isStart(tutorial.frame()));
        ASSERT_TRUE(runUntil(
            [&] {
                const auto& q = t->getAnimTimeline();
                return t->currentPlayerPosition == "SOUTH" && south("66") && south("66")->mouseEnabled() &&
                       q->currentTime() >= q->endTime();
            },
            10000))
            << "turn " << t->currentPlayerPosition;
        tapThenTable("66");
        ASSERT_TRUE(runUntil(
            [&] {
                return t->currentPlayerPosition == "SOUTH" && tutorial.clip().visible() &&
                       !t->isPlayProcessing;
            },
            30000));
        for (int steps = 0; steps < 8 && tutorial.clip().onTable() && !Frames::isLast(tutorial.frame());
             ++steps) {
            ASSERT_NO_FATAL_FAILURE(tapTutorialButton()) << "at frame " << tutorial.frame();
        }
        // Seven steps to the last frame; the boneyard's own step makes eight in the draw game.
        EXPECT_EQ(tutorial.frame(), first + (t->gameType == "DOMINODRAW" ? 8 : 7));
        tapButton();
    }
    /// A training table of the game whose tutorial is due (the deals seeded).
    std::shared_ptr<DominoGameScreen> openWithTheTutorialDue(const std::string& gameType) {
        zt::test::signIn();
        zt::SysContainer2::rd() = Random(7);
        Register::getInstance().deleteKey("tutorial" + gameType);
        return open(gameType, "TREINO");
    }
    /// A staff command from the user's own chat line, where the environment allows them.
    void staff(DominoGameScreen& t, const char* command) {
        zt::Entry::FORCE_ENV = "dev";
        t.propagateMethod("onUserMessage", pf::List::make({pf::Value(command), pf::Value(true)}));
        advance(200);
        zt::Entry::FORCE_ENV.reset();
    }
    /// After the tutorial, on by taps to the next hand's first automatic pass, whose frame shows
    /// instead (the staff's open buying lets the user buy at any turn of the four-seat game).
    void toTheAutomaticPassFrame(DominoGameScreen& t);
    enum class ByTaps { Nothing, Played, Bought };
    /// On the user's turn with the table at rest: a fitting tile tapped where it shows (a hand of many
    /// overlaps) and laid on the line, else a tile of the open boneyard box tapped.
    ByTaps playOrBuyByTaps(DominoGameScreen& t);

    /// The tutorial frame's own button, tapped where it shows.
    void tapTutorialButton() {
        auto button = table->tutorial().clip().child("realButton");
        ASSERT_TRUE(button && button->visible());
        ASSERT_TRUE(host.tapObject(*button));
        advance(200);
    }
};

TEST_F(DominoTrainingTest, WhenTheLevelDialogDoesNotAskTheLengthTheOptionsDialogAsksItAndTheGameGoesOn) {
    auto remote = zt::test::FakeRemoteConfig::start({{"DOMINO_DURATION_WITH_DIFFICULTY", "false"}});
    zt::test::signIn();
    zt::test::showTrainingSetup("domino");
    for (const bool answer : {true, false}) {
        auto t = open("DOMINO", "TREINO");
        pf::DisplayObjectPtr level;
        for (int i = 0; i < 50 && !(level = t->guiLayer->getChildByName("BotDificultyDialog")); ++i)
            advance(100);
        ASSERT_TRUE(level);
        zt::test::playTrainingLevel(level, "easy");
        for (int i = 0; i < 50 && !t->matchLength().dialog(); ++i) advance(100);
        auto dialog = t->matchLength().dialog();
        ASSERT_TRUE(dialog) << answer;
        EXPECT_EQ(dialog->currentLabel(), zt::ConfigsDialog::frameLabel("domino", zt::Screen::isLandscape()));
        EXPECT_EQ(dialog->parent(), t->guiLayer.get());
        advance(1600);  // the fade-in, then a tick
        if (answer) {
            ASSERT_TRUE(host.tapObject(*dialog->getChildByName("option2")));
            EXPECT_EQ(t->engine->totalMatchPoints, 100);
        } else {
            advance(9000);
            EXPECT_EQ(dialog->secondsLeftText(), zt::GameScreen::getString("youHaveToSelect", {"0"}));
            EXPECT_EQ(t->engine->totalMatchPoints, 50);
        }
        EXPECT_FALSE(dialog->parent()) << answer;
        EXPECT_FALSE(t->matchLength().dialog());
        // Meanwhile the referee dealt: the user holds tiles.
        EXPECT_FALSE(t->hands["SOUTH"].empty()) << answer;
        t->close(false);
        advance(500);
    }
    zt::RemoteConfigFirebase::reset();
}

TEST_F(DominoTrainingTest, AGameLeftMidHandComesBackWhereItWasWithTheSameTiles) {
    zt::test::signIn();
    zt::test::showTrainingSetup("domino");
    auto t = open("DOMINO", "TREINO");
    pf::DisplayObjectPtr dialog;
    for (int i = 0; i < 50 && !(dialog = t->guiLayer->getChildByName("BotDificultyDialog")); ++i)
        advance(100);
    ASSERT_TRUE(dialog);
    zt::test::playTrainingLevel(dialog, "easy");
    auto engine = t->engine;
    // Until the user has laid a tile and the bots have answered.
    bool played = false;
    for (int step = 0; step < 3000 && !(played && engine->isMyTurn() && engine->tablePieces.size() >= 3);
         ++step) {
        advance(100);
        const auto& queue = t->getAnimTimeline();
        if (played || !engine->isMyTurn() || t->currentPlayerPosition != "SOUTH" || t->isPlayProcessing ||
            queue->currentTime() < queue->endTime())
            continue;
        const Codes mine = offered();
        if (mine.empty()) continue;
        tapThenTable(mine.front());
        advance(200);
        played = t->isPlayProcessing;
    }
    ASSERT_TRUE(played);
    advance(3000);
    const auto line = engine->tablePieces;
    const auto hand = engine->playerAt("SOUTH")->hand;
    ASSERT_GE(line.size(), 3u);
    t->close(false);
    advance(500);
    table = GameScreen::make<DominoGameScreen>("DOMINO", "TREINO", "p1", pf::Value::null(), true, true);
    root->addScreen(table);
    advance(6000);
    ASSERT_TRUE(table->engine);
    EXPECT_NE(table->engine, engine);
    EXPECT_EQ(table->engine->tablePieces, line);
    Codes shown;
    for (const auto& tile : table->hands["SOUTH"]) shown.push_back(tile->getID());
    std::sort(shown.begin(), shown.end());
    Codes held = hand;
    std::sort(held.begin(), held.end());
    EXPECT_EQ(shown, held);
    EXPECT_EQ(table->line.chain().getLength(), static_cast<int>(line.size()));
    EXPECT_TRUE(table->isRefresh);
    EXPECT_EQ(table->currentPlayerPosition, "SOUTH");
}

}  // namespace

namespace {

TEST_F(DominoGameScreenTest, TheHintSwitchOffStoresHintsOffForTheGameAndALaterTableKeepsThem) {
    struct Case {
        const char* remote;  // "DOMINO_PIECE_HINT"
        bool expected;       // the table's hints and what the store holds after it opened
    };
    Register::getInstance().setValue("dominodraw_hintsOn", pf::Value::null());
    // In order: unset and on stores true; the switch off stores false; back on, the stored false holds.
    for (const Case& c : {Case{"true", true}, Case{"false", false}, Case{"true", false}}) {
        zt::test::FakeRemoteConfig::start({{"DOMINO_PIECE_HINT", c.remote}});
        auto t = open("DOMINODRAW", "GALERA");
        EXPECT_EQ(t->helpEnabled, c.expected) << c.remote;
        EXPECT_EQ(Register::getInstance().getValue("dominodraw_hintsOn").toBoolean(), c.expected) << c.remote;
        t->close(false);
        RemoteConfigFirebase::reset();
    }
}

}  // namespace

namespace {

/// Every tile once, each touching the next.
const Codes kWholeLine = {"66", "56", "55", "45", "44", "46", "36", "35", "25", "24", "34", "33", "23", "22",
                          "26", "16", "15", "05", "04", "14", "13", "03", "02", "12", "11", "01", "00", "06"};

class DominoLongLineTest : public DominoGameScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DominoLongLineTest, AllTwentyEightTilesStayOnTheTableFaceUpEachTouchingTheNextAndNoneOverAnother) {
    const bool landscape = GetParam();
    ResourceBundle::portraitGames = "domino";
    if (!landscape) useSize(640, 1137, false);
    auto t = open("DOMINO", "GALERA");
    ASSERT_EQ(t->line.geometry().landscape, landscape);
    const char* seats[] = {"SOUTH", "EAST", "NORTH", "WEST"};
    for (const char* seat : seats) t->call("enterPlayer", {seat, std::string("p") + seat, "av01"});
    t->call("updateMatchCount", {2});
    t->call("beginDistribution");
    for (size_t i = 0; i < kWholeLine.size(); ++i) t->call("distribute", {seats[i % 4], kWholeLine[i]});
    advance(5000);
    // Laid from the middle outward, one to each side in turn, each by its holder.
    size_t lo = kWholeLine.size() / 2, hi = lo;
    const auto play = [&](size_t i, int side) {
        t->call("setCurrentPlayer", {seats[i % 4]});
        advance(600);
        t->call("playPiece", {kWholeLine[i], side});
        advance(900);
    };
    play(lo, DominoGameScreen::RIGHT_SIDE);
    while (lo > 0 || hi + 1 < kWholeLine.size()) {
        if (lo > 0 && (hi + 1 >= kWholeLine.size() || (lo + hi) % 2 == 0))
            play(--lo, DominoGameScreen::LEFT_SIDE);
        else
            play(++hi, DominoGameScreen::RIGHT_SIDE);
    }
    advance(3000);
    const auto tiles = t->line.chain().getPiecesAsArray();
    ASSERT_EQ(tiles.size(), 28u);
    const pf::Rectangle table = t->table->getBounds(&host.stage());
    std::vector<pf::Rectangle> boxes;
    for (const auto& tile : tiles) {
        // The tile's body: its pip halves, without the effect clips around it.
        const auto body = tile->part("pedra");
        ASSERT_TRUE(body);
        const pf::Rectangle b = body->getBounds(&host.stage());
        EXPECT_GE(b.x, table.x) << tile->getID();
        EXPECT_GE(b.y, table.y) << tile->getID();
        EXPECT_LE(b.x + b.width, table.x + table.width) << tile->getID();
        EXPECT_LE(b.y + b.height, table.y + table.height) << tile->getID();
        EXPECT_FALSE(tile->isFlipped()) << tile->getID();
        boxes.push_back(b);
    }
    // Neighbours on the line touch: no gap between a tile and the next.
    for (size_t i = 0; i + 1 < boxes.size(); ++i) {
        const pf::Rectangle &a = boxes[i], &b = boxes[i + 1];
        const double gapX = std::max(a.x, b.x) - std::min(a.x + a.width, b.x + b.width);
        const double gapY = std::max(a.y, b.y) - std::min(a.y + a.height, b.y + b.height);
        EXPECT_TRUE(gapX <= 10 && gapY <= 10)
            << tiles[i]->getID() << " and " << tiles[i + 1]->getID() << " apart by " << gapX << ", " << gapY;
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const double w = std::min(boxes[i].x + boxes[i].width, boxes[j].x + boxes[j].width) -
                             std::max(boxes[i].x, boxes[j].x);
            const double h = std::min(boxes[i].y + boxes[i].height, boxes[j].y + boxes[j].height) -
                             std::max(boxes[i].y, boxes[j].y);
            // Neighbours touch; a few units of overlap are the tiles' rounded corners.
            EXPECT_FALSE(w > 6 && h > 6) << tiles[i]->getID() << " over " << tiles[j]->getID();
        }
    ResourceBundle::portraitGames.clear();
}

INSTANTIATE_TEST_SUITE_P(Orientations, DominoLongLineTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "landscape" : "portrait"); });

}  // namespace

namespace {

TEST_F(DominoGameScreenTest, APlayTheRefereeRefusesComesBackToTheHandAndTheUserPlaysAgain) {
    connect();
    auto t = open("DOMINO", "GALERA");
    auto s = session(*t, 9);
    std::vector<zt::test::SessionStep> steps = seatAndDeal(kFourSeats);
    const std::vector<zt::test::SessionStep> play = {
        send("setCurrentPlayer", {"SOUTH"}),
        wait(1500),
        act("the user taps the 6-6 and the table", [&] { tapThenTable("66"); }),
        expect("onPlay", pf::List{pf::Value(0)}),
        // A referee that refuses what the table let through: the turn must not stay blocked.
        act("the refusal", [&] { t->call("showErrorMessage", {"pieceNotConnect"}); }),
        // The message holds the table's queue for its entry and a moment more.
        wait(3000),
        check("the 6-6 is back in the hand and offered, nothing in progress",
              [&] {
                  auto tile = south("66");
                  return tile && !t->isPlayProcessing && !tile->isSelected() && offered() == Codes{"66"} &&
                         t->line.chain().isEmpty();
              }),
        act("the user taps the 6-6 and the table again", [&] { tapThenTable("66"); }),
        expect("onPieceSelection", {"66", 1, false}),
        expect("onPlay", pf::List{pf::Value(0)}),
    };
    steps.insert(steps.end(), play.begin(), play.end());
    ASSERT_TRUE(s.run(steps));
}

}  // namespace

namespace {

TEST_F(DominoGameScreenTest, TheUsersLastTileShinesWhereTheSwitchAllowsItUntilItIsPressed) {
    for (const bool allowed : {true, false}) {
        zt::test::FakeRemoteConfig::start({{"ENABLE_NEW_ANIMATIONS_DOMINO", allowed ? "true" : "false"}});
        auto t = open("DOMINO", "GALERA");
        for (const char* seat : {"SOUTH", "EAST", "NORTH", "WEST"})
            t->call("enterPlayer", {seat, seat, "av01"});
        t->call("refreshFull", {codes({"66", "65"}), codes({"05", "16"}), codes({"11"}), codes({"22"}),
                                codes({"33"}), "66"});
        t->call("setCurrentPlayer", {"SOUTH"});
        advance(3000);
        tapThenTable("05");
        advance(300);
        t->call("playPiece", {"05", 1});
        advance(2000);
        EXPECT_EQ(t->shineAnim != nullptr, allowed);
        if (allowed) {
            EXPECT_TRUE(t->shineAnim && t->shineAnim->parent());
        }
        // The next press on the last tile takes the shine away.
        t->call("setCurrentPlayer", {"SOUTH"});
        advance(1500);
        const auto at = pf::HeadlessHost::centerOf(*south("16"));
        host.pointerDown(at.x, at.y);
        EXPECT_FALSE(t->shineAnim);
        host.pointerUp(at.x, at.y);
        advance(500);
        t->close(false);
        RemoteConfigFirebase::reset();
    }
}

}  // namespace

namespace {

TEST_F(DominoGameScreenTest, OnAnEmptyLineTheChosenTileShowsOnTheCentreAndASentPlayWaitsUnderTheWaitingIcon) {
    auto t = open("DOMINO", "GALERA");
    for (const char* seat : {"SOUTH", "EAST", "NORTH", "WEST"}) t->call("enterPlayer", {seat, seat, "av01"});
    // A rebuilt table: any tile may open the line.
    t->call("refreshFull",
            {codes({}), codes({"01", "02"}), codes({"11"}), codes({"22"}), codes({"33"}), pf::Value()});
    t->call("setCurrentPlayer", {"SOUTH"});
    advance(1500);
    ASSERT_TRUE(host.tapObject(*south("01")));
    advance(300);
    ASSERT_TRUE(south("01")->isSelected());
    EXPECT_TRUE(t->leftPiecePreviewVisible && t->rightPiecePreviewVisible);
    const auto centre = t->getObj("centerPieceReference");
    for (const char* name : {"leftPiecePreview", "rightPiecePreview"}) {
        const auto preview = t->getObj(name);
        EXPECT_DOUBLE_EQ(preview->x(), centre->x()) << name;
        EXPECT_DOUBLE_EQ(preview->y(), centre->y()) << name;
        EXPECT_DOUBLE_EQ(preview->alpha(), 1) << name;
    }
    const auto line = lineCentre();
    host.tap(line.x, line.y);
    advance(50);
    const auto& icon = t->tools().loadingIcon;
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->visible() && icon->stage()) << "the play waits for the server's word";
    t->call("playPiece", {"01", 0});
    EXPECT_FALSE(icon->stage()) << "the server's report takes the icon away";
    t->close(false);
}

TEST_F(DominoGameScreenTest, TheLastTileOfAHandFliesAtThirtyFramesAndLargeWithExtraAnimations) {
    for (const bool extra : {true, false}) {
        SCOPED_TRACE(extra);
        Register::getInstance().setValue("extraAnimation", pf::Value(extra));
        auto t = open("DOMINO", "GALERA");
        for (const char* seat : {"SOUTH", "EAST", "NORTH", "WEST"})
            t->call("enterPlayer", {seat, seat, "av01"});
        // Seven tiles on the line: the user's last tile makes eight.
        t->call("refreshFull", {codes({"01", "12", "23", "34", "45", "56", "66"}), codes({"06"}),
                                codes({"11"}), codes({"22"}), codes({"33"}), "34"});
        t->call("setCurrentPlayer", {"SOUTH"});
        advance(3000);
        ASSERT_NO_FATAL_FAILURE(tapThenTable("06"));
        advance(300);
        const auto tile = t->piecesInGame.at("06");
        t->call("playPiece", {"06", 1});
        double largest = 0;
        bool thirty = false;
        for (int i = 0; i < 30; ++i) {
            advance(50);
            if (host.stage().frameRate() != 30) continue;
            thirty = true;
            largest = std::max(largest, tile->scaleX());
        }
        EXPECT_TRUE(thirty);
        EXPECT_EQ(host.stage().frameRate(), zt::Entry::getFps()) << "the app's rate once the tile lies";
        EXPECT_NEAR(tile->scaleX(), t->tablePieceScale, 1e-9);
        if (extra)
            EXPECT_NEAR(largest, 2.5 * t->tablePieceScale, 0.05);
        else
            EXPECT_LT(largest, 2 * t->tablePieceScale);
        t->close(false);
        advance(500);
    }
    Register::getInstance().deleteKey("extraAnimation");
}

TEST_F(DominoGameScreenTest, TheUsersDominoSetDressesTheTilesEdgesAndTheBoneyardBoxsSlotsAtTheDeal) {
    connect();
    CosmeticChoices::setDominoType("DOMINODRAW", "wood");
    auto t = open("DOMINODRAW", "GALERA");
    auto s = session(*t, 9);
    ASSERT_TRUE(s.run({send("beginDistribution"), wait(500)}));
    for (const auto& [code, tile] : t->piecesInGame)
        EXPECT_EQ(tile->part("pedra_volume")->currentLabel(), "wood_v") << code;
    for (int i = 1; i <= t->buyBox.maxTrashPieces(); ++i)
        if (auto slot = std::dynamic_pointer_cast<DominoPiece>(t->buyBox.slot(i))) {
            EXPECT_EQ(slot->part("pedra_volume")->currentLabel(), "wood_v") << i;
        }
    t->close(false);
}

TEST_F(DominoGameScreenTest, TheControllersEndReportsGoToTheAchievementHandlerWithTheUsersTiles) {
    connect();
    auto t = open("DOMINO", "GALERA");
    auto s = session(*t, 9);
    std::vector<zt::test::SessionStep> steps = seatAndDeal(kFourSeats);
    steps.push_back(send("achievementsEndMatch", {10, 12, 0, 30, 12, false}));
    steps.push_back(send("achievementsEndGame", {50, 12, 2}));
    steps.push_back(wait(500));
    ASSERT_TRUE(s.run(steps));
    const auto hand = server.callsOf("DominoAchievementsProcessor.onMatchEndedMobile");
    ASSERT_EQ(hand.size(), 1u);
    // The loser's hand score goes as 0; the user's tiles as one list, in hand order.
    ASSERT_EQ(hand[0].args.size(), 5u);
    EXPECT_EQ(hand[0].args.join(","), "10,0,30,12,66,01,02,03,04,05,06");
    const auto game = server.callsOf("DominoAchievementsProcessor.onGameEndedMobile");
    ASSERT_EQ(game.size(), 1u);
    EXPECT_EQ(game[0].args.join(","), "50,12,2");
}

TEST_F(DominoGameScreenTest, OfflineBotsReactByTheirChanceAndOnlyTheOpponentInTheTwoSeatGame) {
    zt::test::signIn();
    // The reactions show once their asset package has loaded, as the app loads it at start.
    using Loader = zt::ExternalMovieClipsLoader;
    if (!Loader::isLoaded(Loader::REACTIONS)) Loader::loadNextMovieClips();
    for (int i = 0; i < 5 && !Loader::isLoaded(Loader::REACTIONS); ++i) advance(600);
    ASSERT_TRUE(Loader::isLoaded(Loader::REACTIONS));
    struct Case {
        const char* game;
        const char* chance;
        std::set<std::string> seats;  // the seats that may react
    };
    const Case cases[] = {
        {"DOMINO", "0", {}}, {"DOMINOMANO", "100", {"NORTH"}}, {"DOMINO", "100", {"NORTH", "WEST", "EAST"}}};
    for (const auto& c : cases) {
        auto remote = zt::test::FakeRemoteConfig::start({{"BOT_REACTION_CHANCE", c.chance}});
        auto t = open(c.game, "TREINO");
        advance(500);
        std::set<std::string> reacted;
        int shown = 0;
        for (int i = 0; i < 30; ++i) {
            // What the referee tells the table when the user draws from the boneyard.
            t->call("attemptDominoReaction", {});
            const auto& busy = t->chat().reactionAnimationPos;
            shown += busy.empty() ? 0 : 1;
            reacted.insert(busy.begin(), busy.end());
            advance(6000);  // the reaction plays out
        }
        for (const auto& seat : reacted) {
            EXPECT_TRUE(c.seats.count(seat)) << c.game << " " << seat;
        }
        EXPECT_EQ(shown, c.seats.empty() ? 0 : 30) << c.game << " " << c.chance;
        if (c.seats.size() > 1) {
            EXPECT_GE(reacted.size(), 2u) << "partner and opponents both react";
        }
        t->close(false);
        advance(500);
        zt::RemoteConfigFirebase::reset();
    }
}

}  // namespace

namespace {

TEST_F(DominoGameScreenTest, ATipComesSomeSecondsIntoAnIdleTurnAndAPlayCancelsIt) {
    connect();
    for (const bool play : {true, false}) {
        auto t = open("DOMINO", "GALERA");
        auto s = session(*t, 9);
        std::vector<zt::test::SessionStep> steps = seatAndDeal(kFourSeats);
        steps.push_back(send("setCurrentPlayer", {"SOUTH"}));
        steps.push_back(wait(1500));
        if (play) {
            steps.push_back(act("the user plays the 6-6", [&] { tapThenTable("66"); }));
            steps.push_back(expect("onPieceSelection", {"66", 1, false}));
            steps.push_back(expect("onPlay", pf::List{pf::Value(0)}));
            steps.push_back(send("playPiece", {"66", 0}));
        }
        steps.push_back(wait(15000));
        ASSERT_TRUE(s.run(steps)) << play;
        const std::string tip = zt::GameScreen::getString("dominoTipPlayPiece");
        ASSERT_FALSE(tip.empty());
        const bool tipped = t->toast().text() == tip;
        EXPECT_EQ(tipped, !play) << (play ? "a play cancels the tip" : "an idle turn gets the tip");
        t->close(false);
        advance(500);
    }
}

}  // namespace

namespace {

TEST_F(DominoTrainingTest, TheFirstTrainingGameIsGuidedByTheTutorialFromTheDoubleSixToItsLastFrame) {
    zt::test::signIn();
    Register::getInstance().deleteKey("tutorialDOMINO");
    auto t = open("DOMINO", "TREINO");
    auto& tutorial = t->tutorial();
    const bool land = zt::Screen::isLandscape();
    const int first = land ? 1 : 14;
    ASSERT_TRUE(runUntil([&] { return tutorial.held() && tutorial.clip().onTable(); }, 10000));
    EXPECT_TRUE(t->engine->isTutorial);
    EXPECT_EQ(tutorial.frame(), first);
    EXPECT_FALSE(t->canSave) << "a tutorial game is not saved";
    const auto tapButton = [&] { ASSERT_NO_FATAL_FAILURE(tapTutorialButton()); };
    tapButton();
    EXPECT_EQ(tutorial.frame(), first + 1);
    tapButton();
    // The start frame: no button, an arrow over the 6-6 in the user's hand.
    EXPECT_EQ(tutorial.frame(), first + 2);
    EXPECT_FALSE(tutorial.clip().child("realButton")->visible());
    ASSERT_TRUE(tutorial.arrow() && tutorial.arrow()->stage());
    // The clip lets taps through to the table: the user plays the 6-6 through it, once the turn's
    // steps have played.
    ASSERT_TRUE(runUntil(
        [&] {
            const auto& q = t->getAnimTimeline();
            return q->currentTime() >= q->endTime();
        },
        5000));
    tapThenTable("66");
    advance(300);
    EXPECT_FALSE(tutorial.clip().visible()) << "the clip steps on and waits for the next turn";
    EXPECT_EQ(tutorial.frame(), first + 3);
    // The bots play; at the user's next turn the clip comes back on the tiles that connect.
    ASSERT_TRUE(runUntil(
        [&] {
            return t->currentPlayerPosition == "SOUTH" && tutorial.clip().visible() && !t->isPlayProcessing;
        },
        30000));
    EXPECT_FALSE(tutorial.arrow());
    EXPECT_EQ(tutorial.frame(), first + 3);
    tapButton();
    EXPECT_EQ(tutorial.frame(), first + 5) << "the frame stepped over";
    tapButton();
    EXPECT_EQ(tutorial.frame(), first + 6);
    tapButton();
    EXPECT_EQ(tutorial.frame(), first + 7) << "the last frame";
    tapButton();
    EXPECT_FALSE(tutorial.clip().onTable());
    EXPECT_FALSE(t->enableTutorial);
    EXPECT_TRUE(tutorial.wasTutorial());
    EXPECT_TRUE(Register::getInstance().getBoolean("tutorialDOMINO"));
}

class DominoTutorialPanelTest : public DominoTrainingTest, public ::testing::WithParamInterface<bool> {
  protected:
    ~DominoTutorialPanelTest() override { ResourceBundle::portraitGames.clear(); }
};

TEST_P(DominoTutorialPanelTest, TheLessonsPanelHidesNoSeatsPictureNorTheBalloonOfABotThatPlaysOrPasses) {
    orientTables(GetParam(), "domino");
    auto t = openWithTheTutorialDue("DOMINO");
    ASSERT_EQ(zt::Screen::isLandscape(), GetParam());
    auto& tutorial = t->tutorial();
    ASSERT_TRUE(runUntil([&] { return tutorial.held() && tutorial.clip().onTable(); }, 10000));
    const auto panel = [&] { return tutorial.clip().child("box")->getBounds(&host.stage()); };
    const auto covers = [](const pf::Rectangle& a, const pf::Rectangle& b) {
        const auto i = a.intersection(b);
        return !i.isEmpty() && i.width > 3 && i.height > 3;
    };
    for (const auto& seat : t->directions) {
        auto picture = t->getSeatAvatar(seat);
        ASSERT_TRUE(picture && picture->visible()) << seat;
        EXPECT_FALSE(covers(panel(), picture->getBounds(&host.stage()))) << "the panel covers " << seat;
    }
    // The start frame, then the 6-6 laid through the panel.
    for (int i = 0; i < 2; ++i) ASSERT_NO_FATAL_FAILURE(tapTutorialButton());
    ASSERT_TRUE(runUntil([&] { return south("66") && south("66")->mouseEnabled(); }, 10000));
    tapThenTable("66");
    // The bots play or pass until the panel is back on the user's next turn, and the turn after: a bot's
    // balloon stays in sight over the panel.
    int balloons = 0;
    for (int step = 0, userTurns = 0; step < 600 && userTurns < 2; ++step) {
        advance(100);
        const bool panelShown = tutorial.clip().onTable() && tutorial.clip().visible();
        for (const char* seat : {"EAST", "NORTH", "WEST"}) {
            auto balloon = t->getObj("action_balloon_" + zt::TableText::lowerKey(seat), t->guiLayer.get());
            if (!panelShown || !balloon || !balloon->visible()) continue;
            ++balloons;
            EXPECT_FALSE(covers(panel(), balloon->getBounds(&host.stage()))) << "the panel covers " << seat;
        }
        const auto& queue = t->getAnimTimeline();
        if (panelShown && t->currentPlayerPosition == "SOUTH" && !t->isPlayProcessing &&
            queue->currentTime() >= queue->endTime()) {
            advance(600);
            auto tile = std::find_if(t->hands["SOUTH"].begin(), t->hands["SOUTH"].end(), [&](const auto& p) {
                return p->mouseEnabled() && (t->checkValidPlay(p, DominoGameScreen::LEFT_SIDE, false) ||
                                             t->checkValidPlay(p, DominoGameScreen::RIGHT_SIDE, false));
            });
            if (tile == t->hands["SOUTH"].end()) continue;
            ++userTurns;
            ASSERT_NO_FATAL_FAILURE(tapThenTable((*tile)->getID()));
            advance(1000);
        }
    }
    EXPECT_GT(balloons, 0);
}

INSTANTIATE_TEST_SUITE_P(Orientations, DominoTutorialPanelTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "landscape" : "portrait"); });

TEST_F(DominoTrainingTest, TheSkipButtonEndsTheTutorialAtOnce) {
    zt::test::signIn();
    Register::getInstance().deleteKey("tutorialDOMINOMANO");
    auto t = open("DOMINOMANO", "TREINO");
    auto& tutorial = t->tutorial();
    ASSERT_TRUE(runUntil([&] { return tutorial.held() && tutorial.clip().onTable(); }, 10000));
    EXPECT_EQ(tutorial.frame(), zt::Screen::isLandscape() ? 27 : 38);
    ASSERT_TRUE(host.tapObject(*tutorial.clip().child("exit")));
    advance(200);
    EXPECT_FALSE(tutorial.held());
    EXPECT_FALSE(tutorial.wasTutorial()) << "no later single frames after a skip";
    EXPECT_FALSE(t->enableTutorial);
    EXPECT_TRUE(Register::getInstance().getBoolean("tutorialDOMINOMANO"));
}

}  // namespace

namespace {

TEST_F(DominoGameScreenTest, AHeavyTileLandsWithItsDustForAMoment) {
    auto remote = zt::test::FakeRemoteConfig::start(
        {{"ENABLE_NEW_ANIMATIONS_DOMINO", "true"}, {"ENABLE_PIECE_CONNECT_ANIMATION", "true"}});
    connect();
    auto t = open("DOMINO", "GALERA");
    auto s = session(*t, 9);
    const pf::Value none;
    bool dust = false;
    std::vector<zt::test::SessionStep> steps = seatAndDeal(kFourSeats);
    const std::vector<zt::test::SessionStep> play = {
        send("setCurrentPlayer", {"SOUTH"}),
        wait(1500),
        act("the user taps the 6-6 and the table", [&] { tapThenTable("66"); }),
        expect("onPieceSelection", {"66", 1, false}),
        expect("onPlay", pf::List{pf::Value(0)})
            .thenSend("playPiece", {"66", 0, codes({"66"}), codes({"01", "02", "03", "04", "05", "06"}),
                                    codes(kFourSeats[2].second), codes(kFourSeats[1].second),
                                    codes(kFourSeats[3].second), none, "66"}),
        // Its bump waits its turn on the animation queue, after the flight and the line's re-centring.
        act("the animations run until the 6-6 (twelve pips) shows its dust",
            [&] {
                for (int i = 0; i < 80 && !t->heavyAnim; ++i) advance(100);
                dust = t->heavyAnim != nullptr;
            }),
        wait(2000),
        check("the dust goes at its end", [&] { return t->heavyAnim == nullptr; }),
    };
    steps.insert(steps.end(), play.begin(), play.end());
    ASSERT_TRUE(s.run(steps));
    EXPECT_TRUE(dust);
}

}  // namespace

namespace {

TEST_F(DominoGameScreenTest, TheNewerEndOfHandPanelMarksTheHandsWinnerAndSeatsEachPlayerInItsOwnSlot) {
    auto remote = zt::test::FakeRemoteConfig::start({{"SHOW_NEW_DOMINO_END_MATCH_SCREEN", "true"}});
    const auto text = [](const pf::MovieClipPtr& clip, const std::string& name) {
        auto t = clip ? clip->getChild<pf::TextField>(name) : nullptr;
        return t ? t->text() : std::string("<none>");
    };
    for (const bool mano : {false, true}) {
        zt::DominoGameMatchScreen panel(mano, false, zt::Screen::isLandscape());
        ASSERT_TRUE(panel.newLayout());
        const auto clip = panel.clip();
        panel.setPlayerNick("SOUTH", "ana");
        panel.setPlayerNick("NORTH", "caio");
        EXPECT_EQ(text(clip, "southName"), "ana") << mano;
        EXPECT_EQ(text(clip, "northName"), "caio") << "each seat in its own slot";
        panel.updateScore(23, 0);
        EXPECT_EQ(text(clip, "t1Current"), "23");
        EXPECT_EQ(text(clip, "matchPtsText"), zt::GameScreen::getString("score2"));
        auto first = clip->getChild<pf::MovieClip>("winners1");
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->visible());
        EXPECT_TRUE(clip->getChildByName("trofeu1")->visible());
        EXPECT_FALSE(clip->getChildByName("winners2")->visible());
        EXPECT_EQ(text(first, "winners"), zt::GameScreen::getString(mano ? "txtWinner" : "bingoWinnners"));
        // The next hand's points are the new totals less the last ones: 0 against 10.
        panel.updateScore(23, 10);
        EXPECT_EQ(text(clip, "t2Current"), "10");
        auto second = clip->getChild<pf::MovieClip>("winners2");
        EXPECT_TRUE(second->visible());
        EXPECT_EQ(second->currentFrame(), 2);
        EXPECT_FALSE(first->visible());
        // A tie shows no mark.
        panel.updateScore(30, 17);
        EXPECT_FALSE(first->visible());
        EXPECT_FALSE(second->visible());
    }
    zt::RemoteConfigFirebase::reset();
}

}  // namespace

namespace {

// The staff's "seed" at a training table: the deals' generator takes it and the table opens afresh
// 5 s later, its referee neither saved nor told; the same seed deals the same tiles again.
TEST_F(DominoTrainingTest, AStaffSeedReopensTheTableFiveSecondsLaterAndDealsTheSameTilesForIt) {
    zt::test::signIn();
    zt::test::showTrainingSetup("domino");
    zt::Entry::FORCE_ENV = "dev";  // the staff check allows the command
    auto t = open("DOMINO", "TREINO");
    std::vector<std::vector<std::string>> deals;
    // Three tables: the first gets the seed, the next two deal with it.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        pf::DisplayObjectPtr level;
        for (int i = 0; i < 50 && !(level = t->guiLayer->getChildByName("BotDificultyDialog")); ++i)
            advance(100);
        ASSERT_TRUE(level);
        zt::test::playTrainingLevel(level, "easy");
        advance(4000);
        if (round > 0) {
            std::vector<std::string> tiles;
            for (const auto& tile : t->hands["SOUTH"]) tiles.push_back(tile->getID());
            std::sort(tiles.begin(), tiles.end());
            deals.push_back(tiles);
        }
        if (round == 2) break;
        t->propagateMethod("onUserMessage", pf::List::make({pf::Value("seed 42"), pf::Value(true)}));
        advance(200);
        EXPECT_EQ(zt::SysContainer2::rd().getSeed(), 42u);
        advance(4000);
        EXPECT_TRUE(t->parentScreen()) << "not before 5 s";
        std::shared_ptr<zt::DominoGameScreen> fresh;
        for (int i = 0; i < 60 && !fresh; ++i) {
            advance(100);
            auto current = std::dynamic_pointer_cast<zt::DominoGameScreen>(zt::GameFactory::currentGame);
            if (current && current != t && current->parentScreen()) fresh = current;
        }
        ASSERT_TRUE(fresh);
        EXPECT_FALSE(t->parentScreen());
        EXPECT_FALSE(t->engine) << "the old referee was dropped";
        t = fresh;
    }
    zt::Entry::FORCE_ENV.reset();
    zt::SysContainer2::rd() = zt::Random();
    EXPECT_EQ(deals[0].size(), 7u);
    EXPECT_EQ(deals[0], deals[1]);
    t->close(false);
}

}  // namespace

namespace {

/// A tile of the user's hand the table offers and that fits an end of the line.
DominoPiecePtr fittingTile(DominoGameScreen& table) {
    for (const auto& tile : table.hands["SOUTH"])
        if (tile->mouseEnabled() && (table.checkValidPlay(tile, DominoGameScreen::LEFT_SIDE, false) ||
                                     table.checkValidPlay(tile, DominoGameScreen::RIGHT_SIDE, false)))
            return tile;
    return nullptr;
}

/// The user's turn, the deal done, no play on its way and nothing left on the animation queue.
bool userAtRest(DominoGameScreen& t) {
    const bool over = t.endedMatch || t.engine->matchEnded;
    if (t.currentPlayerPosition != "SOUTH" || t.isPlayProcessing || !t.distributionEnded || over)
        return false;
    const auto& queue = t.getAnimTimeline();
    return queue->currentTime() >= queue->endTime();
}

}  // namespace

DominoTrainingTest::ByTaps DominoTrainingTest::playOrBuyByTaps(DominoGameScreen& t) {
    if (auto tile = fittingTile(t)) {
        if (!tile->isSelected()) zt::test::tapWhereHit(host, tile);
        advance(300);
        if (!tile->isSelected()) return ByTaps::Nothing;
        const auto at = lineCentre();
        host.tap(at.x, at.y);
        advance(300);
        return ByTaps::Played;
    }
    if (!t.buyBox.isOpen()) return ByTaps::Nothing;
    for (int i = 1; i <= t.buyBox.maxTrashPieces(); ++i)
        if (auto slot = t.buyBox.slot(i); slot && slot->visible() && slot->mouseEnabled()) {
            EXPECT_TRUE(zt::test::tapWhereHit(host, slot));
            advance(300);
            return ByTaps::Bought;
        }
    return ByTaps::Nothing;
}

namespace {

// After a completed tutorial the table shows the buy frame outside the tutorial's steps, once: the
// first time the user must buy, with the boneyard box open; the buy closes it as a completed
// tutorial, and later buys at the same table come without it.
TEST_F(DominoTrainingTest, AfterTheTutorialTheBuyFrameComesOnceWithTheBoneyardBoxAndABuyClosesIt) {
    auto t = openWithTheTutorialDue("DOMINOMANO");
    auto& tutorial = t->tutorial();
    using Frames = zt::DominoTutorialFrames;
    ASSERT_NO_FATAL_FAILURE(walkTheTutorial(*t));
    ASSERT_TRUE(tutorial.wasTutorial());

    // Then the user plays on by taps, buying when nothing fits, until a buy after the frame's.
    int buyFrames = 0, buysAfter = 0;
    for (int step = 0; step < 20000 && buysAfter == 0; ++step) {
        advance(100);
        if (t->matchEnd().finalScreen) break;
        if (!userAtRest(*t)) continue;
        const bool withFrame = tutorial.held() && tutorial.clip().onTable();
        if (withFrame) {
            ASSERT_TRUE(Frames::isBuy(tutorial.frame())) << tutorial.frame();
            ++buyFrames;
            EXPECT_TRUE(t->buyBox.isOpen()) << "the boneyard box opens with it";
        }
        const size_t completed = pf::AnalyticsKit::instance().events("tutorial_complete").size();
        if (playOrBuyByTaps(*t) != ByTaps::Bought) continue;
        if (withFrame) {
            EXPECT_FALSE(tutorial.clip().onTable()) << "the buy closes the frame";
            EXPECT_EQ(pf::AnalyticsKit::instance().events("tutorial_complete").size(), completed + 1)
                << "as a completed tutorial";
        }
        if (!withFrame && buyFrames > 0) ++buysAfter;
        advance(900);
    }
    EXPECT_EQ(buyFrames, 1);
    EXPECT_GT(buysAfter, 0) << "later buys come without the frame";
}

// After a completed tutorial the table explains its first automatic pass instead of making it. In
// the four-seat game, which has no boneyard, that happens only while the staff's open buying lets the
// user buy at any turn: then, in the next hand, the user's first turn on a laid line shows the frame;
// closing it passes the turn at once, and no out-of-flow frame follows at that table.
void DominoTrainingTest::toTheAutomaticPassFrame(DominoGameScreen& table) {
    auto* t = &table;
    auto& tutorial = t->tutorial();
    using Frames = zt::DominoTutorialFrames;
    ASSERT_NO_FATAL_FAILURE(walkTheTutorial(*t));
    ASSERT_TRUE(tutorial.wasTutorial());
    // The staff's switches, sent from the user's own line where the environment allows them: a target
    // the first hands do not reach, then, from the next hand on, buying at any turn.
    staff(*t, "goal_mark_99");
    ASSERT_EQ(t->engine->totalMatchPoints, 99);
    // The user plays the lesson's hand on by taps; its clip is held until the hand ends.
    for (int step = 0; step < 20000 && tutorial.held(); ++step) {
        advance(100);
        if (userAtRest(*t)) playOrBuyByTaps(*t);
    }
    ASSERT_FALSE(tutorial.held());
    staff(*t, "zerofee");
    ASSERT_TRUE(t->engine->openBuying);
    const int passFrame = Frames::autoPass(Frames::Variant::Domino, Frames::Layout::Landscape);
    const auto passFrameShows = [&] {
        return tutorial.held() && tutorial.clip().onTable() && tutorial.frame() == passFrame;
    };
    // The next hand: the user's first turn on a laid line.
    for (int step = 0; step < 3000 && !passFrameShows(); ++step) {
        advance(100);
        if (!passFrameShows() && userAtRest(*t) && t->engine->tablePieces.empty()) playOrBuyByTaps(*t);
    }
    ASSERT_TRUE(passFrameShows());
}

TEST_F(DominoTrainingTest, AfterTheTutorialTheFirstAutomaticPassIsExplainedAndClosingTheFramePasses) {
    auto t = openWithTheTutorialDue("DOMINO");
    auto& tutorial = t->tutorial();
    using Frames = zt::DominoTutorialFrames;
    ASSERT_NO_FATAL_FAILURE(toTheAutomaticPassFrame(*t));
    const int passFrame = Frames::autoPass(Frames::Variant::Domino, Frames::Layout::Landscape);
    const auto passFrameShows = [&] {
        return tutorial.held() && tutorial.clip().onTable() && tutorial.frame() == passFrame;
    };
    EXPECT_GT(t->engine->tablePieces.size(), 0u);
    EXPECT_FALSE(tutorial.wasTutorial()) << "the last out-of-flow frame at this table";
    ASSERT_TRUE(t->engine->isMyTurn());
    EXPECT_FALSE(t->engine->currentPlayer->alreadyPlayedThisTurn) << "the frame waits for the user";
    advance(3000);
    EXPECT_TRUE(passFrameShows() && t->engine->isMyTurn()) << "still waiting";
    auto close = tutorial.clip().child("exit");
    ASSERT_TRUE(close && close->visible());
    ASSERT_TRUE(zt::test::tapWhereHit(host, close));
    advance(100);
    EXPECT_FALSE(tutorial.held());
    EXPECT_FALSE(t->engine->isMyTurn()) << "the pass went out at once";
    // Later automatic passes come without a frame.
    ASSERT_TRUE(runUntil([&] { return t->engine->isMyTurn() && !t->engine->tablePieces.empty(); }, 60000));
    advance(3000);
    EXPECT_FALSE(tutorial.held());
}

}  // namespace

namespace {

// Closing the automatic pass's frame makes the pass it stood for, at once and forced, whoever moved
// meanwhile: when the user's turn was passed already, the pass button's handler finds it out of turn,
// tells the user he cannot buy and sends nothing.
TEST_F(DominoTrainingTest, ClosingTheAutomaticPassFrameAfterTheTurnWasPassedSaysTheUserCannotBuy) {
    auto t = openWithTheTutorialDue("DOMINO");
    auto& tutorial = t->tutorial();
    ASSERT_NO_FATAL_FAILURE(toTheAutomaticPassFrame(*t));
    ASSERT_TRUE(t->engine->isMyTurn());
    // The referee passes the user while the frame is up.
    t->engine->onPassForReal();
    advance(200);
    ASSERT_FALSE(t->engine->isMyTurn());
    ASSERT_NE(t->toast().text(), zt::GameScreen::getString("youCantBuy"));
    auto close = tutorial.clip().child("exit");
    ASSERT_TRUE(close && close->visible());
    ASSERT_TRUE(zt::test::tapWhereHit(host, close));
    advance(100);
    EXPECT_FALSE(tutorial.held());
    EXPECT_EQ(t->toast().text(), zt::GameScreen::getString("youCantBuy"));
    EXPECT_FALSE(t->onPassPropagating) << "nothing was sent";
    // The game goes on.
    EXPECT_TRUE(runUntil([&] { return t->engine->isMyTurn() || t->engine->matchEnded; }, 30000));
}

// The tutorial's clip stays held through the end of its hand until the table closes the hand, after
// the plays queued before it.
TEST_F(DominoTrainingTest, TheTutorialsClipIsLetGoOnlyWhenTheTableClosesItsHand) {
    auto t = openWithTheTutorialDue("DOMINO");
    auto& tutorial = t->tutorial();
    ASSERT_NO_FATAL_FAILURE(walkTheTutorial(*t));
    ASSERT_TRUE(tutorial.held());
    // Looked at every frame: the table closes the hand a moment after the referee scored it.
    int between = 0, letGo = 0;
    auto& loop = pf::EventLoop::current();
    const uint64_t watch = loop.addFrameListener([&] {
        if (!t->engine->matchEnded || t->endedMatch) return;
        ++between;
        if (!tutorial.held()) ++letGo;
    });
    for (int step = 0; step < 20000 && !t->endedMatch; ++step) {
        advance(100);
        if (userAtRest(*t)) playOrBuyByTaps(*t);
    }
    loop.removeFrameListener(watch);
    ASSERT_TRUE(t->endedMatch);
    EXPECT_GT(between, 0);
    EXPECT_EQ(letGo, 0) << "the hand is scored but not yet closed";
    EXPECT_FALSE(tutorial.held());
}

// A looped picture of the tutorial plays its frames over and over, twenty times, then rests.
TEST_F(DominoTrainingTest, ALoopedPictureOfTheTutorialPlaysTwentyTimesOver) {
    auto t = openWithTheTutorialDue("DOMINO");
    auto& tutorial = t->tutorial();
    ASSERT_TRUE(runUntil([&] { return tutorial.held() && tutorial.clip().onTable(); }, 10000));
    auto picture = tutorial.clip().childAs<pf::MovieClip>("tutorialNpedras");
    ASSERT_TRUE(picture);
    const int frames = picture->totalFrames();
    ASSERT_GT(frames, 2);
    const int64_t pass = frames * 1000 / 30;
    const auto moving = [&] {
        const int before = picture->currentFrame();
        advance(100);
        return picture->currentFrame() != before;
    };
    advance(pass * 3);
    EXPECT_TRUE(moving()) << "past its first pass the picture still plays";
    advance(pass * 18);
    EXPECT_FALSE(moving()) << "after its twenty passes it rests";
}

// A hidden clip that is stepped comes back where it is, and in the games with a boneyard the pass
// button rests on its frame 3 again, as after any step.
TEST_F(DominoTrainingTest, AHiddenTutorialClipSteppedComesBackWhereItIsAndThePassButtonRests) {
    auto t = openWithTheTutorialDue("DOMINOMANO");
    auto& tutorial = t->tutorial();
    using Frames = zt::DominoTutorialFrames;
    ASSERT_TRUE(runUntil([&] { return tutorial.held() && tutorial.clip().onTable(); }, 10000));
    for (int frames = 0; frames < 2 && !Frames::isStart(tutorial.frame()); ++frames)
        ASSERT_NO_FATAL_FAILURE(tapTutorialButton());
    ASSERT_TRUE(Frames::isStart(tutorial.frame()));
    ASSERT_TRUE(runUntil(
        [&] {
            const auto& q = t->getAnimTimeline();
            return t->currentPlayerPosition == "SOUTH" && south("66") && south("66")->mouseEnabled() &&
                   q->currentTime() >= q->endTime();
        },
        10000));
    tapThenTable("66");
    advance(300);
    ASSERT_FALSE(tutorial.clip().visible()) << "the first tile's step hides the clip";
    const int frame = tutorial.frame();
    ASSERT_TRUE(t->passButton);
    t->passButton->gotoAndStop(1);
    tutorial.nextTutorialFrame();
    EXPECT_TRUE(tutorial.clip().visible());
    EXPECT_EQ(tutorial.frame(), frame);
    EXPECT_EQ(t->passButton->currentFrame(), 3);
}

// In the draw game the referee passes a user who can neither play nor buy by itself 1 s into the
// turn, before the table's turn steps (the turn's avatar pop first) reach its automatic-pass test:
// no explanation frame comes, nothing more is sent, and the game goes on.
TEST_F(DominoTrainingTest, TheRefereesOwnPassInTheDrawGameComesBeforeTheAutomaticPassFrame) {
    auto t = openWithTheTutorialDue("DOMINODRAW");
    auto& tutorial = t->tutorial();
    using Frames = zt::DominoTutorialFrames;
    ASSERT_NO_FATAL_FAILURE(walkTheTutorial(*t));
    staff(*t, "goal_mark_99");
    const int passFrame = Frames::autoPass(Frames::Variant::Draw, Frames::Layout::Landscape);
    const auto passFrameShows = [&] {
        return tutorial.held() && tutorial.clip().onTable() && tutorial.frame() == passFrame;
    };
    // The deals from here on: in a later hand the user's turn comes with an empty boneyard and no
    // tile that fits.
    zt::SysContainer2::rd() = Random(4);
    const auto stuck = [&] {
        return t->engine->isMyTurn() && t->currentPlayerPosition == "SOUTH" && t->distributionEnded &&
               !t->line.chain().isEmpty() && t->hands["TRASH"].empty() && !t->hands["SOUTH"].empty() &&
               fittingTile(*t) == nullptr;
    };
    for (int step = 0; step < 30000 && !stuck(); ++step) {
        advance(100);
        if (t->engine->gameOver() && t->engine->matchEnded) break;
        if (!stuck() && userAtRest(*t)) playOrBuyByTaps(*t);
    }
    ASSERT_TRUE(stuck());
    const size_t handSize = t->hands["SOUTH"].size();
    advance(1500);
    EXPECT_FALSE(t->engine->isMyTurn()) << "the referee passed the user";
    EXPECT_FALSE(passFrameShows());
    EXPECT_TRUE(tutorial.wasTutorial()) << "the frame is still to come at this table";
    EXPECT_NE(t->toast().text(), zt::GameScreen::getString("youCantBuy"));
    EXPECT_FALSE(t->onPassPropagating);
    EXPECT_EQ(t->hands["SOUTH"].size(), handSize);
    // The game goes on: the other seats move and the turn comes back to the user.
    EXPECT_TRUE(runUntil([&] { return t->engine->isMyTurn() || t->engine->matchEnded; }, 10000));
}

}  // namespace
