#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The backgammon table's clips, drawn in code: the table clip "BackgammonScreen" (the standard
/// table's parts, the board with its hidden reference spots, the 30 checkers, the destination
/// markers and drop zones, the dice and their use counters, the messages and the three buttons),
/// in the orientation it is made in. BackgammonPieceClips.cpp draws the checkers, markers and dice.
class BackgammonClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr backgammonScreen(bool landscape);

    /// The palette names of the checker faces, in frame order (side views first).
    static constexpr const char* COLOURS[4] = {"preta", "branca", "marrom", "bege"};

    // The parts (BackgammonPieceClips.cpp).
    /// A checker: frames colour + "_lado" (1 to 4), "_cima" (5 to 8), "_cima2" (9 to 12).
    static pf::MovieClipPtr checker(const std::string& name, double radius);
    /// A destination marker of the kind "highlight", "captura" or "invalido".
    static pf::MovieClipPtr marker(const std::string& kind, int number, double radius);
    static pf::MovieClipPtr selectionRing(double radius);
    /// A die: faces "d1" to "d6", the throw "animation", the glow child "highlight".
    static pf::MovieClipPtr die(const std::string& name);
    /// A die's use counter: labels "in1", "in2", "out2", "out1".
    static pf::MovieClipPtr useCounter(const std::string& name);
    static pf::MovieClipPtr stars();
    static pf::MovieClipPtr doublesMessage();
};

}  // namespace zt
