/*
 * Answers questions about the running app from static state: environment, edition, version, device
 * and orientation. setDescriptor supplies the identity and render mode, initializeOSProperties
 * reads the device through CoreServices, and the other methods combine these with overrides,
 * ResourceBundle settings and stored preferences. Several answers are kept once computed, so call
 * order counts: the descriptor has to be set before cacheAsBitmapSupported is first asked, and the
 * device read before getFps can reflect it. resetFacts empties the kept values so that they are
 * worked out afresh.
 */
#include <algorithm>
#include <set>
#include <sstream>

#include "game/DIVUUser.h"
#include "graphics/Entry.h"
#include "platform/display/MovieClip.h"
#include "utils/CoreServices.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

// No value counts as "prod". Besides outside code, getEnviroment itself can write it.
std::optional<std::string> Entry::FORCE_ENV;
std::optional<std::string> Entry::FORCE_SERVER_IP;
std::optional<std::string> Entry::FORCE_EVENT;
bool Entry::FORCE_NEW_SITE = false;
std::optional<std::pair<std::string, int>> Entry::commandLineServer;
std::optional<std::string> Entry::appGameTypeCache;
// Doubles as the mark that the device was read: while it is not empty, initializeOSProperties
// returns at once.
std::string Entry::osVersion;
int Entry::apiLevel = 0;
// No value means not yet asked, which differs from a kept false.
std::optional<bool> Entry::googlePlayPC;
bool Entry::badDevice = false;
std::optional<bool> Entry::cacheAsBitmapCache;
std::string Entry::invokeUrl;
std::string Entry::URL;
// This hook and isLandscape may stay empty; isPortraitGameEnabled tests them before calling.
std::function<bool()> Entry::activeScreenIsGameTable;
std::function<bool()> Entry::isLandscape;

namespace {

Logger& logger() {
    return Logger::getLogger("graphics::Entry");
}

Entry::Descriptor& heldDescriptor() {
    static Entry::Descriptor d;
    return d;
}

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Empty items are dropped but spaces are kept, so "a,,b" gives "a" and "b", while "a, b" gives "a"
// and " b".
std::vector<std::string> commaList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty()) out.push_back(item);
    return out;
}

// Only the game name is lowered, so the configured list has to be in lower case to match.
bool inList(const std::string& list, const std::string& game) {
    auto items = commaList(list);
    return std::find(items.begin(), items.end(), lower(game)) != items.end();
}

void replaceFirst(std::string& s, const std::string& what) {
    if (what.empty()) return;
    auto p = s.find(what);
    if (p != std::string::npos) s.erase(p, what.size());
}

std::string deviceFact(const std::string& name) {
    return CoreServices::deviceInfo(name);
}

}  // namespace

std::string Entry::getEnviroment() {
    if (DeviceID::isQuelmarDevice()) {
        // Stored as well as returned, so that isONLINE, which looks only at FORCE_ENV, answers
        // false from then on.
        FORCE_ENV = "homo";
        return "homo";
    }
    return FORCE_ENV.value_or("prod");
}

bool Entry::isONLINE() {
    return !FORCE_ENV || *FORCE_ENV == "prod";
}

// Outside "prod" the answer is yes for everybody. In "prod" it takes a signed-in, active user
// whose e-mail domain equals the configured one exactly, case included; an empty setting matches
// nobody.
bool Entry::isCheatAllowed() {
    if (!isONLINE()) return true;
    auto user = DIVUUser::getInstance();
    if (!user) return false;
    const std::string domain = ResourceBundle::getConf("staff_mail_domain");
    auto at = user->email.find('@');
    return at != std::string::npos && !domain.empty() && user->email.substr(at + 1) == domain && user->active;
}

// The whole message must equal one configured word, with the same case and no extra spaces.
bool Entry::checkUserMessageActivateCheat(const std::string& msg) {
    if (!isCheatAllowed()) return false;
    auto words = commaList(ResourceBundle::getConf("staff_cheat_words"));
    return std::find(words.begin(), words.end(), msg) != words.end();
}

void Entry::setDescriptor(Descriptor d) {
    heldDescriptor() = std::move(d);
    // The game type is derived from the descriptor's id, so a new descriptor makes the kept one
    // stale.
    appGameTypeCache.reset();
}

