// A dropped connection during a round's game brings the user back to that table, over the round screen.
#include <gtest/gtest.h>

#include "TournamentFixture.h"
#include "graphics/matchend/TournamentInfo.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/ResumeRecord.h"

namespace zt::test {
namespace {

using pf::Value;

class TournamentDropTest : public TournamentTest {};

TEST_F(TournamentDropTest, ADropDuringARoundComesBackToItsTable) {
    Register::getInstance().setValue(GuidedTutorial::DONE_KEY, true);
    answerTournamentList(Value::list({tournament(0, "proLevel", "proTournament", 500, 4000)}));
    ASSERT_TRUE(startSignedIn());
    LobbySelection::selectedGameType = "truco";
    RoomChoiceScreen::setSelectedRoom("TORNEIO");
    TournamentChoiceScreen::tournamentData = {
        tournament(0, "proLevel", "proTournament", 500, 4000).recordAs<DIVUTournamentData>()};
    TournamentChoiceScreen::selectedTournamentType = "0";
    TournamentPreScreen::open(0, "21:30", "");
    ASSERT_TRUE(runUntil([&] { return tournamentScreen(active(), ScreenKind::TournamentPre); }, 3000));
    server.call("DIVURoomSystemListener.setCurrentRound", {1, 3});
    ASSERT_TRUE(runUntil([&] { return tournamentScreen(active(), ScreenKind::TournamentRound); }, 3000));
    auto* round = active();
    server.call("DIVURoomSystemListener.showGameUserInterface", {"TRUCO", "p77", Value::null()});
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 5000));
    server.call("TrucoScreenUserInterface.registerGameStart", {"seed42", "p77", 0, 2, "TORNEIO", "TRUCO", 0});
    ASSERT_TRUE(runUntil([&] { return Register::getInstance().hasKey(ResumeRecord::KEY); }, 3000));
    // The record keeps the chosen tournament, so that a restart finds its way back to it.
    auto record = ResumeRecord::read(Register::getInstance());
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)[ResumeRecord::TOURNAMENT].toText(), "0");

    int reentered = 0;
    server.onCall("MobileLoginHandler.reenterTable", [&](const ReceivedCall& c) {
        ++reentered;
        EXPECT_EQ(c.args[1].toInt(), 2);
        EXPECT_EQ(c.args[3].text(), "seed42");
        server.call("DIVURoomSystemListener.showGameUserInterface", {"TRUCO", "p77", Value::null()});
        return std::optional<Value>(Value(true));
    });
    server.dropClient();
    // Back on line and signed in again, the app returns to the tournament's waiting room; the server hands
    // it the running round and asks the round screen to put the user back at the table.
    ASSERT_TRUE(runUntil([&] { return tournamentScreen(active(), ScreenKind::TournamentPre); }, 40000));
    EXPECT_EQ(dynamic_cast<TournamentPreScreen*>(active())->level(), 0);
    server.call("DIVURoomSystemListener.setCurrentRound", {1, 3});
    ASSERT_TRUE(runUntil([&] { return tournamentScreen(active(), ScreenKind::TournamentRound); }, 3000));
    round = active();
    server.call("DIVURoomSystemListener.reenterTable");
    ASSERT_TRUE(runUntil([&] { return reentered == 1; }, 5000));
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 5000));
    EXPECT_EQ(active()->parentScreen(), round);
    EXPECT_EQ(TournamentInfo::getCurrentRound(), 1);
}

}  // namespace
}  // namespace zt::test
