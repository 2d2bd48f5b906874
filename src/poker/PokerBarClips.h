#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The poker table's bottom bar and its chips, drawn in code: the action buttons, the two auto-action
/// checkboxes, the amount chooser (slider with its coin, minus and plus, the amount fields) and the
/// player area behind them; a chip and a pot pile.
class PokerBarClips {
  public:
    /// The slider coin's ends (x in the table clip).
    static double coinStart(bool landscape) { return landscape ? 820 : 115; }
    static double coinEnd(bool landscape) { return landscape ? 997 : 337; }

    /// Adds the bar's parts to the table clip.
    static void addBar(pf::MovieClip& table, bool landscape);
    /// One chip: a frame per chip value, labelled "v" followed by the value, stopped on `value`'s.
    static pf::MovieClipPtr chip(int value);
    /// A pile clip: frames 1 to 3 show one to three piles `pilha1` to `pilha3`, each of four chips
    /// `ficha1` to `ficha4`.
    static pf::MovieClipPtr pile(const std::string& name);
};

}  // namespace zt
