// A whole Scopa training match in the app, as a user plays it: the game choice, the Scopa tile, its
// training room, the players and length of the set-up, the bots' level, then every card by taps at
// screen positions (a card, then the table or one of the capture panels), to the end-of-match screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../AppFixture.h"
#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "scopa/ScopaGameMatchScreen.h"
#include "scopa/ScopaGameScreen.h"
#include "scopa/system/ScopaSystem.h"
#include "support/ButtonsOver.h"
#include "utils/Register.h"

namespace {

using zt::ScopaGameScreen;

bool shown(const pf::DisplayObjectPtr& o) {
    if (!o || !o->stage()) return false;
    for (const pf::DisplayObject* p = o.get(); p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

class ScopaRoadTest : public zt::test::AppTest {
  protected:
    /// Taps the set-up's options by name (inside `options`), then its start button.
    void startFromSetUp(ScopaGameScreen& table, const std::vector<std::string>& options);
    struct Played {
        int plays = 0, captures = 0, choices = 0, hands = 0;
    };
    /// Plays the match by taps at screen positions to its end-of-match screen.
    void playToTheEnd(ScopaGameScreen& table, Played& played);
    /// Closes the end-of-match screen by its button and waits for the table.
    void closeTheEndScreen(ScopaGameScreen& table);
};

void ScopaRoadTest::startFromSetUp(ScopaGameScreen& table, const std::vector<std::string>& options) {
    std::shared_ptr<pf::DisplayObjectContainer> dialog;
    ASSERT_TRUE(runUntil(
        [&] {
            dialog = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                table.guiLayer->getChildByName("ConfigsDialog"));
            return dialog && dialog->alpha() >= 1;
        },
        3000));
    auto box = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(dialog->getChildByName("options"));
    ASSERT_TRUE(box);
    for (const auto& name : options) {
        auto option = box->getChildByName(name);
        ASSERT_TRUE(option) << name;
        ASSERT_TRUE(host.tapObject(*option)) << name;
        run(200);
    }
    auto start = dialog->getChildByName("gameStart");
    ASSERT_TRUE(start);
    ASSERT_TRUE(host.tapObject(*start));
}

void ScopaRoadTest::playToTheEnd(ScopaGameScreen& table, Played& played) {
    auto engine = table.engine;
    ASSERT_TRUE(engine);
    // The user's turn as the table shows it: the hand takes touches and nothing is in flight.
    auto myTurnShown = [&] {
        auto& hand = table.getHandList("SOUTH");
        return table.isMyTurnToPlay && !table.tools().isLoadingIconVisible() && !hand.empty() &&
               shown(hand.front()) && hand.front()->mouseEnabled() && table.animTimeline->empty();
    };
    bool handPanelSeen = false;
    for (int step = 0; step < 40000 && !table.matchEnd().finalScreen; ++step) {
        advance(100);
        auto panel = table.matchScreen ? table.matchScreen->matchScreen : nullptr;
        if (panel && panel->parent() && panel->alpha() > 0.9 && !handPanelSeen) {
            handPanelSeen = true;
            ++played.hands;
        }
        if (panel && !panel->parent()) handPanelSeen = false;
        if (!myTurnShown()) continue;
        for (const std::string seat : {"WEST", "NORTH", "EAST"})
            for (const auto& c : table.getHandList(seat))
                EXPECT_EQ(zt::test::cornerButtonOver(host, table, *c), "") << seat << "'s card lies under it";
        // Every card once, on the engine's side, whenever the user is to play.
        const auto all = engine->allCards();
        ASSERT_EQ(all.size(), 40u);
        ASSERT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 40u);
        // A card that captures, when there is one, else the first: pressed and released in place.
        auto& hand = table.getHandList("SOUTH");
        zt::CardPtr card = hand.front();
        for (const auto& c : hand)
            if (!table.checkPlayOptions(c).empty()) card = c;
        const bool capturing = !table.checkPlayOptions(card).empty();
        ASSERT_TRUE(host.tapObject(*card));
        advance(50);
        if (!table.choicePanels.empty()) {
            // Several captures: one panel per option; the first is tapped.
            ++played.choices;
            ASSERT_TRUE(host.tapObject(*table.choicePanels.front().clip));
        } else if (std::find(hand.begin(), hand.end(), card) != hand.end() && card->selected()) {
            ASSERT_TRUE(host.tapObject(*table.getObj("community_cards_position")));
        }
        advance(300);
        EXPECT_FALSE(table.findCardAllHands(card->value())) << "the tapped card was played";
        ++played.plays;
        if (capturing) ++played.captures;
    }
    ASSERT_TRUE(table.matchEnd().finalScreen)
        << "plays " << played.plays << ", totals " << engine->totalPoints1 << ":" << engine->totalPoints2
        << " engine turn " << engine->currentPlayer << " shown turn " << table.currentPlayerPosition;
}

void ScopaRoadTest::closeTheEndScreen(ScopaGameScreen& table) {
    auto end = table.matchEnd().finalScreen;
    ASSERT_TRUE(end);
    auto footer = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end->getChildByName("footer"));
    ASSERT_TRUE(footer);
    auto next = footer->getChildByName("button1");
    ASSERT_TRUE(runUntil([&] { return shown(next); }, 10000));
    ASSERT_TRUE(host.tapObject(*next));
    ASSERT_TRUE(runUntil([&] { return active() == static_cast<zt::Screen*>(&table); }, 5000));
}

