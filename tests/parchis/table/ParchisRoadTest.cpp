// Parchís and Ludo training games in the app, as a user plays them: the game choice, the game's
// tile, its training room, the bots' level, then turns by taps on the go button (the dice, then the
// suggested piece) or on a piece and its highlighted destination, against the real bots; and a game
// played by taps from a set-up position to its end: the end-of-match screen and the next game's
// level dialog.
#include <gtest/gtest.h>

#include <cmath>

#include "../../graphics/AppFixture.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/TableText.h"
#include "parchis/ParchisDiceCorner.h"
#include "parchis/ParchisGameScreen.h"
#include "parchis/system/ParchisSystem.h"
#include "platform/display/InputManager.h"
#include "platform/display/Stage.h"
#include "savegame/SaveGame.h"
#include "support/ShownBounds.h"
#include "utils/Register.h"

namespace {

using zt::ParchisGameScreen;

class ParchisRoadTest : public zt::test::AppTest {
  protected:
    /// The game's dice come from a seed drawn from the system's random number: here a fixed one,
    /// so that every run throws the same dice.
    static void seedTheDice(ParchisGameScreen& t) {
        ASSERT_TRUE(t.engine);
        zt::ParchisFacts facts = t.engine->facts();
        facts.systemRandom = [] { return DICE_DRAW; };
        t.engine->setFacts(std::move(facts));
    }
    /// The game's training table at the level, by taps, its dice seeded before the level is chosen.
    void openTraining(const std::string& game, const std::string& level) {
        tapIntoTrainingTable(game, level, table, std::function<void(ParchisGameScreen&)>(seedTheDice));
    }
    /// In the first throws of this game the user takes a piece: the bonus of 20 follows a throw of 1.
    static constexpr double DICE_DRAW = 0.2111;

    static bool shown(const pf::DisplayObjectPtr& o) { return shownOnStage(o); }

    bool goShows(const std::string& face) const {
        return table->botaoGo && shown(table->botaoGo) && table->botaoGo->currentLabel() == face;
    }
    bool idle() const { return table->animTimeline->empty(); }

    /// One turn of the user by taps: the dice with the go button, then the suggested move with it,
    /// or a piece and its highlight when nothing was suggested. False when no throw was offered.
    bool playOneTurnByTaps() {
        if (!runUntil([&] { return table->isMyTurn() && table->canRoll && goShows("dice_up") && idle(); },
                      60000))
            return false;
        if (!tapWhereHit(table->botaoGo)) return false;
        // The roll arrives and is shown; then a piece is suggested, or nothing can move.
        runUntil([&] { return !table->canRoll && idle(); }, 8000);
        run(300);
        if (!table->isMyTurn() || !table->engine->waitingForMove() || table->engine->currentPlayerIndex != 0)
            return true;
        // Taps go where the stage shows the object (a piece may stand half under another, a hint
        // over a button), so whatever the dice gave, the move is made by taps.
        if (goShows("go_up")) {
            tapWhereHit(table->botaoGo);
            run(300);
        }
        for (int round = 0; round < 2 && stillToMove(); ++round)
            for (int n = 1; n <= 4 && stillToMove(); ++n) {
                if (!tapWhereHit(table->getObj("peca_p1" + std::to_string(n)))) continue;
                run(100);
                for (const char* mark : {"selecao_casa_h", "selecao_casa_v"})
                    if (auto m = table->getObj(mark); m && shown(m)) {
                        tapWhereHit(m);
                        break;
                    }
                run(400);
            }
        run(300);
        return !stillToMove();
    }
    /// The user's throw is offered: the go button shows the dice and nothing is on show.
    bool usersThrowOffered() {
        return runUntil([&] { return table->isMyTurn() && table->canRoll && goShows("dice_up") && idle(); },
                        60000);
    }
    /// The user's move is still awaited by the referee.
    bool stillToMove() const {
        return table->isMyTurn() && table->engine->waitingForMove() &&
               table->engine->currentPlayerIndex == 0 && !table->canRoll;
    }

