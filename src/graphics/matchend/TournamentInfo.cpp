/*
 * Serves tournament data from two sources: round numbers and time are read from the scoreboard on
 * each call, while team standing and title go through one replaceable set of hooks.
 */
#include "graphics/matchend/TournamentInfo.h"

#include "graphics/table/BuracoScoreboard.h"

namespace zt {

namespace {

// Calling an empty std::function throws, so every set of hooks passes through here before it is
// stored, and callers need no check.
void fillDefaults(TournamentInfo::Hooks& h) {
    if (!h.getTeamPV) h.getTeamPV = [](const std::vector<std::string>&) { return 0; };
    if (!h.getTeamPosition) h.getTeamPosition = [](const std::vector<std::string>&) { return 0; };
    if (!h.getTournamentTitle) h.getTournamentTitle = [] { return std::string(); };
}

TournamentInfo::Hooks& seam() {
    static TournamentInfo::Hooks h = [] {
        TournamentInfo::Hooks d;
        fillDefaults(d);
        return d;
    }();
    return h;
}

}  // namespace

const TournamentInfo::Hooks& TournamentInfo::hooks() {
    return seam();
}

void TournamentInfo::set(Hooks hooks) {
    fillDefaults(hooks);
    seam() = std::move(hooks);
}

// Empty hooks make set() put every default back.
void TournamentInfo::reset() {
    set({});
}

int TournamentInfo::getCurrentRound() {
    return BuracoScoreboard::tournamentRound().currentRound();
}

int TournamentInfo::getTotalRounds() {
    return BuracoScoreboard::tournamentRound().totalRounds();
}

std::string TournamentInfo::getRemainingRoundTime() {
    // No remaining time becomes an empty string.
    return BuracoScoreboard::tournamentRound().remainingRoundTime().value_or("");
}

}  // namespace zt
