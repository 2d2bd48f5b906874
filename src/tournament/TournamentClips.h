#pragma once

#include <cstdint>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

/// The tournament screens' library symbols, drawn in the design space: flat panels, readable texts.
class TournamentClips {
  public:
    static void registerAll();

    /// The tournament list's background: frame 1 portrait, 2 landscape.
    static pf::MovieClipPtr choiceBackground();
    /// One tournament's box: frames 1 to 5 portrait looks, 6 to 10 the same in landscape.
    static pf::MovieClipPtr tournamentBox(bool land);
    /// The private tournament's code entry: frame 1 portrait, 2 landscape.
    static pf::MovieClipPtr privateCodeDialog();
    /// A time slot: frame 1 not chosen, 2 chosen, 3 canceled.
    static pf::MovieClipPtr timeSlot(double w, double h);
    /// A bar of seven steps.
    static pf::MovieClipPtr thermometer(double w, double h);
    /// A trophy picture per tournament kind (frames 1 to 7).
    static pf::MovieClipPtr trophy(double size);
    /// A label that takes no touches; a width wraps it, a height gives it room for more lines.
    static pf::TextFieldPtr label(const std::string& name, double size, uint32_t color, bool bold,
                                  const std::string& align, double w, double x = 0, double y = 0,
                                  double h = 0);
    /// An invisible touch area.
    static pf::SpritePtr hitbox(const std::string& name, double w, double h);
    /// The game logo's spot: a colour child `bg_color`.
    static pf::MovieClipPtr logoSpot(double w, double h);
};

}  // namespace zt
