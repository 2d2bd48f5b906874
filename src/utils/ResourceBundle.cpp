/*
 * Loads the configuration and message bundles, answers lookups by key and keeps track of the
 * user's locale. Each thread holds its bundles in bundles(); getConfig and getMessages make them
 * on first use, and the constructor parses the file before it asks for overrides, which land later
 * in the same maps. A message lookup goes from the user's bundle to the base one and ends in
 * missingText. Message bundles also keep an inverse map from text to key, which the two
 * translation methods use to carry a text between locales. getConf never creates the configuration
 * bundle, so getConfig must have run on the thread first.
 */
#include "utils/ResourceBundle.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfig.h"
#include "utils/ZTStringUtils.h"

namespace zt {

// Handed to the configuration bundle as its locale. While it is the base locale, a key missing
// there ends in missingText and is not looked up among the messages.
std::string ResourceBundle::currentLocale = ResourceBundle::BASE_LOCALE;
// Unset means no choice is held yet; getUserPreferredLocale fills it on demand from the register
// or the device languages.
std::optional<std::string> ResourceBundle::userPreferredLocale;
std::string ResourceBundle::unlockedGames = "truco";
std::string ResourceBundle::offlineGames;
std::string ResourceBundle::portraitGames;
std::string ResourceBundle::gamesWithAchievements;

namespace {

struct Bundles {
    std::shared_ptr<ResourceBundle> config;
    std::shared_ptr<ResourceBundle> user;
    std::shared_ptr<ResourceBundle> base;
};
/// Each thread has its own bundles: the background worker never reads the UI thread's, it gets a
/// copy of the messages through its channel (initFromMap).
Bundles& bundles() {
    thread_local Bundles b;
    return b;
}

std::string fileNameOf(const std::string& path) {
    auto p = path.rfind('/');
    return p == std::string::npos ? path : path.substr(p + 1);
}

// missingText can hand back the "NO HAVS" marker instead of an empty text, so both count as no
// value here.
bool usable(const std::string& v) {
    return !v.empty() && v != ResourceBundle::NO_HAVS;
}

}  // namespace

const std::vector<std::string>& ResourceBundle::availableLangs() {
    static const std::vector<std::string> v = {"_pt_BR", "_it_IT", "_es_ES", "_fr_FR", "_en_US", "_de_DE"};
    return v;
}

const std::vector<std::string>& ResourceBundle::availableLangsLabel() {
    static const std::vector<std::string> v = {"português", "italiano", "español",
                                               "français",  "english",  "deutsch"};
    return v;
}

std::string ResourceBundle::messagesFile(const std::string& locale) {
    return "res/bundles/messages" + locale + ".properties";
}

ResourceBundle::ResourceBundle(const std::string& filePath, const std::string& locale, bool config)
    : bundleLocale_(locale), config_(config) {
    // Leaving early also means no RemoteConfig is made, so overrides reach a worker only through
    // the messages it is sent.
    if (!AppShell::isPrimordial() || filePath.empty()) {
        // The worker's copy has no locale and is filled by initFromMap.
        bundleLocale_.clear();
        return;
    }
    load(filePath);
    // The override request starts once the file's own pairs are in, so its
    // pairs always win over the file's. The request dies with the bundle.
    auto* self = this;
    // Made even when the file could not be read, so overrides can still fill an empty bundle. The
    // callback holds a bare pointer to this bundle; remote_ is the last member declared and so is
    // destroyed first, while the maps still exist.
    remote_ = std::make_unique<RemoteConfig>(fileNameOf(filePath),
                                             [self](const pf::Map& pairs) { self->mergeOverrides(pairs); });
}

// Defined here because remote_ points to a RemoteConfig, which the header only forward-declares;
// destroying it needs the full type.
ResourceBundle::~ResourceBundle() = default;

void ResourceBundle::load(const std::string& filePath) {
    std::ifstream in(AppShell::resourcePath(filePath), std::ios::binary);
    if (!in) {
        pf::trace("Error loading bundle: cannot read " + filePath);
        return;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        parse(ss.str());
    } catch (const std::exception& e) {
        // Pairs parsed before the exception stay in the map, but loaded_ stays false and no
        // COMPLETE is sent.
        pf::trace(std::string("Error parsing bundle ") + filePath + ": " + e.what());
        return;
    }
    loaded_ = true;
    // The notice always comes after the constructor has returned.
    if (auto* loop = pf::EventLoop::currentOrNull())
        loop->schedule(
            1,
            [this] {
                pf::Event e(pf::Event::COMPLETE);
                dispatchEvent(e);
            },
            owner_.ref());
}

// Reads one pair per line. A line without '=' becomes a key with an empty value, and there is no
// comment syntax: a line starting with '#' is stored like the others.
void ResourceBundle::parse(const std::string& text) {
    size_t start = 0;
    for (;;) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        std::vector<std::string> pieces;
        size_t from = 0;
        for (;;) {
            size_t eq = line.find('=', from);
            pieces.push_back(line.substr(from, eq == std::string::npos ? std::string::npos : eq - from));
            if (eq == std::string::npos) break;
            from = eq + 1;
        }
        std::string key = ZTStringUtils::trim(pieces[0]);
        std::string value;
        if (pieces.size() > 1) {
            value = ZTStringUtils::trim(pieces[1]);
            // Only the first '=' separates key from value. "a = b = c" splits into "a ", " b " and
            // " c"; the key is "a" and the value "b= c", since the pieces after the second are
            // joined back untrimmed.
            for (size_t i = 2; i < pieces.size(); ++i) value += "=" + pieces[i];
        }
        value = ZTStringUtils::replaceEscapedNewlines(value);
        map_.put(key, value);
        // Keyed by the text without its spaces, so that differences in spacing do not hide a
        // match. When two keys share a text, the later one is found.
        if (!config_) inverseMap_.put(ZTStringUtils::removeAllSpaces(value), key);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
}

// An override adds its new text to the inverse map and leaves the old one there, so both texts
// lead to the key.
void ResourceBundle::mergeOverrides(const pf::Map& pairs) {
    for (const auto& [k, v] : pairs.entries()) {
        map_.put(k, v);
        if (!config_) inverseMap_.put(ZTStringUtils::removeAllSpaces(v.toText()), k);
    }
}

std::string ResourceBundle::missingText() {
    return AppShell::isONLINE() ? std::string() : std::string(NO_HAVS);
}

std::string ResourceBundle::getString(const std::string& key, const std::vector<pf::Value>& args) const {
    std::string k = key;
    // These three keys are stored once per environment, as "site_url_" plus the environment's
    // name. A forced new site answers all three with the same address.
    if (key == "site_url" || key == "site_url_simple" || key == "imgs_url") {
        if (AppShell::forceNewSite()) return AppShell::newSiteUrl();
        k = key + "_" + AppShell::getEnviroment();
    }
    pf::Value found = map_.getValue(k);
    bool present = !found.isNullish();
    std::string text = present ? found.toText() : std::string();
    if (text.empty() && bundleLocale_ != BASE_LOCALE) {
        auto other = getMessages(true);
        // Passes the original key, not k, because the other bundle adds the environment suffix
        // itself. The test against this stops endless recursion when getMessages returns this very
        // bundle, as it does for a worker's copy.
        if (other && other.get() != this) return other->getString(key, args);
    }
    // An empty value is a missing one, save in the base locale's own bundle.
    if (!present || (text.empty() && bundleLocale_ != BASE_LOCALE)) return missingText();
    if (text.empty()) return text;
    int n = 0;
    auto fill = [&](const pf::Value& a) {
        // Replaces the first occurrence of the placeholder only. The number advances even when the
        // text lacks that placeholder, so later arguments keep their positions.
        std::string ph = "{" + std::to_string(n) + "}";
        auto p = text.find(ph);
        if (p != std::string::npos) text.replace(p, ph.size(), a.isNullish() ? std::string() : a.toText());
        ++n;
    };
    for (const auto& a : args) {
        if (a.isList()) {
            // List elements take consecutive numbers: a list of x and y followed by z fills {0},
            // {1} and {2}.
            for (const auto& e : *a.list()) fill(e);
        } else {
            fill(a);
        }
    }
    return text;
}

std::string ResourceBundle::getEntry(const std::string& key, const std::string& defaultValue) const {
    pf::Value v = map_.getValue(key);
    if (v.isNullish()) return defaultValue;
    std::string t = v.toText();
    return usable(t) ? t : defaultValue;
}

// Only trims the ends, while the inverse map's keys have no spaces at all, so callers must remove
// the inner spaces first.
std::optional<std::string> ResourceBundle::getKeyByValue(const std::string& text) const {
    pf::Value v = inverseMap_.getValue(ZTStringUtils::trim(text));
    if (v.isNullish()) return std::nullopt;
    return v.toText();
}

std::shared_ptr<ResourceBundle> ResourceBundle::getConfig() {
    auto& b = bundles();
    if (!b.config) {
        b.config = std::make_shared<ResourceBundle>(CONFIG_FILE, currentLocale, true);
        // Shared by all threads and untouched by the resets, so the logger is configured once per
        // process although bundles are made per thread.
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            installLoggerHooks();
        }
    }
    return b.config;
}