    /// The board the screen shows is the referee's: each piece on the tile the referee has it on.
    void expectScreenFollowsReferee() {
        const auto& r = *table->engine;
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < 4; ++i) {
                const std::string id = zt::ParchisBoard::pieceId(p, i);
                const int t = r.tileOf(p, i);
                EXPECT_EQ(table->getTileOfPiece(id), t == 0 ? -1 : t) << id;
            }
    }

    /// The end of the game by the user: the end screen, then its button leads to the next level dialog.
    void finishToNextGame() {
        ASSERT_TRUE(runUntil([&] { return table->matchEnd().finalScreen != nullptr; }, 15000));
        auto end = table->matchEnd().finalScreen;
        ASSERT_TRUE(runUntil(
            [&] {
                if (table->guiLayer->getChildByName("BotDificultyDialog")) return true;
                auto footer =
                    std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end->getChildByName("footer"));
                auto b = footer ? footer->getChildByName("button1") : nullptr;
                if (shown(b)) {
                    host.tapObject(*b);
                    run(1500);
                }
                return false;
            },
            30000));
        EXPECT_EQ(active(), static_cast<zt::Screen*>(table));
        // The referee asks with the dialog alone: no bots button stands behind it.
        EXPECT_FALSE(table->bots().botsButton && table->bots().botsButton->visible());
    }

    /// The user's three pieces on the goal and the fourth two tiles before it, the others spread
    /// over the board; the user to roll a 2, and the table redrawn from the referee.
    void setUpLastMove() {
        auto& r = *table->engine;
        const zt::ParchisBoard& b = r.board();
        for (auto& l : r.boardTiles) l.clear();
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < 4; ++i) {
                int t = 0;
                if (p == 0) t = i < 3 ? b.goalTile(0) : b.path(0)[b.path(0).size() - 3];
                if (p > 0 && i < 2) t = b.path(p)[static_cast<size_t>(10 + 7 * i)];
                r.pieceTiles(p)[static_cast<size_t>(i)] = t;
                if (t) r.boardTiles[static_cast<size_t>(t)].push_back(zt::ParchisBoard::pieceId(p, i));
            }
        r.currentPlayerIndex = 0;
        r.mustRoll = true;
        r.dice6count = 0;
        r.cheatDices = {2};
        ASSERT_TRUE(r.refresh());
    }

    ParchisGameScreen* table = nullptr;
};

TEST_F(ParchisRoadTest, AParchisGameIsPlayedByTapsAgainstTheBots) {
    ASSERT_NO_FATAL_FAILURE(openTraining("parchis", "easy"));
    ASSERT_TRUE(table->engine);
    EXPECT_EQ(table->engine->botLevel, 1);  // the chosen level is the level played
    EXPECT_TRUE(table->isParchis());
    // Each seat's name is the nick the referee seated there.
    for (const std::string seat : {"B", "C", "D"}) {
        const std::string nick = table->engine->playersNicks->get(seat).toText();
        auto name = table->getObjAs<pf::TextField>("player_name_" + zt::TableText::lowerKey(seat));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), nick) << seat;
        EXPECT_EQ(nick.rfind("bot-", 0), 0u) << "a training bot: " << nick;
    }
    int turns = 0;
    for (; turns < 6; ++turns) ASSERT_TRUE(playOneTurnByTaps()) << "turn " << turns;
    ASSERT_TRUE(runUntil([&] { return idle() && table->isMyTurn() && table->canRoll; }, 60000));
    expectScreenFollowsReferee();
    // Every seat played: the bots have moved pieces of their own.
    int bots = 0;
    for (int p = 1; p < 4; ++p)
        bots += table->engine->lastMovedPieces[static_cast<size_t>(p)].empty() ? 0 : 1;
    EXPECT_GT(bots, 0);
}

TEST_F(ParchisRoadTest, TheLastParchisPieceReachesTheGoalByTapsAndTheGameEnds) {
    ASSERT_NO_FATAL_FAILURE(openTraining("parchis", "hard"));
    EXPECT_EQ(table->engine->botLevel, 3);
    ASSERT_NO_FATAL_FAILURE(setUpLastMove());
    run(1500);
    expectScreenFollowsReferee();
    ASSERT_TRUE(playOneTurnByTaps());
    ASSERT_TRUE(runUntil([&] { return table->engine->over(); }, 10000));
    EXPECT_EQ(table->engine->points()[0], 1200);
    ASSERT_NO_FATAL_FAILURE(finishToNextGame());
}

