/*
 * Puts the fee dialog of a ranked match through its paths: which frame it opens with, what prize
 * it quotes, and what its play, video and close buttons do. A test signs a user in, sets the
 * cached balance and the hooks, and then builds a dialog through make(), so these inputs have to
 * be in place first. Accepting is seen through the confirmed counter and video requests through
 * the videos list. The balance, pass and hooks are shared static state, which is why tests set
 * what they depend on themselves.
 */
#include <gtest/gtest.h>

#include "MatchEndFixture.h"
#include "extension/AdvertsExtension.h"
#include "extension/WatchVideoButton.h"
#include "graphics/matchend/PayGameDialog.h"
#include "graphics/matchend/RankeadaProScreen.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"

namespace zt::test {
namespace {

class PayGameDialogTest : public MatchEndTest {
  protected:
    // Starts from the answer that no video is ready, so a short balance leads to a video frame
    // only in tests that ask for one.
    PayGameDialogTest() { setVideoReady(false); }
    // Copies the current hooks and replaces two of them, so hooks a test set earlier stay in
    // force. The second one holds this fixture; the base destructor's ScreenHooks::reset() drops
    // it.
    void setVideoReady(bool ready) {
        auto h = ScreenHooks::hooks();
        h.isRewardedVideoReady = [ready] { return ready; };
        h.showRewardedVideo = [this](const std::string& where) { videos.push_back(where); };
        ScreenHooks::set(h);
    }
    // Sets the fee and level before init(), which chooses the frame. init() may also close the
    // dialog, as it does with an unknown balance; such a dialog is returned but not put on the
    // stage, so callers check closed or parent().
    std::shared_ptr<PayGameDialog> make(unsigned cost, const std::string& level = "RANKEADAPRO_1",
                                        const std::string& game = "truco") {
        auto d = std::make_shared<PayGameDialog>();
        d->cost = cost;
        d->rankedTable = level;
        d->init(game);
        d->setCallBack([this] { ++confirmed; });
        if (!d->closed) root->addChild(d);
        return d;
    }
    int confirmed = 0;
    std::vector<std::string> videos;
};

TEST_F(PayGameDialogTest, PrizeIsThePotLessFivePercentOfTheWinningsForOthers) {
    struct Case {
        unsigned cost;
        const char* game;
        unsigned vip, other;
    };
    // The deduction is taken from the winnings, the pot less the player's own fee. Hearts at 250
    // has a pot of 1000, so 750 is won, 5% of that is 37.5, and 962.5 is given as 962. Conquian at
    // 2000 has a pot of 6000: 4000 won, 200 off, 5800 left.
    for (const Case& c :
         {Case{100, "truco", 200, 195}, Case{250, "hearts", 1000, 962}, Case{2000, "conquian", 6000, 5800}}) {
        EXPECT_EQ(PayGameDialog::prizeFor(c.cost, c.game, true), c.vip) << c.game;
        EXPECT_EQ(PayGameDialog::prizeFor(c.cost, c.game, false), c.other) << c.game;
    }
    UserCredit::userCoinsCache = 5000;
    signIn(false);
    auto d = make(100);
    EXPECT_EQ(d->currentLabel(), "landscape_com_saldo_ads");
    EXPECT_EQ(textOf(*d, "prizeValue"), "195");
    EXPECT_EQ(textOf(*d, "entryFeeValue"), "100");
}

TEST_F(PayGameDialogTest, TheFrameFollowsBalanceLevelPassAndVideo) {
    struct Case {
        double balance;
        const char* level;
        bool vip, pass, video;
        const char* label;
    };
    // The fee is 100 in these cases. A balance that covers it decides first; below it, a pass
    // gives the bot button, then a ready video counts for levels 1 and 2, and the plain
    // short-balance frame is what remains. The _ads ending marks users who are not VIP, except on
    // the pass frame, which has none here.
    const Case cases[] = {
        {100, "RANKEADAPRO_3", true, false, false,
         "landscape_com_saldo"},  // a balance equal to the fee is enough
        {5000, "RANKEADAPRO_3", false, false, false, "landscape_com_saldo_ads"},
        {10, "RANKEADAPRO_1", true, false, true, "landscape_ver_video"},
        {10, "RANKEADAPRO_2", false, false, true, "landscape_ver_video_ads"},
        {10, "RANKEADAPRO_3", false, false, true,
         "landscape_sem_saldo_ads"},  // no video above the low tables
        {10, "RANKEADAPRO_1", false, false, false, "landscape_sem_saldo_ads"},
        {10, "RANKEADAPRO_1", true, false, false, "landscape_sem_saldo"},
        {10, "RANKEADAPRO_1", false, true, true,
         "landscape_sem_saldo_bot_btn"},  // never a video with the pass
    };
    for (const Case& c : cases) {
        UserCredit::userCoinsCache = c.balance;
        signIn(c.vip);
        Register::getInstance().setValue("play_pass", c.pass);
        setVideoReady(c.video);
        auto d = make(100, c.level);
        EXPECT_EQ(d->currentLabel(), c.label) << c.balance << " " << c.level;
        const bool shortBalance = c.balance < 100;
        EXPECT_EQ(textOf(*d, "noMoneyTxt"),
                  shortBalance ? ResourceBundle::get("insufficientMoney") : "<none>");
        // Takes this round's dialog off the stage so that the next one does not stand over it.
        root->removeChild(d.get());
    }
}

TEST_F(PayGameDialogTest, AcceptingRunsTheConfirmActionOnceAndClosesTheDialog) {
    UserCredit::userCoinsCache = 1000;
    signIn();
    int clicks = 0;
    auto h = ScreenHooks::hooks();
    h.playClickSound = [&clicks] { ++clicks; };
    ScreenHooks::set(h);
    auto d = make(100);
    click(d->element("ok"));
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(d->parent());
    EXPECT_TRUE(d->closed);
    // The button's own press feedback clicks, the accept clicks, and so does the close it leads to.
    EXPECT_EQ(clicks, 3);
}

TEST_F(PayGameDialogTest, WithoutABalanceTheDialogClosesItselfWithAMessage) {
    signIn();
    // -1 is the unknown balance. Not even a fee comparison is made: the dialog closes inside
    // init(), so make() never adds it to root.
    UserCredit::userCoinsCache = -1;
    auto d = make(100);
    EXPECT_TRUE(d->closed);
    EXPECT_FALSE(d->parent());
    ASSERT_TRUE(DialogKit::msgOverlay);
    EXPECT_EQ(textOf(*DialogKit::msgOverlay, "msg"), ResourceBundle::get("creditsServiceOut"));
}

TEST_F(PayGameDialogTest, TheSimpleLayoutOffersNoPlayForAShortBalance) {
    // Both flags are off before the dialog is built, so the balance of 50 against a fee of 100
    // gets the plain frame instead of one with alternatives.
    remote({{"RANKEADA_PRO_DIALOG_MORE_OPTIONS", "false"},
            {"RANKEADA_PRO_DIALOG_MORE_OPTIONS_NO_CASH", "false"}});
    signIn();
    UserCredit::userCoinsCache = 50;
    auto d = make(100);
    EXPECT_EQ(d->currentLabel(), "landscape");
    EXPECT_EQ(textOf(*d, "desc"), ResourceBundle::get("youDontHaveMoneyToPlay"));
    EXPECT_EQ(textOf(*d, "saldo"), "50");
    // The play button stands but takes no tap: the dialog stays until its close button.
    ASSERT_TRUE(d->element("ok") && d->element("ok")->visible());
    click(d->element("ok"));
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(d->parent());
    EXPECT_FALSE(d->closed);
    // A play pass always gets the alternatives, whatever the remote flag says.
    Register::getInstance().setValue("play_pass", true);
    EXPECT_TRUE(PayGameDialog::isRankeadaProDialogMoreOptionsEnabledForCost(100));
    // The balance of 50 covers a fee of 0, so nothing is short and the pass alone does not bring
    // up the alternatives.
    EXPECT_FALSE(PayGameDialog::isRankeadaProDialogMoreOptionsEnabledForCost(0));
    // An unknown balance is short of any fee, none included.
    UserCredit::userCoinsCache = -1;
    EXPECT_TRUE(PayGameDialog::isRankeadaProDialogMoreOptionsEnabledForCost(0));
}

TEST_F(PayGameDialogTest, TheVideoAcceptsTheFeeAtOnceAndKeepsTheLevelForTheReward) {
    // The overrides are empty, so the video's outcome changes nothing and the test sees just what
    // the dialog itself writes into the button.
    class Button : public WatchVideoButton {
      public:
        void onAdPlayable() override {}
        void onVideoWatched(double, bool) override {}
    };
    auto button = std::make_shared<Button>();
    AdvertsExtension::watchVideo = button;
    signIn();
    UserCredit::userCoinsCache = 10;
    setVideoReady(true);
    auto lobby = std::make_shared<RankeadaProScreen>();
    // The dialog is given no pointer to this lobby, yet its close tap must clear the lobby's
    // playClicked, so the lobby has to be on the stage first.
    root->addScreen(lobby);
    lobby->playClicked = true;
    auto d = make(100, "RANKEADAPRO_2");
    click(d->element("rewardVideo"));
    EXPECT_EQ(videos, std::vector<std::string>{"rankeadapro_pay_game"});
    // The number comes from the end of the level name: RANKEADAPRO_2 gives 2.
    EXPECT_EQ(button->rankeadaProPlayGame, 2);
    EXPECT_EQ(confirmed, 1);  // accepted as by the play button
    EXPECT_FALSE(d->parent());
    EXPECT_TRUE(lobby->playClicked);  // a close without a tap keeps the pending play-now
    auto again = make(100, "RANKEADAPRO_2");
    click(again->element("close"));
    EXPECT_FALSE(lobby->playClicked);
    // The button is held by a static pointer and would otherwise outlive this test.
    AdvertsExtension::watchVideo.reset();
}

}  // namespace
}  // namespace zt::test
