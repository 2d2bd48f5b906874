// Chess training games in the app, as a user plays them: the game choice, the chess tile, its training
// room, the bot's level, the colour choice, then moves by taps at the board's squares against the real
// bot, each chosen from the hint marks the table shows for a tapped piece; a game ended by resigning
// through the actions panel, and a game ended by the user's mate from a set-up position, each to the
// end-of-match panel, the end screen and the next game's set-up.
#include <gtest/gtest.h>

#include <functional>

#include "../../graphics/AppFixture.h"
#include "../../graphics/matchend/FindChild.h"
#include "ChessBoardTaps.h"
#include "avatar/Avatar.h"
#include "chess/ChessBoardGeometry.h"
#include "chess/ChessGameScreen.h"
#include "chess/system/Board.h"
#include "chess/system/BoardSetup.h"
#include "chess/system/ChessSystem.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/component/ConfigsDialog.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/screen/BugReportPanel.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/TableBots.h"
#include "graphics/table/TableVotes.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Keyboard.h"
#include "support/SeatShowsPlayer.h"
#include "system/SysContainer2.h"
#include "utils/ResourceBundle.h"

namespace {

using zt::ChessGameScreen;
using Geo = zt::ChessBoardGeometry;

class ChessRoadTest : public zt::test::AppTest {
  protected:
    static bool shown(const pf::DisplayObjectPtr& o) {
        if (!o || !o->stage()) return false;
        for (const pf::DisplayObject* p = o.get(); p; p = p->parent())
            if (!p->visible()) return false;
        return true;
    }
    /// The stage point of a square's middle, read from the board clip.
    pf::Point squarePoint(int square) const { return zt::test::chessSquarePoint(*table, square); }
    void tapSquare(int square) {
        const pf::Point p = squarePoint(square);
        host.tap(p.x, p.y);
    }
    /// Opens the training table, chooses the level and taps the colour.
    void openGame(const std::string& level, bool white) {
        ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("chess", level, table));
        ASSERT_TRUE(table->engine);
        std::shared_ptr<pf::DisplayObject> option;
        ASSERT_TRUE(runUntil([&] { return table->pieceColorSelect != nullptr; }, 5000));
        // The set-up was the controller's own: no complete-with-bots button came.
        const auto& button = table->bots().botsButton;
        EXPECT_FALSE(button && button->visible());
        option = table->pieceColorSelect->getChildByName(white ? "option2" : "option1");
        ASSERT_TRUE(shown(option));
        ASSERT_TRUE(host.tapObject(*option));
        ASSERT_TRUE(runUntil([&] { return table->pieces[0] != nullptr; }, 3000));
        run(3000);
    }
    bool myTurnShown() const {
        auto avatar = table->getSeatAvatar("SOUTH");
        return table->currentPlayerPosition == "SOUTH" && avatar && shown(avatar->getChildByName("glow")) &&
               !table->endedMatch;
    }
    /// One move by taps: own pieces are tapped in turn until one shows hint marks, then a marked square
    /// is tapped (a capture when one is marked). False when no piece shows a move.
    bool playOneMoveByTaps(int seed) {
        std::vector<int> own;
        for (int s = 0; s < 64; ++s)
            if (auto p = table->getPieceAt(s); p && p->myPiece) own.push_back(s);
        for (size_t i = 0; i < own.size(); ++i) {
            const int from = own[(i + static_cast<size_t>(seed)) % own.size()];
            tapSquare(from);
            run(200);
            if (table->squareBorders.empty()) continue;
            int target = table->squareBorders.front()->boardPos;
            for (const auto& mark : table->squareBorders)
                if (mark->currentLabel() == "blue2") target = mark->boardPos;
            tapSquare(target);
            run(300);
            if (table->promotionChooser) {
                run(2000);
                auto queen = table->promotionChooser->getChildByName("rainha");
                for (const auto& c : table->promotionChooser->children())
                    if (auto panel = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(c))
                        if (auto q = panel->getChildByName("queenSelect")) queen = q;
                if (queen) host.tapObject(*queen);
                run(300);
            }
            return true;
        }
        return false;
    }
    /// Every picture in a player's disc under the container covers the disc's box, none lies
    /// unscaled in a corner; at least one seat shows a picture (the bot's).
    static void expectPicturesFillTheirDiscs(pf::DisplayObjectContainer& root) {
        int pictures = 0;
        std::function<void(pf::DisplayObjectContainer&)> walk = [&](pf::DisplayObjectContainer& c) {
            for (const auto& child : c.children()) {
                if (auto avatar = std::dynamic_pointer_cast<zt::Avatar>(child)) {
                    auto holder = avatar->pictureHolder();
                    if (!holder) continue;
                    for (const auto& p : holder->children()) {
                        if (!std::dynamic_pointer_cast<pf::Bitmap>(p)) continue;
                        ++pictures;
                        const pf::Rectangle b = p->getBounds(holder.get());
                        // On the disc's middle, as wide as the disc or its masked inside.
                        const double r = zt::Avatar::RADIUS;
                        EXPECT_NEAR(b.x + b.width / 2, 0, 1) << avatar->lastName;
                        EXPECT_NEAR(b.y + b.height / 2, 0, 1) << avatar->lastName;
                        EXPECT_GE(b.width, 2 * (r - 3) - 1) << avatar->lastName;
                        EXPECT_LE(b.width, 2 * r + 1) << avatar->lastName;
                        EXPECT_NEAR(b.height, b.width, 1) << avatar->lastName;
                    }
                } else if (auto inner = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(child)) {
                    walk(*inner);
                }
            }
        };
        walk(root);
        EXPECT_GE(pictures, 1);
    }
    /// The end panel's Next, then the end screen's button: the next game's set-up opens.
    void finishToNextGame() {
        ASSERT_TRUE(
            runUntil([&] { return table->endMatchMc != nullptr && table->endMatchMc->alpha() > 0.9; }, 8000));
        auto next = table->endMatchMc->getChildByName("nextBtn");
        ASSERT_TRUE(shown(next));
        ASSERT_TRUE(host.tapObject(*next));
        ASSERT_TRUE(runUntil([&] { return table->matchEnd().finalScreen != nullptr; }, 5000));
        run(1500);
        // A won game shows its coins after the first button; the button goes on to the next game.
        auto end = table->matchEnd().finalScreen;
        ASSERT_NO_FATAL_FAILURE(expectPicturesFillTheirDiscs(*end));
        // A chess match shows no score clip on its end screen.
        auto score = zt::test::findChild(*end, "score");
        EXPECT_TRUE(score && !score->visible());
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
    }