// The hooks look their values up at each call, so bundleConf gives the default on a thread that
// has no configuration bundle.
void ResourceBundle::installLoggerHooks() {
    Logger::Config c;
    c.environment = [] { return AppShell::getEnviroment(); };
    c.remoteConfigStarted = [] { return CoreServices::remoteConfigStarted(); };
    c.remoteString = [](const std::string& key) { return CoreServices::remoteString(key, ""); };
    c.bundleConf = [](const std::string& key, const std::string& def) { return getConf(key, def); };
    Logger::configure(std::move(c));
}

std::shared_ptr<ResourceBundle> ResourceBundle::getMessages(bool useBase) {
    auto& b = bundles();
    if (!b.user && !AppShell::isPrimordial()) {
        // The worker's own copy: empty until the UI thread sends its messages.
        b.user = std::make_shared<ResourceBundle>("", std::string());
        return b.user;
    }
    if (!b.user) {
        std::string locale = getUserPreferredLocale();
        b.user = std::make_shared<ResourceBundle>(messagesFile(locale), locale);
        // The base bundle is made only when the user's locale differs from it. Otherwise the
        // user's bundle is the base one, and asking for the base falls through to it below.
        if (locale != BASE_LOCALE && !b.base)
            b.base = std::make_shared<ResourceBundle>(messagesFile(BASE_LOCALE), BASE_LOCALE);
    }
    if (useBase && b.base) return b.base;
    return b.user;
}

