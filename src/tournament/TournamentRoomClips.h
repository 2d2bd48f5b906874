#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The clips of the tournament room's screens: the waiting room, the round screen with its rows, and the
/// final standings with its lines.
class TournamentRoomClips {
  public:
    static void registerAll();

    /// The waiting room: frame 1 portrait, 2 landscape; its `header` has the looks 1 to 10.
    static pf::MovieClipPtr waitingRoom();
    static constexpr double PLAYER_INFO_HEIGHT = 56;
    /// A row of the participants' list: avatar, nick and a button (1 add friend, 2 sent, 3 none).
    static pf::MovieClipPtr playerInfo();
    /// The participants' box: looks portrait collapsed 1, expanded 2, landscape collapsed 3, expanded 4.
    static pf::MovieClipPtr participantsBox(bool land);
    /// The prize table: looks portrait collapsed 1, expanded 2, landscape collapsed 3, expanded 4.
    static pf::MovieClipPtr prizePanel();
    /// The round screen's prize view: a backdrop and the full prize table ("landscape", "portrait").
    static pf::MovieClipPtr showAward();
    /// The round screen's audience bonus dialog: frame 1 portrait, 2 landscape.
    static pf::MovieClipPtr bonusDialog();
    /// The round screen: frame 1 landscape, 2 portrait.
    static pf::MovieClipPtr roundScreen();
    /// A row of the round's games or of the standings.
    static pf::MovieClipPtr resultRow(bool land);
    /// The final standings: frame 1 portrait, 2 landscape.
    static pf::MovieClipPtr finalScreen();
    /// A line of the final standings: looks 1 to 4 and "poker_portrait", "poker_landscape".
    static pf::MovieClipPtr finalLine();
};

}  // namespace zt
