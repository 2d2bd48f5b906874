#pragma once

#include <stdexcept>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buraco/system/BuracoFacts.h"
#include "buraco/system/BuracoPlayer.h"
#include "buraco/system/BuracoSeatBot.h"
#include "platform/value/Map.h"
#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "system/BuracoUtils.h"
#include "system/SysCardInterface.h"
#include "system/SysContainerInterface.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"
#include "system/ZeraruRirfile.h"

namespace zt {

/// The offline engine of the eleven Buraco and Tranca game types: it takes the
/// game server's part at a training table. The table calls it by name with the
/// calls it would send the server (methodTable); the engine answers by calling
/// the table's listener methods by name, as the server would. One engine holds
/// a whole game (a series of hands): the seats, the deal, the turn order, the
/// feet, the melds, the running totals and the memory of taken cards. The game
/// type is the process's one (ZeraruRirfile), so one engine runs at a time.
///
/// The engine is itself the saved game: its record holds the public state
/// below and its seats; a restored engine gets its table, timers, facts and
/// bot again (setGui, setTimers, setFacts, setBot, setGameType) and redraws
/// the table with refresh; the table then resumes play with setBotTurn.
///
/// Rule errors are message keys, shown on the table only when the seat at
/// fault is the user's; an error inside a call the table makes is logged
/// ("Error in BuracoSystem.<call>") and never escapes to the table.
///
/// Definitions by concern: BuracoSystem.cpp (making, attaching, the record,
/// table calls, queries), BuracoSystemCalls.cpp (the table's calls, sorting),
/// BuracoSystemDeal.cpp (start of a hand, the deal, tutorial deals),
/// BuracoSystemTurns.cpp (turn order, red threes, feet),
/// BuracoSystemActions.cpp (takes and discards, justification),
/// BuracoSystemMelds.cpp (meld actions), BuracoSystemCounts.cpp (going out and
/// team counts), BuracoSystemScoring.cpp (hands and games),
/// BuracoSystemMemory.cpp (card memory, replay loading, text dumps) and
/// BuracoSystemRestore.cpp (refresh).
class BuracoSystem : public pf::Record, public pf::Invocable {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.buraco.system.BuracoSystem";

    static constexpr int BOT_EASY = 1;
    static constexpr int BOT_MEDIUM = 2;
    static constexpr int BOT_HARD = 3;
    static constexpr int MODE_BURACO_1_MATCH = 1;
    static constexpr int MODE_BURACO_2000_PONTOS = 2000;
    static constexpr int MODE_BURACO_3000_PONTOS = 3000;
    static constexpr bool PRINT_ERROR_TEST_MODE = false;
    static constexpr int HAND_SIZE = 11;
    /// An interstitial is asked for at the eleventh local turn end after the last try.
    static constexpr int INTERSTITIAL_EVERY = 10;
    static constexpr int64_t INTERSTITIAL_WAIT_MS = 10000;
    /// The table's card animation time, waited (plus 100 ms) after a turn that took a foot.
    static constexpr int64_t CARD_TIME_MS = 500;
    static constexpr int64_t NEW_GAME_DELAY_MS = 2000;
    static constexpr int64_t SCORE_REFRESH_DELAY_MS = 100;

    /// The saved-game reader's engine: it does nothing until its fields are read.
    BuracoSystem() = default;
    BuracoSystem(std::weak_ptr<SystemTable> table, const std::string& gameType);
    ~BuracoSystem() override;

    /// Registers the record types of a saved game with the saved games (idempotent).
    static void registerSaveClasses();

    // ------------------------------------------------------------------ what the engine is given
    void setGui(std::weak_ptr<SystemTable> table);
    void setTimers(std::shared_ptr<SystemTimers> timers);
    void setFacts(BuracoFacts facts);
    /// The bot that plays the seats that play by themselves; without one those
    /// seats wait.
    void setBot(std::shared_ptr<BuracoSeatBot> bot);
    static void setGameType(const std::string& gameType) { ZeraruRirfile::setGameType(gameType); }
    static std::string getGameType() { return ZeraruRirfile::getGameType(); }
    bool hasGui() const { return !table_.expired(); }
    SystemTimers* timers() const { return timers_.get(); }
    const BuracoFacts& facts() const { return facts_; }
    BuracoSeatBot* bot() const { return bot_.get(); }

