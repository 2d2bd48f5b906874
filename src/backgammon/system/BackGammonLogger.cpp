/*
 * Writes the engine's lines to one named log and, from a worker thread, to the main thread's
 * console too.
 */
#include "backgammon/system/BackGammonLogger.h"

#include "savegame/SimpleWorker.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& backgammonLog() {
    static Logger& log = Logger::getLogger("backgammon::BackGammonLogger");
    return log;
}

/// Inside the background worker each line also reaches the main thread's console.
void toMainThread(const std::string& text) {
    if (!SimpleWorker::isPrimordial()) SimpleWorker::callDebug("BackGammonLogger: " + text);
}

}  // namespace

void BackGammonLogger::log(const std::string& text) {
    backgammonLog().info("BackGammon: " + text);
    toMainThread(text);
}

bool BackGammonLogger::detailOn() {
    return backgammonLog().enabled(Logger::TRACE);
}

void BackGammonLogger::detail(const std::function<std::string()>& text) {
    // The text function runs only past this check, so a costly board dump belongs inside it and a
    // needed side effect does not.
    if (!detailOn()) return;
    const std::string line = text();
    backgammonLog().logtrace("BackGammon: " + line);
    toMainThread(line);
}

}  // namespace zt
