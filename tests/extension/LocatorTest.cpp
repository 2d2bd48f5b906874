/*
 * Checks which object ExtensionManager hands out for each service, the concrete wrapper or a plain
 * base, and when that choice is settled or made again. A test asks for a service and then looks at
 * the object's dynamic type, its address, or the console line printed when a wrapper is made.
 * Order matters throughout: stored values, remote flags and settings that steer a choice have to
 * be in place before the first request, because several services keep their first answer until
 * ExtensionManager::reset(). The last tests cover logging and the identifiers chosen by edition.
 */
#include "ServicesFixture.h"

#include "extension/AchievementExtension.h"
#include "extension/AttributionExtension.h"
#include "extension/FacebookExtension.h"
#include "extension/GoogleSignInExtension.h"
#include "extension/LeaderBoardExtension.h"
#include "extension/NatixAchievementExtension.h"
#include "extension/NatixAdvertsExtension.h"
#include "extension/NatixAttrix.h"
#include "extension/NatixFacebookExtension.h"
#include "extension/NatixGameServices.h"
#include "extension/NatixGoogleSiginExtension.h"
#include "extension/NatixLeaderBoardExtension.h"
#include "extension/NatixPushExtension.h"
#include "extension/NatixShareExtension.h"
#include "extension/PushExtension.h"
#include "extension/ShareExtension.h"

