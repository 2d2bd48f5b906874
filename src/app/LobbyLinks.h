#pragma once

namespace zt {

/// Joins the lobby to the features built beside it: the stake lobby and the
/// entry-fee dialog of the match end, and the messaging service's road to an
/// invitation's table. Each sits in a library the lobby cannot name.
class LobbyLinks {
  public:
    static void install();
};

}  // namespace zt