std::string ResourceBundle::getConf(const std::string& key, const std::string& defaultValue) {
    auto& b = bundles();
    if (!b.config) return defaultValue;
    std::string v = b.config->getString(key);
    return usable(v) ? v : defaultValue;
}

double ResourceBundle::getConfNumber(const std::string& key, double defaultValue) {
    std::string v = getConf(key);
    if (v.empty()) return defaultValue;
    // The decimal number at the very start of the text ("2.5x" gives 2.5, "1e3" 1000; " 7" none).
    size_t i = 0;
    const size_t from = i;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) ++i;
    size_t digits = 0;
    while (i < v.size() && std::isdigit(static_cast<unsigned char>(v[i]))) ++i, ++digits;
    if (i < v.size() && v[i] == '.') {
        ++i;
        while (i < v.size() && std::isdigit(static_cast<unsigned char>(v[i]))) ++i, ++digits;
    }
    // Text without a digit, such as "-", "." or "inf", gives the default.
    if (digits == 0) return defaultValue;
    if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
        size_t j = i + 1;
        if (j < v.size() && (v[j] == '-' || v[j] == '+')) ++j;
        // An exponent counts only when a digit follows: "3em" gives 3, "2e-1" gives 0.2.
        if (j < v.size() && std::isdigit(static_cast<unsigned char>(v[j]))) {
            while (j < v.size() && std::isdigit(static_cast<unsigned char>(v[j]))) ++j;
            i = j;
        }
    }
    // strtod sees only the scanned part, so its wider syntax stays out: "0x10" is cut to "0" and
    // gives 0.
    return std::strtod(v.substr(from, i - from).c_str(), nullptr);
}

std::vector<std::string> ResourceBundle::getConfList(const std::string& key) {
    // Makes the bundle if needed, since getConf alone would answer with the default.
    getConfig();
    std::string v = getConf(key);
    std::vector<std::string> out;
    if (v.empty()) return out;
    size_t start = 0;
    for (;;) {
        size_t c = v.find(',', start);
        // Pieces are neither trimmed nor dropped when empty: "a,,b" gives "a", "" and "b".
        out.push_back(v.substr(start, c == std::string::npos ? std::string::npos : c - start));
        if (c == std::string::npos) break;
        start = c + 1;
    }
    return out;
}

bool ResourceBundle::isConfEnabled(const std::string& key) {
    // The match is exact; "True" or "1" counts as disabled.
    return getConf(key) == "true";
}

std::string ResourceBundle::getSite() {
    return getConf("site_url_" + AppShell::getEnviroment());
}

// With no site configured, the result is the path with a single leading slash.
std::string ResourceBundle::siteLink(const std::string& path) {
    std::string site = getSite();
    while (!site.empty() && site.back() == '/') site.pop_back();
    size_t start = 0;
    while (start < path.size() && path[start] == '/') ++start;
    return site + "/" + path.substr(start);
}

