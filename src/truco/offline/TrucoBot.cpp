/*
 * Turns the current state of the table into one bot move. decide() first has collectData()
 * overwrite the fact members, then runs the thinkAbout steps in order until one returns true, with
 * the card choice as the last resort. Since the facts are members, they describe the table only as
 * it was at the last collectData().
 */
#include "truco/offline/TrucoBot.h"

#include <algorithm>

#include "truco/offline/TrucoGame.h"
#include "truco/offline/Util.h"

namespace zt {

TrucoBot::TrucoBot(TrucoGame& g, TrucoSlotPtr s, int dif, int n)
    : TrucoBot(g, std::move(s), dif, n, g.util()) {}

// The game and the generator are held by reference, so both must outlive the bot.
TrucoBot::TrucoBot(TrucoGame& g, TrucoSlotPtr s, int dif, int n, Util& u)
    : game(g), slot(std::move(s)), config(dif), totalPlayers(n), util(u) {}

int TrucoBot::thinkDelay() {
    const bool pending = game.isBetActive() || game.isFlorActive() || game.isEnvidoActive();
    return pending ? 2000 + util.randomInt(3000) : 500 + util.randomInt(1500);
}

TrucoBotAction TrucoBot::decide() {
    collectData();
    TrucoBotAction action;
    if (game.isEspanhol()) {
        if (thinkAboutFlor(action)) return action;
        if (thinkAboutEnvido(action)) return action;
    }
    if (thinkAboutBet(action)) return action;
    return thinkAboutCard();
}

void TrucoBot::collectData() {
    const int team = slot->team;
    atLeastOneRoundWon = atLeastOneTiedRound = atLeastOneRoundLost = false;
    for (int r : game.roundWinner) {
        if (r == -1)
            atLeastOneTiedRound = true;
        else if (r == team)
            atLeastOneRoundWon = true;
        else
            atLeastOneRoundLost = true;
    }

    winningCardPower = -1;
    for (const auto& s : game.slots)
        if (s->dealed) winningCardPower = std::max(winningCardPower, power(s->dealed));
    // Equal best cards from both teams leave this at -1; two from the same team still win for it.
    // An empty table also gives -1, so roundIsTied is true then too.
    winningCardTeam = -1;
    if (winningCardPower >= 0) {
        bool team0 = false, team1 = false;
        for (const auto& s : game.slots)
            if (s->dealed && power(s->dealed) == winningCardPower) (s->team == 0 ? team0 : team1) = true;
        if (team0 != team1) winningCardTeam = team0 ? 0 : 1;
    }
    weAreWinningTheRound = winningCardTeam == team;
    weAreLosingTheRound = winningCardTeam == 1 - team;
    roundIsTied = winningCardTeam == -1;

    const auto sorted = sortedHand();
    beaters.clear();
    tiers.clear();
    losers.clear();
    for (const auto& c : sorted) {
        const int p = power(c);
        // With no card on the table, the whole hand counts as beaters.
        if (winningCardPower < 0 || p > winningCardPower)
            beaters.push_back(c);
        else if (p == winningCardPower)
            tiers.push_back(c);
        else
            losers.push_back(c);
    }

    // One card counts once a round is won or tied, otherwise the best two. Powers 10 and 9 give 13
    // × 10/13 × 9/13, about 6.9; an empty hand gives 0.
    const size_t k = std::min<size_t>(atLeastOneRoundWon || atLeastOneTiedRound ? 1 : 2, sorted.size());
    handPowerCombined = 0;
    if (k > 0) {
        handPowerCombined = 13;
        for (size_t i = 0; i < k; ++i) handPowerCombined *= power(sorted[i]) / 13.0;
    }

    teamPlayed = true;
    for (const auto& s : game.slots)
        if (s->team == team && !s->tableCard()) teamPlayed = false;

    const bool topPair = holdsPower(sorted, 13) && holdsPower(sorted, 12);
    const bool lowerThree = holdsPower(sorted, 12) && holdsPower(sorted, 11) && holdsPower(sorted, 10);
    const bool zapShown = slot->dealed && power(slot->dealed) == 13;
    // A lone 13, in hand or already on the table, counts only after a won or tied round.
    sureWin = topPair || lowerThree ||
              ((atLeastOneRoundWon || atLeastOneTiedRound) && (holdsPower(sorted, 13) || zapShown));

    nobodyPlayed = game.slotsToPlay == game.totalPlayers;
    firstRound = game.roundWinner.empty();
    lastToPlay = game.slotsToPlay == 1;

    sureWinFlor = sureWinEnvido = false;
    if (game.isEspanhol()) {
        sureWinFlor = game.calculateFlorHand(slot) == 38;
        sureWinEnvido = game.calculateEnvidoHand(slot) == 33;
    }
}

bool TrucoBot::pass(double chance) {
    return util.random() <= chance;
}

int TrucoBot::power(const TrucoCardPtr& card) const {
    return card->cardPower(game.vira.get(), game.variation);
}

std::vector<TrucoCardPtr> TrucoBot::sortedHand() const {
    std::vector<TrucoCardPtr> sorted = slot->hand;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [this](const TrucoCardPtr& a, const TrucoCardPtr& b) { return power(a) > power(b); });
    return sorted;
}

bool TrucoBot::holdsPower(const std::vector<TrucoCardPtr>& cards, int p) const {
    return std::any_of(cards.begin(), cards.end(), [&](const TrucoCardPtr& c) { return power(c) == p; });
}

bool TrucoBot::tutorial() const {
    return game.needShowTutorial();
}

// Goes by fixed seat, not by comparing teams.
bool TrucoBot::isRivalSeat() const {
    return slot->seat == (totalPlayers == 4 ? "WEST" : "NORTH");
}

// The list must not be empty, as no index would be valid.
TrucoCardPtr TrucoBot::randomOf(const std::vector<TrucoCardPtr>& cards) {
    return cards[static_cast<size_t>(util.randomInt(static_cast<int>(cards.size())))];
}

}  // namespace zt