TEST_F(ParchisRoadTest, ALudoGameEndsByTapsFromASetUpPosition) {
    ASSERT_NO_FATAL_FAILURE(openTraining("ludo", "medium"));
    EXPECT_FALSE(table->isParchis());
    EXPECT_EQ(table->engine->botLevel, 2);
    ASSERT_NO_FATAL_FAILURE(setUpLastMove());
    run(1500);
    expectScreenFollowsReferee();
    ASSERT_TRUE(playOneTurnByTaps());
    ASSERT_TRUE(runUntil([&] { return table->engine->over(); }, 10000));
    EXPECT_EQ(table->engine->points()[0], 1000);
    ASSERT_NO_FATAL_FAILURE(finishToNextGame());
}

// The staff line that hands the user's seat to the bot: from the user's next throw the bot plays
// seat A at the game's level, and the game's end leads straight into the next game at that level,
// with no level dialog, the bot throwing for the user there too.
TEST_F(ParchisRoadTest, TheBotPlaysForTheUserAfterTheStaffLineAndTheNextGameFollowsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(openTraining("ludo", "medium"));
    ASSERT_NO_FATAL_FAILURE(setUpLastMove());
    run(1500);
    {
        // A staff line is honoured outside production.
        zt::Entry::FORCE_ENV = "dev";
        struct Back {
            ~Back() { zt::Entry::FORCE_ENV.reset(); }
        } back;
        table->propagateMethod("onUserMessage",
                               pf::List::make({pf::Value("kil_drume_vak_tu"), pf::Value(true)}));
        run(200);
    }
    ASSERT_TRUE(table->engine->autoUserSeat);
    ASSERT_TRUE(usersThrowOffered());
    ASSERT_TRUE(tapWhereHit(table->botaoGo));
    // No tap moves the piece: the bot does, and the user's last piece reaches its goal.
    ASSERT_TRUE(runUntil([&] { return table->engine->over(); }, 10000));
    EXPECT_EQ(table->engine->points()[0], 1000);
    ASSERT_TRUE(runUntil([&] { return table->matchEnd().finalScreen != nullptr; }, 15000));
    auto end = table->matchEnd().finalScreen;
    ASSERT_TRUE(runUntil(
        [&] {
            if (!table->engine->over()) return true;
            auto footer =
                std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end->getChildByName("footer"));
            auto b = footer ? footer->getChildByName("button1") : nullptr;
            if (shown(b)) host.tapObject(*b);
            run(500);
            return false;
        },
        30000));
    EXPECT_FALSE(table->guiLayer->getChildByName("BotDificultyDialog"));
    EXPECT_EQ(table->engine->botLevel, 2);
    EXPECT_EQ(pf::Value(table->engine->boardStatus()).toText(),
              "P1,P1,P1,P1,P2,P2,P2,P2,P3,P3,P3,P3,P4,P4,P4,P4");
    // In the new game the user's throws are made with no tap.
    const auto& r = *table->engine;
    ASSERT_TRUE(runUntil([&] { return r.currentPlayerIndex == 0 && r.mustRoll; }, 60000));
    EXPECT_TRUE(runUntil([&] { return !(r.currentPlayerIndex == 0 && r.mustRoll); }, 3000));
}

// A request the referee refuses (one the table would not send, as a stale one might come) shows
// its reason in the user's language, the exit number in its text, and the throw waits to be played.
TEST_F(ParchisRoadTest, ARefusedRequestShowsItsReasonInTheUsersLanguage) {
    ASSERT_NO_FATAL_FAILURE(openTraining("parchis", "easy"));
    ASSERT_TRUE(usersThrowOffered());
    table->engine->cheatDices = {3};
    ASSERT_TRUE(tapWhereHit(table->botaoGo));
    ASSERT_TRUE(runUntil([&] { return stillToMove() && idle(); }, 8000));
    const std::string homePiece = table->engine->tileOf(0, 1) == 0 ? "P12" : "P13";
    table->propagateMethod("onPlayMobile", pf::List::make({pf::Value(homePiece), pf::Value("8")}));
    run(100);
    const std::string needsFive = zt::GameScreen::getString("parchisCantMoveInitial", {"5"});
    ASSERT_NE(needsFive.find('5'), std::string::npos);
    EXPECT_EQ(table->toast().text(), needsFive);
    EXPECT_TRUE(stillToMove()) << "the refused request used the throw";
    EXPECT_EQ(table->engine->currentDiceRoll, 3);
}

