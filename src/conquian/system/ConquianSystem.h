#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conquian/system/ConquianBotDriver.h"
#include "conquian/system/ConquianFacts.h"
#include "conquian/system/ConquianRules.h"
#include "conquian/system/ConquianSavedCards.h"
#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"

namespace zt {

/// The offline rules engine of Conquián for three seats: the user at "SOUTH", bots at "EAST" and
/// "NORTH". It takes the calls the table sends by name (methodTable), drives the bots' driver and
/// calls the table back by name. It holds the whole game: deck, hands, melds on the table, the
/// offered card and whose move and turn it is.
///
/// Every call of the table is checked before it changes anything: it must come on the user's move,
/// in the phase it belongs to, with cards the user holds; anything else is logged and ignored.
///
/// Definitions by concern: ConquianSystem.cpp (making, the table's calls, start, deal, exchange),
/// ConquianSystemTurns.cpp (draw, pass, quiero, pay, force and the move cycle) and
/// ConquianSystemMelds.cpp (meld plays, buttons, going out and scoring).
class ConquianSystem : public pf::Record, public pf::Invocable {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.conquian.system.ConquianSystem";
    using Ids = ConquianRules::Ids;
    using Melds = ConquianRules::Melds;
    using OptionalId = ConquianRules::OptionalId;

    static constexpr int64_t FORCED_TAKE_MS = 500;
    static constexpr int64_t TURN_PASS_MS = 1000;

    ConquianSystem() = default;
    ConquianSystem(std::weak_ptr<SystemTable> table, std::shared_ptr<SystemTimers> timers, bool tutorial);

    void setGui(std::weak_ptr<SystemTable> table) { gui_ = std::move(table); }
    void setTimers(std::shared_ptr<SystemTimers> timers) { timers_ = std::move(timers); }
    void setFacts(ConquianFacts facts) { facts_ = std::move(facts); }
    /// Runs each bot decision through the meter (the self-play harness times them); none: at once.
    void setDecisionMeter(std::function<void(const std::function<void()>&)> meter) {
        meter_ = std::move(meter);
    }
    void measure(const std::function<void()>& decide) const {
        if (meter_)
            meter_(decide);
        else
            decide();
    }
    /// A driver that plays the bot seats of every game of this engine in place of the engine's
    /// own ConquianBot (tests).
    void setBot(std::shared_ptr<ConquianBotDriver> bot) {
        fixedBot_ = bot;
        botSystem_ = std::move(bot);
    }
    /// The driver of the bot seats of the game under way (none before the first game).
    const std::shared_ptr<ConquianBotDriver>& botDriver() const { return botSystem_; }
    /// Runs a step of the engine or of its bots ms from now, on the engine's timers; a step that
    /// falls due after the table was left (or the engine dropped) does nothing.
    void after(int64_t ms, std::function<void()> step);
    /// The staff switches: a fixed test deal, and a fixed seed for every deal (0: none).
    static void setStaffSwitches(bool enabled, int seed);
    /// The chat words that set the staff switches, honoured only behind the staff check: a line
    /// holding "kavqp" or "zovi" turns the fixed test deal on; a line holding "seed" sets the seed
    /// to its second word (0, no fixed seed, when that is no whole number). True when a switch
    /// was set.
    bool staffCommand(const std::string& text);
    /// The number of Conquián bot persons, whose indexes seat the bots.
    static int botPersons();
    bool hasGui() const { return !gui_.expired(); }

    /// The saved form: every field below but the table link and the tutorial flag.
    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();
    /// Registers the record of a saved game with the saved games (idempotent).
    static void registerSaveClasses();
    /// Every seat, hand and meld is there, and every card the game holds is one of the 40, held once.
    bool restorable() const;
    /// Redraws the table from a restored engine and resumes the game; false, with nothing sent,
    /// when the restored state cannot be played on.
    bool refresh();

