#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hearts/HeartsPlayRule.h"
#include "sueca/tricktable/TrickGameScreen.h"

namespace zt {

class HeartsGameMatchScreen;
class Logger;

/// The Hearts table's log.
Logger& heartsTableLog();

/// The Hearts table: four players each on their own, 52 cards, thirteen a seat, three cards passed
/// before the play, penalty points for hearts and the queen of spades, the fewest points best. The
/// server's "HeartsController" deals, judges, scores and ends the match; the table shows it, lets the
/// user pass and play, refuses plays that break the rules before sending them and counts each seat's
/// penalty points of the hand. It stands on the trick table and differs where Hearts does: the deal of
/// all four hands side by side, the pass, turns without a held-back first turn, the two-of-clubs,
/// hearts-broken and queen-of-spades checks, one pile a seat with its penalty counter, the ranked
/// end-of-hand panel and the four-player end of the match.
///
/// Files: HeartsGameScreen.cpp (making, calls, seats, layout), HeartsGameScreenPlay.cpp (deal, sort,
/// turns, selection, plays, tricks), HeartsGameScreenPass.cpp (the pass of three cards) and
/// HeartsGameScreenEnd.cpp (totals, end of a hand and of the match, the restore).
class HeartsGameScreen : public TrickGameScreen {
  public:
    static constexpr int HAND_CARDS = 13;
    static constexpr int PASS_CARDS = 3;
    static constexpr double PANEL_FADE_S = 1;
    static constexpr double PANEL_SHOWN_S = 4;
    /// The most penalty points one hand gives a seat (every heart and the queen of spades).
    static constexpr int HAND_POINTS = 26;
    /// Past this a number is no match total (a match ends once a seat has 50): the server's totals
    /// are shown whole only up to here, and one outside 0 to this is refused.
    static constexpr int MOST_TOTAL = 999;

    HeartsGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                     const pf::Value& extraArg, bool autoBot = false);
    ~HeartsGameScreen() override;
    std::string typeName() const override { return "HeartsGameScreen"; }
    std::string getGameName() const override { return "Hearts"; }

    static const pf::MethodTable& heartsMethods();
    const pf::MethodTable& methodTable() const override { return heartsMethods(); }
    pf::MovieClipPtr getGameScreen() override;

    // ---------------------------------------------------------------- seats
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    void setUserVip(const std::string& position, bool isVip) override;
    void hideHand(const std::string& position) override;

    // ---------------------------------------------------------------- deal, turns and plays
    void beginDistribution() override;
    void distributeHearts(const std::vector<std::string>& south, const std::vector<std::string>& west,
                          const std::vector<std::string>& north, const std::vector<std::string>& east);
    void handSorted(const std::string& seat, const std::vector<std::string>& codes);
    void requestSort() { sortHand(); }
    void showNewPlayTimeHearts(int playTime, const std::string& seat);
    /// A press on a South card while the three cards to pass are chosen.
    void onPassSelect(const CardPtr& card);
    /// South's cards take the presses of the pass (or none).
    void setPassSelectable(bool selectable);
    void playPiece(const std::string& seat, const std::string& code);
    void endTurn(const std::string& seat);
    /// The penalty points a card brings its taker: 1 a heart, 13 the queen of spades.
    static int penaltyOf(const std::string& code);

    // ---------------------------------------------------------------- the pass
    void needToPassCards();
    void passCardsClicked();
    void moveCardsToChangePile(const std::vector<std::string>& codes, const std::string& seat);
    void updateHandAfterPass(const std::vector<std::string>& south, const std::vector<std::string>& west,
                             const std::vector<std::string>& north, const std::vector<std::string>& east);

    // ---------------------------------------------------------------- totals and ends
    void updatePoints(const std::vector<int>& points);
    void endMatch(const pf::MapPtr& gameInfo);
    void endGameHearts(const pf::Value& players, const std::vector<int>& points);
    void onGameEnded() override;

