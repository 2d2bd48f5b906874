#pragma once

#include <string>

#include "chat_looks.h"

namespace zt::tools {

/// Writes the messaging screen's pictures into the folder; the number of pictures that failed.
int messagingShots(const std::string& out);

}  // namespace zt::tools
