// A whole Sueca training match in the app, as a user plays it: the game choice, the Sueca tile, its
// training room, the bots' level, then every card by taps at screen positions (the card, then the
// table), each chosen from what the table shows, to the end-of-match screen and the next match.
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/lobby/GuidedTutorial.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/table/BuracoScoreboard.h"
#include "sueca/SuecaGameScreen.h"
#include "sueca/system/SuecaSystem.h"
#include "sueca/trick/TrickPlayRule.h"
#include "support/TrainingSetup.h"

namespace {

using zt::DIVUUser;
using zt::Register;
using zt::SuecaGameScreen;

using SuecaRoadTest = zt::test::AppTest;

TEST_F(SuecaRoadTest, ATrainingMatchIsPlayedByTapsFromTheGameChoiceToTheEndOfTheMatch) {
    acceptLogin("ana", "segredo");
    storeAccount("ana", "segredo");
    Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    server.answer(
        "MobileLoginHandler.getAvaibleRooms",
        pf::Value(pf::List::make({pf::Value("TREINO"), pf::Value("RANKEADAPRO"), pf::Value("GALERA")})));
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000));
    auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
    ASSERT_TRUE(lobby && lobby->panelContent());
    auto tile = lobby->panelContent()->getChildByName("sueca");
    ASSERT_TRUE(tile);
    ASSERT_TRUE(host.tapObject(*tile));
    ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::RoomChoice); }, 3000));
    auto* rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
    ASSERT_TRUE(runUntil([&] { return !rooms->drawnRooms.empty(); }, 3000));
    zt::test::showTrainingSetup("sueca");
    auto training = rooms->content->getChildByName("treinoButton");
    ASSERT_TRUE(training);
    ASSERT_TRUE(host.tapObject(*training));
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 10000));
    auto* table = dynamic_cast<SuecaGameScreen*>(active());
    ASSERT_TRUE(table);
    std::shared_ptr<pf::DisplayObject> dialog;
    ASSERT_TRUE(runUntil(
        [&] { return (dialog = table->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; }, 5000));
    auto levels = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(dialog);
    ASSERT_TRUE(levels);
    for (const char* button : {"hard", "playButton"}) {
        auto b = levels->getChildByName(button);
        ASSERT_TRUE(b) << button;
        ASSERT_TRUE(host.tapObject(*b)) << button;
        run(100);
    }
    ASSERT_TRUE(runUntil([&] { return table->hasGameBegan(); }, 10000));
    auto engine = table->engine;
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->botLevel, 3);  // the chosen level is the level played

    auto shown = [](const pf::DisplayObjectPtr& o) {
        if (!o || !o->stage()) return false;
        for (const pf::DisplayObject* p = o.get(); p; p = p->parent())
            if (!p->visible()) return false;
        return true;
    };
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
    int plays = 0, refused = 0, ends = 0, hands = 0;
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
        if (table->matchScreen) {
            ++hands;
            advance(6000);
            continue;
        }
        if (!myTurnShown()) continue;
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
            ASSERT_TRUE(host.tapObject(*card));
            advance(100);
            ASSERT_TRUE(host.tapObject(*table->getObj("clickArea")));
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
    EXPECT_GE(std::max(engine->totalPointsTeam1, engine->totalPointsTeam2) + (hands > 0 ? 0 : 4),
              zt::SuecaSystem::MATCH_GAME_POINTS);
    EXPECT_EQ(active(), static_cast<zt::Screen*>(table));
}

}  // namespace
