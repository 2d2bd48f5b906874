#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cacheta/CachetaStaffCommands.h"
#include "cacheta/CachetaTutorial.h"
#include "cacheta/RummyCardPointer.h"
#include "cacheta/RummyDeadwoodBox.h"
#include "cacheta/RummyGameScreen.h"
#include "cacheta/RummyPointsClip.h"
#include "cacheta/system/CachetaFacts.h"
#include "graphics/cards/Card.h"
#include "platform/display/Point.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Animation.h"
#include "platform/tween/Ease.h"

namespace zt {

class AnimationPlayer;
class CachetaSystem;

/// The one table of the rummy family: Cacheta (four seats, the turned card and its jokers), Pife,
/// Chinchón (the Spanish deck) and Gin Rummy (knocking and gin). Online it talks to the server's
/// "PifPafController" and takes calls for "CachetaScreenUserInterface"; in the training room it owns
/// a `CachetaSystem` that takes the same calls and calls the table back under the same names. Every
/// call that changes what the table shows is played through the table's animation queue, by a twin
/// named like the call followed by "Timeline".
///
/// Files by concern: CachetaGameScreen.cpp (making, names, calls, layout constants, set-up, the
/// engine), CachetaGameScreenDeck.cpp (stock, discard pile, card objects), CachetaGameScreenDeal.cpp
/// (deal, hands, points, on-good marks), CachetaGameScreenHand.cpp (sorting, meld marks, the knock
/// button), CachetaGameScreenInput.cpp (turns, taps and drags), CachetaGameScreenBuys.cpp (draws,
/// takes, discards, the dispute's blinking), CachetaGameScreenEnd.cpp (end of a hand and of the game),
/// CachetaGameScreenDeadwood.cpp and CachetaGameScreenDeadwoodLabels.cpp (the deadwood boxes, their
/// labels and the titles), CachetaGameScreenTurnTime.cpp (the turn-time bars and the avatar's pulse)
/// and CachetaGameScreenPass.cpp (the Gin Rummy pass buttons); its lesson is CachetaTutorial.
class CachetaGameScreen : public RummyGameScreen {
  public:
    /// A slot of the stock: a card object only for the drawn slots and those already needed.
    struct DeckSlot {
        bool visible = false;
        CardPtr card;
        int x = 0;
        int y = 0;
    };
    using Ids = std::vector<std::string>;
    using Cards = std::vector<CardPtr>;

    static constexpr int MIN_NUMBER_OF_CARDS_DEADWOOD_BOX_SIZE = 3;
    /// The most cards of the family's decks (two decks and four jokers): no deck or pile the server
    /// sends holds more.
    static constexpr int DECK_CARDS = 108;
    /// The table sends the end of a hand's display this long after the hand's end step.
    static constexpr double END_MATCH_WAIT_S = 7;
    /// In a tournament room the end-of-game screen comes this long after it is built.
    static constexpr double TOURNAMENT_END_SCREEN_WAIT_S = 1.5;
    /// When the cards of other seats are dealt face up (a staff switch).
    static bool& FORCE_FACEUP();

    CachetaGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                      const pf::Value& extraArgs, bool autoBot = false, bool loadGame = false,
                      std::shared_ptr<CachetaSystem> localSystemContinue = nullptr);
    ~CachetaGameScreen() override;
    std::string typeName() const override { return "CachetaGameScreen"; }

    const pf::MethodTable& methodTable() const override {
        return rummyMethods<CachetaGameScreen, &CachetaGameScreen::addCachetaMethods>();
    }
    /// The calls only the training table's own engine makes.
    static const std::vector<std::string>& engineOnlyMethods();
    const pf::MethodTable& serverMethodTable() const override {
        return rummyServerMethods<CachetaGameScreen, &CachetaGameScreen::addCachetaMethods>();
    }

    pf::MovieClipPtr getGameScreen() override;
    bool hasClassAvailableForInvocation(const std::string& className) const override;
    std::string getRemoteClassName() const override { return "PifPafController"; }
    int getDefaultPlaytime() const override { return 30; }
    void languageChanged() override;

