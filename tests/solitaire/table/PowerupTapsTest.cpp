// The solitaire table's power-up buttons as a player taps them: the unlock paid with coins, by a
// video or given free, refused when the deal is not locked; the undo's marks; a tip already shown is not
// asked again; the points each deduction takes float beside the info bar's points.
#include <gtest/gtest.h>

#include "../SolitaireLockedDeal.h"
#include "SolitaireTableFixture.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/UserCredit.h"
#include "savegame/SaveGame.h"

using namespace zt;
using zt::test::SolitaireTableTest;

namespace {

class SolitairePowerupTapsTest : public SolitaireTableTest {
  protected:
    /// A text shown anywhere on the stage.
    bool shows(const std::string& text) {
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
    }
};

TEST_F(SolitairePowerupTapsTest, AnUnlockIsPaidWithCoinsWhenTheyQualifyElseByAVideoOrGivenFree) {
    connect();
    server.answer("MobileLoginHandler.buyPowerup", pf::Value(true));
    std::vector<std::string> videos;
    std::function<void()> paid;
    bool videoReady = false;
    auto hooks = ScreenHooks::hooks();
    hooks.isRewardedVideoReady = [&] { return videoReady; };
    hooks.showRewardedVideoThen = [&](const std::string& placement, std::function<void()> onPaid) {
        videos.push_back(placement);
        paid = std::move(onPaid);
    };
    ScreenHooks::set(hooks);
    const struct {
        const char* name;
        bool signedIn, vip;
        double coins;
        bool video;
        size_t buys;
        int unlocksAtOnce;
    } cases[] = {
        {"coins enough for 50", true, false, 500, false, 1, 1},
        {"a pass holder: free", true, true, 10, false, 0, 1},
        {"few coins, a video ready: after the video", true, false, 50, true, 0, 0},
        {"a guest, no video: free with the notice", false, false, 0, false, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DIVUUser::setInstance(nullptr);
        if (c.signedIn) zt::test::signIn(c.vip);
        UserCredit::userCoinsCache = c.coins;
        videoReady = c.video;
        videos.clear();
        paid = nullptr;
        const size_t buysBefore = server.callsOf("MobileLoginHandler.buyPowerup").size();
        openAndDeal();
        advance(4000);
        // The lock check found no move: the engine offers the unlock.
        table->enableUnlock(true);
        const size_t asksBefore = server.callsOf(CoinsManager::GET_COINS).size();
        ASSERT_TRUE(host.tapObject(*table->part("unlock")));
        advance(300);
        if (c.buys) {
            // The server's yes to the purchase: the unlock runs and the balance is asked for again; until
            // the server's figure comes, the cached one stands.
            ASSERT_TRUE(pumpUntil([&] { return table->coinAnimationFeedback != nullptr; }));
            EXPECT_EQ(UserCredit::userCoinsCache, c.coins);
            ASSERT_TRUE(
                pumpUntil([&] { return server.callsOf(CoinsManager::GET_COINS).size() > asksBefore; }));
            advance(300);
        }
        const auto buys = server.callsOf("MobileLoginHandler.buyPowerup");
        ASSERT_EQ(buys.size(), buysBefore + c.buys);
        if (c.buys) {
            EXPECT_EQ(buys.back().args.at(0).toInt(), 50);
        }
        EXPECT_EQ(table->engine()->unlocks, c.unlocksAtOnce);
        if (c.video) {
            ASSERT_EQ(videos, std::vector<std::string>{"solitaire_unlock"});
            ASSERT_TRUE(paid);
            paid();
            advance(300);
            EXPECT_EQ(table->engine()->unlocks, 1);
        } else {
            EXPECT_TRUE(videos.empty());
        }
        if (!c.signedIn) {
            EXPECT_TRUE(shows(GameScreen::getString("noAdsAvaibleSmall")));
        }
        table->close(false);
        advance(100);
        SaveGame::deleteSaveGame("SOLITAIRE");
    }
}

// Paid by a video, the unlock holds the undo and unlock buttons from the request until the unlock it
// paid for: a second tap, before or while the video plays, asks for no second video; a video closed
// without its reward leaves the buttons answering again.
TEST_F(SolitairePowerupTapsTest, AnUnlockWaitingForItsVideoTakesNoSecondTapButAnswersAfterAnUnpaidClose) {
    std::vector<std::string> videos;
    std::function<void()> playing;
    auto hooks = ScreenHooks::hooks();
    hooks.isRewardedVideoReady = [] { return true; };
    hooks.showRewardedVideoThen = [&](const std::string& placement, std::function<void()> onPaid) {
        videos.push_back(placement);
        playing = std::move(onPaid);
    };
    ScreenHooks::set(hooks);
    zt::test::signIn(false);
    UserCredit::userCoinsCache = 10;
    openAndDeal();
    advance(4000);
    table->enableUnlock(true);
    ASSERT_TRUE(host.tapObject(*table->part("unlock")));
    advance(50);
    ASSERT_TRUE(host.tapObject(*table->part("unlock")));
    advance(300);
    EXPECT_EQ(videos, std::vector<std::string>{"solitaire_unlock"});
    ASSERT_TRUE(playing);
    // The video plays: unlock and undo taps are still ignored.
    ASSERT_TRUE(host.tapObject(*table->part("unlock")));
    advance(300);
    EXPECT_EQ(videos.size(), 1u);
    EXPECT_FALSE(table->cooldown);
    EXPECT_EQ(table->engine()->unlocks, 0);
    // Closed without the reward: the advert service lets go of the payment, and the buttons answer.
    playing = nullptr;
    EXPECT_TRUE(table->cooldown);
    ASSERT_TRUE(host.tapObject(*table->part("unlock")));
    advance(300);
    ASSERT_EQ(videos.size(), 2u);
    // Watched to its reward: the unlock runs, and its end frees the buttons.
    ASSERT_TRUE(playing);
    playing();
    playing = nullptr;
    EXPECT_FALSE(table->cooldown);
    advance(300);
    EXPECT_EQ(table->engine()->unlocks, 1);
    advance(5000);
    EXPECT_TRUE(table->cooldown);
}

// While an unlock runs, from the tap until the engine frees the buttons, undo and unlock taps are
// ignored; a tip still answers.
TEST_F(SolitairePowerupTapsTest, DuringAnUnlockUndoAndUnlockTapsAreIgnoredButATipAnswers) {
    auto hooks = ScreenHooks::hooks();
    hooks.isRewardedVideoReady = [] { return false; };
    ScreenHooks::set(hooks);
    openAndDeal();
    advance(4000);
    zt::test::layLockedDeal(*table->engine());
    ASSERT_NO_FATAL_FAILURE(leaveAndResume());
    advance(1000);
    // A draw has the resumed deal checked.
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    advance(1000);
    ASSERT_TRUE(table->unlockEnabled);
    ASSERT_TRUE(host.tapObject(*table->part("unlock")));
    for (int at : {50, 100}) {
        SCOPED_TRACE(at);
        advance(at);
        ASSERT_TRUE(host.tapObject(*table->part("undo")));
        ASSERT_TRUE(host.tapObject(*table->part("unlock")));
    }
    ASSERT_TRUE(host.tapObject(*table->part("dica")));
    advance(100);
    EXPECT_EQ(table->engine()->tips, 1);
    advance(3000);
    EXPECT_EQ(table->engine()->unlocks, 1);
    EXPECT_EQ(table->engine()->undoQtt, 0);
    EXPECT_FALSE(shows(GameScreen::getString("cantUndo")));
}

// The undo's counter counts the free undos down; at none left the price shows only for a balance
// above it, else the video mark; a pass holder never sees the counter.
TEST_F(SolitairePowerupTapsTest, TheUndoCounterRunsDownThenThePriceShowsOnlyForABalanceAboveIt) {
    const struct {
        const char* name;
        bool vip;
        double coins;
        bool price, video;
    } cases[] = {
        {"exactly the price: the video mark", false, 25, false, true},
        {"one coin more: the price", false, 26, true, false},
        {"a pass holder: no marks", true, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DIVUUser::setInstance(nullptr);
        zt::test::signIn(c.vip);
        UserCredit::userCoinsCache = c.coins;
        openAndDeal();
        advance(4000);
        auto undo = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->part("undo"));
        ASSERT_TRUE(undo);
        auto counter = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(undo->getChildByName("counter"));
        ASSERT_TRUE(counter);
        for (int left = 2; left >= 0; --left) {
            ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
            advance(600);
            ASSERT_TRUE(host.tapObject(*table->part("undo")));
            advance(600);
            if (c.vip || left == 0) {
                EXPECT_FALSE(counter->visible());
            } else {
                EXPECT_TRUE(counter->visible());
                EXPECT_EQ(counter->getChild<pf::TextField>("num")->text(), std::to_string(left));
            }
        }
        EXPECT_EQ(table->engine()->undoQtt, 3);
        EXPECT_EQ(undo->getChildByName("cash_bg")->visible(), c.price);
        EXPECT_EQ(undo->getChildByName("ad_mark")->visible(), c.video);
        EXPECT_FALSE(undo->getChildByName("vip")->visible());
        // The tip and the restart show no price and no pass, whoever plays.
        auto tip = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->part("dica"));
        auto restart = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->part("restart"));
        ASSERT_TRUE(tip && restart);
        for (const char* mark : {"cash_bg", "vip"}) EXPECT_FALSE(tip->getChildByName(mark)->visible()) << mark;
        auto tipCash = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(tip->getChildByName("cash_bg"));
        EXPECT_EQ(tipCash->getChild<pf::TextField>("coins")->text(), "");
        for (const char* mark : {"ad_mark", "cash_bg", "vip", "counter"})
            EXPECT_FALSE(restart->getChildByName(mark)->visible()) << mark;
        table->close(false);
        advance(100);
        SaveGame::deleteSaveGame("SOLITAIRE");
    }
}

