#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/BingoCard.h"
#include "platform/loop/EventDispatcher.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Timer.h"

namespace pf {
class MovieClip;
}

namespace zt {

class BingoGameScreen;

/// The player's cards on the game view: drawing up to four of them, marking by tap, the marks
/// reported to the server at each ball, the attention animation of a card's BINGO button when a
/// pattern is complete, the one-to-go rings with their long-press chat line, the claim with the
/// server's verdict and the lock after a false one, the announcement of each bingo and, in
/// landscape, the swap of the two rows of cards. Cards are named by the letters "A" to "D" of
/// their clips.
class BingoCards {
  public:
    explicit BingoCards(BingoGameScreen& hall) : hall_(hall) {}

    static const std::vector<std::string>& letters();

    void createBingoNumbers();
    /// Draws a card that replaces another in the same clip (numbers already called show marked).
    void createBingoNumberChange(const BingoCardPtr& card, const std::string& letter);
    /// Every card clip's tip marks at 0 and its overlays hidden (a round starts).
    void resetCardLooks();
    /// The card state of a round is forgotten (the round ends).
    void clearCards();
    /// The tap on a cell.
    void markNumber(const std::string& letter, int cell);
    void canBingoCheck(const std::string& letter);
    void lastBallCheck(const std::string& letter);
    void lastBallCheckAllCards();
    void markedBallsSend();
    void unmarkedBallsSend();
    /// One cell takes no more taps (it became a joker).
    void cellOff(const std::string& letter, int cell) { cellHandlers(letter, cell, false); }
    /// One cell takes taps (the practice round lets it react).
    void cellOn(const std::string& letter, int cell) { cellHandlers(letter, cell, true); }
    void disableEventListenerCard(const std::string& letter);
    void enableEventListenerCard(const std::string& letter);
    void disableEventListenerAllCards();
    void enableEventListnerAllCards();
    /// The claim of a card's BINGO button.
    /// `tap`: the tap on the button, where the loading icon shows.
    void bingoClick(const std::string& letter, pf::Event* tap = nullptr);
    void setBingoClick(const std::string& letter);
    void disableBingoClick(const std::string& letter);
    /// The server's announcement of a bingo won in the hall. An empty winner, or a count or prize
    /// given as none, is one the hall cannot have: the chat line goes without it, and without a count
    /// the prize counter and the count's sounds are left as they were.
    void bingo(const std::string& winner, std::optional<int> bingoCount, std::optional<int> prize);
    void moveToNextCardsDown();
    /// A false claim while prizes remain: the card is locked for the current delay.
    void lockCard(const std::string& letter);
    /// Ends every pending animation and lock of the cards.
    void stop();

    pf::MovieClipPtr cardClip(const std::string& letter) const;
    pf::MovieClipPtr cellClip(const std::string& letter, int cell) const;
    BingoCardPtr recordOf(const std::string& letter) const;
    /// The card letter of a card id, if a card of that id is shown.
    std::string letterOf(int32_t cardId) const;
    /// The tip count a card's badges show.
    int tipCount(const std::string& letter) const;
    void setTipCount(const std::string& letter, int count);

    std::map<std::string, BingoCardPtr> bingoCardsNumbers;
    std::map<int32_t, std::vector<int32_t>> markedBallsMap;
    std::map<int32_t, std::vector<int32_t>> unmarkedBallsMap;
    int currentNumberOfCards = 0;
    int callBingoPunitiveDelay = 3;
    bool moved = false;
    bool pressed = false;
    bool rodando = false;

  private:
    void drawCard(const BingoCardPtr& card, const std::string& letter, bool change);
    /// The change power-up's tap anywhere on the card.
    void setChangeHandler(const std::string& letter, bool on);
    void cellHandlers(const std::string& letter, int cell, bool on);
    void startAttention(const std::string& letter);
    void stepAttention(const std::string& letter, int frame);
    /// At a claim: the repeats waiting on every card.
    void cancelWaitingAttention();
    void stopAttention(const std::string& letter);
    void cancelAttention();
    void refusedClaim(const std::string& letter);
    /// At the end of a swap: `tipUp` on the cards of the lower row that have tips and have not won.
    void showLowerRowTips();
    bool winnerShowing(const std::string& letter) const;
    void longPress(const std::string& letter, int cell);
    void pressReleased();

    BingoGameScreen& hall_;
    std::map<std::string, std::vector<pf::ListenerId>> cellListeners_;
    std::map<std::string, pf::ListenerId> buttonListeners_;
    std::map<std::string, pf::ListenerId> changeListeners_;
    struct Attention {
        pf::TaskHandle task;
        bool waiting = false;  ///< the 2 s between two plays, not a play
    };
    std::map<std::string, Attention> attention_;
    std::shared_ptr<pf::Timer> pressTimer_;
    std::map<std::string, std::shared_ptr<pf::Timer>> lockTimers_;
    pf::TaskHandle starHide_;
    bool swapping_ = false;
};

}  // namespace zt
