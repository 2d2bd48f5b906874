/*
 * Exercises the ways a table is left: the back key with its questions, a forced close, saving and
 * resuming a training game, the resume record, and a close delayed by an advert. The questions are
 * all held in the single static Screen::co, so a dialog left open by one step changes what the
 * next goBack does. Saves and resume records go through static stores as well, and the tests reset
 * these to prove that data comes back from storage and not from memory. Time moves through
 * advance(), in milliseconds, so the delays are checked just before and just after they run out.
 */
#include "TableEndFixture.h"
#include "avatar/Avatar.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/util/ResumeRecord.h"
#include "platform/display/BitmapData.h"
#include "utils/Register.h"

using namespace zt;
using zt::test::RecordingSystem;
using zt::test::SavableSystem;
using zt::test::TableEndTest;

namespace {

class LeaveTest : public TableEndTest {
  protected:
    LeaveTest() {
        // The lobby's orientation, which the tear-down gives back.
        Register::getInstance().setValue("preferredOrientation", "landscape");
    }
    std::shared_ptr<Dialog> dialog() { return Screen::co; }
    // Gives an empty string when no dialog is open or it has no such field, so a comparison fails
    // with a readable difference instead of a null access.
    std::string desc() {
        auto d = dialog();
        auto t = d ? d->textField("desc") : nullptr;
        return t ? t->text() : std::string();
    }
};

TEST_F(LeaveTest, BackAsksBeforeLeavingAndASecondBackClosesTheQuestion) {
    auto t = open("SUECA", "GALERA");
    t->goBack();
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->parent(), t->guiLayer.get());
    EXPECT_EQ(dialog()->currentLabel(), "choice_landscape");
    EXPECT_EQ(desc(), ResourceBundle::get("areYouSureExit"));
    EXPECT_EQ(dialog()->textField("labelYes")->text(), ResourceBundle::get("exit"));
    EXPECT_EQ(dialog()->textField("labelNo")->text(), ResourceBundle::get("cancel"));
    // With the question open, the back key closes it and asks nothing new, so a further press is
    // needed to see the question again.
    t->goBack();
    EXPECT_FALSE(dialog());
    t->goBack();
    ASSERT_TRUE(dialog());
    tap(dialog()->element("cancel"));
    EXPECT_FALSE(dialog());
    // Still having a parent screen shows that cancelling left the table in place; after the
    // confirmation below both signs of a close are checked.
    EXPECT_TRUE(t->parentScreen());
    t->goBack();
    tap(dialog()->element("confirm"));
    EXPECT_TRUE(t->isClosed());
    EXPECT_FALSE(t->parentScreen());
}

TEST_F(LeaveTest, BackForgetsAnOpenDialogEvenOffTheStageAndAsksNothingYet) {
    auto t = open("SUECA", "GALERA");
    // This dialog has no parent, so dropping it cannot depend on removing it from the stage. The
    // first press uses itself up on forgetting it, and the second asks.
    Screen::co = std::make_shared<Dialog>();  // a dialog that never reached the stage
    t->goBack();
    EXPECT_FALSE(dialog());
    t->goBack();
    ASSERT_TRUE(dialog());
    EXPECT_EQ(desc(), ResourceBundle::get("areYouSureExit"));
}

TEST_F(LeaveTest, ATournamentTableIsNeverLeftByTheBackKey) {
    auto t = open("SUECA", "TORNEIO");
    t->goBack();
    EXPECT_FALSE(dialog());
    // The refusal appears in the table's text strip, so no dialog has to be dismissed.
    EXPECT_EQ(stripText(*t), ResourceBundle::get("cantLeaveTournament"));
    EXPECT_TRUE(t->parentScreen());
}

TEST_F(LeaveTest, LeavingAStakeMatchSaysWhatIsLost) {
    struct Case {
        bool began;
        int ranking;
        bool badConnection;
        std::string text;
    };
    // The stake of 1500 is expected with a dot between the thousands, as the text is shown to the
    // player.
    const std::string stake = "1.500";
    const std::vector<Case> cases = {
        {true, 101, false, ResourceBundle::get("areYouSureExitObs", stake, "75")},
        {true, 0, false, ResourceBundle::get("areYouSureExitObs2", stake)},
        {false, 101, false, ResourceBundle::get("areYouSureExit")},
        {true, 101, true, ResourceBundle::get("areYouSureExit")},
    };
    // The loss is named only while a match is running and no player has a bad connection;
    // otherwise the plain question appears. With a ranking value of 101 the text also names 75,
    // and with 0 the second text, which mentions the stake alone, is used.
    for (const auto& c : cases) {
        auto t = open("SUECA", "RANKEADAPRO");
        t->stakes().proCashBets->put("SOUTH", 1500);
        t->setGameBegan(c.began);
        t->setRankingMatchValue(c.ranking);
        // A set pointer is enough to mark a bad connection, so an empty avatar will do.
        if (c.badConnection) t->turns().playerBadCon = std::make_shared<Avatar>();
        t->goBack();
        EXPECT_EQ(desc(), c.text);
        // The question is closed before the table. Left in Screen::co, it would make goBack on the
        // next case's table close a dialog instead of asking.
        t->onCancel();
        t->forceClose();
    }
}

