#pragma once

#include "chess/system/Move.h"
#include "platform/value/Record.h"

namespace zt {

/// The saved form of a move: its packed value.
class MoveRecord : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.chess.system.Move";
    MoveRecord() = default;
    explicit MoveRecord(const Move& m) : data(m.data) {}
    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type() {
        static const pf::RecordType t = pf::RecordType::of<MoveRecord>(ALIAS).field("data", &MoveRecord::data);
        return t;
    }
    /// The move a saved value holds: a move record, else a bare packed number; no move for anything else.
    static Move of(const pf::Value& v) {
        if (auto r = v.recordAs<MoveRecord>()) return Move(r->data);
        return v.isNumeric() ? Move(v.toUInt()) : Move();
    }

    uint32_t data = 0;
};

}  // namespace zt
