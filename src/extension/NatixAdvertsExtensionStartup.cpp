// NatixAdvertsExtension: start-up, the consent flow, mediation consent and the ad request.
#include "extension/NatixAdvertsExtension.h"

#include <vector>

#include "extension/ExtensionManager.h"
#include "extension/NatixAdvertsExtensionInternal.h"
#include "game/DIVUUser.h"
#include "platform/loop/Trace.h"
#include "platform/native/AdsKit.h"
#include "platform/native/ConsentKit.h"
#include "platform/native/MediationKit.h"
#include "platform/native/SharedPreferences.h"
#include "sound/SoundMananger.h"
#include "utils/DeviceID.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

using detail::adverts::ads;
using detail::adverts::flag;

namespace {
pf::ConsentKit& consent() {
    return pf::ConsentKit::instance();
}
// Empty entries in the configured list are dropped. The same list goes to the advert kit, the
// consent request and each advert request, so a device is treated alike in all three.
std::vector<std::string> testDevices() {
    std::vector<std::string> out;
    for (auto& d : ResourceBundle::getConfList("ADMOB_TEST_DEVICES"))
        if (!d.empty()) out.push_back(d);
    return out;
}
std::string statusText(pf::ConsentKit::Status s) {
    switch (s) {
        case pf::ConsentKit::Status::REQUIRED:
            return "REQUIRED";
        case pf::ConsentKit::Status::NOT_REQUIRED:
            return "NOT_REQUIRED";
        case pf::ConsentKit::Status::OBTAINED:
            return "OBTAINED";
        default:
            return "UNKNOWN";
    }
}
}  // namespace

// ---------------------------------------------------------------- start-up and consent

void NatixAdvertsExtension::initAdvertsImpl() {
    // Start-up runs as a chain of events: INITIALISED leads to initialisedHandler, then to the
    // consent steps where they apply, and finally to initAfterConsent, which sets RUNNING and
    // creates the adverts.
    state = State::STARTING;
    if (!ads().isPlatformSupported()) {
        ExtensionManager::log("NatixAdvertsExtension() platform NOT supported: ");
        return;
    }
    ads().setup();
    // Registered before initialise(), so the event cannot be missed if it is raised during that
    // call.
    ads().events().addEventListener(
        pf::AdEvents::INITIALISED, [this](pf::Event&) { initialisedHandler(); }, owner_);
    ads().initialise();
}

void NatixAdvertsExtension::initialisedHandler() {
    ads().setRequestConfiguration(testDevices());
    auto& reg = Register::getInstance();
    // Passport users with a play pass, and devices without consent support, skip the dialogue and
    // go straight to the final step. Both register flags are needed for the first case.
    if ((reg.getBoolean("passportUser") && reg.getBoolean("play_pass")) || !consent().isSupported()) {
        initAfterConsent(true);
        return;
    }
    ExtensionManager::log("consent getConsentStatus(): " + statusText(consent().consentStatus()));
    ExtensionManager::log("consent getConsentType():   " + consent().consentType());
    ExtensionManager::log(std::string("consent isConsentFormAvailable():   ") +
                          flag(consent().isConsentFormAvailable()));
    ump_updateConsent();
}

// First of three steps: update the consent information, load the form, show it. Each step ends by
// starting the next one or by calling initAfterConsent, so adverts also start when the consent
// service fails.
void NatixAdvertsExtension::ump_updateConsent() {
    if (!consent().isSupported()) return;
    state = State::CONSENT;
    ExtensionManager::log("ump_updateConsent()");
    pf::ConsentKit::RequestParameters p;
    p.debugGeographyEea = !DeviceID::isQuelmarDevice();
    p.testDeviceHashedIds = testDevices();
    // The consent service is told the user's real age state.
    p.tagForUnderAgeOfConsent = userUnderAge();
    // Every step gives its listeners a fresh Owner and resets it as soon as one of them fires.
    // Success and failure handlers of one step thus go together and do not linger into the next,
    // or into a repeated round.
    consentListeners_ = std::make_unique<pf::Owner>();
    auto& ev = consent().events();
    ev.addEventListener(
        pf::ConsentKit::UPDATE_SUCCESS,
        [this](pf::Event&) {
            consentListeners_.reset();
            ump_loadForm();
        },
        *consentListeners_);
    ev.on<pf::ErrorEvent>(
        pf::ConsentKit::UPDATE_FAILURE,
        [this](pf::ErrorEvent& e) {
            ExtensionManager::log("consentInformation_updateFailureHandler() : [" +
                                  std::to_string(e.errorID()) + "] " + e.text());
            consentListeners_.reset();
            // The final step is scheduled instead of called directly, so it runs from the event
            // loop after this event has been handled.
            pf::EventLoop::current().schedule(
                1, [this] { initAfterConsent(false); }, owner_);
        },
        *consentListeners_);
    // Requested last, when both outcomes have a listener.
    consent().requestUpdate(p);
}

