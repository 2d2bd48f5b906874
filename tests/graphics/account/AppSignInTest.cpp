// The sign-in as the app's real start runs it, seen on the wire and on the stage.
#include <gtest/gtest.h>

#include <set>

#include "../AppFixture.h"
#include "../matchend/FindChild.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/account/TermsDialog.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/shell/PromisedCoins.h"
#include "graphics/table/GameMenu.h"
#include "graphics/util/ResumeRecord.h"
#include "platform/display/Keyboard.h"
#include "platform/native/GameServicesKit.h"
#include "platform/native/IdentityKit.h"
#include "support/TournamentSamples.h"
#include "tournament/TournamentChoiceScreen.h"
#include "utils/DeviceID.h"

namespace {

using pf::Value;
using zt::DIVUUser;
using zt::Register;

class AppSignInTest : public zt::test::AppTest {
  protected:
    /// The server finds or makes the platform user of the game-service player of each registration.
    void registerGuests() {
        signInsBefore = pf::GameServicesKit::instance().signIns;
        server.onCall("MobileLoginHandler.registerGoogleGamesGuestUser",
                      [this](const zt::test::ReceivedCall& c) {
                          if (players.insert(c.args.at(2).toText()).second) ++accountsMade;
                          auto u = record("501", "guest501", "g-secret", "x501@guest.example.com");
                          u->newUser = true;
                          return std::optional<Value>(Value(u));
                      });
        acceptLogin("guest501", "g-secret", "x501@guest.example.com");
    }
    size_t sent(const std::string& method) const {
        return server.callsOf("MobileLoginHandler." + method).size();
    }
    /// The game service's sign-ins of this test (all succeed): each registers the player while a
    /// registration is pending.
    size_t gameSignIns() const {
        return static_cast<size_t>(pf::GameServicesKit::instance().signIns - signInsBefore);
    }
    int accountsMade = 0;
    int signInsBefore = 0;
    std::set<std::string> players;
};

TEST_F(AppSignInTest, ANewUsersStartRegistersItsPlayerAtEachGameSignInAndSignsInWithTheOneAccount) {
    registerGuests();
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000));
    run(3000);  // whatever else would follow has had its time
    // Each sign-in success of the game service asks the server again, for the same player; the
    // server finds the one account it made, and each answer signs that account in.
    ASSERT_GE(gameSignIns(), 1u);
    EXPECT_EQ(sent("registerGoogleGamesGuestUser"), gameSignIns());
    EXPECT_EQ(accountsMade, 1);
    ASSERT_EQ(sent("login"), sent("registerGoogleGamesGuestUser"));
    for (const auto& login : server.callsOf("MobileLoginHandler.login"))
        EXPECT_EQ(login.args.at(0).toText(), "guest501");
    EXPECT_EQ(sent("getBoughtItems"), sent("login"));
    EXPECT_EQ(sent("checkDailyBonus"), sent("login"));
    EXPECT_EQ(DIVUUser::getInstance()->alias, "guest501");
}

// The platform's sign-in asked again right after the account was made gets that account; the guest
// button sends its own registration.
TEST_F(AppSignInTest, ThePlatformsSignInGetsTheAccountJustMadeAndTheGuestButtonSendsItsOwn) {
    registerGuests();
    server.onCall("MobileLoginHandler.registerGuestUser", [this](const zt::test::ReceivedCall&) {
        ++accountsMade;
        return std::optional<Value>(Value(record("502", "guest502", "g2", "x502@guest.example.com")));
    });
    // The sign-in with the new account takes its time: the answer comes when the test says so.
    std::vector<zt::test::ReceivedCall> held;
    server.onCall("MobileLoginHandler.login", [&](const zt::test::ReceivedCall& c) {
        held.push_back(c);
        return std::optional<Value>();
    });
    start();
    ASSERT_TRUE(runUntil([&] { return !held.empty(); }, 40000));
    ASSERT_EQ(accountsMade, 1);
    // Right after the answer, before the sign-in ends, the platform's sign-in comes again with a fresh
    // token: it gets the account just made.
    auto& identity = pf::IdentityKit::instance();
    identity.account.idToken = "refreshed-id-token";
    identity.signIn();
    run(3000);
    EXPECT_EQ(sent("registerGoogleGamesGuestUser"), gameSignIns());
    EXPECT_EQ(accountsMade, 1);
    // The guest button asks the server itself, the account just made notwithstanding.
    zt::GameChoiceScreen::openSignIn();
    ASSERT_TRUE(runUntil([&] { return active() && active()->typeName() == "AskProfileScreen"; }, 3000));
    auto button = zt::test::findChild(*active(), "dontHave");
    ASSERT_TRUE(button);
    ASSERT_TRUE(host.tapObject(*button));
    ASSERT_TRUE(runUntil([&] { return sent("registerGuestUser") == 1; }, 3000));
    EXPECT_EQ(accountsMade, 2);
    const auto guest = server.callsOf("MobileLoginHandler.registerGuestUser")[0];
    ASSERT_EQ(guest.args.size(), 2u);
    EXPECT_EQ(guest.args[0].toText(), zt::DeviceID::getDeviceID());
    EXPECT_EQ(guest.args[1].toText(), zt::DeviceID::getDeviceOS());
    EXPECT_EQ(sent("registerGoogleGamesGuestUser"), gameSignIns());
}

