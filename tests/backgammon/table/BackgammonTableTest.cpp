// The backgammon table against a scripted server: the roll-off and a turn thrown and played by taps
// and a drag at screen positions, each move sent in the protocol's words and drawn only from the
// server's echo; a hit; a bear-off sent with the from point alone; and the table rebuilt from the
// server's refresh.
#include <gtest/gtest.h>

#include <array>

#include "../../graphics/table/TableFixture.h"
#include "../../sound/FakeMixer.h"
#include "../../sound/HeardSounds.h"
#include "backgammon/BackgammonClips.h"
#include "backgammon/BackgammonGameScreen.h"
#include "backgammon/system/BackgammonSystem.h"
#include "extension/ExtensionManager.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/TableChat.h"
#include "platform/tween/Tween.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "support/ShownBounds.h"
#include "support/TrainingSetup.h"
#include "system/SysContainer2.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

const std::vector<int> WHITE_START = {24, 24, 13, 13, 13, 13, 13, 8, 8, 8, 6, 6, 6, 6, 6};
const std::vector<int> BLACK_START = {1, 1, 12, 12, 12, 12, 12, 17, 17, 17, 19, 19, 19, 19, 19};

class BackgammonTableTest : public zt::test::TableTest {
  protected:
    BackgammonTableTest() { BackgammonClips::registerAll(); }
    ~BackgammonTableTest() override {
        if (table && table->parentScreen()) table->close(false);
    }
    /// A training table whose level dialog is answered "easy".
    void startTrainingAtEasy() {
        ResourceBundle::offlineGames = "backgammon";
        zt::test::showTrainingSetup("backgammon");
        table = GameScreen::make<BackgammonGameScreen>("BACKGAMMON", "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        pf::DisplayObjectPtr dialog;
        ASSERT_TRUE(ml.pumpUntil([&] {
            ml.advance(50);
            return (dialog = table->guiLayer->getChildByName("BotDificultyDialog")) != nullptr;
        }));
        zt::test::playTrainingLevel(dialog, "easy");
    }
    std::shared_ptr<BackgammonGameScreen> open() {
        table =
            GameScreen::make<BackgammonGameScreen>("BACKGAMMON", "GALERA", "p1", pf::Value::null(), false);
        root->addScreen(table);
        return table;
    }
    /// The checkers of a layout by colour: 1 to 24 points, 25 and 0 the bars, 30 the tray.
    static std::vector<zt::test::SessionStep> pieces(const std::vector<int>& white,
                                                     const std::vector<int>& black) {
        std::vector<zt::test::SessionStep> s;
        for (int p : white) s.push_back(send("createPiece", {"WHITE", p, "WHITE"}));
        for (int p : black) s.push_back(send("createPiece", {"BLACK", p, "WHITE"}));
        return s;
    }
    static void append(std::vector<zt::test::SessionStep>& to,
                       const std::vector<zt::test::SessionStep>& more) {
        to.insert(to.end(), more.begin(), more.end());
    }
    /// A match rebuilt by the server's refresh at its start position, the user to play a thrown a and b.
    std::vector<zt::test::SessionStep> restored(int a, int b) {
        std::vector<zt::test::SessionStep> s = {
            send("enterPlayer", {"SOUTH", "ana", "av01"}), send("enterPlayer", {"NORTH", "caio", "av03"}),
            send("showBoardNumbers", {true}), send("refreshStuff", {false})};
        append(s, pieces(WHITE_START, BLACK_START));
        append(s, {send("refreshCurrentPlayer", {"SOUTH"}), send("setCurrentPlayer", {"SOUTH"}),
                   send("refreshDices", {true, a, b, false, false, false, false, "WHITE", true}),
                   send("finishLoading", {false}), wait(2000)});
        return s;
    }
    /// A match rebuilt by the server's refresh in the middle: these checkers (points as in `pieces`), the
    /// user to play the throw a and b; `dice` is the rest of the server's dice record.
    std::vector<zt::test::SessionStep> rebuiltMidMatch(const std::vector<int>& white,
                                                       const std::vector<int>& black, int a, int b,
                                                       std::array<bool, 4> dice = {}) {
        std::vector<zt::test::SessionStep> s = {send("enterPlayer", {"SOUTH", "ana", "av01"}),
                                                send("enterPlayer", {"NORTH", "caio", "av03"}),
                                                send("showBoardNumbers", {true}),
                                                send("refreshStuff", {false}),
                                                send("allPlayersLoaded"),
                                                send("beginDistribution")};
        append(s, pieces(white, black));
        append(s, {send("refreshCurrentPlayer", {"SOUTH"}), send("setCurrentPlayer", {"SOUTH"}),
                   send("refreshDices", {true, a, b, dice[0], dice[1], dice[2], dice[3], "WHITE", true}),
                   send("finishLoading", {false}), wait(2000)});
        return s;
    }
    pf::DisplayObjectPtr top(int column) const {
        const auto& list = table->piecesOnBoard[static_cast<size_t>(column)];
        return list.empty() ? nullptr : list.back();
    }
    /// The marker of an entry as the board shows it.
    pf::DisplayObjectPtr marker(int entry) const {
        for (const char* kind : {"highlight", "captura", "invalido"})
            if (auto m = table->getObj(kind + std::to_string(entry)); m && m->visible()) return m;
        return nullptr;
    }
    zt::test::SessionStep tap(const std::string& what, std::function<pf::DisplayObjectPtr()> object) {
        return act("tap " + what, [this, what, object] {
            auto o = object();
            ASSERT_TRUE(o) << what;
            ASSERT_TRUE(host.tapObject(*o)) << what;
        });
    }
    /// A finger that presses the checker, drags it onto the object and lets go.
    zt::test::SessionStep drag(const std::string& what, std::function<pf::DisplayObjectPtr()> from,
                               std::function<pf::DisplayObjectPtr()> onto) {
        return act("drag " + what, [this, from, onto] {
            auto a = from(), b = onto();
            ASSERT_TRUE(a && b);
            const auto ra = a->getBounds(&host.stage()), rb = b->getBounds(&host.stage());
            const double ax = ra.x + ra.width / 2, ay = ra.y + ra.height / 2;
            const double bx = rb.x + rb.width / 2, by = rb.y + rb.height / 2;
            host.pointerDown(ax, ay);
            for (int i = 1; i <= 5; ++i) {
                host.pointerMove(ax + (bx - ax) * i / 5, ay + (by - ay) * i / 5);
                ml.advance(33);
            }
            host.pointerUp(bx, by);
        });
    }
    /// A table opened lying or upright, online.
    std::shared_ptr<BackgammonGameScreen> openIn(bool landscape) {
        if (!landscape) {
            useSize(640, 1137, false);
            zt::ResourceBundle::portraitGames = "backgammon";
        }
        connect();
        auto t = open();
        EXPECT_EQ(t->isLandscape(), landscape);
        return t;
    }
    /// The server's start of a new match: both seats, the thirty checkers, the user to throw the roll-off.
    static std::vector<zt::test::SessionStep> newMatch() {
        std::vector<zt::test::SessionStep> s = {send("enterPlayer", {"SOUTH", "ana", "av01"}),
                                                send("enterPlayer", {"NORTH", "caio", "av03"}), wait(2000)};
        append(s, pieces(WHITE_START, BLACK_START));
        append(s, {send("sweepstakePlayer", {"SOUTH"}), send("setCurrentPlayer", {"SOUTH"}),
                   send("showBoardNumbers", {true}), send("beginDistribution2"), wait(4000),
                   expect("onReadyToPlay")});
        return s;
    }
    std::shared_ptr<BackgammonGameScreen> table;
};

TEST_F(BackgammonTableTest, AnOnlineMatchStartsAndItsTurnsArePlayedByTapsAndDragsInTheProtocolsWords) {
    connect();
    auto t = open();
    auto s = session(*t, 7);
    std::vector<zt::test::SessionStep> script = {send("enterPlayer", {"SOUTH", "ana", "av01"}),
                                                 send("enterPlayer", {"NORTH", "caio", "av03"}), wait(2000)};
    append(script, pieces(WHITE_START, BLACK_START));
    append(script, {
                       send("sweepstakePlayer", {"SOUTH"}),
                       send("clearHighlights"),
                       send("setCurrentPlayer", {"SOUTH"}),
                       send("showBoardNumbers", {true}),
                       send("beginDistribution2"),
                       wait(4000),
                       expect("onReadyToPlay"),
                       // The roll-off die is pressed and let go: thrown at once, its value asked for.
                       tap("the roll-off die", [this] { return table->getObj("dado1"); }),
                       expect("rollSweepstakeDice", pf::List{}),
                       send("rollDiceSweepstake", {5, 1, "WHITE", true}),
                       send("sweepstakePlayer", {"NORTH"}),
                       send("setCurrentPlayer", {"NORTH"}),
                       wait(3000),
                       send("rollDiceSweepstake", {3, 2, "BLACK", true}),
                       send("setCurrentPlayer", {"SOUTH"}),
                       send("playerSweepstaked", {"SOUTH"}),
                       wait(4000),
                       check("the user won the roll-off and plays its dice",
                             [this] { return table->isMyTurn() && table->playersOnSweepstake == 0; }),
                       // 5 and 3 from point 13: the markers 3, 5 and 3+5; the sum goes through the 3.
                       tap("the checker on 13", [this] { return top(13); }),
                       wait(300),
                       check("three markers", [this] { return table->shownTargets().size() == 3; }),
                       tap("the marker 3+5", [this] { return marker(3); }),
                       expect("onMoveMobile", {13, 10}),
                       expect("onMoveMobile", {10, 5}),
                       check("nothing moves before the echo", [this] { return top(5) == nullptr; }),
                       send("movePiece", {13, 10, 2}),
                       send("movePiece", {10, 5, 1}),
                       wait(2000),
                       check("the checker stands on 5, both dice used",
                             [this] {
                                 return top(5) && table->usedDice1 && table->usedDice2 &&
                                        table->waitingMovements == 0;
                             }),
                       // The opponent leaves a lone checker on 18.
                       send("setCurrentPlayer", {"NORTH"}),
                       send("rollBothDices", {6, 4, "BLACK"}),
                       send("movePiece", {12, 18, 1}),
                       send("movePiece", {12, 16, 2}),
                       wait(3000),
                       send("setCurrentPlayer", {"SOUTH"}),
                       wait(2000),
                       tap("a die", [this] { return table->getObj("dado2"); }),
                       expect("rollDices", pf::List{}),
                       send("rollBothDices", {6, 5, "WHITE"}),
                       wait(2000),
                       // The checker on 24 is dragged onto the hit marker on 18.
                       tap("the checker on 24", [this] { return top(24); }),
                       // The checker goes back to its slot once the throw's queued steps have played.
                       wait(3000),
                       check("the checker can be picked up again",
                             [this] { return table->piecesOnBoard[24].back()->mouseEnabled(); }),
                       check("a hit marker on 18",
                             [this] {
                                 auto m = table->getObj("captura2");
                                 return m && m->visible();
                             }),
                       drag(
                           "the checker on 24 onto the hit", [this] { return top(24); },
                           [this] { return table->getObj("captura2"); }),
                       expect("onMoveMobile", {24, 18}),
                       send("movePiece", {24, 18, 1}),
                       wait(1500),
                       check("the hit checker waits on its bar",
                             [this] {
                                 const auto& bar = table->piecesOnBoard[0];
                                 return bar.size() == 1 && bar[0]->name().rfind("peca_north", 0) == 0;
                             }),
                   });
    ASSERT_TRUE(s.run(script));
    // 15 checkers a side, each once.
    size_t n = 0;
    for (const auto& column : t->piecesOnBoard) n += column.size();
    EXPECT_EQ(n, 30u);
}

// A new match on a table whose checkers lie on the board in the top view stands them all in the side
// view of their colour at once: none is turned over as a checker going to the tray is.
TEST_F(BackgammonTableTest, ANewMatchOnTheSameTableStandsEveryCheckerOnItsSide) {
    connect();
    auto t = open();
    auto s = session(*t, 7);
    auto script = restored(5, 3);
    const auto sideViews = [this](const std::string& view) {
        int n = 0;
        for (const auto* list : {&table->piecesSouth, &table->piecesNorth})
            for (const auto& piece : *list)
                n += piece->currentFrameLabel() ==
                     table->getPieceColor(list == &table->piecesSouth ? "SOUTH" : "NORTH") + view;
        return n;
    };
    append(script, {check("the checkers lie in the top view", [&] { return sideViews("_cima") == 30; }),
                    send("beginDistribution2"),
                    check("all thirty stand on their side", [&] { return sideViews("_lado") == 30; })});
    ASSERT_TRUE(s.run(script));
}

TEST_F(BackgammonTableTest, TheScoreboardStandsAboveTheCheckersFromTheStart) {
    auto t = open();
    ASSERT_TRUE(t->scoreboard && t->scoreboard->parent());
    auto* parent = t->scoreboard->parent();
    EXPECT_EQ(parent->getChildIndex(t->scoreboard), parent->numChildren() - 1);
    auto checker = t->getObj("peca_south15");
    ASSERT_TRUE(checker);
    if (checker->parent() == parent) {
        EXPECT_GT(parent->getChildIndex(t->scoreboard), parent->getChildIndex(checker));
    }
}

TEST_F(BackgammonTableTest, ABlockedPointIsRefusedOnTheBoardAndNothingIsSent) {
    connect();
    auto t = open();
    auto s = session(*t, 7);
    auto script = restored(6, 5);
    append(
        script,
        {// From 24 the 5 reaches 19, held by the opponent.
         tap("the checker on 24", [this] { return top(24); }), wait(300),
         check("the 5 from 24 is blocked on 19",
               [this] {
                   auto m = table->getObj("invalido1");
                   return m && m->visible();
               }),
         tap("the blocked marker", [this] { return table->getObj("invalido1"); }), expectNo("onMoveMobile"),
         check("the board is unchanged", [this] { return table->piecesOnBoard[24].size() == 2; })});
    ASSERT_TRUE(s.run(script));
}

TEST_F(BackgammonTableTest, WithHintsOffTheMarkersAreTransparentButStillTakeATap) {
    Register::getInstance().setValue("backgammon_hintsOn", false);
    Register::getInstance().setValue(BackgammonGameScreen::COLOR_KEY, 1);
    connect();
    auto t = open();
    auto s = session(*t, 7);
    auto script = restored(6, 5);
    append(
        script,
        {check("the stored palette: brown and beige, the colour button on its second face",
               [this] {
                   auto button = std::dynamic_pointer_cast<pf::MovieClip>(table->getObj("botao_cor"));
                   return table->piecesSouth.front()->currentLabel().rfind("bege", 0) == 0 && button &&
                          button->currentFrame() == 2;
               }),
         check("no checker is chosen for the user", [this] { return !table->getObj("selected")->visible(); }),
         tap("the checker on 13", [this] { return top(13); }), wait(300),
         check("the markers are there, unseen",
               [this] {
                   auto m = table->getObj("highlight2");
                   return m && m->visible() && m->alpha() == 0;
               }),
         tap("the unseen marker of the 6", [this] { return table->getObj("highlight2"); }),
         expect("onMoveMobile", {13, 7})});
    ASSERT_TRUE(s.run(script));
}

TEST_F(BackgammonTableTest, TheTableIsRebuiltFromTheRefreshAndABearOffSendsTheFromPointOnline) {
    connect();
    auto t = open();
    auto s = session(*t, 7);
    // A restore with one die of 6 and 2 used: the 2 rests on its used spot.
    auto script = rebuiltMidMatch({30, 30, 30, 6, 5, 5, 4, 4, 3, 3, 2, 1, 1, 1, 1},
                                  {0, 30, 19, 20, 20, 21, 21, 22, 22, 23, 23, 24, 24, 24, 24}, 6, 2,
                                  {false, true, false, true});
    append(script,
           {check("the board as the server holds it",
                  [this] {
                      return table->bearOffSouth.size() == 3 && table->bearOffNorth.size() == 1 &&
                             table->piecesOnBoard[0].size() == 1 && table->piecesOnBoard[1].size() == 4;
                  }),
            check("die 2 on its used spot, die 1 waiting with one use",
                  [this] {
                      auto d2 = table->getObj("dado2");
                      auto ref = table->getObj("dado_ref");
                      auto uses = std::dynamic_pointer_cast<pf::MovieClip>(table->getObj("dice_uses_1"));
                      return d2 && ref && d2->x() == ref->x() + 10 && uses && uses->visible();
                  }),
            // The 6 bears off from 6: online only the from point goes.
            tap("the checker on 6", [this] { return top(6); }), wait(300),
            tap("the bear-off marker", [this] { return marker(1); }),
            expect("onBearOffPieceMobile", pf::List{pf::Value(6)}), send("bearOffPiece", {"WHITE", 6, 1}),
            wait(1500), check("four in the tray", [this] { return table->bearOffSouth.size() == 4; })});
    ASSERT_TRUE(s.run(script));
}

TEST_F(BackgammonTableTest, ClosingATrainingTableStopsItsRefereeWithTheBotsStepKept) {
    ResourceBundle::offlineGames = "backgammon";
    zt::test::showTrainingSetup("backgammon");
    table = GameScreen::make<BackgammonGameScreen>("BACKGAMMON", "TREINO", "p1", pf::Value::null(), true);
    root->addScreen(table);
    auto referee = table->referee;
    ASSERT_TRUE(referee);
    EXPECT_FALSE(table->usingWorker);
    pf::DisplayObjectPtr dialog;
    ASSERT_TRUE(ml.pumpUntil([&] {
        ml.advance(50);
        return (dialog = table->guiLayer->getChildByName("BotDificultyDialog")) != nullptr;
    }));
    zt::test::playTrainingLevel(dialog, "medium");
    EXPECT_EQ(referee->botLevel, 2);  // at once, not 10 ms later
    auto die = table->getObjAs<pf::MovieClip>("dado1");
    ASSERT_TRUE(ml.pumpUntil([&] {
        ml.advance(50);
        return die->mouseEnabled() && table->isMyTurn();
    }));
    ASSERT_TRUE(host.tapObject(*die));
    ml.advance(200);
    ASSERT_TRUE(referee->hasPendingSteps());  // the bot's roll-off die waits
    table->close(false);
    ml.advance(200);
    EXPECT_FALSE(referee->hasPendingSteps());
    EXPECT_EQ(referee->pendingStep, "sweepstake");  // named still, its timer gone
}

// The user's last die used: 0.5 s into that move's steps the loading icon shows for a step of 0.1 s,
// which what comes next on the queue waits for, in the fast game as well.
TEST_F(BackgammonTableTest, TheLastDieUsedHoldsTheQueueForTheLoadingIconsStep) {
    auto t = open();
    const auto call = [&](const std::string& method, pf::List args) { t->call(method, args); };
    call("enterPlayer", {"SOUTH", "ana", "av01"});
    call("enterPlayer", {"NORTH", "caio", "av03"});
    call("showBoardNumbers", {true});
    call("refreshStuff", {false});
    for (int p : WHITE_START) call("createPiece", {"WHITE", p, "WHITE"});
    for (int p : BLACK_START) call("createPiece", {"BLACK", p, "WHITE"});
    call("refreshCurrentPlayer", {"SOUTH"});
    call("setCurrentPlayer", {"SOUTH"});
    call("refreshDices", {true, 3, 5, false, false, false, false, "WHITE", true});
    call("finishLoading", {false});
    ml.advance(3000);
    ASSERT_TRUE(t->animTimeline->empty());
    t->gameSpeed = 2;
    call("movePiece", {24, 21, 1});
    call("movePiece", {24, 19, 2});
    call("noLegalMoves", {"NORTH"});
    int ms = 0;
    for (; ms < 3000 && !(t->sorteioMsg && t->sorteioMsg->visible()); ms += 10) ml.advance(10);
    // The first move's die step (0.25 s), then the last move's steps with the icon's (0.5 + 0.1 s).
    EXPECT_NEAR(ms, 850, 30);
}

// The checker sounds are those the sound store held when the table was built: one downloaded later
// stays silent at that table, and plays at the next.
TEST_F(BackgammonTableTest, TheCheckerSoundsAreTheOnesHeldWhenTheTableWasBuilt) {
    zt::test::HeardSounds sounds;
    const auto download = [&] {
        sounds.download({GameSoundsFiles::TRILHA_PIECE_1_SFX, GameSoundsFiles::TRILHA_PIECE_2_SFX,
                         GameSoundsFiles::TRILHA_PIECE_3_SFX});
    };
    const auto checkerSounds = [&] { return sounds.countPrefix("trilha_peao_"); };
    connect();
    for (const bool heldAtBuild : {false, true}) {
        SCOPED_TRACE(heldAtBuild ? "downloaded before" : "downloaded after");
        if (heldAtBuild) download();
        auto t = open();
        if (!heldAtBuild) download();
        auto s = session(*t, 7);
        std::vector<zt::test::SessionStep> script = {send("enterPlayer", {"SOUTH", "ana", "av01"}),
                                                     send("enterPlayer", {"NORTH", "caio", "av03"}),
                                                     wait(2000)};
        append(script, pieces(WHITE_START, BLACK_START));
        append(script, {wait(2000), send("movePiece", {13, 10, 1}), wait(2000)});
        const int before = checkerSounds();
        ASSERT_TRUE(s.run(script));
        EXPECT_EQ(checkerSounds() - before, heldAtBuild ? 1 : 0);
        t->close(false);
    }
}

// The training referee throws its dice with the ordinary random source: the seeded generator of the
// local card deals is left untouched, so no seed replays a backgammon match.
TEST_F(BackgammonTableTest, TheTrainingRefereesDiceDoNotComeFromTheSeededDealsGenerator) {
    ASSERT_NO_FATAL_FAILURE(startTrainingAtEasy());
    auto die = table->getObjAs<pf::MovieClip>("dado1");
    ASSERT_TRUE(ml.pumpUntil([&] {
        ml.advance(50);
        return die->mouseEnabled() && table->isMyTurn();
    }));
    SysContainer2::rd() = Random(7);
    ASSERT_TRUE(host.tapObject(*die));
    ASSERT_TRUE(ml.pumpUntil([&] {
        ml.advance(50);
        return table->rolledDice1 >= 1 && table->rolledDice1 <= 6;
    }));
    EXPECT_EQ(SysContainer2::rd().getSeed(), 7u);
    SysContainer2::rd() = Random();
    table->close(false);
}

}  // namespace

