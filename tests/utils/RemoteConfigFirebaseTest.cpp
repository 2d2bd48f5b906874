/*
 * Tests for the static RemoteConfigFirebase class, which are driven through a fake service instead
 * of a network. A test calls start() to hand the fake over, reads configuration through the static
 * getters, and calls complete() to play the moment when a fetch delivers values. The cases pin
 * down which source wins (caller default, start-up default or fetched value), when a read is
 * cached, and when the class reports itself ready. As the class keeps its state in statics, the
 * fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "CoreFixture.h"
#include "platform/loop/Trace.h"
#include "utils/CoreServices.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ScreenServices.h"

namespace {

using zt::RemoteConfigFirebase;

/// The remote configuration service as a map the test fills.
class FakeService : public RemoteConfigFirebase::Service {
  public:
    void setDefaults(const std::map<std::string, std::string>& d) override { defaults = d; }
    void addFetchListener(std::function<void()> l) override { listener = std::move(l); }
    // Only counts the call; nothing is delivered until the test calls complete(), so a test can
    // look at the state between start and answer.
    void fetchAndActivate() override { ++fetches; }
    void setMinimumFetchInterval(int s) override { interval = s; }
    // Looks in the fetched values first, then in the start-up defaults, and ends with an empty
    // text. An absent key and a key holding "" therefore look the same to the caller. Each call is
    // counted, which lets a test tell a cached read from a real one.
    std::string getString(const std::string& k) override {
        ++reads[k];
        if (auto it = values.find(k); it != values.end()) return it->second;
        if (auto it = defaults.find(k); it != defaults.end()) return it->second;
        return {};
    }
    // The key BROKEN throws before anything is counted, standing for a failing service. Text that
    // is no number becomes 0, so a missing key and a real "0" both come back as 0 from here.
    long long getInt(const std::string& k) override {
        if (k == "BROKEN") throw std::runtime_error("service error");
        std::string s = getString(k);
        try {
            return std::stoll(s);
        } catch (...) {
            return 0;
        }
    }
    std::vector<std::string> keys() override {
        std::vector<std::string> out;
        // Lists the fetched values only, so start-up defaults do not show up among the keys.
        for (const auto& [k, v] : values) out.push_back(k);
        return out;
    }
    /// The fetch completes with these values.
    void complete(std::map<std::string, std::string> fetched) {
        // Values are merged before the listener runs, so the listener already sees them, and keys
        // from an earlier fetch stay. The listener must have been registered by start(); calling
        // an empty std::function throws.
        for (auto& [k, v] : fetched) values[k] = v;
        listener();
    }
    std::map<std::string, std::string> defaults, values;
    std::map<std::string, int> reads;
    std::function<void()> listener;
    int fetches = 0;
    int interval = -1;
};

class RemoteConfigFirebaseTest : public zt::test::CoreTest {
  protected:
    RemoteConfigFirebaseTest() {
        RemoteConfigFirebase::reset();
        // The sink captures this fixture, so the destructor has to put the previous sink back
        // before console goes away.
        old = pf::setTraceSink([this](const std::string& l) { console.push_back(l); });
    }
    ~RemoteConfigFirebaseTest() override {
        RemoteConfigFirebase::reset();
        // Hooks set by a test capture its local variables, which are gone by now, so they are
        // replaced here.
        zt::ScreenServices::set({});
        pf::setTraceSink(old);
    }
    std::shared_ptr<FakeService> start() {
        auto s = std::make_shared<FakeService>();
        // The fake is shared with the class under test, and the test keeps its own pointer to
        // change values and read counters afterwards.
        RemoteConfigFirebase::start(s);
        return s;
    }
    std::vector<std::string> console;
    std::function<void(const std::string&)> old;
};

TEST_F(RemoteConfigFirebaseTest, WithoutTheServiceEveryReadGivesItsDefault) {
    EXPECT_TRUE(RemoteConfigFirebase::isConfEnabled("ANY", true));
    EXPECT_FALSE(RemoteConfigFirebase::isConfEnabled("ANY", false));
    EXPECT_EQ(RemoteConfigFirebase::getInt("COUNT", 7), 7);
    EXPECT_EQ(RemoteConfigFirebase::getString("TEXT", "plain"), "plain");
    // The text read also leaves an alert that names both the default used and the key.
    EXPECT_EQ(console.back(), "ALERT: firebase not Initialized! Using default: plain for TEXT");
    EXPECT_EQ(RemoteConfigFirebase::getAllConfigs(), "{}");
}

TEST_F(RemoteConfigFirebaseTest, StartUpSetsTheDefaultsFetchesOnceAndSetsTheInterval) {
    auto s = start();
    EXPECT_TRUE(RemoteConfigFirebase::firebaseInitialized);
    EXPECT_FALSE(RemoteConfigFirebase::firebaseUpdated);
    EXPECT_EQ(s->fetches, 1);
    EXPECT_EQ(s->interval, 3600);
    EXPECT_EQ(s->defaults.size(), 9u);
    EXPECT_EQ(s->defaults.at("REWARD_BONUS"), "35");
    // The environment is set between the reset and the second start because the interval is chosen
    // at start-up: 60 for dev, against 3600 in the first half.
    RemoteConfigFirebase::reset();
    environment = "dev";
    EXPECT_EQ(start()->interval, 60);
}

TEST_F(RemoteConfigFirebaseTest, AnEmptyRemoteTextReadsAsAbsent) {
    auto s = start();
    s->complete({{"EMPTY", ""}});
    EXPECT_EQ(RemoteConfigFirebase::getString("EMPTY", "def"), "def");
    EXPECT_TRUE(RemoteConfigFirebase::isConfEnabled("EMPTY", true));
}

TEST_F(RemoteConfigFirebaseTest, OnlyTheExactLowerCaseTrueSwitchesAFlagOn) {
    auto s = start();
    s->complete({{"A", "True"}, {"B", "true"}, {"C", "1"}});
    // The caller's default is the opposite of the expected result in each line. "True" and "1"
    // count as present values that mean off; they do not fall back to the default true.
    EXPECT_FALSE(RemoteConfigFirebase::isConfEnabled("A", true));
    EXPECT_TRUE(RemoteConfigFirebase::isConfEnabled("B", false));
    EXPECT_FALSE(RemoteConfigFirebase::isConfEnabled("C", true));
}

TEST_F(RemoteConfigFirebaseTest, ARemoteZeroIsARealZeroAndIsCached) {
    auto s = start();
    s->complete({{"ZERO", "0"}});
    EXPECT_EQ(RemoteConfigFirebase::getInt("ZERO", 9), 0);
    // Changes the service behind the class's back, without a new fetch. The next read still gives
    // 0 and not 5, which proves the cache; the default 9 never appears, so zero is not mistaken
    // for missing.
    s->values["ZERO"] = "5";
    EXPECT_EQ(RemoteConfigFirebase::getInt("ZERO", 9), 0);
}

TEST_F(RemoteConfigFirebaseTest, AKeyWithNoValueGivesTheDefaultEachTimeAndCachesNothing) {
    auto s = start();
    // The service answers 0 for this key, yet the caller gets 4. Had that default been cached, the
    // read after the fetch would give 4 instead of 12.
    EXPECT_EQ(RemoteConfigFirebase::getInt("LATER", 4), 4);
    EXPECT_EQ(RemoteConfigFirebase::getInt("LATER", 4), 4);
    s->complete({{"LATER", "12"}});
    EXPECT_EQ(RemoteConfigFirebase::getInt("LATER", 4), 12);
}

TEST_F(RemoteConfigFirebaseTest, AnIntegerReadBeforeTheFetchKeepsItsStartUpDefaultForTheRun) {
    auto s = start();
    // The start-up default 35 beats the caller's 100, and this first read caches it. The fetched
    // 80 is then not seen, so the moment of the first integer read matters.
    EXPECT_EQ(RemoteConfigFirebase::getInt("REWARD_BONUS", 100), 35);
    s->complete({{"REWARD_BONUS", "80"}});
    EXPECT_EQ(RemoteConfigFirebase::getInt("REWARD_BONUS", 100), 35);
}

TEST_F(RemoteConfigFirebaseTest, FlagsAreReadEachTimeBeforeTheFetchAndCachedAfterIt) {
    auto s = start();
    // The results are ignored; only the number of service reads counts. Two reads happen before
    // the fetch, the third comes after it and is cached, and the fourth call never reaches the
    // service, so the total stays 3.
    RemoteConfigFirebase::isConfEnabled("FLAG", false);
    RemoteConfigFirebase::isConfEnabled("FLAG", false);
    EXPECT_EQ(s->reads["FLAG"], 2);
    s->complete({{"FLAG", "true"}});
    EXPECT_TRUE(RemoteConfigFirebase::isConfEnabled("FLAG", false));
    s->values["FLAG"] = "false";
    EXPECT_TRUE(RemoteConfigFirebase::isConfEnabled("FLAG", false));
    EXPECT_EQ(s->reads["FLAG"], 3);
}

TEST_F(RemoteConfigFirebaseTest, AServiceErrorInsideAnIntegerReadGivesTheDefault) {
    start();
    EXPECT_EQ(RemoteConfigFirebase::getInt("BROKEN", 3), 3);
    EXPECT_EQ(console.back(), "config not found: BROKEN");
}

TEST_F(RemoteConfigFirebaseTest, ReadyAfterTheFirstFetchOrSixteenSecondsAfterStart) {
    RemoteConfigFirebase::startTime();
    EXPECT_FALSE(RemoteConfigFirebase::isReady());
    // The fake clock stands at 15 s here and at 17 s after the next step, on either side of the
    // sixteen-second limit.
    advance(15000);
    EXPECT_FALSE(RemoteConfigFirebase::isReady());
    advance(2000);
    EXPECT_TRUE(RemoteConfigFirebase::isReady());
    EXPECT_EQ(console.back(), "RC isReady timeout");
    RemoteConfigFirebase::reset();
    RemoteConfigFirebase::startTime();
    auto s = start();
    EXPECT_FALSE(RemoteConfigFirebase::isReady());
    // A fetch that brings no values still counts as the first fetch and makes the class ready at
    // once, without the timeout.
    s->complete({});
    EXPECT_TRUE(RemoteConfigFirebase::isReady());
}

TEST_F(RemoteConfigFirebaseTest, AFetchAfterTheFirstServerAnswerBuildsTheGameChoice) {
    int removed = 0;
    bool answered = false;
    zt::ScreenServices::hooks().onServerCallCompleted = [&] { return answered; };
    zt::ScreenServices::hooks().removeSplashScreen = [&] { ++removed; };
    auto s = start();
    // The first server answer is still missing, so this fetch leaves the splash screen alone. Once
    // answered is true, a further update removes it exactly once.
    s->complete({});
    EXPECT_EQ(removed, 0);
    answered = true;
    RemoteConfigFirebase::setFirebaseUpdated();
    EXPECT_EQ(removed, 1);
}

TEST_F(RemoteConfigFirebaseTest, TheCoreHooksReadThroughThisClass) {
    auto s = start();
    s->complete({{"log_level_prod", "WARN"}, {"ON", "true"}});
    EXPECT_TRUE(zt::CoreServices::remoteConfigStarted());
    EXPECT_EQ(zt::CoreServices::remoteString("log_level_prod", ""), "WARN");
    EXPECT_TRUE(zt::CoreServices::remoteBoolean("ON", false));
    // The two fetched entries appear, but none of the start-up defaults.
    EXPECT_EQ(zt::CoreServices::remoteAllConfigs(), R"({"ON":"true","log_level_prod":"WARN"})");
}

TEST_F(RemoteConfigFirebaseTest, ListsSplitAtEveryCommaWithoutTrimming) {
    auto s = start();
    s->complete({{"L", "a, b,,c"}});
    // Three commas give four pieces: the blank before b is kept and the empty piece between the
    // double comma is not dropped. A key without a value gives the caller's list.
    EXPECT_EQ(RemoteConfigFirebase::getConfList("L", {"x"}), (std::vector<std::string>{"a", " b", "", "c"}));
    EXPECT_EQ(RemoteConfigFirebase::getConfList("NONE", {"x"}), std::vector<std::string>{"x"});
}

}  // namespace
