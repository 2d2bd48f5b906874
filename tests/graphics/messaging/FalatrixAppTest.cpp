/*
 * Checks what the running messaging service does with server pushes (private messages, friend
 * requests, status changes and game invitations) inside a signed-in app with a fake server. Three
 * fixtures build on one another: the first leaves the real navigation in place, the second swaps
 * the navigation callbacks for a recorder, and the third adds a table in play. A test pushes a
 * call by name, lets the loop run, then reads the store, the active screen, the server's call log
 * or the recorder. The service, its status and its callbacks are static, so the tear-downs close
 * the service and put the saved callbacks back.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "game/GameType.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/MessageScreen.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/chat/messaging/FriendListScreen.h"
#include "graphics/chat/messaging/PrivateMessages.h"
#include "graphics/lobby/PlayNowOverlay.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/lobby/RoomScreen.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/Dialog.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "support/StandInTable.h"
#include "utils/NotificationManager.h"

using pf::Value;
using zt::DIVUUser;
using zt::Falatrix;
using zt::PrivateMessages;
using zt::Register;
using zt::ResourceBundle;
using zt::Screen;

namespace {

/// The app signed in as "ana" on the game choice, against the fake server, with the invitation
/// road it is put together with.
class FalatrixRoadTest : public zt::test::AppTest {
  protected:
    // Account and answers are laid down before start(), because the app signs in from the stored
    // account with no typing by the test. Being logged in and having the lobby on screen are
    // awaited one after the other, since the tests need both: the user for the store, the screen
    // for its dialogs.
    void SetUp() override {
        storeAccount("ana", "segredo");
        acceptLogin("ana", "segredo");
        server.answer("MobileLoginHandler.getNotifications", Value(pf::List::make()));
        start();
        ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged(); }, 40000));
        ASSERT_TRUE(runUntil([&] { return lobbyShown(); }));
    }
    void TearDown() override { Falatrix::closeCurrent(); }

    /// The server invites the user from "bia" to the game's room and table; the user says yes.
    void acceptInvitation(const std::string& game, const std::string& room, int table) {
        // An ASSERT in this helper leaves just the helper, not the test that called it, so callers
        // wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        server.call("Falatrix.showInviteGameNotification", {Value("bia"), Value(game), Value(room), Value(table)});
        run(300);
        Screen* top = Screen::activeScreen();
        ASSERT_TRUE(top && top->optionDialogMc && top->optionDialogMc->stage());
        ASSERT_TRUE(tapWhereHit(top->optionDialogMc->element("confirm")));
    }
};

/// The same app, the roads into rooms and tournaments recorded instead of taken.
class FalatrixAppTest : public FalatrixRoadTest {
  protected:
    // One recorded entry, the same shape for both callbacks. A room keeps its type and table
    // number; a tournament is written with the type "TORNEIO" and its id, which arrives as text,
    // as the table, so the id "345" becomes table 345.
    struct Entered {
        std::string gameType, roomType;
        int table = 0;
    };

    void SetUp() override {
        FalatrixRoadTest::SetUp();
        // A fatal failure in the base set-up returns from that function alone, so without this
        // check the set-up would go on with an app that is not signed in.
        if (HasFatalFailure()) return;
        ASSERT_NE(Falatrix::current(), nullptr);
        // The copy is taken before setRoad replaces the callbacks. The new ones capture this
        // fixture and write into entered, so they must not stay installed once the test is over;
        // TearDown puts the copy back.
        saved_ = Falatrix::road();
        Falatrix::Road r;
        r.enterRoomAndTable = [this](const std::string& g, const std::string& room, int t) {
            entered.push_back({g, room, t});
        };
        r.enterTournament = [this](const std::string& g, const std::string& id) {
            entered.push_back({g, "TORNEIO", std::stoi(id)});
        };
        Falatrix::setRoad(r);
    }
    void TearDown() override {
        Falatrix::road() = saved_;
        Falatrix::closeCurrent();
    }

    // Built anew at each call, so that after Register::resetInstance() it stands on the new
    // instance and reads what was saved. The nick has to be the signed-in one for the test to see
    // what the service wrote.
    PrivateMessages messages() { return PrivateMessages(Register::getInstance(), "ana"); }
    // Null unless the active screen has a dialog that is on the stage, so it serves both as the
    // dialog and as the check that none shows. A dialog belonging to a screen further down is not
    // found.
    std::shared_ptr<zt::Dialog> dialog() {
        Screen* a = Screen::activeScreen();
        return a && a->optionDialogMc && a->optionDialogMc->stage() ? a->optionDialogMc : nullptr;
    }
    void tapDialog(const std::string& button) {
        auto d = dialog();
        ASSERT_TRUE(d);
        auto b = d->element(button);
        ASSERT_TRUE(b) << button;
        pf::MouseEvent click(pf::MouseEvent::CLICK);
        b->dispatchEvent(click);
    }
    // The handler name is completed here: serverCalls("onPrivateMessage", ...) reaches the app as
    // "Falatrix.onPrivateMessage". The run afterwards gives the app time to handle the push, so a
    // test can check its effect on the next line.
    void serverCalls(const std::string& method, pf::List args) {
        server.call("Falatrix." + method, std::move(args));
        run(300);
    }

    std::vector<Entered> entered;

  private:
    Falatrix::Road saved_;
};

// Follows one push through what it leaves behind: history entry, partner, unread count,
// notification and report to the server. Unread messages add up, 1 and then 2, while notifications
// stay at one per sender, so bia's second message leaves that list at 1.
TEST_F(FalatrixAppTest, AMessageIsStoredCountedNotifiedAndSurvivesARestart) {
    serverCalls("onPrivateMessage", {Value("bia"), Value("oi, ana!"), Value::number(1700000000000.0)});
    auto m = messages();
    auto h = m.history("bia");
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].text, "oi, ana!");
    EXPECT_FALSE(h[0].mine);
    EXPECT_EQ(h[0].time, 1700000000000.0);
    EXPECT_EQ(m.partners(), std::vector<std::string>{"bia"});
    EXPECT_EQ(m.unread("bia"), 1);
    auto n = m.notifications();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].text, ResourceBundle::get("userSentYouAMessage", "bia"));
    EXPECT_EQ(n[0].link, "app//user_message");
    // The server is told of the message with its sender and text.
    auto sent = server.callsOf("MobileLoginHandler.sendFalatrixNotification");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args[0].text(), "bia");
    EXPECT_EQ(sent[0].args[1].text(), "oi, ana!");

    // A second message counts again but adds no second notification.
    serverCalls("onPrivateMessage", {Value("bia"), Value("?"), Value::number(1700000001000.0)});
    EXPECT_EQ(messages().unread("bia"), 2);
    EXPECT_EQ(messages().notifications().size(), 1u);

    // What was saved is there after the store is opened afresh.
    Register::resetInstance();
    EXPECT_EQ(messages().history("bia").size(), 2u);
    EXPECT_EQ(messages().unread("bia"), 2);

    Falatrix::removeNotifications("bia");
    EXPECT_TRUE(messages().notifications().empty());
}

TEST_F(FalatrixAppTest, AMessageThatAddsANotificationRefreshesTheTopBarsBadge) {
    auto bar = std::dynamic_pointer_cast<zt::TopMenu>(active()->getTopMenu());
    ASSERT_TRUE(bar);
    run(500);
    // The badge has no text when there is nothing to count, and std::stoi throws on an empty
    // string, so empty is read as 0.
    auto count = [&] {
        const std::string t = bar->notificationText();
        return t.empty() ? 0 : std::stoi(t);
    };
    // The badge may count other things already, so the checks work with the difference: before + 1
    // after bia, before + 2 after rui, and no change after rui's second message.
    const int before = count();
    serverCalls("onPrivateMessage", {Value("bia"), Value("oi, ana!"), Value::number(1700000000000.0)});
    EXPECT_EQ(count(), before + 1);
    serverCalls("onPrivateMessage", {Value("rui"), Value("ola"), Value::number(1700000000000.0)});
    EXPECT_EQ(count(), before + 2);
    // A second message of a sender adds no notification: the count stays.
    serverCalls("onPrivateMessage", {Value("rui"), Value("?"), Value::number(1700000000000.0)});
    EXPECT_EQ(count(), before + 2);
}

// A time that is not a number is replaced by the moment of arrival. Numbers are kept as they come,
// even 0 or one three days ahead, and a text of blanks is stored and reported like the others.
TEST_F(FalatrixAppTest, EveryMessageIsStoredWithTheTimeItCameWithUnlessThatIsNoNumber) {
    // Read before the pushes, so the replaced time cannot be smaller; the 60000 allowed above it
    // covers the time the loop runs. The time ahead adds 3 * 24 * 3600 * 1000 = 259200000
    // milliseconds to it.
    const double now = static_cast<double>(pf::EventLoop::current().wallNow());
    const double farAhead = now + 3.0 * 24 * 3600 * 1000;
    serverCalls("onPrivateMessage", {Value("bia"), Value("cedo"), Value::number(std::nan(""))});
    serverCalls("onPrivateMessage", {Value("bia"), Value("depois"), Value::number(farAhead)});
    serverCalls("onPrivateMessage", {Value("bia"), Value("   "), Value::number(0)});
    auto h = messages().history("bia");
    ASSERT_EQ(h.size(), 3u);
    EXPECT_GE(h[0].time, now);
    EXPECT_LT(h[0].time, now + 60000);
    EXPECT_EQ(h[1].time, farAhead);
    EXPECT_EQ(h[2].text, "   ");
    EXPECT_EQ(h[2].time, 0);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.sendFalatrixNotification").size(), 3u);
}

// Only the messaging screen keeps the service out; the one-to-one screen of the sender does not.
TEST_F(FalatrixAppTest, AMessageWhileTheSendersOneToOneScreenShowsIsStoredHereToo) {
    active()->addScreen(std::make_shared<zt::MessageScreen>("bia"));
    run(300);
    ASSERT_TRUE(dynamic_cast<zt::MessageScreen*>(active()));
    serverCalls("onPrivateMessage", {Value("bia"), Value("oi"), Value::number(1700000000000.0)});
    EXPECT_EQ(server.callsOf("MobileLoginHandler.sendFalatrixNotification").size(), 1u);
    EXPECT_EQ(messages().unread("bia"), 1);
    EXPECT_EQ(messages().history("bia").size(), 1u);
}

TEST_F(FalatrixAppTest, ASilencedSenderIsStoredWithoutANotification) {
    // toggleSilence flips the state, so one call on a sender not silenced before turns silence on.
    // The message is still stored, counted as unread and reported to the server; the notification
    // is what falls away.
    messages().toggleSilence("caio");
    serverCalls("onPrivateMessage", {Value("caio"), Value("psiu"), Value::number(1.0)});
    EXPECT_EQ(messages().history("caio").size(), 1u);
    EXPECT_EQ(messages().unread("caio"), 1);
    EXPECT_TRUE(messages().notifications().empty());
    EXPECT_EQ(server.callsOf("MobileLoginHandler.sendFalatrixNotification").size(), 1u);
}

TEST_F(FalatrixAppTest, AFriendRequestIsAcceptedThroughItsDialog) {
    server.answer("MobileLoginHandler.confirmFriend", Value(true));
    serverCalls("onConfirmFriendAdd", {Value("bia")});
    auto d = dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->textField("desc")->text(), ResourceBundle::get("wantToAddFriend", "bia"));
    EXPECT_EQ(Falatrix::dialogNick, "bia");
    zt::NotificationManager::forceUpdate = false;
    // Counted before the answer is given. A forced fetch may already have run by the time the test
    // looks, so the wait further down accepts either sign: the flag still up, or more fetches than
    // this.
    const size_t fetched = server.callsOf("MobileLoginHandler.getNotifications").size();
    tapDialog("confirm");
    EXPECT_FALSE(dialog());
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.confirmFriend"));
    auto calls = server.callsOf("MobileLoginHandler.confirmFriend");
    EXPECT_EQ(calls[0].args[0].text(), "bia");
    EXPECT_TRUE(calls[0].args[1].toBoolean());
    // The next notification fetch skips its cache: the home screen's top bar, drawn again, asks at once.
    ASSERT_TRUE(runUntil(
        [&] {
            return zt::NotificationManager::forceUpdate ||
                   server.callsOf("MobileLoginHandler.getNotifications").size() > fetched;
        },
        3000));

    // The friend's own confirmation becomes a notification of its own, even beside a message's.
    serverCalls("onConfirmedFriend", {Value("bia")});
    // One entry, though the friend request came earlier: the request showed a dialog and left no
    // notification, and the confirmation is the one that does.
    auto n = messages().notifications();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].text, ResourceBundle::get("onConfirmedFriend", "bia"));
}

// A request with an empty nick still asks, and the answer goes back with that nick.
TEST_F(FalatrixAppTest, AFriendRequestWithAnEmptyNickStillShowsItsDialog) {
    server.answer("MobileLoginHandler.confirmFriend", Value(true));
    serverCalls("onConfirmFriendAdd", {Value("")});
    auto d = dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->textField("desc")->text(), ResourceBundle::get("wantToAddFriend", ""));
    // Refusing is an answer too: it goes to the server with false as the second argument, where
    // the confirm button sends true.
    ASSERT_TRUE(tapWhereHit(d->element("cancel")));
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.confirmFriend"));
    auto calls = server.callsOf("MobileLoginHandler.confirmFriend");
    EXPECT_EQ(calls[0].args[0].text(), "");
    EXPECT_FALSE(calls[0].args[1].toBoolean());
}

TEST_F(FalatrixAppTest, AnInvitationLeadsToItsTableOnlyAfterTheUserSaysYes) {
    serverCalls("showInviteGameNotification", {Value("bia"), Value("TRUCO"), Value("NORMAL"), Value(12)});
    auto d = dialog();
    ASSERT_TRUE(d);
    EXPECT_NE(d->textField("desc")->text().find("bia"), std::string::npos);
    EXPECT_TRUE(entered.empty());
    tapDialog("cancel");
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(entered.empty());

    serverCalls("showInviteGameNotification", {Value("bia"), Value("TRUCO"), Value("NORMAL"), Value(12)});
    tapDialog("confirm");
    ASSERT_EQ(entered.size(), 1u);
    // The push names the game in capitals, "TRUCO", and the road gets the app's lower-case type
    // "truco". The room type goes through unchanged.
    EXPECT_EQ(entered[0].gameType, "truco");
    EXPECT_EQ(entered[0].roomType, "NORMAL");
    EXPECT_EQ(entered[0].table, 12);
}

TEST_F(FalatrixAppTest, ALinkWithoutADialogGoesStraightToItsTable) {
    // With null in the dialog's place nobody is asked first. The number comes in negative, -345,
    // and is recorded without its sign, as 345.
    Falatrix::gotoGameAndTable(nullptr, "truco", "TORNEIO", -345);
    EXPECT_FALSE(dialog());
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].roomType, "TORNEIO");
    EXPECT_EQ(entered[0].table, 345);
}

TEST_F(FalatrixAppTest, AnAcceptedStakeRoomInvitationEndsOnThatGamesStakeLevels) {
    serverCalls("showInviteGameNotification", {Value("bia"), Value("TRUCO"), Value("RANKEADAPRO"), Value(4)});
    tapDialog("confirm");
    run(500);
    Screen* top = Screen::activeScreen();
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->is(zt::ScreenKind::RankeadaPro));
    EXPECT_TRUE(entered.empty());
}

TEST_F(FalatrixAppTest, AnAcceptedRankedInvitationWithoutThePassOnlySaysThePassIsNeeded) {
    ASSERT_FALSE(DIVUUser::getInstance()->passportUser());
    serverCalls("showInviteGameNotification", {Value("bia"), Value("TRUCO"), Value("RANKEADA"), Value(4)});
    tapDialog("confirm");
    run(300);
    auto d = dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->textField("title")->text(), zt::ResourceBundle::get("modeUnavaible"));
    EXPECT_EQ(d->textField("desc")->text(), zt::ResourceBundle::get("youNeedaPassportToPlayHere"));
    // The screen's own dialog, in its background, not over the whole stage.
    Screen* top = Screen::activeScreen();
    ASSERT_TRUE(top->background);
    EXPECT_EQ(d->parent(), top->background.get());
    tapDialog("confirm");
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(entered.empty());
}

TEST_F(FalatrixAppTest, BadCallsAreDroppedWithALogLine) {
    serverCalls("showInviteGameNotification", {Value("bia"), Value("nosuchgame"), Value("NORMAL"), Value(1)});
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(consoleHas("nosuchgame"));
    // An unknown status leaves the old one in force, here "ONLINE". The known "INVISIBLE" sent
    // next is taken, which shows that the handler was reached and that the value was what it
    // refused.
    serverCalls("onChangeMyStatus", {Value("AWAY")});
    EXPECT_EQ(Falatrix::status, "ONLINE");
    serverCalls("onChangeMyStatus", {Value("INVISIBLE")});
    EXPECT_EQ(Falatrix::status, "INVISIBLE");
}

}  // namespace

namespace {

/// The same app with a table of the room on top, its match begun.
class FalatrixAtTableTest : public FalatrixAppTest {
  protected:
    // Puts a table over the active screen and begins its match after the screen has had time to
    // come up. The room type chooses the case: the last argument of make is true for "TREINO"
    // alone, and the tests below expect a training table to be left for an invitation and a
    // "NORMAL" one not.
    std::shared_ptr<zt::test::StandInTable> sitAt(const std::string& roomType) {
        auto t = zt::GameScreen::make<zt::test::StandInTable>("truco", roomType, "p1", Value::null(),
                                                              roomType == "TREINO");
        active()->addScreen(t);
        run(300);
        t->setGameBegan(true);
        return t;
    }
};

TEST_F(FalatrixAtTableTest, ARunningOnlineMatchDropsInvitationsAndFriendDialogs) {
    auto table = sitAt("NORMAL");
    ASSERT_EQ(Screen::activeScreen(), table.get());
    serverCalls("showInviteGameNotification", {Value("bia"), Value("TRUCO"), Value("NORMAL"), Value(3)});
    EXPECT_FALSE(dialog());
    // Lowered first, so that the true seen below comes from the dropped request. The request shows
    // no dialog during the match, but it makes the next notification fetch skip its cache.
    zt::NotificationManager::forceUpdate = false;
    serverCalls("onConfirmFriendAdd", {Value("bia")});
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(zt::NotificationManager::forceUpdate);
    // A link in that state says why it does not go.
    Falatrix::gotoGameAndTable(nullptr, "truco", "NORMAL", 3);
    run(100);
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(stageShows(ResourceBundle::get("cantLeaveInvite")));
    EXPECT_TRUE(entered.empty());
}

TEST_F(FalatrixAtTableTest, AnAcceptedInvitationLeavesATrainingTable) {
    auto table = sitAt("TREINO");
    serverCalls("showInviteGameNotification", {Value("bia"), Value("TRUCO"), Value("NORMAL"), Value(3)});
    ASSERT_TRUE(dialog());
    tapDialog("confirm");
    run(300);
    EXPECT_TRUE(table->isClosed());
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].table, 3);
}

// The screens in the way are each tested once, in order: a friend list left under a closed table
// is not among those closed after the table.
TEST_F(FalatrixAtTableTest, AFriendListUnderTheClosedTableStaysOpen) {
    server.answer("MobileLoginHandler.getFalatrixFriends", Value(pf::List::make()));
    auto list = std::make_shared<zt::FriendListScreen>();
    active()->addScreen(list);
    run(300);
    ASSERT_EQ(Screen::activeScreen(), list.get());
    auto table = sitAt("TREINO");
    ASSERT_EQ(Screen::activeScreen(), table.get());
    serverCalls("showInviteGameNotification", {Value("bia"), Value("TRUCO"), Value("NORMAL"), Value(3)});
    ASSERT_TRUE(dialog());
    ASSERT_TRUE(tapWhereHit(dialog()->element("confirm")));
    run(300);
    EXPECT_TRUE(table->isClosed());
    EXPECT_EQ(Screen::activeScreen(), list.get());
    EXPECT_FALSE(list->deleted);
    ASSERT_EQ(entered.size(), 1u);
}

}  // namespace

namespace {

// No recorder is installed in this fixture, so the real callbacks run and the screens they open
// are the result. The answer for the rooms is set first and contains the invited "GALERA".
TEST_F(FalatrixRoadTest, AnAcceptedInvitationOpensTheGamesRoomsAndThenTheRoomsTables) {
    server.answer("MobileLoginHandler.getAvaibleRooms", Value::list({Value("TREINO"), Value("GALERA")}));
    server.call("Falatrix.showInviteGameNotification",
                {Value("bia"), Value("TRUCO"), Value("GALERA"), Value(5)});
    run(300);
    Screen* top = Screen::activeScreen();
    ASSERT_TRUE(top && top->optionDialogMc && top->optionDialogMc->stage());
    auto confirm = top->optionDialogMc->element("confirm");
    ASSERT_TRUE(confirm);
    pf::MouseEvent click(pf::MouseEvent::CLICK);
    confirm->dispatchEvent(click);
    ASSERT_TRUE(
        runUntil([] { return dynamic_cast<zt::RoomScreen*>(Screen::activeScreen()) != nullptr; }, 5000));
    Screen* list = Screen::activeScreen();
    ASSERT_TRUE(list);
    EXPECT_TRUE(dynamic_cast<zt::RoomScreen*>(list));
    // Over the game's rooms (or the play-now screen that holds them), so that going back leads there.
    ASSERT_TRUE(list->parentScreen());
    EXPECT_TRUE(list->parentScreen()->is(zt::ScreenKind::RoomChoice) ||
                list->parentScreen()->is(zt::ScreenKind::PlayNow));
    EXPECT_EQ(zt::RoomChoiceScreen::selectedRoomType(), "GALERA");
}

}  // namespace

namespace {

// The play-now screen of another game goes back itself (not only the rooms it holds): the game choice
// picks the invited game, whose rooms open the table list.
TEST_F(FalatrixRoadTest, AnAcceptedInvitationLeavesAnotherGamesPlayNowScreenForTheInvitedRooms) {
    server.answer("MobileLoginHandler.getAvaibleRooms", Value::list({Value("TREINO"), Value("GALERA")}));
    // The selected game is shared lobby state and is set before the play-now screen is made, so
    // that the screen belongs to "buraco" while the invitation is for "truco".
    zt::LobbySelection::selectedGameType = "buraco";
    auto playNow = std::make_shared<zt::PlayNowOverlay>();
    active()->addScreen(playNow);
    run(300);
    ASSERT_EQ(Screen::activeScreen(), playNow.get());
    ASSERT_NO_FATAL_FAILURE(acceptInvitation("TRUCO", "GALERA", 5));
    ASSERT_TRUE(
        runUntil([] { return dynamic_cast<zt::RoomScreen*>(Screen::activeScreen()) != nullptr; }, 5000));
    EXPECT_EQ(dynamic_cast<zt::RoomScreen*>(Screen::activeScreen())->getGameType(), "truco");
    EXPECT_TRUE(playNow->deleted || !playNow->stage()) << "the other game's play-now screen went back";
}

}  // namespace

namespace {

// Only the friend list and the messaging screen are closed for an invitation: the one-to-one screen
// stays, and with no rooms or game choice below it on top, nothing is entered.
// An invitation to a game this edition lacks, once accepted, asks whether to go to the store page
// of the app that has it, and enters no room.
TEST_F(FalatrixRoadTest, AnAcceptedInvitationToAGameOfAnotherEditionAsksForItsStorePage) {
    // The list of games is static and is changed below. The member copies it when this object is
    // made, and the destructor puts the copy back even if an ASSERT leaves the test early, so
    // later tests see the full list.
    struct Restore {
        std::vector<std::string> games = zt::GameType::allGamesList;
        ~Restore() { zt::GameType::allGamesList = games; }
    } restore;
    auto& list = zt::GameType::allGamesList;
    list.erase(std::remove(list.begin(), list.end(), "buraco"), list.end());
    ASSERT_NO_FATAL_FAILURE(acceptInvitation("BURACO", "GALERA", 5));
    run(600);
    EXPECT_TRUE(stageShows(ResourceBundle::get("external_link")));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.getAvaibleRooms").empty());
}

TEST_F(FalatrixRoadTest, AnAcceptedInvitationLeavesTheOneToOneScreenOpen) {
    auto one = std::make_shared<zt::MessageScreen>("bia");
    active()->addScreen(one);
    run(300);
    ASSERT_EQ(Screen::activeScreen(), one.get());
    ASSERT_NO_FATAL_FAILURE(acceptInvitation("TRUCO", "GALERA", 5));
    // The expected result is that nothing changes, so there is no event to wait for; the run gives
    // a wrong screen change time to show up.
    run(1000);
    EXPECT_EQ(Screen::activeScreen(), one.get());
    EXPECT_TRUE(one->stage());
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.getAvaibleRooms").empty());
}

TEST_F(FalatrixRoadTest, TheAppGoingToTheBackgroundLowersALiftedChatPanel) {
    Screen* lobby = Screen::activeScreen();
    ASSERT_TRUE(lobby);
    auto chat = zt::Chat::forLobby(lobby->self(), *lobby);
    chat->openChat();
    run(400);
    auto bg = zt::Chat::childAt(chat->clip(), "bg");
    ASSERT_TRUE(bg);
    // The resting height is the measure for the rest of the test: a lifted panel has a smaller y,
    // and the panel must end exactly here again.
    const double rest = bg->y();
    auto hit = zt::Chat::childAt(chat->clip(), "bottom/chatImputHitBox");
    pf::MouseEvent click(pf::MouseEvent::CLICK);
    hit->dispatchEvent(click);
    run(300);
    ASSERT_TRUE(zt::Chat::KEYBOARD_ACTIVE());
    EXPECT_LT(bg->y(), rest);
    // The flag has to fall at once, with no run of the loop in between; the panel's way down is
    // checked after the stage is active again.
    host.stage().setActive(false);
    EXPECT_FALSE(zt::Chat::KEYBOARD_ACTIVE());
    // Back in front, the panel has come down.
    host.stage().setActive(true);
    run(500);
    EXPECT_DOUBLE_EQ(bg->y(), rest);
}

}  // namespace
