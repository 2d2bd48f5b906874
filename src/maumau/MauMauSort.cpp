/*
 * Compares two card codes, one suit letter followed by a two-digit number, as a strict order for
 * sorting: equal cards give false both ways.
 */
#include "maumau/MauMauSort.h"

namespace zt {

bool MauMauSort::before(const std::string& a, const std::string& b, bool bySuit) {
    const std::string suitA = a.substr(0, 1), suitB = b.substr(0, 1);
    // Numbers compare as text, which is right only with a leading zero: "09" sorts before "10",
    // "9" would not.
    const std::string numA = a.substr(1, 2), numB = b.substr(1, 2);
    const bool jackA = numA == "11", jackB = numB == "11";
    if (bySuit) {
        if (suitA != suitB) return suitA < suitB;
        if (jackA != jackB) return jackB;
        return numA < numB;
    }
    if (jackA != jackB) return jackB;
    // Two jacks compare alike by number.
    if (jackA) return false;
    if (numA != numB) return numA < numB;
    return suitA < suitB;
}

}  // namespace zt
