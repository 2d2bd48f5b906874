#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cacheta/system/CachetaFacts.h"
#include "cacheta/system/CachetaMelds.h"
#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "system/SysCardInterface.h"
#include "system/SysContainerInterface.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"
#include "utils/Random.h"

namespace zt {

/// The offline referee of the rummy family: Cacheta (four seats, a vira and
/// its jokers), Pife, Chinchón (the Spanish deck) and Gin Rummy (knocking and
/// gin). A training table sends it the calls it would send the game server
/// (methodTable); the engine answers by calling the table's methods by name,
/// as the server would. Its bots are the engine itself playing every seat but
/// the user's.
///
/// The engine is itself the saved game: its record keeps the public state of
/// the match; a restored engine gets its table, timers and facts again and
/// redraws the table with refresh.
///
/// Definitions by concern: CachetaSystem.cpp (making, attaching, the record,
/// the calls), CachetaSystemDeal.cpp (games, matches, deals, restore),
/// CachetaSystemTurns.cpp (plays, turns, the trash dispute, on good),
/// CachetaSystemScoring.cpp (going out, the knock, points, the end of a match)
/// and CachetaSystemBots.cpp (the bots).
class CachetaSystem : public pf::Record, public pf::Invocable {
  public:
    using Ids = CachetaMelds::Ids;
    using Melds = CachetaMelds::Melds;

    static constexpr const char* ALIAS = "com.nordel.mobile.cacheta.system.CachetaSystem";
    /// The card the Cacheta lesson holds back until the user's second turn.
    static constexpr const char* LESSON_HELD_CARD = "p08b07";
    static constexpr int BOT_EASY = 1;
    static constexpr int BOT_MEDIUM = 2;
    static constexpr int BOT_HARD = 3;
    static constexpr int64_t START_MATCH_DELAY_MS = 300;
    /// Display frames from a discard to the passing of the turn: the discard is drawn first.
    static constexpr double NEXT_TURN_DELAY_FRAMES = 1.5;
    static constexpr int64_t DISPUTE_MS = 6000;
    static constexpr int64_t BOT_STEP_MS = 600;
    static constexpr int64_t READY_BOT_DELAY_MS = 3000;
    static constexpr int64_t RESHUFFLE_SHOW_MS = 600;
    static constexpr int64_t KNOCK_END_MS = 500;
    static constexpr int64_t LAYOFF_SHOW_MS = 400;
    static constexpr int64_t ADVERT_WAIT_MS = 6000;
    static constexpr int64_t REFRESH_RESUME_MS = 3000;
    static constexpr int64_t REFRESH_END_MATCH_MS = 4000;

    /// Starting points of every Cacheta seat (a staff command may change it).
    static int& CACHETA_INITIAL_POINTS();

    /// The saved-game reader's engine: it does nothing until its fields are read.
    CachetaSystem() = default;
    ~CachetaSystem() override;
    /// Registers the record types of a saved game with the saved games (idempotent).
    static void registerSaveClasses();

    // ------------------------------------------------------------------ what the engine is given
    void setGui(std::weak_ptr<SystemTable> table);
    void setTimers(std::shared_ptr<SystemTimers> timers);
    void setFacts(CachetaFacts facts) { facts_ = std::move(facts); }
    /// The source of the chances of the bots and adverts (the deal has the shared generator).
    void setChanceSeed(uint32_t seed) { chance_ = Random(seed); }
    void setGameType(const std::string& type);
    bool hasGui() const { return !table_.expired(); }
    /// Runs every bot decision through this, so that a harness can time it.
    using DecisionMeter = std::function<void(const std::function<void()>& decide)>;
    void setDecisionMeter(DecisionMeter meter) { meter_ = std::move(meter); }

    // ------------------------------------------------------------------ tutorial marks (class-wide)
    static bool needShowTutorial(const std::string& gameType, const OfflineGameFacts& facts);
    static bool needPayTutorial(const std::string& gameType, const OfflineGameFacts& facts);
    static void tutorialEnded(const std::string& gameType, const OfflineGameFacts& facts);

    // ------------------------------------------------------------------ the calls the table sends
    const pf::MethodTable& methodTable() const override;
    void onBeginConfirmation();
    /// Puts a restored engine back on the table; false, with nothing sent, when the state cannot be played
    /// on.
    bool refresh();
    /// Every seat has a hand and the piles are there.
    bool restorable() const;
    void enterPlayer(const std::string& position, const std::string& nick, const pf::Value& avatar = {});
    void onFillWithBots(int level);
    void continueTutorialMatch();
    /// A flag, or a Future of one when the answer needs a meld search.
    pf::Value onPlayMobile(const std::string& info, const Ids& piecesIds);
    pf::Value onGoOutPlayMobile();
    pf::Value onOnGoodClikedMobile();
    bool onGoOutJump();
    void onReadyToPlay();
    void onEndMatch();
    void onEndGame();
    void onPropagableAction(const std::string& action, const pf::Value& other = {});
    void onUserMessage(const std::string& text, bool isOnlyTextMessage = false);
    void selectBotLevel(int) {}

