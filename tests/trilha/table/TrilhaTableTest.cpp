// The Trilha table against a scripted server session in which the server plays the other seat: the
// drawers opening, placements by taps and by a drag from the drawer (sent in the protocol's words),
// a line with the hop, the pieces that may be taken blinking, the removal by a click on the opponent's
// piece into the captured row, the move phase with the drawers closed, a move by a selection and a
// tap and one by a drag, a tap the rules cannot allow sending nothing, the colour button, and the end
// of the match with its banner and the shared end screen.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "../../graphics/table/TableFixture.h"
#include "avatar/Avatar.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/table/TableEnd.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/native/AdsKit.h"
#include "support/AvatarPictures.h"
#include "support/ShownBounds.h"
#include "trilha/TrilhaClips.h"
#include "trilha/TrilhaGameScreen.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

class TrilhaTableTest : public zt::test::TableTest {
  protected:
    TrilhaTableTest() { TrilhaClips::registerAll(); }
    ~TrilhaTableTest() override {
        if (table && table->parentScreen()) table->close(false);
        ResourceBundle::portraitGames = portraitGames_;
    }
    /// Portrait play chosen for the game: an upright phone lays the table out upright.
    void playUpright() {
        ResourceBundle::portraitGames = "trilha";
        Register::getInstance().setValue("enablePortraitGame", true);
        Register::getInstance().setValue("preferredOrientationInGame", "portrait");
    }
    const std::string portraitGames_ = ResourceBundle::portraitGames;
    std::shared_ptr<TrilhaGameScreen> open(const std::string& roomType = "GALERA") {
        table = GameScreen::make<TrilhaGameScreen>("TRILHA", roomType, "p1", pf::Value::null(), false);
        root->addScreen(table);
        return table;
    }
    pf::Point centreOf(const std::string& name) const {
        auto o = table->getObj(name);
        EXPECT_TRUE(o) << name;
        if (!o) return {};
        const pf::Rectangle b = o->getBounds(o->root());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void tapPoint(int n) {
        const pf::Point p = centreOf("clique" + std::to_string(n));
        host.tap(p.x, p.y);
    }
    void drag(const std::string& piece, int to) {
        const pf::Point a = centreOf(piece), b = centreOf("clique" + std::to_string(to));
        host.pointerDown(a.x, a.y);
        for (int i = 1; i <= 5; ++i) {
            host.pointerMove(a.x + (b.x - a.x) * i / 5, a.y + (b.y - a.y) * i / 5);
            advance(20);
        }
        host.pointerUp(b.x, b.y);
    }
    static std::vector<zt::test::SessionStep> start() {
        return {send("enterPlayer", {"SOUTH", "ana", "av01"}), send("enterPlayer", {"NORTH", "caio", "av03"}),
                send("showPiecesOnDrawer", {true}), wait(1500)};
    }
    /// The server's answer to a placement and the turn that follows.
    static std::vector<zt::test::SessionStep> placed(const std::string& seat, int point,
                                                     const std::string& next) {
        return {send("onPutPieceOnPanel", {seat, std::to_string(point)}), send("setCurrentPlayer", {next}),
                send("showNewPlayTimeTrilha", {30, next}), wait(1200)};
    }
    static void add(std::vector<zt::test::SessionStep>& to, std::vector<zt::test::SessionStep> more) {
        to.insert(to.end(), more.begin(), more.end());
    }
    bool blinks(int point) const {
        auto piece = table->pieceOn(point);
        auto marker = piece ? piece->getChildByName("capturable") : nullptr;
        return marker && marker->visible();
    }
    std::shared_ptr<TrilhaGameScreen> table;
};

TEST_F(TrilhaTableTest, AMatchAgainstTheServerFromTheDrawersToTheEndScreen) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start()));
    // The drawers are open, each piece waits on its slot.
    EXPECT_EQ(int(t->getObj("gaveta_south")->x()), TrilhaClips::OPEN_GAVETA_SOUTH);
    EXPECT_EQ(int(t->getObj("gaveta_north")->x()), TrilhaClips::OPEN_GAVETA_NORTH);
    EXPECT_TRUE(t->southPieces[0]->visible());
    EXPECT_NEAR(t->southPieces[0]->x(), t->getObj("peca_south1_ref")->x(), 1e-9);

    // South places on 5 by a tap and on 13 by dragging its third piece; the server plays north.
    std::vector<zt::test::SessionStep> play = {send("setCurrentPlayer", {"SOUTH"}), wait(300)};
    add(play, {act("tap 5", [&] { tapPoint(5); }), expect("onPlayMobile", {"5"})});
    add(play, placed("SOUTH", 5, "NORTH"));
    add(play, placed("NORTH", 1, "SOUTH"));
    add(play,
        {act("drag peca_south3 to 13", [&] { drag("peca_south3", 13); }), expect("onPlayMobile", {"13"})});
    add(play, placed("SOUTH", 13, "NORTH"));
    add(play, placed("NORTH", 4, "SOUTH"));
    ASSERT_TRUE(s.run(play));
    EXPECT_EQ(t->pieceOn(5), t->southPieces[0]);
    EXPECT_EQ(t->pieceOn(13), t->southPieces[2]);  // the dragged piece is the one placed
    EXPECT_EQ(t->pieceOn(1), t->northPieces[0]);
    EXPECT_EQ(t->pieceOn(13)->currentLabel(), "preta_cima");

    // 21 closes the line 5, 13, 21: it hops, the opponent's pieces blink, a click takes the one on 1.
    const double y5 = t->pieceOn(5)->y();
    ASSERT_TRUE(s.run({act("tap 21", [&] { tapPoint(21); }), expect("onPlayMobile", {"21"}),
                       send("onPutPieceOnPanel", {"SOUTH", "21"}), send("playerCanRemovePiece"),
                       send("setCurrentPlayer", {"SOUTH"}), send("showNewPlayTimeTrilha", {30, "SOUTH"})}));
    double highest = y5;
    for (int ms = 0; ms < 3000; ms += 20) {
        advance(20);
        highest = std::min(highest, t->pieceOn(5)->y());
    }
    EXPECT_NEAR(highest, y5 - 20, 1);  // the line hopped
    EXPECT_NEAR(t->pieceOn(5)->y(), y5, 1e-9);
    EXPECT_TRUE(t->captureTime);
    EXPECT_TRUE(blinks(1));
    EXPECT_TRUE(blinks(4));
    EXPECT_FALSE(blinks(5));
    ASSERT_TRUE(
        s.run({act("tap the piece on 1", [&] { tapPoint(1); }), expect("onRemoveMobile", {"1", "NORTH"}),
               send("removePieceFromBoard", {"1"}), send("setCurrentPlayer", {"NORTH"}), wait(800)}));
    EXPECT_FALSE(t->pieceOn(1));
    ASSERT_EQ(t->capturedSouth.size(), 1u);
    EXPECT_NEAR(t->northPieces[0]->x(), t->getObj("captured_south1")->x(), 1e-9);
    EXPECT_FALSE(t->captureTime);
    EXPECT_FALSE(blinks(4));

    // The rest of the placements, by taps, to the move phase.
    const std::vector<std::pair<int, int>> rest = {{9, 7}, {12, 16}, {17, 11}, {20, 18}, {10, 3}, {14, 24}};
    std::vector<zt::test::SessionStep> more;
    for (const auto& [north, south] : rest) {
        add(more, placed("NORTH", north, "SOUTH"));
        add(more, {act("tap " + std::to_string(south), [&, south] { tapPoint(south); }),
                   expect("onPlayMobile", {std::to_string(south)})});
        add(more, placed("SOUTH", south, "NORTH"));
    }
    add(more, placed("NORTH", 2, "SOUTH"));
    add(more, {wait(1500)});
    ASSERT_TRUE(s.run(more));
    EXPECT_TRUE(t->isMovingTime());
    EXPECT_EQ(int(t->getObj("gaveta_south")->x()), TrilhaClips::CLOSED_GAVETA_SOUTH);  // closed

    // A move by selecting 7 and tapping 15; a tap on a point out of reach sends nothing.
    ASSERT_TRUE(s.run({act("tap 7, then 22",
                           [&] {
                               tapPoint(7);
                               advance(600);
                               tapPoint(22);
                           }),
                       expectNo("onMoveMobile"), act("tap 15", [&] { tapPoint(15); }),
                       expect("onMoveMobile", {"7", "15"}), send("movePiece", {"7", "15", "SOUTH"}),
                       send("setCurrentPlayer", {"NORTH"}), wait(800), send("movePiece", {"2", "6", "NORTH"}),
                       send("setCurrentPlayer", {"SOUTH"}), wait(800)}));
    EXPECT_TRUE(t->pieceOn(15));
    EXPECT_TRUE(t->pieceOn(6));
    // A move by dragging the piece on 15 to 23.
    ASSERT_TRUE(
        s.run({act("drag 15 to 23", [&] { drag("clique15", 23); }), expect("onMoveMobile", {"15", "23"}),
               send("movePiece", {"15", "23", "SOUTH"}), wait(800)}));
    EXPECT_EQ(t->pieceOn(23), t->southPieces[3]);

    // The end: the banner, then the shared end screen.
    ASSERT_TRUE(s.run({send("endGameTrilha", {1, 0}), send("iWon")}));
    bool banner = false;
    for (int ms = 0; ms < 10000; ms += 50) {
        advance(50);
        banner = banner || t->toast().text() == t->getString("youWon");
    }
    EXPECT_TRUE(banner);
    // The match has ended (this fixture's screen hooks make no end screen: the road test sees it).
    EXPECT_FALSE(t->hasGameBegan());
    EXPECT_FALSE(t->southPieces[0]->visible());  // the board is reset behind the end screen
}

