#pragma once

#include <memory>
#include <string>
#include <vector>

#include "belote/BeloteGameMatchScreen.h"
#include "belote/BelotePlayRule.h"
#include "belote/BeloteScore.h"
#include "sueca/tricktable/TrickGameScreen.h"

namespace pf {
class Timer;
}

namespace zt {

/// The Belote table, played only at the game server's tables ("BeloteController" drives it): the trick
/// table with Belote's deal in two stages around the turned card, the two bidding rounds, the trump box,
/// the weights of the nines and jacks after the bid, the belote and rebelote announcements, the contract
/// box with each side's running points, its play rules, hints and point badges, the team piles, the
/// end-of-hand panel, the match-length chooser and the end of the match.
///
/// Files by concern: BeloteGameScreen.cpp (making, calls, layout, seats), BeloteGameScreenDeal.cpp (the
/// deal, the turned card, the shuffle, the sorted hand), BeloteGameScreenBid.cpp (bidding, trump box,
/// weights, announcements, contract box), BeloteGameScreenPlay.cpp (turns, plays, tricks, hints, restore)
/// and BeloteGameScreenEnd.cpp (end of a hand and of the match, the match length, the language).
class BeloteGameScreen : public TrickGameScreen {
  public:
    static constexpr double PANEL_SHOWN_S = 6;
    static constexpr int DURATION_TICKS = 10;

    BeloteGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                     const pf::Value& extraArg, bool autoBot = false);
    ~BeloteGameScreen() override;
    std::string typeName() const override { return "BeloteGameScreen"; }
    std::string getGameName() const override { return "Belote"; }

    static const pf::MethodTable& beloteMethods();
    const pf::MethodTable& methodTable() const override { return beloteMethods(); }
    pf::MovieClipPtr getGameScreen() override;

    // ---------------------------------------------------------------- deal and bidding
    void beginDistribution() override;
    void distributeBelote(const std::string& position, const std::string& pieceId, bool isTrump);
    void showDeckTopCard(const std::string& cardId);
    void playPieceBelote(const std::string& seat, const std::string& code);
    void handSortedBelote(const std::string& seat, const std::vector<std::string>& codes);
    void shuffleDeck();
    void mustBid(const std::vector<std::string>& possibleSuits);
    void onBid(const std::string& position, const std::string& bidSuit, bool refresh = false);
    void bidAnswered(bool take);
    void naipeChosen(const std::string& suit);
    void hideAllBidButtons();
    void onBelote(const std::string& position);
    void onRebelote(const std::string& position);
    void refreshDeckAndTopCard(const std::string& topCard);
    void refreshTrunfo(const std::string& pos, const std::string& suit);
    void endInitialDistribution();
    void endFinalDistribution();
    void updateTrunfoTable();
    void updateCardsWeightAfterBid();
    bool checkSouthHasBelote() const;
    static std::vector<std::string> getNoTrumpSuits(const std::string& suit);

    // ---------------------------------------------------------------- points
    int getCardPoints(const CardPtr& card) const;
    bool isAttacking(const std::string& seat) const;
    int getCurrentContractValue(bool attacking) const;
    void calculatePoints(const std::string& pos, const std::vector<CardPtr>& discarded, int cardsOnHand);
    /// The running points of the seat's team that calculatePoints writes.
    int runningPoints(const std::string& pos, const std::vector<CardPtr>& discarded, int cardsOnHand) const;
    /// The turned card takes the style with the other cards.
    void changeCardType(const std::string& cardType) override;
    int calculatePointsCaptured(const std::string& seat) const;
    void updateBetTextsBelote();
    void updateBetTexts(const std::string& position, int pts);
    /// The figure the contract box shows for a side ("45/82").
    std::string contractFigure(const std::string& seat) const;

    // ---------------------------------------------------------------- turns, plays, tricks, hints
    void setCurrentPlayer(const std::string& position) override;
    void showNewPlayTimeBelote(int playTime, const std::string& seat);
    void endTurnBelote(const std::string& seat);
    std::string isPlayableCard(const CardPtr& card) const;
    int countPlayableCards() const;
    std::vector<CardPtr> getDiscardedCards() const;
    void toggleHints(bool on) override;
    void checkHints();
    bool hintsOn() const;
    void updateHintTexts();
    void showPointsOnHand();
    void showCardPoints(bool show);
    /// The badges of the given table cards; the crown goes to the best card on the table as it runs.
    void updatePointsOnBoard(const std::vector<CardPtr>& cards);

    // ---------------------------------------------------------------- restore
    void beginRefreshBelote();
    void refreshCapturedBelote(const pf::MapPtr& piles, const std::string& beloteSeat, int points);
    void endRefreshBelote();
    /// The led suit of the trick on the table, from who holds a card there: the leader is the seat with a
    /// card whose seat before it in the turn order has none; empty for an empty or full table.
    std::string ledSuitOnTable() const;

