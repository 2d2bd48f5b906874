// Whole domino training games in the app, as a user plays them: the game choice, the variant's tile,
// its training room, the bots' level, then every tile laid by taps or drags at screen positions (a tap
// on the tile and one on the table, or the tile dragged onto the line), tiles bought by a tap on the
// boneyard box, to the end-of-match screen and the next game.
#include <gtest/gtest.h>

#include <set>

#include "domino/DominoGameScreen.h"
#include "domino/DominoGestures.h"
#include "domino/system/DominoBot.h"
#include "domino/system/DominoSystem.h"
#include "graphics/AppFixture.h"
#include "graphics/table/TableEnd.h"
#include "support/ButtonsOver.h"

namespace {

using zt::DominoGameScreen;
using zt::DominoPiecePtr;

struct DominoRoad {
    const char* tile;  // the game choice's tile
    const char* mode;  // the game the room choice switches to (the two-seat mode of "domino"), or none
    int seats;
};

class DominoRoadTest : public zt::test::AppTest, public ::testing::WithParamInterface<DominoRoad> {
  protected:
    /// From the game choice to the variant's training table with hard bots, by taps.
    void openTraining(DominoGameScreen*& table) {
        const DominoRoad road = GetParam();
        acceptLogin("ana", "segredo");
        storeAccount("ana", "segredo");
        zt::Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
        for (const char* game : {"domino", "dominomano", "dominodraw"}) zt::test::markTutorialSeen(game);
        server.answer("MobileLoginHandler.getAvaibleRooms",
                      pf::Value(pf::List::make({pf::Value("TREINO"), pf::Value("GALERA")})));
        zt::test::showTrainingSetup(road.mode ? road.mode : road.tile);
        start();
        ASSERT_TRUE(runUntil([&] { return zt::DIVUUser::isLogged() && lobbyShown(); }, 40000));
        auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
        ASSERT_TRUE(lobby && lobby->panelContent());
        ASSERT_TRUE(tapWhereHit(lobby->panelContent()->getChildByName(road.tile))) << road.tile;
        zt::RoomChoiceScreen* rooms = nullptr;
        const auto roomsShown = [&] {
            rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
            return rooms && !rooms->drawnRooms.empty();
        };
        ASSERT_TRUE(runUntil(roomsShown, 5000));
        if (road.mode) {
            rooms->switchToRoomChoiceScreenGame(road.mode);
            ASSERT_TRUE(runUntil(roomsShown, 5000));
        }
        ASSERT_TRUE(tapWhereHit(rooms->content->getChildByName("treinoButton")));
        std::shared_ptr<pf::DisplayObject> dialog;
        ASSERT_TRUE(runUntil(
            [&] {
                table = dynamic_cast<DominoGameScreen*>(active());
                return table && (dialog = table->guiLayer->getChildByName("BotDificultyDialog"));
            },
            15000));
        auto levels = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(dialog);
        ASSERT_TRUE(levels);
        for (const char* button : {"hard", "playButton"}) {
            ASSERT_TRUE(levels->getChildByName(button)) << button;
            ASSERT_TRUE(host.tapObject(*levels->getChildByName(button))) << button;
            run(100);
        }
        ASSERT_TRUE(runUntil([&] { return table->hasGameBegan(); }, 10000));
    }
};

bool shown(const pf::DisplayObjectPtr& o) {
    if (!o || !o->stage()) return false;
    for (const pf::DisplayObject* p = o.get(); p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

/// A tile of the user's hand the table offers: unshaded and taking touches.
DominoPiecePtr offeredTile(DominoGameScreen& table) {
    for (const auto& tile : table.hands["SOUTH"]) {
        auto shade = tile->part("shade");
        if (tile->mouseEnabled() && shown(tile) && (!shade || !shade->visible() || tile->isSelected()) &&
            (table.checkValidPlay(tile, DominoGameScreen::LEFT_SIDE, false) ||
             table.checkValidPlay(tile, DominoGameScreen::RIGHT_SIDE, false)))
            return tile;
    }
    return nullptr;
}

TEST_P(DominoRoadTest, ATrainingGameIsPlayedByTapsAndDragsFromTheGameChoiceToTheEndOfTheMatch) {
    DominoGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTraining(table));
    auto engine = table->engine;
    ASSERT_TRUE(engine);
    ASSERT_EQ(static_cast<int>(engine->players.size()), GetParam().seats);
    // The chosen level is the level the opponents play.
    for (const auto& p : engine->players) {
        auto bot = std::dynamic_pointer_cast<zt::DominoBot>(p);
        if (bot && p->team == zt::DominoSystem::ENEMY_TEAM) {
            EXPECT_EQ(bot->botLevel, 3);
        }
    }

    const auto stagePoint = [&](double x, double y) { return table->gameScreen->localToGlobal({x, y}); };
    const auto lineCentre = [&] {
        auto top = table->getObj("topRightMark"), bottom = table->getObj("bottomLeftMark");
        return stagePoint((top->x() + bottom->x()) / 2, (top->y() + bottom->y()) / 2);
    };
    int attempts = 0, plays = 0, drags = 0, buys = 0, ends = 0;
    bool endShown = false;
    for (int step = 0; step < 60000 && ends == 0; ++step) {
        advance(100);
        if (auto end = table->matchEnd().finalScreen) {
            endShown = true;
            if (auto footer =
                    std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end->getChildByName("footer")))
                if (auto next = footer->getChildByName("button1"); shown(next)) host.tapObject(*next);
            continue;
        }
        if (endShown) {
            ++ends;
            continue;
        }
        // Each tile is in one place the table shows at most: the line, a hand or the boneyard.
        std::set<std::string> seen;
        size_t placed = 0;
        for (const auto& tile : table->line.chain().getPiecesAsArray()) seen.insert(tile->getID()), ++placed;
        for (const auto& [seat, list] : table->hands)
            for (const auto& tile : list) seen.insert(tile->getID()), ++placed;
        ASSERT_EQ(seen.size(), placed);
        if (table->currentPlayerPosition != "SOUTH" || table->isPlayProcessing || !table->distributionEnded ||
            table->endedMatch || engine->matchEnded)
            continue;
        // Once the table has drawn everything it was told.
        if (const auto& queue = table->getAnimTimeline(); queue->currentTime() < queue->endTime()) continue;
        // On the user's turn the table shows the referee's game: all 28 tiles, the same hand and line.
        if (!table->hasBoneyard() || table->hands["TRASH"].size() == engine->shop.size()) {
            ASSERT_EQ(placed, 28u);
        }
        std::multiset<std::string> mine;
        for (const auto& tile : table->hands["SOUTH"]) mine.insert(tile->getID());
        const auto& held = engine->playerAt("SOUTH")->hand;
        ASSERT_EQ(mine, std::multiset<std::string>(held.begin(), held.end()));
        ASSERT_EQ(static_cast<size_t>(table->line.chain().getLength()), engine->tablePieces.size());
        if (auto tile = offeredTile(*table)) {
            const auto at = pf::HeadlessHost::centerOf(*tile);
            const bool byDrag = attempts++ % 2 == 1;
            if (byDrag) {
                // Dragged onto the middle of the line: it goes to the end where it fits.
                zt::test::dragOnStage(
                    host, [this](int64_t ms) { advance(ms); }, at, lineCentre());
            } else {
                if (!tile->isSelected()) host.tap(at.x, at.y);
                advance(200);
                if (!tile->isSelected()) continue;
                const auto to = lineCentre();
                host.tap(to.x, to.y);
            }
            advance(100);
            if (table->isPlayProcessing) {
                ++plays;
                drags += byDrag ? 1 : 0;
            }
            continue;
        }
        // Nothing fits: the boneyard box opens by itself; a tap on one of its tiles buys.
        if (table->buyBox.isOpen() && table->buyBox.box() && table->buyBox.box()->currentFrame() == 17)
            for (int i = 1; i <= table->buyBox.maxTrashPieces(); ++i)
                if (auto slot = table->buyBox.slot(i); shown(slot) && slot->mouseEnabled()) {
                    host.tapObject(*slot);
                    ++buys;
                    advance(1200);
                    break;
                }
    }
    ASSERT_EQ(ends, 1) << "plays " << plays << " totals " << engine->myTeamPoints << ":"
                       << engine->enemyTeamPoints << " turn " << table->currentPlayerPosition
                       << " engine turn " << (engine->currentPlayer ? engine->currentPlayer->position : "-")
                       << " hand " << table->hands["SOUTH"].size() << " line "
                       << table->line.chain().getLength() << " box open " << table->buyBox.isOpen()
                       << " frame " << (table->buyBox.box() ? table->buyBox.box()->currentFrame() : -1)
                       << " boneyard " << table->hands["TRASH"].size() << " engine boneyard "
                       << engine->shop.size() << " can buy " << table->canBuy(false) << " in flight "
                       << table->onPassPropagating << " processing " << table->isPlayProcessing << " ended "
                       << table->endedMatch << " dealt " << table->distributionEnded << " engine hand "
                       << engine->playerAt("SOUTH")->hand.size();
    EXPECT_GE(plays, 5);
    EXPECT_GE(drags, 2);
    EXPECT_GE(std::max(engine->myTeamPoints, engine->enemyTeamPoints), 50);
    EXPECT_EQ(active(), static_cast<zt::Screen*>(table));
}

TEST_P(DominoRoadTest, EverySeatsTilesAndTheirCountShowClearOfTheTablesButtonsAndScore) {
    DominoGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTraining(table));
    run(3000);
    ASSERT_TRUE(shown(table->itemSelectionIcon));
    EXPECT_EQ(zt::test::buttonMeetingLooksIcon(*table), "");
    for (const char* seat : {"NORTH", "WEST", "EAST"}) {
        for (const auto& tile : table->hand(seat))
            EXPECT_EQ(zt::test::cornerButtonOver(host, *table, *tile), "") << seat << "'s tile lies under it";
    }
    int checked = 0;
    for (const char* area : {"handAreaNorth", "handAreaWest", "handAreaEast"}) {
        auto hand = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->getObj(area));
        ASSERT_TRUE(hand) << area;
        if (!shown(hand)) continue;
        auto ball = hand->getChildByName("counterBall");
        ASSERT_TRUE(ball) << area;
        const pf::Rectangle b = ball->getBounds(ball->root());
        // The count takes no taps: what the stage finds over its face is the felt of its own layer,
        // or a button or panel that covers it.
        const pf::DisplayObject* layer = hand->parent();
        for (const auto& [fx, fy] : {std::pair{0.5, 0.5}, {0.2, 0.2}, {0.8, 0.2}, {0.2, 0.8}, {0.8, 0.8}}) {
            const double x = b.x + b.width * fx, y = b.y + b.height * fy;
            const pf::DisplayObject* over = host.stage().input().hitTarget(x, y);
            std::string chain;
            bool onItsLayer = !over;
            for (auto* o = over; o; o = o->parent()) {
                chain += o->name() + "<";
                onItsLayer = onItsLayer || o == layer;
            }
            EXPECT_TRUE(onItsLayer) << area << "'s count at " << x << "," << y << " lies under " << chain;
        }
        ++checked;
    }
    EXPECT_EQ(checked, GetParam().seats - 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, DominoRoadTest,
                         ::testing::Values(DominoRoad{"domino", nullptr, 4},
                                           DominoRoad{"domino", "dominomano", 2},
                                           DominoRoad{"domino", "dominodraw", 4}),
                         [](const auto& info) {
                             return std::string(info.param.mode ? info.param.mode : info.param.tile);
                         });

}  // namespace
