#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zt {

/// What the end-of-match screen reads of the running tournament: the round
/// and its remaining time (the table's scoreboard reads the same, through
/// the scoreboard's tournament seam), the standing teams and the
/// tournament's title. The tournament screens set the rest; until they do,
/// no team stands and the title is empty.
class TournamentInfo {
  public:
    struct Hooks {
        /// The tournament points of the first standing team holding one of the nicks; 0 for none.
        std::function<int(const std::vector<std::string>& nicks)> getTeamPV;
        /// The place of that team; 0 for none.
        std::function<int(const std::vector<std::string>& nicks)> getTeamPosition;
        /// The message key of the current tournament's title.
        std::function<std::string()> getTournamentTitle;
    };
    static const Hooks& hooks();
    /// Installs the seam; empty members keep their defaults.
    static void set(Hooks hooks);
    static void reset();

    static int getCurrentRound();
    static int getTotalRounds();
    static std::string getRemainingRoundTime();
    static int getTeamPV(const std::vector<std::string>& nicks) { return hooks().getTeamPV(nicks); }
    static int getTeamPosition(const std::vector<std::string>& nicks) {
        return hooks().getTeamPosition(nicks);
    }
    static std::string getTournamentTitle() { return hooks().getTournamentTitle(); }
};

}  // namespace zt
