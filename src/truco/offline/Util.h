#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zt {

/// The Truco engine's seeded generator: two multiply-with-carry words on
/// signed 32-bit arithmetic. The deck shuffles, the seat that leads the first
/// hand, the partner signs and every bot draw come from one instance, so a
/// seed replays a match while the bots draw the same way. The arithmetic is
/// exact to the bit (the sign-keeping shifts included): a seed must give the
/// same match on every device.
class Util {
  public:
    static constexpr int32_t START_W = 123456789;
    static constexpr int32_t START_Z = 987654321;
    /// The one generator of the program: every game seeds it when it starts and a restored
    /// game draws on from wherever it stands.
    static Util& shared();

    /// Resets both words from i; seed 0 gives the starting state.
    void seed(int32_t i);
    /// A real number in [0, 1).
    double random();
    /// An int in [0, max); 0 when max is 0 or less.
    int randomInt(int max);
    /// Draws every element without replacement into a new order: each draw
    /// takes the element at randomInt(count left) out of what is left.
    template <class T>
    std::vector<T> drawWithoutReplacement(std::vector<T> source) {
        std::vector<T> out;
        out.reserve(source.size());
        while (!source.empty()) {
            const auto i = static_cast<size_t>(randomInt(static_cast<int>(source.size())));
            out.push_back(std::move(source[i]));
            source.erase(source.begin() + static_cast<long>(i));
        }
        return out;
    }

    int32_t m_w = START_W;
    int32_t m_z = START_Z;
};

}  // namespace zt