void NatixAdvertsExtension::ump_loadForm() {
    if (!consent().isSupported()) return;
    ExtensionManager::log("ump_loadForm()");
    if (!consent().isConsentFormAvailable()) {
        ExtensionManager::log("ump_loadForm() No form available");
        // No form to show, so start-up goes on. True still allows initAfterConsent to reset a
        // stored refusal and start another round.
        initAfterConsent(true);
        return;
    }
    consentListeners_ = std::make_unique<pf::Owner>();
    auto& ev = consent().events();
    ev.addEventListener(
        pf::ConsentKit::FORM_LOADED,
        [this](pf::Event&) {
            consentListeners_.reset();
            ump_showForm();
        },
        *consentListeners_);
    ev.on<pf::ErrorEvent>(
        pf::ConsentKit::FORM_LOAD_FAILURE,
        [this](pf::ErrorEvent& e) {
            ExtensionManager::log("ump_loadFormFailureHandler() : [" + std::to_string(e.errorID()) + "] " +
                                  e.text());
            consentListeners_.reset();
            initAfterConsent(false);
        },
        *consentListeners_);
    consent().loadForm();
}

// Shows the form only while the status is REQUIRED. A user who has already answered passes
// straight through with false, which keeps the stored answer and prevents a new round.
void NatixAdvertsExtension::ump_showForm() {
    if (!consent().isSupported()) return;
    ExtensionManager::log("ump_showForm()");
    if (!consent().isConsentFormAvailable() ||
        consent().consentStatus() != pf::ConsentKit::Status::REQUIRED) {
        ExtensionManager::log("ump_showForm() No form available");
        initAfterConsent(false);
        return;
    }
    consentListeners_ = std::make_unique<pf::Owner>();
    consent().events().addEventListener(
        pf::ConsentKit::FORM_DISMISSED,
        [this](pf::Event&) {
            consentListeners_.reset();
            ExtensionManager::log("consent getConsentStatus(): " + statusText(consent().consentStatus()) +
                                  " getConsentType(): " + consent().consentType());
            initAfterConsent(true);
        },
        *consentListeners_);
    consent().showForm();
}

// Reads the stored purposes as one character per purpose, counted from 1. "1011" passes, since
// positions 1, 3 and 4 hold '1'. "10" fails, because it is too short for purpose 3, and a missing
// position counts as refused.
bool NatixAdvertsExtension::consentGiven() {
    std::string purposes = pf::SharedPreferences::getString(pf::ConsentKit::PURPOSE_CONSENTS);
    if (purposes.empty()) {
        // No answer stored: consent counts only where the rules do not ask for it.
        return consent().isSupported() && consent().consentStatus() == pf::ConsentKit::Status::NOT_REQUIRED;
    }
    // Storing on the device (1) and personalised adverts (3 and 4).
    auto granted = [&purposes](size_t purpose) {
        return purposes.size() >= purpose && purposes[purpose - 1] == '1';
    };
    return granted(1) && granted(3) && granted(4);
}

// With no user object the answer is false, so the age flags are set only for a user known to be
// under age.
bool NatixAdvertsExtension::userUnderAge() {
    auto u = DIVUUser::getInstance();
    return u && u->isUnderage;
}