TEST_F(TrilhaTableTest, TheColourButtonSwitchesEveryPieceAndTheNextTableReadsIt) {
    connect();
    Register::getInstance().setValue("trilha_color", pf::Value(0));
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start()));
    ASSERT_TRUE(s.run(placed("NORTH", 9, "SOUTH")));
    EXPECT_EQ(t->pieceOn(9)->currentLabel(), "branca_cima");
    EXPECT_EQ(t->southPieces[1]->currentLabel(), "preta_lado");
    const pf::Point button = centreOf("botao_cor");
    host.tap(button.x, button.y);
    EXPECT_EQ(t->pieceColors, 1);
    EXPECT_EQ(t->pieceOn(9)->currentLabel(), "bege_cima");
    EXPECT_EQ(t->southPieces[1]->currentLabel(), "marrom_lado");
    EXPECT_EQ(t->getObjAs<pf::MovieClip>("botao_cor")->currentFrame(), 2);
    EXPECT_EQ(Register::getInstance().getValue("trilha_color").toInt(), 1);
    t->close(false);
    auto next = open();
    EXPECT_EQ(next->pieceColors, 1);
    EXPECT_EQ(next->getObjAs<pf::MovieClip>("botao_cor")->currentFrame(), 2);
}

TEST_F(TrilhaTableTest, TheCaptureMarksSpareThePiecesInALineUnlessAllStandInOne) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start()));
    // The opponent's pieces on 9, 13, 12 (a line) and 6: only 6 blinks.
    std::vector<zt::test::SessionStep> play;
    for (int p : {9, 13, 12, 6}) add(play, placed("NORTH", p, "NORTH"));
    ASSERT_TRUE(s.run(play));
    t->highlightCapturablePieces("NORTH");
    EXPECT_FALSE(blinks(9));
    EXPECT_FALSE(blinks(13));
    EXPECT_FALSE(blinks(12));
    EXPECT_TRUE(blinks(6));
    EXPECT_FALSE(t->northPieces[5]->getChildByName("capturable"));  // a drawer piece has no mark
    // With the pieces only in the lines 9, 13, 12 and 1, 7, 3, all six blink.
    ASSERT_TRUE(s.run({send("removePieceFromBoard", {"6"}), wait(700)}));
    play.clear();
    for (int p : {1, 7, 3}) add(play, placed("NORTH", p, "NORTH"));
    ASSERT_TRUE(s.run(play));
    t->highlightCapturablePieces("NORTH");
    for (int p : {9, 13, 12, 1, 7, 3}) EXPECT_TRUE(blinks(p)) << p;
}

