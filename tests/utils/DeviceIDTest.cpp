/*
 * Checks how a device identity is chosen, stored and replaced, and how the platform answers are
 * put together. The fixture feeds device facts and catches log lines through the CoreServices
 * hooks, and each test sets the sources it wants before asking for the id. The prefix of the
 * result tells which source won. The chosen id is kept in the register, so a test that wants a new
 * choice has to clear it there as well as call DeviceID::reset().
 */
#include "utils/DeviceID.h"

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "utils/DiagnosticUtils.h"

namespace {

using zt::DeviceID;
using zt::Register;

class DeviceIDTest : public zt::test::CoreTest {
  protected:
    std::string uniqueId;
    bool deviceInfo = false;
    std::vector<std::pair<std::string, int>> logged;
    void SetUp() override {
        // The hooks read the members when called, so tests can switch deviceInfo or uniqueId
        // midway. Names other than uniqueId answer with "v-" and the name, which makes each field
        // recognisable in the joined text.
        auto& h = zt::CoreServices::hooks();
        h.deviceInfoAvailable = [this] { return deviceInfo; };
        h.deviceInfo = [this](const std::string& name) {
            return name == "uniqueId" ? uniqueId : "v-" + name;
        };
        h.log = [this](const std::string& t, int l) { logged.emplace_back(t, l); };
    }
    static bool isFake(const std::string& id) {
        // A fake id is "FK_" plus 24 upper-case hex digits, 27 characters in all. The rfind at
        // position 0 is a test for the prefix.
        if (id.size() != 27 || id.rfind("FK_", 0) != 0) return false;
        return id.substr(3).find_first_not_of("ABCDEF0123456789") == std::string::npos;
    }
};

TEST_F(DeviceIDTest, AdvertisingIdComesFirstWithoutDashes) {
    DeviceID::adsDeviceId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    deviceInfo = true;
    uniqueId = "abc";
    // The 36 characters lose their four dashes, leaving 32 after the "ID_" prefix. The unique id
    // is available too, so the result also proves the order of the sources.
    EXPECT_EQ(DeviceID::getDeviceID(), "ID_384000008cf011bdb23e10b96e40000d");
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged[0], std::make_pair(std::string("USING ad id: 384000008cf011bdb23e10b96e40000d"), 1));
    // Kept for good: a better source later changes nothing.
    DeviceID::reset();
    uniqueId = "other";
    EXPECT_EQ(DeviceID::getDeviceID(), "ID_384000008cf011bdb23e10b96e40000d");
}

TEST_F(DeviceIDTest, ZeroAdvertisingIdIsSkippedForTheUniqueId) {
    DeviceID::adsDeviceId = "00000000-0000-0000-0000-000000000000";
    deviceInfo = true;
    uniqueId = "dev42";
    EXPECT_EQ(DeviceID::getDeviceID(), "UN_dev42");
    EXPECT_EQ(Register::getInstance().getValue("deviceId").text(), "UN_dev42");
}

TEST_F(DeviceIDTest, PushTokenThenFakeIdentity) {
    // The device info is off in this test, so no unique id stands before the push token.
    DeviceID::pushtokenId = "tok";
    EXPECT_EQ(DeviceID::getDeviceID(), "PT_tok");
    // Both steps are needed. The stored key outlives reset(), and reset() drops the push token,
    // which leaves the fake identity as the last resort.
    Register::getInstance().deleteKey("deviceId");
    DeviceID::reset();
    std::string fake = DeviceID::getDeviceID();
    EXPECT_TRUE(isFake(fake)) << fake;
    Register::getInstance().deleteKey("deviceId");
    DeviceID::reset();
    EXPECT_EQ(DeviceID::getDeviceID(), fake);  // the same 24 characters
}