// The sign-in's listener takes the notices every screen takes: a message the server sends to it shows.
TEST_F(AppSignInTest, TheSignInsListenerShowsTheServersNotices) {
    storeAccount("ana", "segredo");
    acceptLogin("ana", "segredo");
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000));
    run(2000);
    server.call("DIVULoginListener.showGlobalMessage", {Value("Manutenção às 22h")});
    EXPECT_TRUE(runUntil([&] { return stageShows("Manutenção às 22h"); }, 3000));
    EXPECT_TRUE(errorLines().empty());
}

// Coins won before the sign-in are asked for once, right after it: still unanswered, they are no
// longer waiting, and a later sign-in asks for nothing.
TEST_F(AppSignInTest, CoinsWonBeforeTheSignInAreAskedForOnce) {
    storeAccount("ana", "segredo");
    acceptLogin("ana", "segredo");
    server.onCall("MobileLoginHandler.incrementUserCash",
                  [](const zt::test::ReceivedCall&) { return std::optional<Value>(); });
    struct Forget {
        ~Forget() { zt::PromisedCoins::offlineCoinsToGet = 0; }
    } forget;
    zt::PromisedCoins::offlineCoinsToGet = 200;
    start();
    ASSERT_TRUE(runUntil([&] { return sent("incrementUserCash") == 1; }, 40000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.incrementUserCash")[0].args.at(0).toInt(), 200);
    EXPECT_EQ(zt::PromisedCoins::offlineCoinsToGet, 0);
    run(11000);
    server.call("DIVULoginListener.onLoginOk", {Value(record("77", "ana", "segredo", "a@b.com"))});
    run(3000);
    EXPECT_EQ(sent("incrementUserCash"), 1u);
}

// Every sign-in asked is sent, also while an earlier one is still unanswered.
TEST_F(AppSignInTest, ASignInAskedWhileOneIsUnansweredIsSentToo) {
    storeAccount("ana", "segredo");
    // The server takes its time: the answer comes only when the test says so.
    std::vector<zt::test::ReceivedCall> held;
    server.onCall("MobileLoginHandler.login", [&](const zt::test::ReceivedCall& c) {
        held.push_back(c);
        return std::optional<Value>();
    });
    start();
    ASSERT_TRUE(runUntil([&] { return held.size() == 1; }, 40000));
    auto login = zt::LoginScreen::getInstance(false);
    ASSERT_TRUE(login);
    login->onLogin("bia", "outra");  // another account, before the answer
    ASSERT_TRUE(runUntil([&] { return held.size() == 2; }, 5000));
    EXPECT_EQ(held[1].args.at(0).toText(), "bia");
    // The version check of a sign-in goes before each one (the lobby's own check has a fourth argument).
    size_t beforeSignIns = 0;
    for (const auto& c : server.callsOf("MobileLoginHandler.checkAppVersion")) beforeSignIns += c.args.size() == 3;
    EXPECT_EQ(beforeSignIns, 2u);
    server.call("DIVULoginListener.onLoginOk", {Value(record("78", "bia", "outra", "b@b.com"))});
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 10000));
    EXPECT_EQ(DIVUUser::getInstance()->alias, "bia");
}

