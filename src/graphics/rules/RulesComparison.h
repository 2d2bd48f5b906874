#pragma once

#include <string>
#include <vector>

namespace zt {

/// What the variants overlay compares: a family's variants split into
/// one-against-one and team games, and the rule features set side by side.
struct RulesComparison {
    std::vector<std::string> solo;   // one against one, in the family's order
    std::vector<std::string> teams;  // the rest
    std::vector<std::string> features;
    bool startsSolo = false;  // the side of the current game
    bool hasSideSwitch = false;

    /// The comparison for the current game (an upper-case key).
    static RulesComparison of(const std::string& currentGame);
    static std::vector<std::string> featuresOf(const std::string& currentGame);
    static bool isSolo(const std::string& game);
    /// Whether the game's rule list holds the feature.
    static bool has(const std::string& game, const std::string& feature);
    const std::vector<std::string>& side(bool soloSide) const { return soloSide ? solo : teams; }
};

}  // namespace zt
