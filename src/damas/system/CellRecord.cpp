/*
 * Describes the two fields of a saved cell under its alias, in a static built on the first call
 * and shared by later ones.
 */
#include "damas/system/CellRecord.h"

namespace zt::damas {

const pf::RecordType& CellRecord::type() {
    static const pf::RecordType t = pf::RecordType::of<CellRecord>(ALIAS)
                                        .field("player", &CellRecord::player)
                                        .field("king", &CellRecord::king);
    return t;
}

}  // namespace zt::damas
