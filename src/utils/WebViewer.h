#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "utils/ScreenServices.h"
#include "utils/WebViewerExtension.h"

namespace zt {

/// One page of the platform's site shown inside the app, with a white bar
/// and a back button along its top; and openUrl for the external browser.
/// A page may file a support ticket only when it comes from the platform's
/// own site.
class WebViewer : public std::enable_shared_from_this<WebViewer> {
  public:
    static constexpr int64_t TICKET_GUARD_MS = 20000;
    static constexpr double BAR_HEIGHT = 65;
    static constexpr const char* EXTENSION_ID = "com.nordel.webview";

    /// The site hosts of the staff switch's address rewrite (deployment settings).
    struct Hosts {
        std::string publicSite = "example.com";
        std::string makerSite = "nordel.example.com";
        std::string makerInternal = "intra.nordel.example.com";
        // Not under the public host, so that a page already on the new site is not rewritten again.
        std::string preview = "preview.example.net";
    };
    /// The bar along the top (drawn by the display layer from this state).
    struct Bar {
        bool onStage = false;
        double x = 0, y = 2;
        double scaleY = 1;
        /// The page's address, and whether a browser took it: the bar says so and offers the address.
        std::string address;
        bool browserStarted = true;
    };

    /// Opens the page in a new viewer, closing the current one.
    static std::shared_ptr<WebViewer> open(const std::string& url);
    static bool isOpen();
    static std::shared_ptr<WebViewer> current();
    static void closeWebView();
    static void openUrl(const std::string& url);
    static std::string addAppParam(const std::string& url);
    static std::string rewriteHost(const std::string& url);
    static Hosts& hosts();

    void close();
    void reInit();
    void setVisible(bool visible);
    void webviewError(bool withEvent);

    const std::string& url() const { return url_; }
    const std::shared_ptr<WebViewerExtension::View>& webView() const { return webView_; }
    const Bar* bar() const { return bar_.get(); }
    bool webViewLibInitialized() const { return webViewLibInitialized_; }
    static int64_t lastTicketSent;

    /// A message posted by the page's script.
    void onScriptMessage(const std::string& data, const std::string& origin);
    /// The origin is a page of the platform's own site.
    static bool fromOwnSite(const std::string& origin);

    explicit WebViewer(std::string url);

  private:
    void openPage();
    void webViewLoadUrl();
    void webViewComplete();
    ScreenServices::Rect viewport() const;

    std::string url_;
    std::shared_ptr<WebViewerExtension::View> webView_;
    std::unique_ptr<Bar> bar_;
    bool webViewLibInitialized_ = false;
};

}  // namespace zt
