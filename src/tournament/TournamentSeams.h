#pragma once

namespace zt {

/// Where the tournaments meet the rest of the app: the lobby's tournament room, the tables' scoreboard
/// and the end of a match (the running tournament's round, clock and standings), the framework's
/// tournament message box, the rewarded video of an entry, and the codec's records.
class TournamentSeams {
  public:
    static void install();
};

}  // namespace zt
