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
///   marker `selected` and the avatars' in-game places;
/// - `trilha_peca_lado`, a piece: frames "<colour>_lado", "<colour>_cima" and "<colour>_cima2" for
///   "preta", "branca", "marrom" and "bege" (the four side views first), child `hitbox`.
class TrilhaClips {
  public:
    static constexpr double STEP = 86;
    static constexpr double TARGET = 60;
    static void registerAll();
    static pf::MovieClipPtr trilhaScreen(bool landscape);
    static pf::MovieClipPtr piece();
    /// The centre of a point (1 to 24) in the table clip.
    static pf::Point pointCentre(int point, bool landscape);
};

}  // namespace zt
