#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Timer.h"
#include "platform/value/Value.h"

namespace pf {
class MovieClip;
}

namespace zt {

class BingoGameScreen;

/// The hall's lobby: its figures, the countdown to the next round, the server's schedule calls,
/// the purchase of one to four cards (checked when chosen, bought when the countdown passes below
/// 10 s, chosen again after each round by the automatic purchase) and the balance check.
class BingoLobby {
  public:
    explicit BingoLobby(BingoGameScreen& hall) : hall_(hall) {}

    /// The purchase panel as each lobby display prepares it.
    void preparePanel();
    void setLobbyCoins();
    void setLobbyCoinsFrames(int price);
    void setUserCoin(const pf::Value& coins);
    void setBingoPrizesAndValuesCache();
    /// Chooses n cards (a tap on option n, or the hall choosing by itself).
    /// `tap`: the tap on the option, or null when the hall chooses by itself.
    void cardBuyClick(int n, pf::Event* tap = nullptr);
    /// Cancels the choice; tellServer false keeps the server's purchase (a refusal while cards are held).
    void cardCancelClick();
    void setAutomaticPurchase();
    void cancelAutomaticPurchase();
    void enableCardsToBuy();
    void disableCardsToBuy();
    void disableEventListenerLobby();
    void buyAllCards();
    void buyCard(const std::string& type, int n);
    void getTimeToNextGame();
    void checkCash();
    void stopCountdown();
    /// Ends the lobby's timers (the hall leaves).
    void stop();
    /// Round start: the held cards or the running-round notice (1.2 s after the server's call).
    void roundStarted(int bingoGameId);

    // ---------------------------------------------------------------- server calls
    // A figure given as none is one the hall cannot have: it is left out, and the card keeps what it
    // showed (the prize counter needs both its numbers).
    void bingoGameInfo(std::optional<int> totalCardSold, std::optional<int> totalUsersOnline,
                       std::optional<int> prizeLeft, std::optional<int> totalPrize,
                       std::optional<int> totalPrizeValue);
    void bingoPrizeValue(std::optional<int> value);
    void bingoGameRunningInfo(std::optional<int> totalPrizeValue, std::optional<int> usersOnline);
    void nextGameStartsIn();
    void bingoScheduled();
    void bingoRescheduled();
    void bingoStarted(int bingoGameId);
    void gameInRunning(const pf::Value& openNumbers);
    void setBingoCards(const pf::Value& cards);

    bool waitingNewGame = false;
    int qtdNormalCardNextGame = 0;
    int qtdSpecialCardNextGame = 0;
    bool autoPurchase = false;
    int autoPurchaseCardsQtd = 0;
    int cardLevelPrice = 10;
    bool alreadyGetCardPrice = false;
    bool fiveSecoundsPlayed = false;
    int totalCardSold = 0, totalUsersOnline = 0, prizeLeft = 0, totalPrize = 0, totalPrizeValue = 0;
    std::shared_ptr<pf::Timer> timerNextGame;
    /// The countdown's last shown seconds (for tests and logs); -1 when none runs.
    int countdown = -1;

  private:
    std::shared_ptr<pf::MovieClip> panel() const;
    std::shared_ptr<pf::MovieClip> option(int n) const;
    void tick();
    void showPrompt(int n, bool plural);
    void clearOptionHandlers(int n);
    void setChooseHandler(int n);
    void setCancelHandler(int n);
    void writeFigures(std::optional<int> sold, std::optional<int> online, std::optional<int> left,
                      std::optional<int> total, std::optional<int> value);

    BingoGameScreen& hall_;
    std::array<pf::ListenerId, 5> choose_{};
    std::array<pf::ListenerId, 5> cancel_{};
    pf::ListenerId cancelButton_ = 0;
    pf::ListenerId automaticHit_ = 0;
    bool panelHooked_ = false;
};

}  // namespace zt
