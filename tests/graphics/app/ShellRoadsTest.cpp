// What the shell does for the whole app, seen on the stage, on the wire and in the store: the stage's
// translation of what lands on it, launch links, the age check, the picture made before sign-in and
// the sign-in's credentials.
#include <gtest/gtest.h>

#include "AppServicesFixture.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/rewards/WatchVideo.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/BitmapData.h"
#include "platform/native/LaunchLinks.h"
#include "platform/native/SocialKit.h"
#include "platform/store/KeyValueStore.h"

namespace zt::test {
namespace {

using pf::Value;

class ShellRoadsTest : public AppServicesTest {};

// After the splash, whatever is added straight to the stage is translated into the user's language, and
// the floating video button is raised over it.
TEST_F(ShellRoadsTest, WhatLandsOnTheStageIsTranslatedAndTheVideoButtonStaysOnTop) {
    ResourceBundle::userPreferredLocale = "_en_US";
    ASSERT_TRUE(startSignedIn());
    auto button = std::dynamic_pointer_cast<WatchVideo>(Screen::watchVideo);
    ASSERT_TRUE(button && button->wbtn);
    auto panel = std::make_shared<pf::Sprite>();
    auto close = ClipArt::text("label", "Fechar", 20, 0x000000, true, "left", 200, 40);
    panel->addChild(close);
    host.stage().addChild(panel);
    EXPECT_EQ(close->text(), "Close");
    EXPECT_EQ(host.stage().children().back(), button->wbtn);
    // Also inside what is on the stage already.
    auto inner = std::make_shared<pf::Sprite>();
    auto yes = ClipArt::text("label", "Sim", 20, 0x000000, true, "left", 200, 40);
    inner->addChild(yes);
    panel->addChild(inner);
    EXPECT_EQ(yes->text(), "Yes");
    EXPECT_EQ(host.stage().children().back(), button->wbtn);
}

// A link that opened the app is kept by the root as its launch link.
TEST_F(ShellRoadsTest, TheLinkThatOpenedTheAppIsTheRootsLaunchLink) {
    const std::string link = "https://apps.social.example/game/?request_ids=1,2&app_request_type=user_to_user";
    pf::LaunchLinks::take({"--open-url", link});
    ASSERT_TRUE(startOffline());
    EXPECT_EQ(Entry::invokeUrl, link);
    EXPECT_TRUE(Entry::isInvokedFacebook());
    // A notification opened later, with the app's own link.
    pf::LaunchLinks::instance().invoke("notification", {"ztq://easypush"});
    ASSERT_TRUE(runUntil([&] { return Entry::invokeUrl == "ztq://easypush"; }, 1000));
    EXPECT_FALSE(Entry::isInvokedFacebook());
}

// The platform's age-range answer for a signed-in user goes to the server.
TEST_F(ShellRoadsTest, TheAgeRangeOfTheSignedInUserIsToldToTheServer) {
    for (const auto& [status, underage] :
         std::vector<std::pair<std::string, bool>>{{"supervised", true}, {"unknown", false}}) {
        SCOPED_TRACE(status);
        pf::AgeRangeKit::reset();
        writeNative("agerange", R"({"status": ")" + status + R"("})");
        server.clearCalls();
        DIVUUser::setInstance(nullptr);
        if (!Entry::getInstance()) {
            ASSERT_TRUE(startSignedIn());
        } else {
            DIVUUser::setInstance(record("77", "ana", "segredo", "a@b.com"));
        }
        ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.updateAgeStatus").empty(); }, 5000));
        const auto sent = server.callsOf("MobileLoginHandler.updateAgeStatus")[0];
        ASSERT_EQ(sent.args.size(), 3u);
        EXPECT_TRUE(sent.args[0].isInt());
        EXPECT_EQ(sent.args[0].asInt(), 77);
        EXPECT_EQ(sent.args[1].text(), status);
        EXPECT_EQ(sent.args[2].asBool(), underage);
        EXPECT_EQ(DIVUUser::getInstance()->isUnderage, underage);
    }
}

// A new account with the default avatar gets the picture made for the player before sign-in, as the
// in-game menu sends an avatar-editor picture: a JPEG, one second later, queued for retry, kept on the
// device, and the photo video's mark dropped.
TEST_F(ShellRoadsTest, APictureMadeBeforeSignInBecomesTheNewAccountsAvatar) {
    auto picture = pf::BitmapData::create(83, 109, true, 0xFF3366CC);
    auto png = picture->encode(picture->rect(), "png");
    auto& store = Register::getInstance();
    store.setValue("localNotLoggedUser", Value(std::make_shared<pf::ByteArray>(png)));
    store.setValue("watchedPhotoVideo", true);
    storeAccount("novo", "segredo");
    server.onCall("MobileLoginHandler.login", [this](const ReceivedCall&) {
        auto u = record("91", "novo", "segredo", "n@b.com");
        u->newUser = true;
        u->avatar = "av01";
        server.call("DIVULoginListener.onLoginOk", {Value(u)});
        return std::optional<Value>();
    });
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged(); }, 40000));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.saveAvatarMaker").empty());
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.saveAvatarMaker").empty(); }, 3000));
    const auto sent = server.callsOf("MobileLoginHandler.saveAvatarMaker")[0];
    ASSERT_EQ(sent.args.size(), 3u);
    ASSERT_TRUE(sent.args[0].isBytes());
    auto jpeg = pf::BitmapData::decode(*sent.args[0].bytes());
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width(), 166);
    EXPECT_EQ(jpeg->height(), 218);
    EXPECT_TRUE(sent.args[1].isNullish());
    EXPECT_FALSE(sent.args[2].asBool());
    EXPECT_FALSE(store.hasKey("watchedPhotoVideo"));
}

