// A whole Sueca training match in the app, as a user plays it: the game choice, the Sueca tile, its
// training room, the bots' level, then every card at screen positions, by taps (the card, then the
// table) or dragged onto the play area, each chosen from what the table shows, to the end-of-match
// screen and the next match.
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "sueca/SuecaGameScreen.h"
#include "sueca/system/SuecaSystem.h"
#include "sueca/trick/TrickPlayRule.h"
#include "support/ButtonsOver.h"
#include "support/TrickTableScript.h"

namespace {

using zt::SuecaGameScreen;

using SuecaRoadTest = zt::test::AppTest;

TEST_F(SuecaRoadTest, ATrainingMatchIsPlayedByTapsAndDragsFromTheGameChoiceToTheEndOfTheMatch) {
    SuecaGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("sueca", "hard", table));
    auto engine = table->engine;
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->botLevel, 3);  // the chosen level is the level played

    auto shown = [](const pf::DisplayObjectPtr& o) { return shownOnStage(o); };
    // The user's turn: the glow around the user's picture.
    auto myTurnShown = [&] {
        auto avatar = table->getSeatAvatar("SOUTH");
        return avatar && shown(avatar->getChildByName("glow")) && table->isCardsSelectable;
    };
    // A card the user may play by the rules the table shows (led suit, the hand).
    auto playable = [&]() -> zt::CardPtr {
        for (const auto& c : table->southHandList)
            if (shown(c) && table->isValidPlay(c)) return c;
        return nullptr;
    };
    int plays = 0, dragged = 0, refused = 0, ends = 0, hands = 0;
    bool endShown = false, refusedTried = false;
    for (int step = 0; step < 36000 && ends == 0; ++step) {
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
        if (table->matchScreen.matchScreen->parent()) {
            ++hands;
            advance(6000);
            continue;
        }
        if (!myTurnShown()) continue;
        ASSERT_TRUE(shown(table->itemSelectionIcon));
        for (const std::string seat : {"WEST", "NORTH", "EAST"}) {
            if (auto avatar = table->getSeatAvatar(seat)) {
                EXPECT_EQ(zt::test::cornerButtonOver(host, *table, *avatar), "")
                    << seat << "'s picture lies under it";
            }
            for (const auto& c : table->getHandList(seat))
                EXPECT_EQ(zt::test::cornerButtonOver(host, *table, *c), "")
                    << seat << "'s card lies under it";
        }
        // Once in the match, a card that does not follow suit is tapped and refused on the table.
        if (!refusedTried && !table->firstSuit.empty()) {
            for (const auto& c : table->southHandList)
                if (!table->isValidPlay(c)) {
                    refusedTried = true;
                    const size_t before = table->southHandList.size();
                    ASSERT_TRUE(host.tapObject(*c));
                    host.tapObject(*table->getObj("clickArea"));
                    advance(600);
                    EXPECT_EQ(table->southHandList.size(), before);
                    ++refused;
                    if (c->selected()) host.tapObject(*c);  // lowered again
                    advance(400);
                    break;
                }
            continue;
        }
        if (auto card = playable()) {
            if (plays % 2 == 1) {
                const size_t before = table->southHandList.size();
                zt::test::dragCardOnto(
                    host, [&](int64_t ms) { advance(ms); }, *card, *table->getObj("playArea"));
                advance(100);
                if (table->southHandList.size() < before) ++dragged;  // the dropped card was played
            } else {
                ASSERT_TRUE(host.tapObject(*card));
                advance(100);
                ASSERT_TRUE(host.tapObject(*table->getObj("clickArea")));
            }
            ++plays;
            advance(400);
        }
    }
    ASSERT_EQ(ends, 1) << "plays " << plays << ", totals " << engine->totalPointsTeam1 << ":"
                       << engine->totalPointsTeam2 << " engine turn " << engine->currentPlayer
                       << " shown turn " << table->currentPlayerPosition << " selectable "
                       << table->isCardsSelectable << " hand " << table->southHandList.size()
                       << " engine hand " << engine->handCodes("SOUTH").size() << " first set "
                       << table->isFirstCurrentPlayerSet << " refused " << refused << " hands " << hands;
    EXPECT_GE(plays, 10);
    EXPECT_GE(dragged, 5);
    EXPECT_GE(std::max(engine->totalPointsTeam1, engine->totalPointsTeam2) + (hands > 0 ? 0 : 4),
              zt::SuecaSystem::MATCH_GAME_POINTS);
    EXPECT_EQ(active(), static_cast<zt::Screen*>(table));
}

}  // namespace