    // ---------------------------------------------------------------- variants
    bool isCacheta() const { return gameType == "CACHETA"; }
    bool isPifPaf() const { return gameType == "PIFPAF"; }
    bool isChinchon() const { return gameType == "CHINCHON"; }
    bool isGinRummy() const { return gameType == "GINRUMMY"; }
    bool isChinchonOrGinRummy() const { return isChinchon() || isGinRummy(); }
    int getDefaultHandSize() const;
    void setDuration(int duration) { maxDuration = duration; }

    // ---------------------------------------------------------------- seats and look-ups
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    pf::MovieClipPtr getPointsClip(const std::string& direction) const;
    Cards& getHandList(const std::string& position);
    CardPtr getCard(const std::string& cardId) const;
    CardPtr getCardAtList(const std::string& cardId, const Cards& list) const;
    /// The card and the hand that holds it; the hand is null when no hand has the card.
    std::pair<CardPtr, Cards*> getCardAndHand(const std::string& cardId);
    /// The same over any lists.
    std::pair<CardPtr, Cards*> getCardFromList(const std::vector<Cards*>& lists,
                                               const std::string& cardId) const;
    void updateScoreboardIndex();
    /// Tall portrait screens: the clips move down by their share of the extra height.
    void ultraWidePortraitAdjustChildY() override;
    void addY(const std::string& direction, double diff);
    /// The turn-time bar of a seat; the user's starts after their avatar pulses, when their light is off.
    void showNewPlayTimeCacheta(int playTime, const std::string& position, bool forceSouthPlayTime = false);
    /// The time of the seat whose turn it is.
    void showPlayTime(int playTime) override;
    /// The avatar grows to twice its size and back (0.2 s each), then the seat's bar starts.
    void newCurrentPlayerAnim(const std::shared_ptr<Avatar>& avatar, int playTime, const std::string& pos,
                              bool showTimer = true) override;

    // ---------------------------------------------------------------- stock, discard pile, cards
    void createDeck(int deckSize, const Ids& discardPile, bool refresh);
    void moveTrashToDrawDeck(const Ids& ids);
    void moveTrashToDrawDeckTimeline(const Ids& ids);
    CardPtr createCard(bool usePool = true, bool adjustDeckSize = true);
    void adjustDeckCard(const CardPtr& card, bool addOnGameScreen = true);
    void adjustCardToNormal(const CardPtr& card);
    /// The large value and suit sign of a card shown in an opened hand (not for the Spanish deck styles).
    void adjustCard(const CardPtr& card);
    /// The width of the suit sign under a large value, in card units.
    static constexpr double LARGE_SUIT_WIDTH = 32;
    static constexpr const char* LARGE_SUIT_NAME = "largeSuit";
    std::string getCardType() const;
    void setCardValue(const CardPtr& card, const std::string& pieceId);
    CardPtr getTopDeckCard(bool remove = false, bool adjustDeckSize = true);
    CardPtr removeCardFromDeck();
    CardPtr getBottomDeckCard() const;
    CardPtr getCardFromDeck(const std::string& cardId, bool remove);
    void addDeckCard(bool isVisible, const CardPtr& card, int x, int y);
    int getPileEffectX(double x, int index) const;
    int getPileEffectY(double y, int index) const;
    void moveCardsToDeck();
    bool isDeckCard(const CardPtr& card) const;
    /// Whether a slot index of a pile of `size` is drawn.
    bool pileSlotVisible(int index, int size) const;