    // ------------------------------------------------------------------ set-up
    /// Opens the difficulty dialog and seats the players when it completes.
    void init(int level = BOT_HARD);
    /// Re-links the seats after a restore (the seat list itself follows the game type).
    void initPositions();
    void startPlayersConfig();

    // ------------------------------------------------------------------ the calls the table sends
    const pf::MethodTable& methodTable() const override;
    void onBeginConfirmation() {}
    void onMatchesChoice(int mode);
    void onReadyToPlay();
    void onPlay(const std::string& action = "BUY");
    void selectCardsAndPlay(const std::string& action, const pf::Value& other,
                            const std::vector<std::string>& ids);
    void onSortBySuit();
    void onSortByNumber();
    void onEndMatch();
    void onEndGame();
    void onPropagableAction(const std::string& action, const pf::Value& other = {});
    void onUserMessage(const std::string& text, bool textOnly = false);
    void continueTutorialMatch(int step);
    void onFillWithBots(int) {}
    void setDrawOffered(const pf::Value&) {}
    void drawAccepted(const pf::Value&) {}
    void acceptRestrictedPlayer(const pf::Value&) {}
    void declineRestrictedPlayer(const pf::Value&) {}
    /// After a restore: resumes the current seat.
    void setBotTurn();
    /// Redraws the table from a restored engine; false, with nothing sent, when the restored
    /// state cannot be played on (restorable).
    bool refresh();
    /// Every seat, hand and pile is there and the bot level is one of the levels.
    bool restorable() const;

    // ------------------------------------------------------------------ turn actions of any seat
    void playerBuyDiscardPile(BuracoPlayer& seat);
    void playerBuyDeckCard(BuracoPlayer& seat, bool is3Red = false);
    void playerDiscardCard(BuracoPlayer& seat, const SysCardList& cards);
    void playerCreatedMeld(BuracoPlayer& seat, const SysCardList& cards);
    void playerAddedCardsOnMeld(BuracoPlayer& seat, int index, const SysCardList& cards);
    /// The search behind canJustify refused the card with a reason that is on show already;
    /// the action that asked is abandoned.
    struct JustifyRefused : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    /// Throws JustifyRefused when the search refuses with a reason (unless a bot plays for the user).
    bool canJustify(BuracoPlayer& seat, const SysCardPtr& card, bool alreadyDisarted = false);
    bool canJustifyWithSequence(const SysContainerPtr& hand) const;
    bool isACardInAnyTableGame(const BuracoPlayer& seat, const SysCardPtr& card) const;
    bool canJustifyisDiscard(const std::vector<std::string>& ids) const;
    /// Closed pile: the seat puts its pending top card back on the pile and
    /// takes from the stock instead, so that a card no meld takes never keeps
    /// the turn waiting. Answers whether the card went back (the seat's
    /// current turn, a pending card in its hand and no stock take yet).
    bool giveBackCardToJustify(BuracoPlayer& seat);
    bool isTrashSuitOrJoker(const SysCardPtr& card) const;
    bool isCanastraToGoout(const SysCardList& cards) const;
    /// Logs a rule error with the current seat's nick and shows the key's text
    /// on the table when the current seat is the user's.
    void errorMessage(const std::string& key, const std::string& extra = {});
    /// The last resort of a seat that plays by itself and whose own moves
    /// failed: a pending pile card goes back on the pile, a stock card is taken
    /// when none was, and the first card that may be discarded is discarded;
    /// when even that fails the hand ends, so that no turn waits for ever.
    void playFallbackTurn(BuracoPlayer& seat);
    /// Starts the thinking pass of a seat that plays by itself: the bot's, or
    /// without a bot the plain turn after a pause, so that no seat waits for ever.
    void startBotTurn(BuracoPlayer& seat);
    static constexpr int64_t PLAIN_TURN_DELAY_MS = 500;

    // ------------------------------------------------------------------ turns and feet
    void nextCurrentPlayer(BuracoPlayer* seat = nullptr);
    void nextCurrentPlayerInterestial();
    void nextPosition();
    void checkAndDoObligatoryPlay3RedOnTranca(BuracoPlayer& seat);
    /// The seat has discarded and its turn waits to pass (a save made in that pause).
    bool turnOverBeforePass(const BuracoPlayer& seat) const;
    void playerHasNoCardsLeft(BuracoPlayer& seat, bool goingOn = true, bool direct = false);
    void moveFootToPlayerHand(BuracoPlayer& seat, bool goingOn);
    void moveFootToDeck();
    bool hasAlreadyGetFoot(const BuracoPlayer& seat) const;

