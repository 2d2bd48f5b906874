#pragma once

#include "utils/Logger.h"

namespace zt {

/// The log of the Parchís and Ludo referee, shared by the files that define it.
Logger& parchisLog();

}  // namespace zt
