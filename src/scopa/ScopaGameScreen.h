#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/component/ConfigsCountdown.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableInterstitial.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Timer.h"
#include "scopa/ScopaRunningScore.h"
#include "utils/Logger.h"

namespace zt {

class Card;
using CardPtr = std::shared_ptr<Card>;
class ScopaGameMatchScreen;
class ScopaSystem;

/// The Scopa and Scopone table. Online the server's "ScopaController" (or "ScoponeController") drives
/// it; in the training room it owns a `ScopaSystem` that takes the same calls and calls the table back
/// under the same names. Every visible change goes on the table's animation queue, so calls that come
/// ahead of the pictures are shown in order; the card lists change at the moment of the call.
///
/// Files by concern: ScopaGameScreen.cpp (making, calls, seats, turns, looks, the engine),
/// ScopaGameScreenDeal.cpp (deck, deals, the table's slots, hands, counters, the restore),
/// ScopaGameScreenPlay.cpp (pressing and tapping cards, capture options, choice panels, the discard
/// spot), ScopaGameScreenCapture.cpp (captures, sweeps, the last cards, the count markers),
/// ScopaGameScreenChoices.cpp (the training set-up, the length dialog, the two-seat layout) and
/// ScopaGameScreenEnd.cpp (the live score, the end of a hand and of the match).
class ScopaGameScreen : public GameScreen {
  public:
    /// How far a table card rises when it is part of a capture option or about to be captured.
    static constexpr unsigned ySpacer = 16;
    /// The capture choice panels: the distance between their small cards, where the first small card
    /// stands in a panel (3 further right in a one-card panel), the gap between two panels, and a
    /// panel's width by the number of cards it shows (1 to 5).
    static constexpr double xOptionOffset = 56.95;
    static constexpr int xCardOnFrame = 38;
    static constexpr int yCardOnFrame = 53;
    static constexpr int xFrameSpacer = 15;
    static constexpr std::array<int, 6> xFrameSizeByFrame = {0, 81, 134, 188, 242, 295};
    /// The primiera value of a card by its weight (1 to 10; index 0 is no weight), for the live score.
    static constexpr std::array<int, 11> primieraWeights = {0, 16, 12, 13, 14, 15, 18, 21, 10, 10, 10};
    /// The tints of the training set-up's options: not chosen and chosen.
    static constexpr uint32_t branco = 0xFFFFFF;
    static constexpr uint32_t azul = 0x35B3DA;
    static constexpr double HINT_TICK_MS = 600;
    static constexpr int HINT_TICKS = 10;
    /// A table card announced from a hand whose turn has not come yet is looked for again after the
    /// wait and the retry's delay.
    static constexpr double OVERTAKEN_WAIT_S = 0.4;
    static constexpr double OVERTAKEN_RETRY_S = 1.0;

    ScopaGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                    const pf::Value& extraArg, bool autoBot = false, bool loadGame = false);
    ~ScopaGameScreen() override;
    std::string typeName() const override { return "ScopaGameScreen"; }

    static const pf::MethodTable& scopaMethods();
    const pf::MethodTable& methodTable() const override { return scopaMethods(); }
    pf::MovieClipPtr getGameScreen() override;

    // ---------------------------------------------------------------- seats, turns, looks
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    void setCurrentPlayer(const std::string& position) override;
    void showNewPlayTimeScopa(int playTime, const std::string& pos);
    void beginConfirmation() override;
    void setUserVip(const std::string& position, bool isVip) override;
    /// The carpet takes the frame of the stake level and colour at once, under its brand logo.
    void setTableType(const std::string& tableType, bool useTypeForColor = true) override;
    /// A player leaves the seat, named in either case.
    void hideHand(const std::string& position) override;
    void changeCardType(const std::string& cardType) override;
    void initMatchmakingTags(const std::vector<std::string>& tags) override;
    void languageChanged() override;
    void deInit() override;
    bool isScopone() const { return variation == "scopone"; }
    bool isMano() const { return manoChoice; }
    bool isNapolitanCard() const;
    /// The first training Scopa match starts the quick way (one against one, easy bots, no set-up or
    /// level dialog) until the tutorial has been seen, whether or not its overlay is switched on.
    bool quickStartDue() const;
    /// The tutorial overlay is due: the quick start, and switched on remotely ("SHOW_SCOPA_TUTORIAL").
    bool tutorialDue() const;
    /// The tutorial overlay (ScopaGameScreenTutorial.cpp): 13 steps paged by its next button while the
    /// first match goes on beneath it; closing it, at the last step or by its exit, marks it seen.
    void showTutorial();
    void nextTutorialFrame();
    void closeTutorial(bool isFromSkipButton = false);
    void exitTutorial(pf::Event* e = nullptr) override;
    int getTutorialFrameOffset() const;
    pf::MovieClipPtr tutorial;

