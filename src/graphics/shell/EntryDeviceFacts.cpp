// The application root's facts about the device, read once and kept.
#include "graphics/shell/Entry.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/EntryInternal.h"
#include "platform/display/MovieClip.h"
#include "platform/native/AccessibilityKit.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace detail::entry;

namespace {

// The game name is lowered before the exact comparison, so a mixed-case argument still matches a
// lower-case entry. Whole entries are compared, not parts of them.
bool inList(const std::string& list, const std::string& game) {
    auto items = commaList(list);
    return std::find(items.begin(), items.end(), lower(game)) != items.end();
}

std::string deviceFact(const std::string& name) {
    return CoreServices::deviceInfo(name);
}

}  // namespace

// ================================================================ the device

int Entry::getFps() {
    // A weak device gets 24 whatever its API level. Otherwise level 33 gives 60, level 31 gives 40
    // and level 29 gives 30. Both values are filled in by initializeOSProperties(), so a call made
    // before it does not yet reflect the device.
    if (badDevice) return 24;
    if (apiLevel >= 33) return 60;
    if (apiLevel >= 30) return 40;
    return 30;
}

bool Entry::isGooglePlayPC() {
    // The answer is worked out once and kept. A failed read or an absent device service is kept as
    // false as well, so it is not tried again here.
    if (!googlePlayPC) {
        try {
            googlePlayPC = CoreServices::deviceInfoAvailable() && deviceFact("model") == "HPE device";
        } catch (const std::exception&) {
            googlePlayPC = false;
        }
    }
    return *googlePlayPC;
}

bool Entry::hasOfflineMode(const std::string& game) {
    return inList(ResourceBundle::offlineGames, game);
}

bool Entry::isOriantationChangeEnabled(const std::string& game) {
    return inList(ResourceBundle::portraitGames, game);
}

// The width is the short side and the height the long side, so neither swaps when the device
// turns.
int Entry::getStageWidth() {
    return DesignSpace::stageShortSide();
}

int Entry::getStageHeight() {
    return DesignSpace::stageLongSide();
}

std::optional<std::string> Entry::getCurrentRoom() {
    Screen* active = Screen::activeScreen();
    // No value means that no game table is active, which callers can tell apart from a table with
    // an empty room type.
    if (!active || !active->isGameTable()) return std::nullopt;
    return ScreenHooks::hooks().tableRoomType(*active);
}

bool Entry::isPortraitGameEnabled(const std::string& game) {
    auto& store = Register::getInstance();
    // At an active table the orientation on screen decides, and the stored preferences are not
    // consulted.
    if (Entry* root = getInstance(); root && root->gameTableActive()) return !Screen::isLandscape();
    // The same key is read twice with different defaults. Unset, it counts as "landscape" here, so
    // switching enablePortraitGame off gives false. With that switch on, the second read makes an
    // unset key "portrait", or "landscape" on a Google Play PC. A stored "portrait" passes both
    // checks even when the switch is off.
    const std::string inGame = store.getString("preferredOrientationInGame", "landscape");
    if (!store.get("enablePortraitGame", true).toBoolean() && inGame == "landscape") return false;
    const std::string preferred =
        store.getString("preferredOrientationInGame", isGooglePlayPC() ? "landscape" : "portrait");
    // An empty game name asks about the preference alone; a named game must also be in the
    // portrait list.
    return (game.empty() || isOriantationChangeEnabled(game)) && preferred == "portrait";
}

bool Entry::cacheAsBitmapSupported() {
    // The first completed answer is kept for the rest of the run. An exception returns false
    // without storing it, so the next call tries again.
    if (cacheAsBitmapCache) return *cacheAsBitmapCache;
    try {
        const bool gpu = lower(descriptor().renderMode).find("gpu") != std::string::npos;
        entryLogger().debug("gpuEnabled: {}", gpu);
        if (!gpu) return *(cacheAsBitmapCache = false);
        // Brand and device can only turn the answer down. Without device information, GPU
        // rendering alone is enough for true.
        if (CoreServices::deviceInfoAvailable()) {
            std::string brand = lower(deviceFact("brand"));
            if (brand == "lge" || brand == "xiaomi" || brand == "huawei") {
                entryLogger().debug("brand: {}", brand);
                return *(cacheAsBitmapCache = false);
            }
            std::string device = lower(deviceFact("device"));
            if (device == "a10s" || device == "hit_p12" || device == "dandelion") {
                entryLogger().debug("device: {}", device);
                return *(cacheAsBitmapCache = false);
            }
        }
        return *(cacheAsBitmapCache = true);
    } catch (const std::exception& e) {
        entryLogger().error("cacheAsBitmapSupported: {}", e.what());
        return false;
    }
}

bool Entry::isInvokedFacebook() {
    // Decides by elimination: a link counts unless it contains the site address or the short-link
    // domain, or equals the easypush link. Nothing in the link itself is checked for Facebook, so
    // a new kind of link needs its own exclusion here.
    if (invokeUrl.empty()) return false;
    const std::string site = ResourceBundle::getConf("site_url_simple_" + getEnviroment());
    const std::string shortLinks = ResourceBundle::getConf("attribution_short_link_domain");
    // The emptiness check matters because searching for an empty string succeeds at position 0, so
    // an unset configuration value would otherwise exclude every link.
    if (!site.empty() && invokeUrl.find(site) != std::string::npos) return false;
    if (invokeUrl == "ztq://easypush") return false;
    if (!shortLinks.empty() && invokeUrl.find(shortLinks) != std::string::npos) return false;
    return true;
}

