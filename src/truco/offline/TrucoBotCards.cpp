/*
 * Chooses the card a bot plays and whether it goes face down. The rules in thinkAboutCard run from
 * special cases (tutorial, test switches, a tied round) to the ordinary ones for leading, winning
 * or losing the round, and the first match decides, so their order matters. They work on the
 * sorted hand and on the beaters, tiers and losers groups, which must already match the current
 * table. Cards that may be hidden pass through hideCard.
 */
#include "truco/offline/TrucoBot.h"
#include "truco/offline/TrucoGame.h"
#include "truco/offline/TrucoInternal.h"
#include "utils/Logger.h"

namespace zt {

namespace t = detail::truco;

TrucoBotAction TrucoBot::thinkAboutCard() {
    const auto sorted = sortedHand();
    // An empty hand has to leave here, because front and back below are undefined on an empty
    // list.
    if (sorted.empty()) {
        t::log().warn("{} has no card to choose from: invalid lists", slot->seat);
        return TrucoBotAction::none();
    }
    const TrucoCardPtr& best = sorted.front();
    const TrucoCardPtr& weakest = sorted.back();
    const auto play = [](const TrucoCardPtr& c) { return TrucoBotAction::play(c, false); };

    if (tutorial() && game.getCurrentGame() == 3 && slot->seat == "EAST" && sorted.size() == 3)
        return play(weakest);
    if (totalPlayers == 2) {
        // With two seats the indexes are 0 and 1, so 1 - idx is the other seat.
        const auto& opponent = game.slots[static_cast<size_t>(1 - slot->idx)];
        if (opponent->hide) return play(weakest);
    }
    // Two entries in roundWinner mean that two rounds are decided and the third is being played.
    if (game.botHideLastRound && game.roundWinner.size() == 2) return hideCard(best);
    if (game.botWillTryToTie && !tiers.empty()) return play(tiers.front());
    if (atLeastOneTiedRound) {
        if (!beaters.empty()) return play(beaters.front());
        if (!tiers.empty()) return play(tiers.front());
        return play(losers.back());
    }
    // The round stays tied and the top card wins the next one.
    if (firstRound && roundIsTied && lastToPlay && power(best) == 13) return play(weakest);
    if (nobodyPlayed) {
        if (atLeastOneRoundWon) return play(weakest);
        if (atLeastOneRoundLost) return play(best);
        if (pass(config.killerStartChance)) return play(best);
        return play(randomOf(sorted));
    }
    if (roundIsTied) return play(beaters.empty() ? weakest : beaters.back());
    if (weAreWinningTheRound) {
        if (lastToPlay) return hideCard(weakest);
        // At the default threshold of 3, a winning card of power 2 is topped with a random beater,
        // while one of power 3 is left to win.
        if (winningCardPower < config.forceUpIfWinningThreshold && !beaters.empty())
            return play(randomOf(beaters));
        if (!losers.empty()) return hideCard(losers.back());
        if (!tiers.empty()) return hideCard(tiers.back());
        return play(beaters.back());
    }
    if (!beaters.empty()) {
        if (winningCardPower < config.forceUpIfLosingThreshold && !lastToPlay) return play(randomOf(beaters));
        return play(beaters.back());
    }
    if (!tiers.empty() && !atLeastOneRoundLost) return play(tiers.back());
    return hideCard(weakest);
}

TrucoBotAction TrucoBot::hideCard(const TrucoCardPtr& card) {
    bool yes = false;
    if (!tutorial()) yes = pass(config.hideChance);
    // The switch overrides both the draw and the tutorial, but the game's own conditions in the
    // return below still apply.
    if (game.botHideLastRound) yes = true;
    return TrucoBotAction::play(card, yes && game.canHide() && !game.isEspanhol());
}

}  // namespace zt