const Entry::Descriptor& Entry::descriptor() {
    return heldDescriptor();
}

std::string Entry::getAppId() {
    return descriptor().id;
}

// Reduces the application id to a short game key. With id "br.com.zentaro.mobile" and locale
// "_pt_BR", the country is "br", removing "br.com." leaves "zentaro.mobile", and removing
// ".mobile" leaves "zentaro". The result is kept, so a later change of locale has no effect until
// setDescriptor or resetFacts clears it.
std::string Entry::getAppGameType() {
    if (appGameTypeCache) return *appGameTypeCache;
    std::string country;
    {
        std::string locale = ResourceBundle::currentLocale;  // "_pt_BR"
        auto last = locale.rfind('_');
        if (last != std::string::npos) country = lower(locale.substr(last + 1));
    }
    std::string key = getAppId();
    replaceFirst(key, country + ".com.");
    replaceFirst(key, ".mobile");
    replaceFirst(key, ".huawei");
    if (key == "domino") key = "tessaly";
    appGameTypeCache = key;
    return key;
}

std::string Entry::getAppVersion() {
    return descriptor().versionLabel;
}

// "2.13.4" gives 2000000 + 13000 + 4 = 2013004, while "2.13" gives none. Codes sort like versions
// as long as minor and patch stay below 1000.
std::optional<int> Entry::getAppVersionCode() {
    std::vector<int> parts;
    std::stringstream in(descriptor().versionNumber);
    std::string item;
    while (std::getline(in, item, '.')) {
        try {
            size_t used = 0;
            parts.push_back(std::stoi(item, &used));
            // std::stoi stops at the first non-digit, so "4b" would otherwise pass as 4.
            if (used != item.size()) return std::nullopt;
        } catch (...) {
            return std::nullopt;
        }
    }
    if (parts.size() != 3) return std::nullopt;
    return parts[0] * 1000000 + parts[1] * 1000 + parts[2];
}

std::string Entry::getAppAndVersion() {
    std::string key = getAppGameType();
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key + " " + getAppVersion();
}

std::string Entry::getAppName() {
    return descriptor().fileName;
}

int Entry::getFps() {
    // The weak-device mark wins over the API level: such a device on level 33 still gets 24. An
    // API level of 0, before the device is read or when it is unreadable, ends in 30.
    if (badDevice) return 24;
    if (apiLevel >= 33) return 60;
    if (apiLevel >= 30) return 40;
    return 30;
}