TEST_F(TrilhaTableTest, TheEndBannerFollowsTheTwoScores) {
    connect();
    struct Case {
        int south, north;
        const char* key;
    };
    for (const Case& c : {Case{7, 4, "youWon"}, Case{4, 7, "youLose"}, Case{6, 6, "drawed"}}) {
        auto t = open();
        auto s = session(*t);
        ASSERT_TRUE(s.run(start()));
        ASSERT_TRUE(s.run({send("endGameTrilha", {c.south, c.north})}));
        bool shown = false;
        for (int ms = 0; ms < 3000 && !shown; ms += 50) {
            advance(50);
            shown = t->toast().text() == t->getString(c.key);
        }
        EXPECT_TRUE(shown) << c.south << ":" << c.north << " " << t->toast().text();
        t->close(false);
    }
}

TEST_F(TrilhaTableTest, ADropOnNoFreePointSendsNothingAndThePieceGoesBackToItsSlot) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start()));
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"SOUTH"}), wait(300)}));
    const pf::Point from = centreOf("peca_south2");
    const double slotX = t->southPieces[1]->x(), slotY = t->southPieces[1]->y();
    // Dropped far off the board: nothing is sent, the piece slides back and can be taken again.
    ASSERT_TRUE(s.run({act("drag off the board",
                           [&] {
                               host.pointerDown(from.x, from.y);
                               host.pointerMove(from.x, from.y - 5);
                               advance(20);
                               host.pointerMove(from.x, 620);
                               advance(20);
                               host.pointerUp(from.x, 620);
                           }),
                       expectNo("onPlayMobile"), wait(500)}));
    EXPECT_NEAR(t->southPieces[1]->x(), slotX, 1e-9);
    EXPECT_NEAR(t->southPieces[1]->y(), slotY, 1e-9);
    EXPECT_EQ(t->southPieces[1]->currentLabel(), "preta_lado");
    ASSERT_TRUE(s.run({act("drag it to 7", [&] { drag("peca_south2", 7); }), expect("onPlayMobile", {"7"}),
                       send("onPutPieceOnPanel", {"SOUTH", "7"}), wait(800)}));
    EXPECT_EQ(t->pieceOn(7), t->southPieces[1]);
}