namespace {

// On a tall phone of a pass holder (no advert banner) the board moves down by the screen's stretch and
// every other part of the table is shifted by the same distance, not stretched.
TEST_F(BackgammonTableTest, OnATallScreenWithoutAdvertsTheBoardMovesDownAndTheRestIsShiftedWithIt) {
    useSize(640, 1137, false);
    auto base = open();
    ASSERT_FALSE(base->needsUltraWideAdjust());
    std::map<std::string, double> before;
    for (const auto& c : base->gameScreen->children())
        if (!c->name().empty()) before[c->name()] = c->y();
    ASSERT_TRUE(before.count("board"));
    base->close(false);
    table.reset();

    useSize(640, 1400, false);
    zt::test::signIn(true);
    auto tall = open();
    ASSERT_TRUE(tall->needsUltraWideAdjust());
    auto board = tall->getObj("board");
    ASSERT_TRUE(board);
    const double moved = before["board"] * 1400.0 / 1137 - before["board"];
    EXPECT_NEAR(board->y(), before["board"] + moved, 0.01);
    int shifted = 0;
    for (const auto& c : tall->gameScreen->children()) {
        if (c == board || !before.count(c->name()) || before[c->name()] < 0) continue;
        // The game's logo and the waiting line are centred by the table framework after the layout.
        if (c->name().rfind("logo_", 0) == 0 || c->name() == "WaitingForPlayersText") continue;
        EXPECT_NEAR(c->y(), before[c->name()] + moved, 0.01) << c->name();
        ++shifted;
    }
    EXPECT_GT(shifted, 3);
}

// The roll-off notice stands beside the board, and a spent die rests off the bar; in both orientations.
TEST_F(BackgammonTableTest, TheRollOffNoticeAndASpentDieCoverNoPointCheckerOrBar) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        auto t = openIn(landscape);
        ASSERT_FALSE(HasFailure());
        auto s = session(*t, 7);
        auto box = [this](const pf::DisplayObjectPtr& o) { return o->getBounds(&host.stage()); };
        auto checkers = [this] {
            std::vector<pf::DisplayObjectPtr> all;
            for (const char* side : {"south", "north"})
                for (int n = 1; n <= 15; ++n)
                    if (auto c = table->getObj(std::string("peca_") + side + std::to_string(n));
                        c && c->visible())
                        all.push_back(c);
            return all;
        };
        auto coversNothing = [&](const pf::DisplayObjectPtr& o) {
            for (const auto& c : checkers())
                if (box(o).intersects(box(c))) return false;
            return true;
        };
        auto script = newMatch();
        append(script, {check("the chat and emoji buttons stand off the board, clear of the trays' column",
                              [&] {
                                  auto chat = t->chat().chatIcon;
                                  auto emoji = t->chat().emojiIcon;
                                  auto board = t->getObj("board");
                                  if (!chat || !chat->visible() || !board) return false;
                                  for (const auto& b : {chat, emoji})
                                      if (b && zt::test::shownBounds(*b).intersects(box(board))) return false;
                                  return true;
                              }),
                        check("the notice shows beside the board, over no point or checker",
                              [&] {
                                  auto notice = t->sorteioMsg;
                                  auto board = t->getObj("board");
                                  return notice && notice->visible() && notice->stage() && board &&
                                         !box(notice).intersects(box(board)) && coversNothing(notice);
                              }),
                        tap("the roll-off die", [this] { return table->getObj("dado1"); }),
                        expect("rollSweepstakeDice", pf::List{}),
                        send("rollDiceSweepstake", {5, 1, "WHITE", true}),
                        send("sweepstakePlayer", {"NORTH"}),
                        send("setCurrentPlayer", {"NORTH"}),
                        wait(3000),
                        send("rollDiceSweepstake", {3, 2, "BLACK", true}),
                        send("setCurrentPlayer", {"SOUTH"}),
                        send("playerSweepstaked", {"SOUTH"}),
                        wait(4000),
                        tap("the checker on 13", [this] { return top(13); }),
                        wait(300),
                        tap("the marker 3+5", [this] { return marker(3); }),
                        expect("onMoveMobile", {13, 10}),
                        expect("onMoveMobile", {10, 5}),
                        send("movePiece", {13, 10, 2}),
                        send("movePiece", {10, 5, 1}),
                        wait(2000),
                        check("both spent dice rest off the bar and over no checker", [&] {
                            if (!table->usedDice1 || !table->usedDice2) return false;
                            // The bar: the band between the points 7 and 6 (their columns' references), less
                            // the checkers' half widths.
                            const double seven = table->getObj("piece6ref")->x(),
                                         six = table->getObj("piece7ref")->x();
                            const double half = top(6)->width() / 2;
                            const auto origin = table->gameScreen->localToGlobal({0, 0});
                            const auto end = table->gameScreen->localToGlobal({1, 1});
                            const double scale = end.x - origin.x;
                            const double barLeft = origin.x + (seven + half) * scale;
                            const double barRight = origin.x + (six - half) * scale;
                            for (const char* name : {"dado1", "dado2"}) {
                                auto die = table->getObj(name);
                                if (!die || !die->visible()) return false;
                                const auto b = box(die);
                                if (b.x < barRight && b.x + b.width > barLeft) return false;
                                if (!coversNothing(die)) return false;
                            }
                            return true;
                        })});
        ASSERT_TRUE(s.run(script));
        t->close(false);
        table.reset();
    }
}

