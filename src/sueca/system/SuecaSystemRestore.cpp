#include <algorithm>

#include "sueca/system/SuecaRules.h"
#include "sueca/system/SuecaSystem.h"
#include "sueca/system/SuecaSystemLog.h"
#include "utils/Logger.h"

namespace zt {

namespace s = detail::sueca;

namespace {

/// Whether a restored match is whole: four hands and piles of deck cards, each card once, the trick's
/// seats within range. A damaged save is not played on.
bool wholeMatch(const SuecaSystem& e, std::string& why) {
    if (e.cardsPerPlayer != SuecaSystem::CARDS_PER_PLAYER) {
        why = "another deal size";
        return false;
    }
    if (e.hands.size() != 4 || e.discard.size() != 4 || e.capturedCards.size() != 4 ||
        e.botsToUse.size() != 4 || e.positions.size() != 4) {
        why = "seat lists of the wrong size";
        return false;
    }
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        const auto& h = e.hands[static_cast<size_t>(i)];
        if (!h) {
            why = "a missing hand";
            return false;
        }
        for (const auto& c : h->getCardsId()) seen.push_back(c);
        for (const auto& c : e.capturedCards[static_cast<size_t>(i)]) seen.push_back(c);
        if (!e.discard[static_cast<size_t>(i)].empty()) seen.push_back(e.discard[static_cast<size_t>(i)]);
    }
    if (!e.deck) {
        why = "no deck";
        return false;
    }
    for (const auto& c : e.deck->getCardsId()) seen.push_back(c);
    std::sort(seen.begin(), seen.end());
    for (size_t k = 0; k < seen.size(); ++k)
        if (!SuecaRules::isDeckCard(seen[k]) || (k > 0 && seen[k] == seen[k - 1])) {
            why = "a card that is unknown or held twice: " + seen[k];
            return false;
        }
    if (e.currentPlayerIndex < 0 || e.currentPlayerIndex > 3 || e.trickLeader < -1 || e.trickLeader > 3) {
        why = "a seat out of range";
        return false;
    }
    // A hand in play holds the whole deck, and each team's points are those of its captured cards.
    if (e.isStartedGame) {
        if (seen.size() != SuecaRules::deckCodes().size()) {
            why = std::to_string(seen.size()) + " cards in a hand in play";
            return false;
        }
        int captured[2] = {0, 0};
        for (int i = 0; i < 4; ++i)
            for (const auto& c : e.capturedCards[static_cast<size_t>(i)])
                captured[i % 2] += SuecaRules::cardPoints(c);
        if (captured[0] != e.team1Pts || captured[1] != e.team2Pts) {
            why = "points that are not those of the captured cards";
            return false;
        }
    }
    // Between hands no card is held, and before a deal is accepted no trick has been played.
    const auto anyCard = [](const auto& lists) {
        return std::any_of(lists.begin(), lists.end(), [](const auto& l) { return !l.empty(); });
    };
    if ((!e.isStartedGame || !e.dealAccepted) && (anyCard(e.capturedCards) || anyCard(e.discard))) {
        why = "tricks of a hand not in play";
        return false;
    }
    if (!e.isStartedGame && !e.awaitingEndMatch &&
        std::any_of(e.hands.begin(), e.hands.end(), [](const auto& h) { return h->getLenght() > 0; })) {
        why = "cards held between hands";
        return false;
    }
    // Game points only grow, by two a hand at most; a bandeirada lifts a total to 4 at least.
    const int most = SuecaSystem::MATCH_GAME_POINTS + 2;
    if (e.accumulatedPoints < 0 || e.totalPointsTeam1 < 0 || e.totalPointsTeam2 < 0 ||
        e.totalPointsTeam1 > most || e.totalPointsTeam2 > most) {
        why = "game points out of range";
        return false;
    }
    return true;
}

}  // namespace

bool SuecaSystem::refresh() {
    if (!botSystem) {
        s::log().info("refresh: no match had started; nothing to resume");
        return false;
    }
    std::string why;
    if (!wholeMatch(*this, why)) {
        s::log().warn("refresh refused: the saved match is damaged ({})", why);
        return false;
    }
    relinkBot();
    // The bot holds the match's own hands: a save whose copy of them is damaged is mended.
    botSystem->botHands.assign(hands.begin(), hands.end());
    currentPlayer = seatOf(currentPlayerIndex);
    tell("beginRefresh");
    for (int i = 0; i < 4; ++i) {
        const std::string seat = seatOf(i);
        tell("enterPlayer", {seat, nickOf(i), avatarOf(i)});
        const auto codes = SuecaRules::sortedHand(handCodes(seat));
        tell("refreshHand", {seat, pf::toValue(codes)});
        if (seat == myPlayer && currentPlayer != myPlayer)
            for (const auto& c : codes) tell("hideCardPoints", {c});
        const auto& pile = capturedCards[static_cast<size_t>(i)];
        if (!pile.empty()) tell("refreshCaptured", {seat, pf::toValue(pile), team2Pts, team1Pts});
        const auto& onTable = discard[static_cast<size_t>(i)];
        if (!onTable.empty()) tell("refreshMeld", {seat, onTable});
    }
    tell("updateScoreboard", {totalPointsTeam1, totalPointsTeam2});
    tell("refreshTrunfo", {trunfoCard});
    tell("endRefresh");
    tell("setCurrentPlayer", {currentPlayer});
    tell("showPoints", {true});
    if (timers_) tell("setScoreboardStart", {static_cast<double>(timers_->now()) - elapsedTime});
    if (!isStartedGame) {
        // Saved between hands: the seat after the last trick's winner leads the next one.
        tell("refreshCaptured", {currentPlayer, pf::toValue(std::vector<std::string>{}), 0, 0});
        team1Pts = team2Pts = 0;
        matchCounter = 1;
        startMatch();
        return true;
    }
    if (!dealAccepted) {
        // Saved while a weak deal waited for its redeal.
        dealAttempt();
        return true;
    }
    if (currentPlayer != myPlayer) botPlay();
    return true;
}

}  // namespace zt
