/*
 * Checks the stack of screens that grows from the root through addScreen and shrinks through
 * close, goBack, switchTo and removeAll. The recording screens write entries such as "A.init" to a
 * shared list, and take() hands over what has gathered since the last take, so calling it after
 * the setup leaves only the calls under test. A push normally de-inits and hides the parent, and a
 * close brings it back with reinit; the tests go through the exceptions, such as kept parents,
 * game tables and silent closes. The order of the entries matters as much as their presence.
 */
#include "ScreenFixture.h"
#include "graphics/screen/LoadingScreen.h"
#include "graphics/screen/LobbyMusic.h"
#include "utils/Register.h"

using namespace zt;
using zt::test::ScreenTest;
using Calls = std::vector<std::string>;

namespace {

class StackTest : public ScreenTest {};

TEST_F(StackTest, ActiveScreenOfAnEmptyStackIsTheRoot) {
    // With nothing pushed on it a screen is its own active screen, and this holds for the root as
    // well as for a screen outside the stack.
    EXPECT_EQ(root->getActiveScreen(), root.get());
    auto a = make("A");
    EXPECT_EQ(a->getActiveScreen(), a.get());
}

TEST_F(StackTest, PushHidesAndDeInitsTheParentAndCloseBringsItBack) {
    auto a = make("A"), b = make("B");
    root->addScreen(a);
    a->addScreen(b);
    // The parent is shut down before the new screen starts, so the two are never initialised at
    // the same time in a normal push.
    EXPECT_EQ(take(), (Calls{"A.init", "A.deInit", "B.init"}));
    EXPECT_FALSE(a->visible());
    EXPECT_FALSE(onStage(*a));
    EXPECT_TRUE(onStage(*b));
    EXPECT_EQ(root->getActiveScreen(), b.get());
    EXPECT_EQ(b->parentScreen(), a.get());

    b->close();
    // The same order on the way back: the leaving screen ends first, then the parent is revived
    // with reinit, not with a second init.
    EXPECT_EQ(take(), (Calls{"B.deInit", "A.reinit"}));
    EXPECT_TRUE(b->deleted);
    EXPECT_EQ(b->parentScreen(), nullptr);
    EXPECT_FALSE(onStage(*b));
    EXPECT_TRUE(a->visible());
    EXPECT_TRUE(onStage(*a));
    EXPECT_EQ(root->getActiveScreen(), a.get());
    // A second close of a screen that left the stack is ignored.
    b->close();
    EXPECT_TRUE(take().empty());
}

TEST_F(StackTest, KeepParentLeavesItShownAndItsReinitStillRuns) {
    auto a = make("A"), b = make("B");
    root->addScreen(a);
    take();
    // The second argument keeps the parent shown, so no "A.deInit" is logged.
    a->addScreen(b, true);
    EXPECT_EQ(take(), (Calls{"B.init"}));
    EXPECT_TRUE(a->visible());
    EXPECT_TRUE(onStage(*a));
    b->close();
    // A was never de-inited, yet reinit runs, so a screen's reinit must also work on a screen that
    // is still live.
    EXPECT_EQ(take(), (Calls{"B.deInit", "A.reinit"}));
    // The parent came back to the top of the stage.
    EXPECT_EQ(host.stage().getChildIndex(a.get()), host.stage().numChildren() - 1);
}

TEST_F(StackTest, AScreenOverAGameTableLeavesTheTableRunning) {
    auto table = make("Table", ScreenKind::Other, true), card = make("Card");
    root->addScreen(table);
    take();
    // No keep argument is passed: being a game table is enough to spare the parent its deInit.
    table->addScreen(card);
    EXPECT_EQ(take(), (Calls{"Card.init"}));
    EXPECT_TRUE(onStage(*table));
    card->close();
    EXPECT_EQ(take(), (Calls{"Card.deInit", "Table.reinit"}));
    // Forced, the table hides too.
    auto over = make("Over");
    // The fourth argument overrides the exception for tables, so the table is de-inited like any
    // other parent.
    table->addScreen(over, false, -1, true);
    EXPECT_EQ(take(), (Calls{"Table.deInit", "Over.init"}));
}

TEST_F(StackTest, CloseWithoutShowingTheParentAndSwitchTo) {
    auto a = make("A"), b = make("B"), c = make("C");
    root->addScreen(a);
    a->addScreen(b);
    take();
    // Passing false skips the parent's return: no reinit, and A stays hidden although it is the
    // active screen again.
    b->close(false);
    EXPECT_EQ(take(), (Calls{"B.deInit"}));
    EXPECT_FALSE(a->visible());
    EXPECT_EQ(root->getActiveScreen(), a.get());

    // b now names a new screen, and the take() that follows drops the entries of this push.
    a->addScreen(b = make("B2"));
    take();
    // C takes B2's place under the same parent. A is not revived in between, so there is no
    // "A.reinit" and A stays hidden.
    b->switchTo(c);
    EXPECT_EQ(take(), (Calls{"B2.deInit", "C.init"}));
    EXPECT_EQ(c->parentScreen(), a.get());
    EXPECT_EQ(root->getActiveScreen(), c.get());
    EXPECT_FALSE(a->visible());
}

TEST_F(StackTest, ScreenWithoutParentIsDestroyedOnClose) {
    auto lone = make("Lone");
    lone->close();
    // destroy follows deInit here because there is no parent; the closes of pushed screens above
    // log only deInit.
    EXPECT_EQ(take(), (Calls{"Lone.deInit", "Lone.destroy"}));
    lone->close();
    EXPECT_TRUE(take().empty());
}

TEST_F(StackTest, BackChainClosesTheActiveScreenAndForceGoBackClosesAfterALayer) {
    auto a = make("A"), b = make("B");
    root->addScreen(a);
    a->addScreen(b);
    take();
    b->goBack();
    EXPECT_EQ(take(), (Calls{"B.deInit", "A.reinit"}));
    root->goBack();  // the root's own back does nothing
    EXPECT_EQ(root->getActiveScreen(), a.get());

    // Back with the soft keyboard open only gives the focus back.
    Screen::keyboardActive = true;
    // This back is used up by clearing the keyboard flag, which is why A is still there
    // afterwards.
    a->goBack();
    EXPECT_FALSE(Screen::keyboardActive);
    EXPECT_FALSE(a->deleted);
    a->forceGoBack();
    EXPECT_TRUE(a->deleted);
    EXPECT_EQ(root->getActiveScreen(), root.get());
}

TEST_F(StackTest, BackOnTheTournamentWaitingRoomClearsItsResumeData) {
    Register::getInstance().setValue("tournamentResumeData", pf::Value::list({"TRUCO", "TORNEIO", 1, 5}));
    auto room = make("Pre", ScreenKind::TournamentPre);
    root->addScreen(room);
    // Leaving this kind of screen must also drop the saved data, or it would outlive the waiting
    // room.
    room->goBack();
    EXPECT_TRUE(Register::getInstance().getValue("tournamentResumeData").isNullish());
}

TEST_F(StackTest, RemoveAllClearsHomeRoomsAndTableAndEndsOnTheRoot) {
    int cleared = 0;
    auto h = ScreenHooks::hooks();
    // Counts the hook, as removeAll has to clear the login screen exactly once, however many
    // screens it closes.
    h.clearLoginScreen = [&] { ++cleared; };
    ScreenHooks::set(h);
    auto home = make("Home", ScreenKind::GameChoice), rooms = make("Rooms", ScreenKind::RoomChoice),
         table = make("Table", ScreenKind::Other, true);
    root->addScreen(home);
    home->addScreen(rooms);
    rooms->addScreen(table);
    take();
    root->removeAll();
    EXPECT_TRUE(home->deleted && rooms->deleted && table->deleted);
    EXPECT_EQ(root->getActiveScreen(), root.get());
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(root->childScreens().empty());
}

TEST_F(StackTest, RemoveAllWithTheSolitaireOnTopRestartsItsMatch) {
    int restarts = 0;
    auto h = ScreenHooks::hooks();
    h.restartSolitaireMatch = [&](Screen&) { ++restarts; };
    ScreenHooks::set(h);
    // Both the lobby and the match are of kind Solitaire and flagged as tables, so only their
    // place in the stack tells them apart.
    auto home = make("Home", ScreenKind::GameChoice),
         lobby = make("SolitaireLobby", ScreenKind::Solitaire, true),
         table = make("Solitaire", ScreenKind::Solitaire, true);
    root->addScreen(home);
    home->addScreen(lobby);
    lobby->addScreen(table);
    // Without an argument only the topmost solitaire screen goes, and the hook restarts the match
    // on what is left.
    root->removeAll();
    EXPECT_TRUE(table->deleted);
    EXPECT_FALSE(lobby->deleted);
    EXPECT_EQ(restarts, 1);
    // With true the solitaire lobby gets no exception, and everything down to the root is closed.
    root->removeAll(true);
    EXPECT_TRUE(lobby->deleted && home->deleted);
}

TEST_F(StackTest, GoBackToScreenStopsAtItsClassOrAtATable) {
    auto home = make("Home", ScreenKind::GameChoice), rooms = make("Rooms", ScreenKind::RoomChoice),
         table = make("Table", ScreenKind::Other, true);
    root->addScreen(home);
    home->addScreen(rooms);
    rooms->addScreen(table);
    // With false the table on top blocks the way and nothing closes.
    root->goBackToScreen(ScreenKind::RoomChoice, false);
    EXPECT_FALSE(table->deleted);
    root->goBackToScreen(ScreenKind::Other, true);  // the table is of class Other: nothing to do
    EXPECT_FALSE(table->deleted);
    // With true the table no longer blocks. The rooms are not kept although they are of the kind
    // asked for: table, rooms and home all go and the root is active.
    root->goBackToScreen(ScreenKind::RoomChoice, true);
    EXPECT_TRUE(table->deleted && rooms->deleted && home->deleted);
    EXPECT_EQ(root->getActiveScreen(), root.get());
}

TEST_F(StackTest, GoBackToRoomsFromHomeWithAGameChosenPushesNewRooms) {
    std::shared_ptr<zt::test::RecordingScreen> made;
    auto h = ScreenHooks::hooks();
    // Keeps the screen it creates, so a null made would show that no new rooms were requested.
    h.newRoomChoiceScreen = [&](const std::string& game) -> ScreenPtr {
        made = make("Rooms-" + game, ScreenKind::RoomChoice);
        return made;
    };
    ScreenHooks::set(h);
    auto home = make("Home", ScreenKind::GameChoice), other = make("Store", ScreenKind::Store);
    root->addScreen(home);
    home->addScreen(other);
    // The rooms screen is created for this game, so a game has to be chosen before the call.
    LobbySelection::selectedGameType = "truco";
    root->goBackToScreen(ScreenKind::RoomChoice);
    ASSERT_NE(made, nullptr);
    // The new rooms go on top of the store, the active screen, and not directly on home.
    EXPECT_EQ(made->parentScreen(), other.get());
    EXPECT_TRUE(root->checkIfScreenExists(ScreenKind::RoomChoice));
    EXPECT_FALSE(root->checkIfScreenExists(ScreenKind::Login));
}

TEST_F(StackTest, InitErrorsAreLoggedAndThePushGoesOn) {
    // Throws from init to show that the push catches the error, logs it with the screen's name and
    // still leaves the screen active.
    struct Failing : zt::test::RecordingScreen {
        using RecordingScreen::RecordingScreen;
        void init() override { throw std::runtime_error("bad layout"); }
    };
    captureConsole();
    auto f = std::make_shared<Failing>("Failing", calls);
    root->addScreen(f);
    EXPECT_TRUE(consoleHas("Error on [object Failing].init: bad layout"));
    EXPECT_EQ(root->getActiveScreen(), f.get());
}

TEST_F(StackTest, PushingAScreenOntoItselfIsLoggedAndTheWalkEnds) {
    captureConsole();
    auto a = make("A");
    root->addScreen(a);
    // A screen that was its own child would give getActiveScreen a chain without an end, so it
    // matters that the last check returns at all.
    a->addScreen(a);
    EXPECT_TRUE(consoleHas("invalid addScreen inside itself"));
    EXPECT_EQ(root->getActiveScreen(), a.get());
}

TEST_F(StackTest, WhatAScreenScheduledEndsWhenItLeaves) {
    auto a = make("A");
    root->addScreen(a);
    int fired = 0;
    // Scheduled through the screen's owner, so closing the screen cancels it. The call is due
    // after 1 s, and the 2 s below would have let it fire.
    a->owner().delayedCall(1, [&] { ++fired; });
    a->close();
    advance(2000);
    EXPECT_EQ(fired, 0);
}

TEST_F(StackTest, LobbyMusicStartsOnlyOnLobbyScreensWithoutATable) {
    std::vector<std::string> played;
    auto h = ScreenHooks::hooks();
    // Records only the name of the sound, so the list shows both whether and how often the loop
    // was started.
    h.playFadeLoop = [&](const std::string& s, double, double, double, double) { played.push_back(s); };
    ScreenHooks::set(h);
    auto store = make("Store", ScreenKind::Store);
    root->addScreen(store);
    EXPECT_TRUE(played.empty());
    // The store alone starts no music; the home screen pushed over it does, and exactly once.
    store->addScreen(make("Home", ScreenKind::GameChoice));
    EXPECT_EQ(played, (std::vector<std::string>{"PayGameDialogSoundLoop"}));
    EXPECT_TRUE(LobbyMusic::songPlaying);
}

TEST_F(StackTest, LoadingScreenClosesItselfAndSendsCancel) {
    auto a = make("A");
    root->addScreen(a);
    a->showLoading();
    auto loading = a->loading;
    ASSERT_NE(loading, nullptr);
    a->showLoading();
    EXPECT_EQ(a->loading, loading);  // one at a time
    EXPECT_TRUE(a->visible());       // the screen under it stays shown
    // The stage runs at 30 frames per second while the loading screen is up.
    EXPECT_DOUBLE_EQ(host.stage().frameRate(), 30);
    int cancels = 0;
    loading->addEventListener(pf::Event::CANCEL, [&](pf::Event&) { ++cancels; });
    // Going back only sends CANCEL and leaves the screen open; closing it is up to the listener or
    // the time limit.
    loading->goBack();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(loading->deleted);
    // The time limit closes the screen and sends CANCEL once more, so the count goes from 1 to 2.
    advance(45000);
    EXPECT_TRUE(loading->deleted);
    EXPECT_EQ(cancels, 2);
    EXPECT_EQ(root->getActiveScreen(), a.get());
}

TEST_F(StackTest, RemovedLoadingScreenNeverCancels) {
    auto h = ScreenHooks::hooks();
    // Gives the application a rate other than 30, so that its return after the loading screen can
    // be seen.
    h.fps = [] { return 60.0; };
    ScreenHooks::set(h);
    auto a = make("A");
    root->addScreen(a);
    a->showLoading();
    auto loading = a->loading;
    int cancels = 0;
    loading->addEventListener(pf::Event::CANCEL, [&](pf::Event&) { ++cancels; });
    advance(1000);
    a->removeLoading();
    a->removeLoading();  // nothing more to remove
    // Well past the 45 s limit, so a timer left behind by the removed screen would have sent its
    // CANCEL by now.
    advance(60000);
    EXPECT_EQ(cancels, 0);
    EXPECT_DOUBLE_EQ(host.stage().frameRate(), 60);  // the app's rate again
    // Setting a frame must still work on a loading screen that has already left the stack.
    loading->setFrame(1);
    EXPECT_EQ(loading->frame, 1);
}

}  // namespace
