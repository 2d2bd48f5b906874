// A solitaire deal left and taken up again in the app, as a user does it: the back key and the leave
// prompt's exit (the deal saved in the app's store, the table back on its mode lobby), then play and
// the saved-game prompt's load button. A deal left locked offers its unlock again at its first move,
// and a locked deal laid so offers it after a draw, whatever lies home; the undo badge shows the free undos
// left as soon as the deal is back; leaving tells the server, keeps the figures shown and stops the finish
// button's call for attention.
#include <gtest/gtest.h>

#include <functional>

#include "../SolitaireLockedDeal.h"
#include "SolitaireAppTest.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/TextField.h"
#include "savegame/SaveGame.h"
#include "savegame/SimpleWorker.h"
#include "solitaire/SolitaireGameScreen.h"
#include "solitaire/system/SolitaireSystem.h"

namespace {

using zt::SolitaireGameScreen;

class SolitaireResumeRoadTest : public zt::test::SolitaireAppTest {
  protected:
    /// Leaves the deal by the back key and the prompt's exit, then takes it up again from the
    /// lobby; the table that shows it, or none (the failure told).
    SolitaireGameScreen* leaveAndResume(SolitaireGameScreen& table) {
        host.pressKey(27);
        run(300);
        auto prompt = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table.leavePrompt());
        auto exit = prompt ? prompt->getChildByName("sairButton") : nullptr;
        if (!exit || !host.tapObject(*exit)) {
            ADD_FAILURE() << "the leave prompt offers no exit";
            return nullptr;
        }
        // The table is made again, on its mode lobby, the deal saved.
        SolitaireGameScreen* again = nullptr;
        if (!runUntil(
                [&] {
                    again = dynamic_cast<SolitaireGameScreen*>(active());
                    return again && again != &table && again->lobby().shown();
                },
                10000) ||
            !zt::SaveGame::hasGameSaved("SOLITAIRE")) {
            ADD_FAILURE() << "leaving the deal saved nothing or opened no lobby";
            return nullptr;
        }
        run(500);
        if (!host.tapObject(*again->lobby().clip()->getChildByName("playButton")) ||
            !runUntil([&] { return again->savePrompt() != nullptr; }, 3000)) {
            ADD_FAILURE() << "the saved-game prompt did not open";
            return nullptr;
        }
        run(300);
        if (!host.tapObject(*again->savePrompt()->getChildByName("loadButton")) ||
            !runUntil([&] { return !again->lobby().shown() && again->engine(); }, 3000)) {
            ADD_FAILURE() << "the saved deal did not open";
            return nullptr;
        }
        return again;
    }

    /// What the undo button's badge shows: its count, or "hidden".
    static std::string undoBadge(SolitaireGameScreen& table) {
        auto undo = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table.part("undo"));
        auto counter =
            undo ? std::dynamic_pointer_cast<pf::DisplayObjectContainer>(undo->getChildByName("counter"))
                 : nullptr;
        auto num = counter ? counter->getChild<pf::TextField>("num") : nullptr;
        if (!num || !counter->visible() || !undo->visible()) return "hidden";
        return num->text();
    }

    /// The unlock button stands out and calls for attention.
    static bool unlockOffered(SolitaireGameScreen& table) {
        auto unlock = table.part("unlock");
        return table.unlockEnabled && unlock && unlock->alpha() == 1 && table.unlockAnimating();
    }
};

TEST_F(SolitaireResumeRoadTest, ADealLeftLockedOffersItsUnlockAtTheFirstMoveOnceTakenUp) {
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    auto* table = openOfflineFromGameChoice();
    ASSERT_TRUE(table && table->engine());
    ASSERT_TRUE(startDrawOne(*table));
    run(3000);
    ASSERT_FALSE(unlockOffered(*table));

    // The deal is locked, then left and taken up: the table lays the locked deal, the unlock off
    // until a move is checked.
    zt::test::layLockedDeal(*table->engine());
    ASSERT_TRUE(zt::SolitaireSystem::checkLocked(table->engine()->snapshot(), 1));
    table = leaveAndResume(*table);
    ASSERT_TRUE(table);
    run(1000);
    EXPECT_FALSE(unlockOffered(*table));

    // A draw leaves it locked: offered.
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    run(1000);
    ASSERT_EQ(table->discardList.size(), 1u);
    EXPECT_TRUE(unlockOffered(*table));
}

