#pragma once

#include "platform/display/Sprite.h"

namespace zt {

/// A dim backdrop over the screen under a modal dialog or panel: a translucent dark fill. Each time it
/// joins the stage it says so by an event that bubbles up to the stage, so that what the stage shows
/// over the app's screens (the advert banner and its chip) is dimmed with it.
class Backdrop : public pf::Sprite {
  public:
    /// The bubbling event a backdrop sends when it joins the stage.
    static constexpr const char* JOINED_STAGE = "backdropJoinedStage";

    /// A backdrop whose fill its maker draws, of that opacity.
    explicit Backdrop(double fillAlpha);
    /// A w × h fill of the overlay colour at that opacity.
    Backdrop(double w, double h, double alpha);

    /// How dark it makes what lies under it now: its fill's opacity times its own and its holders'
    /// alpha; 0 while it does not show on the stage.
    double shade() const;

  private:
    double fillAlpha_;
};

}  // namespace zt