TEST_F(LeaveTest, ATrainingGameSavedOnExitIsContinuedFromItsSave) {
    auto t = openResuming("TRUCO");
    // With no save in the store, a table opened to resume starts as a fresh game.
    EXPECT_FALSE(t->resumed);
    auto system = std::make_shared<SavableSystem>();
    t->setLocalSystem(system);
    // Before the deal nothing may be saved: the plain question.
    t->goBack();
    EXPECT_EQ(dialog()->currentLabel(), "choice_landscape");
    t->onCancel();
    // The start of the deal is what makes the game savable; from here the same back key brings up
    // the question with the save.
    t->methodTable().invoke(*t, "beginDistribution", {});
    t->propagateMethod("trucoPlay");
    t->propagateMethod("trucoPlay");
    // Propagated calls reach the local system after a delay, so the moves are counted after this
    // wait.
    advance(20);
    EXPECT_EQ(system->moves, 2);
    t->goBack();
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->currentLabel(), "savegame_landscape");
    EXPECT_EQ(dialog()->textField("title")->text(), ResourceBundle::get("saveGameSair"));
    tap(dialog()->element("sairButton"));
    EXPECT_TRUE(t->isClosed());
    EXPECT_TRUE(SaveGame::hasGameSaved("TRUCO"));
    advance(200);
    EXPECT_FALSE(t->localSystem);  // let go a moment after the table

    // A fresh start (the app's close wrote the store): the table opened to continue takes the save.
    SaveGame::saveFiles();
    // The reset discards the copy in memory, so what the next table finds must come from the
    // written files. Without saveFiles() just before it, the save would be lost here.
    SaveGame::reset();
    auto again = openResuming("TRUCO");
    ASSERT_TRUE(again->resumed);
    auto resumed = std::dynamic_pointer_cast<SavableSystem>(again->localSystem);
    ASSERT_TRUE(resumed);
    // A different object with the same 2 moves shows that the state was rebuilt from the save and
    // not handed over by pointer. The next play brings it to 3, so the game goes on from there.
    EXPECT_NE(resumed.get(), system.get());
    EXPECT_EQ(resumed->moves, 2);
    EXPECT_TRUE(again->canSave);
    again->propagateMethod("trucoPlay");
    advance(20);
    EXPECT_EQ(resumed->moves, 3);
    // Taking the save used it up.
    EXPECT_FALSE(SaveGame::hasGameSaved("TRUCO"));
}

// Both questions before leaving a training table, saved or not, show their leave button alike.
TEST_F(LeaveTest, TheLeaveButtonLooksTheSameWhetherTheGameIsSavedOrNot) {
    auto t = openResuming("TRUCO");
    auto system = std::make_shared<SavableSystem>();
    t->setLocalSystem(system);
    // Draws the whole stage into a bitmap and reads one pixel, 12 to the right of the button's
    // left edge and at half its height. A missing button gives 0, written as 0u because both
    // returns must have the same type.
    const auto leaveColour = [&](const char* button) {
        auto b = dialog() ? dialog()->element(button) : nullptr;
        if (!b) return 0u;
        const pf::Rectangle r = b->getBounds(&host.stage());
        pf::BitmapData shot(1137, 640, false, 0xFF000000);
        shot.draw(host.stage());
        return shot.getPixel(static_cast<int>(r.x + 12), static_cast<int>(r.y + r.height / 2));
    };
    // Before the deal the plain question, after the plays the one that keeps the game.
    t->goBack();
    ASSERT_EQ(dialog()->currentLabel(), "choice_landscape");
    const uint32_t plain = leaveColour("confirm");
    // The plain question must be closed first, or the next goBack would merely close it and the
    // saving question would not appear.
    t->onCancel();
    t->methodTable().invoke(*t, "beginDistribution", {});
    t->propagateMethod("trucoPlay");
    advance(20);
    t->goBack();
    ASSERT_EQ(dialog()->currentLabel(), "savegame_landscape");
    const uint32_t saved = leaveColour("sairButton");
    // Two missing buttons would both give 0 and so compare equal; this check rules that out.
    EXPECT_NE(plain, 0u);
    EXPECT_EQ(saved, plain);
    t->onCancel();
}

