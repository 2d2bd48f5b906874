/*
 * Short helpers that let tree tests write hands as readable ids and compare results in the same
 * form.
 */
#pragma once

#include <string>
#include <vector>

#include "buraco/tree/BuracoState.h"
#include "buraco/tree/TreeCards.h"

namespace zt::test {

/// Cards from short ids ("c05a", "x02a").
inline Cards cards(std::initializer_list<const char*> ids) {
    Cards out;
    for (const char* s : ids) out.push_back(tc::fromId(s));
    return out;
}
inline Cards cards(const std::vector<std::string>& ids) {
    Cards out;
    for (const auto& s : ids) out.push_back(tc::fromId(s));
    return out;
}

// Keeps the first four characters, suit, rank and deck copy, so the result matches the ids given
// to cards().
inline std::vector<std::string> idsOf(const Cards& c) {
    std::vector<std::string> out;
    for (int x : c) out.push_back(tc::id(x).substr(0, 4));
    return out;
}

// Sets only the variant and the deck size.
inline BuracoState stateOf(const std::string& gameType, int deckSize = 30) {
    BuracoState s(BuracoVariant::of(gameType));
    s.deckSize = deckSize;
    return s;
}

}  // namespace zt::test
