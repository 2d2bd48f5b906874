#include "backgammon/system/BackGammonLogger.h"

#include "utils/Logger.h"

namespace zt {

namespace {
Logger& backgammonLog() {
    static Logger& log = Logger::getLogger("backgammon::BackGammonLogger");
    return log;
}
}  // namespace

void BackGammonLogger::log(const std::string& text) {
    backgammonLog().info("BackGammon: " + text);
}

bool BackGammonLogger::detailOn() {
    return backgammonLog().enabled(Logger::TRACE);
}

void BackGammonLogger::detail(const std::function<std::string()>& text) {
    if (detailOn()) backgammonLog().logtrace("BackGammon: " + text());
}

}  // namespace zt
