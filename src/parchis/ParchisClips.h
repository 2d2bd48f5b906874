#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The board screen's clips, drawn in code in the design space:
/// - `ParchisScreen`, the table clip of one board (Parchís or Ludo) in one orientation, on the
///   standard table of seats "A" to "D": the board ("board" with a frame per user colour, or
///   "board_ludo" with "ludo_" + colour), the sixteen pieces "peca_p<p><n>" (child "peao" with the
///   frames "red", "yellow", "green", "blue"), the hidden reference marks "peca_ref_x1".."x8",
///   "peca_ref_p<p><n>" (homes) and "peca_ref_f<p><n>" (goals), the big dice "dado" (faces "d1".."d6",
///   "animation", "animation5", "animation6" with their ends) and its tap area "dado_event", the go
///   button "botao_go" and the arrows "botao_seta_left" and "botao_seta_right", the selection marks,
///   destination highlights and path dots, the pop-ups "microparadinha" and "fogos", the hint
///   "hint_msg" (frames "land_2lines", "land_3lines", "port_2lines", "port_3lines", text "msg"), and
///   per seat s: "current_"s, "dado_"s, "animacao_dado_"s, "animacao_mais1_"s, "player_name_"s,
///   "brilho_avatar_"s, "extraplaystext_"s and "avatar_game_"s.
class ParchisClips {
  public:
    static constexpr uint32_t RED = 0xE53935;
    static constexpr uint32_t YELLOW = 0xFBC02D;
    static constexpr uint32_t GREEN = 0x43A047;
    static constexpr uint32_t BLUE = 0x1E88E5;

    static void registerAll();
    static pf::MovieClipPtr parchisScreen(bool landscape, bool parchis);
    static uint32_t colourOf(const std::string& name);
    /// A die face clip: frames "d1".."d6".
    static pf::MovieClipPtr dieFaces(double size);
    /// The bonus and capture pop-up `microparadinha`: labels "parchis10", "parchis20",
    /// "capturaInimiga", "ludoExtra" and "ludoCaptura", each played to its "_end" label.
    static pf::MovieClipPtr bonusPopUp();
    static constexpr int POP_UP_FRAMES = 36;
    /// The fireworks `fogos` over a goal whose four pieces are home: a colour ("red", "yellow",
    /// "green", "blue") and "H" (spread sideways, for an up or down goal) or "V" (spread up and down,
    /// for a left or right goal), each played to its "_end" label.
    static pf::MovieClipPtr fireworks();
    /// The end-of-game score panel `ParchisMatchScreen`: the totals "southTotal", "westTotal",
    /// "northTotal" and "eastTotal" under the seats' groups "aPlayer" to "dPlayer" (the seats from
    /// the bottom clockwise), each an `Avatar` "avatar" over a text "playerName".
    static pf::MovieClipPtr matchScreen();
    static constexpr int FIREWORKS_FRAMES = 24;
    /// The frames of each of a piece's effect labels ("capture_right", "capturedLeft",
    /// "finalTileUp", "respawn", …), each played to its "_end" label.
    static constexpr int PIECE_EFFECT_FRAMES = 12;
    /// The heights `hint_msg` slides to, where its bubble rests over the board.
    static constexpr double HINT_REST_Y_LANDSCAPE = -48.95;
    static constexpr double HINT_REST_Y_PORTRAIT = -35;
};

}  // namespace zt
