/*
 * Leads a request for a picture from the launch call to an event. A launcher checks support and
 * permission, then opens the source at once or from the permission answer. The picture arrives in
 * receive, which stores it in a new mpLoader and dispatches MEDIA or COMPLETE; a refusal is
 * explained in an overlay. Callbacks that use the handler carry a reference to owner_, since the
 * handler may be gone when they are due.
 */
#include "utils/CameraHandler.h"

#include "platform/loop/EventLoop.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"
#include "utils/RateUtils.h"
#include "utils/ResourceBundle.h"
#include "utils/ScreenServices.h"

namespace zt {

// Static, so refusals count across handlers; a grant given through the permission request sets the
// counter back to 0.
int CameraHandler::cameraRefusals = 0;
int CameraHandler::galleryRefusals = 0;

namespace {
std::shared_ptr<CameraHandler::Native>& cameraNative() {
    static std::shared_ptr<CameraHandler::Native> n;
    return n;
}
Logger& cameraLog() {
    return Logger::getLogger("utils::CameraHandler");
}
}  // namespace

void CameraHandler::setNative(std::shared_ptr<Native> n) {
    cameraNative() = std::move(n);
}

CameraHandler::CameraHandler() = default;
CameraHandler::~CameraHandler() = default;

bool CameraHandler::launchCameraUI() {
    // The local copy keeps the service alive through the call even if setNative replaces it.
    auto n = cameraNative();
    if (!n || !n->cameraUISupported()) {
        dispatchEvent(CANCEL);
        return false;
    }
    if (!n->hasCamera()) return false;
    if (n->permissionGranted(Kind::CAMERA)) {
        open(Kind::CAMERA);
        return true;
    }
    int64_t askedAt = pf::EventLoop::current().now();
    pf::OwnerRef alive = owner_;
    bool asked = n->requestPermission(Kind::CAMERA, [this, alive, askedAt](bool granted) {
        // Must come before any use of this, which dangles once the handler is destroyed.
        if (!alive.alive()) return;
        if (granted) {
            cameraRefusals = 0;
            open(Kind::CAMERA);
        } else {
            refused(Kind::CAMERA, askedAt);
        }
    });
    if (!asked) cameraLog().error("CameraHandler: the camera permission cannot be requested");
    // False also while the permission answer is pending; the camera may still open later from that
    // answer.
    return false;
}

bool CameraHandler::launchImageBrowser() {
    auto n = cameraNative();
    if (!n || !n->browseSupported()) {
        dispatchEvent(CANCEL);
        return false;
    }
    CoreServices::log("CameraHandler gallery supported, permission: " +
                          std::string(n->permissionGranted(Kind::GALLERY) ? "granted" : "not granted"),
                      Logger::DEBUG);
    if (n->permissionGranted(Kind::GALLERY)) {
        open(Kind::GALLERY);
        return true;
    }
    int64_t askedAt = pf::EventLoop::current().now();
    pf::OwnerRef alive = owner_;
    bool asked = n->requestPermission(Kind::GALLERY, [this, alive, askedAt](bool granted) {
        if (!alive.alive()) return;
        CoreServices::log(
            std::string("CameraHandler gallery permission ") + (granted ? "granted" : "refused"),
            Logger::DEBUG);
        if (granted) {
            galleryRefusals = 0;
            open(Kind::GALLERY);
        } else {
            refused(Kind::GALLERY, askedAt);
        }
    });
    if (!asked) CoreServices::log("CameraHandler: the gallery permission cannot be requested", Logger::ERROR);
    return false;
}

void CameraHandler::refused(Kind k, int64_t askedAt) {
    auto& ui = ScreenServices::hooks();
    int& counter = k == Kind::CAMERA ? cameraRefusals : galleryRefusals;
    ++counter;
    ScreenServices::run(ui.closeChoiceOverlay);
    // The counter has already gone up, so above 1 means a second refusal since the last grant. A
    // first refusal after 120 ms offers the settings at once, one after 2000 ms only explains;
    // exactly 300 ms is not quick.
    bool forGood = pf::EventLoop::current().now() - askedAt < QUICK_REFUSAL_MS || counter > 1;
    ScreenServices::Overlay o;
    if (forGood) {
        o.text = ResourceBundle::get(k == Kind::CAMERA ? "photosAccessDeny2" : "galleryAccessDeny2",
                                     AppShell::getAppName());
        o.buttonLabel = ResourceBundle::get("txtPermissionButton");
        o.closeOnlyCloses = true;
        // The button needs the close function, which ask returns only after it has been given the
        // overlay, so both share this holder; it is empty until then, hence the test before the
        // call.
        auto close = std::make_shared<std::function<void()>>();
        o.onButton = [close] {
            if (*close) (*close)();
            RateUtils::openSettings();
        };
        *close = ScreenServices::ask(ui.showOverlay, std::function<void()>{}, o);
    } else {
        o.text = ResourceBundle::get(k == Kind::CAMERA ? "photosAccessDeny" : "galleryAccessDeny");
        ScreenServices::ask(ui.showOverlay, std::function<void()>{}, o);
    }
}

void CameraHandler::open(Kind k) {
    auto n = cameraNative();
    if (!n) return;
    pf::OwnerRef alive = owner_;
    Native::Receiver r;
    r.picture = [this, alive, k](const std::vector<uint8_t>& bytes, bool async) {
        if (alive.alive()) receive(k, bytes, async);
    };
    // Cancel and error use no member, so they need no owner check; neither dispatches an event.
    r.cancel = [] {
        Logger::getLogger("utils::CameraHandler").info("CameraHandler: the user cancelled");
        ScreenServices::run(ScreenServices::hooks().removeSimpleLoading);
    };
    r.error = [](const std::string& e) {
        Logger::getLogger("utils::CameraHandler").error("CameraHandler error: {}", e);
    };
    n->launch(k, std::move(r));
}

void CameraHandler::receive(Kind k, const std::vector<uint8_t>& bytes, bool async) {
    // With a new loader for every picture, a pending load fills its own loader and not that of a
    // later picture.
    mpLoader = std::make_shared<Loader>();
    auto loader = mpLoader;
    if (!async) {
        loader->content = std::make_shared<pf::ByteArray>(bytes);
        dispatchEvent(MEDIA);
        return;
    }
    pf::OwnerRef alive = owner_;
    // bytes is a reference that may not outlast this call, so the posted task gets its own copy.
    auto data = std::make_shared<std::vector<uint8_t>>(bytes);
    pf::EventLoop::current().post(
        [this, loader, data] {
            loader->content = std::make_shared<pf::ByteArray>(*data);
            loader->finished = true;
            dispatchEvent(COMPLETE);
        },
        alive);
    // For a camera picture, a message appears if the posted step has not run within 4000 ms; the
    // timer checks its own loader, so a later picture does not affect it.
    if (k == Kind::CAMERA) {
        pf::EventLoop::current().schedule(
            SLOW_LOAD_MS,
            [loader] {
                if (loader->finished) return;
                ScreenServices::Overlay o;
                o.text = ResourceBundle::get("erroLoadImageProfile");
                o.forceOnStage = true;
                ScreenServices::ask(ScreenServices::hooks().showOverlay, std::function<void()>{}, o);
            },
            alive);
    }
}

}  // namespace zt
