/*
 * Sends analytics events, user properties and crash records to the platform kit, and starts the
 * remote configuration, through one instance held in a static slot. getInstance() fills the slot
 * and runs init(); the constructor hands other parts of the program callbacks that reach the
 * instance only while exists() is true. initImpl() starts the kit first, then the remote
 * configuration, then the user properties. Tracking methods pass gateOpen() before they reach the
 * kit, while user ids, properties and crash records go straight to it.
 */
#include "extension/NatixAnalyticsExtension.h"

#include <map>

#include "connection/DIVUSharedController.h"
#include "extension/ExtensionManager.h"
#include "extension/NativeServices.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/AnalyticsKit.h"
#include "platform/native/RemoteConfigKit.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {
std::unique_ptr<NatixAnalyticsExtension>& analyticsSlot() {
    static std::unique_ptr<NatixAnalyticsExtension> s;
    return s;
}

/// The remote configuration service of the platform, as the reader uses it.
class KitRemoteConfig : public RemoteConfigFirebase::Service {
  public:
    void setDefaults(const std::map<std::string, std::string>& d) override { kit().setDefaults(d); }
    // The kit passes a bool with each fetch, but the reader's listener takes no argument; the
    // wrapper drops it, so l runs for true and false alike.
    void addFetchListener(std::function<void()> l) override {
        kit().addFetchListener([l](bool) { l(); });
    }
    void fetchAndActivate() override { kit().fetchAndActivate(); }
    void setMinimumFetchInterval(int s) override { kit().setMinimumFetchInterval(s); }
    std::string getString(const std::string& k) override { return kit().getString(k); }
    long long getInt(const std::string& k) override { return kit().getInt(k); }
    std::vector<std::string> keys() override { return kit().keys(""); }

  private:
    static pf::RemoteConfigKit& kit() { return pf::RemoteConfigKit::instance(); }
};

/// The event's parameters as the service takes them: numbers stay numbers, anything else goes as
/// its text.
std::map<std::string, pf::AnalyticsParam> serviceParams(const pf::Map& m) {
    std::map<std::string, pf::AnalyticsParam> out;
    // Function values are left out of the result altogether. An Int 12 goes out as the integer 12,
    // a Number 0.5 as the double 0.5.
    for (const auto& [k, v] : m.entries()) {
        switch (v.kind()) {
            case pf::Value::Kind::Function:
                break;
            case pf::Value::Kind::Int:
            case pf::Value::Kind::UInt:
                out[k] = pf::AnalyticsParam(static_cast<int64_t>(v.toNumber()));
                break;
            case pf::Value::Kind::Number:
                out[k] = pf::AnalyticsParam(v.toNumber());
                break;
            default:
                out[k] = pf::AnalyticsParam(v.toText());
        }
    }
    return out;
}
}  // namespace

NatixAnalyticsExtension& NatixAnalyticsExtension::getInstance() {
    if (!analyticsSlot()) {
        NativeServices::install();
        // The slot is filled before init() runs, so a getInstance() or exists() call made during
        // the start finds this instance. Were init() run first, such a call would begin to build a
        // second one.
        analyticsSlot() = std::make_unique<NatixAnalyticsExtension>();
        analyticsSlot()->init();
    }
    return *analyticsSlot();
}

bool NatixAnalyticsExtension::exists() {
    return analyticsSlot() != nullptr;
}

void NatixAnalyticsExtension::reset() {
    // The callbacks set by the constructor stay installed after this; they test exists() and do
    // nothing until a new instance is made.
    analyticsSlot().reset();
    // The next instance starts the services again: the app-open events and the remote configuration.
    resetRun();
}

NatixAnalyticsExtension::NatixAnalyticsExtension()
    : logger_(Logger::getLogger("extension::NatixAnalyticsExtension")) {
    ConnectionServices s;
    // exists() is tested before getInstance(), since getInstance() alone would create and start
    // the singleton as a side effect of a log line.
    s.analyticsLog = [](const std::string& line) {
        if (ExtensionManager::hasInitialized() && exists()) getInstance().log(line);
    };
    s.recordError = [](const std::string& text) {
        if (exists()) getInstance().recordError(text);
    };
    DIVUSharedController::setServices(std::move(s));
    CoreServices::hooks().trackCustomEvent = [](const std::string& name, const pf::Map& params) {
        if (!exists()) return;
        EventAnalytics e(name, params);
        getInstance().trackCustomEventObject(e);
    };
}

