#pragma once

#include <string>
#include <vector>

#include "platform/value/Value.h"
#include "scopa/system/ScopaCount.h"
#include "system/SysContainerInterface.h"
#include "utils/Logger.h"

namespace zt::detail::scopa {

Logger& log();

/// A team's points of a hand as the count record's map.
pf::Value pointsValue(const ScopaCount::Points& points);

}  // namespace zt::detail::scopa
