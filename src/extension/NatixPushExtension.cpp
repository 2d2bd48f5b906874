/*
 * Sets up push notifications, obtains the player's permission, registers the device and passes its
 * token to the server. setUp picks a service and then either shows the game's own dialog or
 * activates push directly; activation leads to checkAuthorisation, which attaches the listeners
 * and registers. The kit answers by events: a token goes to registerSuccessHandler and a selected
 * notification to notificationHandler, which opens its link. setupOk, listening_, pushToken and
 * removeDialog_ carry the state between these steps.
 */
#include "extension/NatixPushExtension.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "extension/AttributionExtension.h"
#include "extension/ExtensionManager.h"
#include "platform/loop/EventLoop.h"
#include "platform/native/PushKit.h"
#include "utils/AppShell.h"
#include "utils/DeviceID.h"
#include "utils/JSONUtil.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ScreenServices.h"
#include "utils/SystemLinks.h"
#include "utils/WebViewer.h"

namespace zt {

namespace {
pf::PushKit& pushKit() {
    return pf::PushKit::instance();
}
std::string pushUpper(std::string s) {
    // The cast to unsigned char is required, since toupper is undefined for negative values and
    // bytes of accented UTF-8 letters are negative where char is signed.
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
int64_t wallNow() {
    return pf::EventLoop::current().wallNow();
}
void connLog(const std::string& text) {
    DIVUSharedController::log(text);
}
/// The text of a field that counts (present and not empty).
std::string counting(const pf::Value& map, const char* key) {
    // Lets notificationHandler pass its "data" value without checking it first: when that is
    // absent or not a map, the field simply does not count.
    if (!map.isMap()) return {};
    pf::Value v = map.map()->getValue(key);
    return v.isNullish() ? std::string() : v.toText();
}
}  // namespace

// setUp handles std::exception itself, so the caller gets an object even when push is unsupported
// or its set-up fails.
std::shared_ptr<NatixPushExtension> NatixPushExtension::create() {
    std::shared_ptr<NatixPushExtension> p(new NatixPushExtension());
    p->setUp();
    return p;
}

// Concerns the game's own dialog, not the system's request. Both setUp and checkAuthorisation ask
// it before they call showPermissionDialog.
bool NatixPushExtension::canShowPushAuthorizationDialog() {
    return AppShell::getAppGameType() != "solitaire" &&
           ScreenServices::ask(ScreenServices::hooks().activeScreen, std::string()) != "FastGameConfigScreen";
}

void NatixPushExtension::setUp() {
    try {
        if (!pushKit().isSupported()) {
            connLog("NatixPushExtension: NAO E SUPORTADO");
            return;
        }
        // FCM is preferred; ONESIGNAL is used only where FCM is not supported, and it alone needs
        // the app id set further down.
        if (pushKit().isServiceSupported(pf::PushKit::Service::FCM)) {
            type = Type::FCM;
        } else if (pushKit().isServiceSupported(pf::PushKit::Service::ONESIGNAL)) {
            type = Type::ONESIGNAL;
        } else {
            ExtensionManager::log("NatixPushExtension: FCM NOT SUPPORTED");
            return;
        }
        // These devices only get the authorisation request: the kit is not set up, and setupOk
        // stays without a value.
        if (DeviceID::isQuelmarDevice()) {
            pushKit().requestAuthorisation();
            return;
        }
        auto& reg = Register::getInstance();
        pf::Value until = reg.getValue("dontShowPushPermissionDialogUntil");
        // Looks at whether the key is present, not at its value, so anything stored there other
        // than null counts as authorised.
        bool authorised = !reg.getValue("pushNotificationAuthorised").isNullish();
        const int64_t now = wallNow();
        pf::PushKit::Description d;
        d.service = type == Type::FCM ? pf::PushKit::Service::FCM : pf::PushKit::Service::ONESIGNAL;
        if (type == Type::ONESIGNAL) d.oneSignalAppId = ExtensionManager::getOneSignalServiceId();
        d.showInForeground = true;
        d.sandbox = !AppShell::isONLINE();
        d.channels = {{"default", ResourceBundle::get("brand"), true},
                      {"falatrix", ResourceBundle::get("sideMenuFalatrix"), false}};
        setupOk = pushKit().setup(d);
        // Without authorisation, and where the dialog is allowed, this path ends without
        // activating push; activation then waits for the player's yes. The dialog is left out if
        // authorisation was recorded before or if the "later" period still runs: a stored time of
        // 5000 blocks it at 4000 and allows it at 6000.
        if (!pushKit().hasAuthorisation() && canShowPushAuthorizationDialog()) {
            if (!authorised && (until.isNullish() || until.toNumber() < static_cast<double>(now)))
                showPermissionDialog();
            return;
        }
        activatePush();
        reg.setValue("pushNotificationAuthorised", true);
    } catch (const std::exception& e) {
        ExtensionManager::log(std::string("NatixPushExtension set-up error: ") + e.what());
    }
}

void NatixPushExtension::showPermissionDialog() {
    auto& ui = ScreenServices::hooks();
    ScreenServices::Dialog d;
    d.frame = ScreenServices::ask(ui.isLandscape, true) ? "push_landscape" : "push_portrait";
    d.title = pushUpper(ResourceBundle::get("tip"));
    d.text = ResourceBundle::get("pushDialogDescription");
    d.yesLabel = pushUpper(ResourceBundle::get("activate"));
    d.noLabel = pushUpper(ResourceBundle::get("later"));
    // The buttons may be pressed after this object has gone, so each handler tests the reference
    // before it touches this.
    pf::OwnerRef alive = owner_;
    d.onYes = [this, alive] {
        if (alive.alive()) onDialogYes();
    };
    d.onNo = [this, alive] {
        if (alive.alive()) onDialogNo();
    };
    d.onClose = [this, alive] {
        if (alive.alive()) onDialogClose();
    };
    removeDialog_ = ScreenServices::ask(ui.showDialog, std::function<void()>{}, d);
    if (!removeDialog_) removeDialog_ = [] {};
    ScreenServices::run(ui.setPermissionDialog, true);
}

// Closes the dialog first, so that it is gone when the authorisation request is made.
void NatixPushExtension::onDialogYes() {
    closeDialog();
    activatePush();
}

void NatixPushExtension::onDialogNo() {
    askPermissionLater();
}

void NatixPushExtension::onDialogClose() {
    closeDialog();
}

void NatixPushExtension::closeDialog() {
    if (removeDialog_) {
        // The function is moved out and the member cleared before the call, so a close triggered
        // from inside remove() cannot run it a second time. The explicit null is needed because a
        // moved-from std::function has an unspecified value.
        auto remove = std::move(removeDialog_);
        removeDialog_ = nullptr;
        remove();
    }
    ScreenServices::run(ScreenServices::hooks().setPermissionDialog, false);
    // Whatever the answer, the server is told the token known so far, or null.
    sendTokenToServer();
}

void NatixPushExtension::askPermissionLater() {
    int wait = RemoteConfigFirebase::getInt("PUSH_PERMISSION_SHOW_AGAIN",
                                            AppShell::getEnviroment() == "prod" ? 86400 : 60);
    auto& reg = Register::getInstance();
    // The wait is in seconds and the stored time in milliseconds: the 86400 used for "prod" adds
    // 86 400 000, one day, and the 60 used elsewhere adds 60 000. The cast comes before the
    // multiplication because a configured wait above 2 147 483 seconds would overflow a 32-bit
    // int.
    reg.setValue("dontShowPushPermissionDialogUntil",
                 static_cast<double>(wallNow() + static_cast<int64_t>(wait) * 1000));
    reg.save();
    closeDialog();
}

void NatixPushExtension::activatePush() {
    if (setupOk.value_or(false)) {
        // Attached before the request at the end, so that the player's answer brings
        // checkAuthorisation back. The direct call that follows covers a state which is already
        // decided and brings no change event.
        pushKit().events().addEventListener(
            pf::PushKit::AUTHORISATION_CHANGED, [this](pf::Event&) { checkAuthorisation(); }, owner_);
        checkAuthorisation();
        if (pushKit().isInAppMessagingSupported()) {
            pushKit().enableInAppMessaging();
            pushKit().events().addEventListener(
                pf::PushKit::INAPP_SELECTED,
                [](pf::Event&) { ExtensionManager::log("NatixPushExtension in-app message selected"); },
                owner_);
        }
    }
    // Runs even when the set-up failed or never took place; only the listeners depend on setupOk.
    pushKit().requestAuthorisation();
}

void NatixPushExtension::checkAuthorisation() {
    using A = pf::PushKit::Authorisation;
    switch (pushKit().authorisation) {
        case A::AUTHORISED: {
            // This method runs again at every authorisation change. The flag keeps the listeners
            // from being attached twice, which would send each token and open each notification's
            // link twice.
            if (!listening_) {
                listening_ = true;
                auto& ev = pushKit().events();
                ev.on<pf::PushEvent>(
                    pf::PushKit::REGISTER_SUCCESS,
                    [this](pf::PushEvent& e) { registerSuccessHandler(e.data); }, owner_);
                ev.on<pf::PushEvent>(
                    pf::PushKit::REGISTER_FAILED, [this](pf::PushEvent& e) { registerFailed(e.data, false); },
                    owner_);
                ev.on<pf::PushEvent>(
                    pf::PushKit::ERROR, [this](pf::PushEvent& e) { registerFailed(e.data, true); }, owner_);
                ev.on<pf::PushEvent>(
                    pf::PushKit::REGISTER_CHANGED,
                    [](pf::PushEvent&) { ExtensionManager::log("NatixPushExtension token changed"); },
                    owner_);
                ev.on<pf::PushEvent>(
                    pf::PushKit::NOTIFICATION_SELECTED,
                    [this](pf::PushEvent& e) {
                        connLog("NatixPushExtension notification " + e.type() +
                                " state: " + e.applicationState +
                                " startup: " + (e.startup ? "true" : "false") + " payload: " + e.data);
                        notificationHandler(e.data);
                    },
                    owner_);
                // Events that only go to the server's log, with their data.
                const std::pair<const char*, const char*> loggedOnly[] = {
                    {pf::PushKit::NOTIFICATION_RECEIVED, "notificationReceived"},
                    {pf::PushKit::ACTION, "actionHandler"},
                    {pf::PushKit::GROUP_SELECTED, "groupSelectedHandler"}};
                // Before C++20 a structured binding cannot be captured directly, so the lambda
                // makes its own string from it.
                for (const auto& [type, name] : loggedOnly)
                    ev.on<pf::PushEvent>(
                        type,
                        [name = std::string(name)](pf::PushEvent& e) {
                            connLog("NatixPushExtension " + name + " " + e.data);
                        },
                        owner_);
                ev.addEventListener(
                    pf::PushKit::REGISTER_STARTED,
                    [](pf::Event&) { ExtensionManager::log("NatixPushExtension registration started"); },
                    owner_);
                pushKit().listening();
            }
            // Outside the guard, so the device registers at each authorised check, and after the
            // listeners, so that the result is heard.
            pushKit().registerDevice();
            ExtensionManager::log(std::string("NatixPushExtension registering, token known: ") +
                                  (pushToken ? "yes" : "no"));
            auto& reg = Register::getInstance();
            reg.setValue("pushNotificationAuthorised", true);
            reg.save();
            break;
        }
        case A::SHOULD_EXPLAIN:
        case A::NOT_DETERMINED: {
            pf::Value until = Register::getInstance().getValue("dontShowPushPermissionDialogUntil");
            // Stricter than the test in setUp: with no stored time the dialog is not shown from
            // here. It comes back only after the player once chose "later" and that time has
            // passed.
            if (canShowPushAuthorizationDialog() && until.isNumeric() &&
                until.toNumber() < static_cast<double>(wallNow()))
                showPermissionDialog();
            break;
        }
        // No registration follows a refusal, so the server gets the token known so far, or null if
        // there is none.
        case A::DENIED:
            sendTokenToServer();
            break;
    }
}

void NatixPushExtension::sendTokenToServer() {
    // Does nothing while there is no controller. Null means that no registration has succeeded
    // yet; a registration that delivered an empty token sends empty text instead.
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethod(SET_PUSH_TOKEN, pf::List{pushToken ? pf::Value(*pushToken) : pf::Value::null(),
                                                    AppShell::getAppId()});
}

void NatixPushExtension::registerSuccessHandler(const std::string& token) {
    ExtensionManager::log(std::string("NatixPushExtension registered, token present: ") +
                          (token.empty() ? "no" : "yes"));
    // Must be stored before sendTokenToServer, which reads the member and takes no argument.
    pushToken = token;
    DeviceID::pushtokenId = token;
    sendTokenToServer();
    ExtensionManager::getAttributionExtension().setDeviceToken(token);
    // Outside the online environment an empty token also brings up a dialog, five seconds later.
    if (!AppShell::isONLINE() && token.empty())
        pf::EventLoop::current().schedule(
            5000, [this] { emptyTokenWarning(); }, owner_);
    // Tags and topics come after the token has been sent, so an exception here is logged and does
    // not keep the token from the server.
    try {
        std::map<std::string, std::string> tag{{"game", AppShell::getAppGameType()}};
        setTag(tag);
        if (!AppShell::isONLINE()) setTag({{"env", AppShell::getEnviroment()}});
        if (pushKit().canUseTopics()) {
            // Environment and locale are joined without a separator: "prod" and "pt" give the
            // topics "promo-prodpt" and "android-promo-prodpt". A change in this format would
            // leave devices subscribed to the old names.
            std::string suffix = AppShell::getEnviroment() + ResourceBundle::getUserPreferredLocale();
            std::string promo = "promo-" + suffix;
            std::string android = "android-promo-" + suffix;
            if (RemoteConfigFirebase::isConfEnabled("CAN_SUBSCRIBE_PROMO_TOPIC", true)) {
                pushKit().subscribeToTopic(promo);
                pushKit().subscribeToTopic(android);
            } else {
                // Unsubscribing explicitly lets the remote setting also reach devices that
                // subscribed while it was on.
                pushKit().unsubscribeFromTopic(promo);
                pushKit().unsubscribeFromTopic(android);
            }
        } else {
            ExtensionManager::log("NatixPushExtension: canSubscribeToTopics = false");
        }
    } catch (const std::exception& e) {
        connLog(std::string("Error on Entry.initApp(), code near extensionManager.getPushExtension(): ") +
                e.what());
    }
}

void NatixPushExtension::emptyTokenWarning() {
    auto& ui = ScreenServices::hooks();
    ScreenServices::Dialog d;
    d.frame = ScreenServices::ask(ui.isLandscape, true) ? "confirm_landscape" : "confirm_portrait";
    d.text = "Atenção: Não conseguiu gerar o PushToken! Ficou vazio ou nulo";
    d.yesLabel = ResourceBundle::get("confirm");
    d.textBox = 142;
    d.buttonFeedback = true;
    // The handler must be given to the dialog before showDialog returns the function that removes
    // it. The shared cell bridges this: the handler holds the cell, which is filled afterwards,
    // and the test covers a press while it is still empty.
    auto remove = std::make_shared<std::function<void()>>();
    d.onYes = [remove] {
        if (*remove) (*remove)();
    };
    d.onClose = d.onYes;
    *remove = ScreenServices::ask(ui.showDialog, std::function<void()>{}, d);
}

// Both kinds of failure report the last known token to the server. The flag only chooses the log:
// true for the kit's general error, false for a failed registration.
void NatixPushExtension::registerFailed(const std::string& data, bool error) {
    sendTokenToServer();
    if (error)
        ExtensionManager::log("NatixPushExtension: errorHandler: " + data);
    else
        connLog("NatixPushExtension: registerFailedHandler: Registration failed, event: " + data);
}

void NatixPushExtension::setTag(const std::map<std::string, std::string>& tag) {
    // A kit that cannot send tags makes this a silent no-op, so callers need no check of their
    // own.
    if (pushKit().canSendTags()) pushKit().setTags(tag);
}

// Looks for a link at the top level of the payload and inside its "data" object, with internal
// links before web addresses. A payload with neither opens nothing.
void NatixPushExtension::notificationHandler(const std::string& payload) {
    try {
        pf::Value p = JSONUtil::parse(payload);
        // Thrown to the catch below, so a payload of the wrong shape is logged like a parse error
        // instead of escaping into the kit's event dispatch.
        if (!p.isMap()) throw std::runtime_error("the payload is not a JSON object");
        pf::Value data = p.map()->getValue("data");
        auto& ui = ScreenServices::hooks();
        std::string internal = counting(p, "internalUrl");
        // A top-level internal link ends the handling: a payload with both internalUrl and url
        // opens only the first.
        if (!internal.empty()) {
            connLog("open startup internal url from push " + internal);
            ScreenServices::ask(ui.handleInternalUrl, false, internal);
            return;
        }
        std::string dataInternal = counting(data, "internalUrl");
        if (!dataInternal.empty()) {
            connLog("open internal url from push " + dataInternal);
            ScreenServices::ask(ui.handleInternalUrl, false, dataInternal);
        }
        // The top-level address takes precedence, so "data.url" is read only when this one is
        // absent or empty.
        std::string url = counting(p, "url");
        if (!url.empty()) {
            connLog("open startup url from push " + url);
            WebViewer::openUrl(url);
            return;
        }
        std::string dataUrl = counting(data, "url");
        if (!dataUrl.empty()) {
            connLog("open url from push " + dataUrl);
            WebViewer::openUrl(dataUrl);
        }
    } catch (const std::exception& e) {
        connLog(std::string("NatixPushExtension.notificationHandler error: ") + e.what());
        DIVUSharedController::logError(e);
    }
}

}  // namespace zt