    // ---------------------------------------------------------------- deal, hands, points
    void beginDistributionCacheta(const Ids& positions, const pf::MapPtr& initialPlayersByPosition,
                                  bool refresh);
    void distributeCardsCacheta(int deckSize, const Ids& discardPile, const pf::MapPtr& hands,
                                const std::string& firstPosition, const pf::Value& vira,
                                const pf::Value& topDeckCard, bool refresh, const std::string& currentPlayer,
                                const pf::MapPtr& playersPoints, bool playerOnGood);
    void setPlayersOnGood(const Ids& positions);
    void updatePoints(const pf::MapPtr& points, bool refresh, bool useTimeLine = true);
    void beginRefresh();
    void endRefresh();
    void endDistribution(const Cards& hand);
    /// The server's end of the deal: the user's hand by ids; an id the table does not hold is skipped.
    void endDistributionCall(const Ids& hand);
    std::vector<pf::AnimationPtr> moveCardToHand(const CardPtr& card, const std::string& position,
                                                 double delay = 0.1, double duration = 0.25,
                                                 bool addToHandList = true, bool sort = true,
                                                 const std::string& pieceId = "");
    double getOffsetXDistribution(const std::string& position) const;
    double getOffsetYDistribution(const std::string& position) const;
    double getOffsetXUpdate(const std::string& position, int index) const;
    double getOffsetYUpdate(const std::string& position, int index) const;
    void onSelectCard(const CardPtr& card);
    void removeBoughtCardHighlight();
    void playCardSound();
    void clearLists(double delay = 0);
    /// The steps waiting in the animation queue.
    int getTotalPendingAnimes() const;
    /// Chinchón and Gin Rummy: the seat's points over the target on the scoreboard; answers "/" and the
    /// target.
    std::string updateScoreBoardPointsChinChonOrGinRummy(const std::string& direction, int points);
    void initLists();
    int getMaxPoints() const;
    /// The jokers named by a turned card: four ids in the referee's weights.
    static Ids jokersOfVira(const std::string& vira, bool localWeights);

    // ---------------------------------------------------------------- sorting, meld marks, knock button
    void handSorted(const std::string& position, const Ids& hand);
    std::vector<pf::AnimationPtr> orderCards(Cards& hand, bool sort = false);
    bool orderCard(const CardPtr& a, const CardPtr& b) const;
    void showSortButton();
    void toggleSortMode();
    void showMeldsInHand(const Cards& hand);
    void scheduleMeldDetection(double delay);
    void onMeldsDetected(const std::vector<Ids>& melds, const Cards& hand);
    struct KnockPoints {
        int cardsInMelds = 0;
        int deadWood = 0;
    };
    KnockPoints updateKnockButtonPoints(const Cards& hand);
    void enableKnockButton(int points, int cardsInMelds);
    pf::MovieClipPtr getKnockButton() const;
    /// Puts the Chinchón and Gin Rummy knock button on a look, ending the frames it may still be playing.
    void setKnockFrame(int frame);
    void onGoodClicked();
    void updateOnGoodButton(int n);
    void onGoodResult(bool result);
    void updateSouthHandLayers();
    /// A card's dead wood: its value up to 10, and 25 for Chinchón's ace of golds.
    int deadWoodPoints(const std::string& cardId) const;

    // ---------------------------------------------------------------- turns and input
    void setCurrentPlayer(const std::string& position) override;
    void setCurrentPlayerTimeline(const std::string& position);
    void vibrateAndSound() override;
    void enableCardToPlay(const CardPtr& card);
    void disableCardToPlay(const CardPtr& card);
    void enableMyCardToPlay(const CardPtr& card, const std::string& position);
    bool isValidPlay(const CardPtr& card) const { return isMyTurn(); }
    /// The loading icon shows where the event was (its default place without one).
    void cachetaPlay(const CardPtr& card, const std::string& kind, const Ids& ids, pf::Event* e = nullptr);
    void onInvalidPlay(const CardPtr& card);
    void deckAreaClicked(pf::Event* e = nullptr);
    void onClickedBoard(pf::Event* e = nullptr);
    Ids getMySelectedCardIds() const;
    void moveCardTo(const CardPtr& card, const CardPtr& target);
    void onReorganizeMyCard(const CardPtr& card);
    void restoreDraggedCard(const CardPtr& card);