TEST_F(TrilhaTableTest, AMatchRebuiltInTheMovePhaseShowsEveryPieceWhereItWasAndTakesAMove) {
    connect();
    auto t = open();
    auto s = session(*t);
    auto points = [](std::vector<int> ns) {
        auto l = pf::List::make();
        for (int n : ns) l->push(pf::Value(n));
        return pf::Value(l);
    };
    const std::vector<int> south = {1, 5, 4, 13, 21, 8, 2, 10}, north = {7, 3, 6, 16, 19, 22, 18};
    ASSERT_TRUE(s.run(
        {send("enterPlayer", {"SOUTH", "ana", "av01"}), send("enterPlayer", {"NORTH", "caio", "av03"}),
         send("showPiecesOnDrawer", {true, true}),
         send("refreshPiecesOnBoard", {points(south), points(north), points({11}), points({9, 12})}),
         send("refreshCurrentPlayer", {"SOUTH"}), send("showNewPlayTimeTrilha", {30, "SOUTH"}), wait(4900)}));
    EXPECT_EQ(t->northPieces[0]->alpha(), 0);  // unseen while the drawers stand open
    advance(1400);
    for (size_t i = 0; i < south.size(); ++i) EXPECT_EQ(t->pieceOn(south[i]), t->southPieces[i]) << south[i];
    for (size_t i = 0; i < north.size(); ++i) EXPECT_EQ(t->pieceOn(north[i]), t->northPieces[i]) << north[i];
    // The taken pieces are the highest numbers, in their rows.
    ASSERT_EQ(t->capturedNorth.size(), 1u);
    EXPECT_EQ(t->capturedNorth[0], t->southPieces[8]);
    ASSERT_EQ(t->capturedSouth.size(), 2u);
    EXPECT_NEAR(t->northPieces[8]->x(), t->getObj("captured_south2")->x(), 1e-9);
    EXPECT_EQ(t->northPieces[0]->alpha(), 1);  // faded in
    EXPECT_TRUE(t->isMovingTime());
    ASSERT_TRUE(
        s.run({act("tap 13, then 9",
                   [&] {
                       tapPoint(13);
                       advance(600);
                       tapPoint(9);
                   }),
               expect("onMoveMobile", {"13", "9"}), send("movePiece", {"13", "9", "SOUTH"}), wait(800)}));
    EXPECT_EQ(t->pieceOn(9), t->southPieces[3]);
}

