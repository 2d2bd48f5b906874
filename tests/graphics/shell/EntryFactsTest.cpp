/*
 * Checks what Entry works out about the app and its device without starting the app: edition,
 * version, frame rate, environment, portrait tables and launch links. Entry keeps these facts in
 * static members, so the fixture resets them, and the user, before and after each test. Device
 * answers come through the CoreServices hooks, which are fed from a map or replaced by a test. A
 * test sets its inputs, then asks Entry and compares the answer.
 */
#include <gtest/gtest.h>

#include <map>

#include "../../utils/CoreFixture.h"
#include "game/DIVUUser.h"
#include "graphics/shell/Entry.h"
#include "platform/display/MovieClip.h"

namespace {

using zt::DIVUUser;
using zt::Entry;

class EntryFactsTest : public zt::test::CoreTest {
  protected:
    // The deviceInfo hook reads this at call time, so a test may fill it after SetUp. A name that
    // is absent answers an empty string, since operator[] inserts one.
    std::map<std::string, std::string> device;
    void SetUp() override {
        Entry::resetFacts();
        DIVUUser::resetAll();
        zt::CoreServices::hooks().deviceInfoAvailable = [] { return true; };
        zt::CoreServices::hooks().deviceInfo = [this](const std::string& n) { return device[n]; };
    }
    void TearDown() override {
        Entry::resetFacts();
        DIVUUser::resetAll();
        zt::DeviceID::setDeveloperDevices({});
    }
    // A new descriptor makes Entry work the edition out afresh, so one test can try several ids in
    // a row.
    static std::string editionOf(const std::string& id) {
        Entry::Descriptor d;
        d.id = id;
        Entry::setDescriptor(d);
        return Entry::getAppGameType();
    }
};

TEST_F(EntryFactsTest, TheEditionKeyComesFromTheApplicationId) {
    EXPECT_EQ(editionOf("br.com.buraco.mobile"), "buraco");
    EXPECT_EQ(editionOf("br.com.domino.mobile"), "tessaly");
    EXPECT_EQ(editionOf("br.com.truco.huawei"), "truco");
    EXPECT_EQ(editionOf("br.com.zentaro.mobile"), "zentaro");
    // Computed once, whatever the locale does later.
    zt::ResourceBundle::currentLocale = "_it_IT";
    EXPECT_EQ(Entry::getAppGameType(), "zentaro");
    zt::ResourceBundle::currentLocale = "_pt_BR";
}

TEST_F(EntryFactsTest, VersionFacts) {
    Entry::Descriptor d;
    d.id = "br.com.buraco.mobile";
    d.versionNumber = "1.2.3";
    d.versionLabel = "2.3.4";
    Entry::setDescriptor(d);
    // Each lower part gets three decimal digits: 1 * 1000000 + 2 * 1000 + 3 = 1002003. The code
    // comes from versionNumber, while the text below uses versionLabel.
    EXPECT_EQ(Entry::getAppVersionCode(), 1002003);
    EXPECT_EQ(Entry::getAppAndVersion(), "BURACO 2.3.4");
    d.versionNumber = "1.2";
    Entry::setDescriptor(d);
    EXPECT_FALSE(Entry::getAppVersionCode().has_value());
}

TEST_F(EntryFactsTest, FrameRateFollowsTheApiLevelAndWeakDevices) {
    EXPECT_EQ(Entry::getFps(), 30);  // before the device facts are read
    // The levels sit on both sides of the two steps: 29 and 30 where the rate goes from 30 to 40,
    // 32 and 33 where it goes from 40 to 60.
    for (auto [level, fps] :
         std::vector<std::pair<int, int>>{{29, 30}, {30, 40}, {32, 40}, {33, 60}, {34, 60}}) {
        Entry::apiLevel = level;
        EXPECT_EQ(Entry::getFps(), fps) << level;
    }
    // The level is still 34 from the loop, so 24 shows that the weak-device flag outranks the 60
    // its level would give.
    Entry::badDevice = true;
    EXPECT_EQ(Entry::getFps(), 24);

    Entry::resetFacts();
    device = {{"os.version", "14"}, {"os.api_level", "31"}, {"device", "mdh15lm"}, {"model", "HPE device"}};
    Entry::initializeOSProperties();
    EXPECT_EQ(Entry::apiLevel, 31);
    EXPECT_TRUE(Entry::badDevice);
    EXPECT_TRUE(Entry::isGooglePlayPC());
    EXPECT_EQ(Entry::getFps(), 24);
}

TEST_F(EntryFactsTest, ADeviceWithoutItsInformationServiceKeepsTheDefaults) {
    // Replaces the hook set in SetUp. The level then stays 0, which falls in the lowest step of
    // the frame rates.
    zt::CoreServices::hooks().deviceInfoAvailable = [] { return false; };
    Entry::initializeOSProperties();
    EXPECT_EQ(Entry::apiLevel, 0);
    EXPECT_EQ(Entry::getFps(), 30);
    EXPECT_FALSE(Entry::isGooglePlayPC());
}

TEST_F(EntryFactsTest, EnvironmentsAndTheStaffGate) {
    EXPECT_EQ(Entry::getEnviroment(), "prod");
    EXPECT_TRUE(Entry::isONLINE());
    EXPECT_FALSE(Entry::isCheatAllowed());  // no user

    // The forced dev environment opens the cheats even with no user. It is removed before the
    // staff rules are tried, or it would hide their result.
    Entry::FORCE_ENV = "dev";
    EXPECT_EQ(Entry::getEnviroment(), "dev");
    EXPECT_FALSE(Entry::isONLINE());
    EXPECT_TRUE(Entry::isCheatAllowed());

    Entry::FORCE_ENV.reset();
    zt::ResourceBundle::getConfig()->mergeOverrides(
        pf::Map({{"staff_mail_domain", "staff.example.com"}, {"staff_cheat_words", "seeall,showme"}}));
    auto staff = std::make_shared<DIVUUser>("1", "boss", "pw", "boss@staff.example.com");
    DIVUUser::setInstance(staff);
    EXPECT_FALSE(Entry::isCheatAllowed());
    staff->active = true;
    EXPECT_TRUE(Entry::isCheatAllowed());
    EXPECT_TRUE(Entry::checkUserMessageActivateCheat("showme"));
    EXPECT_FALSE(Entry::checkUserMessageActivateCheat("show me"));
    // The staff domain is now only the beginning of the address's domain, which must not pass for
    // a match.
    staff->email = "boss@staff.example.com.br";
    EXPECT_FALSE(Entry::isCheatAllowed());
}

TEST_F(EntryFactsTest, ADeveloperDeviceIsAlwaysStaging) {
    zt::DeviceID::setDeviceID("ID_dev1");
    zt::DeviceID::setDeveloperDevices({"ID_dev1"});
    // Even a forced prod gives way to the list of developer devices.
    Entry::FORCE_ENV = "prod";
    EXPECT_EQ(Entry::getEnviroment(), "homo");
    EXPECT_FALSE(Entry::isONLINE());
}

TEST_F(EntryFactsTest, PortraitTables) {
    zt::ResourceBundle::portraitGames = "truco,domino";
    auto& store = zt::Register::getInstance();
    zt::CoreServices::hooks().deviceInfoAvailable = [] { return false; };
    EXPECT_TRUE(Entry::isPortraitGameEnabled("truco"));  // phone default: portrait
    EXPECT_FALSE(Entry::isPortraitGameEnabled("buraco"));
    store.setValue("enablePortraitGame", false);
    EXPECT_FALSE(Entry::isPortraitGameEnabled("truco"));  // rule 2 reads the in-game choice as landscape
    store.setValue("preferredOrientationInGame", "landscape");
    EXPECT_FALSE(Entry::isPortraitGameEnabled("truco"));
    // enablePortraitGame is still false here, so the in-game choice outranks it.
    store.setValue("preferredOrientationInGame", "portrait");
    EXPECT_TRUE(Entry::isPortraitGameEnabled("truco"));
    EXPECT_TRUE(Entry::isPortraitGameEnabled());
}

TEST_F(EntryFactsTest, LaunchesByTheSocialNetwork) {
    zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map(
        {{"site_url_simple_prod", "www.example.com"}, {"attribution_short_link_domain", "go.example.link"}}));
    EXPECT_FALSE(Entry::isInvokedFacebook());
    Entry::invokeUrl = "ztq://easypush";
    EXPECT_FALSE(Entry::isInvokedFacebook());
    Entry::invokeUrl = "https://www.example.com/x";
    EXPECT_FALSE(Entry::isInvokedFacebook());
    Entry::invokeUrl = "https://go.example.link/abc";
    EXPECT_FALSE(Entry::isInvokedFacebook());
    Entry::invokeUrl = "fb123://?request_ids=1";
    EXPECT_TRUE(Entry::isInvokedFacebook());
}

