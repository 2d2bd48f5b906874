#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// A filter button of the rankings panel: its label `labelText` over, in portrait, the face `bg`; its
/// invisible `hitbox` becomes the button's hit area when the clip stands on frame 1. Symbols
/// "RankingFilterButton" (portrait) and "RankingFilterButtonHoriz".
class RankingFilterButton : public pf::MovieClip {
  public:
    static std::shared_ptr<RankingFilterButton> create(bool landscape);
    explicit RankingFilterButton(bool landscape);
    std::string typeName() const override { return "RankingFilterButton"; }
};

}  // namespace zt
