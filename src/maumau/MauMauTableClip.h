#pragma once

#include <string>

#include "maumau/MauMauHandLayout.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"

namespace zt {

/// The Mau-Mau table clip `MauMauScreen`, drawn in code in the design space (1137 × 640, 640 × 1137
/// upright): the standard table for the eight seats "A" to "H" (the own seat "A" at the bottom, the
/// others clockwise) and, per seat x in lower case, the hand marks `card_x_base` (and for the other
/// seats `card_x_base1`, `card_x_base2`, the fan's ends), the animation anchor `avatar_game_x`, the
/// name `name_x`, the balloon `maumau_baloon_x`, the punishment ball `bola_x` and the turn ring
/// `current_player_x` ("green", "red"; the half-disc masks `mask_right`, `mask_left`); the piles `deck`
/// and `discard`, the drop zone `playArea`, the button panel `menu_background` (a frame per table
/// colour) with `sort_button`, `pass_button`, `maumau_button` and `acusate_button`, the direction arrow
/// `sentido` ("start", "horario", "antihorario"), the chosen-suit badge `chosenSuit` (its `naipe` by
/// suit letter, "in", "out"), `playTime`, the special-card clips `animacaoMauMau`, `animacaoAcusar`,
/// `animacaoQ`, `animacaoA`, `animacao9`, `animacao7`, `animacaoJ` with their anchor
/// `animacaoPlaceholder`, and the suit chooser `animacaoJ_A`. The call's clips `AnimacaoMauMau` and
/// `AnimacaoCarte` are symbols of their own.
class MauMauTableClip {
  public:
    static void registerAll();
    static pf::MovieClipPtr maumauScreen(bool landscape);
    /// Where a seat's picture sits.
    static pf::Point avatarSpot(const std::string& seat, bool landscape);
    /// The seat's hand marks: the middle (the own hand's centre) and the fan's two ends.
    static MauMauHandLayout::Mark handMark(const std::string& seat, bool landscape, int which = 0);
    /// The clip of a Mau-Mau call: `AnimacaoCarte` in French, `AnimacaoMauMau` otherwise.
    static pf::MovieClipPtr callClip(bool french);
};

}  // namespace zt
