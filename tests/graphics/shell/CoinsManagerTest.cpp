/*
 * Plays the coin balance and credit calls against a scripted server and a clock that the tests
 * move by hand. A balance request ends either in the cache or at the server, so the tests tell the
 * two apart by counting server calls. Each new balance also feeds the leaderboard scores and the
 * tracked events. The cache and the force flag are static state shared by all tests, so the
 * fixture clears them before and after each one.
 */
#include <gtest/gtest.h>

#include "../ShellFixture.h"
#include "extension/ExtensionManager.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/util/LobbySelection.h"
#include "platform/native/GameServicesKit.h"

namespace {

using pf::Value;
using zt::CoinsManager;
using zt::DIVUUser;
using zt::UserCredit;

class CoinsManagerTest : public zt::test::ShellTest {
  protected:
    /// The scores the game services' leaderboard received.
    std::vector<double> submitted() const {
        std::vector<double> out;
        for (const auto& s : pf::GameServicesKit::instance().scores) out.push_back(static_cast<double>(s.second));
        return out;
    }
    // The server's answer reads this when a call arrives, so a test changes the next answer by
    // assigning it, while a cached balance stays as it was.
    int balance = 500;
    void SetUp() override {
        CoinsManager::reset();
        UserCredit::userCoinsCache = -1;
        // The platform services with their leaderboard, as after the game-services sign-in.
        zt::ExtensionManager::getInstance().loadAchievementsAndLeaderBoards();
        // The analytics events stay the test's to read, the services' own hooks notwithstanding.
        zt::CoreServices::hooks().trackCustomEvent = [this](const std::string& n, const pf::Map& p) {
            tracked.push_back({n, p});
        };
        server.onCall(CoinsManager::GET_COINS,
                      [this](const zt::test::ReceivedCall&) { return Value(balance); });
        // The answer is 1000 plus the amount sent, so it shows which credit was served: 300 gives
        // 1300.
        server.onCall(CoinsManager::INCREMENT,
                      [](const zt::test::ReceivedCall& call) { return Value(1000 + call.args[0].toInt()); });
        connectAndCheck();
        DIVUUser::setInstance(std::make_shared<DIVUUser>("7", "ana", "pw"));
    }
    void TearDown() override {
        zt::ExtensionManager::reset();
        pf::GameServicesKit::reset();
        CoinsManager::reset();
        UserCredit::userCoinsCache = -1;
        zt::LobbySelection::selectedRoomType.reset();
    }
    /// Asks the balance and waits for the answer.
    Value ask(bool ignoreCache = false) {
        // The callback may run at once from the cache or later from the server; the flag covers
        // both.
        bool got = false;
        Value v;
        CoinsManager::getCoins(
            [&](const Value& b) {
                got = true;
                v = b;
            },
            ignoreCache);
        EXPECT_TRUE(pumpUntil([&] { return got; }));
        return v;
    }
    size_t coinCalls() const { return server.callsOf(CoinsManager::GET_COINS).size(); }
};

TEST_F(CoinsManagerTest, ABalanceIsCachedForAMinuteUnlessForced) {
    EXPECT_EQ(ask().toInt(), 500);
    EXPECT_EQ(coinCalls(), 1u);
    balance = 650;
    advance(30000);
    EXPECT_EQ(ask().toInt(), 500);  // at once from the cache
    EXPECT_EQ(coinCalls(), 1u);

    // The flag works for one request: the next one goes to the server and clears it, and the one
    // after that is cached again.
    CoinsManager::forceUpdate = true;
    EXPECT_EQ(ask().toInt(), 650);
    EXPECT_EQ(coinCalls(), 2u);
    EXPECT_TRUE(server.callsOf(CoinsManager::GET_COINS).back().args[0].asBool());
    EXPECT_EQ(server.callsOf(CoinsManager::GET_COINS).back().args[1].toInt(), 950);
    EXPECT_FALSE(CoinsManager::forceUpdate);
    EXPECT_EQ(ask().toInt(), 650);
    EXPECT_EQ(coinCalls(), 2u);
    EXPECT_EQ(UserCredit::userCoinsCache, 650);
    // The stored high score is keyed by the user's name, here the one set in SetUp.
    EXPECT_EQ(zt::Register::getInstance().getNumber("highscore_ana"), 650);
}

TEST_F(CoinsManagerTest, ABalancePastTheCacheIsKeptForOneMillisecond) {
    EXPECT_EQ(ask().toInt(), 500);
    balance = 650;
    advance(1);
    // Only a millisecond has passed, far inside the cache's minute, so it is the argument alone
    // that sends this request to the server.
    EXPECT_EQ(ask(true).toInt(), 650);
    EXPECT_EQ(coinCalls(), 2u);
    advance(1);
    CoinsManager::forceUpdate = true;
    balance = 700;
    EXPECT_EQ(ask().toInt(), 700);
    EXPECT_EQ(coinCalls(), 3u);
}

TEST_F(CoinsManagerTest, WithNobodySignedInTheBalanceIsZeroAndTheNextRequestIgnoresTheCache) {
    DIVUUser::setInstance(nullptr);
    EXPECT_EQ(ask().toInt(), 0);
    EXPECT_EQ(coinCalls(), 0u);
    DIVUUser::setInstance(std::make_shared<DIVUUser>("7", "ana", "pw"));
    ask();
    ASSERT_EQ(coinCalls(), 1u);
    // This request did not ask to skip the cache itself; the true comes from the earlier one made
    // with no user, which was answered 0 without a server call.
    EXPECT_TRUE(server.callsOf(CoinsManager::GET_COINS)[0].args[0].asBool());
}

TEST_F(CoinsManagerTest, ChangesGoToTheLeaderboardAndAnalytics) {
    ask();
    EXPECT_EQ(submitted(), std::vector<double>{500});
    EXPECT_TRUE(tracked.empty());  // the first balance of the run is no change

    // Handing balances over directly leaves out the server and the cache, so each step is just the
    // difference from the balance before: 500 to 650 earns 150.
    CoinsManager::onGotUserCoins(Value(650));
    auto earn = trackedNamed("earn_virtual_currency");
    ASSERT_EQ(earn.size(), 1u);
    EXPECT_EQ(earn[0].params.get("value").toNumber(), 150);
    EXPECT_EQ(earn[0].params.get("virtual_currency_name").text(), "credits");

    zt::LobbySelection::selectedGameType = "truco";
    // The spend event's item name joins the game type and the room type, so both are set before
    // the balance falls.
    zt::LobbySelection::selectedRoomType = "GALERA";
    CoinsManager::onGotUserCoins(Value(500));
    CoinsManager::onGotUserCoins(Value(350));
    auto spend = trackedNamed("spend_virtual_currency");
    ASSERT_EQ(spend.size(), 2u);
    EXPECT_EQ(spend[1].params.get("item_name").text(), "truco-GALERA");
    EXPECT_EQ(spend[1].params.get("value").toNumber(), 150);
    // The scores are 500, 650, 500 and 350: drops are submitted as well as gains.
    EXPECT_EQ(submitted().size(), 4u);

    // -1 clears the cache and nothing else.
    CoinsManager::onGotUserCoins(Value(-1));
    EXPECT_EQ(UserCredit::userCoinsCache, -1);
    EXPECT_EQ(submitted().size(), 4u);
    // One earn and two spends; the clearing adds no event.
    EXPECT_EQ(tracked.size(), 3u);
}

TEST_F(CoinsManagerTest, ASecondCreditWithinTenSecondsIsRefusedSilently) {
    std::vector<Value> answers;
    auto cb = [&](const Value& v) { answers.push_back(v); };
    CoinsManager::incrementUserCash(cb, 300, Value::null(), Value::null());
    ASSERT_TRUE(pumpUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0].toInt(), 1300);
    // A credit makes the cached balance stale, so the next request must go to the server.
    EXPECT_TRUE(CoinsManager::forceUpdate);

