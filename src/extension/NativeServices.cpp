/*
 * Adapts the pf kits to the interfaces the app's own code expects, and plugs the adapters in.
 * KitWebViews hands out KitView objects, each forwarding one web view's events to a set of
 * handlers, while KitCamera turns a launch into calls on a single receiver.
 * NativeServices::install() registers these adapters together with lambdas for links, app
 * launches, cached queries and adverts. The lambdas look their target up when they are called, so
 * they hold no pointer to a controller or advert wrapper.
 */
#include "extension/NativeServices.h"

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "platform/native/CameraKit.h"
#include "platform/native/ShareKit.h"
#include "platform/native/UrlOpener.h"
#include "platform/native/WebViewKit.h"
#include "sound/SoundMananger.h"
#include "utils/CameraHandler.h"
#include "utils/CoreServices.h"
#include "utils/ExtensionLoader.h"
#include "utils/RateUtils.h"
#include "utils/ScreenServices.h"
#include "utils/SystemLinks.h"
#include "utils/WebViewer.h"
#include "utils/WebViewerExtension.h"

namespace zt {

namespace {
// Wraps one pf::WebView, whose ownership it shares. The listeners read handlers_ when an event
// fires and test the slot first, so a caller may leave any handler empty.
class KitView : public WebViewerExtension::View {
  public:
    explicit KitView(std::shared_ptr<pf::WebView> v) : view_(std::move(v)) {}
    void load(const std::string& url, WebViewerExtension::Handlers h) override {
        // Drops the listeners of an earlier load first. Without this a second load() on the same
        // view would report each event twice, as both sets of listeners read the same handlers_.
        detach();
        handlers_ = std::move(h);
        ids_.push_back(view_->addEventListener(pf::Event::COMPLETE, [this](pf::Event&) {
            if (handlers_.complete) handlers_.complete();
        }));
        ids_.push_back(view_->addEventListener(pf::WebView::ERROR, [this](pf::Event&) {
            if (handlers_.error) handlers_.error("web view error");
        }));
        ids_.push_back(view_->on<pf::WebViewMessageEvent>(pf::WebView::SCRIPT_MESSAGE,
                                                          [this](pf::WebViewMessageEvent& e) {
                                                              if (handlers_.scriptMessage)
                                                                  handlers_.scriptMessage(e.data, e.origin);
                                                          }));
        // Loading comes last, so that an event raised during the call already finds its listener
        // and handler.
        view_->loadURL(url);
    }
    // Removes just the listeners this object added, by their ids, and leaves others on the same
    // view alone. Clearing the ids makes a repeated call harmless.
    void detach() override {
        for (auto id : ids_) view_->removeEventListener(id);
        ids_.clear();
    }
    void setViewport(const ScreenServices::Rect& r) override {
        view_->setViewport({r.x, r.y, r.width, r.height});
    }
    void setVisible(bool v) override { view_->setVisible(v); }
    bool visible() const override { return view_->visible(); }
    void dispose() override { view_->dispose(); }
    bool openedInBrowser() const override { return view_->openedInBrowser(); }

