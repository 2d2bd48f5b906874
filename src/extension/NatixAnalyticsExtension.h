#pragma once

#include <memory>

#include "extension/AnalyticsExtension.h"

namespace zt {

class Logger;

/// The analytics wrapper over the platform's analytics, crash-report,
/// performance and remote-configuration services; one per run.
class NatixAnalyticsExtension : public AnalyticsExtension {
  public:
    static constexpr int64_t DAY_MS = 86400000;

    /// The singleton; made (and started) on the first call.
    static NatixAnalyticsExtension& getInstance();
    static bool exists();
    /// Forgets the singleton (tests).
    static void reset();

    bool initImpl(const std::string& analyticsKey) override;
    bool isSupportedImpl() override;
    void setCrashLyticsUserId(const std::string& id) override;
    void setFirebaseUserId(const std::string& id) override;
    void setFirebaseUserProperty(const std::string& name, const std::string& value) override;
    void recordError(const std::string& error) override;
    void log(const std::string& message) override;
    void trackScreenView(const std::string& screenName) override;
    void trackCustomEventObject(EventAnalytics& event) override;
    void trackSocialEvent(const std::string& network, const std::string& action, const std::string& target,
                          const std::string& extraParams) override;
    void createDynamicLink(const std::string& gameType, const std::string& link, const std::string& text,
                           const std::string& medium,
                           std::function<void(const std::string&)> callback) override;

    NatixAnalyticsExtension();

  private:
    void startRemoteConfig();
    Logger& logger_;
};

}  // namespace zt
