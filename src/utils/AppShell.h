#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zt {

/// The facts the core runtime asks of the application shell (environment,
/// edition, app descriptor). The shell fills them in at start-up; until then
/// the defaults of a production run answer.
class AppShell {
  public:
    struct Facts {
        std::function<std::string()> enviroment;  // "prod" when unset
        std::function<bool()> isONLINE;           // true when unset
        std::function<std::string()> appId;
        std::function<std::string()> appGameType;  // edition key, lower case
        std::function<std::string()> appName;
        std::function<std::string()> appVersion;
        std::function<int()> appVersionCode;
        // The system's preferred user-interface languages, in its order ("pt-BR", "en_US"...);
        // read from LANGUAGE / LC_ALL / LC_MESSAGES / LANG when unset.
        std::function<std::vector<std::string>()> preferredLanguages;
        // Folder that holds res/ (the app's own file area); the working folder when unset.
        std::function<std::string()> resourceRoot;
        // The staff menu's new-site switch and the new site's base address.
        std::function<bool()> forceNewSite;
        std::function<std::string()> newSiteUrl;
        // False in the background worker's copy of the app.
        std::function<bool()> isPrimordial;
        // Whether a table of the game may show in portrait (game empty: none).
        std::function<bool(const std::string& game)> isPortraitGameEnabled;
        // The usable design height (Screen.getMaxH); 640 when unset.
        std::function<int()> maxH;
    };

    static void set(Facts facts);
    static const Facts& facts();

    static std::string getEnviroment();
    static bool isONLINE();
    static std::string getAppId();
    static std::string getAppGameType();
    static std::string getAppName();
    static std::string getAppVersion();
    static int getAppVersionCode();
    static std::vector<std::string> preferredLanguages();
    /// The system's own locale ("de_AT"), whatever language the user chose in the app: the first
    /// preferred language without its encoding or modifier; "en_US" when the system names none.
    static std::string deviceLocale();
    /// The path of a file of the app's own file area ("res/bundles/x").
    static std::string resourcePath(const std::string& relative);
    static bool forceNewSite();
    static std::string newSiteUrl();
    static bool isPrimordial();
    static bool isPortraitGameEnabled(const std::string& game);
    static int getMaxH();
};

}  // namespace zt
