#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The animation the trophies screen plays from frame 2 when the user has no trophies: a trophy rises,
/// the invitation `noTrophyDesc` appears and the button `tournamentButton` (its label `texto`) leads to
/// the tournaments of the game chosen in the lobby, or back when none is chosen. It rests on frame 1.
/// Symbols "EmptyTrophyAnimation" (portrait) and "EmptyTrophyAnimationHoriz".
class EmptyTrophyAnimation : public pf::MovieClip {
  public:
    static constexpr int FRAMES = 24;
    static std::shared_ptr<EmptyTrophyAnimation> create(bool landscape);
    explicit EmptyTrophyAnimation(bool landscape);
    std::string typeName() const override { return "EmptyTrophyAnimation"; }

    /// The button's label, chosen on frame 12.
    std::string desc;

  private:
    void showInvitation();
    void chooseButtonLabel();
    void showButtonLabel();
};

}  // namespace zt
