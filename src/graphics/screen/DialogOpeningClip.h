#pragma once

namespace zt {

/// A clip drawn together with a dialog of its own, which it opens when asked (a coin clip that
/// offers the way to more coins). Screens blink such a clip when the user lacks coins and then let
/// it open its dialog.
class DialogOpeningClip {
  public:
    virtual ~DialogOpeningClip() = default;
    virtual void openDialog() = 0;
};

}  // namespace zt
