#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"
#include "platform/native/AdEvents.h"

namespace pf {

/// A message the page's script posts, with the address of the page it came from.
class WebViewMessageEvent : public Event {
  public:
    WebViewMessageEvent(std::string type, std::string data, std::string origin)
        : Event(std::move(type)), data(std::move(data)), origin(std::move(origin)) {}
    std::string data;
    std::string origin;
};

/// A native web view of the stand-in. The desktop has no embedded browser:
/// loading hands the page to the desktop's browser and reports "complete";
/// tests post the page's script messages.
class WebView : public EventDispatcher {
  public:
    static constexpr const char* ERROR = "webViewError";
    static constexpr const char* SCRIPT_RESPONSE = "scriptResponse";
    static constexpr const char* SCRIPT_MESSAGE = "scriptMessage";

    explicit WebView(AdRect viewport, bool debugging) : viewport_(viewport), debugging_(debugging) {}
    void loadURL(const std::string& url);
    const std::string& url() const { return url_; }
    /// Whether the desktop's browser took the last page loaded (false when none could be started).
    bool openedInBrowser() const { return openedInBrowser_; }
    void setViewport(const AdRect& r) { viewport_ = r; }
    const AdRect& viewport() const { return viewport_; }
    void setVisible(bool v) { visible_ = v; }
    bool visible() const { return visible_; }
    bool debuggingEnabled() const { return debugging_; }
    void dispose();
    bool disposed() const { return disposed_; }

    /// The page posts a message (tests; origin defaults to the loaded page).
    void postMessage(const std::string& data, const std::string& origin = {});

  private:
    AdRect viewport_;
    bool debugging_;
    std::string url_;
    bool visible_ = false;
    bool disposed_ = false;
    bool openedInBrowser_ = false;
    Owner owner_;
};

/// The web-view service stand-in ("webview.json": "supported", "initFails").
class WebViewKit {
  public:
    static WebViewKit& instance();
    static void reset();

    bool isSupported() const { return supported; }
    void initialise(std::function<void(bool)> done);
    std::shared_ptr<WebView> createWebView(const AdRect& viewport, bool debugging);

    bool supported = true;
    bool initFails = false;
    bool openInBrowser = true;
    int completeDelayMs = 100;
    std::shared_ptr<WebView> lastView;

  private:
    WebViewKit();
    Owner owner_;
};

}  // namespace pf
