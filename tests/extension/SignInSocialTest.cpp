/*
 * Runs sign-in, game services, achievements, leaderboards and the social network through their
 * wrappers, most of them handed out by ExtensionManager, with the IdentityKit, GameServicesKit and
 * SocialKit singletons as the platform and a FakeGameServer as the game server. A typical sign-in
 * goes from registerUser to a kit, comes back as an event on the loop and leaves as a
 * REGISTER_METHOD call, whose answer goes to the caller's callbacks. The kits are told beforehand
 * how to answer, so their flags are set before the call that depends on them. advance() runs local
 * events, while pumpUntil waits for what crosses the socket. Replaced wrappers stay alive, but the
 * one in the manager's slot is the one that answers events.
 */
#include "ServicesFixture.h"

#include "extension/AchievementExtension.h"
#include "extension/FacebookExtension.h"
#include "extension/LeaderBoardExtension.h"
#include "extension/NatixAchievementExtension.h"
#include "extension/NatixFacebookExtension.h"
#include "extension/NatixGameServices.h"
#include "extension/NatixGoogleSiginExtension.h"
#include "extension/NatixLeaderBoardExtension.h"
#include "platform/native/GameServicesKit.h"
#include "support/FakeGameServer.h"
#include "utils/MobileAchievement.h"

