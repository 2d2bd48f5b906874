/*
 * Decides from the stored match counters and flags, together with the connection state, whether
 * the rating prompt may show; it only reads and changes nothing.
 */
#include "graphics/screen/RatingPrompt.h"

#include "game/GameTraits.h"
#include "graphics/screen/ScreenInternal.h"
#include "utils/AppShell.h"
#include "utils/Register.h"

namespace zt {

bool RatingPrompt::due() {
    auto& reg = Register::getInstance();
    const std::string edition = AppShell::getAppGameType();
    const double played = reg.get("rating_playedGames", 0).toNumber();
    const bool rated = reg.getBoolean("ratedApp");
    const bool won = reg.getBoolean("i_won_last_match");
    // A stored minimum wins; without one, 2 matches suffice for long-match editions and 3 are
    // needed elsewhere.
    const double minimum = reg.get("minimun_playedGames_to_show_rating_overlay",
                                   GameTraits::of(edition).editionLongMatches ? 2 : 3)
                               .toNumber();
    auto& hooks = detail::screen::hooks();
    return !hooks.offlineMode() && !hooks.inReconnection() && played >= minimum && !rated && won;
}

}  // namespace zt