    // ------------------------------------------------------------------ going out and team counts
    bool checkRequerimentsToGoOut(const BuracoPlayer& seat);
    /// The same test without its message.
    bool goOutRequirementMet(const BuracoPlayer& seat) const;
    int getNumCleanCanastrasIncluding500_1000(const std::string& team) const;
    int getNumCleanCanastras(const std::string& team) const;
    int getNumDirtyCanastras(const std::string& team) const;
    int getNum500Canastras(const std::string& team) const;
    int getNum1000Canastras(const std::string& team) const;
    int getMaxSameSuitCanastras(const std::string& team) const;
    int countCleanHeartsCanastras(const std::string& team) const;
    int getNum3Red(const std::string& team) const;
    int getMeldPoints(const std::string& team) const;
    /// Hand points of the team's seats, less per seat the cards set aside for it.
    int getCardsInHandPoints(const std::string& team,
                             const std::map<std::string, SysCardList>& removal = {}) const;

    // ------------------------------------------------------------------ scoring
    void endMatch(bool forced = false);
    int getTotalT1PointsGame() const;
    int getTotalT2PointsGame() const;
    bool checkIfGameEnded() const;
    void endGame();
    /// The running score of the hand by team key.
    std::map<std::string, int> getPoints() const;
    void refreshPoints();

    // ------------------------------------------------------------------ deal
    void startMatch();
    void clearCards();
    void cleanUpContainers();
    void createAndDistributeCards();
    void moveDeckCardToHand(const SysCardPtr& card, const SysContainerPtr& hand);
    void moveDeckCardToMorto(const SysCardPtr& card, const SysContainerPtr& foot);
    void isTutorial();

    // ------------------------------------------------------------------ card memory, replay and dumps
    void addCardToHandsMemory(const std::string& seat, const std::vector<std::string>& ids);
    /// Removes the cards from the seat's memory and from what it was seen to take from the pile.
    void checkRemoveCardFromHandsMemory(const std::string& seat, const std::vector<std::string>& ids);
    /// Cards the seat took from the pile, in sight of every seat.
    void addCardToPileMemory(const std::string& seat, const SysCardList& cards);
    /// Loads a replay text wrapped in its markers; the next hand plays it.
    /// Throws SysError when a marker is missing (nothing changes then).
    void playReplay(const std::string& text);
    std::string getDeckAsString() const;
    std::string getHandsAsString() const;
    std::string getGameStateAsString(bool sysLog = false) const;
    void printHands() const;
    void printGameState() const;
    /// The search state of the seat to move, its hands and melds written to the trace.
    void sendWrongBotPlay();

    // ------------------------------------------------------------------ tutorial gate (class-wide)
    static bool needShowTutorial(const std::string& gameType, const BuracoFacts& facts);
    static bool needPayTutorial(const std::string& gameType, const BuracoFacts& facts);
    static void tutorialEnded(const std::string& gameType, const BuracoFacts& facts);
    /// The tutorial seed of a game type (0 for a key outside the eleven).
    static uint32_t tutorialSeed(const std::string& gameType);