    // ------------------------------------------------------------------ the table's calls
    const pf::MethodTable& methodTable() const override;
    void onBeginConfirmation();
    void onFillWithBots(int level);
    void onReadyToPlay();
    void onPlayMobile(const std::string& action, const pf::Value& card, const pf::Value& cards);
    void deckBuyingCall();
    void closeTutorial() { isTutorial = false; }
    void nextPlayerTutorial();
    void onEndGame();
    void onPropagableAction(const std::string& action, const pf::Value& other);
    void onUserMessage(const std::string& text, bool fromPanel);

    // ------------------------------------------------------------------ the bots' operations (current
    // player)
    void deckBuying();
    void pasarPlay();
    void pagarPlay(std::string card);
    void forzarPlay(OptionalId card);
    /// A bot's meld play (the bot flag set): the bot seat's complete new melds; ignored when they
    /// drop a card of the seat's melds. The user's meld play comes as AGRUPAR_PLAY with its cards.
    void agruparPlay(const Melds& melds, bool bot);
    void cortarBotPlay();
    /// The seat's melds become copies of the given melds, with no other effect; returns the copies.
    Melds addCardsToMeldInBoard(const Melds& melds, const std::string& seat);

    // ------------------------------------------------------------------ rules the bots and tests read
    /// The user's button set for the current position (and the quiero meld).
    ConquianRules::Buttons checkMeldsToShowButtons() const;
    /// Chooses the user's button set and shows it on the table (with the offered card's highlight
    /// for a quiero set, and going out allowed for "cortar").
    void checkAgruparButtonToShow();
    /// The offered card fits a meld of "EAST" or "NORTH".
    bool offeredForceable() const;
    /// The seat's cards: its hand, the offered card and its meld cards.
    Ids seatCards(const std::string& seat) const;
    const Ids& hand(const std::string& seat) const;
    const Melds& melds(const std::string& seat) const;
    /// The cards in play: deck, hands, melds and the card on offer. The rest of the 40 lie under the
    /// offered card on the discard pile, out of play for good, and the engine keeps no list of them.
    Ids heldCards() const;
    /// The points of the finished game, empty before the end.
    const std::map<std::string, int>& points() const { return finalPoints; }
    bool ended() const { return gameEnded; }
    /// The points the finished game gave (not saved: a restored end sends none).
    std::map<std::string, int> finalPoints;

    // ------------------------------------------------------------------ state
    bool isTutorial = false;
    /// The staff switches hold for the app's run, for every engine made after they were set.
    static inline int CHEAT_SEED = 0;
    static inline bool CHEAT_ENABLED = false;
    std::string myPlayer = "SOUTH";
    Ids positions;
    std::map<std::string, int> botsToUse{{"EAST", 0}, {"NORTH", 1}};
    int botLevel = 1;
    std::string currentPlayer;
    std::string turnOwner;
    OptionalId currentPlayerPlay;
    OptionalId positionForzarPlay;
    Melds meldForzarPlay;
    OptionalId cardToShowForzarMark;
    OptionalId discardCard;
    OptionalId oldDiscardCard;
    Ids meldsToSelect;
    bool needCambiar = false;
    bool needDiscard = false;
    bool alreadyQuiero = false;
    /// The kind of card container the deal fills (0: containers of card objects) and the cards each
    /// seat is dealt; kept with the game as they were.
    int sysContainerType = 0;
    int cardsPerPlayer = ConquianRules::CARDS_PER_PLAYER;
    Ids deck;
    std::map<std::string, Ids> hands;
    std::map<std::string, Melds> meldsInBoard;
    std::map<std::string, std::string> nickPerPosition;
    std::map<std::string, std::string> playerActionMap;
    std::map<std::string, std::string> playersAlreadyCambiarPlayed;
    int64_t elapsedTime = 0;
    /// The engine's own step waiting to run, and its seat (empty when none).
    std::string enginePending;
    std::string enginePendingSeat;
    /// The game has ended (going out or the empty deck); the engine waits for onEndGame. Not saved, with
    /// the three below: a restore reads the end from the melds or the empty deck.
    bool gameEnded = false;
    /// The seat named at the end ("" when the empty deck gave no single winner) and how it ended.
    std::string winner;
    bool deckRanOut = false;
    /// The user's force in the lesson keeps the move until the lesson hands it back; not saved, as the
    /// lesson is not.
    bool lessonHoldsMove = false;