// The user's third six in a row at Ludo passes the turn with its message in the user's language.
TEST_F(ParchisRoadTest, AThirdLudoSixByTapsShowsItsMessage) {
    ASSERT_NO_FATAL_FAILURE(openTraining("ludo", "easy"));
    ASSERT_TRUE(usersThrowOffered());
    table->engine->cheatDices = {6, 6, 6};
    // Two sixes are thrown and played by taps; the third gives no move.
    ASSERT_TRUE(playOneTurnByTaps());
    ASSERT_TRUE(usersThrowOffered());
    ASSERT_TRUE(playOneTurnByTaps());
    ASSERT_TRUE(usersThrowOffered());
    ASSERT_TRUE(tapWhereHit(table->botaoGo));
    const std::string threeSixes = zt::GameScreen::getString("parchisThreeSixes");
    EXPECT_TRUE(runUntil([&] { return table->toast().text() == threeSixes; }, 8000)) << table->toast().text();
    EXPECT_NE(table->engine->currentPlayerIndex, 0);
}

TEST_F(ParchisRoadTest, AGameLeftMidwayGoesOnFromItsSaveWhereItWas) {
    ASSERT_NO_FATAL_FAILURE(openTraining("ludo", "medium"));
    for (int turns = 0; turns < 3; ++turns) ASSERT_TRUE(playOneTurnByTaps()) << "turn " << turns;
    // The user leaves as the dice wait to be thrown.
    ASSERT_TRUE(runUntil([&] { return idle() && table->isMyTurn() && table->canRoll; }, 60000));
    const pf::Value before(table->engine->boardStatus());
    // The table left is gone; the one opened after it may be made where it stood.
    std::weak_ptr<zt::Screen> left = table->self();
    table->onExit();
    ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::RoomChoice); }, 10000));
    ASSERT_TRUE(zt::SaveGame::hasGameSaved("LUDO"));
    run(1000);
    auto* rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
    ASSERT_TRUE(rooms);
    ASSERT_TRUE(host.tapObject(*rooms->content->getChildByName("treinoButton")));
    ASSERT_TRUE(runUntil([&] { return rooms->saveDialog != nullptr; }, 3000));
    auto load = rooms->saveDialog->element("loadButton");
    if (load && load->visible())
        ASSERT_TRUE(host.tapObject(*load));
    else
        rooms->playWithBotsLoad();
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 10000));
    auto* again = dynamic_cast<ParchisGameScreen*>(active());
    ASSERT_TRUE(again && (left.expired() || left.lock().get() != again));
    ASSERT_TRUE(again->engine);
    EXPECT_EQ(again->engine->botLevel, 2);
    EXPECT_EQ(pf::Value(again->engine->boardStatus()).toText(), before.toText());
    table = again;
    // The restored game draws a new generator at its first throw: seeded too.
    ASSERT_NO_FATAL_FAILURE(seedTheDice(*table));
    run(1500);
    expectScreenFollowsReferee();
    // The user throws where the game stood, and plays on.
    for (int turns = 0; turns < 2; ++turns) ASSERT_TRUE(playOneTurnByTaps()) << "turn " << turns;
}

