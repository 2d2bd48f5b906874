/*
 * Hands text, image and link to the native share kit and reacts to the outcome events it sends
 * back. The constructor loads the native library and registers the listeners, so outcomes of later
 * shares are traced and a completed one shows an overlay. share() names no app, while shareApp()
 * posts to a social network or passes an app package. The package and scheme tables must know the
 * same targets, because isAppInstalled() gives the kit both values.
 */
#include "extension/NatixShareExtension.h"

#include "extension/ExtensionManager.h"
#include "platform/loop/Trace.h"
#include "platform/native/Clipboard.h"
#include "platform/native/ShareKit.h"
#include "utils/ExtensionLoader.h"
#include "utils/ResourceBundle.h"
#include "utils/ScreenServices.h"

namespace zt {

namespace {
pf::ShareKit& shareKit() {
    return pf::ShareKit::instance();
}
std::string schemeOf(const std::string& target) {
    if (target == "instagram") return "instagram";
    if (target == "whatsapp") return "whatsapp";
    if (target == "messenger") return "fb-messenger";
    if (target == "facebook") return "fb";
    return {};
}
}  // namespace

std::string NatixShareExtension::packageOf(const std::string& target) {
    if (target == "instagram") return "com.instagram.android";
    if (target == "whatsapp") return "com.whatsapp";
    if (target == "messenger") return "com.facebook.orca";
    if (target == "facebook") return "com.facebook.katana";
    return {};
}

NatixShareExtension::NatixShareExtension() {
    // Loaded first, because the next line already asks the kit whether it is supported.
    ExtensionLoader::loadExtension(ExtensionManager::LIB_SHARE);
    if (!shareKit().isSupported()) return;
    for (const char* type :
         {pf::ShareKit::COMPLETE, pf::ShareKit::CANCELLED, pf::ShareKit::FAILED, pf::ShareKit::CLOSED}) {
        shareKit().events().addEventListener(
            type,
            [type](pf::Event& e) {
                // Null when the event is of another class; the trace then shows empty fields.
                const auto* share = dynamic_cast<const pf::ShareEvent*>(&e);
                pf::trace(std::string("NatixShareExtension share event: ") + type +
                          ", activity: " + (share ? share->activity : std::string()) +
                          ", error: " + (share ? share->error : std::string()));
                if (std::string(type) == pf::ShareKit::COMPLETE) {
                    ScreenServices::Overlay o;
                    o.text = ResourceBundle::get("facebookInviteSuccess");
                    ScreenServices::ask(ScreenServices::hooks().showOverlay, std::function<void()>{}, o);
                }
            },
            owner_);
    }
}

void NatixShareExtension::share(const std::string& text, const Image& image, const std::string& url) {
    shareKit().share(text, image, url);
}

void NatixShareExtension::shareApp(const std::string& target, const std::string& text, const Image& image,
                                   const std::string& url) {
    // Twitter has no entry in packageOf(), so it goes out as a social post and leaves the
    // clipboard untouched.
    if (target == "twitter") {
        shareKit().socialPost("twitter", text, image, url);
        return;
    }
    pf::Clipboard::clear();
    // The clipboard holds one text, so a link goes on a second line; without a link there is no
    // trailing line break.
    pf::Clipboard::setText(url.empty() ? text : text + "\n" + url);
    shareKit().share(text, image, url, packageOf(target));
}

bool NatixShareExtension::isAppInstalled(const std::string& target) {
    pf::trace("NatixShareExtension.isAppInstalled " + target);
    // Neither name has a package, so without this early answer both would end at the false below.
    if (target == "falatrix" || target == "outros") return true;
    if (target == "twitter") return shareKit().isSocialNetworkSupported("twitter");
    std::string pkg = packageOf(target);
    if (pkg.empty()) return false;
    return shareKit().isAppInstalled(pkg, schemeOf(target));
}

}  // namespace zt
