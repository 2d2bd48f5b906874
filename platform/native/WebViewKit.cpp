/*
 * Reports pages as loaded without showing them: loadURL may pass the link to UrlOpener, and
 * "complete" follows from a timed task. The kit is built on first use from the "webview" settings
 * and makes the views.
 */
#include "platform/native/WebViewKit.h"

#include "platform/loop/EventLoop.h"
#include "platform/native/NativeSettings.h"
#include "platform/native/UrlOpener.h"

namespace pf {

namespace {
std::unique_ptr<WebViewKit>& webViewKitSlot() {
    static std::unique_ptr<WebViewKit> k;
    return k;
}
}  // namespace

void WebView::loadURL(const std::string& url) {
    url_ = url;
    // With openInBrowser off nothing is launched. "complete" is scheduled either way, even when
    // the launch fails.
    openedInBrowser_ = WebViewKit::instance().openInBrowser && UrlOpener::open(url);
    EventLoop::current().schedule(
        WebViewKit::instance().completeDelayMs, [this] { dispatchEvent(Event::COMPLETE); }, owner_);
}

void WebView::dispose() {
    disposed_ = true;
    visible_ = false;
    // Drops the tasks tied to this view, so a load still pending sends no "complete" after
    // disposal.
    owner_.cancelAll();
}

void WebView::postMessage(const std::string& data, const std::string& origin) {
    WebViewMessageEvent e(SCRIPT_MESSAGE, data, origin.empty() ? url_ : origin);
    dispatchEvent(e);
}

WebViewKit& WebViewKit::instance() {
    if (!webViewKitSlot()) webViewKitSlot().reset(new WebViewKit());
    return *webViewKitSlot();
}

void WebViewKit::reset() {
    webViewKitSlot().reset();
}

WebViewKit::WebViewKit() {
    auto j = NativeSettings::read("webview");
    supported = NativeSettings::flag(j, "supported", supported);
    initFails = NativeSettings::flag(j, "initFails", initFails);
}

void WebViewKit::initialise(std::function<void(bool)> done) {
    // Read at the call; changing initFails before the task runs does not alter this answer.
    bool ok = !initFails;
    EventLoop::current().post([done, ok] { done(ok); }, owner_);
}

std::shared_ptr<WebView> WebViewKit::createWebView(const AdRect& viewport, bool debugging) {
    // The kit shares ownership, so the newest view lives on until another is created or the kit is
    // reset.
    lastView = std::make_shared<WebView>(viewport, debugging);
    return lastView;
}

}  // namespace pf