// Returns false when the kit cannot start or is not supported, in both cases before crash
// collection, the remote configuration or the user properties are touched. The argument is unused;
// the kit is started with the app's game type.
bool NatixAnalyticsExtension::initImpl(const std::string&) {
    auto& kit = pf::AnalyticsKit::instance();
    if (!kit.initializeApp(AppShell::getAppGameType())) {
        logger_.error("NatixAnalyticsExtension.initImpl(), error: the app services cannot start\n{}",
                      Logger::stackTrace());
        return false;
    }
    if (!kit.supported) {
        pf::trace("Firebase not supported");
        return false;
    }
    logger_.info("NatixAnalyticsExtension.initImpl() services supported: {}", kit.supported);
    kit.setCrashCollectionEnabled(true);
    startRemoteConfig();
    kit.setUserProperty("env", AppShell::getEnviroment());
    kit.setUserProperty("app_version", std::to_string(AppShell::getAppVersionCode()));
    auto& reg = Register::getInstance();
    const int64_t now = pf::EventLoop::current().wallNow();
    pf::Value installed = reg.getValue("installTime");
    // On the first run the present time is stored and saved at once, so that later starts measure
    // the age from it.
    if (installed.isNullish()) {
        reg.setValue("installTime", static_cast<double>(now));
        reg.save();
        kit.setUserProperty("install_age", "0");
    } else {
        // The cast drops the fraction, so only full days count: 36 hours are 129600000 ms, which
        // gives 1.5 and is sent as "1". A clock set back by 12 hours gives -0.5, sent as "0".
        auto days = static_cast<long long>((static_cast<double>(now) - installed.toNumber()) / DAY_MS);
        kit.setUserProperty("install_age", std::to_string(days));
    }
    return true;
}

// A std::exception from the start is logged and goes no further, so initImpl() still sets the user
// properties. The lambda asks for PERFORMANCE_COLLECTION with a second argument of true outside
// prod and false in prod, and switches performance collection by the answer.
void NatixAnalyticsExtension::startRemoteConfig() {
    try {
        RemoteConfigFirebase::start(std::make_shared<KitRemoteConfig>(), [] {
            pf::AnalyticsKit::instance().setPerformanceCollectionEnabled(RemoteConfigFirebase::isConfEnabled(
                "PERFORMANCE_COLLECTION", AppShell::getEnviroment() != "prod"));
        });
    } catch (const std::exception& e) {
        DIVUSharedController::logError(e);
    }
}

bool NatixAnalyticsExtension::isSupportedImpl() {
    return pf::AnalyticsKit::instance().supported;
}

void NatixAnalyticsExtension::setCrashLyticsUserId(const std::string& id) {
    pf::AnalyticsKit::instance().crashSetUserId(id);
}

void NatixAnalyticsExtension::setFirebaseUserId(const std::string& id) {
    pf::AnalyticsKit::instance().setUserId(id);
}

void NatixAnalyticsExtension::setFirebaseUserProperty(const std::string& name, const std::string& value) {
    pf::AnalyticsKit::instance().setUserProperty(name, value);
    pf::AnalyticsKit::instance().crashSetCustomKey(name, value);
}

void NatixAnalyticsExtension::recordError(const std::string& error) {
    pf::AnalyticsKit::instance().crashRecordError(error);
}

// In prod the message is dropped; recordError() has no such condition and reports in every
// environment.
void NatixAnalyticsExtension::log(const std::string& message) {
    if (AppShell::getEnviroment() != "prod") pf::AnalyticsKit::instance().crashLog(message);
}

void NatixAnalyticsExtension::trackScreenView(const std::string& screenName) {
    if (!gateOpen()) return;
    pf::AnalyticsKit::instance().setCurrentScreen(screenName, screenName);
}

void NatixAnalyticsExtension::trackCustomEventObject(EventAnalytics& event) {
    if (!gateOpen() || event.name.empty()) return;
    try {
        // The log line is built from the converted parameters, not from event.params, so it shows
        // what is sent. A std::exception from the conversion or the kit ends in the log and does
        // not reach the code that raised the event.
        auto params = serviceParams(event.params);
        std::string line = "NatixAnalyticsExtension.trackEventObject(), event: " + event.name + " - ";
        for (const auto& [k, v] : params) line += k + "=" + v.text() + ", ";
        logger_.info(line);
        pf::AnalyticsKit::instance().logEvent(event.name, params);
    } catch (const std::exception& e) {
        logger_.error("logEvent error: {}\n{}", std::string(e.what()), Logger::stackTrace());
    }
}

void NatixAnalyticsExtension::trackSocialEvent(const std::string& network, const std::string& action,
                                               const std::string& target, const std::string& extraParams) {
    if (!gateOpen()) return;
    logger_.info("NatixAnalyticsExtension.trackSocialEvent() {} {} {}", network, action, target);
    pf::AnalyticsKit::instance().logEvent("share", {{"userId", userId_},
                                                    {"origin", network},
                                                    {"action", action},
                                                    {"destination", target},
                                                    {"extraParams", extraParams}});
}

void NatixAnalyticsExtension::createDynamicLink(const std::string& gameType, const std::string& link,
                                                const std::string& text, const std::string& medium,
                                                std::function<void(const std::string&)> callback) {
    // The link is formed as the base forms it, from the same app identifiers.
    AnalyticsExtension::createDynamicLink(gameType, link, text, medium, std::move(callback));
}

}  // namespace zt
