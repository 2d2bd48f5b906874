/*
 * Tests how a table offers to fill empty seats: the bots button, the training offer, the level
 * dialog, fake humans, and also kicks and owner naming. A test opens a table, seats players by
 * name, moves time on with advance, then reads the table's state or the calls that reached the
 * server. The fixture installs a user, a stake-level hook and sometimes a remote configuration as
 * shared global state, so it takes the hook and configuration down again afterwards. Tests that
 * look at server calls connect first and wait for the call, because it arrives asynchronously.
 */
#include <map>

#include "TableFixture.h"
#include "extension/ExtensionManager.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ToastPlayer.h"
#include "support/TrainingSetup.h"
#include "utils/CoreServices.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

using namespace zt;
using zt::test::RecordingSystem;
using zt::test::SeatingTable;

namespace {

// The tests share one user, "eu", and seat that name at SOUTH for the user's own entry. Other
// names stand for other people. The hook installed here captures this, which ties its life to the
// fixture's.
class BotsTest : public zt::test::SeatingTableTest {
  protected:
    BotsTest() {
        auto user = std::make_shared<DIVUUser>();
        user->alias = "eu";
        user->id = "9";
        DIVUUser::setInstance(user);
        // Reads stakeLevel at the moment of the call, so a test can change the level between two
        // tables without installing the hook again.
        CoreServices::hooks().lastRankeadaProLevel = [this] { return stakeLevel; };
    }
    // The hook must go with the fixture, since its lambda would otherwise read stakeLevel from a
    // destroyed object. Resetting the remote configuration keeps switched-on fake humans out of
    // the next test.
    ~BotsTest() override {
        RemoteConfigFirebase::reset();
        CoreServices::hooks().lastRankeadaProLevel = nullptr;
    }
    /// Fake humans switched on for Sueca, with extra remote values.
    void fakeHumansOn(std::map<std::string, std::string> more = {}) {
        // The platform services start their own remote configuration when first used: first them.
        ExtensionManager::getInstance();
        auto remote = std::make_shared<zt::test::FakeRemoteConfig>(false);
        remote->values = std::move(more);
        // Set after the extra values are moved in, so the switch is on even if the caller's map
        // holds the same key.
        remote->values["USE_FAKE_HUMANS_sueca"] = "true";
        RemoteConfigFirebase::start(remote);
    }
    // Makes a round trip before counting, so a zero means that no call was made and not that one
    // is still on its way. The count is cumulative over the test, so repeated cases must compare
    // it with an earlier count.
    size_t sent(const std::string& method) {
        EXPECT_TRUE(server.roundTrip(ml));
        return server.callsOf(method).size();
    }
    // Presupposes a TextField named "text" on the button, as the result of the cast is used
    // directly.
    std::string label() const {
        return std::dynamic_pointer_cast<pf::TextField>(table->bots().botsButton->getChildByName("text"))
            ->text();
    }
    // Sets the level before opening the table, so the hook already answers with it if it is asked
    // during opening. The same level is then written to the table's looks. The member table is
    // replaced, so a test that still needs the earlier table must keep its own pointer.
    std::shared_ptr<SeatingTable> rankedPro(const std::string& level) {
        stakeLevel = level;
        table = openSeating("SUECA", "RANKEADAPRO");
        table->looks().tableTypeRankeada = level;
        return table;
    }

