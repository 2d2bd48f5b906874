/*
 * Checks how a user gets back to a table through the stored resume record. A test writes a record
 * or lets a started match write it, triggers the re-entry, and watches the calls that reach the
 * fake server, the record and the messages on the stage. The server's answer decides what becomes
 * of the record: an ended game clears it, while a refusal or another error keeps it. The lobby's
 * selected room and game are static, so each test that depends on them sets or resets them first.
 */
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/ResumeRecord.h"
#include "platform/loop/EventLoop.h"

namespace {

using namespace zt;
using pf::Value;

class ReenterTest : public test::LobbyTest {
  protected:
    /// A record of a game that began `minutesAgo` minutes ago.
    void storeRecord(const std::string& seed, const std::string& alias, const std::string& room = "GALERA",
                     const std::string& game = "TRUCO", double minutesAgo = 5) {
        // The age is taken from the event loop's clock in milliseconds: 5 minutes ago is now -
        // 300000.
        const double now = static_cast<double>(pf::EventLoop::current().wallNow());
        // The 2 and the 14 come back in the re-entry call in the opposite order, 14 as args[1] and
        // 2 as args[2].
        ResumeRecord::write(Register::getInstance(),
                            ResumeRecord::make(seed, "pid9", 2, 14, room, game, now - minutesAgo * 60000,
                                               alias, Value::null()));
    }
    // Counts from the start of the test, not since the last step, so callers compare with a
    // running total.
    size_t reentries() const { return server.callsOf("MobileLoginHandler.reenterTable").size(); }
    /// Answers the re-entry with an error code.
    void failWith(const std::string& code) {
        // The handler sends the exception itself and returns no value, so no ordinary result
        // follows. It copies the code because it runs long after this method has returned.
        server.onCall("MobileLoginHandler.reenterTable", [this, code](const test::ReceivedCall& c) {
            server.sendException("MobileLoginHandler.reenterTable", Value(code), c.callbackId);
            return std::optional<Value>();
        });
    }
};

TEST_F(ReenterTest, TheRecordMustBelongToTheUserAndToTheGameAndRoomSelected) {
    signIn();
    struct Case {
        const char* seed;
        const char* alias;
        std::optional<std::string> room, game;
        bool sent;
    };
    const Case cases[] = {
        {"", "ana", std::nullopt, std::nullopt, false},                    // a placeholder record
        {"s1", "bia", std::nullopt, std::nullopt, false},                  // another user's
        {"s1", "ana", std::string("RANKEADA"), std::nullopt, false},       // another room
        {"s1", "ana", std::nullopt, std::string("buraco"), false},         // another game
        {"s1", "ana", std::string("galera"), std::string("truco"), true},  // case does not matter
        {"s1", "ana", std::nullopt, std::nullopt, true},  // nothing selected: only the alias counts
    };
    // A false answer leaves the user in the lobby, so the rows can follow one another without a
    // table opening.
    server.answer("MobileLoginHandler.reenterTable", Value(false));
    size_t expected = 0;
    for (const auto& c : cases) {
        storeRecord(c.seed, c.alias);
        LobbySelection::selectedRoomType = c.room;
        LobbySelection::selectedGameType = c.game;
        RoomScreen::reenterTable("MobileLoginHandler");
        // Time enough for a call to arrive, so a row that expects none is truly tested.
        run(300);
        if (c.sent) ++expected;
        EXPECT_EQ(reentries(), expected) << c.seed << " " << c.alias;
        // A check that stops, or a false answer, keeps the record.
        EXPECT_TRUE(Register::getInstance().hasKey(ResumeRecord::KEY));
    }
    // The last row sent this call, so its arguments show how the fields of the record are laid out
    // on the wire.
    auto call = server.callsOf("MobileLoginHandler.reenterTable").back();
    EXPECT_EQ(call.args[0].text(), "ana");
    EXPECT_EQ(call.args[1].toInt(), 14);
    EXPECT_EQ(call.args[2].toInt(), 2);
    EXPECT_EQ(call.args[3].text(), "s1");
    EXPECT_EQ(call.args[4].text(), "pid9");
    // A refusal must also take down the loading sign and the waiting flag, or the lobby would stay
    // blocked after it.
    EXPECT_FALSE(Screen::hasSimpleLoading());
    EXPECT_FALSE(RoomScreen::waitingReenter);
}

TEST_F(ReenterTest, AnEndedGameClearsTheRecordAndSpeaksOnlyOfARecentOne) {
    signIn();
    // With nothing selected only the alias is compared, so the record's room and game cannot stop
    // the call.
    LobbySelection::reset();
    failWith("game_cancelled");
    const std::string cancelled = ResourceBundle::get("game_cancelled");
    // 29 and 31 minutes stand on either side of the half hour after which an ended game is cleared
    // without a message.
    storeRecord("s1", "ana", "GALERA", "TRUCO", 29);
    RoomScreen::reenterTable("MobileLoginHandler");
    ASSERT_TRUE(runUntil([&] { return stageShows(cancelled); }, 3000));
    EXPECT_FALSE(Register::getInstance().hasKey(ResumeRecord::KEY));
    auto shown = topDialog();
    ASSERT_TRUE(shown);
    // The old message has to go, or the check that the second attempt stays silent would find it
    // still on the stage.
    shown->parent()->removeChild(shown.get());
    run(500);
    storeRecord("s1", "ana", "GALERA", "TRUCO", 31);
    RoomScreen::reenterTable("MobileLoginHandler");
    ASSERT_TRUE(runUntil([&] { return reentries() == 2; }, 3000));
    run(500);
    EXPECT_FALSE(Register::getInstance().hasKey(ResumeRecord::KEY));
    EXPECT_FALSE(stageShows(cancelled));
    // With no record left the message shows.
    failWith("game_already_ended");
    // Called directly because reenterTable() starts from a stored record, and the step above has
    // just cleared it.
    RoomScreen::callServerReenterTable("MobileLoginHandler", "ana", 3, 0, "s2", "p2");
    ASSERT_TRUE(runUntil([&] { return stageShows(ResourceBundle::get("game_already_ended")); }, 3000));
}

TEST_F(ReenterTest, AnotherErrorOffersToTryAgain) {
    signIn();
    LobbySelection::reset();
    failWith("table_busy");
    storeRecord("s1", "ana");
    RoomScreen::reenterTable("MobileLoginHandler");
    ASSERT_TRUE(runUntil([&] { return Screen::isChoiceOverlayVisible(); }, 3000));
    EXPECT_TRUE(stageShows(ResourceBundle::get("error_resuming_game", "table_busy")));
    EXPECT_FALSE(Screen::hasSimpleLoading());
    // The record stays so that trying again has something to send: the second call carries the
    // same seed, "s1".
    EXPECT_TRUE(Register::getInstance().hasKey(ResumeRecord::KEY));
    auto dialog = topDialog();
    ASSERT_TRUE(dialog);
    tap(dialog->element("confirm"));
    ASSERT_TRUE(runUntil([&] { return reentries() == 2; }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.reenterTable")[1].args[3].text(), "s1");
}

TEST_F(ReenterTest, ADroppedConnectionDuringAMatchBringsTheUserBackToThatTable) {
    signIn();
    answerRoom(3);
    auto list = openList("truco", "GALERA");
    ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
    tap(list->tableWidget(2)->avatars[0]);
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.enterTable").empty(); }, 3000));
    server.call("DIVURoomSystemListener.showGameUserInterface", {"TRUCO", "p77", Value::null()});
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 5000));
    // The match begins: the table keeps the resume record.
    server.call("TrucoScreenUserInterface.registerGameStart", {"seed42", "p77", 0, 2, "GALERA", "TRUCO", 0});
    // The record must be stored before the connection is dropped, since it is all the app has to
    // find the table again.
    ASSERT_TRUE(runUntil([&] { return Register::getInstance().hasKey(ResumeRecord::KEY); }, 3000));

    int reentered = 0;
    // Registered before the drop, as the app asks by itself once it is back. The handler opens the
    // table as the server would and then answers true.
    server.onCall("MobileLoginHandler.reenterTable", [&](const test::ReceivedCall& c) {
        ++reentered;
        // Table 2 and the seed are those given at the start of the match, so the call was built
        // from the record stored then.
        EXPECT_EQ(c.args[1].toInt(), 2);
        EXPECT_EQ(c.args[3].text(), "seed42");
        server.call("DIVURoomSystemListener.showGameUserInterface", {"TRUCO", "p77", Value::null()});
        return std::optional<Value>(Value(true));
    });
    server.dropClient();
    ASSERT_TRUE(runUntil([&] { return reentered == 1; }, 30000));
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 5000));
    auto* table = dynamic_cast<GameScreen*>(active());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getGameType(), "TRUCO");
    // The table must again stand over the room screen, so that leaving it has somewhere to return
    // to.
    EXPECT_TRUE(active()->parentScreen() && active()->parentScreen()->typeName() == "MobileRoomScreen");
    // One connection for the sign-in and one after the drop; a higher number would mean that the
    // app connected more often than needed.
    EXPECT_EQ(server.clientsAccepted(), 2);
}

}  // namespace