TEST_F(AppSignInTest, AnAutomaticSignInErrorIsShownAboveEverythingOnTheStage) {
    storeAccount("ana", "wrong");
    acceptLogin("ana", "segredo");
    start();
    auto login = [] { return zt::LoginScreen::getInstance(false); };
    ASSERT_TRUE(runUntil(
        [&] { return login() && login()->errorOverlay() && login()->errorOverlay()->visible(); }, 40000));
    ASSERT_TRUE(runUntil([&] { return !zt::Entry::splashOnScreen; }, 20000));
    run(1000);
    auto* overlay = login()->errorOverlay();
    // The sign-in screen itself is not on the stage: only the lobby is, and the error above it.
    EXPECT_FALSE(login()->stage());
    ASSERT_EQ(overlay->stage(), &host.stage());
    EXPECT_EQ(overlay->parent(), &host.stage());
    // Above everything that shows (the floating video button, hidden, stands over all).
    const pf::DisplayObject* top = nullptr;
    for (const auto& child : host.stage().children())
        if (child->visible()) top = child.get();
    EXPECT_EQ(top, overlay);
    EXPECT_TRUE(stageShows(zt::ResourceBundle::getMessages(true)->getString("loginInvalidText")));
    // What the user taps is the overlay's button: the touch reaches it through everything else.
    auto ok = overlay->getChildByName("okButton");
    ASSERT_TRUE(ok);
    ASSERT_TRUE(host.tapObject(*ok));
    run(100);
    EXPECT_FALSE(overlay->visible());
}

TEST_F(AppSignInTest, InLandscapeEveryAccountOfTheChoiceCanBeReachedByDraggingTheList) {
    storeAccount("ana@b.com", "segredo");
    server.onCall("MobileLoginHandler.login", [this](const zt::test::ReceivedCall& c) {
        if (c.args.at(0).toText() == "ana@b.com") {
            pf::List accounts;
            for (int i = 1; i <= 5; ++i)
                accounts.push(Value(record(std::to_string(i), "ana" + std::to_string(i),
                                           "pw" + std::to_string(i), "ana@b.com")));
            server.call("DIVULoginListener.chooseNick", {Value(std::make_shared<pf::List>(accounts))});
        }
        return std::optional<Value>();
    });
    start();
    auto login = [] { return zt::LoginScreen::getInstance(false); };
    ASSERT_TRUE(runUntil([&] { return login() && login()->accountChoice(); }, 40000));
    ASSERT_TRUE(runUntil([&] { return !zt::Entry::splashOnScreen; }, 20000));
    auto choice = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(login()->accountChoice());
    ASSERT_TRUE(choice);
    auto rows = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(choice->getChildByName("rows"));
    ASSERT_TRUE(rows);
    auto content = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(rows->getChildByName("dragContent"));
    ASSERT_TRUE(content);
    ASSERT_EQ(content->numChildren(), 5);
    auto fifth = content->getChildAt(4);
    // The window shows three rows and a bit: the fifth lies below it.
    const auto window = rows->getBounds(&host.stage());
    auto fifthBounds = [&] { return fifth->getBounds(&host.stage()); };
    EXPECT_GT(fifthBounds().y, window.y + window.height);

    // A drag upwards brings it in; the drag itself taps nothing.
    dragUp(*rows, 300, 10);
    run(2000);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.login").size(), 1u);
    ASSERT_GE(fifthBounds().y, window.y - 1);
    ASSERT_LE(fifthBounds().y + fifthBounds().height, window.y + window.height + 1);

    // And a tap on it signs in with that account.
    auto hit = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(fifth)->getChildByName("hitbox");
    ASSERT_TRUE(hit);
    ASSERT_TRUE(host.tapObject(*hit));
    ASSERT_TRUE(runUntil([&] { return server.callsOf("MobileLoginHandler.login").size() == 2; }, 5000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.login")[1].args.at(0).toText(), "ana5");
    EXPECT_EQ(server.callsOf("MobileLoginHandler.login")[1].args.at(1).toText(), "pw5");
}

// The back key leaves the sign-in screen for the room list without touching a spinner or a
// switched-off banner; the in-game menu's photo editor, when it is on the stage, is only taken off,
// and the back goes on.
TEST_F(AppSignInTest, TheBackKeyTakesOnlyThePhotoEditorOffAndLeavesTheBanner) {
    zt::RoomChoiceScreen* rooms = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoRooms("truco", rooms));
    auto& ads = zt::ExtensionManager::getAds();
    for (bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "editor on the stage" : "no editor");
        zt::GameChoiceScreen::openSignIn();
        ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::Login); }, 3000));
        ads.setGlobalBannerEnabled(false);
        std::shared_ptr<pf::Sprite> shown;
        if (editor) {
            shown = std::make_shared<pf::Sprite>();
            zt::GameMenu::ps = shown;
            host.stage().addChild(shown);
        }
        // The room list shown again owns the spinner (its rows are drawn, so it takes it off); the back
        // itself touches neither it nor the banner.
        host.pressKey(pf::Keyboard::BACK);
        run(300);
        EXPECT_EQ(active(), rooms);
        EXPECT_FALSE(zt::GameMenu::ps);
        if (shown) {
            EXPECT_FALSE(shown->parent());
        }
        EXPECT_FALSE(ads.isGlobalBannerEnabled());
        ads.setGlobalBannerEnabled(true);
    }
}

