#pragma once

#include <string>

#include "chess/ChessPieceClip.h"
#include "chess/SelectSquareClip.h"
#include "platform/display/MovieClip.h"

namespace zt {

/// The chess table's clips, drawn in code in the design space (1137 × 640, 640 × 1137 upright):
/// - `ChessScreen`, the table clip: the standard table for "NORTH" and "SOUTH" with the board
///   "board" (frames "white" and "black", squares of 59 from 26, 26 in its own units), its in-game
///   guide "boardBig", the piece layer "boardPieces", "gameBg", the names, clocks, capture areas,
///   the colour button "botao_cor", the avatars' in-game guides, the notation box ("moves_box",
///   "jogadas_txt", "jogadas_title", "chess_copy_btn"), the actions panel "gameActions" (buttons
///   "abandon", "draw", "close") and "minimize_area";
/// - `ChessPiece`: frames colour + "_" + kind ("black", "white", "brown", "beige"; the white frame of
///   a kind right after its black one), children "hitbox" and "selected";
/// - `SelectSquare`: a 67.5 square mark from its top-left, frames "blue", "blue2", "triangle",
///   "green", child "hitbox";
/// - `ChessEndMatch`: the end-of-match panel (frames "land", "port", "mini");
/// - `PromovePiece`: the promotion chooser (frames "land", "port").
class ChessClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr chessScreen(bool landscape);
    static ChessPiecePtr chessPiece();
    static SelectSquarePtr selectSquare();
    static pf::MovieClipPtr endMatch(bool landscape);
    static pf::MovieClipPtr promovePiece(bool landscape);
    /// The kings on the colour choice's two buttons.
    static void colourKings(pf::DisplayObjectContainer& dialog);
    /// The board picture: frame "white" or "black" names the files and ranks from that side.
    /// Shifted, the light and dark squares change places (the checkers board's Italian pattern).
    static pf::MovieClipPtr board(bool shifted = false);

    /// Where the board stands in its in-game place (its x, y and scale), by orientation.
    struct BoardPlace {
        double x, y, scale;
    };
    static BoardPlace boardPlace(bool landscape);
};

}  // namespace zt