    ChessGameScreen* table = nullptr;
};

TEST_F(ChessRoadTest, AGameAgainstTheBotIsPlayedByTapsAndResignedThroughTheActionsPanel) {
    const int workerCalls = zt::SimpleWorker::lastCallId();
    ASSERT_NO_FATAL_FAILURE(openGame("easy", true));
    EXPECT_EQ(zt::BotDificultyDialog::currentDificulty(), 1);  // the chosen level is the level played
    EXPECT_TRUE(table->myColorIsWhite);
    // The bot's seat shows its player, not a blank disc.
    auto bot = table->getSeatAvatar("NORTH");
    ASSERT_TRUE(bot);
    EXPECT_TRUE(zt::test::seatShowsPlayer(*bot)) << bot->playerName;
    int moves = 0;
    for (int step = 0; step < 600 && moves < 12; ++step) {
        run(100);
        if (!myTurnShown() || table->animTimeline->getChildren().size() > 0) continue;
        const size_t before = table->engine->notations.size();
        ASSERT_TRUE(playOneMoveByTaps(moves * 7));
        ASSERT_TRUE(runUntil([&] { return table->engine->notations.size() > before; }, 3000))
            << "move " << moves << " not made";
        ++moves;
    }
    ASSERT_EQ(moves, 12);
    // The bot answered each move, and the list shows them numbered.
    EXPECT_GE(table->engine->notations.size(), 23u);
    EXPECT_EQ(table->notation().text().rfind(" 1.", 0), 0u) << table->notation().text();
    ASSERT_TRUE(runUntil([&] { return myTurnShown(); }, 8000));
    // The actions panel slid closed at the start: its tab opens it, then the user resigns.
    auto actions = table->getObjAs<pf::DisplayObjectContainer>("gameActions");
    ASSERT_TRUE(actions);
    ASSERT_TRUE(host.tapObject(*actions->getChildByName("close")));
    run(1200);
    ASSERT_TRUE(host.tapObject(*actions->getChildByName("abandon")));
    run(100);
    auto dialog = table->votes().drawDialog;
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(host.tapObject(*dialog->getChildByName("option1")));
    ASSERT_TRUE(runUntil([&] { return table->endMatchMc != nullptr; }, 3000));
    ASSERT_NO_FATAL_FAILURE(finishToNextGame());
    // The bots searched on the app's background worker, and nothing went wrong.
    expectBotsOnWorkerAndNoError(workerCalls);
}