TEST_F(SolitairePowerupTapsTest, AnUnlockTappedWithoutALockSaysSoAndATipShownIsNotAskedAgain) {
    openAndDeal();
    advance(4000);
    ASSERT_TRUE(host.tapObject(*table->part("unlock")));
    advance(100);
    EXPECT_TRUE(shows(GameScreen::getString("gameNotLocked")));
    EXPECT_EQ(table->engine()->unlocks, 0);
    // A tip: counted once; tapped again while it shows, nothing more.
    ASSERT_TRUE(host.tapObject(*table->part("dica")));
    advance(300);
    ASSERT_EQ(table->engine()->tips, 1);
    ASSERT_TRUE(table->helpHighlight);
    ASSERT_TRUE(host.tapObject(*table->part("dica")));
    advance(300);
    EXPECT_EQ(table->engine()->tips, 1);
}

// An undo changes the cards a standing tip was found for: the tip goes, and the next tap asks anew.
TEST_F(SolitairePowerupTapsTest, AnUndoClearsTheStandingTipSoTheNextTipIsAskedAgain) {
    openAndDeal();
    advance(4000);
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    advance(600);
    ASSERT_TRUE(host.tapObject(*table->part("dica")));
    advance(300);
    ASSERT_EQ(table->engine()->tips, 1);
    ASSERT_TRUE(table->helpHighlight);
    ASSERT_TRUE(host.tapObject(*table->part("undo")));
    advance(600);
    ASSERT_EQ(table->engine()->undoQtt, 1);
    EXPECT_FALSE(table->helpHighlight);
    ASSERT_TRUE(host.tapObject(*table->part("dica")));
    advance(300);
    EXPECT_EQ(table->engine()->tips, 2);
}