// On a tall phone of a pass holder the table moves down by a third of the extra height, all but the
// scoreboard and the chat; the drawers, closed under the board, move with it and open to places that
// include the shift.
TEST_F(TrilhaTableTest, OnATallScreenWithoutAdvertsTheTableMovesDownAndTheDrawersOpenWithIt) {
    connect();
    playUpright();
    useSize(640, 1137, false);
    auto base = open();
    ASSERT_FALSE(base->needsUltraWideAdjust());
    EXPECT_EQ(base->adjustPortraitY, 0);
    std::map<std::string, double> before = zt::test::tableClipYs(*base);
    ASSERT_TRUE(before.count("clique1"));
    base->close(false);
    table.reset();

    useSize(640, 1400, false);
    zt::test::signIn(true);
    auto tall = open();
    ASSERT_TRUE(tall->needsUltraWideAdjust());
    const double shift = (1400 - 1137) * 0.34;
    EXPECT_NEAR(tall->adjustPortraitY, shift, 1e-9);
    int shifted = 0;
    for (const auto& c : tall->gameScreen->children()) {
        const std::string& name = c->name();
        if (!before.count(name)) continue;
        // The logo and the waiting line are centred by the table framework after the layout.
        if (name.rfind("logo_", 0) == 0 || name == "WaitingForPlayersText") continue;
        // The closed drawers' upright places are set after the shift.
        const bool stays = name == "scoreboard" || name == "chat" || name == "gaveta_south" || name == "gaveta_north";
        EXPECT_NEAR(c->y(), before[name] + (stays ? 0 : shift), 0.01) << name;
        shifted += stays ? 0 : 1;
    }
    EXPECT_GT(shifted, 24);
    // The closed places are set after the shift, and not shifted.
    EXPECT_NEAR(tall->getObj("gaveta_north")->y(), TrilhaClips::CLOSED_GAVETA_NORTH_Y, 0.01);
    auto s = session(*tall);
    ASSERT_TRUE(s.run(start()));
    EXPECT_EQ(tall->getObj("gaveta_south")->y(), std::trunc(TrilhaClips::OPEN_GAVETA_SOUTH_Y + shift));
    EXPECT_EQ(tall->getObj("gaveta_north")->y(), std::trunc(TrilhaClips::OPEN_GAVETA_NORTH_Y + shift));
    // A placed piece stands on its point as the shifted board shows it.
    ASSERT_TRUE(s.run({send("onPutPieceOnPanel", {"NORTH", "1"}), wait(800)}));
    auto piece = tall->pieceOn(1);
    auto point = tall->getObj("highlight1");
    ASSERT_TRUE(piece && point);
    EXPECT_NEAR(piece->y(), point->y(), 0.01);
    EXPECT_NEAR(piece->x(), point->x(), 0.01);
}

// Upright with the advert strip at the foot: the user's picture stands clear of the open drawer and
// its pieces, of the colour button and of the rows of taken pieces, and all of them above the advert.
TEST_F(TrilhaTableTest, UprightTheUsersPictureStandsClearOfTheOpenDrawerAndAboveTheAdvert) {
    connect();
    playUpright();
    useSize(640, 1137, false);
    auto t = open();
    ASSERT_FALSE(t->isLandscape());
    auto s = session(*t);
    ASSERT_TRUE(s.run(start()));
    using zt::test::shownBounds;
    const pf::Rectangle user = shownBounds(*t->getObj("avatar_hide_south"));
    ASSERT_FALSE(user.isEmpty());
    std::vector<std::pair<std::string, pf::Rectangle>> others = {
        {"the drawer", shownBounds(*t->getObj("gaveta_south"))},
        {"the colour button", shownBounds(*t->getObj("botao_cor"))}};
    for (int i = 1; i <= 9; ++i)
        others.push_back(
            {"piece " + std::to_string(i), shownBounds(*t->getObj("peca_south" + std::to_string(i)))});
    // The rows of taken pieces: a piece's room round each slot.
    for (const char* row : {"captured_south", "captured_north"})
        for (int i = 1; i <= 7; ++i) {
            const pf::Point c = centreOf(row + std::to_string(i));
            others.push_back({row + std::to_string(i), pf::Rectangle(c.x - 22, c.y - 22, 44, 44)});
        }
    const double advert = 1137 - pf::AdsKit::Options{}.bannerHeight;
    EXPECT_LE(user.y + user.height, advert + 0.5);
    for (const auto& [what, r] : others) {
        EXPECT_FALSE(r.intersects(user)) << what;
        EXPECT_LE(r.y + r.height, advert + 0.5) << what;
    }
}

