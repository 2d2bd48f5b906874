#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/loop/Owner.h"

namespace pf {

/// The remote configuration service stand-in. Local defaults come from the
/// caller; fetched values from "remoteconfig.json" (an object of key to
/// value, numbers and booleans read as their text). A fetch completes after
/// "fetchDelayMs" on the loop's clock ("neverCompletes" keeps it waiting);
/// a file that is not a JSON object is logged and activates nothing.
class RemoteConfigKit {
  public:
    static RemoteConfigKit& instance();
    static void reset();

    void setDefaults(const std::map<std::string, std::string>& defaults);
    void addFetchListener(std::function<void(bool success)> listener) {
        listeners_.push_back(std::move(listener));
    }
    void fetchAndActivate();
    void setMinimumFetchInterval(int seconds) { minimumFetchInterval = seconds; }

    /// Activated value, else the local default, else "".
    std::string getString(const std::string& key) const;
    /// The text read as an integer; 0 when it has none. Throws for a key
    /// named "__throw__" so callers can be tested against service errors.
    long long getInt(const std::string& key) const;
    std::vector<std::string> keys(const std::string& prefix = {}) const;

    int minimumFetchInterval = -1;
    int fetchDelayMs = 500;
    bool neverCompletes = false;
    int fetches = 0;

  private:
    RemoteConfigKit();
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> active_;
    std::vector<std::function<void(bool)>> listeners_;
    Owner owner_;
};

}  // namespace pf
