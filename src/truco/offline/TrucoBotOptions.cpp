/*
 * Fills in the thresholds of the chosen level over the member defaults, which are level 1; the
 * draw chances and the two forceUp thresholds stay the same at every level.
 */
#include "truco/offline/TrucoBotOptions.h"

#include <stdexcept>

namespace zt {

TrucoBotOptions::TrucoBotOptions(int dif) : level(dif) {
    switch (dif) {
        case 1:
            break;  // the defaults are the easy level
        case 2:
            minChanceToAcceptSpecialHand = 6;
            minChanceToBet = 7;
            minChanceToRaise = 8;
            minChanceToAccept = 6;
            minPointsToPlayEnvido = 26;
            minPointsToPlayRealEnvido = 28;
            minPointsToPlayFaltaEnvido = 30;
            minPointsToPlayContraFlor = 30;
            minPointsToPlayContraFlorResto = 32;
            minPointsToAcceptEnvido = 28;
            break;
        case 3:
            minChanceToAcceptSpecialHand = 10;
            minChanceToBet = 9;
            minChanceToRaise = 10;
            minChanceToAccept = 8;
            minPointsToPlayEnvido = 28;
            minPointsToPlayRealEnvido = 30;
            minPointsToPlayFaltaEnvido = 32;
            minPointsToPlayContraFlor = 32;
            minPointsToPlayContraFlorResto = 35;
            minPointsToAcceptEnvido = 24;
            break;
        // For a level such as 0 or 4 the constructor throws, so no half-set object exists; isLevel
        // lets a caller check the number beforehand.
        default:
            throw std::invalid_argument("unknown difficulty");
    }
}

}  // namespace zt
