#include "maumau/MauMauPunishment.h"

#include "maumau/MauMauCard.h"
#include "sound/GameSoundsFiles.h"

namespace zt {

void MauMauPunishment::onDiscard(int number, bool cardsLeft) {
    // The last card of a hand ends the player's match: none of its effects is shown.
    if (!cardsLeft) return;
    if (number == MauMauCard::SEVEN) punishmentCards_ += 2;
    if (number == MauMauCard::NINE) punishmentCards_ = 1;
}

bool MauMauPunishment::onCardToPunishedHand() {
    if (punishmentCards_ <= 0) return false;
    --punishmentCards_;
    return punishmentCards_ == 0;
}

std::string MauMauPunishment::sevenSound(int combo) {
    if (combo == 1) return GameSoundsFiles::MAUMAU_7_SFX;
    if (combo == 2) return GameSoundsFiles::MAUMAU_7_1_SFX;
    return GameSoundsFiles::MAUMAU_7_2_SFX;
}

}  // namespace zt
