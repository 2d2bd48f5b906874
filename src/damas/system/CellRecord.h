#pragma once

#include "platform/value/Record.h"

namespace zt::damas {

/// A board cell as a saved game holds it (the engine keeps its cells as plain values): who
/// stands there and whether the piece is a king; both unset until a restore fills them.
class CellRecord : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.damas.system.Cell";
    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

    pf::Value player;
    pf::Value king;
};

}  // namespace zt::damas