  private:
    std::shared_ptr<pf::WebView> view_;
    WebViewerExtension::Handlers handlers_;
    std::vector<pf::ListenerId> ids_;
};

class KitWebViews : public WebViewerExtension::Native {
  public:
    bool isSupported() override { return pf::WebViewKit::instance().isSupported(); }
    void initialise(std::function<void(bool)> done) override {
        pf::WebViewKit::instance().initialise(std::move(done));
    }
    std::shared_ptr<WebViewerExtension::View> createWebView(const ScreenServices::Rect& r,
                                                            bool debugging) override {
        // Copies the rectangle field by field, as the screen code and the kit use separate types
        // for it.
        return std::make_shared<KitView>(
            pf::WebViewKit::instance().createWebView({r.x, r.y, r.width, r.height}, debugging));
    }
};

class KitCamera : public CameraHandler::Native {
  public:
    static pf::CameraKit& kit() { return pf::CameraKit::instance(); }
    // Any kind other than CAMERA maps to the kit's GALLERY, matching the two-way choice in
    // launch().
    static pf::CameraKit::Kind kind(CameraHandler::Kind k) {
        return k == CameraHandler::Kind::CAMERA ? pf::CameraKit::Kind::CAMERA : pf::CameraKit::Kind::GALLERY;
    }
    bool cameraUISupported() override { return kit().cameraUISupported; }
    bool hasCamera() override { return kit().hasCamera; }
    bool browseSupported() override { return kit().browseSupported; }
    bool permissionGranted(CameraHandler::Kind k) override { return kit().permissionGranted(kind(k)); }
    // Returns true to say the request was made, not that permission was given; the user's decision
    // arrives through the answer callback.
    bool requestPermission(CameraHandler::Kind k, std::function<void(bool)> answer) override {
        kit().requestPermission(kind(k), std::move(answer));
        return true;
    }
    void launch(CameraHandler::Kind k, Receiver r) override {
        // The kit has one event source for all launches, so the listeners of the previous launch
        // go before new ones are added. They stay after a picture or a cancel and are removed only
        // here, at the next launch.
        auto& events = kit().events();
        for (auto id : ids_) events.removeEventListener(id);
        ids_.clear();
        receiver_ = std::move(r);
        // A photo taken with the camera and a picture chosen from the gallery are announced by
        // different events, so only the one that fits this launch is listened to.
        const char* delivered =
            k == CameraHandler::Kind::CAMERA ? pf::CameraKit::MEDIA_COMPLETE : pf::CameraKit::MEDIA_SELECT;
        ids_.push_back(events.on<pf::MediaEvent>(delivered, [this](pf::MediaEvent& e) {
            if (receiver_.picture) receiver_.picture(e.bytes, e.async);
        }));
        ids_.push_back(events.addEventListener(pf::CameraKit::MEDIA_CANCEL, [this](pf::Event&) {
            if (receiver_.cancel) receiver_.cancel();
        }));
        ids_.push_back(events.on<pf::ErrorEvent>(pf::CameraKit::MEDIA_ERROR, [this](pf::ErrorEvent& e) {
            if (receiver_.error) receiver_.error(e.text());
        }));
        // The kit is opened after the receiver and all three listeners are in place, so an
        // immediate result or error is not lost.
        if (k == CameraHandler::Kind::CAMERA)
            kit().launchCamera();
        else
            kit().browseForImage();
    }

  private:
    Receiver receiver_;
    std::vector<pf::ListenerId> ids_;
};
}  // namespace

void NativeServices::install() {
    // The static's initialiser runs once per process, so repeated install() calls register the
    // packages a single time. Everything below it runs on each call and sets the same services
    // again.
    static bool packages = [] {
        for (const char* id :
             {ExtensionManager::LIB_ADS, ExtensionManager::LIB_ADS_ID, ExtensionManager::LIB_PANGLE,
              ExtensionManager::LIB_VUNGLE, ExtensionManager::LIB_ATTRIBUTION, ExtensionManager::LIB_PUSH,
              ExtensionManager::LIB_PLAY_SERVICES, ExtensionManager::LIB_FB_GAMING,
              ExtensionManager::LIB_FB_LOGIN, ExtensionManager::LIB_FB_SHARE, ExtensionManager::LIB_SHARE,
              ExtensionManager::LIB_RATE, WebViewer::EXTENSION_ID})
            // The stand-ins are linked into the app: loading a package has nothing more to do.
            ExtensionLoader::registerExtension(id, [] {});
        return true;
    }();
    (void)packages;
    SoundMananger::installDecoder();
    SystemLinks::setOpener([](const std::string& url) { return pf::UrlOpener::open(url); });
    WebViewerExtension::setNative(std::make_shared<KitWebViews>());
    CameraHandler::setNative(std::make_shared<KitCamera>());
    // The first function decides whether an app is installed, and a match on either the app id or
    // the launch link is enough. The second opens the app by its link.
    RateUtils::setAppLauncher(
        {[](const std::string& appId, const std::string& link) {
             return pf::ShareKit::instance().isAppInstalled(appId, "") ||
                    pf::ShareKit::instance().installedApps.count(link) > 0;
         },
         [](const std::string& link) { return pf::ShareKit::instance().launchApp(link); }});
    // The arguments are copied into a shared list because the controller takes them by shared
    // pointer. With no controller the query is dropped and the callback does not run.
    CoreServices::hooks().cachedGet = [](const std::string& method, std::function<void(const pf::Value&)> cb,
                                         int cacheTime, const pf::List& args, bool byName) {
        if (auto* c = DIVUSharedController::getInstance())
            c->get(method, std::move(cb), cacheTime, std::make_shared<pf::List>(args), byName);
    };
    auto& ui = ScreenServices::hooks();
    // The advert wrapper is fetched on each call, not captured, so these hooks follow a change of
    // wrapper in the locator.
    ui.destroyAd = [] { ExtensionManager::getAds().destroyAd(); };
    ui.showAd = [] { ExtensionManager::getAds().showAd(); };
}

}  // namespace zt