// A sign-in that completes while a room list is open brings that list the signed-in player's panels,
// also when its end waits for the terms, after the list was refreshed by the sign-in itself.
TEST_F(AppSignInTest, ASignInCompletedOverARoomListAsksItsPanelsAgain) {
    Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    Register::getInstance().setValue("firstTimePlayedAGame", true);
    server.answer("MobileLoginHandler.getAvaibleRooms", Value::list({Value("TREINO"), Value("GALERA")}));
    start();
    ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 40000));
    ASSERT_FALSE(DIVUUser::isLogged());
    // Signed out, the tile opens the play-now screen; its all-rooms button, the room list.
    ASSERT_NO_FATAL_FAILURE(tapGameTile("truco", zt::ScreenKind::PlayNow));
    auto all = zt::test::findChild(*active(), "otherRoomLandscape");
    ASSERT_TRUE(all && tapWhereHit(all));
    ASSERT_TRUE(runUntil([&] { return active()->is(zt::ScreenKind::RoomChoice); }, 3000));
    zt::Screen* rooms = active();
    // The platform's sign-in hands over an account whose terms the user has still to accept.
    server.onCall("MobileLoginHandler.login", [this](const zt::test::ReceivedCall&) {
        auto u = record("78", "bia", "outra", "b@b.com");
        u->needAcceptTerms = true;
        server.call("DIVULoginListener.onLoginOk", {Value(u)});
        return std::optional<Value>();
    });
    entry()->onGoogleResponse(record("78", "bia", "outra", "b@b.com"));
    ASSERT_TRUE(
        runUntil([&] { return zt::TermsDialog::current() && zt::TermsDialog::current()->stage(); }, 5000));
    run(2000);
    ASSERT_EQ(active(), rooms);
    const size_t before = server.callsOf("MobileLoginHandler.getLastWinners").size();
    auto art = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(zt::TermsDialog::current()->getChildAt(0));
    ASSERT_TRUE(art && tapWhereHit(art->getChildByName("ok")));
    ASSERT_TRUE(
        runUntil([&] { return server.callsOf("MobileLoginHandler.getLastWinners").size() > before; }, 3000));
    EXPECT_EQ(active(), rooms);
    EXPECT_EQ(DIVUUser::getInstance()->alias, "bia");
}

// An interrupted game recorded on the device leads, after the automatic sign-in, to where it was played.
class ResumeRoadTest : public AppSignInTest {
  protected:
    void startWithRecord(const char* room) {
        storeAccount("ana", "pw");
        acceptLogin("ana", "pw");
        server.answer("MobileLoginHandler.resumeSingleGame", Value(true));
        const double now = static_cast<double>(ml.loop.wallNow());
        zt::ResumeRecord::write(
            Register::getInstance(),
            zt::ResumeRecord::make("seed7", "pid3", 2, 14, room, "TRUCO", now - 60000, "ana", Value::null()));
        start();
        ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && !zt::Entry::splashOnScreen; }, 40000));
        run(2000);
        ASSERT_TRUE(active());
    }
};