    advance(9900);
    std::vector<Value> errors;
    // Both entry points share the limit, and a refusal calls neither the success nor the error
    // callback.
    CoinsManager::incrementUserCashWithErrorCallback(
        cb, [&](const Value& e) { errors.push_back(e); },
        pf::List{Value(50), Value("TRUCO"), Value("TREINO"), Value()});
    CoinsManager::incrementUserCash(cb, 50, Value("TRUCO"), Value("TREINO"));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(server.callsOf(CoinsManager::INCREMENT).size(), 1u);

    // 9900 + 100 makes the full ten seconds since the accepted credit; the refused attempts in
    // between did not restart the wait.
    advance(100);
    CoinsManager::incrementUserCash(cb, 70, Value("TRUCO"), Value("TREINO"));
    ASSERT_TRUE(pumpUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1].toInt(), 1070);
    EXPECT_TRUE(errors.empty());
    auto sent = server.callsOf(CoinsManager::INCREMENT);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].args[1].text(), "TRUCO");
    EXPECT_EQ(sent[1].args[2].text(), "TREINO");
}

TEST_F(CoinsManagerTest, ACreditWhileDisconnectedIsDroppedOrWaitsForTheNextConnection) {
    c->closeConnection();
    std::vector<Value> answers;
    CoinsManager::incrementUserCash([&](const Value& v) { answers.push_back(v); }, 10, Value(), Value());

    // Moves past the ten-second limit, so that it cannot be what holds back the second credit.
    advance(10000);
    bool credited = false;
    // The last argument keeps the credit for a retry, where the first call was dropped. Its answer
    // will be 1000 + 20.
    CoinsManager::incrementUserCashWithErrorCallback([&](const Value& v) { credited = v.toInt() == 1020; },
                                                     nullptr, pf::List{Value(20), Value(), Value(), Value()},
                                                     true);
    EXPECT_FALSE(credited);
    EXPECT_TRUE(c->hasMethodsWaitingToRetry());
    connectAndCheck();
    advance(1000);  // the retry queue goes out one second after the connection
    EXPECT_TRUE(pumpUntil([&] { return credited; }));
    EXPECT_TRUE(answers.empty()) << "the dropped credit never answers";
}

}  // namespace
