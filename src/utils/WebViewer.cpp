/*
 * Keeps at most one page viewer current and drives it from opening to closing. Opening rewrites
 * the address, shows the loading sign and picks either the external browser or the native view;
 * the view stays hidden until it reports completion, and an error before that closes the viewer.
 * Messages from the page's script become support tickets when their origin matches one of the
 * app's sites, spaced by a timestamp all viewers share. A static slot owns the current viewer
 * while the view's callbacks hold weak references, so a late callback does nothing once the viewer
 * is gone.
 */
#include "utils/WebViewer.h"

#include <nlohmann/json.hpp>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "utils/AppShell.h"
#include "utils/ExtensionLoader.h"
#include "utils/Logger.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/SystemLinks.h"
#include "utils/ZTStringUtils.h"

namespace zt {

// 0 means that no ticket was sent since a page was last opened; openPage sets it back to 0.
int64_t WebViewer::lastTicketSent = 0;

namespace {
// The strong reference here keeps the viewer alive when the caller of open drops the returned
// pointer.
std::shared_ptr<WebViewer>& currentSlot() {
    static std::shared_ptr<WebViewer> c;
    return c;
}
ScreenServices::Hooks& ui() {
    return ScreenServices::hooks();
}
Logger& webViewerLog() {
    return Logger::getLogger("utils::WebViewer");
}
// Without an event loop on hand the time reads 0, which onScriptMessage has to tell apart from "no
// ticket sent".
int64_t now() {
    auto* l = pf::EventLoop::currentOrNull();
    return l ? l->now() : 0;
}
void replaceFirst(std::string& s, const std::string& what, const std::string& with) {
    auto at = s.find(what);
    if (at != std::string::npos) s.replace(at, what.size(), with);
}
std::string hostOf(const std::string& url) {
    auto scheme = url.find("://");
    size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    size_t end = url.find_first_of("/?#:", start);
    std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    for (auto& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (host.rfind("www.", 0) == 0) host.erase(0, 4);
    return host;
}
// Strict decoding: a "%" without two hex digits after it throws, which lets the caller fall back
// to a lenient decoder. Decoded bytes are written as they are, so "%C3%A9" becomes the two UTF-8
// bytes of "é". A "+" stays a plus.
std::string decodeUriComponent(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        if (i + 2 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(s[i + 2])))
            throw std::runtime_error("URIError: malformed URI sequence");
        out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    return out;
}
}  // namespace

// The reference can be written to, so a changed host counts for later rewrites; a viewer already
// built keeps its address.
WebViewer::Hosts& WebViewer::hosts() {
    static Hosts h;
    return h;
}

std::string WebViewer::rewriteHost(const std::string& in) {
    if (!AppShell::forceNewSite()) return in;
    std::string url = in;
    replaceFirst(url, "www.", "");
    const auto& h = hosts();
    for (const std::string* target : {&h.publicSite, &h.makerSite, &h.makerInternal}) {
        if (target->empty() || url.find(*target) == std::string::npos) continue;
        replaceFirst(url, *target, h.preview);
        replaceFirst(url, *target, h.preview);
        break;
    }
    return url;
}

// Adding the parameter twice changes nothing. "/p" becomes "/p?app=true" and "/p?x=1" becomes
// "/p?x=1&app=true".
std::string WebViewer::addAppParam(const std::string& url) {
    if (url.find("app=true") != std::string::npos) return url;
    return url + (url.find('?') == std::string::npos ? "?app=true" : "&app=true");
}

void WebViewer::openUrl(const std::string& url) {
    SystemLinks::open(rewriteHost(url));
}

bool WebViewer::isOpen() {
    return currentSlot() != nullptr;
}

std::shared_ptr<WebViewer> WebViewer::current() {
    return currentSlot();
}

// The slot is reset here as well because close returns early, leaving the slot filled, for a
// viewer that has no view yet.
void WebViewer::closeWebView() {
    if (auto c = currentSlot()) c->close();
    currentSlot().reset();
}

// The rewrite happens once, so reInit loads the same address again even if the switch or the hosts
// have changed since.
WebViewer::WebViewer(std::string url) : url_(rewriteHost(url)) {}

// The viewer must be owned by a shared_ptr before openPage runs, since openPage takes a weak
// reference to it; that is why the page is not opened in the constructor.
std::shared_ptr<WebViewer> WebViewer::open(const std::string& url) {
    if (auto c = currentSlot()) c->close();
    auto v = std::make_shared<WebViewer>(url);
    currentSlot() = v;
    ScreenServices::run(ui().showSimpleLoading, 20.0);
    ScreenServices::run(ui().destroyAd);
    v->openPage();
    return v;
}

void WebViewer::openPage() {
    if (!RemoteConfigFirebase::isConfEnabled("USE_WEB_VIEW", true)) {
        SystemLinks::open(url_);
        ScreenServices::run(ui().removeSimpleLoading);
        return;
    }
    // A newly opened page may send a ticket at once, whatever the previous page sent.
    lastTicketSent = 0;
    auto external = [this] {
        SystemLinks::open(url_);
        ScreenServices::run(ui().removeSimpleLoading);
    };
    if (!webViewLibInitialized_) {
        ExtensionLoader::loadExtension(EXTENSION_ID);
        if (!WebViewerExtension::isSupported()) {
            external();
            return;
        }
        // Initialisation may answer after the viewer is gone; the weak reference turns that answer
        // into a no-op.
        std::weak_ptr<WebViewer> weak = weak_from_this();
        WebViewerExtension::createWebViewerExtension([weak, external](bool ok) {
            auto self = weak.lock();
            if (!self) return;
            if (!ok) {
                SystemLinks::open(self->url_);
                ScreenServices::run(ui().removeSimpleLoading);
                return;
            }
            self->webViewLibInitialized_ = true;
            // An exception from loading is traced here and does not travel into the native service
            // that invoked the callback.
            try {
                self->webViewLoadUrl();
            } catch (const std::exception& e) {
                pf::trace(std::string("WebViewer load error: ") + e.what());
            }
        });
    } else if (!WebViewerExtension::isSupported()) {
        external();
        return;
    } else {
        webViewLoadUrl();
    }
    // On the first opening this line can run before the callback above, so webViewLoadUrl asks for
    // the ad's removal itself too.
    ScreenServices::run(ui().destroyAd);
}

// The area left for the page below the bar and inside the background margins. A landscape screen
// of 1137 by 640 with no background and a bar scale of 1 gives x 0, y 65, width 1137, height 575;
// a background 100 wide and 640 high moves x to 100 and narrows the page to 937.
ScreenServices::Rect WebViewer::viewport() const {
    bool landscape = ScreenServices::ask(ui().isLandscape, true);
    ScreenServices::Rect bg = ScreenServices::ask(ui().stageBackground, ScreenServices::Rect{});
    double bw = landscape && bg.width > 0 && bg.width < bg.height ? bg.width : 0;
    double bh = !landscape && bg.height > 0 && bg.width > bg.height ? bg.height : 0;
    double scaleY = bar_ ? bar_->scaleY : 1;
    double w = ScreenServices::ask(ui().stageWidth, 1137.0);
    double h = ScreenServices::ask(ui().stageHeight, 640.0);
    return {bw, BAR_HEIGHT * scaleY + bh, w - 2 * bw, h - BAR_HEIGHT * scaleY - bh};
}

void WebViewer::webViewLoadUrl() {
    ScreenServices::run(ui().destroyAd);
    bar_ = std::make_unique<Bar>();
    // The view may be null when no native service is installed; loadURL handles that by opening
    // the external browser.
    webView_ = WebViewerExtension::createWebView(viewport());
    // The viewer owns the view, and the view receives these handlers, so a strong reference in
    // them could form a cycle that keeps both alive.
    std::weak_ptr<WebViewer> weak = weak_from_this();
    WebViewerExtension::Handlers h;
    h.complete = [weak] {
        if (auto s = weak.lock()) s->webViewComplete();
    };
    h.error = [weak](const std::string&) {
        if (auto s = weak.lock()) s->webviewError(true);
    };
    h.scriptResponse = [](const std::string& data) { pf::trace("WebViewer script response: " + data); };
    h.scriptMessage = [weak](const std::string& data, const std::string& origin) {
        if (auto s = weak.lock()) s->onScriptMessage(data, origin);
    };
    WebViewerExtension::loadURL(webView_, url_, std::move(h));
}

void WebViewer::webViewComplete() {
    ScreenServices::run(ui().removeSimpleLoading);
    if (bar_) {
        bar_->onStage = true;
        bar_->x = 0;
        // The scale has to be set before viewport is called below, because viewport reads it: a
        // scale of 2 puts the page's top at 130, not 65.
        bar_->scaleY = ScreenServices::ask(ui().designScaleY, 1.0);
        bar_->address = url_;
        bar_->browserStarted = !webView_ || webView_->openedInBrowser();
        if (webView_) {
            webView_->setViewport(viewport());
            webView_->setVisible(true);
        }
    }
    ScreenServices::run(ui().destroyAd);
}

void WebViewer::webviewError(bool withEvent) {
    // Once the page is visible, an error event no longer closes it; a call with withEvent false
    // closes it regardless.
    if (withEvent && webView_ && webView_->visible()) return;
    close();
    // Needed for a viewer without a view, where close returns before it reaches the slot.
    if (currentSlot().get() == this) currentSlot().reset();
}

// A second call finds no view and does nothing, so the ad is not asked for twice. The slot is
// cleared last, as it may hold the last reference to this object, and only if it still points
// here, so that closing an old viewer does not drop a newer one.
void WebViewer::close() {
    if (!webView_) return;
    bar_.reset();
    ScreenServices::run(ui().removeSimpleLoading);
    WebViewerExtension::closeWebView(webView_);
    webView_.reset();
    ScreenServices::run(ui().showAd);
    if (currentSlot().get() == this) currentSlot().reset();
}

void WebViewer::reInit() {
    // Holds the viewer alive while close empties the slot; the slot is then filled again before
    // the page is opened.
    auto self = shared_from_this();
    close();
    currentSlot() = self;
    ScreenServices::run(ui().showSimpleLoading, 20.0);
    openPage();
}

// Does nothing before the bar and the view are created or after close has released them.
void WebViewer::setVisible(bool visible) {
    if (bar_) bar_->onStage = visible;
    if (webView_) webView_->setVisible(visible);
}

// A host matches when it equals a site's host or ends in a dot followed by it: for "example.com",
// "shop.example.com" matches and "myexample.com" does not. The length test comes first, so the
// start position cannot wrap below zero.
bool WebViewer::fromOwnSite(const std::string& origin) {
    std::string host = hostOf(origin);
    if (host.empty()) return false;
    for (const std::string& site : {ResourceBundle::getSite(), AppShell::newSiteUrl()}) {
        std::string own = hostOf(site);
        if (own.empty()) continue;
        if (host == own || (host.size() > own.size() &&
                            host.compare(host.size() - own.size() - 1, std::string::npos, "." + own) == 0))
            return true;
    }
    return false;
}

void WebViewer::onScriptMessage(const std::string& data, const std::string& origin) {
    if (!fromOwnSite(origin)) {
        webViewerLog().warn("WebViewer: a message from a page outside the site was ignored: {}",
                            hostOf(origin));
        return;
    }
    // After a message at 5000 ms, one at 24999 is dropped without a log line and one at 25000 goes
    // through. The time is stored before parsing, so a message that fails to parse starts the wait
    // as well.
    if (lastTicketSent > 0 && now() - lastTicketSent < TICKET_GUARD_MS) return;
    lastTicketSent = now();
    // A clock reading of 0 is stored as 1, because 0 would switch the guard off.
    if (lastTicketSent == 0) lastTicketSent = 1;
    std::string text, eventId, eventStart;
    try {
        auto j = nlohmann::json::parse(data);
        // A missing or null field gives an empty text, a string its content, and other values
        // their JSON text, so the number 42 becomes "42".
        auto field = [&j](const char* k) -> std::string {
            auto it = j.find(k);
            if (it == j.end() || it->is_null()) return {};
            return it->is_string() ? it->get<std::string>() : it->dump();
        };
        text = field("text");
        eventId = field("eventId");
        eventStart = field("eventStartTime");
    } catch (const std::exception&) {
        // Handled as any uncaught error of the app (logged and reported); nothing is sent.
        if (auto* loop = pf::EventLoop::currentOrNull()) loop->reportUncaught(std::current_exception());
        return;
    }
    // Text such as "100% sure%20ok" makes the strict decoder throw at the lone "%"; the lenient
    // one keeps that sign and gives "100% sure ok".
    std::string decoded;
    try {
        decoded = decodeUriComponent(text);
    } catch (const std::exception&) {
        try {
            decoded = ZTStringUtils::decodeURLEncodedString(text);
        } catch (const std::exception&) {
            decoded = text;
            for (auto at = decoded.find("%20"); at != std::string::npos; at = decoded.find("%20"))
                decoded.replace(at, 3, " ");
        }
    }
    // The answer is tried as a resource key first and shown as it stands when no text is found for
    // it. The callback captures nothing, so it does not depend on this viewer still existing when
    // the answer comes.
    auto onOk = [](const std::string& answer) {
        std::string msg;
        if (answer.empty()) {
            msg = ResourceBundle::get("msgSentToJanitor");
        } else {
            msg = ResourceBundle::get(answer);
            if (msg.empty() || msg == ResourceBundle::NO_HAVS) msg = answer;
        }
        ScreenServices::Overlay o;
        o.text = msg;
        ScreenServices::ask(ui().showOverlay, std::function<void()>{}, o);
        closeWebView();
    };
    // After a failure the viewer stays open behind the message.
    auto onError = [] {
        ScreenServices::Overlay o;
        o.text = ResourceBundle::get("msgCantBeSentToJanitor");
        ScreenServices::ask(ui().showOverlay, std::function<void()>{}, o);
    };
    ScreenServices::run(ui().sendTicket, decoded, eventId + ";;" + eventStart, onOk, onError);
}

}  // namespace zt
