#include "graphics/table/TableEngineLink.h"

#include "graphics/table/GameScreen.h"
#include "graphics/table/TableTimers.h"

namespace zt {

std::weak_ptr<SystemTable> TableEngineLink::tableOf(GameScreen& table) {
    return std::dynamic_pointer_cast<SystemTable>(table.self());
}

std::shared_ptr<SystemTimers> TableEngineLink::timersOf(GameScreen& table) {
    return std::make_shared<TableTimers>(table.owner());
}

}  // namespace zt
