#pragma once

#include "platform/value/MethodTable.h"

namespace zt {

/// Publishes "getMapByPositionOfOfflineBotsIndex" on a table's method table: a local system asks
/// its table which bot pictures sit at which seats, and every table answers with its game's draw.
void addOfflineBotsIndexCall(pf::MethodTable& table);

}  // namespace zt
