/*
 * Checks how a table shows whose turn it is and how much time is left: the user's alert, the seat
 * lights, the play clocks, the sliding bar with its time bank, and the away notice. The tests make
 * a table, call it directly or by the server's method names through `methodTable().invoke`, move
 * the clock with `advance`, and then read display objects and the state behind `turns()`. Much of
 * the work is queued on the table's animation timeline, so a short `advance` often stands between
 * a call and its check. The seat has to be current before its clock is started, since a queued
 * step for another seat is dropped.
 */
#include <cmath>

#include "TableFixture.h"
#include "avatar/Avatar.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/BuracoScoreboard.h"
#include "utils/Register.h"

using namespace zt;
using zt::test::click;
using zt::test::makeTable;
using zt::test::RecordingSystem;
using zt::test::StandInTable;
using zt::test::TableTest;

namespace {

/// A stand-in table that counts its turn alerts.
class AlertingTable : public StandInTable {
  public:
    using StandInTable::StandInTable;
    // Counts first and then runs the base version, so the real alert still reaches the vibrate
    // hook and a test can compare both records.
    void vibrateAndSound() override {
        ++alerts;
        StandInTable::vibrateAndSound();
    }
    int alerts = 0;
};

class TurnsTest : public TableTest {
  protected:
    // Starts from the default hooks and replaces two: the device claims it can vibrate, and each
    // vibration's length is recorded instead of being played.
    TurnsTest() {
        auto h = ScreenHooks::defaults();
        h.deviceCanVibrate = [] { return true; };
        h.vibrate = [this](unsigned ms) { vibrations.push_back(ms); };
        ScreenHooks::set(h);
    }
    // Stores the table in `tables` as well as on the root, so a test may open several tables in a
    // loop and let its own pointer go.
    std::shared_ptr<AlertingTable> table(const std::string& game, const std::string& room) {
        auto t = makeTable<AlertingTable>(game, room);
        tables.push_back(t);
        root->addScreen(t);
        return t;
    }
    static pf::MovieClipPtr bankOf(const std::shared_ptr<Avatar>& a) {
        return a->getChild<pf::MovieClip>("timeBank");
    }
    // The text sits one level down, in a container named after the part: "time_bank_counter" holds
    // "time_bank_counter_txt". The result is null when the bank has no such container, but the
    // bank itself must exist.
    static std::shared_ptr<pf::TextField> bankText(const std::shared_ptr<Avatar>& a,
                                                   const std::string& part) {
        auto holder = bankOf(a)->getChild<pf::DisplayObjectContainer>(part);
        return holder ? holder->getChild<pf::TextField>(part + "_txt") : nullptr;
    }
    static pf::MovieClipPtr glowOf(const std::shared_ptr<Avatar>& a) {
        return a->getChild<pf::MovieClip>("glow");
    }
    std::vector<unsigned> vibrations;
};

// Repeated calls for the same seat alert on calls 1, 3 and 5, which gives the running counts 1, 1,
// 2, 2, 3. Three alerts make three vibrations of 300 ms.
TEST_F(TurnsTest, TheUserIsAlertedOnTheFirstThirdAndFifthRepeatedCallForTheirSeat) {
    auto t = table("SUECA", "GALERA");
    std::vector<int> alertsAfterEachCall;
    for (int i = 0; i < 5; ++i) {
        t->methodTable().invoke(*t, "setCurrentPlayer", {"SOUTH"});
        // The alert is queued rather than raised inside the call, so the count is read only after
        // the queue has had time to run.
        advance(150);
        alertsAfterEachCall.push_back(t->alerts);
    }
    EXPECT_EQ(alertsAfterEachCall, (std::vector<int>{1, 1, 2, 2, 3}));
    EXPECT_EQ(vibrations, (std::vector<unsigned>{300, 300, 300}));
    EXPECT_TRUE(t->isMyTurn());
    // Another seat in between: the next call for the user's seat alerts again.
    t->setCurrentPlayer("NORTH");
    EXPECT_FALSE(t->isMyTurn());
    // The turn of NORTH restarts the counting, so this call is a first one again and brings the
    // alerts to 4. The repeat after it is a second call and stays silent.
    t->setCurrentPlayer("SOUTH");
    advance(150);
    EXPECT_EQ(t->alerts, 4);
    t->setCurrentPlayer("SOUTH");
    advance(150);
    EXPECT_EQ(t->alerts, 4);
    EXPECT_EQ(t->getCurrentPlayerPosition(), "SOUTH");
    EXPECT_GT(t->turns().lastChangeCurrentPlayer, 0);
}

// The alert takes its place behind a one-second tween on the same timeline: none at 0.9 s, one by
// 1.2 s.
TEST_F(TurnsTest, TheAlertWaitsForTheAnimationsQueuedBeforeIt) {
    auto t = table("SUECA", "GALERA");
    auto felt = t->getObj("table");
    t->animTimeline->append(pf::Tween::to(*felt, 1, {{"alpha", 0.5}}, {.owner = t->owner()}));
    t->setCurrentPlayer("SOUTH");
    advance(900);
    EXPECT_EQ(t->alerts, 0);
    advance(300);
    EXPECT_EQ(t->alerts, 1);
}

// Follows one light through its whole life. With the 20 s turn it runs for 15 s, and the mark
// comes about 50 s after that, near 65 s. The checks stand on both sides of each limit: 14.2 and
// 15.2 s, then 64.9 and 65.3 s.
TEST_F(TurnsTest, AnotherSeatsLightRunsForTheTurnLessFiveSecondsThenTheBadConnectionMarkFollows) {
    auto t = table("SUECA", "GALERA");
    t->enterPlayer("NORTH", "ana", "");
    t->setCurrentPlayer("NORTH");
    auto light = t->getPlayerLight("NORTH");
    ASSERT_TRUE(light);
    t->turns().showLight(light, "NORTH");
    advance(200);
    EXPECT_TRUE(light->visible());
    EXPECT_DOUBLE_EQ(light->alpha(), 1);
    EXPECT_EQ(light->currentFrame(), 1);
    ASSERT_TRUE(t->turns().otherPlayersLightTimer);
    advance(14000);
    EXPECT_LT(light->currentFrame(), light->totalFrames());
    advance(1000);  // 15.2 s: the light has run through its frames
    EXPECT_EQ(light->currentFrame(), light->totalFrames());
    EXPECT_FALSE(t->turns().otherPlayersLightTimer->running());
    auto avatar = t->getSeatAvatar("NORTH");
    auto overlay = avatar->getChildByName("overlay");
    advance(49700);  // 64.9 s
    EXPECT_FALSE(overlay->visible());
    advance(400);  // 65.3 s
    ASSERT_TRUE(overlay->visible());
    // The mark has three parts that must agree: the avatar's overlay, the `checkCon` object hung
    // on that avatar, and `playerBadCon`, which remembers whose avatar it is so that the next turn
    // can clear it.
    ASSERT_TRUE(t->turns().checkCon);
    EXPECT_EQ(t->turns().checkCon->parent(), avatar.get());
    EXPECT_EQ(t->turns().playerBadCon, avatar);
    // The overlay fades in and stops at 0.8, not at full opacity.
    advance(300);
    EXPECT_NEAR(overlay->alpha(), 0.8, 1e-9);
    // The next turn clears the mark.
    t->setCurrentPlayer("SOUTH");
    // Read without an `advance`: the change of seat clears the mark within the call itself.
    EXPECT_FALSE(overlay->visible());
    EXPECT_EQ(t->turns().checkCon->parent(), nullptr);
    EXPECT_FALSE(t->turns().playerBadCon);
}

TEST_F(TurnsTest, TrainingTablesNeverShowTheBadConnectionMark) {
    auto t = table("SUECA", "TREINO");
    t->enterPlayer("NORTH", "bot-ana", "");
    t->setCurrentPlayer("NORTH");
    t->turns().showLight(t->getPlayerLight("NORTH"), "NORTH");
    // 70 s is past the 65 s or so at which the mark appears at other tables, so its absence here
    // comes from the room type.
    advance(70000);
    EXPECT_FALSE(t->getSeatAvatar("NORTH")->getChildByName("overlay")->visible());
    EXPECT_FALSE(t->turns().playerBadCon);
}

// Covers both lengths of the stepped clock. A 20 s turn steps for 20 - 8 = 12 s; a 5 s turn is
// shorter than the 8 s reserve and steps for 1 s instead.
TEST_F(TurnsTest, TheUsersFrameSteppedClockRunsOutWhenEightSecondsAreLeft) {
    auto t = table("SUECA", "GALERA");
    t->setCurrentPlayer("SOUTH");
    auto light = t->getPlayerLight("SOUTH");
    int done = 0;
    // 5 s: the light steps over 1 s in all.
    light->gotoAndStop(7);
    // The light was moved to frame 7 beforehand, so frame 1 right after the call proves that a new
    // clock rewinds it. `secs` is the time in whole seconds: 5000 ms gives 5.
    t->displayTimer(5000, [&] { ++done; });
    EXPECT_EQ(light->currentFrame(), 1);
    EXPECT_EQ(t->turns().secs, 5u);
    advance(900);
    EXPECT_LT(light->currentFrame(), light->totalFrames());
    EXPECT_EQ(done, 0);
    advance(150);
    EXPECT_EQ(light->currentFrame(), light->totalFrames());
    // The callback runs once, when the stepping ends at about 1 s, and not when the 5 s themselves
    // are over.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t->turns().playTimer->running());
    // 20 s by the server: the stepping ends (and the warning sounds) after 12 s.
    t->methodTable().invoke(*t, "showPlayTime", {20000});
    EXPECT_EQ(light->currentFrame(), 1);
    advance(11300);
    EXPECT_LT(light->currentFrame(), light->totalFrames());
    // At 11.9 s the last frame is already showing while the timer still runs; it stops by 12.1 s.
    // Reaching the last frame and stopping are therefore two separate moments.
    advance(600);
    EXPECT_EQ(light->currentFrame(), light->totalFrames());
    EXPECT_TRUE(t->turns().playTimer->running());
    advance(200);
    EXPECT_FALSE(t->turns().playTimer->running());
}

// No timer is made at a training table, so `playTimer` stays null and the light stays on frame 1
// once it has been rewound.
TEST_F(TurnsTest, AtATrainingTableTheClockOnlyResetsTheLight) {
    auto t = table("SUECA", "TREINO");
    auto light = t->getPlayerLight("SOUTH");
    light->gotoAndStop(5);
    t->displayTimer(5000);
    EXPECT_EQ(light->currentFrame(), 1);
    EXPECT_FALSE(t->turns().playTimer);
    advance(2000);
    EXPECT_EQ(light->currentFrame(), 1);
}

// Traces the bar through a 20 s turn. Frame 1 is the normal colour, frame 2 starts below 8 s,
// frame 3 below 4 s, and frame 1 returns below 0.2 s. Glow and counter change along with it, so
// each limit is checked just before and just after.
TEST_F(TurnsTest, WithATwentySecondTurnTheBarTurnsYellowAtEightRedAtFourAndBackAtTheEnd) {
    auto t = table("SUECA", "GALERA");
    t->enterPlayer("SOUTH", "me", "");
    t->enterPlayer("NORTH", "ana", "");  // a person: automatic play is on
    ASSERT_TRUE(t->turns().isAutomaticPlayEnabled());
    t->setCurrentPlayer("SOUTH");
    auto avatar = t->getSeatAvatar("SOUTH");
    auto light = t->getPlayerLight("SOUTH");
    auto bar = light->getChild<pf::MovieClip>("bar");
    // The bar's start is queued behind the turn alert. Emptying the queue first makes the start
    // time known closely enough for the narrow checks below.
    advance(200);  // the turn alert has left the queue
    t->showNewPlayTime(20000, "SOUTH", avatar, true);
    advance(150);  // the queued step has run: the slide began between 100 and 150 ms
    EXPECT_TRUE(light->visible());
    EXPECT_TRUE(glowOf(avatar)->visible());
    EXPECT_EQ(bar->currentFrame(), 1);
    // 12.0 s after the call, with the slide begun 0.10 to 0.15 s late, leaves 8.10 to 8.15 s:
    // still above the limit.
    advance(12000 - 150);  // about 8.1 s left
    EXPECT_EQ(bar->currentFrame(), 1);
    EXPECT_EQ(glowOf(avatar)->currentFrame(), 1);
    EXPECT_FALSE(bankOf(avatar)->visible());
    advance(300);  // under 8 s left
    EXPECT_EQ(bar->currentFrame(), 2);
    EXPECT_EQ(glowOf(avatar)->currentFrame(), 2);
    auto bank = bankOf(avatar);
    EXPECT_TRUE(bank->visible());
    EXPECT_EQ(bank->currentLabel(), "startTimer");
    ASSERT_TRUE(bankText(avatar, "time_bank_counter"));
    // About 7.8 s are left and the counter shows 7, so it drops the fraction instead of rounding.
    EXPECT_EQ(bankText(avatar, "time_bank_counter")->text(), "7");
    // The fallback of 1 equals none of the colours expected, so a text format without a colour
    // fails the check.
    EXPECT_EQ(bankText(avatar, "time_bank_counter")->getTextFormat().color.value_or(1), 0xFFA200u);
    advance(3700);  // about 4.1 s left
    EXPECT_EQ(bar->currentFrame(), 2);
    advance(300);  // under 4 s left
    // At least 3 rather than exactly 3, because the bar may move on through later frames while it
    // is red; the glow stays on 3.
    EXPECT_GE(bar->currentFrame(), 3);
    EXPECT_EQ(glowOf(avatar)->currentFrame(), 3);
    EXPECT_EQ(bankText(avatar, "time_bank_counter")->text(), "3");
    EXPECT_EQ(bankText(avatar, "time_bank_counter")->getTextFormat().color.value_or(1), 0xFF0000u);
    advance(3500);  // about 0.3 s left
    EXPECT_GE(bar->currentFrame(), 3);
    advance(300);  // under 0.2 s left
    EXPECT_EQ(bar->currentFrame(), 1);
    advance(200);
    // The slide goes from 0 to -146.55, and its end position is kept after the colour has been
    // reset.
    EXPECT_NEAR(bar->x(), -146.55, 1e-6);
}

// With a 10 s turn the bar is still yellow at about 3 s left, where a 20 s turn would already be
// red. The limits therefore depend on the length of the turn and are not fixed at 8 and 4 s.
TEST_F(TurnsTest, WithoutTheTimeBankTheBarChangesColourButShowsNoCounter) {
    Register::getInstance().setValue("timeBankVisible", false);
    auto t = table("SUECA", "GALERA");
    t->enterPlayer("NORTH", "ana", "");
    t->setCurrentPlayer("SOUTH");
    auto avatar = t->getSeatAvatar("SOUTH");
    t->showNewPlayTime(10000, "SOUTH", avatar, true);
    advance(7000);
    EXPECT_EQ(t->getPlayerLight("SOUTH")->getChild<pf::MovieClip>("bar")->currentFrame(), 2);
    EXPECT_FALSE(bankOf(avatar)->visible());
}

// The seat changes between the call and its queued step. The step has to look at the current seat
// when it runs; otherwise WEST would light up during EAST's turn and a tween would be left
// running.
TEST_F(TurnsTest, ATimerStepForASeatThatIsNoLongerCurrentChangesNothing) {
    auto t = table("SUECA", "GALERA");
    t->enterPlayer("NORTH", "ana", "");
    t->setCurrentPlayer("WEST");
    auto light = t->getPlayerLight("WEST");
    t->showNewPlayTime(20000, "WEST", t->getSeatAvatar("WEST"));
    t->setCurrentPlayer("EAST");
    advance(300);
    EXPECT_FALSE(light->visible());
    EXPECT_FALSE(glowOf(t->getSeatAvatar("WEST"))->visible());
    EXPECT_FALSE(t->turns().playTimeTween);
}

TEST_F(TurnsTest, APausedBarResumesHalfASecondFurtherOn) {
    auto t = table("SUECA", "GALERA");
    t->enterPlayer("NORTH", "ana", "");
    t->setCurrentPlayer("NORTH");
    auto bar = t->getPlayerLight("NORTH")->getChild<pf::MovieClip>("bar");
    t->showNewPlayTime(20000, "NORTH", t->getSeatAvatar("NORTH"));
    // 100 ms for the queued start, then 5 s of sliding.
    advance(100 + 5000);
    const double before = bar->x();
    t->methodTable().invoke(*t, "pausePlayTime", {"NORTH"});
    advance(3000);
    EXPECT_DOUBLE_EQ(bar->x(), before);
    // A second call for the paused seat resumes from where the bar stands instead of starting
    // again at 0. The bar moves 146.55 / 20 = 7.33 units a second, so the half second skipped is
    // about 3.66 units.
    t->showNewPlayTime(20000, "NORTH", t->getSeatAvatar("NORTH"));
    advance(1);
    // Within a frame of the pause (the bar moves on frames).
    EXPECT_NEAR(bar->x(), before - 146.55 * 0.5 / 20, 0.35);
    // Longer than what remains of the turn, so the resumed bar must have reached its end.
    advance(20000);
    EXPECT_NEAR(bar->x(), -146.55, 1e-6);
}

TEST_F(TurnsTest, HidingASeatsTimersPutsItsLightBarAndGlowBack) {
    auto t = table("SUECA", "GALERA");
    t->enterPlayer("NORTH", "ana", "");
    t->setCurrentPlayer("SOUTH");
    auto avatar = t->getSeatAvatar("SOUTH");
    auto light = t->getPlayerLight("SOUTH");
    auto bar = light->getChild<pf::MovieClip>("bar");
    t->showPlayTime(20000);
    t->showNewPlayTime(20000, "SOUTH", avatar, true);
    advance(13000);
    // Guards the checks that follow: with 13 s gone the bar is yellow, so finding frame 1
    // afterwards really shows a reset.
    ASSERT_EQ(bar->currentFrame(), 2);
    t->methodTable().invoke(*t, "hidePlayTime", {"SOUTH"});
    EXPECT_FALSE(light->visible());
    EXPECT_EQ(bar->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(bar->x(), 0);
    EXPECT_FALSE(glowOf(avatar)->visible());
    // Both clocks are dropped, the sliding bar's tween and the frame-stepped timer. The `advance`
    // below shows that nothing left over moves the bar again.
    EXPECT_FALSE(t->turns().playTimeTween);
    EXPECT_FALSE(t->turns().playTimer);
    advance(1000);
    EXPECT_DOUBLE_EQ(bar->x(), 0);
}

// The avatar grows beyond 1.2 and comes back to the scale of `avatar_off_south`, which serves as
// the resting size. The bar's tween lives on after the pulse.
TEST_F(TurnsTest, TheUsersFirstBarPulsesTheAvatarBackToItsRestingScale) {
    auto t = table("SUECA", "GALERA");
    t->setCurrentPlayer("SOUTH");
    auto avatar = t->getSeatAvatar("SOUTH");
    t->showNewPlayTime(20000, "SOUTH", avatar);  // the user's light is hidden: the avatar pulses
    advance(260);
    EXPECT_GT(avatar->scaleX(), 1.2);
    advance(400);
    EXPECT_NEAR(avatar->scaleX(), t->getObj("avatar_off_south")->scaleX(), 1e-9);
    EXPECT_TRUE(t->turns().playTimeTween);
}

// The arguments are the bonus, the new balance and the default turn time. The bank shows "+5s",
// switches to the result by 1.4 s, counts from 2 * 20 = 40 up to 47, and is hidden by 4.4 s.
TEST_F(TurnsTest, TheTimeBankShowsTheBonusThenCountsToTheNewBalance) {
    auto t = table("SUECA", "GALERA");
    auto avatar = t->getSeatAvatar("SOUTH");
    auto bank = bankOf(avatar);
    t->methodTable().invoke(*t, "onTimeBonus", {5, 47, 20});
    EXPECT_TRUE(t->turns().timeBonusAnimeRunning);
    EXPECT_TRUE(bank->visible());
    EXPECT_EQ(bank->currentLabel(), "bonus");
    EXPECT_EQ(bankText(avatar, "time_bank_calc")->text(), "+5s");
    EXPECT_EQ(bankText(avatar, "time_bank_calc")->getTextFormat().color.value_or(1), 0x00CC00u);
    advance(1400);
    EXPECT_EQ(bank->currentLabel(), "timeBankResult");
    // The first bonus starts from twice the default turn time.
    EXPECT_EQ(bankText(avatar, "time_bank_result")->text(), "40");
    // The stored balance is already 47 while the text still reads 40: the count is display only.
    EXPECT_EQ(t->turns().timeBankBalance, 47);
    advance(1000);
    EXPECT_EQ(bankText(avatar, "time_bank_result")->text(), "47");
    advance(2000);
    EXPECT_FALSE(bank->visible());
    // The display stays the animation's until the user's next turn.
    EXPECT_TRUE(t->turns().timeBonusAnimeRunning);
    // A loss shows in red; the next result starts from the last balance.
    t->onTimeBonus(-3, 44, 20);
    EXPECT_EQ(bankText(avatar, "time_bank_calc")->text(), "-3s");
    EXPECT_EQ(bankText(avatar, "time_bank_calc")->getTextFormat().color.value_or(1), 0xFF0000u);
    advance(1400);
    // The starting value is now the stored 47 rather than twice the turn time, and the count goes
    // down towards 44.
    EXPECT_EQ(bankText(avatar, "time_bank_result")->text(), "47");
}

TEST_F(TurnsTest, AZeroBonusShowsZeroInGreenAndGoesStraightToTheResult) {
    auto t = table("SUECA", "GALERA");
    auto avatar = t->getSeatAvatar("SOUTH");
    t->onTimeBonus(0, 40, 20);
    // Read straight after the call: a zero bonus skips the "bonus" stage that otherwise comes
    // before the result.
    EXPECT_EQ(bankOf(avatar)->currentLabel(), "timeBankResult");
    advance(50);
    EXPECT_EQ(bankText(avatar, "time_bank_result")->text(), "40");
}

// With a default of 20, a balance below 20 is red, 20 to 24 is orange and 25 or more is green. The
// cases sit on the edges of these bands, and the hourglass frame changes with the colour.
TEST_F(TurnsTest, TheBalanceColoursAgainstTheDefaultTurnTime) {
    struct Case {
        int balance;
        uint32_t color;
        int hourglass;
    };
    for (const Case& c :
         {Case{19, 0xFF0000, 3}, Case{20, 0xFF871B, 2}, Case{24, 0xFF871B, 2}, Case{25, 0x00CC00, 1}}) {
        // A new table for each case, because a balance kept from the case before would change
        // where the count starts.
        auto t = table("SUECA", "GALERA");
        auto avatar = t->getSeatAvatar("SOUTH");
        t->onTimeBonus(0, c.balance, 20);
        advance(1000);
        auto result = bankOf(avatar)->getChild<pf::DisplayObjectContainer>("time_bank_result");
        EXPECT_EQ(bankText(avatar, "time_bank_result")->getTextFormat().color.value_or(1), c.color)
            << c.balance;
        EXPECT_EQ(result->getChild<pf::MovieClip>("hourglass")->currentFrame(), c.hourglass) << c.balance;
    }
}

TEST_F(TurnsTest, TheTimeBankSwitchedOffOrAtMauMauShowsNothing) {
    EXPECT_TRUE(TableTurns::isTimeBankVisible());  // the remote default, kept as the user's choice
    EXPECT_TRUE(Register::getInstance().getBoolean("timeBankVisible"));
    auto mau = table("MAUMAU", "GALERA");
    mau->onTimeBonus(5, 45, 20);
    // -1 is the balance before any bonus has been taken, so finding it here means the call
    // returned before storing anything.
    EXPECT_EQ(mau->turns().timeBankBalance, -1);
    Register::getInstance().setValue("timeBankVisible", false);
    auto t = table("SUECA", "GALERA");
    t->onTimeBonus(5, 45, 20);
    EXPECT_EQ(t->turns().timeBankBalance, -1);
    EXPECT_FALSE(bankOf(t->getSeatAvatar("SOUTH"))->visible());
}

// `onTimeBonus` sets `timeBonusAnimeRunning`, and while it is set another seat's turn leaves the
// bank alone. The test clears the flag by hand; the next change of seat then hides the bank and
// puts the glow back on frame 1.
TEST_F(TurnsTest, AnotherSeatsTurnHidesTheUsersTimeBankUnlessItsAnimationHoldsIt) {
    auto t = table("SUECA", "GALERA");
    auto avatar = t->getSeatAvatar("SOUTH");
    t->onTimeBonus(5, 45, 20);
    t->setCurrentPlayer("NORTH");
    EXPECT_TRUE(bankOf(avatar)->visible());
    glowOf(avatar)->gotoAndStop(3);
    t->turns().timeBonusAnimeRunning = false;
    t->setCurrentPlayer("EAST");
    EXPECT_FALSE(bankOf(avatar)->visible());
    EXPECT_EQ(glowOf(avatar)->currentFrame(), 1);
}

TEST_F(TurnsTest, TheAwayNoticeTellsTheServerWhenTheUserClosesIt) {
    auto t = table("TRUCO", "TREINO");
    auto system = std::make_shared<RecordingSystem>();
    t->setLocalSystem(system);
    t->methodTable().invoke(*t, "onAwayMode", {});
    ASSERT_TRUE(t->turns().isAway());
    // Held in a local so that the notice can still be asked for its parent after the table has let
    // go of it.
    auto dialog = t->turns().awayOverlay;
    EXPECT_EQ(dialog->textField("msg")->text(), ResourceBundle::get("awayMsg"));
    EXPECT_EQ(dialog->textField("label")->text(), ResourceBundle::get("awayOK"));
    click(dialog->element("ok"));
    EXPECT_FALSE(t->turns().isAway());
    EXPECT_EQ(dialog->parent(), nullptr);
    // The call to the local system does not arrive within the tap, so it needs a moment before it
    // is checked.
    advance(20);
    EXPECT_EQ(system->calls, std::vector<std::string>{"disableAwayMode"});
    // Closed by the table (the end of a match): the server is not told.
    t->onAwayMode();
    ASSERT_TRUE(t->turns().isAway());
    t->turns().closeAwayOverlay();
    EXPECT_FALSE(t->turns().isAway());
    advance(20);
    // Still the single call from the user's own tap: `closeAwayOverlay` removes the notice without
    // sending `disableAwayMode`.
    EXPECT_EQ(system->calls.size(), 1u);
}

// The message to the server is queued behind the one-second tween, so nothing is sent at 0.9 s and
// `mobileReady` goes out by 1.2 s.
TEST_F(TurnsTest, MobileReadyLeavesOnlyAfterTheQueuedAnimations) {
    auto t = table("TRUCO", "TREINO");
    auto system = std::make_shared<RecordingSystem>();
    t->setLocalSystem(system);
    auto felt = t->getObj("table");
    t->animTimeline->append(pf::Tween::to(*felt, 1, {{"alpha", 0.5}}, {.owner = t->owner()}));
    t->methodTable().invoke(*t, "confirmSchedulePlay", {});
    advance(900);
    EXPECT_TRUE(system->calls.empty());
    advance(300);
    EXPECT_EQ(system->calls, std::vector<std::string>{"mobileReady"});
}

// The user plays with bots unless another seat holds a person. Empty seats do not count as
// persons, a name such as "x_bot_3" counts as a bot, and a training room is always play with bots,
// whoever sits there. Automatic play is the opposite until `setAutomaticPlayWithBots(true)` turns
// it on for bots too.
TEST_F(TurnsTest, WhoPlaysWithBotsAndWhenAutomaticPlayIsOn) {
    struct Case {
        const char* room;
        const char* north;
        const char* west;
        bool withBots;
    };
    for (const Case& c : {Case{"GALERA", "bot-ana", "", true}, Case{"GALERA", "x_bot_3", "bot-rui", true},
                          Case{"GALERA", "", "", true}, Case{"GALERA", "bot-ana", "maria", false},
                          Case{"RANKEADA", "joao", "", false}, Case{"TREINO", "maria", "", true}}) {
        auto t = table("SUECA", c.room);
        t->enterPlayer("SOUTH", "me", "");
        // An empty name in the case leaves the seat free instead of seating a player without a
        // name.
        if (*c.north) t->enterPlayer("NORTH", c.north, "");
        if (*c.west) t->enterPlayer("WEST", c.west, "");
        EXPECT_EQ(t->turns().isPlayingWithBots(), c.withBots) << c.room << " " << c.north << " " << c.west;
        EXPECT_EQ(t->turns().isAutomaticPlayEnabled(), !c.withBots) << c.room << " " << c.north;
        t->turns().setAutomaticPlayWithBots(true);
        EXPECT_TRUE(t->turns().isAutomaticPlayEnabled());
    }
}

// The number of showings is kept in the `Register` under a key that ends in the user's alias, so
// the limit of three belongs to the user and not to the table.
TEST_F(TurnsTest, RankedProTurnsShowTheStakeHintThreeTimes) {
    auto user = std::make_shared<DIVUUser>("7", "rita");
    user->alias = "rita";
    DIVUUser::setInstance(user);
    auto t = table("SUECA", "RANKEADAPRO");
    auto board = t->getScoreboard();
    ASSERT_TRUE(board);
    board->init("SUECA", t.get());
    auto hint = board->getChildByName("tutorial");
    int shown = 0;
    for (int i = 0; i < 4; ++i) {
        // Hidden before each turn, so that a hint left over from the pass before is not counted
        // again.
        board->hideProTutorial();
        t->turns().showLight(t->getPlayerLight("SOUTH"), "SOUTH");
        advance(200);
        if (hint->visible()) ++shown;
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(Register::getInstance().getNumber("showTutorialCountrita"), 3);
    // Another seat's turn puts the stake chip back on its first frame.
    auto chip = board->getChild<pf::MovieClip>("pro_ficha");
    chip->gotoAndStop(2);
    t->turns().showLight(t->getPlayerLight("NORTH"), "NORTH");
    advance(200);
    EXPECT_EQ(chip->currentFrame(), 1);
}

TEST_F(TurnsTest, TheEndOfAMatchStopsEveryTurnTimer) {
    auto t = table("SUECA", "GALERA");
    t->enterPlayer("NORTH", "ana", "");
    t->setCurrentPlayer("NORTH");
    t->turns().showLight(t->getPlayerLight("NORTH"), "NORTH");
    t->showNewPlayTime(20000, "NORTH", t->getSeatAvatar("NORTH"));
    t->displayTimer(20000);
    advance(300);
    // All three must exist first; otherwise the null checks after the stop would prove nothing.
    ASSERT_TRUE(t->turns().otherPlayersLightTimer && t->turns().playTimer && t->turns().playTimeTween);
    t->turns().stopTurnTimers();
    EXPECT_FALSE(t->turns().otherPlayersLightTimer);
    EXPECT_FALSE(t->turns().playTimer);
    EXPECT_FALSE(t->turns().playTimeTween);
    const int frame = t->getPlayerLight("NORTH")->currentFrame();
    advance(5000);
    EXPECT_EQ(t->getPlayerLight("NORTH")->currentFrame(), frame);
    // A light that has run out marks no one once the match is over.
    t->turns().showLight(t->getPlayerLight("NORTH"), "NORTH");
    // 15.5 s is enough for the light to finish its 15 s run and start the wait for the bad
    // connection mark. The stop must end that wait as well, and the 60 s that follow would more
    // than cover it.
    advance(15500);
    ASSERT_TRUE(t->turns().badConTimmer && t->turns().badConTimmer->running());
    t->turns().stopTurnTimers();
    advance(60000);
    EXPECT_FALSE(t->getSeatAvatar("NORTH")->getChildByName("overlay")->visible());
}

// `toggleCurrentPlayerLights` acts on all seats, while `removePlayerLight` takes away the current
// seat's light alone. That light ends hidden with its alpha back at 1, so it is not transparent
// when shown again.
TEST_F(TurnsTest, TheSeatLightsShowAndHideTogether) {
    auto t = table("SUECA", "GALERA");
    t->turns().toggleCurrentPlayerLights(true);
    for (const auto& seat : t->getDirections()) EXPECT_TRUE(t->getPlayerLight(seat)->visible()) << seat;
    t->setCurrentPlayer("EAST");
    t->turns().removePlayerLight();
    advance(300);
    EXPECT_FALSE(t->getPlayerLight("EAST")->visible());
    EXPECT_DOUBLE_EQ(t->getPlayerLight("EAST")->alpha(), 1);
    EXPECT_TRUE(t->getPlayerLight("WEST")->visible());
    t->turns().toggleCurrentPlayerLights(false);
    for (const auto& seat : t->getDirections()) EXPECT_FALSE(t->getPlayerLight(seat)->visible()) << seat;
}

}  // namespace