    // ---------------------------------------------------------------- draws, takes and discards
    void onBuy(const std::string& position);
    void boughtFromDrawDeck(const std::string& position, const std::string& cardId,
                            const pf::Value& topDeckCard);
    void boughtDiscardPile(const std::string& position, const std::string& cardId);
    void discardCard(const std::string& position, const std::string& cardId, int trashSize,
                     bool faceUp = true);
    void showHighlightOnTrashCard(const std::string& topCard);
    void stopHighlightOnTrashCard(const std::string& topCard);
    void highlightTrash(bool on, const CardPtr& card, int step);
    /// The discard pile's blinking, started or pending, ends.
    void stopHighlightOnTrashCardTimeline();
    void playNaBoaSound();
    void showOnGoodBaloon(const std::string& position, const std::string& alias);
    void trashAnimation();
    std::vector<pf::AnimationPtr> updateHandCardsPosition(const std::string& position, Cards& list,
                                                          double duration, double scale = 1,
                                                          bool showAll = false, bool skipEnable = false);
    void updateDiscardCardsVisibility(const CardPtr& top);
    void updateDiscardCardsPosition();
    void setHasToGoOut(bool value) { hasToGoOut = value; }
    /// The buy-action panel stays hidden: the user acts on the piles and cards.
    void hideActionButtons();
    bool isPanelButtonsEnable() const { return false; }

    // ---------------------------------------------------------------- end of a hand and of the game
    void moveHandToBoard(const std::string& position, const std::vector<Ids>& melds,
                         const pf::MapPtr& points);
    void moveHandToBoardTimeline(const std::string& position, std::vector<Ids> melds,
                                 const pf::MapPtr& points);
    void moveCardsToMeld(const std::string& position, int meldIndex, const Ids& newMeld, const Ids& newCards);
    void moveCardsToMeldTimeline(const std::string& position, int meldIndex, const Ids& newMeld);
    /// Cacheta and Pife (from the server): the seat's cards join meld `meldIndex` of the other side and
    /// every meld of that side takes its place again.
    void layOffOntoMeld(const std::string& position, int meldIndex, const Ids& newMeld);
    void onUndercut(const std::string& oppPlayerPosition, int knockerPoints, int oppPoints, int winnerPoints);
    void endMatch(const pf::MapPtr& points);
    void endGame(const pf::MapPtr& gameInfo) override;
    /// The user put out of a game that goes on: their loss, then the table closes.
    void showLoserKickedOutScreenAndForceClose() override;
    /// Back from the end screen: the avatars return to their seats, or the table closes for a user
    /// put out.
    void onGameEnded() override;
    /// The table builds its end-of-game screen itself; the framework never builds a second one.
    bool endsWithOwnResult() const override { return true; }
    void onGoOutResult(bool result);
    void onGoOutJumpResult(bool validPlay);
    void showAllCards(const std::string& ignoringHand);
    /// The other hands turn face up and open, each card with its large corner.
    void showCardsAnime(const std::string& ignoringHand);
    /// Every seat with a player shows its avatar again.
    void showAvatars();
    /// Chinchón and Gin Rummy: the dead wood of both hands in their boxes, the titles and the points.
    void deadWoodAnimation();
    int getDeadWoodPoints(const Cards& list) const;
    /// Closes both deadwood boxes and their meld areas, if open, with tweens added to `tweens`.
    void hideBoxes(std::vector<pf::AnimationPtr>& tweens, double delay);
    /// A point of the cubic Bézier curve of p0 to p3 at t (0 to 1).
    static pf::Point getBezierPoint(double t, pf::Point p0, pf::Point p1, pf::Point p2, pf::Point p3);
    /// The title clip of a hand's end, wherever it stands now.
    pf::MovieClipPtr titlesClip() const;

    // ---------------------------------------------------------------- the Gin Rummy opening
    void showPassButton();
    void showRePassButton();
    void onNeedBuyDeck();
    void hidePassButton();
    /// The pass button's click: the first or the second pass, as offered.
    void onPassClicked();
    void onPassClick();
    void onRePassClick();
    /// The seat's balloon says "passed" for 2 s; a seat without a balloon gets none.
    void showPassAction(const std::string& seat);
    /// The stock's top card blinks while it stays the top and the blink is not stopped: ten settings,
    /// each `time` × 0.2 s after the last, the last one off.
    void highlightDeck(bool enable, const CardPtr& topCard, int time, uint64_t serial);
    void stopHighlightDeck();

    // ---------------------------------------------------------------- what the local engine calls
    void setBuying(bool value) { buying = value; }
    void setIsTutorial(bool value) { isTutorial = value; }
    bool getDisableBuy() const { return disableBuy; }
    int currentTutorialFrame() const { return tutorial_.currentTutorialFrame(); }
    void setScoreboardElapsed(double elapsedMs);
    void setShowTutorial(bool show) { enableTutorial = show; }
    void naboaTutorialVisible() { tutorial_.naboaTutorialVisible(); }
    void ignoreBotLevelSelection();