TEST_F(LeaveTest, CallsToTheSystemAreAutosavedTwoSecondsAfterTheLast) {
    auto t = openResuming("TRUCO");
    auto system = std::make_shared<SavableSystem>();
    t->setLocalSystem(system);
    t->propagateMethod("trucoPlay");
    EXPECT_FALSE(SaveGame::autoSavePending());  // nothing to save before the deal
    t->methodTable().invoke(*t, "beginDistribution", {});
    t->propagateMethod("trucoPlay");
    // Each call restarts the two seconds. The second play comes at 1500, so at 3400 there is still
    // no save, although the first play is long past its limit; at 3600, 2100 after the second, it
    // is there.
    advance(1500);
    t->propagateMethod("trucoPlay");
    advance(1900);
    EXPECT_FALSE(SaveGame::hasGameSaved("TRUCO"));
    advance(200);
    EXPECT_TRUE(SaveGame::hasGameSaved("TRUCO"));
    // The end of the match deletes it, and nothing is saved afterwards.
    t->methodTable().invoke(*t, "endGame", {pf::Value::null()});
    EXPECT_FALSE(SaveGame::hasGameSaved("TRUCO"));
    t->propagateMethod("trucoPlay");
    // Longer than the delay, so a save still scheduled after the end of the match would have
    // appeared by now.
    advance(2100);
    EXPECT_FALSE(SaveGame::hasGameSaved("TRUCO"));
}

TEST_F(LeaveTest, TheResumeRecordHasOneLengthAndADamagedOneIsNone) {
    DIVUUser::setInstance(std::make_shared<DIVUUser>("7", "ana"));
    auto t = open("SUECA", "GALERA");
    // The player id passed here, 42, differs from the current user's id, 7, so the check below can
    // tell which of the two is recorded. The alias is not an argument: it comes from the current
    // user.
    t->methodTable().invoke(*t, "registerGameStart",
                            {pf::Value("seed1"), pf::Value("42"), pf::Value(2), pf::Value(7),
                             pf::Value("GALERA"), pf::Value("SUECA")});
    Register::resetInstance();  // written to the device at once
    auto& store = Register::getInstance();
    // Read through a new Register instance, so the record has to come from the device's store.
    auto record = ResumeRecord::read(store);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->size(), ResumeRecord::LENGTH);
    EXPECT_EQ((*record)[ResumeRecord::SEED].toText(), "seed1");
    EXPECT_EQ((*record)[ResumeRecord::PLAYER_ID].toText(), "42");
    EXPECT_EQ((*record)[ResumeRecord::SEAT].toInt(), 2);
    EXPECT_EQ((*record)[ResumeRecord::TABLE].toInt(), 7);
    EXPECT_EQ((*record)[ResumeRecord::ROOM_TYPE].toText(), "GALERA");
    EXPECT_EQ((*record)[ResumeRecord::GAME_TYPE].toText(), "SUECA");
    EXPECT_EQ((*record)[ResumeRecord::ALIAS].toText(), "ana");
    EXPECT_TRUE((*record)[ResumeRecord::TOURNAMENT].isNullish());
    // Eight values, or any other shape, is damaged and read as none, never as a record.
    for (const pf::Value& damaged : {pf::Value::list({"", "", -1, -1, "GALERA", "buraco", 1.0, ""}),
                                     pf::Value("text"), pf::Value::list({})}) {
        store.setValue(ResumeRecord::KEY, damaged);
        EXPECT_FALSE(ResumeRecord::read(store));
    }
}

TEST_F(LeaveTest, AKickWithAnErrorKeepsTheResumeRecordAndAnExitRemovesIt) {
    auto& store = Register::getInstance();
    // Both ways of closing start from the same registered match; only the forced close with an
    // error flag leaves the record behind, so that the match can be resumed.
    for (bool kicked : {true, false}) {
        auto t = open("SUECA", "GALERA");
        t->registerGameStart("seed", "1", 0, 3, "GALERA", "SUECA");
        if (kicked)
            t->methodTable().invoke(*t, "forceClose", {pf::Value(true)});
        else
            t->onExit();
        EXPECT_TRUE(t->isClosed());
        // Restricts the check to the kicked case, where no advert may be shown; for the ordinary
        // exit it demands nothing.
        EXPECT_FALSE(t->canShowAd && kicked);
        Register::resetInstance();
        EXPECT_EQ(ResumeRecord::read(Register::getInstance()) != nullptr, kicked);
    }
    (void)store;
}

