#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zt {

/// The player's standing in one mode's ranking for the five periods (day, week, month, year, all
/// time): a position (0 for none) and the points of each.
struct SolitaireStanding {
    enum Period { DAY, WEEK, MONTH, YEAR, ALL, PERIODS };
    std::array<int, PERIODS> position{};
    std::array<int, PERIODS> points{};

    /// The server's answer: five "position-points" fields joined by ":". Fewer fields, or none,
    /// give nothing (the stored standing stays as it was).
    static std::optional<SolitaireStanding> parse(const std::string& answer);
};

/// What the result panel says of a finished deal's ranking: a message key with its argument (or
/// the text itself), the ranking label's frame and the text size, each 0 where it stays as it is.
struct SolitaireRankingMessage {
    std::string key;
    std::vector<std::string> args;
    /// A ready text (the "highscore" line) in place of the key.
    bool literal = false;
    int frame = 0;
    int fontSize = 0;

    /// The first row that holds decides, from the standings before and after the deal and its points.
    static SolitaireRankingMessage choose(const SolitaireStanding& pre, const SolitaireStanding& post,
                                          int points, const std::string& highscoreText);
};

}  // namespace zt
