/*
 * Stands between the viewer and one installed native service, and copes with that service being
 * absent. Creation then reports false or gives a null view, and loadURL turns a null view or a
 * throwing load into a visit to the external browser.
 */
#include "utils/WebViewerExtension.h"

#include "platform/loop/Trace.h"
#include "utils/AppShell.h"
#include "utils/SystemLinks.h"

namespace zt {

namespace {
std::shared_ptr<WebViewerExtension::Native>& webViewerNative() {
    static std::shared_ptr<WebViewerExtension::Native> n;
    return n;
}
}  // namespace

void WebViewerExtension::setNative(std::shared_ptr<Native> n) {
    webViewerNative() = std::move(n);
}

// Without a service the callback runs at once, before this call returns.
void WebViewerExtension::createWebViewerExtension(std::function<void(bool)> callback) {
    if (!webViewerNative()) {
        callback(false);
        return;
    }
    webViewerNative()->initialise(std::move(callback));
}

std::shared_ptr<WebViewerExtension::View> WebViewerExtension::createWebView(
    const ScreenServices::Rect& viewport) {
    if (!webViewerNative()) return nullptr;
    return webViewerNative()->createWebView(viewport, true);  // with the page's debugging on
}

// The second form serves an address nested in a query value: the addition is encoded too, so that
// it stays part of the nested address.
std::string WebViewerExtension::viewAddress(const std::string& url) {
    if (url.find("app=true") != std::string::npos) return url + "&webview=true";
    if (url.find("app%3Dtrue") != std::string::npos) return url + "%26webview%3Dtrue";
    return url;
}

void WebViewerExtension::loadURL(const std::shared_ptr<View>& view, const std::string& url,
                                 Handlers handlers) {
    try {
        if (!view) throw std::runtime_error("no web view");
        view->load(viewAddress(url), std::move(handlers));
        // The page stays hidden until the viewer's complete handler shows it.
        view->setVisible(false);
    } catch (const std::exception& e) {
        pf::trace(std::string("WebViewerExtension.loadURL error: ") + e.what());
        ScreenServices::run(ScreenServices::hooks().removeSimpleLoading);
        SystemLinks::open(url);
    }
}

void WebViewerExtension::closeWebView(const std::shared_ptr<View>& view) {
    if (!view) return;
    view->detach();
    view->dispose();
}

// Asked anew each time, so a service installed later counts.
bool WebViewerExtension::isSupported() {
    return webViewerNative() && webViewerNative()->isSupported();
}

}  // namespace zt