TEST_F(ChessRoadTest, TheUserMatesByTapsFromASetUpPosition) {
    ASSERT_NO_FATAL_FAILURE(openGame("hard", true));
    ASSERT_TRUE(runUntil([&] { return myTurnShown(); }, 8000));
    // A back-rank mate in one for white: the rook from a1 to a8.
    auto& engine = *table->engine;
    ASSERT_TRUE(zt::BoardSetup::fromFen(*engine.board, "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1", false,
                                        zt::SysContainer2::rd()));
    ASSERT_TRUE(engine.refresh());
    run(3000);
    ASSERT_TRUE(table->getPieceAt(0));
    ASSERT_TRUE(myTurnShown());
    tapSquare(0);
    run(300);
    bool a8Marked = false;
    for (const auto& m : table->squareBorders) a8Marked = a8Marked || m->boardPos == 56;
    EXPECT_TRUE(a8Marked);
    tapSquare(56);
    ASSERT_TRUE(runUntil([&] { return table->endMatchMc != nullptr; }, 5000));
    EXPECT_EQ(engine.notations.back(), "Ra8");
    auto cause = table->endMatchMc->getChild<pf::TextField>("cause");
    ASSERT_TRUE(cause);
    EXPECT_NE(cause->text().find("ana"), std::string::npos) << cause->text();  // the winner's name
    ASSERT_NO_FATAL_FAILURE(finishToNextGame());
}

// A leave dialog opened over the colour choice does not hold its countdown: its end gives the user
// black under the dialog, and the user who stays has the game at once.
TEST_F(ChessRoadTest, TheColourCountdownRunsOnUnderTheLeaveDialog) {
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("chess", "easy", table));
    ASSERT_TRUE(runUntil([&] { return table->colourCountdown.running(); }, 5000));
    run(3000);
    host.pressKey(pf::Keyboard::BACK);
    run(500);
    ASSERT_TRUE(zt::Screen::co && shown(zt::Screen::co));
    EXPECT_TRUE(table->colourCountdown.running());
    ASSERT_TRUE(runUntil([&] { return table->pieces[0] != nullptr; }, zt::ConfigsDialog::COUNTDOWN_SECONDS * 1000));
    EXPECT_FALSE(table->isWhiteChoosed);
    // Staying, if the question is still asked, keeps the game that began under it.
    if (zt::Screen::co && shown(zt::Screen::co))
        if (auto stay = zt::Screen::co->element("cancel"); stay && shown(stay)) host.tapObject(*stay);
    run(500);
    EXPECT_TRUE(table->canSave);
    EXPECT_EQ(active(), static_cast<zt::Screen*>(table));
}

