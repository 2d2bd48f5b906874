#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zt {

/// The one reader of the remote configuration service. Every read names
/// its default; until the service is set up the defaults answer, and once
/// it is, the start-up defaults and fetched values.
class RemoteConfigFirebase {
  public:
    /// The operations of the service used here and by the analytics wrapper.
    class Service {
      public:
        virtual ~Service() = default;
        virtual void setDefaults(const std::map<std::string, std::string>& defaults) = 0;
        virtual void addFetchListener(std::function<void()> listener) = 0;
        virtual void fetchAndActivate() = 0;
        virtual void setMinimumFetchInterval(int seconds) = 0;
        virtual std::string getString(const std::string& key) = 0;
        /// May throw.
        virtual long long getInt(const std::string& key) = 0;
        virtual std::vector<std::string> keys() = 0;
    };

    static constexpr int64_t READY_TIMEOUT_MS = 16000;

    static bool firebaseInitialized;
    static bool firebaseUpdated;

    static std::string getString(const std::string& key, const std::string& def = {}, bool cached = false);
    static int32_t getInt(const std::string& key, int32_t def = 0);
    static bool isConfEnabled(const std::string& key, bool defaultEnabled);
    static std::vector<std::string> getConfList(const std::string& key, const std::vector<std::string>& def);
    static std::string getAllConfigs();
    static bool isReady();
    static void setFirebaseUpdated();

    /// Start-up: the start-up defaults, the fetch listener (which marks the
    /// fetch and then runs afterFetch), fetch-and-activate, the minimum fetch
    /// interval; then the service counts as set up. Throws what the service throws.
    static void start(std::shared_ptr<Service> service, std::function<void()> afterFetch = {});
    static const std::map<std::string, std::string>& startupDefaults();

    /// The run's start (the first use of the class), in ms of the loop's clock.
    static int64_t startTime();
    /// Gives the core's hooks (logger levels, diagnostics, game lists) the readers of this class.
    static void installCoreHooks();
    /// Forgets the service, the cache and the start time (tests).
    static void reset();
};

}  // namespace zt
