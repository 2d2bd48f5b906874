#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The Truco table's clips, drawn in code: the table clip `TrucoScreen` with
/// its hand panel, pile, vira place, play area, manilha panel, result dialog
/// and per-seat places; and the call clips (`TrucoCall`, `EnvidoCall`,
/// `FlorCall`, `TrucoAccept`, `TrucoRun`, `TrucoGato`).
class TrucoClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr trucoScreen(bool twoPlayers, bool landscape);
};

}  // namespace zt