    // ------------------------------------------------------------------ queries
    static bool isBuraco() { return ZeraruRirfile::isBuraco(); }
    static bool isBuracoMano() { return ZeraruRirfile::isBuracoMano(); }
    static bool isBuracoJustificadoMano() { return ZeraruRirfile::isBuracoJustificadoMano(); }
    static bool isBuracoFechado() { return ZeraruRirfile::isBuracoFechado(); }
    static bool isBuracoFechadoSujo() { return ZeraruRirfile::isBuracoFechadoSujo(); }
    static bool isBuracoFechadoSemTrinca() { return ZeraruRirfile::isBuracoFechadoSemTrinca(); }
    static bool isBuracoFechadoSemTrincaMano() { return ZeraruRirfile::isBuracoFechadoSemTrincaMano(); }
    static bool isVexaBuraco() { return ZeraruRirfile::isVexaBuraco(); }
    static bool isVexaBuracoMano() { return ZeraruRirfile::isVexaBuracoMano(); }
    static bool isTranca() { return ZeraruRirfile::isTranca(); }
    static bool isTrancaMano() { return ZeraruRirfile::isTrancaMano(); }
    static bool isMano() { return ZeraruRirfile::isMano(); }
    static const std::vector<std::string>& positions() { return ZeraruRirfile::positions(); }
    /// The four-seat numbering: "SOUTH" 0, "EAST" 1, "NORTH" 2, "WEST" 3, else -1 / "".
    static int getPositionNumber(const std::string& seat);
    static std::string getPositionString(int index);
    static std::string getTeamByPosition(const std::string& seat);
    /// The team number of the current seat (the argument is not read).
    int getTeamByPositionAsInt(int index) const;
    static std::string getMyPlayerPos() { return "SOUTH"; }
    static std::string getOpponentPlayerPos() { return "NORTH"; }
    int getBotLevelByPosition(int) const { return BOT_HARD; }
    SysContainerPtr getHand(const std::string& seat) const;
    BuracoPlayerPtr getPlayer() const { return players.empty() ? nullptr : players.front(); }
    BuracoPlayerPtr playerAt(const std::string& seat) const;
    BuracoPlayerPtr currentPlayer() const;
    /// The cards of a meld of the team; none when the team has no meld at the index.
    std::optional<SysCardList> getMeld(const std::string& team, int index) const;
    const std::vector<SysContainerPtr>& getCardsMelds(const std::string& team) const;
    static std::vector<std::vector<int>> generateSequence(int n, int m);
    /// The user's seat is played by the bot (staff switch, or a loaded replay).
    bool botPlaysForUser() const { return botPlaysForUserDebug; }
    /// The table's card order for a hand (by suit or by number).
    void sortPlayerHand(const std::string& seat);
    static std::vector<std::string> getCardsIdsWithCards(const SysCardList& cards) {
        return BuracoUtils::getIdsFromCards(cards);
    }
    /// The table closes and the replay record is dropped.
    void quit();
    /// The table shows that a bot is thinking.
    void showMessage();
    /// Staff aids: a red three taken out of the stock, and handed to a seat or put into the foot
    /// that is taken next (nothing without a red three set aside or a foot still waiting).
    void deleteRedThree();
    void buyRedThree(const std::string& seat);
    void buyRedThreeToMorto();
    /// Staff deal markers (BuracoFacts::staffMarkers) applied to a fresh deal:
    /// "7-53" 20 more cards to the user's seat, "wemb47" 20 more to every seat.
    static constexpr int STAFF_EXTRA_CARDS = 20;
    void dealStaffExtras();
    /// Staff red-three deals: a red three into the user's hand, into the first or the second foot.
    void dealStaffRedThrees();

    // ------------------------------------------------------------------ state (the saved record)
    int botLevel = 0;
    std::vector<BuracoPlayerPtr> players;
    std::map<std::string, int> botsToUse;
    int currentPosition = 1;
    SysContainerPtr mainDeck;
    SysContainerPtr deck;
    SysContainerPtr discard;
    std::map<std::string, SysContainerPtr> hands;
    std::vector<SysContainerPtr> morto;
    int mortoCounter = 0;
    SysCardList lastMortoCards;
    std::vector<std::string> mortosRefresh;
    std::string firstMortoTeam;
    std::map<std::string, int> numMortoByTeam;
    std::map<std::string, int> numBatidasByTeam;
    BuracoMelds melds;
    SysCardPtr lastDiscard;
    SysCardPtr cardToJustify;
    SysCardPtr cardToJustifyTmp;
    bool stateComprou = false;
    bool stateComprouDeck = false;
    bool setToEndMatchOnEndThisPlay = false;
    bool gameEnded = false;
    bool hadMortoOnThisPlayForReplay = false;
    bool bySuitFlag = true;
    int currentGameMode = 1;
    bool CAN_GO_OUT_WITH_DIRTY = false;
    bool botJustificou = false;
    std::string botJustificouPosition;
    bool refreshing = false;
    double elapsedTime = 0;
    bool botSkip = false;
    int interestialCount = 0;
    std::map<std::string, std::vector<std::string>> handsMemory;
    std::map<std::string, SysCardList> handsMemorySys;
    /// The cards of each seat's memory that it took from the pile: all that the other seats know
    /// of its hand (the memory also holds the cards it drew from the stock, unseen by them).
    std::map<std::string, SysCardList> handsPileMemorySys;
    std::vector<int> totalT1PointsByMatch;
    std::vector<int> totalT2PointsByMatch;
    SysCardPtr redThree;
    /// The hand's sheet has been counted in the totals (a hand is never counted twice).
    bool handScored = false;
    /// The turn has ended and its passing waits (a foot's animation, an
    /// interstitial): a restored game passes it at once.
    bool turnPassPending = false;
    /// Staff switch: a bot plays the user's seat.
    bool botPlaysForUserDebug = false;
    /// A restore under the staff switch above has already started the current seat's turn, which
    /// setBotTurn then does not start a second time (not saved).
    bool turnStartedAtRefresh = false;
    /// Staff switches of the deal and the bots (not saved): a red three dealt to the
    /// user, red threes put in the first or the second foot, bots that only take and discard.
    bool premadeRedThreeDeal = false;
    bool premadeRedThreeFoot = false;
    bool premadeRedThreeFoot2 = false;
    bool passiveBots = false;

