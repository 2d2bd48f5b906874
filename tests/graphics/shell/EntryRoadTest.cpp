/*
 * Runs the whole app against a test server and follows Entry from the splash to the lobby, then
 * through background and foreground, resumed games, friends' game requests and the version check.
 * What start-up reads, such as the Register store, the configuration and the server's answers, is
 * prepared before the start. The tests then let time pass with run or runUntil and judge by the
 * stage, the console, the store and the calls the server received. The last suite adds a remote
 * configuration to the same fixture and checks when the time-zone offset is sent.
 */
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "extension/FacebookExtension.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/Keyboard.h"
#include "platform/native/SocialKit.h"
#include "streak/UserStreakScreen.h"
#include "support/FakeRemoteConfig.h"
#include "utils/RemoteConfigFirebase.h"

namespace {

using pf::Value;
using zt::DIVUUser;
using zt::Entry;
using zt::Register;

class EntryRoadTest : public zt::test::AppTest {
  protected:
    /// Starts the app and waits for the lobby.
    void startToLobby() {
        start();
        ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 40000));
    }
    // Frame 1 of a digit clip stands for 0, so a 5 is on frame 6 and the result is the frame minus
    // one. The splash must still be there, as its clips are reached without a check.
    int digitOf(const char* name) {
        auto bar = entry()->splashScreen->getChild<pf::MovieClip>("progressBar");
        auto text = bar->getChild<pf::MovieClip>("progressText");
        return text->getChild<pf::MovieClip>(name)->currentFrame() - 1;
    }
};

TEST_F(EntryRoadTest, TheSplashCountsFromFiftyToNinetyNineInFiveSecondsThenGoesAndSetsTheFrameRate) {
    start();
    ASSERT_TRUE(runUntil([&] { return entry() && entry()->splashScreen; }, 10000));
    run(100);
    EXPECT_EQ(digitOf("digit1"), 5);
    EXPECT_TRUE(Entry::splashOnScreen);
    run(5200);
    // The splash may already have gone 5.3 seconds in, so the 99 is checked only while there is a
    // bar to read.
    if (entry()->splashScreen) {
        EXPECT_EQ(digitOf("digit1"), 9);
        EXPECT_EQ(digitOf("digit2"), 9);
    }
    ASSERT_TRUE(runUntil([&] { return !Entry::splashOnScreen; }, 30000));
    EXPECT_FALSE(entry()->splashScreen);
    EXPECT_EQ(host.stage().frameRate(), Entry::getFps());
    EXPECT_TRUE(Register::getInstance().getBoolean("extraAnimation"));
}

TEST_F(EntryRoadTest, TheTimedChainStartsOnceWhateverTheBundlesReport) {
    startToLobby();
    console.clear();
    entry()->initApp();
    EXPECT_TRUE(consoleHas("app already initialized"));
    EXPECT_TRUE(Entry::appInitialized);
}

TEST_F(EntryRoadTest, ASecondRunAfterTheSplashChangesNothing) {
    startToLobby();
    console.clear();
    entry()->initAfterSplash();
    run(100);
    // The absent message shows that the second call does not get as far as initApp, whose repeat
    // would log it.
    EXPECT_FALSE(consoleHas("app already initialized"));
    EXPECT_TRUE(lobbyShown());
}

TEST_F(EntryRoadTest, AStoredProductionAddressIsUsed) {
    Entry::commandLineServer.reset();
    auto& store = Register::getInstance();
    // Whatever wrote them (the staff menu or the user), the stored environment and address count.
    zt::ResourceBundle::getConfig()->mergeOverrides(
        pf::Map({{"server_port_prod", pf::Value(server.port())}}));
    store.setValue("ENV", "prod");
    store.setValue("IP", "127.0.0.1");
    startToLobby();
    EXPECT_EQ(Entry::FORCE_SERVER_IP, "127.0.0.1");
    EXPECT_EQ(server.clientsAccepted(), 1);
    EXPECT_FALSE(Entry::offlineMode);
}