TEST_F(LeaveTest, NothingOfAClosedTableRunsAfterwards) {
    connect();
    // A call to the local system that was still on its way.
    auto offline = open("TRUCO", "TREINO");
    auto system = std::make_shared<RecordingSystem>();
    offline->setLocalSystem(system);
    // The call is still waiting when the table closes on the next line. Expecting just the quit
    // action shows that the waiting call was dropped while the close itself still reached the
    // system.
    offline->propagateMethod("onBeginConfirmation");
    offline->forceClose();
    advance(50);
    EXPECT_EQ(system->calls, std::vector<std::string>{"onPropagableAction quit,"});

    // A server answer that arrives after the closing.
    auto t = open("SUECA", "GALERA");
    t->playerByPosition->put("NORTH", "ana");  // a person at the table: the server decides
    t->setPlayAgain();
    // The cancellation takes effect with the server's answer, so playAgain stays true until then.
    // That makes it a witness: if the late answer reached the closed table, the flag would change.
    t->setCancelPlayAgain();
    ASSERT_TRUE(waitForCalls("SuecaController.setCancelPlayAgain"));
    // The call is kept for its callback id, which the test needs to answer exactly this request
    // after the table has closed.
    const auto call = server.callsOf("SuecaController.setCancelPlayAgain")[0];
    // The end-of-match screen's ante wait and the vote screen's own proposal.
    t->methodTable().invoke(*t, "showInitialBetDialog", {pf::Value(500), pf::Value(5000)});
    ASSERT_TRUE(waitForCalls("SuecaController.onAcceptPingo"));
    t->forceClose();
    EXPECT_TRUE(t->matchEnd().playAgain);
    server.sendResult("SuecaController.setCancelPlayAgain", pf::Value("ok"), call.callbackId);
    // The round trip makes sure the late answer has been delivered before the flag is checked;
    // without it the check could pass too early.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_TRUE(t->matchEnd().playAgain);  // the answer reached nothing
    // Timers the table had started are gone with it.
    auto timed = open("SUECA", "GALERA");
    // The end of the match starts the timer that leads to onEndGame. Closing at once and then
    // waiting 4000 shows that the timer went with the table.
    timed->methodTable().invoke(*timed, "endGame", {pf::Value::null()});
    timed->forceClose();
    advance(4000);
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_TRUE(server.callsOf("SuecaController.onEndGame").empty());
}

TEST_F(LeaveTest, AnInterstitialHoldsTheClosedTableThirtySecondsAtMost) {
    int shown = 0;
    std::function<void()> onClose;
    // Starts from the hooks in place and replaces two of them, so the others keep working.
    auto h = ScreenHooks::hooks();
    h.showAdInterestitial = [&](bool) {
        ++shown;
        return true;
    };
    h.interestialOnCloseCallBack = [&](std::function<void()> cb) { onClose = std::move(cb); };
    ScreenHooks::set(h);
    // Open for 30 s or less: no advert.
    auto brief = open("SUECA", "GALERA");
    // The limit is exclusive: exactly 30000 shows no advert, while 30001 below does.
    advance(30000);
    brief->forceClose();
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(brief->parentScreen());

    auto t = open("SUECA", "GALERA");
    advance(30001);
    t->forceClose();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(t->isClosed());
    // The table counts as closed at once but stays on its parent screen until the advert reports
    // its end, so the two states have to be checked separately.
    EXPECT_TRUE(t->parentScreen());
    EXPECT_FALSE(t->canShowAd);
    ASSERT_TRUE(onClose);
    onClose();
    EXPECT_FALSE(t->parentScreen());
    advance(30000);  // the fallback finds the table closed already

    auto never = open("SUECA", "GALERA");
    advance(30001);
    never->forceClose();
    // The advert's end is not reported this time, so the fallback has to remove the table: at
    // 29900 it is still there, and at 30100 it is gone.
    advance(29900);
    EXPECT_TRUE(never->parentScreen());
    advance(200);
    EXPECT_FALSE(never->parentScreen());

    // The close is registered before the advert is asked for: one declined inside the call (a
    // rewarded video on screen) closes the table at once.
    h.showAdInterestitial = [&](bool) {
        ++shown;
        // Runs the callback inside the request itself. If the table registered it after asking for
        // the advert, nothing would be called here and the table would stay.
        if (onClose) onClose();
        return true;
    };
    ScreenHooks::set(h);
    // Clears the callback of the previous table, so that the hook can call nothing but what this
    // table registers.
    onClose = nullptr;
    auto declined = open("SUECA", "GALERA");
    advance(30001);
    declined->forceClose();
    EXPECT_FALSE(declined->parentScreen());
}

}  // namespace
