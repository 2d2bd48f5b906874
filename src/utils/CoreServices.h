#pragma once

#include <functional>
#include <string>

#include "platform/value/List.h"
#include "platform/value/Map.h"

namespace zt {

/// The services of other parts of the app that the core runtime calls: the
/// server connection, remote configuration, analytics, the device-information
/// service and a few lobby and screen facts. Each owner installs its hooks at
/// start-up; until then a harmless default answers (console lines, defaults).
class CoreServices {
  public:
    struct Hooks {
        // Server connection (DIVUSharedController).
        std::function<void(const std::string& text, int level)> log;
        std::function<void(const std::string& text)> logError;
        std::function<void(const std::string& method, const pf::List& args)> propagateMethod;
        std::function<void()> cleanCache;
        std::function<bool()> gameServerConnected;  // the server accepted the protocol version
        /// The connection's cached query (DIVUSharedController.get).
        std::function<void(const std::string& method, std::function<void(const pf::Value&)> callback,
                           int cacheTime, const pf::List& args, bool byName)>
            cachedGet;
        // Remote configuration (RemoteConfigFirebase): values with the call site's default.
        std::function<std::string(const std::string& key, const std::string& def)> remoteString;
        std::function<bool(const std::string& key, bool def)> remoteBoolean;
        std::function<std::string()> remoteAllConfigs;  // every key and value as JSON text
        std::function<bool()> remoteConfigStarted;      // the service has started (the logger's levels)
        // Analytics: a custom event with its parameters.
        std::function<void(const std::string& name, const pf::Map& params)> trackCustomEvent;
        // The device-information service: availability and named values
        // ("uniqueId", "name", "brand", "manufacturer", "device", "model", "product",
        // "os.name", "os.type", "os.version", "os.api_level"). A getter may throw.
        std::function<bool()> deviceInfoAvailable;
        std::function<std::string(const std::string& name)> deviceInfo;
        // The runtime's manufacturer text ("android linux" here).
        std::function<std::string()> manufacturer;
        // Lobby and screens.
        std::function<int(const std::string& game)> adGameTest;  // GameChoiceScreen.isAdGame
        std::function<std::string()> selectedGameType;           // GameChoiceScreen.selectedGameType
        std::function<std::string()> deepLinkFamily;             // attribution parameter "family"
        std::function<std::string()> lastRankeadaProLevel;       // RankeadaProScreen.lastRankeadaProLevel
        std::function<void()> closeWebViewer;                    // BottomBar.closeWebViewer
        std::function<void()> switchBannersOff;  // setGlobalBannerEnabled(false) + destroyAd()
    };

    static void set(Hooks hooks);
    static Hooks& hooks();

    static void log(const std::string& text, int level);
    static void logError(const std::string& text);
    static void propagateMethod(const std::string& method, const pf::List& args);
    static void cleanCache();
    /// False until the connection says otherwise.
    static bool gameServerConnected();
    /// Without a connection the callback is never called.
    static void cachedGet(const std::string& method, std::function<void(const pf::Value&)> callback,
                          int cacheTime, const pf::List& args = {}, bool byName = false);
    static std::string remoteString(const std::string& key, const std::string& def);
    static bool remoteBoolean(const std::string& key, bool def);
    static std::string remoteAllConfigs();
    static bool remoteConfigStarted();
    static void trackCustomEvent(const std::string& name, const pf::Map& params);
    static bool deviceInfoAvailable();
    /// Throws std::runtime_error when the service is missing.
    static std::string deviceInfo(const std::string& name);
    static std::string manufacturer();
    static int adGameTest(const std::string& game);
    static std::string selectedGameType();
    static std::string deepLinkFamily();
    static std::string lastRankeadaProLevel();
    static void closeWebViewer();
    static void switchBannersOff();
};

}  // namespace zt
