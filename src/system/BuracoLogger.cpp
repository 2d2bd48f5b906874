/*
 * Writes text to the "buraco::trace" logger at info level, unless the environment is "prod", where
 * it is dropped.
 */
#include "system/BuracoLogger.h"

#include "utils/AppShell.h"
#include "utils/Logger.h"

namespace zt {

std::atomic<bool> BuracoLogger::DOLOG{false};

void BuracoLogger::log(const std::string& text) {
    if (AppShell::getEnviroment() == "prod") return;
    static Logger& trace = Logger::getLogger("buraco::trace");
    trace.info(text);
}

}  // namespace zt