// A use counter stays in view while its die counts: no spent die ever lies over the other die's counter,
// after a roll-off won by the opponent, after the opponent's and the user's throws spent in either
// order, and through a double; in both orientations.
TEST_F(BackgammonTableTest, NoSpentDieLiesOverTheOtherDiesUseCounter) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        auto t = openIn(landscape);
        ASSERT_FALSE(HasFailure());
        auto s = session(*t, 7);
        int looked = 0;
        auto clear = [&](const std::string& when) {
            return check("no spent die over a counting counter " + when, [&] {
                // Where a spent die comes to rest counts, not where its flight passes.
                for (int n = 1; n <= 2; ++n)
                    if (auto die = table->getObj("dado" + std::to_string(n));
                        die && pf::Tween::isTweening(*die)) {
                        ml.advance(50);
                        return false;
                    }
                for (int n = 1; n <= 2; ++n) {
                    const bool spent = n == 1 ? table->usedDice1 : table->usedDice2;
                    auto die = table->getObj("dado" + std::to_string(n));
                    auto counter = table->getObj("dice_uses_" + std::to_string(3 - n));
                    if (!spent || !die || !counter) continue;
                    const auto chip = zt::test::shownBounds(*counter);
                    if (chip.isEmpty()) continue;
                    ++looked;
                    if (zt::test::shownBounds(*die).intersects(chip)) return false;
                }
                return true;
            });
        };
        auto script = newMatch();
        append(script,
               {tap("the roll-off die", [this] { return table->getObj("dado1"); }),
                expect("rollSweepstakeDice", pf::List{}), send("rollDiceSweepstake", {2, 1, "WHITE", true}),
                send("sweepstakePlayer", {"NORTH"}), send("setCurrentPlayer", {"NORTH"}), wait(3000),
                // The opponent wins with its die far to the right: the counters stand where they slid.
                send("rollDiceSweepstake", {6, 2, "BLACK", true}), send("setCurrentPlayer", {"NORTH"}),
                send("playerSweepstaked", {"NORTH"}), wait(4000), send("movePiece", {1, 3, 1}), wait(1500),
                clear("after the roll-off's first die"), send("movePiece", {12, 18, 2}), wait(1500),
                // The user's throw, its second die spent first.
                send("setCurrentPlayer", {"SOUTH"}), wait(1500),
                tap("a die", [this] { return table->getObj("dado1"); }), expect("rollDices", pf::List{}),
                send("rollBothDices", {5, 3, "WHITE", true}), wait(3000), send("movePiece", {8, 5, 2}),
                wait(1500), clear("after the user's second die"), send("movePiece", {13, 8, 1}), wait(1500),
                // The opponent's throw, its second die spent first, then its first.
                send("setCurrentPlayer", {"NORTH"}), wait(1500), send("rollBothDices", {4, 1, "BLACK", true}),
                wait(3000), send("movePiece", {17, 18, 2}), wait(1500),
                clear("after the opponent's second die"), send("movePiece", {17, 21, 1}), wait(1500),
                // The opponent's double: the first die spent after its two moves, the second still counts.
                send("setCurrentPlayer", {"NORTH"}), wait(1500), send("rollBothDices", {3, 3, "BLACK", true}),
                wait(3000), send("movePiece", {12, 15, 1}), wait(1500), send("movePiece", {12, 15, 1}),
                wait(1500), clear("after a double's first die"), send("movePiece", {15, 18, 2}), wait(1500),
                clear("after a double's third move")});
        ASSERT_TRUE(s.run(script));
        EXPECT_GE(looked, 4);
        t->close(false);
        table.reset();
    }
}

}  // namespace

