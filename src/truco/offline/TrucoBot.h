#pragma once

#include <memory>
#include <vector>

#include "truco/offline/TrucoBotAction.h"
#include "truco/offline/TrucoBotOptions.h"
#include "truco/offline/TrucoCard.h"
#include "truco/offline/TrucoSlot.h"

namespace zt {

class TrucoGame;
class Util;

/// A bot seat of the offline Truco engine. Each decision reads the hand into
/// fresh facts and takes the first choice that applies: in the Spanish variant
/// the flor, then the envido; then the truco bet; then the card, face up or
/// down. Its boldness comes from its level's options; every draw comes from the
/// generator it is given (the engine's). It keeps nothing between decisions but
/// its seat, its engine and its options; the engine times and carries out what it
/// decides.
class TrucoBot {
  public:
    /// Draws from the engine's generator.
    TrucoBot(TrucoGame& game, TrucoSlotPtr slot, int dif, int totalPlayers);
    TrucoBot(TrucoGame& game, TrucoSlotPtr slot, int dif, int totalPlayers, Util& util);

    /// The thinking time drawn when the bot is asked to act: 2000 to 4999 ms
    /// while a truco, flor or envido call is pending, else 500 to 1999 ms.
    int thinkDelay();
    /// Reads the facts and decides, drawing from the generator.
    TrucoBotAction decide();

    // ------------------------------------------------------------------ the steps of a decision
    void collectData();
    /// The flor step: true when it decided something or a flor is pending.
    bool thinkAboutFlor(TrucoBotAction& out);
    bool thinkAboutEnvido(TrucoBotAction& out);
    bool thinkAboutBet(TrucoBotAction& out);
    TrucoBotAction thinkAboutCard();
    int thinkAboutBetAnswer();
    int thinkAboutFlorAnswer();
    int thinkAboutEnvidoAnswer();
    /// Refusing a truco hands the other team the hand's value: when that already
    /// reaches the target the bot accepts instead.
    int run();
    double handPower() const { return handPowerCombined; }

    const TrucoBotOptions& options() const { return config; }
    const TrucoSlotPtr& seat() const { return slot; }

    // ------------------------------------------------------------------ the facts of the decision
    bool atLeastOneTiedRound = false;
    bool atLeastOneRoundWon = false;
    bool atLeastOneRoundLost = false;
    int winningCardPower = -1;
    int winningCardTeam = -1;
    bool weAreWinningTheRound = false;
    bool weAreLosingTheRound = false;
    bool roundIsTied = false;
    std::vector<TrucoCardPtr> beaters;
    std::vector<TrucoCardPtr> tiers;
    std::vector<TrucoCardPtr> losers;
    double handPowerCombined = 0;
    bool teamPlayed = false;
    bool sureWin = false;
    bool nobodyPlayed = false;
    bool firstRound = false;
    bool lastToPlay = false;
    bool sureWinFlor = false;
    bool sureWinEnvido = false;

  private:
    bool pass(double chance);
    int power(const TrucoCardPtr& card) const;
    /// The cards held, strongest first (equal powers keep the order of the hand).
    std::vector<TrucoCardPtr> sortedHand() const;
    bool holdsPower(const std::vector<TrucoCardPtr>& cards, int p) const;
    bool tutorial() const;
    bool isRivalSeat() const;
    TrucoBotAction hideCard(const TrucoCardPtr& card);
    TrucoCardPtr randomOf(const std::vector<TrucoCardPtr>& cards);

    TrucoGame& game;
    TrucoSlotPtr slot;
    TrucoBotOptions config;
    int totalPlayers;
    Util& util;
};

}  // namespace zt