void ResourceBundle::initFromMap(const pf::Map& map) {
    auto& b = bundles();
    if (!b.user) b.user = std::make_shared<ResourceBundle>("", std::string());
    // Adds to what is already there and leaves the inverse map alone, so a bundle filled only this
    // way finds no key by text.
    for (const auto& [k, v] : map.entries()) b.user->map_.put(k, v);
}

// Drops only the calling thread's bundles, and keeps the base bundle and the held locale.
void ResourceBundle::resetBundles() {
    auto& b = bundles();
    b.config.reset();
    b.user.reset();
}

void ResourceBundle::resetAll() {
    auto& b = bundles();
    b.config.reset();
    b.user.reset();
    b.base.reset();
    currentLocale = BASE_LOCALE;
    userPreferredLocale.reset();
}

// The order is the held choice, the stored one, then the device's languages in their order of
// preference. Only setUserPreferredLocale writes to the register.
std::string ResourceBundle::getUserPreferredLocale() {
    if (userPreferredLocale) return *userPreferredLocale;
    pf::Value stored = Register::getInstance().getValue("userPreferredLocale");
    if (!stored.isNullish()) {
        userPreferredLocale = stored.toText();
        return *userPreferredLocale;
    }
    for (const auto& lang : AppShell::preferredLanguages()) {
        std::string two = lang.substr(0, 2);
        for (const auto& code : availableLangs()) {
            // Compares the language alone, past the code's leading underscore: a device set to
            // "pt-PT" gets "_pt_BR".
            if (code.substr(1, 2) == two) {
                userPreferredLocale = code;
                return code;
            }
        }
    }
    // This fallback is not held, so the next call asks the register and the device again.
    return "_en_US";
}

// Takes a label from availableLangsLabel, not a code; an unknown label changes nothing.
void ResourceBundle::setUserPreferredLocale(const std::string& label) {
    const auto& labels = availableLangsLabel();
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] != label) continue;
        const std::string& code = availableLangs()[i];
        userPreferredLocale = code;
        Register::getInstance().setValue("userPreferredLocale", code);
        Register::getInstance().save();
        // The new locale must be held before this point, because getMessages reads it to pick the
        // file for the new bundle.
        bundles().user.reset();
        getMessages();
        pf::List args;
        args.push(code);
        CoreServices::propagateMethod("MobileLoginHandler.setDeviceLocale", args);
        CoreServices::cleanCache();
        return;
    }
}

bool ResourceBundle::isCurrentLocale(const std::string& label) {
    const auto& labels = availableLangsLabel();
    for (size_t i = 0; i < labels.size(); ++i)
        // Only a held choice counts: with none held yet, no label is the current one.
        if (labels[i] == label) return userPreferredLocale && *userPreferredLocale == availableLangs()[i];
    return false;
}

bool ResourceBundle::needTranslation() {
    return getUserPreferredLocale() != BASE_LOCALE;
}

std::string ResourceBundle::getLocaleFrame() {
    std::string l = getUserPreferredLocale();
    // German uses the English frame, and getRulesLocale makes the same substitution.
    return l == "_de_DE" ? "_en_US" : l;
}

std::string ResourceBundle::getRulesLocale() {
    std::string l = getUserPreferredLocale();
    if (l == "_de_DE") return "en_US";
    // Drops the leading underscore: "_it_IT" gives "it_IT".
    return l.empty() ? l : l.substr(1);
}

// Finds the key of the text in the base bundle, then reads that key in the user's bundle. A text
// with no known key comes back trimmed but untranslated.
std::string ResourceBundle::getI18nMessage(const std::string& baseText) {
    if (!needTranslation()) return baseText;
    // A text that is purely a number needs no translation and skips the lookup.
    if (!baseText.empty() && ZTStringUtils::removeNotNumber(baseText) == baseText) return baseText;
    std::string t = ZTStringUtils::trim(baseText);
    if (t.empty()) return t;
    auto key = getMessages(true)->getKeyByValue(ZTStringUtils::removeAllSpaces(t));
    if (!key) return t;
    return getMessages()->getString(*key);
}

// The reverse of getI18nMessage: the key comes from the user's bundle and the text from the base
// one.
std::string ResourceBundle::getMessageTranslatedToBaseLocale(const std::string& userText) {
    if (!needTranslation()) return userText;
    if (!userText.empty() && ZTStringUtils::removeNotNumber(userText) == userText) return userText;
    std::string t = ZTStringUtils::trim(userText);
    if (t.empty()) return t;
    auto key = getMessages()->getKeyByValue(ZTStringUtils::removeAllSpaces(t));
    if (!key) return t;
    return getMessages(true)->getString(*key);
}

}  // namespace zt
