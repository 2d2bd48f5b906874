// Trilha training games in the app, as a user plays them: the game choice, the Trilha tile, its training
// room and the bot's level, then every play of the user by taps on the board's points (a point to place
// on, an own piece and then its target to move, an opponent's piece to take after a line) against the
// real bot, to the end of the match, the shared end screen and the next match's set-up; and a match
// left midway that comes back from its save where it was and plays on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "../../graphics/AppFixture.h"
#include "avatar/Avatar.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableBots.h"
#include "platform/display/InputManager.h"
#include "platform/display/Stage.h"
#include "support/SeatShowsPlayer.h"
#include "trilha/TrilhaGameScreen.h"
#include "trilha/system/TrilhaBoard.h"
#include "trilha/system/TrilhaSystem.h"
#include "trilha/system/bot/TrilhaPlayTree.h"
#include "trilha/system/bot/TrilhaPlayTreeNode.h"

namespace {

using zt::TrilhaGameScreen;

class TrilhaRoadTest : public zt::test::AppTest {
  protected:
    /// The starting seat is a fair coin of the system's: here the user's, so that every run plays
    /// the same match.
    static void userStarts(TrilhaGameScreen& t) {
        ASSERT_TRUE(t.engine);
        zt::TrilhaFacts facts = t.engine->facts();
        facts.userStarts = [] { return true; };
        t.engine->setFacts(std::move(facts));
    }
    /// The training table at the level, by taps, the user to start.
    void openTraining(const std::string& level) {
        tapIntoTrainingTable("trilha", level, table, std::function<void(TrilhaGameScreen&)>(userStarts));
    }
    void tapPoint(int point) {
        auto target = table->getObj("clique" + std::to_string(point));
        ASSERT_TRUE(target);
        ASSERT_TRUE(host.tapObject(*target)) << point;
    }
    bool myTurnShown() const {
        return table->myTurn && table->engine->currentPlayer == "SOUTH" && !table->engine->ended() &&
               table->animTimeline->getChildren().empty();
    }
    /// In the move phase, the user's move unless it leaves the board as the user once left it; then the
    /// first legal move that does not. Two players who go to and fro for ever would never end a match
    /// with more than three pieces a side: the rules end only three against three.
    void avoidRepeating(int& from, int& to) {
        const auto& s = *table->engine;
        if (s.currentTrilhaMode != zt::TrilhaGameMode::MOVE_PIECES || from < 1 || to < 1) return;
        const auto& index = zt::TrilhaBoard::charPos();
        auto at = [&](int point) { return size_t(index[size_t(point - 1)]); };
        auto after = [&](int a, int b) {
            auto board = s.boardInfo;
            board[at(a)] = 0;
            board[at(b)] = 1;
            return board;
        };
        const bool flying = std::count(s.boardInfo.begin(), s.boardInfo.end(), 1) == 3;
        for (int a = 1; a <= 24 && left_.count(after(from, to)); ++a)
            for (int b = 1; b <= 24; ++b)
                if (s.boardInfo[at(a)] == 1 && s.boardInfo[at(b)] == 0 &&
                    (flying || zt::TrilhaBoard::areNeighbours(a, b)) && !left_.count(after(a, b))) {
                    from = a;
                    to = b;
                    break;
                }
        left_.insert(after(from, to));
    }
    /// The user's play, chosen as a player who looks three plies ahead and does not go to and fro
    /// would, made by taps.
    void playOnce() {
        auto& s = *table->engine;
        auto board = pf::List::make();
        for (int v : s.boardInfo) board->push(pf::Value(v));
        const pf::Value answer = zt::TrilhaPlayTree::think(
            {pf::Value(board), pf::Value(zt::TrilhaGameModes::text(s.currentTrilhaMode)), pf::Value(3),
             pf::Value(1), pf::Value(s.numberOfPlays), pf::Value(11.0), pf::Value(false)});
        auto l = answer.list();
        const auto& t = zt::TrilhaBoard::translation();
        int from = -1, to = -1;
        if (l && l->size() == 2) {
            from = t[size_t(l->at(0).toInt())];
            to = t[size_t(l->at(1).toInt())];
        } else {
            // Where the search sees no play (a removal with a side under three), any legal one.
            for (int i = 0; i < 24 && to < 0; ++i) {
                const int v = s.boardInfo[size_t(i)];
                if (s.currentTrilhaMode == zt::TrilhaGameMode::PLACE_PIECES && v == 0) to = t[size_t(i)];
                if (s.currentTrilhaMode == zt::TrilhaGameMode::REMOVE_PIECES &&
                    zt::TrilhaPlayTreeNode::canRemove(i, s.boardInfo, 1))
                    to = t[size_t(i)];
                if (s.currentTrilhaMode == zt::TrilhaGameMode::MOVE_PIECES && v == 1) {
                    from = t[size_t(i)];
                    to = s.checkValidMove(from);
                }
            }
        }
        ASSERT_GT(to, 0) << "no play for the user";
        avoidRepeating(from, to);
        lastTo = to;
        if (s.currentTrilhaMode == zt::TrilhaGameMode::MOVE_PIECES) {
            tapPoint(from);
            run(200);
        }
        tapPoint(to);
    }

