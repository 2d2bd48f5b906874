// A duel in the app against the built-in bot, as a player meets it: the lobby's duel card, the
// matchmaking panel, nobody found in 30 s, the bot under a person's name, the countdown, the bot's
// moves shown in the duel header, giving up by the button, the bot's trophy, the duel result and a
// fresh table.
#include <gtest/gtest.h>

#include "SolitaireAppTest.h"
#include "graphics/screen/Dialog.h"
#include "platform/display/TextField.h"
#include "solitaire/system/SolitaireSystem.h"

namespace {

using zt::SolitaireGameScreen;

using SolitaireDuelRoadTest = zt::test::SolitaireAppTest;

TEST_F(SolitaireDuelRoadTest, ADuelAgainstTheBotIsFoundPlayedGivenUpAndEndsOnItsResult) {
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    server.answer("MobileLoginHandler.enterSolitaireDuel", pf::Value(true));
    bool askedForBot = false;
    server.onCall("SolitaireManager.playWithBot",
                  [&](const zt::test::ReceivedCall&) -> std::optional<pf::Value> {
                      askedForBot = true;
                      return std::nullopt;
                  });
    auto* t = openFromGameChoice();
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->lobby().shown());
    ASSERT_EQ(t->lobby().getMode(), "duel");
    ASSERT_TRUE(host.tapObject(*t->lobby().clip()->getChildByName("playButton")));
    run(300);
    ASSERT_TRUE(t->matchmaking().panel());
    EXPECT_TRUE(t->isDuel);

    ASSERT_TRUE(runUntil([&] { return askedForBot; }, 32000));
    server.call("SolitaireScreenUserInterface.startDuelWithBot");
    ASSERT_TRUE(runUntil([&] { return t->isLocalDuel; }, 3000));
    EXPECT_EQ(t->otherPlayer.rfind("people_bot-", 0), 0u);
    ASSERT_TRUE(runUntil([&] { return t->engine()->botSystem && t->deckList.size() == 24; }, 10000));
    run(3000);
    auto header = t->getObjAs<pf::DisplayObjectContainer>("duel_header");
    ASSERT_TRUE(header && header->visible());

    // The bot moves every 2 s; its count reaches the header.
    ASSERT_TRUE(host.tapObject(*t->part("deck_area")));
    run(6500);
    EXPECT_GT(t->redMoves, 0);
    auto redMoves = std::dynamic_pointer_cast<pf::TextField>(header->getChildByName("red_moves"));
    ASSERT_TRUE(redMoves);
    EXPECT_EQ(redMoves->text(), std::to_string(t->redMoves));
    EXPECT_EQ(t->discardList.size(), 1u);

    // Giving up: the question, yes, then the result of a lost duel.
    auto giveUp = t->part("surrender");
    ASSERT_TRUE(giveUp && giveUp->visible());
    ASSERT_TRUE(host.tapObject(*giveUp));
    run(300);
    ASSERT_TRUE(t->surrenderQuestion());
    auto yes = t->surrenderQuestion()->element("confirm");
    ASSERT_TRUE(yes);
    ASSERT_TRUE(host.tapObject(*yes));
    // The bot's trophy first (no loss notice for a player who gave up), then the result.
    ASSERT_TRUE(runUntil([&] { return t->duelEnd().trophy() != nullptr; }, 3000));
    EXPECT_FALSE(t->duelEnd().lossNotice());
    ASSERT_TRUE(runUntil([&] { return t->duelResultPanel() != nullptr; }, 9000));
    EXPECT_TRUE(t->mySurrender);
    EXPECT_FALSE(t->win);
    auto panel = t->duelResultPanel();
    EXPECT_TRUE(panel->getChildByName("redRibbon")->visible());
    EXPECT_FALSE(panel->getChildByName("blueRibbon")->visible());
    auto blueMoves = std::dynamic_pointer_cast<pf::TextField>(panel->getChildByName("moves_qtd_blue"));
    ASSERT_TRUE(blueMoves);
    EXPECT_EQ(blueMoves->text(), "1");
    EXPECT_FALSE(server.callsOf("MobileLoginHandler.sendDualEndGameWithBot").empty());
    EXPECT_FALSE(server.callsOf("SolitaireManager.close").empty());

    auto footer = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(panel->getChildByName("footer"));
    ASSERT_TRUE(footer);
    ASSERT_TRUE(host.tapObject(*footer->getChildByName("button1")));
    ASSERT_TRUE(runUntil(
        [&] {
            auto* fresh = dynamic_cast<SolitaireGameScreen*>(active());
            return fresh && fresh != t && fresh->lobby().shown();
        },
        5000));
}

}  // namespace
