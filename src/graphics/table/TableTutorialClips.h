#pragma once

#include <string>

#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"

namespace zt {

/// The parts every table's lesson overlay draws the same way; each game's overlay clip
/// places them on its own steps and layouts.
class TableTutorialClips {
  public:
    /// The frames of the pointer's bob, a seamless loop.
    static constexpr int POINTER_FRAMES = 24;
    static constexpr double EXIT_HEIGHT = 40;

    /// A bobbing arrow pointing down (or up), taking no taps; its tip is its origin unless told.
    /// tipY: where the tip lies below the clip's origin (0: at it), in the drawing's units; scale: its
    /// size against the standard pointer.
    static pf::MovieClipPtr pointer(const std::string& name, bool up = false, double tipY = 0,
                                    double scale = 1);
    /// The control that skips the lesson (`exit`): a dark pill of the given width with a cross
    /// and the label (`exitText`); its parts take no taps of their own.
    static pf::MovieClipPtr exitControl(const std::string& label, double width);
    /// A lesson's coach panel: a white rounded box with a gold edge and a soft shadow.
    static void drawCoachPanel(pf::Graphics& g, double x, double y, double w, double h, double radius = 26);
};

}  // namespace zt
