#include <algorithm>

#include "sueca/system/SuecaRules.h"
#include "sueca/system/SuecaSystem.h"
#include "sueca/system/SuecaSystemLog.h"
#include "utils/Logger.h"

namespace zt {

namespace s = detail::sueca;

namespace {

bool isSeat(const std::string& seat) {
    return seat == "SOUTH" || seat == "WEST" || seat == "NORTH" || seat == "EAST";
}

template <class T>
bool onlySeats(const std::map<std::string, T>& bySeat) {
    return std::all_of(bySeat.begin(), bySeat.end(), [](const auto& e) { return isSeat(e.first); });
}

/// Whether a restored match is whole: four hands and piles of deck cards, each card once, every entry
/// under one of the four seats, and the trick on the table laid in turn up to the seat to play. A
/// damaged save is not played on.
bool wholeMatch(const SuecaSystem& e, std::string& why) {
    if (e.cardsPerPlayer != SuecaSystem::CARDS_PER_PLAYER) {
        why = "another deal size";
        return false;
    }
    if (e.positions != std::vector<std::string>{"SOUTH", "WEST", "NORTH", "EAST"}) {
        why = "another order of the seats";
        return false;
    }
    if (!onlySeats(e.hands) || !onlySeats(e.discard) || !onlySeats(e.capturedCards) ||
        !onlySeats(e.botsToUse)) {
        why = "an entry under no seat";
        return false;
    }
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        const std::string seat = SuecaSystem::seatOf(i);
        const auto h = e.handOf(seat);
        if (!h) {
            why = "a missing hand";
            return false;
        }
        for (const auto& c : h->getCardsId()) seen.push_back(c);
        if (const auto pile = e.capturedCards.find(seat); pile != e.capturedCards.end())
            for (const auto& c : pile->second) seen.push_back(c);
    }
    for (const auto& [seat, code] : e.discard) seen.push_back(code);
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
    if (e.currentPlayerIndex < 0 || e.currentPlayerIndex > 3) {
        why = "a seat out of range";
        return false;
    }
    // The seats play in turn from the trick's leader: the cards lie on the seats just before the one
    // to play (a whole trick has its last card on the seat to play).
    const int n = static_cast<int>(e.discard.size());
    const int leader = e.trickLeader();
    for (int k = 0; k < n; ++k)
        if (e.cardOnTable(SuecaSystem::seatOf((leader + k) % 4)).empty()) {
            why = "a trick that was not laid in turn";
            return false;
        }
    if (n > 0 && e.firstSuitPlayed != SuecaRules::suitOf(e.cardOnTable(SuecaSystem::seatOf(leader)))) {
        why = "a led suit that is not the suit of the trick's first card";
        return false;
    }
    int onTable[2] = {0, 0};
    for (const auto& [seat, code] : e.discard)
        onTable[SuecaSystem::teamOf(seat) - 1] += SuecaRules::cardPoints(code);
    if (onTable[0] != e.playPts1 || onTable[1] != e.playPts2) {
        why = "trick points that are not those of the cards on the table";
        return false;
    }
    // The lesson holds the bots, and the lesson is never saved.
    if (e.lockBotPlays) {
        why = "the bots held by a lesson";
        return false;
    }
    // One trick a turn: the tricks taken come before the one on the table.
    size_t taken = 0;
    bool won[2] = {false, false};
    for (const auto& [seat, pile] : e.capturedCards) {
        taken += pile.size();
        if (!pile.empty()) won[SuecaSystem::teamOf(seat) - 1] = true;
    }
    const size_t before = 4 * static_cast<size_t>(std::max(e.matchCounter - 1, 0));
    if (e.matchCounter < 1 || e.matchCounter > SuecaSystem::CARDS_PER_PLAYER ||
        (taken != before && !(n == 4 && taken == before + 4))) {
        why = "a trick count that is not that of the tricks taken";
        return false;
    }
    if (won[0] != e.team1WinThisRound || won[1] != e.team2WinThisRound) {
        why = "tricks won that are not those of the piles";
        return false;
    }
    // A hand in play holds the whole deck, and each team's points are those of its captured cards.
    if (e.isStartedGame) {
        if (seen.size() != SuecaRules::deckCodes().size()) {
            why = std::to_string(seen.size()) + " cards in a hand in play";
            return false;
        }
        int captured[2] = {0, 0};
        for (const auto& [seat, pile] : e.capturedCards)
            for (const auto& c : pile) captured[SuecaSystem::teamOf(seat) - 1] += SuecaRules::cardPoints(c);
        if (captured[0] != e.team1Pts || captured[1] != e.team2Pts) {
            why = "points that are not those of the captured cards";
            return false;
        }
    }
    // Between hands no card is held, and before a deal is accepted no trick has been played.
    const bool anyCaptured = std::any_of(e.capturedCards.begin(), e.capturedCards.end(),
                                         [](const auto& p) { return !p.second.empty(); });
    if (!e.dealAccepted() && (anyCaptured || !e.discard.empty())) {
        why = "tricks of a hand not in play";
        return false;
    }
    if (!e.isStartedGame && std::any_of(e.hands.begin(), e.hands.end(), [](const auto& h) {
            return h.second && h.second->getLenght() > 0;
        })) {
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
    botSystem->botHands = hands;
    currentPlayer = seatOf(currentPlayerIndex);
    tell("beginRefresh");
    for (int i = 0; i < 4; ++i) {
        const std::string seat = seatOf(i);
        tell("enterPlayer", {seat, nickOf(i), avatarOf(i)});
        const auto codes = SuecaRules::sortedHand(handCodes(seat));
        tell("refreshHand", {seat, pf::toValue(codes)});
        if (seat == myPlayer && currentPlayer != myPlayer)
            for (const auto& c : codes) tell("hideCardPoints", {c});
        if (const auto pile = capturedCards.find(seat); pile != capturedCards.end() && !pile->second.empty())
            tell("refreshCaptured", {seat, pf::toValue(pile->second), team2Pts, team1Pts});
        const std::string onTable = cardOnTable(seat);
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
    if (!dealAccepted()) {
        // Saved while a weak deal waited for its redeal: a deal without trump is not played on.
        dealAttempt();
        return true;
    }
    if (currentPlayer != myPlayer) botPlay();
    return true;
}

}  // namespace zt
