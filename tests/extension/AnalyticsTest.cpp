/*
 * Starts the services with chosen settings and reads back what the in-process analytics kit
 * recorded: events, user properties, crash entries and the JSON lines file. Environment, edition,
 * native files and remote values are put in place before startServices(), because start-up itself
 * sends events and takes up the remote values. Later events go through
 * ExtensionManager::getAnalytics(), CoreServices or DIVUSharedController and are looked up in the
 * kit by name or by kind. The closing tests move the simulated clock with advance() so that a
 * remote fetch completes, runs out of time or meets damaged values.
 */
#include "ServicesFixture.h"

#include "extension/ParamsAnalytics.h"

namespace zt::test {
namespace {

class AnalyticsTest : public ServicesTest {
  protected:
    // Asks for the instance at every call, so a test that resets the kit halfway does not go on
    // with a reference from before the reset.
    pf::AnalyticsKit& kit() { return pf::AnalyticsKit::instance(); }
    using Params = std::map<std::string, pf::AnalyticsParam>;
    // Gives the parameters of the newest event of that name, or an empty map when none was sent.
    // With the empty map a comparison fails with a readable difference, while at() throws for the
    // missing key.
    Params lastEvent(const std::string& name) {
        auto e = kit().events(name);
        return e.empty() ? Params{} : e.back().params;
    }
};

TEST_F(AnalyticsTest, StartUpSendsTwoAppOpenEventsAndSetsTheUserProperties) {
    // The edition becomes the ending of the second event's name, app_open_kelvira, so it has to be
    // set before start-up.
    edition = "kelvira";
    startServices();
    auto open = kit().events("app_open");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].params.at("app_package"), appId);
    EXPECT_EQ(open[0].params.at("app_version"), "4.12.3");
    EXPECT_EQ(kit().events("app_open_kelvira").size(), 1u);
    EXPECT_EQ(kit().userProperty("env"), "prod");
    EXPECT_EQ(kit().userProperty("app_version"), "4012003");  // the code, while the event carries the label
    EXPECT_EQ(kit().userProperty("install_age"), "0");
    EXPECT_TRUE(kit().crashCollection);
    EXPECT_TRUE(AnalyticsExtension::initialised());
}

TEST_F(AnalyticsTest, TheInstallAgeCountsWholeDays) {
    // 47 hours are about 1.96 days and the expected age is 1, so the started day is dropped, not
    // rounded up to 2. The LL suffix makes the product of milliseconds a 64-bit one.
    Register::getInstance().setValue("installTime",
                                     static_cast<double>(ml.loop.wallNow() - 47LL * 3600 * 1000));
    startServices();
    EXPECT_EQ(kit().userProperty("install_age"), "1");
}

TEST_F(AnalyticsTest, ServicesThatCannotStartSendNothingAndRemoteConfigurationStaysOff) {
    // The file is written before the reset, so that the start-up below runs with a kit that keeps
    // nothing from the time before startFails was set.
    writeNative("analytics", R"({"startFails": true})");
    pf::AnalyticsKit::reset();
    startServices();
    EXPECT_TRUE(consoleHas("AnalyticsExtension.init() GOOGLE ANALYTICS NOT SUPPORTED!"));
    EXPECT_TRUE(kit().events("app_open").empty());
    EXPECT_FALSE(RemoteConfigFirebase::firebaseInitialized);
    EXPECT_FALSE(AnalyticsExtension::initialised());
}

TEST_F(AnalyticsTest, OutsideProductionTheGateIsClosedUntilTheRemoteFlagOpensIt) {
    environment = "homo";
    startServices();
    // Drops what start-up recorded, so that the loop below judges just the two calls that follow.
    kit().clear();
    EventAnalytics e("click_other_games");
    ExtensionManager::getAnalytics().trackEventObject(e);
    ExtensionManager::getAnalytics().trackScreenView("GameChoiceScreen");
    // Entries of other kinds may appear here; the closed gate is about events and screen views.
    for (const auto& entry : kit().entries())
        EXPECT_TRUE(entry.kind != "event" && entry.kind != "screen") << entry.name;
    EXPECT_EQ(e.params.length(), 0u);  // no parameters were added either
}

