#pragma once

#include <string>

namespace zt {

/// The pending punishment the Mau-Mau table shows (the server decides it; the table keeps the count
/// for the punishment ball): a seven adds two cards and sevens stack, a nine makes it one card, an
/// accusation five; a play that empties the player's hand changes nothing; every card that reaches
/// the punished seat counts it down.
class MauMauPunishment {
  public:
    int count() const { return punishmentCards_; }
    bool pending() const { return punishmentCards_ > 0; }

    /// A card played onto the pile (its number 1 to 13), with whether the player still holds cards.
    void onDiscard(int number, bool cardsLeft);
    /// An accusation was upheld.
    void onAccusation() { punishmentCards_ = 5; }
    /// A card started to move into the punished seat's hand; true when that paid the count off.
    bool onCardToPunishedHand();
    void reset() { punishmentCards_ = 0; }

    /// The sound of a seven by the stack depth: the first, the second, and any further.
    static std::string sevenSound(int combo);

  private:
    int punishmentCards_ = 0;
};

}  // namespace zt