namespace {

// The last checker borne off online: the server's points end the match, the final screen follows
// 3 s later (a win) with both players and their points and the match's time as it stood when the
// points came, and the board is emptied for the next match.
TEST_F(BackgammonTableTest, AnOnlineMatchPlayedToItsLastCheckerEndsOnTheFinalScreenWithTheServersPoints) {
    const auto caught = zt::test::catchFinalScreen();
    pf::MapPtr& finalInfo = *caught;
    double timeAtPoints = -1;
    // The loop's clock past its start: a board clock started at 0 counts as never started.
    ml.advance(1000);
    connect();
    auto t = open();
    auto s = session(*t, 7);
    auto script = rebuiltMidMatch({30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 1},
                                  {19, 19, 20, 20, 21, 21, 22, 22, 23, 23, 24, 24, 24, 24, 24}, 6, 2);
    append(
        script,
        {tap("the last checker", [this] { return top(1); }), wait(300),
         tap("the bear-off marker", [this] { return marker(1); }),
         expect("onBearOffPieceMobile", pf::List{pf::Value(1)}), send("bearOffPiece", {"WHITE", 1, 1}),
         wait(1500), check("fifteen in the tray", [this] { return table->bearOffSouth.size() == 15; }),
         send("endGameBackgammon", {2, 0}), wait(200),
         check("the clock runs",
               [&] {
                   timeAtPoints = table->matchEnd().scoreboardMatchTime();
                   return timeAtPoints > 0;
               }),
         wait(2700), check("not before 3 s", [&] { return !finalInfo; }), wait(400),
         check("the final screen", [&] { return finalInfo != nullptr; }), check("the board emptied", [this] {
             for (const auto& column : table->piecesOnBoard)
                 if (!column.empty()) return false;
             return table->piecesSouth.empty() && table->piecesNorth.empty();
         })});
    ASSERT_TRUE(s.run(script));
    auto t1 = finalInfo->get("T1").map(), t2 = finalInfo->get("T2").map();
    ASSERT_TRUE(t1 && t2);
    EXPECT_EQ(t1->get("GAME_POINTS").toInt(), 2);
    EXPECT_EQ(t2->get("GAME_POINTS").toInt(), 0);
    EXPECT_EQ(finalInfo->get("T1_NAMES").list()->at(0).toText(), "ana");
    EXPECT_EQ(finalInfo->get("T2_NAMES").list()->at(0).toText(), "caio");
    EXPECT_NEAR(table->getCurrentMatchTime(), timeAtPoints, 150) << "the 3 s wait is no part of the match";
}

}  // namespace

