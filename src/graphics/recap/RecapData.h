#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace zt {

/// The player's year as the server tells it; every figure has its default when the answer lacks it.
struct RecapData {
    double matches = 0, minutes = 0;
    std::vector<std::string> bestGames;
    double victories = 0, draws = 0, defeats = 0;
    double achievements = 0, level = 0, trophies = 0;
    /// 0 for January to 11 for December.
    int bestMonth = 0;
    std::string bestMonthTimePlayed = "00:00";
    std::string userCreationYear = "0", yearsAsUser = "0", matchesText = "0";

    /// Reads a map answer; anything else gives the defaults (logged).
    static RecapData of(const pf::Value& answer);
    /// Which game key shows in the frames game1 to game3: one game in the middle frame alone.
    static std::array<std::optional<std::string>, 3> gameSlots(const std::vector<std::string>& best);
    /// The frame label of a game for a locale code ("_pt_BR"): the lower-case key and the code.
    static std::string gameLabel(const std::string& game, const std::string& locale);
};

}  // namespace zt
