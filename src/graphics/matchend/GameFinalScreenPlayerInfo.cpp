/*
 * Cuts a player's slash-joined result text into string fields and keeps them as text, turning them
 * into numbers only when a getter or formatter needs one. Missing or unparsable values therefore
 * read as 0 instead of raising an error.
 */
#include "graphics/matchend/GameFinalScreenPlayerInfo.h"

#include <vector>

namespace zt {

namespace {

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (true) {
        const size_t next = text.find('/', at);
        // Empty pieces are kept so later fields hold their index: "3//50" gives "3", "", "50", and
        // empty text gives one empty piece.
        out.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 1;
    }
    return out;
}

double numeric(const std::string& s) {
    if (s.empty()) return 0;
    try {
        // Parses a leading number and ignores what follows, so "12x" gives 12; text without one,
        // or out of range, throws.
        return std::stod(s);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

GameFinalScreenPlayerInfo::GameFinalScreenPlayerInfo(const pf::MapPtr& playerData,
                                                     const std::string& playerNick)
    : nick_(playerNick) {
    if (!playerData || !playerData->hasValue(playerNick)) return;
    const auto f = split(playerData->get(playerNick).toText());
    // Order must match the field order in the text.
    std::string* fields[] = {&rankPosition_, &matchPosition_, &creditsWon_,
                             &matchRake_,    &points_,        &creditsWonWithRake_};
    // Short text leaves the remaining members empty; extra fields are ignored.
    for (size_t i = 0; i < 6 && i < f.size(); ++i) *fields[i] = f[i];
}

double GameFinalScreenPlayerInfo::getCreditsWon() const {
    return numeric(creditsWon_);
}

double GameFinalScreenPlayerInfo::getCreditsWonWithRake() const {
    return numeric(creditsWonWithRake_);
}

std::string GameFinalScreenPlayerInfo::getMatchPositionFormated() const {
    // Negative points already carry their sign.
    const std::string points = numeric(points_) > 0 ? "+" + points_ : points_;
    return points + " pts  (" + matchPosition_ + "\u00BA)";
}

std::string GameFinalScreenPlayerInfo::toString() const {
    return "nick=" + nick_ + " rankPosition=" + rankPosition_ + " matchPosition=" + matchPosition_ +
           " creditsWon=" + creditsWon_ + " matchRake=" + matchRake_ + " points=" + points_ +
           " creditsWonWithRake=" + creditsWonWithRake_;
}

int GameFinalScreenPlayerInfo::ownPoints(const std::string& myData) {
    const auto f = split(myData);
    // "3/250" gives 250; fractions are cut toward zero.
    return f.size() < 2 ? 0 : static_cast<int>(numeric(f[1]));
}

}  // namespace zt
