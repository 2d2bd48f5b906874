#pragma once

namespace zt {

/// How bold a Truco bot is: the chances of its draws and its thresholds on the
/// hand power (0 to 13), the card power (0 to 13) and the envido and flor values,
/// one set per level (1 easy, 2 medium, 3 hard).
class TrucoBotOptions {
  public:
    /// Throws std::invalid_argument("unknown difficulty") for a level other than 1, 2 or 3.
    explicit TrucoBotOptions(int dif);
    static bool isLevel(int dif) { return dif >= 1 && dif <= 3; }

    int level = 1;

    double betChance = 0.8;
    double acceptChance = 0.8;
    double raiseChance = 0.7;
    double hideChance = 0.7;
    double killerStartChance = 0.5;
    double envidoChance = 0.8;
    double realEnvidoChance = 0.8;
    double faltaEnvidoChance = 0.9;
    double contraFlorChance = 0.8;
    double contraFlorRestoChance = 0.9;

    int forceUpIfLosingThreshold = 5;
    int forceUpIfWinningThreshold = 3;

    double minChanceToAcceptSpecialHand = 3;
    double minChanceToBet = 4;
    double minChanceToRaise = 5;
    double minChanceToAccept = 4;

    int minPointsToPlayEnvido = 20;
    int minPointsToPlayRealEnvido = 22;
    int minPointsToPlayFaltaEnvido = 28;
    int minPointsToPlayContraFlor = 28;
    int minPointsToPlayContraFlorResto = 30;
    /// Carried with each level; no decision of the bot reads it.
    int minPointsToAcceptEnvido = 20;
};

}  // namespace zt
