/*
 * Sorts the current game's similar games into solo and team variants and names the rule features
 * to compare, asking GameType and fixed lists and keeping no state between calls.
 */
#include "graphics/rules/RulesComparison.h"

#include <algorithm>

#include "game/GameType.h"

namespace zt {

// Keys must match exactly, in upper case. A game outside these families gets an empty list, which
// leaves the overlay without headings or marks.
std::vector<std::string> RulesComparison::featuresOf(const std::string& g) {
    if (g == "DOMINO" || g == "DOMINOMANO" || g == "DOMINODRAW") return {"7pieces", "BuyTillPlay"};
    if (GameType::isBuracoFamily(g))
        return {"clean", "trio", "trash_open", "joker", "canastra1000", "move_extra_hand_to_trash"};
    if (g == "CACHETA" || g == "PIFPAF") return {"9cards", "joker"};
    if (g == "LUDO" || g == "PARCHIS") return {"no_icon", "no_icon", "no_icon"};
    if (g == "TRUCOESPANHOL" || g == "TRUCO" || g == "TRUCOMANO" || g == "TRUCOMINEIRO" ||
        g == "TRUCOMINEIROMANO")
        return {"starts_with_1_points", "variable_trump", "iron_hand_11"};
    return {};
}

// CACHETA and PIFPAF count as solo whatever their default number of chairs; other games need fewer
// than four.
bool RulesComparison::isSolo(const std::string& g) {
    return GameType::getDefaultNumOfChairs(g) < 4 || g == "CACHETA" || g == "PIFPAF";
}

bool RulesComparison::has(const std::string& game, const std::string& feature) {
    const auto rules = GameType::getGameRules(game);
    return std::find(rules.begin(), rules.end(), feature) != rules.end();
}

RulesComparison RulesComparison::of(const std::string& current) {
    RulesComparison c;
    for (const auto& g : GameType::getSimilarGames(current)) (isSolo(g) ? c.solo : c.teams).push_back(g);
    c.features = featuresOf(current);
    c.startsSolo = isSolo(current);
    c.hasSideSwitch = GameType::isDominoFamily(current) || GameType::isBuracoFamily(current) ||
                      GameType::isTrucoFamily(current);
    return c;
}

}  // namespace zt
