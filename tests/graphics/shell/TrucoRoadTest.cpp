// A whole Truco training match in the app, as a user plays it: the game
// choice, the Truco tile, its training room, the bots' level, then every card and every answer by
// taps at screen positions, each chosen from what the table shows, to the end of the match and the
// next one.
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "platform/display/MouseEvent.h"
#include "truco/TrucoGameScreen.h"
#include "truco/offline/TrucoGame.h"

namespace {

using zt::TrucoGameScreen;

using TrucoRoadTest = zt::test::AppTest;

TEST_F(TrucoRoadTest, ATrainingMatchIsPlayedByTapsFromTheGameChoiceToTheEndOfTheMatch) {
    TrucoGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("truco", "easy", table));
    auto engine = table->engine;
    ASSERT_TRUE(engine);

    // What the user sees: a part on the stage with every holder shown.
    auto shown = [](const pf::DisplayObjectPtr& o) { return shownOnStage(o); };
    // The hand panel's accept button stands in view while a call waits for the user's answer;
    // otherwise it waits at its parking place.
    auto acceptInView = [&]() -> pf::DisplayObjectPtr {
        auto b = table->playerHand ? table->getObj("real_accept_button", table->playerHand.get()) : nullptr;
        return b && shown(b) && (b->x() != table->realButtonsX || b->y() != table->realButtonsY) ? b
                                                                                                 : nullptr;
    };
    // The user's turn: the glow around the user's picture.
    auto myTurnShown = [&] {
        auto avatar = table->getSeatAvatar("SOUTH");
        return avatar && shown(avatar->getChildByName("glow"));
    };
    auto cardInHand = [&]() -> pf::DisplayObjectPtr {
        for (const auto& c : table->hands["SOUTH"])
            if (shown(c)) return c;
        return nullptr;
    };
    int plays = 0, answers = 0, ends = 0;
    bool endShown = false;
    std::array<int, 2> boardAtTheEnd{-1, -1};
    // A match of easy bots takes a few minutes of the table's clock; an hour is the limit. It is
    // over when the end-of-match screen was left.
    for (int step = 0; step < 36000 && ends == 0; ++step) {
        advance(100);
        // The end-of-match screen (and its coins panel after a win) goes on with its next button.
        if (auto end = table->matchEnd().finalScreen) {
            endShown = true;
            if (auto footer =
                    std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end->getChildByName("footer")))
                if (auto next = footer->getChildByName("button1"); shown(next)) host.tapObject(*next);
            continue;
        }
        if (endShown) {
            endShown = false;
            ++ends;
            continue;
        }
        if (auto board = table->getScoreboard(); board && shown(board)) boardAtTheEnd = board->getScores();
        if (auto accept = acceptInView()) {
            ASSERT_TRUE(host.tapObject(*accept));
            ++answers;
            advance(400);
            continue;
        }
        if (!myTurnShown()) continue;
        if (auto card = cardInHand()) {
            // The card goes up at a tap and onto the table at a tap on the table.
            ASSERT_TRUE(host.tapObject(*card));
            if (auto area = table->getObj("playArea")) host.tapObject(*area);
            ++plays;
            advance(400);
        }
    }
    // The match ended: a team reached twelve, the board showed the final points, and the end step
    // gave the table a new engine for the next match.
    ASSERT_EQ(ends, 1) << "plays " << plays << ", answers " << answers << ", score " << engine->scores[0]
                       << ":" << engine->scores[1];
    EXPECT_GE(std::max(engine->scores[0], engine->scores[1]), 12);
    EXPECT_EQ(boardAtTheEnd[0], engine->scores[0]);
    EXPECT_EQ(boardAtTheEnd[1], engine->scores[1]);
    EXPECT_GT(plays, 0);
    EXPECT_EQ(active(), static_cast<zt::Screen*>(table));
    run(1000);
    ASSERT_TRUE(table->engine);
    EXPECT_NE(table->engine, engine);
}

}  // namespace
