#pragma once

#include <cstdint>

namespace zt {

/// One chess move packed in 32 bits: from (bits 31-24), to (23-16), the piece
/// promoted to (15-8, 0 when none) and the move flags (7-0). The value 0 is no
/// move; every real move packs to a positive value.
class Move {
  public:
    static constexpr int CAPTURE = 1;
    static constexpr int CASTLE = 2;
    static constexpr int EN_PASSANT = 4;
    static constexpr int DOUBLE_STEP = 8;
    static constexpr int PAWN_MOVE = 16;
    static constexpr int PROMOTION = 32;

    constexpr Move() = default;
    constexpr explicit Move(uint32_t packed) : data(packed) {}
    constexpr Move(int from, int to, int promote, int bits)
        : data((uint32_t(from & 0xFF) << 24) | (uint32_t(to & 0xFF) << 16) | (uint32_t(promote & 0xFF) << 8) |
               uint32_t(bits & 0xFF)) {}

    constexpr int from() const { return int(data >> 24); }
    constexpr int to() const { return int((data >> 16) & 0xFF); }
    constexpr int promote() const { return int((data >> 8) & 0xFF); }
    constexpr int bits() const { return int(data & 0xFF); }
    void setFrom(int v) { data = (data & 0x00FFFFFFu) | (uint32_t(v & 0xFF) << 24); }
    void setTo(int v) { data = (data & 0xFF00FFFFu) | (uint32_t(v & 0xFF) << 16); }
    void setPromote(int v) { data = (data & 0xFFFF00FFu) | (uint32_t(v & 0xFF) << 8); }
    void setBits(int v) { data = (data & 0xFFFFFF00u) | uint32_t(v & 0xFF); }

    /// The packed value as a signed 32-bit integer; equal values are the same move.
    constexpr int32_t u() const { return int32_t(data); }
    void setU(int32_t v) { data = uint32_t(v); }
    constexpr int32_t hash() const { return u(); }
    constexpr bool isSet() const { return u() > 0; }

    constexpr bool operator==(const Move& o) const { return data == o.data; }

    uint32_t data = 0;
};

}  // namespace zt
