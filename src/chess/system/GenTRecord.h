/*
 * Converts a generated move to its record and back, holding the move as a nested record.
 */
#pragma once

#include <memory>

#include "chess/system/GenT.h"
#include "chess/system/MoveRecord.h"

namespace zt {

/// The saved form of a generated move: the move and its ordering score.
class GenTRecord : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.chess.system.GenT";
    GenTRecord() = default;
    explicit GenTRecord(const GenT& g) : m(std::make_shared<MoveRecord>(g.m)), score(g.score) {}
    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type() {
        // Built on first use and then shared by all records of this type.
        static const pf::RecordType t =
            pf::RecordType::of<GenTRecord>(ALIAS).field("m", &GenTRecord::m).field("score", &GenTRecord::score);
        return t;
    }
    // A default-built record has a null m; it gives the empty Move instead of reading through the
    // null pointer.
    GenT value() const { return GenT{m ? Move(m->data) : Move(), score}; }

    std::shared_ptr<MoveRecord> m;
    int32_t score = 0;
};

}  // namespace zt
