/*
 * Converts an undo record to its saved form and back, with the move as a nested record and the
 * other state as plain 32-bit fields.
 */
#pragma once

#include <memory>

#include "chess/system/HistT.h"
#include "chess/system/MoveRecord.h"

namespace zt {

/// The saved form of an undo record.
class HistTRecord : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.chess.system.HistT";
    HistTRecord() = default;
    explicit HistTRecord(const HistT& h)
        : m(std::make_shared<MoveRecord>(h.m)),
          capture(h.capture),
          castle(h.castle),
          ep(h.ep),
          fifty(h.fifty),
          hash(h.hash) {}
    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type() {
        // A new field of HistT must be added here, in the constructor and in value(), or it is
        // lost on the way through the record.
        static const pf::RecordType t = pf::RecordType::of<HistTRecord>(ALIAS)
                                            .field("m", &HistTRecord::m)
                                            .field("capture", &HistTRecord::capture)
                                            .field("castle", &HistTRecord::castle)
                                            .field("ep", &HistTRecord::ep)
                                            .field("fifty", &HistTRecord::fifty)
                                            .field("hash", &HistTRecord::hash);
        return t;
    }
    // The values are matched to HistT's members by position. Several are plain integers, so a
    // changed order there would still compile and silently swap them. A null m gives the empty
    // Move.
    HistT value() const { return HistT{m ? Move(m->data) : Move(), capture, castle, ep, fifty, hash}; }

    std::shared_ptr<MoveRecord> m;
    int32_t capture = 0;
    int32_t castle = 0;
    // Matches HistT's default; 0 would read as a square.
    int32_t ep = -1;
    int32_t fifty = 0;
    int32_t hash = 0;
};

}  // namespace zt
