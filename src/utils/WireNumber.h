#pragma once

#include <optional>
#include <string>

#include "platform/value/Value.h"

namespace zt {

/// Whole numbers read by hand out of the lists and maps that come from outside (scores, counts,
/// coins, indexes): taken only when an int holds them as they are, so that no wrapped or cut
/// number is shown, counted or used as an index.
class WireNumber {
  public:
    /// The value as an int when it is a whole number an int holds; otherwise none, with a log line
    /// naming where it was read (`where`: the call and the field, as "endGame TEAM1").
    static std::optional<int> toInt(const pf::Value& v, const std::string& where);
    /// As toInt, with `fallback` standing in for a number refused; an absent one (undefined or
    /// null: maps leave out what is 0) takes it without a line.
    static int toIntOr(const pf::Value& v, int fallback, const std::string& where);
    /// A count (of players, of tables): a whole number from 0 that an int holds, else 0 (logged
    /// but for an absent one).
    static int count(const pf::Value& v, const std::string& where);
    /// The total with one more count added; a count refused, or one that would take the total past
    /// what an int holds, is left out with a log line.
    static int addCount(int total, const pf::Value& v, const std::string& where);
    /// Whether a number the server sent to size something (a deck, a board, a hand, a list, a loop)
    /// is one the game can hold, 0 to `most`; otherwise false with one log line naming where, so
    /// that the caller makes nothing.
    /// Any number fits here as it comes (a NaN or a fraction is refused too).
    static bool fits(double n, double most, const std::string& where);
};

}  // namespace zt
