#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

/// The Buraco family table's score art, drawn in code: the points dialog
/// "dialog_pts" and the children of the end-of-hand score sheet. Captions
/// that come from the message bundles are text fields named "lbl_" + the
/// message key; translate() fills them.
class BuracoScoreClips {
  public:
    /// The points dialog: texts `mesa1`/`mesa2`, `limpas1`/`limpas2`, `sujas1`/`sujas2`,
    /// `red31`/`red32`, `c5001`/`c5002`, `c10001`/`c10002`, `partida1`/`partida2`,
    /// `anteriores1`/`anteriores2`, headings `us`, `them`, trophies `trofeu1`, `trofeu2` and a
    /// full-size `overlay`; frames "buracos1", "buracos2", "tranca1", "tranca2", "vexaburaco1",
    /// "vexaburaco2" (1: with the earlier hands' row).
    static pf::MovieClipPtr pointsDialog(bool landscape);
    /// Fills every "lbl_" caption under the clip with the text of its message key.
    static void translate(pf::DisplayObjectContainer& clip,
                          const std::function<std::string(const std::string&)>& text);
    /// The rows of the score sheet and the points dialog, top to bottom: child name stem and caption key.
    struct Row {
        std::string stem;
        std::string key;
    };
    static const std::vector<Row>& sheetRows();
    /// A leader mark: frames 1 (first side leads), 2 (second side) and 3 (tie), each with a text `winners`.
    static pf::MovieClipPtr leaderMark(const std::string& name);
    /// A trophy cup centred on its origin.
    static pf::MovieClipPtr trophy(const std::string& name, double size);
};

}  // namespace zt
