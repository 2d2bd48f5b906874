#include "app/ConsoleSetup.h"

#include "platform/loop/Trace.h"
#include "platform/store/KeyValueStore.h"

namespace zt {

void ConsoleSetup::apply(bool verbose) {
    pf::setTraceConsoleLevel(verbose ? pf::TraceLevel::Detail : pf::TraceLevel::Notice);
    // Without a file the chatter is lost, not shown: the console stays usable either way.
    pf::setTraceLogFile(logPath());
}

std::string ConsoleSetup::logPath() {
    return pf::KeyValueStore::folder() + "/" + LOG_FILE;
}

}  // namespace zt
