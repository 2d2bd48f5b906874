// The resume record of a tournament: written by the waiting room, read after sign-in, cleared on leaving.
#include <gtest/gtest.h>

#include "TournamentFixture.h"
#include "graphics/util/LobbySelection.h"
#include "platform/loop/EventLoop.h"

namespace zt::test {
namespace {

using pf::Value;

// Each test puts a resume record into the register before it signs in, so the record's level and
// age are the inputs that decide which screen comes up.
class TournamentResumeTest : public TournamentTest {
  protected:
    // The record is a list of game, room, level and time written. The time is the loop's wall
    // clock less ageMs, so 60000 gives a record one minute old.
    void storeResume(int level, double ageMs) {
        const double now = static_cast<double>(pf::EventLoop::current().wallNow());
        Register::getInstance().setValue(TournamentPreScreen::RESUME_KEY,
                                         Value::list({"TRUCO", "TORNEIO", level, now - ageMs}));
    }
};

TEST_F(TournamentResumeTest, AfterSignInTheWaitingRoomOfTheRecordsLevelOpensAgain) {
    answerTournamentList(Value::list({tournament(0, "proLevel", "proTournament", 500, 4000),
                                      tournament(1, "beginner", "beginnerTournament", 100, 0)}));
    Register::getInstance().setValue(GuidedTutorial::DONE_KEY, true);
    storeResume(1, 60000);
    startSignedIn();
    TournamentPreScreen* room = nullptr;
    ASSERT_TRUE(
        runUntil([&] { return (room = dynamic_cast<TournamentPreScreen*>(active())) != nullptr; }, 40000));
    // Level 1 picks the beginner tournament, the second one listed. The record carries no hour, so
    // the room's hour stays empty.
    EXPECT_EQ(room->level(), 1);
    EXPECT_EQ(room->hour(), "");
    EXPECT_EQ(LobbySelection::selectedGameType.value_or(""), "truco");
    // Back leaves the room: the server hears it and no resume record is left.
    room->goBack();
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.exitRoom").empty(); }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.exitRoom").front().args.at(0).text(), "ana");
    EXPECT_TRUE(Register::getInstance().getValue(TournamentPreScreen::RESUME_KEY).isNullish());
    EXPECT_FALSE(dynamic_cast<TournamentPreScreen*>(active()));
}

TEST_F(TournamentResumeTest, ARecordOfALevelNoLongerListedStopsAtTheList) {
    answerTournamentList(Value::list({tournament(0, "proLevel", "proTournament", 500, 4000)}));
    Register::getInstance().setValue(GuidedTutorial::DONE_KEY, true);
    // The record is only a minute old, so its age does not matter here. What stops the resume is
    // that the list holds number 0 alone.
    storeResume(3, 60000);
    startSignedIn();
    TournamentChoiceScreen* list = nullptr;
    ASSERT_TRUE(
        runUntil([&] { return (list = dynamic_cast<TournamentChoiceScreen*>(active())) != nullptr; }, 40000));
    ASSERT_TRUE(runUntil([&] { return !TournamentChoiceScreen::tournamentData.empty(); }, 3000));
    // This wait gives a late waiting room time to show itself. Without it the next check could
    // pass before the resume had been tried.
    run(500);
    EXPECT_EQ(active(), list);
}

TEST_F(TournamentResumeTest, ARecordOlderThanTwoHoursIsNotResumed) {
    answerTournamentList(Value::list({tournament(0, "proLevel", "proTournament", 500, 4000)}));
    // Two hours are 7,200,000 ms, and the extra 1000 ms puts the record one second past them.
    // Level 0 is listed, so only the age can hold the resume back.
    storeResume(0, 2.0 * 60 * 60 * 1000 + 1000);
    ASSERT_TRUE(startSignedIn());
    run(1000);
    EXPECT_TRUE(lobbyShown());
}

}  // namespace
}  // namespace zt::test
