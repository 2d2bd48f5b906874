#pragma once

#include <string>
#include <vector>

namespace zt {

/// The news clips: the lobby's news card "NewsBanner" (frame 1 landscape, 2 portrait, 3 the landscape
/// room choice of a single-game edition) and the artwork of the change-log movies ("ChangelogPages",
/// "ChangelogSinglePage"): "changelogScreens" at "landscape" or "portrait", its "screen" with one
/// frame per locale, and inside it the pages of "changelog" with "close", "nextNews" and "prevNews".
class NewsClips {
  public:
    static void registerAll();
    /// The change-log symbols a movie may name.
    static const std::vector<std::string>& changelogSymbols();
    /// The card's sizes per frame: width and height of the whole card.
    static constexpr double CARD_H = 165;
};

}  // namespace zt