namespace zt::test {
namespace {

class LocatorTest : public ServicesTest {};

// Casting a pointer yields null on a mismatch, where a reference cast would throw, so a wrong type
// becomes a plain false. A class derived from T also counts as a match.
template <class T, class B>
bool is(B& b) {
    return dynamic_cast<T*>(&b) != nullptr;
}

TEST_F(LocatorTest, OneLocatorPerRunAndASecondConstructionFails) {
    // Holds only because the fixture has just called ExtensionManager::reset(); the first
    // getInstance() below turns it true.
    EXPECT_FALSE(ExtensionManager::hasInitialized());
    auto& m = ExtensionManager::getInstance();
    EXPECT_TRUE(ExtensionManager::hasInitialized());
    EXPECT_EQ(&m, &ExtensionManager::getInstance());
    try {
        ExtensionManager second;
        // By default FAIL() records the failure and returns from the test without throwing, so the
        // catch below cannot mistake it for the expected exception.
        FAIL() << "a second locator was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "chame ExtensionManager.getInstance()");
    }
    EXPECT_TRUE(consoleHas("Time to load ExtensionManager() constructor: "));
}

TEST_F(LocatorTest, AnalyticsIsAlwaysTheConcreteSingleton) {
    auto& a = ExtensionManager::getAnalytics();
    EXPECT_TRUE(is<NatixAnalyticsExtension>(a));
    // The upcast makes both sides pointers to the same base type, so the comparison is right even
    // if that base does not sit at the start of the object.
    EXPECT_EQ(&a, static_cast<AnalyticsExtension*>(&NatixAnalyticsExtension::getInstance()));
}

TEST_F(LocatorTest, EveryRequestGetsAnObjectAndTheAdvertAdapterIsMadeAtOnce) {
    EXPECT_TRUE(is<NatixAdvertsExtension>(ExtensionManager::getAds()));
    EXPECT_TRUE(is<NatixShareExtension>(ExtensionManager::getShare()));
    EXPECT_TRUE(is<NatixFacebookExtension>(ExtensionManager::getFB()));
    EXPECT_TRUE(ExtensionManager::isFacebookExtensionLoaded());
    EXPECT_TRUE(consoleHas("Time to load NatixAdvertsExtension: "));
}

// The choice depends on the stored value firstTimePlayedAGame and is taken at the first request.
// With nothing stored the base is returned, and storing false afterwards does not change the
// answer within the run.
TEST_F(LocatorTest, PushBeforeAnyMatchIsTheBaseForTheWholeRun) {
    auto& m = ExtensionManager::getInstance();
    auto& first = m.getPushExtension();
    EXPECT_FALSE(is<NatixPushExtension>(first));
    EXPECT_EQ(first.getPushToken(), std::string());
    Register::getInstance().setValue("firstTimePlayedAGame", false);
    EXPECT_EQ(&m.getPushExtension(), &first);
    // The next run decides again.
    ExtensionManager::reset();
    EXPECT_TRUE(is<NatixPushExtension>(ExtensionManager::getInstance().getPushExtension()));
}

TEST_F(LocatorTest, AttributionWithTheRemoteFlagOffIsTheBaseForTheRun) {
    environment = "homo";  // default off outside production
    auto& a = ExtensionManager::getAttributionExtension();
    EXPECT_FALSE(is<NatixAttrix>(a));
    // The flag arrives too late on purpose: the base was handed out before the fetch, and the same
    // address must come back after it.
    remote(R"({"SEND_EVENT_FIREBASE_ATTRIX": true})");
    startServices();
    EXPECT_EQ(&ExtensionManager::getAttributionExtension(), &a);
}

TEST_F(LocatorTest, AttributionIsConcreteInProductionAndStartedAtOnce) {
    // The settings file must exist before the first request, because that request itself starts
    // the kit. The environment is the fixture's default, prod.
    writeNative("attribution",
                R"({"appKey": "zentaro_1a2b3c4d", "appSecret": "0123456789abcdef0123456789abcdef"})");
    auto& a = ExtensionManager::getAttributionExtension();
    EXPECT_TRUE(is<NatixAttrix>(a));
    EXPECT_TRUE(pf::AttributionKit::instance().initialised());
    EXPECT_FALSE(consoleHas("0123456789abcdef0123456789abcdef"));  // the secret is never logged
}

TEST_F(LocatorTest, SignInBeforeAnySignInIsTheBaseAndDoesNothing) {
    auto& s = ExtensionManager::getInstance().getSignInExtension();
    EXPECT_FALSE(is<NatixGoogleSiginExtension>(s));
    EXPECT_FALSE(s.isSignIn());
    EXPECT_EQ(s.getGoogleEmail(), "");
    EXPECT_FALSE(s.logout());
}

// The first argument asks for the concrete wrapper, the second for games-only use. Followed
// through the calls, the count of wrappers made goes 1 for the first games-only request, still 1
// for the repeat, 2 for the first normal request and still 2 for its repeat.
TEST_F(LocatorTest, SignInRequestsMakeANewWrapperOnlyAfterAGamesOnlyOne) {
    auto& m = ExtensionManager::getInstance();
    const std::string made = "Time to load NatixGoogleSiginExtension";
    auto& games = m.getSignInExtension(true, true);
    ASSERT_TRUE(is<NatixGoogleSiginExtension>(games));
    EXPECT_TRUE(dynamic_cast<NatixGoogleSiginExtension&>(games).forceUseGoogleGames);
    m.getSignInExtension(true, true);  // a second games-only request: no new wrapper
    EXPECT_EQ(consoleCount(made), 1);
    // The wrapper is replaced here, so the reference games is not used after this point.
    auto& normal = m.getSignInExtension(true, false);
    EXPECT_EQ(consoleCount(made), 2);
    EXPECT_FALSE(dynamic_cast<NatixGoogleSiginExtension&>(normal).forceUseGoogleGames);
    EXPECT_TRUE(consoleHas("force init again with google login fallback"));
    m.getSignInExtension(true, false);  // a second normal request: no new wrapper
    EXPECT_EQ(consoleCount(made), 2);
}

// The checks read w, the object from the first request, so the later request has to clear that
// very object: forceUseGoogleGames goes from true to false and the counter from 3 to 0.
TEST_F(LocatorTest, HandingOutTheWrapperResetsItsGamesFlagAndRetryCounter) {
    auto& m = ExtensionManager::getInstance();
    auto& w = dynamic_cast<NatixGoogleSiginExtension&>(m.getSignInExtension(true, true));
    w.countErrorGoogleGames = 3;
    m.getSignInExtension(false, false);
    EXPECT_FALSE(w.forceUseGoogleGames);
    EXPECT_EQ(w.countErrorGoogleGames, 0);
}

TEST_F(LocatorTest, GameServicesAreMadeOnceAndTheSecondCallbackIsNeverCalled) {
    auto& m = ExtensionManager::getInstance();
    int first = 0, second = 0;
    auto& g = m.getGamesExtension([&](bool) { ++first; });
    EXPECT_TRUE(is<NatixGameServices>(g));
    EXPECT_TRUE(is<NatixAchievementExtension>(m.getAchievementsExtension()));
    // The services already exist, so the same object comes back and the callback passed here is
    // dropped.
    EXPECT_EQ(&m.getGamesExtension([&](bool) { ++second; }), &g);
    // Giving the loop time before the counts are read means a delayed call to the second callback
    // would show up too.
    advance(10);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(LocatorTest, EachSuccessfulSignInReplacesTheAchievementAndLeaderboardWrappers) {
    auto& m = ExtensionManager::getInstance();
    // Until a sign-in succeeds the leaderboard request is answered with the base.
    EXPECT_FALSE(is<NatixLeaderBoardExtension>(m.getLeaderBoardExtension()));
    m.getSignInExtension(true).registerUser({}, {});
    advance(10);
    EXPECT_TRUE(is<NatixLeaderBoardExtension>(m.getLeaderBoardExtension()));
    EXPECT_TRUE(is<NatixAchievementExtension>(m.getAchievementsExtension()));
    EXPECT_EQ(consoleCount("Time to load NatixLeaderBoardExtension"), 1);
    // Signing in at the kit, not through registerUser, shows that the wrappers are replaced on any
    // success the kit reports. Asking for them in between made none, so each count goes from 1 to
    // exactly 2.
    pf::IdentityKit::instance().signIn();  // a second successful sign-in
    advance(10);
    EXPECT_EQ(consoleCount("Time to load NatixLeaderBoardExtension"), 2);
    EXPECT_EQ(consoleCount("Time to load NatixAchievementExtension"), 2);
}

TEST_F(LocatorTest, AFailedSignInLeavesTheBases) {
    // The kit's answer is set before registerUser so that the sign-in started there fails. Code 7
    // reaches the error callback as the text ANOTHER_ERROR.
    pf::IdentityKit::instance().result = "error";
    pf::IdentityKit::instance().errorCode = 7;
    auto& m = ExtensionManager::getInstance();
    std::vector<std::string> errors;
    m.getSignInExtension(true).registerUser({}, [&](const std::string& e) { errors.push_back(e); });
    advance(10);
    EXPECT_FALSE(is<NatixLeaderBoardExtension>(m.getLeaderBoardExtension()));
    EXPECT_EQ(errors, std::vector<std::string>{"ANOTHER_ERROR"});
}

// The test opens no connection, so lines meant for the server can be read from the pending list.
// The homo line goes first, which also guarantees that back() has an element to return when the
// unforced prod line is found missing.
TEST_F(LocatorTest, LogLinesReachTheConnectionOutsideProductionOrWhenForced) {
    environment = "homo";
    ExtensionManager::log("outside production");
    EXPECT_EQ(DIVUSharedController::pendingMsg().back(), "outside production");
    environment = "prod";
    ExtensionManager::log("console only");
    EXPECT_NE(DIVUSharedController::pendingMsg().back(), "console only");
    EXPECT_TRUE(consoleHas("log: console only"));
    ExtensionManager::log("forced", true);
    EXPECT_EQ(DIVUSharedController::pendingMsg().back(), "forced");
}

// One row of expectations: the group number from getCollectionGames() and the flag that selects
// between the two identifier sets. The two vary independently: roubamonte and poker share group 0
// but differ in the flag.
struct EditionIds {
    std::string edition;
    int collection;
    bool limitation;
};
class EditionIdentifiers : public LocatorTest, public ::testing::WithParamInterface<EditionIds> {};

TEST_P(EditionIdentifiers, TheEditionPicksItsGroupAndIdSet) {
    edition = GetParam().edition;
    EXPECT_EQ(ExtensionManager::getCollectionGames(), GetParam().collection);
    EXPECT_EQ(ExtensionManager::isOnAndroidLimitation(), GetParam().limitation);
}

// The edition becomes the suffix of the test name, so each row needs a different one made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Editions, EditionIdentifiers,
                         ::testing::Values(EditionIds{"zentaro", 1, false}, EditionIds{"poker", 0, true},
                                           EditionIds{"roubamonte", 0, false},
                                           EditionIds{"backgammon", 0, false},
                                           EditionIds{"solitaire", 0, true}, EditionIds{"kelvira", 1, false}),
                         [](const auto& info) { return info.param.edition; });

// Follows the settings to the identifiers. The edition zentaro has group 1 and no limitation, so
// it takes group1's serviceId and secondSet's leaderboard; poker has group 0 and the limitation,
// so it takes group0 and firstSet.
TEST_F(LocatorTest, IdentifiersComeFromTheEditionSettings) {
    writeNative("editions",
                R"({"group0": {"serviceId": "123456789012"}, "group1": {"serviceId": "98765432101",
        "serviceClientId": "98765432101-abc.apps.example.com"}, "firstSet": {"leaderboardId": "CgkLimited",
        "achievements": ["CgkA1", "CgkA2"]}, "secondSet": {"leaderboardId": "CgkOther"}, "oneSignalServiceId": "uuid-1"})");
    // Has to follow the write, since this is what brings the new file into the identifiers.
    ExtensionManager::reloadEditionIds();
    edition = "zentaro";
    EXPECT_EQ(ExtensionManager::getServiceId(), "98765432101");
    EXPECT_EQ(ExtensionManager::getAndroidLeaderboardId(), "CgkOther");
    // The secondSet written above has no achievements, so for zentaro this identifier still comes
    // from the list in firstSet.
    EXPECT_EQ(ExtensionManager::getAchievementId(), "CgkA1");
    edition = "poker";
    EXPECT_EQ(ExtensionManager::getServiceId(), "123456789012");
    EXPECT_EQ(ExtensionManager::getAndroidLeaderboardId(), "CgkLimited");
    EXPECT_TRUE(consoleHas("ExtensionManager.getServiceId(), code: 123456789012"));
}

}  // namespace
}  // namespace zt::test
