#pragma once

#include <functional>
#include <string>

#include "extension/EventAnalytics.h"

namespace zt {

/// Analytics with crash reports and performance collection: the shared
/// rules (the gate, the context parameters, the start-up events) and
/// service operations that do nothing in this base.
class AnalyticsExtension {
  public:
    AnalyticsExtension() = default;
    virtual ~AnalyticsExtension() = default;

    /// Once per run: starts the services and sends "app_open" twice.
    void init();
    static bool initialised();

    virtual bool initImpl(const std::string& analyticsKey);
    virtual bool isSupportedImpl();
    void setUserId(const std::string& id);
    const std::string& getUserId() const { return userId_; }
    virtual void setCrashLyticsUserId(const std::string&) {}
    virtual void setFirebaseUserId(const std::string&) {}
    virtual void setFirebaseUserProperty(const std::string&, const std::string&) {}
    virtual void recordError(const std::string&) {}
    virtual void log(const std::string&) {}
    virtual void trackScreenView(const std::string& screenName);
    /// Gate, context parameters (the record is changed in place), then trackCustomEventObject.
    void trackEventObject(EventAnalytics& event);
    virtual void trackCustomEventObject(EventAnalytics&) {}
    void trackUnlockAchievementEvent(int achievementId, int botDifficulty, const std::string& character);
    virtual void trackSocialEvent(const std::string& network, const std::string& action,
                                  const std::string& target, const std::string& extraParams);
    virtual void initiateOnDeviceConversionMeasurementWithEmailAddress(const std::string&) {}
    virtual void createDynamicLink(const std::string& gameType, const std::string& link,
                                   const std::string& text, const std::string& medium,
                                   std::function<void(const std::string&)> callback);
    std::string getDeepLink() const { return deepLink_; }
    void clearDeepLink() { deepLink_.clear(); }

    /// The remote flag that lets events, screen views and social events through.
    static bool gateOpen();
    /// The platform's short-link domain and the apps a link opens (settings).
    struct LinkSettings {
        std::string shortLinkDomain = "https://link.example.com";
        std::string allGamesPackage = "com.nordel.zentaro.mobile";
        std::string allGamesBundle = "com.nordel.zentaro";
    };
    static LinkSettings& linkSettings();
    /// Forgets the once-per-run flag (tests).
    static void resetRun();

  protected:
    std::string userId_;
    std::string deepLink_;
};

}  // namespace zt