TEST_F(AnalyticsTest, TheRemoteFlagOpensTheGateOutsideProduction) {
    environment = "dev";
    // The environment stays outside production, so it is the flag that lets the screen view
    // through.
    remote(R"({"SEND_EVENT_FIREBASE_ATTRIX": true})");
    startServices();
    ExtensionManager::getAnalytics().trackScreenView("GameChoiceScreen");
    ASSERT_FALSE(kit().entries().empty());
    EXPECT_EQ(kit().entries().back().kind, "screen");
    EXPECT_EQ(kit().entries().back().params.at("screen_class"), "GameChoiceScreen");
}

TEST_F(AnalyticsTest, AnEventWithoutAGameCarriesOnlyTheAppParameters) {
    startServices();
    EventAnalytics e("click_other_games");
    // The event brings its own app_version, and the context parameter replaces it with 4.12.3.
    // Comparing the whole map also shows that no game or room parameter is added while no game is
    // selected.
    e.params.put("app_version", "overwritten");
    ExtensionManager::getAnalytics().trackEventObject(e);
    EXPECT_EQ(lastEvent("click_other_games"),
              (Params{{"app_package", appId}, {"app_version", "4.12.3"}}));
}

TEST_F(AnalyticsTest, TheRoomDecidesBetweenBotLevelAndTableLevel) {
    startServices();
    // A selected game is what brings game_type and room_type into the event, in contrast to the
    // test above, which leaves this hook alone.
    CoreServices::hooks().selectedGameType = [] { return std::string("truco"); };
    std::string level;
    // Captures level by reference, so a later assignment changes what the next send() finds
    // without setting the hook again.
    CoreServices::hooks().lastRankeadaProLevel = [&] { return level; };
    // Builds a new event for each room and returns the newest one recorded, so parameters of an
    // earlier room cannot mix into the result.
    auto send = [&] {
        EventAnalytics e("start_match");
        ExtensionManager::getAnalytics().trackEventObject(e);
        return lastEvent("start_match");
    };
    screens.selectedRoom = "TREINO";
    screens.difficulty = "hard_bot";
    auto treino = send();
    EXPECT_EQ(treino.at("game_type"), "truco");
    EXPECT_EQ(treino.at("room_type"), "TREINO");
    EXPECT_EQ(treino.at("bot_level"), "hard_bot");
    EXPECT_EQ(treino.count("table_level"), 0u);
    // In this room table_level is present even when it is empty, whereas in TREINO the key is
    // missing altogether. Hence at() here and count() above.
    screens.selectedRoom = "RANKEADAPRO";
    auto pro = send();
    EXPECT_EQ(pro.at("table_level"), "");  // no level chosen yet
    EXPECT_EQ(pro.count("bot_level"), 0u);
    level = "RANKEADAPRO_3";
    EXPECT_EQ(send().at("table_level"), "RANKEADAPRO_3");
    screens.selectedRoom = "GALERA";
    auto galera = send();
    // The sum is 0 just when both keys are absent: this room has neither a bot nor a level.
    EXPECT_EQ(galera.count("bot_level") + galera.count("table_level"), 0u);
}

TEST_F(AnalyticsTest, AnEventWithAnEmptyNameIsDropped) {
    startServices();
    kit().clear();
    EventAnalytics e("");
    ExtensionManager::getAnalytics().trackEventObject(e);
    EXPECT_TRUE(kit().entries().empty());
}

TEST_F(AnalyticsTest, DirectCustomEventsGetNoContextParameters) {
    startServices();
    pf::Map params;
    params.put("game_type", "BURACO");
    // This path does not go through an EventAnalytics object, so the map arrives as it was given,
    // without app_package and app_version.
    CoreServices::trackCustomEvent("enter_table", params);
    EXPECT_EQ(lastEvent("enter_table"), (Params{{"game_type", "BURACO"}}));
}

