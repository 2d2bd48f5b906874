#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "graphics/screen/Dialog.h"

namespace zt {

/// The shared dialog in two roles: the entry dialog of a tournament with a fee (its coins, or a rewarded
/// video instead) and the tournaments' message box. The caller adds `dialog` where it wants it.
/// A coin entry is remembered for three hours, so the same start is entered again without the dialog.
class SubscriptionDialog : public std::enable_shared_from_this<SubscriptionDialog> {
  public:
    static constexpr int64_t MEMORY_MS = 3LL * 60 * 60 * 1000;

    explicit SubscriptionDialog(std::string trophyName = {});

    /// Fills the clip as the entry dialog; userCoins -1: the coin service is out.
    void init(int selectedLevelP, const std::string& selectedHour, int inscriptionValue,
              const std::string& gameType, double userCoins,
              const std::optional<std::string>& trophyName = {});
    /// Fills the clip as a message box with one button (none: the button closes it).
    std::shared_ptr<SubscriptionDialog> showMessage(const std::string& tournamentName,
                                                    const std::string& message,
                                                    const std::string& buttonLabel,
                                                    std::function<void()> onClick = {},
                                                    const std::string& gameType = {});
    /// Takes the clip off its parent; safe to call again.
    void close();

    /// The stored mark of a coin entry for the selected game, index and start text.
    static std::string entryKey(int level, const std::string& hour);
    /// A coin entry of the selected game for that index and start text, younger than three hours.
    static bool hasAlreadyShownSubscriptionDialog(int selectedLevel, const std::string& selectedHour);

    std::shared_ptr<Dialog> dialog;
    int selectedLevel = 0;
    std::string selectedHour;
    std::string trophyName;
    /// The play action's state, for tests and the picture tool.
    bool hasPlayAction() const { return playAction_; }
    bool offersVideo() const { return videoAction_; }

  private:
    void setLogoAndBanner(const std::string& gameType);
    void play();
    void watchVideo();

    std::string gameType_;
    bool playAction_ = false;
    bool videoAction_ = false;
};

}  // namespace zt
