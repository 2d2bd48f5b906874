// The staff commands of the Scala 40 table, typed into the chat at the training table: they act only on
// the user's own lines and only where the environment's staff check is open; the seed and a replay loaded
// from the clipboard reopen the table.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../cacheta/table/RummyStaffTest.h"
#include "../../graphics/table/TableFixture.h"
#include "Scala40TapPlayer.h"
#include "cacheta/system/CachetaFacts.h"
#include "game/GameFactory.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/TablePanels.h"
#include "platform/loop/EventLoop.h"
#include "platform/native/Clipboard.h"
#include "scala40/Scala40Clips.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/system/Scala40System.h"
#include "support/TrainingSetup.h"
#include "system/SysContainer2.h"
#include "utils/Random.h"

using namespace zt;

namespace {

class Scala40StaffTest : public zt::test::RummyStaffTest<Scala40GameScreen> {
  protected:
    Scala40StaffTest() {
        Scala40Clips::registerAll();
        CachetaFacts::installWorker();
        ResourceBundle::offlineGames = "scala40";
        zt::test::markTutorialSeen("scala40");
        Scala40System::positionsToRemoveByCheat().clear();
    }
    ~Scala40StaffTest() override {
        Scala40System::forceReplay().reset();
        Scala40System::positionsToRemoveByCheat().clear();
    }
    static std::vector<std::string>& removed() { return Scala40System::positionsToRemoveByCheat(); }
    void openTraining() { RummyStaffTest::openTraining("SCALA40"); }
    /// Makes the staff deal and waits for its first card to fly out of the draw pile to the user's hand:
    /// the milliseconds from the command (-1 when it never flies).
    int64_t msToTheStaffDealsFirstFlight() {
        const auto& hand = table->getHandList("SOUTH");
        const CardPtr old = hand.empty() ? nullptr : hand.front();
        const int64_t start = pf::EventLoop::current().now();
        say("startLockedMatch", 0);
        CardPtr card;
        double x = 0, y = 0;
        for (int i = 0; i < 500; ++i) {
            advance(10);
            if (!card && !hand.empty() && hand.front() != old) {
                card = hand.front();
                x = card->x();
                y = card->y();
            } else if (card && (card->x() != x || card->y() != y)) {
                return pf::EventLoop::current().now() - start;
            }
        }
        return -1;
    }
    std::vector<std::string> southHand() const {
        auto hand = table->engine->hand("SOUTH")->getCardsId();
        std::sort(hand.begin(), hand.end());
        return hand;
    }
};

TEST_F(Scala40StaffTest, TheUsersOwnLinesRunTheCommandsWhereTheStaffCheckIsOpen) {
    openTraining();
    ASSERT_TRUE(table->engine);
    // The seats after the command and its first blank, split at the commas: at most two, a part with a
    // blank of its own and the user's seat are no seat to take out.
    const std::pair<std::string, std::vector<std::string>> lines[] = {
        {"dranzepu WEST,east,NORTH", {"WEST", "EAST"}},
        {"dranzepu NORTH, EAST", {"NORTH"}},
        {"dranzepu west", {"WEST"}},
        {"dranzepu south,EAST", {"EAST"}},
        {"dranzepu WEST,WEST,NORTH", {"WEST", "WEST"}},
    };
    for (const auto& [line, seats] : lines) {
        removed().clear();
        say(line);
        EXPECT_EQ(removed(), seats) << line;
    }
    say("kil_drume_vak_tu");
    EXPECT_TRUE(table->engine->cheat_autoplay);
    pf::Clipboard::clear();
    say("quintobrad");
    const std::string copied = pf::Clipboard::text();
    EXPECT_EQ(copied.rfind("BEGIN_REPLAY\n", 0), 0u);
    EXPECT_NE(copied.find("END_REPLAY"), std::string::npos);
}

TEST_F(Scala40StaffTest, AnotherSeatsLineOrAClosedStaffCheckRunsNothing) {
    openTraining();
    ASSERT_TRUE(table->engine);
    table->userMessage("bia", "dranzepu WEST", "WEST");
    EXPECT_TRUE(removed().empty());
    Entry::FORCE_ENV = "prod";
    say("dranzepu WEST");
    say("kil_drume_vak_tu");
    EXPECT_TRUE(removed().empty());
    EXPECT_FALSE(table->engine->cheat_autoplay);
}

TEST_F(Scala40StaffTest, ASeedReopensTheTableFiveSecondsLaterAndTheDealRepeatsForThatSeed) {
    std::vector<std::vector<std::string>> deals;
    openTraining();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto old = table;
        say("seed 42");
        EXPECT_EQ(SysContainer2::rd().getSeed(), 42u);
        advance(4000);
        EXPECT_TRUE(old->parentScreen());
        auto fresh = reopened(old, 20000);
        ASSERT_TRUE(fresh);
        EXPECT_FALSE(old->parentScreen());
        // The old table's engine was dropped, not saved.
        EXPECT_FALSE(old->engine);
        table = fresh;
        chooseLevel();
        ASSERT_TRUE(table->engine);
        deals.push_back(southHand());
    }
    EXPECT_EQ(deals[0].size(), 13u);
    EXPECT_EQ(deals[0], deals[1]);
}

