/*
 * Applies the rules in order, the first match deciding: the remote flag overrides only the month
 * rule, never the checks before it.
 */
#include "graphics/recap/RecapAvailability.h"

namespace zt {

bool RecapAvailability::decide(const Facts& f) {
    if (f.locale == "_de_DE") return false;
    const bool prod = f.environment == "prod";
    if (f.checkAlreadyShown && prod && f.shownBefore) return false;
    if (f.daysSinceCreation < 30 || !f.playedAGame) return false;
    if (f.remoteFlag) return *f.remoteFlag == "true";
    return !prod || f.localMonth == 11 || f.localMonth == 0;
}

}  // namespace zt
