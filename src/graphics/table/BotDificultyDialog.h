#pragma once

#include <functional>
#include <string>
#include <utility>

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

    static constexpr int EASY = 1, MEDIUM = 2, HARD = 3;
    /// Coins of a training win at each level, without and with the pass.
    static constexpr int prizeValues[3] = {30, 40, 50};
    static constexpr int prizeValuesWithPassport[3] = {60, 80, 100};
    /// The prize of the chosen level for the user (the pass prize for a pass holder).
    static int getCurrentPrize();
    /// [prize, pass prize] of the chosen level, whoever the user is.
    static std::pair<int, int> getRakeInfo();

  private:
    void layOut();

    std::function<void(int)> callback_;
};

}  // namespace zt
