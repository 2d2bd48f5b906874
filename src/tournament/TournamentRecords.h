#pragma once

namespace zt {

/// Makes the three tournament records known to the codec under their read names.
class TournamentRecords {
  public:
    static void registerAll();
};

}  // namespace zt
