/*
 * Compares card codes two at a time and finds a trick's winner in a single pass that keeps the
 * best code so far. No state survives a call; the game's own ranking comes in through the points
 * function.
 */
#include "sueca/trick/TrickCardOrder.h"

namespace zt {

std::string TrickCardOrder::suitOf(const std::string& code) {
    return code.empty() ? std::string() : code.substr(0, 1);
}

int TrickCardOrder::numberOf(const std::string& code) {
    if (code.size() < 3) return 0;
    const char a = code[1], b = code[2];
    if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
    return (a - '0') * 10 + (b - '0');
}

bool TrickCardOrder::isHigher(const std::string& card1, const std::string& card2, const std::string& trump,
                              const std::string& led, const Points& points) {
    if (card2.empty()) return true;
    if (card1.empty()) return false;
    const std::string s1 = suitOf(card1), s2 = suitOf(card2);
    const bool t1 = !trump.empty() && s1 == trump, t2 = !trump.empty() && s2 == trump;
    if (t1 != t2) return t1;
    const bool l1 = s1 == led, l2 = s2 == led;
    if (!t1 && l1 != l2) return l1;
    const int p1 = points(card1), p2 = points(card2);
    // Face numbers decide only when neither card scores: with both at 0 points, "x07" beats "x05"
    // because 7 > 5.
    if (p1 == 0 && p2 == 0) return numberOf(card1) > numberOf(card2);
    return p1 > p2;
}

std::string TrickCardOrder::highest(const std::vector<std::string>& codes, const std::string& trump,
                                    const std::string& led, const Points& points) {
    std::string best;
    for (const auto& c : codes) {
        if (c.empty()) continue;
        // The first non-empty code is taken because it beats the empty start; a later equal card
        // is not higher, so the earlier one stays.
        if (isHigher(c, best, trump, led, points)) best = c;
    }
    return best;
}

}  // namespace zt
