#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/table/GameScreen.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Timeline.h"

namespace zt {

class BuracoSystem;

/// The one table of the eleven Buraco family game types. The Mano types
/// seat SOUTH and NORTH; the others seat four players in two partnerships.
/// Online the server's controller "BurracoController2" drives it; in the
/// training room it owns a local `BuracoSystem` that receives the same calls
/// and calls the table back under the same names (buracoMethods()).
///
/// The definition is spread over files by concern: BuracoGameScreen.cpp
/// (set-up, state, names, the local engine) and BuracoGameScreenDeal.cpp
/// (the stock counters and the deal) and BuracoGameScreenPile.cpp (the
/// stock and table taps, refused plays and the justification tip).
class BuracoGameScreen : public GameScreen {
  public:
    BuracoGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                     const pf::Value& extraArg, bool autoBot = false, bool loadGame = false);
    ~BuracoGameScreen() override;
    std::string typeName() const override { return "BuracoGameScreen"; }

    /// What the Buraco controller (the server or the local engine) may call on the table.
    static const pf::MethodTable& buracoMethods();
    const pf::MethodTable& methodTable() const override { return buracoMethods(); }

    // ---------------------------------------------------------------- the hand order
    /// The local hand's order: by suit with the ace high (true) or by number (false).
    static bool sortBySuit;
    /// Markers of the staff deal commands, read by the engine when it deals.
    static std::vector<std::string> cheats;
    /// Compares two card ids ("c01a13": only suit, value and deck letter count): -1, 0 or 1.
    static int orderCard(const std::string& a, const std::string& b);

    // ---------------------------------------------------------------- names
    pf::MovieClipPtr getGameScreen() override;
    std::string getGameName() const override { return "Buraco"; }
    std::string getRemoteClassName() const override { return "BurracoController2"; }
    void createShared() override;
    pf::Point getAchievementIconPos() const override { return {750, 0}; }
    pf::Point getAchievmentDialogPos() const override { return {960, 640}; }

    bool isTwoPlayers() const;
    bool isTranca() const;

    // ---------------------------------------------------------------- the local engine
    /// Makes (or, for a resumed game, restores) the training table's engine; nothing online.
    void checkCreateLocalBot(bool loadGame = false);
    /// Starts the engine at the difficulty chosen in the training dialog.
    void initLocalSystem();
    std::shared_ptr<BuracoSystem> engine() const { return engine_; }

    // ---------------------------------------------------------------- score panel
    void showPoints(bool show);
    void setScores(int own, int other);
    const std::vector<int>& getScores() const { return scores; }

    // ---------------------------------------------------------------- stock, pile and deal
    void createDeck(int deckSize);
    void refreshDiscardSize(int size);
    void setDeckSize(int size);
    int getDeckSize() const { return deckSize; }
    int getDiscardSize() const { return discardSize; }
    void beginDistribution() override;
    void beginDistribution2(bool refresh = false);
    void distributeBuraco(const std::string& pos, const std::string& piece, int deckSizeParam,
                          const pf::Value& hand, const std::string& topCard, bool refresh = false,
                          bool loadGame = false);
    /// The local hand as card ids, in the engine's order.
    const std::vector<std::string>& getSouthHand() const { return southHandSystem; }
    /// The number of cards held at each seat as the deal showed it.
    int handCount(const std::string& seat) const;

    // ---------------------------------------------------------------- variants
    /// The pile's top card must be joined with hand cards to take it.
    static bool isClosedPile(const std::string& gameType);
    /// Sets of one value may be laid down.
    static bool allowsTrincas(const std::string& gameType);
    bool isClosedPile() const { return isClosedPile(gameType); }
    bool allowsTrincas() const { return allowsTrincas(gameType); }

    // ---------------------------------------------------------------- stock taps and new melds
    /// A tap on the stock: a stock card on own turn, else the not-your-turn message.
    void onStockTap(pf::MouseEvent* e = nullptr);
    /// A tap on the table surface: the selection goes down as a new meld.
    void onTableTap(pf::MouseEvent* e = nullptr);
    /// The selected local card ids, in selection order.
    const std::vector<std::string>& getSelectedPieces() const { return selectedPieces; }
    void errorMessage(const std::string& msg, pf::TimelinePtr timeline = nullptr) override;
    /// The justification tip's examples and a card in words ("7 of hearts", "Joker").
    std::string getSequenciaExemplo(const std::string& value) const;
    static std::string getTrincaExemplo(const std::string& value);
    static std::string getCardTextForHumans(const std::string& cardId);

