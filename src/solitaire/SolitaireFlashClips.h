#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The short clips a duel plays over its table, each once and then taken away:
/// - the power-ups' flashes `SolitaireUndoAnimation`, `SolitaireTipAnimation` and
///   `SolitairePowerupAnimation` (the unlock), upright, each with a lying twin whose name ends in
///   "Landscape": a badge that springs up in the middle of the table and fades;
/// - the wrong card `SolitaireWrongCard`, laid over a card (drawn around the card's centre, at the
///   card's size): a red cross that flashes;
/// - the mistake `SolitaireMistake` (lying) and `SolitaireMistakePortrait`: a red pulse over the
///   whole table.
class SolitaireFlashClips {
  public:
    static constexpr int POWERUP_FRAMES = 30;
    static constexpr int WRONG_CARD_FRAMES = 20;
    static constexpr int MISTAKE_FRAMES = 30;

    static void registerAll();
    /// `kind` "undo", "tip" or "unlock".
    static pf::MovieClipPtr powerup(const std::string& kind, bool landscape);
    static pf::MovieClipPtr wrongCard();
    static pf::MovieClipPtr mistake(bool landscape);
};

}  // namespace zt