    /// The card containers the deck and the hands are saved as.
    ConquianSavedCards& savedCards() const { return savedCards_; }

  private:
    mutable ConquianSavedCards savedCards_;
    pf::Value tell(const std::string& method, pf::List args = {});
    /// A bot read from a saved game learns which engine it plays for.
    void linkBot();
    void startGame(int level);
    /// Two different persons for "EAST" and "NORTH", from the table's draw where it has one.
    void seatBots();
    /// The avatar a seat enters with: the user's own, or the plain bot avatar of the seat's person.
    std::string avatarOf(const std::string& seat) const;
    void deal();
    void dealFixed(const std::vector<Ids>& seatsCards, const Ids& topBottomFirst);
    void recordCambiar(const std::string& giver, std::string code);
    void cambiarPlay(std::string code);
    void quieroPlay();
    /// The user's meld play with the selected cards.
    void agruparPlay(const Ids& selection);
    void cortarPlay();
    /// The forced seat took the forced card with an empty hand and goes out with its melds.
    void cortarPlayByForzar(const Melds& melds, const std::string& seat);
    void nextPlayer();
    void newTurn();
    /// The engine's own timed steps of the move cycle: "forcedTake" (the forced seat takes the
    /// card), "forcedMove" (the move reaches a seat while a forcing play is pending), "paidBack"
    /// and "drawnBack" (the offered card came back and the turn passes).
    void scheduleEngineStep(const std::string& step, const std::string& seat, int64_t ms);
    void runEngineStep(const std::string& step, const std::string& seat);
    /// After a restore: the engine step that was waiting runs again; false when none was.
    bool resumeEngineStep();
    void moveTo(const std::string& seat);
    void forcedTake(const std::string& seat);
    void usingDiscardToMeld(const Melds& melds);
    bool checkForzarPlay(const std::string& card);
    /// The user's button set for the position; a quiero set also keeps its meld in meldsToSelect.
    std::string chooseButtons();
    void moveMeldToBoard(const std::string& seat, const Melds& melds, bool goingOut,
                         const OptionalId& forcedCard = std::nullopt, bool forcedTake = false);
    void removeFromHand(const std::string& seat, const Ids& cards);
    void giveBotHand(const std::string& seat);
    void setDriverDiscard();
    void driverSetCurrentPlayer();
    void showBalloon(const std::string& action, const std::string& seat);
    void finish(const std::string& outSeat, const std::string& named, bool ranOut);
    /// The end: the engine waits for onEndGame; the table shows the winner ("" for none).
    void endGame(const std::string& named, bool ranOut);
    /// The points with `outSeat` going out (10) and the others at 8 less their hands, sent to the table.
    void sendPoints(const std::string& outSeat);
    void verifyWinner();
    void refreshSeats();
    void refreshPlay();
    /// Every seat passed on, or paid, the card on offer: nobody took it.
    bool cardWentRound() const;
    /// Some seat's melds hold the nine cards of going out.
    bool someSeatWentOut() const;
    /// The current player is the turn owner and has yet to draw.
    bool drawDue() const;
    bool userMove(const std::string& what) const;
    bool isBot(const std::string& seat) const { return seat != myPlayer; }

    std::weak_ptr<SystemTable> gui_;
    std::shared_ptr<SystemTimers> timers_;
    std::shared_ptr<ConquianBotDriver> botSystem_;
    std::shared_ptr<ConquianBotDriver> fixedBot_;
    ConquianFacts facts_;
    std::function<void(const std::function<void()>&)> meter_;
};

using ConquianSystemPtr = std::shared_ptr<ConquianSystem>;

}  // namespace zt