TEST_F(EntryRoadTest, AStagingEnvironmentIgnoresTheStoredAddress) {
    Entry::commandLineServer.reset();
    auto& store = Register::getInstance();
    store.setValue("IP", "10.1.2.3");
    store.setValue("ENV", "homo");
    start();
    ASSERT_TRUE(runUntil([&] { return Entry::appInitialized; }, 20000));
    EXPECT_FALSE(Entry::FORCE_SERVER_IP.has_value());
    EXPECT_EQ(Entry::getEnviroment(), "homo");
}

TEST_F(EntryRoadTest, TheBackgroundLengthensTheHeartBeatAndTheForegroundRestoresIt) {
    auto& store = Register::getInstance();
    store.setValue("lastLogin", "ana");
    store.setValue("lastPassword", "segredo");
    store.setValue("nonGuestAlreadyUsed", true);
    acceptLogin("ana", "segredo");
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000));
    // Set to false first, so that the true read below must come from the deactivation.
    store.setValue("disconected", false);
    host.stage().setActive(false);
    EXPECT_EQ(host.stage().frameRate(), 1);
    EXPECT_TRUE(store.getBoolean("disconected"));
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.setHeartBeatTimeout"));
    // In milliseconds: two minutes in the background against 45 seconds in the foreground. The
    // counts given to waitForCalls are running totals, so the third call is the training room's.
    EXPECT_EQ(server.callsOf("MobileLoginHandler.setHeartBeatTimeout").back().args[0].toInt(), 120000);
    host.stage().setActive(true);
    EXPECT_EQ(host.stage().frameRate(), Entry::getFps());
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.setHeartBeatTimeout", 2));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.setHeartBeatTimeout").back().args[0].toInt(), 45000);

    // The training room keeps the line for five minutes.
    zt::LobbySelection::selectedRoomType = "TREINO";
    host.stage().setActive(false);
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.setHeartBeatTimeout", 3));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.setHeartBeatTimeout").back().args[0].toInt(), 300000);
    host.stage().setActive(true);
    zt::LobbySelection::selectedRoomType.reset();
}

TEST_F(EntryRoadTest, DeactivationWithNobodySignedInSetsNoFlagNorTimeOut) {
    startToLobby();
    host.stage().setActive(false);
    // Gives a call sent on deactivation the time to arrive, so that the empty list below means
    // none was sent.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_FALSE(Register::getInstance().getBoolean("disconected"));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.setHeartBeatTimeout").empty());
    host.stage().setActive(true);
}

TEST_F(EntryRoadTest, TheResumeRecordCountsForTenMinutesOrAfterAnInterruption) {
    auto& store = Register::getInstance();
    const double now = static_cast<double>(ml.loop.wallNow());
    // Nine values: the fifth is the room type, the sixth the game and the seventh the time of the
    // record, set age milliseconds before now.
    auto record = [&](double age) {
        return Value::list({Value("seed"), Value("7"), Value(1), Value(4), Value("GALERA"), Value("TRUCO"),
                            Value(now - age), Value("ana"), Value(0)});
    };
    // The record ages while the app starts: 540000 ms plus the 40000 ms that startToLobby may wait
    // is 580000, still under the 600000 of ten minutes.
    store.setValue("lastGameData", record(9 * 60000));
    startToLobby();
    EXPECT_EQ(zt::LobbySelection::selectedGameType, "truco");
    EXPECT_EQ(zt::LobbySelection::selectedRoomType, "GALERA");
    EXPECT_TRUE(store.getValue("lastGameData").isList());

    // Without this the selection left by the first record would hide that the second one is
    // refused.
    zt::LobbySelection::reset();
    store.setValue("lastGameData", record(11 * 60000));
    entry()->buildGameChoiceScreen();
    EXPECT_FALSE(zt::LobbySelection::selectedGameType.has_value());
    EXPECT_FALSE(store.hasKey("lastGameData"));

    // An hour is far over the limit, but the interruption flag makes the record count. The flag is
    // cleared in the process, so one interruption serves for one resume.
    store.setValue("lastGameData", record(60 * 60000));
    store.setValue("disconected", true);
    entry()->buildGameChoiceScreen();
    EXPECT_EQ(zt::LobbySelection::selectedGameType, "truco");
    EXPECT_FALSE(store.getBoolean("disconected"));
}

