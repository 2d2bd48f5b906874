/*
 * Keeps one manager per process and hands out the service wrappers it holds. The constructor fills
 * the analytics, sign-in, leaderboard and achievement slots; the other wrappers are made at the
 * first ask and then kept. A successful sign-in, or the making of the games wrapper, swaps the
 * leaderboard and achievement slots for concrete wrappers. The static identifier getters choose
 * between two groups of edition settings by the name of the running game.
 */
#include "extension/ExtensionManager.h"

#include <stdexcept>

#include "connection/DIVUSharedController.h"
#include "extension/AchievementExtension.h"
#include "extension/AdvertsExtension.h"
#include "extension/AttributionExtension.h"
#include "extension/FacebookExtension.h"
#include "extension/GoogleSignInExtension.h"
#include "extension/LeaderBoardExtension.h"
#include "extension/NativeServices.h"
#include "extension/NatixAchievementExtension.h"
#include "extension/NatixAdvertsExtension.h"
#include "extension/NatixAnalyticsExtension.h"
#include "extension/NatixAttrix.h"
#include "extension/NatixFacebookExtension.h"
#include "extension/NatixGameServices.h"
#include "extension/NatixGoogleSiginExtension.h"
#include "extension/NatixLeaderBoardExtension.h"
#include "extension/NatixPushExtension.h"
#include "extension/NatixShareExtension.h"
#include "extension/PushExtension.h"
#include "extension/ShareExtension.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/AppUpdateKit.h"
#include "platform/native/NativeSettings.h"
#include "utils/AppShell.h"
#include "utils/ExtensionLoader.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {
// The manager in use, without ownership. The constructor sets it, so a manager built directly is
// found by getInstance() too.
ExtensionManager*& current() {
    static ExtensionManager* c = nullptr;
    return c;
}
// Owns only a manager that getInstance() made; one built directly belongs to its builder.
std::unique_ptr<ExtensionManager>& owned() {
    static std::unique_ptr<ExtensionManager> o;
    return o;
}
// Gives 0 when no event loop is running, so a duration taken wholly outside a loop is logged as 0.
int64_t clockNow() {
    auto* l = pf::EventLoop::currentOrNull();
    return l ? l->now() : 0;
}
/// Logs how long making a wrapper took.
template <class T, class F>
std::shared_ptr<T> timed(const std::string& name, F make) {
    int64_t t = clockNow();
    // The concrete type is kept here and converted to the base pointer on return, so the lambdas
    // need no cast.
    auto w = make();
    ExtensionManager::log("Time to load " + name + ": " + std::to_string(clockNow() - t));
    return w;
}
// The match is exact, including case, and an empty key matches none of the lists used below.
bool inList(const std::string& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}
// Appends to the id vectors without clearing them, so it needs a fresh EditionIds; a filled one
// would end up with each id twice.
void readEditionSettings(ExtensionManager::EditionIds& ids) {
    auto j = pf::NativeSettings::read("editions");
    using S = pf::NativeSettings;
    ids.oneSignalServiceId = S::text(j, "oneSignalServiceId");
    for (int g = 0; g < 2; ++g) {
        auto gj = j.value("group" + std::to_string(g), nlohmann::json::object());
        // A missing group already gives an empty object; this covers a group that is present with
        // another type, such as null or a text.
        if (!gj.is_object()) gj = nlohmann::json::object();
        ids.serviceId[g] = S::text(gj, "serviceId");
        ids.serviceClientId[g] = S::text(gj, "serviceClientId");
        // Index 0 reads "group0" and "firstSet", index 1 reads "group1" and "secondSet".
        auto sj = j.value(g == 0 ? "firstSet" : "secondSet", nlohmann::json::object());
        if (!sj.is_object()) sj = nlohmann::json::object();
        ids.leaderboardId[g] = S::text(sj, "leaderboardId");
        for (const char* key : {"achievements", "gameCenter"}) {
            auto& out = std::string(key) == "achievements" ? ids.achievementIds[g] : ids.gameCenterIds[g];
            auto it = sj.find(key);
            if (it == sj.end() || !it->is_array()) continue;
            // An entry that is not a text becomes an empty one, so later ids keep their positions:
            // ["a", 5, "b"] is read as "a", "", "b".
            for (const auto& v : *it) out.push_back(v.is_string() ? v.get<std::string>() : std::string());
        }
    }
}
}  // namespace

