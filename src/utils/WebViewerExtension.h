#pragma once

#include <functional>
#include <memory>
#include <string>

#include "utils/ScreenServices.h"

namespace zt {

/// The thin adapter over the platform's native web-view service, which the
/// platform services install.
class WebViewerExtension {
  public:
    struct Handlers {
        std::function<void()> complete;
        std::function<void(const std::string& error)> error;
        std::function<void(const std::string& data)> scriptResponse;
        /// A message of the page's script and the address of the page it came from.
        std::function<void(const std::string& data, const std::string& origin)> scriptMessage;
    };
    class View {
      public:
        virtual ~View() = default;
        virtual void load(const std::string& url, Handlers handlers) = 0;
        virtual void detach() = 0;
        virtual void setViewport(const ScreenServices::Rect& r) = 0;
        virtual void setVisible(bool visible) = 0;
        virtual bool visible() const = 0;
        virtual void dispose() = 0;
        /// Whether the desktop's browser took the page (the view itself shows none then).
        virtual bool openedInBrowser() const { return true; }
    };
    class Native {
      public:
        virtual ~Native() = default;
        virtual bool isSupported() = 0;
        virtual void initialise(std::function<void(bool)> done) = 0;
        virtual std::shared_ptr<View> createWebView(const ScreenServices::Rect& viewport, bool debugging) = 0;
    };

    static void setNative(std::shared_ptr<Native> native);

    static void createWebViewerExtension(std::function<void(bool)> callback);
    /// Page debugging is on outside production only.
    static std::shared_ptr<View> createWebView(const ScreenServices::Rect& viewport);
    /// Loads the address (with "webview=true" added after "app=true"); a
    /// failure hands the address itself to the external browser.
    static void loadURL(const std::shared_ptr<View>& view, const std::string& url, Handlers handlers);
    static void closeWebView(const std::shared_ptr<View>& view);
    static bool isSupported();
    /// The address given to the view.
    static std::string viewAddress(const std::string& url);
};

}  // namespace zt
