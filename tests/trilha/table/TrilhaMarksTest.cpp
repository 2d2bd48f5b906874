// The Trilha training table's marks are promises: the points lit are the points the controller takes
// the play to (any free point while placing, the free neighbours of the selected piece while moving,
// any free point when flying), and the opponent's pieces marked after a line are the pieces it lets
// the user take; checked over matches the user plays by taps on what is marked against the bot.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../../graphics/table/TableFixture.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/TextField.h"
#include "support/AppTrainingTable.h"
#include "trilha/TrilhaClips.h"
#include "trilha/TrilhaGameScreen.h"
#include "trilha/system/TrilhaBoard.h"
#include "trilha/system/TrilhaSystem.h"

using namespace zt;

namespace {

class TrilhaMarksTest : public zt::test::TableTest {
  protected:
    TrilhaMarksTest() {
        TrilhaClips::registerAll();
        zt::test::signIn();
    }
    ~TrilhaMarksTest() override {
        if (table && table->parentScreen()) table->close(false);
        LobbySelection::selectedGameType.reset();
        GameFactory::currentGame.reset();
    }
    void run(int ms) {
        for (int t = 0; t < ms; t += 20) {
            ml.advance(20);
            ml.loop.pumpIo(0);
        }
    }
    static bool shownOnStage(const pf::DisplayObjectPtr& o) {
        if (!o || !o->stage()) return false;
        for (const pf::DisplayObject* p = o.get(); p; p = p->parent())
            if (!p->visible() || p->alpha() <= 0) return false;
        return true;
    }
    void tapPoint(int point) {
        auto target = table->getObj("clique" + std::to_string(point));
        ASSERT_TRUE(target);
        ASSERT_TRUE(host.tapObject(*target)) << point;
    }
    void openTraining(const std::string& level) {
        table = zt::test::openAppTrainingTable<TrilhaGameScreen>(*root, "TRILHA");
        ASSERT_TRUE(table);
        // The board and the shared parts (the menu among them) lie or stand up together.
        ASSERT_EQ(table->isLandscape(), Screen::isLandscape());
        run(1500);
        auto dialog = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            table->guiLayer->getChildByName("BotDificultyDialog"));
        ASSERT_TRUE(dialog);
        for (const std::string& button : {level, std::string("playButton")}) {
            ASSERT_TRUE(host.tapObject(*dialog->getChildByName(button))) << button;
            run(100);
        }
        ASSERT_TRUE(table->engine);
    }
    bool myTurnSettled() const {
        return table->myTurn && table->engine->currentPlayer == "SOUTH" && !table->engine->ended() &&
               table->animTimeline->getChildren().empty();
    }
    /// The points lit on the board.
    std::set<int> lit() const {
        std::set<int> out;
        for (int p = 1; p <= 24; ++p)
            if (shownOnStage(table->getObj("highlight" + std::to_string(p)))) out.insert(p);
        return out;
    }
    /// The points of the opponent's pieces shown with their capture mark (-1 for one off the board).
    std::set<int> markedForRemoval() const {
        std::set<int> out;
        for (const auto& piece : table->northPieces)
            if (shownOnStage(piece) && shownOnStage(piece->getChildByName("capturable")))
                out.insert(table->pointOf(piece));
        return out;
    }
    std::set<int> freePoints() const {
        std::set<int> out;
        for (int p = 1; p <= 24; ++p)
            if (!table->engine->isPieceOnBorad(p)) out.insert(p);
        return out;
    }
    /// Where the controller takes the user's piece on the point.
    std::set<int> movesFrom(int from) const {
        const auto& s = *table->engine;
        std::set<int> out;
        for (int p : freePoints())
            if (s.piecesOf("SOUTH") == 3 || TrilhaBoard::areNeighbours(from, p)) out.insert(p);
        return out;
    }
    /// The opponent's pieces the controller lets the user take.
    std::set<int> removable() const {
        auto& s = *table->engine;
        const auto& theirs = s.playerPieces["NORTH"];
        const bool allInLines =
            std::all_of(theirs.begin(), theirs.end(), [&](int p) { return s.checkMills(p, "NORTH"); });
        std::set<int> out;
        for (int p : theirs)
            if (allInLines || !s.checkMills(p, "NORTH")) out.insert(p);
        return out;
    }

    std::shared_ptr<TrilhaGameScreen> table;
};

// Matches from seeds: at every play of the user what the table marks is compared with what the
// controller takes, then a marked play drawn from the seed is made by taps and must change the board.
TEST_F(TrilhaMarksTest, OverSelfPlayedMatchesEveryMarkIsAPlayAndEveryPlayIsMarked) {
    int placings = 0, moves = 0, removals = 0;
    // The bot's search has a time budget, so a match's course can change with the machine's load:
    // further seeds are played until every kind of play has been met.
    for (uint32_t seed = 3; seed < 11 && (seed < 5 || removals == 0 || moves <= 10); ++seed) {
        ASSERT_NO_FATAL_FAILURE(openTraining(seed % 2 ? "easy" : "medium"));
        uint32_t draw = seed;
        auto next = [&draw](size_t n) {
            draw = draw * 1103515245u + 12345u;
            return static_cast<size_t>((draw >> 8) % n);
        };
        for (int play = 0; play < 70 && !table->engine->ended(); ++play) {
            for (int t = 0; t < 200 && !myTurnSettled() && !table->engine->ended(); ++t) run(100);
            if (table->engine->ended()) break;
            ASSERT_TRUE(myTurnSettled()) << "play " << play;
            auto& s = *table->engine;
            const auto board = s.boardInfo;
            const bool removing = s.currentTrilhaMode == TrilhaGameMode::REMOVE_PIECES;
            if (removing) {
                ++removals;
                const auto marked = markedForRemoval();
                EXPECT_EQ(marked, removable()) << "play " << play;
                std::vector<int> choice(marked.begin(), marked.end());
                std::erase(choice, -1);
                ASSERT_FALSE(choice.empty());
                tapPoint(choice[next(choice.size())]);
            } else if (s.currentTrilhaMode == TrilhaGameMode::PLACE_PIECES) {
                ++placings;
                const auto shown = lit();
                EXPECT_EQ(shown, freePoints()) << "play " << play;
                ASSERT_FALSE(shown.empty());
                std::vector<int> choice(shown.begin(), shown.end());
                tapPoint(choice[next(choice.size())]);
            } else {
                ++moves;
                std::vector<std::pair<int, int>> choice;
                for (int from : s.playerPieces["SOUTH"]) {
                    tapPoint(from);
                    run(700);
                    const auto shown = lit();
                    EXPECT_EQ(shown, movesFrom(from)) << "the piece on " << from << " at play " << play;
                    for (int to : shown) choice.emplace_back(from, to);
                }
                ASSERT_FALSE(choice.empty()) << "nothing lit while the match goes on";
                const auto [from, to] = choice[next(choice.size())];
                tapPoint(from);
                run(700);
                tapPoint(to);
            }
            run(300);
            for (int t = 0; t < 30 && s.boardInfo == board && !s.ended(); ++t) run(100);
            ASSERT_TRUE(s.boardInfo != board || s.ended()) << "the marked play was not made at play " << play;
        }
        table->close(false);
        table.reset();
        run(100);
    }
    EXPECT_GE(placings, 18);
    EXPECT_GT(moves, 10);
    EXPECT_GT(removals, 0);
}

}  // namespace
