#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zt {

/// The installation's lasting identity, made once from the best source at
/// hand and then kept in the local store; and the platform questions.
class DeviceID {
  public:
    /// Filled by the advert adapter and the push adapter when they know them.
    static std::optional<std::string> adsDeviceId;
    static std::optional<std::string> pushtokenId;

    static std::string getDeviceID();
    static void setDeviceID(const std::string& id);
    /// The stored 24-character "_sessionId", made and saved when missing.
    static std::string useFakeMacAddress();
    static std::string getDeviceOS();
    static bool isAndroid();
    static bool isIOS();
    static bool isPC();
    static std::string getNormalizedDeviceOS() { return "android"; }
    static std::string getDeviceName();
    static bool isUsingBrowserId();
    /// One line of device facts; throws when the device-information service is missing.
    static std::string getDeviceInfo();
    static bool isQuelmarDevice();

    /// Whether a stored identity may be kept.
    static bool isAccepted(const std::string& id);
    /// The developers' own device identities (a setting).
    static void setDeveloperDevices(std::vector<std::string> ids);
    /// Forgets the held identity and answers (tests).
    static void reset();
};

}  // namespace zt
