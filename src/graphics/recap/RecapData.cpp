/*
 * Turns the server's answer into a plain record that holds a value for every figure. of() starts
 * from the defaults and overwrites them key by key through two small readers, so one missing
 * figure does not spoil the rest. The static helpers then work on the game keys alone, choosing a
 * picture frame for each game and building the label looked up in the art.
 */
#include "graphics/recap/RecapData.h"

#include <algorithm>
#include <cctype>

#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& recapDataLog() {
    static Logger& log = Logger::getLogger("RecapData");
    return log;
}

// A figure may come as a number or as text; a missing key or a value of another type counts as 0.
double numberAt(const pf::Map& m, const char* key) {
    const auto v = m.get(key);
    return v.isNumeric() || v.isText() ? v.toNumber() : 0;
}

// Only a nullish value takes the fallback, so an empty text stays empty.
std::string textAt(const pf::Map& m, const char* key, const std::string& fallback) {
    const auto v = m.get(key);
    return v.isNullish() ? fallback : v.toText();
}

}  // namespace

RecapData RecapData::of(const pf::Value& answer) {
    RecapData d;
    if (!answer.isMap()) {
        recapDataLog().warn("The year recap answer is not a map: the defaults show");
        return d;
    }
    const auto& m = *answer.map();
    d.matches = numberAt(m, "matches");
    // The same key is read twice: step 3 shows this text as the server wrote it, while the summary
    // formats the number.
    d.matchesText = textAt(m, "matches", "0");
    d.minutes = numberAt(m, "minutes");
    if (const auto games = m.get("bestGames"); games.isList())
        for (const auto& g : *games.list())
            if (g.isText() && !g.toText().empty()) d.bestGames.push_back(g.toText());
    d.victories = numberAt(m, "victories");
    d.draws = numberAt(m, "draws");
    d.defeats = numberAt(m, "defeats");
    d.achievements = numberAt(m, "achievements");
    d.level = numberAt(m, "level");
    d.trophies = numberAt(m, "trophies");
    // A month outside the year would name no month: it reads as January.
    const double month = numberAt(m, "bestMonth");
    // The range is tested before the cast: 11 stays 11, 12 and -1 become 0, and a NaN fails both
    // comparisons instead of reaching the cast.
    d.bestMonth = month >= 0 && month <= 11 ? static_cast<int>(month) : 0;
    d.bestMonthTimePlayed = textAt(m, "bestMonthTimePlayed", "00:00");
    d.userCreationYear = textAt(m, "userCreationYear", "0");
    d.yearsAsUser = textAt(m, "yearsAsUser", "0");
    return d;
}

std::array<std::optional<std::string>, 3> RecapData::gameSlots(const std::vector<std::string>& best) {
    std::array<std::optional<std::string>, 3> slots;
    // A single game goes to index 1, which is game2; two games take indexes 0 and 1, and a fourth
    // is dropped.
    if (best.size() == 1) {
        slots[1] = best[0];
    } else {
        for (size_t i = 0; i < std::min<size_t>(3, best.size()); ++i) slots[i] = best[i];
    }
    return slots;
}

std::string RecapData::gameLabel(const std::string& game, const std::string& locale) {
    std::string key = game;
    // "Chess" with "_pt_BR" gives "chess_pt_BR". The parameter is unsigned because tolower is
    // undefined for negative char values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key + locale;
}

}  // namespace zt
