/*
 * Picks an easy deal's seed by taking the mode's table, striking out the seeds already used and
 * storing the longer list of used ones.
 */
#include "solitaire/system/SolitaireSeed.h"

#include <algorithm>

#include "platform/value/List.h"

namespace zt {

// Any mode other than 1 counts as 3. The facts are held by reference and must outlive this object.
SolitaireSeed::SolitaireSeed(int mode, const SolitaireFacts& facts)
    : gameMode(mode == 1 ? 1 : 3), facts_(facts) {
    const pf::Value stored = facts_.stored(storeKey(gameMode));
    if (!stored.isList()) return;
    for (const auto& v : *stored.list())
        if (v.isNumber() || v.isInt() || v.isUInt()) usedSeeds.push_back(v.toUInt());
}

const char* SolitaireSeed::storeKey(int mode) {
    return mode == 1 ? "usedSolitaireSeeds1" : "usedSolitaireSeeds3";
}

uint32_t SolitaireSeed::getSeed() {
    std::vector<uint32_t> left = gameMode == 1 ? seedMode1() : seedMode3();
    for (uint32_t used : usedSeeds) {
        auto it = std::find(left.begin(), left.end(), used);
        if (it != left.end()) left.erase(it);
    }
    // With the table used up, nothing is stored.
    if (left.empty()) return 0;
    const uint32_t seed = left[static_cast<size_t>(facts_.pick(static_cast<int>(left.size())))];
    usedSeeds.push_back(seed);
    auto list = pf::List::make();
    for (uint32_t s : usedSeeds) list->push_back(pf::Value(s));
    facts_.store(storeKey(gameMode), pf::Value(list));
    return seed;
}

}  // namespace zt