// Meeting point of all the consent paths. resetForm tells whether a stored refusal may be
// discarded and asked about again; the failure paths pass false, so they always go on to start the
// adverts.
void NatixAdvertsExtension::initAfterConsent(bool resetForm) {
    ads().events().on<pf::AdvertisingIdEvent>(
        pf::AdEvents::ADVERTISING_ID,
        [this](pf::AdvertisingIdEvent& e) {
            ExtensionManager::log("NatixAdvertsExtension.advertisingIdHandler");
            ExtensionManager::log("NatixAdvertsExtension: AdvertisingIdEvent, info.advertisingId: " +
                                  e.advertisingId);
            ExtensionManager::log(
                std::string("NatixAdvertsExtension: AdvertisingIdEvent, info.isLimitAdTrackingEnabled: ") +
                flag(e.isLimitAdTrackingEnabled));
            advertisingId = e.advertisingId;
            DeviceID::adsDeviceId = advertisingId;
        },
        owner_);
    // The id is also read directly, so a value is at hand now; the listener above replaces it if
    // the kit reports one later.
    advertisingId = ads().advertisingId();
    const bool given = consentGiven();
    pf::MediationKit::instance().vungleSetGdprStatus(given, "v1.0.0");
    std::string purposes = pf::SharedPreferences::getString(pf::ConsentKit::PURPOSE_CONSENTS);
    // Both texts begin with '0', so purpose 1 is refused. The answer is erased and the consent
    // steps start over; the return keeps adverts from being created until that round comes back
    // here.
    if ((purposes == "0" || purposes == "01111111111") && resetForm) {
        consent().resetConsent();
        if (consent().isSupported()) ump_updateConsent();
        return;
    }
    state = State::RUNNING;
    DeviceID::adsDeviceId = advertisingId;
    ExtensionManager::log("NatixAdvertsExtension(), advertisingId: " + advertisingId);
    // The order matters. Networks learn the consent before createAds, which may load a rewarded
    // interstitial at once, and the objects must exist before the loads below, since a load
    // without its object is only logged.
    initMediationNetworks();
    createAds();
    showAd();
    loadInterstititalToUseLater();
    pf::EventLoop::current().schedule(
        1, [this] { loadRewardedVideo(); }, owner_);
    if (!SoundMananger::isEnabled())
        pf::EventLoop::current().schedule(
            300, [this] { setAppMuted(true); }, owner_);
    // The default of 0 means no periodic banner check, and negative values disable it as well.
    int interval = RemoteConfigFirebase::getInt("CHECK_BANNER_INTERVAL", 0);
    if (interval > 0) scheduleBannerCheck(interval);
}

// The interval is captured once and passed along, so a configuration change during the session
// does not alter a running chain. An interval of 30 gives a delay of 30000. The LL suffix makes
// the product a long long, so large intervals do not overflow int.
void NatixAdvertsExtension::scheduleBannerCheck(int interval) {
    // Each check schedules the next: nothing holds itself, so nothing outlives the service.
    pf::EventLoop::current().schedule(
        interval * 1000LL,
        [this, interval] {
            checkBanner();
            scheduleBannerCheck(interval);
        },
        owner_);
}

// Passes the stored consent to the networks that are present. An exception is traced and swallowed
// here, so a failing network does not stop initAfterConsent from creating the adverts.
void NatixAdvertsExtension::initMediationNetworks() {
    try {
        auto& m = pf::MediationKit::instance();
        const bool given = consentGiven();
        if (m.unitySupported) m.unitySetConsent(given);
        if (m.appLovinSupported) {
            m.appLovinSetHasUserConsent(given);
            m.appLovinSetIsAgeRestrictedUser(userUnderAge());
        }
    } catch (const std::exception& e) {
        pf::trace(std::string("NatixAdvertsExtension.initMediationNetworks error: ") + e.what());
    }
}

// Builds a new request for each load and reads the consent again each time, so a changed answer
// applies from the next load on. Adverts already loaded keep the terms they were requested with.
pf::AdRequest NatixAdvertsExtension::createAdRequest() const {
    pf::AdRequest r;
    r.testDevices = testDevices();
    // Without consent the adverts stay non-personalised.
    if (!consentGiven()) r.extras.emplace_back("npa", "1");
    return r;
}

}  // namespace zt
