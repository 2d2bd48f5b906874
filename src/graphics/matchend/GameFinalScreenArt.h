#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// Draws the layouts of the end-of-match screen: the result layouts (title,
/// player panels, score, logo and times), the coins panel and the footer.
class GameFinalScreenArt {
  public:
    /// Frames of a result layout's entrance; it rests on this frame and on the one after it.
    static constexpr int ENTRANCE_FRAMES = 19;

    /// Every frame label of the screen, in timeline order (frame 1 has none).
    static const std::vector<std::string>& labels();
    /// The `panel` of a result label ("win_couples_portrait", "loss_kickedout" ...), on its settled
    /// frame; from frame 1 it plays its entrance.
    static pf::MovieClipPtr resultPanel(const std::string& label, int players);
    /// The `panel` of the tournament layout ("landscape" and "portrait"): the round, the standings of
    /// the match in `stats` and the closing countdown with the next and share buttons.
    static pf::MovieClipPtr tournamentPanel(bool landscape);
    /// The `panel` of the coins panel.
    static pf::MovieClipPtr rakePanel(bool landscape);
    /// The footer: frame 1 next and share, frame 2 play again and exit.
    static pf::MovieClipPtr footer(bool landscape);
    /// The full-area backdrop behind the layouts.
    static pf::DisplayObjectPtr backdrop(bool landscape, const std::string& result);
};

}  // namespace zt
