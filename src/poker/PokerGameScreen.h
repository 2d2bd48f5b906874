#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "graphics/cards/Card.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/Rectangle.h"
#include "platform/display/TextFormat.h"
#include "platform/tween/Tween.h"
#include "platform/value/Map.h"
#include "poker/PokerBetBar.h"

namespace zt {

/// The table of both poker games: classic five-card draw ("POKER") and Texas hold'em ("POKERTEXAS"),
/// at 4, 6 or 8 seats "A" to "H" (the user always at "A"). The server runs the whole game (dealing,
/// ranking, betting rules, pots and the training room's bots); the table shows what it is told, in
/// the order it was told, through the animation queue, and sends the user's decisions to
/// "PokerController".
///
/// Its definition is spread over files named after their concern: PokerGameScreen.cpp (state, names,
/// layout and the published calls), PokerGameScreenSeats.cpp (players, their boxes and avatars, the
/// hold'em deal, the risk meter and the hand-types help), PokerGameScreenDeal.cpp (the start of a
/// hand, the dealer buttons, the draw deal and the change of cards, re-entry, the card faces),
/// PokerGameScreenBets.cpp (bet range, turns, bets, antes, the pot and its chip piles, the all-in
/// state), PokerGameScreenShowdown.cpp (fold, check, board cards, the showdown and the end of a hand)
/// and PokerGameScreenLook.cpp (felt, decoration and the framework's hooks). The bottom bar is the
/// part bar() (PokerBetBar).
class PokerGameScreen : public GameScreen {
  public:
    PokerGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                    const pf::Value& extraArgs, bool autoBot = false);
    ~PokerGameScreen() override;
    std::string typeName() const override { return "PokerGameScreen"; }

    static const pf::MethodTable& pokerMethods();
    const pf::MethodTable& methodTable() const override { return pokerMethods(); }

    // ---------------------------------------------------------------- names and layout
    pf::MovieClipPtr getGameScreen() override;
    std::string getGameName() const override { return "Poker"; }
    std::string getRemoteClassName() const override { return "PokerController"; }
    bool hasClassAvailableForInvocation(const std::string& className) const override;
    std::string getOrientationString() const override;
    pf::Point getAchievementIconPos() const override { return {750, 0}; }
    pf::Point getAchievmentDialogPos() const override { return {960, 640}; }
    void ultraWidePortraitAdjustChildY() override {}
    /// The layout, once, when the table is built.
    void initScreen();
    /// Whether this is a hold'em table.
    bool isTexas() const { return gameType == "POKERTEXAS"; }
    /// Hold'em tables of the stake levels that offer no amount slider.
    bool isNoBarTable() const;
    /// The seats in use for a table size and the user's player id.
    static std::vector<std::string> usedChairs(int tableSize, const std::string& playerId);
    /// The seats of a training table of that size.
    static std::vector<std::string> botChairs(int tableSize);
    void showUsedChairs();
    void showBotChair();

    // ---------------------------------------------------------------- framework hooks
    void begin(const pf::DisplayObjectPtr& button = nullptr) override;
    void drawBotsButton(bool add = true) override;
    void setCurrentPlayer(const std::string& position) override;
    void setGameEndedByTime(bool ended) override;
    void onMatchEnded() override;
    void errorMessage(const std::string& msg, pf::TimelinePtr timeline = nullptr) override;
    void deInit() override;
    void languageChanged() override;
    void reinit() override;
    void onServerCallback(const pf::Value& userStreak) override;
    void adjustBaloonTextY(pf::TextField& text) override;
    void moveChairIn(const std::string&) override {}
    void moveChairOut(const std::string&) override {}
    void chairIn() override {}
    void chairOut() override {}
    void changeCardType(const std::string& cardType) override;
    void changeTableType(const std::string& tableType) override;
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    void hideHand(const std::string& position) override;
    void setUserVip(const std::string& position, bool isVip) override;
    /// Keeps the streak record and, in the training room, shows it between the queued animations.
    void onStreakProgressPoker(const pf::Value& userStreak);

