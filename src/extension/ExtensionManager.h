#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "extension/DeviceRegistration.h"

namespace pf {
class AppUpdateKit;
}

namespace zt {

class AchievementExtension;
class AdvertsExtension;
class AnalyticsExtension;
class AttributionExtension;
class FacebookExtension;
class GoogleSignInExtension;
class LeaderBoardExtension;
class PushExtension;
class ShareExtension;

/// The one place through which code reaches the wrapper of a platform
/// service. A caller always gets an object: the do-nothing base until the
/// concrete wrapper has been made.
class ExtensionManager {
  public:
    /// Library identifiers loaded before a wrapper is made.
    static constexpr const char* LIB_ADS = "com.nordel.ads";
    static constexpr const char* LIB_ADS_ID = "com.nordel.ads.identifier";
    static constexpr const char* LIB_PANGLE = "com.nordel.ads.mediation.pangle";
    static constexpr const char* LIB_VUNGLE = "com.nordel.ads.mediation.vungle";
    static constexpr const char* LIB_ATTRIBUTION = "com.nordel.attribution";
    static constexpr const char* LIB_PUSH = "com.nordel.push";
    static constexpr const char* LIB_PLAY_SERVICES = "com.nordel.playservices.base";
    static constexpr const char* LIB_FB_GAMING = "com.nordel.fb.gamingservices";
    static constexpr const char* LIB_FB_LOGIN = "com.nordel.fb.login";
    static constexpr const char* LIB_FB_SHARE = "com.nordel.fb.share";
    static constexpr const char* LIB_SHARE = "com.nordel.share";
    static constexpr const char* LIB_RATE = "com.nordel.rateapp";
    /// How long a registration in flight makes a second one wait (the spinner shown for it lasts as long).
    static constexpr int64_t REGISTRATION_WAIT_MS = 45000;

    /// The identifiers of the outside services per edition group (settings
    /// of "editions.json" in the native settings folder).
    struct EditionIds {
        std::string serviceId[2];
        std::string serviceClientId[2];
        std::string oneSignalServiceId;
        std::string leaderboardId[2];  // [0]: the first set (editions with the limitation), [1]: the second
        std::vector<std::string> achievementIds[2];
        std::vector<std::string> gameCenterIds[2];
    };
    static EditionIds& editionIds();
    /// Reads the edition settings file again.
    static void reloadEditionIds();

    /// Fails with "chame ExtensionManager.getInstance()" while a locator exists.
    ExtensionManager();
    ~ExtensionManager();
    ExtensionManager(const ExtensionManager&) = delete;
    ExtensionManager& operator=(const ExtensionManager&) = delete;

    static ExtensionManager& getInstance();
    static bool hasInitialized();
    static void loadExtensions() {}
    /// Drops the locator and its wrappers (tests).
    static void reset();

    static void log(const std::string& text, bool forceLogOnServer = false);
    static bool isVerboseLog();
    static bool isOnline();
    static std::string getAppName();

    static AnalyticsExtension& getAnalytics();
    static AdvertsExtension& getAds();
    static ShareExtension& getShare();
    static FacebookExtension& getFB();
    static AttributionExtension& getAttributionExtension();
    /// The store's in-app update service.
    static pf::AppUpdateKit& getAppUpdate();
    static bool isFacebookExtensionLoaded();

    static int getCollectionGames();
    static bool isOnAndroidLimitation();
    static std::string getServiceId();
    static std::string getServiceClientId();
    static std::string getOneSignalServiceId();
    static std::string getAndroidLeaderboardId();
    static std::string getAchievementId();

    AnalyticsExtension& getAnalyticsExtension();
    AdvertsExtension& getAdvertsExtension();
    PushExtension& getPushExtension();
    ShareExtension& getShareExtension();
    GoogleSignInExtension& getSignInExtension(bool doLogin = false, bool onlyGoogleGames = false);
    GoogleSignInExtension& getGamesExtension(std::function<void(bool)> signInCallback = {});
    LeaderBoardExtension& getLeaderBoardExtension();
    AchievementExtension& getAchievementsExtension();
    void loadAchievementsAndLeaderBoards(std::function<void(bool)> done = {});
    FacebookExtension& getFBImpl();
    AttributionExtension& getAttributionExtensionImpl();

    bool signInInitialized() const { return googleSigninInitialized_; }
    /// The guest account registration of the ask-profile screen, one at a time.
    DeviceRegistration& registration() { return registration_; }

  private:
    void onSignInResult(bool success);
    /// Puts a new wrapper into a slot; the one it replaces is retired and kept for the rest of the
    /// run, since callers may still hold a reference to it.
    template <class T>
    void replace(std::shared_ptr<T>& slot, std::shared_ptr<T> wrapper);

    std::shared_ptr<AnalyticsExtension> analytics_;
    std::shared_ptr<AdvertsExtension> ads_;
    std::shared_ptr<AttributionExtension> attribution_;
    std::shared_ptr<PushExtension> push_;
    std::shared_ptr<GoogleSignInExtension> signIn_;
    std::shared_ptr<GoogleSignInExtension> games_;
    std::shared_ptr<LeaderBoardExtension> leaderBoard_;
    std::shared_ptr<AchievementExtension> achievements_;
    std::shared_ptr<FacebookExtension> fb_;
    std::shared_ptr<ShareExtension> share_;
    bool googleSigninInitialized_ = false;
    std::vector<std::shared_ptr<void>> retired_;
    DeviceRegistration registration_{REGISTRATION_WAIT_MS};
};

}  // namespace zt
