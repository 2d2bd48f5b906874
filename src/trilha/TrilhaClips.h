#pragma once

#include "graphics/util/SymbolClip.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"

namespace zt {

/// The Trilha table's clips, drawn in code in the design space:
/// - `TrilhaScreen`, the table clip: the standard table for "NORTH" and "SOUTH", the board of three
///   squares and their four cross lines, the tap targets `clique1`..`clique24` and highlights
///   `highlight1`..`highlight24` on the points, the 18 playing pieces `peca_south1`..`peca_north9`
///   and their drawer slots (`…_ref`), the captured rows' slots, the colour button `botao_cor`, the
///   marker `selected`, the avatars' in-game places, the two drawers `gaveta_south` and
///   `gaveta_north` (each with its nine pieces `peca1`..`peca9`, lying behind the board when closed)
///   and the side icons `icon_south` and `icon_north`;
/// - `trilha_peca_lado`, a piece: frames "<colour>_lado", "<colour>_cima" and "<colour>_cima2" for
///   "preta", "branca", "marrom" and "bege" (the four side views first), children `hitbox` and, on
///   the top views only, the blinking marker `capturable`;
/// - `TrilhaMatchScreen`, the four-seat score panel: the texts `matchPtsText`, `totalText`,
///   `<seat>Current` and `<seat>Total`, and the groups `<seat>Player` with `playerName` and an
///   `Avatar` named `avatar` (seats south, west, north, east).
class TrilhaClips {
  public:
    static constexpr double STEP = 86;
    static constexpr double TARGET = 60;
    /// The drawers' closed and open places: horizontal in landscape, vertical in portrait.
    static constexpr int CLOSED_GAVETA_SOUTH = 265;
    static constexpr int CLOSED_GAVETA_NORTH = 786;
    static constexpr int CLOSED_GAVETA_SOUTH_Y = 772;
    static constexpr int CLOSED_GAVETA_NORTH_Y = 267;
    static constexpr int PORTRAIT_GAVETA_X = 414;
    static constexpr int OPEN_GAVETA_SOUTH = 192;
    static constexpr int OPEN_GAVETA_NORTH = 861;
    static constexpr double OPEN_GAVETA_SOUTH_Y = 852.7;
    static constexpr double OPEN_GAVETA_NORTH_Y = 187.05;
    /// The drawers' vertical place in landscape.
    static constexpr int GAVETA_Y = 40;

    static void registerAll();
    static pf::MovieClipPtr trilhaScreen(bool landscape);
    static pf::MovieClipPtr piece();
    static pf::MovieClipPtr matchScreen();
    /// The centre of a point (1 to 24) in the table clip.
    static pf::Point pointCentre(int point, bool landscape);
    /// Where piece i (1 to 9) of a drawer lies inside it.
    static pf::Point drawerSlot(bool south, int i, bool landscape);
};

}  // namespace zt