TEST_F(SolitairePowerupTapsTest, EachTipShowsItsMarkAndItsHandPlaysAgainASecondAfterEachRunWhileItStands) {
    openAndDeal();
    advance(4000);
    // One run of the hand or the stock mark: its frames from the second at 30 a second.
    const int run = 16 * 1000 / 30 + 100;
    // A card onto a column: the card lit, the landing mark on the target, the hand on the card.
    auto card = table->getLastCardOnColumn(7);
    ASSERT_TRUE(card);
    table->highlightTipToColumn(card->value(), 7, 1);
    auto hand = table->highlightedHandTip;
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->parent(), table->gameScreen.get());
    EXPECT_DOUBLE_EQ(hand->x(), card->x());
    EXPECT_DOUBLE_EQ(hand->y(), card->y());
    EXPECT_TRUE(table->part("column_help")->visible());
    advance(run);
    EXPECT_FALSE(hand->visible());
    advance(1000);
    EXPECT_TRUE(hand->visible());
    // Cleared by a tap on the stock: the hand leaves and comes no more.
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    advance(3000);
    EXPECT_FALSE(hand->parent());
    EXPECT_FALSE(table->helpHighlight);
    // The stock: its mark plays and comes again, with no hand.
    table->highlightTipDeck();
    auto deckMark = table->part("help_deck");
    EXPECT_TRUE(deckMark->visible());
    EXPECT_FALSE(table->highlightedHandTip);
    advance(run);
    EXPECT_FALSE(deckMark->visible());
    advance(1000);
    EXPECT_TRUE(deckMark->visible());
    // The unlock: its ring, and the hand over the button on the overlay layer.
    table->highlightTipUnlock();
    EXPECT_FALSE(deckMark->visible());
    ASSERT_TRUE(table->highlightedHandTip);
    EXPECT_EQ(table->highlightedHandTip->parent(), table->guiLayer.get());
    const auto at = table->highlightedHandTip->localToGlobal({0, 0});
    const auto button = table->part("unlock")->localToGlobal({0, 0});
    EXPECT_NEAR(at.x, button.x, 0.5);
    EXPECT_NEAR(at.y, button.y, 0.5);
}