// The credentials of a sign-in reach the store file at once, also for a user who keeps no connection.
TEST_F(ShellRoadsTest, TheCredentialsOfASignInAreWrittenAtOnce) {
    ASSERT_TRUE(startOffline());
    auto& store = Register::getInstance();
    store.setValue("notKeepConnected", true);
    store.save();
    auto login = LoginScreen::getInstance(true, true);
    login->onLogin("bia", "outra");
    pf::KeyValueStore file(Register::DEFAULT_NAME);
    EXPECT_EQ(file.entries().count("lastLogin"), 1u);
}

// A social account not tied to an account of the platform: "I have an account" opens the site's
// association page with the social network's user id and signed request.
TEST_F(ShellRoadsTest, TheAssociationPageCarriesTheSocialUserIdAndSignedRequest) {
    pf::SocialKit::reset();  // the stand-in reads the settings below when first used
    struct Reset {
        ~Reset() { pf::SocialKit::reset(); }
    } reset;
    writeNative("social", R"({"profileId": "5551234", "accessToken": "tok en", "signedRequest": "sig.payload"})");
    server.onCall("MobileLoginHandler.facebookConnect", [this](const ReceivedCall&) {
        server.call("DIVULoginListener.askIfIsPremiumUser", {});
        return std::optional<Value>();
    });
    start();
    ASSERT_TRUE(runUntil([&] { return lobbyShown() && c->isConnected(); }, 40000));
    ASSERT_FALSE(DIVUUser::getInstance());
    auto login = LoginScreen::getInstance(true, true);
    login->facebookConnect();
    pf::DisplayObjectPtr hasUser;
    ASSERT_TRUE(runUntil(
        [&] {
            auto* stage = &host.stage();
            std::function<pf::DisplayObjectPtr(const pf::DisplayObjectContainer&)> find =
                [&](const pf::DisplayObjectContainer& box) -> pf::DisplayObjectPtr {
                for (const auto& ch : box.children()) {
                    if (ch->name() == "hasUser") return ch;
                    if (auto inner = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(ch))
                        if (auto f = find(*inner)) return f;
                }
                return nullptr;
            };
            return (hasUser = find(*stage)) != nullptr;
        },
        10000));
    ASSERT_TRUE(tapWhereHit(hasUser));
    ASSERT_TRUE(runUntil([&] { return !opened.empty(); }, 3000));
    const std::string page = opened.back();
    // The site of the running environment, over https.
    EXPECT_EQ(page.rfind("https://127.0.0.1:" + std::to_string(site.port()) + "/index.jsp?", 0), 0u) << page;
    EXPECT_NE(page.find("index.jsp?page=facebook_associate&facebook_user_id=5551234&"), std::string::npos) << page;
    EXPECT_NE(page.find("&signed_request=sig.payload&new_user=true"), std::string::npos) << page;
}

// Sent to the background with nobody at a table, the app tells the server a heart-beat time-out of two
// minutes, unless an interstitial is showing; a stored interstitial close callback alone changes nothing.
TEST_F(ShellRoadsTest, TheBackgroundTimeOutOutsideTheTrainingRoomFollowsAShowingInterstitial) {
    ASSERT_TRUE(startSignedIn());
    auto& ads = ExtensionManager::getAds();
    auto timeouts = [&] { return server.callsOf("MobileLoginHandler.setHeartBeatTimeout"); };
    LobbySelection::selectedRoomType = "GALERA";
    ads.interestialOnCloseCallBack([] {});
    ASSERT_TRUE(ads.isCloseCallbackPending());
    host.stage().dispatchEvent(pf::Event::DEACTIVATE);
    ASSERT_TRUE(runUntil([&] { return !timeouts().empty(); }, 3000));
    EXPECT_EQ(timeouts().back().args.at(0).toInt(), 120000);
    host.stage().dispatchEvent(pf::Event::ACTIVATE);
    ASSERT_TRUE(runUntil([&] { return timeouts().size() == 2; }, 3000));
    ads.interestialOnCloseCallBack(nullptr);
    // An interstitial on screen.
    ads.loadInterstititalToUseLater();
    ASSERT_TRUE(runUntil([&] { return ads.showAdInterestitial(false); }, 10000));
    ASSERT_TRUE(runUntil([&] { return ads.isInterstitialVisible(); }, 3000));
    host.stage().dispatchEvent(pf::Event::DEACTIVATE);
    run(1000);
    EXPECT_EQ(timeouts().size(), 2u);
}

}  // namespace
}  // namespace zt::test
