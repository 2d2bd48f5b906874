#pragma once

#include "utils/Logger.h"

namespace zt {

/// The rummy table's logger, shared by the table's files.
inline Logger& cachetaTableLog() {
    static Logger& log = Logger::getLogger("cacheta::CachetaGameScreen");
    return log;
}

}  // namespace zt
