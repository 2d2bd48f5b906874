#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pf {

/// Opens a link in the desktop's browser (or the handler of its scheme)
/// through xdg-open, started without a shell from an argument vector. Only
/// links of known schemes with no control characters are handed over.
class UrlOpener {
  public:
    /// False (with a console line) for a refused link or a launch that fails.
    static bool open(const std::string& url);
    /// Whether a link may be handed to the desktop at all.
    static bool acceptable(const std::string& url);

    /// Replaces the launch (tests record links instead of starting programs);
    /// empty restores xdg-open.
    static void setLauncher(std::function<bool(const std::vector<std::string>& argv)> launcher);
};

}  // namespace pf
