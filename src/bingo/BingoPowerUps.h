#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/BingoCard.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/EventDispatcher.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Timer.h"
#include "platform/value/Value.h"

namespace zt {

class BingoGameScreen;

/// The gift meter and the power-ups: every called number that misses the player's cards fills the
/// meter; at 100 points the server hands out a power-up, which waits in a tray of at most four icons
/// until tapped: choose (a number of a card becomes a joker), change (a card is swapped for a new
/// one), joker (a joker on every card) or time (12 s of hints on the called numbers not marked).
class BingoPowerUps {
  public:
    static constexpr const char* CHOOSE = "BINGO_PU_CHOOSE";
    static constexpr const char* CHANGE = "BINGO_PU_CHANGE";
    static constexpr const char* JOKER = "BINGO_PU_JOKER";
    static constexpr const char* TIME = "BINGO_PU_TIME";
    static bool isKind(const std::string& key);

    explicit BingoPowerUps(BingoGameScreen& hall) : hall_(hall) {}

    /// Moves the meter; at 100 or more one power-up is earned.
    void setPowerUpAnimated(int from, int to);
    /// The hint pass of the time power-up.
    void activeTimerPowerUp(bool force);
    /// A tap on a number cell while choose is armed; true when it became a joker.
    bool activeChoosePowerUp(const std::string& letter, int cell);
    /// A tap on a card while change is armed.
    void changeCard(const std::string& letter);
    void showGiftLoaded(const pf::Value& names, const pf::Value& ids);
    void currentGiftLevel(const pf::Value& level);
    /// The lobby's slides of the four kinds.
    void setPowerUpInfo();
    void stopPowerUpInfo();
    void closeInfoPU();
    /// The round's clear-up: icons gone unreported, modes off, hints off, the meter empty.
    void clearRound();
    void disableTimerGift();
    void stop();
    /// The joker pools of the four cards back to cells 1 to 25.
    void refillPools();
    /// The meter at level 0, its two halves back at rest.
    void emptyMeter();
    int getJokerCount(const std::string& letter) const;

    int giftInitialLevelBar = 0;
    /// Newest first.
    std::vector<pf::MovieClipPtr> unusedPowerUpList;
    bool powerUpChoose = false, powerUpChange = false, powerUpJoker = false, powerUpTimer = false;
    pf::MovieClipPtr puUsed;
    /// The armed choose and change icons, held beside the icon tapped last: a joker or time tapped
    /// meanwhile leaves them armed, and they are the ones used and reported.
    pf::MovieClipPtr armedChoose, armedChange;
    bool newBallGiftHint = false;
    std::map<std::string, std::vector<int>> randomIndexCard;
    bool showChooseGiftInfo = false, showChangeGiftInfo = false, showJokerGiftInfo = false,
         showTimerGiftInfo = false;
    int powerUpInfoCounter = 1;
    std::shared_ptr<pf::Timer> lobbyGiftInfoTimer;

  private:
    void earnPowerUp();
    pf::MovieClipPtr makeIcon(const std::string& key, int giftId);
    void queueIcon(const pf::MovieClipPtr& icon);
    void placeIcons(bool slide);
    void removeIcon(const pf::MovieClipPtr& icon);
    void powerUpClicked(const pf::MovieClipPtr& icon);
    void updateGift(const pf::MovieClipPtr& icon);
    void activeJokerPowerUp();
    void applyChange(const std::string& letter, const BingoCardPtr& old, const BingoCardPtr& fresh,
                     int jokers);
    /// Turns a qualifying cell of the card into a joker, drawn from the pool; the cell, or 0.
    int placeJoker(const std::string& letter, std::vector<int>& pool, bool animate);
    void makeJoker(const std::string& letter, int cell, bool animate);
    void showInfo(const std::string& key);
    void hideInfo();
    void selectSlide(int n);
    void drawMeter(int level);
    /// Turns the ring one point every 0.03 s from `at` to `to`, then runs `then`.
    void sweepMeter(int at, int to, std::function<void()> then);
    pf::MovieClipPtr meter() const;
    pf::MovieClipPtr giftBall() const;
    double slotX(int i) const;
    double slotY(int i) const;

    BingoGameScreen& hall_;
    pf::TaskHandle hintsFade_, hintsHide_, meterStep_;
    std::vector<pf::ListenerId> slideListeners_;
};

}  // namespace zt
