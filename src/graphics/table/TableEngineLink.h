#pragma once

#include <memory>

#include "system/SystemTable.h"
#include "system/SystemTimers.h"

namespace zt {

class GameScreen;

/// The training table's end of the calls with its local engine (the engine's end is
/// LocalEngineCalls): the table's calls reach the engine as its local system, and the engine
/// calls the table back by name through this link, on the table's timers.
class TableEngineLink {
  public:
    /// The table as its engine calls it: held weakly, so that an engine never keeps a closed table.
    static std::weak_ptr<SystemTable> tableOf(GameScreen& table);
    /// The engine's timers: the table's loop, tied to the table's owner, so that the engine's
    /// steps end with the table.
    static std::shared_ptr<SystemTimers> timersOf(GameScreen& table);
};

}  // namespace zt