// The settings are read at the first call only. The reference is to the shared object, so a change
// made through it is seen by all the getters below.
ExtensionManager::EditionIds& ExtensionManager::editionIds() {
    static EditionIds ids = [] {
        EditionIds i;
        readEditionSettings(i);
        return i;
    }();
    return ids;
}

// Reads into a fresh object first, so the ids in use stay as they were if reading throws. The
// assignment keeps the shared object in place, and references to it remain valid.
void ExtensionManager::reloadEditionIds() {
    EditionIds fresh;
    readEditionSettings(fresh);
    editionIds() = fresh;
}

ExtensionManager::ExtensionManager() {
    if (current()) throw std::logic_error("chame ExtensionManager.getInstance()");
    int64_t t = clockNow();
    // Set before the wrappers are made, so that a getInstance() call during their making finds
    // this manager and does not start building another.
    current() = this;
    NativeServices::install();
    // The analytics wrapper is a singleton that this class does not own, hence the deleter that
    // does nothing.
    analytics_ = std::shared_ptr<AnalyticsExtension>(&NatixAnalyticsExtension::getInstance(), [](auto*) {});
    // These three are base objects. They give callers something to call until a sign-in replaces
    // them.
    signIn_ = std::make_shared<GoogleSignInExtension>();
    leaderBoard_ = std::make_shared<LeaderBoardExtension>();
    achievements_ = std::make_shared<AchievementExtension>();
    log("Time to load ExtensionManager() constructor: " + std::to_string(clockNow() - t));
}

template <class T>
void ExtensionManager::replace(std::shared_ptr<T>& slot, std::shared_ptr<T> wrapper) {
    // Putting in the wrapper that is already there must not retire it, as it stays in use.
    if (slot && slot != wrapper) {
        slot->retire();
        // The shared_ptr<void> remembers the original deleter, so the wrapper is still destroyed
        // as its own type when the manager goes.
        retired_.push_back(slot);
    }
    slot = std::move(wrapper);
}

ExtensionManager::~ExtensionManager() {
    // After reset() a directly built manager may still live while a newer one is current; the
    // check keeps its end from clearing the newer one.
    if (current() == this) current() = nullptr;
}

ExtensionManager& ExtensionManager::getInstance() {
    if (!current()) {
        // The constructor registers the new object in current(), which is why the return below can
        // dereference it.
        owned() = std::make_unique<ExtensionManager>();
    }
    return *current();
}

bool ExtensionManager::hasInitialized() {
    return current() != nullptr;
}

void ExtensionManager::reset() {
    owned().reset();
    // Needed for a manager built directly: owned() is empty then, and no destructor runs here to
    // clear the pointer.
    current() = nullptr;
}

// Text goes to the shared controller unless the shell is online; there it becomes a detail trace,
// except when forceLogOnServer is true.
void ExtensionManager::log(const std::string& text, bool forceLogOnServer) {
    if (!AppShell::isONLINE() || forceLogOnServer)
        DIVUSharedController::log(text);
    else
        pf::trace("log: " + text, pf::TraceLevel::Detail);
}

bool ExtensionManager::isVerboseLog() {
    return !AppShell::isONLINE() || ResourceBundle::getConf("VERBOSE") == "true";
}

bool ExtensionManager::isOnline() {
    return AppShell::getEnviroment() == "prod";
}

std::string ExtensionManager::getAppName() {
    return AppShell::getAppGameType();
}

AnalyticsExtension& ExtensionManager::getAnalytics() {
    return getInstance().getAnalyticsExtension();
}
AdvertsExtension& ExtensionManager::getAds() {
    return getInstance().getAdvertsExtension();
}
ShareExtension& ExtensionManager::getShare() {
    return getInstance().getShareExtension();
}
FacebookExtension& ExtensionManager::getFB() {
    return getInstance().getFBImpl();
}
AttributionExtension& ExtensionManager::getAttributionExtension() {
    return getInstance().getAttributionExtensionImpl();
}
pf::AppUpdateKit& ExtensionManager::getAppUpdate() {
    return pf::AppUpdateKit::instance();
}
// Asks hasInitialized() first and reads the slot directly, so the question creates neither the
// manager nor the wrapper.
bool ExtensionManager::isFacebookExtensionLoaded() {
    return hasInitialized() && current()->fb_ != nullptr;
}

