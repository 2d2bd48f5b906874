#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The animation the achievements screen plays from frame 2 when a list is empty: a medal appears with
/// the invitation `description`, then the button `acceptButton` (its label `texto`) and the button
/// `tournamentButton`. It rests on frame 1. Symbol "EmptyAchievementsAnimation".
class EmptyAchievementsAnimation : public pf::MovieClip {
  public:
    static constexpr int FRAMES = 24;
    static std::shared_ptr<EmptyAchievementsAnimation> create();
    EmptyAchievementsAnimation();
    std::string typeName() const override { return "EmptyAchievementsAnimation"; }

  private:
    void showDescription();
    void showAcceptLabel();
};

}  // namespace zt