TEST_F(Scala40StaffTest, BotsTakenOutBeforeARestartStayOutOfTheFreshTablesFirstMatch) {
    openTraining();
    say("dranzepu WEST,EAST");
    auto old = table;
    say("seed 7");
    auto fresh = reopened(old, 20000);
    ASSERT_TRUE(fresh);
    table = fresh;
    chooseLevel();
    ASSERT_TRUE(table->engine);
    EXPECT_EQ(table->engine->positions, (std::vector<std::string>{"SOUTH", "NORTH"}));
    EXPECT_EQ(table->engine->playersPoints["WEST"], 102);
    EXPECT_EQ(table->engine->playersPoints["EAST"], 102);
    EXPECT_TRUE(removed().empty());
    EXPECT_TRUE(table->westHandList.empty());
    EXPECT_EQ(table->northHandList.size(), 13u);
}

// A staff deal made while a bot's move waits on the table's queue drops that move from the queue: the deal
// flies as soon as one made while nothing waits, but for the change of turn's own short step.
TEST_F(Scala40StaffTest, AStaffDealMadeWhileABotsMoveWaitsOnTheTableFliesAtOnce) {
    openTraining();
    ASSERT_TRUE(table->engine);
    auto engine = table->engine;
    const auto queued = [this] { return table->getAnimTimeline()->getChildren().size(); };
    // The time a deal takes to fly when the table shows nothing else (the user's turn, nothing queued).
    for (int i = 0; i < 3000 && queued() > 0; ++i) advance(10);
    ASSERT_EQ(queued(), 0u);
    const int64_t idle = msToTheStaffDealsFirstFlight();
    ASSERT_GT(idle, 0);
    // The user plays the staff deal's first turn by taps, up to the change of turn to the next seat:
    // the bot's move now waits its second on the table, behind the change of turn's short step.
    zt::test::Scala40TapPlayer user;
    user.opens = false;
    for (int i = 0; i < 3000 && engine->currentPlayer == "SOUTH"; ++i) {
        advance(10);
        if (!engine->nextPlayerCallScheduled && user.act(*table, host)) advance(10);
    }
    ASSERT_EQ(engine->currentPlayer, "WEST");
    const int64_t waiting = msToTheStaffDealsFirstFlight();
    ASSERT_GT(waiting, 0);
    // Behind the change of turn's step only (0.1 s), not behind the dropped move's second as well.
    EXPECT_LT(waiting, idle + 500);
    // The cancelled move never ran into the new deal.
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
    EXPECT_EQ(engine->hand("WEST")->getLenght(), 13);
    EXPECT_FALSE(engine->botBought);
}

TEST_F(Scala40StaffTest, AReplayOnTheClipboardIsLoadedForTheFreshTableAndBadTextIsReported) {
    openTraining();
    ASSERT_TRUE(table->engine);
    struct Case {
        std::string clipboard;
        std::string line;  // the system line shown; empty for none
    };
    const Case cases[] = {
        {"", "Copie o log e execute o comando replay"},
        {"not a replay", ""},
        {"BEGIN_REPLAY\nreplay:seed:7\n", "Log invalido: END_REPLAY not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clipboard);
        chat->lines.clear();
        pf::Clipboard::setText(c.clipboard);
        say("replay");
        EXPECT_EQ(chat->lines,
                  c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        EXPECT_FALSE(Scala40System::forceReplay());
    }
    const std::string log = table->engine->replaySystem->getReplayLog();
    chat->lines.clear();
    pf::Clipboard::setText("the chat said\nBEGIN_REPLAY\n" + log + "END_REPLAY\n");
    auto old = table;
    say("replay");
    ASSERT_TRUE(Scala40System::forceReplay());
    EXPECT_EQ(*Scala40System::forceReplay(), log);
    EXPECT_EQ(chat->lines, std::vector<std::string>{"Log carregado, partida iniciara em 5 segundos"});
    auto fresh = reopened(old, 20000);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(old->parentScreen());
}

TEST_F(Scala40StaffTest, AProblemReportFromTheTrainingTableLogsItsReplayAndOneFromAnOnlineTableDoesNot) {
    openTraining();
    ASSERT_TRUE(table->engine);
    const std::string log = table->engine->replaySystem->getReplayLog();
    captureConsole();
    table->sendTicket(
        "the bot played wrong", std::nullopt, [](const pf::Value&) {}, [](const pf::Value&) {});
    EXPECT_TRUE(consoleHas("BEGIN_REPLAY\n" + log + "END_REPLAY"));
    table->close(false);
    console.clear();
    table = GameScreen::make<Scala40GameScreen>("SCALA40", "GALERA", "p1", pf::Value::null(), false);
    root->addScreen(table);
    advance(500);
    table->sendTicket(
        "a card went missing", std::nullopt, [](const pf::Value&) {}, [](const pf::Value&) {});
    EXPECT_FALSE(consoleHas("BEGIN_REPLAY"));
}

}  // namespace
