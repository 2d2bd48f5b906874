#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace zt {

/// The clips of the reveal at the end of a Buraco hand: per seat a points badge that runs over
/// the seat's cards and the bar it leaves behind, and the small pop-up of one card's points.
class BuracoRevealClips {
  public:
    /// Frames of the badge: 1-5 it pops in, 3 is its resting look, 6-10 it bumps once.
    static constexpr int BADGE_FRAMES = 10;
    static constexpr int BADGE_REST = 3;
    static constexpr int BADGE_BUMP = 6;

    /// "pontuacao_final_" + seat: a badge centred on its origin; its child `badge` holds the four
    /// seats' texts "points_south" ... "points_east" over each other (the table writes the
    /// seat's own).
    static pf::MovieClipPtr badge(const std::string& seat);
    /// "pontuacao_final_bar_" + seat: on frame 2 a strip that runs from its origin along its x
    /// axis, shown only where its mask "mascara" (a strip of unit width at first) covers it. The
    /// seat's rotation turns the strip the way its badge runs.
    static pf::MovieClipPtr bar(const std::string& seat);
    /// "CardPoints": a card's points, `points` over its shadow `points2`.
    static pf::MovieClipPtr cardPoints();
    /// Adds the four badges and bars, hidden, to a table clip.
    static void addTo(pf::MovieClip& table, bool landscape);
    static void registerAll();
    /// The text of a badge by name.
    static std::shared_ptr<pf::TextField> badgeText(const pf::MovieClip& badge, const std::string& name);
};

}  // namespace zt
