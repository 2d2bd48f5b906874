#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scala40/system/replay/PlayMeldAction.h"

namespace zt {

/// One completed turn of a recorded game: where the seat drew, what it did
/// with melds, and the card it discarded.
class Scala40ReplayTurn {
  public:
    bool buyFromDiscard = false;
    std::string discardCardId;
    std::vector<PlayMeldAction> playMelds;

    /// The turn's line of the log, without its line feed.
    std::string toString() const;
    /// Reads what follows "replay:" on a turn line; none when it is malformed. A turn
    /// under way (saved with its game) may have no discard yet.
    static std::optional<Scala40ReplayTurn> parse(const std::string& text, bool complete = true);
};

}  // namespace zt