    std::string stakeLevel;
    std::shared_ptr<SeatingTable> table;
};

TEST_F(BotsTest, AtACasualTableTheUsersEntryDrawsTheButtonAndAloneTheyAreOfferedATrainingGame) {
    connect();
    table = openSeating("SUECA", "GALERA");
    EXPECT_FALSE(table->bots().botsButton->visible());
    table->enterPlayer("SOUTH", "eu", "");
    ASSERT_TRUE(table->bots().botsButton->visible());
    // Frame 1 is the button's pressable look; the countdown at a level-one table uses frame 2.
    EXPECT_EQ(table->bots().botsButton->currentFrame(), 1);
    EXPECT_EQ(label(), table->getString("completeWithBots"));
    EXPECT_TRUE(table->invites().alreadyShowedInviteDialog);
    click(table->bots().botsButton);
    EXPECT_FALSE(table->bots().botsButton->visible());
    EXPECT_FALSE(table->start().gameLogo->parent());
    ASSERT_TRUE(table->optionDialogMc);
    EXPECT_EQ(table->optionDialogMc->textField("desc")->text(), table->getString("gotoTraining"));
    // No: bots after all, at full strength.
    click(table->optionDialogMc->element("cancel"));
    ASSERT_TRUE(waitForCalls("SuecaController.onFillWithBots"));
    // Level 3 is the one that BotDificultyDialog names "hard_bot".
    EXPECT_EQ(server.callsOf("SuecaController.onFillWithBots")[0].args[0].toInt(), 3);
    EXPECT_FALSE(table->hasGameBegan());
}

TEST_F(BotsTest, TakingTheTrainingOfferClosesTheTableWithoutAdvertAndTheRoomChoiceStartsTraining) {
    int trainings = 0;
    // Starting from the defaults replaces playTreino alone and leaves the other hooks working.
    auto h = ScreenHooks::defaults();
    h.playTreino = [&](Screen& s) {
        EXPECT_TRUE(s.is(ScreenKind::RoomChoice));
        ++trainings;
    };
    ScreenHooks::set(h);
    auto rooms = make("RoomChoice", ScreenKind::RoomChoice);
    root->addScreen(rooms);
    // The table will sit two levels below the room choice. The check inside the hook therefore
    // proves that training starts from that outer screen and not from the list directly around the
    // table.
    auto list = make("Tables");
    rooms->addScreen(list);
    table = openSeating("SUECA", "GALERA", false);
    list->addScreen(table);
    table->enterPlayer("SOUTH", "eu", "");
    click(table->bots().botsButton);
    click(table->optionDialogMc->element("confirm"));
    advance(100);
    EXPECT_TRUE(table->isClosed());
    EXPECT_FALSE(table->canShowAd);
    EXPECT_EQ(trainings, 1);
}

TEST_F(BotsTest, ALoneChessPlayerWhoDeclinesTrainingGetsNoBots) {
    connect();
    table = openSeating("CHESS", "GALERA");
    // Narrows the table to two seats before the user enters, so that one opponent is all that is
    // lacking.
    table->directions = {"NORTH", "SOUTH"};
    table->enterPlayer("SOUTH", "eu", "");
    click(table->bots().botsButton);
    click(table->optionDialogMc->element("cancel"));
    ASSERT_TRUE(Screen::co);
    EXPECT_EQ(Screen::co->textField("msg")->text(),
              table->getString("bot_not_allowed", {table->getString("chess")}));
    // The message alone would not prove that no request went out; the round trip inside sent makes
    // the zero meaningful.
    EXPECT_EQ(sent("ChessController.onFillWithBots"), 0u);
}

TEST_F(BotsTest, WithSomeoneElseSeatedTheButtonFillsAtOnceWithTheStrongestBots) {
    connect();
    table = openSeating("SUECA", "GALERA");
    // Another player's presence is what changes the outcome of the press: with ana seated there is
    // no training question, and the request goes out directly although two seats are still empty.
    table->enterPlayer("NORTH", "ana", "");
    table->enterPlayer("SOUTH", "eu", "");
    click(table->bots().botsButton);
    ASSERT_TRUE(waitForCalls("SuecaController.onFillWithBots"));
    EXPECT_EQ(server.callsOf("SuecaController.onFillWithBots")[0].args[0].toInt(), 3);
    EXPECT_FALSE(table->optionDialogMc);
}

TEST_F(BotsTest, AtALevelOneTableTheBarFillsFor45SecondsBeforeTheButtonTakesAPress) {
    rankedPro("RANKEADAPRO_1");
    table->enterPlayer("SOUTH", "eu", "");
    auto button = table->bots().botsButton;
    ASSERT_TRUE(button->visible());
    EXPECT_DOUBLE_EQ(button->alpha(), 1);
    EXPECT_EQ(button->currentFrame(), 2);
    EXPECT_FALSE(button->mouseEnabled());
    EXPECT_EQ(label(), table->getString("completeWithBots"));
    auto bar = button->getChildByName("bar");
    auto mask = button->getChildByName("bar_mask");
    // The mask starts one full width to the left of the bar and slides right as time passes. At
    // 22500 of 45000 ms it has covered half the way, so its x is the bar's x minus half the mask's
    // width, within 2 units.
    EXPECT_DOUBLE_EQ(mask->x(), bar->x() - mask->width());
    advance(22500);
    EXPECT_NEAR(mask->x(), bar->x() - mask->width() / 2, 2);
    // A second check while the bar fills starts nothing anew.
    auto tween = table->bots().botsBarTween;
    table->restartBotsButtonTimerToPlayAgain();
    EXPECT_EQ(table->bots().botsBarTween, tween);
    // The owner named meanwhile changes nothing but the owner.
    table->matchEnd().playAgain = true;
    // With playAgain set, naming an owner also runs the waiting check, so this would expose a
    // countdown that began again from zero. The unchanged tween pointer shows that it did not.
    table->onSetOwner("p1");
    EXPECT_TRUE(table->bots().isOwner());
    EXPECT_EQ(table->bots().botsBarTween, tween);
    // Brings the total to 45100 ms, just past the 45 seconds. Had either check above restarted the
    // bar, the button would still be on frame 2 here.
    advance(22600);
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_TRUE(button->mouseEnabled());
    EXPECT_TRUE(button->visible());
}

TEST_F(BotsTest, DealingDuringTheCountdownStopsItForGood) {
    rankedPro("RANKEADAPRO_1");
    table->enterPlayer("SOUTH", "eu", "");
    advance(10000);
    table->beginDistribution();
    EXPECT_FALSE(table->bots().botsButton->visible());
    EXPECT_EQ(table->bots().botsButton->currentFrame(), 1);
    // Ten seconds had passed before the deal, so this reaches 50 seconds. A countdown left running
    // would have ended by now and shown the button.
    advance(40000);
    EXPECT_FALSE(table->bots().botsButton->visible());
    // A turn does the same.
    auto other = rankedPro("RANKEADAPRO_1");
    other->enterPlayer("SOUTH", "eu", "");
    other->setCurrentPlayer("SOUTH");
    // One second more than the full countdown, so a button still hidden means that the turn
    // stopped it and not that time was short.
    advance(46000);
    EXPECT_FALSE(other->bots().botsButton->visible());
}

TEST_F(BotsTest, AGreenTableOffersBotsAtOnceAndHigherStakeLevelsNever) {
    table = openSeating("SUECA", "RANKEADA");
    table->looks().tableTypeRankeada = "Green";
    table->enterPlayer("SOUTH", "eu", "");
    EXPECT_TRUE(table->bots().botsButton->visible());
    EXPECT_EQ(table->bots().botsButton->currentFrame(), 1);
    EXPECT_TRUE(table->bots().botsButton->mouseEnabled());
    rankedPro("RANKEADAPRO_3");
    table->enterPlayer("SOUTH", "eu", "");
    // Longer than the 45 seconds of a level-one table, which rules out a button that is merely
    // late.
    advance(50000);
    EXPECT_FALSE(table->bots().botsButton->visible());
    EXPECT_TRUE(table->start().waitingText);
}

TEST_F(BotsTest, AFullTableShowsNoButtonAndBringsTheWaitingDisplayBackWhenPlayingAgain) {
    table = openSeating("SUECA", "GALERA");
    for (const char* seat : {"NORTH", "WEST", "EAST"}) table->enterPlayer(seat, std::string("p") + seat, "");
    table->enterPlayer("SOUTH", "eu", "");
    EXPECT_FALSE(table->bots().botsButton->visible());
    table->beginDistribution();
    // Dealing and then clearing the began flag puts the table in the state between two matches,
    // where the waiting check may run again.
    table->setGameBegan(false);
    table->matchEnd().playAgain = true;
    table->restartBotsButtonTimerToPlayAgain();
    EXPECT_TRUE(table->start().waitingText);
    EXPECT_TRUE(table->start().gameLogo->parent());
    EXPECT_FALSE(table->bots().botsButton->visible());
}

TEST_F(BotsTest, WhileTheEndOfMatchScreenIsOpenTheWaitingCheckDoesNothing) {
    table = openSeating("SUECA", "GALERA");
    table->matchEnd().finalScreen = make("GameFinalScreen");
    table->enterPlayer("SOUTH", "eu", "");
    EXPECT_FALSE(table->bots().botsButton->visible());
    // Marks the screen deleted but leaves the pointer set: the check must treat such a screen as
    // closed, or the button would stay hidden for as long as the table held the pointer.
    table->matchEnd().finalScreen->deleted = true;
    table->restartBotsButtonTimerToPlayAgain();
    EXPECT_TRUE(table->bots().botsButton->visible());
}

TEST_F(BotsTest, AtATrainingTableTheButtonOpensTheLevelDialogAndTheChoiceFillsTheTable) {
    test::showTrainingSetup("truco");
    auto t = openSeating("TRUCO", "TREINO");
    auto system = std::make_shared<RecordingSystem>();
    // The training table's calls go to this local recorder, so the test needs no server
    // connection.
    t->setLocalSystem(system);
    // At a training table drawing the button acts as a press: the dialog is already open
    // afterwards and the button is hidden.
    t->drawBotsButton();
    auto dialog = std::dynamic_pointer_cast<BotDificultyDialog>(t->bots().botDificultyDialog);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->parent(), t->guiLayer.get());
    EXPECT_FALSE(t->bots().botsButton->visible());
    // A level tap only selects it; play starts the match.
    click(dialog->getChildByName("medium"));
    EXPECT_TRUE(dialog->parent());
    EXPECT_FALSE(t->hasGameBegan());
    EXPECT_EQ(dialog->pickedLevel(), 2);
    click(dialog->getChildByName("playButton"));
    EXPECT_FALSE(dialog->parent());
    EXPECT_TRUE(t->hasGameBegan());
    EXPECT_TRUE(t->canSave);
    // The request is looked for after a short advance, while the match has already begun at the
    // moment of the press.
    advance(10);
    EXPECT_EQ(system->calls, std::vector<std::string>{"onFillWithBots 2"});
    EXPECT_EQ(BotDificultyDialog::currentDificulty(), 2);
    EXPECT_EQ(BotDificultyDialog::currentDificultyName(), "medium_bot");
    // The next set-up preselects the level of the last game.
    BotDificultyDialog next;
    next.init([](int) {});
    // The choice outlives the dialog that made it: a new dialog with an empty callback starts on
    // the stored level 2.
    EXPECT_EQ(next.pickedLevel(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(next.getChildByName("medium"))->currentLabel(),
              "selected");
}

TEST_F(BotsTest, TheBotLevelNamesFollowTheChosenLevel) {
    // Levels 1 to 3 have names; -1 and 7 lie on either side of that range and fall back to
    // "unknown_bot" rather than to the nearest level.
    const std::vector<std::pair<int, std::string>> cases = {
        {-1, "unknown_bot"}, {1, "easy_bot"}, {2, "medium_bot"}, {3, "hard_bot"}, {7, "unknown_bot"}};
    for (const auto& [level, name] : cases) {
        BotDificultyDialog::setCurrentDificulty(level);
        EXPECT_EQ(BotDificultyDialog::currentDificultyName(), name) << level;
    }
}

TEST_F(BotsTest, AtTheScopaTrainingTableThePressOnlyHidesTheButton) {
    auto t = openSeating("SCOPA", "TREINO");
    t->drawBotsButton();
    EXPECT_FALSE(t->bots().botDificultyDialog);
    EXPECT_FALSE(t->bots().botsButton->visible());
}

TEST_F(BotsTest, FakeHumansComeAfterTheDelayAndAtTheStrengthOfTheUsersTier) {
    // A row gives the games played, the earliest and latest delay in milliseconds, and the two
    // arguments expected in the call. A negative played count stands for no stored value at all,
    // which must behave like zero. The rows for 9 and 10 sit on both sides of the step from "easy"
    // to "medium".
    struct Case {
        double played;
        int minMs, maxMs, entry;
        const char* strength;
    };
    connect();
    for (const Case& c : {Case{-1, 2000, 2000, 10000, "easy"}, Case{0, 2000, 2000, 10000, "easy"},
                          Case{9, 2000, 2000, 10000, "easy"}, Case{10, 2000, 5000, 15000, "medium"},
                          Case{30, 3000, 13000, 30000, "hard"}}) {
        fakeHumansOn();
        if (c.played >= 0)
            Register::getInstance().setValue("rating_playedGames", pf::Value(c.played));
        else
            Register::getInstance().deleteKey("rating_playedGames");
        // The server keeps the calls of earlier rows, so this count is both the baseline and the
        // index of the row's own call.
        const size_t before = server.callsOf("SuecaController.onFillWithFakeHumans").size();
        rankedPro("RANKEADAPRO_6");
        advance(c.minMs - 1);
        EXPECT_EQ(sent("SuecaController.onFillWithFakeHumans"), before) << c.played;
        // Ends 1 ms after the latest moment allowed. For the row with 10 games that is 4999 - 3000
        // + 3002 = 5001 ms, so any delay drawn between 2000 and 5000 has run out.
        advance(c.maxMs - c.minMs + 2);
        ASSERT_TRUE(waitForCalls("SuecaController.onFillWithFakeHumans", before + 1)) << c.played;
        const auto call = server.callsOf("SuecaController.onFillWithFakeHumans")[before];
        EXPECT_EQ(call.args[0].toInt(), c.entry) << call.args[0].toText() << " " << call.args.size();
        EXPECT_EQ(call.args[1].toText(), c.strength);
        // Closes the table before the next row, so that it cannot add a call to the following
        // count.
        table->forceClose();
        RemoteConfigFirebase::reset();
    }
}

TEST_F(BotsTest, FakeHumansOnlyUpToTheConfiguredLevelAndOnlyWhenSwitchedOn) {
    connect();
    rankedPro("RANKEADAPRO_6");  // switched off: the default outside development
    advance(3000);
    EXPECT_EQ(sent("SuecaController.onFillWithFakeHumans"), 0u);
    table->forceClose();
    fakeHumansOn();
    // Level 7 lies above the default limit, while level 6 passed in the test before. The other two
    // strings hold no level number and must count as not allowed.
    for (const char* level : {"RANKEADAPRO_7", "", "RANKEADAPRO_x"}) {
        rankedPro(level);
        advance(3000);
        EXPECT_EQ(sent("SuecaController.onFillWithFakeHumans"), 0u) << level;
        table->forceClose();
    }
    RemoteConfigFirebase::reset();
    // Raising the limit to 7 lets through the same level that was refused above.
    fakeHumansOn({{"ENABLE_FAKE_HUMAN_ROOM_LEVEL", "7"}});
    rankedPro("RANKEADAPRO_7");
    advance(2100);
    EXPECT_TRUE(waitForCalls("SuecaController.onFillWithFakeHumans"));
}

TEST_F(BotsTest, ALeaverBeforeTheBeginRestartsTheFakeHumanDelay) {
    connect();
    fakeHumansOn();
    rankedPro("RANKEADAPRO_3");
    table->enterPlayer("NORTH", "ana", "");
    advance(1500);
    table->hideHand("NORTH");
    // By now 3000 ms have passed since opening, more than the 2000 ms delay, but only 1500 since
    // ana left. The next 600 make 2100 after her leaving, and the call goes out.
    advance(1500);
    EXPECT_EQ(sent("SuecaController.onFillWithFakeHumans"), 0u);
    advance(600);
    ASSERT_TRUE(waitForCalls("SuecaController.onFillWithFakeHumans"));
    // A further wait shows that the first delay was replaced: if both were alive, a second call
    // would arrive.
    advance(5000);
    EXPECT_EQ(sent("SuecaController.onFillWithFakeHumans"), 1u);
}

TEST_F(BotsTest, AKickOfAnotherPlayerIsOnlyToldAndAKickOfTheUserClosesTheTable) {
    table = openSeating("SUECA", "GALERA");
    table->enterPlayer("NORTH", "ana", "");
    table->enterPlayer("SOUTH", "eu", "");
    table->onPlayerKicked("NORTH");
    advance(50);
    EXPECT_EQ(table->toast().text(), table->getString("onPlayerKicked", {"ana"}));
    EXPECT_FALSE(table->bots().myPlayerKicked);
    advance(5000);
    EXPECT_FALSE(table->isClosed());
    // The second argument is shown as it stands, in place of the translated sentence with the
    // player's name.
    table->onPlayerKicked("SOUTH", "kickedForFlood");
    advance(50);
    EXPECT_EQ(table->toast().text(), "kickedForFlood");
    EXPECT_TRUE(table->bots().myPlayerKicked);
    // The user gets time to read the message: the table is still open 2900 ms after the kick and
    // closed at 3100.
    advance(2850);
    EXPECT_FALSE(table->isClosed());
    advance(200);
    EXPECT_TRUE(table->isClosed());
}

TEST_F(BotsTest, TheOwnerIsRecordedAndTheButtonTimerCallIsIgnored) {
    table = openSeating("SUECA", "GALERA");
    table->onSetOwner("p2");
    EXPECT_FALSE(table->bots().isOwner());
    table->onSetOwner("p1");
    EXPECT_TRUE(table->bots().isOwner());
    table->scheduleBotsButtonTimer(5000);
    // Waits past the 5000 ms passed to the call, so an ignored timer can be told from a slow one.
    advance(6000);
    EXPECT_FALSE(table->bots().botsButton->visible());
    // Playing again, the owner's naming runs the waiting check.
    table->matchEnd().playAgain = true;
    // Naming the same owner again is enough; playAgain is what differs from the earlier call that
    // left the button hidden.
    table->onSetOwner("p1");
    EXPECT_TRUE(table->bots().botsButton->visible());
}

}  // namespace