// A leave question already open when the colour choice comes goes beneath it: the chooser is laid on
// top of the table's dialogs, and its options take the user's tap.
TEST_F(ChessRoadTest, TheColourChooserComesAboveALeaveQuestionAlreadyOpen) {
    // A new user's first game opens without the level set-up: the chooser comes a moment after.
    zt::RoomChoiceScreen* rooms = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoRooms("chess", rooms));
    ASSERT_TRUE(host.tapObject(*rooms->content->getChildByName("treinoButton")));
    ASSERT_TRUE(runUntil([&] { return (table = dynamic_cast<ChessGameScreen*>(active())) != nullptr; }, 10000));
    ASSERT_FALSE(table->pieceColorSelect);
    host.pressKey(pf::Keyboard::BACK);
    run(100);
    ASSERT_TRUE(zt::Screen::co && shown(zt::Screen::co));
    ASSERT_TRUE(runUntil([&] { return table->pieceColorSelect != nullptr; }, 5000));
    auto chooser = table->pieceColorSelect;
    ASSERT_EQ(chooser->parent(), table->guiLayer.get());
    ASSERT_EQ(zt::Screen::co->parent(), table->guiLayer.get());
    EXPECT_GT(table->guiLayer->getChildIndex(chooser.get()), table->guiLayer->getChildIndex(zt::Screen::co.get()));
    run(1000);
    auto option = chooser->getChildByName("option2");
    ASSERT_TRUE(takesTouchesAtCentre(option));
    ASSERT_TRUE(host.tapObject(*option));
    ASSERT_TRUE(runUntil([&] { return table->pieces[0] != nullptr; }, 3000));
    EXPECT_TRUE(table->isWhiteChoosed);
}

// The back key asks whether to leave before the game (nothing to keep yet) and during it (the game is
// kept): both questions' buttons read their bundle texts as they are.
TEST_F(ChessRoadTest, TheLeaveQuestionsButtonsReadTheirTextsBeforeAndDuringTheGame) {
    auto labels = [] {
        std::vector<std::string> out;
        for (const char* name : {"labelNo", "labelYes"}) {
            auto field = std::dynamic_pointer_cast<pf::TextField>(zt::Screen::co->element(name));
            out.push_back(field ? field->text() : std::string());
        }
        return out;
    };
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("chess", "easy", table));
    ASSERT_TRUE(runUntil([&] { return table->colourCountdown.running(); }, 5000));
    host.pressKey(pf::Keyboard::BACK);
    run(500);
    ASSERT_TRUE(zt::Screen::co && shown(zt::Screen::co));
    const std::vector<std::string> before = {zt::ResourceBundle::get("cancel"), zt::ResourceBundle::get("exit")};
    EXPECT_EQ(labels(), before);
    ASSERT_TRUE(host.tapObject(*zt::Screen::co->element("cancel")));
    run(500);
    auto option = table->pieceColorSelect->getChildByName("option2");
    ASSERT_TRUE(shown(option));
    ASSERT_TRUE(host.tapObject(*option));
    ASSERT_TRUE(runUntil([&] { return table->pieces[0] != nullptr; }, 3000));
    run(2000);
    host.pressKey(pf::Keyboard::BACK);
    run(500);
    ASSERT_TRUE(zt::Screen::co && shown(zt::Screen::co));
    const std::vector<std::string> during = {zt::ResourceBundle::get("continueCaps"),
                                             zt::ResourceBundle::get("exit")};
    EXPECT_EQ(labels(), during);
}

/// How a user comes to the colour choice and how he stays at the table when asked whether to leave.
struct StayRoad {
    const char* name;
    /// A new user's first game, which opens without the level set-up; else a game after it.
    bool firstGame;
    /// The leave dialog's button he taps to stay ("cancel", "close"), or none: the back key again.
    const char* button;
};
void PrintTo(const StayRoad& road, std::ostream* os) {
    *os << road.name;
}

class ChessColourChoiceStayTest : public ChessRoadTest, public ::testing::WithParamInterface<StayRoad> {};

