#include "scala40/system/Scala40Facts.h"

#include <set>

namespace zt {

std::vector<int> Scala40Facts::bots() const {
    std::vector<int> drawn = drawBots ? drawBots() : std::vector<int>{};
    // A draw that does not give three distinct indexes would seat one bot twice.
    if (drawn.size() == 3 && std::set<int>(drawn.begin(), drawn.end()).size() == 3) return drawn;
    return {0, 1, 2};
}

void Scala40Facts::askLevel(std::function<void(int level)> done) const {
    if (chooseDifficulty)
        chooseDifficulty(std::move(done));
    else
        done(1);
}

}  // namespace zt
