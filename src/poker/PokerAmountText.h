#pragma once

#include <string>

#include "platform/display/TextField.h"

namespace zt {

/// Chip amounts as the poker table shows them: whole numbers with the locale's digit grouping,
/// written whole in the room of their text (at a smaller size when the number is long), and the
/// bound past which the table refuses an amount rather than show a number it does not hold.
class PokerAmountText {
  public:
    /// The largest whole number a double holds exactly; larger amounts lose their last digits.
    static constexpr double MAX_AMOUNT = 9007199254740991.0;
    /// The smallest size a long amount is drawn at.
    static constexpr double MIN_SIZE = 5;

    /// Whether an amount can be shown: a finite number from 0 to MAX_AMOUNT.
    static bool showable(double amount);
    /// The amount rounded to a whole number and grouped in the user's locale.
    static std::string format(double amount);
    /// Writes the text at the field's own size, or smaller when that is too wide for the field.
    static void write(pf::TextField& field, const std::string& text);
};

}  // namespace zt
