#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/table/GameScreen.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace zt {

class BuracoSystem;
class BuracoDurationChooser;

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

    // ---------------------------------------------------------------- set-up: reset, variants, chooser, hand
    // order
    bool isFourPlayers() const { return !isTwoPlayers(); }
    bool hasTrinca() const { return allowsTrincas(); }
    bool hasSortButton() const { return hasTrinca(); }
    bool hasClosedDiscard() const { return isClosedPile(); }
    bool isBuracoFechadoSemTrinca() const;
    bool isVexaBuraco() const;
    bool hasBigJoker() const;
    bool hasCanasta1000() const;
    /// Melds stand in columns: the Vexa types in landscape.
    bool isMeldsVertical() const;
    /// The achievement events go out: an offline BURACO table.
    bool hasLocalSystemAchievements() const;
    bool isMyTeam(const std::string& pos) const;
    /// The cards the end of the hand reported for "WEST", "NORTH" or "EAST".
    std::vector<std::string> getCardsOnHand(const std::string& pos) const;
    void updateOpponentHands(const pf::Value& west, const pf::Value& north, const pf::Value& east);
    int getDefaultPlaytime() const override { return 75; }
    /// Seconds after which what a reload restored fades in.
    static double getRefreshDelay() { return 2; }
    /// Puts the table clip back in its empty state (construction, each new hand, the match's end).
    void initScreen();
    void deInit() override;
    void beginConfirmation() override;
    /// The chooser's choice (a tap or the time-out); only the first of an open chooser counts.
    void gameModeSelected(int mode);
    /// A seat's hand in a new order; ignored unless a new order is awaited.
    void handSorted(const std::string& pos, const std::vector<std::string>& hand);
    void setWaitingForHandSort(bool waiting) { waitingForHandSort = waiting; }
    bool isWaitingForHandSort() const { return waitingForHandSort; }
    const std::shared_ptr<BuracoDurationChooser>& getGameDurationSelect() const { return gameDurationSelect; }

    // ---------------------------------------------------------------- chat and staff commands
    void userMessage(const std::string& userName, const std::string& msg, const std::string& pos) override;
    /// The other seats' hands are shown face up for the rest of the table's life.
    void turnCardsFaceUp();
    bool isFaceUp() const { return faceUp; }
    /// Every hand shown face up.
    void showHandsCards();
    /// Both sides are drawn compact whatever their room.
    bool isForceCompactMode() const { return forceCompactMode; }

    // ---------------------------------------------------------------- the tutorial
    /// The logic frames a variant shows after frame 1.
    static const std::vector<int>& getBuracoTutorialLogics(const std::string& gameType);
    void setShowTutorial(bool show);
    /// Shows the tutorial when it is due and not yet shown; the engine then waits for it.
    bool checkShowTutorial();
    void showTutorial();
    void nextTutorialFrame();
    void closeTutorial(bool isFromSkipButton = false);
    void exitTutorial(pf::Event* e = nullptr) override;
    /// The player's turn began, or the player's seat took its foot.
    void checkCurrentPlayerTutorialLogic();
    /// The player bought from the stock or the pile.
    void checkBoughtTutorialLogic();
    /// A card of the player's seat ended its move into a meld.
    void checkMeldTutorialLogic();
    int currentTutorialFrame() const;
    int getTutorialFrameOffset() const;
    bool isFrameNoButton() const;
    const pf::MovieClipPtr& getTutorial() const { return tutorial; }
    int getTutorialLogicFrame() const { return tutorialLogicFrame; }
    bool isTutorialEnabled() const { return enableTutorial; }
    /// The play hints a closing step asks for.
    enum class TutorialHint { Buy, Meld, Discard };
    const std::vector<TutorialHint>& getShownTutorialHints() const { return shownTutorialHints; }

  protected:
    void buildTable() override;
    void onStageChanged(pf::Stage* stage) override;

  private:
    static void addSetUpMethods(pf::MethodTable& t);
    static void addDealMethods(pf::MethodTable& t);
    static void addChooserMethods(pf::MethodTable& t);
    static void addTutorialMethods(pf::MethodTable& t);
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

    // set-up: reset, chooser and hand order (BuracoGameScreenSetUp.cpp)
    void recordFootPlacesOnce();
    int storedMatchLength() const;
    void startDurationCountdown();
    void stopDurationTimer();
    void removeDurationChooser();
    void sendMatchesChoice(int mode);
    std::shared_ptr<BuracoDurationChooser> gameDurationSelect;
    std::unique_ptr<pf::Timer> durationTimer;
    bool durationSelected = false;
    bool waitingForHandSort = false;
    std::map<std::string, std::vector<std::string>> opponentHands;
    std::array<double, 5> footPlaces{};

    // chat and staff commands (BuracoGameScreenChat.cpp)
    void runStaffCommands(const std::string& line);
    /// Runs a named engine operation for a staff command; a name the engine lacks is refused with a log line.
    bool runEngineOperation(const std::string& word, const std::string& operation,
                            const std::string& arg = {});
    static void addCheat(const std::string& word);
    void copyReplay();
    void loadReplay();
    bool faceUp = false;
    bool forceCompactMode = false;

    // the tutorial (BuracoGameScreenTutorial.cpp)
    pf::DisplayObjectPtr tutorialChild(const std::string& name) const;
    void setTutorialText(const std::string& name, const std::string& text);
    std::string tutorialMessageKey(int logicFrame) const;
    void checkNextTutorialLogic();
    void checkTutorialArrowPosition();
    void adjustTutorialY();
    void updateTutorialButton();
    void showTutorialHint(TutorialHint hint);
    bool anyFootTaken() const;
    std::optional<pf::Point> tutorialCardPlace(const std::string& cardId) const;
    bool enableTutorial = false;
    pf::MovieClipPtr tutorial;
    std::vector<int> buracoTutorial;
    int tutorialIndex = 0;
    int tutorialLogicFrame = 0;
    pf::DisplayObjectPtr tutorialArrow;
    bool tutorialButtonsWired = false;
    std::optional<pf::ListenerId> nextTap_, exitTap_;
    std::vector<TutorialHint> shownTutorialHints;
    std::function<void(TutorialHint)> tutorialHintShower;
    std::function<std::optional<pf::Point>(const std::string&)> cardPlaceFinder;
};

}  // namespace zt