TEST_F(ParchisRoadTest, OnTheParchisBoardTheSmallDiceBesideASeatShowsNoOtherNumberThanTheBoardsDice) {
    ASSERT_NO_FATAL_FAILURE(openTraining("parchis", "easy"));
    auto big = table->getObjAs<pf::MovieClip>("dado");
    ASSERT_TRUE(big);
    // The face a die shows at rest ("d1" to "d6"), or "" while it rolls or is out of sight.
    auto restingFace = [](const pf::MovieClipPtr& die) {
        const std::string label = die && shownOnStage(die) ? die->currentFrameLabel() : "";
        return label.size() == 2 && label[0] == 'd' ? label : std::string();
    };
    // Whenever a seat's small dice shows its face, that face is the one the board's dice came to
    // rest on last: the throw of the seat that leaves, or the last throw at the table as the next
    // seat's turn begins; during a throw the small one shows no face beside the rolling one. (The
    // bonus of 10 sends the seat's die out on the face it held before the throw.)
    int rolls = 0, checked = 0;
    std::string before, last;
    for (int step = 0; step < 40000 && rolls < 16; ++step) {
        advance(50);
        const std::string board = restingFace(big);
        if (!board.empty() && board != before) ++rolls;
        if (!board.empty()) last = board;
        before = board;
        for (const char* seat : {"a", "b", "c", "d"}) {
            if (table->currentRoll == 10) break;
            auto corner = table->getObjAs<zt::ParchisDiceCorner>(std::string("animacao_dado_") + seat);
            ASSERT_TRUE(corner) << seat;
            const std::string small = restingFace(corner->face());
            if (last.empty() || small.empty()) continue;
            ASSERT_EQ(small, last) << "seat " << seat << " at roll " << rolls;
            ++checked;
        }
        // The user throws with the go button and plays the suggested piece with it.
        if (!idle() || !table->isMyTurn()) continue;
        if (table->canRoll && goShows("dice_up")) {
            tapWhereHit(table->botaoGo);
        } else if (stillToMove()) {
            if (goShows("go_up")) {
                tapWhereHit(table->botaoGo);
            } else {
                for (int n = 1; n <= 4 && stillToMove(); ++n)
                    if (tapWhereHit(table->getObj("peca_p1" + std::to_string(n)))) {
                        run(100);
                        for (const char* mark : {"selecao_casa_h", "selecao_casa_v"})
                            if (auto m = table->getObj(mark); m && shown(m)) tapWhereHit(m);
                    }
            }
        }
    }
    EXPECT_GE(rolls, 16);
    EXPECT_GT(checked, 0);
}

/// A board in an orientation.
struct BoardView {
    const char* game;
    bool upright;
};
void PrintTo(const BoardView& view, std::ostream* os) {
    *os << view.game << (view.upright ? " upright" : " landscape");
}

class ParchisHintInViewTest : public ParchisRoadTest, public ::testing::WithParamInterface<BoardView> {};

// The user's first throw comes with the hint that tells how to leave home, while his four pieces
// stand there: the hint's bubble leaves every one of them in view, and no piece at home under it is
// drawn over it.
TEST_P(ParchisHintInViewTest, TheHintToLeaveHomeCoversNoneOfTheUsersPieces) {
    const BoardView view = GetParam();
    if (view.upright) {
        zt::Register::getInstance().setValue("preferredOrientation", "portrait");
        zt::Register::getInstance().setValue("preferredOrientationInGame", "portrait");
        host.resize(640, 1137);
    }
    ASSERT_NO_FATAL_FAILURE(openTraining(view.game, "easy"));
    EXPECT_EQ(table->isLandscape(), !view.upright);
    // The user's pieces all at home, the seat before him to throw: his turn comes next.
    auto& r = *table->engine;
    for (int i = 0; i < 4; ++i) {
        const int t = r.pieceTiles(0)[static_cast<size_t>(i)];
        if (t) {
            auto& there = r.boardTiles[static_cast<size_t>(t)];
            there.erase(std::remove(there.begin(), there.end(), zt::ParchisBoard::pieceId(0, i)),
                        there.end());
        }
        r.pieceTiles(0)[static_cast<size_t>(i)] = 0;
    }
    r.currentPlayerIndex = 3;
    r.mustRoll = true;
    ASSERT_TRUE(r.refresh());
    auto hint = table->getObjAs<pf::MovieClip>("hint_msg");
    ASSERT_TRUE(hint);
    const std::string leaveHome =
        table->getString(table->isParchis() ? "parchisTipRoll5" : "parchisTipRoll6");
    auto msg = hint->getChild<pf::TextField>("msg");
    ASSERT_TRUE(msg);
    ASSERT_TRUE(runUntil(
        [&] { return shown(hint) && hint->alpha() == 1 && msg->text() == leaveHome && idle(); }, 60000));
    ASSERT_TRUE(table->hasAllPiecesOnStartingTile("A"));
    const pf::Rectangle bubble = zt::test::shownBounds(*hint);
    ASSERT_FALSE(bubble.isEmpty());
    for (int n = 1; n <= 4; ++n) {
        auto piece = table->getObj("peca_p1" + std::to_string(n));
        ASSERT_TRUE(piece && shown(piece)) << n;
        EXPECT_TRUE(bubble.intersection(zt::test::shownBounds(*piece)).isEmpty()) << "piece " << n;
    }
    // The bubble is read whole: no other seat's piece at home under it is drawn over it.
    int under = 0;
    for (const auto& piece : table->pieces) {
        if (!shown(piece) || bubble.intersection(zt::test::shownBounds(*piece)).isEmpty()) continue;
        ++under;
        ASSERT_EQ(piece->parent(), hint->parent());
        EXPECT_GT(hint->parent()->getChildIndex(hint.get()), hint->parent()->getChildIndex(piece.get()))
            << piece->name() << " is drawn over the hint";
    }
    EXPECT_GT(under, 0) << "the bubble rests over the top homes";
}