    // ------------------------------------------------------------------ games and matches
    std::vector<std::string> getInitialPositions() const;
    void startGame(int difficulty);
    void startMatch();
    void isTutorial();
    bool isJoker(const std::string& code) const;
    bool isNotAJoker(const std::string& code) const { return !isJoker(code); }
    /// Throws SysError when the deck lacks the card.
    void moveDeckCardToHand(const SysCardPtr& card, const SysContainerPtr& container);

    // ------------------------------------------------------------------ the turn cycle
    /// The current seat's play: a flag, or a Future of one for a going out that searches.
    pf::Value play(const std::string& info, const Ids& piecesIds);
    /// Throws SysError when the current hand lacks the card.
    void discardPlay(const std::string& card, bool faceUp = true);
    void nextPlayer();
    void moveTrashToDeck();
    /// The current seat's on-good test; the Future answers its outcome.
    pf::Value addOnGood();
    bool canGoOutWithTrashCard(const std::string& seat);
    bool onlyCurrentPlayerOnGood() const;
    void endTrashCardDispute();

    // ------------------------------------------------------------------ going out and scoring
    /// Going out of the current seat with the chosen cards (whole hand when none); answers
    /// through done (Cacheta and Pife may search on the worker first).
    void goOut(const Ids& selectedCards, std::function<void(bool)> done);
    /// The knock of Chinchón and Gin Rummy; false when refused.
    bool prepareToFinishChinChon(const Ids& winnerMelds, bool isPlayerWinner);
    /// Cacheta and Pife: the match ends with the melds of the seat that went out and its last discard.
    void goOutPlay(const Melds& melds, const std::string& discardCard);
    /// Chinchón and Gin Rummy: the match ends with both seats' melds and results ("SOUTH", "NORTH").
    void goOutPlay(const Melds& melds, const std::string& discardCard, int playerPoints, int botPoints,
                   const Melds& botmelds, bool isPlayer);
    /// The result of a Chinchón hand that is one run of all its cards: -100 (a chinchón) or -25 when
    /// a joker stands in and the run is not all of gold; `withoutJokerStillSequence` tells that the
    /// natural cards alone make the run.
    static int calculePointsChinChonCombination(const Ids& jokers, const Ids& winnerMelds,
                                                const std::string& currentSuit,
                                                bool withoutJokerStillSequence);
    /// A meld in display order, with the match's jokers.
    Ids sortMeld(const Ids& meld) const;
    std::string getCardWithBiggestPoints(const Ids& cards) const;
    static Ids getCardsOutOfMeld(const Melds& melds, const Ids& cards);
    Melds getBestMelds(const Ids& hand, bool useSequences = true, int minSuits = 3,
                       bool findByMaxPoints = false) const;
    static bool orderCard(const std::string& a, const std::string& b);
    static bool isChinchonAllGoldCards(const Ids& list);
    /// The lay-offs of the other seat's unmatched cards onto the knocker's melds, as the table shows them.
    struct LayOff {
        int meldIndex = 0;
        Ids newMeld;
        Ids before;
    };
    std::vector<LayOff> layOffs(const Melds& knockerMelds, Ids unmatched) const;

    // ------------------------------------------------------------------ bots
    int64_t getBotDelay() const;
    void playBot();
    std::string getBestCardToDiscard(const Ids& candidates);
    bool canBotWinTheMach(const Ids& unmatched) const;
    std::string firstNotJoker(const Ids& list) const;

    // ------------------------------------------------------------------ queries
    bool isBot(const std::string& seat) const { return seat != myPlayer; }
    SysContainerPtr handOf(const std::string& seat) const;
    Ids handIds(const std::string& seat) const;
    bool isOnGoodSeat(const std::string& seat) const;
    const CachetaFacts& facts() const { return facts_; }
    size_t pendingSteps() const { return steps_.size(); }
    /// Bumped at every change of turn and deal: an answer for an older turn is dropped.
    uint64_t turnSerial() const { return turnSerial_; }

