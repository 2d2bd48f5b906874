#pragma once

#include <string>
#include <vector>

#include "truco/offline/TrucoCard.h"

namespace zt {

/// The deck of one scripted tutorial hand: the hand's vira (Paulista) at the
/// front, then every unscripted card in rank and suit order, then the twelve
/// scripted cards so that a seat-by-seat deal from the back gives each seat its
/// group in order (seat 0 first). One builder serves one hand.
class TrucoTutorialCardsFiller {
  public:
    static constexpr int CARD_4_ID = 0;
    static constexpr int CARD_5_ID = 1;
    static constexpr int CARD_6_ID = 2;
    static constexpr int CARD_7_ID = 3;
    static constexpr int CARD_Q_ID = 4;
    static constexpr int CARD_J_ID = 5;
    static constexpr int CARD_K_ID = 6;
    static constexpr int CARD_A_ID = 7;
    static constexpr int CARD_2_ID = 8;
    static constexpr int CARD_3_ID = 9;
    static constexpr int SUIT_OUROS_ID = 0;
    static constexpr int SUIT_ESPADAS_ID = 1;
    static constexpr int SUIT_COPAS_ID = 2;
    static constexpr int SUIT_PAUS_ID = 3;

    /// A hand's script, by engine ids ("7c"): the vira (none in Mineiro) and four
    /// groups of three, one per seat in seat order, each in receiving order.
    struct Script {
        const char* vira;
        const char* groups[4][3];
    };

    virtual ~TrucoTutorialCardsFiller() = default;
    std::vector<TrucoCardPtr> getDeckPredefined();

    int currentGame;
    /// "rank,suit" of every scripted card of the hand (and, once built, of the vira).
    std::vector<std::string> insertedCards;
    /// From the front of the deck to its back.
    std::vector<TrucoCardPtr> deck;

  protected:
    /// A hand number without a script takes the first one.
    TrucoTutorialCardsFiller(int currentGame, const std::vector<Script>& scripts);

  private:
    void initInsertedCards();
    static std::string key(const TrucoCard& card);

    const Script& script;
};

}  // namespace zt