INSTANTIATE_TEST_SUITE_P(Boards, ParchisHintInViewTest,
                         ::testing::Values(BoardView{"ludo", false}, BoardView{"ludo", true},
                                           BoardView{"parchis", false}, BoardView{"parchis", true}),
                         [](const ::testing::TestParamInfo<BoardView>& i) {
                             return std::string(i.param.game) + (i.param.upright ? "Portrait" : "Landscape");
                         });

/// How the user comes to his bonus of 20 and takes it.
struct BonusRoad {
    const char* name;
    /// His throws, the last of which takes a piece, from a set-up position; none for the game the
    /// road tests' dice throw, where a six and its hint come before a throw of 1 takes a piece.
    std::vector<int> dice;
    /// He makes the bonus move as soon as it is offered, else after three seconds.
    bool atOnce;
    /// He makes it by a tap on the destination's highlight, else with the go button.
    bool byHighlight = false;
    /// The hide of an earlier hint is still due as the bonus's hint comes, and takes it away then.
    bool earlierHideDue = false;
};
void PrintTo(const BonusRoad& road, std::ostream* os) {
    *os << road.name;
}

class ParchisBonusHintTest : public ParchisRoadTest, public ::testing::WithParamInterface<BonusRoad> {
  protected:
    /// The user's first piece as many tiles behind a piece of the next seat as his throws add up
    /// to, on tiles that are not safe, every other piece at home; his throws are the road's.
    void setUpCapture(const std::vector<int>& dice) {
        auto& r = *table->engine;
        const zt::ParchisBoard& b = r.board();
        size_t walk = 0;
        for (int d : dice) walk += static_cast<size_t>(d);
        size_t k = 10;
        while (b.isSafe(b.path(0)[k]) || b.isSafe(b.path(0)[k + walk])) ++k;
        for (auto& l : r.boardTiles) l.clear();
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < 4; ++i) r.pieceTiles(p)[static_cast<size_t>(i)] = 0;
        const auto put = [&](int p, int i, int t) {
            r.pieceTiles(p)[static_cast<size_t>(i)] = t;
            r.boardTiles[static_cast<size_t>(t)].push_back(zt::ParchisBoard::pieceId(p, i));
        };
        put(0, 0, b.path(0)[k]);
        put(1, 0, b.path(0)[k + walk]);
        r.currentPlayerIndex = 0;
        r.mustRoll = true;
        r.dice6count = 0;
        r.cheatDices = dice;
        ASSERT_TRUE(r.refresh());
    }
    bool hintShows(const std::string& text) const {
        auto hint = table->getObjAs<pf::MovieClip>("hint_msg");
        auto msg = hint ? hint->getChild<pf::TextField>("msg") : nullptr;
        return hint && shown(hint) && hint->alpha() > 0.5 && msg && msg->text() == text;
    }
};