TEST_F(SolitaireResumeRoadTest, ALockedDealWhoseHomeCardCouldComeBackDownOffersTheUnlockAndTheTipPointsAtIt) {
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    auto* table = openOfflineFromGameChoice();
    ASSERT_TRUE(table && table->engine());
    ASSERT_TRUE(startDrawOne(*table));
    run(3000);
    zt::test::layLockedDealWithSpadesHome(*table->engine());
    table = leaveAndResume(*table);
    ASSERT_TRUE(table);
    run(1000);
    ASSERT_EQ(table->engine()->getSuitFoundation(zt::SolitaireCards::SPADES).lenght(), 5);

    // A draw: its check goes to the worker and finds the deal locked.
    const int callsBefore = zt::SimpleWorker::lastCallId();
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    run(1000);
    EXPECT_TRUE(zt::SimpleWorker::workerRunning());
    EXPECT_GT(zt::SimpleWorker::lastCallId(), callsBefore);
    EXPECT_TRUE(unlockOffered(*table));

    // The tip points at the unlock button.
    ASSERT_TRUE(host.tapObject(*table->part("dica")));
    run(300);
    ASSERT_TRUE(table->highlightedHandTip);
    const auto at = table->highlightedHandTip->localToGlobal({0, 0});
    const auto button = table->part("unlock")->localToGlobal({0, 0});
    EXPECT_NEAR(at.x, button.x, 0.5);
    EXPECT_NEAR(at.y, button.y, 0.5);
}

TEST_F(SolitaireResumeRoadTest, TheUndoBadgeShowsTheUndosLeftAsSoonAsTheDealIsBack) {
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    auto* table = openOfflineFromGameChoice();
    ASSERT_TRUE(table && table->engine());
    ASSERT_TRUE(startDrawOne(*table));
    run(3000);
    EXPECT_EQ(undoBadge(*table), "3");
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    run(1000);
    ASSERT_EQ(table->discardList.size(), 1u);
    table = leaveAndResume(*table);
    ASSERT_TRUE(table);
    EXPECT_EQ(undoBadge(*table), "3");
    run(1000);
    // One undo takes the draw back; the deal left and taken up again keeps the two left.
    ASSERT_TRUE(host.tapObject(*table->part("undo")));
    run(1000);
    ASSERT_TRUE(table->discardList.empty());
    EXPECT_EQ(undoBadge(*table), "2");
    table = leaveAndResume(*table);
    ASSERT_TRUE(table);
    EXPECT_EQ(undoBadge(*table), "2");
}

// Offline, past its free undos, an undo cannot be bought: the table asks the player to get online and
// gives no free undos in their place.
TEST_F(SolitaireResumeRoadTest, OfflinePastTheFreeUndosTheTableAsksToGetOnlineAndGivesNoMore) {
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    auto* table = openOfflineFromGameChoice();
    ASSERT_TRUE(table && table->engine());
    ASSERT_TRUE(startDrawOne(*table));
    run(3000);
    for (int draws = 0; draws < 4; ++draws) {
        ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
        run(1000);
    }
    ASSERT_EQ(table->discardList.size(), 4u);
    for (int undos = 0; undos < 3; ++undos) {
        ASSERT_TRUE(host.tapObject(*table->part("undo")));
        run(1000);
    }
    ASSERT_EQ(table->discardList.size(), 1u);
    EXPECT_EQ(undoBadge(*table), "hidden");
    const std::string getOnline = zt::GameScreen::getString("getOnlineToUsePowerups");
    const auto shows = [&](const std::string& text) {
        std::function<bool(pf::DisplayObjectContainer&)> walk = [&](pf::DisplayObjectContainer& c) {
            for (int i = 0; i < c.numChildren(); ++i) {
                auto o = c.getChildAt(i);
                if (auto t = std::dynamic_pointer_cast<pf::TextField>(o); t && t->text() == text) return true;
                if (auto box = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(o); box && walk(*box))
                    return true;
            }
            return false;
        };
        return walk(host.stage());
    };
    ASSERT_FALSE(shows(getOnline));
    ASSERT_TRUE(host.tapObject(*table->part("undo")));
    run(500);
    EXPECT_TRUE(shows(getOnline));
    EXPECT_EQ(table->discardList.size(), 1u) << "nothing was taken back";
    EXPECT_EQ(table->engine()->undosAvailable, 0);
    EXPECT_EQ(undoBadge(*table), "hidden") << "no undos given";
}

