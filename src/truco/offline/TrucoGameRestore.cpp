#include <algorithm>

#include "truco/offline/TrucoBot.h"
#include "truco/offline/TrucoGame.h"
#include "truco/offline/TrucoInternal.h"
#include "utils/Logger.h"

namespace zt {

namespace t = detail::truco;

namespace {

/// A read match can be played on: its seats stand in their places and its turn is one of them.
bool isWhole(const TrucoGame& g) {
    if ((g.totalPlayers != 2 && g.totalPlayers != 4) ||
        g.slots.size() != static_cast<size_t>(g.totalPlayers) || g.scores.size() != 2)
        return false;
    for (size_t i = 0; i < g.slots.size(); ++i)
        if (!g.slots[i] || g.slots[i]->idx != static_cast<int>(i)) return false;
    // A card that did not read back leaves a hole in its list.
    const auto holed = [](const std::vector<TrucoCardPtr>& cards) {
        return std::find(cards.begin(), cards.end(), nullptr) != cards.end();
    };
    if (holed(g.deck) || holed(g.thisRoundCards)) return false;
    // The seats that must answer a call are seats of the match.
    const auto seated = [&g](const std::vector<TrucoSlotPtr>& list) {
        return std::all_of(list.begin(), list.end(), [&g](const TrucoSlotPtr& s) {
            return s && s->idx >= 0 && s->idx < g.totalPlayers;
        });
    };
    if (!seated(g.slotsToAnswer) || !seated(g.envidoSlotsToAnswer) || !seated(g.florSlotsToAnswer))
        return false;
    for (const auto& s : g.slots)
        if (holed(s->hand) || s->seat != TrucoSlot::seatName(s->idx, g.totalPlayers) || s->team != s->idx % 2)
            return false;
    if (g.maxScore != (g.isEspanhol() ? 24 : 12) || g.slotsToPlay < 0 || g.slotsToPlay > g.totalPlayers ||
        g.currentBet < 1 || g.currentBet > g.maxScore)
        return false;
    // The teams that called or won a bet, the envido or the flor: none yet, or one of the two.
    for (int team : {g.lastBetTeam, g.lastEnvidoTeam, g.envidoTeamWinner, g.lastFlorTeam, g.florTeamWinner,
                     g.refreshSetWinner})
        if (team < -1 || team > 1) return false;
    // A match runs from its start to its end: out of play there is nothing to play on (a match
    // saved before it began is no damage, see begun()).
    if (!g.running) return false;
    // A hand in play: three cards a seat, held, on the table or played in a finished round, and the
    // turned card where the variation turns one.
    {
        if (g.roundWinner.size() > 3 || (g.variation == "paulista" && !g.vira)) return false;
        for (const auto& s : g.slots)
            if (s->hand.size() + g.roundWinner.size() + (s->tableCard() ? 1 : 0) != 3) return false;
    }
    return g.currentSlot >= 0 && g.currentSlot < g.totalPlayers && g.setStartingSlot >= 0 &&
           g.setStartingSlot < g.totalPlayers && g.diff >= 1 && g.diff <= 3;
}

}  // namespace

bool TrucoGame::refresh() {
    if (!hasGui() || !isWhole(*this)) {
        t::log().error(
            "refresh of a match that cannot be played on: no table, seats out of place or no bot level");
        return false;
    }
    loading = true;
    tell("setGameBegan", {true});
    for (const auto& s : slots) {
        const auto i = static_cast<size_t>(s->idx);
        if (i < players.size() && players[i])
            tell("enterPlayer", {s->seat, players[i]->name, players[i]->avatar});
    }
    tell("allPlayersLoaded");
    if (variation == "paulista" && vira) tell("showVira", {vira->externalId});
    tell("beginDistribution");
    tell("createDeck");
    shuffledSigns = util_.drawWithoutReplacement(std::vector<int>{1, 2, 3, 4});
    tell("signsMappingAcquired", {pf::toValue(shuffledSigns)});
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        const auto& s = *it;
        if (auto c = s->tableCard()) tell("distribute2", {s->seat, c->externalId, true});
        for (const auto& c : s->hand) tell("distribute2", {s->seat, c->externalId, true});
    }
    bool userAnswersCall = false, userAnswersEnvido = false, userAnswersFlor = false;
    for (const auto& s : slots) {
        if (s->idx != 0) {
            s->bot = std::make_shared<TrucoBot>(*this, s, diff, totalPlayers);
        } else {
            userAnswersCall = doIHaveToAnswer(s);
            userAnswersEnvido = doIHaveToAnswerEnvido(s);
            userAnswersFlor = doIHaveToAnswerFlor(s);
        }
        if (auto c = s->tableCard())
            tell("playPiece", {c->externalId, pf::Value::list({s->seat, s->hide != nullptr})});
    }
    if (currentBet > 2) tell("setOpponentAskTruco", {lastBetTeam == 1});
    notifyScore();
    const std::string team1Seat = totalPlayers == 2 ? "NORTH" : "EAST";
    for (size_t i = 0; i < roundWinner.size(); ++i) {
        const int r = roundWinner[i];
        pf::Value seats = r == 0   ? pf::Value::list({"SOUTH"})
                          : r == 1 ? pf::Value::list({team1Seat})
                                   : pf::Value::list({"SOUTH", team1Seat});
        tell("updateScoreLigth", {seats, static_cast<int>(i)});
    }
    tell("setCurrentPlayer", {slots[static_cast<size_t>(currentSlot)]->seat});

    for (auto& step : steps_) armStep(step);
    checkBots2Play();
    everRefreshed = true;

    if (endSetScheduled) {
        waitTruco = true;
        arm(Step::EndSet, RESTORED_SCORING_DELAY_MS, -1, refreshSetWinner);
        arm(Step::EndLateCalls, LATE_CALL_WINDOW_MS);
    }
    const auto& user = slots[0];
    if (isEspanhol()) {
        if (userAnswersFlor) {
            if (!canPlayFlor(user)) {
                playFlor(user, RUN);  // a user without flor can only refuse it: the restore ends here
                return true;
            }
            arm(Step::AskFlorAgain, REASK_DELAY_MS);
        }
        if (userAnswersEnvido) arm(Step::AskEnvidoAgain, REASK_DELAY_MS);
    }
    if (userAnswersCall) {
        if (isSpecialHand(0))
            arm(Step::AskElevenAgain, REASK_ELEVEN_DELAY_MS);
        else
            arm(Step::AskTrucoAgain, REASK_DELAY_MS);
    }
    if (variation == "mineiro" || isEspanhol()) arm(Step::RefreshManilhas, MANILHAS_REFRESH_DELAY_MS);
    tell("setScoreboardStart", {static_cast<double>(now() - static_cast<int64_t>(elapsedTime))});
    return true;
}

}  // namespace zt
