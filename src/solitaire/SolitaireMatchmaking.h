#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/loop/EventLoop.h"

namespace zt {

class SolitaireGameScreen;

/// The way from the lobby's duel card to the first move of a duel: the matchmaking panel that asks
/// the server for an opponent, the fall-back to the built-in bot after 30 s, leaving the search,
/// the opponent's name plate and avatar, the 3 s wait, and the countdown clip whose end starts the
/// clock and the deal.
class SolitaireMatchmaking {
  public:
    static constexpr double SEARCH_S = 30;
    static constexpr double WAIT_S = 3;
    static constexpr double LEAVE_S = 0.5;
    static constexpr int COUNTDOWN_FPS = 30;

    explicit SolitaireMatchmaking(SolitaireGameScreen& table) : table_(table) {}

    void initMatchmakingScreen();
    void onEnterDuelResponse(bool accepted);
    void onMatchmakingTimeout();
    /// The opponent is known: its plate and avatar, then the 3 s wait.
    void opponentFound(const std::string& nick, const std::string& shownName);
    void startDuelCountdown();
    void backFromMatchmaking();
    void animateAvatarEntering();
    void showNamePlate();
    void stopSearch();
    /// Removes the panel (the table's duel layout takes over).
    void removePanel();

    const pf::MovieClipPtr& panel() const { return matchmakingSc_; }
    const pf::MovieClipPtr& countdownClip() const { return countdownAnim_; }
    bool searching() const { return matchmakingTimer_.pending(); }

    /// The frame of a name plate: the look, then the length of the name.
    static std::string plateFrame(const std::string& name, bool vip);

  private:
    void onDuelCountdown();
    void startCountdownAnim();
    void endCountdownAnim();
    void setPlate(const std::string& plateName, const std::string& name, bool vip);

    SolitaireGameScreen& table_;
    pf::MovieClipPtr matchmakingSc_;
    pf::MovieClipPtr countdownAnim_;
    pf::TaskHandle matchmakingTimer_;
    pf::TaskHandle duelCountdownTimer_;
};

}  // namespace zt