TEST_F(ResumeRoadTest, ACasualRoomsTableListOpensOverTheGamesRoomChoice) {
    startWithRecord("GALERA");
    EXPECT_EQ(active()->typeName(), "MobileRoomScreen");
    ASSERT_TRUE(active()->parentScreen());
    // The game's own lobby screen under it: its room choice, or the play-now screen that holds one.
    auto* under = active()->parentScreen();
    EXPECT_TRUE(under->is(zt::ScreenKind::RoomChoice) || under->is(zt::ScreenKind::PlayNow))
        << under->typeName();
}

TEST_F(ResumeRoadTest, ATrainingGameHeldByTheServerIsAskedBackWithItsTableAndSeat) {
    startWithRecord("TREINO");
    auto resumed = server.callsOf("MobileLoginHandler.resumeSingleGame");
    ASSERT_EQ(resumed.size(), 1u);
    ASSERT_EQ(resumed[0].args.size(), 5u);
    EXPECT_EQ(resumed[0].args[0].text(), "TRUCO");
    EXPECT_TRUE(resumed[0].args[1].isInt());
    EXPECT_EQ(resumed[0].args[1].toInt(), 14);
    EXPECT_EQ(resumed[0].args[2].toInt(), 2);
    EXPECT_EQ(resumed[0].args[3].text(), "seed7");
    EXPECT_EQ(resumed[0].args[4].text(), "pid3");
}

// A tournament whose waiting room was open a minute ago: the list of the game is fetched first, under the
// spinner, and the resume then goes through the tournament list.
class TournamentResumeRoadTest : public AppSignInTest {
  protected:
    TournamentResumeRoadTest() { zt::TournamentChoiceScreen::resetSharedState(); }
    ~TournamentResumeRoadTest() override { zt::TournamentChoiceScreen::resetSharedState(); }
    /// Signs in with the record of tournament 3, which costs fee coins to enter.
    void startWithTournament(int fee) {
        storeAccount("ana", "pw");
        acceptLogin("ana", "pw");
        const double now = static_cast<double>(ml.loop.wallNow());
        Register::getInstance().setValue("tournamentResumeData",
                                         Value::list({"TRUCO", "TORNEIO", 3, now - 60000}));
        server.onCall("MobileLoginHandler.getTournamentDataAndType", [this, fee](const zt::test::ReceivedCall&) {
            seen.push_back(active() ? active()->typeName() : "none");
            seen.push_back(zt::Screen::hasSimpleLoading() ? "spinner" : "no spinner");
            return std::optional<Value>(
                Value::list({zt::test::TournamentSamples::tournament(1, "public", "Outra", 50, 500),
                             zt::test::TournamentSamples::tournament(3, "public", "Copa", fee, 1000)}));
        });
        start();
        ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && !seen.empty(); }, 40000));
        EXPECT_EQ(server.callsOf("MobileLoginHandler.getTournamentDataAndType")[0].args.at(0).text(), "truco");
        EXPECT_NE(seen[0], "TournamentChoiceScreen");  // asked before the list screen came
        EXPECT_EQ(seen[1], "spinner");
    }
    std::vector<std::string> seen;  // what the user had on screen when the list was asked for
};

TEST_F(TournamentResumeRoadTest, ATournamentWithAFeeOpensItsWaitingRoomOverItsList) {
    ASSERT_NO_FATAL_FAILURE(startWithTournament(100));
    ASSERT_TRUE(runUntil([&] { return active() && active()->typeName() == "TournamentPreScreen"; }, 10000));
    EXPECT_EQ(zt::TournamentChoiceScreen::selectedTournamentType, "3");
}

TEST_F(TournamentResumeRoadTest, AFreeTournamentEndsTheResumeOnTheListForAUserWithoutVipStatus) {
    ASSERT_NO_FATAL_FAILURE(startWithTournament(0));
    ASSERT_TRUE(runUntil([&] { return active() && active()->typeName() == "TournamentChoiceScreen"; }, 10000));
    run(2000);
    EXPECT_EQ(active()->typeName(), "TournamentChoiceScreen");
    EXPECT_EQ(zt::TournamentChoiceScreen::selectedTournamentType, "");
}

}  // namespace
