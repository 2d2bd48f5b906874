#pragma once

#include <string>

namespace zt {

/// The order of the own Mau-Mau hand. By suit: hearts, spades, diamonds, clubs (the suit letters as
/// text), each suit ending with its jack; by number: every jack after the kings, then by suit.
class MauMauSort {
  public:
    /// Whether card `a` goes before card `b` (codes as the server sends them).
    static bool before(const std::string& a, const std::string& b, bool bySuit);
};

}  // namespace zt
