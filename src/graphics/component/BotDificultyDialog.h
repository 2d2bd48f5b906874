#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/display/MovieClip.h"
#include "platform/loop/Timer.h"

namespace zt {

class Dialog;
class GameScreen;

/// The training set-up over a table: the user picks how strong the bots are
/// (1 easy, 2 medium, 3 hard) and, in some games, the length of the match,
/// then presses play. A level tap only selects; `playButton` starts the match
/// through the callback given to init(). The statics are the app-wide record
/// of the level (stored under "currentDificulty"), its prizes and the rule
/// that skips the set-up.
///
/// Around the choice: a rewarded video that makes the coming match pay a
/// bonus (`treinoPremiado`), a connection gate on the harder levels, a
/// watch-to-play prompt for players who are not signed in and an invitation
/// to ranked play after a run of training wins.
class BotDificultyDialog : public pf::MovieClip {
  public:
    static constexpr const char* STORE_KEY = "currentDificulty";
    static constexpr int EASY = 1, MEDIUM = 2, HARD = 3;
    /// Coins of a training win at each level, without and with the pass.
    static constexpr int prizeValues[3] = {30, 40, 50};
    static constexpr int prizeValuesWithPassport[3] = {60, 80, 100};
    /// The level of this run; 0 loads the stored one.
    static inline int levelInMemory_ = EASY;

    BotDificultyDialog();
    ~BotDificultyDialog() override;
    std::string typeName() const override { return "BotDificultyDialog"; }

    /// Lays the set-up out for the selected game; `callback` gets the level once, from play or
    /// from the start of a skipped set-up. Call before adding the dialog to the table.
    void init(std::function<void(int level)> callback);

    /// The level chosen in this run of the app; easy before any choice, whatever is stored.
    static int currentDificulty();
    /// A new run of the app: the level starts at easy again.
    static void resetRunLevel() { levelInMemory_ = EASY; }
    /// Sets the level and stores it at once.
    static void setCurrentDificulty(int level);
    /// "easy_bot", "medium_bot", "hard_bot", or "unknown_bot" for any other stored value.
    static std::string currentDificultyName();
    /// The prize of the chosen level for the user (the pass prize for a pass holder).
    static int getCurrentPrize();
    /// [prize, pass prize] of the chosen level, whoever the user is.
    static std::pair<int, int> getRakeInfo();
    /// Whether this set-up of the selected game is skipped (and played at easy).
    static bool ignoreSelection();
    /// The game the set-up is for, in lower case: the lobby's choice, else the table on screen. The
    /// skip flag of ignoreSelection is kept under "skipBotSelection" followed by it.
    static std::string selectedGameType();
    /// The store key of the match length of the selected game.
    static std::string getDurationKey(const std::string& game);
    /// The suffix of the set-up's frames for the game's match lengths, or "" where none are offered (none
    /// configured, or their remote switch off).
    static std::string getDurationSufix(const std::string& game);

    /// Selects a level as its button does (nothing starts).
    void selectLevel(int level);
    /// Selects a match length as its button does.
    void selectDuration(int value);
    /// The play button: stores the choices and starts the match, unless the connection gate holds it.
    void onPlay();
    /// Takes the open need-connection or watch-to-play prompt away.
    void closeOverlay();
    /// Stops the rewarded-training button from asking for another video.
    void removeListeners();
    /// Opens the invitation to ranked play when it is due.
    void showRakeadaOverlay();

    int pickedLevel() const { return picked_; }
    const std::string& gameKey() const { return game_; }

    /// The length picked; 0 in games without a length choice.
    int currentDuration = 0;
    /// The set-up was skipped: the dialog stays hidden and the match starts at easy.
    bool ignoredDialog = false;
    pf::MovieClipPtr treinoPremiado;

  protected:
    void onStageChanged(pf::Stage* stage) override;

  private:
    struct Length {
        int value;
        std::string key;
    };

    void layOut(const std::string& label);
    void setLevelTexts();
    void frameLevel(pf::MovieClip& button, const std::string& frame);
    bool levelOpen(int level) const;
    void offerRewardedTraining();
    void onPlayEasy();
    void start(int level);
    void goBackFromTable();
    void onAddedToStage();

    // The prompts over the set-up.
    void startConnectionCheck();
    void stopConnectionCheck();
    void onConnectionTick();
    void openNeedWifi();
    void watchVideoToPlay();
    void openPrompt(const std::shared_ptr<Dialog>& prompt);
    GameScreen* table() const;

    std::function<void(int)> callback_;
    std::string game_;
    std::string sufix_;
    std::vector<Length> lengths_;
    int picked_ = 0;
    bool offered_ = false;
    bool started_ = false;
    bool addedOnce_ = false;
    std::weak_ptr<pf::DisplayObject> table_;
    std::unique_ptr<pf::Timer> connectionCheck_;
    std::shared_ptr<Dialog> prompt_;
    std::shared_ptr<Dialog> rankedInvitation_;
    bool rankedShown_ = false;
    uint64_t rewardClick_ = 0;
};

}  // namespace zt