// The result is an index into serviceId and serviceClientId, not a number of games. "poker" gives
// 0; a name not listed, even an empty one, gives 1.
int ExtensionManager::getCollectionGames() {
    return inList(getAppName(), {"poker", "belote", "chinchon", "roubamonte", "spades", "hearts", "bingo",
                                 "scala40", "trilha", "parchis", "backgammon", "cardgames", "boardgames",
                                 "scopa", "conquian", "solitaire", "ginrummy"})
               ? 0
               : 1;
}

// This list lacks "roubamonte" and "backgammon", which getCollectionGames() has. So "backgammon"
// takes its service ids from index 0 but its leaderboard id from index 1. Keep the two lists apart
// when editing.
bool ExtensionManager::isOnAndroidLimitation() {
    return inList(getAppName(),
                  {"poker", "spades", "hearts", "trilha", "parchis", "cardgames", "boardgames", "bingo",
                   "scala40", "belote", "chinchon", "scopa", "conquian", "solitaire", "ginrummy"});
}

std::string ExtensionManager::getServiceId() {
    std::string code = editionIds().serviceId[getCollectionGames()];
    log("ExtensionManager.getServiceId(), code: " + code);
    return code;
}

std::string ExtensionManager::getServiceClientId() {
    std::string code = editionIds().serviceClientId[getCollectionGames()];
    log("ExtensionManager.getServiceClientId(), code: " + code);
    return code;
}

std::string ExtensionManager::getOneSignalServiceId() {
    return editionIds().oneSignalServiceId;
}

std::string ExtensionManager::getAndroidLeaderboardId() {
    return editionIds().leaderboardId[isOnAndroidLimitation() ? 0 : 1];
}

// Takes the first id of the first set whatever the edition, or an empty text when that set has
// none.
std::string ExtensionManager::getAchievementId() {
    const auto& first = editionIds().achievementIds[0];
    return first.empty() ? std::string() : first.front();
}

AnalyticsExtension& ExtensionManager::getAnalyticsExtension() {
    return *analytics_;
}

AdvertsExtension& ExtensionManager::getAdvertsExtension() {
    if (!ads_) {
        // The libraries come before the wrapper. The slot is filled only after create() returns,
        // so create() must not ask for this wrapper itself.
        for (const char* lib : {LIB_ADS, LIB_ADS_ID, LIB_PANGLE, LIB_VUNGLE})
            ExtensionLoader::loadExtension(lib);
        ads_ =
            timed<AdvertsExtension>("NatixAdvertsExtension", [] { return NatixAdvertsExtension::create(); });
    }
    return *ads_;
}

AttributionExtension& ExtensionManager::getAttributionExtensionImpl() {
    if (!attribution_) {
        // Decided once per manager: either kind of wrapper stays in the slot, and a later change
        // of the setting has no effect on it. The second argument makes production the default
        // case for sending.
        if (RemoteConfigFirebase::isConfEnabled("SEND_EVENT_FIREBASE_ATTRIX",
                                                AppShell::getEnviroment() == "prod")) {
            ExtensionLoader::loadExtension(LIB_ATTRIBUTION);
            attribution_ = timed<AttributionExtension>("NatixAttrix", [] {
                auto a = std::make_shared<NatixAttrix>();
                a->init();
                return a;
            });
        } else {
            attribution_ = std::make_shared<AttributionExtension>();
        }
    }
    return *attribution_;
}

PushExtension& ExtensionManager::getPushExtension() {
    if (!push_) {
        ExtensionLoader::loadExtension(LIB_PUSH);
        // The key is looked up only while the slot is empty. Without it the base object is stored,
        // and that choice holds for the life of this manager.
        if (Register::getInstance().hasKey("firstTimePlayedAGame"))
            push_ = timed<PushExtension>("NatixPushExtension", [] { return NatixPushExtension::create(); });
        else
            push_ = std::make_shared<PushExtension>();
    }
    return *push_;
}

ShareExtension& ExtensionManager::getShareExtension() {
    if (!share_)
        share_ = timed<ShareExtension>("NatixShareExtension",
                                       [] { return std::make_shared<NatixShareExtension>(); });
    return *share_;
}