    // ------------------------------------------------------------------ state (the saved record)
    std::string gameType;
    std::vector<std::string> positions;
    SysContainerPtr deck;
    SysContainerPtr discard;
    std::map<std::string, SysContainerPtr> hands;
    bool hasVira = false;
    int initialPoints = 0;
    SysCardPtr vira;
    int currentJokerNumber = -1;
    std::vector<std::string> currentJokerSuits;
    std::string currentPlayer;
    int currentPlayerIndex = -1;
    std::string myPlayer = "SOUTH";
    int cardsPerPlayer = 9;
    int minCardsToKnock = 9;
    int maxDeadWood = 0;
    int deckSize = 104;
    int maxPoints = 100;
    /// Far beyond any match length the table offers: a restored goal above it is damaged.
    static constexpr int MOST_MATCH_POINTS = 10000;
    int botLevel = 0;
    std::map<std::string, int> botsToUse;
    std::map<std::string, std::string> nickPerPosition;
    std::map<std::string, int> playersPoints;
    int sysContainerType = 1;
    bool buying = true;
    bool needPassOrBuyDiscard = false;
    bool needRePassOrBuyDiscard = false;
    bool needBuyDeck = false;
    bool waitingAllPlayersDisputeTrash = false;
    std::vector<std::string> playerOnGood;
    std::vector<std::string> playerDisputingTrash;
    bool currentPlayerWantsToBuyDeck = false;
    bool currentPlayerWantsToBuyDiscard = false;
    bool matchEnded = false;
    /// The last match ended the game: its end has been told and nothing plays until the next game.
    /// Not saved: the end of a game deletes its saves.
    bool gameEnded = false;
    /// Milliseconds since 1970 when the match was dealt; kept in the save.
    double matchStartTime = 0;
    double elapsedTime = 0;
    bool staffAutoPlay = false;
    // Not saved: a restored match plays on as a plain match.
    /// A discard has been made and the turn's passing waits its frames: nothing more is played on it.
    /// A restored seat whose hand is back at the dealt count starts its turn again with a draw.
    bool turnPassPending = false;
    bool tutorial = false;
    int tutorialRound = 0;
    int turnoTutorial = 0;
    SysCardPtr cardToBuyTutorial;
    bool isInTrashDispute = false;
    bool playerHasToGoOut = false;
    bool delayedPlayBotTutorial = false;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  private:
    // CachetaSystem.cpp
    pf::Value tell(const std::string& method, pf::List args = {});
    pf::Value answerCall(const std::string& name, const pf::List& args);
    static const pf::MethodTable& callsTable();
    SystemTimers::Id later(int64_t ms, std::function<void()> fn);
    /// A step counted in display frames, not in time.
    SystemTimers::Id laterFrames(double frames, std::function<void()> fn);
    SystemTimers::Id guarded(const std::string& wait,
                             const std::function<SystemTimers::Id(std::function<void()>)>& schedule,
                             std::function<void()> fn);
    /// A step of the current turn: dropped when the turn or the match has moved on.
    SystemTimers::Id laterThisTurn(int64_t ms, std::function<void()> fn);
    void cancelSteps();
    void search(const std::string& function, const pf::List& args, CachetaFacts::SearchDone done,
                CachetaFacts::SearchFailed failed);
    void errorMessage(const std::string& key);
    double chance();

    // CachetaSystemDeal.cpp
    void applyVariant();
    void seatPlayers();
    void buildDeck();
    void dealTutorialHands();
    void dealCards();
    void turnVira();
    pf::Value handsValue() const;
    int firstSeatIndexOfMatch() const;

    // CachetaSystemTurns.cpp
    pf::Value takeTrashCard();
    pf::Value drawFromDeck();
    pf::Value discardOrGoOut(const Ids& ids);
    void openDispute();
    void scheduleBot(int64_t ms);
    void jumpIn(const std::string& seat);
    std::string previousSeat() const;

    // CachetaSystemScoring.cpp
    std::string otherSeat(const std::string& seat) const;
    void removeFromGame(const std::vector<std::string>& seats);
    Melds knockerMelds(const Ids& w, bool byBot, const Ids& hand) const;
    void showLayOffs(const Melds& melds, const Ids& unmatched, const std::string& seat);

    // CachetaSystemBots.cpp
    /// The current bot's best melds, searched (on the worker when one runs) and handed on for its turn.
    void botSearch(bool runs, std::function<void(const Ids&, const Melds&)> then);
    void startBotPlay(const Ids& handCards, const Melds& currentMelds);
    void afterBotDraw();
    void onBotMelds(const Ids& handCards, const Melds& newMelds);
    void botDiscard(const Ids& candidates);
    void botKnockOrDiscard(const Ids& unmatched, const Ids& handCards);
    void botFallback();
    bool tutorialBotMove(const Ids& handCards);
    void decide(const std::function<void()>& fn);

    std::weak_ptr<SystemTable> table_;
    std::shared_ptr<SystemTimers> timers_;
    CachetaFacts facts_;
    Random chance_{0x5eed};
    DecisionMeter meter_;
    std::vector<SystemTimers::Id> steps_;
    SystemTimers::Id disputeTimer_ = 0;
    uint64_t turnSerial_ = 0;
    uint64_t botStartedSerial_ = ~uint64_t{0};
};

using CachetaSystemPtr = std::shared_ptr<CachetaSystem>;

}  // namespace zt
