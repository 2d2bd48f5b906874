#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// A seat's small dice beside its avatar (`animacao_dado_` + seat): three show-and-hide animations on
/// one timeline, the "+10" sign ("anim10show" at frame 2, "anim10hide" at 12), the "+20" sign
/// ("anim20show" at 22, "anim20hide" at 32) and the die ("animDadoShow" at 42, "animDadoHide" at 51).
/// The die's face `dado` (frames "d1".."d6") shows `diceValue`: the show puts it on at frame 44 and,
/// when `showDice` was cleared meanwhile (the seat's throw is under way), takes it off again at
/// frame 50; the hide shows it once more at frame 51, so that the face the seat threw is the one
/// that leaves with the die.
class ParchisDiceCorner : public pf::MovieClip {
  public:
    static constexpr int FRAMES = 60;
    /// A corner whose face is a die of the given size, centred on the clip's origin.
    ParchisDiceCorner(const std::string& seat, double dieSize);
    std::string typeName() const override { return "ParchisDiceCorner"; }

    /// The face label to show, "d1" to "d6" ("d7", a six that counts seven, shows as "d6").
    std::string diceValue = "d6";
    /// Whether the face stays on after the show animation.
    bool showDice = true;

    /// Sets the face to show, as "d" and the die's value (7 and above show a six).
    void setFace(int value);
    /// The seat's throw is under way: the face is taken off and stays off after the show.
    void hideFace();
    /// The face clip (`dado`).
    pf::MovieClipPtr face() const { return face_; }

  private:
    void showFace();
    pf::MovieClipPtr face_;
};

}  // namespace zt
