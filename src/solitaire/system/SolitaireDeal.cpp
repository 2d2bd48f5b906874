/*
 * Answers summary questions about a copied position by counting its piles. The foundations play no
 * part in whether it is cleared, so a wholly empty deal counts as cleared too.
 */
#include "solitaire/system/SolitaireDeal.h"

namespace zt {

bool SolitaireDeal::cleared() const {
    if (!waste.empty() || !stock.empty()) return false;
    for (const auto& c : columns)
        if (!c.empty()) return false;
    return true;
}

int SolitaireDeal::foundationCards() const {
    int n = 0;
    for (const auto& f : foundations) n += static_cast<int>(f.size());
    return n;
}

int SolitaireDeal::faceDownCards() const {
    int n = 0;
    for (int f : flipped) n += f;
    return n;
}

}  // namespace zt
