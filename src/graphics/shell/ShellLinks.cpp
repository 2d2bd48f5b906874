/*
 * Forwards the shell's page requests to WebViewer; openInApp() adds one step, closing the current
 * view before it opens the next.
 */
#include "graphics/shell/ShellLinks.h"

#include "utils/WebViewer.h"

namespace zt {

void ShellLinks::openInApp(const std::string& url) {
    WebViewer::closeWebView();
    WebViewer::open(url);
}

void ShellLinks::openInBrowser(const std::string& url) {
    WebViewer::openUrl(url);
}

bool ShellLinks::webViewOpen() {
    return WebViewer::isOpen();
}

void ShellLinks::closeWebView() {
    WebViewer::closeWebView();
}

}  // namespace zt