namespace {

// The hints button and the menu's hints item are one setting: a tap on the button flips it, and the
// menu's next toggle flips it back.
TEST_F(BackgammonTableTest, TheHintsButtonAndTheMenuShareOneSetting) {
    auto& store = Register::getInstance();
    store.setValue("backgammon_hintsOn", true);
    auto t = open();
    ml.advance(500);
    ASSERT_TRUE(t->menuModern);
    auto button = t->getObj("hint_button");
    ASSERT_TRUE(button);
    ASSERT_TRUE(host.tapObject(*button));
    ml.advance(100);
    EXPECT_FALSE(store.getBoolean("backgammon_hintsOn"));
    t->menuModern->toggleHints();
    EXPECT_TRUE(store.getBoolean("backgammon_hintsOn")) << "the menu's own copy followed the button";
}

}  // namespace

namespace {

// At a match's end the training table's referee asks the advertising service for an in-game
// interstitial, 4 s after the table tells it the match ended (when its draw of 7 in 11 says so).
TEST_F(BackgammonTableTest, AMatchEndOfATrainingTableAsksForAnInterstitial) {
    int adverts = 0;
    auto hooks = ScreenHooks::hooks();
    const auto saved = hooks;
    hooks.showAdInterestitial = [&](bool inGame) { return inGame && ++adverts > 0; };
    ScreenHooks::set(hooks);
    ASSERT_NO_FATAL_FAILURE(startTrainingAtEasy());
    ml.advance(500);
    // Twelve ends told: the draw lets at least one through but for a chance of (4/11)^12.
    for (int i = 0; i < 12; ++i) table->propagateMethod("onEndMatch");
    ml.advance(100);
    EXPECT_EQ(adverts, 0) << "not before 4 s";
    ml.advance(4000);
    EXPECT_GT(adverts, 0);
    ScreenHooks::set(saved);
}

}  // namespace
