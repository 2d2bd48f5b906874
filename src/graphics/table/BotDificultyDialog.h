#pragma once

#include <functional>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The training set-up: the user picks how strong the bots are (1 easy,
/// 2 medium, 3 hard). The choice is kept in the store under
/// "currentDificulty" and handed to the callback given to init(); the dialog
/// then takes itself off. It is drawn in the design space, centred, with
/// one button per level: `easy`, `medium` and `hard`.
class BotDificultyDialog : public pf::MovieClip {
  public:
    static constexpr const char* STORE_KEY = "currentDificulty";

    BotDificultyDialog();
    std::string typeName() const override { return "BotDificultyDialog"; }

    /// The callback receives the chosen level.
    void init(std::function<void(int level)> callback);
    /// Chooses a level as its button does.
    void choose(int level);

    /// The level last chosen (0 before any choice).
    static int currentDificulty();
    /// "easy_bot", "medium_bot", "hard_bot", or "unknown_bot" before any choice.
    static std::string currentDificultyName();

  private:
    void layOut();

    std::function<void(int)> callback_;
};

}  // namespace zt
