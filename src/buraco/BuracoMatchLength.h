#pragma once

#include <memory>

#include "graphics/component/ConfigsCountdown.h"

namespace zt {

class BuracoGameScreen;
class ConfigsDialog;

/// The Buraco table's match-length chooser: at a training or friends' table the choice of one
/// hand or a match to 2000 or 3000 before the first hand, with its countdown (the time-out plays
/// one hand); a training table may play the stored length without asking. The table owns it and
/// forwards the framework's confirmation to it; the choice goes to the controller.
class BuracoMatchLength {
  public:
    explicit BuracoMatchLength(BuracoGameScreen& table);
    ~BuracoMatchLength();
    BuracoMatchLength(const BuracoMatchLength&) = delete;
    BuracoMatchLength& operator=(const BuracoMatchLength&) = delete;

    /// The framework's confirmation: the chooser where the room offers one, else the framework's.
    void beginConfirmation();
    /// The chooser's choice (a tap or the time-out); only the first of an open chooser counts.
    void gameModeSelected(int mode);
    void stopDurationTimer();
    void removeDurationChooser();
    const std::shared_ptr<ConfigsDialog>& getGameDurationSelect() const { return gameDurationSelect; }

  private:
    /// Starts the ten-second countdown once the chooser has faded in.
    void startCountdown();
    int storedMatchLength() const;
    void sendMatchesChoice(int mode);

    BuracoGameScreen& table_;
    std::shared_ptr<ConfigsDialog> gameDurationSelect;
    ConfigsCountdown countdown_;
    bool durationSelected = false;
};

}  // namespace zt
