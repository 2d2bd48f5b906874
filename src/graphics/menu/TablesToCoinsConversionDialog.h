#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"

namespace zt {

/// A one-screen notice of the coins the user's former holdings became: frame 1 portrait, 2
/// landscape; the explanation `txt`, the amount in `convertedCoins`, and `cool` and `close`, which
/// both take the notice off the stage. It sends and stores nothing.
class TablesToCoinsConversionDialog : public pf::MovieClip {
  public:
    /// Laid out for the orientation, scaled to the stage, the amount empty.
    TablesToCoinsConversionDialog();
    std::string typeName() const override { return "TablesToCoinsConversionDialog"; }

    /// Writes the amount; the opener does so before it puts the notice on the stage.
    void setConvertedCoins(const std::string& amount);
    void close();

  private:
    pf::Owner owner_;
};

}  // namespace zt