TEST_F(AnalyticsTest, BeatingABotSendsUnlockAndLevelUpButADifficultyOfMinusOneOnlyUnlock) {
    startServices();
    auto& a = ExtensionManager::getAnalytics();
    // One call gives two events: 2 becomes achievement_id of unlock_achievement, while 3 and the
    // text become level and character of level_up.
    a.trackUnlockAchievementEvent(2, 3, "beat_bot_hard");
    // Numbers reach the service as numbers, in memory and in its file.
    EXPECT_EQ(lastEvent("unlock_achievement").at(ParamsAnalytics::ACHIEVEMENT_ID), 2);
    auto level = lastEvent("level_up");
    EXPECT_EQ(level.at("level"), 3);
    std::ifstream in(native.file("analytics.jsonl"));
    bool typed = false;
    // Both texts have to stand in the same line. The pattern has no quote before the 2, so a
    // number written as text, "2", would not match.
    for (std::string line; std::getline(in, line);)
        typed |= line.find("\"unlock_achievement\"") != std::string::npos &&
                 line.find("\"achievement_id\":2") != std::string::npos;
    EXPECT_TRUE(typed);
    EXPECT_EQ(level.at("character"), "beat_bot_hard");
    // The level -1 holds back level_up. The totals below include the first call, hence 2 unlocks
    // against 1 level.
    a.trackUnlockAchievementEvent(5, -1, "");
    EXPECT_EQ(kit().events("unlock_achievement").size(), 2u);
    EXPECT_EQ(kit().events("level_up").size(), 1u);
}

TEST_F(AnalyticsTest, ConnectionLinesReachTheCrashLogOutsideProductionOnly) {
    environment = "homo";
    startServices();
    ExtensionManager::getInstance();
    DIVUSharedController::log("a line of the connection");
    bool found = false;
    for (const auto& e : kit().entries()) found |= e.kind == "log" && e.name == "a line of the connection";
    EXPECT_TRUE(found);
    // The environment changes while the services are running and the very next line follows it, so
    // it is looked at for each line and not once at start-up.
    environment = "prod";
    kit().clear();
    DIVUSharedController::log("another line");
    EXPECT_TRUE(kit().entries().empty());
}

TEST_F(AnalyticsTest, ErrorsOfTheConnectionAreRecordedInCrashReports) {
    startServices();
    DIVUSharedController::logError(std::runtime_error("kaput"));
    ASSERT_FALSE(kit().entries().empty());
    EXPECT_EQ(kit().entries().back().kind, "error");
    // Looks for the exception's text inside the recorded name, which leaves room for other text
    // around it.
    EXPECT_NE(kit().entries().back().name.find("kaput"), std::string::npos);
}

TEST_F(AnalyticsTest, EventsGoToAJsonLinesFile) {
    startServices();
    // No event is sent by the test itself: the records of start-up alone have to have reached the
    // file by now.
    std::ifstream in(native.file("analytics.jsonl"));
    std::string first;
    std::getline(in, first);
    EXPECT_NE(first.find("\"kind\""), std::string::npos);
}

TEST_F(AnalyticsTest, UserPropertiesAlsoBecomeCrashReportKeys) {
    startServices();
    ExtensionManager::getAnalytics().setFirebaseUserProperty("vip_user", "true");
    ExtensionManager::getAnalytics().setUserId("42");
    EXPECT_EQ(ExtensionManager::getAnalytics().getUserId(), "42");
    // The entries are searched from end to end, because start-up and the two calls leave other
    // records around the ones wanted here.
    bool key = false, crashUser = false;
    for (const auto& e : kit().entries()) {
        key |= e.kind == "crashKey" && e.name == "vip_user";
        crashUser |= e.kind == "crashUserId" && e.name == "42";
    }
    EXPECT_TRUE(key);
    EXPECT_TRUE(crashUser);
}