    // ---------------------------------------------------------------- deck and deals
    void beginDistribution() override;
    void createDeck(int deckSize);
    void distributeCards(const pf::MapPtr& hands, const pf::Value& firstPosition,
                         const pf::Value& topDeckCard, const std::string& currentPlayer,
                         const std::vector<std::string>& comunityCards, const pf::MapPtr& capturedCards,
                         bool refresh, int defaultHandSize, const pf::MapPtr& scopaCards);
    void distributeToBoard(const std::string& pieceId, const std::vector<std::string>& communityCards);

    // ---------------------------------------------------------------- captures
    void capture(const std::string& position, const std::string& cardId,
                 const std::vector<std::string>& captures, bool scopa);
    void captureRemaining(const std::string& position, const std::vector<std::string>& captured);
    void refreshScopas(int team1, int team2);

    // ---------------------------------------------------------------- set-up choices
    void initMano();
    void unManoScreen();
    void propagateMatchChoice();
    void showModeSelected(int mode);
    /// The training set-up's start (also run at once when the tutorial is due).
    void gameStart();
    /// A length button of the length dialog; -1 is the countdown's choice.
    void gameModeSelected(int value);

    // ---------------------------------------------------------------- scores and the end
    void endMatch(const pf::MapPtr& gameInfo);
    void endGame(const pf::MapPtr& gameInfo) override;
    void setFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints) override;

    // ---------------------------------------------------------------- playing (the user's gestures)
    /// A press on a hand card: its selection flips, its options rise and their panels show.
    void onCardPressed(const CardPtr& card);
    /// The release of a pressed hand card: on the table it is played, on a panel that capture is
    /// sent, anywhere else it goes back to its place, still selected.
    void onCardReleased(const CardPtr& card, pf::Event* e = nullptr);
    void onCommunityCardPanelClicked(pf::Event* e = nullptr);
    void onChoicePanelClicked(size_t panel, pf::Event* e = nullptr);
    /// The capture options of a hand card over the table as shown: the sets with the fewest cards.
    std::vector<std::vector<CardPtr>> checkPlayOptions(const CardPtr& card) const;
    void cleanChoices();

    // ---------------------------------------------------------------- lists and places
    CardPtr createCard(const std::string& code = "o01");
    std::vector<CardPtr>& getHandList(const std::string& seat);
    CardPtr findCardAllHands(const std::string& code) const;
    static CardPtr findCard(const std::string& cardId, const std::vector<CardPtr>& cards);
    pf::Point calculateCommunityXY(int slot, int length = -1) const;
    std::string orientation() const { return getOrientationString(); }
    bool landscape() const;

    // ---------------------------------------------------------------- state (names as the protocol's)
    std::string variation;
    bool manoChoice = false;
    int pointsLimit = 1;
    bool enableTutorial = false;
    std::map<std::string, std::vector<CardPtr>> handCards;
    std::map<std::string, std::vector<CardPtr>> pileCards;
    std::vector<CardPtr> deckList;
    int deckNumber = 40;
    std::vector<CardPtr> communityCards;
    std::vector<CardPtr> updatedCommunity;
    std::vector<CardPtr> upCards;
    std::vector<pf::DisplayObjectPtr> cardShadows;
    bool discardShadow = false;
    bool areCardsUp = false;
    bool isMyTurnToPlay = false;
    CardPtr clickedCard;
    std::vector<std::vector<CardPtr>> draggingOptions;
    CardPtr capturingCard;
    /// The card being dragged has passed the drag threshold and was brought to the front.
    bool movedDragToTop = false;
    /// The panels on show, in their order; each holds its option and its hand card.
    struct ChoicePanel {
        pf::MovieClipPtr clip;
        std::vector<CardPtr> cardOptions;
        CardPtr handCard;
        std::vector<CardPtr> optionCards;
    };
    std::vector<ChoicePanel> choicePanels;
    /// The number of choice panels on show.
    int panels = 0;
    /// The width available to the choice panels, between the two bound placeholders.
    double xTotalSpace = 0;
    std::shared_ptr<pf::Timer> captureTimer;
    bool showHint = false;
    std::vector<pf::DisplayObjectPtr> hintArrows;
    std::string lastCurrentPlayerAlreadyReceived;
    /// The turn changes waiting on the animation timeline, oldest first.
    std::deque<pf::AnimationPtr> setPlayerTweens;
    bool firstDistribution = true;
    double xSpacer = 108;
    /// Upward shift of the table cards' area on tall screens.
    int ultraWideYFix = 20;
    double xPlayerHandOffset = 108;
    double xHandOffset = 52;
    double yHandOffset = 50;
    std::string cardsType;
    ScopaRunningScore score;
    std::shared_ptr<ScopaGameMatchScreen> matchScreen;
    pf::MovieClipPtr scopaAnimation;
    /// The scheduled end of the sweep banner on show, or none.
    pf::AnimationPtr scopaTween;
    /// The training set-up dialog and the length dialog while they show.
    pf::MovieClipPtr gameManoChoice;
    pf::MovieClipPtr gameDurationSelect;
    ConfigsCountdown durationTimer;
    int playersSelection = 11;
    int modeSelection = 1;
    bool unManoStuff = false;
    std::shared_ptr<ScopaSystem> engine;
    /// The own hand's sort runs here, never waiting for the queue.
    pf::TimelinePtr sorting;
    /// The last table cards' flights and the end of a hand run here while the queue stands still.
    pf::TimelinePtr handEndTimeline;

    /// The table's log.
    static Logger& log();

    void initScreen();
    /// The hand card's weight badge: green with at least one capture option, gray without.
    void checkBelotePts(const std::vector<std::vector<CardPtr>>& playOptions, const CardPtr& handCard);

  protected:
    void buildTable() override;

  private:
    static void addScopaMethods(pf::MethodTable& t);
    // ScopaGameScreenTutorial.cpp
    /// At the end of a first deal's opening: the overlay when the tutorial is due and switched on.
    void maybeShowTutorial();
    void setTutorialTexts();
    /// Plays the step's picture.
    void animateTutorial();
    void updateTutorialButton();
    void adjustTutorialY();
    /// Where the overlay's exit button stands when the overlay is in its place.
    double tutorialExitY_ = 0;
    // ScopaGameScreen.cpp
    void adjustVariation();
    /// Tall screens: the piles' counters and the table cards' area move a little to fit the stretch.
    void ultraWideAdjust();
    void hideElements();
    void translateScores();
    void setCurrentPlayerTimeline(const std::string& position);
    void setLogoVexaCarpet();
    void showAvatars();
    void initAutobot(bool loadGame = false);
    void attachEngine();
    void setText(const std::string& name, const std::string& text,
                 pf::DisplayObjectContainer* parent = nullptr);
    pf::DisplayObjectPtr part(const std::string& name) const { return getObj(name); }
    void hide(const std::string& name);
    int carpetFrame() const;

    // ScopaGameScreenDeal.cpp
    void dealHands(const pf::MapPtr& hands, const std::vector<std::string>& order, int defaultHandSize);
    void refreshAll(const pf::MapPtr& hands, const std::vector<std::string>& order,
                    const std::vector<std::string>& comunityCards, const pf::MapPtr& capturedCards,
                    const pf::MapPtr& scopaCards);
    std::vector<std::string> dealingOrder(const std::string& firstPosition) const;
    void endOfDeal(const pf::Value& topDeckCard, const std::string& currentPlayer, bool rebuilt = false);
    void distributeComunityCards(const std::string& pieceId, const std::vector<std::string>& communityCards);
    pf::AnimationPtr moveCardToHand(const CardPtr& card, const std::string& seat, int index,
                                    double delay = 0.1);
    pf::AnimationPtr moveCardToComunityCards(const CardPtr& card, int slot, bool arrange = false,
                                             double delay = 0.1, int length = -1);
    pf::AnimationPtr moveCardToCaptureCards(const CardPtr& card, const std::string& seat, double delay,
                                            double duration, bool scopaCard = false);

  public:
    void arrangeCommunity(double delay = 0, bool handPlay = false);
    void rearrangeHand(const std::string& seat, const pf::TimelinePtr& timeline = nullptr,
                       bool refresh = false);
    pf::Point handSlot(const std::string& seat, int index) const;
    void createShadow(const CardPtr& card);
    void hideShadows();
    void updateDeckQuantity();
    void updatePileQuantity(const std::string& seat);
    void createWeights();
    void showWeights();
    void clearCards();
    static int orderCard(const CardPtr& a, const CardPtr& b, bool bySuit);
    void toggleSortMode();
    static inline bool sortBySuit = false;
    /// A sort of the own hand is being laid out; presses wait for it.
    bool waitingForHandSort = false;

  private:
    // ScopaGameScreenPlay.cpp
    void enableCardToPlay(const CardPtr& card);
    void disableCardToPlay(const CardPtr& card);
    void findCombinations(const CardPtr& card);
    void sendCapture(const CardPtr& handCard, const std::vector<CardPtr>& option);
    void showChoices(const CardPtr& handCard, const std::vector<std::vector<CardPtr>>& options);
    void moveCardsUp(const std::vector<std::vector<CardPtr>>& options);
    void moveToCapturingCard(const CardPtr& card);
    void returnCardToHand(const CardPtr& card);
    void communityDiscardShadow();
    void captureTimerEnd();
    void removeHints();
    void unselectAll();
    bool oneClickPlayEnabled() const;
    int panelAt(const CardPtr& card) const;
    bool overTable(const CardPtr& card) const;

    // ScopaGameScreenCapture.cpp
    void moveCapturesUp(const std::vector<std::string>& captures);
    void highlightCapture(const std::vector<std::string>& captured);
    void animateMarkers(const std::vector<CardPtr>& cards, const std::string& seat);
    void onScopa(double delay);
    void scopaEndAnime();
    void captureRemainingAnimation(const std::string& position, const std::vector<std::string>& captured);

    // ScopaGameScreenChoices.cpp
    void createManoChoiceScreen();
    /// The back button of the training set-up: the leave confirmation of the table.
    void onCloseConfigDialog(pf::Event* e = nullptr);
    void gamePlayersSlide(int value);
    void gameModeSlide(int value);
    void closeGamePlayersSelect();
    void createGameDurationScreen();
    void closeGameModeSelect();
    void adjustLandscape();

    // ScopaGameScreenEnd.cpp
  public:
    void computeCardScore(const CardPtr& card, const std::string& seat);
    void updateScores(const ScopaRunningScore::Changes& changes = {});
    void startScores();
    void resetIcons();
    /// The score guide opens on a tap on the live score block; any tap on it closes it.
    void onScoresClicked();
    void scoresClose();
    pf::MovieClipPtr scoreGuide;

  private:
    void hideScreen();
    void endMatchAnim(const pf::MapPtr& gameInfo);
    void completeHand(bool last);
    /// The advert between hands has closed (or none showed): the queue plays on, the next hand comes.
    void resumeAnimes();
    void askInterstitial();
    /// An advert that never reports its close holds the match this long at most.
    static constexpr double AD_WAIT_S = 15;
    TableInterstitial interstitial_;
    bool resumed_ = false;
    void initFinalScreen();

    bool loadGame_ = false;
    bool started_ = false;
    std::vector<pf::ListenerId> stageListeners_;
};

}  // namespace zt
