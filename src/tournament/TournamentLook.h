#pragma once

#include <memory>
#include <string>

#include "graphics/lobby/RoomChatSlot.h"
#include "graphics/screen/Screen.h"
#include "tournament/DIVUTournamentData.h"

namespace zt {

class Dialog;

/// What the tournament room's screens (waiting room, round, final standings) share of their looks.
class TournamentLook {
  public:
    /// Replaces the screen's background by a new clip of the symbol at the frame; none (with a log line)
    /// when the library lacks it.
    static pf::MovieClipPtr replaceBackground(Screen& screen, const std::string& symbol, int frame);
    /// The header's game logo over its anchor (which hides), its backdrop in the game's colour unless the
    /// tournament has a special look, and its trophy.
    /// `backdropTinted`: the game's colour goes to the header's backdrop instead of the logo's.
    /// The logo takes `logoHeight` as its base height, at most `logoWidth` wide, `logoOffsetY` below the
    /// anchor's centre.
    static void dressHeader(const pf::MovieClipPtr& header, double logoHeight, double logoWidth,
                            double logoOffsetY, bool tinted, bool backdropTinted = false);
    /// Lays the room chat on the screen's look; its messages go out through the screen's endpoint
    /// under the screen's remote class.
    static void placeChat(Screen& screen, RoomChatSlot& chat);
    /// The prize table of a pro tournament on the panel's current look: each place's coins for the
    /// number of players and the record's points (places 4 to 15 where the look shows them).
    static void fillPrizes(const pf::DisplayObjectPtr& panel, const DIVUTournamentDataPtr& tournament,
                           const std::string& game, int players);
    /// The audience bonus dialog over the screen: the bonus and the thermometer's step.
    static std::shared_ptr<Dialog> openAudienceDialog(Screen& screen, int bonus, int step);
    /// The round screen's own audience bonus dialog (`TournamentBonusDialog`) over the screen.
    static pf::MovieClipPtr openBonusDialog(Screen& screen, int bonus, int step);
};

}  // namespace zt
