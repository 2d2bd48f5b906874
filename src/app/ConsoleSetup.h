#pragma once

#include <string>

namespace zt {

/// What the app's console shows on a desktop: warnings, errors and the notices a user needs on
/// standard error; every line, the services' chatter included, in the log file beside the store
/// files, started anew each run. Verbose, standard error gets every line too.
class ConsoleSetup {
  public:
    static constexpr const char* LOG_FILE = "ztgames.log";

    static void apply(bool verbose);
    /// Where the log file goes: the store folder.
    static std::string logPath();
};

}  // namespace zt
