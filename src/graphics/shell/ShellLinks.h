#pragma once

#include <string>

namespace zt {

/// The web pages the shell opens: in the in-app web view or in the desktop's browser.
class ShellLinks {
  public:
    /// Closes a web view opened before and opens the address in a new one.
    static void openInApp(const std::string& url);
    static void openInBrowser(const std::string& url);
    static bool webViewOpen();
    static void closeWebView();
};

}  // namespace zt
