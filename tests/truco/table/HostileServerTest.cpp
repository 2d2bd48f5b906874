// A Truco table against a server that misbehaves: calls for seats the table has not got, floods of
// animated calls (with bad arguments or not) and numbers that would overflow.
#include "TrucoPlayFixture.h"
#include "graphics/table/TableSeats.h"
#include "support/FakeGameServer.h"

using namespace zt;
using namespace zt::test::steps;
using zt::test::TableSession;

namespace {

class HostileServerTest : public zt::test::TrucoPlayTest {
  protected:
    /// How long a flood may take to be read on a loaded machine (a wait for the reading, not a limit
    /// the test checks).
    static constexpr int FLOOD_READ_MS = 60000;
    std::shared_ptr<TrucoGameScreen> onlineTable(const std::string& gameType = "TRUCO") {
        connect();
        auto t = openTruco(gameType, "GALERA");
        equip(*t);
        t->setServerInstanceId(7);
        return t;
    }
    TableSession session() { return TableSession(server, ml, zt::test::TableAddress::ofGame("Truco", 7)); }
    /// The server sends the call n times without waiting, as a flood comes.
    void flood(TableSession& s, int n, const std::string& method, const std::function<pf::List(int)>& args) {
        for (int i = 0; i < n; ++i) server.call(s.toTable(method), args(i), 7);
    }
    std::vector<zt::test::SessionStep> seatEveryone() {
        return {send("enterPlayer", {"SOUTH", "ana", "av01"}),
                send("enterPlayer", {"WEST", "bot-bia", "av02"}),
                send("enterPlayer", {"NORTH", "bot-caio", "av03"}),
                send("enterPlayer", {"EAST", "bot-duda", "av04"})};
    }
    static size_t seatsIn(const pf::MapPtr& bySeat) { return bySeat->getKeys().size(); }
};

TEST_F(HostileServerTest, CallsForSeatsTheTableHasNotGotKeepNothingAndRealSeatsStillFill) {
    auto t = onlineTable();
    auto s = session();
    ASSERT_TRUE(s.run(seatEveryone()));
    const auto seat = [](int i) { return pf::Value("SEAT" + std::to_string(i)); };
    flood(s, 300, "enterPlayer", [&](int i) { return pf::List{seat(i), "x" + std::to_string(i), "av01"}; });
    flood(s, 300, "setUserVip", [&](int i) { return pf::List{seat(i), true}; });
    flood(s, 300, "distribute", [&](int i) { return pf::List{seat(i), "c07ac07"}; });
    flood(s, 300, "playPiece", [&](int i) { return pf::List{"c07ac07", pf::Value::list({seat(i), false})}; });
    flood(s, 300, "hideHand", [&](int i) { return pf::List{seat(i)}; });
    // A real seat taken by nick after nick keeps only a few of the former ones.
    flood(s, 300, "enterPlayer", [](int i) { return pf::List{"NORTH", "n" + std::to_string(i), "av03"}; });
    ASSERT_TRUE(server.roundTrip(ml, FLOOD_READ_MS));
    EXPECT_EQ(seatsIn(t->getPlayersByPosition()), 4u);
    EXPECT_EQ(seatsIn(t->seats().playersAvatars), 4u);
    EXPECT_EQ(seatsIn(t->seats().finalScreenNames), 4u);
    EXPECT_LE(seatsIn(t->seats().getUserVipMap()), 4u);
    EXPECT_LE(t->hands.size(), 4u);
    EXPECT_LE(t->getPlayers()->getKeys().size(), 4u + TableSeats::MAX_FORMER_NICKS_PER_SEAT);
    EXPECT_EQ(t->getNick("NORTH"), "n299");
    EXPECT_EQ(t->getPosition("ana"), "SOUTH");
    // A seat the table has got fills again after its player left.
    ASSERT_TRUE(s.run({send("hideHand", {"WEST"}), send("enterPlayer", {"WEST", "rui", "av05"})}));
    EXPECT_EQ(t->getNick("WEST"), "rui");
}

TEST_F(HostileServerTest, ATwoSeatTableRefusesTheSidesItHasNot) {
    auto t = onlineTable("TRUCOMANO");
    auto s = session();
    ASSERT_TRUE(
        s.run({send("enterPlayer", {"SOUTH", "ana", "av01"}), send("enterPlayer", {"NORTH", "bia", "av02"}),
               send("enterPlayer", {"WEST", "caio", "av03"}), send("setUserVip", {"EAST", true})}));
    EXPECT_EQ(seatsIn(t->getPlayersByPosition()), 2u);
    EXPECT_TRUE(t->getPosition("caio").empty());
    EXPECT_FALSE(t->seats().getUserVip("EAST"));
}

TEST_F(HostileServerTest, AFloodOfCallsTheTableCannotActOnStaysInTheQueuesBoundsAndTheDealStillAnswers) {
    auto t = onlineTable();
    auto s = session();
    ASSERT_TRUE(s.run(seatEveryone()));
    flood(s, 629, "showVira", [](int i) { return pf::List{"bad" + std::to_string(i)}; });
    flood(s, 629, "trucoCalled", [](int i) { return pf::List{3, true, "ghost" + std::to_string(i), 0}; });
    flood(s, 629, "trucoAnswered", [](int) { return pf::List{"ACCEPT", "ghost"}; });
    flood(s, 629, "showNewPlayTimeTruco", [](int) { return pf::List{20000, "MOON"}; });
    flood(s, 629, "enterPlayer", [](int i) { return pf::List{"MOON", "m" + std::to_string(i), "av01"}; });
    ASSERT_TRUE(server.roundTrip(ml, FLOOD_READ_MS));
    const auto& queue = t->getAnimTimeline();
    EXPECT_LE(queue->getChildren().size(), GameScreen::MAX_QUEUED_ANIMATIONS);
    EXPECT_LE(queue->endTime() - queue->currentTime(), GameScreen::MAX_ANIMATION_BACKLOG_S + 1);

    // The deal after the flood gets its answer once the bounded queue has played out.
    std::vector<zt::test::SessionStep> deal = {send("updateScore", {0, 0, 1}), send("createDeck"),
                                               send("beginDistribution")};
    const std::vector<std::string> seats = {"SOUTH", "WEST", "NORTH", "EAST"};
    for (int round = 0; round < 3; ++round)
        for (const auto& seat : seats)
            deal.push_back(
                send("distribute", {seat, (seat == "SOUTH" ? "c0" : "o0") + std::to_string(4 + round) + "a0" +
                                              std::to_string(4 + round)}));
    deal.push_back(send("showVira", {"o01ao01"}));
    deal.push_back(wait(8000 + static_cast<int>(GameScreen::MAX_ANIMATION_BACKLOG_S * 1000)));
    deal.push_back(expect("onReadyToPlay", pf::List{}));
    ASSERT_TRUE(s.run(deal));
}

TEST_F(HostileServerTest, AFloodOfRealCallsKeepsTheQueueBoundedAndHeartBeatsAnswered) {
    auto t = onlineTable();
    auto s = session();
    ASSERT_TRUE(s.run(seatEveryone()));
    // The same call again and again, then calls of several kinds in turn: the queue stays within its
    // bounds.
    flood(s, 629, "trucoCalled", [](int) { return pf::List{3, true, "bot-bia", 0}; });
    ASSERT_TRUE(server.roundTrip(ml, FLOOD_READ_MS));
    EXPECT_LE(t->getAnimTimeline()->getChildren().size(), GameScreen::MAX_QUEUED_ANIMATIONS);
    for (int i = 0; i < 629; ++i) {
        server.call(s.toTable("trucoCalled"), {3, true, "bot-bia", 0}, 7);
        server.call(s.toTable("trucoAnswered"), {"ACCEPT", "bot-caio"}, 7);
        server.call(s.toTable("showNewPlayTimeTruco"), {20000, "WEST"}, 7);
        server.call(s.toTable("showVira"), {"o01ao01"}, 7);
    }
    ASSERT_TRUE(server.roundTrip(ml, FLOOD_READ_MS));
    const auto& queue = t->getAnimTimeline();
    EXPECT_LE(queue->getChildren().size(), GameScreen::MAX_QUEUED_ANIMATIONS);
    EXPECT_LE(queue->endTime() - queue->currentTime(), GameScreen::MAX_ANIMATION_BACKLOG_S + 1);
    // Heart beats come and go on time while the queue plays out, second by second.
    for (int second = 0; second < 40; ++second) {
        advance(1000);
        ASSERT_TRUE(server.roundTrip(ml)) << "second " << second;
    }
    EXPECT_TRUE(queue->getChildren().empty());
}

TEST_F(HostileServerTest, HugeNumbersInCallsAreCheckedBeforeAnyArithmetic) {
    auto t = onlineTable();
    auto s = session();
    ASSERT_TRUE(s.run(seatEveryone()));
    const unsigned turn = t->currentTurn;
    const double huge = 2147483647;
    ASSERT_TRUE(s.run({send("updateScoreLigth", {pf::Value::list({"SOUTH"}), huge, false}),
                       send("updateScoreLigth", {pf::Value::list({"SOUTH"}), -huge - 1, false}),
                       send("signsMappingAcquired", {pf::Value::list({1, 1, 1, 1})}),
                       send("signsMappingAcquired", {pf::Value::list({huge, huge, huge, huge})}),
                       send("playerSign", {"NORTH", huge})}));
    EXPECT_EQ(t->currentTurn, turn);
    // The faces keep the sign they showed: no frame was worked out from the huge one.
    auto panel = t->getSmilePanel();
    ASSERT_TRUE(panel);
    int faces = 0;
    for (int i = 0; i < 4; ++i)
        if (auto sign =
                std::dynamic_pointer_cast<pf::MovieClip>(panel->getChildByName("panel_" + std::to_string(i))))
            if (auto face = sign->getChild<pf::MovieClip>("smile"); face && face->totalFrames() > 2) {
                EXPECT_EQ(face->currentFrame(), 2) << "sign " << i;
                ++faces;
            }
    EXPECT_GT(faces, 0);
    // The match clock of a board given a time past any match counts from a bounded one.
    ASSERT_TRUE(s.run({send("registerGameStart", {"seed", "p1", 0, 1, "GALERA", "TRUCO", huge})}));
    EXPECT_GE(t->getScoreboard()->getGameTime(), 0);
    EXPECT_EQ(BuracoScoreboard::formatElapsed(1e300),
              BuracoScoreboard::formatElapsed(365.0 * 24 * 3600 * 1000));
    EXPECT_EQ(BuracoScoreboard::formatElapsed(std::nan("")), "00:00");
}

}  // namespace
