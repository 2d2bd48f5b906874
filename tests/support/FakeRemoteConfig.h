#pragma once

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "extension/ExtensionManager.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt::test {

/// The remote configuration service as a map that a test or a picture tool
/// fills before the first read. It keeps the start-up defaults it is given,
/// as the device's service does, unless told to answer only its own values.
class FakeRemoteConfig : public RemoteConfigFirebase::Service {
  public:
    explicit FakeRemoteConfig(bool keepDefaults = true) : keepDefaults_(keepDefaults) {}

    void setDefaults(const std::map<std::string, std::string>& d) override {
        if (keepDefaults_) defaults = d;
    }
    void addFetchListener(std::function<void()>) override {}
    void fetchAndActivate() override {}
    void setMinimumFetchInterval(int) override {}
    std::string getString(const std::string& k) override {
        if (auto it = values.find(k); it != values.end()) return it->second;
        if (auto it = defaults.find(k); it != defaults.end()) return it->second;
        return {};
    }
    long long getInt(const std::string& k) override { return std::atoll(getString(k).c_str()); }
    std::vector<std::string> keys() override {
        std::vector<std::string> out;
        for (const auto& [k, v] : values) out.push_back(k);
        return out;
    }

    /// Starts the remote configuration on a fake with these values; RemoteConfigFirebase::reset() ends it.
    static std::shared_ptr<FakeRemoteConfig> start(std::map<std::string, std::string> values,
                                                   bool keepDefaults = true) {
        // The analytics service starts the real configuration once, when it is first used.
        ExtensionManager::getAnalytics();
        auto s = std::make_shared<FakeRemoteConfig>(keepDefaults);
        s->values = std::move(values);
        RemoteConfigFirebase::start(s);
        return s;
    }

    std::map<std::string, std::string> defaults, values;

  private:
    bool keepDefaults_;
};

}  // namespace zt::test
