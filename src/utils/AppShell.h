#pragma once

#include <functional>
#include <string>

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
};

}  // namespace zt
