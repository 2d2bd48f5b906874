/*
 * Settles on one identity for the installation and answers questions about the platform.
 * getDeviceID takes the identity from memory, then from the Register, and only then builds one,
 * whose prefix tells its source; setDeviceID writes it to both places. The advert and push ids
 * must be filled before that first build, since a later value does not replace an identity already
 * held. The platform tests all read the manufacturer text from CoreServices.
 */
#include "utils/DeviceID.h"

#include <algorithm>
#include <cctype>

#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"
#include "utils/Random.h"
#include "utils/Register.h"

namespace zt {

std::optional<std::string> DeviceID::adsDeviceId;
std::optional<std::string> DeviceID::pushtokenId;

namespace {

struct Held {
    // Empty until an identity has been read or made.
    std::string id;
    // The cached answer of isQuelmarDevice; no value means it has not been worked out for the
    // current list.
    std::optional<bool> developer;
    std::vector<std::string> developerIds = {
        "UN_0d1e2v3e4l5o6p7e8r9a",          "UN_0d1e2v3e4l5o6p7e8r9b",   "UN_0d1e2v3e4l5o6p7e8r9c",
        "UN_0d1e2v3e4l5o6p7e8r9d",          "UN_0d1e2v3e4l5o6p7e8r9e",   "ID_0d1e2v3e4l5o6p7e8r9f0a1b2c3d4",
        "ID_0d1e2v3e4l5o6p7e8r9f0a1b2c3d5", "FK_DEVE10PE12DEVE10PE12DE", "FK_DEVE10PE12DEVE10PE12DF"};
};
Held& held() {
    static Held h;
    return h;
}

bool hasZeroRun(const std::string& s) {
    return s.find(std::string(32, '0')) != std::string::npos;
}

std::string withoutDashes(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '-'), s.end());
    return s;
}

// Checks the id with and without dashes, because an all-zero UUID has 36 characters as written and
// becomes 32 zeros only once the dashes are gone.
bool adIdCounts(const std::optional<std::string>& id) {
    if (!id || id->empty()) return false;
    for (const std::string& form : {*id, withoutDashes(*id)})
        if (form == "00000000" || form == std::string(32, '0')) return false;
    return true;
}

std::string deviceIdLower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool DeviceID::isAccepted(const std::string& id) {
    // The short form needs its own test: its 8 zeros are too few for hasZeroRun, which looks for
    // 32 in a row.
    if (id.empty() || id == "ID_00000000000000000000000000000000" || id == "ID_00000000") return false;
    // Catches a prefix joined to the text "null", such as "UN_null".
    if (id.find("_null") != std::string::npos) return false;
    return !hasZeroRun(id);
}

std::string DeviceID::getDeviceID() {
    auto& h = held();
    if (!h.id.empty()) return h.id;
    std::string id;
    try {
        pf::Value stored = Register::getInstance().getValue("deviceId");
        // A stored identity that is not accepted falls through to the sources below and is
        // overwritten by setDeviceID.
        if (!stored.isNullish() && isAccepted(stored.toText())) {
            h.id = stored.toText();
            return h.id;
        }
        // Order of preference: advert id, device-information id, push token, then random text.
        // Changing it would give new installations a different kind of identity.
        if (adIdCounts(adsDeviceId)) {
            id = "ID_" + withoutDashes(*adsDeviceId);
            CoreServices::log("USING ad id: " + withoutDashes(*adsDeviceId), Logger::DEBUG);
        } else if (CoreServices::deviceInfoAvailable() && !CoreServices::deviceInfo("uniqueId").empty()) {
            id = "UN_" + CoreServices::deviceInfo("uniqueId");
        } else if (pushtokenId && !pushtokenId->empty()) {
            id = "PT_" + *pushtokenId;
        } else {
            id = "FK_" + useFakeMacAddress();
        }
    } catch (const std::exception& e) {
        // Reading the store or the device information can throw; the caller still gets an
        // identity, and it is saved like the others.
        id = "FK_" + useFakeMacAddress();
        CoreServices::log("USING fake MAC ADRESS: " + id + " Error: " + e.what(), Logger::DEBUG);
    }
    // A source that gave the text "null" does not count.
    if (id.find("_null", 1) != std::string::npos) id = "FK_" + useFakeMacAddress();
    // Saved at once, so the next start finds this identity instead of building another.
    setDeviceID(id);
    return id;
}

void DeviceID::setDeviceID(const std::string& id) {
    held().id = id;
    Register::getInstance().setValue("deviceId", id);
    Register::getInstance().save();
}

std::string DeviceID::useFakeMacAddress() {
    pf::Value stored = Register::getInstance().getValue("_sessionId");
    // Kept under its own key, so a rebuilt "FK_" identity repeats the earlier text while this
    // entry lasts.
    if (!stored.isNullish()) return stored.toText();
    static const char* chars = "ABCDEF0123456789";
    // A generator of its own, so making an id takes no numbers from the shared deck generator.
    Random rng(0);  // the system's source
    std::string out;
    // Twelve rounds of two characters give the 24.
    for (int i = 0; i < 12; ++i) {
        out.push_back(chars[Random::toIndex(rng.getNext(), 16)]);
        out.push_back(chars[Random::toIndex(rng.getNext(), 16)]);
    }
    Register::getInstance().setValue("_sessionId", out);
    Register::getInstance().save();
    return out;
}

std::string DeviceID::getDeviceOS() {
    return deviceIdLower(CoreServices::manufacturer());
}
bool DeviceID::isAndroid() {
    return getDeviceOS().find("android") != std::string::npos;
}
bool DeviceID::isIOS() {
    return getDeviceOS().find("ios") != std::string::npos;
}
// Means neither of the other two, so an unknown manufacturer text counts as PC.
bool DeviceID::isPC() {
    return !isAndroid() && !isIOS();
}
std::string DeviceID::getDeviceName() {
    return isIOS() ? "iPhone" : "Android";
}
// Looks only at the held identity and does not load one: before getDeviceID or setDeviceID has
// run, the answer is false.
bool DeviceID::isUsingBrowserId() {
    return held().id.rfind("FP_", 0) == 0;
}

std::string DeviceID::getDeviceInfo() {
    std::string out = "appVersion: " + AppShell::getAppVersion();
    for (const char* name : {"name", "brand", "manufacturer", "device", "model", "product", "os.name",
                             "os.type", "os.version", "os.api_level"})
        out += std::string(", ") + name + ":" + CoreServices::deviceInfo(name);
    out += ", maxH:" + std::to_string(AppShell::getMaxH());
    out += std::string(", portraitGameEnabled:") + (AppShell::isPortraitGameEnabled("") ? "true" : "false");
    return out;
}

bool DeviceID::isQuelmarDevice() {
    auto& h = held();
    if (!h.developer) {
        // May build and save an identity as a side effect when none exists yet.
        std::string id = getDeviceID();
        h.developer = std::find(h.developerIds.begin(), h.developerIds.end(), id) != h.developerIds.end();
    }
    return *h.developer;
}

void DeviceID::setDeveloperDevices(std::vector<std::string> ids) {
    held().developerIds = std::move(ids);
    // The cached answer belonged to the old list, so the next question must search again.
    held().developer.reset();
}

// Leaves the Register and the developer list alone, so an accepted stored identity comes back at
// the next getDeviceID.
void DeviceID::reset() {
    held().id.clear();
    held().developer.reset();
    adsDeviceId.reset();
    pushtokenId.reset();
}

}  // namespace zt
