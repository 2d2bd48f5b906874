#pragma once

#include "utils/Logger.h"

namespace zt {

/// The log of the Conquián engine, shared by the files that define it.
Logger& conquianLog();

}  // namespace zt
