/*
 * Registers one raw call that ignores its arguments and returns the seat map TableSeats gives for
 * the table's game type.
 */
#include "graphics/table/OfflineBotsIndexCall.h"

#include "graphics/table/GameScreen.h"
#include "graphics/table/TableSeats.h"

namespace zt {

void addOfflineBotsIndexCall(pf::MethodTable& table) {
    table.addRaw<GameScreen>("getMapByPositionOfOfflineBotsIndex", [](GameScreen& s, const pf::List&) {
        return pf::Value(TableSeats::getMapByPositionOfOfflineBotsIndex(s.gameType));
    });
}

}  // namespace zt