    // ---------------------------------------------------------------- the lesson of the first match
    CachetaTutorial& tutorial() { return tutorial_; }
    /// The lesson's skip control.
    void exitTutorial(pf::Event* e = nullptr) override { tutorial_.exitTutorial(e); }
    /// No orientation icon over the lesson.
    void showOrientationChangeIcon() override;
    /// The hand laid on the board (by any seat) ends the lesson, then shows as the referee sent it.
    void moveHandToBoardCall(const std::string& position, const std::vector<Ids>& melds,
                             const pf::MapPtr& points);

    // ---------------------------------------------------------------- seats and looks
    void setUserVip(const std::string& position, bool isVip) override;
    /// A player leaves: the badge goes and every turn bar refills through the queue.
    void hideHand(const std::string& position) override;
    /// Every card and the joker marks take the deck style, once the game has begun.
    void changeCardType(const std::string& cardType) override;
    void setTableType(const std::string& tableType, bool useTypeForColor = true) override;
    void initMatchmakingTags(const std::vector<std::string>& tags) override;
    /// The tags last given to the matchmaking screen's tips.
    const std::vector<std::string>& getMatchmakingTags() const { return matchmakingTags_; }
    void deInit() override;

    // ---------------------------------------------------------------- restarts
    /// Offline, once the game has begun and with no tutorial: the screen turns and a fresh table in
    /// the new orientation takes over the running engine; otherwise the framework's stored preference.
    void changeGameOrientation(pf::Event* e = nullptr) override;
    /// Closes this table and opens a fresh one in its place, handing it the running engine when the
    /// orientation changes; a staff restart drops the engine and the fresh table starts a new game.
    void reinitGameScreen(bool changeOrientation = false);
    /// A staff restart once what the table is showing has played, then `seconds` more.
    void restartAfterQueue(double seconds);
    /// A staff restart `seconds` from now.
    void restartLater(double seconds);
    /// The framework shows the line; the user's own lines may be staff commands.
    void userMessage(const std::string& userName, const std::string& msg, const std::string& pos) override;

    // ================================================================ fields
    std::shared_ptr<CachetaSystem> engine;

    // layout constants (set by the variant and the orientation)
    int southHandCardSpacing = 68;
    int southHandCardsMargin = 0;
    int northHandCardsMargin = 0;
    int otherHandsCardSpacing = 25;
    int spaceBetweenMeldCards = 48;
    int spaceBetweenMelds = 20;
    int minCardsToKnock = 9;
    int maxDeadWood = 0;
    int maxDeadWoodW = 460;
    int VISIBLE_EACH_N_CARDS = 10;
    int PILE_Y_FACTOR = 3;

    // hands and marks
    Cards southHandList, northHandList, westHandList, eastHandList;
    CardPtr viraCard;
    Ids jokers;
    std::map<std::string, pf::DisplayObjectPtr> naBoaIcons;
    std::map<std::string, std::vector<Cards>> meldsByPosition;

    // stock, discard pile and card objects
    std::map<std::string, CardPtr> cards;
    Cards cardsPool;
    Cards allCardsInGame;
    std::vector<DeckSlot> deckList;
    Cards discardList;
    int deckSize = 0;

    // state
    bool isCardsSelectable = false;
    bool isOnGood = false;
    bool buying = false;
    bool orderBySuit = false;
    std::string lastHandAnalized;
    std::string lastCurrentPlayerAlreadyReceived;
    bool buttonsAreVisible = true;
    CardPtr currentDragCard;
    std::string lastCardBoughtFromDiscard;
    double lastCardBoughtTime = -1e18;
    int maxDuration = 0;
    pf::MapPtr playersPoints;
    std::string knockerPlayer;
    int totalKnockerCardsMelded = 0;
    bool showChinChonAnime = false;
    bool undercut = false;
    /// The pending reveal of the other hands; a deal clears it so a reveal not yet run does nothing.
    pf::AnimationPtr showCardsTween;
    /// The meld areas' opening is queued: the second seat's lay-down does not open them again.
    bool meldsAreaVisibleScheduled = false;
    bool hasToGoOut = false;
    bool enableTutorial = false;
    bool isTutorial = false;
    bool disableBuy = false;
    CardPtr toDiscardTutorial;
    /// Which pass is offered: 0 none, 1 the first, 2 the second.
    int passOffered = 0;