// Each deduction floats up beside the points: a tip's, and a mistake's right after it on the second
// label while the first still rises; an undo's "+1" floats up beside the moves.
TEST_F(SolitairePowerupTapsTest, DeductionsFloatUpBesideThePointsOneLabelEachAndAnUndosOneAtItsSpotInTheBar) {
    openAndDeal();
    advance(4000);
    auto bar = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->part("bar"));
    ASSERT_TRUE(bar);
    auto first = bar->getChild<pf::TextField>("pts_anim1");
    auto second = bar->getChild<pf::TextField>("pts_anim2");
    ASSERT_TRUE(first && second);
    const pf::Point spot = SolitaireClips::pointsLabelSpot(Screen::isLandscape());
    ASSERT_TRUE(host.tapObject(*table->part("dica")));
    advance(200);
    EXPECT_EQ(first->text(), "-25");
    EXPECT_GT(first->alpha(), 0);
    EXPECT_EQ(second->alpha(), 0);
    const auto [card, column] = unplayable();
    ASSERT_TRUE(card);
    const pf::Point p = top(card);
    host.tap(p.x, p.y);
    advance(400);
    ASSERT_EQ(table->engine()->errors, 1);
    EXPECT_EQ(second->text(), "-25");
    EXPECT_GT(second->alpha(), 0);
    EXPECT_GT(first->alpha(), 0);
    EXPECT_LT(first->y(), spot.y);
    advance(2000);
    EXPECT_EQ(first->alpha(), 0);
    EXPECT_EQ(second->alpha(), 0);
    EXPECT_DOUBLE_EQ(first->y(), spot.y - SolitaireClips::FIGURE_RISE);

    auto undone = bar->getChild<pf::TextField>("moves_anim");
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->alpha(), 0);
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    advance(600);
    ASSERT_TRUE(host.tapObject(*table->part("undo")));
    advance(600);
    ASSERT_EQ(table->engine()->undoQtt, 1);
    EXPECT_EQ(undone->text(), "+1");
    EXPECT_GT(undone->alpha(), 0);
    // It starts at its fixed spot in the bar and has begun to rise.
    EXPECT_DOUBLE_EQ(undone->x(), Screen::isLandscape() ? 99.7 : 277);
    EXPECT_LT(undone->y(), Screen::isLandscape() ? 238 : 62.3);
    advance(1500);
    EXPECT_EQ(undone->alpha(), 0);
}

}  // namespace