TEST_F(DeviceIDTest, BadStoredOrNullIdentitiesAreReplaced) {
    for (const char* bad : {"ID_00000000", "ID_00000000000000000000000000000000", "UN_null", "",
                            "PT_x00000000000000000000000000000000y"}) {
        DeviceID::reset();
        // Overwrites the id stored by the round before, so each bad value is met as if it had been
        // read from an earlier run.
        Register::getInstance().setValue("deviceId", bad);
        deviceInfo = true;
        uniqueId = "u1";
        EXPECT_EQ(DeviceID::getDeviceID(), "UN_u1") << bad;
    }
    DeviceID::reset();
    Register::getInstance().deleteKey("deviceId");
    // The text "null" is refused as a source too, not just in a stored id.
    uniqueId = "null";
    EXPECT_TRUE(isFake(DeviceID::getDeviceID()));
}

TEST_F(DeviceIDTest, FailingSourceGivesAFakeIdentityWithALogLine) {
    deviceInfo = true;
    // Replaces the hook from SetUp with one that throws. The exception must not reach the caller;
    // it ends up in the log line.
    zt::CoreServices::hooks().deviceInfo = [](const std::string&) -> std::string {
        throw std::runtime_error("service died");
    };
    std::string id = DeviceID::getDeviceID();
    EXPECT_TRUE(isFake(id));
    ASSERT_FALSE(logged.empty());
    // Only the start of the line is compared, because the wording after "Error: " is left open.
    EXPECT_EQ(logged.back().first.rfind("USING fake MAC ADRESS: " + id + " Error: ", 0), 0u);
}

TEST_F(DeviceIDTest, PlatformAnswersAndDeviceInfo) {
    EXPECT_EQ(DeviceID::getDeviceOS(), "android linux");
    EXPECT_TRUE(DeviceID::isAndroid());
    EXPECT_FALSE(DeviceID::isIOS());
    EXPECT_FALSE(DeviceID::isPC());
    EXPECT_EQ(DeviceID::getDeviceName(), "Android");
    EXPECT_EQ(DeviceID::getNormalizedDeviceOS(), "android");
    // With the device info off this call throws, whereas getDeviceID falls back to another source.
    EXPECT_THROW(DeviceID::getDeviceInfo(), std::runtime_error);
    deviceInfo = true;
    EXPECT_EQ(
        DeviceID::getDeviceInfo(),
        "appVersion: 1.0.0, name:v-name, brand:v-brand, manufacturer:v-manufacturer, device:v-device, "
        "model:v-model, product:v-product, os.name:v-os.name, os.type:v-os.type, os.version:v-os.version, "
        "os.api_level:v-os.api_level, maxH:640, portraitGameEnabled:true");
}

TEST_F(DeviceIDTest, DeveloperDevices) {
    // The list holds full ids with their prefix: the unique id "mine" matches as "UN_mine".
    DeviceID::setDeveloperDevices({"UN_mine"});
    deviceInfo = true;
    uniqueId = "mine";
    EXPECT_TRUE(DeviceID::isQuelmarDevice());
    DeviceID::reset();
    Register::getInstance().deleteKey("deviceId");
    uniqueId = "yours";
    EXPECT_FALSE(DeviceID::isQuelmarDevice());
}

TEST_F(DeviceIDTest, DiagnosticsNeverFail) {
    std::vector<std::string> errors;
    zt::CoreServices::hooks().logError = [&](const std::string& t) { errors.push_back(t); };
    auto none = zt::DiagnosticUtils::getDiagnosticInfo();
    // The condition is true if one of the three values is set, so this single check shows that all
    // are empty. The failure is reported once through logError and is not thrown.
    EXPECT_FALSE(none.osVersion || none.deviceModel || none.remoteConfigs);
    EXPECT_EQ(errors.size(), 1u);
    deviceInfo = true;
    zt::CoreServices::hooks().remoteAllConfigs = [] { return std::string(R"({"A":"1"})"); };
    auto info = zt::DiagnosticUtils::getDiagnosticInfo();
    EXPECT_EQ(info.osVersion.value(), "v-os.version");
    EXPECT_EQ(info.deviceModel.value(), "v-model");
    EXPECT_EQ(info.remoteConfigs.value(), R"({"A":"1"})");
    // The device info text goes to the ordinary log hook at level 1, apart from the errors
    // collected above.
    EXPECT_NE(logged.back().first.find("Device Info: appVersion: "), std::string::npos);
    EXPECT_EQ(logged.back().second, 1);
}

}  // namespace