    // ---------------------------------------------------------------- seats and cards
    pf::MovieClipPtr getHand(const std::string& seat) const;
    std::shared_ptr<Avatar> getPokerAvatar(const std::string& seat) const;
    /// A seat's clip of that prefix ("coin_bet_", "cardt1" ...): the prefix and the seat in lower case.
    pf::DisplayObjectPtr seatObj(const std::string& prefix, const std::string& seat) const;
    pf::TextFieldPtr seatText(const std::string& prefix, const std::string& seat) const;
    pf::TextFieldPtr handText(const std::string& seat, const std::string& name) const;
    pf::TextFieldPtr tableText(const std::string& name) const;
    pf::MovieClipPtr tableClip(const std::string& name) const;
    void setAvatarOn(const std::string& seat, bool on = true);
    void updateHandFrame(const std::string& seat, bool on);
    void updatePlayerCash(const std::string& seat, double value);
    void distributePokerTexas(const pf::ListPtr& positions, const pf::ListPtr& southHand, bool refresh);
    void updateRisco(int index);
    CardPtr createCard(const std::string& code = "o01");
    /// A dealt card put on top of the table clip, with its seat's box, avatar and dealer button and the
    /// risk meter above it.
    void putCardOnTable(const CardPtr& card, const std::string& seat);
    void clearLists();
    void setTotalPotText(double pot, bool visible = true);
    void toggleHandTypesDialog();
    void toggleRiskDialog();
    /// The user's stack: the digits of seat "A"'s stack text.
    double myCash() const;
    /// The cards a seat holds (none when the table holds no hands).
    std::vector<CardPtr> handOf(const std::string& seat) const;
    /// A seat letter the server sent: one of "A" to "H", or logged and refused.
    bool knownSeat(const std::string& call, const std::string& seat) const;
    /// A chip amount the server sent that the table can show (PokerAmountText), or logged and refused.
    bool amountShown(const std::string& call, double amount) const;
    /// A call of one poker game only (hold'em when texasCall): true at a table of that game, else
    /// logged and refused.
    bool forThisGame(const std::string& call, bool texasCall) const;
    /// The seats a deal names that sit at this table, each once; the others are logged and left out.
    std::vector<std::string> dealtSeats(const std::string& call, const pf::ListPtr& positions) const;
    /// The code of the user's card i of a deal, or "" (logged) when it is missing or names no card.
    std::string userCardCode(const std::string& call, const pf::ListPtr& codes, size_t i) const;
    /// The seat's hand becomes these cards; earlier cards of the seat leave the table.
    void holdCards(const std::string& seat, const std::vector<CardPtr>& cards);

    // ---------------------------------------------------------------- dealing and the change of cards
    void beginDistribution2(bool refresh);
    void clearBoard(bool refresh);
    void setDealer(const pf::Value& dealer, const pf::Value& smallBlind, const pf::Value& bigBlind,
                   double maxBet);
    void setDealerClassic(const pf::Value& dealer, double maxBet);
    void distributePokerClassic(const pf::ListPtr& positions, const pf::ListPtr& southHand, bool refresh);
    void changeCards(const std::string& position, int cardsNum);
    void changeCards2(const std::string& position, const pf::ListPtr& hand);
    void refreshPlayerBet(const std::string& position, double bet);
    void endRefresh(double totalPot);
    void zerateAllPlayerBets();
    void resetPot();
    void resetBetSlider();
    void sortSouthHand(std::vector<CardPtr>& cards);
    static bool orderCard(const std::string& a, const std::string& b);
    void playCardSoundDistribution();
    void playCardSoundCommunity();
    std::string getCardType() const;
    void adjustCardValueAndSuit(const CardPtr& card);
    CardPtr getCard(const std::string& cardId) const;
    /// Where dealt cards start and discarded ones fly back to.
    pf::Point dealOrigin() const;
    /// A card that the server names: a three-character code of a known suit and rank, or logged.
    bool knownCard(const std::string& call, const std::string& code) const;

    // ---------------------------------------------------------------- bets and pot
    void setBetRange(double cobrir, double min, double max);
    void updateBetButtons();
    void playerBet(const std::string& position, double value, const std::string& action, double cash);
    void playersPingo(const pf::ListPtr& positions, double value);
    void updatePotCash(double value, bool refresh);
    void updateTotalPot(double value);
    void allInState(const pf::MapPtr& handCards);
    void updatePot(bool forceAnimation = false);
    void updateFichas(const pf::MovieClipPtr& pile, double value, bool animateOut = false,
                      bool animateIn = false, const std::string& position = "");
    void playCoinSound();
    void playAnimation(const std::string& name);
    /// A count from one number to another on a text, over the duration, as a queued step.
    pf::TweenPtr countText(const pf::TextFieldPtr& text, double from, double to, double duration,
                           const std::string& prefix = "", double delay = 0,
                           std::function<void()> started = {});
    /// The label of a seat rising into view, with its start.
    pf::TweenPtr raiseLabel(const std::string& seat, std::function<void()> started,
                            std::function<void()> ended = {});
    /// The label of a seat fading out while rising; `started` runs as it begins. Clearing the round's
    /// labels also empties the seat's amount and the round's highest bet; the turn's fade keeps both.
    pf::TweenPtr fadeLabel(const std::string& seat, std::function<void()> started = {},
                           bool endsRound = true);
    /// A flying chip from one place to another.
    pf::TweenPtr flyChip(const pf::DisplayObjectPtr& from, const pf::DisplayObjectPtr& to, double duration,
                         double delay, bool onTable, std::function<void()> landed);
    /// A seat's bet chip flying from its avatar to its place; landed, the seat's turn look goes off.
    pf::TweenPtr flyBetChip(const std::string& seat, double value);