    /// The user's play by taps, then the wait until the board has changed.
    void playAndWait() {
        auto board = table->engine->boardInfo;
        ASSERT_NO_FATAL_FAILURE(playOnce());
        ASSERT_TRUE(
            runUntil([&] { return table->engine->boardInfo != board || table->engine->ended(); }, 10000));
    }

    TrilhaGameScreen* table = nullptr;
    int lastTo = -1;
    /// The boards the user's moves left.
    std::set<std::array<int, 24>> left_;
};

TEST_F(TrilhaRoadTest, AWholeMatchAgainstTheBotIsPlayedByTapsToTheEndScreen) {
    const int workerCalls = zt::SimpleWorker::lastCallId();
    ASSERT_NO_FATAL_FAILURE(openTraining("easy"));
    ASSERT_TRUE(table->engine);
    EXPECT_EQ(table->engine->botLevel, 1);  // the chosen level is the level played
    // The level dialog was the controller's own: no complete-with-bots button came.
    const auto& botsButton = table->bots().botsButton;
    EXPECT_FALSE(botsButton && botsButton->visible());
    int plays = 0;
    for (int round = 0; round < 6000 && !table->engine->ended(); ++round) {
        if (!myTurnShown()) {
            run(100);
            continue;
        }
        const std::string before = std::to_string(table->engine->numberOfPlays) + "/" +
                                   std::to_string(table->engine->drawMatchCounter) + "/" +
                                   table->engine->currentPlayer + std::to_string(table->engine->removing);
        auto board = table->engine->boardInfo;
        ASSERT_NO_FATAL_FAILURE(playOnce());
        ASSERT_TRUE(
            runUntil([&] { return table->engine->boardInfo != board || table->engine->ended(); }, 10000))
            << "play " << plays << " not made (" << before << ") capture " << table->captureTime
            << " on board " << table->piecesOnBoard.size() << " mode "
            << zt::TrilhaGameModes::text(table->engine->currentTrilhaMode) << " to " << lastTo << " "
            << (table->pieceOn(lastTo) ? table->pieceOn(lastTo)->name() : "none");
        ++plays;
    }
    ASSERT_TRUE(table->engine->ended()) << plays << " plays";
    EXPECT_GE(plays, 9);  // every piece of the user was placed by a tap
    ASSERT_TRUE(runUntil([&] { return table->matchEnd().finalScreen != nullptr; }, 10000));
    ASSERT_TRUE(tapThroughEndScreen(*table));
    EXPECT_EQ(active(), static_cast<zt::Screen*>(table));
    // The bot searched every turn on the app's background worker, and nothing went wrong.
    expectBotsOnWorkerAndNoError(workerCalls);
}

TEST_F(TrilhaRoadTest, AMatchLeftMidwayComesBackFromItsSaveWhereItWasAndPlaysOn) {
    ASSERT_NO_FATAL_FAILURE(openTraining("medium"));
    for (int plays = 0; plays < 4; ++plays) {
        ASSERT_TRUE(runUntil([&] { return myTurnShown(); }, 30000));
        ASSERT_NO_FATAL_FAILURE(playAndWait());
    }
    // The user leaves on his turn, once the bot's play has been shown.
    ASSERT_TRUE(runUntil([&] { return myTurnShown(); }, 30000));
    const auto south = table->engine->playerPieces["SOUTH"];
    const auto north = table->engine->playerPieces["NORTH"];
    const int plays = table->engine->numberOfPlays;
    // A new table (the old one is gone: its address may be the new one's).
    table = leaveAndLoadTraining(*table, "TRILHA");
    ASSERT_TRUE(table);
    ASSERT_TRUE(table->engine);
    EXPECT_EQ(table->engine->botLevel, 2);  // the match's own level came back with it
    EXPECT_EQ(table->engine->numberOfPlays, plays);
    ASSERT_TRUE(runUntil([&] { return myTurnShown(); }, 30000));
    // The board shows each side's pieces where the controller has them, the rest in the drawers.
    for (int p : south) EXPECT_TRUE(table->pieceOn(p) && table->sideOf(table->pieceOn(p)) == "SOUTH") << p;
    for (int p : north) EXPECT_TRUE(table->pieceOn(p) && table->sideOf(table->pieceOn(p)) == "NORTH") << p;
    EXPECT_EQ(table->piecesOnBoard.size(), south.size() + north.size());
    EXPECT_EQ(table->southPieces[south.size()]->alpha(), 1);  // the next piece to place waits, shown
    ASSERT_NO_FATAL_FAILURE(playAndWait());
    EXPECT_GT(table->engine->numberOfPlays, plays);
}

TEST_F(TrilhaRoadTest, LyingDownTheBotsSeatShowsItsPlayerNoButtonCoversASeatAndNoCapturedRowLiesOnOne) {
    ASSERT_NO_FATAL_FAILURE(openTraining("easy"));
    run(2000);
    ASSERT_TRUE(zt::Screen::isLandscape());
    // The bot's seat shows its player, not an empty chair.
    auto bot = table->getSeatAvatar("NORTH");
    ASSERT_TRUE(bot);
    EXPECT_TRUE(zt::test::seatShowsPlayer(*bot)) << bot->playerName;
    // What a finger finds at a stage point: a part of the buttons' layer (emoji, chat, menu, the
    // info panel's tab) or of a seat's picture, else nothing of either.
    auto under = [&](double x, double y) -> std::string {
        for (auto* hit = host.stage().input().hitTarget(x, y); hit; hit = hit->parent()) {
            if (hit == table->guiLayer.get()) return "buttons";
            if (dynamic_cast<zt::Avatar*>(hit)) return "picture";
        }
        return "";
    };
    const double scale = table->gameScreen->scaleX();
    for (const char* seat : {"NORTH", "SOUTH"}) {
        auto avatar = table->getSeatAvatar(seat);
        ASSERT_TRUE(avatar) << seat;
        const pf::Point c = avatar->localToGlobal({0, 0});
        const double r = 0.8 * zt::Avatar::RADIUS * scale;
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.14159265 / 4;
            EXPECT_NE(under(c.x + r * std::cos(a), c.y + r * std::sin(a)), "buttons") << seat << " " << k;
        }
    }
    // A taken piece (radius 26) at each slot of both rows.
    const double pr = 24 * scale;
    for (const char* row : {"captured_south", "captured_north"})
        for (int i = 1; i <= 7; ++i) {
            auto slot = table->getObj(row + std::to_string(i));
            ASSERT_TRUE(slot);
            const pf::Point c = slot->localToGlobal({0, 0});
            for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {-pr, 0.0}, {pr, 0.0}, {0.0, -pr}, {0.0, pr}})
                EXPECT_EQ(under(c.x + dx, c.y + dy), "") << row << i << " at " << dx << "," << dy;
        }
}

}  // namespace
