#pragma once

#include "utils/Logger.h"

namespace zt {

/// The Scala 40 table's logger, shared by the table's files.
inline Logger& scala40TableLog() {
    static Logger& log = Logger::getLogger("scala40::Scala40GameScreen");
    return log;
}

}  // namespace zt