bool Entry::isGooglePlayPC() {
    if (!googlePlayPC) {
        try {
            googlePlayPC = CoreServices::deviceInfoAvailable() && deviceFact("model") == "HPE device";
        } catch (const std::exception&) {
            // A failure is kept as false too, so the service is not asked again here;
            // initializeOSProperties can still overwrite it.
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

bool Entry::isPortraitGameEnabled(const std::string& game) {
    auto& store = Register::getInstance();
    // While a game table is showing, the actual orientation decides and the stored preferences are
    // ignored; without an isLandscape hook this counts as portrait.
    if (activeScreenIsGameTable && activeScreenIsGameTable()) return !(isLandscape && isLandscape());
    const std::string inGame = store.getString("preferredOrientationInGame", "landscape");
    // A disabled portrait setting refuses only if the stored orientation is "landscape" or
    // missing; a stored "portrait" overrides it.
    if (!store.get("enablePortraitGame", true).toBoolean() && inGame == "landscape") return false;
    // Read again with another default: with nothing stored, a phone prefers portrait and Google
    // Play on PC landscape. An empty game name skips the list of portrait games.
    const std::string preferred =
        store.getString("preferredOrientationInGame", isGooglePlayPC() ? "landscape" : "portrait");
    return (game.empty() || isOriantationChangeEnabled(game)) && preferred == "portrait";
}

bool Entry::cacheAsBitmapSupported() {
    if (cacheAsBitmapCache) return *cacheAsBitmapCache;
    try {
        const bool gpu = lower(descriptor().renderMode).find("gpu") != std::string::npos;
        logger().debug("gpuEnabled: {}", gpu);
        // The assignment yields the optional itself, so this keeps the answer and returns it in
        // one step.
        if (!gpu) return *(cacheAsBitmapCache = false);
        if (CoreServices::deviceInfoAvailable()) {
            std::string brand = lower(deviceFact("brand"));
            if (brand == "lge" || brand == "xiaomi" || brand == "huawei") {
                logger().debug("brand: {}", brand);
                return *(cacheAsBitmapCache = false);
            }
            std::string device = lower(deviceFact("device"));
            if (device == "a10s" || device == "hit_p12" || device == "dandelion") {
                logger().debug("device: {}", device);
                return *(cacheAsBitmapCache = false);
            }
        }
        return *(cacheAsBitmapCache = true);
    } catch (const std::exception& e) {
        logger().error("cacheAsBitmapSupported: {}", e.what());
        // Not kept, unlike the other answers, so the next call tries the device service again.
        return false;
    }
}

// Works by exclusion: a launch link that is neither the current environment's site, nor the push
// link, nor a configured short link counts as Facebook. Empty settings are skipped, since find
// with an empty string matches at once and would rule out every link.
bool Entry::isInvokedFacebook() {
    if (invokeUrl.empty()) return false;
    const std::string site = ResourceBundle::getConf("site_url_simple_" + getEnviroment());
    const std::string shortLinks = ResourceBundle::getConf("attribution_short_link_domain");
    if (!site.empty() && invokeUrl.find(site) != std::string::npos) return false;
    if (invokeUrl == "ztq://easypush") return false;
    if (!shortLinks.empty() && invokeUrl.find(shortLinks) != std::string::npos) return false;
    return true;
}

void Entry::stopAllClips(pf::DisplayObjectContainer* clip, bool recursive, int depth) {
    // Depth 0 to 6 is handled, which bounds the walk at seven levels.
    if (!clip || depth > 6) return;
    for (const auto& child : clip->children()) {
        auto mc = std::dynamic_pointer_cast<pf::MovieClip>(child);
        // A child that is not a MovieClip is passed over with its whole subtree, so clips inside a
        // plain container are not reached.
        if (!mc) continue;
        // The jump comes before the descent, so the recursion walks the children the clip has
        // after it.
        mc->gotoAndStop(1);
        if (recursive) stopAllClips(mc.get(), true, depth + 1);
    }
}

// The match is exact and case-sensitive, since the list mixes cases ("OP4F97", "a10s"); pass the
// device code as reported, not lowered.
bool Entry::isWeakDevice(const std::string& code) {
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
    if (!osVersion.empty()) return;
    try {
        if (!CoreServices::deviceInfoAvailable()) throw std::runtime_error("no device-information service");
        osVersion = deviceFact("os.version");
        try {
            apiLevel = std::stoi(deviceFact("os.api_level"));
        } catch (const std::invalid_argument&) {
            // Text that is not a number becomes level 0, so the remaining facts are still read.
            apiLevel = 0;
        }
        googlePlayPC = deviceFact("model") == "HPE device";
        logger().info(" name:         {}", deviceFact("os.name"));
        logger().info(" type:         {}", deviceFact("os.type"));
        logger().info(" version:      {}", osVersion);
        logger().info(" API Level:    {}", apiLevel);
        const std::string device = deviceFact("device");
        logger().info(" device:       {}", device);
        logger().info(" model:        {}", lower(deviceFact("model")));
        logger().info("PlayPC: {}", *googlePlayPC);
        badDevice = isWeakDevice(device);
        logger().info("badDevice: {}", badDevice);
    } catch (const std::exception& e) {
        logger().error("initializeOSProperties: {}\n{}", e.what(), Logger::stackTrace());
    }
}

// Clearing osVersion is what lets initializeOSProperties read the device again. The two screen
// hooks are left in place.
void Entry::resetFacts() {
    FORCE_ENV.reset();
    FORCE_SERVER_IP.reset();
    FORCE_EVENT.reset();
    FORCE_NEW_SITE = false;
    commandLineServer.reset();
    appGameTypeCache.reset();
    osVersion.clear();
    apiLevel = 0;
    googlePlayPC.reset();
    badDevice = false;
    cacheAsBitmapCache.reset();
    invokeUrl.clear();
    URL.clear();
    heldDescriptor() = Descriptor();
}

}  // namespace zt