    // ---------------------------------------------------------------- restore and looks
    void beginRefresh();
    void refreshHand(const std::string& seat, const std::vector<std::string>& codes);
    void refreshMeld(const std::string& seat, const std::string& code);
    void refreshFirstHand(const std::string& seat, bool heartsPlayed);
    void refreshCaptured(const std::string& seat, const std::vector<std::string>& codes);
    void endRefresh();
    void changeCardType(const std::string& cardType) override;
    /// Back from the background: the pile cards stand as their piles lie, whatever a stopped move left.
    void onHandleActivate(pf::Event* e = nullptr) override;
    /// The table's own animations are played to their end before it closes.
    void close(bool showParent = true) override;

    /// A card of the hands, then of the change spots; null when the table holds no such clip.
    CardPtr findCard(const std::string& code) const;
    /// The penalty points now counted for the seat in this hand.
    int countedPoints(const std::string& seat) const;

    bool heartsLiberated = false;
    bool firstCardPlay = true;
    bool southLocked = true;
    bool changingCardsMode = false;
    bool changingCards = true;
    bool cardsAlreadyPassed = false;
    std::vector<CardPtr> changePileCards;
    int playCardCounter = 0;
    std::shared_ptr<HeartsGameMatchScreen> matchScreen;

  protected:
    int deckCards() const override { return 4 * HAND_CARDS; }
    bool laysOutCorners() const override { return true; }
    void buildTable() override;
    double getOffsetXOnHand(const std::string& seat, int index, bool isDistribution) const override;
    double getOffsetYOnHand(const std::string& seat, int index) const override;
    const TrickPlayRule& playRule() const override;
    void addGameFlags(TrickView& view) const override;
    void resetHandFlags() override;
    void hideGameClips() override;
    void refreshHints() override;
    bool mayDragCard(const CardPtr& card) const override;
    /// A press only starts a drag; a tap selects.
    bool selectsAtPress() const override { return false; }
    bool turnFlagAtOnce() const override { return false; }
    /// Another seat's turn leaves South's cards as they are: South's own play closed them.
    bool keepsHandOnOthersTurn() const override { return true; }
    /// Outside the pass a tap selects through its release, whoever's turn it is.
    bool tapSelectsWithoutDrag() const override { return !changingCardsMode; }
    /// A turn shown outside the pass frees the hand's drags again.
    void turnShown(const std::string& seat) override;
    /// A restored hand arrives sorted and is laid out where it stands: no sort follows.
    void southHandRefreshed(const std::vector<std::string>& codes) override;
    bool queuesCardReturn() const override { return false; }
    bool restacksAsCardReturns() const override { return true; }
    void cardReturned(const CardPtr& card) override { southLocked = false; }
    /// A dropped card's hand keeps its touches until the card is laid.
    bool keepsHandWhilePlaySent() const override { return true; }
    /// A tap ends the drag where the card stands; the selection only raises or lowers it.
    bool tapKeepsReleasePlace() const override { return true; }
    /// Every card let go and unlit; the chosen one goes back to its hand place.
    void desselectAllSouthHand() override;

  private:
    static void addHeartsMethods(pf::MethodTable& t);
    double southStep(int cards) const;
    /// A card's offset from its seat's "hand_" marker as it is dealt (index: the cards there before it).
    double getOffsetXDistribution(const std::string& seat, int index) const;
    double getOffsetYDistribution(const std::string& seat, int index) const;
    /// The offset in a hand laid out again (South's step from its hand's size now).
    double getOffsetXUpdate(const std::string& seat, int index) const;
    double getOffsetYUpdate(const std::string& seat, int index) const;
    /// Upright, the x of South's card at the index of a hand of that size: the hand centred on the screen.
    double getSouthHandPositionX(int index, int handSize) const;
    void endDistribution(const std::vector<std::string>& codes);
    void setCapturedPileCounter(const std::string& seat);
    /// The seat's penalty counter, shown, with a collected trick's points added to what it shows.
    void addToCapturedPileCounter(const std::string& seat, int points);
    void markTrickWinner();
    void clearHandDisplays();
    void openFinalScreenHearts(const std::vector<int>& points);
    void setLabel(const std::string& clip, const std::string& child, const std::string& text);

    /// The press-to-select listeners of the pass, taken off by id so the drag listeners stay.
    std::vector<std::pair<std::weak_ptr<Card>, pf::ListenerId>> passPresses_;
    bool handLaidOut_ = false;
};

}  // namespace zt
