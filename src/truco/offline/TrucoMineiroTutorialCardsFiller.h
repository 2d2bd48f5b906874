#pragma once

#include "truco/offline/TrucoTutorialCardsFiller.h"

namespace zt {

/// The decks of the Mineiro tutorial: six scripted hands with the fixed manilhas and no vira. Hand numbers
/// past the last script take the first.
class TrucoMineiroTutorialCardsFiller : public TrucoTutorialCardsFiller {
  public:
    explicit TrucoMineiroTutorialCardsFiller(int currentGame);
    static const std::vector<Script>& scripts();
};

}  // namespace zt