TEST_F(EntryRoadTest, TheLoginChoiceOfAnotherCountryIsTheLoginUsed) {
    auto& store = Register::getInstance();
    EXPECT_FALSE(Entry::getLastLogin().has_value());
    // The choice counts only beside a lastLogin that it extends with a dot and a suffix: ana.br
    // goes with ana, while anabela.br merely begins with the same letters, so ana itself is used.
    store.setValue("lastLoginChoice", "ana.br");
    EXPECT_FALSE(Entry::getLastLogin().has_value());
    store.setValue("lastLogin", "ana");
    EXPECT_EQ(Entry::getLastLogin(), "ana.br");
    store.setValue("lastLoginChoice", "anabela.br");
    EXPECT_EQ(Entry::getLastLogin(), "ana");
}

TEST_F(EntryRoadTest, ARefusedAppVersionOffersTheUpdate) {
    server.answer("MobileLoginHandler.checkAppVersion", Value(false));
    startToLobby();
    run(200);
    EXPECT_TRUE(stageShows(zt::ResourceBundle::get("updateWarning")));
    EXPECT_FALSE(Entry::offlineMode);
}

// The check's callback takes a yes or no: an error answer reaches it as no answer, which is no yes.
TEST_F(EntryRoadTest, AnErrorAnswerToTheVersionCheckOffersTheUpdate) {
    // The handler sends the exception under the call's own callback id and returns an empty
    // optional, so the error is the reply to the check.
    server.onCall("MobileLoginHandler.checkAppVersion", [this](const zt::test::ReceivedCall& call) {
        server.sendException("MobileLoginHandler.checkAppVersion", Value("boom"), call.callbackId);
        return std::optional<Value>();
    });
    startToLobby();
    ASSERT_TRUE(runUntil([&] { return stageShows(zt::ResourceBundle::get("updateWarning")); }, 5000));
    EXPECT_TRUE(consoleHas("VERSION BAD"));
    EXPECT_FALSE(consoleHas("VERSION OK"));
}

TEST_F(EntryRoadTest, TheBackKeyOnTheLobbyKeepsTheApp) {
    startToLobby();
    host.pressKey(pf::Keyboard::BACK);
    run(100);
    EXPECT_TRUE(lobbyShown());
}

TEST_F(EntryRoadTest, UncaughtErrorsAreLoggedAndTheAppGoesOn) {
    startToLobby();
    console.clear();
    // Thrown from the event loop and not from the test's own body, where the exception would end
    // the test.
    ml.loop.post([] { throw std::runtime_error("kaput"); });
    run(50);
    EXPECT_TRUE(consoleHas("Uncaugh Error Error:"));
    EXPECT_TRUE(consoleHas("kaput"));
    EXPECT_TRUE(lobbyShown());
}

TEST_F(EntryRoadTest, AResumeRecordOfAnotherLengthIsDamagedAndRemoved) {
    auto& store = Register::getInstance();
    const double now = static_cast<double>(ml.loop.wallNow());
    // Eight values, fresh and with the interruption flag: still not a record of the one layout.
    store.setValue("lastGameData", Value::list({Value(""), Value(""), Value(-1), Value(-1), Value("GALERA"),
                                                Value("buraco"), Value(now), Value("")}));
    // With a fresh time and the flag set, both reasons to accept a record hold, so only its length
    // can refuse it. The flag goes together with the record.
    store.setValue("disconected", true);
    startToLobby();
    EXPECT_FALSE(zt::LobbySelection::selectedGameType.has_value());
    EXPECT_FALSE(store.hasKey("lastGameData"));
    EXPECT_FALSE(store.getBoolean("disconected"));
}