// With doLogin false nothing is started: the current wrapper is returned, and a concrete one takes
// over onlyGoogleGames and has its error count set back to 0. With doLogin true the first call
// makes and starts the concrete wrapper, and later calls normally reuse it.
GoogleSignInExtension& ExtensionManager::getSignInExtension(bool doLogin, bool onlyGoogleGames) {
    log("ExtensionManager.getSignInExtension, doLogin: " + std::string(doLogin ? "true" : "false"));
    if (!doLogin) {
        if (auto* natix = dynamic_cast<NatixGoogleSiginExtension*>(signIn_.get())) {
            natix->forceUseGoogleGames = onlyGoogleGames;
            natix->countErrorGoogleGames = 0;
        }
        return *signIn_;
    }
    if (googleSigninInitialized_) {
        auto* natix = dynamic_cast<NatixGoogleSiginExtension*>(signIn_.get());
        // A remake needs a wrapper forced to Google Games and a caller who no longer insists on
        // it. After a call with (false, false) the flag is cleared, so (true, false) returns the
        // existing wrapper.
        if (!natix || !natix->forceUseGoogleGames || onlyGoogleGames) return *signIn_;
        log("ExtensionManager.initGameServiesAndGoogleIdentitySigin force init again with google login "
            "fallback");
    }
    ExtensionLoader::loadExtension(LIB_PLAY_SERVICES);
    // Set before start(), so a nested login call finds the base object placed below and returns it
    // instead of starting a second sign-in.
    googleSigninInitialized_ = true;
    // Retires the old wrapper before the new one starts; until that one is ready, callers get an
    // object that does nothing.
    replace(signIn_, std::make_shared<GoogleSignInExtension>());
    auto made = timed<GoogleSignInExtension>("NatixGoogleSiginExtension", [this, onlyGoogleGames] {
        // The callback holds a bare pointer to this manager, so it must not be called once the
        // manager is gone.
        auto w = std::make_shared<NatixGoogleSiginExtension>([this](bool ok) { onSignInResult(ok); },
                                                             onlyGoogleGames);
        w->start();
        return w;
    });
    replace(signIn_, made);
    return *signIn_;
}

// A failure leaves the leaderboard and achievement wrappers as they are. Each success makes new
// ones and retires the previous pair.
void ExtensionManager::onSignInResult(bool success) {
    log(std::string("ExtensionManager sign-in result: ") + (success ? "true" : "false"));
    if (success)
        loadAchievementsAndLeaderBoards();
    else
        log("ExtensionManager.error, not possible to sigin on google");
}

// The callback goes to the wrapper when it is made; a later call returns the existing wrapper and
// leaves its callback unused.
GoogleSignInExtension& ExtensionManager::getGamesExtension(std::function<void(bool)> signInCallback) {
    if (!games_) {
        games_ = timed<GoogleSignInExtension>("NatixGameServices", [&] {
            auto g = std::make_shared<NatixGameServices>(std::move(signInCallback));
            g->start();
            return g;
        });
        // Runs right after start() returns, without waiting for the sign-in callback.
        loadAchievementsAndLeaderBoards();
    }
    return *games_;
}

// The object behind this reference changes when the wrappers are loaded. An older reference still
// points to a live but retired object, so ask again instead of keeping it.
LeaderBoardExtension& ExtensionManager::getLeaderBoardExtension() {
    return *leaderBoard_;
}

AchievementExtension& ExtensionManager::getAchievementsExtension() {
    return *achievements_;
}

void ExtensionManager::loadAchievementsAndLeaderBoards(std::function<void(bool)> done) {
    replace(leaderBoard_, timed<LeaderBoardExtension>("NatixLeaderBoardExtension", [] {
                return std::make_shared<NatixLeaderBoardExtension>();
            }));
    replace(achievements_, timed<AchievementExtension>("NatixAchievementExtension", [] {
                return std::make_shared<NatixAchievementExtension>();
            }));
    // Called before this method returns, with both slots already replaced, and the value passed is
    // always true.
    if (done) done(true);
}

FacebookExtension& ExtensionManager::getFBImpl() {
    if (!fb_) {
        for (const char* lib : {LIB_FB_GAMING, LIB_FB_LOGIN, LIB_FB_SHARE})
            ExtensionLoader::loadExtension(lib);
        fb_ = timed<FacebookExtension>("NatixFacebookExtension",
                                       [] { return std::make_shared<NatixFacebookExtension>(); });
    }
    return *fb_;
}

}  // namespace zt
