#pragma once

#include <string>
#include <vector>

namespace pf {

/// Links given on the command line, as a phone hands them to a starting app:
///   --deep-link URL [--link-params JSON]   a link the attribution service resolved
///   --push-payload JSON                     the notification that opened the app
/// Unknown arguments are left to the caller.
class LaunchLinks {
  public:
    /// Hands the links to the attribution and push stand-ins; returns the arguments it did not take.
    static std::vector<std::string> take(const std::vector<std::string>& args);
};

}  // namespace pf