TEST_F(EntryFactsTest, StoppingClipsGoesSevenLevelsDeep) {
    auto top = std::make_shared<pf::MovieClip>();
    std::vector<pf::MovieClipPtr> chain;
    pf::DisplayObjectContainer* parent = top.get();
    for (int i = 0; i < 10; ++i) {
        auto mc = std::make_shared<pf::MovieClip>();
        mc->setTotalFrames(5);
        mc->gotoAndPlay(3);
        parent->addChild(mc);
        chain.push_back(mc);
        // Each clip becomes the parent of the next: chain[0] is one level below top and chain[6]
        // seven, while chain[7] to chain[9] lie too deep and keep frame 3.
        parent = mc.get();
    }
    Entry::stopAllClips(top.get());
    for (int i = 0; i < 10; ++i) {
        if (i < 7) {
            EXPECT_EQ(chain[i]->currentFrame(), 1) << i;
            EXPECT_FALSE(chain[i]->isPlaying()) << i;
        } else {
            EXPECT_EQ(chain[i]->currentFrame(), 3) << i;
        }
    }
}

TEST_F(EntryFactsTest, WeakDevices) {
    // Names are compared with their case, so the same letters in lower case do not match.
    EXPECT_TRUE(Entry::isWeakDevice("OP574FL1"));
    EXPECT_TRUE(Entry::isWeakDevice("aether"));
    EXPECT_FALSE(Entry::isWeakDevice("op574fl1"));
    EXPECT_FALSE(Entry::isWeakDevice("pixel8"));
}

}  // namespace
