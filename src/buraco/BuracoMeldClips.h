#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The clips of the Buraco table's meld area, drawn in code: the meld label
/// `MeldLabel` (and `MeldLabelVertical` for the column layout) with its text
/// `size` and one frame per state ("normal", "limpa", "suja", "mil", "red3",
/// and the upside-down forms ending in "2"); the bar under a meld
/// `MeldLabelExtensionWithPoints` (its `background` with the frames "normal",
/// "limpa", "suja", "mil" and their "_vert" forms, its text `ptsTxt`); the
/// canastra score effect `CanastraLimpaEffect2` (texts `text`, `text2`); the
/// star `EstrelaCanastra` (three looks); the arrows of compact melds
/// `MeldArrow` and `MeldArrowVertical`; and the meld anchors of the table
/// clip (`addMeldAnchors`).
class BuracoMeldClips {
  public:
    static void registerAll();
    /// The meld origins, the going-out and canastra animations and the dividers on a table
    /// clip of one orientation.
    static void addMeldAnchors(pf::MovieClip& table, bool landscape);
};

}  // namespace zt
