#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"

namespace pf {

/// A share's outcome: the activity (the app) it went to, and the error of a failed one.
class ShareEvent : public Event {
  public:
    ShareEvent(std::string type, std::string activity = {}, std::string error = {})
        : Event(std::move(type)), activity(std::move(activity)), error(std::move(error)) {}
    std::string activity;
    std::string error;
};

/// The native share service stand-in: a share writes its text, link and
/// picture to files of the "shared" folder beside the kit settings and puts
/// the text on the clipboard; installed apps are listed in "share.json"
/// ("installedApps": package names or launch links).
class ShareKit {
  public:
    static constexpr const char* COMPLETE = "shareComplete";
    static constexpr const char* CANCELLED = "shareCancelled";
    static constexpr const char* FAILED = "shareFailed";
    static constexpr const char* CLOSED = "shareClosed";

    static ShareKit& instance();
    static void reset();

    bool isSupported() const { return supported; }
    /// Writes the share; "complete" follows on a later turn. Returns the text file's path.
    std::string share(const std::string& text, const std::vector<uint8_t>& png, const std::string& url,
                      const std::string& package = {});
    bool isAppInstalled(const std::string& package, const std::string& scheme) const;
    bool isSocialNetworkSupported(const std::string& network) const {
        return socialNetworks.count(network) > 0;
    }
    void socialPost(const std::string& network, const std::string& text, const std::vector<uint8_t>& png,
                    const std::string& url);
    /// Starts an installed app by its launch link; false when it is not installed.
    bool launchApp(const std::string& launchLink);
    EventDispatcher& events() { return events_; }

    bool supported = true;
    std::set<std::string> installedApps;
    std::set<std::string> socialNetworks;
    std::vector<std::string> shares;  // the text files written
    std::vector<std::string> launched;
    std::vector<std::string> posts;

  private:
    ShareKit();
    EventDispatcher events_;
    Owner owner_;
};

}  // namespace pf