    // ---------------------------------------------------------------- layers
    const std::shared_ptr<pf::Sprite>& getScoreboardLayer() const { return scoreboardLayer; }
    const std::shared_ptr<pf::Sprite>& getLabelsLayer() const { return labelsLayer; }
    const std::shared_ptr<pf::Sprite>& getCardsOnMeldsLayer() const { return cardsOnMeldsLayer; }

    // ---------------------------------------------------------------- score, points dialog, reactions
    /// Both store the two sides' points (local first) and show nothing; showScore shows them.
    void updateScore(int own, int other);
    void setScore(int own, int other) { updateScore(own, other); }
    void showScore();
    /// The totals of the match's earlier hands (local first), shown by the points dialog.
    void updatePreviousPoints(int own, int other);
    const std::vector<int>& getPreviousPoints() const { return previousPts; }
    void updateScoreColor();
    /// Points of one card by its two value digits (1 ace ... 13 king, 0 joker) in a game type.
    static int getCardPoints(const std::string& gameType, int value);
    int getCardPoints(int value) const { return getCardPoints(gameType, value); }
    /// Points of one meld of card ids: its canasta bonus, Tranca's red threes, its cards.
    int calculateMeldPoints(const std::vector<std::string>& meld, bool hasWild) const;
    /// One side's breakdown ("south" is the local side): card points, clean, dirty, then red threes
    /// and 0 (Tranca) or the canastas of 500 and of 1000.
    std::vector<int> calculateMesaPoints(const std::string& side) const;
    /// A meld holds a wild card (a joker, or a two out of its natural place).
    static bool meldHasWild(const std::vector<std::string>& meld);
    bool teamHasCanasta(const std::string& seat) const;
    void showDialogPoints(pf::Event* e = nullptr);
    void closeDialogPts(pf::Event* e = nullptr);
    pf::MovieClipPtr getDialogPts() const { return dialogPts; }
    void appendReactionRed();
    void attemptReactionCanasta();
    void attemptReactionFoot();
    void attemptReactionGoOut();
    void attemptReactionDirty();
    void attemptReactionRed();
    void attemptReactionBlock();
    /// The match length to ask the referee for: the one stored by the training set-up dialog, or
    /// the variant's default (one hand) with a log line when none (or a bad one) is stored.
    static unsigned storedMatchLength();
    /// The side's melds as card id lists, as the referee sent them ("south": the local side).
    const std::vector<std::vector<std::string>>& meldIdsOf(const std::string& side) const;

    // ---------------------------------------------------------------- loading and refresh
    void refreshMelds(const pf::Value& south, const pf::Value& other);
    void refreshCardToJustify(const std::string& cardId);
    void finishLoading(const std::string& deckCard);
    void checkTrancaLockRefresh();
    bool isSmallRatio() const;
    /// The pile's card ids, bottom first (the referee's pile cards of a restore and the discards).
    std::vector<std::string> pileIds;

    // ---------------------------------------------------------------- current player, timer, hints
    void setCurrentPlayer(const std::string& position) override;
    void showNewPlayTimeBurraco(int playTime, const std::string& pos);
    void hideTimerAndGlow();
    void toggleHints(bool on) override;
    void checkHints();
    void scheduleHintBuy();
    void scheduleNextHint();
    void showHintBuy();
    void showHintMeld();
    void showHintDiscard();
    void showHint(int index);
    void hideHints(pf::Event* e = nullptr) { hideHintsAll(true); }
    void hideHintsAll(bool includeBoardHints = true);
    void killDelayedCallsToHelps();
    void changeCountColor(uint32_t color);
    void changeDiscardCountColor(uint32_t color);
    void resetCountColor();
    /// The next delay of the balloon ladder 0, 2, 4, 8, then -1 (never).
    static int nextHintDelay(int t);
    /// The five balloons, built on the first reset.
    const std::vector<pf::MovieClipPtr>& getHints() const { return hints; }
    void buildHints();
    bool isHintsOn() const { return hintsOn; }
    bool boughtThisTurn = false;
    bool boughtThisTurnDiscard = false;
    bool playedRedThree = false;
    static constexpr uint32_t tweenColor = 0x14BD3A;
    static constexpr uint32_t defaultColor = 0x1A6F2D;