// The back key (the window's Escape) at the colour choice, twice, each time answered by staying: the
// countdown runs on through both questions, so the user gets black when the first ten seconds end.
TEST_P(ChessColourChoiceStayTest, TheBackKeyLeavesTheColourCountdownRunning) {
    const StayRoad road = GetParam();
    if (road.firstGame) {
        zt::RoomChoiceScreen* rooms = nullptr;
        ASSERT_NO_FATAL_FAILURE(tapIntoRooms("chess", rooms));
        ASSERT_TRUE(host.tapObject(*rooms->content->getChildByName("treinoButton")));
        ASSERT_TRUE(
            runUntil([&] { return (table = dynamic_cast<ChessGameScreen*>(active())) != nullptr; }, 10000));
    } else {
        ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("chess", "easy", table));
    }
    ASSERT_TRUE(runUntil([&] { return table->colourCountdown.running(); }, 8000));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        run(1000);
        host.pressKey(pf::Keyboard::BACK);
        run(1000);
        ASSERT_TRUE(zt::Screen::co && shown(zt::Screen::co));
        EXPECT_TRUE(table->colourCountdown.running());
        if (road.button) {
            auto stay = zt::Screen::co->element(road.button);
            ASSERT_TRUE(shown(stay));
            ASSERT_TRUE(host.tapObject(*stay));
        } else {
            host.pressKey(pf::Keyboard::BACK);
        }
        run(500);
        EXPECT_FALSE(zt::Screen::co && shown(zt::Screen::co));
        EXPECT_TRUE(shown(table->pieceColorSelect));
    }
    // Five seconds of the ten have run: the rest of them, not a fresh ten, gives black.
    ASSERT_TRUE(runUntil([&] { return table->pieces[0] != nullptr; }, zt::ConfigsDialog::COUNTDOWN_SECONDS * 1000 - 4000));
    EXPECT_FALSE(table->isWhiteChoosed);
    EXPECT_FALSE(zt::Screen::co && shown(zt::Screen::co));
}

INSTANTIATE_TEST_SUITE_P(Roads, ChessColourChoiceStayTest,
                         ::testing::Values(StayRoad{"FirstGameCancel", true, "cancel"},
                                           StayRoad{"FirstGameBackKeyAgain", true, nullptr},
                                           StayRoad{"AfterTheSetUpClose", false, "close"},
                                           StayRoad{"AfterTheSetUpBackKeyAgain", false, nullptr}),
                         [](const ::testing::TestParamInfo<StayRoad>& i) {
                             return std::string(i.param.name);
                         });

// The problem report opens on the GUI layer against the table clip: x = minus the clip's y, y = 0.
TEST_F(ChessRoadTest, TheProblemReportOpensAgainstTheTableClip) {
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("chess", "easy", table));
    table->openBugReport();
    ASSERT_TRUE(table->bugReport && table->bugReport->display());
    auto report = table->bugReport->display();
    EXPECT_EQ(report->parent(), table->guiLayer.get());
    EXPECT_DOUBLE_EQ(report->x(), -table->gameScreen->y());
    EXPECT_DOUBLE_EQ(report->y(), 0);
}

TEST_F(ChessRoadTest, TheActionsPanelsButtonsSpeakTheUsersLanguage) {
    // The captions are drawn in the base language and translated by their text: each must be a text
    // the bundles know, or an English user reads Portuguese on the table.
    zt::ResourceBundle::resetAll();
    zt::ResourceBundle::userPreferredLocale = "_en_US";
    ASSERT_NO_FATAL_FAILURE(openGame("easy", true));
    auto actions = table->getObjAs<pf::DisplayObjectContainer>("gameActions");
    ASSERT_TRUE(actions);
    auto caption = [&](const char* button) {
        auto b = actions->getChild<pf::DisplayObjectContainer>(button);
        auto t = b ? b->getChild<pf::TextField>("caption") : nullptr;
        return t ? t->text() : std::string("(none)");
    };
    EXPECT_EQ(caption("abandon"), "Give up");
    EXPECT_EQ(caption("draw"), "Draw");
    zt::ResourceBundle::userPreferredLocale.reset();
}

}  // namespace
