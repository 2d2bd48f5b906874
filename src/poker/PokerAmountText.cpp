#include "poker/PokerAmountText.h"

#include <algorithm>
#include <cmath>

#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

// The gutter a text field keeps on each side.
constexpr double kGutters = 4;

}  // namespace

bool PokerAmountText::showable(double amount) {
    return std::isfinite(amount) && amount >= 0 && amount <= MAX_AMOUNT;
}

std::string PokerAmountText::format(double amount) {
    return ZTStringUtils::formatInt(std::round(amount));
}

void PokerAmountText::write(pf::TextField& field, const std::string& text) {
    // The text comes at the field's own size; only a text too wide for the field is made smaller,
    // so that a long number shows all its digits instead of a part of them.
    field.setText(text);
    const double scale = field.scaleX() > 0 ? field.scaleX() : 1;
    const double room = field.width() / scale - kGutters;
    if (room <= 0 || (field.textWidth() <= room && field.numLines() <= 1)) return;
    double size = field.defaultTextFormat().size.value_or(12);
    if (field.textWidth() > room) size = std::floor(size * room / field.textWidth());
    pf::TextFormat smaller;
    smaller.size = std::max(MIN_SIZE, size);
    field.setTextFormat(smaller);
    // A wrapping field breaks a long number where the width ends: smaller still, until it is one line.
    while (field.numLines() > 1 && *smaller.size > MIN_SIZE) {
        smaller.size = *smaller.size - 1;
        field.setTextFormat(smaller);
    }
}

}  // namespace zt