    // ---------------------------------------------------------------- end of a hand and of the match
    void endMatch(const pf::MapPtr& gameInfo);
    void endGame(const pf::MapPtr& gameInfo) override;
    void updateScoreboard(int ptsTeam1, int ptsTeam2);
    void beginConfirmation() override;
    void gameModeSelected(int value);
    void onGameEnded() override;
    void languageChanged() override;
    void deInit() override;
    BeloteHandScore getDetailedScoreMap() const;
    /// Gives the panel the detailed score of the piles and the cards on the table now.
    void fillMatchScreenInfo();
    void initFinalScreen();

    // ---------------------------------------------------------------- fields
    CardPtr trumpCard;
    std::string trumpSuit;
    std::string trumpCardOwner;
    std::vector<std::string> possibleSuitsBid;
    bool southHasBelote = false;
    bool southAskedBelote = false;
    std::string belotePosition;
    int belotePts = 0;
    bool matchStarted = false;
    /// South holds its whole hand of this deal (from its eighth card to the next deal).
    bool southHandComplete = false;
    std::string lastWinner;
    /// The winning team's running points of each trick still to be shown, by a card of that trick.
    struct TrickFigure {
        CardPtr card;
        std::string winner;
        int points = 0;
    };
    std::vector<TrickFigure> trickFigures_;
    BeloteGameMatchScreen matchScreen;
    pf::MovieClipPtr gameDurationSelect;

  protected:
    void seatShown(const std::string& seat, const std::string& nick) override;
    /// Every seat's pass shows on its picture's top-right badge.
    std::string vipBadge(const std::string&) const override { return "top_right"; }
    void buildTable() override;
    double getOffsetXOnHand(const std::string& seat, int index, bool isDistribution) const override;
    double getOffsetYOnHand(const std::string& seat, int index) const override;
    std::vector<CardPtr>& getCapturedCards(const std::string& seat) override;
    std::string getPlayerArea(const std::string& seat) const override;
    const TrickPlayRule& playRule() const override;
    std::string placeholderCode() const override { return "o01a00"; }
    int deckCards() const override { return 32; }
    void resetHandFlags() override;
    double avatarsDealDelay() const override { return 2; }
    bool avatarsOpaqueAtDealMove() const override { return false; }
    void hideGameClips() override;
    void hideHandEndClips() override;
    bool isSameCard(const std::string& held, const std::string& code) const override;
    std::string trickTrump() const override { return trumpSuit; }
    void propagateOnPlay(const CardPtr& card) override;
    void cardLaid(const std::string& seat, const CardPtr& card) override;
    void trickCollected(const std::string& winner) override;
    void trickWinnerShown(const std::vector<CardPtr>& trick, const std::string& ledSuit) override;
    /// The led suit stays marked until the trick's cards reach their pile.
    bool hidesLedMarkWithWinner() const override { return false; }
    int refreshedPileStart(int listSize) const override { return listSize; }
    void southHandRefreshed(const std::vector<std::string>& codes) override;
    void boardTappedWithoutCard() override;
    bool selectsOnPress() const override { return true; }
    /// The hand stays open to choosing from its eighth card to the next deal, whoever's turn it is.
    bool selectsOffTurn() const override { return true; }
    void selectCard(const CardPtr& card) override;
    double returnLift(const CardPtr& card) const override;
    bool handClosesUpInMarkerPose() const override { return true; }

  private:
    static void addBeloteMethods(pf::MethodTable& t);
    /// A card's offset from its seat's "hand_" marker: South 60 a card right (the step of its hand),
    /// North 20 left, West and East 20 up.
    double getOffsetXUpdate(const std::string& seat, int index) const;
    double getOffsetYUpdate(const std::string& seat, int index) const;
    void setText(const std::string& name, const std::string& text);
    pf::MovieClipPtr clip(const std::string& name) const;
    void showBalloon(const std::string& position, const std::string& iconFrame, const std::string& from);
    void placeDealtCard(const CardPtr& card, const std::string& seat, int index, double duration, bool south);
    void showBidButton(const std::string& name, const std::string& frame, std::function<void()> answer);
    void showTurnOf(const std::string& seat);
    void closeMatchScreen();
    /// The middle of the table's design space, where the panels stand.
    pf::Point panelCentre() const { return isLandscape() ? pf::Point{568, 320} : pf::Point{320, 568}; }
    void startDurationTimer();
    /// A tick of the chooser's timer: the seconds left.
    void timerChange();
    /// The chooser's time is up: the shorter match.
    void timerEnd();
    void closeGameModeSelect();
    void stopDurationTimer();
    std::unique_ptr<pf::Timer> durationTimer;
    std::unique_ptr<pf::Timer> stoppedTimer_;
    bool durationChosen_ = false;
    bool bidAnswered_ = true;
};

}  // namespace zt
