#include "parchis/ParchisTileMap.h"

#include <algorithm>

namespace zt {

void ParchisTileMap::clear() {
    for (auto& l : tiles_) l.clear();
}

const std::vector<std::string>& ParchisTileMap::at(int t) const {
    static const std::vector<std::string> none;
    return t >= 1 && t <= TILES ? tiles_[static_cast<size_t>(t - 1)] : none;
}

int ParchisTileMap::tileOf(const std::string& pieceId) const {
    for (int t = 1; t <= TILES; ++t) {
        const auto& l = tiles_[static_cast<size_t>(t - 1)];
        if (std::find(l.begin(), l.end(), pieceId) != l.end()) return t;
    }
    return -1;
}

void ParchisTileMap::setContent(int t, const std::vector<std::string>& pieces) {
    for (auto& l : tiles_)
        l.erase(std::remove_if(l.begin(), l.end(),
                               [&](const std::string& id) {
                                   return std::find(pieces.begin(), pieces.end(), id) != pieces.end();
                               }),
                l.end());
    if (t >= 1 && t <= TILES) tiles_[static_cast<size_t>(t - 1)] = pieces;
}

void ParchisTileMap::append(int t, const std::string& pieceId) {
    if (t >= 1 && t <= TILES) tiles_[static_cast<size_t>(t - 1)].push_back(pieceId);
}

bool ParchisTileMap::pairOfOnePlayer(int t) const {
    const auto& l = at(t);
    return l.size() == 2 && l[0].size() > 1 && l[1].size() > 1 && l[0][1] == l[1][1];
}

}  // namespace zt