  protected:
    void buildTable() override;

  private:
    static void addCachetaMethods(pf::MethodTable& t);
    void applyLayoutConstants();
    void initScreen();
    void createLocalSystem();
    bool restoreLocalSystem();
    void attachEngine();
    /// The running engine of the table this one replaces shows its game here; false (logged) when it
    /// cannot, for a new game.
    bool continueLocalSystem(const std::shared_ptr<CachetaSystem>& running);
    void distributeCardsCachetaTimeline(int deckSize, const pf::MapPtr& hands,
                                        const std::string& firstPosition, const std::string& vira,
                                        const std::string& topDeckCard, bool refresh,
                                        const pf::MapPtr& playersPoints, bool playerOnGood);
    void distributeHand(const std::string& position, const Ids& hand, size_t i,
                        std::vector<pf::AnimationPtr>& tweens, double delay, double duration);
    void onStartMoveCardToHand(const CardPtr& card, const std::string& position, const std::string& pieceId);
    void finishDealStep();
    void showJokers(const Ids& ids);
    void updatePointsStep(const pf::MapPtr& points, bool refresh);
    /// The clip grows around its centre, then counts to the points and shrinks back to its place.
    void growToCount(const RummyPointsClipPtr& clip, int points);
    void updateAvatarPoints(const RummyPointsClipPtr& clip, int points);
    int gaugeFrame(double points) const;
    void updateDigits(const pf::MovieClipPtr& clip, int value);
    void updateGinRummyNumber(int value, const pf::MovieClipPtr& label);
    void animeMeldsToBoard(const std::vector<Ids>& melds, const std::string& position);
    /// The jump of the extra animation: the card stands large in a row at the middle of the table,
    /// above the discard area for "NORTH" and below it for the other seats.
    pf::AnimationPtr animateBatida(const CardPtr& card, int index, int count, double duration,
                                   const std::string& destPos);
    void animeMeldsToBoardChinChonAndGinRummy(const std::vector<Ids>& melds, const std::string& position);
    /// Chinchón and Gin Rummy: lays a seat's melds out in its meld area; the number of ids in them.
    /// Lays the seat's melds in its meld area; `layOff` moves only the cards taken from a hand through
    /// the lift. Returns the number of ids in the melds, skipped ones included.
    int animateMeldsToBoard(const std::string& position, const std::vector<Ids>& melds, bool layOff = false);
    void endMatchTimeline(const pf::MapPtr& points);
    void scheduleDeadWoodAnimation();
    // The deadwood boxes, labels and titles (CachetaGameScreenDeadwood*.cpp).
    void initDeadwoodBoxes();
    const RummyDeadwoodBox& deadwoodBoxOf(const std::string& seat) const;
    void restoreDeadWoodBox(const RummyDeadwoodBox& box, bool north);
    void centerBox(const RummyDeadwoodBox& box, int cardCount);
    void moveCardsToDeadWood(const Cards& list, const pf::DisplayObjectPtr& center);
    void onMoveToDeadWoodStart(const CardPtr& card, int totalCards);
    void onMoveToDeadWoodComplete(const CardPtr& card);
    void animeBox(const RummyDeadwoodBox& box, const Cards& list, bool last, int points, int oppPoints,
                  const std::string& position);
    void playGinRummyAnimes(int totalCards, std::vector<pf::AnimationPtr>& group, const std::string& pos,
                            bool isUndercut);
    void showTitle(const std::string& title, double hold, const std::string& pos);
    void playLabelAnimation(const RummyDeadwoodLabelPtr& label, int points, int oppPoints, bool last);
    /// A label counts to `to`, showing its digits, then `done` runs.
    void countLabel(const RummyDeadwoodLabelPtr& label, double duration, double delay, pf::EaseFunction ease,
                    int to, std::function<void(const RummyDeadwoodLabelPtr&)> done);
    /// After the last box's count: the labels move to meet, then `onCompletePointsConfrotationAnime`.
    void meetLabels(const RummyDeadwoodLabelPtr& label, int points, int oppPoints);
    void onCompletePointsConfrotationAnime(int points, int oppPoints, const RummyDeadwoodLabelPtr& label);
    void animeLabelDeduction(const RummyDeadwoodLabelPtr& label, int initFrame, int target, int targetPoints,
                             bool lastAnime);
    void forceBezierCurve(pf::DisplayObject& obj, pf::Point startPoint, pf::Point controlPoint1,
                          pf::Point controlPoint2, const pf::DisplayObjectPtr& dest);
    void hideBox(const RummyDeadwoodBox& box, std::vector<pf::AnimationPtr>& tweens, double delay,
                 bool south);
    std::function<void()> setVisibleOnStart(const pf::DisplayObjectPtr& obj);
    std::function<void()> setInvisibleOnComplete(const pf::DisplayObjectPtr& obj);
    void endGameImpl(const pf::MapPtr& gameInfo);
    /// The end-of-game screen the app makes for this game, or none (logged) when it cannot be made.
    ScreenPtr makeEndScreen(const pf::MapPtr& info);
    void showEndScreen(const ScreenPtr& screen);
    /// Each seat's points count down to 0 as the end screen opens.
    void countPointsDown();
    void discardCardTimeline(const std::string& position, const std::string& cardId, int trashSize,
                             bool faceUp);
    void bindCardInput(const CardPtr& card);
    void onCardPressed(const CardPtr& card);
    void onCardReleased(const CardPtr& card, pf::MouseEvent* e = nullptr);
    void checkDrag(const CardPtr& card);
    void endDrag(const CardPtr& card);
    bool hitsDiscard(const CardPtr& card) const;
    bool hitsMyArea(const CardPtr& card) const;
    bool isMine(const CardPtr& card) const;
    bool isOtherSeatsCard(const CardPtr& card) const;
    /// Pife: the card under the discard pile's top loses its input once the top is claimed.
    void disableCardBelowPifeTop();
    /// The discard pile's top is blinking for a claim.
    bool trashBlinkRunning() const { return trashBlinkSerial_ != 0 && trashBlinkSerial_ == highlightSerial_; }
    /// A tween's start that brings the card to the front, shown or hidden.
    std::function<void()> raiseOnStart(const CardPtr& card, bool visible);
    /// The pass button offered for the first (1) or the second (2) pass.
    void offerPass(int which);
    void sendPass(const std::string& kind);
    pf::Point slotOf(const std::string& position, int index) const;

