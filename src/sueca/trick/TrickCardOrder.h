#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zt {

/// The order of two cards in a trick of the trump games (Sueca, Belote), on card codes: a trump beats
/// a non-trump, then a card of the led suit beats one that is not, then the game's card points decide,
/// or the higher face number when both score nothing; equal points are not higher.
class TrickCardOrder {
  public:
    using Points = std::function<int(const std::string& code)>;

    /// The suit letter (first character); empty for an empty code.
    static std::string suitOf(const std::string& code);
    /// The two-digit face number; 0 when the code has none.
    static int numberOf(const std::string& code);
    /// Whether card1 beats card2 (true when card2 is empty, false when card1 is).
    static bool isHigher(const std::string& card1, const std::string& card2, const std::string& trump,
                         const std::string& led, const Points& points);
    /// The best of the codes in the order given (empty codes skipped); empty for none.
    static std::string highest(const std::vector<std::string>& codes, const std::string& trump,
                               const std::string& led, const Points& points);
};

}  // namespace zt
