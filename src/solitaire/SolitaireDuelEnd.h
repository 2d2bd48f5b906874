#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/loop/EventLoop.h"

namespace zt {

class Dialog;
class GameFinalScreen;
class SolitaireGameScreen;

/// What follows a duel's last move on this table: the winner's trophy (filled in as its parts
/// appear), for a loser who did not give up the loss notice and the give-up button turned into an
/// exit, the figures completed after an own online win, and after the duel result the winner's
/// end-of-match screen. The table's `endDuelGame` and `duelMyWin` start it; the result panel
/// itself stays with the table.
class SolitaireDuelEnd {
  public:
    static constexpr const char* LOSS_CHECK_KEY = "solitaire_newduel_loss_check";
    /// Coins the winner's end-of-match screen shows (VIP players get half again).
    static constexpr int WINNER_COINS = 200;
    static constexpr double RAKE_AFTER_S = 0.5;

    explicit SolitaireDuelEnd(SolitaireGameScreen& table) : table_(table) {}

    /// The trophy, once per table; `myOnlineWin` after the player's own claimed online win.
    void playerWonAnimation(bool myOnlineWin = false);
    void closePlayerWonAnimation();
    /// Stops filling the trophy (it stays until closed).
    void removeWonAnim();
    /// After the own online win's trophy: the player's figures taken again, the opponent's
    /// stand-ins when its own have not come, the result 2 s later.
    void callInitEndScreenTimeout();

    void toggleDontShowAgain();
    /// The notice's leave: the duel result at once.
    void leaveGame();
    void closeLossNotice();

    /// The winner's end-of-match screen, after the duel result closes.
    void initBlueFinalScreen();
    /// True once, after the end-of-match screen closed: the table goes on to a fresh one.
    bool takeClosedFinalScreen();

    bool playedAnim() const { return playedAnim_; }
    /// The give-up button leads to the result (the loser's road).
    bool exitButton() const { return exitButton_; }
    const pf::MovieClipPtr& trophy() const { return playerWonMc_; }
    const std::shared_ptr<Dialog>& lossNotice() const { return lossNotice_; }
    const std::shared_ptr<GameFinalScreen>& blueFinalScreen() const { return blueFinal_; }

  private:
    void onEnterAnim();
    void trophyPlayed();
    void turnGiveUpIntoExit();
    void openLossNotice();
    std::string winnerNick() const;

    SolitaireGameScreen& table_;
    bool playedAnim_ = false;
    bool nickSet_ = false, wonSet_ = false, won2Set_ = false, avatarSet_ = false;
    bool exitButton_ = false;
    /// The trophy's follow-up has not run yet (it runs at its last frame, or when closed before).
    bool followUpPending_ = false;
    bool myOnlineWin_ = false, loserRoad_ = false;
    pf::MovieClipPtr playerWonMc_;
    uint64_t filler_ = 0;
    std::shared_ptr<Dialog> lossNotice_;
    std::shared_ptr<GameFinalScreen> blueFinal_;
    bool finalClosed_ = false;
    /// The winner's screen has been put on the stage.
    bool blueShown_ = false;
};

}  // namespace zt