TEST_F(AnalyticsTest, SocialEventsAreSentAsShare) {
    startServices();
    // The id has to be set before the event is sent, as the share event carries it as userId.
    ExtensionManager::getAnalytics().setUserId("42");
    ExtensionManager::getAnalytics().trackSocialEvent("Facebook", "Share on Feed", "https://x", "");
    auto share = lastEvent("share");
    EXPECT_EQ(share.at("userId"), "42");
    EXPECT_EQ(share.at("origin"), "Facebook");
    EXPECT_EQ(share.at("destination"), "https://x");
}

// Remote configuration through the service stand-in.

TEST_F(AnalyticsTest, RemoteValuesArriveWithTheFirstFetchAndMakeTheServiceReady) {
    remote(R"({"REWARD_DAILY_LIMIT": 500, "GAME_LIST_pt": "truco,buraco"})");
    // Creates this one extension instead of running the whole start-up, so the state between
    // initialisation and the first fetched values can be seen: initialised, but not yet ready.
    NatixAnalyticsExtension::getInstance();
    EXPECT_TRUE(RemoteConfigFirebase::firebaseInitialized);
    EXPECT_FALSE(RemoteConfigFirebase::isReady());
    EXPECT_EQ(RemoteConfigFirebase::getString("daily_mission_enabled"), "true");  // a start-up default
    advance(500);
    EXPECT_TRUE(RemoteConfigFirebase::isReady());
    // The fetched 500 wins over the fallback of 10000 passed in the call.
    EXPECT_EQ(RemoteConfigFirebase::getInt("REWARD_DAILY_LIMIT", 10000), 500);
    EXPECT_EQ(RemoteConfigFirebase::getString("GAME_LIST_pt"), "truco,buraco");
    EXPECT_EQ(pf::RemoteConfigKit::instance().minimumFetchInterval, 3600);
}

TEST_F(AnalyticsTest, AFetchThatNeverCompletesIsReadyAfterSixteenSeconds) {
    writeNative("remoteconfig-service", R"({"neverCompletes": true})");
    NatixAnalyticsExtension::getInstance();
    // 15 s are short of the time limit and 17 s in all are past it. As the fetch never answers,
    // readiness can come from the limit alone.
    advance(15000);
    EXPECT_FALSE(RemoteConfigFirebase::isReady());
    advance(2000);
    EXPECT_TRUE(RemoteConfigFirebase::isReady());
    // 35 is the start-up default. It ranks above the fallback of 100 in the call, which would show
    // if the key were unknown.
    EXPECT_EQ(RemoteConfigFirebase::getInt("REWARD_BONUS", 100), 35);
}

TEST_F(AnalyticsTest, ADamagedRemoteConfigurationFileIsLoggedAndChangesNothing) {
    // The object breaks off after a comma, so it does not parse, and the 80 in it must not be
    // taken up. The value further down stays at the default of 35.
    remote(R"({"REWARD_BONUS": 80, )");
    startServices();
    EXPECT_TRUE(consoleHas("is not valid JSON"));
    EXPECT_TRUE(RemoteConfigFirebase::isReady());
    EXPECT_EQ(RemoteConfigFirebase::getInt("REWARD_BONUS", 100), 35);
    EXPECT_TRUE(RemoteConfigFirebase::isConfEnabled("SEND_EVENT_FIREBASE_ATTRIX", true));
}

TEST_F(AnalyticsTest, PerformanceCollectionFollowsItsFlagAfterEachFetch) {
    startServices();
    EXPECT_FALSE(kit().performanceCollection);  // off by default in production
    // The singletons are dropped before the second start, so that the flag checked at the end
    // comes from the dev run and not from what the production run left behind.
    pf::AnalyticsKit::reset();
    ExtensionManager::reset();
    NatixAnalyticsExtension::reset();
    AnalyticsExtension::resetRun();
    RemoteConfigFirebase::reset();
    pf::RemoteConfigKit::reset();
    environment = "dev";
    startServices();
    EXPECT_TRUE(kit().performanceCollection);
}

}  // namespace
}  // namespace zt::test
