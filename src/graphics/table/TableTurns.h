#pragma once

#include <functional>
#include <memory>
#include <string>

namespace pf {
class MovieClip;
class Timeline;
class Timer;
class Tween;
}  // namespace pf

namespace zt {

class Avatar;
class Dialog;
class GameScreen;

/// Whose turn it is and how long it has: the turn alert, the seat lights and their timer bars with
/// the colour stages of the user's bar, the bad-connection mark, the time bank, away mode, the
/// scheduled play and the match time. The table owns it and keeps the published names and the hooks
/// its classes override, which forward here; the steps call back through those hooks.
class TableTurns {
  public:
    using Handler = std::function<void()>;
    using ClipPtr = std::shared_ptr<pf::MovieClip>;

    explicit TableTurns(GameScreen& table);
    ~TableTurns();
    TableTurns(const TableTurns&) = delete;
    TableTurns& operator=(const TableTurns&) = delete;

    // The bodies of the table's hooks of the same names.
    void setCurrentPlayer(const std::string& position);
    void showPlayTime(int playTime);
    void hidePlayTime(const std::string& position);
    void pausePlayTime();
    void onTimeBonus(int bonusTime, int currentTimeBalance, int defaultPlayTime);
    void onAwayMode();
    void confirmSchedulePlay();
    void showNewPlayTime(int playTime, const std::string& pos, const std::shared_ptr<Avatar>& avatar,
                         bool forceSouthPlayTime);
    void newCurrentPlayerAnim(const std::shared_ptr<Avatar>& avatar, int playTime, const std::string& pos);
    /// The first half of a new play time: a paused bar resumes, half a second further on, and true is
    /// answered; else the running bar stops and the seat's bar goes back to its start.
    bool restartBar(const std::string& pos);
    /// Starts the seat's bar sliding to its end in totalMs.
    void startBar(const std::string& pos, const std::shared_ptr<Avatar>& avatar, double totalMs) {
        slideBar(pos, avatar, totalMs, 0);
    }
    void pauseMyPlayTime();
    void vibrateAndSound();
    void currentPlayerStarted(const std::string& dir, const ClipPtr& light);
    void onCurrentPlayerAnimEnd(const std::string& position, bool forceShowLight);
    void createOtherPlayersTimer();
    void playLightTime();
    void displayTimer(int playTimeMillis, Handler callback);

    void updateBankTimerVisibility(const std::string& currentPlayer);
    void showLight(const ClipPtr& light, const std::string& dir);
    void hideCurrentPlayerLight();
    void removePlayerLight(const std::string& playerPos = "");
    void toggleCurrentPlayerLights(bool on);
    void activatePlayerBadConnection();
    void resetPlayerBadConnection();
    void closeAwayOverlay();
    /// The away notice is on screen.
    bool isAway() const;
    static bool isTimeBankVisible();
    bool isPlayingWithBots() const;
    void setAutomaticPlayWithBots(bool enabled) { automaticPlayWithBots_ = enabled; }
    bool isAutomaticPlayEnabled() const;
    bool isGameEndedByTime() const { return gameEndedByTime; }
    /// The colour stages of the user's bar, on every step of its slide (startTime and totalDuration in ms).
    void onTimerUpdate(double startTime, double totalDuration, const std::shared_ptr<Avatar>& avatar);
    /// Stops the other seats' light stepping, the user's clock, the running bar and the bad-connection
    /// timer (end of a match, tear-down).
    void stopTurnTimers();
    /// A seat's turn light ("current_player_" + seat; the user's own light is "current_player_a" where the
    /// game keeps it away from the seats).
    ClipPtr getPlayerLight(const std::string& seat) const;
    /// The avatar clip of a seat, whoever sits there.
    std::shared_ptr<Avatar> getSeatAvatar(const std::string& seat) const;

    bool myTurn = false;
    double lastChangeCurrentPlayer = 0;
    /// The user's frame-stepped clock.
    std::unique_ptr<pf::Timer> playTimer;
    unsigned secs = 0;
    /// The slide of the running timer bar.
    std::shared_ptr<pf::Tween> playTimeTween;
    ClipPtr otherPlayersLight;
    std::unique_ptr<pf::Timer> otherPlayersLightTimer;
    std::unique_ptr<pf::Timer> badConTimmer;
    std::shared_ptr<Avatar> playerBadCon;
    ClipPtr checkCon;
    int timeBankBalance = -1;
    bool timeBonusAnimeRunning = false;
    std::shared_ptr<Dialog> awayOverlay;
    double matchTime = 0;
    bool gameEndedByTime = false;

  private:
    /// The short timer bar serves the user's seat in this game.
    bool hasSmallTimer() const;
    /// The user's own light (see getPlayerLight).
    ClipPtr myLight() const;
    /// Where a seat's bar starts: the long start for the user's seat in a game with the long bar.
    double barStartFor(const std::string& pos) const;
    /// Starts the slide of a seat's bar from elapsedMs of totalMs on.
    void slideBar(const std::string& pos, const std::shared_ptr<Avatar>& avatar, double totalMs,
                  double elapsedMs);
    void onPlayTimeChange();
    void updateBankTimerResult(const std::shared_ptr<Avatar>& avatar, int currentTimeBalance,
                               int defaultPlayTime);
    void updateTimeColor(const std::shared_ptr<Avatar>& avatar, int balance, int defaultPlayTime);
    void awayOverlayClose();

    GameScreen& table_;
    std::string oldPlayer_;
    double timeCalled_ = 0;
    bool automaticPlayWithBots_ = false;
    static inline bool isTimeBankConfVisible_ = true;
    /// The time-bonus animation on the user's avatar, while it plays.
    std::shared_ptr<pf::Timeline> timeBonusTimeline_;

    /// The slide of the running bar: its seat, avatar, length, and where a pause left it.
    std::string barPos_;
    std::shared_ptr<Avatar> barAvatar_;
    double barTotalMs_ = 0;
    /// When the slide would have begun had it never paused (ms of the loop clock).
    double barStartMs_ = 0;
    double barPausedElapsedMs_ = -1;
    /// The colour stage the user's bar has entered: 0 normal, 1 yellow, 2 red, 3 back to frame 1.
    int barStage_ = 0;
};

}  // namespace zt
