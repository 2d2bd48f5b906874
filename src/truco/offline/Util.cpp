#include "truco/offline/Util.h"

#include <cmath>

namespace zt {

namespace {

/// The low 32 bits of an exact sum, read as a signed two's-complement word.
int32_t wrap(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

/// A right shift that keeps the sign (C++20 shifts a negative word arithmetically):
/// the words do turn negative, and the sequence depends on it.
int32_t shiftKeepingSign(int32_t v, int n) {
    return v >> n;
}

}  // namespace

Util& Util::shared() {
    static Util generator;
    return generator;
}

void Util::seed(int32_t i) {
    m_w = wrap(int64_t{START_W} + i);
    m_z = wrap(int64_t{START_Z} - i);
}

double Util::random() {
    m_z = wrap(36969 * int64_t{m_z & 65535} + shiftKeepingSign(m_z, 16));
    m_w = wrap(18000 * int64_t{m_w & 65535} + shiftKeepingSign(m_w, 16));
    const uint32_t r = static_cast<uint32_t>(m_z & 65535) * 65536u + static_cast<uint32_t>(m_w & 65535);
    return r / 4294967296.0;
}

int Util::randomInt(int max) {
    if (max <= 0) return 0;
    return static_cast<int>(std::floor(random() * max));
}

}  // namespace zt