    /// The seat that took a foot and has not played on with it (saved too).
    std::string mortoLastTurnPos;
    int numCardsBoughtLastPlay = 0;
    bool broughtMorto = false;

    // ------------------------------------------------------------------ per turn, not saved
    bool isPlayingRed3 = false;
    bool tutorial = false;
    int tutorialRound = 0;
    int turnCount = 0;
    int cardsPlayedThisTurn = 0;
    bool directBeatThisTurn = false;
    bool firstMeldPlayed = false;
    std::string passedCard;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  private:
    // BuracoSystem.cpp
    pf::Value tell(const std::string& method, pf::List args = {});
    pf::Value answerCall(const std::string& name, const pf::List& args);
    static const pf::MethodTable& callsTable();
    std::vector<std::string> teamSeats(const std::string& team) const;
    std::vector<SysContainerPtr>& teamMelds(const std::string& team);
    SystemTimers::Id later(int64_t ms, std::function<void()> fn);
    /// As later, counted from the end of the table's queued animations.
    SystemTimers::Id laterAfterAnimations(int64_t ms, std::function<void()> fn);
    SystemTimers::Id schedule(int64_t ms, bool afterAnimations, std::function<void()> fn);
    void cancelSteps();

    // BuracoSystemActions.cpp
    bool turnCheck(const BuracoPlayer& seat, bool report, const std::string& extra = {});
    bool isUser(const BuracoPlayer& seat) const { return !seat.isIA && seat.position == "SOUTH"; }
    /// Whether a meld the engine accepts can take the card; `report` shows the
    /// going-out requirement that stands in the way.
    bool canJustifyByRules(BuracoPlayer& seat, const SysCardPtr& card, bool alreadyDisarted,
                           bool report = true);
    bool inHand(const BuracoPlayer& seat, const SysCardList& cards) const;
    void relinkSeats();
    int remainingCount(const BuracoPlayer& seat, size_t played) const;
    bool teamFootGoneOrNone(const BuracoPlayer& seat) const;

    // BuracoSystemDeal.cpp
    void setTutorialSeed();
    void setPremadeTutorialCards();
    void setPremadeTutorialCardsToHand(const std::vector<std::string>& cards, const std::string& seat);
    void setPremadeTutorialDeck(const std::vector<std::string>& cards);
    void setPremadeTutorialMortoCards();
    void chooseFirstSeat();

    // BuracoSystemScoring.cpp
    pf::MapPtr teamComponents(const std::string& team, const std::map<std::string, SysCardList>& removal,
                              int& total) const;
    pf::ListPtr teamNicks(int team) const;

    std::weak_ptr<SystemTable> table_;
    std::shared_ptr<SystemTimers> timers_;
    BuracoFacts facts_;
    std::shared_ptr<BuracoSeatBot> bot_;
    std::vector<SystemTimers::Id> steps_;
    std::optional<SystemTimers::Id> delayedNext;
    /// The seats whose turn ends must wait for the foot's animation.
    bool waitingTurnPass_ = false;
};

using BuracoSystemPtr = std::shared_ptr<BuracoSystem>;

}  // namespace zt
