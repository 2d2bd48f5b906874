#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zt {

namespace combination_detail {
/// Elements that are neither ids nor melds hold no card.
template <class T>
bool holdsCard(const T&, const std::string&) {
    return false;
}
inline bool holdsCard(const std::string& element, const std::string& card) {
    return element == card;
}
inline bool holdsCard(const std::vector<std::string>& meld, const std::string& card) {
    for (const auto& c : meld)
        if (c == card) return true;
    return false;
}
}  // namespace combination_detail

/// Enumerates the r-element index combinations of n elements in lexicographic
/// order. The counters are exact integers, so every enumeration ends.
class CombinationGenerator {
  public:
    /// Fails when r > n, and without a message when n < 1.
    CombinationGenerator(int n, int r);

    /// n! as a real number (1 for 0).
    static double getFactorial(int n);
    /// The exact number of r-element combinations of n; fails when it does not fit 64 bits.
    static uint64_t binomial(int n, int r);

    void reset();
    bool hasMore() const { return numLeft > 0; }
    uint64_t getNumLeft() const { return numLeft; }
    uint64_t getTotal() const { return total; }
    /// The next combination; the same array every time (callers copy it).
    const std::vector<int>& getNext();

    /// Every combination of minSize to maxSize elements (sizes ascending, then
    /// index order) that the validator accepts; the validator may rearrange the
    /// buffer and the copy keeps that. A one-element array, or one whose length
    /// equals minSize == maxSize, gives the whole array without asking the
    /// validator, provided no card is to be found or the first element holds it.
    template <class T>
    static std::vector<std::vector<T>> compute(
        const std::vector<T>& array, int minSize, int maxSize,
        const std::function<bool(std::vector<T>&)>& validator = nullptr,
        const std::optional<std::string>& cardToFind = std::nullopt) {
        std::vector<std::vector<T>> result;
        const int len = static_cast<int>(array.size());
        if (len == 1 || (len == minSize && minSize == maxSize)) {
            if (len > 0 && (!cardToFind || combination_detail::holdsCard(array[0], *cardToFind)))
                result.push_back(array);
            return result;
        }
        for (int size = std::max(minSize, 1); size <= maxSize && size <= len; ++size) {
            CombinationGenerator gen(len, size);
            std::vector<T> buffer(size);
            while (gen.hasMore()) {
                const std::vector<int>& idx = gen.getNext();
                for (int i = 0; i < size; ++i) buffer[i] = array[idx[i]];
                if (!validator || validator(buffer)) result.push_back(buffer);
            }
        }
        return result;
    }

    int n;
    int r;
    std::vector<int> a;
    uint64_t total;
    uint64_t numLeft;
};

}  // namespace zt
