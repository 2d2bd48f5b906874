/*
 * Answers the bot draw and the staff markers through optional hooks and builds the app's set of
 * facts.
 */
#include "buraco/system/BuracoFacts.h"

#include <algorithm>

#include "utils/ResourceBundle.h"

namespace zt {

std::vector<int> BuracoFacts::bots() const {
    std::vector<int> drawn = drawBots ? drawBots() : std::vector<int>{};
    // A short draw is replaced whole, not filled up: {4, 2} gives {0, 1, 2}.
    if (drawn.size() < 3) drawn = {0, 1, 2};
    return drawn;
}

bool BuracoFacts::staffMarker(const std::string& word) const {
    if (!staffMarkers) return false;
    const auto markers = staffMarkers();
    return std::find(markers.begin(), markers.end(), word) != markers.end();
}

BuracoFacts BuracoFacts::fromApp() {
    BuracoFacts f;
    f.readFromApp();
    f.messageText = [](const std::string& key) { return ResourceBundle::get(key); };
    return f;
}

}  // namespace zt