namespace zt::test {
namespace {

// Gives each test its own server and the helpers to reach it. A test that expects registrations
// has to call connect() first; the others run without a connection.
class SignInSocialTest : public ServicesTest {
  protected:
    // Creates the shared controller and waits until it is connected to this fixture's server. The
    // ASSERT returns from connect() alone, so after a failed connection the test body still goes
    // on.
    void connect() {
        DIVUSharedController::initInstance();
        DIVUSharedController::getInstance()->connect("127.0.0.1", server.port());
        ASSERT_TRUE(pumpUntil([] { return DIVUSharedController::getInstance()->isConnected(); }));
    }
    // Fetches the manager's sign-in wrapper as its concrete type; the cast to a reference throws
    // std::bad_cast if the slot holds another kind. Asking with false after true makes the manager
    // replace its wrapper, so a reference from an earlier call may no longer be the active one.
    NatixGoogleSiginExtension& identity(bool onlyGames = false) {
        return dynamic_cast<NatixGoogleSiginExtension&>(
            ExtensionManager::getInstance().getSignInExtension(true, onlyGames));
    }
    // Returns a copy of the registrations received up to now, so it has to be called again inside
    // each wait to see new ones.
    std::vector<ReceivedCall> registrations() {
        return server.callsOf(GoogleSignInExtension::REGISTER_METHOD);
    }
    FakeGameServer server;
};

TEST_F(SignInSocialTest, AGoogleSignInAsksTheServerForThePlatformUser) {
    connect();
    auto& w = identity();
    pf::Value user;
    w.registerUser([&](const pf::Value& u) { user = u; }, {});
    // Lets the identity kit's answer arrive. The registration that follows from it goes over the
    // socket and needs pumpUntil.
    advance(1);
    EXPECT_TRUE(w.isSignIn());
    EXPECT_EQ(w.getGoogleEmail(), "player@example.com");
    EXPECT_EQ(w.googlePlayerName, "player");
    ASSERT_TRUE(pumpUntil([&] { return !registrations().empty(); }));
    auto args = registrations()[0].args;
    // Fatal, because the positions are read next: 2 is the user id, 3 the player name, 5 the
    // token, and 6 is true for an identity sign-in and false for a game service one.
    ASSERT_EQ(args.size(), 7u);
    EXPECT_EQ(args.at(2).toText(), "100000000000000000001");
    EXPECT_EQ(args.at(3).toText(), "player");
    EXPECT_EQ(args.at(5).toText(), "desktop-id-token");
    EXPECT_TRUE(args.at(6).toBoolean());
    EXPECT_EQ(screens.spinnerShown, 1);
    EXPECT_TRUE(Register::getInstance().getBoolean("GOOGLE_GAMES_ENABLED"));
    EXPECT_FALSE(consoleHas("desktop-id-token"));  // never a token's value in a log line
}

TEST_F(SignInSocialTest, EachTokenUpdateAndEachNewAskWhileNobodyIsSignedInRegistersAgain) {
    connect();
    auto& w = identity();
    std::vector<std::string> errors;
    w.registerUser([](const pf::Value&) {}, [&](const std::string& e) { errors.push_back(e); });
    advance(1);
    ASSERT_TRUE(pumpUntil([&] { return registrations().size() == 1; }));
    // The same sign-in's token announced again: the server is asked again.
    auto& kit = pf::IdentityKit::instance();
    // Built from the unchanged account, so neither player nor token is new; the announcement alone
    // has to cause the second registration.
    pf::IdentityEvent again(pf::IdentityKit::TOKEN_UPDATED, kit.account);
    kit.events().dispatchEvent(again);
    advance(100);
    ASSERT_TRUE(pumpUntil([&] { return registrations().size() == 2; }));
    // A new ask after the server's refusal goes to the server too, and its answer reaches the new ask.
    server.onCall(GoogleSignInExtension::REGISTER_METHOD, [this](const ReceivedCall& c) {
        // The handler sends the refusal itself, under the callback id of the call, and then
        // returns an empty optional in place of an answer.
        server.sendException(c.method, pf::Value("busy"), c.callbackId);
        return std::optional<pf::Value>();
    });
    w.registerUser([](const pf::Value&) {}, [&](const std::string& e) { errors.push_back(e); });
    advance(1);
    // Both conditions are needed: the call is at the server before its refusal can be back here.
    ASSERT_TRUE(pumpUntil([&] { return registrations().size() == 3 && !errors.empty(); }));
    // Both asks write into errors, so the single entry shows that the refusal was reported once
    // and not to each of them.
    EXPECT_EQ(errors, (std::vector<std::string>{"busy"}));
    EXPECT_EQ(registrations()[2].args.at(5).toText(), "desktop-id-token");
}

TEST_F(SignInSocialTest, WrappersTheLocatorReplacesStayValidAndLeaveTheEventsToTheNewOnes) {
    connect();
    auto& m = ExtensionManager::getInstance();
    auto& gamesOnly = identity(true);
    // Fetched before the sign-in, so these two references are to the base wrappers that the
    // sign-in will replace.
    LeaderBoardExtension& baseBoard = m.getLeaderBoardExtension();
    AchievementExtension& baseAchievements = m.getAchievementsExtension();
    auto& normal = identity(false);  // replaces the games-only wrapper
    // Comparing addresses means something only while both objects live; a new wrapper could
    // otherwise sit at the address of a freed one.
    ASSERT_NE(&gamesOnly, &normal);
    normal.registerUser([](const pf::Value&) {}, {});
    advance(1);
    ASSERT_TRUE(pumpUntil([&] { return !registrations().empty(); }));
    // Sends something to the server and back, so a second registration still on its way would have
    // arrived before the count is taken.
    ASSERT_TRUE(server.roundTrip(ml));
    // One registration: the replaced wrapper no longer answers the identity's events.
    EXPECT_EQ(registrations().size(), 1u);
    EXPECT_FALSE(gamesOnly.isSignIn());
    EXPECT_TRUE(normal.isSignIn());
    EXPECT_TRUE(gamesOnly.forceUseGoogleGames);  // still there to be read and called
    gamesOnly.resetVariables();

    // The sign-in put concrete leaderboard and achievement wrappers in place of the bases, which
    // still answer as bases.
    ASSERT_NE(&m.getLeaderBoardExtension(), &baseBoard);
    EXPECT_FALSE(baseBoard.isSupported());
    // Calls on the replaced bases are allowed but must not reach the game service, so the list of
    // scores stays empty.
    baseBoard.submitScore(5);
    baseAchievements.unlockAchievement(0);
    EXPECT_TRUE(pf::GameServicesKit::instance().scores.empty());

    // A second successful sign-in replaces them again; the replaced concrete ones still reach the game
    // service, but only the wrapper in the slot answers its events.
    LeaderBoardExtension& firstBoard = m.getLeaderBoardExtension();
    AchievementExtension& firstAchievements = m.getAchievementsExtension();
    // Signs in directly at the kit, without registerUser: the success event alone makes the
    // manager renew its wrappers.
    pf::IdentityKit::instance().signIn();
    advance(10);
    ASSERT_NE(&m.getAchievementsExtension(), &firstAchievements);
    firstBoard.submitScore(7);
    EXPECT_EQ(pf::GameServicesKit::instance().scores.size(), 1u);
    // The check is on the difference. If the replaced achievement wrapper still answered the
    // service's events as well, one request would open the screen twice.
    const int shown = pf::GameServicesKit::instance().achievementScreens;
    m.getAchievementsExtension().displayAchievements();
    advance(10);
    EXPECT_EQ(pf::GameServicesKit::instance().achievementScreens, shown + 1);
    (void)firstAchievements.isSupported();
}

TEST_F(SignInSocialTest, ASignedInPlatformUserGetsNoServerCallButTheLocatorHearsTheSuccess) {
    connect();
    // The platform user has to be there before registerUser is called, since that is what keeps
    // the registration from being sent.
    signIn();
    auto& w = identity();
    int called = 0;
    w.registerUser([&](const pf::Value&) { ++called; }, [&](const std::string&) { ++called; });
    advance(1);
    // An empty list proves something only after this: a registration sent by mistake would have
    // reached the server by now.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_TRUE(registrations().empty());
    // Both callbacks raise the same counter, so 0 means that neither success nor error was
    // reported to the caller.
    EXPECT_EQ(called, 0);
    // The success did reach the manager, which now holds the concrete leaderboard. The pointer
    // form of the cast gives null, not an exception, when it does not.
    EXPECT_TRUE(
        dynamic_cast<NatixLeaderBoardExtension*>(&ExtensionManager::getInstance().getLeaderBoardExtension()));
}

TEST_F(SignInSocialTest, ACancelledSignInRetriesOnceWithoutGamesThenReportsAnotherError) {
    pf::IdentityKit::instance().result = "cancel";
    auto& w = identity();
    std::vector<std::string> errors;
    w.registerUser({}, [&](const std::string& e) { errors.push_back(e); });
    advance(1);  // the cancel: one retry without game services, which signs in at once
    EXPECT_EQ(w.countErrorGoogleGames, 1);
    EXPECT_FALSE(w.isAPIGamesSupported());
    EXPECT_EQ(pf::IdentityKit::instance().signIns, 2);
    // The kit is still set to cancel, so the retry is cancelled as well. With the one retry used
    // up, the caller is told this time.
    advance(1);
    EXPECT_EQ(errors, std::vector<std::string>{"ANOTHER_ERROR"});
}

TEST_F(SignInSocialTest, WithoutIdentitySignInTheRegistrationReportsIt) {
    pf::IdentityKit::instance().supported = false;
    auto& w = identity();
    std::vector<std::string> errors;
    // Set by hand so that the wrapper counts as set up although the kit does not support identity
    // sign-in.
    w.initialized = true;
    w.registerUser({}, [&](const std::string& e) { errors.push_back(e); });
    // The error is reported during registerUser itself; no advance() is needed.
    EXPECT_EQ(errors, std::vector<std::string>{"registerUserWithCallback(), google play games error: false"});
}

TEST_F(SignInSocialTest, GamesForcedWithoutTheGamesAppSetsNoIdentitySignInUp) {
    // Changed before the wrapper is fetched, so that the missing app is already known while the
    // wrapper is being set up.
    pf::GameServicesKit::instance().appInstalled = false;
    auto& w = identity(true);
    w.registerUser({}, {});
    advance(5);
    EXPECT_FALSE(w.isSignIn());
    // An empty client id shows that the identity kit was not set up as a fallback.
    EXPECT_EQ(pf::IdentityKit::instance().serverClientId, "");
}

TEST_F(SignInSocialTest, LogoutClearsTheFlagAndStoresIt) {
    auto& w = identity();
    w.registerUser({}, {});
    advance(1);
    // logout() returns true at once; the cleared sign-in, user id and stored flag are checked
    // after a tick.
    EXPECT_TRUE(w.logout());
    advance(1);
    EXPECT_FALSE(w.isSignIn());
    EXPECT_EQ(w.getGoogleUserId(), "");
    EXPECT_FALSE(Register::getInstance().getBoolean("GOOGLE_GAMES_ENABLED"));
}

TEST_F(SignInSocialTest, AnEmailWithoutAtIsTheWholePlayerName) {
    // With no @ to cut at, the whole text must be kept and not come out empty.
    pf::IdentityKit::instance().account.email = "nobody";
    auto& w = identity();
    w.registerUser({}, {});
    advance(1);
    EXPECT_EQ(w.googlePlayerName, "nobody");
}

TEST_F(SignInSocialTest, AGameServiceSignInRegistersItsPlayerWithTheTokenSoFarAndEveryLaterOneAgain) {
    connect();
    auto& g = dynamic_cast<NatixGameServices&>(ExtensionManager::getInstance().getGamesExtension());
    // Asked without callbacks: the registration is pending all the same.
    g.registerUser({}, {});
    advance(1);
    advance(1);
    EXPECT_TRUE(g.isSignIn());
    EXPECT_TRUE(Register::getInstance().getBoolean("GOOGLE_GAMES_V1_ENABLED"));
    ASSERT_TRUE(pumpUntil([&] { return !registrations().empty(); }));
    auto args = registrations()[0].args;
    // The id and the name are those of the game service's player, not those of the identity kit's
    // account.
    EXPECT_EQ(args.at(2).toText(), "g-desktop-1");
    EXPECT_EQ(args.at(3).toText(), "desktop");
    EXPECT_EQ(args.at(5).toText(), "");  // no token had arrived yet
    EXPECT_FALSE(args.at(6).toBoolean());
    // The pending callbacks stay: each later sign-in success registers again and answers them.
    server.onCall(GoogleSignInExtension::REGISTER_METHOD,
                  [](const ReceivedCall&) { return std::optional<pf::Value>(pf::Value("the user")); });
    int answered = 0;
    // Registered once, this callback must be answered twice, once for each sign-in of the loop
    // below.
    g.registerUser([&](const pf::Value&) { ++answered; }, {});
    auto& games = pf::GameServicesKit::instance();
    for (int i = 0; i < 2; ++i) {
        games.signIn();
        advance(1);
    }
    // One registration for each sign-in success, the first ones included.
    ASSERT_TRUE(pumpUntil([&] {
        // signIns counts from the start of the test, so the total follows the kit and is not a
        // fixed number here, while answered covers only the two sign-ins of the loop.
        return registrations().size() == static_cast<size_t>(games.signIns) && answered == 2;
    })) << registrations().size()
        << " registrations, " << games.signIns << " sign-ins, " << answered;
    EXPECT_EQ(registrations().back().args.at(2).toText(), "g-desktop-1");
}

TEST_F(SignInSocialTest, EitherServiceStartsOnlyWithPlayServicesAndTheGamesAppAndSaysWhyNot) {
    using T = pf::GameServicesKit::Type;
    // One row of the table: what the device offers, and the text the log must have when the
    // service does not start.
    struct Case {
        T service;
        // 0 means available; the rows with 1 are the refused ones.
        int playServices;
        bool appInstalled;
        const char* logged;  // nullptr: the service starts
    };
    const Case cases[] = {
        {T::PLAY_GAMES, 0, true, nullptr},
        {T::GAME_CENTER, 0, true, nullptr},
        {T::PLAY_GAMES, 1, true, "play services not available"},
        {T::GAME_CENTER, 1, true, "play services not available"},
        {T::PLAY_GAMES, 0, false, "the game service app is not installed"},
        {T::GAME_CENTER, 0, false, "the game service app is not installed"},
    };
    for (const Case& c : cases) {
        // Adds the row to any failure message, as the expectations below are the same for every
        // round.
        SCOPED_TRACE(std::string(c.service == T::PLAY_GAMES ? "play games" : "game center") + ", services " +
                     std::to_string(c.playServices) + ", app " + (c.appInstalled ? "yes" : "no"));
        // Each row needs a new manager, new kits and an empty console. A service started by an
        // earlier row, or its log text, could otherwise satisfy the checks of this one.
        ExtensionManager::reset();
        pf::GameServicesKit::reset();
        pf::IdentityKit::reset();
        console.clear();
        // Taken after the reset, so that the reference belongs to this row's kit.
        auto& games = pf::GameServicesKit::instance();
        games.playGamesSupported = c.service == T::PLAY_GAMES;
        games.gameCenterSupported = c.service == T::GAME_CENTER;
        games.appInstalled = c.appInstalled;
        pf::IdentityKit::instance().playServicesCode = c.playServices;
        // Fetching the wrapper is what starts the service, so all flags have to be set above this
        // call. The returned reference is not needed.
        ExtensionManager::getInstance().getGamesExtension();
        advance(1);
        if (c.logged) {
            EXPECT_FALSE(games.initialisedType);
            EXPECT_TRUE(consoleHas(c.logged));
        } else {
            EXPECT_EQ(games.initialisedType, std::optional<T>(c.service));
        }
    }
}

// ---------------------------------------------------------------- achievements and leaderboards

TEST_F(SignInSocialTest, AchievementsUseTheEditionsTableAndOnlyTheIncrementReachesTheService) {
    // A reference to the shared table, so filling it here changes what the wrappers look up. Row 1
    // serves the fixture's default edition and row 0 the poker edition.
    auto& ids = ExtensionManager::editionIds();
    for (int i = 0; i < 17; ++i) ids.achievementIds[1].push_back("CgkOther" + std::to_string(i));
    for (int i = 0; i < 17; ++i) ids.achievementIds[0].push_back("CgkLimit" + std::to_string(i));
    Register::getInstance().setValue("GOOGLE_GAMES_V1_ENABLED", true);
    ExtensionManager::getInstance();
    NatixAchievementExtension a;
    a.unlockAchievement(MobileAchievement::FIRST_GAME);
    a.unlockAchievement(MobileAchievement::FIRST_GAME);
    a.incrementAchievement(MobileAchievement::CAREER_STRATEGIST, 1, 100);
    auto& games = pf::GameServicesKit::instance();
    // FIRST_GAME is entry 5 of its row. The repeat reaches the service too, so the wrapper does
    // not filter out what is already unlocked.
    EXPECT_EQ(games.unlocked, (std::vector<std::string>{"CgkOther5", "CgkOther5"}));
    // Of the arguments 1 and 100 only the increment 1 is passed on, for entry 7 of the row.
    EXPECT_EQ(games.incremented, (std::vector<std::pair<std::string, int>>{{"CgkOther7", 1}}));
    // Changed before the second wrapper is built, which then takes its ids from row 0: BOTS_EASY
    // is entry 0 there.
    edition = "poker";
    NatixAchievementExtension limited;
    limited.unlockAchievement(MobileAchievement::BOTS_EASY);
    EXPECT_EQ(games.unlocked.back(), "CgkLimit0");
}

TEST_F(SignInSocialTest, AWrapperMadeBeforeGameServicesWereEnabledNeverShowsTheScreen) {
    ExtensionManager::getInstance();
    NatixAchievementExtension a;
    a.displayAchievements();
    advance(1);
    EXPECT_EQ(pf::GameServicesKit::instance().achievementScreens, 0);
    // A wrapper decides on its subscription while it is being built, so storing the flag now does
    // not change the existing one.
    Register::getInstance().setValue("GOOGLE_GAMES_V1_ENABLED", true);
    a.displayAchievements();  // the service loads, but no screen was subscribed
    advance(1);
    EXPECT_EQ(pf::GameServicesKit::instance().achievementScreens, 0);
    NatixAchievementExtension enabled;
    enabled.displayAchievements();
    advance(1);
    // One screen and not two: the first wrapper is still alive, but it has no subscription and
    // stays silent when the service loads.
    EXPECT_EQ(pf::GameServicesKit::instance().achievementScreens, 1);
}

TEST_F(SignInSocialTest, TheLeaderboardIsReachedWithoutASupportTest) {
    ExtensionManager::editionIds().leaderboardId[1] = "CgkCoins";
    ExtensionManager::getInstance();
    NatixLeaderBoardExtension board;
    EXPECT_FALSE(board.isSupported());
    // isSupported() has just answered false, and both calls go through regardless. A caller that
    // wants the test has to make it before calling.
    board.submitScore(12345);
    board.showLeaderboard();
    auto& games = pf::GameServicesKit::instance();
    EXPECT_EQ(games.scores, (std::vector<std::pair<std::string, long long>>{{"CgkCoins", 12345}}));
    EXPECT_EQ(games.shownBoards, std::vector<std::string>{"CgkCoins"});
    LeaderBoardExtension base;
    base.submitScore(1);
    // The base drops its score, so the count stays at the one from the concrete wrapper.
    EXPECT_EQ(games.scores.size(), 1u);
}

TEST_F(SignInSocialTest, TheLeaderboardLogsItsBoardsAndScoresAndItsLoadEndsTheSpinner) {
    Register::getInstance().setValue("GOOGLE_GAMES_V1_ENABLED", true);
    ExtensionManager::getInstance();
    NatixLeaderBoardExtension board;
    // The spinner may have been removed before this point, so the checks below are relative to
    // this count.
    const int before = screens.spinnerRemoved;
    auto& ev = pf::GameServicesKit::instance().events();
    // The wrapper was built with the flag stored and listens to the kit, so events can be sent by
    // hand without any call on it.
    pf::GameServicesEvent boards(pf::GameServicesKit::LEADERBOARDS_LOADED, "CgkCoins Coins");
    ev.dispatchEvent(boards);
    EXPECT_EQ(screens.spinnerRemoved, before + 1);
    pf::GameServicesEvent score(pf::GameServicesKit::PLAYER_SCORE_LOADED, "7 12.345");
    ev.dispatchEvent(score);
    pf::GameServicesEvent scoreError(pf::GameServicesKit::PLAYER_SCORE_ERROR, "no score");
    ev.dispatchEvent(scoreError);
    EXPECT_EQ(screens.spinnerRemoved, before + 1);  // a score, found or not, leaves the spinner alone
    EXPECT_TRUE(consoleHas("NatixLeaderBoardExtension leaderboardsLoaded CgkCoins Coins"));
    EXPECT_TRUE(consoleHas("NatixLeaderBoardExtension playerScoreLoaded 7 12.345"));
    EXPECT_TRUE(consoleHas("NatixLeaderBoardExtension playerScoreError no score"));
}

// ---------------------------------------------------------------- social network

TEST_F(SignInSocialTest, TheSocialWrapperCollectsAdvertiserIdsAndOnlyTracesAppLinks) {
    // Creating the wrapper is what switches on both settings checked below; the returned reference
    // is not needed.
    ExtensionManager::getFB();
    auto& kit = pf::SocialKit::instance();
    EXPECT_TRUE(kit.advertiserIdCollection);
    EXPECT_TRUE(kit.advertiserTracking);
    pf::SocialEvent link(pf::SocialKit::APP_LINK, "fb://invite?table=12");
    kit.events().dispatchEvent(link);
    EXPECT_TRUE(consoleHas("NatixFacebookExtension app link fb://invite?table=12"));
    // Apart from the log line the link has no effect: nothing is shared and nobody is logged in.
    EXPECT_EQ(kit.sharedLinks.size(), 0u);
    EXPECT_FALSE(kit.isLoggedIn());
}

// A share dialog's outcome is logged with its error message and the post it made.
TEST_F(SignInSocialTest, AShareDialogsOutcomeIsLoggedWithItsErrorAndPost) {
    auto& fb = ExtensionManager::getFB();
    auto& kit = pf::SocialKit::instance();
    // Set directly on the kit, so the share goes to its dialog without a login first.
    kit.loggedIn = true;
    fb.shareLinkContent("https://go.example.com/x", "msg");
    advance(1);
    ASSERT_EQ(kit.sharedLinks.size(), 1u);
    EXPECT_TRUE(consoleHas("NatixFacebookExtension share dialog shareComplete, error: , post id: post-1"));
    fb.shareLinkContent("https://go.example.com/y", "msg");
    // Sent by hand to play a failure, since the kit answers a share with success.
    pf::SocialEvent error(pf::SocialKit::SHARE_ERROR, "network down", 7);
    kit.events().dispatchEvent(error);
    EXPECT_TRUE(consoleHas("NatixFacebookExtension share dialog shareError, error: network down"));
}

TEST_F(SignInSocialTest, LoginWhileLoggedInAnswersAtOnce) {
    auto& fb = ExtensionManager::getFB();
    pf::SocialKit::instance().loggedIn = true;
    int ok = 0;
    // Counts only a success that was not cancelled. The answer must come during the call, as there
    // is no advance() before the check.
    fb.login([&](bool success, bool cancelled, const std::string&) { ok += success && !cancelled; });
    EXPECT_EQ(ok, 1);
    // An empty list shows that the kit was not asked for a new login.
    EXPECT_TRUE(pf::SocialKit::instance().lastPermissions.empty());
}

TEST_F(SignInSocialTest, PermissionsDependOnTheEdition) {
    edition = "conquian";
    ExtensionManager::getFB().login({});
    EXPECT_FALSE(pf::SocialKit::instance().permissionsGiven);
    // Wrapper and kit are both renewed, so that the second edition starts with nothing left over
    // from the first login.
    ExtensionManager::reset();
    pf::SocialKit::reset();
    edition = "scopa";
    ExtensionManager::getFB().login({});
    EXPECT_EQ(pf::SocialKit::instance().lastPermissions,
              (std::vector<std::string>{"gaming_profile", "email"}));
}

TEST_F(SignInSocialTest, AFeedShareWhoseLoginIsCancelledAnswersNoneAndNone) {
    pf::SocialKit::instance().loginResult = "cancel";
    auto& fb = ExtensionManager::getFB();
    int answers = 0;
    // Nobody is logged in, so the share has to log in first, and the cancelled login ends it. The
    // count rises only when result and error are both null.
    fb.postImgOnFeed("m", "n", "p", "d", "l",
                     [&](const pf::Value& r, const pf::Value& f) { answers += r.isNull() && f.isNull(); });
    advance(1);
    EXPECT_EQ(answers, 1);
}

TEST_F(SignInSocialTest, GameRequestsCarryAllSevenMembersAndTheOnlyRecipient) {
    signIn("42", "ana");
    auto& fb = ExtensionManager::getFB();
    std::string requestId, to;
    fb.sendGameRequest(
        [&](const FacebookExtension::RequestResult* r) {
            // The result is a pointer and may be null, so it is tested before its members are
            // read.
            if (r) {
                requestId = r->request;
                to = r->to;
            }
        },
        "", "", true);
    advance(1);
    auto& kit = pf::SocialKit::instance();
    ASSERT_EQ(kit.requests.size(), 1u);
    // Every member is written even when there is nothing to put in it: texts stay empty, the table
    // number is -1, and the user id "42" goes out as a number. The comparison is on the exact
    // text, so the alphabetical order of the keys counts too.
    EXPECT_EQ(
        kit.requests[0],
        R"({"friendFbId":"","friendNick":"ana","gameType":"","installedApp":true,"roomType":"","tableNumber":-1,"userId":42})");
    EXPECT_EQ(kit.lastRequestTo, "");
    EXPECT_EQ(requestId, "request-1");
    fb.sendGameRequest({}, "TRUCO", "GALERA", false, "vem", "555", -1, 7);
    // The recipient is recorded during the call, so no advance() is needed.
    EXPECT_EQ(kit.lastRequestTo, "555");
}

TEST_F(SignInSocialTest, TheFeedLinkCarriesTheGameInLowerCase) {
    signIn("42", "ana");
    // Only the game type is put in lower case: BURACO becomes buraco, while GALERA keeps its
    // capitals. friendFbId is still written when it is empty.
    EXPECT_EQ(FacebookExtension::feedLink("BURACO", "GALERA"),
              "https://apps.facebook.com/zentaro/"
              "?feed=true&userId=42&gameType=buraco&roomType=GALERA&friendNick=ana&friendFbId=");
}

TEST_F(SignInSocialTest, AFailedGraphRequestNeverCallsBack) {
    pf::SocialKit::instance().graphFails = true;
    auto& fb = ExtensionManager::getFB();
    int called = 0;
    fb.api("me", [&](const pf::Value&) { ++called; });
    advance(1);
    // A failed request is not reported at all, so a caller must not wait for the callback to learn
    // of it.
    EXPECT_EQ(called, 0);
    // The same wrapper must work again after the failure; answer is a map only if this second
    // request called back.
    pf::SocialKit::instance().graphFails = false;
    pf::Value answer;
    fb.getFriends([&](const pf::Value& v) { answer = v; });
    advance(1);
    EXPECT_TRUE(answer.isMap());
}

TEST_F(SignInSocialTest, TheUserIdIsPolledUntilTheProfileIsKnown) {
    auto& fb = ExtensionManager::getFB();
    std::string id;
    fb.getUserId([&](const std::string& v) { id = v; });
    // No profile is known yet, so this time passes without an answer, and the wrapper keeps
    // asking.
    advance(500);
    EXPECT_EQ(id, "");
    // Setting the field sends no event, so only the polling can notice the login; its next look
    // falls within the following advance(100).
    pf::SocialKit::instance().loggedIn = true;
    advance(100);
    EXPECT_EQ(id, "10000000001");
    EXPECT_EQ(fb.getAccessToken(), "desktop-social-token");
    // The token may be given to callers but must stay out of the log.
    EXPECT_FALSE(consoleHas("desktop-social-token"));
}

}  // namespace
}  // namespace zt::test
