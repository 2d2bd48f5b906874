#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conquian/system/ConquianBotDriver.h"
#include "conquian/system/ConquianRules.h"
#include "platform/value/Record.h"

namespace zt {

class ConquianSystem;
class Random;

/// The two bot seats of a Conquián game ("EAST" and "NORTH"), one object for both, owned by the
/// engine. Each call of the engine starts one wait; when it ends the bot decides on the state of
/// that moment and calls the engine's operations for the current player. Level 1 plays easy, 2
/// medium, any other value hard.
///
/// The step under way (its kind and, for the final action, its two permissions) is part of the
/// saved record, so that a game saved in the middle of a bot's move resumes that step and not a
/// new move on a state the move has already changed.
///
/// Definitions by concern: ConquianBot.cpp (waits, exchange, record), ConquianBotMoves.cpp (the
/// three levels' moves) and ConquianBotFinal.cpp (force, pay or pass, discard choice, meld tests).
class ConquianBot : public ConquianBotDriver, public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.conquian.system.ConquianBot";
    using Ids = ConquianRules::Ids;
    using Melds = ConquianRules::Melds;
    using OptionalId = ConquianRules::OptionalId;

    static constexpr int EASY = 1;
    static constexpr int MEDIUM = 2;
    static constexpr int64_t PLAY_MS = 1500;
    static constexpr int64_t BUY_MS = 1000;
    static constexpr int64_t FORZAR_MS = 1000;
    static constexpr int64_t FINAL_MS = 1000;

    explicit ConquianBot(int level = EASY) : botLevel(level) {}

    /// The engine it plays for; a bot read from a saved game gets it from the engine that owns it.
    void setSystem(std::weak_ptr<ConquianSystem> system) { conquianSystem_ = std::move(system); }
    /// The source of its random picks; the shared shuffle generator when none is set.
    void setRandom(Random* random) { random_ = random; }

    // ------------------------------------------------------------------ what the engine calls
    void setBotHand(const std::string& seat, const std::vector<std::string>& hand) override;
    std::string onCambiarPlay(const std::string& seat) override;
    void onBotPlay() override;
    void onBotBuy() override;
    void onBotForzar() override;
    void setCurrentPlayer(const std::string& seat) override { currentPlayer = seat; }
    void setDiscardCard(const std::optional<std::string>& card) override { discardCard = card; }
    bool resume() override;

    // ------------------------------------------------------------------ decisions (read by tests)
    const Ids& getBotHand(const std::string& seat) const;
    /// The seat's melds on the table, as the engine holds them.
    const Melds& getMeldsInBoard(const std::string& seat) const;
    /// A card of the seat's hand to give away: a random one among those in no partial meld (any
    /// card when every one is in some). Leaves the hand sorted by number and suit.
    std::string getBestCardToDiscard(const std::string& seat);
    /// The seat's hand cards that lie in no partial meld, in the hand's sorted order.
    Ids getAllCardsToDiscard(const std::string& seat);
    /// Some opponent still holding cards has a meld that the card lengthens.
    bool checkForzarCard(const std::string& code) const;
    bool checkIfCanGoOut(const std::string& seat) const;
    bool isUsingCardFromBoard(const Melds& list) const;
    bool checkIfContainsAllMeldsBoard(const Melds& list) const;
    bool checkIfCanUseCardFromMeld(const Melds& list) const;
    bool checkIfIsSameMelds(const Melds& list) const;
    bool checkIfUsingDicardCard(const Melds& list) const;
    static Ids removeCardFromMeld(const Ids& meld, const std::string& code);

    /// The current seat's move of the bot's level; its final action follows FINAL_MS later.
    void doEasyBotPlay();
    void doMediumBotPlay();
    void doHardBotPlay();
    /// Forces, pays or passes FINAL_MS from now.
    void doFinalPlayBot(bool canForzar, bool pagarPlay);

    // ------------------------------------------------------------------ saved state
    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

    std::string currentPlayer;
    int botLevel = EASY;
    OptionalId discardCard;
    bool isTutorial = false;
    std::map<std::string, Ids> botHands;
    /// The step waiting to run: "", "play", "buy", "forzar" or "final".
    std::string pendingStep;
    bool finalCanForzar = false;
    bool finalPagarPlay = false;

  private:
    std::shared_ptr<ConquianSystem> system() const;
    Random& random() const;
    /// A card of the list at one of its first n - 1 positions, each with the same chance (the
    /// only card of a list of one).
    std::string randomCard(const Ids& cards) const;
    /// The forcing draw of the easy and medium moves: 0 to 9.
    int forcingDraw() const;
    void wait(const std::string& step, int64_t ms);
    void runStep(const std::string& step);
    /// The bot still has the move: the engine's current player is the bot's seat and a bot seat.
    bool stillMoving() const;
    void onBotPagar();
    void finalAction();
    void payOrPass(bool pagarPlay);
    /// Sorts the seat's hand by number and suit, here and in the engine, and gives its partial melds.
    std::vector<Melds> partialMelds(const std::string& seat);

    // Building blocks of the moves; each gives an empty list when it finds nothing.
    Melds offerMeld() const;
    Melds boardExtension() const;
    Melds handMelds() const;
    Melds handCardExtension() const;
    Melds fourSetSplit() const;
    Melds poolReMeld() const;
    /// Lays down a found combination (all of it on an empty board, else its meld `pick` behind the
    /// board); true when the seat then goes out.
    bool layDown(const Melds& found, size_t pick = 0);
    /// Hands a complete list of the seat's melds to the engine; true when the seat then goes out.
    bool layList(const Melds& list);
    /// The first meld of the combination that holds the offered card (0 when none does).
    size_t offeredMeld(const Melds& found) const;
    /// Ends the move with the final action; `forget` drops the offered card first.
    void finish(bool canForzar, bool pagarPlay, bool forget);

    std::weak_ptr<ConquianSystem> conquianSystem_;
    Random* random_ = nullptr;
};

using ConquianBotPtr = std::shared_ptr<ConquianBot>;

}  // namespace zt