TEST_F(ScopaRoadTest, ATrainingMatchIsPlayedByTapsFromTheGameChoiceToTheEndOfTheMatch) {
    zt::Register::getInstance().setValue("tutorialSCOPA", true);  // the guided first match was seen
    ScopaGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable<ScopaGameScreen>(
        "scopa", "hard", table, [this](ScopaGameScreen& t) { startFromSetUp(t, {"hitbox11"}); }));
    ASSERT_TRUE(table->engine);
    EXPECT_EQ(table->engine->botLevel, 3);  // the chosen level is the level played
    EXPECT_TRUE(table->engine->mano);
    EXPECT_EQ(table->pointsLimit, 11);
    Played played;
    ASSERT_NO_FATAL_FAILURE(playToTheEnd(*table, played));
    EXPECT_GE(played.plays, 18);
    EXPECT_GT(played.captures, 0);
    EXPECT_GE(played.hands, 2) << "a match to 11 takes more than one hand";
    EXPECT_GT(played.choices, 0);
    // The end-of-match screen's button leads back to the table, where the next match's set-up shows.
    ASSERT_NO_FATAL_FAILURE(closeTheEndScreen(*table));
    ASSERT_TRUE(runUntil([&] { return table->guiLayer->getChildByName("ConfigsDialog") != nullptr; }, 5000));
}

TEST_F(ScopaRoadTest, AScoponeTrainingTableDealsNineCardsASeatClearOfTheTablesCornerButtons) {
    zt::Register::getInstance().setValue("tutorialSCOPONE", true);
    zt::RoomChoiceScreen* rooms = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoRooms("scopa", rooms));
    rooms->switchToRoomChoiceScreenGame("scopone");
    ASSERT_TRUE(runUntil(
        [&] {
            rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
            return rooms && !rooms->drawnRooms.empty();
        },
        5000));
    zt::test::showTrainingSetup("scopone");
    ASSERT_TRUE(host.tapObject(*rooms->content->getChildByName("treinoButton")));
    ScopaGameScreen* table = nullptr;
    std::shared_ptr<pf::DisplayObjectContainer> levels;
    ASSERT_TRUE(runUntil(
        [&] {
            table = dynamic_cast<ScopaGameScreen*>(active());
            levels = table ? std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                                 table->guiLayer->getChildByName("BotDialog"))
                           : nullptr;
            return levels != nullptr;
        },
        15000));
    EXPECT_EQ(table->gameType, "SCOPONE");
    for (const char* button : {"medium", "playButton"}) {
        ASSERT_TRUE(levels->getChildByName(button)) << button;
        ASSERT_TRUE(host.tapObject(*levels->getChildByName(button))) << button;
        run(100);
    }
    ASSERT_TRUE(runUntil([&] { return table->gameDurationSelect != nullptr; }, 15000));
    ASSERT_TRUE(host.tapObject(*table->getObj("button16", table->gameDurationSelect.get())));
    ASSERT_TRUE(runUntil([&] { return table->isMyTurnToPlay && table->animTimeline->empty(); }, 30000));
    ASSERT_TRUE(table->itemSelectionIcon && shown(table->itemSelectionIcon));
    EXPECT_EQ(zt::test::buttonMeetingLooksIcon(*table), "");
    for (const std::string seat : {"WEST", "NORTH", "EAST"}) {
        ASSERT_EQ(table->getHandList(seat).size(), 9u) << seat;
        for (const auto& c : table->getHandList(seat))
            EXPECT_EQ(zt::test::cornerButtonOver(host, *table, *c), "") << seat << "'s card lies under it";
    }
}

TEST_F(ScopaRoadTest, AFirstTrainingMatchIsGuidedByTheTutorialStepByStepAndLeavesANormalTable) {
    ScopaGameScreen* table = nullptr;
    // The first training Scopa: no set-up and no level dialog, one against one over a single hand.
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable<ScopaGameScreen>("scopa", "", table));
    ASSERT_TRUE(table->engine);
    EXPECT_EQ(table->engine->botLevel, 1);
    EXPECT_TRUE(table->engine->mano);
    EXPECT_EQ(table->pointsLimit, 1);
    EXPECT_FALSE(table->guiLayer->getChildByName("ConfigsDialog"));
    // The overlay comes once the first deal's opening has played, at its first step.
    ASSERT_TRUE(runUntil([&] { return table->tutorial && table->tutorial->stage(); }, 10000));
    EXPECT_EQ(table->tutorial->currentFrame(), table->getTutorialFrameOffset());
    for (int step = 1; step < 13; ++step) {
        auto next = table->getObj("realButton", table->tutorial.get());
        ASSERT_TRUE(next && shown(next)) << "step " << step;
        ASSERT_TRUE(host.tapObject(*next)) << "step " << step;
        run(100);
        EXPECT_EQ(table->tutorial->currentFrame() - table->getTutorialFrameOffset() + 1, step + 1);
    }
    EXPECT_FALSE(zt::Register::getInstance().getBoolean("tutorialSCOPA"));
    ASSERT_TRUE(host.tapObject(*table->getObj("realButton", table->tutorial.get())));
    EXPECT_FALSE(table->tutorial) << "the last step's next closes it";
    EXPECT_TRUE(zt::Register::getInstance().getBoolean("tutorialSCOPA")) << "seen for good";
    // The match went on beneath it; played to its end, the next match starts from the set-up.
    Played played;
    ASSERT_NO_FATAL_FAILURE(playToTheEnd(*table, played));
    EXPECT_GE(played.plays, 3);
    ASSERT_NO_FATAL_FAILURE(closeTheEndScreen(*table));
    ASSERT_TRUE(runUntil([&] { return table->guiLayer->getChildByName("ConfigsDialog") != nullptr; }, 5000));
}

}  // namespace