// In a stake room a match whose clock shows less than a minute within the hour waits 6 s behind the
// banner before the end screen, a longer one 3 s: one of an hour and half a minute waits 6 s again. The
// end screen names the winner the server gives.
TEST_F(TrilhaTableTest, AStakeMatchEndedInItsFirstMinuteWaitsLongerForTheEndScreen) {
    const auto caught = zt::test::catchFinalScreen();
    Register::getInstance().setValue("extraAnimation", false);
    connect();
    struct Case {
        double matchMs;
        bool early;
    };
    for (const Case& c : {Case{59000, true}, Case{61000, false}, Case{3600000 + 30000, true}}) {
        *caught = nullptr;
        auto t = open("RANKEADAPRO");
        auto s = session(*t);
        ASSERT_TRUE(s.run(start()));
        ASSERT_TRUE(t->scoreboard);
        // The match began that long ago.
        t->scoreboard->start = ml.now() - static_cast<int64_t>(c.matchMs);
        // The queue: 0.1 s, the banner's 1.67 s, then the wait.
        ASSERT_TRUE(s.run({send("endGameTrilha", {7, 4, "caio"}), wait(5500)}));
        EXPECT_EQ(*caught == nullptr, c.early) << c.matchMs;
        advance(3000);
        ASSERT_TRUE(*caught) << c.matchMs;
        EXPECT_EQ((*caught)->get("WINNER").toText(), "caio");
        t->close(false);
    }
    Register::getInstance().setValue("extraAnimation", pf::Value::null());
}

// The table keeps the four-seat score panel with each seat's picture: every picture that arrives for
// a seated player reaches the panel's group of that player's seat too.
TEST_F(TrilhaTableTest, EachSeatsPictureReachesTheScorePanelsGroupOfThatSeat) {
    connect();
    auto t = open();
    auto s = session(*t);
    ASSERT_TRUE(s.run(start()));
    auto picture = [](int width) {
        auto bitmap = pf::BitmapData::create(width, 8, false, 0xFF3366CC);
        return pf::Value(std::make_shared<pf::ByteArray>(bitmap->encode(bitmap->rect(), "png")));
    };
    ASSERT_TRUE(s.run({send("setAvatarImg", {"caio", picture(8)}), send("setAvatarImg", {"ana", picture(6)}),
                       send("setAvatarImg", {"zeca", picture(4)}), wait(100)}));
    struct Case {
        const char* seat;
        int width;  // 0: no picture
    };
    for (const Case& c : {Case{"NORTH", 8}, Case{"SOUTH", 6}, Case{"WEST", 0}, Case{"EAST", 0}}) {
        auto avatar = t->matchScreen.avatarOf(c.seat);
        ASSERT_TRUE(avatar) << c.seat;
        EXPECT_EQ(avatar->avatarImg ? avatar->avatarImg->width() : 0, c.width) << c.seat;
    }
    EXPECT_EQ(t->matchScreen.avatarOf("NORTH")->playerName, "caio");
    EXPECT_FALSE(t->matchScreen.clip()->stage());  // the table never shows the panel
}

TEST_F(TrilhaTableTest, TheScorePanelWritesItsTitlesPointsAndNames) {
    zt::test::KnownPictures pictures;
    for (const char* nick : {"bia", "bot-7"}) pictures.of(nick);
    TrilhaGameMatchScreen panel;
    auto text = [&](const std::string& name) {
        auto field = panel.clip()->getChild<pf::TextField>(name);
        return field ? field->text() : std::string("<none>");
    };
    EXPECT_EQ(text("matchPtsText"), GameScreen::getString("match") + ":");
    EXPECT_EQ(text("totalText"), GameScreen::getString("total") + ":");
    panel.updateScore(1, 2, 3, 4);
    panel.updateTotalScore(10, 20, 30, 40);
    EXPECT_EQ(text("southCurrent") + text("westCurrent") + text("northCurrent") + text("eastCurrent"),
              "1234");
    EXPECT_EQ(text("southTotal") + text("westTotal") + text("northTotal") + text("eastTotal"), "10203040");
    panel.setPlayerNick("WEST", "bia");
    panel.setPlayerNick("EAST", "bot-7");
    auto nameOf = [&](const char* group) {
        auto g = panel.clip()->getChild<pf::DisplayObjectContainer>(group);
        auto field = g ? std::dynamic_pointer_cast<pf::TextField>(g->getChildByName("playerName")) : nullptr;
        return field ? field->text() : std::string("<none>");
    };
    EXPECT_EQ(nameOf("westPlayer"), "bia");
    EXPECT_EQ(nameOf("eastPlayer"), "bot-7");
    // Only a bot's nick loads its picture by itself.
    EXPECT_FALSE(zt::test::shownPicture(*panel.avatarOf("WEST")));
    EXPECT_EQ(zt::test::shownPicture(*panel.avatarOf("EAST")), pictures.of("bot-7"));
}

}  // namespace
