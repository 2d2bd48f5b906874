/*
 * Counts and steps through index combinations. The constructor fixes the exact total, reset lays
 * out the first combination, and getNext advances the shared array while numLeft counts down.
 */
#include "system/CombinationGenerator.h"

#include <numeric>

#include "system/SysError.h"

namespace zt {

CombinationGenerator::CombinationGenerator(int n_, int r_) : n(n_), r(r_) {
    if (r > n)
        throw SysError("group size(" + std::to_string(r) + ") smaller than total elements (" +
                       std::to_string(n) + ")");
    if (n < 1) throw SysError();
    if (r < 0) throw SysError("group size(" + std::to_string(r) + ")");
    total = binomial(n, r);
    reset();
}

double CombinationGenerator::getFactorial(int n) {
    double f = 1;
    for (int i = n; i > 1; --i) f *= i;
    return f;
}

uint64_t CombinationGenerator::binomial(int n, int r) {
    if (r < 0 || r > n) return 0;
    const int k = std::min(r, n - r);
    uint64_t c = 1;
    // For 2 of 5, c goes from 1 to 4 and then, with g = 2, to 2 * 5 = 10. Dividing first keeps the
    // product small, and an overflow throws instead of wrapping.
    for (int i = 1; i <= k; ++i) {
        // c * (n - k + i) / i exactly: i / g divides (n - k + i) because the result is whole.
        const uint64_t g = std::gcd(c, static_cast<uint64_t>(i));
        const uint64_t factor = static_cast<uint64_t>(n - k + i) / (i / g);
        uint64_t next;
        if (__builtin_mul_overflow(c / g, factor, &next))
            throw SysError("Too many combinations of " + std::to_string(r) + " in " + std::to_string(n));
        c = next;
    }
    return c;
}

void CombinationGenerator::reset() {
    a.resize(r);
    for (int i = 0; i < r; ++i) a[i] = i;
    numLeft = total;
}

const std::vector<int>& CombinationGenerator::getNext() {
    // The first call returns what reset laid out, without stepping.
    if (numLeft == total) {
        --numLeft;
        return a;
    }
    if (numLeft == 0) return a;
    int i = r - 1;
    while (i >= 0 && a[i] == n - r + i) --i;
    // With 4 and 2, after 0,3 the last index is at its limit, so the first rises and the rest
    // follow it: 1,2.
    if (i >= 0) {
        ++a[i];
        for (int j = i + 1; j < r; ++j) a[j] = a[i] + j - i;
    }
    --numLeft;
    return a;
}

}  // namespace zt