void Entry::stopAllClips(pf::DisplayObjectContainer* clip, bool recursive, int depth) {
    // The depth limit bounds the recursion: started at 0, it handles the children of clips at
    // depths 0 to 6. The clip passed in is not stopped itself, and children that are not movie
    // clips are skipped together with whatever they contain.
    if (!clip || depth > 6) return;
    for (const auto& child : clip->children()) {
        auto mc = std::dynamic_pointer_cast<pf::MovieClip>(child);
        if (!mc) continue;
        mc->gotoAndStop(1);
        if (recursive) stopAllClips(mc.get(), true, depth + 1);
    }
}

bool Entry::isWeakDevice(const std::string& code) {
    // The set is built once, on the first call. Codes are matched exactly, case included: "OP4F97"
    // is found, "op4f97" is not, so the caller must pass the device code unlowered.
    static const std::set<std::string> weak = {
        "a3core",    "dandelion", "aljeter",       "OP4F97",      "mdh15lm",    "malta",
        "cloud",     "merlinnfc", "ali",           "deen_sprout", "a02",        "lancelot",
        "fiji",      "dh0lm",     "merlin",        "sofiar",      "lima",       "channel",
        "sunny",     "doha",      "gta7litewifi",  "blue",        "a04e",       "mmh45lm",
        "borago",    "caprip",    "laurel_sprout", "cebu",        "capri",      "guamp",
        "mdh40lm",   "mdh35lm",   "lake_n",        "j6lte",       "j6primelte", "a10s",
        "galahad",   "sabahl",    "evert_nt",      "rav",         "ocean_t",    "mmh55lm",
        "mmh4p",     "cancunf",   "hawaiip",       "tapas",       "spes",       "fire",
        "borag",     "ginkgo",    "cancun",        "earth",       "a10",        "hawao",
        "curtana",   "coful",     "aruba",         "a01q",        "astro",      "devonf",
        "j8y18lte",  "secret",    "RE5C9F",        "a02q",        "a01core",    "blackjack",
        "lavender",  "alioth",    "fleur",         "pond",        "selene",     "angelica",
        "xun",       "m51",       "rhodec",        "kane_sprout", "corfu",      "gta7lite",
        "spesn",     "cyprus64",  "troika_sprout", "meh15lm",     "pokerp",     "wind",
        "maltose",   "citrus",    "camellian",     "fijisc",      "meh35lm",    "gto",
        "river",     "j4lte",     "Infinix-X669C", "gtowifi",     "heat",       "stone",
        "sapphiren", "rain",      "biloba",        "mmh4",        "munch",      "gale",
        "kiev",      "opal",      "klein",         "topaz",       "OP574FL1",   "ziyi",
        "eos",       "pomelo",    "willow",        "aether"};
    return weak.count(code) > 0;
}

void Entry::initializeOSProperties() {
    // A non-empty version marks the work as done. If reading it failed or gave an empty text, the
    // next call goes through everything again.
    if (!osVersion.empty()) return;
    try {
        // The throw leads to the handler below, so an absent service is logged like any other
        // failure and the device fields keep their earlier values.
        if (!CoreServices::deviceInfoAvailable()) throw std::runtime_error("no device-information service");
        osVersion = deviceFact("os.version");
        try {
            // A text such as "33" becomes 33. Text that does not start with a number becomes 0,
            // which getFps() treats as an old device, and the remaining facts are still read.
            apiLevel = std::stoi(deviceFact("os.api_level"));
        } catch (const std::invalid_argument&) {
            apiLevel = 0;
        }
        // Fills the value that isGooglePlayPC() keeps, so later calls to it need no device query.
        googlePlayPC = deviceFact("model") == "HPE device";
        entryLogger().info(" name:         {}", deviceFact("os.name"));
        entryLogger().info(" type:         {}", deviceFact("os.type"));
        entryLogger().info(" version:      {}", osVersion);
        entryLogger().info(" API Level:    {}", apiLevel);
        const std::string device = deviceFact("device");
        entryLogger().info(" device:       {}", device);
        entryLogger().info(" model:        {}", lower(deviceFact("model")));
        // The platform always offers its accessibility service; whether a reader uses it varies.
        entryLogger().info(" Accessibility: {}", true);
        entryLogger().info(" Accessibility.active: {}", pf::AccessibilityKit::instance().isActive());
        entryLogger().info("PlayPC: {}", *googlePlayPC);
        // From here on getFps() answers 24 if the device is in the weak list. The code is passed
        // as read, because the list is case-sensitive.
        badDevice = isWeakDevice(device);
        entryLogger().info("badDevice: {}", badDevice);
    } catch (const std::exception& e) {
        entryLogger().error("initializeOSProperties: {}\n{}", e.what(), Logger::stackTrace());
    }
}

}  // namespace zt