    // ---------------------------------------------------------------- fold, board and showdown
    void run(const std::string& position);
    void check(const std::string& position);
    void distributeCommunityCard(const std::string& cardId, bool refresh);
    void showCardsHand(const std::string& position, const pf::ListPtr& hand);
    void showHandsOrder(int firstCardOfSequence, const std::string& bestHand, const std::string& secondHand,
                        const std::string& thirdHand, const std::string& bestString,
                        const std::string& secondString, const std::string& thirdString);
    void showdown(const std::string& nick, const pf::MapPtr& handCards, const pf::MapPtr& handTypes,
                  const pf::ListPtr& winnerHand, const pf::ListPtr& winnerKickers, bool lastWinner,
                  const pf::ListPtr& winners);
    void endMatch(const pf::MapPtr& handCards, const pf::MapPtr& handTypes, const pf::ListPtr& winnerHand,
                  const pf::ListPtr& winnerKickers, const pf::ListPtr& winners);
    void showPokerPlayTime(int playTime, const std::string& pos);
    void showLostCards();
    /// What a pot pile does when it lands at a winner: the showdown is over, the pile goes, a chip sounds.
    std::function<void()> pileLanded(const pf::MovieClipPtr& pile);

    // ---------------------------------------------------------------- look
    void applyTableLook();
    std::string storedTableColor() const;

    // ---------------------------------------------------------------- the bottom bar
    PokerBetBar& bar() { return bar_; }
    const PokerBetBar& bar() const { return bar_; }

    // ================================================================ fields, in the table's order
    int tableSize = 4;
    std::vector<std::string> tempDirections;
    /// Seat to its card clips; absent (null) until the first deal.
    std::shared_ptr<std::map<std::string, std::vector<CardPtr>>> cardsInHand;
    double currentRaiseValue = 0;
    std::optional<double> maxRaiseValue;
    std::string tableType;
    bool allInMode = false;
    double coinBaseX1 = 820;
    double coinBaseY = 0;
    double coinBaseX2 = 997;
    pf::Rectangle dragArea;
    bool isNewTablePoker = true;
    pf::MovieClipPtr hand_types_dialog;
    std::vector<std::string> handsOrder;
    std::optional<double> minBet;
    std::optional<double> currentBet;
    bool raisePressed = false, runPressed = false, checkPressed = false, callPressed = false,
         changePressed = false, seeCardsPressed = false;
    bool checkBoxMesaMode = false;
    bool checkRunChecked = false;
    bool checkRunPressed = false;
    bool checkCallChecked = false;
    bool checkCallPressed = false;
    bool bottomBarEnabled = true;
    bool interfaceChangeMode = false;
    bool lastChangeMode = false;
    bool checkBoxesEnabled = false;
    std::vector<CardPtr> fiveCardsTemp;
    std::shared_ptr<std::map<std::string, int>> changedCards;
    pf::MapPtr currentPlayerBets = pf::Map::make();
    std::string posDealer, posSmallBlind, posBigBlind;
    std::optional<double> maxBet;
    std::optional<double> potCash;
    std::optional<double> callValue;
    int labelY = 93;
    std::optional<double> currentBetValue;
    std::optional<double> highestBetValue;
    bool myUserFolded = false;
    std::vector<CardPtr> communityCards;
    int communityDistributed = 0;
    bool showdownCalled = false;
    pf::TextFormat buttonsTF;
    std::vector<std::string> cardSoundsDistribution;
    std::vector<std::string> cardSoundsCommunity;
    std::vector<std::string> coinSounds;
    /// The running turn bar and the time of the last turn-bar call.
    pf::TweenPtr playTimeTween;
    double timeCalled = 0;

    /// The round bet of a seat (lower-case key).
    double roundBet(const std::string& seat) const;
    void setRoundBet(const std::string& seat, double value);
    /// A step appended to the animation queue.
    void queue(double duration, std::function<void()> started, std::function<void()> ended = {});
    /// Steps appended as one group.
    void queueGroup(const std::vector<pf::AnimationPtr>& steps);
    pf::TweenPtr step(double duration, double delay, std::function<void()> started,
                      std::function<void()> ended = {});

  protected:
    void buildTable() override;

  private:
    void tallPortraitAdjust();
    void moveBy(const std::string& name, double dy);
    void dealMove(const CardPtr& card, const pf::DisplayObjectPtr& place, double duration, double delay,
                  std::vector<pf::AnimationPtr>& group, std::function<void()> started,
                  std::function<void()> ended);
    void raiseAboveCards(const std::string& seat);
    /// Makes one spare card a frame until a deal's worth is ready.
    void keepSpareCards();

    friend class PokerBetBar;
    bool cardsSelectable_ = false;
    PokerBetBar bar_{*this};
    bool layoutDone_ = false;
    /// Cards a change of cards sent back to the dealer whose flight has not ended: they leave the table
    /// when they arrive.
    std::set<const Card*> leavingCards_;
    /// Face-down cards made ahead, a frame apart, while the table waits: a deal takes them instead of
    /// building all of its cards in the frame its call arrives in.
    std::vector<CardPtr> spareCards_;
    bool spareComing_ = false;
};

}  // namespace zt
