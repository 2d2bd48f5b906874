#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "system/BuracoUtils.h"
#include "system/SysCard2.h"

namespace zt::test {

/// Cards from a list of short ids ("c05a e02b x02a"): suit, two value digits, deck.
inline SysCardList cards(const std::string& list) {
    SysCardList out;
    std::istringstream in(list);
    for (std::string id; in >> id;) out.push_back(SysCard2::createSysCard2WithId(id));
    return out;
}

/// The short ids of cards, joined by blanks.
inline std::string shortIds(const SysCardList& list) {
    std::string out;
    for (const auto& c : list) out += (out.empty() ? "" : " ") + c->getCardId().substr(0, 4);
    return out;
}

/// The suit and value of each card, without the deck letter.
inline std::string faces(const SysCardList& list) {
    std::string out;
    for (const auto& c : list) out += (out.empty() ? "" : " ") + c->getCardId().substr(0, 3);
    return out;
}

}  // namespace zt::test
