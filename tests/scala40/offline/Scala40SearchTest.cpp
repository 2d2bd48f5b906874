#include "Scala40Fixture.h"
#include "platform/value/Convert.h"
#include "savegame/SimpleWorker.h"

namespace zt::test {

namespace {

using Ids = std::vector<std::string>;

}  // namespace

/// Meld searches answered later, as the background worker answers them, or failing.
class Scala40SearchTest : public Scala40EngineTest {
  protected:
    void makeWithSearch() {
        make();
        auto f = facts();
        f.search = [this](const std::string& function, const pf::List& args, WorkerSearch::Done done,
                          WorkerSearch::Failed failed) {
            ++searches;
            if (failing) {
                failed("the worker went away");
                return;
            }
            held.push_back([function, args, done, failed] {
                WorkerSearch::runHere(Scala40System::WORKER_CLASS, Scala40System::workerFunctions(), function,
                                      args, done, failed);
            });
        };
        engine->setFacts(f);
    }
    void answerAll() {
        auto now = std::move(held);
        held.clear();
        for (auto& a : now) a();
    }
    bool failing = false;
    int searches = 0;
    std::vector<std::function<void()>> held;
};

TEST_F(Scala40SearchTest, APlayWaitingForItsSearchIsNeverJoinedByASecondOne) {
    makeWithSearch();
    engine->startGame(Scala40System::EASY);
    userTurnDrawn();
    setHand("SOUTH", {"c10a00", "c11a00", "c12a00", "c13a00", "e05a00", "o05a00", "p05a00", "p02a00"});
    const pf::Value meld =
        pf::toValue(Ids{"c10a00", "c11a00", "c12a00", "c13a00", "e05a00", "o05a00", "p05a00"});
    auto first = call("onPlayMobile", {"PLAY_MELD", meld, -1});
    ASSERT_TRUE(first.isObject());
    EXPECT_FALSE(first.objectAs<Future>()->resultDefined());
    // The table gave up waiting after its 10 s and sends the play again: refused, nothing changes.
    EXPECT_FALSE(call("onPlayMobile", {"PLAY_MELD", meld, -1}).toBoolean());
    EXPECT_FALSE(call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{"p02a00"}), -1}).toBoolean());
    EXPECT_EQ(searches, 1);
    answerAll();
    EXPECT_TRUE(first.objectAs<Future>()->result().toBoolean());
    EXPECT_EQ(engine->submittedMelds.size(), 2u);
    EXPECT_EQ(handOf("SOUTH"), (Ids{"p02a00"}));
    EXPECT_TRUE(call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{"p02a00"}), -1}).toBoolean());
}

TEST_F(Scala40SearchTest, AnAnswerForATurnThatIsOverIsARefusal) {
    makeWithSearch();
    engine->startGame(Scala40System::EASY);
    userTurnDrawn();
    auto play = call("onPlayMobile", {"PLAY_MELD", pf::toValue(handOf("SOUTH")), -1});
    engine->nextPlayer();
    const auto west = handOf("WEST");
    answerAll();
    EXPECT_FALSE(play.objectAs<Future>()->result().toBoolean());
    EXPECT_TRUE(engine->submittedMelds.empty());
    EXPECT_EQ(handOf("WEST"), west);
}

TEST_F(Scala40SearchTest, AFailedSearchStillAnswersTheUserAndTheBots) {
    failing = true;
    realBots = true;
    makeWithSearch();
    engine->startGame(Scala40System::HARD);
    userTurnDrawn();
    auto play = call("onPlayMobile", {"PLAY_MELD", pf::toValue(handOf("SOUTH")), -1});
    EXPECT_FALSE(play.objectAs<Future>()->result().toBoolean());
    EXPECT_FALSE(engine->playPending());
    EXPECT_TRUE(
        call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{handOf("SOUTH")[0]}), -1}).toBoolean());
    // Every bot still draws and discards: its turn goes on with no melds found.
    for (const char* seat : {"WEST", "NORTH", "EAST"}) {
        timers->advance(2300);
        EXPECT_EQ(table->last("discardCard").args.at(0).toText(), seat);
    }
    EXPECT_GE(searches, 3);
    timers->advance(1000);
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
}

// The opening test and the melds after the draw may wait for the worker; the medium discard's own
// search for the melds to keep runs at once, so the discard follows the second answer.
TEST_F(Scala40SearchTest, AMediumBotThatHasNotOpenedDiscardsWithoutWaitingForAThirdSearch) {
    realBots = true;
    makeWithSearch();
    engine->startGame(Scala40System::MEDIUM);
    endFirstRound();
    while (engine->currentPlayer != "WEST") engine->nextPlayer();
    setHand("WEST", {"c05a00", "c06a00", "c07a00", "e09a00", "o02a00", "p11a00", "e13a00", "o08b00", "p04b00",
                     "e01b00", "o11a00", "p09a00", "c13b00"});
    setDiscardTop("e06b00");
    held.clear();
    searches = 0;
    table->clear();
    timers->advance(1100);
    ASSERT_EQ(searches, 1);
    answerAll();
    ASSERT_EQ(searches, 2);
    answerAll();
    timers->advance(300);
    EXPECT_EQ(searches, 2);
    ASSERT_EQ(table->count("discardCard"), 1u);
    EXPECT_EQ(table->last("discardCard").args.at(0).toText(), "WEST");
    // The run is kept: the first card kept by nothing goes.
    EXPECT_EQ(table->last("discardCard").args.at(1).toText(), "e09a00");
    EXPECT_TRUE(engine->submittedMelds.empty());
}

}  // namespace zt::test

namespace zt::test {

// The app's searches go through the background worker's bridge, which answers at once until the worker runs.
TEST(Scala40WorkerSearch, TheAppsSearchesReachTheEnginesPublishedFunctions) {
    Scala40Facts::installWorker();
    ASSERT_NE(SimpleWorker::function(Scala40System::WORKER_CLASS, "getBestMelds"), nullptr);
    const auto facts = Scala40Facts::fromApp();
    std::vector<Scala40System::Meld> found;
    std::string error;
    facts.runSearch(
        "getBestMelds", {pf::toValue(Ids{"c05a00", "c06a00", "c07a00", "e09a00"}), pf::Value::null(), false},
        [&](const pf::Value& v) { found = pf::fromValue<std::vector<Scala40System::Meld>>(v); },
        [&](const std::string& e) { error = e; });
    EXPECT_EQ(found, (std::vector<Scala40System::Meld>{{"c05a00", "c06a00", "c07a00"}}));
    facts.runSearch(
        "noSuchSearch", {}, [](const pf::Value&) {}, [&](const std::string& e) { error = e; });
    EXPECT_FALSE(error.empty());
}

}  // namespace zt::test