    std::vector<std::string> matchmakingTags_;
    CachetaStaffCommands staff_{*this};
    /// The running engine handed over by the table this one replaces.
    std::shared_ptr<CachetaSystem> localSystemContinue_;
    /// The dealt hand has been adopted as the user's and takes taps.
    bool dealSelectable_ = false;
    /// The card pressed and dragged.
    RummyCardPointer pointer_;
    /// Where the knock button and the jokers panel stand on the felt, as set up.
    double knockButtonOriginalX_ = 0;
    double jokersPanelOriginalX_ = 0;
    /// Bumped when a blinking of the discard pile's top must end.
    uint64_t highlightSerial_ = 0;
    /// The count the running blinking started under; 0 when none ran.
    uint64_t trashBlinkSerial_ = 0;
    /// Bumped when the stock's blinking must end.
    uint64_t highlightDeckSerial_ = 0;
    /// The engine's meld scans, on the background worker when one runs.
    CachetaFacts meldSearch_;
    /// The knock tapped again once the drawn card has reached the hand.
    pf::TaskHandle knockRepeat_;
    /// The knock button's offer, playing its stretch of frames once.
    std::shared_ptr<AnimationPlayer> knockPlayer_;
    RummyDeadwoodBox southDeadwoodBox_, northDeadwoodBox_;
    /// The lesson of the first training match.
    CachetaTutorial tutorial_{*this};
};

}  // namespace zt
