#pragma once

#include <string>
#include <vector>

#include "platform/value/Value.h"
#include "utils/Logger.h"

namespace zt::detail::domino {

Logger& log();
/// A list of tile codes as a call argument.
pf::Value tiles(const std::vector<std::string>& items);
std::string joined(const std::vector<std::string>& items);

}  // namespace zt::detail::domino