    // ---------------------------------------------------------------- end of hand and match
    void endMatch(const pf::MapPtr& gameInfo);
    void endGame(const pf::MapPtr& gameInfo) override;
    void setFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints) override;
    void onMatchEnded() override;
    void onGameEnded() override;
    void clearCards();
    bool isFourPlayers() const { return !isTwoPlayers(); }
    void showHandsCards();
    void checkIfGameEnded();
    void showEndMatchGameScreen();
    void callMatchGameScreen(const pf::MapPtr& gameInfo, bool flag = false);
    void endGameScreenComplete(const std::shared_ptr<class BuracoEndGameScreen>& sheet);
    void endGameBuraco(const pf::MapPtr& gameInfo);
    void initFinalScreen(const pf::MapPtr& gameInfo);
    int getCardFaceUpX(const std::string& seat, int index, int handSize) const;
    int getCardFaceUpY(const std::string& seat, int index, int handSize) const;
    /// The user's side is the engine's second team (online, when "team1" lacks the user's nick).
    bool sidesSwapped(const pf::MapPtr& gameInfo) const;
    /// The revealed points of one card of an ended hand.
    int revealedCardPoints(const std::string& cardId) const;
    pf::MapPtr getGameInfo() const { return gameInfo; }
    bool isEndMatchShowed() const { return endMatchShowed; }
    /// Each deal clears it: the next hand gets its own sheet.
    void setEndMatchShowed(bool showed) { endMatchShowed = showed; }
    std::shared_ptr<class BuracoEndGameScreen> getEndGameScreen() const { return endGameScreen; }

  protected:
    void buildTable() override;
    void onStageChanged(pf::Stage* stage) override;

  private:
    static void addSetUpMethods(pf::MethodTable& t);
    static void addDealMethods(pf::MethodTable& t);
    void setUpSeats();
    void armStockAndPile();
    void setUpTouchStrips();
    void setUpScorePanel();
    void onAddedToStage();
    void attachEngine();
    std::weak_ptr<SystemTable> tableLink();

    bool loadGame = false;
    std::shared_ptr<BuracoSystem> engine_;
    std::shared_ptr<pf::Sprite> scoreboardLayer = std::make_shared<pf::Sprite>();
    std::shared_ptr<pf::Sprite> labelsLayer = std::make_shared<pf::Sprite>();
    std::shared_ptr<pf::Sprite> cardsOnMeldsLayer = std::make_shared<pf::Sprite>();
    bool addedToStage = false;

    std::map<std::string, std::vector<std::string>> hands;
    std::vector<std::string> southHandSystem;
    std::vector<std::string> selectedPieces;
    bool stockArmed = false;
    int southHandLocks = 0;
    double southCardDefaultY = 0;
    int deckSize = 0;
    int discardSize = 0;
    std::string initTopCard;
    bool initRefresh = false;
    std::vector<int> scores{0, 0};
    std::string meldsPosition = "CENTER";
    double meldLimitHorizontal = 1045;
    int secondLineLimit = 25;

    // score, loading, turns and the end of hand and match
    static void addScoreMethods(pf::MethodTable& t);
    void setUpScoreDialog();
    void applyScoreText(const std::string& name, int value);
    void showMeldHelp(bool show);
    void toggleHintsApply();
    bool tutorialHoldsHints() const;
    /// Each deal: the new hand gets its own sheet.
    void onNewHandDealt();
    std::vector<int> previousPts;
    pf::MovieClipPtr dialogPts;
    bool dialogPtsArmed = false;
    std::vector<std::vector<std::string>> southMeldsSystem;
    std::vector<std::vector<std::string>> northMeldsSystem;
    std::vector<pf::MovieClipPtr> hints;
    bool hintsOn = true;
    /// The table tutorial's state as the balloons need it (set by the tutorial while it runs).
    bool tutorialRunning = false;
    int tutorialLogicFrameNow = 0;
    pf::TimelinePtr countTimeline;
    pf::TaskHandle countColorCall;
    std::vector<pf::TaskHandle> helpCalls;
    pf::MapPtr gameInfo;
    std::vector<std::string> westHand, northHand, eastHand;
    bool endMatchShowed = false;
    /// The hand whose sheet a pending fallback may show; each end of hand counts one more.
    int handSerial = 0;
    pf::TaskHandle sheetFallback;
    pf::MapPtr mapData;
    std::string myPointsData;
    std::shared_ptr<class BuracoEndGameScreen> endGameScreen;
    std::vector<pf::DisplayObjectPtr> revealedCards;
};

}  // namespace zt
