#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pf {
class DisplayObjectContainer;
}

namespace zt {

class DIVUSharedController;

/// The application root: the facts every part of the app asks about the
/// environment, the edition, the version and the device, and (once on the
/// stage) the start-up road, the life of the server connection and the
/// app's answers to what the device does.
class Entry {
  public:
    /// The application descriptor.
    struct Descriptor {
        std::string id = "br.com.zentaro.mobile";
        std::string versionNumber = "1.0.0";
        std::string versionLabel = "1.0.0";
        std::string fileName = "ztgames";
        /// The initial window's render mode.
        std::string renderMode = "cpu";
    };

    static constexpr bool ENABLE_ROTATION = false;
    static constexpr int BACKGROUND_FPS = 1;

    // --- overrides (stored by the staff menu, or given on the command line)
    static std::optional<std::string> FORCE_ENV;
    static std::optional<std::string> FORCE_SERVER_IP;
    static std::optional<std::string> FORCE_EVENT;
    static bool FORCE_NEW_SITE;
    /// A server address given on the command line ("host", port), in any environment.
    static std::optional<std::pair<std::string, int>> commandLineServer;

    // --- facts kept once computed
    static std::optional<std::string> appGameTypeCache;
    static std::string osVersion;
    static int apiLevel;
    static std::optional<bool> googlePlayPC;
    static bool badDevice;
    static std::optional<bool> cacheAsBitmapCache;
    /// The link that launched or re-opened the app last.
    static std::string invokeUrl;
    /// The query of the last social-network request link.
    static std::string URL;

    // --- the environment
    static std::string getEnviroment();
    static bool isONLINE();
    static bool isCheatAllowed();
    static bool checkUserMessageActivateCheat(const std::string& msg);

    // --- the edition and the version
    static void setDescriptor(Descriptor d);
    static const Descriptor& descriptor();
    static std::string getAppId();
    static std::string getAppGameType();
    static std::string getAppVersion();
    /// major × 1000000 + minor × 1000 + patch; none for a number without three parts.
    static std::optional<int> getAppVersionCode();
    static std::string getAppAndVersion();
    static std::string getAppName();

    // --- the device
    static int getFps();
    static bool isGooglePlayPC();
    static bool hasOfflineMode(const std::string& game);
    static bool isOriantationChangeEnabled(const std::string& game);
    static bool isPortraitGameEnabled(const std::string& game = {});
    static bool cacheAsBitmapSupported();
    static void setStageQualityLow() {}
    static void restoreStageQuality() {}
    static std::string getOS() { return "Android"; }
    static bool isWebApp() { return false; }
    static bool isInvokedFacebook();
    /// Sends every timeline clip inside the clip to its first frame and stops it, seven levels deep.
    static void stopAllClips(pf::DisplayObjectContainer* clip, bool recursive = true, int depth = 0);
    /// Reads the device facts once.
    static void initializeOSProperties();
    /// The device code is one of the weak devices.
    static bool isWeakDevice(const std::string& deviceCode);

    /// The screen layer's answers: a game table is the active screen; the app is in landscape.
    static std::function<bool()> activeScreenIsGameTable;
    static std::function<bool()> isLandscape;

    /// Forgets every kept fact and override (tests, and a fresh start).
    static void resetFacts();
};

}  // namespace zt
