// A whole Truco training match in the app, as a user plays it: the game
// choice, the Truco tile, its training room, the bots' level, then every card and every answer by
// taps on the table's named parts, to the end of the match and the next one.
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/table/BuracoScoreboard.h"
#include "platform/display/MouseEvent.h"
#include "support/TrainingSetup.h"
#include "truco/TrucoGameScreen.h"
#include "truco/offline/TrucoGame.h"

namespace {

using zt::DIVUUser;
using zt::Register;
using zt::TrucoGameScreen;

using TrucoRoadTest = zt::test::AppTest;

TEST_F(TrucoRoadTest, ATrainingMatchIsPlayedByTapsFromTheGameChoiceToTheEndOfTheMatch) {
    acceptLogin("ana", "segredo");
    storeAccount("ana", "segredo");
    server.answer(
        "MobileLoginHandler.getAvaibleRooms",
        pf::Value(pf::List::make({pf::Value("TREINO"), pf::Value("RANKEADAPRO"), pf::Value("GALERA")})));
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000));
    auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
    ASSERT_TRUE(lobby && lobby->panelContent());
    dispatch(lobby->panelContent()->getChildByName("truco"), pf::MouseEvent::CLICK);
    // The Truco tile leads to its rooms, and the training room to the table.
    ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::RoomChoice); }, 3000));
    auto* rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
    ASSERT_TRUE(runUntil([&] { return !rooms->drawnRooms.empty(); }, 3000));
    zt::test::showTrainingSetup("truco");
    dispatch(rooms->content->getChildByName("treinoButton"), pf::MouseEvent::CLICK);
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 10000));
    auto* table = dynamic_cast<TrucoGameScreen*>(active());
    ASSERT_TRUE(table);
    std::shared_ptr<pf::DisplayObject> dialog;
    ASSERT_TRUE(runUntil(
        [&] { return (dialog = table->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; }, 5000));
    zt::test::playTrainingLevel(dialog, "easy");
    ASSERT_TRUE(runUntil([&] { return table->hasGameBegan(); }, 10000));
    auto engine = table->engine;
    ASSERT_TRUE(engine);

    int plays = 0, answers = 0;
    std::array<int, 2> boardAtTheEnd{-1, -1};
    // A match of easy bots takes a few minutes of the table's clock; an hour is the limit.
    for (int step = 0; step < 36000 && table->engine == engine; ++step) {
        advance(100);
        if (!engine->isPlayOpen() && engine->started && boardAtTheEnd[0] < 0)
            boardAtTheEnd = table->getScoreboard()->getScores();
        // The end-of-match screen (and its coins panel after a win) goes on with its next button.
        if (auto end = table->matchEnd().finalScreen) {
            if (auto footer =
                    std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end->getChildByName("footer")))
                dispatch(footer->getChildByName("button1"), pf::MouseEvent::CLICK);
            continue;
        }
        if (engine->doIHaveToAnswer(engine->slots[0])) {
            // The accept button of the hand panel, once the call is shown and the button wired.
            if (auto accept = table->getObj("real_accept_button", table->playerHand.get())) {
                dispatch(accept, pf::MouseEvent::CLICK);
                if (!engine->doIHaveToAnswer(engine->slots[0])) ++answers;
            }
            continue;
        }
        auto& mine = table->hands["SOUTH"];
        if (table->isMyturn && table->canPlayCard && !table->distributing && !mine.empty() &&
            engine->doIHaveToPlay(engine->slots[0])) {
            tapCard(mine.front());
            dispatch(table->getObj("playArea"), pf::MouseEvent::CLICK);
            ++plays;
        }
    }
    // The match ended: a team reached twelve, the board showed the final points, and the end step
    // gave the table a new engine for the next match.
    ASSERT_NE(table->engine, engine) << "plays " << plays << ", answers " << answers << ", score "
                                     << engine->scores[0] << ":" << engine->scores[1];
    EXPECT_GE(std::max(engine->scores[0], engine->scores[1]), 12);
    EXPECT_EQ(boardAtTheEnd[0], engine->scores[0]);
    EXPECT_EQ(boardAtTheEnd[1], engine->scores[1]);
    EXPECT_GT(plays, 0);
    EXPECT_EQ(active(), static_cast<zt::Screen*>(table));
    ASSERT_TRUE(table->engine);
}

}  // namespace