TEST_F(EntryRoadTest, AFriendsGameRequestOpensItsRoomAndEntersItsTable) {
    storeAccount("ana", "pw");
    acceptLogin("ana", "pw");
    server.answer("MobileLoginHandler.getPriceForMatchGalera", Value(0));
    startToLobby();
    // The data member is itself JSON text inside JSON, hence the escaped quotes. It is set before
    // the first link is handled, so the two refused links are refused for what they lack or carry,
    // not for want of an answer.
    pf::SocialKit::instance().graphAnswer =
        R"({"data":"{\"gameType\":\"TRUCO\",\"roomType\":\"GALERA\",\"tableNumber\":7,)"
        R"(\"userId\":42,\"friendNick\":\"bia\",\"friendFbId\":\"900\"}"})";
    auto login = zt::ScreenHooks::hooks().loginScreen(true);
    // A link with a "feed" pair, or without the request's type, is none.
    for (const char* link : {"https://fb.example/?feed=1&app_request_type=user_to_user&request_ids=1",
                             "https://fb.example/?request_ids=1"}) {
        Entry::processIncomingRequest(*login, link);
        run(300);
        EXPECT_TRUE(lobbyShown()) << link;
    }
    // %2C is an encoded comma, so the link carries two request ids, 1 and 2.
    Entry::processIncomingRequest(*login,
                                  "https://fb.example/?app_request_type=user_to_user&request_ids=1%2C2");
    ASSERT_TRUE(runUntil([&] { return active() && active()->typeName() == "MobileRoomScreen"; }, 3000));
    EXPECT_EQ(zt::LobbySelection::selectedGameType, std::optional<std::string>("truco"));
    EXPECT_EQ(zt::LobbySelection::selectedRoomType, std::optional<std::string>("GALERA"));
    EXPECT_EQ(zt::FacebookExtension::gameRequestFriendNick, "bia");
    EXPECT_EQ(zt::FacebookExtension::gameRequestFriendId, 42);
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.enterTable").empty(); }, 5000));
    const auto entered = server.callsOf("MobileLoginHandler.enterTable").front();
    ASSERT_EQ(entered.args.size(), 3u);
    EXPECT_EQ(entered.args[1].toInt(), 7);
    EXPECT_EQ(entered.args[2].toInt(), -1);
}

}  // namespace

namespace {

// The time-zone offset goes to the server at start-up only when the weekly play streak is on, by the
// streak screen's own rule.
struct StreakCase {
    const char* name;
    const char* enabled;
    bool sent;
};

class TimezoneOffsetTest : public EntryRoadTest, public ::testing::WithParamInterface<StreakCase> {
  protected:
    // ENABLED is static and could carry a value over from an earlier test, so it is emptied before
    // the app starts and again at the end.
    TimezoneOffsetTest() { zt::UserStreakScreen::ENABLED.reset(); }
    ~TimezoneOffsetTest() override {
        // The app stops first, so that it no longer runs while the remote configuration is reset.
        stopApp();
        zt::RemoteConfigFirebase::reset();
        zt::UserStreakScreen::ENABLED.reset();
    }
};

TEST_P(TimezoneOffsetTest, TheOffsetGoesOnlyWhenThePlayStreakIsOnByItsOwnRule) {
    auto remote = zt::test::FakeRemoteConfig::start({{"STREAK_ENABLED", GetParam().enabled}});
    start();
    // The version check marks how far start-up has come. The 200 ms after it give the offset time
    // to arrive, which is what makes its absence in the Off case meaningful.
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.checkAppVersion").empty(); }, 40000));
    run(200);
    const auto sent = server.callsOf("MobileLoginHandler.setTimezoneOffset");
    EXPECT_EQ(!sent.empty(), GetParam().sent);
}

// The last argument turns each case's name into the end of its test name, where gtest accepts only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Streak, TimezoneOffsetTest,
                         ::testing::Values(StreakCase{"On", "true", true},
                                           StreakCase{"Off", "false", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