// After the user takes a piece, the hint of the bonus of 20 tells him what to do while the bonus
// waits for him; once he has moved his 20 tiles it does not come.
TEST_P(ParchisBonusHintTest, TheHintOfTheBonusOf20ShowsOnlyWhileTheBonusWaits) {
    const BonusRoad road = GetParam();
    ASSERT_NO_FATAL_FAILURE(openTraining("parchis", "easy"));
    if (!road.dice.empty()) {
        ASSERT_NO_FATAL_FAILURE(setUpCapture(road.dice));
    }
    const std::string tip = table->getString("parchisTipPlus20");
    // Each throw and each suggested move with the go button, once the table is at rest, until the
    // bonus is offered: the piece to move 20 is suggested.
    ASSERT_TRUE(runUntil(
        [&] {
            if (table->currentRoll == 20 && goShows("go_up")) return true;
            if (idle() && table->isMyTurn() &&
                ((table->canRoll && goShows("dice_up")) || (stillToMove() && goShows("go_up"))))
                tapWhereHit(table->botaoGo);
            return false;
        },
        120000));
    bool seenBefore = false;
    if (!road.atOnce)
        for (int t = 0; t < 3000; t += 50) {
            advance(50);
            seenBefore = seenBefore || hintShows(tip);
        }
    ASSERT_TRUE(goShows("go_up"));
    pf::DisplayObjectPtr control = table->botaoGo;
    if (road.byHighlight)
        for (const char* mark : {"selecao_casa_h", "selecao_casa_v"})
            if (auto m = table->getObj(mark); m && shown(m)) control = m;
    ASSERT_TRUE(tapWhereHit(control));
    // The bonus move is sent: the hint, on its way or already read, stays until it has been up long
    // enough to be read, and then goes.
    ASSERT_TRUE(runUntil([&] { return table->engine->currentPlayerIndex != 0 || table->canRoll; }, 5000));
    bool seenAfter = false;
    for (int t = 0; t < 6000; t += 50) {
        advance(50);
        seenAfter = seenAfter || hintShows(tip);
    }
    if (!road.earlierHideDue) {
        EXPECT_EQ(seenBefore, !road.atOnce);
    }
    if (road.atOnce) {
        EXPECT_TRUE(seenAfter);
    }
    EXPECT_FALSE(hintShows(tip));
}

INSTANTIATE_TEST_SUITE_P(Moves, ParchisBonusHintTest,
                         ::testing::Values(BonusRoad{"MovedAtOnce", {3}, true},
                                           BonusRoad{"MovedAtOnceByTheHighlight", {3}, true, true},
                                           BonusRoad{"MovedAfterAWhile", {3}, false},
                                           BonusRoad{"InAGameAfterASixAndItsHint", {}, false, false, true}),
                         [](const ::testing::TestParamInfo<BonusRoad>& i) {
                             return std::string(i.param.name);
                         });

class ParchisSeatsInViewTest : public ParchisRoadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ParchisSeatsInViewTest, NoButtonOrPanelTabCoversASeatsPictureOrItsTurnRing) {
    ASSERT_NO_FATAL_FAILURE(openTraining(GetParam(), "easy"));
    run(2000);
    // What a finger finds at a stage point: a part of the buttons' layer (emoji, chat, menu, the info
    // panel's tab) or not.
    auto underButtons = [&](double x, double y) {
        for (auto* hit = host.stage().input().hitTarget(x, y); hit; hit = hit->parent())
            if (hit == table->guiLayer.get()) return true;
        return false;
    };
    const double scale = table->gameScreen->scaleX();
    for (const char* seat : {"a", "b", "c", "d"}) {
        auto ring = table->getObj(std::string("current_") + seat);
        ASSERT_TRUE(ring) << seat;
        const pf::Point c = ring->localToGlobal({0, 0});
        // The picture's disc and the turn ring's outer edge.
        for (const double r : {40.0, 60.0})
            for (int k = 0; k < 16; ++k) {
                const double a = k * 3.14159265 / 8;
                EXPECT_FALSE(underButtons(c.x + r * scale * std::cos(a), c.y + r * scale * std::sin(a)))
                    << seat << " r " << r << " at " << k;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ParchisSeatsInViewTest, ::testing::Values("ludo", "parchis"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