// Leaving tells the server that the player stopped playing offline, naming the draw count; the deal
// comes back with the time and points that it showed when it was left (leaving costs no second), on
// by the one tick that its clock counts as it starts again.
TEST_F(SolitaireResumeRoadTest, ADrawThreeDealLeftTellsTheServerAndComesBackWithTheTimeAndPointsItShowed) {
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    auto* table = openFromGameChoice();
    ASSERT_TRUE(table && table->engine());
    ASSERT_TRUE(startMode(*table, "3"));
    run(3000);
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    run(5500);
    ASSERT_EQ(table->discardList.size(), 3u);
    auto shown = [](SolitaireGameScreen& t) {
        auto bar = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(t.part("bar"));
        auto text = [&](const char* name) {
            auto field = bar ? bar->getChild<pf::TextField>(name) : nullptr;
            return field ? field->text() : std::string();
        };
        return std::make_pair(text("timer"), text("pts"));
    };
    const auto left = shown(*table);
    EXPECT_NE(left.first, "00:00");
    const size_t told = server.callsOf("MobileLoginHandler.unregisterUserPlayingOffline").size();
    table = leaveAndResume(*table);
    ASSERT_TRUE(table);
    const auto calls = server.callsOf("MobileLoginHandler.unregisterUserPlayingOffline");
    ASSERT_GT(calls.size(), told);
    ASSERT_EQ(calls[told].args.size(), 1u);
    EXPECT_EQ(calls[told].args[0].toText(), "SOLITAIRE3");
    const int seconds = std::stoi(left.first.substr(0, 2)) * 60 + std::stoi(left.first.substr(3));
    EXPECT_EQ(shown(*table), std::make_pair(zt::SolitaireSystem::clockText((seconds + 1) * 1000.0),
                                            std::to_string(std::stoi(left.second) - 2)));
}

// The finish button's call for attention ends with the table: its face no longer runs once the
// deal is left.
TEST_F(SolitaireResumeRoadTest, LeavingTheTableStopsTheFinishButtonsCallForAttention) {
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    auto* table = openOfflineFromGameChoice();
    ASSERT_TRUE(table && table->engine());
    ASSERT_TRUE(startDrawOne(*table));
    run(3000);
    table->activateFinishButton();
    run(1000);
    ASSERT_TRUE(table->completeAnimating());
    auto complete = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->part("complete"));
    auto content = complete ? complete->getChild<pf::MovieClip>("content") : nullptr;
    ASSERT_TRUE(content);
    host.pressKey(27);
    run(300);
    auto prompt = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->leavePrompt());
    ASSERT_TRUE(prompt && prompt->getChildByName("sairButton"));
    ASSERT_TRUE(host.tapObject(*prompt->getChildByName("sairButton")));
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<SolitaireGameScreen*>(active()) != table; }, 10000));
    const int at = content->currentFrame();
    for (int i = 0; i < 30; ++i) {
        run(200);
        EXPECT_EQ(content->currentFrame(), at);
    }
}

}  // namespace
